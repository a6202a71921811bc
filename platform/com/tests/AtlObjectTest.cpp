// ATL-style objects: COM maps (identity, chained and function entries),
// construction and its failures, the class factory's refusals, the module's
// lock count, and the CComBSTR/CComVariant wrappers.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/com/Atl.h"

namespace {

struct IAlpha : IUnknown {
    virtual LONG Alpha() = 0;
};
TQX_INTERFACE_IID(IAlpha, "4B7C9D10-2E3F-4A5B-8C6D-7E8F9A0B1C01")
struct IBeta : IUnknown {
    virtual LONG Beta() = 0;
};
TQX_INTERFACE_IID(IBeta, "4B7C9D10-2E3F-4A5B-8C6D-7E8F9A0B1C02")
struct IGamma : IUnknown {
    virtual LONG Gamma() = 0;
};
TQX_INTERFACE_IID(IGamma, "4B7C9D10-2E3F-4A5B-8C6D-7E8F9A0B1C03")
struct IOffered : IUnknown {};
TQX_INTERFACE_IID(IOffered, "4B7C9D10-2E3F-4A5B-8C6D-7E8F9A0B1C04")
struct IRefused : IUnknown {};
TQX_INTERFACE_IID(IRefused, "4B7C9D10-2E3F-4A5B-8C6D-7E8F9A0B1C05")

int g_finalReleases = 0;

// A base part with a map of its own, reached through COM_INTERFACE_ENTRY_CHAIN.
class CGammaPart : public IGamma {
public:
    BEGIN_COM_MAP(CGammaPart)
        COM_INTERFACE_ENTRY(IGamma)
    END_COM_MAP()
    LONG Gamma() override { return 3; }
};

class CSample : public CComObjectRootEx<CComMultiThreadModel>, public IAlpha, public IBeta, public CGammaPart {
public:
    DECLARE_NOT_AGGREGATABLE(CSample)
    DECLARE_PROTECT_FINAL_CONSTRUCT()
    BEGIN_COM_MAP(CSample)
        COM_INTERFACE_ENTRY(IAlpha)
        COM_INTERFACE_ENTRY(IBeta)
        COM_INTERFACE_ENTRY_FUNC(__uuidof(IOffered), 0, OfferNothing)
        COM_INTERFACE_ENTRY_BREAK(IRefused)
        COM_INTERFACE_ENTRY_CHAIN(CGammaPart)
    END_COM_MAP()

    static HRESULT OfferNothing(void*, REFIID, void**, DWORD_PTR) { return E_NOINTERFACE; }

    HRESULT FinalConstruct()
    {
        // AddRef/Release here must not destroy the object (protected construction).
        IAlpha* self = this;
        self->AddRef();
        self->Release();
        return s_failConstruction;
    }
    void FinalRelease() { ++g_finalReleases; }
    LONG Alpha() override { return 1; }
    LONG Beta() override { return 2; }

    static inline HRESULT s_failConstruction = S_OK;
};

TEST(AtlObject, ComMapGivesOneIdentityAndEveryEntry)
{
    CComObject<CSample>* object = nullptr;
    ASSERT_EQ(S_OK, CComObject<CSample>::CreateInstance(&object));
    object->AddRef();

    CComPtr<IBeta> beta;
    ASSERT_EQ(S_OK, object->QueryInterface(&beta));
    EXPECT_EQ(2, beta->Beta());
    CComPtr<IUnknown> u1, u2;
    object->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&u1));
    beta->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&u2));
    EXPECT_EQ(u1.p, u2.p);
    EXPECT_EQ(static_cast<IUnknown*>(static_cast<IAlpha*>(object)), u1.p);  // the first entry

    CComPtr<IGamma> gamma;
    ASSERT_EQ(S_OK, beta->QueryInterface(&gamma));  // through the chained map
    EXPECT_EQ(3, gamma->Gamma());
    CComQIPtr<IAlpha> alpha(gamma);
    ASSERT_TRUE(alpha);
    EXPECT_EQ(1, alpha->Alpha());

    IUnknown* p = reinterpret_cast<IUnknown*>(1);
    EXPECT_EQ(E_NOINTERFACE, object->QueryInterface(__uuidof(IOffered), reinterpret_cast<void**>(&p)));
    EXPECT_EQ(nullptr, p);
    EXPECT_EQ(E_NOINTERFACE, object->QueryInterface(__uuidof(IRefused), reinterpret_cast<void**>(&p)));
    EXPECT_EQ(E_POINTER, object->QueryInterface(IID_IUnknown, nullptr));

    beta.Release();
    gamma.Release();
    alpha.Release();
    u1.Release();
    u2.Release();
    g_finalReleases = 0;
    EXPECT_EQ(0u, object->Release());
    EXPECT_EQ(1, g_finalReleases);
}

