// Indexes of the goods-related card sections: built from a package written
// through the file object's own writers, looked up by symbol, manufacturer's
// symbol and bar code, the records of one good read through them; sections
// the file lacks, rows without positions, and damaged sections, which are
// reported with their line and never handed back as a whole index.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "communication/edipp/CEdiPPFile.h"
#include "communication/edipp/CEdiPPFileIndex.h"
#include "communication/edipp/EdiPPValues.h"
#include "platform/base/CodePage.h"
#include "platform/com/ObjBase.h"
#include "support/EdiTestFiles.h"

using editest::Bytes;
using editest::LineStarts;
using editest::Money;
using editest::PathOf;
using editest::S;
using editest::WriteFile;

namespace {

// The indexes are COM recordsets: the thread joins COM for the whole run.
class ComThread : public ::testing::Environment {
public:
    void SetUp() override { CoInitializeEx(nullptr, COINIT_MULTITHREADED); }
    void TearDown() override { CoUninitialize(); }
};
::testing::Environment* const kComThread = ::testing::AddGlobalTestEnvironment(new ComThread);

const char* const kLongGood = "WKRĘT-SAMOWIERCĄCY-4X40-OCYNK";  // 29 characters
const char* const kBarCode = "5901234123457123456789012";       // 25 characters

// Three goods; prices of the first two, groups and features of the first,
// extras of the second. The third good has no dependent records.
CString WritePackage(const std::string& name)
{
    const CString path = PathOf(name);
    CEdiPPFile w;
    InfoEdiPP& info = w.NewInfo();
    info.WersjaEdiPP = "1.05.2";
    info.Cel = 3;
    info.Program = "Selvan Qx";
    info.NadawcaSymbol = "FIRMA";
    info.NadawcaNazwaSkrocona = "Firma";
    EXPECT_TRUE(w.WriteInfo(path));

    w.WriteCardSectionHeader("TOWARY");
    w.m_towar = std::make_unique<EdiTowar>();
    EdiTowar& t = *w.m_towar;
    t.Symbol = kLongGood;
    t.DostSymbol = "PROD-4X40";
    t.PodstKodKresk = kBarCode;
    t.Nazwa = "Wkręt samowiercący";
    w.WriteGood();
    t.Symbol = "ŚRUBA-M8";
    t.DostSymbol = "";
    t.PodstKodKresk = "5900000000017";
    t.Nazwa = "Śruba M8";
    w.WriteGood();
    t.Symbol = "NAKRĘTKA";
    t.DostSymbol = "N-01";
    t.PodstKodKresk = "";
    w.WriteGood();
    w.EndLine();

    w.WriteCardSectionHeader("CENNIK");
    w.m_cennik = std::make_unique<EdiCennik>();
    w.m_cennik->Wlasciciel = kLongGood;
    w.m_cennik->Ceny.resize(2);
    w.m_cennik->Ceny[0].Nazwa = "detaliczna";
    w.m_cennik->Ceny[0].Netto = Money(12345);
    w.m_cennik->Ceny[0].Brutto = Money(15184);
    w.m_cennik->Ceny[1].Nazwa = "hurtowa";
    w.m_cennik->Ceny[1].Netto = Money(10000);
    w.WritePrices();
    w.m_cennik->Wlasciciel = "ŚRUBA-M8";
    w.m_cennik->Ceny.resize(1);
    w.m_cennik->Ceny[0].Nazwa = "promocyjna";
    w.m_cennik->Ceny[0].Netto = Money(5000);
    w.WritePrices();
    w.EndLine();

    w.WriteCardSectionHeader("GRUPYTOWAROW");
    w.m_grupyTowaru = std::make_unique<EdiGrupyTowaru>();
    w.m_grupyTowaru->Wlasciciel = kLongGood;
    w.m_grupyTowaru->Grupy = {{std::string(60, 'G').c_str(), "ABCD"}, {"Złączne", "Z1"}};
    w.WriteGoodsGroups();
    w.EndLine();

    w.WriteCardSectionHeader("CECHYTOWAROW");
    w.m_cechyTowaru = std::make_unique<EdiNazwyWlasciciela>();
    w.m_cechyTowaru->Wlasciciel = kLongGood;
    w.m_cechyTowaru->Nazwy = {"ocynkowany", std::string(55, 'c').c_str()};
    w.WriteGoodsFeatures();
    w.EndLine();

    w.WriteCardSectionHeader("DODATKOWETOWAROW");
    w.m_dodatkoweTowaru = std::make_unique<EdiDodatkoweTowaru>();
    w.m_dodatkoweTowaru->Symbol = "ŚRUBA-M8";
    w.m_dodatkoweTowaru->Akcyza = 1;
    w.m_dodatkoweTowaru->AkcyzaKwota = Money(25000);
    w.m_dodatkoweTowaru->OdwrotneObciazenie = 1;
    w.m_dodatkoweTowaru->ProgKwotowyOO = 20000;
    w.WriteGoodsExtras();
    w.EndLine();
    EXPECT_EQ(w.CloseOutput(), S_OK);
    return path;
}

using Builder = HRESULT (*)(CEdiPPFile&, const EdiProgressText&, _Recordset*, _Recordset**);

_RecordsetPtr NewIndex(LONG kind)
{
    _Recordset* raw = nullptr;
    EXPECT_EQ(EdiPPIndex::CreateIndexRecordset(kind, &raw), S_OK);
    return _RecordsetPtr(raw, false);
}

// Builds an index; the recordset handed back is the one passed in.
_RecordsetPtr Build(CEdiPPFile& file, Builder build, LONG kind, std::vector<std::wstring>* texts = nullptr)
{
    _RecordsetPtr rs = NewIndex(kind);
    _Recordset* out = nullptr;
    const EdiProgressText progress = [texts](const CString& text) {
        if (texts)
            texts->push_back(text.str());
    };
    EXPECT_EQ(build(file, progress, rs, &out), S_OK);
    EXPECT_EQ(out, rs.GetInterfacePtr());
    if (out)
        out->Release();
    return rs;
}

std::string Text(const _variant_t& v)
{
    return v.vt == VT_BSTR ? tqx::WideToUtf8(v.bstrVal) : std::string("<none>");
}

// The rows of an index: position, then the keys, in row order.
std::vector<std::vector<std::string>> RowsOf(const _RecordsetPtr& rs)
{
    std::vector<std::vector<std::string>> rows;
    if (rs->GetRecordCount() == 0)
        return rows;
    rs->MoveFirst();
    FieldsPtr fields = rs->GetFields();
    while (!rs->GetadoEOF()) {
        std::vector<std::string> row{std::to_string(static_cast<LONG>(fields->GetItem(0L)->GetValue()))};
        for (LONG i = 1; i < fields->GetCount(); ++i)
            row.push_back(Text(fields->GetItem(i)->GetValue()));
        rows.push_back(row);
        rs->MoveNext();
    }
    rs->MoveFirst();
    return rows;
}

struct Package {
    CEdiPPFile file;
    explicit Package(const std::string& name)
    {
        const CString path = WritePackage(name);
        EXPECT_TRUE(file.OpenForReading(path));
        EXPECT_TRUE(file.ReadInfo());
        file.ExtractCardSections();
        EXPECT_FALSE(file.HasError()) << tqx::WideToUtf8(file.ErrorText().str());
    }
};

std::unique_ptr<CPlikEpp> OpenStream(CEdiPPFile& file, LONG kind)
{
    std::unique_ptr<CPlikEpp> stream = file.MakeReader(static_cast<int>(kind));
    EXPECT_TRUE(file.OpenCardFile(kind, *stream));
    return stream;
}

}  // namespace

