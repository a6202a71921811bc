// The EDI++ file object: a package written through its writers and read
// back through its section scanning, temporary card files and card readers;
// its header by name; and files that are damaged in the ways that files from
// other programs are.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "communication/edipp/CEdiPPFile.h"
#include "communication/edipp/EdiPPValues.h"
#include "support/EdiTestFiles.h"

using editest::Bytes;
using editest::Cp1250;
using editest::LineStarts;
using editest::Money;
using editest::PathOf;
using editest::S;
using editest::WriteFile;

namespace {

COleDateTime Moment(int y, int m, int d, int h = 0, int mi = 0, int s = 0)
{
    COleDateTime v;
    v.SetDateTime(y, m, d, h, mi, s);
    return v;
}

void FillInfo(InfoEdiPP& info)
{
    info.WersjaEdiPP = "1.05.2";
    info.Cel = 0;
    info.Program = "Selvan Qx";
    info.NadawcaSymbol = "ŁÓDŹ-01";
    info.NadawcaNazwaSkrocona = "Spółka \"Żuraw\"";
    info.NadawcaMiejscowosc = "Łódź";
    info.NadawcaKodPocztowy = "90-001";
    info.NadawcaAdres = "ul. Świętokrzyska 1, lok. 2";
    info.NadawcaNIP = "725-000-00-00";
    info.MagazynSymbol = "MAG";
    info.DaneZOkresu = 1;
    info.OkresPoczatek = Moment(2024, 3, 1);
    info.OkresKoniec = Moment(2024, 3, 31, 23, 59, 59);
    info.Wykonal = "Jan Kowalski";
    info.NadawcaPanstwo = "Polska";
    info.NadawcaPanstwoPrefiks = "PL";
    info.NadawcaNIPUE = "PL7250000000";
    info.NadawcaUnijny = 1;
}

// Creates PATH with a filled header and starts the card section SECTION.
void StartCardSection(CEdiPPFile& w, const CString& path, const char* section)
{
    FillInfo(w.NewInfo());
    ASSERT_TRUE(w.WriteInfo(path));
    w.WriteCardSectionHeader(section);
}

// A package with cards of every kind and three documents.
CString WritePackage(const std::string& name)
{
    const CString path = PathOf(name);
    CEdiPPFile w;
    FillInfo(w.NewInfo());
    EXPECT_TRUE(w.WriteInfo(path));

    w.WriteCardSectionHeader("KONTRAHENCI");
    w.m_kontrahent = std::make_unique<EdiKontrahent>();
    EdiKontrahent& k = *w.m_kontrahent;
    k.OdbDet = 0;
    k.Osoba = 1;
    k.Rodzaj = 2;
    k.Symbol = "KOWALSKI-ŻÓŁW-SYMBOL-DŁUŻSZY-NIŻ-CZTERDZIEŚCI";
    k.Nazwa = "Kowalski, \"Żółw\" i s-ka";
    k.NazwaPelna = "Zażółć gęślą jaźń ZAŻÓŁĆ GĘŚLĄ JAŹŃ";
    k.Kod = "00-950-PL";
    k.NIP = "123-456-78-90";
    k.Pole[7] = "ósme";
    k.Panstwo = "Polska";
    k.KodPanstwaUE = "PLX";
    k.PodatnikVATUE = 1;
    w.WriteContractor();
    k.Symbol = "NOWAK";
    k.Nazwa = "Nowak";
    k.OdbDet = 1;
    k.Osoba = 0;
    k.Rodzaj = 0;
    w.WriteContractor();
    w.EndLine();

    w.WriteCardSectionHeader("GRUPYKONTRAHENTOW");
    w.m_grupyKontrahenta = std::make_unique<EdiNazwyWlasciciela>();
    w.m_grupyKontrahenta->Wlasciciel = "NOWAK";
    w.m_grupyKontrahenta->Nazwy = {std::string(60, 'G').c_str(), "   ", "Hurtownie"};
    w.WriteContractorGroups();
    w.EndLine();

    w.WriteCardSectionHeader("DODATKOWEKONTRAHENTOW");
    w.m_dodatkoweKontrahenta = std::make_unique<EdiDodatkoweKontrahenta>();
    w.m_dodatkoweKontrahenta->Symbol = "NOWAK";
    w.m_dodatkoweKontrahenta->StatusAkcyza = 2;
    w.m_dodatkoweKontrahenta->Akcyza = 0;
    w.m_dodatkoweKontrahenta->CzynnyPodatnikVAT = 1;
    w.WriteContractorExtras();
    w.EndLine();

    w.WriteCardSectionHeader("TOWARY");
    w.m_towar = std::make_unique<EdiTowar>();
    EdiTowar& t = *w.m_towar;
    t.Rodzaj = 1;
    t.Symbol = "ŚRUBA-M8";
    t.PodstKodKresk = "5901234123457123456789012";
    t.Nazwa = "Śruba \"M8\", ocynk";
    t.JednMiary = "szt.";
    t.SymVatSp = "23";
    t.ProcVatSp = Money(230000);
    t.StanMin = Money(-15000);
    t.CzasDostawy = 7;
    t.CenaOtwarta = 1;
    t.Pole[7] = "ostatnie";
    w.WriteGood();
    w.EndLine();

    w.WriteCardSectionHeader("CENNIK");
    w.m_cennik = std::make_unique<EdiCennik>();
    w.m_cennik->Wlasciciel = "ŚRUBA-M8";
    w.m_cennik->Ceny.resize(3);
    w.m_cennik->Ceny[0].Nazwa = "detaliczna";
    w.m_cennik->Ceny[0].Netto = Money(12345);
    w.m_cennik->Ceny[0].Brutto = Money(15184);
    w.m_cennik->Ceny[1].Nazwa = "  ";  // no name, no record
    w.m_cennik->Ceny[2].Nazwa = "hurtowa";
    w.WritePrices();
    w.EndLine();

    w.WriteCardSectionHeader("GRUPYTOWAROW");
    w.m_grupyTowaru = std::make_unique<EdiGrupyTowaru>();
    w.m_grupyTowaru->Wlasciciel = "ŚRUBA-M8";
    w.m_grupyTowaru->Grupy = {{"Złączne", "ABCD"}};
    w.WriteGoodsGroups();
    w.EndLine();

    // A first KP document, then the FS with its content.
    w.WriteHeaderMarker();
    w.Output().PoleTekst("KP", TRUE);
    w.Output().PoleLiczba(1, FALSE);
    w.EndLine();
    w.EndLine();

    w.WriteHeaderMarker();
    w.Output().PoleTekst("FS", TRUE);
    w.Output().PoleTekst("1/2024", FALSE);
    w.EndLine();
    w.EndLine();
    w.WriteContentMarker();
    w.Output().PoleLiczba(1, TRUE);
    w.Output().PoleTekst("ŚRUBA-M8", FALSE);
    w.EndLine();
    w.EndLine();

    w.WriteCardSectionHeader("DATYZAKONCZENIA");
    w.m_datyZakonczenia = std::make_unique<EdiDatyZakonczenia>();
    w.m_datyZakonczenia->Dokument = "FS 1/2024";
    COleDateTime invalid;
    invalid.SetStatus(COleDateTime::invalid);
    w.m_datyZakonczenia->Daty = {Moment(2024, 3, 15), invalid};
    w.WriteEndDates();
    w.EndLine();

    w.WriteCardSectionHeader("NUMERYIDENTYFIKACYJNENABYWCOW");
    w.m_numerIdentyfikacyjny = std::make_unique<EdiNumerIdentyfikacyjny>();
    w.m_numerIdentyfikacyjny->Dokument = "FS 1/2024";
    w.m_numerIdentyfikacyjny->Typ = 2;
    w.m_numerIdentyfikacyjny->Numer = "ABC1234567890123456789";
    w.WriteBuyerId();
    w.EndLine();

    w.WriteHeaderMarker();
    w.Output().PoleTekst("BW", FALSE);
    w.EndLine();
    w.EndLine();
    EXPECT_EQ(w.CloseOutput(), S_OK);
    return path;
}

}  // namespace