TEST(AtlObject, ObjectsHoldTheModuleLock)
{
    const LONG before = ATL::_AtlModuleLockCount();
    CComPtr<IAlpha> a;
    ASSERT_EQ(S_OK, (CComCreator<CComObject<CSample>>::CreateInstance(nullptr, __uuidof(IAlpha), (void**)&a)));
    EXPECT_EQ(before + 1, ATL::_AtlModuleLockCount());
    a.Release();
    EXPECT_EQ(before, ATL::_AtlModuleLockCount());
}

TEST(AtlObject, FailedConstructionLeavesNothingBehind)
{
    const LONG before = ATL::_AtlModuleLockCount();
    CSample::s_failConstruction = E_OUTOFMEMORY;
    CComObject<CSample>* object = reinterpret_cast<CComObject<CSample>*>(1);
    EXPECT_EQ(E_OUTOFMEMORY, CComObject<CSample>::CreateInstance(&object));
    EXPECT_EQ(nullptr, object);
    IUnknown* p = reinterpret_cast<IUnknown*>(1);
    EXPECT_EQ(E_OUTOFMEMORY, CSample::_CreatorClass::CreateInstance(nullptr, IID_IUnknown, (void**)&p));
    EXPECT_EQ(nullptr, p);
    CSample::s_failConstruction = S_OK;
    EXPECT_EQ(before, ATL::_AtlModuleLockCount());
}

// A class whose construction throws, created through its class factory.
class CThrowing : public CComObjectRootEx<CComSingleThreadModel>, public IAlpha {
public:
    DECLARE_NOT_AGGREGATABLE(CThrowing)
    BEGIN_COM_MAP(CThrowing)
        COM_INTERFACE_ENTRY(IAlpha)
    END_COM_MAP()
    HRESULT FinalConstruct() { _com_issue_error(static_cast<HRESULT>(0x80041732u)); }
    LONG Alpha() override { return 0; }
};

TEST(AtlObject, ClassFactoryRefusesAggregationAndCatchesExceptions)
{
    CComPtr<IClassFactory> factory;
    ASSERT_EQ(S_OK, CComCreator<CComObjectNoLock<CComClassFactory>>::CreateInstance(
                        ATL::_AtlCreatorArg<CThrowing>(), IID_IClassFactory,
                        reinterpret_cast<void**>(&factory)));
    IUnknown* p = reinterpret_cast<IUnknown*>(1);
    EXPECT_EQ(static_cast<HRESULT>(0x80041732u), factory->CreateInstance(nullptr, IID_IUnknown, (void**)&p));
    EXPECT_EQ(nullptr, p);
    EXPECT_EQ(CLASS_E_NOAGGREGATION, factory->CreateInstance(factory, IID_IUnknown, (void**)&p));
    EXPECT_EQ(E_POINTER, factory->CreateInstance(nullptr, IID_IUnknown, nullptr));

    const LONG before = ATL::_AtlModuleLockCount();
    factory->LockServer(TRUE);
    EXPECT_EQ(before + 1, ATL::_AtlModuleLockCount());
    factory->LockServer(FALSE);
    EXPECT_EQ(before, ATL::_AtlModuleLockCount());
}

TEST(AtlObject, EnumVariantCopiesItsItems)
{
    CComObject<CComEnumVariant>* e = nullptr;
    ASSERT_EQ(S_OK, CComObject<CComEnumVariant>::CreateInstance(&e));
    CComPtr<IEnumVARIANT> en(e);
    CComVariant items[] = {CComVariant(L"a"), CComVariant(2), CComVariant(L"c")};
    ASSERT_EQ(S_OK, e->Init(items, items + 3, nullptr));
    items[0] = L"zmienione";

    VARIANT got[2];
    ULONG n = 0;
    ASSERT_EQ(S_OK, en->Next(2, got, &n));
    EXPECT_EQ(2u, n);
    EXPECT_STREQ(L"a", got[0].bstrVal);
    EXPECT_EQ(2, got[1].lVal);
    VariantClear(&got[0]);
    VariantClear(&got[1]);
    CComPtr<IEnumVARIANT> clone;
    ASSERT_EQ(S_OK, en->Clone(&clone));
    EXPECT_EQ(S_FALSE, en->Next(2, got, &n));
    EXPECT_EQ(1u, n);
    VariantClear(&got[0]);
    EXPECT_EQ(S_OK, clone->Next(1, got, nullptr));  // the clone keeps its own position
    EXPECT_STREQ(L"c", got[0].bstrVal);
    VariantClear(&got[0]);
    EXPECT_EQ(S_FALSE, en->Skip(1));
    EXPECT_EQ(S_OK, en->Reset());
    EXPECT_EQ(S_OK, en->Skip(3));
}

