// Test support: the IUnknown and type information half of a dispatch object
// that lives on a test's stack. It counts its references in `refs` (so a
// test can check that a call gave back what it took) but is never deleted,
// answers IUnknown, IDispatch and I, and has no type information; the test's
// class adds Invoke.
#pragma once

#include "platform/com/OaIdl.h"

namespace tqxtest {

template <class I = IDispatch>
class StackDispatch : public I {
public:
    HRESULT QueryInterface(REFIID riid, void** ppv) override
    {
        if (riid == IID_IUnknown || riid == IID_IDispatch || riid == __uuidof(I)) {
            *ppv = static_cast<I*>(this);
            this->AddRef();
            return S_OK;
        }
        *ppv = nullptr;
        return E_NOINTERFACE;
    }
    ULONG AddRef() override { return ++refs; }
    ULONG Release() override { return --refs; }
    HRESULT GetTypeInfoCount(UINT* n) override
    {
        *n = 0;
        return S_OK;
    }
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }

    ULONG refs = 1;
};

} // namespace tqxtest