TEST(CEdiPPFileTables, SectionsNumbersAndKinds)
{
    const struct {
        const char* name;
        LONG kind;
        LONG category;
    } cases[] = {
        {"FS", 2, 1},    {"FR", 1, 1},     {"MMW", 9, 1},           {"KP", 17, 2},     {"BW", 20, 3},
        {"RLZ", 65, 5},  {"KFM", 67, 1},   {"CENNIK", 102, 4},      {"DODATKOWETOWAROW", 120, 4},
        {"fs", -1, -1},  {"", -1, -1},     {"XYZ", -1, -1},
    };
    for (const auto& c : cases) {
        LONG kind = 0;
        LONG category = 0;
        CEdiPPFile::ClassifySection(c.name, kind, category);
        EXPECT_EQ(kind, c.kind) << c.name;
        EXPECT_EQ(category, c.category) << c.name;
    }
    EXPECT_EQ(S(CEdiPPFile::FullNumber("FS", " 12/2024 ")), "FS 12/2024");
    EXPECT_EQ(S(CEdiPPFile::FullNumber("FS", "FS 12/2024")), "FS 12/2024");
    EXPECT_EQ(S(CEdiPPFile::FullNumber("VWZ", "7/MAG")), "WZ 7/MAG");
    EXPECT_EQ(S(CEdiPPFile::FullNumber("FR", "FZ 3")), "FZ 3");
    EXPECT_TRUE(CEdiPPFile::IsCorrectionKind("KFD"));
    EXPECT_TRUE(CEdiPPFile::IsCorrectionKind("KRS"));
    EXPECT_FALSE(CEdiPPFile::IsCorrectionKind("KFM"));
}

