// CEdiPPFile: the card records. Writers put the current-record slots into
// the file being written; readers take the records of one contractor, good
// or document from the card kind's temporary file by their stored positions.
#include "communication/edipp/CEdiPPFile.h"

#include "communication/edipp/EdiPPValues.h"
#include "communication/edipp/EdiRecordFields.h"

namespace {

using EdiRecordFields::IntOr;
using EdiRecordFields::Moment;
using EdiRecordFields::Money;

// Field 0 of a contractor record from kh_OdbDet, kh_Osoba and kh_Rodzaj.
LONG ContractorCode(const EdiKontrahent& k)
{
    if (!k.Osoba)
        return k.OdbDet ? 3 : k.Rodzaj;
    const LONG base = k.OdbDet ? 7 : 4;
    if (k.Rodzaj == 1)
        return base + 1;
    if (k.Rodzaj == 2)
        return base + 2;
    return base;
}

// And back: kh_Rodzaj, kh_OdbDet, kh_Osoba from the code.
void SplitContractorCode(const CStringA& field, EdiKontrahent& k)
{
    k.Rodzaj = k.OdbDet = k.Osoba = 0;
    if (field.IsEmpty())
        return;
    const LONG code = TextToInteger(field);
    static const LONG table[7][3] = {
        {2, 1, 0}, {0, 0, 1}, {1, 0, 1}, {2, 0, 1}, {0, 1, 1}, {1, 1, 1}, {2, 1, 1},
    };
    if (code < 3) {
        k.Rodzaj = code;
    } else if (code <= 9) {
        k.Rodzaj = table[code - 3][0];
        k.OdbDet = table[code - 3][1];
        k.Osoba = table[code - 3][2];
    } else {
        k.Osoba = 1;
    }
}

}  // namespace

// --- writers -------------------------------------------------------------------

LONG CEdiPPFile::WriteContractor()
{
    if (!m_kontrahent)
        return 0;
    const EdiKontrahent& k = *m_kontrahent;
    const bool old = m_info && m_info->WersjaEdiPP == "1.04";
    CPlikEpp& o = m_out;
    o.PoleLiczba(ContractorCode(k), TRUE);
    o.PoleTekst(EdiTrimCut(k.Symbol, 40), TRUE);
    o.PoleTekst(EdiTrimCut(k.Nazwa, 40), TRUE);
    o.PoleTekst(EdiTrimCut(k.NazwaPelna, 80), TRUE);
    o.PoleTekst(EdiTrimCut(k.Miejscowosc, 30), TRUE);
    o.PoleTekst(EdiTrimCut(k.Kod, 8), TRUE);
    o.PoleTekst(EdiTrimCut(k.Adres, 50), TRUE);
    o.PoleTekst(EdiTrimCut(k.NIP, 20), TRUE);
    o.PoleTekst(EdiTrimCut(k.REGON, 20), TRUE);
    o.PoleTekst(EdiTrimCut(k.Telefon, 50), TRUE);
    o.PoleTekst(EdiTrimCut(k.Faks, 50), TRUE);
    o.ZapiszPrzecinek();  // field 11 stays empty
    o.PoleTekst(EdiTrimCut(k.EMail, 50), TRUE);
    o.PoleTekst(EdiTrimCut(k.WWW, 50), TRUE);
    o.PoleTekst(EdiTrimCut(k.Kontakt, 50), TRUE);
    o.PoleTekst(EdiTrimCut(k.NrAnalitykaD, 5), TRUE);
    o.PoleTekst(EdiTrimCut(k.NrAnalitykaO, 5), TRUE);
    for (const CStringA& pole : k.Pole)
        o.PoleTekst(EdiTrimCut(pole, 50), TRUE);
    o.PoleTekst(EdiTrimCut(k.Bank, 50), TRUE);
    o.PoleTekst(EdiTrimCut(k.NumerRachunku, 50), !old);
    if (!old) {
        o.PoleTekst(EdiTrimCut(k.Panstwo, 50), TRUE);
        o.PoleTekst(EdiTrimCut(k.KodPanstwaUE, 2), TRUE);
        o.PoleLogiczne(k.PodatnikVATUE, FALSE);
    }
    o.NowaLinia();
    return 1;
}

