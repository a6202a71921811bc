#include "controls/widgets/CTavBtnEditWithList.h"

#include <string>

#include "controls/drawing/BlendColors.h"
#include "controls/drawing/CBrushDC.h"
#include "controls/drawing/CBufferDC.h"
#include "controls/drawing/CPenDC.h"

IMPLEMENT_DYNAMIC(CTavBtnEditWithList, CTavBtnEdit)

CTavBtnEditWithList::CTavBtnEditWithList(CTavListDropWnd& dropWnd) : m_dropWnd(dropWnd) {}

DWORD CTavBtnEditWithList::GetDropWndStyle() { return 0x00A00051; }

BOOL CTavBtnEditWithList::CreateDropWnd()
{
    if (!m_hWnd)
        return FALSE;
    if (!m_dropWnd.GetSafeHwnd() &&
        !m_dropWnd.Create(m_hWnd, GetDropWndStyle(), CTavDropWnd::DROP_WND_CTRLID))
        return FALSE;
    m_dropWnd.GetListBox().SendMessage(WM_SETFONT, static_cast<WPARAM>(SendMessageW(m_hWnd, WM_GETFONT, 0, 0)), FALSE);
    return TRUE;
}

void CTavBtnEditWithList::DestroyDropWnd()
{
    if (m_dropWnd.GetSafeHwnd() && ::IsWindow(m_dropWnd.GetSafeHwnd()))
        m_dropWnd.DestroyWindow();
}

void CTavBtnEditWithList::SwitchDropDown()
{
    if (!m_hWnd || !IsWindowEnabled(m_hWnd) || !m_dropWnd.GetSafeHwnd())
        return;
    if (m_dropWnd.IsWindowVisible())
        m_dropWnd.Hide();
    else
        m_dropWnd.Show();
}

void CTavBtnEditWithList::OnBtnCombo()
{
    CTavBtnEdit::OnBtnCombo();
    SwitchDropDown();
}

void CTavBtnEditWithList::UnInstall()
{
    DestroyDropWnd();
    CTavBtnEdit::UnInstall();
}

void CTavBtnEditWithList::OnDestroy()
{
    DestroyDropWnd();
    Default();
}

void CTavBtnEditWithList::OnDeleteItem(DELETEITEMSTRUCT*) {}
int CTavBtnEditWithList::OnCompareItem(COMPAREITEMSTRUCT*) { return 0; }

void CTavBtnEditWithList::OnMeasureItem(MEASUREITEMSTRUCT* pMis)
{
    if (!pMis)
        return;
    CListBox& list = m_dropWnd.GetListBox();
    HDC hdc = ::GetDC(list.GetSafeHwnd());
    HGDIOBJ old = SelectObject(hdc, reinterpret_cast<HFONT>(list.SendMessage(WM_GETFONT)));
    SIZE size{};
    GetTextExtentPoint32W(hdc, L"Qq", 2, &size);
    SelectObject(hdc, old);
    ::ReleaseDC(list.GetSafeHwnd(), hdc);
    pMis->itemHeight = static_cast<UINT>(size.cy + 2);
}

void CTavBtnEditWithList::OnDrawItem(DRAWITEMSTRUCT* pDis)
{
    if (!pDis)
        return;
    CListBox& list = m_dropWnd.GetListBox();
    const CRect item = pDis->rcItem;
    CBufferDC dc(pDis->hDC, item);
    HDC hdc = dc.GetSafeHdc();
    std::wstring text;
    const int row = static_cast<int>(pDis->itemID);
    if (row != -1 && row != -2 && list.GetSafeHwnd()) {
        CString s;
        list.GetText(row, s);
        text = s.GetString();
    }
    HGDIOBJ oldFont = SelectObject(hdc, reinterpret_cast<HFONT>(list.SendMessage(WM_GETFONT)));
    if (row >= 0 && (pDis->itemState & ODS_SELECTED)) {
        CPenDC pen(hdc, GetSysColor(COLOR_HIGHLIGHT));
        CBrushDC brush(hdc, BlendColors(GetSysColor(COLOR_WINDOW), GetSysColor(COLOR_HIGHLIGHT), 20));
        Rectangle(hdc, item.left, item.top, item.right, item.bottom);
    } else {
        RECT band = {item.left, item.top, 18, item.bottom};
        HBRUSH b1 = CreateSolidBrush(BlendColors(GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_WINDOW), 20));
        FillRect(hdc, &band, b1);
        DeleteObject(b1);
        RECT rest = {18, item.top, item.right, item.bottom};
        HBRUSH b2 = CreateSolidBrush(BlendColors(GetSysColor(COLOR_WINDOW), GetSysColor(COLOR_MENU), 20));
        FillRect(hdc, &rest, b2);
        DeleteObject(b2);
    }
    const int oldMode = SetBkMode(hdc, TRANSPARENT);
    const COLORREF oldColor = SetTextColor(hdc, GetSysColor(COLOR_MENUTEXT));
    RECT t = {26, item.top, item.right, item.bottom};
    DrawTextW(hdc, text.c_str(), static_cast<int>(text.size()), &t, DT_SINGLELINE | DT_VCENTER);
    SetTextColor(hdc, oldColor);
    SetBkMode(hdc, oldMode);
    SelectObject(hdc, oldFont);
}

LRESULT CTavBtnEditWithList::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_DESTROY: OnDestroy(); return 0;
    case WM_DRAWITEM: OnDrawItem(reinterpret_cast<DRAWITEMSTRUCT*>(lParam)); return 0;
    case WM_MEASUREITEM: OnMeasureItem(reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)); return 0;
    case WM_DELETEITEM: OnDeleteItem(reinterpret_cast<DELETEITEMSTRUCT*>(lParam)); return 0;
    case WM_COMPAREITEM: return OnCompareItem(reinterpret_cast<COMPAREITEMSTRUCT*>(lParam));
    case WM_SETFONT:
        if (m_dropWnd.GetSafeHwnd())
            m_dropWnd.GetListBox().SendMessage(WM_SETFONT, wParam, lParam);
        return Default();
    case WM_MOUSEWHEEL:
        if (m_dropWnd.GetSafeHwnd() && m_dropWnd.IsWindowVisible())
            return m_dropWnd.GetListBox().SendMessage(WM_MOUSEWHEEL, wParam, lParam);
        return CTavBtnEdit::WindowProc(msg, wParam, lParam);
    default: return CTavBtnEdit::WindowProc(msg, wParam, lParam);
    }
}