TEST(CEdiPPFileRoundTrip, HeaderCardsAndDocumentsComeBack)
{
    const CString path = WritePackage("package.txt");
    const std::string bytes = Bytes(path);
    // The header record, byte for byte up to the moment of writing.
    const std::string expectedStart = Cp1250(
        "[INFO]\r\n\"1.05.2\",0,1250,\"Selvan Qx\",\"ŁÓDŹ-01\",\"Spółka \"\"Żuraw\"\"\",\"Spółka \"\"Żuraw\"\"\","
        "\"Łódź\",\"90-001\",\"ul. Świętokrzyska 1, lok. 2\",\"725-000-00-00\",\"MAG\",,,,1,20240301000000,"
        "20240331235959,\"Jan Kowalski\",");
    ASSERT_EQ(bytes.substr(0, expectedStart.size()), expectedStart);
    EXPECT_NE(bytes.find(",\"Polska\",\"PL\",\"PL7250000000\",1\r\n\r\n[NAGLOWEK]\r\n\"KONTRAHENCI\"\r\n\r\n"
                         "[ZAWARTOSC]\r\n"),
              std::string::npos);

    CEdiPPFile r;
    ASSERT_TRUE(r.OpenForReading(path));
    ASSERT_TRUE(r.ReadInfo());
    const InfoEdiPP& info = *r.GetInfo();
    EXPECT_EQ(S(info.NadawcaNazwaSkrocona), "Spółka \"Żuraw\"");
    EXPECT_EQ(S(info.NadawcaNazwaPelna), "Spółka \"Żuraw\"");
    EXPECT_EQ(S(info.NadawcaAdres), "ul. Świętokrzyska 1, lok. 2");
    EXPECT_EQ(S(info.NadawcaMiejscowosc), "Łódź");
    EXPECT_EQ(info.Cel, 0);
    EXPECT_EQ(info.StronaKodowa, 1250);
    EXPECT_TRUE(info.NowyUklad);
    EXPECT_EQ(info.OkresKoniec.GetDay(), 31);
    EXPECT_EQ(info.Data.GetStatus(), COleDateTime::valid);
    EXPECT_EQ(info.NadawcaUnijny, 1);

    // The card sections go to their own files; the reading position stays.
    r.ExtractCardSections();
    EXPECT_FALSE(r.HasError()) << tqx::WideToUtf8(r.ErrorText().str());
    LONG kind = 0;
    std::vector<std::pair<LONG, LONG>> sections;
    for (LONG category; (category = r.ReadNextDocument(kind)) != -1;)
        sections.emplace_back(category, kind);
    EXPECT_FALSE(r.HasError());
    EXPECT_EQ(sections, (std::vector<std::pair<LONG, LONG>>{{4, 107}, {4, 110}, {4, 119}, {4, 106}, {4, 102}, {4, 111},
                                                           {2, 17}, {1, 2}, {4, 115}, {4, 117}, {3, 20}}));
    EXPECT_TRUE(r.AtEndOfSections());
    // The last document read is the bank one; the FS's content file holds its position.
    EXPECT_NE(Bytes(r.TradeContentFile()).find(Cp1250("1,\"ŚRUBA-M8\"")), std::string::npos);
    EXPECT_EQ(Bytes(r.BankHeaderFile()), "\"BW\"\r\n");

    // Contractors.
    const std::vector<LONG> contractors = LineStarts(r.CardFile(CEdiPPFile::kKontrahenci));
    ASSERT_EQ(contractors.size(), 2u);
    ASSERT_TRUE(r.ReadContractor(contractors[0]));
    const EdiKontrahent& k = *r.m_kontrahent;
    EXPECT_EQ(S(k.Symbol), "KOWALSKI-ŻÓŁW-SYMBOL-DŁUŻSZY-NIŻ-CZTERDZ");  // 40 characters
    EXPECT_EQ(S(k.Nazwa), "Kowalski, \"Żółw\" i s-ka");
    EXPECT_EQ(S(k.NazwaPelna), "Zażółć gęślą jaźń ZAŻÓŁĆ GĘŚLĄ JAŹŃ");
    EXPECT_EQ(S(k.Kod), "00-950-P");
    EXPECT_EQ(S(k.KodPanstwaUE), "PL");
    EXPECT_EQ(S(k.Pole[7]), "ósme");
    EXPECT_EQ(k.PodatnikVATUE, 1);
    EXPECT_EQ(k.Rodzaj, 2);
    EXPECT_EQ(k.Osoba, 1);
    EXPECT_EQ(k.OdbDet, 0);
    ASSERT_TRUE(r.ReadContractor(contractors[1]));
    EXPECT_EQ(S(r.m_kontrahent->Symbol), "NOWAK");
    EXPECT_EQ(r.m_kontrahent->Rodzaj, 2);  // code 3 always reads back as kind 2
    EXPECT_EQ(r.m_kontrahent->OdbDet, 1);

    const std::vector<LONG> groups = LineStarts(r.CardFile(CEdiPPFile::kGrupyKontrahentow));
    ASSERT_EQ(groups.size(), 2u);  // the blank name gave no record
    EXPECT_EQ(r.ReadContractorGroups(groups), 1);
    EXPECT_EQ(S(r.m_grupyKontrahenta->Wlasciciel), "NOWAK");
    EXPECT_EQ(S(r.m_grupyKontrahenta->Nazwy[0]), std::string(50, 'G'));
    EXPECT_EQ(S(r.m_grupyKontrahenta->Nazwy[1]), "Hurtownie");
    EXPECT_EQ(r.ReadContractorExtras(LineStarts(r.CardFile(CEdiPPFile::kDodatkoweKontrahentow))), 1);
    EXPECT_EQ(r.m_dodatkoweKontrahenta->StatusAkcyza, 2);
    EXPECT_EQ(r.m_dodatkoweKontrahenta->Akcyza, 0);
    EXPECT_EQ(r.m_dodatkoweKontrahenta->CzynnyPodatnikVAT, 1);
    // No features section in the file: an empty list under the owner.
    EXPECT_EQ(r.ReadContractorFeatures({}), 1);
    EXPECT_TRUE(r.m_cechyKontrahenta->Nazwy.empty());

    // Goods.
    ASSERT_TRUE(r.ReadGood(0));
    const EdiTowar& t = *r.m_towar;
    EXPECT_EQ(S(t.Symbol), "ŚRUBA-M8");
    EXPECT_EQ(S(t.Nazwa), "Śruba \"M8\", ocynk");
    EXPECT_EQ(t.ProcVatSp.m_cur.int64, 230000);
    EXPECT_EQ(t.StanMin.m_cur.int64, -15000);
    EXPECT_EQ(t.CzasDostawy, 7);
    EXPECT_EQ(t.CenaOtwarta, 1);
    EXPECT_EQ(S(t.JednMiary2), "szt.");
    EXPECT_EQ(S(t.Pole[7]), "ostatnie");
    EXPECT_NE(t.Zarezerwowana24.GetStatus(), COleDateTime::valid);
    EXPECT_EQ(r.ReadPrices(LineStarts(r.CardFile(CEdiPPFile::kCennik))), 1);
    ASSERT_EQ(r.m_cennik->Ceny.size(), 2u);
    EXPECT_EQ(S(r.m_cennik->Ceny[0].Nazwa), "detaliczna");
    EXPECT_EQ(r.m_cennik->Ceny[0].Brutto.m_cur.int64, 15184);
    EXPECT_EQ(S(r.m_cennik->Ceny[1].Nazwa), "hurtowa");
    EXPECT_EQ(r.ReadGoodsGroups(LineStarts(r.CardFile(CEdiPPFile::kGrupyTowarow))), 1);
    EXPECT_EQ(S(r.m_grupyTowaru->Grupy[0].Nazwa), "Złączne");
    EXPECT_EQ(S(r.m_grupyTowaru->Grupy[0].NrAnalityka), "ABC");
    EXPECT_EQ(r.ReadPrices({}), 1);
    EXPECT_TRUE(r.m_cennik->Ceny.empty());
    EXPECT_EQ(S(r.m_cennik->Wlasciciel), "ŚRUBA-M8");

    // Per-document records.
    EXPECT_EQ(r.ReadEndDates({0}), 0);  // no current document
    r.m_dokument = std::make_unique<EdiNaglowekDokumentu>();
    r.m_dokument->Symbol = "FS";
    r.m_dokument->NrPelny = "1/2024";
    const std::vector<LONG> dates = LineStarts(r.CardFile(CEdiPPFile::kDatyZakonczenia));
    ASSERT_EQ(dates.size(), 1u);  // the invalid date was not written
    EXPECT_EQ(r.ReadEndDates(dates), 1);
    EXPECT_EQ(S(r.m_datyZakonczenia->Dokument), "FS 1/2024");
    EXPECT_EQ(r.m_dokument->DataZakonczenia.GetDay(), 15);
    EXPECT_EQ(r.ReadBuyerId(LineStarts(r.CardFile(CEdiPPFile::kNumeryIdentyfikacyjne))), 1);
    EXPECT_EQ(r.m_dokument->TypNrIdentNabywcy, 2);
    EXPECT_EQ(S(r.m_dokument->NrIdentNabywcy), "ABC12345678901234567");
    EXPECT_FALSE(r.HasError());

    // A single kind is copied alone.
    CEdiPPFile one;
    ASSERT_TRUE(one.OpenForReading(path));
    ASSERT_TRUE(one.ReadInfo());
    one.ExtractEndDates();
    EXPECT_FALSE(one.CardFile(CEdiPPFile::kDatyZakonczenia).IsEmpty());
    EXPECT_TRUE(one.CardFile(CEdiPPFile::kKontrahenci).IsEmpty());
    EXPECT_EQ(one.ReadNextDocument(kind), 4);
    EXPECT_EQ(kind, CEdiPPFile::kKontrahenci);
}

