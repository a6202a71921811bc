// IDispatch by name, for scripts and automation clients, and the dispatch
// tables that let IDispatchImpl serve an interface without a type library.
//
// A dispatch table is declared once per dual interface, next to the
// interface, as a type library would describe it:
//
//     TQX_BEGIN_DISP_TABLE(IFoo)
//         TQX_DISP_METHOD(L"Add", 1, &IFoo::Add)          // HRESULT Add(LONG a, LONG b, LONG* pResult)
//         TQX_DISP_PROPGET(L"Name", 2, &IFoo::get_Name)   // HRESULT get_Name(BSTR* p)
//         TQX_DISP_PROPPUT(L"Name", 2, &IFoo::put_Name)   // HRESULT put_Name(BSTR s)
//         TQX_DISP_PROPGET_VT(L"Visible", 3, &IFoo::get_Visible, VT_BOOL)
//     TQX_END_DISP_TABLE()
//
// Arguments are converted with VariantChangeType to the parameter types; the
// last parameter of a method or property getter that is a pointer to a value
// (LONG*, BSTR*, VARIANT*, IDispatch**, ...) is the [out, retval] result.
// VARIANT_BOOL and DATE share their C++ types with SHORT and double, so a
// result of those types names its variant type with the _VT forms.
#pragma once

#include <cstdint>

#include <cwctype>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/com/OaIdl.h"

