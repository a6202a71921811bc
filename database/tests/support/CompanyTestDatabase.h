// A company database made from the schema template for one test suite, and
// ADO connections to it in the system's connection-string form: "(local)"
// reaches the test cluster, as the programs reach the local server.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/ado/Ado.h"
#include "platform/base/CString.h"
#include "platform/pgserver/TestDatabase.h"

namespace companytest {

class CompanyDatabaseTest : public ::testing::Test {
protected:
    // Makes the suite's database (`name` tells the suites' databases apart)
    // and readies COM; the suite's SetUpTestSuite calls it first.
    static void CreateDatabase(const char* name)
    {
        setenv("TQX_LOCAL_SERVER", "test", 1);
        CoInitializeEx(nullptr, COINIT_MULTITHREADED);
        s_db = new tqx::pg::TestDatabase(name, "tqx_company_template");
    }
    static void TearDownTestSuite()
    {
        delete s_db;
        s_db = nullptr;
        CoUninitialize();
    }

    // A connection as the program on `workstation` opens it.
    static _ConnectionPtr Open(const wchar_t* workstation = L"KASA1")
    {
        _ConnectionPtr conn;
        EXPECT_TRUE(SUCCEEDED(conn.CreateInstance(__uuidof(Connection))));
        CString cs;
        cs.Format(L"Provider=SQLOLEDB.1;Data Source=(local);Initial Catalog=%hs;Integrated Security=SSPI;"
                  L"Workstation ID=%ls;Application Name=Selvan;OLE DB Services=-2",
                  s_db->Name().c_str(), workstation);
        conn->Open(_bstr_t(static_cast<const wchar_t*>(cs)), L"", L"", adConnectUnspecified);
        return conn;
    }

    inline static tqx::pg::TestDatabase* s_db = nullptr;
};

} // namespace companytest