TEST(CEdiPPFileRoundTrip, ContractorKindCodesBothWays)
{
    const struct {
        LONG odbDet, osoba, rodzaj;
        const char* code;
        LONG readRodzaj, readOdbDet, readOsoba;
    } cases[] = {
        {0, 0, 2, "2", 2, 0, 0}, {1, 0, 1, "3", 2, 1, 0}, {0, 1, 1, "5", 1, 0, 1}, {0, 1, 2, "6", 2, 0, 1},
        {0, 1, 0, "4", 0, 0, 1}, {1, 1, 1, "8", 1, 1, 1}, {1, 1, 2, "9", 2, 1, 1}, {1, 1, 5, "7", 0, 1, 1},
    };
    for (const auto& c : cases) {
        const CString path = PathOf("kinds.txt");
        CEdiPPFile w;
        StartCardSection(w, path, "KONTRAHENCI");
        w.m_kontrahent = std::make_unique<EdiKontrahent>();
        w.m_kontrahent->Symbol = "K";
        w.m_kontrahent->OdbDet = c.odbDet;
        w.m_kontrahent->Osoba = c.osoba;
        w.m_kontrahent->Rodzaj = c.rodzaj;
        w.WriteContractor();
        ASSERT_EQ(w.CloseOutput(), S_OK);
        EXPECT_NE(Bytes(path).find(std::string("[ZAWARTOSC]\r\n") + c.code + ",\"K\","), std::string::npos);

        CEdiPPFile r;
        ASSERT_TRUE(r.OpenForReading(path));
        ASSERT_TRUE(r.ReadInfo());
        r.ExtractCardSections();
        ASSERT_TRUE(r.ReadContractor(0));
        EXPECT_EQ(r.m_kontrahent->Rodzaj, c.readRodzaj) << c.code;
        EXPECT_EQ(r.m_kontrahent->OdbDet, c.readOdbDet) << c.code;
        EXPECT_EQ(r.m_kontrahent->Osoba, c.readOsoba) << c.code;
    }
}

