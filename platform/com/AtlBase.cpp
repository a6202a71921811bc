// The ATL-style error helpers: fill a standard error object and make it the
// thread's error info.
#include "platform/com/AtlBase.h"

#include "platform/com/ComInternal.h"

namespace ATL {

HRESULT AtlSetErrorInfo(const CLSID& clsid, LPCOLESTR lpszDesc, DWORD dwHelpID, LPCOLESTR lpszHelpFile,
                        const IID& iid, HRESULT hRes, HINSTANCE)
{
    if (hRes == 0)
        hRes = DISP_E_EXCEPTION;
    LPOLESTR progId = nullptr;
    if (clsid != GUID_NULL && FAILED(ProgIDFromCLSID(clsid, &progId)))
        progId = nullptr;
    tqx::com::SetThreadErrorInfo(progId, lpszDesc, iid, lpszHelpFile, dwHelpID);
    CoTaskMemFree(progId);
    return hRes;
}

HRESULT AtlReportError(const CLSID& clsid, LPCOLESTR lpszDesc, const IID& iid, HRESULT hRes)
{
    return AtlSetErrorInfo(clsid, lpszDesc, 0, nullptr, iid, hRes, nullptr);
}

HRESULT AtlReportError(const CLSID& clsid, LPCOLESTR lpszDesc, DWORD dwHelpID, LPCOLESTR lpszHelpFile, const IID& iid,
                       HRESULT hRes)
{
    return AtlSetErrorInfo(clsid, lpszDesc, dwHelpID, lpszHelpFile, iid, hRes, nullptr);
}

HRESULT AtlReportError(const CLSID& clsid, LPCSTR lpszDesc, const IID& iid, HRESULT hRes)
{
    std::wstring w = tqx::Utf8ToWide(lpszDesc ? lpszDesc : "");
    return AtlSetErrorInfo(clsid, w.c_str(), 0, nullptr, iid, hRes, nullptr);
}

} // namespace ATL
