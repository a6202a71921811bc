// Calls by name on IDispatch, and IDispatch served from a dispatch table.
#include "platform/com/Dispatch.h"

#include <new>
#include <vector>

#include "platform/base/PolishText.h"
#include "platform/com/ComInternal.h"

namespace tqx {

namespace {


bool IsPut(WORD flags)
{
    return (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) != 0;
}

} // namespace

bool DispNamesEqual(LPCOLESTR a, LPCOLESTR b)
{
    if (!a || !b)
        return a == b;
    return CompareNoCase(a, b) == 0;
}

void ClearExcepInfo(EXCEPINFO* e)
{
    if (!e)
        return;
    SysFreeString(e->bstrSource);
    SysFreeString(e->bstrDescription);
    SysFreeString(e->bstrHelpFile);
    *e = EXCEPINFO{};
}

HRESULT DispGetIDOfName(IDispatch* disp, LPCOLESTR name, DISPID* dispid)
{
    if (!disp || !name || !dispid)
        return E_INVALIDARG;
    LPOLESTR n = const_cast<LPOLESTR>(name);
    return disp->GetIDsOfNames(IID_NULL, &n, 1, LOCALE_USER_DEFAULT, dispid);
}

HRESULT DispInvoke(IDispatch* disp, DISPID dispid, WORD flags, const VARIANT* args, UINT cArgs, VARIANT* result,
                   EXCEPINFO* excepInfo)
{
    if (!disp || (cArgs && !args))
        return E_INVALIDARG;
    if (IsPut(flags) && cArgs == 0)
        return DISP_E_BADPARAMCOUNT;
    // The callee reads its arguments in reverse order; shallow copies suffice
    // because Invoke never frees its in-arguments.
    std::vector<VARIANT> reversed(cArgs);
    for (UINT i = 0; i < cArgs; ++i)
        reversed[i] = args[cArgs - 1 - i];
    DISPID putId = DISPID_PROPERTYPUT;
    DISPPARAMS dp{reversed.data(), nullptr, cArgs, 0};
    if (IsPut(flags)) {
        dp.rgdispidNamedArgs = &putId;
        dp.cNamedArgs = 1;
    }
    VARIANT ignored;
    VariantInit(&ignored);
    if (result) {
        // The caller's variant may still hold an earlier result.
        HRESULT hc = VariantClear(result);
        if (FAILED(hc))
            return hc;
    } else if (!IsPut(flags)) {
        result = &ignored;
    }
    UINT argErr = 0;
    HRESULT hr = disp->Invoke(dispid, IID_NULL, LOCALE_USER_DEFAULT, flags, &dp, IsPut(flags) ? nullptr : result,
                              excepInfo, &argErr);
    VariantClear(&ignored);
    return hr;
}

HRESULT DispInvokeByName(IDispatch* disp, LPCOLESTR name, WORD flags, const VARIANT* args, UINT cArgs, VARIANT* result,
                         EXCEPINFO* excepInfo)
{
    DISPID dispid = DISPID_UNKNOWN;
    HRESULT hr = DispGetIDOfName(disp, name, &dispid);
    if (FAILED(hr))
        return hr;
    return DispInvoke(disp, dispid, flags, args, cArgs, result, excepInfo);
}

HRESULT DispGetProperty(IDispatch* disp, LPCOLESTR name, VARIANT* result)
{
    if (!result)
        return E_POINTER;
    return DispInvokeByName(disp, name, DISPATCH_PROPERTYGET, nullptr, 0, result);
}

HRESULT DispPutProperty(IDispatch* disp, LPCOLESTR name, const VARIANT& value)
{
    return DispInvokeByName(disp, name, DISPATCH_PROPERTYPUT, &value, 1, nullptr);
}

// ---------------------------------------------------------------------------
// Tables

HRESULT DispFindMember(const DispMember* members, DISPID dispid, WORD flags, const DispMember** found)
{
    *found = nullptr;
    const DispMember* method = nullptr;
    const DispMember* get = nullptr;
    const DispMember* put = nullptr;
    const DispMember* putref = nullptr;
    for (const DispMember* m = members; m && m->name; ++m) {
        if (m->dispid != dispid)
            continue;
        switch (m->kind) {
        case DISPATCH_METHOD: method = m; break;
        case DISPATCH_PROPERTYGET: get = m; break;
        case DISPATCH_PROPERTYPUT: put = m; break;
        case DISPATCH_PROPERTYPUTREF: putref = m; break;
        }
    }
    if (flags & DISPATCH_PROPERTYPUTREF)
        *found = putref ? putref : put;
    else if (flags & DISPATCH_PROPERTYPUT)
        *found = put ? put : putref;
    else if ((flags & DISPATCH_METHOD) && method)
        *found = method;
    else if (flags & DISPATCH_PROPERTYGET)
        *found = get;
    return *found ? S_OK : DISP_E_MEMBERNOTFOUND;
}

HRESULT DispTableGetIDsOfNames(const DispMember* members, LPOLESTR* rgszNames, UINT cNames, DISPID* rgDispId)
{
    if (!rgszNames || !rgDispId)
        return E_INVALIDARG;
    if (cNames == 0)
        return S_OK;
    HRESULT hr = S_OK;
    rgDispId[0] = DISPID_UNKNOWN;
    for (const DispMember* m = members; m && m->name; ++m) {
        if (DispNamesEqual(m->name, rgszNames[0])) {
            rgDispId[0] = m->dispid;
            break;
        }
    }
    if (rgDispId[0] == DISPID_UNKNOWN)
        hr = DISP_E_UNKNOWNNAME;
    // Parameter names are not described.
    for (UINT i = 1; i < cNames; ++i) {
        rgDispId[i] = DISPID_UNKNOWN;
        hr = DISP_E_UNKNOWNNAME;
    }
    return hr;
}

HRESULT DispTableInvoke(const DispMember* members, void* pItf, DISPID dispid, REFIID riid, WORD wFlags,
                        DISPPARAMS* pDispParams, VARIANT* pVarResult, EXCEPINFO* pExcepInfo, UINT* puArgErr)
{
    if (riid != IID_NULL)
        return DISP_E_UNKNOWNINTERFACE;
    if (!pDispParams || (pDispParams->cArgs && !pDispParams->rgvarg) ||
        (pDispParams->cNamedArgs && !pDispParams->rgdispidNamedArgs) || pDispParams->cNamedArgs > pDispParams->cArgs)
        return E_INVALIDARG;
    const DispMember* member = nullptr;
    HRESULT hr = DispFindMember(members, dispid, wFlags, &member);
    if (FAILED(hr))
        return hr;
    // The only named argument understood is the value of a property put.
    if (member->kind == DISPATCH_PROPERTYPUT || member->kind == DISPATCH_PROPERTYPUTREF) {
        if (pDispParams->cNamedArgs != 1 || pDispParams->rgdispidNamedArgs[0] != DISPID_PROPERTYPUT)
            return pDispParams->cNamedArgs ? DISP_E_NONAMEDARGS : DISP_E_PARAMNOTOPTIONAL;
    } else if (pDispParams->cNamedArgs) {
        return DISP_E_NONAMEDARGS;
    }
    if (pDispParams->cArgs > member->cParams)
        return DISP_E_BADPARAMCOUNT;
    // Trailing arguments left out are passed as missing (VT_ERROR with
    // DISP_E_PARAMNOTFOUND), as automation callers do for optional VARIANTs;
    // a parameter of any other type cannot be left out.
    DISPPARAMS params = *pDispParams;
    std::vector<VARIANT> filled;
    const UINT missing = member->cParams - pDispParams->cArgs;
    if (missing) {
        if (member->kind == DISPATCH_PROPERTYPUT || member->kind == DISPATCH_PROPERTYPUTREF)
            return DISP_E_BADPARAMCOUNT;
        filled.resize(member->cParams);
        for (UINT i = 0; i < missing; ++i) {
            VariantInit(&filled[i]);
            filled[i].vt = VT_ERROR;
            filled[i].scode = DISP_E_PARAMNOTFOUND;
        }
        for (UINT i = 0; i < pDispParams->cArgs; ++i)
            filled[missing + i] = pDispParams->rgvarg[i];
        params.rgvarg = filled.data();
        params.cArgs = member->cParams;
    }
    if (pVarResult)
        VariantInit(pVarResult);
    bool called = false;
    UINT argErr = 0;
    // A missing result still needs somewhere to go for members that make one.
    VARIANT scratch;
    VariantInit(&scratch);
    hr = member->invoke(pItf, &params, pVarResult ? pVarResult : &scratch, &argErr, &called, member->vtResult);
    VariantClear(&scratch);
    if (!called) {
        if (argErr < missing)
            return DISP_E_BADPARAMCOUNT;
        if (puArgErr)
            *puArgErr = argErr - missing;
        return hr;
    }
    if (FAILED(hr) && pExcepInfo) {
        *pExcepInfo = EXCEPINFO{};
        pExcepInfo->scode = hr;
        IErrorInfo* info = nullptr;
        if (GetErrorInfo(0, &info) == S_OK && info) {
            info->GetSource(&pExcepInfo->bstrSource);
            info->GetDescription(&pExcepInfo->bstrDescription);
            info->GetHelpFile(&pExcepInfo->bstrHelpFile);
            info->GetHelpContext(&pExcepInfo->dwHelpContext);
            // Keep it for callers that read the error info rather than EXCEPINFO.
            SetErrorInfo(0, info);
            info->Release();
        }
        return DISP_E_EXCEPTION;
    }
    return hr;
}

namespace {

class TableTypeInfo final : public tqx::com::RefCounted<TableTypeInfo, ITypeInfo> {
public:
    explicit TableTypeInfo(const DispMember* members) : m_members(members) {}

