// The standard-control wrappers: owner-draw reflection and the check list box.
#include "platform/afx/AfxControls.h"

#include <algorithm>
#include <string>

IMPLEMENT_DYNAMIC(CStatic, CWnd)
IMPLEMENT_DYNAMIC(CButton, CWnd)
IMPLEMENT_DYNAMIC(CEdit, CWnd)
IMPLEMENT_DYNAMIC(CListBox, CWnd)
IMPLEMENT_DYNAMIC(CCheckListBox, CListBox)
IMPLEMENT_DYNAMIC(CComboBox, CWnd)
IMPLEMENT_DYNAMIC(CScrollBar, CWnd)

BOOL CButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message != WM_DRAWITEM)
        return CWnd::OnChildNotify(message, wParam, lParam, pResult);
    DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
    if (pResult)
        *pResult = TRUE;
    return TRUE;
}

namespace {
// Owner-draw messages for list and combo boxes go to their virtual members.
template <class T>
BOOL OwnerDrawNotify(T* p, UINT message, LPARAM lParam, LRESULT* pResult)
{
    switch (message) {
    case WM_DRAWITEM:
        p->DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
        break;
    case WM_MEASUREITEM:
        p->MeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
        break;
    case WM_COMPAREITEM:
        if (pResult)
            *pResult = p->CompareItem(reinterpret_cast<LPCOMPAREITEMSTRUCT>(lParam));
        return TRUE;
    case WM_DELETEITEM:
        p->DeleteItem(reinterpret_cast<LPDELETEITEMSTRUCT>(lParam));
        break;
    default:
        return FALSE;
    }
    if (pResult)
        *pResult = TRUE;
    return TRUE;
}

// The text of item INDEX of a list box or of a combo box's list, through the
// control's length and text messages; empty for a bad index (CB_ERR is LB_ERR).
void ItemText(const CWnd* ctl, UINT lengthMsg, UINT textMsg, int index, CString& out)
{
    auto n = static_cast<int>(ctl->SendMessage(lengthMsg, static_cast<WPARAM>(index)));
    if (n == LB_ERR) {
        out.Empty();
        return;
    }
    std::wstring buf(static_cast<size_t>(n) + 1, L'\0');
    ctl->SendMessage(textMsg, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buf.data()));
    out = buf.c_str();
}
} // namespace

BOOL CListBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (OwnerDrawNotify(this, message, lParam, pResult))
        return TRUE;
    return CWnd::OnChildNotify(message, wParam, lParam, pResult);
}

void CListBox::GetText(int nIndex, CString& rString) const { ItemText(this, LB_GETTEXTLEN, LB_GETTEXT, nIndex, rString); }

BOOL CComboBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (OwnerDrawNotify(this, message, lParam, pResult))
        return TRUE;
    return CWnd::OnChildNotify(message, wParam, lParam, pResult);
}

void CComboBox::GetLBText(int nIndex, CString& rString) const
{
    ItemText(this, CB_GETLBTEXTLEN, CB_GETLBTEXT, nIndex, rString);
}

// ---- CCheckListBox --------------------------------------------------------------------

// Width of the check box in front of an item, in pixels.
static constexpr int kCheckBoxWidth = 14;

CCheckListBox::CCheckListBox() : m_nStyle(BS_AUTOCHECKBOX) {}

void CCheckListBox::SetCheck(int nIndex, int nCheck)
{
    if (nIndex < 0 || nIndex >= static_cast<int>(m_checks.size()))
        return;
    m_checks[static_cast<size_t>(nIndex)] = nCheck;
    if (m_hWnd) {
        RECT r;
        if (GetItemRect(nIndex, &r) != LB_ERR)
            InvalidateRect(&r, FALSE);
    }
}

int CCheckListBox::GetCheck(int nIndex) const
{
    if (nIndex < 0 || nIndex >= static_cast<int>(m_checks.size()))
        return 0;
    return m_checks[static_cast<size_t>(nIndex)];
}

void CCheckListBox::Enable(int nIndex, BOOL bEnabled)
{
    if (nIndex >= 0 && nIndex < static_cast<int>(m_enabled.size()))
        m_enabled[static_cast<size_t>(nIndex)] = bEnabled;
}

BOOL CCheckListBox::IsEnabled(int nIndex) const
{
    if (nIndex < 0 || nIndex >= static_cast<int>(m_enabled.size()))
        return FALSE;
    return m_enabled[static_cast<size_t>(nIndex)];
}

void CCheckListBox::ToggleAt(int nIndex)
{
    if (!IsEnabled(nIndex))
        return;
    int check = GetCheck(nIndex);
    int next;
    if (m_nStyle == BS_AUTO3STATE || m_nStyle == BS_3STATE)
        next = (check + 1) % 3;
    else
        next = check ? 0 : 1;
    SetCheck(nIndex, next);
    if (HWND hParent = ::GetParent(m_hWnd))
        ::SendMessageW(hParent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), CLBN_CHKCHANGE), reinterpret_cast<LPARAM>(m_hWnd));
}

LRESULT CCheckListBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case LB_ADDSTRING:
    case LB_INSERTSTRING: {
        LRESULT index = CListBox::WindowProc(message, wParam, lParam);
        if (index >= 0) {
            size_t at = std::min(static_cast<size_t>(index), m_checks.size());
            m_checks.insert(m_checks.begin() + static_cast<std::ptrdiff_t>(at), 0);
            m_enabled.insert(m_enabled.begin() + static_cast<std::ptrdiff_t>(at), TRUE);
        }
        return index;
    }
    case LB_DELETESTRING: {
        LRESULT result = CListBox::WindowProc(message, wParam, lParam);
        if (result != LB_ERR && wParam < m_checks.size()) {
            m_checks.erase(m_checks.begin() + static_cast<std::ptrdiff_t>(wParam));
            m_enabled.erase(m_enabled.begin() + static_cast<std::ptrdiff_t>(wParam));
        }
        return result;
    }
    case LB_RESETCONTENT:
        m_checks.clear();
        m_enabled.clear();
        break;
    case WM_CHAR:
        if (wParam == L' ') {
            int sel = GetCaretIndex();
            if (sel == LB_ERR || sel < 0)
                sel = GetCurSel();
            if (sel >= 0) {
                ToggleAt(sel);
                return 0;
            }
        }
        break;
    case WM_LBUTTONDOWN: {
        LRESULT result = CListBox::WindowProc(message, wParam, lParam);
        int x = static_cast<SHORT>(LOWORD(lParam));
        int y = static_cast<SHORT>(HIWORD(lParam));
        LRESULT hit = SendMessage(LB_ITEMFROMPOINT, 0, MAKELPARAM(x, y));
        if (x < kCheckBoxWidth && HIWORD(hit) == 0)
            ToggleAt(LOWORD(hit));
        return result;
    }
    default:
        break;
    }
    return CListBox::WindowProc(message, wParam, lParam);
}