TEST(CEdiPPFileInfo, ValuesByName)
{
    InfoEdiPP info;
    info.NadawcaNIP = "725-000";
    info.Cel = 2;
    info.NadawcaUnijny = 1;
    VARIANT v = info.Wartosc(L"nadawcanip");
    ASSERT_EQ(V_VT(&v), VT_BSTR);
    EXPECT_EQ(std::wstring(V_BSTR(&v)), L"725-000");
    VariantClear(&v);
    v = info.Wartosc(L"CEL");
    EXPECT_EQ(V_VT(&v), VT_I4);
    EXPECT_EQ(V_I4(&v), 2);
    v = info.Wartosc(L"NadawcaUnijny");
    EXPECT_EQ(V_VT(&v), VT_INT);
    EXPECT_EQ(V_INT(&v), 1);
    v = info.Wartosc(L"Data");
    EXPECT_EQ(V_VT(&v), VT_R8);
    v = info.Wartosc(L"Nieznana");
    EXPECT_EQ(V_VT(&v), VT_INT);
    EXPECT_EQ(V_INT(&v), 0);

    InfoEbis ebis;
    ebis.Wystawca = "Firma";
    v = ebis.Wartosc(L"wystawca");
    ASSERT_EQ(V_VT(&v), VT_BSTR);
    EXPECT_EQ(std::wstring(V_BSTR(&v)), L"Firma");
    VariantClear(&v);
    v = ebis.Wartosc(L"LiczbaDokumentow");
    EXPECT_EQ(V_VT(&v), VT_I4);
    v = ebis.Wartosc(L"Nieznana");
    EXPECT_EQ(V_VT(&v), VT_EMPTY);
}

