#include "controls/widgets/CMenuXP.h"

#include <cwctype>

#include "controls/drawing/CTavStock.h"
#include "controls/drawing/BlendColors.h"

void CMenuXP::SetWinXPStyle(HMENU hPopup, HWND)
{
    const int count = GetMenuItemCount(hPopup);
    for (int i = 0; i < count; ++i) {
        wchar_t text[256] = {};
        MENUITEMINFOW mii{};
        mii.cbSize = sizeof mii;
        mii.fMask = MIIM_FTYPE | MIIM_STRING | MIIM_DATA;
        mii.dwTypeData = text;
        mii.cch = 255;
        if (!GetMenuItemInfoW(hPopup, static_cast<UINT>(i), TRUE, &mii) || (mii.fType & MFT_OWNERDRAW))
            continue;
        const UINT_PTR key = m_nextKey++;
        m_texts[key] = (mii.fType & MFT_SEPARATOR) ? std::wstring() : std::wstring(text);
        MENUITEMINFOW set{};
        set.cbSize = sizeof set;
        set.fMask = MIIM_FTYPE | MIIM_DATA;
        set.fType = mii.fType | MFT_OWNERDRAW;
        set.dwItemData = key;
        SetMenuItemInfoW(hPopup, static_cast<UINT>(i), TRUE, &set);
    }
}

BOOL CMenuXP::IsOwnerDrawn(HMENU hMenu)
{
    const int count = GetMenuItemCount(hMenu);
    for (int i = 0; i < count; ++i) {
        MENUITEMINFOW mii{};
        mii.cbSize = sizeof mii;
        mii.fMask = MIIM_FTYPE;
        if (GetMenuItemInfoW(hMenu, static_cast<UINT>(i), TRUE, &mii) && (mii.fType & MFT_OWNERDRAW))
            return TRUE;
    }
    return FALSE;
}

BOOL CMenuXP::OnMeasureItem(MEASUREITEMSTRUCT* pMis)
{
    if (!pMis || pMis->CtlType != ODT_MENU)
        return FALSE;
    auto it = m_texts.find(pMis->itemData);
    if (it == m_texts.end())
        return FALSE;
    if (it->second.empty()) {
        pMis->itemWidth = 0;
        pMis->itemHeight = 6;
        return TRUE;
    }
    HDC hdc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(hdc, CTavStock::GetFont(0));
    SIZE size{};
    GetTextExtentPoint32W(hdc, it->second.c_str(), static_cast<int>(it->second.size()), &size);
    SelectObject(hdc, old);
    ReleaseDC(nullptr, hdc);
    pMis->itemWidth = static_cast<UINT>(size.cx + 40);
    pMis->itemHeight = static_cast<UINT>(size.cy + 6);
    return TRUE;
}

BOOL CMenuXP::OnDrawItem(DRAWITEMSTRUCT* pDis)
{
    if (!pDis || pDis->CtlType != ODT_MENU)
        return FALSE;
    auto it = m_texts.find(pDis->itemData);
    if (it == m_texts.end())
        return FALSE;
    HDC hdc = pDis->hDC;
    RECT r = pDis->rcItem;
    const bool selected = (pDis->itemState & ODS_SELECTED) != 0;
    HBRUSH bg = CreateSolidBrush(selected ? BlendColors(GetSysColor(COLOR_WINDOW), GetSysColor(COLOR_HIGHLIGHT), 20)
                                          : GetSysColor(COLOR_MENU));
    FillRect(hdc, &r, bg);
    DeleteObject(bg);
    if (it->second.empty()) {
        HGDIOBJ old = SelectObject(hdc, CTavStock::GetColorPen(16));
        const int y = (r.top + r.bottom) / 2;
        MoveToEx(hdc, r.left + 20, y, nullptr);
        LineTo(hdc, r.right, y);
        SelectObject(hdc, old);
        return TRUE;
    }
    HGDIOBJ oldFont = SelectObject(hdc, CTavStock::GetFont(0));
    const int oldMode = SetBkMode(hdc, TRANSPARENT);
    const COLORREF oldColor = SetTextColor(
        hdc, (pDis->itemState & ODS_GRAYED) ? GetSysColor(COLOR_GRAYTEXT) : GetSysColor(COLOR_MENUTEXT));
    RECT t = r;
    t.left += 24;
    DrawTextW(hdc, it->second.c_str(), static_cast<int>(it->second.size()), &t, DT_SINGLELINE | DT_VCENTER | DT_EXPANDTABS);
    SetTextColor(hdc, oldColor);
    SetBkMode(hdc, oldMode);
    SelectObject(hdc, oldFont);
    return TRUE;
}

LRESULT CMenuXP::OnMenuChar(UINT nChar, UINT, HMENU hMenu)
{
    const int count = GetMenuItemCount(hMenu);
    const wchar_t wanted = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(nChar)));
    for (int i = 0; i < count; ++i) {
        MENUITEMINFOW mii{};
        mii.cbSize = sizeof mii;
        mii.fMask = MIIM_DATA;
        if (!GetMenuItemInfoW(hMenu, static_cast<UINT>(i), TRUE, &mii))
            continue;
        auto it = m_texts.find(mii.dwItemData);
        if (it == m_texts.end())
            continue;
        const size_t amp = it->second.find(L'&');
        if (amp != std::wstring::npos && amp + 1 < it->second.size() &&
            static_cast<wchar_t>(std::towlower(it->second[amp + 1])) == wanted)
            return MAKELRESULT(i, MNC_EXECUTE);
    }
    return MAKELRESULT(0, MNC_IGNORE);
}
