// The compiler's COM support: _com_ptr_t's query and error rules, _bstr_t
// sharing and conversions, _variant_t construction and extraction.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "ComTestRegistry.h"
#include "module/TestInterfaces.h"
#include "platform/com/Atl.h"
#include "platform/com/ComSupport.h"

namespace {

_COM_SMARTPTR_TYPEDEF(ITqxTestObject, __uuidof(ITqxTestObject));
_COM_SMARTPTR_TYPEDEF(ITqxTestPlain, __uuidof(ITqxTestPlain));

// An object whose QueryInterface fails with a chosen HRESULT for IStream.
class Picky final : public IPersist {
public:
    explicit Picky(HRESULT streamResult) : m_streamResult(streamResult) {}
    HRESULT QueryInterface(REFIID riid, void** ppv) override
    {
        *ppv = nullptr;
        if (riid == IID_IUnknown || riid == IID_IPersist) {
            *ppv = static_cast<IPersist*>(this);
            AddRef();
            return S_OK;
        }
        return riid == IID_IStream ? m_streamResult : E_NOINTERFACE;
    }
    ULONG AddRef() override { return ++m_refs; }
    ULONG Release() override { return --m_refs; }  // lives on the stack
    HRESULT GetClassID(CLSID* p) override
    {
        *p = GUID_NULL;
        return S_OK;
    }
    ULONG m_refs = 1;
    HRESULT m_streamResult;
};

TEST(ComPtr, AssignmentFromAnotherInterfaceQueries)
{
    Picky noStream(E_NOINTERFACE);
    {
        IPersistPtr persist(&noStream);
        EXPECT_EQ(2u, noStream.m_refs);
        IUnknownPtr unk = persist;  // query for IUnknown
        EXPECT_TRUE(unk);
        EXPECT_EQ(3u, noStream.m_refs);
        IStreamPtr stream = persist;  // E_NOINTERFACE: just null
        EXPECT_FALSE(stream);
        stream = unk;
        EXPECT_FALSE(stream);
        EXPECT_TRUE(unk == persist.GetInterfacePtr());
        EXPECT_FALSE(unk == stream.GetInterfacePtr());
    }
    EXPECT_EQ(1u, noStream.m_refs);

    Picky broken(E_UNEXPECTED);
    IPersistPtr persist(&broken);
    try {
        IStreamPtr stream(persist);
        FAIL() << "no exception";
    } catch (const _com_error& e) {
        EXPECT_EQ(E_UNEXPECTED, e.Error());
    }
    IStreamPtr stream;
    EXPECT_THROW(stream = persist, _com_error);
    EXPECT_FALSE(stream);
}

TEST(ComPtr, NullPointerUseRaisesEPointer)
{
    IPersistPtr p;
    try {
        p->GetClassID(nullptr);
        FAIL() << "no exception";
    } catch (const _com_error& e) {
        EXPECT_EQ(E_POINTER, e.Error());
    }
    EXPECT_THROW(p.Release(), _com_error);
    EXPECT_THROW(IPersistPtr(5), _com_error);  // only 0 is a null pointer
    EXPECT_TRUE(p == nullptr);
    EXPECT_TRUE(p == 0);
}

TEST(ComPtr, AttachDetachAndAddressOf)
{
    Picky object(E_NOINTERFACE);
    IPersistPtr p;
    p.Attach(&object);  // takes over a reference without AddRef
    EXPECT_EQ(1u, object.m_refs);
    object.AddRef();
    IPersist* raw = p.Detach();
    EXPECT_EQ(&object, raw);
    EXPECT_FALSE(p);
    p.Attach(raw, true);
    EXPECT_EQ(3u, object.m_refs);
    IPersist** slot = &p;  // releases what p held
    EXPECT_EQ(2u, object.m_refs);
    EXPECT_EQ(nullptr, *slot);
    object.m_refs = 1;
}

class ComPtrModuleTest : public tqxtest::ComModuleTest {};

TEST_F(ComPtrModuleTest, CreatesByProgIdOrClsidAndRaisesWhenItCannot)
{
    ITqxTestObjectPtr byProgId(TQXTEST_OBJECT_PROGID);
    ASSERT_TRUE(byProgId);
    LONG sum = 0;
    EXPECT_EQ(S_OK, byProgId->Add(2, 3, &sum));
    EXPECT_EQ(5, sum);

    ITqxTestObjectPtr byClsid(__uuidof(TqxTestObject));
    EXPECT_TRUE(byClsid);
    ITqxTestObjectPtr byText;
    EXPECT_EQ(S_OK, byText.CreateInstance("{6F1C2A8E-3B4D-4E5F-9A7B-1C2D3E4F5A71}"));
    EXPECT_TRUE(byText);
    EXPECT_FALSE(byProgId == byClsid);  // two objects

    // The class exists but lacks the interface: null, no exception.
    ITqxTestObjectPtr wrong(TQXTEST_PLAIN_PROGID);
    EXPECT_FALSE(wrong);
    EXPECT_EQ(E_NOINTERFACE, wrong.CreateInstance(TQXTEST_PLAIN_PROGID));

    try {
        ITqxTestPlainPtr missing(L"TqxTest.NoSuchClass");
        FAIL() << "no exception";
    } catch (const _com_error& e) {
        EXPECT_EQ(CO_E_CLASSSTRING, e.Error());
    }
    EXPECT_EQ(CO_E_CLASSSTRING, wrong.CreateInstance(L"{bad}"));
}

TEST_F(ComPtrModuleTest, VariantsCarryObjectsIntoSmartPointers)
{
    ITqxTestObjectPtr object(TQXTEST_OBJECT_PROGID);
    _variant_t v(static_cast<IDispatch*>(object));
    EXPECT_EQ(VT_DISPATCH, v.vt);
    ITqxTestObjectPtr back(v);
    EXPECT_TRUE(back == object);
    ITqxTestPlainPtr none(v);
    EXPECT_FALSE(none);
    EXPECT_THROW(ITqxTestObjectPtr(_variant_t(5)), _com_error);
}

// ---------------------------------------------------------------------------
// _bstr_t

TEST(BstrT, SharesTextAndConvertsUtf8)
{
    _bstr_t empty;
    EXPECT_EQ(0u, empty.length());
    EXPECT_TRUE(!empty);
    EXPECT_EQ(nullptr, static_cast<const wchar_t*>(empty));
    EXPECT_TRUE(empty == _bstr_t(L""));

    _bstr_t a("Zażółć gęślą jaźń");
    EXPECT_EQ(17u, a.length());
    EXPECT_STREQ(L"Zażółć gęślą jaźń", static_cast<const wchar_t*>(a));
    _bstr_t b = a;
    EXPECT_EQ(static_cast<const wchar_t*>(a), static_cast<const wchar_t*>(b));  // shared
    EXPECT_STREQ("Zażółć gęślą jaźń", static_cast<const char*>(b));

    b += L" – koniec";
    EXPECT_STREQ(L"Zażółć gęślą jaźń", static_cast<const wchar_t*>(a));  // a unchanged
    EXPECT_STREQ("Zażółć gęślą jaźń – koniec", static_cast<const char*>(b));
    EXPECT_TRUE(L"x" + _bstr_t("y") == L"xy");
    EXPECT_TRUE(_bstr_t(L"a") < _bstr_t(L"b"));
    EXPECT_TRUE(_bstr_t(L"ab") > _bstr_t(L"a"));
}

TEST(BstrT, OwnershipTransfers)
{
    BSTR raw = SysAllocString(L"tekst");
    _bstr_t owner(raw, false);  // takes over
    EXPECT_EQ(raw, static_cast<const wchar_t*>(owner));
    _bstr_t sharer = owner;
    BSTR copy = owner.copy();
    EXPECT_NE(raw, copy);
    EXPECT_STREQ(L"tekst", copy);
    SysFreeString(copy);

    BSTR detached = owner.Detach();  // shared: the caller gets a copy
    EXPECT_STREQ(L"tekst", detached);
    EXPECT_EQ(0u, owner.length());
    EXPECT_STREQ(L"tekst", static_cast<const wchar_t*>(sharer));
    SysFreeString(detached);

    BSTR* out = sharer.GetAddress();
    EXPECT_EQ(nullptr, *out);
    *out = SysAllocString(L"nowy");
    EXPECT_STREQ(L"nowy", static_cast<const wchar_t*>(sharer));
    sharer.Attach(SysAllocString(L"inny"));
    EXPECT_EQ(4u, sharer.length());
}

// ---------------------------------------------------------------------------
// _variant_t

TEST(VariantT, PicksTheVariantTypeFromTheCppType)
{
    struct Case {
        _variant_t v;
        VARTYPE vt;
    };
    CY cy;
    cy.int64 = 12345;
    const Case cases[] = {
        {_variant_t(static_cast<LONG>(7)), VT_I4},
        {_variant_t(static_cast<short>(7)), VT_I2},
        {_variant_t(static_cast<short>(-1), VT_BOOL), VT_BOOL},
        {_variant_t(static_cast<__int64>(7)), VT_I8},
        {_variant_t(7.5), VT_R8},
        {_variant_t(45000.5, VT_DATE), VT_DATE},
        {_variant_t(1.5f), VT_R4},
        {_variant_t(true), VT_BOOL},
        {_variant_t(L"tekst"), VT_BSTR},
        {_variant_t("tekst"), VT_BSTR},
        {_variant_t(_bstr_t(L"tekst")), VT_BSTR},
        {_variant_t(cy), VT_CY},
        {_variant_t(static_cast<BYTE>(7)), VT_UI1},
        {_variant_t(static_cast<ULONG>(7)), VT_UI4},
        {_variant_t(DISP_E_PARAMNOTFOUND, VT_ERROR), VT_ERROR},
        {_variant_t(), VT_EMPTY},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.vt, c.v.vt);
    EXPECT_THROW(_variant_t(1, VT_BSTR), _com_error);
}

enum Small { kTwo = 2 };

// C++ long means the system's 32-bit long: VT_I4 as on Windows, a value
// beyond 32 bits refused; __int64 / LONGLONG stay VT_I8.
TEST(VariantT, LongIsThirtyTwoBits)
{
    struct Case {
        const char* what;
        std::function<_variant_t()> make;
        HRESULT hr;
        VARTYPE vt;
        LONGLONG value;
    };
    const Case cases[] = {
        {"0L", [] { return _variant_t(0L); }, S_OK, VT_I4, 0},
        {"(long)enum", [] { return _variant_t(static_cast<long>(kTwo)); }, S_OK, VT_I4, 2},
        {"long min", [] { return _variant_t(static_cast<long>(INT32_MIN)); }, S_OK, VT_I4, INT32_MIN},
        {"long max", [] { return _variant_t(static_cast<long>(INT32_MAX)); }, S_OK, VT_I4, INT32_MAX},
        {"long beyond", [] { return _variant_t(static_cast<long>(INT32_MAX) + 1); }, DISP_E_OVERFLOW, 0, 0},
        {"long below", [] { return _variant_t(static_cast<long>(INT32_MIN) - 1); }, DISP_E_OVERFLOW, 0, 0},
        {"long as error", [] { return _variant_t(static_cast<long>(E_FAIL), VT_ERROR); }, S_OK, VT_ERROR, E_FAIL},
        {"long as bool", [] { return _variant_t(5L, VT_BOOL); }, S_OK, VT_BOOL, VARIANT_TRUE},
        {"long as text", [] { return _variant_t(5L, VT_BSTR); }, E_INVALIDARG, 0, 0},
        {"unsigned long", [] { return _variant_t(7UL); }, S_OK, VT_UI4, 7},
        {"unsigned long beyond", [] { return _variant_t(static_cast<unsigned long>(UINT32_MAX) + 1); },
         DISP_E_OVERFLOW, 0, 0},
        {"__int64", [] { return _variant_t(static_cast<__int64>(1) << 40); }, S_OK, VT_I8, 1LL << 40},
        {"LONGLONG", [] { return _variant_t(static_cast<LONGLONG>(-7)); }, S_OK, VT_I8, -7},
        {"long long", [] { return _variant_t(7LL); }, S_OK, VT_I8, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HRESULT hr = S_OK;
        _variant_t v;
        try {
            v = c.make();
        } catch (const _com_error& e) {
            hr = e.Error();
        }
        ASSERT_EQ(c.hr, hr);
        if (FAILED(hr))
            continue;
        EXPECT_EQ(c.vt, v.vt);
        if (v.vt == VT_ERROR) {
            EXPECT_EQ(c.value, v.scode);
            continue;
        }
        _variant_t n(v);
        n.ChangeType(VT_I8);
        EXPECT_EQ(c.value, n.llVal);
    }
    // Reading a long goes through VT_I4 too.
    EXPECT_EQ(-5L, static_cast<long>(_variant_t(L"-5")));
    EXPECT_EQ(7UL, static_cast<unsigned long>(_variant_t(7)));
    EXPECT_THROW((void)static_cast<long>(_variant_t(static_cast<LONGLONG>(1) << 40)), _com_error);
    EXPECT_EQ(1LL << 40, static_cast<long long>(_variant_t(static_cast<LONGLONG>(1) << 40)));
}

TEST(VariantT, ExtractsWithConversionAndRaisesWhenItCannot)
{
    _variant_t number(L"42");
    LONG l = number;
    EXPECT_EQ(42, l);
    double d = _variant_t(static_cast<LONG>(3));
    EXPECT_DOUBLE_EQ(3.0, d);
    bool b = _variant_t(static_cast<LONG>(5));
    EXPECT_TRUE(b);
    _bstr_t s = _variant_t(static_cast<LONG>(12));
    EXPECT_TRUE(s == L"12");
    EXPECT_TRUE(static_cast<bool>(_variant_t(true)));

    EXPECT_THROW((void)static_cast<LONG>(_variant_t(L"nie liczba")), _com_error);
    EXPECT_THROW((void)static_cast<short>(_variant_t(static_cast<LONG>(100000))), _com_error);
    _variant_t null;
    null.vt = VT_NULL;
    EXPECT_THROW((void)static_cast<LONG>(null), _com_error);

    _variant_t v(static_cast<LONG>(7));
    v.ChangeType(VT_BSTR);
    EXPECT_EQ(VT_BSTR, v.vt);
    EXPECT_STREQ(L"7", v.bstrVal);
    EXPECT_THROW(v.ChangeType(VT_DISPATCH), _com_error);
}

TEST(VariantT, CopiesOwnAndTransfer)
{
    _variant_t a(L"tekst");
    _variant_t b = a;
    EXPECT_NE(a.bstrVal, b.bstrVal);
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a == _variant_t(L"inny"));
    EXPECT_FALSE(_variant_t(static_cast<LONG>(1)) == _variant_t(static_cast<short>(1)));

    VARIANT raw = a.Detach();
    EXPECT_EQ(VT_EMPTY, a.vt);
    _variant_t c;
    c.Attach(raw);
    EXPECT_EQ(VT_EMPTY, raw.vt);
    EXPECT_STREQ(L"tekst", c.bstrVal);

    c = static_cast<LONG>(5);
    EXPECT_EQ(VT_I4, c.vt);
    c.Clear();
    EXPECT_EQ(VT_EMPTY, c.vt);
}

} // namespace
