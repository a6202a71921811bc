// The tab control ("SysTabControl32"): items with text, image and parameter,
// the current selection, the display area (TCM_ADJUSTRECT), hit testing, and
// TCN_SELCHANGING (which may refuse) and TCN_SELCHANGE through WM_NOTIFY when
// the user changes the tab with the mouse or the arrow keys. Tabs sit in one
// row; their widths come from the fixed font model.
#include <utility>

#include "platform/base/CodePage.h"
#include "platform/win/ControlsInternal.h"

namespace tqx::ctl {
namespace {

struct TabItem {
    std::wstring text;
    int image = -1;
    LPARAM param = 0;
    DWORD state = 0;
};

struct TabState {
    std::vector<TabItem> items;
    int cur = -1;
    int focus = -1;
    HIMAGELIST images = nullptr;
    HFONT font = nullptr;
    HWND tooltips = nullptr;
    SIZE fixedSize{0, 0};
    SIZE padding{6, 3};
    int minWidth = -1;
    DWORD exStyle = 0;
};

int RowHeight(HWND hwnd, TabState* s)
{
    if (s->fixedSize.cy > 0)
        return s->fixedSize.cy;
    return FontHeight(hwnd, s->font, 13) + 2 * s->padding.cy + 2;
}

RECT ItemRect(HWND hwnd, TabState* s, int index)
{
    HDC dc = GetDC(hwnd);
    HGDIOBJ old = s->font ? SelectObject(dc, s->font) : nullptr;
    int x = 2;
    int h = RowHeight(hwnd, s);
    RECT r{0, 0, 0, 0};
    for (int i = 0; i <= index && i < static_cast<int>(s->items.size()); ++i) {
        int w = s->fixedSize.cx;
        if ((Style(hwnd) & TCS_FIXEDWIDTH) == 0 || w <= 0) {
            SIZE sz{};
            const std::wstring& t = s->items[static_cast<size_t>(i)].text;
            GetTextExtentPoint32W(dc, t.c_str(), static_cast<int>(t.size()), &sz);
            w = sz.cx + 2 * s->padding.cx;
        }
        w = std::max(w, s->minWidth > 0 ? s->minWidth : 12);
        r = RECT{x, 2, x + w, 2 + h};
        x += w;
    }
    if (old)
        SelectObject(dc, old);
    ReleaseDC(hwnd, dc);
    return r;
}

LRESULT NotifyCode(HWND hwnd, UINT code)
{
    NMHDR nm{};
    return NotifyHeader(hwnd, &nm, code);
}

// A change of tab by the user: TCN_SELCHANGING may refuse it.
void UserSelect(HWND hwnd, TabState* s, int index)
{
    if (index < 0 || index >= static_cast<int>(s->items.size()) || index == s->cur)
        return;
    if (NotifyCode(hwnd, TCN_SELCHANGING))
        return;
    s->cur = index;
    s->focus = index;
    InvalidateRect(hwnd, nullptr, TRUE);
    NotifyCode(hwnd, TCN_SELCHANGE);
}

bool CopyItemOut(const TabItem& it, TCITEMW* out)
{
    if (out->mask & TCIF_TEXT) {
        if (out->pszText && out->cchTextMax > 0) {
            size_t n = std::min(it.text.size(), static_cast<size_t>(out->cchTextMax - 1));
            it.text.copy(out->pszText, n);
            out->pszText[n] = 0;
        }
    }
    if (out->mask & TCIF_IMAGE)
        out->iImage = it.image;
    if (out->mask & TCIF_PARAM)
        out->lParam = it.param;
    if (out->mask & TCIF_STATE)
        out->dwState = it.state & out->dwStateMask;
    return true;
}

void CopyItemIn(TabItem& it, const TCITEMW* in)
{
    if ((in->mask & TCIF_TEXT) && in->pszText && in->pszText != LPSTR_TEXTCALLBACKW)
        it.text = in->pszText;
    if (in->mask & TCIF_IMAGE)
        it.image = in->iImage;
    if (in->mask & TCIF_PARAM)
        it.param = in->lParam;
    if (in->mask & TCIF_STATE)
        it.state = (it.state & ~in->dwStateMask) | (in->dwState & in->dwStateMask);
}

// The narrow forms carry UTF-8 text.
TCITEMW Widened(const TCITEMA* a, std::wstring& text)
{
    TCITEMW w{};
    w.mask = a->mask;
    w.dwState = a->dwState;
    w.dwStateMask = a->dwStateMask;
    if ((a->mask & TCIF_TEXT) && a->pszText) {
        text = tqx::Utf8ToWide(a->pszText);
        w.pszText = text.data();
    }
    w.cchTextMax = a->cchTextMax;
    w.iImage = a->iImage;
    w.lParam = a->lParam;
    return w;
}

void Paint(HWND hwnd, TabState* s, HDC dc, RECT rc)
{
    FillRect(dc, &rc, GetSysColorBrush(COLOR_BTNFACE));
    RECT body = rc;
    SendMessageW(hwnd, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&body));
    InflateRect(&body, 2, 2);
    DrawEdge(dc, &body, EDGE_RAISED, BF_RECT);
    HGDIOBJ old = s->font ? SelectObject(dc, s->font) : nullptr;
    SetBkMode(dc, TRANSPARENT);
    for (int i = 0; i < static_cast<int>(s->items.size()); ++i) {
        RECT r = ItemRect(hwnd, s, i);
        if (Style(hwnd) & TCS_OWNERDRAWFIXED) {
            DRAWITEMSTRUCT dis{};
            dis.CtlType = ODT_TAB;
            dis.CtlID = static_cast<UINT>(GetDlgCtrlID(hwnd));
            dis.itemID = static_cast<UINT>(i);
            dis.itemAction = ODA_DRAWENTIRE;
            dis.itemState = i == s->cur ? ODS_SELECTED : 0;
            dis.hwndItem = hwnd;
            dis.hDC = dc;
            dis.rcItem = r;
            dis.itemData = static_cast<ULONG_PTR>(s->items[static_cast<size_t>(i)].param);
            if (HWND parent = GetParent(hwnd))
                SendMessageW(parent, WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
            continue;
        }
        if (i == s->cur)
            InflateRect(&r, 2, 2);
        DrawEdge(dc, &r, EDGE_RAISED, BF_LEFT | BF_TOP | BF_RIGHT);
        const std::wstring& t = s->items[static_cast<size_t>(i)].text;
        DrawTextW(dc, t.c_str(), static_cast<int>(t.size()), &r, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    }
    if (old)
        SelectObject(dc, old);
}

LRESULT TabProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    TabState* s = StateFor<TabState>(hwnd, msg);
    if (!s)
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    auto count = static_cast<int>(s->items.size());
    auto index = static_cast<int>(static_cast<INT_PTR>(wParam));
    switch (msg) {
    case WM_NCDESTROY:
        FreeState<TabState>(hwnd);
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case TCM_INSERTITEMW:
    case TCM_INSERTITEMA: {
        if (!lParam || index < 0)
            return -1;
        TabItem it;
        std::wstring text;
        if (msg == TCM_INSERTITEMA) {
            TCITEMW w = Widened(reinterpret_cast<const TCITEMA*>(lParam), text);
            CopyItemIn(it, &w);
        } else {
            CopyItemIn(it, reinterpret_cast<const TCITEMW*>(lParam));
        }
        int at = std::min(index, count);
        s->items.insert(s->items.begin() + at, std::move(it));
        if (s->cur == -1 && count == 0) {
            s->cur = 0;
            s->focus = 0;
        } else if (s->cur >= at) {
            ++s->cur;
        }
        InvalidateRect(hwnd, nullptr, TRUE);
        return at;
    }
    case TCM_DELETEITEM:
        if (index < 0 || index >= count)
            return FALSE;
        s->items.erase(s->items.begin() + index);
        if (s->cur == index)
            s->cur = -1;
        else if (s->cur > index)
            --s->cur;
        if (s->focus >= static_cast<int>(s->items.size()))
            s->focus = static_cast<int>(s->items.size()) - 1;
        InvalidateRect(hwnd, nullptr, TRUE);
        return TRUE;
    case TCM_DELETEALLITEMS:
        s->items.clear();
        s->cur = s->focus = -1;
        InvalidateRect(hwnd, nullptr, TRUE);
        return TRUE;
    case TCM_GETITEMCOUNT:
        return count;
    case TCM_GETITEMW:
        if (index < 0 || index >= count || !lParam)
            return FALSE;
        return CopyItemOut(s->items[static_cast<size_t>(index)], reinterpret_cast<TCITEMW*>(lParam)) ? TRUE : FALSE;
    case TCM_GETITEMA: {
        auto* a = reinterpret_cast<TCITEMA*>(lParam);
        if (index < 0 || index >= count || !a)
            return FALSE;
        const TabItem& it = s->items[static_cast<size_t>(index)];
        if ((a->mask & TCIF_TEXT) && a->pszText && a->cchTextMax > 0) {
            std::string u = tqx::WideToUtf8(it.text);
            size_t n = std::min(u.size(), static_cast<size_t>(a->cchTextMax - 1));
            u.copy(a->pszText, n);
            a->pszText[n] = 0;
        }
        if (a->mask & TCIF_IMAGE)
            a->iImage = it.image;
        if (a->mask & TCIF_PARAM)
            a->lParam = it.param;
        if (a->mask & TCIF_STATE)
            a->dwState = it.state & a->dwStateMask;
        return TRUE;
    }
    case TCM_SETITEMW:
    case TCM_SETITEMA: {
        if (index < 0 || index >= count || !lParam)
            return FALSE;
        std::wstring text;
        if (msg == TCM_SETITEMA) {
            TCITEMW w = Widened(reinterpret_cast<const TCITEMA*>(lParam), text);
            CopyItemIn(s->items[static_cast<size_t>(index)], &w);
        } else {
            CopyItemIn(s->items[static_cast<size_t>(index)], reinterpret_cast<const TCITEMW*>(lParam));
        }
        InvalidateRect(hwnd, nullptr, TRUE);
        return TRUE;
    }
    case TCM_GETCURSEL:
        return s->cur;
    case TCM_SETCURSEL: {
        if (index < 0 || index >= count)
            return -1;
        int old = s->cur;
        s->cur = s->focus = index;
        InvalidateRect(hwnd, nullptr, TRUE);
        return old;
    }
    case TCM_GETCURFOCUS:
        return s->focus;
    case TCM_SETCURFOCUS:
        if (index >= 0 && index < count)
            UserSelect(hwnd, s, index);
        return 0;
    case TCM_GETITEMRECT:
        if (index < 0 || index >= count || !lParam)
            return FALSE;
        *reinterpret_cast<RECT*>(lParam) = ItemRect(hwnd, s, index);
        return TRUE;
    case TCM_HITTEST: {
        auto* info = reinterpret_cast<TCHITTESTINFO*>(lParam);
        if (!info)
            return -1;
        for (int i = 0; i < count; ++i) {
            RECT r = ItemRect(hwnd, s, i);
            if (PtInRect(&r, info->pt)) {
                info->flags = TCHT_ONITEM;
                return i;
            }
        }
        info->flags = TCHT_NOWHERE;
        return -1;
    }
    case TCM_ADJUSTRECT: {
        auto* r = reinterpret_cast<RECT*>(lParam);
        if (!r)
            return 0;
        int header = RowHeight(hwnd, s) + 2;
        if (wParam) {
            r->left -= 4;
            r->right += 4;
            r->top -= header + 2;
            r->bottom += 4;
        } else {
            r->left += 4;
            r->right -= 4;
            r->top += header + 2;
            r->bottom -= 4;
        }
        return 0;
    }
    case TCM_SETIMAGELIST: {
        HIMAGELIST old = s->images;
        s->images = reinterpret_cast<HIMAGELIST>(lParam);
        return reinterpret_cast<LRESULT>(old);
    }
    case TCM_GETIMAGELIST:
        return reinterpret_cast<LRESULT>(s->images);
    case TCM_SETITEMSIZE: {
        SIZE old = s->fixedSize.cx ? s->fixedSize : SIZE{ItemRect(hwnd, s, 0).right - ItemRect(hwnd, s, 0).left, RowHeight(hwnd, s)};
        s->fixedSize = SIZE{LOWORD(lParam), HIWORD(lParam)};
        return MAKELRESULT(old.cx, old.cy);
    }
    case TCM_SETPADDING:
        s->padding = SIZE{LOWORD(lParam), HIWORD(lParam)};
        return 0;
    case TCM_GETROWCOUNT:
        return 1;
    case TCM_GETTOOLTIPS:
        return reinterpret_cast<LRESULT>(s->tooltips);
    case TCM_SETTOOLTIPS:
        s->tooltips = reinterpret_cast<HWND>(wParam);
        return 0;
    case TCM_SETMINTABWIDTH:
        return std::exchange(s->minWidth, static_cast<int>(lParam));
    case TCM_DESELECTALL:
        for (auto& it : s->items)
            it.state &= ~static_cast<DWORD>(TCIS_BUTTONPRESSED);
        return 0;
    case TCM_HIGHLIGHTITEM:
        if (index < 0 || index >= count)
            return FALSE;
        if (LOWORD(lParam))
            s->items[static_cast<size_t>(index)].state |= TCIS_HIGHLIGHTED;
        else
            s->items[static_cast<size_t>(index)].state &= ~static_cast<DWORD>(TCIS_HIGHLIGHTED);
        return TRUE;
    case TCM_SETEXTENDEDSTYLE: {
        DWORD old = s->exStyle;
        DWORD mask = wParam ? static_cast<DWORD>(wParam) : 0xFFFFFFFFu;
        s->exStyle = (s->exStyle & ~mask) | (static_cast<DWORD>(lParam) & mask);
        return old;
    }
    case TCM_GETEXTENDEDSTYLE:
        return s->exStyle;
    case TCM_SETITEMEXTRA:
        return count == 0 ? TRUE : FALSE;
    case TCM_REMOVEIMAGE:
        for (auto& it : s->items) {
            if (it.image == index)
                it.image = -1;
            else if (it.image > index)
                --it.image;
        }
        return 0;
    case WM_LBUTTONDOWN: {
        POINT pt{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        for (int i = 0; i < count; ++i) {
            RECT r = ItemRect(hwnd, s, i);
            if (PtInRect(&r, pt)) {
                if (!(Style(hwnd) & TCS_FOCUSNEVER) && GetFocus() != hwnd)
                    SetFocus(hwnd);
                UserSelect(hwnd, s, i);
                break;
            }
        }
        return 0;
    }
    case WM_KEYDOWN: {
        NMTCKEYDOWN nk{};
        nk.wVKey = static_cast<WORD>(wParam);
        nk.flags = static_cast<UINT>(lParam);
        NotifyHeader(hwnd, &nk.hdr, TCN_KEYDOWN);
        if (wParam == VK_LEFT || wParam == VK_UP)
            UserSelect(hwnd, s, s->cur - 1);
        else if (wParam == VK_RIGHT || wParam == VK_DOWN)
            UserSelect(hwnd, s, s->cur + 1);
        else if (wParam == VK_HOME)
            UserSelect(hwnd, s, 0);
        else if (wParam == VK_END)
            UserSelect(hwnd, s, count - 1);
        return 0;
    }
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        InvalidateRect(hwnd, nullptr, FALSE);
        NotifyCode(hwnd, msg == WM_SETFOCUS ? NM_SETFOCUS : NM_KILLFOCUS);
        return 0;
    default:
        break;
    }
    return DefControlProc(hwnd, msg, wParam, lParam, s, Paint);
}

} // namespace

void RegisterTabControl() { RegisterControlClass(WC_TABCONTROLW, TabProc, CS_DBLCLKS | CS_PARENTDC); }

} // namespace tqx::ctl