LONG CEdiPPFile::WriteGood()
{
    if (!m_towar)
        return 0;
    const EdiTowar& t = *m_towar;
    CPlikEpp& o = m_out;
    o.PoleLiczba(t.Rodzaj, TRUE);
    o.PoleTekst(t.Symbol, TRUE);
    o.PoleTekst(t.DostSymbol, TRUE);
    o.PoleTekst(t.PodstKodKresk, TRUE);
    o.PoleTekst(t.Nazwa, TRUE);
    o.PoleTekst(t.Opis, TRUE);
    o.PoleTekst(t.UrzNazwa, TRUE);
    o.PoleTekst(t.SWW, TRUE);
    o.PoleTekst(t.PKWiU, TRUE);
    o.PoleTekst(t.JednMiary, TRUE);
    o.PoleTekst(t.SymVatSp, TRUE);
    o.PoleKwota(t.ProcVatSp, TRUE);
    o.PoleTekst(t.SymVatZak, TRUE);
    o.PoleKwota(t.ProcVatZak, TRUE);
    o.PoleKwota(t.CenaZakupu, TRUE);
    o.PoleKwota(t.CenaZakupuWaluta, TRUE);
    o.PoleTekst(t.WalutaJedn, TRUE);
    o.PoleLiczba(t.RodzajKursu, TRUE);
    o.PoleTekst(t.Waluta, TRUE);
    o.PoleTekst(t.SymbolOp, TRUE);
    o.PoleTekst(t.JednStanMin, TRUE);
    o.PoleKwota(t.StanMin, TRUE);
    o.PoleLiczba(t.CzasDostawy, TRUE);
    o.PoleTekst(t.SymbolDostawcy, TRUE);
    o.ZapiszPrzecinek();  // field 24 stays empty
    o.PoleLiczba(t.DniWaznosc, TRUE);
    o.PoleTekst(t.JednMiary, TRUE);
    o.PoleKwota(t.Objetosc, TRUE);
    o.PoleKwota(COleCurrency(), TRUE);  // field 28 is always zero
    o.ZapiszPrzecinek();                // field 29 stays empty
    o.PoleLogiczne(t.CenaOtwarta, TRUE);
    o.PoleTekst(t.Uwagi, TRUE);
    o.PoleLiczba(t.PodstawaKC, TRUE);
    o.PoleLogiczne(t.WagaEtykiet, TRUE);
    for (int i = 0; i < 8; ++i)
        o.PoleTekst(t.Pole[i], i < 7);
    o.NowaLinia();
    return 1;
}

LONG CEdiPPFile::WriteEmployee()
{
    if (!m_pracownik)
        return 0;
    const EdiPracownik& p = *m_pracownik;
    CPlikEpp& o = m_out;
    o.PoleTekst(p.Nazwisko, TRUE);
    o.PoleTekst(p.Imie, TRUE);
    o.PoleTekst(p.Imie2, TRUE);
    o.PoleTekst(p.ImieMatki, TRUE);
    o.PoleTekst(p.ImieOjca, TRUE);
    o.PoleData(p.DataUrodzenia, TRUE);
    o.PoleTekst(p.MiejsceUrodzenia, TRUE);
    o.PoleTekst(p.PESEL, TRUE);
    o.PoleTekst(p.NIP, TRUE);
    o.PoleTekst(p.Ulica, TRUE);
    o.PoleTekst(p.NrDomu, TRUE);
    o.PoleTekst(p.NrLokalu, TRUE);
    o.PoleTekst(p.Kod, TRUE);
    o.PoleTekst(p.Miejscowosc, TRUE);
    o.PoleTekst(p.Gmina, TRUE);
    o.PoleTekst(p.Powiat, TRUE);
    o.PoleTekst(p.Wojewodztwo, TRUE);
    o.PoleTekst(p.Panstwo, TRUE);
    o.PoleTekst(p.Telefon, TRUE);
    o.ZapiszPrzecinek();  // field 19 stays empty
    o.PoleTekst(p.Poczta, TRUE);
    o.PoleTekst(p.Skrytka, TRUE);
    o.PoleData(p.ZatrudnionyOd, TRUE);
    o.PoleData(p.ZatrudnionyDo, TRUE);
    o.PoleLiczba(p.UOP, TRUE);
    o.PoleLiczba(p.TypZUS, TRUE);
    o.PoleTekst(p.NrAnalityki, FALSE);
    o.NowaLinia();
    return 1;
}