TEST(EdiPPIndex, EachIndexListsEveryRecordOfItsSectionWithKeysCutTo20)
{
    Package p("idx-package.txt");
    const std::string g20 = EdiCut(kLongGood, 20).GetString();
    const struct {
        Builder build;
        LONG kind;
        const wchar_t* progress;
        std::vector<std::vector<std::string>> keys;  // per row, after the position
    } cases[] = {
        {EdiPPIndex::IndexGoods, CEdiPPFile::kTowary, L"analiza towarów...",
         {{g20, "PROD-4X40", std::string(kBarCode, 20)}, {"ŚRUBA-M8", "", "5900000000017"}, {"NAKRĘTKA", "N-01", ""}}},
        {EdiPPIndex::IndexPrices, CEdiPPFile::kCennik, L"analiza cen towarów...", {{g20}, {g20}, {"ŚRUBA-M8"}}},
        {EdiPPIndex::IndexGoodsGroups, CEdiPPFile::kGrupyTowarow, L"analiza grup towarów...", {{g20}, {g20}}},
        {EdiPPIndex::IndexGoodsFeatures, CEdiPPFile::kCechyTowarow, L"analiza cech towarów...", {{g20}, {g20}}},
        {EdiPPIndex::IndexGoodsExtras, CEdiPPFile::kDodatkoweTowarow, L"analiza dodatków towarów...",
         {{"ŚRUBA-M8"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        std::vector<std::wstring> texts;
        _RecordsetPtr rs = Build(p.file, c.build, c.kind, &texts);
        EXPECT_EQ(texts, std::vector<std::wstring>{c.progress});
        const std::vector<LONG> starts = LineStarts(p.file.CardFile(c.kind));
        ASSERT_EQ(starts.size(), c.keys.size());
        std::vector<std::vector<std::string>> expected;
        for (size_t i = 0; i < starts.size(); ++i) {
            expected.push_back({std::to_string(starts[i])});
            expected.back().insert(expected.back().end(), c.keys[i].begin(), c.keys[i].end());
        }
        EXPECT_EQ(RowsOf(rs), expected);
    }
    EXPECT_FALSE(p.file.HasError());
}

TEST(EdiPPIndex, GoodsAreFoundBySymbolManufacturersSymbolOrBarCodeAndReadByPosition)
{
    Package p("idx-lookup.txt");
    _RecordsetPtr rs = Build(p.file, EdiPPIndex::IndexGoods, CEdiPPFile::kTowary);
    const std::string cutCode(kBarCode, 20);
    const struct {
        std::wstring filter;
        const char* symbol;  // of the good read, "" for none found
    } cases[] = {
        {L"dtw_Symbol = 'śruba-m8'", "ŚRUBA-M8"},
        {L"dtw_SymbolUProd = 'N-01'", "NAKRĘTKA"},
        {L"dtw_KodKresk = '" + tqx::Utf8ToWide(cutCode) + L"'", kLongGood},
        {L"dtw_KodKresk = '" + tqx::Utf8ToWide(kBarCode) + L"'", ""},
        {L"dtw_Symbol = 'BRAK'", ""},
    };
    std::unique_ptr<CPlikEpp> stream = OpenStream(p.file, CEdiPPFile::kTowary);
    for (const auto& c : cases) {
        SCOPED_TRACE(tqx::WideToUtf8(c.filter));
        rs->PutFilter(_variant_t(c.filter.c_str()));
        if (!*c.symbol) {
            EXPECT_TRUE(rs->GetadoEOF());
            continue;
        }
        ASSERT_FALSE(rs->GetadoEOF());
        EXPECT_EQ(rs->GetRecordCount(), 1);
        const LONG position = rs->GetFields()->GetItem(L"dtw_Id")->GetValue();
        ASSERT_TRUE(p.file.ReadGood(*stream, position));
        EXPECT_EQ(S(p.file.m_towar->Symbol), c.symbol);
    }
    EXPECT_FALSE(p.file.HasError());
}

TEST(EdiPPIndex, RecordsOfOneGoodAreReadThroughTheFilteredIndexes)
{
    Package p("idx-read.txt");
    const std::wstring g20 = tqx::Utf8ToWide(EdiCut(kLongGood, 20).GetString());
    _RecordsetPtr prices = Build(p.file, EdiPPIndex::IndexPrices, CEdiPPFile::kCennik);
    _RecordsetPtr groups = Build(p.file, EdiPPIndex::IndexGoodsGroups, CEdiPPFile::kGrupyTowarow);
    _RecordsetPtr features = Build(p.file, EdiPPIndex::IndexGoodsFeatures, CEdiPPFile::kCechyTowarow);
    _RecordsetPtr extras = Build(p.file, EdiPPIndex::IndexGoodsExtras, CEdiPPFile::kDodatkoweTowarow);

    // Prices, by good.
    const struct {
        std::wstring symbol;
        std::vector<std::string> names;
        std::vector<LONGLONG> netto;
    } priceCases[] = {
        {g20, {"detaliczna", "hurtowa"}, {12345, 10000}},
        {L"ŚRUBA-M8", {"promocyjna"}, {5000}},
    };
    std::unique_ptr<CPlikEpp> priceStream = OpenStream(p.file, CEdiPPFile::kCennik);
    for (const auto& c : priceCases) {
        SCOPED_TRACE(tqx::WideToUtf8(c.symbol));
        prices->PutFilter(_variant_t((L"cn_Symbol = '" + c.symbol + L"'").c_str()));
        ASSERT_EQ(EdiPPIndex::ReadPricesFromIndex(p.file, prices, *priceStream), S_OK);
        EXPECT_EQ(S(p.file.m_cennik->Wlasciciel), tqx::WideToUtf8(c.symbol));
        ASSERT_EQ(p.file.m_cennik->Ceny.size(), c.names.size());
        for (size_t i = 0; i < c.names.size(); ++i) {
            EXPECT_EQ(S(p.file.m_cennik->Ceny[i].Nazwa), c.names[i]);
            EXPECT_EQ(p.file.m_cennik->Ceny[i].Netto.m_cur.int64, c.netto[i]);
        }
    }
    EXPECT_EQ(p.file.m_cennik->Ceny[0].Brutto.GetStatus(), COleCurrency::valid);  // written as 0.0000

    // A good without records: the index is at its end, nothing is touched.
    prices->PutFilter(_variant_t(L"cn_Symbol = 'NAKRĘTKA'"));
    EXPECT_EQ(EdiPPIndex::ReadPricesFromIndex(p.file, prices, *priceStream), S_OK);
    EXPECT_EQ(S(p.file.m_cennik->Wlasciciel), "ŚRUBA-M8");

    // Groups and features of the first good, cut as the position-list readers cut them.
    groups->PutFilter(_variant_t((L"gr_Symbol = '" + g20 + L"'").c_str()));
    std::unique_ptr<CPlikEpp> groupStream = OpenStream(p.file, CEdiPPFile::kGrupyTowarow);
    ASSERT_EQ(EdiPPIndex::ReadGoodsGroupsFromIndex(p.file, groups, *groupStream), S_OK);
    ASSERT_EQ(p.file.m_grupyTowaru->Grupy.size(), 2u);
    const struct {
        std::string name;
        std::string analytic;
    } groupCases[] = {{std::string(50, 'G'), "ABC"}, {"Złączne", "Z1"}};
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(S(p.file.m_grupyTowaru->Grupy[i].Nazwa), groupCases[i].name);
        EXPECT_EQ(S(p.file.m_grupyTowaru->Grupy[i].NrAnalityka), groupCases[i].analytic);
    }
    features->PutFilter(_variant_t((L"ch_Symbol = '" + g20 + L"'").c_str()));
    std::unique_ptr<CPlikEpp> featureStream = OpenStream(p.file, CEdiPPFile::kCechyTowarow);
    ASSERT_EQ(EdiPPIndex::ReadGoodsFeaturesFromIndex(p.file, features, *featureStream), S_OK);
    EXPECT_EQ(p.file.m_cechyTowaru->Nazwy, (std::vector<CStringA>{"ocynkowany", std::string(50, 'c').c_str()}));

    // Extras of the second good.
    extras->PutFilter(_variant_t(L"dt_Symbol = 'ŚRUBA-M8'"));
    std::unique_ptr<CPlikEpp> extraStream = OpenStream(p.file, CEdiPPFile::kDodatkoweTowarow);
    ASSERT_EQ(EdiPPIndex::ReadGoodsExtrasFromIndex(p.file, extras, *extraStream), S_OK);
    const EdiDodatkoweTowaru& d = *p.file.m_dodatkoweTowaru;
    EXPECT_EQ(S(d.Symbol), "ŚRUBA-M8");
    EXPECT_EQ(d.Akcyza, 1);
    EXPECT_EQ(d.AkcyzaKwota.m_cur.int64, 25000);
    EXPECT_EQ(d.OdwrotneObciazenie, 1);
    EXPECT_EQ(d.ProgKwotowyOO, 20000);
    EXPECT_FALSE(p.file.HasError());
}

TEST(EdiPPIndex, RowsWithoutAPositionOrWithABadOneArePassedOver)
{
    Package p("idx-rows.txt");
    const std::vector<LONG> starts = LineStarts(p.file.CardFile(CEdiPPFile::kCechyTowarow));
    ASSERT_EQ(starts.size(), 2u);
    _RecordsetPtr rs = NewIndex(CEdiPPFile::kCechyTowarow);
    _variant_t null;
    null.vt = VT_NULL;
    const struct {
        _variant_t position;
        const char* kept;  // "" for an entry left empty
    } rows[] = {
        {_variant_t(starts[1]), "ccccccccccccccccccccccccccccccccccccccccccccccccccc"},
        {null, ""},
        {_variant_t(-5L), ""},
        {_variant_t(1000000L), ""},
        {_variant_t(starts[0]), "ocynkowany"},
    };
    for (const auto& r : rows) {
        rs->AddNew();
        rs->GetFields()->GetItem(L"ch_Id")->PutValue(r.position);
        rs->GetFields()->GetItem(L"ch_Symbol")->PutValue(_variant_t(L"W"));
        rs->Update();
    }
    rs->MoveFirst();
    std::unique_ptr<CPlikEpp> stream = OpenStream(p.file, CEdiPPFile::kCechyTowarow);
    ASSERT_EQ(EdiPPIndex::ReadGoodsFeaturesFromIndex(p.file, rs, *stream), S_OK);
    ASSERT_EQ(p.file.m_cechyTowaru->Nazwy.size(), std::size(rows));
    EXPECT_EQ(S(p.file.m_cechyTowaru->Wlasciciel), "W");
    for (size_t i = 0; i < std::size(rows); ++i)
        EXPECT_EQ(S(p.file.m_cechyTowaru->Nazwy[i]), std::string(rows[i].kept).substr(0, 50)) << i;
    // The position past the end of the section is a fault of its own.
    EXPECT_TRUE(p.file.HasError());

    // A position column of texts holds no integer: every entry stays empty.
    _RecordsetPtr texts;
    ASSERT_EQ(texts.CreateInstance(__uuidof(Recordset)), S_OK);
    texts->PutCursorLocation(adUseClient);
    texts->GetFields()->Append(L"ch_Id", adVarWChar, 10, adFldIsNullable);
    texts->GetFields()->Append(L"ch_Symbol", adVarWChar, 20, adFldIsNullable);
    texts->Open(detail::Missing(), detail::Missing(), adOpenStatic, adLockOptimistic, adCmdUnspecified);
    texts->AddNew();
    texts->GetFields()->GetItem(L"ch_Id")->PutValue(_variant_t(std::to_wstring(starts[0]).c_str()));
    texts->GetFields()->GetItem(L"ch_Symbol")->PutValue(_variant_t(L"T"));
    texts->Update();
    texts->MoveFirst();
    ASSERT_EQ(EdiPPIndex::ReadGoodsFeaturesFromIndex(p.file, texts, *stream), S_OK);
    EXPECT_EQ(S(p.file.m_cechyTowaru->Wlasciciel), "T");
    EXPECT_EQ(p.file.m_cechyTowaru->Nazwy, std::vector<CStringA>{""});
}

TEST(EdiPPIndex, SectionMissingFromTheFileGivesAnEmptyIndex)
{
    const std::string text = "[INFO]\r\n\"1.05\",3,1250,,\"S\",\"N\",\"N\"" + std::string(17, ',') +
                             "\r\n\r\n[NAGLOWEK]\r\n\"TOWARY\"\r\n\r\n[ZAWARTOSC]\r\n\r\n";
    CEdiPPFile r;
    ASSERT_TRUE(r.OpenForReading(WriteFile("idx-empty.txt", text)));
    ASSERT_TRUE(r.ReadInfo());
    r.ExtractCardSections();
    const struct {
        Builder build;
        LONG kind;
    } cases[] = {
        {EdiPPIndex::IndexGoods, CEdiPPFile::kTowary},  // present, without records
        {EdiPPIndex::IndexPrices, CEdiPPFile::kCennik},
        {EdiPPIndex::IndexGoodsGroups, CEdiPPFile::kGrupyTowarow},
        {EdiPPIndex::IndexGoodsFeatures, CEdiPPFile::kCechyTowarow},
        {EdiPPIndex::IndexGoodsExtras, CEdiPPFile::kDodatkoweTowarow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        _RecordsetPtr rs = Build(r, c.build, c.kind);
        EXPECT_EQ(rs->GetRecordCount(), 0);
    }
    EXPECT_FALSE(r.HasError());
}

TEST(EdiPPIndex, DamagedSectionIsReportedWithItsLineAndNoIndexIsHandedBack)
{
    const struct {
        const char* name;
        std::string body;
        Builder build;
        LONG kind;
        int line;
        const char* version = "1.05";
    } cases[] = {
        {"idx-cutgood.txt",
         "[NAGLOWEK]\r\n\"TOWARY\"\r\n\r\n[ZAWARTOSC]\r\n1,\"A\",\"B\",\"C\"" + std::string(38, ',') + "\r\n1,\"D\",\"E\"",
         EdiPPIndex::IndexGoods, CEdiPPFile::kTowary, 9},
        {"idx-cutprice.txt",
         "[NAGLOWEK]\r\n\"CENNIK\"\r\n\r\n[ZAWARTOSC]\r\n\"A\",\"det\",1.0000,1.0000,0,0,0\r\n"
         "\"A\",\"hurt\",2.0000,2.0000,0,0,0\r\n\"B\",\"det\"",
         EdiPPIndex::IndexPrices, CEdiPPFile::kCennik, 10},
        {"idx-longfeature.txt",
         "[NAGLOWEK]\r\n\"CECHYTOWAROW\"\r\n\r\n[ZAWARTOSC]\r\n\"A\",\"ciężki\"\r\n\"A\",\"lekki\",\"nadmiar\"\r\n"
         "\"B\",\"duży\"\r\n",
         EdiPPIndex::IndexGoodsFeatures, CEdiPPFile::kCechyTowarow, 9, "1.04"},
        {"idx-cutextra.txt",
         "[NAGLOWEK]\r\n\"DODATKOWETOWAROW\"\r\n\r\n[ZAWARTOSC]\r\n\"A\",1",
         EdiPPIndex::IndexGoodsExtras, CEdiPPFile::kDodatkoweTowarow, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CEdiPPFile r;
        const std::string header = std::string("[INFO]\r\n\"") + c.version + "\",3,1250,,\"S\",\"N\",\"N\"" +
                                   std::string(17, ',') + "\r\n\r\n";
        ASSERT_TRUE(r.OpenForReading(WriteFile(c.name, header + c.body)));
        ASSERT_TRUE(r.ReadInfo());
        r.ExtractCardSections();
        ASSERT_FALSE(r.HasError()) << tqx::WideToUtf8(r.ErrorText().str());
        r.m_towar = std::make_unique<EdiTowar>();
        r.m_towar->Symbol = "KEPT";
        _RecordsetPtr rs = NewIndex(c.kind);
        _Recordset* out = rs;  // must be cleared
        EXPECT_EQ(c.build(r, EdiProgressText(), rs, &out), EDIPP_E_DAMAGED_SECTION);
        EXPECT_EQ(out, nullptr);
        EXPECT_EQ(rs->GetRecordCount(), 0);  // no row of the records before the damage stays
        EXPECT_TRUE(r.HasError());
        EXPECT_EQ(r.ErrorLine(), c.line) << tqx::WideToUtf8(r.ErrorText().str());
        EXPECT_EQ(S(r.m_towar->Symbol), "KEPT");  // the current good is left alone
    }
}

TEST(EdiPPIndex, MissingRecordsetOrWrongKindIsAClearError)
{
    CEdiPPFile r;
    _Recordset* out = nullptr;
    EXPECT_EQ(EdiPPIndex::IndexGoods(r, EdiProgressText(), nullptr, &out), E_POINTER);
    EXPECT_EQ(out, nullptr);
    _RecordsetPtr rs = NewIndex(CEdiPPFile::kCennik);
    EXPECT_EQ(EdiPPIndex::IndexPrices(r, EdiProgressText(), rs, nullptr), E_POINTER);
    EXPECT_EQ(EdiPPIndex::CreateIndexRecordset(CEdiPPFile::kKontrahenci, &out), E_INVALIDARG);
    EXPECT_EQ(out, nullptr);
    CPlikEpp stream(CEdiPPFile::kCennik, FALSE, TRUE);
    EXPECT_EQ(EdiPPIndex::ReadPricesFromIndex(r, nullptr, stream), E_POINTER);
    // An index without the expected columns gives the recordset's error.
    _RecordsetPtr wrong = NewIndex(CEdiPPFile::kCechyTowarow);
    wrong->AddNew();
    wrong->GetFields()->GetItem(L"ch_Id")->PutValue(_variant_t(0L));
    wrong->Update();
    wrong->MoveFirst();
    EXPECT_TRUE(FAILED(EdiPPIndex::ReadPricesFromIndex(r, wrong, stream)));
    EXPECT_FALSE(r.m_cennik);
}