TEST(CEdiPPFileRead, OldLayoutAndCodePage852)
{
    // A version 1.04 header in code page 852, a contractor of 27 fields.
    std::string text = "[info]\r\n\"1.04\",1,852,\"Prog\",\"SYM\",\"Żółw\",\"Pełna\"";
    for (int i = 7; i < 20; ++i)
        text += ",";
    text += "\r\n\r\n[naglowek]\r\n\"KONTRAHENCI\"\r\n[zawartosc]\r\n0,\"ŁOŚ\"";
    for (int i = 2; i < 27; ++i)
        text += ",";
    text += "\r\n";
    std::string bytes;
    ASSERT_EQ(tqx::EncodeText(tqx::Utf8ToWide(text), tqx::kCodePage852, bytes), S_OK);
    const CString path = WriteFile("old852.txt", bytes);

    CEdiPPFile r;
    ASSERT_TRUE(r.OpenForReading(path));
    ASSERT_TRUE(r.ReadInfo());
    const InfoEdiPP& info = *r.GetInfo();
    EXPECT_EQ(info.StronaKodowa, 852);
    EXPECT_TRUE(info.Wersja104);
    EXPECT_FALSE(info.NowyUklad);
    EXPECT_EQ(info.Cel, 1);
    EXPECT_EQ(S(info.NadawcaNazwaSkrocona), "Żółw");
    VARIANT v = info.Wartosc(L"NadawcaPanstwo");
    ASSERT_EQ(V_VT(&v), VT_BSTR);
    EXPECT_EQ(std::wstring(V_BSTR(&v)), L"");
    VariantClear(&v);
    r.ExtractCardSections();
    ASSERT_TRUE(r.ReadContractor(0));
    EXPECT_EQ(S(r.m_kontrahent->Symbol), "ŁOŚ");
    EXPECT_TRUE(r.m_kontrahent->Panstwo.IsEmpty());
    EXPECT_FALSE(r.HasError());
}

TEST(CEdiPPFileRead, LastSectionOfAKindWinsAndASecondFileStartsClean)
{
    const std::string first = "[INFO]\r\n\"1.05\",3,1250,,\"S\",\"N\",\"N\"" + std::string(17, ',') +
                              "\r\n\r\n[NAGLOWEK]\r\n\"URZEDY\"\r\n\r\n[ZAWARTOSC]\r\n\"US Stary\",,,,,,,,\r\n\r\n"
                              "[NAGLOWEK]\r\n\"FS\"\r\n\r\n[ZAWARTOSC]\r\n1\r\n\r\n"
                              "[NAGLOWEK]\r\n\"URZEDY\"\r\n\r\n[ZAWARTOSC]\r\n\"US Nowy\",,,,,,,,\r\n\r\n";
    CEdiPPFile r;
    ASSERT_TRUE(r.OpenForReading(WriteFile("twice.txt", first)));
    ASSERT_TRUE(r.ReadInfo());
    LONG kind = 0;
    // The reading position is where it was before the extraction.
    r.ExtractCardSections();
    EXPECT_EQ(r.ReadNextDocument(kind), 4);
    EXPECT_EQ(kind, CEdiPPFile::kUrzedy);
    ASSERT_TRUE(r.ReadTaxOffice(0));
    EXPECT_EQ(S(r.m_urzad->Nazwa), "US Nowy");
    EXPECT_EQ(r.ReadNextDocument(kind), 1);
    EXPECT_EQ(r.ReadNextDocument(kind), 4);
    EXPECT_EQ(r.ReadNextDocument(kind), -1);
    EXPECT_FALSE(r.HasError());

    const std::string second = "[INFO]\r\n\"1.05\",3,1250,,\"S\",\"N\",\"N\"" + std::string(17, ',') + "\r\n";
    ASSERT_TRUE(r.OpenForReading(WriteFile("second.txt", second)));
    ASSERT_TRUE(r.ReadInfo());
    r.ExtractCardSections();
    EXPECT_FALSE(r.ReadTaxOffice(0));
    EXPECT_TRUE(r.CardFile(CEdiPPFile::kUrzedy).IsEmpty());
}

TEST(CEdiPPFileRead, AFailedOpenKeepsTheFileAndTheCopiesGoWithTheObject)
{
    const std::string text = "[INFO]\r\n\"1.05\",3,1250,,\"S\",\"N\",\"N\"" + std::string(17, ',') +
                             "\r\n\r\n[NAGLOWEK]\r\n\"URZEDY\"\r\n\r\n[ZAWARTOSC]\r\n\"US\",,,,,,,,\r\n\r\n";
    CString copy;
    {
        CEdiPPFile r;
        ASSERT_TRUE(r.OpenForReading(WriteFile("kept.txt", text)));
        EXPECT_FALSE(r.OpenForReading(PathOf("no-such-file.txt")));
        ASSERT_TRUE(r.ReadInfo());  // still the first file
        r.ExtractCardSections();
        copy = r.CardFile(CEdiPPFile::kUrzedy);
        ASSERT_FALSE(copy.IsEmpty());
        EXPECT_FALSE(Bytes(copy).empty());
    }
    EXPECT_EQ(GetFileAttributesW(copy.GetString()), INVALID_FILE_ATTRIBUTES);
}