LONG CEdiPPFile::WriteTaxOffice()
{
    if (!m_urzad)
        return 0;
    const EdiUrzad& u = *m_urzad;
    const CStringA* texts[9] = {&u.Nazwa, &u.Ulica, &u.NrDomu, &u.Miejscowosc, &u.Kod,
                                &u.Poczta, &u.NrAnalityka, &u.Bank, &u.NumerRachunku};
    for (int i = 0; i < 9; ++i)
        m_out.PoleTekst(*texts[i], i < 8);
    m_out.NowaLinia();
    return 1;
}

LONG CEdiPPFile::WritePrices()
{
    if (!m_cennik)
        return 0;
    for (const EdiCena& c : m_cennik->Ceny) {
        if (EdiTrimCut(c.Nazwa, 0).IsEmpty())
            continue;
        m_out.PoleTekst(m_cennik->Wlasciciel, TRUE);
        m_out.PoleTekst(c.Nazwa, TRUE);
        m_out.PoleKwota(c.Netto, TRUE);
        m_out.PoleKwota(c.Brutto, TRUE);
        m_out.PoleKwota(c.Narzut, TRUE);
        m_out.PoleKwota(c.Marza, TRUE);
        m_out.PoleKwota(c.Zysk, FALSE);
        m_out.NowaLinia();
    }
    return 1;
}

namespace {

LONG WriteNames(CPlikEpp& o, const EdiNazwyWlasciciela* names)
{
    if (!names)
        return 0;
    for (const CStringA& n : names->Nazwy) {
        if (EdiTrimCut(n, 0).IsEmpty())
            continue;
        o.PoleTekst(names->Wlasciciel, TRUE);
        o.PoleTekst(n, FALSE);
        o.NowaLinia();
    }
    return 1;
}

}  // namespace

LONG CEdiPPFile::WriteContractorGroups()
{
    return WriteNames(m_out, m_grupyKontrahenta.get());
}

LONG CEdiPPFile::WriteContractorFeatures()
{
    return WriteNames(m_out, m_cechyKontrahenta.get());
}

LONG CEdiPPFile::WriteGoodsFeatures()
{
    return WriteNames(m_out, m_cechyTowaru.get());
}

LONG CEdiPPFile::WriteGoodsGroups()
{
    if (!m_grupyTowaru)
        return 0;
    for (const EdiGrupaTowaru& g : m_grupyTowaru->Grupy) {
        if (EdiTrimCut(g.Nazwa, 0).IsEmpty())
            continue;
        m_out.PoleTekst(m_grupyTowaru->Wlasciciel, TRUE);
        m_out.PoleTekst(g.Nazwa, TRUE);
        m_out.PoleTekst(g.NrAnalityka, FALSE);
        m_out.NowaLinia();
    }
    return 1;
}

LONG CEdiPPFile::WriteContractorExtras()
{
    if (!m_dodatkoweKontrahenta)
        return 0;
    const EdiDodatkoweKontrahenta& d = *m_dodatkoweKontrahenta;
    m_out.PoleTekst(d.Symbol, TRUE);
    m_out.PoleLiczba(d.StatusAkcyza, TRUE);
    m_out.PoleLiczba(d.Akcyza, TRUE);
    m_out.PoleLogiczne(d.MetodaKasowa, TRUE);
    m_out.PoleLogiczne(d.CzynnyPodatnikVAT, FALSE);
    m_out.NowaLinia();
    return 1;
}

LONG CEdiPPFile::WriteGoodsExtras()
{
    if (!m_dodatkoweTowaru)
        return 0;
    const EdiDodatkoweTowaru& d = *m_dodatkoweTowaru;
    m_out.PoleTekst(d.Symbol, TRUE);
    m_out.PoleLogiczne(d.Akcyza, TRUE);
    m_out.PoleLogiczne(d.AkcyzaZaznacz, TRUE);
    m_out.PoleKwota(d.AkcyzaKwota, TRUE);
    m_out.PoleLogiczne(d.ObrotMarza, TRUE);
    m_out.PoleLogiczne(d.OdwrotneObciazenie, TRUE);
    m_out.PoleLiczba(d.ProgKwotowyOO, FALSE);
    m_out.NowaLinia();
    return 1;
}

