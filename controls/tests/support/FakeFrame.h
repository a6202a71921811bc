// A stand-in for the program's main frame in tests of the control library:
// it gives its window, and optionally answers the terminal-session query.
#pragma once

#include "interfaces/IFlgFrame.h"
#include "platform/com/Guid.h"

namespace varnextest {

class FakeFrame : public IFlgFrame {
public:
    explicit FakeFrame(HWND hWnd) : m_hWnd(hWnd) { m_terminal.owner = this; }
    virtual ~FakeFrame() = default;

    bool terminal = false;  // answers the terminal-session query
    LONG remote = 0;

    HRESULT QueryInterface(REFIID riid, void** ppv) override
    {
        *ppv = nullptr;
        if (riid == __uuidof(IUnknown) || riid == __uuidof(IFlgFrame) || riid == __uuidof(IOleWindow))
            *ppv = static_cast<IFlgFrame*>(this);
        else if (terminal && riid == tqx::GuidFromLiteral("AD653FDB-628B-4E1B-A3D7-D7EDB3A4533E"))
            *ppv = &m_terminal;
        else
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    ULONG AddRef() override { return ++m_ref; }
    ULONG Release() override
    {
        ULONG n = --m_ref;
        if (!n)
            delete this;
        return n;
    }
    HRESULT GetWindow(HWND* phwnd) override
    {
        *phwnd = m_hWnd;
        return S_OK;
    }
    HRESULT ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    HRESULT AddMenu(HMENU) override { return E_NOTIMPL; }
    HRESULT AddToolItem(UINT, HBITMAP, HMENU, BSTR, LONG) override { return E_NOTIMPL; }
    HRESULT AddPaneItem(UINT, BSTR, LONG) override { return E_NOTIMPL; }
    HRESULT ActivateService(IFlgServiceView*) override { return E_NOTIMPL; }
    HRESULT ActivateServiceCLSID(GUID, VARIANT) override { return E_NOTIMPL; }
    HRESULT GetActiveService(IFlgServiceView**) override { return E_NOTIMPL; }

private:
    // The terminal-session query: its fourth method tells a remote session.
    struct Terminal : IUnknown {
        FakeFrame* owner = nullptr;
        HRESULT QueryInterface(REFIID riid, void** ppv) override { return owner->QueryInterface(riid, ppv); }
        ULONG AddRef() override { return owner->AddRef(); }
        ULONG Release() override { return owner->Release(); }
        virtual HRESULT Method1() { return E_NOTIMPL; }
        virtual HRESULT Method2() { return E_NOTIMPL; }
        virtual HRESULT Method3() { return E_NOTIMPL; }
        virtual HRESULT IsRemote(LONG* p)
        {
            *p = owner->remote;
            return S_OK;
        }
    };

    HWND m_hWnd;
    ULONG m_ref = 1;
    Terminal m_terminal;
};

} // namespace varnextest
