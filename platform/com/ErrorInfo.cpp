// Error information: the standard error object (ICreateErrorInfo and
// IErrorInfo on one object) and the error info slot of each thread.
#include <string>

#include "platform/com/ComInternal.h"
#include "platform/com/OaIdl.h"

namespace {

class ErrorObject final : public tqx::com::RefCounted<ErrorObject, ICreateErrorInfo, IErrorInfo> {
public:
    HRESULT QueryInterface(REFIID riid, void** ppv) override
    {
        if (riid == IID_ICreateErrorInfo)
            return tqx::com::AnswerInterface(static_cast<ICreateErrorInfo*>(this), ppv);
        const bool known = riid == IID_IUnknown || riid == IID_IErrorInfo;
        return tqx::com::AnswerInterface(known ? static_cast<IErrorInfo*>(this) : nullptr, ppv);
    }

    // ICreateErrorInfo
    HRESULT SetGUID(REFGUID rguid) override
    {
        m_guid = rguid;
        return S_OK;
    }
    HRESULT SetSource(LPOLESTR s) override { return Set(m_source, s); }
    HRESULT SetDescription(LPOLESTR s) override { return Set(m_description, s); }
    HRESULT SetHelpFile(LPOLESTR s) override { return Set(m_helpFile, s); }
    HRESULT SetHelpContext(DWORD ctx) override
    {
        m_helpContext = ctx;
        return S_OK;
    }

    // IErrorInfo
    HRESULT GetGUID(GUID* p) override
    {
        if (!p)
            return E_INVALIDARG;
        *p = m_guid;
        return S_OK;
    }
    HRESULT GetSource(BSTR* p) override { return Get(m_source, p); }
    HRESULT GetDescription(BSTR* p) override { return Get(m_description, p); }
    HRESULT GetHelpFile(BSTR* p) override { return Get(m_helpFile, p); }
    HRESULT GetHelpContext(DWORD* p) override
    {
        if (!p)
            return E_INVALIDARG;
        *p = m_helpContext;
        return S_OK;
    }

private:
    static HRESULT Set(std::wstring& field, LPCOLESTR s)
    {
        field = s ? s : L"";
        return S_OK;
    }
    static HRESULT Get(const std::wstring& field, BSTR* p)
    {
        if (!p)
            return E_INVALIDARG;
        *p = SysAllocStringLen(field.data(), static_cast<UINT>(field.size()));
        return *p ? S_OK : E_OUTOFMEMORY;
    }

    GUID m_guid = GUID_NULL;
    std::wstring m_source, m_description, m_helpFile;
    DWORD m_helpContext = 0;
};

// The slot releases what it holds when the thread ends.
struct ThreadErrorSlot {
    IErrorInfo* info = nullptr;
    ~ThreadErrorSlot()
    {
        if (info)
            info->Release();
    }
};
thread_local ThreadErrorSlot t_error;

} // namespace

STDAPI CreateErrorInfo(ICreateErrorInfo** pperrinfo)
{
    if (!pperrinfo)
        return E_INVALIDARG;
    *pperrinfo = new (std::nothrow) ErrorObject();
    return *pperrinfo ? S_OK : E_OUTOFMEMORY;
}

STDAPI SetErrorInfo(ULONG, IErrorInfo* perrinfo)
{
    if (perrinfo)
        perrinfo->AddRef();
    IErrorInfo* old = t_error.info;
    t_error.info = perrinfo;
    if (old)
        old->Release();
    return S_OK;
}

STDAPI GetErrorInfo(ULONG, IErrorInfo** pperrinfo)
{
    if (!pperrinfo)
        return E_INVALIDARG;
    *pperrinfo = t_error.info;
    t_error.info = nullptr;
    return *pperrinfo ? S_OK : S_FALSE;
}

namespace tqx::com {

void ClearThreadErrorInfo()
{
    SetErrorInfo(0, nullptr);
}

void SetThreadErrorInfo(LPCOLESTR source, LPCOLESTR description, REFIID iid, LPCOLESTR helpFile, DWORD helpContext)
{
    ICreateErrorInfo* create = nullptr;
    if (FAILED(CreateErrorInfo(&create)) || !create)
        return;
    create->SetDescription(const_cast<LPOLESTR>(description ? description : L""));
    create->SetGUID(iid);
    if (source)
        create->SetSource(const_cast<LPOLESTR>(source));
    if (helpFile) {
        create->SetHelpFile(const_cast<LPOLESTR>(helpFile));
        create->SetHelpContext(helpContext);
    }
    IErrorInfo* info = nullptr;
    if (SUCCEEDED(create->QueryInterface(IID_IErrorInfo, reinterpret_cast<void**>(&info))) && info) {
        SetErrorInfo(0, info);
        info->Release();
    }
    create->Release();
}

} // namespace tqx::com