LONG CEdiPPFile::WritePaymentIds()
{
    if (!m_identyfikatory)
        return 0;
    for (const EdiIdentyfikatorPlatnosci& p : m_identyfikatory->Pozycje) {
        if (EdiTrimCut(p.IdentPlatn, 0).IsEmpty() || EdiTrimCut(p.IdentPlatnKrotki, 0).IsEmpty() ||
            EdiTrimCut(p.NumerRachunku, 0).IsEmpty())
            continue;
        m_out.PoleTekst(m_identyfikatory->Dokument, TRUE);
        m_out.PoleTekst(p.IdentPlatn, TRUE);
        m_out.PoleTekst(p.IdentPlatnKrotki, TRUE);
        m_out.PoleTekst(p.NumerRachunku, FALSE);
        m_out.NowaLinia();
    }
    return 1;
}

LONG CEdiPPFile::WriteEndDates()
{
    if (!m_datyZakonczenia)
        return 0;
    for (const COleDateTime& d : m_datyZakonczenia->Daty) {
        if (d.GetStatus() != COleDateTime::valid)
            continue;
        m_out.PoleTekst(m_datyZakonczenia->Dokument, TRUE);
        m_out.PoleData(d, FALSE);
        m_out.NowaLinia();
    }
    return 1;
}

LONG CEdiPPFile::WriteBuyerId()
{
    if (!m_numerIdentyfikacyjny)
        return 0;
    // An empty number gives no record; the writer still succeeds, as every
    // record writer does.
    if (EdiTrimCut(m_numerIdentyfikacyjny->Numer, 0).IsEmpty())
        return 1;
    m_out.PoleTekst(m_numerIdentyfikacyjny->Dokument, TRUE);
    m_out.PoleLiczba(m_numerIdentyfikacyjny->Typ, TRUE);
    m_out.PoleTekst(m_numerIdentyfikacyjny->Numer, FALSE);
    m_out.NowaLinia();
    return 1;
}

LONG CEdiPPFile::WriteCorrectionReasons()
{
    if (!m_przyczynyKorekt)
        return 0;
    for (const auto& [lp, reason] : m_przyczynyKorekt->Przyczyny) {
        m_out.PoleTekst(m_przyczynyKorekt->Dokument, TRUE);
        m_out.PoleLiczba(lp, TRUE);
        m_out.PoleTekst(reason, FALSE);
        m_out.NowaLinia();
    }
    return 1;
}

// --- parsers -------------------------------------------------------------------

void CEdiPPFile::ParseContractor(const CPlikEpp& rec)
{
    m_kontrahent = std::make_unique<EdiKontrahent>();
    EdiKontrahent& k = *m_kontrahent;
    SplitContractorCode(rec.Kolumna(0), k);
    CStringA* texts[26] = {&k.Symbol,       &k.Nazwa,        &k.NazwaPelna, &k.Miejscowosc, &k.Kod,
                           &k.Adres,        &k.NIP,          &k.REGON,      &k.Telefon,     &k.Faks,
                           &k.Zarezerwowane, &k.EMail,       &k.WWW,        &k.Kontakt,     &k.NrAnalitykaD,
                           &k.NrAnalitykaO, &k.Pole[0],      &k.Pole[1],    &k.Pole[2],     &k.Pole[3],
                           &k.Pole[4],      &k.Pole[5],      &k.Pole[6],    &k.Pole[7],     &k.Bank,
                           &k.NumerRachunku};
    for (int i = 0; i < 26; ++i)
        *texts[i] = rec.Kolumna(1 + i);
    if (!m_info || m_info->NowyUklad) {
        k.Panstwo = rec.Kolumna(27);
        k.KodPanstwaUE = rec.Kolumna(28);
        k.PodatnikVATUE = IntOr(rec, 29, 0);
    }
}

