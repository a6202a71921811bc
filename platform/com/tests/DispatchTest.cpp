// IDispatch: calls by name on the test module's object, the checks of
// IDispatchImpl over a dispatch table, CComDispatchDriver, and events through
// connection points.
#include <gtest/gtest.h>

#include <vector>

#include "ComTestRegistry.h"
#include "module/TestInterfaces.h"
#include "platform/com/Atl.h"
#include "platform/com/ComSupport.h"
#include "support/StackDispatch.h"

// A dual interface written with C++ long, as code taken from the system's
// interfaces is: its dispatch table carries the long as VT_I4.
struct ITqxLongValues : IDispatch {
    virtual HRESULT Twice(long value, long* pResult) = 0;
};
TQX_INTERFACE_IID(ITqxLongValues, "6F1C2A8E-3B4D-4E5F-9A7B-1C2D3E4F5A81")

TQX_BEGIN_DISP_TABLE(ITqxLongValues)
    TQX_DISP_METHOD(L"Twice", 1, &ITqxLongValues::Twice)
TQX_END_DISP_TABLE()

namespace {

class CTqxLongValues : public CComObjectRootEx<CComSingleThreadModel>, public IDispatchImpl<ITqxLongValues> {
public:
    BEGIN_COM_MAP(CTqxLongValues)
    COM_INTERFACE_ENTRY(ITqxLongValues)
    COM_INTERFACE_ENTRY(IDispatch)
    END_COM_MAP()
    HRESULT Twice(long value, long* pResult) override
    {
        *pResult = value * 2;
        return S_OK;
    }
};

TEST(DispatchTable, LongArgumentsAndResultsAreThirtyTwoBits)
{
    CComObject<CTqxLongValues>* object = nullptr;
    ASSERT_EQ(S_OK, CComObject<CTqxLongValues>::CreateInstance(&object));
    IDispatchPtr disp(static_cast<ITqxLongValues*>(object));
    const struct {
        const char* what;
        _variant_t arg;
        HRESULT hr;
        LONG result;
    } cases[] = {
        {"long", _variant_t(7L), S_OK, 14},
        {"any integer type", _variant_t(static_cast<LONGLONG>(-3)), S_OK, -6},
        {"text", _variant_t(L"21"), S_OK, 42},
        {"argument beyond 32 bits", _variant_t(static_cast<LONGLONG>(1) << 40), DISP_E_OVERFLOW, 0},
        {"result beyond 32 bits", _variant_t(1500000000L), DISP_E_OVERFLOW, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        _variant_t arg(c.arg), result;
        ASSERT_EQ(c.hr, tqx::DispInvokeByName(disp, L"Twice", DISPATCH_METHOD, &arg, 1, &result));
        if (SUCCEEDED(c.hr)) {
            EXPECT_EQ(VT_I4, result.vt);
            EXPECT_EQ(c.result, result.lVal);
        }
    }
}

class DispatchTest : public tqxtest::ComModuleTest {
protected:
    void SetUp() override
    {
        ComModuleTest::SetUp();
        ASSERT_EQ(S_OK, m_disp.CreateInstance(TQXTEST_OBJECT_PROGID));
    }
    void TearDown() override
    {
        m_disp = nullptr;
        ComModuleTest::TearDown();
    }
    IDispatchPtr m_disp;
};

TEST_F(DispatchTest, CallsMembersByNameWithConvertedArguments)
{
    // Names are case-insensitive; "2" and 3.0 convert to LONG.
    _variant_t args[] = {_variant_t(L"2"), _variant_t(3.0)};
    _variant_t result;
    ASSERT_EQ(S_OK, tqx::DispInvokeByName(m_disp, L"aDD", DISPATCH_METHOD, args, 2, &result));
    EXPECT_EQ(VT_I4, result.vt);
    EXPECT_EQ(5, result.lVal);

    ASSERT_EQ(S_OK, tqx::DispGetProperty(m_disp, L"Name", &result));
    EXPECT_STREQ(L"Obiekt testowy", result.bstrVal);
    ASSERT_EQ(S_OK, tqx::DispPutProperty(m_disp, L"Name", _variant_t(L"Faktura")));
    ASSERT_EQ(S_OK, tqx::DispGetProperty(m_disp, L"NAME", &result));
    EXPECT_STREQ(L"Faktura", result.bstrVal);

    // A VARIANT_BOOL getter declared with its variant type.
    ASSERT_EQ(S_OK, tqx::DispGetProperty(m_disp, L"Visible", &result));
    EXPECT_EQ(VT_BOOL, result.vt);
    EXPECT_EQ(VARIANT_TRUE, result.boolVal);

    // VARIANT in, VARIANT out; a by-reference argument is followed.
    _variant_t inner(static_cast<LONG>(9));
    VARIANT byRef;
    VariantInit(&byRef);
    byRef.vt = VT_BYREF | VT_VARIANT;
    byRef.pvarVal = &inner;
    ASSERT_EQ(S_OK, tqx::DispInvokeByName(m_disp, L"Echo", DISPATCH_METHOD, &byRef, 1, &result));
    EXPECT_EQ(VT_I4, result.vt);
    EXPECT_EQ(9, result.lVal);

    // A VARIANT argument left out arrives as "missing".
    ASSERT_EQ(S_OK, tqx::DispInvokeByName(m_disp, L"Echo", DISPATCH_METHOD, nullptr, 0, &result));
    EXPECT_EQ(VT_ERROR, result.vt);
    EXPECT_EQ(DISP_E_PARAMNOTFOUND, result.scode);
}

TEST_F(DispatchTest, RefusesCallsThatDoNotFit)
{
    _variant_t result;
    _variant_t one(static_cast<LONG>(1));
    _variant_t two[] = {_variant_t(static_cast<LONG>(1)), _variant_t(L"dwa")};

    EXPECT_EQ(DISP_E_UNKNOWNNAME, tqx::DispInvokeByName(m_disp, L"NoSuchMember", DISPATCH_METHOD, nullptr, 0, &result));
    EXPECT_EQ(DISP_E_MEMBERNOTFOUND, tqx::DispInvoke(m_disp, 999, DISPATCH_METHOD, nullptr, 0, &result));
    // Add is a method, not a property to set; Visible cannot be set.
    EXPECT_EQ(DISP_E_MEMBERNOTFOUND, tqx::DispInvokeByName(m_disp, L"Add", DISPATCH_PROPERTYPUT, &one, 1, nullptr));
    EXPECT_EQ(DISP_E_MEMBERNOTFOUND, tqx::DispInvokeByName(m_disp, L"Visible", DISPATCH_PROPERTYPUT, &one, 1, nullptr));
    EXPECT_EQ(DISP_E_BADPARAMCOUNT, tqx::DispInvokeByName(m_disp, L"Add", DISPATCH_METHOD, &one, 1, &result));
    _variant_t three[] = {one, one, one};
    EXPECT_EQ(DISP_E_BADPARAMCOUNT, tqx::DispInvokeByName(m_disp, L"Add", DISPATCH_METHOD, three, 3, &result));

    UINT argErr = 99;
    DISPID add = 0;
    ASSERT_EQ(S_OK, tqx::DispGetIDOfName(m_disp, L"Add", &add));
    VARIANT reversed[] = {two[1], two[0]};
    DISPPARAMS dp{reversed, nullptr, 2, 0};
    EXPECT_EQ(DISP_E_TYPEMISMATCH,
              m_disp->Invoke(add, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &dp, &result, nullptr, &argErr));
    EXPECT_EQ(0u, argErr);  // the second argument, first in rgvarg
    EXPECT_EQ(DISP_E_UNKNOWNINTERFACE,
              m_disp->Invoke(add, IID_IDispatch, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &dp, &result, nullptr, &argErr));
    DISPID named = 5;
    DISPPARAMS withNamed{reversed, &named, 2, 1};
    EXPECT_EQ(DISP_E_NONAMEDARGS, m_disp->Invoke(add, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &withNamed,
                                                 &result, nullptr, &argErr));
    EXPECT_EQ(E_INVALIDARG,
              m_disp->Invoke(add, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, nullptr, &result, nullptr, &argErr));

    // Unknown names among several: the known one is still resolved.
    LPOLESTR names[] = {const_cast<LPOLESTR>(L"Greet"), const_cast<LPOLESTR>(L"who")};
    DISPID ids[2] = {0, 0};
    EXPECT_EQ(DISP_E_UNKNOWNNAME, m_disp->GetIDsOfNames(IID_NULL, names, 2, LOCALE_USER_DEFAULT, ids));
    EXPECT_EQ(3, ids[0]);
    EXPECT_EQ(DISPID_UNKNOWN, ids[1]);
}

TEST_F(DispatchTest, FailedMembersReportTheirErrorInfoAsAnException)
{
    _variant_t args[] = {_variant_t(L"Brak towaru."), _variant_t(static_cast<LONG>(E_FAIL))};
    EXCEPINFO excep{};
    _variant_t result;
    EXPECT_EQ(DISP_E_EXCEPTION, tqx::DispInvokeByName(m_disp, L"Fail", DISPATCH_METHOD, args, 2, &result, &excep));
    EXPECT_EQ(E_FAIL, excep.scode);
    EXPECT_STREQ(L"Brak towaru.", excep.bstrDescription);
    EXPECT_STREQ(TQXTEST_OBJECT_PROGID, excep.bstrSource);
    tqx::ClearExcepInfo(&excep);
    // Without an EXCEPINFO the member's own HRESULT comes back.
    EXPECT_EQ(E_FAIL, tqx::DispInvokeByName(m_disp, L"Fail", DISPATCH_METHOD, args, 2, &result));
    SetErrorInfo(0, nullptr);
}

TEST_F(DispatchTest, DispatchDriverCallsByIdAndName)
{
    CComDispatchDriver driver(m_disp);
    CComVariant a(4), b(5), result;
    ASSERT_EQ(S_OK, driver.Invoke2(L"Add", &a, &b, &result));
    EXPECT_EQ(9, result.lVal);
    CComVariant who(L"Jan");
    ASSERT_EQ(S_OK, driver.Invoke1(L"Greet", &who, &result));
    EXPECT_STREQ(L"Witaj, Jan!", result.bstrVal);
    CComVariant name(L"Nowa");
    ASSERT_EQ(S_OK, driver.PutPropertyByName(L"Name", &name));
    ASSERT_EQ(S_OK, driver.GetPropertyByName(L"Name", &result));
    EXPECT_STREQ(L"Nowa", result.bstrVal);
    CComVariant params[] = {CComVariant(2), CComVariant(40)};  // reversed: 40 + 2
    ASSERT_EQ(S_OK, driver.InvokeN(L"Add", params, 2, &result));
    EXPECT_EQ(42, result.lVal);
}

TEST_F(DispatchTest, TypeInfoNamesAndCallsTheMembers)
{
    UINT count = 0;
    ASSERT_EQ(S_OK, m_disp->GetTypeInfoCount(&count));
    EXPECT_EQ(1u, count);
    ITypeInfoPtr info;
    EXPECT_EQ(DISP_E_BADINDEX, m_disp->GetTypeInfo(1, LOCALE_USER_DEFAULT, &info));
    ASSERT_EQ(S_OK, m_disp->GetTypeInfo(0, LOCALE_USER_DEFAULT, &info));

    BSTR name = nullptr;
    UINT n = 0;
    ASSERT_EQ(S_OK, info->GetNames(3, &name, 1, &n));
    EXPECT_STREQ(L"Greet", name);
    SysFreeString(name);
    EXPECT_EQ(TYPE_E_ELEMENTNOTFOUND, info->GetNames(999, &name, 1, &n));

    _COM_SMARTPTR_TYPEDEF(ITqxTestObject, __uuidof(ITqxTestObject));
    ITqxTestObjectPtr object(m_disp);
    _variant_t who(L"Ewa");
    DISPPARAMS dp{&who, nullptr, 1, 0};
    _variant_t result;
    ASSERT_EQ(S_OK, info->Invoke(static_cast<ITqxTestObject*>(object), 3, DISPATCH_METHOD, &dp, &result, nullptr,
                                 nullptr));
    EXPECT_STREQ(L"Witaj, Ewa!", result.bstrVal);
    TYPEATTR* attr = reinterpret_cast<TYPEATTR*>(1);
    EXPECT_EQ(E_NOTIMPL, info->GetTypeAttr(&attr));
    EXPECT_EQ(nullptr, attr);
}

// ---------------------------------------------------------------------------
// Events

// A sink of ITqxTestEvents that records what it hears.
class EventSink final : public tqxtest::StackDispatch<ITqxTestEvents> {
public:
    HRESULT Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* dp, VARIANT*, EXCEPINFO*, UINT*) override
    {
        if (id == DISPID_TQXTEST_PINGED && dp->cArgs == 1)
            heard.push_back(dp->rgvarg[0].lVal);
        return S_OK;
    }
    std::vector<LONG> heard;
};

TEST_F(DispatchTest, ConnectionPointsDeliverEventsToAdvisedSinks)
{
    _COM_SMARTPTR_TYPEDEF(ITqxTestObject, __uuidof(ITqxTestObject));
    ITqxTestObjectPtr object(m_disp);
    IConnectionPointContainerPtr container(m_disp);
    ASSERT_TRUE(container);
    IConnectionPointPtr point;
    EXPECT_EQ(CONNECT_E_NOCONNECTION, container->FindConnectionPoint(IID_IPersist, &point));
    ASSERT_EQ(S_OK, container->FindConnectionPoint(__uuidof(ITqxTestEvents), &point));
    IID iid;
    point->GetConnectionInterface(&iid);
    EXPECT_EQ(__uuidof(ITqxTestEvents), iid);
    IConnectionPointContainerPtr back;
    ASSERT_EQ(S_OK, point->GetConnectionPointContainer(&back));
    EXPECT_TRUE(back == container);

    EventSink first, second;
    DWORD c1 = 0, c2 = 0;
    ASSERT_EQ(S_OK, point->Advise(&first, &c1));
    ASSERT_EQ(S_OK, AtlAdvise(object, &second, __uuidof(ITqxTestEvents), &c2));
    EXPECT_NE(c1, c2);
    object->Ping(7);

    IEnumConnectionsPtr connections;
    ASSERT_EQ(S_OK, point->EnumConnections(&connections));
    CONNECTDATA data[3];
    ULONG fetched = 0;
    EXPECT_EQ(S_FALSE, connections->Next(3, data, &fetched));
    ASSERT_EQ(2u, fetched);
    for (ULONG i = 0; i < fetched; ++i)
        data[i].pUnk->Release();
    connections = nullptr;  // the enumerator holds the sinks too

    ASSERT_EQ(S_OK, point->Unadvise(c1));
    EXPECT_EQ(CONNECT_E_NOCONNECTION, point->Unadvise(c1));
    EXPECT_EQ(CONNECT_E_NOCONNECTION, point->Unadvise(12345));
    object->Ping(8);
    EXPECT_EQ(std::vector<LONG>{7}, first.heard);
    EXPECT_EQ((std::vector<LONG>{7, 8}), second.heard);
    ASSERT_EQ(S_OK, AtlUnadvise(object, __uuidof(ITqxTestEvents), c2));
    EXPECT_EQ(1u, first.refs);
    EXPECT_EQ(1u, second.refs);

    // A sink without the event interface cannot connect.
    ICreateErrorInfoPtr notASink;
    CreateErrorInfo(&notASink);
    DWORD c3 = 99;
    EXPECT_EQ(CONNECT_E_CANNOTCONNECT, point->Advise(notASink, &c3));
    EXPECT_EQ(0u, c3);

    IEnumConnectionPointsPtr points;
    ASSERT_EQ(S_OK, container->EnumConnectionPoints(&points));
    IConnectionPoint* p = nullptr;
    ASSERT_EQ(S_OK, points->Next(1, &p, nullptr));
    EXPECT_TRUE(point == p);
    p->Release();
    EXPECT_EQ(S_FALSE, points->Next(1, &p, nullptr));
}

} // namespace
