// CTavTooltip: a static façade over one standard tooltip control per
// user-interface thread, kept in the library's per-thread state. Controls
// register their buttons, icons and hot rectangles with it as tools, with a
// text from the string resources or given directly. Without a tooltip window
// every operation goes nowhere.
#pragma once

#include "controls/VarnexApi.h"
#include "platform/win/WinUser.h"

class VARNEX_API CTavTooltip {
public:
    // The thread's tooltip window, made when there is none (not while the
    // library's hook guard is up): topmost, tips 300 pixels wide at most,
    // hidden again after 10 seconds.
    static void CreateToolTip(HWND hOwner);
    // The thread's tooltip window, or null.
    static HWND GetToolTip();

    // The control as a tool; the text is the string resource of its dialog id.
    static BOOL AddTool(HWND hCtrl, UINT nFlags);
    static BOOL AddTool(HWND hCtrl, UINT nStringId, UINT nFlags);
    static BOOL AddTool(HWND hCtrl, const char* pszText, UINT nFlags);
    // A rectangle of the window as the tool nToolId.
    static BOOL AddTool(HWND hWnd, const RECT& rect, UINT nToolId, const char* pszText, UINT nFlags);
    static void NewToolRect(HWND hWnd, UINT nToolId, const RECT& rect);
    static void DelTool(HWND hCtrl);
    static void DelTool(HWND hWnd, UINT nToolId);
    static void UpdateTipText(HWND hWnd, UINT nToolId, const char* pszText);
    static void Activate(BOOL bActivate);
    static void Pop();
    static void Update();
    static void TrackActivate(HWND hWnd, UINT nToolId, BOOL bActivate);
    static void TrackPosition(int x, int y);
    static void MakeTopmost();
};
