// The "Static" class: text labels (left, centred, right, simple, no word
// wrap), icons and bitmaps (STM_SETIMAGE/STM_SETICON), rectangles, frames and
// etched lines, owner-drawn statics, and STN_CLICKED/STN_DBLCLK for statics
// with SS_NOTIFY.
#include "platform/win/ControlsInternal.h"

namespace tqx::ctl {
namespace {

struct StaticState {
    HFONT font = nullptr;
    HANDLE image = nullptr;
};

UINT TypeOf(HWND hwnd) { return Style(hwnd) & SS_TYPEMASK; }

void Paint(HWND hwnd, StaticState* s, HDC dc, RECT rc)
{
    DWORD style = Style(hwnd);
    UINT type = TypeOf(hwnd);
    HWND parent = GetParent(hwnd);
    if (type == SS_OWNERDRAW) {
        DRAWITEMSTRUCT dis{};
        dis.CtlType = ODT_STATIC;
        dis.CtlID = static_cast<UINT>(GetDlgCtrlID(hwnd));
        dis.itemAction = ODA_DRAWENTIRE;
        dis.itemState = IsWindowEnabled(hwnd) ? 0 : ODS_DISABLED;
        dis.hwndItem = hwnd;
        dis.hDC = dc;
        dis.rcItem = rc;
        if (parent)
            SendMessageW(parent, WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
        return;
    }
    HGDIOBJ oldFont = s->font ? SelectObject(dc, s->font) : nullptr;
    auto brush = parent ? reinterpret_cast<HBRUSH>(SendMessageW(parent, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                                                                reinterpret_cast<LPARAM>(hwnd)))
                        : nullptr;
    switch (type) {
    case SS_BLACKRECT: FillRect(dc, &rc, GetSysColorBrush(COLOR_WINDOWFRAME)); break;
    case SS_GRAYRECT: FillRect(dc, &rc, GetSysColorBrush(COLOR_BTNSHADOW)); break;
    case SS_WHITERECT: FillRect(dc, &rc, GetSysColorBrush(COLOR_WINDOW)); break;
    case SS_BLACKFRAME: FrameRect(dc, &rc, GetSysColorBrush(COLOR_WINDOWFRAME)); break;
    case SS_GRAYFRAME: FrameRect(dc, &rc, GetSysColorBrush(COLOR_BTNSHADOW)); break;
    case SS_WHITEFRAME: FrameRect(dc, &rc, GetSysColorBrush(COLOR_WINDOW)); break;
    case SS_ETCHEDHORZ: DrawEdge(dc, &rc, EDGE_ETCHED, BF_TOP); break;
    case SS_ETCHEDVERT: DrawEdge(dc, &rc, EDGE_ETCHED, BF_LEFT); break;
    case SS_ETCHEDFRAME: DrawEdge(dc, &rc, EDGE_ETCHED, BF_RECT); break;
    case SS_ICON:
        FillRect(dc, &rc, brush ? brush : GetSysColorBrush(COLOR_BTNFACE));
        if (s->image)
            DrawIconEx(dc, 0, 0, static_cast<HICON>(s->image), 0, 0, 0, nullptr, DI_NORMAL);
        break;
    case SS_BITMAP:
        FillRect(dc, &rc, brush ? brush : GetSysColorBrush(COLOR_BTNFACE));
        if (s->image) {
            HDC mem = CreateCompatibleDC(dc);
            HGDIOBJ old = SelectObject(mem, s->image);
            BITMAP bm{};
            GetObjectW(s->image, sizeof bm, &bm);
            BitBlt(dc, 0, 0, bm.bmWidth, bm.bmHeight, mem, 0, 0, SRCCOPY);
            SelectObject(mem, old);
            DeleteDC(mem);
        }
        break;
    default: {
        FillRect(dc, &rc, brush ? brush : GetSysColorBrush(COLOR_BTNFACE));
        std::wstring text = WindowText(hwnd);
        UINT dt = DT_EXPANDTABS;
        if (type == SS_CENTER)
            dt |= DT_CENTER | DT_WORDBREAK;
        else if (type == SS_RIGHT)
            dt |= DT_RIGHT | DT_WORDBREAK;
        else if (type == SS_SIMPLE || type == SS_LEFTNOWORDWRAP)
            dt |= DT_SINGLELINE;
        else
            dt |= DT_WORDBREAK;
        if (style & SS_NOPREFIX)
            dt |= DT_NOPREFIX;
        if (style & SS_CENTERIMAGE)
            dt = (dt & ~static_cast<UINT>(DT_WORDBREAK)) | DT_SINGLELINE | DT_VCENTER;
        if ((style & SS_ELLIPSISMASK) == SS_ENDELLIPSIS)
            dt |= DT_END_ELLIPSIS;
        else if ((style & SS_ELLIPSISMASK) == SS_PATHELLIPSIS)
            dt |= DT_PATH_ELLIPSIS;
        else if ((style & SS_ELLIPSISMASK) == SS_WORDELLIPSIS)
            dt |= DT_WORD_ELLIPSIS;
        SetBkMode(dc, TRANSPARENT);
        if (!IsWindowEnabled(hwnd))
            SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
        DrawTextW(dc, text.c_str(), -1, &rc, dt);
        break;
    }
    }
    if (style & SS_SUNKEN)
        DrawEdge(dc, &rc, BDR_SUNKENOUTER, BF_RECT);
    if (oldFont)
        SelectObject(dc, oldFont);
}

LRESULT SetImage(HWND hwnd, StaticState* s, HANDLE image)
{
    HANDLE old = s->image;
    s->image = image;
    InvalidateRect(hwnd, nullptr, TRUE);
    return reinterpret_cast<LRESULT>(old);
}

LRESULT StaticProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    StaticState* s = StateFor<StaticState>(hwnd, msg);
    if (!s)
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    switch (msg) {
    case WM_NCDESTROY:
        FreeState<StaticState>(hwnd);
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    case WM_GETDLGCODE:
        return DLGC_STATIC;
    case WM_NCHITTEST:
        return (Style(hwnd) & SS_NOTIFY) ? HTCLIENT : HTTRANSPARENT;
    case WM_LBUTTONDOWN:
    case WM_NCLBUTTONDOWN:
        if (Style(hwnd) & SS_NOTIFY)
            Notify(hwnd, STN_CLICKED);
        return 0;
    case WM_LBUTTONDBLCLK:
    case WM_NCLBUTTONDBLCLK:
        if (Style(hwnd) & SS_NOTIFY)
            Notify(hwnd, STN_DBLCLK);
        return 0;
    case WM_ENABLE:
        if (Style(hwnd) & SS_NOTIFY)
            Notify(hwnd, wParam ? STN_ENABLE : STN_DISABLE);
        InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case STM_SETICON:
        if (TypeOf(hwnd) != SS_ICON)
            return 0;
        return SetImage(hwnd, s, reinterpret_cast<HANDLE>(wParam));
    case STM_GETICON:
        return TypeOf(hwnd) == SS_ICON ? reinterpret_cast<LRESULT>(s->image) : 0;
    case STM_SETIMAGE:
        if ((wParam == IMAGE_ICON || wParam == IMAGE_CURSOR) && TypeOf(hwnd) != SS_ICON)
            return 0;
        if (wParam == IMAGE_BITMAP && TypeOf(hwnd) != SS_BITMAP)
            return 0;
        if (wParam == IMAGE_ENHMETAFILE && TypeOf(hwnd) != SS_ENHMETAFILE)
            return 0;
        return SetImage(hwnd, s, reinterpret_cast<HANDLE>(lParam));
    case STM_GETIMAGE:
        return reinterpret_cast<LRESULT>(s->image);
    case WM_SETTEXT: {
        LRESULT r = DefWindowProcW(hwnd, msg, wParam, lParam);
        InvalidateRect(hwnd, nullptr, TRUE);
        return r;
    }
    default:
        break;
    }
    return DefControlProc(hwnd, msg, wParam, lParam, s, Paint);
}

} // namespace

void RegisterStatic() { RegisterControlClass(L"Static", StaticProc, CS_DBLCLKS | CS_PARENTDC); }

} // namespace tqx::ctl
