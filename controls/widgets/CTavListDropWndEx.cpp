#include "controls/widgets/CTavListDropWndEx.h"

#include <string>

#include "controls/drawing/CTavStock.h"
#include "controls/drawing/VnxLibrary.h"
#include "controls/exchange/ExchangeSupport.h"
#include "controls/tools/CClipboardTextData.h"

IMPLEMENT_DYNAMIC(CTavListDropWndEx, CTavListDropWnd)

BEGIN_MESSAGE_MAP(CTavListDropWndEx, CTavListDropWnd)
    ON_WM_DRAWITEM()
    ON_WM_SIZE()
    ON_BN_CLICKED(CTavListDropWndEx::CTRL_ID_BUTTON, &CTavListDropWndEx::OnClearClicked)
END_MESSAGE_MAP()

namespace {

constexpr COLORREF kStripColor = RGB(225, 225, 225);
constexpr int kButtonWidth = 15;

// Removes the last character of UTF-8 text.
void PopChar(CStringA& text)
{
    std::string s = text.GetString();
    while (!s.empty()) {
        const unsigned char c = static_cast<unsigned char>(s.back());
        s.pop_back();
        if ((c & 0xC0) != 0x80)
            break;
    }
    text = s.c_str();
}

} // namespace

CTavListDropWndEx::CTavListDropWndEx() = default;
CTavListDropWndEx::~CTavListDropWndEx() = default;

BOOL CTavListDropWndEx::Create(HWND hOwner, DWORD dwListStyle, UINT nId)
{
    const BOOL created = CTavListDropWnd::Create(hOwner, dwListStyle, nId);
    if (!created)
        return created;
    const CRect empty(0, 0, 0, 0);
    if (!m_static.Create(L"", WS_CHILD | WS_VISIBLE | SS_OWNERDRAW, empty, this, CTRL_ID_STATIC))
        return FALSE;
    if (!m_button.Create(L"", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, empty, this, CTRL_ID_BUTTON))
        return FALSE;
    m_bmpClose.Attach(LoadBitmapW(varnex::LibraryInstance(), L"IDB_BTNCLOSE"));
    LOGFONTW lf{};
    GetObjectW(CTavStock::GetFont(0), sizeof lf, &lf);
    lf.lfWeight = FW_DONTCARE;
    m_fontNormal.CreateFontIndirect(&lf);
    lf.lfItalic = TRUE;
    m_fontItalic.CreateFontIndirect(&lf);
    m_static.SetFont(&m_fontItalic, FALSE);
    SetControl(&m_list);
    return created;
}

int CTavListDropWndEx::GetTopOffset() { return m_nGripHeight; }
int CTavListDropWndEx::GetBottomOffset() { return GetTopOffset() + m_nGripHeight; }

void CTavListDropWndEx::UpdateFilter()
{
    m_static.SetFont(m_strFilter.IsEmpty() ? &m_fontItalic : &m_fontNormal, TRUE);
    ApplyFilter(m_strFilter.GetString());
    m_static.Invalidate();
}

void CTavListDropWndEx::ClearFilter()
{
    const bool had = !m_strFilter.IsEmpty();
    m_strFilter.Empty();
    if (m_static.GetSafeHwnd()) {
        m_static.SetFont(&m_fontItalic, TRUE);
        m_static.Invalidate();
    }
    if (had)
        ApplyFilter("");
}

void CTavListDropWndEx::OnBtnClicked()
{
    ClearFilter();
    OnUpdateSize();
}

void CTavListDropWndEx::OnClearClicked() { OnBtnClicked(); }

BOOL CTavListDropWndEx::FilterHasChanged(UINT nKey, LPARAM lFlags)
{
    BYTE state[256] = {};
    GetKeyboardState(state);
    const bool down = (lFlags & (1u << 31)) == 0;
    if (nKey == VK_BACK && down) {
        if (m_strFilter.IsEmpty())
            return FALSE;
        PopChar(m_strFilter);
        return TRUE;
    }
    if (nKey == 'V' && down && (state[VK_CONTROL] & 0x80)) {
        CClipboardTextData clip(m_hWnd);
        if (clip.m_pText)
            m_strFilter += clip.m_pText;
        return TRUE;
    }
    wchar_t ch[4] = {};
    if (down && ToUnicode(nKey, static_cast<UINT>((lFlags >> 16) & 0xFF), state, ch, 4, 0) == 1 && ch[0] > 31) {
        m_strFilter += varnex::Narrow(std::wstring(1, ch[0])).GetString();
        return TRUE;
    }
    return FALSE;
}

LRESULT CTavListDropWndEx::OnKeyboardProc(UINT nKey, LPARAM lFlags)
{
    if (FilterHasChanged(nKey, lFlags)) {
        UpdateFilter();
        OnUpdateSize();
        return 1;
    }
    return CTavListDropWnd::OnKeyboardProc(nKey, lFlags);
}