TEST(CEdiPPFileRead, DamagedFilesAreReportedWithTheirLine)
{
    const std::string header = "[INFO]\r\n\"1.05\",3,1250,,\"S\",\"N\",\"N\"" + std::string(17, ',') + "\r\n\r\n";
    {
        CEdiPPFile r;
        ASSERT_TRUE(r.OpenForReading(WriteFile("noinfo.txt", "[NAGLOWEK]\r\n\"FS\"\r\n")));
        EXPECT_FALSE(r.ReadInfo());
        EXPECT_TRUE(r.HasError());
    }
    {
        // A header cut after a few fields is no header.
        CEdiPPFile r;
        ASSERT_TRUE(r.OpenForReading(WriteFile("cuthdr.txt", "[INFO]\r\n\"1.05\",3,1250,\"P\"")));
        EXPECT_FALSE(r.ReadInfo());
        EXPECT_TRUE(r.HasError());
    }
    {
        // A character outside windows-1250 in a card section, line 8.
        CEdiPPFile r;
        ASSERT_TRUE(r.OpenForReading(
            WriteFile("badbyte.txt", header + "[NAGLOWEK]\r\n\"URZEDY\"\r\n\r\n[ZAWARTOSC]\r\n\"US \x98\",,,,,,,,\r\n")));
        ASSERT_TRUE(r.ReadInfo());
        r.ExtractCardSections();
        EXPECT_TRUE(r.HasError());
        EXPECT_EQ(r.ErrorLine(), 8);
        EXPECT_FALSE(r.ReadTaxOffice(0));
    }
    {
        // A contractor record cut short by the end of the file.
        CEdiPPFile r;
        ASSERT_TRUE(r.OpenForReading(
            WriteFile("cutrec.txt", header + "[NAGLOWEK]\r\n\"KONTRAHENCI\"\r\n\r\n[ZAWARTOSC]\r\n0,\"A\",\"B\"")));
        ASSERT_TRUE(r.ReadInfo());
        r.ExtractCardSections();
        EXPECT_FALSE(r.ReadContractor(0));
        EXPECT_TRUE(r.HasError());
        EXPECT_EQ(r.ErrorLine(), 8);
    }
    {
        // A trade document without its content part, its header at line 5.
        CEdiPPFile r;
        ASSERT_TRUE(r.OpenForReading(WriteFile("nocontent.txt", header + "[NAGLOWEK]\r\n\"FS\",1\r\n\r\n"
                                                                          "[NAGLOWEK]\r\n\"KP\",1\r\n")));
        ASSERT_TRUE(r.ReadInfo());
        LONG kind = 0;
        EXPECT_EQ(r.ReadNextDocument(kind), -1);
        EXPECT_TRUE(r.HasError());
        EXPECT_EQ(r.ErrorLine(), 5);
    }
    {
        // A card section whose content marker is missing takes nothing of the next section.
        CEdiPPFile r;
        ASSERT_TRUE(r.OpenForReading(WriteFile("nocard.txt", header + "[NAGLOWEK]\r\n\"URZEDY\"\r\n\r\n"
                                                                       "[NAGLOWEK]\r\n\"FS\"\r\n[ZAWARTOSC]\r\n1\r\n")));
        ASSERT_TRUE(r.ReadInfo());
        r.ExtractCardSections();
        EXPECT_TRUE(r.HasError());
        EXPECT_FALSE(r.ReadTaxOffice(0));
    }
    {
        // The file ends right after a section marker.
        CEdiPPFile r;
        ASSERT_TRUE(r.OpenForReading(WriteFile("endmarker.txt", header + "[NAGLOWEK]\r\n")));
        ASSERT_TRUE(r.ReadInfo());
        LONG kind = 0;
        EXPECT_EQ(r.ReadNextDocument(kind), -1);
        EXPECT_TRUE(r.HasError());
    }
    {
        CEdiPPFile r;
        EXPECT_FALSE(r.OpenForReading(L"/nonexistent-folder/none.txt"));
    }
}

