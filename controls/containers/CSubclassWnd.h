// Hook objects on windows. A CSubclassWnd replaces the window procedure of one
// window; several hooks on one window form a chain in which the hook attached
// last sees each message first and passes what it does not handle on to the
// next one, and the last one to the procedure the window had before it was
// hooked. The process-wide CSubclassWndMap holds, per window, the first hook
// of its chain. Destroying the window (WM_NCDESTROY) detaches every hook and
// deletes the auto-deleting ones.
//
// Hooks share the window's visual style: an integer window property named by
// m_atStyle (0 when absent, 1 the flat look with dotted borders).
#pragma once

#include "controls/VarnexApi.h"
#include "platform/base/CString.h"
#include "platform/base/Object.h"
#include "platform/win/WinUser.h"

class CWnd;

enum TAV_VISUAL_STYLE : int {
    TAV_VS_DEFAULT = 0,
    TAV_VS_FLAT = 1,
};

// Private message: wParam is the window that becomes the owner of a hooked control.
constexpr UINT VNX_WM_SETOWNER = 0x8002;

class VARNEX_API CSubclassWnd : public CObject {
    DECLARE_DYNAMIC(CSubclassWnd)
public:
    explicit CSubclassWnd(int bAutoDelete = 1);
    ~CSubclassWnd() override;

    // Attaches the hook to the window (becomes the first of its chain); with a
    // null window detaches it (an auto-deleting hook deletes itself). Returns 1.
    virtual BOOL HookWindow(CWnd* pWnd);
    virtual BOOL HookWindow(HWND hWnd);
    virtual LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam);
    // Stores the style on the window and redraws it with its frame.
    virtual void SetVisualStyle(TAV_VISUAL_STYLE nStyle);
    virtual void OnNcDestroy();
    virtual void OnSetOwner(HWND hOwner);
    // Whether the hook deletes itself when unhooked or when its window goes.
    void SetAutoDelete(BOOL bAutoDelete) { m_bAutoDelete = bAutoDelete; }

    // The current message (the library's last-message record) passed down the chain.
    LRESULT Default();
    void GetWindowTextA(CStringA& text) const;

    HWND GetHwnd() const { return m_hWnd; }
    HWND GetOwner() const { return m_hOwner; }
    CSubclassWnd* GetNextHook() const { return m_pNext; }
    BOOL IsHooked() const { return m_hWnd != nullptr; }

    // The first hook of a window's chain (the one attached last), or null.
    static CSubclassWnd* FromHandle(HWND hWnd);
    // The visual style stored on a window; 0 when none.
    static TAV_VISUAL_STYLE GetWindowStyle(HWND hWnd);
    // Name of the window property that carries the visual style.
    static const char* const m_atStyle;
    // How many hooks exist; the style name is in use while any does.
    static int LiveHookCount();

protected:
    // Stores the style and redraws; then the same on every hook of every child
    // window whose class is not a dialog ("#32770").
    void SetVisualStyleToChildren(TAV_VISUAL_STYLE nStyle);
    void StoreStyleAndRedraw(TAV_VISUAL_STYLE nStyle);

    HWND m_hWnd = nullptr;
    WNDPROC m_pOldWndProc = nullptr;
    CSubclassWnd* m_pNext = nullptr;
    int m_bAutoDelete;
    HWND m_hOwner = nullptr;
    void* m_pModuleState = nullptr;

    friend struct CSubclassWndMapAccess;
    friend LRESULT VnxSubclassWndProc(HWND, UINT, WPARAM, LPARAM);
};

// The library's common window procedure of every hooked window.
VARNEX_API LRESULT VnxSubclassWndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);

// Process-wide map window -> first hook of its chain.
class VARNEX_API CSubclassWndMap {
public:
    static CSubclassWndMap& Get();
    CSubclassWnd* Lookup(HWND hWnd) const;
    void SetAt(HWND hWnd, CSubclassWnd* pHook);
    void RemoveKey(HWND hWnd);
    int GetCount() const;
    // Gives every window still hooked its former procedure back and deletes the
    // auto-deleting hooks (the library's unloading).
    void RemoveAll();
    ~CSubclassWndMap();

private:
    CSubclassWndMap() = default;
    struct Impl;
    Impl* m_pImpl = nullptr;
};
