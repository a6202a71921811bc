// Small things told to the user in an information balloon instead of a
// message box: TipMsgBox shows a title and a text (with a message box's icon
// type) in a CBalloonHelp at a control or a screen point, closing after ten
// seconds or at the next click or key. ShowInfoIcon and HideInfoIcon put and
// remove a lasting information mark on a control of the library.
#pragma once

#include "controls/VarnexApi.h"
#include "platform/win/WinUser.h"

// The balloon icon of a message-box type: exclamation 32515, stop 32513,
// anything else the information icon 32516.
VARNEX_API UINT TipIconForType(UINT nType);

VARNEX_API void TipMsgBox(HWND hCtrl, const char* pszTitle, const char* pszText, UINT nType, const char* pszDetails);
VARNEX_API void TipMsgBox(HWND hCtrl, const char* pszTitle, UINT nTextId, UINT nType);
VARNEX_API void TipMsgBox(POINT pt, const char* pszTitle, const char* pszText, UINT nType);
VARNEX_API void TipMsgBox(POINT pt, const char* pszTitle, UINT nTextId, UINT nType);

VARNEX_API void ShowInfoIcon(HWND hCtrl, const char* pszTitle, const char* pszText, UINT nIconId, DWORD nKind,
                             int bShowOnFocus, int bHideOnKillFocus, int bBalloonNow);
VARNEX_API void HideInfoIcon(HWND hCtrl);