void CEdiPPFile::ParseGood(const CPlikEpp& rec)
{
    m_towar = std::make_unique<EdiTowar>();
    EdiTowar& t = *m_towar;
    t.Rodzaj = IntOr(rec, 0, 1);
    t.Symbol = rec.Kolumna(1);
    t.DostSymbol = rec.Kolumna(2);
    t.PodstKodKresk = rec.Kolumna(3);
    t.Nazwa = rec.Kolumna(4);
    t.Opis = rec.Kolumna(5);
    t.UrzNazwa = rec.Kolumna(6);
    t.SWW = rec.Kolumna(7);
    t.PKWiU = rec.Kolumna(8);
    t.JednMiary = rec.Kolumna(9);
    t.SymVatSp = rec.Kolumna(10);
    t.ProcVatSp = Money(rec, 11);
    t.SymVatZak = rec.Kolumna(12);
    t.ProcVatZak = Money(rec, 13);
    t.CenaZakupu = Money(rec, 14);
    t.CenaZakupuWaluta = Money(rec, 15);
    t.WalutaJedn = rec.Kolumna(16);
    t.RodzajKursu = IntOr(rec, 17, 0);
    t.Waluta = rec.Kolumna(18);
    t.SymbolOp = rec.Kolumna(19);
    t.JednStanMin = rec.Kolumna(20);
    t.StanMin = Money(rec, 21);
    t.CzasDostawy = IntOr(rec, 22, 0);
    t.SymbolDostawcy = rec.Kolumna(23);
    t.Zarezerwowana24 = Moment(rec, 24);
    t.DniWaznosc = IntOr(rec, 25, 0);
    t.JednMiary2 = rec.Kolumna(26);
    t.Objetosc = Money(rec, 27);
    t.Zarezerwowana28 = Money(rec, 28);
    t.Zarezerwowane29 = rec.Kolumna(29);
    t.CenaOtwarta = IntOr(rec, 30, 0);
    t.Uwagi = rec.Kolumna(31);
    t.PodstawaKC = IntOr(rec, 32, 0);
    t.WagaEtykiet = IntOr(rec, 33, 0);
    for (int i = 0; i < 8; ++i)
        t.Pole[i] = rec.Kolumna(34 + i);
}

void CEdiPPFile::ParseEmployee(const CPlikEpp& rec)
{
    m_pracownik = std::make_unique<EdiPracownik>();
    EdiPracownik& p = *m_pracownik;
    p.Nazwisko = rec.Kolumna(0);
    p.Imie = rec.Kolumna(1);
    p.Imie2 = rec.Kolumna(2);
    p.ImieMatki = rec.Kolumna(3);
    p.ImieOjca = rec.Kolumna(4);
    p.DataUrodzenia = Moment(rec, 5);
    p.MiejsceUrodzenia = rec.Kolumna(6);
    p.PESEL = rec.Kolumna(7);
    p.NIP = rec.Kolumna(8);
    p.Ulica = rec.Kolumna(9);
    p.NrDomu = rec.Kolumna(10);
    p.NrLokalu = rec.Kolumna(11);
    p.Kod = rec.Kolumna(12);
    p.Miejscowosc = rec.Kolumna(13);
    p.Gmina = rec.Kolumna(14);
    p.Powiat = rec.Kolumna(15);
    p.Wojewodztwo = rec.Kolumna(16);
    p.Panstwo = rec.Kolumna(17);
    p.Telefon = rec.Kolumna(18);
    p.Zarezerwowane = rec.Kolumna(19);
    p.Poczta = rec.Kolumna(20);
    p.Skrytka = rec.Kolumna(21);
    p.ZatrudnionyOd = Moment(rec, 22);
    p.ZatrudnionyDo = Moment(rec, 23);
    p.UOP = IntOr(rec, 24, 0);
    p.TypZUS = IntOr(rec, 25, 0);
    p.NrAnalityki = rec.Kolumna(26);
}

void CEdiPPFile::ParseTaxOffice(const CPlikEpp& rec)
{
    m_urzad = std::make_unique<EdiUrzad>();
    EdiUrzad& u = *m_urzad;
    CStringA* texts[9] = {&u.Nazwa, &u.Ulica, &u.NrDomu, &u.Miejscowosc, &u.Kod,
                          &u.Poczta, &u.NrAnalityka, &u.Bank, &u.NumerRachunku};
    for (int i = 0; i < 9; ++i)
        *texts[i] = rec.Kolumna(i);
}

// --- readers -------------------------------------------------------------------

std::unique_ptr<CPlikEpp> CEdiPPFile::OpenCardReader(LONG kind)
{
    std::unique_ptr<CPlikEpp> rec = MakeReader(static_cast<int>(kind));
    if (!OpenCardFile(kind, *rec))
        return nullptr;
    return rec;
}

