// Start-up and shut-down support of the control library. A program's
// application object calls, at start, InitCtrlsDll, InitTavControls,
// InitSubclass, InstallUIHook and InitGrid, and at exit RemoveUIHook and
// TerminateGrid; a module library calls InitCtrlsDll and InitGrid(2) at start
// and TerminateGrid at exit.
//
// Once the subclass map is filled and the hook installed on the program's
// user-interface thread, every window of a mapped class created on that
// thread is given the library's hook objects (CSubclassWnd) by the procedure
// registered for its class name (compared exactly, as GetClassName gives it).
#pragma once

#include "controls/VarnexApi.h"
#include "controls/containers/CSubclassWnd.h"
#include "platform/afx/AfxModuleState.h"

typedef void (*VNX_SUBCLASS_PROC)(HWND hWnd, LPCREATESTRUCT lpcs);

class VARNEX_API CHookSupp {
public:
    static void InitCtrlsDll();
    static void InitTavControls();
    static void InitQxAXTavControls(AFX_MODULE_STATE* pState);
    static void InitSubclass();
    static void InitQxAXSubclass();
    static void InitDefVurProcMap();
    static void InitQxAXDefVurProcMap();
    static void AddSubclassProc(LPCSTR pszClass, VNX_SUBCLASS_PROC pProc);
    static void RemoveSubclassProc(LPCSTR pszClass);
    static void RemoveSubclassProc(VNX_SUBCLASS_PROC pProc);
    // The procedure registered for a class name, or null.
    static VNX_SUBCLASS_PROC FindSubclassProc(LPCSTR pszClass);
    static void InstallUIHook();
    static void SetCbtFilter();
    static void RemoveUIHook();
    static void RemoveCbtFilter();
    // The grid kit is not part of this build: InitGrid registers the grid's
    // cell-control classes, TerminateGrid does nothing further.
    static void InitGrid(UINT nGridLineStyle);
    static void TerminateGrid();
    static void SetVisualStyle(HWND hWnd, TAV_VISUAL_STYLE nStyle);
    static TAV_VISUAL_STYLE GetVisualStyle(HWND hWnd);

    static int m_bInitialized;
    static int m_nHookGuard;
    static AFX_MODULE_STATE* m_pQxAXState;
};

// Switch the automatic subclassing on and off for all threads.
VARNEX_API void AllowHook();
VARNEX_API void ForbidHook();

// Hook of header controls: in the flat style without a theme the header loses
// its button look.
class VARNEX_API CHeaderSubclass : public CSubclassWnd {
    DECLARE_DYNAMIC(CHeaderSubclass)
public:
    CHeaderSubclass() : CSubclassWnd(1) {}
    void SetVisualStyle(TAV_VISUAL_STYLE nStyle) override;
};

class VARNEX_API CHotkeySubclass : public CSubclassWnd {
    DECLARE_DYNAMIC(CHotkeySubclass)
public:
    CHotkeySubclass() : CSubclassWnd(1) {}
};

// Subclass procedures of edits, headers and hot-key controls.
VARNEX_API void VnxSubclassEdit(HWND hWnd, LPCREATESTRUCT lpcs);
VARNEX_API void VnxSubclassCombo(HWND hWnd, LPCREATESTRUCT lpcs);
VARNEX_API void VnxSubclassHeader(HWND hWnd, LPCREATESTRUCT lpcs);
VARNEX_API void VnxSubclassHotkey(HWND hWnd, LPCREATESTRUCT lpcs);
