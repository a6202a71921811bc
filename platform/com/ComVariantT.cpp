// _variant_t: construction from C++ values, extraction through
// VariantChangeType, and ownership transfer.
#include "platform/com/ComVariantT.h"

#include <cstdint>
#include <cstring>

#include "platform/com/OaIdl.h"

namespace {

void Check(HRESULT hr)
{
    if (FAILED(hr))
        _com_issue_error(hr);
}

} // namespace

_variant_t::_variant_t(const VARIANT& varSrc)
{
    VariantInit(this);
    Check(VariantCopy(this, &varSrc));
}

_variant_t::_variant_t(const VARIANT* pSrc)
{
    VariantInit(this);
    if (!pSrc)
        _com_issue_error(E_POINTER);
    Check(VariantCopy(this, pSrc));
}

_variant_t::_variant_t(const _variant_t& varSrc)
{
    VariantInit(this);
    Check(VariantCopy(this, &varSrc));
}

_variant_t::_variant_t(_variant_t&& varSrc) noexcept
{
    std::memcpy(static_cast<VARIANT*>(this), static_cast<VARIANT*>(&varSrc), sizeof(VARIANT));
    VariantInit(&varSrc);
}

_variant_t::_variant_t(VARIANT& varSrc, bool fCopy)
{
    VariantInit(this);
    if (fCopy) {
        Check(VariantCopy(this, &varSrc));
    } else {
        std::memcpy(static_cast<VARIANT*>(this), &varSrc, sizeof(VARIANT));
        VariantInit(&varSrc);
    }
}

_variant_t::_variant_t(short sSrc, VARTYPE vtSrc)
{
    VariantInit(this);
    if (vtSrc == VT_BOOL) {
        vt = VT_BOOL;
        boolVal = sSrc ? VARIANT_TRUE : VARIANT_FALSE;
    } else if (vtSrc == VT_I2) {
        vt = VT_I2;
        iVal = sSrc;
    } else {
        _com_issue_error(E_INVALIDARG);
    }
}

_variant_t::_variant_t(int lSrc, VARTYPE vtSrc)
{
    VariantInit(this);
    switch (vtSrc) {
    case VT_I4:
        vt = VT_I4;
        lVal = lSrc;
        break;
    case VT_ERROR:
        vt = VT_ERROR;
        scode = lSrc;
        break;
    case VT_BOOL:
        vt = VT_BOOL;
        boolVal = lSrc ? VARIANT_TRUE : VARIANT_FALSE;
        break;
    case VT_INT:
        vt = VT_INT;
        intVal = lSrc;
        break;
    default:
        _com_issue_error(E_INVALIDARG);
    }
}

_variant_t::_variant_t(long lSrc, VARTYPE vtSrc)
{
    VariantInit(this);
    if (vtSrc == VT_BOOL) {
        vt = VT_BOOL;
        boolVal = lSrc ? VARIANT_TRUE : VARIANT_FALSE;
        return;
    }
    if (vtSrc != VT_I4 && vtSrc != VT_ERROR)
        _com_issue_error(E_INVALIDARG);
    if (lSrc < INT32_MIN || lSrc > INT32_MAX)
        _com_issue_error(DISP_E_OVERFLOW);
    vt = vtSrc;
    lVal = static_cast<LONG>(lSrc);
}

_variant_t::_variant_t(long long llSrc)
{
    VariantInit(this);
    vt = VT_I8;
    llVal = llSrc;
}

_variant_t::_variant_t(float fltSrc) noexcept
{
    VariantInit(this);
    vt = VT_R4;
    fltVal = fltSrc;
}

_variant_t::_variant_t(double dblSrc, VARTYPE vtSrc)
{
    VariantInit(this);
    if (vtSrc == VT_DATE) {
        vt = VT_DATE;
        date = dblSrc;
    } else if (vtSrc == VT_R8) {
        vt = VT_R8;
        dblVal = dblSrc;
    } else {
        _com_issue_error(E_INVALIDARG);
    }
}

_variant_t::_variant_t(const CY& cySrc) noexcept
{
    VariantInit(this);
    vt = VT_CY;
    cyVal = cySrc;
}

_variant_t::_variant_t(const _bstr_t& bstrSrc)
{
    VariantInit(this);
    BSTR b = bstrSrc.copy(true);
    if (!b)
        b = SysAllocString(L"");
    if (!b)
        _com_issue_error(E_OUTOFMEMORY);
    vt = VT_BSTR;
    bstrVal = b;
}