void CTavListDropWndEx::SetHot(bool bHot)
{
    if (bHot == m_bHot)
        return;
    m_bHot = bHot;
    m_button.Invalidate();
}

LRESULT CTavListDropWndEx::OnMouseProc(UINT nMessage, MOUSEHOOKSTRUCT* pInfo)
{
    if (pInfo && m_button.GetSafeHwnd()) {
        CRect r;
        m_button.GetWindowRect(&r);
        SetHot(r.PtInRect(pInfo->pt) != 0);
    }
    HWND target = pInfo ? pInfo->hwnd : nullptr;
    if (target && (target == m_static.GetSafeHwnd() || target == m_button.GetSafeHwnd()))
        return 0;
    return CTavListDropWnd::OnMouseProc(nMessage, pInfo);
}

void CTavListDropWndEx::Show()
{
    ClearFilter();
    CTavDropWnd::Show();
}

void CTavListDropWndEx::OnOk()
{
    CTavListDropWnd::OnOk();
    const int sel = m_list.GetCurSel();
    const bool chosen = sel >= 0;
    const DWORD_PTR data = chosen ? m_list.GetItemData(sel) : 0;
    ClearFilter();
    if (chosen && m_list.GetCurSel() < 0) {
        for (int i = 0; i < m_list.GetCount(); ++i) {
            if (m_list.GetItemData(i) == data) {
                m_list.SetCurSel(i);
                break;
            }
        }
    }
}

void CTavListDropWndEx::OnCancel()
{
    Hide();
    ClearFilter();
}

void CTavListDropWndEx::OnSize(UINT nType, int cx, int cy)
{
    CTavListDropWnd::OnSize(nType, cx, cy);
    if (m_list.GetSafeHwnd())
        m_list.MoveWindow(0, GetTopOffset(), cx, std::max(0, cy - GetBottomOffset()));
    if (m_static.GetSafeHwnd()) {
        m_static.MoveWindow(0, 0, std::max(0, cx - kButtonWidth), m_nGripHeight);
        m_static.UpdateWindow();
    }
    if (m_button.GetSafeHwnd())
        m_button.MoveWindow(std::max(0, cx - kButtonWidth), 0, kButtonWidth, m_nGripHeight);
}

void CTavListDropWndEx::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT p)
{
    if (!p) {
        return;
    }
    HDC hdc = p->hDC;
    if (p->CtlType == ODT_BUTTON && p->CtlID == CTRL_ID_BUTTON) {
        HBRUSH brush = CreateSolidBrush(kStripColor);
        FillRect(hdc, &p->rcItem, brush);
        DeleteObject(brush);
        BITMAP bm{};
        if (m_bmpClose.GetSafeHandle() && m_bmpClose.GetBitmap(&bm)) {
            HDC mem = CreateCompatibleDC(hdc);
            HGDIOBJ old = SelectObject(mem, m_bmpClose.GetSafeHandle());
            StretchBlt(hdc, p->rcItem.left, p->rcItem.top, p->rcItem.right - p->rcItem.left,
                       p->rcItem.bottom - p->rcItem.top, mem, 0, 0, bm.bmWidth, bm.bmHeight, SRCCOPY);
            SelectObject(mem, old);
            DeleteDC(mem);
        }
        RECT r = p->rcItem;
        if (p->itemState & ODS_SELECTED)
            DrawEdge(hdc, &r, EDGE_SUNKEN, BF_RECT);
        else if (m_bHot)
            DrawEdge(hdc, &r, EDGE_RAISED, BF_RECT);
        return;
    }
    if (p->CtlType == ODT_STATIC && p->CtlID == CTRL_ID_STATIC) {
        HBRUSH brush = CreateSolidBrush(kStripColor);
        FillRect(hdc, &p->rcItem, brush);
        DeleteObject(brush);
        const int oldMode = SetBkMode(hdc, TRANSPARENT);
        std::wstring text;
        COLORREF color;
        if (m_strFilter.IsEmpty()) {
            text = L"(wprowadź tekst do wyszukania)";
            color = RGB(125, 125, 125);
        } else {
            text = varnex::Wide(m_strFilter.GetString()) + L"_";
            color = GetSysColor(COLOR_WINDOWTEXT);
        }
        const COLORREF oldColor = SetTextColor(hdc, color);
        // The placeholder in italics, the typed text upright.
        CFont& font = m_strFilter.IsEmpty() ? m_fontItalic : m_fontNormal;
        HGDIOBJ oldFont = font.GetSafeHandle() ? SelectObject(hdc, font.GetSafeHandle()) : nullptr;
        RECT r = p->rcItem;
        DrawTextW(hdc, text.c_str(), static_cast<int>(text.size()), &r, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
        if (oldFont)
            SelectObject(hdc, oldFont);
        SetTextColor(hdc, oldColor);
        SetBkMode(hdc, oldMode);
        return;
    }
    CTavDropWnd::OnDrawItem(nIDCtl, p);
}
