// Tests of the UEPiK mode helpers: the mode as the accounting program
// reports it, hiding of grid columns, the permissions renamed and marked in
// the database, and the analytic numbers completed through the outside
// numbering component (missing, or a fake registered for the test); and of
// the balloon that shows a user trigger's message after a failed command.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "controls/base/CGetErrorInfo.h"
#include "controls/base/CRtInstance.h"
#include "controls/tools/Uepik.h"
#include "platform/base/CodePage.h"
#include "support/FakeProgram.h"
#include "support/InstanceStub.h"
#include "support/TestHelpers.h"

using varnextest::FakeProgram;
using varnextest::InstanceStub;
using varnextest::Null;
using varnextest::Raised;

namespace {

varnextest::DatabaseEnvironment* const g_environment = static_cast<varnextest::DatabaseEnvironment*>(
    ::testing::AddGlobalTestEnvironment(new varnextest::DatabaseEnvironment("varnex_uepik")));

_ConnectionPtr OpenConnection()
{
    return g_environment->Open();
}

// The program as far as these functions go: an instance that answers IKorvid
// with a set accounting type and keeps a last trigger error, recording the
// balloons it is asked to show.
class StubProgram : public InstanceStub, public IKorvid {
public:
    static IFlgInstancePtr Create(StubProgram** pp)
    {
        *pp = new StubProgram;
        return IFlgInstancePtr(static_cast<IFlgInstance*>(*pp), false);
    }

    HRESULT korvidQuery = S_OK;
    HRESULT typeResult = S_OK;
    LONG type = 4;
    // The answer of GetLastTriggerError; null gives a null string.
    const wchar_t* lastTrigger = nullptr;
    HRESULT triggerResult = S_OK;
    int triggerAsked = 0;
    struct Balloon {
        std::wstring title, text, extra;
        HWND hWnd;
    };
    std::vector<Balloon> balloons;

    HRESULT QueryInterface(REFIID riid, void** ppv) override
    {
        *ppv = nullptr;
        if (riid == __uuidof(IUnknown) || riid == __uuidof(IFlgInstance)) {
            *ppv = static_cast<IFlgInstance*>(this);
        } else if (riid == __uuidof(IKorvid)) {
            if (korvidQuery != S_OK)
                return korvidQuery;
            *ppv = static_cast<IKorvid*>(this);
        } else {
            return E_NOINTERFACE;
        }
        AddRef();
        return S_OK;
    }
    ULONG AddRef() override { return ++m_ref; }
    ULONG Release() override
    {
        ULONG n = --m_ref;
        if (n == 0)
            delete this;
        return n;
    }

    HRESULT TypKsiegowosciRew(LONG* pnTyp) override
    {
        if (SUCCEEDED(typeResult))
            *pnTyp = type;
        return typeResult;
    }

#define TQX_FAKE_NOTIMPL(name, ...) \
    HRESULT name(__VA_ARGS__) override { return E_NOTIMPL; }
    TQX_FAKE_NOTIMPL(IdRoku, LONG*)
    TQX_FAKE_NOTIMPL(DataNowegoDokumentu, LONG, LONG, DATE*)
    TQX_FAKE_NOTIMPL(DataBlokady, LONG, LONG, VARIANT*)
    TQX_FAKE_NOTIMPL(RokOdDoUwzgBlok, LONG, LONG, DATE*, DATE*)
    TQX_FAKE_NOTIMPL(DataZablokowana, LONG, LONG, DATE)
    TQX_FAKE_NOTIMPL(RokOdDo, DATE*, DATE*)
#undef TQX_FAKE_NOTIMPL