_variant_t::_variant_t(const wchar_t* pSrc)
{
    VariantInit(this);
    BSTR b = SysAllocString(pSrc ? pSrc : L"");
    if (!b)
        _com_issue_error(E_OUTOFMEMORY);
    vt = VT_BSTR;
    bstrVal = b;
}

_variant_t::_variant_t(const char* pSrc)
{
    VariantInit(this);
    _bstr_t s(pSrc ? pSrc : "");
    BSTR b = s.copy(true);
    if (!b)
        b = SysAllocString(L"");
    if (!b)
        _com_issue_error(E_OUTOFMEMORY);
    vt = VT_BSTR;
    bstrVal = b;
}

_variant_t::_variant_t(IDispatch* pSrc, bool fAddRef) noexcept
{
    VariantInit(this);
    vt = VT_DISPATCH;
    pdispVal = pSrc;
    if (pSrc && fAddRef)
        reinterpret_cast<IUnknown*>(pSrc)->AddRef();
}

_variant_t::_variant_t(bool boolSrc) noexcept
{
    VariantInit(this);
    vt = VT_BOOL;
    boolVal = boolSrc ? VARIANT_TRUE : VARIANT_FALSE;
}

_variant_t::_variant_t(IUnknown* pSrc, bool fAddRef) noexcept
{
    VariantInit(this);
    vt = VT_UNKNOWN;
    punkVal = pSrc;
    if (pSrc && fAddRef)
        pSrc->AddRef();
}

_variant_t::_variant_t(const DECIMAL& decSrc) noexcept
{
    VariantInit(this);
    decVal = decSrc;
    vt = VT_DECIMAL;
}

_variant_t::_variant_t(BYTE bSrc) noexcept
{
    VariantInit(this);
    vt = VT_UI1;
    bVal = bSrc;
}

_variant_t::_variant_t(char cSrc) noexcept
{
    VariantInit(this);
    vt = VT_I1;
    cVal = cSrc;
}

_variant_t::_variant_t(unsigned short usSrc) noexcept
{
    VariantInit(this);
    vt = VT_UI2;
    uiVal = usSrc;
}

_variant_t::_variant_t(unsigned int ulSrc, VARTYPE vtSrc)
{
    VariantInit(this);
    if (vtSrc == VT_UINT) {
        vt = VT_UINT;
        uintVal = ulSrc;
    } else if (vtSrc == VT_UI4) {
        vt = VT_UI4;
        ulVal = ulSrc;
    } else {
        _com_issue_error(E_INVALIDARG);
    }
}

_variant_t::_variant_t(unsigned long ulSrc)
{
    VariantInit(this);
    if (ulSrc > UINT32_MAX)
        _com_issue_error(DISP_E_OVERFLOW);
    vt = VT_UI4;
    ulVal = static_cast<ULONG>(ulSrc);
}

_variant_t::_variant_t(unsigned long long ullSrc) noexcept
{
    VariantInit(this);
    vt = VT_UI8;
    ullVal = ullSrc;
}

// ---------------------------------------------------------------------------
// Extraction

_variant_t _variant_t::_Converted(VARTYPE target) const
{
    _variant_t out;
    Check(VariantChangeType(&out, this, 0, target));
    return out;
}

_variant_t::operator short() const
{
    return vt == VT_I2 ? iVal : _Converted(VT_I2).iVal;
}

_variant_t::operator int() const
{
    return vt == VT_I4 ? lVal : _Converted(VT_I4).lVal;
}

_variant_t::operator long() const
{
    return vt == VT_I4 ? lVal : _Converted(VT_I4).lVal;
}

_variant_t::operator long long() const
{
    return vt == VT_I8 ? llVal : _Converted(VT_I8).llVal;
}

_variant_t::operator float() const
{
    return vt == VT_R4 ? fltVal : _Converted(VT_R4).fltVal;
}

_variant_t::operator double() const
{
    return vt == VT_R8 ? dblVal : _Converted(VT_R8).dblVal;
}

_variant_t::operator CY() const
{
    return vt == VT_CY ? cyVal : _Converted(VT_CY).cyVal;
}

_variant_t::operator _bstr_t() const
{
    if (vt == VT_BSTR)
        return _bstr_t(bstrVal, true);
    _variant_t c = _Converted(VT_BSTR);
    BSTR b = c.bstrVal;
    c.vt = VT_EMPTY;
    return _bstr_t(b, false);
}

