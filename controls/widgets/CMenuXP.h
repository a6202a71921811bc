// CMenuXP: the owner-drawn popup menus of the library's windows. SetWinXPStyle
// makes every item of a popup owner-drawn (its text kept by the menu); the
// window hands the measuring, drawing and menu-character messages of those
// menus to it.
#pragma once

#include <map>
#include <string>

#include "controls/VarnexApi.h"
#include "platform/win/WinMenu.h"
#include "platform/win/WinUser.h"

// The WM_MENUCHAR answers.
#ifndef MNC_IGNORE
#define MNC_IGNORE 0
#define MNC_CLOSE 1
#define MNC_EXECUTE 2
#define MNC_SELECT 3
#endif

class VARNEX_API CMenuXP {
public:
    void SetWinXPStyle(HMENU hPopup, HWND hWnd);
    BOOL OnMeasureItem(MEASUREITEMSTRUCT* pMis);
    BOOL OnDrawItem(DRAWITEMSTRUCT* pDis);
    static BOOL IsOwnerDrawn(HMENU hMenu);
    // The WM_MENUCHAR answer: execute the item whose mnemonic is the character.
    LRESULT OnMenuChar(UINT nChar, UINT nFlags, HMENU hMenu);

private:
    std::map<UINT_PTR, std::wstring> m_texts;
    UINT_PTR m_nextKey = 1;
};
