// CPlikEpp: field writer and record reader of EDI++ text files.
//
// The reader works on the bytes of the file and does what a Windows text-mode
// stream does on its own (a CR before a LF is dropped, a LF is written as
// CR LF), so that stream positions stay byte offsets into the file, as the
// file object's indexes need them.
#include "communication/import/CPlikEpp.h"

#include <string_view>

#include "communication/edipp/EdiPPValues.h"
#include "communication/edipp/EdiTempFiles.h"
#include "platform/base/CodePage.h"
#include "platform/base/Path.h"

const CStringA CPlikEpp::s_empty;

namespace {

// Fields per record kind 100..120: version 1.04, current layout.
const int kColumns104[21] = {20, 53, 7, 54, 0, 5, 42, 27, 27, 9, 2, 3, 2, 2, 4, 2, 62, 3, 3, 5, 7};
const int kColumnsCurrent[21] = {24, 56, 7, 62, 0, 18, 42, 30, 27, 9, 2, 3, 2, 2, 4, 2, 62, 3, 3, 5, 7};

bool IsBlank(int c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

EdiWriteFault FaultFromCause(int cause)
{
    switch (cause) {
    case CFileException::none:
        return EdiWriteFault::None;
    case CFileException::accessDenied:
        return EdiWriteFault::AccessDenied;
    case CFileException::sharingViolation:
    case CFileException::lockViolation:
        return EdiWriteFault::SharingViolation;
    default:
        return EdiWriteFault::Other;
    }
}

}  // namespace

CPlikEpp::CPlikEpp() = default;

CPlikEpp::CPlikEpp(int kind, BOOL oem, BOOL layout, int columnCount)
    : m_oem(oem != FALSE), m_layout(layout != FALSE), m_kind(kind)
{
    const int count = columnCount != 0 ? columnCount : KolumnyRodzaju(kind, layout);
    m_nKolumn = count;
    m_nExpected = count;
    PrzydzielKolumny(count);
}

CPlikEpp::~CPlikEpp()
{
    Zamknij();
}

int CPlikEpp::KolumnyRodzaju(int kind, BOOL layout)
{
    if (kind < kKindFirst || kind > kKindLast)
        return 0;
    return layout ? kColumnsCurrent[kind - kKindFirst] : kColumns104[kind - kKindFirst];
}

void CPlikEpp::PrzydzielKolumny(int count)
{
    m_kolumny.assign(count > 0 ? static_cast<size_t>(count) : 0, CStringA());
}

const CStringA& CPlikEpp::Kolumna(int index) const
{
    if (index < 0 || index >= m_nParsed || static_cast<size_t>(index) >= m_kolumny.size())
        return s_empty;
    return m_kolumny[static_cast<size_t>(index)];
}

// --- writing ---------------------------------------------------------------

void CPlikEpp::ZapamietajBlad(const CFileException& e)
{
    if (m_writeFault == EdiWriteFault::None) {
        m_writeFault = FaultFromCause(e.m_cause);
        if (m_writeFault == EdiWriteFault::None)
            m_writeFault = EdiWriteFault::Other;
    }
}

BOOL CPlikEpp::OtworzDoZapisu(const CString& fileName)
{
    Zamknij();
    m_writeFault = EdiWriteFault::None;
    CFileException error;
    if (!m_out.Open(fileName, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive | CFile::typeText,
                    tqx::kCodePage1250, &error)) {
        ZapamietajBlad(error);
        return FALSE;
    }
    return TRUE;
}

void CPlikEpp::ZapiszTekst(const CStringA& text)
{
    if (m_out.m_hFile == CFile::hFileNull) {
        if (m_writeFault == EdiWriteFault::None)
            m_writeFault = EdiWriteFault::Other;
        return;
    }
    try {
        m_out.WriteString(text.GetString());  // text mode: a line feed goes out as CR LF
    } catch (CFileException* e) {
        // The file is closed and the cause kept for the file object.
        ZapamietajBlad(*e);
        e->Delete();
        m_out.Abort();
    }
}

void CPlikEpp::Zapisz(const CStringA& text)
{
    if (text.IsEmpty())
        return;
    std::string bytes;
    if (FAILED(tqx::EncodeText(tqx::Utf8ToWide(text.str()), tqx::kCodePage1250, bytes)) &&
        m_writeFault == EdiWriteFault::None) {
        // A character outside code page 1250 goes out as "?"; the fault is
        // kept so that the caller does not report success.
        m_writeFault = EdiWriteFault::Encoding;
    }
    ZapiszTekst(text);
}

void CPlikEpp::ZapiszLinie(const CStringA& text)
{
    Zapisz(text);
    NowaLinia();
}

void CPlikEpp::NowaLinia()
{
    ZapiszTekst("\n");
}

void CPlikEpp::ZapiszPrzecinek()
{
    ZapiszTekst(",");
}

void CPlikEpp::PoleTekst(const CStringA& text, BOOL comma)
{
    CStringA t(text);
    t.Trim();
    if (!t.IsEmpty()) {
        t.Replace("\"", "\"\"");
        Zapisz("\"" + t + "\"");
    }
    if (comma)
        ZapiszPrzecinek();
}

void CPlikEpp::PoleData(const COleDateTime& date, BOOL comma)
{
    Zapisz(DateTimeToText(date));
    if (comma)
        ZapiszPrzecinek();
}

void CPlikEpp::PoleKwota(const COleCurrency& amount, BOOL comma)
{
    Zapisz(MoneyToText(amount));
    if (comma)
        ZapiszPrzecinek();
}

void CPlikEpp::PoleLiczba(LONG value, BOOL comma)
{
    CStringA t;
    t.Format("%ld", value);
    Zapisz(t);
    if (comma)
        ZapiszPrzecinek();
}

void CPlikEpp::PoleLogiczne(BOOL value, BOOL comma)
{
    Zapisz(value ? "1" : "0");
    if (comma)
        ZapiszPrzecinek();
}

BOOL CPlikEpp::Zamknij()
{
    if (m_out.m_hFile == CFile::hFileNull)
        return TRUE;
    try {
        m_out.Close();
    } catch (CFileException* e) {
        ZapamietajBlad(*e);
        e->Delete();
        m_out.Abort();
        return FALSE;
    }
    return TRUE;
}

// --- reading ---------------------------------------------------------------

BOOL CPlikEpp::OtworzDoOdczytu(const CString& fileName)
{
    ZamknijOdczyt();
    m_in.open(EdiNativePath(fileName), std::ios::in | std::ios::binary);
    if (!m_in.is_open()) {
        m_in.clear();
        return FALSE;
    }
    m_inPath = fileName;
    return TRUE;
}

void CPlikEpp::ZamknijOdczyt()
{
    if (m_in.is_open())
        m_in.close();
    m_in.clear();
    m_inPath.Empty();
}

LONGLONG CPlikEpp::Pozycja()
{
    if (!m_in.is_open())
        return -1;
    return static_cast<LONGLONG>(m_in.tellg());
}

BOOL CPlikEpp::UstawPozycje(LONGLONG position)
{
    if (!m_in.is_open() || position < 0)
        return FALSE;
    m_in.clear();
    m_in.seekg(position);
    return m_in.good();
}

LONGLONG CPlikEpp::Rozmiar()
{
    if (!m_in.is_open())
        return 0;
    const auto here = m_in.tellg();
    m_in.seekg(0, std::ios::end);
    const auto size = m_in.tellg();
    m_in.clear();
    m_in.seekg(here);
    return static_cast<LONGLONG>(size);
}

int CPlikEpp::NumerLinii(LONGLONG offset)
{
    // Counted only when a fault is reported: the line numbers of a file read
    // from stored positions are not known otherwise.
    return EdiLineAtOffset(m_inPath, offset);
}

void CPlikEpp::UstawBlad(LONGLONG offset, const wchar_t* what)
{
    m_bBlad = TRUE;
    if (!m_opisBledu.IsEmpty())
        return;  // the first fault of the record is the one to report
    m_liniaBledu = NumerLinii(offset);
    m_przyczyna = what;
    m_opisBledu.Format(L"Plik EDI++, wiersz %d: %ls", m_liniaBledu, what);
}

void CPlikEpp::ZapiszKolumne(const std::string& raw, LONGLONG lineStart)
{
    const int index = m_nParsed - 1;
    if (index < 0 || index >= m_nExpected || static_cast<size_t>(index) >= m_kolumny.size())
        return;
    std::wstring wide;
    size_t bad = 0;
    if (FAILED(tqx::DecodeText(raw, m_oem ? tqx::kCodePage852 : tqx::kCodePage1250, wide, false, &bad))) {
        UstawBlad(lineStart + static_cast<LONGLONG>(m_colStart + bad),
                  m_oem ? L"znak spoza strony kodowej 852." : L"znak spoza strony kodowej 1250.");
        tqx::DecodeText(raw, m_oem ? tqx::kCodePage852 : tqx::kCodePage1250, wide, true);
    }
    CStringA& column = m_kolumny[static_cast<size_t>(index)];
    if (m_appendNext) {
        // A quoted text that ran over the line end goes on here.
        if (!m_oem && column.GetLength() > 0 && column[column.GetLength() - 1] == '\r')
            column += '\n';
        column += CStringA(tqx::WideToUtf8(wide));
        m_appendNext = false;
    } else {
        column = CStringA(tqx::WideToUtf8(wide));
    }
    // A file header in version 1.04 has fewer fields.
    if (m_kind == kKindHeader && index == 0 && column == "1.04" && m_nExpected > 20)
        m_nExpected = 20;
}

void CPlikEpp::ParsujLinie(const std::string& line, LONGLONG lineStart)
{
    m_appendNext = m_continuation;
    m_continuation = false;
    bool inColumn = m_appendNext;  // a column of this record is open on this line
    if (inColumn) {
        m_colStart = 0;
        m_colEnded = false;
    }
    bool endedWithComma = false;
    const size_t n = line.size();
    for (size_t i = 0; i < n; ++i) {
        if (m_columnPending) {
            ++m_nParsed;
            m_columnPending = false;
            m_colStart = i;
            m_colEnded = false;
            m_dropToComma = false;
            inColumn = true;
            if (m_nParsed > m_nExpected)
                return;
        }
        endedWithComma = false;
        const char c = line[i];
        if (m_inQuotes) {
            if (c != '"')
                continue;
            if (i + 1 < n && line[i + 1] == '"') {
                ++i;  // a doubled quote stays; it becomes one at the end of the record
                continue;
            }
            m_colEnd = i;
            m_colEnded = true;
            if (i + 1 == n)
                break;  // the text may go on with the next line: quoting stays open
            m_inQuotes = false;
            m_dropToComma = true;
            continue;
        }
        if (c == ',') {
            const size_t end = m_colEnded ? m_colEnd : i;
            ZapiszKolumne(line.substr(m_colStart, end > m_colStart ? end - m_colStart : 0), lineStart);
            inColumn = false;
            m_columnPending = true;
            m_dropToComma = false;
            endedWithComma = true;
            continue;
        }
        if (m_dropToComma)
            continue;
        if (c == '"') {
            m_inQuotes = true;
            m_colStart = i + 1;
            m_colEnded = false;
        }
    }
    if (inColumn) {
        const size_t end = m_colEnded ? m_colEnd : n;
        ZapiszKolumne(line.substr(m_colStart <= n ? m_colStart : n, end > m_colStart ? end - m_colStart : 0),
                      lineStart);
    }
    if (endedWithComma && m_nParsed == m_nExpected - 1) {
        // Only the record's last field is missing: it is empty.
        ++m_nParsed;
        m_appendNext = false;
        ZapiszKolumne(std::string(), lineStart);
        m_columnPending = false;
    }
    if (m_inQuotes) {
        m_continuation = true;
    } else if (inColumn) {
        // A line that ends right after a field: the next line starts the next field.
        m_columnPending = true;
    }
}

void CPlikEpp::CzytajRekord()
{
    m_nParsed = 0;
    m_inQuotes = false;
    m_bBlad = FALSE;
    m_bKoniec = FALSE;
    m_bUciety = FALSE;
    m_columnPending = true;
    m_continuation = false;
    m_dropToComma = false;
    m_opisBledu.Empty();
    m_przyczyna.Empty();
    m_liniaBledu = 0;
    m_nExpected = m_nKolumn;
    for (CStringA& c : m_kolumny)
        c.Empty();
    if (!m_in.is_open() || m_in.fail()) {
        m_bBlad = TRUE;
        m_bKoniec = TRUE;
        return;
    }

    std::string line;
    LONGLONG recordStart = -1;
    for (;;) {
        int c;
        while ((c = m_in.peek()) != std::char_traits<char>::eof() && IsBlank(c))
            m_in.get();
        if (c == std::char_traits<char>::eof()) {
            if (m_nParsed == 0) {
                m_bBlad = TRUE;
                m_bKoniec = TRUE;
            } else {
                // The file ends inside the record.
                m_bUciety = TRUE;
                UstawBlad(recordStart, L"plik kończy się w środku rekordu.");
                m_bBlad = FALSE;
            }
            break;
        }
        const LONGLONG lineStart = static_cast<LONGLONG>(m_in.tellg());
        if (recordStart < 0)
            recordStart = lineStart;
        line.clear();
        std::getline(m_in, line);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.size() > kMaxLine) {
            UstawBlad(lineStart, L"wiersz jest za długi.");
            break;
        }
        ParsujLinie(line, lineStart);
        if (m_nParsed > m_nExpected) {
            // Fields beyond the record's are dropped in the current layout;
            // in version 1.04 the record is bad.
            m_nParsed = m_nExpected;
            if (!m_layout)
                UstawBlad(lineStart, L"rekord ma więcej pól, niż przewiduje wersja 1.04 pliku.");
            break;
        }
        // Complete with all its fields; a quoted last field whose closing
        // quote is still to come goes on with the next line rather than
        // being cut at the line end.
        if (m_nParsed == m_nExpected && (!m_continuation || m_colEnded))
            break;
        // The current layout also takes the short VAT rows and goods extras.
        if (m_layout && m_nParsed > 0 && !m_continuation) {
            const int missing = m_nExpected - m_nParsed;
            if ((m_kind == kKindVatRow && (missing == 13 || missing == 10 || missing == 4)) ||
                (m_kind == kKindGoodsExtra && missing == 1))
                break;
        }
    }
    m_continuation = false;
    if (m_in.eof())
        m_in.clear();
    const int filled = m_nParsed < m_nExpected ? m_nParsed : m_nExpected;
    for (int i = 0; i < filled && static_cast<size_t>(i) < m_kolumny.size(); ++i) {
        if (!m_kolumny[static_cast<size_t>(i)].IsEmpty())
            m_kolumny[static_cast<size_t>(i)].Replace("\"\"", "\"");
    }
}