namespace tqx {

// ---------------------------------------------------------------------------
// Calls by name on any IDispatch

// Calls the member `name`. args are in natural order (the first argument
// first); flags is DISPATCH_METHOD, DISPATCH_PROPERTYGET (with either, both may
// be given), DISPATCH_PROPERTYPUT or DISPATCH_PROPERTYPUTREF (the value is the
// last argument). result may be null; otherwise it must be an initialised
// VARIANT, whose old value is cleared first (so a reused variant leaks
// nothing). DISP_E_UNKNOWNNAME when the object does not know the name.
PLATFORM_API HRESULT DispInvokeByName(IDispatch* disp, LPCOLESTR name, WORD flags, const VARIANT* args, UINT cArgs,
                                      VARIANT* result, EXCEPINFO* excepInfo = nullptr);
PLATFORM_API HRESULT DispInvoke(IDispatch* disp, DISPID dispid, WORD flags, const VARIANT* args, UINT cArgs,
                                VARIANT* result, EXCEPINFO* excepInfo = nullptr);
PLATFORM_API HRESULT DispGetIDOfName(IDispatch* disp, LPCOLESTR name, DISPID* dispid);
PLATFORM_API HRESULT DispGetProperty(IDispatch* disp, LPCOLESTR name, VARIANT* result);
PLATFORM_API HRESULT DispPutProperty(IDispatch* disp, LPCOLESTR name, const VARIANT& value);

// Frees the strings of an EXCEPINFO and zeroes it.
PLATFORM_API void ClearExcepInfo(EXCEPINFO* excepInfo);

// Case-insensitive comparison of member names.
PLATFORM_API bool DispNamesEqual(LPCOLESTR a, LPCOLESTR b);

// ---------------------------------------------------------------------------
// Dispatch tables

struct DispMember {
    const wchar_t* name;
    DISPID dispid;
    WORD kind;        // DISPATCH_METHOD, _PROPERTYGET, _PROPERTYPUT or _PROPERTYPUTREF
    UINT cParams;     // in-parameters, the result not counted
    VARTYPE vtResult; // variant type of the result, 0 for the natural one
    // Converts the arguments and calls the member on pItf (the interface).
    // *called is set once the member itself ran; until then a failure is a
    // conversion failure at *argErr.
    HRESULT (*invoke)(void* pItf, DISPPARAMS* params, VARIANT* result, UINT* argErr, bool* called, VARTYPE vtResult);
};

template <class I>
struct DispTypeInfo {
    // Interfaces without a table offer no members.
    static const DispMember* Members()
    {
        static const DispMember none[] = {{nullptr, 0, 0, 0, 0, nullptr}};
        return none;
    }
};

// Looks up a member for Invoke; DISP_E_MEMBERNOTFOUND when the id is unknown
// or has no member of the requested kind.
PLATFORM_API HRESULT DispFindMember(const DispMember* members, DISPID dispid, WORD flags, const DispMember** found);
// IDispatch::GetIDsOfNames over a table.
PLATFORM_API HRESULT DispTableGetIDsOfNames(const DispMember* members, LPOLESTR* rgszNames, UINT cNames, DISPID* rgDispId);
// IDispatch::Invoke over a table: checks the call, converts, calls, and turns
// a failed member into DISP_E_EXCEPTION with the error info in *pExcepInfo
// when the caller gave one.
PLATFORM_API HRESULT DispTableInvoke(const DispMember* members, void* pItf, DISPID dispid, REFIID riid, WORD wFlags,
                                     DISPPARAMS* pDispParams, VARIANT* pVarResult, EXCEPINFO* pExcepInfo,
                                     UINT* puArgErr);

// A minimal ITypeInfo over a table: GetNames, GetIDsOfNames, Invoke and
// GetDocumentation work; what needs a type library (type attributes,
// function descriptions) answers E_NOTIMPL.
PLATFORM_API HRESULT DispTableTypeInfo(const DispMember* members, ITypeInfo** ppTInfo);

namespace disp {

template <class T>
struct MemberFn;
template <class C, class... A>
struct MemberFn<HRESULT (C::*)(A...)> {
    using Class = C;
    using Args = std::tuple<A...>;
    static constexpr size_t N = sizeof...(A);
};

template <class T>
constexpr bool IsInterface = std::is_base_of_v<IUnknown, std::remove_cv_t<T>>;

// A pointer parameter that receives a value (not a BSTR in-parameter, not an
// interface in-parameter, not a pointer to const).
template <class T>
constexpr bool IsOutType = std::is_pointer_v<T> && !std::is_const_v<std::remove_pointer_t<T>> &&
                           !std::is_same_v<T, BSTR> && !IsInterface<std::remove_pointer_t<T>>;

template <class T>
constexpr VARTYPE ScalarVt()
{
    if constexpr (std::is_same_v<T, bool>)
        return VT_BOOL;
    else if constexpr (std::is_same_v<T, char> || std::is_same_v<T, signed char>)
        return VT_I1;
    else if constexpr (std::is_same_v<T, unsigned char>)
        return VT_UI1;
    else if constexpr (std::is_same_v<T, short>)
        return VT_I2;
    else if constexpr (std::is_same_v<T, unsigned short>)
        return VT_UI2;
    else if constexpr (std::is_same_v<T, int>)
        return VT_I4;
    else if constexpr (std::is_same_v<T, unsigned int>)
        return VT_UI4;
    // C++ long is the system's 32-bit long (it is 64-bit here); __int64 is long long.
    else if constexpr (std::is_same_v<T, long>)
        return VT_I4;
    else if constexpr (std::is_same_v<T, unsigned long>)
        return VT_UI4;
    else if constexpr (std::is_same_v<T, long long>)
        return VT_I8;
    else if constexpr (std::is_same_v<T, unsigned long long>)
        return VT_UI8;
    else if constexpr (std::is_same_v<T, float>)
        return VT_R4;
    else if constexpr (std::is_same_v<T, double>)
        return VT_R8;
    else if constexpr (std::is_same_v<T, CY>)
        return VT_CY;
    else if constexpr (std::is_same_v<T, DECIMAL>)
        return VT_DECIMAL;
    else
        return VT_EMPTY;
}

template <class T>
T ScalarFrom(const VARIANT& v)
{
    if constexpr (std::is_same_v<T, bool>)
        return v.boolVal != VARIANT_FALSE;
    else if constexpr (std::is_same_v<T, char> || std::is_same_v<T, signed char>)
        return static_cast<T>(v.cVal);
    else if constexpr (std::is_same_v<T, unsigned char>)
        return v.bVal;
    else if constexpr (std::is_same_v<T, short>)
        return v.iVal;
    else if constexpr (std::is_same_v<T, unsigned short>)
        return v.uiVal;
    else if constexpr (std::is_same_v<T, int>)
        return v.lVal;
    else if constexpr (std::is_same_v<T, unsigned int>)
        return v.ulVal;
    else if constexpr (std::is_same_v<T, long>)
        return v.lVal;
    else if constexpr (std::is_same_v<T, unsigned long>)
        return v.ulVal;
    else if constexpr (std::is_same_v<T, long long>)
        return v.llVal;
    else if constexpr (std::is_same_v<T, unsigned long long>)
        return v.ullVal;
    else if constexpr (std::is_same_v<T, float>)
        return v.fltVal;
    else if constexpr (std::is_same_v<T, double>)
        return v.dblVal;
    else if constexpr (std::is_same_v<T, CY>)
        return v.cyVal;
    else if constexpr (std::is_same_v<T, DECIMAL>) {
        DECIMAL d = v.decVal;
        d.wReserved = 0;
        return d;
    }
}

// DISP_E_OVERFLOW for a long beyond the 32 bits of its VT_I4 / VT_UI4.
template <class T>
HRESULT ScalarTo(VARIANT& v, const T& value)
{
    if constexpr (std::is_same_v<T, long>) {
        if (value < INT32_MIN || value > INT32_MAX)
            return DISP_E_OVERFLOW;
    } else if constexpr (std::is_same_v<T, unsigned long>) {
        if (value > UINT32_MAX)
            return DISP_E_OVERFLOW;
    }
    v.vt = ScalarVt<T>();
    if constexpr (std::is_same_v<T, bool>)
        v.boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
    else if constexpr (std::is_same_v<T, char> || std::is_same_v<T, signed char>)
        v.cVal = static_cast<CHAR>(value);
    else if constexpr (std::is_same_v<T, unsigned char>)
        v.bVal = value;
    else if constexpr (std::is_same_v<T, short>)
        v.iVal = value;
    else if constexpr (std::is_same_v<T, unsigned short>)
        v.uiVal = value;
    else if constexpr (std::is_same_v<T, int>)
        v.lVal = value;
    else if constexpr (std::is_same_v<T, unsigned int>)
        v.ulVal = value;
    else if constexpr (std::is_same_v<T, long>)
        v.lVal = static_cast<LONG>(value);
    else if constexpr (std::is_same_v<T, unsigned long>)
        v.ulVal = static_cast<ULONG>(value);
    else if constexpr (std::is_same_v<T, long long>)
        v.llVal = value;
    else if constexpr (std::is_same_v<T, unsigned long long>)
        v.ullVal = value;
    else if constexpr (std::is_same_v<T, float>)
        v.fltVal = value;
    else if constexpr (std::is_same_v<T, double>)
        v.dblVal = value;
    else if constexpr (std::is_same_v<T, CY>)
        v.cyVal = value;
    else if constexpr (std::is_same_v<T, DECIMAL>) {
        v.decVal = value;
        v.vt = VT_DECIMAL;
    }
    return S_OK;
}

// An argument converted for an in-parameter of type T; owns what it made.
template <class T, class Enable = void>
struct InArg {
    static_assert(ScalarVt<T>() != VT_EMPTY, "parameter type not supported by dispatch tables");
    VARIANT v;
    InArg() { VariantInit(&v); }
    ~InArg() { VariantClear(&v); }
    HRESULT Load(VARIANT* src) { return VariantChangeType(&v, src, 0, ScalarVt<T>()); }
    T Get() const { return ScalarFrom<T>(v); }
};

template <class T>
struct InArg<T, std::enable_if_t<std::is_same_v<T, BSTR> || std::is_same_v<T, const wchar_t*>>> {
    VARIANT v;
    InArg() { VariantInit(&v); }
    ~InArg() { VariantClear(&v); }
    HRESULT Load(VARIANT* src) { return VariantChangeType(&v, src, 0, VT_BSTR); }
    T Get() const { return v.bstrVal; }
};

template <>
struct InArg<VARIANT> {
    VARIANT v;
    InArg() { VariantInit(&v); }
    ~InArg() { VariantClear(&v); }
    HRESULT Load(VARIANT* src) { return VariantCopyInd(&v, src); }
    VARIANT Get() const { return v; }
};

// [in] VARIANT*: the caller's own variant (followed through a VT_BYREF|VT_VARIANT).
template <>
struct InArg<VARIANT*> {
    VARIANT* p = nullptr;
    HRESULT Load(VARIANT* src)
    {
        p = src->vt == (VT_BYREF | VT_VARIANT) ? src->pvarVal : src;
        return S_OK;
    }
    VARIANT* Get() const { return p; }
};
template <>
struct InArg<const VARIANT*> : InArg<VARIANT*> {};

template <class T>
struct InArg<T*, std::enable_if_t<IsInterface<T>>> {
    T* p = nullptr;
    ~InArg()
    {
        if (p)
            p->Release();
    }
    HRESULT Load(VARIANT* src)
    {
        const VARIANT* s = src->vt == (VT_BYREF | VT_VARIANT) ? src->pvarVal : src;
        IUnknown* unk = nullptr;
        switch (s->vt) {
        case VT_EMPTY:
        case VT_NULL:
            return S_OK;
        case VT_UNKNOWN:
        case VT_DISPATCH:
            unk = s->punkVal;
            break;
        case VT_UNKNOWN | VT_BYREF:
        case VT_DISPATCH | VT_BYREF:
            unk = s->ppunkVal ? *s->ppunkVal : nullptr;
            break;
        default:
            return DISP_E_TYPEMISMATCH;
        }
        if (!unk)
            return S_OK;
        HRESULT hr = unk->QueryInterface(__uuidof(T), reinterpret_cast<void**>(&p));
        return FAILED(hr) ? DISP_E_TYPEMISMATCH : S_OK;
    }
    T* Get() const { return p; }
};

// The [out, retval] result of type T.
template <class T, class Enable = void>
struct OutArg {
    static_assert(ScalarVt<T>() != VT_EMPTY, "result type not supported by dispatch tables");
    T value{};
    T* Ptr() { return &value; }
    HRESULT Store(VARIANT* result) { return ScalarTo<T>(*result, value); }
};

template <>
struct OutArg<BSTR> {
    BSTR value = nullptr;
    ~OutArg() { SysFreeString(value); }
    BSTR* Ptr() { return &value; }
    HRESULT Store(VARIANT* result)
    {
        result->vt = VT_BSTR;
        result->bstrVal = value ? value : SysAllocString(L"");
        value = nullptr;
        return S_OK;
    }
};

template <>
struct OutArg<VARIANT> {
    VARIANT value;
    OutArg() { VariantInit(&value); }
    ~OutArg() { VariantClear(&value); }
    VARIANT* Ptr() { return &value; }
    HRESULT Store(VARIANT* result)
    {
        *result = value;
        VariantInit(&value);
        return S_OK;
    }
};

template <class T>
struct OutArg<T*, std::enable_if_t<IsInterface<T>>> {
    T* value = nullptr;
    ~OutArg()
    {
        if (value)
            value->Release();
    }
    T** Ptr() { return &value; }
    HRESULT Store(VARIANT* result)
    {
        if constexpr (std::is_base_of_v<IDispatch, T>) {
            result->vt = VT_DISPATCH;
            result->pdispVal = value;
        } else {
            result->vt = VT_UNKNOWN;
            result->punkVal = value;
        }
        value = nullptr;
        return S_OK;
    }
};

template <class I, auto Pmf, WORD Kind>
struct Thunk {
    using Fn = MemberFn<decltype(Pmf)>;
    using Args = typename Fn::Args;
    static constexpr size_t N = Fn::N;