BOOL CEdiPPFile::ReadAt(CPlikEpp& rec, LONG position, LONG kind)
{
    const BOOL placed = rec.UstawPozycje(position);
    if (placed)
        rec.CzytajRekord();
    if (!placed || rec.Blad() || rec.Uciety()) {
        const int i = CardIndex(kind);
        if (!placed || rec.Koniec() || rec.LiczbaKolumn() == 0) {
            CString t;
            t.Format(L"Plik EDI++: brak rekordu w pozycji %ld pliku pośredniego.", position);
            SetError(t, 0);
        } else {
            TakeRecordError(rec, i < 0 ? -1 : kTempCardFirst + i);
        }
        return FALSE;
    }
    return TRUE;
}

BOOL CEdiPPFile::ReadContractor(LONG position)
{
    std::unique_ptr<CPlikEpp> rec = OpenCardReader(kKontrahenci);
    if (!rec || !ReadAt(*rec, position, kKontrahenci))
        return FALSE;
    ParseContractor(*rec);
    return TRUE;
}

BOOL CEdiPPFile::ReadGood(LONG position)
{
    std::unique_ptr<CPlikEpp> rec = OpenCardReader(kTowary);
    return rec && ReadGood(*rec, position);
}

BOOL CEdiPPFile::ReadGood(CPlikEpp& stream, LONG position)
{
    if (!ReadAt(stream, position, kTowary))
        return FALSE;
    ParseGood(stream);
    return TRUE;
}

BOOL CEdiPPFile::ReadEmployee(LONG position)
{
    std::unique_ptr<CPlikEpp> rec = OpenCardReader(kPracownicy);
    if (!rec || !ReadAt(*rec, position, kPracownicy))
        return FALSE;
    ParseEmployee(*rec);
    return TRUE;
}

BOOL CEdiPPFile::ReadTaxOffice(LONG position)
{
    std::unique_ptr<CPlikEpp> rec = OpenCardReader(kUrzedy);
    if (!rec || !ReadAt(*rec, position, kUrzedy))
        return FALSE;
    ParseTaxOffice(*rec);
    return TRUE;
}

LONG CEdiPPFile::ReadContractorGroups(const std::vector<LONG>& positions)
{
    if (!m_kontrahent || m_kontrahent->Symbol.IsEmpty())
        return 0;
    m_grupyKontrahenta = std::make_unique<EdiNazwyWlasciciela>();
    m_grupyKontrahenta->Wlasciciel = m_kontrahent->Symbol;
    m_grupyKontrahenta->Nazwy.resize(positions.size());
    std::unique_ptr<CPlikEpp> rec = OpenCardReader(kGrupyKontrahentow);
    if (!rec)
        return 1;
    for (size_t i = 0; i < positions.size(); ++i)
        if (ReadAt(*rec, positions[i], kGrupyKontrahentow))
            m_grupyKontrahenta->Nazwy[i] = EdiCut(rec->Kolumna(1), 50);
    return 1;
}

LONG CEdiPPFile::ReadContractorFeatures(const std::vector<LONG>& positions)
{
    if (!m_kontrahent || m_kontrahent->Symbol.IsEmpty())
        return 0;
    m_cechyKontrahenta = std::make_unique<EdiNazwyWlasciciela>();
    m_cechyKontrahenta->Wlasciciel = m_kontrahent->Symbol;
    m_cechyKontrahenta->Nazwy.resize(positions.size());
    std::unique_ptr<CPlikEpp> rec = OpenCardReader(kCechyKontrahentow);
    if (!rec)
        return 1;
    for (size_t i = 0; i < positions.size(); ++i)
        if (ReadAt(*rec, positions[i], kCechyKontrahentow))
            m_cechyKontrahenta->Nazwy[i] = EdiCut(rec->Kolumna(1), 50);
    return 1;
}

