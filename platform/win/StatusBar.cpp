// The status bar ("msctls_statusbar32"): parts given by their right edges
// (-1: to the end), a text, a drawing type and an icon per part, the simple
// mode with its own text, tip texts, and its place at the bottom of the
// parent when the parent passes WM_SIZE on.
#include <utility>

#include "platform/base/CodePage.h"
#include "platform/win/ControlsInternal.h"

namespace tqx::ctl {
namespace {

struct Part {
    int right = -1;
    std::wstring text;
    UINT type = 0;
    HICON icon = nullptr;
    std::wstring tip;
};

struct StatusState {
    std::vector<Part> parts{Part{}};
    bool simple = false;
    Part simplePart;
    int minHeight = 0;
    HFONT font = nullptr;
    COLORREF bk = CLR_DEFAULT;
};

Part* PartOf(StatusState* s, WPARAM index)
{
    UINT i = static_cast<UINT>(index & 0xFF);
    if (i == SB_SIMPLEID)
        return &s->simplePart;
    return i < s->parts.size() ? &s->parts[i] : nullptr;
}

RECT PartRect(HWND hwnd, StatusState* s, size_t i)
{
    RECT rc;
    GetClientRect(hwnd, &rc);
    if (s->simple)
        return rc;
    int left = i == 0 ? 0 : s->parts[i - 1].right + 2;
    int right = s->parts[i].right < 0 ? rc.right : s->parts[i].right;
    return RECT{left, rc.top + 2, right, rc.bottom};
}

int BarHeight(HWND hwnd, StatusState* s)
{
    return std::max<int>(FontHeight(hwnd, s->font, 13) + 8, s->minHeight);
}

LRESULT TextResult(const Part& p) { return MAKELRESULT(static_cast<WORD>(p.text.size()), static_cast<WORD>(p.type)); }

LRESULT StatusProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    StatusState* s = StateFor<StatusState>(hwnd, msg);
    if (!s)
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    switch (msg) {
    case WM_NCCREATE: {
        auto* cs = reinterpret_cast<CREATESTRUCTW*>(lParam);
        if (cs && cs->lpszName && !IS_INTRESOURCE(cs->lpszName))
            s->parts[0].text = cs->lpszName;
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    }
    case WM_NCDESTROY:
        FreeState<StatusState>(hwnd);
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    case SB_SETPARTS: {
        auto* rights = reinterpret_cast<const int*>(lParam);
        if (wParam == 0 || wParam > 256 || !rights)
            return FALSE;
        s->parts.resize(wParam);
        for (size_t i = 0; i < wParam; ++i)
            s->parts[i].right = rights[i];
        InvalidateRect(hwnd, nullptr, TRUE);
        return TRUE;
    }
    case SB_GETPARTS: {
        auto* rights = reinterpret_cast<int*>(lParam);
        for (size_t i = 0; rights && i < s->parts.size() && i < wParam; ++i)
            rights[i] = s->parts[i].right;
        return static_cast<LRESULT>(s->parts.size());
    }
    case SB_SETTEXTW:
    case SB_SETTEXTA: {
        Part* p = PartOf(s, wParam);
        if (!p)
            return FALSE;
        p->type = static_cast<UINT>(wParam & 0xFF00);
        if (p->type & SBT_OWNERDRAW)
            p->text.clear();
        else if (msg == SB_SETTEXTA)
            p->text = lParam ? tqx::Utf8ToWide(reinterpret_cast<LPCSTR>(lParam)) : L"";
        else
            p->text = lParam ? reinterpret_cast<LPCWSTR>(lParam) : L"";
        InvalidateRect(hwnd, nullptr, TRUE);
        return TRUE;
    }
    case SB_GETTEXTW:
    case SB_GETTEXTA: {
        Part* p = PartOf(s, wParam);
        if (!p)
            return 0;
        if (lParam) {
            if (msg == SB_GETTEXTA) {
                std::string u = tqx::WideToUtf8(p->text);
                std::memcpy(reinterpret_cast<char*>(lParam), u.c_str(), u.size() + 1);
                return MAKELRESULT(static_cast<WORD>(u.size()), static_cast<WORD>(p->type));
            }
            auto* out = reinterpret_cast<wchar_t*>(lParam);
            p->text.copy(out, p->text.size());
            out[p->text.size()] = 0;
        }
        return TextResult(*p);
    }
    case SB_GETTEXTLENGTHW:
    case SB_GETTEXTLENGTHA: {
        Part* p = PartOf(s, wParam);
        if (!p)
            return 0;
        if (msg == SB_GETTEXTLENGTHA)
            return MAKELRESULT(static_cast<WORD>(tqx::WideToUtf8(p->text).size()), static_cast<WORD>(p->type));
        return TextResult(*p);
    }
    case SB_SIMPLE:
        s->simple = wParam != 0;
        InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case SB_ISSIMPLE:
        return s->simple ? TRUE : FALSE;
    case SB_GETRECT: {
        auto* r = reinterpret_cast<RECT*>(lParam);
        if (!r || (!s->simple && wParam >= s->parts.size()))
            return FALSE;
        *r = PartRect(hwnd, s, s->simple ? 0 : wParam);
        return TRUE;
    }
    case SB_GETBORDERS:
        if (auto* b = reinterpret_cast<int*>(lParam)) {
            b[0] = 0;
            b[1] = 2;
            b[2] = 2;
            return TRUE;
        }
        return FALSE;
    case SB_SETMINHEIGHT:
        s->minHeight = static_cast<int>(wParam);
        return 0;
    case SB_SETICON: {
        Part* p = PartOf(s, wParam == static_cast<WPARAM>(-1) ? SB_SIMPLEID : wParam);
        if (!p)
            return FALSE;
        p->icon = reinterpret_cast<HICON>(lParam);
        InvalidateRect(hwnd, nullptr, TRUE);
        return TRUE;
    }
    case SB_GETICON: {
        Part* p = PartOf(s, wParam == static_cast<WPARAM>(-1) ? SB_SIMPLEID : wParam);
        return p ? reinterpret_cast<LRESULT>(p->icon) : 0;
    }
    case SB_SETTIPTEXTW: {
        Part* p = PartOf(s, wParam);
        if (p)
            p->tip = lParam ? reinterpret_cast<LPCWSTR>(lParam) : L"";
        return 0;
    }
    case SB_GETTIPTEXTW: {
        Part* p = PartOf(s, LOWORD(wParam));
        auto* out = reinterpret_cast<wchar_t*>(lParam);
        if (p && out)
            CopyText(p->tip, HIWORD(wParam), lParam);
        return 0;
    }
    case SB_SETBKCOLOR:
        return std::exchange(s->bk, static_cast<COLORREF>(lParam));
    case WM_SETTEXT:
        s->parts[0].text = lParam ? reinterpret_cast<LPCWSTR>(lParam) : L"";
        DefWindowProcW(hwnd, msg, wParam, lParam);
        InvalidateRect(hwnd, nullptr, TRUE);
        return TRUE;
    case WM_GETTEXT:
        return CopyText(s->parts[0].text, wParam, lParam);
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(s->parts[0].text.size());
    case WM_SIZE: {
        // Keeps to the bottom (or top) of the parent, across its width.
        HWND parent = GetParent(hwnd);
        if (!parent || (Style(hwnd) & CCS_NORESIZE))
            return 0;
        RECT pc;
        GetClientRect(parent, &pc);
        int h = BarHeight(hwnd, s);
        int y = (Style(hwnd) & 0x3) == CCS_TOP ? 0 : pc.bottom - h;
        SetWindowPos(hwnd, nullptr, 0, y, pc.right - pc.left, h, SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    case WM_SETFONT:
        s->font = reinterpret_cast<HFONT>(wParam);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(s->font);
    case WM_PAINT:
        return PaintClient(hwnd, [&](HDC dc, const RECT& rc) {
            FillRect(dc, &rc, GetSysColorBrush(COLOR_BTNFACE));
            // Without a font of its own a status bar writes in the GUI font, as on Windows.
            HGDIOBJ old = SelectObject(dc, s->font ? static_cast<HGDIOBJ>(s->font) : GetStockObject(DEFAULT_GUI_FONT));
            SetBkMode(dc, TRANSPARENT);
            size_t n = s->simple ? 1 : s->parts.size();
            for (size_t i = 0; i < n; ++i) {
                Part& p = s->simple ? s->simplePart : s->parts[i];
                RECT r = PartRect(hwnd, s, i);
                if (!(p.type & SBT_NOBORDERS))
                    DrawEdge(dc, &r, (p.type & SBT_POPOUT) ? BDR_RAISEDINNER : BDR_SUNKENOUTER, BF_RECT);
                if (p.type & SBT_OWNERDRAW) {
                    DRAWITEMSTRUCT dis{};
                    dis.CtlType = 0;
                    dis.CtlID = static_cast<UINT>(GetDlgCtrlID(hwnd));
                    dis.itemID = static_cast<UINT>(i);
                    dis.hwndItem = hwnd;
                    dis.hDC = dc;
                    dis.rcItem = r;
                    if (HWND parent = GetParent(hwnd))
                        SendMessageW(parent, WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
                    continue;
                }
                RECT tr = r;
                if (p.icon) {
                    DrawIconEx(dc, tr.left + 2, tr.top + 1, p.icon, 16, 16, 0, nullptr, DI_NORMAL);
                    tr.left += 20;
                }
                tr.left += 3;
                DrawTextW(dc, p.text.c_str(), static_cast<int>(p.text.size()), &tr, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
            }
            if (old)
                SelectObject(dc, old);
        });
    default:
        break;
    }
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

} // namespace

void RegisterStatusBar() { RegisterControlClass(STATUSCLASSNAMEW, StatusProc, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW); }

} // namespace tqx::ctl

HWND CreateStatusWindowW(LONG style, LPCWSTR text, HWND parent, UINT id)
{
    tqx::RegisterStandardControls();
    HWND hwnd = CreateWindowExW(0, STATUSCLASSNAMEW, text ? text : L"", static_cast<DWORD>(style), 0, 0, 0, 0, parent,
                                reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), nullptr, nullptr);
    if (hwnd)
        SendMessageW(hwnd, WM_SIZE, 0, 0);
    return hwnd;
}