    static constexpr bool HasRetval()
    {
        if constexpr (N == 0 || (Kind != DISPATCH_METHOD && Kind != DISPATCH_PROPERTYGET))
            return false;
        else
            return IsOutType<std::tuple_element_t<N - 1, Args>>;
    }
    static constexpr size_t NIn = HasRetval() ? N - 1 : N;

    static HRESULT Invoke(void* pItf, DISPPARAMS* dp, VARIANT* result, UINT* argErr, bool* called, VARTYPE vtResult)
    {
        return Call(std::make_index_sequence<NIn>{}, static_cast<I*>(pItf), dp, result, argErr, called, vtResult);
    }

    template <size_t... Is>
    static HRESULT Call(std::index_sequence<Is...>, I* itf, DISPPARAMS* dp, VARIANT* result, UINT* argErr,
                        bool* called, VARTYPE vtResult)
    {
        std::tuple<InArg<std::tuple_element_t<Is, Args>>...> ins;
        (void)dp;
        (void)argErr;
        HRESULT hr = S_OK;
        (void)((SUCCEEDED(hr = LoadOne(std::get<Is>(ins), dp, Is, argErr))) && ...);
        if (FAILED(hr))
            return hr;
        *called = true;
        if constexpr (HasRetval()) {
            using R = std::remove_pointer_t<std::tuple_element_t<N - 1, Args>>;
            OutArg<R> out;
            hr = (itf->*Pmf)(std::get<Is>(ins).Get()..., out.Ptr());
            if (SUCCEEDED(hr) && result) {
                if (FAILED(hr = out.Store(result)))
                    return hr;
                if (vtResult && result->vt != vtResult) {
                    HRESULT hc = VariantChangeType(result, result, 0, vtResult);
                    if (FAILED(hc))
                        return hc;
                }
            }
        } else {
            hr = (itf->*Pmf)(std::get<Is>(ins).Get()...);
        }
        return hr;
    }

