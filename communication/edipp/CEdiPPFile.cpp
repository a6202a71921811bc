// CEdiPPFile: the header, the sections and the temporary files of an EDI++
// file. The card records and their readers are in CEdiPPFileCards.cpp.
#include "communication/edipp/CEdiPPFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>

#include "communication/edipp/EdiPPValues.h"
#include "communication/edipp/EdiTempFiles.h"
#include "platform/base/CodePage.h"
#include "platform/base/Path.h"

namespace {

struct SectionKind {
    const char* name;
    LONG kind;
    LONG category;
};

const SectionKind kSections[] = {
    {"FZ", 1, 1},      {"FR", 1, 1},      {"FS", 2, 1},      {"RZ", 3, 1},      {"RS", 4, 1},
    {"KFZ", 5, 1},     {"KFS", 6, 1},     {"KRZ", 7, 1},     {"KRS", 8, 1},     {"MM", 9, 1},
    {"MMW", 9, 1},     {"PZ", 10, 1},     {"VPZ", 10, 1},    {"WZ", 11, 1},     {"VWZ", 11, 1},
    {"PW", 12, 1},     {"RW", 13, 1},     {"ZW", 14, 1},     {"ZD", 15, 1},     {"ZK", 16, 1},
    {"KP", 17, 2},     {"KW", 18, 2},     {"BP", 19, 3},     {"BW", 20, 3},     {"PI", 21, 1},
    {"PA", 21, 1},     {"IW", 29, 1},     {"BO", 30, 1},     {"ZPZ", 35, 1},    {"ZWZ", 36, 1},
    {"FWN", 56, 1},    {"FWO", 57, 1},    {"KWN", 58, 1},    {"KWO", 59, 1},    {"FM", 62, 1},
    {"RLS", 64, 5},    {"RLZ", 65, 5},    {"KFM", 67, 1},
    {"CENNIK", 102, 4},
    {"TOWARY", 106, 4},
    {"KONTRAHENCI", 107, 4},
    {"PRACOWNICY", 108, 4},
    {"URZEDY", 109, 4},
    {"GRUPYKONTRAHENTOW", 110, 4},
    {"GRUPYTOWAROW", 111, 4},
    {"CECHYKONTRAHENTOW", 112, 4},
    {"CECHYTOWAROW", 113, 4},
    {"IDENTYFIKATORYPLATNOSCI", 114, 4},
    {"DATYZAKONCZENIA", 115, 4},
    {"NUMERYIDENTYFIKACYJNENABYWCOW", 117, 4},
    {"PRZYCZYNYKOREKT", 118, 4},
    {"DODATKOWEKONTRAHENTOW", 119, 4},
    {"DODATKOWETOWAROW", 120, 4},
};

// The card kinds in the order of their slots and of their extraction.
const LONG kCardKinds[15] = {107, 108, 106, 102, 109, 110, 111, 112, 113, 114, 115, 117, 118, 119, 120};

bool IsBlank(int c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

bool BeginsWithNoCase(const std::string& line, const char* marker)
{
    const size_t n = std::strlen(marker);
    if (line.size() < n)
        return false;
    for (size_t i = 0; i < n; ++i) {
        char a = line[i];
        char b = marker[i];
        if (a >= 'a' && a <= 'z')
            a = static_cast<char>(a - 'a' + 'A');
        if (b >= 'a' && b <= 'z')
            b = static_cast<char>(b - 'a' + 'A');
        if (a != b)
            return false;
    }
    return true;
}

bool IsMarker(const std::string& line)
{
    return BeginsWithNoCase(line, "[NAGLOWEK]") || BeginsWithNoCase(line, "[ZAWARTOSC]");
}

const char* SectionName(LONG kind)
{
    for (const SectionKind& s : kSections)
        if (s.kind == kind && s.category == CEdiPPFile::kCategoryCards)
            return s.name;
    return "";
}

}  // namespace

CEdiPPFile::CEdiPPFile() = default;

CEdiPPFile::~CEdiPPFile()
{
    m_out.Zamknij();
    Close();
    for (const CString& path : m_tempPath)
        if (!path.IsEmpty())
            DeleteFileW(path.GetString());
}

// --- the format's tables -----------------------------------------------------

void CEdiPPFile::ClassifySection(const CStringA& name, LONG& kind, LONG& category)
{
    for (const SectionKind& s : kSections) {
        if (name == s.name) {
            kind = s.kind;
            category = s.category;
            return;
        }
    }
    kind = -1;
    category = -1;
}

int CEdiPPFile::CardIndex(LONG kind)
{
    for (int i = 0; i < 15; ++i)
        if (kCardKinds[i] == kind)
            return i;
    return -1;
}

BOOL CEdiPPFile::IsCardKind(LONG kind)
{
    return CardIndex(kind) >= 0;
}

BOOL CEdiPPFile::IsCorrectionKind(const CStringA& symbol)
{
    return symbol == "KFS" || symbol == "KFZ" || symbol == "KRZ" || symbol == "KRS" || symbol == "KFD";
}

CStringA CEdiPPFile::FullNumber(const CStringA& symbol, const CStringA& number)
{
    CStringA kind(symbol);
    if (kind == "FR")
        kind = "FZ";
    else if (kind == "VWZ")
        kind = "WZ";
    else if (kind == "VPZ")
        kind = "PZ";
    else if (kind == "MMW")
        kind = "MM";
    CStringA n(number);
    n.Trim();
    if (!kind.IsEmpty() && n.Left(kind.GetLength()) == kind)
        return n;
    return kind + " " + n;
}

CStringA CEdiPPFile::DocumentFullNumber() const
{
    if (!m_dokument)
        return CStringA();
    return FullNumber(m_dokument->Symbol, m_dokument->NrPelny);
}

const CString& CEdiPPFile::CardFile(LONG kind) const
{
    static const CString none;
    const int i = CardIndex(kind);
    return i < 0 ? none : m_tempPath[kTempCardFirst + i];
}

InfoEdiPP& CEdiPPFile::NewInfo()
{
    m_info = std::make_unique<InfoEdiPP>();
    return *m_info;
}

// --- faults ------------------------------------------------------------------

void CEdiPPFile::ClearError()
{
    m_errorText.Empty();
    m_errorLine = 0;
}

void CEdiPPFile::SetError(const CString& text, int line)
{
    if (!m_errorText.IsEmpty())
        return;  // the first fault is the one to report
    m_errorText = text;
    m_errorLine = line;
}

int CEdiPPFile::LineOf(LONGLONG offset)
{
    return EdiLineAtOffset(m_inPath, offset);
}

void CEdiPPFile::SetErrorAt(LONGLONG offset, const wchar_t* text)
{
    if (!m_errorText.IsEmpty())
        return;
    const int line = LineOf(offset);
    CString t;
    t.Format(L"Plik EDI++, wiersz %d: %ls", line, text);
    SetError(t, line);
}

void CEdiPPFile::TakeRecordError(const CPlikEpp& rec, int slot)
{
    if (!m_errorText.IsEmpty())
        return;
    // The record was read from a temporary copy: its line is told by the
    // line of the file it was copied from.
    const int tempLine = rec.LiniaBledu();
    int line = 0;
    if (slot >= 0 && slot < kTempCount && tempLine > 0 &&
        static_cast<size_t>(tempLine) <= m_lineMap[slot].size())
        line = LineOf(m_lineMap[slot][static_cast<size_t>(tempLine - 1)]);
    const CString what = rec.PrzyczynaBledu().IsEmpty() ? CString(L"uszkodzony rekord.") : rec.PrzyczynaBledu();
    CString t;
    if (line > 0)
        t.Format(L"Plik EDI++, wiersz %d: %ls", line, what.GetString());
    else
        t.Format(L"Plik EDI++: %ls", what.GetString());
    SetError(t, line);
}

// --- input stream --------------------------------------------------------------

LONGLONG CEdiPPFile::Tell()
{
    if (!m_in.is_open())
        return -1;
    return static_cast<LONGLONG>(m_in.tellg());
}

void CEdiPPFile::Seek(LONGLONG position)
{
    m_in.clear();
    m_in.seekg(position);
}

void CEdiPPFile::SkipBlanks()
{
    int c;
    while ((c = m_in.peek()) != std::char_traits<char>::eof() && IsBlank(c)) {
        m_in.get();
    }
}

BOOL CEdiPPFile::ReadLine(std::string& line)
{
    line.clear();
    if (!m_in.is_open() || m_in.peek() == std::char_traits<char>::eof())
        return FALSE;
    std::getline(m_in, line);
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return TRUE;
}

BOOL CEdiPPFile::FindLine(const char* marker)
{
    std::string line;
    for (;;) {
        SkipBlanks();
        if (!ReadLine(line)) {
            m_in.clear();
            return FALSE;
        }
        if (BeginsWithNoCase(line, marker))
            return TRUE;
    }
}

BOOL CEdiPPFile::FindContentOfSection()
{
    // The content marker of the section at hand; a following section's
    // marker ends the search, so that one section never takes another's
    // records.
    std::string line;
    for (;;) {
        SkipBlanks();
        const LONGLONG at = Tell();
        if (!ReadLine(line)) {
            m_in.clear();
            return FALSE;
        }
        if (BeginsWithNoCase(line, "[ZAWARTOSC]"))
            return TRUE;
        if (BeginsWithNoCase(line, "[NAGLOWEK]")) {
            Seek(at);
            return FALSE;
        }
    }
}

BOOL CEdiPPFile::ReadSectionName(LONG& kind, LONG& category)
{
    kind = -1;
    category = -1;
    if (!m_in.is_open())
        return FALSE;
    SkipBlanks();
    const LONGLONG at = Tell();
    std::string line;
    if (!ReadLine(line)) {
        m_in.clear();
        return FALSE;
    }
    std::string name;
    LONGLONG keep = at;
    if (!line.empty() && line[0] == '"') {
        const size_t end = line.find('"', 1);
        name = line.substr(1, end == std::string::npos ? std::string::npos : end - 1);
    } else {
        name = line.substr(0, line.find(','));
    }
    ClassifySection(CStringA(name.c_str()), kind, category);
    Seek(keep);  // on the opening quote of the record
    return TRUE;
}

BOOL CEdiPPFile::MakeTempFile(int slot)
{
    // Made once and reused; each copy empties it again.
    if (m_tempPath[slot].IsEmpty()) {
        m_tempPath[slot] = MakeTempFileName();
        if (m_tempPath[slot].IsEmpty() || !EnsureFileExists(m_tempPath[slot])) {
            m_tempPath[slot].Empty();
            SetError(L"Plik EDI++: nie można utworzyć pliku tymczasowego.", 0);
            return FALSE;
        }
    }
    return TRUE;
}

void CEdiPPFile::DropTempFile(int slot)
{
    if (!m_tempPath[slot].IsEmpty())
        DeleteFileW(m_tempPath[slot].GetString());
    m_tempPath[slot].Empty();
    m_lineMap[slot].clear();
}

BOOL CEdiPPFile::CopySectionToFile(int slot)
{
    std::vector<LONGLONG>& lines = m_lineMap[slot];
    lines.clear();
    // The earlier copy is overwritten and cut to the new length afterwards:
    // cheaper than truncating on open, for a file rewritten per document.
    const int fd = ::open(EdiNativePath(m_tempPath[slot]).c_str(), O_WRONLY | O_CREAT, 0600);
    std::FILE* out = fd < 0 ? nullptr : ::fdopen(fd, "wb");
    if (!out) {
        if (fd >= 0)
            ::close(fd);
        SetError(L"Plik EDI++: nie można zapisać pliku tymczasowego.", 0);
        return FALSE;
    }
    LONGLONG written = 0;
    // The code page of the texts, known once the header has been read.
    const UINT cp = m_info && m_info->StronaKodowa == 852 ? tqx::kCodePage852 : tqx::kCodePage1250;
    const bool check = slot != kTempHeader;
    std::string line;
    std::wstring wide;
    bool ok = true;
    for (;;) {
        SkipBlanks();
        const LONGLONG at = Tell();
        if (!ReadLine(line))
            break;
        if (IsMarker(line)) {
            Seek(at);
            break;
        }
        if (line.empty())
            continue;
        size_t bad = 0;
        if (check && m_errorText.IsEmpty() && FAILED(tqx::DecodeText(line, cp, wide, false, &bad))) {
            CString t;
            t.Format(L"znak spoza strony kodowej %u.", cp);
            SetErrorAt(at, t.GetString());
        }
        line += "\r\n";
        if (std::fwrite(line.data(), 1, line.size(), out) != line.size()) {
            ok = false;
            break;
        }
        written += static_cast<LONGLONG>(line.size());
        lines.push_back(at);
    }
    if (std::fflush(out) != 0 || ::ftruncate(fd, static_cast<off_t>(written)) != 0)
        ok = false;
    if (std::fclose(out) != 0)
        ok = false;
    if (m_in.eof())
        m_in.clear();
    if (!ok)
        SetError(L"Plik EDI++: nie można zapisać pliku tymczasowego.", 0);
    return ok;
}

// --- reading -------------------------------------------------------------------

BOOL CEdiPPFile::OpenForReading(const CString& path)
{
    // Opened aside first: a file that cannot be read leaves the current one open.
    std::ifstream in(EdiNativePath(path), std::ios::in | std::ios::binary);
    if (!in.is_open())
        return FALSE;
    Close();
    m_in = std::move(in);
    m_inPath = path;
    m_savedPosition = 0;
    for (LONGLONG& p : m_cardPosition)
        p = 0;
    // The copies made from an earlier file must never pass for this one's.
    for (int slot = 0; slot < kTempCount; ++slot)
        DropTempFile(slot);
    ClearError();
    return TRUE;
}

void CEdiPPFile::Close()
{
    if (m_in.is_open())
        m_in.close();
    m_in.clear();
    m_savedPosition = 0;
}

BOOL CEdiPPFile::ReadInfo()
{
    if (!m_in.is_open())
        return FALSE;
    if (!FindLine("[INFO]")) {
        SetError(L"Plik nie jest plikiem EDI++: brak wiersza [INFO].", 0);
        return FALSE;
    }
    if (!MakeTempFile(kTempHeader) || !CopySectionToFile(kTempHeader))
        return FALSE;
    if (!m_info)
        m_info = std::make_unique<InfoEdiPP>();
    return ParseInfo();
}

BOOL CEdiPPFile::ParseInfo()
{
    InfoEdiPP& info = *m_info;
    // First the code page, from a read without conversion; the texts are
    // then taken from a read in the file's code page.
    CPlikEpp first(CPlikEpp::kKindHeader, FALSE, TRUE);
    if (!first.OtworzDoOdczytu(m_tempPath[kTempHeader]))
        return FALSE;
    first.CzytajRekord();
    const CStringA cpText = first.Kolumna(2);
    const LONG cp = cpText.IsEmpty() ? 1250 : TextToInteger(cpText);
    CPlikEpp second(CPlikEpp::kKindHeader, cp == 852, TRUE);
    CPlikEpp* rec = &first;
    if (cp == 852) {
        if (!second.OtworzDoOdczytu(m_tempPath[kTempHeader]))
            return FALSE;
        second.CzytajRekord();
        rec = &second;
    }
    // A damaged header is refused. One that only lacks the fields added by
    // the current layout is read as it stands.
    if (rec->Blad() || (rec->Uciety() && rec->LiczbaKolumn() < 20)) {
        if (rec->Koniec())
            SetError(L"Plik EDI++: brak rekordu nagłówka w sekcji [INFO].", 0);
        else
            TakeRecordError(*rec, kTempHeader);
        return FALSE;
    }
    const CPlikEpp& r = *rec;
    info.WersjaEdiPP = r.Kolumna(0);
    info.Wersja104 = info.WersjaEdiPP == "1.04";
    info.NowyUklad = !info.Wersja104;
    info.Cel = r.Kolumna(1).IsEmpty() ? 3 : TextToInteger(r.Kolumna(1));
    info.StronaKodowa = cp;
    CStringA* texts[12] = {&info.Program,         &info.NadawcaSymbol,      &info.NadawcaNazwaSkrocona,
                           &info.NadawcaNazwaPelna, &info.NadawcaMiejscowosc, &info.NadawcaKodPocztowy,
                           &info.NadawcaAdres,     &info.NadawcaNIP,         &info.MagazynSymbol,
                           &info.MagazynNazwa,     &info.MagazynOpis,        &info.MagazynAnalityka};
    for (int i = 0; i < 12; ++i)
        *texts[i] = r.Kolumna(3 + i);
    info.DaneZOkresu = r.Kolumna(15).IsEmpty() ? 0 : TextToInteger(r.Kolumna(15));
    TextToDateTime(r.Kolumna(16), info.OkresPoczatek);
    TextToDateTime(r.Kolumna(17), info.OkresKoniec);
    info.Wykonal = r.Kolumna(18);
    TextToDateTime(r.Kolumna(19), info.Data);
    if (info.NowyUklad) {
        info.NadawcaPanstwo = r.Kolumna(20);
        info.NadawcaPanstwoPrefiks = r.Kolumna(21);
        info.NadawcaNIPUE = r.Kolumna(22);
        info.NadawcaUnijny = r.Kolumna(23).IsEmpty() ? 0 : TextToInteger(r.Kolumna(23));
    } else {
        info.NadawcaPanstwo.Empty();
        info.NadawcaPanstwoPrefiks.Empty();
        info.NadawcaNIPUE.Empty();
        info.NadawcaUnijny = 0;
    }
    return TRUE;
}

void CEdiPPFile::IndexCardSections()
{
    m_savedPosition = Tell();
    for (LONGLONG& p : m_cardPosition)
        p = 0;
    Seek(0);
    LONG kind = 0;
    LONG category = 0;
    while (FindLine("[NAGLOWEK]")) {
        if (!ReadSectionName(kind, category))
            break;
        const int i = CardIndex(kind);
        if (i >= 0)
            m_cardPosition[i] = Tell();  // the last section of a kind wins
    }
    m_in.clear();
    Seek(m_savedPosition);
}

void CEdiPPFile::ExtractCard(int index)
{
    if (m_cardPosition[index] == 0)
        return;
    Seek(m_cardPosition[index]);
    if (!FindContentOfSection()) {
        CString t;
        t.Format(L"sekcja %hs nie ma części [ZAWARTOSC].", SectionName(kCardKinds[index]));
        SetErrorAt(m_cardPosition[index], t.GetString());
        return;
    }
    if (MakeTempFile(kTempCardFirst + index))
        CopySectionToFile(kTempCardFirst + index);
}

void CEdiPPFile::ExtractCardSections()
{
    if (!m_in.is_open())
        return;
    const LONGLONG here = Tell();
    IndexCardSections();
    for (int i = 0; i < 15; ++i) {
        if (m_cardPosition[i] == 0)
            DropTempFile(kTempCardFirst + i);
        else
            ExtractCard(i);
    }
    Seek(here);
}

void CEdiPPFile::ExtractOne(LONG kind)
{
    if (!m_in.is_open())
        return;
    const LONGLONG here = Tell();
    IndexCardSections();
    const int i = CardIndex(kind);
    if (m_cardPosition[i] == 0)
        DropTempFile(kTempCardFirst + i);
    else
        ExtractCard(i);
    Seek(here);
}

void CEdiPPFile::ExtractEndDates()
{
    ExtractOne(kDatyZakonczenia);
}

void CEdiPPFile::ExtractBuyerIds()
{
    ExtractOne(kNumeryIdentyfikacyjne);
}

void CEdiPPFile::ExtractCorrectionReasons()
{
    ExtractOne(kPrzyczynyKorekt);
}

LONG CEdiPPFile::ReadNextDocument(LONG& kind)
{
    kind = -1;
    if (!m_in.is_open() || !FindLine("[NAGLOWEK]"))
        return -1;
    const LONGLONG at = Tell();
    LONG category = -1;
    if (!ReadSectionName(kind, category)) {
        // The file ends right after a section marker.
        SetErrorAt(at, L"sekcja [NAGLOWEK] bez rekordu nagłówka.");
        return -1;
    }
    switch (category) {
    case kCategoryTrade:
    case kCategoryRlsRlz:
        if (!MakeTempFile(kTempTradeHeader) || !CopySectionToFile(kTempTradeHeader))
            return -1;
        if (!FindContentOfSection()) {
            // Every trade document carries its content part; a file without
            // one is damaged, and the document is not taken half-read.
            SetErrorAt(at, L"dokument bez części [ZAWARTOSC].");
            return -1;
        }
        if (!MakeTempFile(kTempTradeContent) || !CopySectionToFile(kTempTradeContent))
            return -1;
        return category;
    case kCategoryCash:
        if (!MakeTempFile(kTempCashHeader) || !CopySectionToFile(kTempCashHeader))
            return -1;
        return category;
    case kCategoryBank:
        if (!MakeTempFile(kTempBankHeader) || !CopySectionToFile(kTempBankHeader))
            return -1;
        return category;
    default:
        return category;
    }
}

BOOL CEdiPPFile::ReadContentList(int kind, int columnCount, std::vector<std::vector<CStringA>>& records)
{
    records.clear();
    if (m_tempPath[kTempTradeContent].IsEmpty())
        return TRUE;
    std::unique_ptr<CPlikEpp> rec = MakeReader(kind, columnCount);
    if (!rec->OtworzDoOdczytu(m_tempPath[kTempTradeContent]))
        return FALSE;
    for (;;) {
        rec->CzytajRekord();
        if (rec->Koniec())
            return TRUE;
        if (rec->Blad() || rec->Uciety()) {
            TakeRecordError(*rec, kTempTradeContent);
            return FALSE;
        }
        std::vector<CStringA> fields(static_cast<size_t>(rec->OczekiwanaLiczbaKolumn()));
        for (int i = 0; i < rec->LiczbaKolumn(); ++i)
            fields[static_cast<size_t>(i)] = rec->Kolumna(i);
        records.push_back(std::move(fields));
    }
}

BOOL CEdiPPFile::AtEndOfSections()
{
    if (!m_in.is_open())
        return TRUE;
    const LONGLONG here = Tell();
    if (FindLine("[NAGLOWEK]")) {
        Seek(here);
        return FALSE;
    }
    return TRUE;
}

BOOL CEdiPPFile::OpenCardFile(LONG kind, CPlikEpp& stream)
{
    const int i = CardIndex(kind);
    if (i < 0 || m_tempPath[kTempCardFirst + i].IsEmpty())
        return FALSE;
    return stream.OtworzDoOdczytu(m_tempPath[kTempCardFirst + i]);
}

std::unique_ptr<CPlikEpp> CEdiPPFile::MakeReader(int kind, int columnCount) const
{
    const BOOL oem = m_info && m_info->StronaKodowa == 852;
    const BOOL layout = m_info ? m_info->NowyUklad : TRUE;
    return std::make_unique<CPlikEpp>(kind, oem, layout, columnCount);
}

// --- writing -------------------------------------------------------------------

BOOL CEdiPPFile::WriteInfo(const CString& path)
{
    m_headerRefused = FALSE;
    if (!m_info)
        m_info = std::make_unique<InfoEdiPP>();
    const InfoEdiPP& info = *m_info;
    const CStringA symbol = EdiTrimCut(info.NadawcaSymbol, 20);
    const CStringA shortName = EdiTrimCut(info.NadawcaNazwaSkrocona, 40);
    CStringA fullName = EdiTrimCut(info.NadawcaNazwaPelna, 255);
    if (fullName.IsEmpty())
        fullName = EdiTrimCut(info.NadawcaNazwaSkrocona, 255);
    if (symbol.IsEmpty() || shortName.IsEmpty() || fullName.IsEmpty()) {
        m_headerRefused = TRUE;
        return FALSE;
    }
    if (!m_out.OtworzDoZapisu(path))
        return FALSE;
    CStringA version = EdiTrimCut(info.WersjaEdiPP, 0);
    if (version.IsEmpty())
        version = "1.05";
    const bool old = version == "1.04";
    CPlikEpp& o = m_out;
    o.ZapiszLinie("[INFO]");
    o.PoleTekst(version, TRUE);
    o.PoleLiczba(info.Cel, TRUE);
    o.PoleLiczba(1250, TRUE);
    o.PoleTekst(EdiTrimCut(info.Program, 255), TRUE);
    o.PoleTekst(symbol, TRUE);
    o.PoleTekst(shortName, TRUE);
    o.PoleTekst(fullName, TRUE);
    o.PoleTekst(EdiTrimCut(info.NadawcaMiejscowosc, 30), TRUE);
    o.PoleTekst(EdiTrimCut(info.NadawcaKodPocztowy, 8), TRUE);
    o.PoleTekst(EdiTrimCut(info.NadawcaAdres, 50), TRUE);
    o.PoleTekst(EdiTrimCut(info.NadawcaNIP, 20), TRUE);
    o.PoleTekst(EdiTrimCut(info.MagazynSymbol, 20), TRUE);
    o.PoleTekst(EdiTrimCut(info.MagazynNazwa, 40), TRUE);
    o.PoleTekst(EdiTrimCut(info.MagazynOpis, 255), TRUE);
    o.PoleTekst(EdiTrimCut(info.MagazynAnalityka, 5), TRUE);
    o.PoleLogiczne(info.DaneZOkresu, TRUE);
    if (info.DaneZOkresu) {
        o.PoleData(info.OkresPoczatek, TRUE);
        o.PoleData(info.OkresKoniec, TRUE);
    } else {
        o.ZapiszPrzecinek();
        o.ZapiszPrzecinek();
    }
    o.PoleTekst(EdiTrimCut(info.Wykonal, 35), TRUE);
    o.PoleData(COleDateTime::GetCurrentTime(), !old);
    if (!old) {
        o.PoleTekst(info.NadawcaPanstwo, TRUE);
        o.PoleTekst(info.NadawcaPanstwoPrefiks, TRUE);
        o.PoleTekst(info.NadawcaNIPUE, TRUE);
        o.PoleLogiczne(info.NadawcaUnijny, FALSE);
    }
    o.NowaLinia();
    o.NowaLinia();
    if (o.BladZapisu() != EdiWriteFault::None) {
        o.Zamknij();
        return FALSE;
    }
    return TRUE;
}

LONG CEdiPPFile::WriteCardSectionHeader(const CStringA& sectionName)
{
    m_out.ZapiszLinie("[NAGLOWEK]");
    m_out.PoleTekst(sectionName, FALSE);
    m_out.NowaLinia();
    m_out.NowaLinia();
    m_out.ZapiszLinie("[ZAWARTOSC]");
    return 1;
}

LONG CEdiPPFile::WriteHeaderMarker()
{
    m_out.ZapiszLinie("[NAGLOWEK]");
    return 1;
}

LONG CEdiPPFile::WriteContentMarker()
{
    m_out.ZapiszLinie("[ZAWARTOSC]");
    return 1;
}

LONG CEdiPPFile::EndLine()
{
    m_out.NowaLinia();
    return 1;
}

HRESULT CEdiPPFile::CloseOutput()
{
    m_out.Zamknij();
    return WriteErrorToHResult();
}

HRESULT CEdiPPFile::WriteErrorToHResult() const
{
    if (m_headerRefused)
        return EDIPP_E_NO_SENDER;
    switch (m_out.BladZapisu()) {
    case EdiWriteFault::None:
        return S_OK;
    case EdiWriteFault::AccessDenied:
        return EDIPP_E_ACCESS_DENIED;
    case EdiWriteFault::SharingViolation:
        return EDIPP_E_SHARING;
    case EdiWriteFault::Encoding:
        return HRESULT_FROM_WIN32(ERROR_NO_UNICODE_TRANSLATION);
    default:
        return E_FAIL;
    }
}
