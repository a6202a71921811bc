// Helpers shared by the tests of the control library: the HRESULT that test
// code raises, a null value, a test database for the whole test program and
// connections to it in the system's connection string form, and a class
// factory registered for the life of a scope.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/ado/Ado.h"
#include "platform/base/CodePage.h"
#include "platform/com/ComError.h"
#include "platform/com/ObjBase.h"
#include "platform/pgserver/TestDatabase.h"

namespace varnextest {

// Runs f and gives the HRESULT of the _com_error it raised, S_OK when none.
inline HRESULT Raised(const std::function<void()>& f)
{
    try {
        f();
    } catch (const _com_error& e) {
        return e.Error();
    }
    return S_OK;
}

// A VT_NULL value, as a column without a value gives it.
inline _variant_t Null()
{
    _variant_t v;
    v.vt = VT_NULL;
    return v;
}

// The connection string of the test database; "(local)" reaches the test
// cluster once TQX_LOCAL_SERVER=test is set.
inline std::wstring ConnectionString(const tqx::pg::TestDatabase& db)
{
    return L"Provider=SQLOLEDB.1;Data Source=(local);Initial Catalog=" + tqx::Utf8ToWide(db.Name()) +
           L";Integrated Security=SSPI;";
}

// A new connection opened to the test database.
inline _ConnectionPtr OpenConnection(const tqx::pg::TestDatabase& db)
{
    _ConnectionPtr conn;
    EXPECT_EQ(S_OK, conn.CreateInstance(__uuidof(Connection)));
    conn->Open(ConnectionString(db).c_str(), L"", L"", adConnectUnspecified);
    return conn;
}

// A database of its own on the test cluster for the whole test program, the
// main thread in COM meanwhile; "(local)" reaches the cluster.
class DatabaseEnvironment : public ::testing::Environment {
public:
    explicit DatabaseEnvironment(std::string name) : m_name(std::move(name)) {}
    void SetUp() override
    {
        setenv("TQX_LOCAL_SERVER", "test", 1);
        CoInitializeEx(nullptr, COINIT_MULTITHREADED);
        m_db = std::make_unique<tqx::pg::TestDatabase>(m_name);
    }
    void TearDown() override
    {
        m_db.reset();
        CoUninitialize();
    }
    // A new connection opened to the database.
    _ConnectionPtr Open() const { return OpenConnection(*m_db); }

private:
    std::string m_name;
    std::unique_ptr<tqx::pg::TestDatabase> m_db;
};

// Registers a class factory under a class id for the life of the scope. Each
// object comes from make with one reference, which the factory hands over
// after asking it for the wanted interface; made counts them.
class RegisteredClass : public IClassFactory {
public:
    RegisteredClass(const CLSID& clsid, std::function<IUnknown*()> make) : m_make(std::move(make))
    {
        EXPECT_EQ(S_OK, CoRegisterClassObject(clsid, this, CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &m_cookie));
    }
    ~RegisteredClass() { CoRevokeClassObject(m_cookie); }
    RegisteredClass(const RegisteredClass&) = delete;
    RegisteredClass& operator=(const RegisteredClass&) = delete;

    int made = 0;

    HRESULT QueryInterface(REFIID riid, void** ppv) override
    {
        *ppv = nullptr;
        if (riid != __uuidof(IUnknown) && riid != __uuidof(IClassFactory))
            return E_NOINTERFACE;
        *ppv = static_cast<IClassFactory*>(this);
        return S_OK;
    }
    ULONG AddRef() override { return 2; }
    ULONG Release() override { return 1; }
    HRESULT CreateInstance(IUnknown* pOuter, REFIID riid, void** ppv) override
    {
        if (pOuter)
            return CLASS_E_NOAGGREGATION;
        IUnknown* p = m_make();
        ++made;
        HRESULT hr = p->QueryInterface(riid, ppv);
        p->Release();
        return hr;
    }
    HRESULT LockServer(BOOL) override { return S_OK; }

private:
    std::function<IUnknown*()> m_make;
    DWORD m_cookie = 0;
};

} // namespace varnextest