    template <class A>
    static HRESULT LoadOne(A& arg, DISPPARAMS* dp, size_t i, UINT* argErr)
    {
        const UINT pos = dp->cArgs - 1 - static_cast<UINT>(i);
        HRESULT hr = arg.Load(&dp->rgvarg[pos]);
        if (FAILED(hr)) {
            if (argErr)
                *argErr = pos;
            if (hr != DISP_E_OVERFLOW)
                hr = DISP_E_TYPEMISMATCH;
        }
        return hr;
    }
};

template <class I, auto Pmf, WORD Kind>
constexpr DispMember Entry(const wchar_t* name, DISPID dispid, VARTYPE vtResult = 0)
{
    return DispMember{name, dispid, Kind, static_cast<UINT>(Thunk<I, Pmf, Kind>::NIn), vtResult,
                      &Thunk<I, Pmf, Kind>::Invoke};
}

} // namespace disp
} // namespace tqx

#define TQX_BEGIN_DISP_TABLE(I)                                  \
    template <>                                                  \
    struct tqx::DispTypeInfo<I> {                                \
        typedef I _DispItf;                                      \
        static const ::tqx::DispMember* Members()                \
        {                                                        \
            static const ::tqx::DispMember members[] = {
#define TQX_DISP_METHOD(name, dispid, pmf) ::tqx::disp::Entry<_DispItf, pmf, DISPATCH_METHOD>(name, dispid),
#define TQX_DISP_METHOD_VT(name, dispid, pmf, vt) ::tqx::disp::Entry<_DispItf, pmf, DISPATCH_METHOD>(name, dispid, vt),
#define TQX_DISP_PROPGET(name, dispid, pmf) ::tqx::disp::Entry<_DispItf, pmf, DISPATCH_PROPERTYGET>(name, dispid),
#define TQX_DISP_PROPGET_VT(name, dispid, pmf, vt) \
    ::tqx::disp::Entry<_DispItf, pmf, DISPATCH_PROPERTYGET>(name, dispid, vt),
#define TQX_DISP_PROPPUT(name, dispid, pmf) ::tqx::disp::Entry<_DispItf, pmf, DISPATCH_PROPERTYPUT>(name, dispid),
#define TQX_DISP_PROPPUTREF(name, dispid, pmf) ::tqx::disp::Entry<_DispItf, pmf, DISPATCH_PROPERTYPUTREF>(name, dispid),
#define TQX_END_DISP_TABLE()                     \
    ::tqx::DispMember{nullptr, 0, 0, 0, 0, nullptr} \
    }                                            \
    ;                                            \
    return members;                              \
    }                                            \
    }                                            \
    ;
