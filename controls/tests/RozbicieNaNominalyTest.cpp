// The cash rows come from a table on the test cluster, read through ADO as
// the cash report reads them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "controls/exchange/RozbicieNaNominaly.h"
#include "platform/base/CodePage.h"
#include "platform/com/ComError.h"
#include "platform/pgserver/TestDatabase.h"
#include "support/TestHelpers.h"

namespace {

class RozbicieNaNominaly_ : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        setenv("TQX_LOCAL_SERVER", "test", 1);
        CoInitializeEx(nullptr, COINIT_MULTITHREADED);
        s_db = new tqx::pg::TestDatabase("varnex_nominaly");
    }
    static void TearDownTestSuite()
    {
        delete s_db;
        s_db = nullptr;
        CoUninitialize();
    }

    void SetUp() override
    {
        try {
            Prepare();
        } catch (const _com_error& e) {
            FAIL() << std::hex << e.Error() << " "
                   << tqx::WideToUtf8(e.Description().length() ? static_cast<const wchar_t*>(e.Description()) : L"");
        }
    }

    void Prepare()
    {
        ASSERT_EQ(S_OK, m_conn.CreateInstance(__uuidof(Connection)));
        m_conn->Open(varnextest::ConnectionString(*s_db).c_str(), L"", L"", adConnectUnspecified);
        m_table = L"kasa" + std::to_wstring(++s_tables);
        const std::wstring create = L"CREATE TABLE " + m_table + L" (id int NOT NULL, kwota money NULL)";
        m_conn->Execute(create.c_str(), nullptr, adCmdText | adExecuteNoRecords);
    }

    void Rows(const wchar_t* values)
    {
        const std::wstring text = L"INSERT INTO " + m_table + L" (id, kwota) VALUES " + values;
        m_conn->Execute(text.c_str(), nullptr, adCmdText | adExecuteNoRecords);
    }

    _RecordsetPtr Query()
    {
        _RecordsetPtr rs;
        rs.CreateInstance(__uuidof(Recordset));
        const std::wstring text = L"SELECT id, kwota FROM " + m_table + L" ORDER BY id";
        rs->Open(text.c_str(), _variant_t(static_cast<IDispatch*>(m_conn)), adOpenStatic,
                 adLockReadOnly, adCmdText);
        return rs;
    }

    static std::vector<LONG> Counts(const CDWordArray& counts)
    {
        std::vector<LONG> out;
        for (INT_PTR i = 0; i < counts.GetSize(); ++i)
            out.push_back(static_cast<LONG>(counts[i]));
        return out;
    }

    static tqx::pg::TestDatabase* s_db;
    static int s_tables;
    _ConnectionPtr m_conn;
    std::wstring m_table;
};

tqx::pg::TestDatabase* RozbicieNaNominaly_::s_db = nullptr;
int RozbicieNaNominaly_::s_tables = 0;

TEST_F(RozbicieNaNominaly_, SplitsEveryRowGreedily)
{
    // 388.88 takes one of every denomination, 0.01 a second grosz; NULL and
    // 25 000 000 are passed over; 0.019 loses its fraction of a grosz.
    Rows(L"(1, 388.88), (2, 0.01), (3, NULL), (4, 25000000), (5, 0.019)");
    CDWordArray counts;
    counts.SetSize(3);
    counts[0] = 77;
    EXPECT_EQ(RozbicieNaNominaly(Query(), L"kwota", counts), 0);
    EXPECT_EQ(Counts(counts), (std::vector<LONG> {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3}));
}

TEST_F(RozbicieNaNominaly_, StartsAtTheCurrentRowAndCountsNegativesNegative)
{
    Rows(L"(1, 1000), (2, 450), (3, -7.5), (4, 19999999.99)");
    _RecordsetPtr rs = Query();
    rs->MoveNext();
    CDWordArray counts;
    EXPECT_EQ(RozbicieNaNominaly(rs, L"kwota", counts), 0);
    // 450 = 2*200 + 50; -7.50 = -(5 + 2 + 0.50); 19 999 999.99 = 99 999 * 200
    // + 100 + 50 + 20 + 20 + 5 + 2 + 2 + 0.50 + 0.20 + 0.20 + 0.05 + 0.02 + 0.02.
    EXPECT_EQ(Counts(counts), (std::vector<LONG> {2 + 99999, 1, 2, 2, 0, 1 - 1, 2 - 1, 0, 1 - 1, 2, 0, 1, 2, 0}));
}

TEST_F(RozbicieNaNominaly_, UnknownColumnReportsTheAdoError)
{
    Rows(L"(1, 200)");
    CDWordArray counts;
    const LONG hr = RozbicieNaNominaly(Query(), L"brak", counts);
    EXPECT_TRUE(FAILED(hr));
    EXPECT_EQ(counts.GetSize(), 14);
    EXPECT_EQ(RozbicieNaNominaly(nullptr, L"kwota", counts), E_POINTER);
}

} // namespace
