// The toolbar ("ToolbarWindow32"): buttons with a command id, an image, a
// state (enabled, checked, pressed, hidden, indeterminate) and a style
// (button, separator, check, check group), the TB_* messages over them, and a
// click that sends WM_COMMAND with the command id to the parent (or to the
// window TB_SETPARENT named). Buttons sit in one row, laid out left to right.
#include <utility>

#include "platform/base/CodePage.h"
#include "platform/win/ControlsInternal.h"
#include "platform/win/Resource.h"

namespace tqx::ctl {
namespace {

struct Btn {
    int bitmap = 0;
    int cmd = 0;
    BYTE state = TBSTATE_ENABLED;
    BYTE style = TBSTYLE_BUTTON;
    DWORD_PTR data = 0;
    INT_PTR string = -1;
    std::wstring text;
};

struct ToolBarState {
    std::vector<Btn> buttons;
    std::vector<std::wstring> strings;
    HIMAGELIST images = nullptr, hotImages = nullptr, disabledImages = nullptr;
    SIZE buttonSize{24, 22};
    SIZE bitmapSize{16, 15};
    int bitmapCount = 0;
    HWND tooltips = nullptr;
    HWND notify = nullptr;
    DWORD exStyle = 0;
    int indent = 0;
    int pressed = -1; // button held down by the mouse
    HFONT font = nullptr;
};

int IndexOf(ToolBarState* s, WPARAM cmd)
{
    for (size_t i = 0; i < s->buttons.size(); ++i)
        if (s->buttons[i].cmd == static_cast<int>(cmd))
            return static_cast<int>(i);
    return -1;
}

RECT ButtonRect(ToolBarState* s, int index)
{
    int x = s->indent;
    for (int i = 0; i < index; ++i) {
        const Btn& b = s->buttons[static_cast<size_t>(i)];
        if (b.state & TBSTATE_HIDDEN)
            continue;
        x += (b.style & TBSTYLE_SEP) ? (b.bitmap > 0 ? b.bitmap : 8) : s->buttonSize.cx;
    }
    const Btn& b = s->buttons[static_cast<size_t>(index)];
    int w = (b.state & TBSTATE_HIDDEN) ? 0 : (b.style & TBSTYLE_SEP) ? (b.bitmap > 0 ? b.bitmap : 8) : s->buttonSize.cx;
    return RECT{x, 2, x + w, 2 + s->buttonSize.cy};
}

HWND NotifyTarget(HWND hwnd, ToolBarState* s) { return s->notify ? s->notify : GetParent(hwnd); }

BOOL SetStateBit(ToolBarState* s, WPARAM cmd, BYTE bit, bool on)
{
    int i = IndexOf(s, cmd);
    if (i < 0)
        return FALSE;
    Btn& b = s->buttons[static_cast<size_t>(i)];
    b.state = on ? static_cast<BYTE>(b.state | bit) : static_cast<BYTE>(b.state & ~bit);
    return TRUE;
}

// A check in a check group unchecks the rest of the group.
void CheckInGroup(ToolBarState* s, int index)
{
    int first = index, last = index;
    auto inGroup = [&](int i) {
        const Btn& b = s->buttons[static_cast<size_t>(i)];
        return (b.style & TBSTYLE_CHECKGROUP) == TBSTYLE_CHECKGROUP;
    };
    while (first > 0 && inGroup(first - 1))
        --first;
    while (last + 1 < static_cast<int>(s->buttons.size()) && inGroup(last + 1))
        ++last;
    for (int i = first; i <= last; ++i)
        if (i != index)
            s->buttons[static_cast<size_t>(i)].state &= static_cast<BYTE>(~TBSTATE_CHECKED);
    s->buttons[static_cast<size_t>(index)].state |= TBSTATE_CHECKED;
}

void Click(HWND hwnd, ToolBarState* s, int index)
{
    Btn& b = s->buttons[static_cast<size_t>(index)];
    if ((b.style & TBSTYLE_CHECKGROUP) == TBSTYLE_CHECKGROUP)
        CheckInGroup(s, index);
    else if (b.style & TBSTYLE_CHECK)
        b.state ^= TBSTATE_CHECKED;
    InvalidateRect(hwnd, nullptr, FALSE);
    int cmd = b.cmd;
    if (HWND target = NotifyTarget(hwnd, s))
        SendMessageW(target, WM_COMMAND, MAKEWPARAM(cmd, BN_CLICKED), reinterpret_cast<LPARAM>(hwnd));
}

BOOL Insert(ToolBarState* s, int at, const TBBUTTON* src, bool narrow)
{
    if (!src)
        return FALSE;
    Btn b;
    b.bitmap = src->iBitmap;
    b.cmd = src->idCommand;
    b.state = src->fsState;
    b.style = src->fsStyle;
    b.data = src->dwData;
    b.string = src->iString;
    if (src->iString != -1 && !IS_INTRESOURCE(reinterpret_cast<LPCWSTR>(src->iString)))
        b.text = narrow ? tqx::Utf8ToWide(reinterpret_cast<LPCSTR>(src->iString))
                        : std::wstring(reinterpret_cast<LPCWSTR>(src->iString));
    else if (src->iString >= 0 && static_cast<size_t>(src->iString) < s->strings.size())
        b.text = s->strings[static_cast<size_t>(src->iString)];
    at = std::clamp(at, 0, static_cast<int>(s->buttons.size()));
    s->buttons.insert(s->buttons.begin() + at, std::move(b));
    return TRUE;
}

LRESULT ToolBarProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    ToolBarState* s = StateFor<ToolBarState>(hwnd, msg);
    if (!s)
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    int count = static_cast<int>(s->buttons.size());
    switch (msg) {
    case WM_NCDESTROY:
        FreeState<ToolBarState>(hwnd);
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    case TB_BUTTONSTRUCTSIZE:
        return 0;
    case TB_ADDBUTTONSW:
    case TB_ADDBUTTONSA: {
        auto* b = reinterpret_cast<const TBBUTTON*>(lParam);
        if (!b)
            return FALSE;
        for (WPARAM i = 0; i < wParam; ++i)
            Insert(s, static_cast<int>(s->buttons.size()), &b[i], msg == TB_ADDBUTTONSA);
        InvalidateRect(hwnd, nullptr, TRUE);
        return TRUE;
    }
    case TB_INSERTBUTTONW:
    case TB_INSERTBUTTONA: {
        auto at = static_cast<int>(static_cast<INT_PTR>(wParam));
        if (at < 0)
            at = count;
        BOOL ok = Insert(s, at, reinterpret_cast<const TBBUTTON*>(lParam), msg == TB_INSERTBUTTONA);
        InvalidateRect(hwnd, nullptr, TRUE);
        return ok;
    }
    case TB_DELETEBUTTON:
        if (wParam >= static_cast<WPARAM>(count))
            return FALSE;
        s->buttons.erase(s->buttons.begin() + static_cast<std::ptrdiff_t>(wParam));
        InvalidateRect(hwnd, nullptr, TRUE);
        return TRUE;
    case TB_BUTTONCOUNT:
        return count;
    case TB_GETBUTTON: {
        auto* out = reinterpret_cast<TBBUTTON*>(lParam);
        if (wParam >= static_cast<WPARAM>(count) || !out)
            return FALSE;
        const Btn& b = s->buttons[wParam];
        *out = TBBUTTON{};
        out->iBitmap = b.bitmap;
        out->idCommand = b.cmd;
        out->fsState = b.state;
        out->fsStyle = b.style;
        out->dwData = b.data;
        out->iString = b.string;
        return TRUE;
    }
    case TB_COMMANDTOINDEX:
        return IndexOf(s, wParam);
    case TB_ENABLEBUTTON:
        InvalidateRect(hwnd, nullptr, FALSE);
        return SetStateBit(s, wParam, TBSTATE_ENABLED, LOWORD(lParam) != 0);
    case TB_CHECKBUTTON: {
        int i = IndexOf(s, wParam);
        if (i < 0)
            return FALSE;
        if (LOWORD(lParam) && (s->buttons[static_cast<size_t>(i)].style & TBSTYLE_CHECKGROUP) == TBSTYLE_CHECKGROUP)
            CheckInGroup(s, i);
        else
            SetStateBit(s, wParam, TBSTATE_CHECKED, LOWORD(lParam) != 0);
        InvalidateRect(hwnd, nullptr, FALSE);
        return TRUE;
    }
    case TB_PRESSBUTTON:
        return SetStateBit(s, wParam, TBSTATE_PRESSED, LOWORD(lParam) != 0);
    case TB_HIDEBUTTON:
        InvalidateRect(hwnd, nullptr, TRUE);
        return SetStateBit(s, wParam, TBSTATE_HIDDEN, LOWORD(lParam) != 0);
    case TB_INDETERMINATE:
        return SetStateBit(s, wParam, TBSTATE_INDETERMINATE, LOWORD(lParam) != 0);
    case TB_MARKBUTTON:
        return SetStateBit(s, wParam, TBSTATE_MARKED, LOWORD(lParam) != 0);
    case TB_ISBUTTONENABLED:
    case TB_ISBUTTONCHECKED:
    case TB_ISBUTTONPRESSED:
    case TB_ISBUTTONHIDDEN:
    case TB_ISBUTTONINDETERMINATE:
    case TB_ISBUTTONHIGHLIGHTED: {
        int i = IndexOf(s, wParam);
        if (i < 0)
            return -1;
        BYTE bit = msg == TB_ISBUTTONENABLED     ? TBSTATE_ENABLED
                   : msg == TB_ISBUTTONCHECKED   ? TBSTATE_CHECKED
                   : msg == TB_ISBUTTONPRESSED   ? TBSTATE_PRESSED
                   : msg == TB_ISBUTTONHIDDEN    ? TBSTATE_HIDDEN
                   : msg == TB_ISBUTTONINDETERMINATE ? TBSTATE_INDETERMINATE
                                                 : TBSTATE_MARKED;
        return s->buttons[static_cast<size_t>(i)].state & bit;
    }
    case TB_SETSTATE: {
        int i = IndexOf(s, wParam);
        if (i < 0)
            return FALSE;
        s->buttons[static_cast<size_t>(i)].state = static_cast<BYTE>(LOWORD(lParam));
        InvalidateRect(hwnd, nullptr, TRUE);
        return TRUE;
    }
    case TB_GETSTATE: {
        int i = IndexOf(s, wParam);
        return i < 0 ? -1 : s->buttons[static_cast<size_t>(i)].state;
    }
    case TB_SETCMDID:
        if (wParam >= static_cast<WPARAM>(count))
            return FALSE;
        s->buttons[wParam].cmd = static_cast<int>(lParam);
        return TRUE;
    case TB_CHANGEBITMAP: {
        int i = IndexOf(s, wParam);
        if (i < 0)
            return FALSE;
        s->buttons[static_cast<size_t>(i)].bitmap = static_cast<int>(LOWORD(lParam));
        return TRUE;
    }
    case TB_GETBITMAP: {
        int i = IndexOf(s, wParam);
        return i < 0 ? -1 : s->buttons[static_cast<size_t>(i)].bitmap;
    }
    case TB_ADDSTRINGW:
    case TB_ADDSTRINGA: {
        int first = static_cast<int>(s->strings.size());
        if (wParam) {
            LPCWSTR p = nullptr;
            int n = LoadStringW(reinterpret_cast<HINSTANCE>(wParam), static_cast<UINT>(lParam),
                                reinterpret_cast<LPWSTR>(&p), 0);
            if (n <= 0 || !p)
                return -1;
            // A resource string holds several texts, each ended by its first character.
            std::wstring all(p, static_cast<size_t>(n));
            wchar_t sep = all.empty() ? 0 : all.back();
            size_t start = 0;
            for (size_t i = 0; i < all.size(); ++i)
                if (all[i] == sep) {
                    s->strings.push_back(all.substr(start, i - start));
                    start = i + 1;
                }
            return first;
        }
        if (!lParam)
            return -1;
        if (msg == TB_ADDSTRINGA) {
            for (auto p = reinterpret_cast<LPCSTR>(lParam); *p; p += std::strlen(p) + 1)
                s->strings.push_back(tqx::Utf8ToWide(p));
        } else {
            for (auto p = reinterpret_cast<LPCWSTR>(lParam); *p; p += std::wcslen(p) + 1)
                s->strings.push_back(p);
        }
        return first;
    }
    case TB_GETBUTTONTEXTW: {
        int i = IndexOf(s, wParam);
        if (i < 0)
            return -1;
        const std::wstring& t = s->buttons[static_cast<size_t>(i)].text;
        if (auto* out = reinterpret_cast<wchar_t*>(lParam)) {
            t.copy(out, t.size());
            out[t.size()] = 0;
        }
        return static_cast<LRESULT>(t.size());
    }
    case TB_ADDBITMAP: {
        int first = s->bitmapCount;
        s->bitmapCount += static_cast<int>(wParam);
        return first;
    }
    case TB_SETIMAGELIST:
        return reinterpret_cast<LRESULT>(std::exchange(s->images, reinterpret_cast<HIMAGELIST>(lParam)));
    case TB_GETIMAGELIST:
        return reinterpret_cast<LRESULT>(s->images);
    case TB_SETHOTIMAGELIST:
        return reinterpret_cast<LRESULT>(std::exchange(s->hotImages, reinterpret_cast<HIMAGELIST>(lParam)));
    case TB_GETHOTIMAGELIST:
        return reinterpret_cast<LRESULT>(s->hotImages);
    case TB_SETDISABLEDIMAGELIST:
        return reinterpret_cast<LRESULT>(std::exchange(s->disabledImages, reinterpret_cast<HIMAGELIST>(lParam)));
    case TB_GETDISABLEDIMAGELIST:
        return reinterpret_cast<LRESULT>(s->disabledImages);
    case TB_SETBUTTONSIZE:
        s->buttonSize = SIZE{LOWORD(lParam) ? LOWORD(lParam) : 24, HIWORD(lParam) ? HIWORD(lParam) : 22};
        return TRUE;
    case TB_GETBUTTONSIZE:
        return MAKELRESULT(s->buttonSize.cx, s->buttonSize.cy);
    case TB_SETBITMAPSIZE:
        s->bitmapSize = SIZE{LOWORD(lParam), HIWORD(lParam)};
        return TRUE;
    case TB_SETBUTTONWIDTH:
        return TRUE;
    case TB_AUTOSIZE: {
        HWND parent = GetParent(hwnd);
        if (parent && !(Style(hwnd) & CCS_NORESIZE)) {
            RECT pc;
            GetClientRect(parent, &pc);
            SetWindowPos(hwnd, nullptr, 0, 0, pc.right - pc.left, s->buttonSize.cy + 6, SWP_NOZORDER | SWP_NOACTIVATE);
        }
        return 0;
    }
    case TB_GETITEMRECT:
        if (wParam >= static_cast<WPARAM>(count) || !lParam)
            return FALSE;
        *reinterpret_cast<RECT*>(lParam) = ButtonRect(s, static_cast<int>(wParam));
        return TRUE;
    case TB_GETRECT: {
        int i = IndexOf(s, wParam);
        if (i < 0 || !lParam)
            return FALSE;
        *reinterpret_cast<RECT*>(lParam) = ButtonRect(s, i);
        return TRUE;
    }
    case TB_HITTEST: {
        auto* pt = reinterpret_cast<POINT*>(lParam);
        if (!pt)
            return -1;
        for (int i = 0; i < count; ++i) {
            RECT r = ButtonRect(s, i);
            if (PtInRect(&r, *pt))
                return (s->buttons[static_cast<size_t>(i)].style & TBSTYLE_SEP) ? -1 - i : i;
        }
        return -1 - count;
    }
    case TB_SETTOOLTIPS:
        s->tooltips = reinterpret_cast<HWND>(wParam);
        return 0;
    case TB_GETTOOLTIPS:
        return reinterpret_cast<LRESULT>(s->tooltips);
    case TB_SETPARENT: {
        HWND old = NotifyTarget(hwnd, s);
        s->notify = reinterpret_cast<HWND>(wParam);
        return reinterpret_cast<LRESULT>(old);
    }
    case TB_SETSTYLE:
        SetStyle(hwnd, (Style(hwnd) & 0xFFFF0000u) | (static_cast<DWORD>(lParam) & 0xFFFF));
        return 0;
    case TB_GETSTYLE:
        return Style(hwnd) & 0xFFFF;
    case TB_SETEXTENDEDSTYLE:
        return std::exchange(s->exStyle, static_cast<DWORD>(lParam));
    case TB_GETEXTENDEDSTYLE:
        return s->exStyle;
    case TB_SETINDENT:
        s->indent = static_cast<int>(wParam);
        return TRUE;
    case TB_SETROWS:
        return 0;
    case TB_GETROWS:
        return 1;
    case TB_SETMAXTEXTROWS:
        return TRUE;
    case TB_GETTEXTROWS:
        return 1;
    case WM_LBUTTONDOWN: {
        POINT pt{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        LRESULT i = SendMessageW(hwnd, TB_HITTEST, 0, reinterpret_cast<LPARAM>(&pt));
        if (i < 0 || i >= count)
            return 0;
        Btn& b = s->buttons[static_cast<size_t>(i)];
        if (!(b.state & TBSTATE_ENABLED) || (b.state & TBSTATE_HIDDEN))
            return 0;
        b.state |= TBSTATE_PRESSED;
        s->pressed = static_cast<int>(i);
        SetCapture(hwnd);
        InvalidateRect(hwnd, nullptr, FALSE);
        return 0;
    }
    case WM_LBUTTONUP: {
        if (s->pressed < 0)
            return 0;
        int i = s->pressed;
        s->pressed = -1;
        if (GetCapture() == hwnd)
            ReleaseCapture();
        if (i >= count)
            return 0;
        s->buttons[static_cast<size_t>(i)].state &= static_cast<BYTE>(~TBSTATE_PRESSED);
        RECT r = ButtonRect(s, i);
        POINT pt{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        if (PtInRect(&r, pt))
            Click(hwnd, s, i);
        InvalidateRect(hwnd, nullptr, FALSE);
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
            for (int i = 0; i < count; ++i) {
                const Btn& b = s->buttons[static_cast<size_t>(i)];
                if (b.state & TBSTATE_HIDDEN)
                    continue;
                RECT r = ButtonRect(s, i);
                if (b.style & TBSTYLE_SEP) {
                    DrawEdge(dc, &r, EDGE_ETCHED, BF_LEFT);
                    continue;
                }
                if (b.state & (TBSTATE_CHECKED | TBSTATE_PRESSED))
                    DrawEdge(dc, &r, BDR_SUNKENOUTER, BF_RECT);
                HIMAGELIST il = !(b.state & TBSTATE_ENABLED) && s->disabledImages ? s->disabledImages : s->images;
                if (il)
                    ImageList_Draw(il, b.bitmap, dc, r.left + (r.right - r.left - s->bitmapSize.cx) / 2,
                                   r.top + (r.bottom - r.top - s->bitmapSize.cy) / 2, ILD_NORMAL);
            }
        });
    default:
        break;
    }
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

} // namespace

void RegisterToolBar() { RegisterControlClass(TOOLBARCLASSNAMEW, ToolBarProc, CS_DBLCLKS); }

} // namespace tqx::ctl