LONG CEdiPPFile::ReadGoodsGroups(const std::vector<LONG>& positions)
{
    if (!m_towar || m_towar->Symbol.IsEmpty())
        return 0;
    m_grupyTowaru = std::make_unique<EdiGrupyTowaru>();
    m_grupyTowaru->Wlasciciel = m_towar->Symbol;
    m_grupyTowaru->Grupy.resize(positions.size());
    std::unique_ptr<CPlikEpp> rec = OpenCardReader(kGrupyTowarow);
    if (!rec)
        return 1;
    for (size_t i = 0; i < positions.size(); ++i) {
        if (ReadAt(*rec, positions[i], kGrupyTowarow)) {
            m_grupyTowaru->Grupy[i].Nazwa = EdiCut(rec->Kolumna(1), 50);
            m_grupyTowaru->Grupy[i].NrAnalityka = EdiCut(rec->Kolumna(2), 3);
        }
    }
    return 1;
}

LONG CEdiPPFile::ReadGoodsFeatures(const std::vector<LONG>& positions)
{
    if (!m_towar || m_towar->Symbol.IsEmpty())
        return 0;
    m_cechyTowaru = std::make_unique<EdiNazwyWlasciciela>();
    m_cechyTowaru->Wlasciciel = m_towar->Symbol;
    m_cechyTowaru->Nazwy.resize(positions.size());
    std::unique_ptr<CPlikEpp> rec = OpenCardReader(kCechyTowarow);
    if (!rec)
        return 1;
    for (size_t i = 0; i < positions.size(); ++i)
        if (ReadAt(*rec, positions[i], kCechyTowarow))
            m_cechyTowaru->Nazwy[i] = EdiCut(rec->Kolumna(1), 50);
    return 1;
}

LONG CEdiPPFile::ReadPrices(const std::vector<LONG>& positions)
{
    if (!m_towar || m_towar->Symbol.IsEmpty())
        return 0;
    m_cennik = std::make_unique<EdiCennik>();
    m_cennik->Wlasciciel = m_towar->Symbol;
    m_cennik->Ceny.resize(positions.size());
    for (EdiCena& c : m_cennik->Ceny) {
        c.Netto.SetStatus(COleCurrency::invalid);
        c.Brutto.SetStatus(COleCurrency::invalid);
        c.Narzut.SetStatus(COleCurrency::invalid);
        c.Marza.SetStatus(COleCurrency::invalid);
        c.Zysk.SetStatus(COleCurrency::invalid);
    }
    std::unique_ptr<CPlikEpp> rec = OpenCardReader(kCennik);
    if (!rec)
        return 1;
    for (size_t i = 0; i < positions.size(); ++i) {
        if (!ReadAt(*rec, positions[i], kCennik))
            continue;
        EdiCena& c = m_cennik->Ceny[i];
        c.Nazwa = rec->Kolumna(1);
        c.Netto = Money(*rec, 2);
        c.Brutto = Money(*rec, 3);
        c.Narzut = Money(*rec, 4);
        c.Marza = Money(*rec, 5);
        c.Zysk = Money(*rec, 6);
    }
    return 1;
}

LONG CEdiPPFile::ReadPaymentIds(const std::vector<LONG>& positions)
{
    const CStringA owner = DocumentFullNumber();
    if (!m_dokument || owner.IsEmpty())
        return 0;
    m_identyfikatory = std::make_unique<EdiIdentyfikatoryPlatnosci>();
    m_identyfikatory->Dokument = owner;
    m_identyfikatory->Pozycje.resize(positions.size());
    std::unique_ptr<CPlikEpp> rec = OpenCardReader(kIdentyfikatoryPlatnosci);
    if (!rec)
        return 1;
    for (size_t i = 0; i < positions.size(); ++i) {
        if (!ReadAt(*rec, positions[i], kIdentyfikatoryPlatnosci))
            continue;
        EdiIdentyfikatorPlatnosci& p = m_identyfikatory->Pozycje[i];
        p.IdentPlatn = EdiCut(rec->Kolumna(1), 50);
        p.IdentPlatnKrotki = EdiCut(rec->Kolumna(2), 50);
        p.NumerRachunku = EdiCut(rec->Kolumna(3), 50);
    }
    return 1;
}

