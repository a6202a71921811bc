// Shared between the COM run time's own files; not part of the interface.
#pragma once

#include <atomic>

#include "platform/com/ObjIdl.h"

namespace tqx::com {

// The process's Global Interface Table (one object, never freed).
PLATFORM_HIDDEN IGlobalInterfaceTable* GlobalInterfaceTable();

// Drops the error info of the calling thread (CoUninitialize of its last call).
PLATFORM_HIDDEN void ClearThreadErrorInfo();

// Makes a standard error object the calling thread's error info: the
// description (empty when null), the interface, the source and the help file
// and context when given. Also used by the library's own COM classes (the ATL
// error helpers, the DOM), which report errors the same way.
PLATFORM_HIDDEN void SetThreadErrorInfo(LPCOLESTR source, LPCOLESTR description, REFIID iid,
                                        LPCOLESTR helpFile = nullptr, DWORD helpContext = 0);

// The IUnknown reference count of the run time's own small COM objects
// (streams, error objects, type infos): the count starts at one for the
// creator, and the last Release deletes the object as its own class.
template <class Derived, class... Interfaces>
class RefCounted : public Interfaces... {
public:
    ULONG AddRef() override { return ++m_refs; }
    ULONG Release() override
    {
        const ULONG r = --m_refs;
        if (r == 0)
            delete static_cast<Derived*>(this);
        return r;
    }

protected:
    RefCounted() = default;
    ~RefCounted() = default;

private:
    std::atomic<ULONG> m_refs{1};
};

// The end of a QueryInterface: hands out ITF (already cast to the interface
// asked for), AddRef'd; a null ITF means the interface is not supported.
template <class I>
HRESULT AnswerInterface(I* itf, void** ppv)
{
    if (!ppv)
        return E_POINTER;
    *ppv = itf;
    if (!itf)
        return E_NOINTERFACE;
    itf->AddRef();
    return S_OK;
}

} // namespace tqx::com
