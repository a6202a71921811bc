// How the library makes the outside components and the ADO objects it needs:
// an object of the class as IUnknown, run (OleRun), then asked for the wanted
// interface. For the library's own use; not exported.
#pragma once

#include "platform/com/ComSupport.h"
#include "platform/com/ObjBase.h"

namespace varnex {

// The first failing HRESULT of the three steps (*ppv null then), else S_OK
// with *ppv holding one reference.
inline HRESULT CreateRunningObject(const CLSID& clsid, REFIID riid, void** ppv)
{
    *ppv = nullptr;
    IUnknownPtr spUnk;
    HRESULT hr = spUnk.CreateInstance(clsid, nullptr, CLSCTX_ALL);
    if (FAILED(hr))
        return hr;
    hr = OleRun(spUnk);
    if (FAILED(hr))
        return hr;
    hr = spUnk->QueryInterface(riid, ppv);
    if (FAILED(hr))
        *ppv = nullptr;
    return hr;
}

} // namespace varnex