    HRESULT QueryInterface(REFIID riid, void** ppv) override
    {
        const bool known = riid == IID_IUnknown || riid == IID_ITypeInfo;
        return tqx::com::AnswerInterface(known ? static_cast<ITypeInfo*>(this) : nullptr, ppv);
    }

    HRESULT GetTypeAttr(TYPEATTR** pp) override { return Nothing(pp); }
    HRESULT GetTypeComp(ITypeComp** pp) override { return Nothing(pp); }
    HRESULT GetFuncDesc(UINT, FUNCDESC** pp) override { return Nothing(pp); }
    HRESULT GetVarDesc(UINT, VARDESC** pp) override { return Nothing(pp); }
    HRESULT GetNames(MEMBERID memid, BSTR* rgBstrNames, UINT cMaxNames, UINT* pcNames) override
    {
        if (!rgBstrNames || !pcNames)
            return E_INVALIDARG;
        *pcNames = 0;
        const DispMember* m = Find(memid);
        if (!m)
            return TYPE_E_ELEMENTNOTFOUND;
        if (cMaxNames > 0) {
            rgBstrNames[0] = SysAllocString(m->name);
            *pcNames = 1;
        }
        return S_OK;
    }
    HRESULT GetRefTypeOfImplType(UINT, HREFTYPE*) override { return E_NOTIMPL; }
    HRESULT GetImplTypeFlags(UINT, INT*) override { return E_NOTIMPL; }
    HRESULT GetIDsOfNames(LPOLESTR* rgszNames, UINT cNames, MEMBERID* pMemId) override
    {
        return DispTableGetIDsOfNames(m_members, rgszNames, cNames, pMemId);
    }
    HRESULT Invoke(PVOID pvInstance, MEMBERID memid, WORD wFlags, DISPPARAMS* pDispParams, VARIANT* pVarResult,
                   EXCEPINFO* pExcepInfo, UINT* puArgErr) override
    {
        if (!pvInstance)
            return E_INVALIDARG;
        return DispTableInvoke(m_members, pvInstance, memid, IID_NULL, wFlags, pDispParams, pVarResult, pExcepInfo,
                               puArgErr);
    }
    HRESULT GetDocumentation(MEMBERID memid, BSTR* pBstrName, BSTR* pBstrDocString, DWORD* pdwHelpContext,
                             BSTR* pBstrHelpFile) override
    {
        const DispMember* m = memid == MEMBERID_NIL ? nullptr : Find(memid);
        if (memid != MEMBERID_NIL && !m)
            return TYPE_E_ELEMENTNOTFOUND;
        if (pBstrName)
            *pBstrName = m ? SysAllocString(m->name) : nullptr;
        if (pBstrDocString)
            *pBstrDocString = nullptr;
        if (pdwHelpContext)
            *pdwHelpContext = 0;
        if (pBstrHelpFile)
            *pBstrHelpFile = nullptr;
        return S_OK;
    }
    HRESULT GetDllEntry(MEMBERID, INVOKEKIND, BSTR*, BSTR*, WORD*) override { return E_NOTIMPL; }
    HRESULT GetRefTypeInfo(HREFTYPE, ITypeInfo** pp) override { return Nothing(pp); }
    HRESULT AddressOfMember(MEMBERID, INVOKEKIND, PVOID* pp) override { return Nothing(pp); }
    HRESULT CreateInstance(IUnknown*, REFIID, PVOID* pp) override { return Nothing(pp); }
    HRESULT GetMops(MEMBERID, BSTR* p) override { return Nothing(p); }
    HRESULT GetContainingTypeLib(ITypeLib** pp, UINT*) override { return Nothing(pp); }
    void ReleaseTypeAttr(TYPEATTR*) override {}
    void ReleaseFuncDesc(FUNCDESC*) override {}
    void ReleaseVarDesc(VARDESC*) override {}

private:
    template <class P>
    static HRESULT Nothing(P** pp)
    {
        if (pp)
            *pp = nullptr;
        return E_NOTIMPL;
    }
    const DispMember* Find(MEMBERID memid) const
    {
        for (const DispMember* m = m_members; m && m->name; ++m)
            if (m->dispid == memid)
                return m;
        return nullptr;
    }

    const DispMember* m_members;
};

} // namespace

HRESULT DispTableTypeInfo(const DispMember* members, ITypeInfo** ppTInfo)
{
    if (!ppTInfo)
        return E_POINTER;
    *ppTInfo = new (std::nothrow) TableTypeInfo(members);
    return *ppTInfo ? S_OK : E_OUTOFMEMORY;
}

} // namespace tqx