    HRESULT ShowInfoTipEx(BSTR bstrTitle, BSTR bstrText, BSTR bstrExtra, HWND hWnd) override
    {
        balloons.push_back({bstrTitle ? bstrTitle : L"", bstrText ? bstrText : L"", bstrExtra ? bstrExtra : L"", hWnd});
        return E_FAIL;  // not looked at
    }
    HRESULT GetLastTriggerError(BSTR* pbstrText) override
    {
        ++triggerAsked;
        *pbstrText = lastTrigger ? SysAllocString(lastTrigger) : nullptr;
        return triggerResult;
    }

private:
    StubProgram() = default;
    virtual ~StubProgram() = default;
    ULONG m_ref = 1;
};

// Registers the instance with CRtInstance for the life of the scope.
struct RegisteredInstance {
    explicit RegisteredInstance(IFlgInstancePtr sp) { CRtInstance::SetInstance(sp); }
    ~RegisteredInstance() { CRtInstance::SetInstance(nullptr); }
};

// ---- the mode

TEST(CzyJestUepik, OnlyTheStubProgramOfTypeFourIsInTheMode)
{
    const struct {
        const char* what;
        HRESULT korvidQuery;
        HRESULT typeResult;
        LONG type;
        bool expected;
    } cases[] = {
        {"UEPiK", S_OK, S_OK, 4, true},
        {"full accounting", S_OK, S_OK, 1, false},
        {"another type", S_OK, S_OK, 3, false},
        {"type not told", S_OK, E_FAIL, 4, false},
        {"no IKorvid", E_NOINTERFACE, S_OK, 4, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StubProgram* p = nullptr;
        IFlgInstancePtr sp = StubProgram::Create(&p);
        p->korvidQuery = c.korvidQuery;
        p->typeResult = c.typeResult;
        p->type = c.type;
        EXPECT_EQ(c.expected, CzyJestUepik(sp));
        // The registered program answers the same when none is given.
        RegisteredInstance reg(sp);
        EXPECT_EQ(c.expected, CzyJestUepik());
    }
}

TEST(CzyJestUepik, TheSalesProgramAndNoProgramAreNotInTheMode)
{
    EXPECT_FALSE(CzyJestUepik());
    IFlgInstancePtr sales = FakeProgram::Create();
    EXPECT_FALSE(CzyJestUepik(sales));
    RegisteredInstance reg(sales);
    EXPECT_FALSE(CzyJestUepik());
}

TEST(CzyJestUepik, AFailedQuestionIsRaised)
{
    StubProgram* p = nullptr;
    IFlgInstancePtr sp = StubProgram::Create(&p);
    p->korvidQuery = E_UNEXPECTED;
    EXPECT_EQ(E_UNEXPECTED, Raised([&] { CzyJestUepik(sp); }));
}

// ---- columns

CTavColInfo Column(const char* key)
{
    CTavColInfo c{};
    c.bDozwolona = 1;
    c.bWidoczna = 1;
    c.bSortowalna = 1;
    c.nSzerokosc = 80;
    c.pszKlucz = key;
    return c;
}

struct Visibility {
    LONG allowed;
    LONG visible;
    bool operator==(const Visibility&) const = default;
};

std::vector<Visibility> VisibilityOf(const std::vector<CTavColInfo>& cols)
{
    std::vector<Visibility> v;
    for (const auto& c : cols) {
        v.push_back({c.bDozwolona, c.bWidoczna});
        EXPECT_EQ(1, c.bSortowalna);
        EXPECT_EQ(80, c.nSzerokosc);
    }
    return v;
}

std::vector<CTavColInfo> SampleTable()
{
    return {Column("fa_Numer"),
            Column("DKO_KONTO"),  // the key in other letter case
            Column("dko_Konto"),  // second column of the same key stays
            Column("CASE WHEN dko_Konto IS NULL THEN 0 ELSE 1 END AS nzf_Powiazanie"),
            Column("WartoscRU"),
            Column("fa_Wartosc"),
            Column(nullptr)};
}

TEST(UkryjKolumnyDlaUepika, HidesTheFirstColumnOfEachKeyInTheModeOnly)
{
    const Visibility shown{1, 1}, hidden{0, 0};
    const struct {
        const char* what;
        LONG type;
        std::vector<Visibility> expected;
    } cases[] = {
        {"UEPiK", 4, {shown, hidden, shown, hidden, hidden, shown, shown}},
        {"full accounting", 1, {shown, shown, shown, shown, shown, shown, shown}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StubProgram* p = nullptr;
        RegisteredInstance reg(StubProgram::Create(&p));
        p->type = c.type;
        auto cols = SampleTable();
        UkryjKolumnyDlaUepika(cols.data(), static_cast<int>(cols.size()));
        EXPECT_EQ(c.expected, VisibilityOf(cols));
    }
}

TEST(UkryjKolumnyDlaUepika, ATableWithoutTheKeysStaysAsItIs)
{
    StubProgram* p = nullptr;
    RegisteredInstance reg(StubProgram::Create(&p));
    std::vector<CTavColInfo> cols = {Column("fa_Numer"), Column("dko_Kontrahent"), Column("Strona2")};
    UkryjKolumnyDlaUepika(cols.data(), static_cast<int>(cols.size()));
    EXPECT_EQ((std::vector<Visibility>{{1, 1}, {1, 1}, {1, 1}}), VisibilityOf(cols));
}

TEST(UkryjKolumnyDlaUepika, TheLongFormHidesTheGivenKeys)
{
    StubProgram* p = nullptr;
    RegisteredInstance reg(StubProgram::Create(&p));
    auto cols = SampleTable();
    const char* const keys[] = {"fa_wartosc", "brak_Kolumny"};
    UkryjKolumnyDlaUepika(cols.data(), static_cast<int>(cols.size()), keys, 2);
    EXPECT_EQ((std::vector<Visibility>{{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {0, 0}, {1, 1}}), VisibilityOf(cols));
}

// ---- permissions

const LONG kRenamed[] = {5071, 5073, 8040, 8041, 8042, 8043, 3107, 5131, 5132, 5133, 5134, 5135, 5136};
const LONG kFull[] = {1230, 1251, 2242, 5060, 5163, 5164, 5065, 5064, 5068, 5070, 5102, 5008, 5021, 5022,
                      5023, 5165, 5024, 5025, 5026, 5027, 5166, 5031, 5032, 5033, 5041, 5042, 5043, 5044,
                      5045, 5061, 5062, 5046, 5047, 5067, 5069, 5081, 5063, 5075, 5082, 5083, 5084, 5091,
                      5112, 5066, 5092, 5093, 5094, 5095, 5101, 5111, 5113, 5114, 5115, 5116, 5161, 5162};
const LONG kUepik[] = {5197, 5198, 5199, 5200, 5201, 5202, 5203, 5204};
const LONG kOther = 9999;

class Permissions : public ::testing::Test {
protected:
    // A fresh permission table; names longer than the width are refused.
    void Create(int width = 200)
    {
        conn = OpenConnection();
        conn->Execute(L"DROP TABLE IF EXISTS pd_Uprawnienie", nullptr, adCmdText | adExecuteNoRecords);
        std::wstring sql = L"CREATE TABLE pd_Uprawnienie (upr_Id int NOT NULL PRIMARY KEY, upr_Nazwa nvarchar(" +
                           std::to_wstring(width) + L") NOT NULL, upr_Program int NOT NULL)";
        conn->Execute(sql.c_str(), nullptr, adCmdText | adExecuteNoRecords);
        std::vector<LONG> ids(std::begin(kRenamed), std::end(kRenamed));
        ids.insert(ids.end(), std::begin(kFull), std::end(kFull));
        ids.insert(ids.end(), std::begin(kUepik), std::end(kUepik));
        ids.push_back(kOther);
        std::wstring insert = L"INSERT INTO pd_Uprawnienie VALUES ";
        for (size_t i = 0; i < ids.size(); ++i) {
            // Every row starts with upr_Program 27: bits 1, 2, 8 and 16.
            insert += (i ? L", (" : L"(") + std::to_wstring(ids[i]) + L", N'stara', 27)";
        }
        conn->Execute(insert.c_str(), nullptr, adCmdText | adExecuteNoRecords);
    }
    void TearDown() override
    {
        if (conn)
            conn->Execute(L"DROP TABLE IF EXISTS pd_Uprawnienie", nullptr, adCmdText | adExecuteNoRecords);
    }

    std::map<LONG, std::wstring> Names()
    {
        std::map<LONG, std::wstring> m;
        _RecordsetPtr rs = conn->Execute(L"SELECT upr_Id, upr_Nazwa FROM pd_Uprawnienie", nullptr, adCmdText);
        for (; !rs->GetadoEOF(); rs->MoveNext())
            m[_variant_t(rs->GetFields()->GetItem(0L)->GetValue())] =
                static_cast<const wchar_t*>(_bstr_t(rs->GetFields()->GetItem(1L)->GetValue()));
        return m;
    }
    std::map<LONG, LONG> Programs()
    {
        std::map<LONG, LONG> m;
        _RecordsetPtr rs = conn->Execute(L"SELECT upr_Id, upr_Program FROM pd_Uprawnienie", nullptr, adCmdText);
        for (; !rs->GetadoEOF(); rs->MoveNext())
            m[_variant_t(rs->GetFields()->GetItem(0L)->GetValue())] = _variant_t(rs->GetFields()->GetItem(1L)->GetValue());
        return m;
    }

    _ConnectionPtr conn;
};

TEST_F(Permissions, NamesFollowTheAccountingType)
{
    const std::wstring posting = L"Księguj / Odksięguj", decree = L"Dekretuj / Wycofaj dekretację";
    const std::wstring schemes = L"Schematy importu", schemesDecree = L"Schematy importu i dekretacji";
    const struct {
        LONG type;
        std::wstring verb;
        std::wstring scheme;
    } cases[] = {{4, posting, schemes}, {1, decree, schemesDecree}, {0, decree, schemesDecree},
                 {5, decree, schemesDecree}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        Create();
        EXPECT_EQ(S_OK, UepikRenamePermissions(conn, c.type));
        auto names = Names();
        const std::map<LONG, std::wstring> expected = {
            {5071, L"Ewidencja VAT sprzedaży - " + c.verb},
            {5073, L"Ewidencja VAT zakupu - " + c.verb},
            {8040, L"Faktury wewnętrzne podatku należnego - " + c.verb},
            {8041, L"Faktury wewnętrzne podatku naliczonego - " + c.verb},
            {8042, L"Korekty faktury wewnętrznej podatku należnego - " + c.verb},
            {8043, L"Korekty faktury wewnętrznej podatku naliczonego - " + c.verb},
            {3107, L"Wspólnicy - " + c.verb},
            {5131, c.scheme + L" - URUCHOM MODUŁ"},
            {5132, c.scheme + L" - Dodaj"},
            {5133, c.scheme + L" - Popraw"},
            {5134, c.scheme + L" - Usuń"},
            {5135, c.scheme + L" - Drukuj"},
            {5136, c.scheme + L" - Aktywuj / deaktywuj"},
        };
        for (const auto& [id, name] : names) {
            auto it = expected.find(id);
            EXPECT_EQ(it == expected.end() ? L"stara" : it->second, name) << id;
        }
    }
}

TEST_F(Permissions, TheFirstFailedRenameStopsAndLeavesTheEarlierOnes)
{
    // Room for the names of 5071 and 5073, not for the longer one of 8040.
    Create(60);
    EXPECT_TRUE(FAILED(UepikRenamePermissions(conn, 1)));
    auto names = Names();
    EXPECT_EQ(L"Ewidencja VAT sprzedaży - Dekretuj / Wycofaj dekretację", names[5071]);
    EXPECT_EQ(L"Ewidencja VAT zakupu - Dekretuj / Wycofaj dekretację", names[5073]);
    for (LONG id : {8040, 8041, 3107, 5136})
        EXPECT_EQ(L"stara", names[id]) << id;
}

TEST_F(Permissions, TheModesPermissionsBelongToTheStubProgram)
{
    const LONG withBit = 27, withoutBit = 27 & ~8;
    for (LONG type : {4, 1}) {
        SCOPED_TRACE(type);
        Create();
        // Start with the bit cleared everywhere, so that setting it shows.
        conn->Execute(L"UPDATE pd_Uprawnienie SET upr_Program = 19", nullptr, adCmdText | adExecuteNoRecords);
        EXPECT_EQ(S_OK, UepikHidePermissions(conn, type));
        auto programs = Programs();
        const LONG full = type == 4 ? withoutBit : withBit;
        const LONG uepik = type == 4 ? withBit : withoutBit;
        for (LONG id : kFull)
            EXPECT_EQ(full, programs[id]) << id;
        for (LONG id : kUepik)
            EXPECT_EQ(uepik, programs[id]) << id;
        for (LONG id : kRenamed)
            EXPECT_EQ(withoutBit, programs[id]) << id;
        EXPECT_EQ(withoutBit, programs[kOther]);
    }
}

TEST_F(Permissions, FailuresComeBackAsTheirCode)
{
    conn = OpenConnection();
    conn->Execute(L"DROP TABLE IF EXISTS pd_Uprawnienie", nullptr, adCmdText | adExecuteNoRecords);
    EXPECT_TRUE(FAILED(UepikHidePermissions(conn, 4)));
    EXPECT_TRUE(FAILED(UepikRenamePermissions(conn, 4)));
    EXPECT_EQ(E_POINTER, UepikHidePermissions(nullptr, 1));
    EXPECT_EQ(E_POINTER, UepikRenamePermissions(nullptr, 1));
}

// ---- analytic numbers

// The numbering component: appends "/" and the object kind to the number it
// gets, or fails with a set code.
class FakeGenerator final : public IAnalitykaGenerator {
public:
    static HRESULT result;
    static std::vector<std::wstring> received;

    HRESULT QueryInterface(REFIID riid, void** ppv) override
    {
        *ppv = nullptr;
        if (riid != __uuidof(IUnknown) && riid != __uuidof(IAnalitykaGenerator))
            return E_NOINTERFACE;
        *ppv = static_cast<IAnalitykaGenerator*>(this);
        AddRef();
        return S_OK;
    }
    ULONG AddRef() override { return ++m_ref; }
    ULONG Release() override
    {
        ULONG n = --m_ref;
        if (n == 0)
            delete this;
        return n;
    }
    HRESULT Uzupelnij(LONG nKind, BSTR bstrNumber, BSTR* pbstrOut) override
    {
        received.push_back(bstrNumber ? bstrNumber : L"<null>");
        if (FAILED(result))
            return result;
        *pbstrOut = SysAllocString((std::wstring(bstrNumber ? bstrNumber : L"") + L"/" + std::to_wstring(nKind)).c_str());
        return S_OK;
    }
    HRESULT Zarezerwowane1() override { return E_NOTIMPL; }
    HRESULT Zarezerwowane2() override { return E_NOTIMPL; }
    HRESULT Zarezerwowane3() override { return E_NOTIMPL; }
    HRESULT Zarezerwowane4() override { return E_NOTIMPL; }
    HRESULT Zarezerwowane5() override { return E_NOTIMPL; }

private:
    ULONG m_ref = 1;
};
HRESULT FakeGenerator::result = S_OK;
std::vector<std::wstring> FakeGenerator::received;

// Registers the fake under the component's class id for the life of the scope.
class RegisteredGenerator : public varnextest::RegisteredClass {
public:
    explicit RegisteredGenerator(HRESULT result)
        : RegisteredClass(CLSID_AnalitykaGenerator, [] { return new FakeGenerator; })
    {
        FakeGenerator::result = result;
        FakeGenerator::received.clear();
    }
};

TEST(UzupelenijAnalityke, WithoutTheComponentTheNumberStays)
{
    _bstr_t number(L"PR01");
    HRESULT hr = UzupelenijAnalityke(3, number);
    EXPECT_TRUE(FAILED(hr));
    EXPECT_STREQ(L"PR01", static_cast<const wchar_t*>(number));
}

TEST(UzupelenijAnalityke, TheComponentCompletesTheNumber)
{
    const struct {
        const wchar_t* in;  // null: no number yet
        HRESULT result;
        const wchar_t* sent;
        const wchar_t* out;
    } cases[] = {
        {L"PR01", S_OK, L"PR01", L"PR01/7"},
        {nullptr, S_OK, L"", L"/7"},
        {L"", S_OK, L"", L"/7"},
        {L"PR01", E_ACCESSDENIED, L"PR01", L"PR01"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.in ? c.in : L"<none>") << " " << c.result);
        RegisteredGenerator reg(c.result);
        _bstr_t number = c.in ? _bstr_t(c.in) : _bstr_t();
        EXPECT_EQ(c.result, UzupelenijAnalityke(7, number));
        EXPECT_EQ(std::vector<std::wstring>{c.sent}, FakeGenerator::received);
        EXPECT_STREQ(c.out, number.length() ? static_cast<const wchar_t*>(number) : L"");
    }
}

_RecordsetPtr OneRecord(const _variant_t& value)
{
    _RecordsetPtr rs;
    EXPECT_EQ(S_OK, rs.CreateInstance(__uuidof(Recordset)));
    rs->GetFields()->Append(L"pw_NrAnalityka", adVarWChar, 50, adFldIsNullable);
    rs->Open(detail::Missing(), detail::Missing(), adOpenStatic, adLockOptimistic, adCmdUnspecified);
    rs->AddNew();
    rs->GetFields()->GetItem(0L)->PutValue(value);
    rs->Update();
    return rs;
}

TEST(UzupelnijAnalitykeRs, TheFieldIsCompletedInPlace)
{
    const struct {
        const char* what;
        _variant_t value;
        HRESULT result;
        const wchar_t* sent;
        _variant_t expected;
    } cases[] = {
        {"number", _variant_t(L"ST02"), S_OK, L"ST02", _variant_t(L"ST02/2")},
        {"NULL", Null(), S_OK, L"", _variant_t(L"/2")},
        {"failure", _variant_t(L"ST02"), E_FAIL, L"ST02", _variant_t(L"ST02")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RegisteredGenerator reg(c.result);
        _RecordsetPtr rs = OneRecord(c.value);
        EXPECT_EQ(c.result, UzupelnijAnalityke(2, rs, L"pw_NrAnalityka"));
        EXPECT_EQ(std::vector<std::wstring>{c.sent}, FakeGenerator::received);
        EXPECT_EQ(c.expected, rs->GetFields()->GetItem(0L)->GetValue());
    }
}

TEST(UzupelnijAnalitykeRs, WithoutTheComponentOrTheFieldTheRecordStays)
{
    _RecordsetPtr rs = OneRecord(_variant_t(L"ST02"));
    EXPECT_TRUE(FAILED(UzupelnijAnalityke(2, rs, L"pw_NrAnalityka")));
    EXPECT_TRUE(FAILED(UzupelnijAnalityke(2, rs, L"brak_Pola")));
    EXPECT_EQ(_variant_t(L"ST02"), rs->GetFields()->GetItem(0L)->GetValue());
}

// ---- allowed characters

TEST(Analityka_SprawdzDopuszczalneZnaki, OnlyDigitsAndUpperCaseLatinLetters)
{
    const struct {
        const wchar_t* text;
        int expected;
    } cases[] = {
        {L"", 1},          {nullptr, 1},       {L"0123456789", 1}, {L"QWERTYUIOPASDFGHJKLZXCVBNM", 1},
        {L"PR01X", 1},     {L"PR01x", 0},      {L"PR 01", 0},      {L"PR-01", 0},
        {L"PRÓ1", 0},      {L"Ł", 0},          {L"PR01.", 0},      {L"a", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, Analityka_SprawdzDopuszczalneZnaki(c.text)) << (c.text ? c.text : L"<null>");
}

// ---- trigger messages

TEST(ShowTriggerError, ShowsTheLastTriggerErrorAfterAFailedCommandOnly)
{
    const HRESULT kTavCommand = static_cast<HRESULT>(0x80040F34), kDbCommand = static_cast<HRESULT>(0x80040E14);
    const struct {
        const char* what;
        HRESULT hr;
        const wchar_t* trigger;
        HRESULT triggerResult;
        bool shown;
        int asked;
    } cases[] = {
        {"system's command code", kTavCommand, L"Brak limitu", S_OK, true, 1},
        {"OLE DB command code", kDbCommand, L"Brak limitu", S_OK, true, 1},
        {"empty message", kDbCommand, L"", S_OK, false, 1},
        {"no message", kTavCommand, nullptr, S_OK, false, 1},
        {"message not given", kDbCommand, L"Brak limitu", E_FAIL, false, 1},
        {"success", S_OK, L"Brak limitu", S_OK, false, 0},
        {"other failure", E_FAIL, L"Brak limitu", S_OK, false, 0},
        {"neighbouring code", static_cast<HRESULT>(0x80040F35), L"Brak limitu", S_OK, false, 0},
        {"other OLE DB code", static_cast<HRESULT>(0x80040E15), L"Brak limitu", S_OK, false, 0},
    };
    HWND hWnd = reinterpret_cast<HWND>(0x1234);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StubProgram* p = nullptr;
        RegisteredInstance reg(StubProgram::Create(&p));
        p->lastTrigger = c.trigger;
        p->triggerResult = c.triggerResult;
        EXPECT_EQ(c.shown, ShowTriggerError(c.hr, L"Zapis faktury", L"Nie zapisano", hWnd));
        EXPECT_EQ(c.asked, p->triggerAsked);
        ASSERT_EQ(c.shown ? 1u : 0u, p->balloons.size());
        if (c.shown) {
            EXPECT_EQ(L"Zapis faktury", p->balloons[0].title);
            EXPECT_EQ(L"Nie zapisano", p->balloons[0].text);
            EXPECT_EQ(c.trigger, p->balloons[0].extra);
            EXPECT_EQ(hWnd, p->balloons[0].hWnd);
        }
    }
}

TEST(ShowTriggerError, WithoutAProgramNothingIsShown)
{
    EXPECT_FALSE(ShowTriggerError(static_cast<HRESULT>(0x80040E14), L"Zapis", L"Nie zapisano", nullptr));
}

} // namespace