TEST(AtlObject, SupportErrorInfoForSeveralInterfaces)
{
    class CBoth : public ISupportErrorInfoImpl<&__uuidof(IAlpha), &__uuidof(IBeta)> {
    public:
        HRESULT QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
        ULONG AddRef() override { return 1; }
        ULONG Release() override { return 1; }
    } both;
    EXPECT_EQ(S_OK, both.InterfaceSupportsErrorInfo(__uuidof(IAlpha)));
    EXPECT_EQ(S_OK, both.InterfaceSupportsErrorInfo(__uuidof(IBeta)));
    EXPECT_EQ(S_FALSE, both.InterfaceSupportsErrorInfo(__uuidof(IGamma)));
}

TEST(AtlWrappers, CComBSTRAndCComVariant)
{
    CComBSTR s("Łódź");
    EXPECT_EQ(4u, s.Length());
    s.Append(L", ul. ");
    s += CComBSTR(L"Piotrkowska");
    EXPECT_STREQ(L"Łódź, ul. Piotrkowska", s);
    s.ToUpper();
    EXPECT_TRUE(s == L"ŁÓDŹ, UL. PIOTRKOWSKA");
    CComBSTR empty;
    EXPECT_TRUE(empty == L"");
    EXPECT_EQ(0u, empty.Length());
    BSTR copy = nullptr;
    ASSERT_EQ(S_OK, s.CopyTo(&copy));
    EXPECT_NE(copy, s.m_str);
    SysFreeString(copy);

    CComVariant v(12);
    EXPECT_EQ(VT_I4, v.vt);
    BSTR text = nullptr;
    ASSERT_EQ(S_OK, v.CopyTo(&text));
    EXPECT_STREQ(L"12", text);
    SysFreeString(text);
    EXPECT_EQ(S_OK, v.ChangeType(VT_R8));
    EXPECT_DOUBLE_EQ(12.0, v.dblVal);
    EXPECT_EQ(DISP_E_TYPEMISMATCH, CComVariant(L"abc").ChangeType(VT_I4));
    EXPECT_TRUE(CComVariant(L"x") == CComVariant("x"));
    EXPECT_TRUE(CComVariant(true).boolVal == VARIANT_TRUE);
}

// C++ long is the system's 32-bit long: VT_I4 (or VT_UI4), a value beyond 32
// bits refused with VT_ERROR DISP_E_OVERFLOW; LONGLONG stays VT_I8.
TEST(AtlWrappers, CComVariantLongIsThirtyTwoBits)
{
    const struct {
        const char* what;
        CComVariant v;
        VARTYPE vt;
        LONGLONG value;  // the value, or the SCODE of VT_ERROR
    } cases[] = {
        {"0L", CComVariant(0L), VT_I4, 0},
        {"long max", CComVariant(static_cast<long>(INT32_MAX)), VT_I4, INT32_MAX},
        {"long beyond", CComVariant(static_cast<long>(INT32_MAX) + 1), VT_ERROR, DISP_E_OVERFLOW},
        {"long as error", CComVariant(static_cast<long>(E_FAIL), VT_ERROR), VT_ERROR, E_FAIL},
        {"unsigned long", CComVariant(7UL), VT_UI4, 7},
        {"unsigned long beyond", CComVariant(static_cast<unsigned long>(UINT32_MAX) + 1), VT_ERROR, DISP_E_OVERFLOW},
        {"LONGLONG", CComVariant(static_cast<LONGLONG>(1) << 40), VT_I8, 1LL << 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.vt, c.v.vt);
        if (c.vt == VT_ERROR) {
            EXPECT_EQ(c.value, c.v.scode);
        } else {
            CComVariant n(c.v);
            ASSERT_EQ(S_OK, n.ChangeType(VT_I8));
            EXPECT_EQ(c.value, n.llVal);
        }
    }
}

} // namespace