LONG CEdiPPFile::ReadEndDates(const std::vector<LONG>& positions)
{
    const CStringA owner = DocumentFullNumber();
    if (!m_dokument || owner.IsEmpty())
        return 0;
    m_datyZakonczenia = std::make_unique<EdiDatyZakonczenia>();
    m_datyZakonczenia->Dokument = owner;
    m_datyZakonczenia->Daty.resize(positions.size());
    for (COleDateTime& d : m_datyZakonczenia->Daty)
        d.SetStatus(COleDateTime::invalid);
    m_dokument->DataZakonczenia.SetStatus(COleDateTime::invalid);
    std::unique_ptr<CPlikEpp> rec = OpenCardReader(kDatyZakonczenia);
    if (!rec)
        return 1;
    for (size_t i = 0; i < positions.size(); ++i) {
        if (!ReadAt(*rec, positions[i], kDatyZakonczenia))
            continue;
        m_datyZakonczenia->Daty[i] = Moment(*rec, 1);
        if (i == 0)
            m_dokument->DataZakonczenia = m_datyZakonczenia->Daty[0];
    }
    return 1;
}

LONG CEdiPPFile::ReadContractorExtras(const std::vector<LONG>& positions)
{
    if (!m_kontrahent || m_kontrahent->Symbol.IsEmpty())
        return 0;
    m_dodatkoweKontrahenta.reset();
    if (positions.empty())
        return 1;
    std::unique_ptr<CPlikEpp> rec = OpenCardReader(kDodatkoweKontrahentow);
    m_dodatkoweKontrahenta = std::make_unique<EdiDodatkoweKontrahenta>();
    m_dodatkoweKontrahenta->Symbol = m_kontrahent->Symbol;
    if (!rec || !ReadAt(*rec, positions[0], kDodatkoweKontrahentow))
        return 1;
    EdiDodatkoweKontrahenta& d = *m_dodatkoweKontrahenta;
    d.StatusAkcyza = IntOr(*rec, 1, 0);
    d.Akcyza = IntOr(*rec, 2, 1);
    d.MetodaKasowa = IntOr(*rec, 3, 0);
    d.CzynnyPodatnikVAT = IntOr(*rec, 4, 0);
    return 1;
}

LONG CEdiPPFile::ReadGoodsExtras(const std::vector<LONG>& positions)
{
    if (!m_towar || m_towar->Symbol.IsEmpty())
        return 0;
    m_dodatkoweTowaru.reset();
    if (positions.empty())
        return 1;
    std::unique_ptr<CPlikEpp> rec = OpenCardReader(kDodatkoweTowarow);
    m_dodatkoweTowaru = std::make_unique<EdiDodatkoweTowaru>();
    m_dodatkoweTowaru->Symbol = m_towar->Symbol;
    m_dodatkoweTowaru->AkcyzaKwota.SetStatus(COleCurrency::invalid);
    if (!rec || !ReadAt(*rec, positions[0], kDodatkoweTowarow))
        return 1;
    EdiDodatkoweTowaru& d = *m_dodatkoweTowaru;
    d.Akcyza = IntOr(*rec, 1, 0);
    d.AkcyzaZaznacz = IntOr(*rec, 2, 0);
    d.AkcyzaKwota = Money(*rec, 3);
    d.ObrotMarza = IntOr(*rec, 4, 0);
    d.OdwrotneObciazenie = IntOr(*rec, 5, 0);
    d.ProgKwotowyOO = IntOr(*rec, 6, 0);
    return 1;
}

LONG CEdiPPFile::ReadBuyerId(const std::vector<LONG>& positions)
{
    const CStringA owner = DocumentFullNumber();
    if (!m_dokument || owner.IsEmpty())
        return 0;
    m_numerIdentyfikacyjny.reset();
    m_dokument->NrIdentNabywcy.Empty();
    if (positions.empty())
        return 1;
    std::unique_ptr<CPlikEpp> rec = OpenCardReader(kNumeryIdentyfikacyjne);
    m_numerIdentyfikacyjny = std::make_unique<EdiNumerIdentyfikacyjny>();
    m_numerIdentyfikacyjny->Dokument = owner;
    if (!rec || !ReadAt(*rec, positions[0], kNumeryIdentyfikacyjne))
        return 1;
    m_numerIdentyfikacyjny->Typ = IntOr(*rec, 1, 0);
    m_numerIdentyfikacyjny->Numer = EdiCut(rec->Kolumna(2), 20);
    m_dokument->TypNrIdentNabywcy = m_numerIdentyfikacyjny->Typ;
    m_dokument->NrIdentNabywcy = m_numerIdentyfikacyjny->Numer;
    return 1;
}