_variant_t::operator IDispatch*() const
{
    IDispatch* p = vt == VT_DISPATCH ? pdispVal : _Converted(VT_DISPATCH).pdispVal;
    if (p)
        reinterpret_cast<IUnknown*>(p)->AddRef();
    return p;
}

_variant_t::operator bool() const
{
    return (vt == VT_BOOL ? boolVal : _Converted(VT_BOOL).boolVal) != VARIANT_FALSE;
}

_variant_t::operator IUnknown*() const
{
    IUnknown* p = vt == VT_UNKNOWN || vt == VT_DISPATCH ? punkVal : _Converted(VT_UNKNOWN).punkVal;
    if (p)
        p->AddRef();
    return p;
}

_variant_t::operator DECIMAL() const
{
    DECIMAL d = vt == VT_DECIMAL ? decVal : _Converted(VT_DECIMAL).decVal;
    d.wReserved = 0;
    return d;
}

_variant_t::operator BYTE() const
{
    return vt == VT_UI1 ? bVal : _Converted(VT_UI1).bVal;
}

_variant_t::operator char() const
{
    return vt == VT_I1 ? cVal : _Converted(VT_I1).cVal;
}

_variant_t::operator unsigned short() const
{
    return vt == VT_UI2 ? uiVal : _Converted(VT_UI2).uiVal;
}

_variant_t::operator unsigned int() const
{
    return vt == VT_UI4 ? ulVal : _Converted(VT_UI4).ulVal;
}

_variant_t::operator unsigned long() const
{
    return vt == VT_UI4 ? ulVal : _Converted(VT_UI4).ulVal;
}

_variant_t::operator unsigned long long() const
{
    return vt == VT_UI8 ? ullVal : _Converted(VT_UI8).ullVal;
}

// ---------------------------------------------------------------------------
// Assignment and ownership

_variant_t& _variant_t::operator=(const VARIANT& varSrc)
{
    if (&varSrc != this)
        Check(VariantCopy(this, &varSrc));
    return *this;
}

_variant_t& _variant_t::operator=(const VARIANT* pSrc)
{
    if (!pSrc)
        _com_issue_error(E_POINTER);
    return *this = *pSrc;
}

_variant_t& _variant_t::operator=(const _variant_t& varSrc)
{
    return *this = static_cast<const VARIANT&>(varSrc);
}

_variant_t& _variant_t::operator=(_variant_t&& varSrc) noexcept
{
    if (&varSrc != this) {
        VariantClear(this);
        std::memcpy(static_cast<VARIANT*>(this), static_cast<VARIANT*>(&varSrc), sizeof(VARIANT));
        VariantInit(&varSrc);
    }
    return *this;
}

bool _variant_t::operator==(const VARIANT& varSrc) const noexcept
{
    if (&varSrc == this)
        return true;
    if (vt != varSrc.vt)
        return false;
    if (vt == VT_EMPTY || vt == VT_NULL)
        return true;
    if (vt == VT_DISPATCH || vt == VT_UNKNOWN)
        return punkVal == varSrc.punkVal;
    HRESULT hr = VarCmp(const_cast<_variant_t*>(this), const_cast<VARIANT*>(&varSrc), LOCALE_USER_DEFAULT, 0);
    return hr == VARCMP_EQ;
}

void _variant_t::Clear()
{
    Check(VariantClear(this));
}

void _variant_t::Attach(VARIANT& varSrc)
{
    Clear();
    std::memcpy(static_cast<VARIANT*>(this), &varSrc, sizeof(VARIANT));
    VariantInit(&varSrc);
}

VARIANT _variant_t::Detach()
{
    VARIANT out;
    std::memcpy(&out, static_cast<VARIANT*>(this), sizeof(VARIANT));
    VariantInit(this);
    return out;
}

VARIANT* _variant_t::GetAddress()
{
    Clear();
    return this;
}

void _variant_t::ChangeType(VARTYPE vartype, const _variant_t* pSrc)
{
    if (!pSrc)
        pSrc = this;
    if (pSrc != this || vt != vartype)
        Check(VariantChangeType(this, pSrc, 0, vartype));
}

void _variant_t::SetString(const char* pSrc)
{
    *this = _variant_t(pSrc);
}