TEST(CEdiPPFileRead, ContentOfADocumentIsReadWholeOrNotAtAll)
{
    const std::string header = "[INFO]\r\n\"1.05.3\",0,1250,,\"S\",\"N\",\"N\"" + std::string(17, ',') + "\r\n\r\n";
    // VAT rows of 18, 8 and 5 fields: the short ones never take the values of the row before.
    const std::string good = header + "[NAGLOWEK]\r\n\"FS\",1\r\n\r\n[ZAWARTOSC]\r\n"
                                      "\"23\",23.0000,100.0000,23.0000,123.0000,1,2,3,4,5,6,7,8,9,10,11,12,13\r\n"
                                      "\"8\",8.0000,10.0000,0.8000,10.8000,1,2,3\r\n"
                                      "\"zw\",-1.0000,5.0000,0.0000,5.0000\r\n\r\n";
    CEdiPPFile r;
    ASSERT_TRUE(r.OpenForReading(WriteFile("content.txt", good)));
    ASSERT_TRUE(r.ReadInfo());
    LONG kind = 0;
    ASSERT_EQ(r.ReadNextDocument(kind), 1);
    std::vector<std::vector<CStringA>> rows;
    ASSERT_TRUE(r.ReadContentList(105, 0, rows));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(S(rows[0][17]), "13");
    EXPECT_EQ(S(rows[1][7]), "3");
    EXPECT_TRUE(rows[1][8].IsEmpty());
    EXPECT_TRUE(rows[1][17].IsEmpty());
    EXPECT_EQ(S(rows[2][0]), "zw");
    EXPECT_TRUE(rows[2][5].IsEmpty());

    // A position cut short by a broken quote at the end of the content.
    const std::string broken = header + "[NAGLOWEK]\r\n\"FS\",1\r\n\r\n[ZAWARTOSC]\r\n"
                                        "1,1,\"T\"" + std::string(19, ',') + "\r\n2,1,\"niedomkni\u0119ty\r\n";
    CEdiPPFile b;
    ASSERT_TRUE(b.OpenForReading(WriteFile("broken.txt", Cp1250(broken))));
    ASSERT_TRUE(b.ReadInfo());
    ASSERT_EQ(b.ReadNextDocument(kind), 1);
    EXPECT_FALSE(b.ReadContentList(0, 22, rows));
    EXPECT_TRUE(b.HasError());
    EXPECT_EQ(b.ErrorLine(), 9);
}

TEST(CEdiPPFileRead, EndDateOfTheFirstRecordEvenWhenEmpty)
{
    const std::string text = "[INFO]\r\n\"1.05\",3,1250,,\"S\",\"N\",\"N\"" + std::string(17, ',') +
                             "\r\n\r\n[NAGLOWEK]\r\n\"DATYZAKONCZENIA\"\r\n\r\n[ZAWARTOSC]\r\n"
                             "\"FS 1\",\r\n\"FS 1\",20240315000000\r\n";
    CEdiPPFile r;
    ASSERT_TRUE(r.OpenForReading(WriteFile("enddates.txt", text)));
    ASSERT_TRUE(r.ReadInfo());
    r.ExtractEndDates();
    r.m_dokument = std::make_unique<EdiNaglowekDokumentu>();
    r.m_dokument->Symbol = "FS";
    r.m_dokument->NrPelny = "1";
    r.m_dokument->DataZakonczenia = Moment(2020, 1, 1);
    EXPECT_EQ(r.ReadEndDates(LineStarts(r.CardFile(CEdiPPFile::kDatyZakonczenia))), 1);
    ASSERT_EQ(r.m_datyZakonczenia->Daty.size(), 2u);
    EXPECT_NE(r.m_datyZakonczenia->Daty[0].GetStatus(), COleDateTime::valid);
    EXPECT_EQ(r.m_datyZakonczenia->Daty[1].GetDay(), 15);
    EXPECT_NE(r.m_dokument->DataZakonczenia.GetStatus(), COleDateTime::valid);
    EXPECT_FALSE(r.HasError());
}

TEST(CEdiPPFileWrite, HeaderWithoutSenderIsRefused)
{
    CEdiPPFile w;
    InfoEdiPP& info = w.NewInfo();
    info.NadawcaSymbol = "  ";
    info.NadawcaNazwaSkrocona = "Firma";
    EXPECT_FALSE(w.WriteInfo(PathOf("refused.txt")));
    EXPECT_EQ(w.WriteErrorToHResult(), static_cast<HRESULT>(0x80041012));

    CEdiPPFile denied;
    FillInfo(denied.NewInfo());
    EXPECT_FALSE(denied.WriteInfo(L"/proc/edi-not-here/x.txt"));
    EXPECT_NE(denied.WriteErrorToHResult(), S_OK);
}

// A buyer number that is empty after trimming gives no record, and the writer
// still reports success as every record writer does.
TEST(CEdiPPFileWrite, EmptyBuyerNumberGivesNoRecordAndSucceeds)
{
    const CString path = PathOf("emptybuyer.txt");
    CEdiPPFile w;
    StartCardSection(w, path, "NUMERYIDENTYFIKACYJNENABYWCOW");
    w.m_numerIdentyfikacyjny = std::make_unique<EdiNumerIdentyfikacyjny>();
    w.m_numerIdentyfikacyjny->Dokument = "FS 7/2024";
    w.m_numerIdentyfikacyjny->Typ = 2;
    for (const char* number : {"", "   "}) {
        w.m_numerIdentyfikacyjny->Numer = number;
        EXPECT_EQ(w.WriteBuyerId(), 1) << '"' << number << '"';
    }
    w.EndLine();
    EXPECT_EQ(w.CloseOutput(), S_OK);
    EXPECT_EQ(Bytes(path).find("FS 7/2024"), std::string::npos);
}
