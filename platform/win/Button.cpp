// The "Button" class: push and default push buttons, check boxes (two- and
// three-state, automatic or not), radio buttons (automatic ones uncheck the
// rest of their group), group boxes and owner-drawn buttons. A click (mouse,
// space bar or BM_CLICK) changes the automatic states first and then tells
// the parent with BN_CLICKED.
#include "platform/win/ControlsInternal.h"

namespace tqx::ctl {
namespace {

struct ButtonState {
    UINT check = BST_UNCHECKED;
    bool pushed = false;
    bool focused = false;
    bool tracking = false; // mouse button held over the button
    bool dontClick = false;
    HFONT font = nullptr;
    HANDLE image = nullptr;
    UINT imageType = IMAGE_BITMAP;
};

UINT TypeOf(HWND hwnd) { return Style(hwnd) & BS_TYPEMASK; }

bool IsCheckable(UINT type)
{
    return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_RADIOBUTTON || type == BS_3STATE ||
           type == BS_AUTO3STATE || type == BS_AUTORADIOBUTTON;
}

bool IsThreeState(UINT type) { return type == BS_3STATE || type == BS_AUTO3STATE; }
bool IsRadio(UINT type) { return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON; }

void SetCheck(HWND hwnd, ButtonState* s, UINT check)
{
    UINT type = TypeOf(hwnd);
    if (!IsCheckable(type))
        return;
    if (check == BST_INDETERMINATE && !IsThreeState(type))
        check = BST_CHECKED;
    if (check > BST_INDETERMINATE)
        check = BST_CHECKED;
    if (IsRadio(type)) {
        // The checked radio button of a group is the one Tab stops at.
        DWORD style = Style(hwnd);
        DWORD wanted = check ? (style | WS_TABSTOP) : (style & ~static_cast<DWORD>(WS_TABSTOP));
        if (wanted != style)
            SetStyle(hwnd, wanted);
    }
    if (s->check != check) {
        s->check = check;
        InvalidateRect(hwnd, nullptr, FALSE);
    }
}

void UncheckGroupMates(HWND hwnd)
{
    HWND parent = GetParent(hwnd);
    if (!parent)
        return;
    HWND start = GetNextDlgGroupItem(parent, hwnd, TRUE);
    HWND sibling = start;
    for (int guard = 0; sibling && guard < 4096; ++guard) {
        if (sibling != hwnd) {
            WCHAR cls[16] = {};
            GetClassNameW(sibling, cls, 16);
            if (tqx::CompareNoCase(cls, L"Button") == 0 && (Style(sibling) & BS_TYPEMASK) == BS_AUTORADIOBUTTON)
                SendMessageW(sibling, BM_SETCHECK, BST_UNCHECKED, 0);
        }
        sibling = GetNextDlgGroupItem(parent, sibling, FALSE);
        if (sibling == start)
            break;
    }
}

void Click(HWND hwnd, ButtonState* s)
{
    switch (TypeOf(hwnd)) {
    case BS_AUTOCHECKBOX:
        SetCheck(hwnd, s, s->check ? BST_UNCHECKED : BST_CHECKED);
        break;
    case BS_AUTO3STATE:
        SetCheck(hwnd, s, (s->check + 1) % 3);
        break;
    case BS_AUTORADIOBUTTON:
        SetCheck(hwnd, s, BST_CHECKED);
        UncheckGroupMates(hwnd);
        break;
    default:
        break;
    }
    Notify(hwnd, BN_CLICKED);
}

void Paint(HWND hwnd, ButtonState* s, HDC dc, RECT rc)
{
    UINT type = TypeOf(hwnd);
    DWORD style = Style(hwnd);
    HWND parent = GetParent(hwnd);
    bool enabled = IsWindowEnabled(hwnd) != FALSE;
    if (type == BS_OWNERDRAW) {
        DRAWITEMSTRUCT dis{};
        dis.CtlType = ODT_BUTTON;
        dis.CtlID = static_cast<UINT>(GetDlgCtrlID(hwnd));
        dis.itemAction = ODA_DRAWENTIRE;
        dis.itemState = (s->pushed ? ODS_SELECTED : 0) | (s->focused ? ODS_FOCUS : 0) | (enabled ? 0 : ODS_DISABLED);
        dis.hwndItem = hwnd;
        dis.hDC = dc;
        dis.rcItem = rc;
        if (parent)
            SendMessageW(parent, WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
        return;
    }
    HGDIOBJ oldFont = s->font ? SelectObject(dc, s->font) : nullptr;
    bool push = type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON || type == BS_PUSHBOX || (style & BS_PUSHLIKE);
    UINT colorMsg = push ? WM_CTLCOLORBTN : WM_CTLCOLORSTATIC;
    auto brush = parent ? reinterpret_cast<HBRUSH>(SendMessageW(parent, colorMsg, reinterpret_cast<WPARAM>(dc),
                                                                reinterpret_cast<LPARAM>(hwnd)))
                        : nullptr;
    FillRect(dc, &rc, brush ? brush : GetSysColorBrush(COLOR_BTNFACE));
    std::wstring text = WindowText(hwnd);
    UINT dt = DT_SINGLELINE | DT_VCENTER;
    if ((style & BS_CENTER) == BS_CENTER || (push && !(style & (BS_LEFT | BS_RIGHT))))
        dt |= DT_CENTER;
    else if (style & BS_RIGHT)
        dt |= DT_RIGHT;
    if (style & BS_MULTILINE)
        dt = (dt & ~static_cast<UINT>(DT_SINGLELINE | DT_VCENTER)) | DT_WORDBREAK;
    if (!enabled)
        SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    SetBkMode(dc, TRANSPARENT);
    if (type == BS_GROUPBOX) {
        RECT frame = rc;
        frame.top += 6;
        DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
        RECT label = rc;
        label.left += 8;
        DrawTextW(dc, text.c_str(), -1, &label, DT_SINGLELINE | DT_TOP | DT_LEFT);
    } else if (push) {
        UINT state = DFCS_BUTTONPUSH | (s->pushed || (s->check && (style & BS_PUSHLIKE)) ? DFCS_PUSHED : 0) |
                     (enabled ? 0 : DFCS_INACTIVE);
        RECT face = rc;
        if (type == BS_DEFPUSHBUTTON) {
            FrameRect(dc, &face, GetSysColorBrush(COLOR_WINDOWFRAME));
            InflateRect(&face, -1, -1);
        }
        DrawFrameControl(dc, &face, DFC_BUTTON, state);
        if (s->image)
            DrawIconEx(dc, face.left + 2, face.top + 2, static_cast<HICON>(s->image), 0, 0, 0, nullptr, 0);
        DrawTextW(dc, text.c_str(), -1, &face, dt);
        if (s->focused) {
            RECT focus = face;
            InflateRect(&focus, -3, -3);
            DrawFocusRect(dc, &focus);
        }
    } else {
        RECT box = rc;
        RECT label = rc;
        int size = 13;
        if (style & BS_LEFTTEXT) {
            box.left = rc.right - size;
            label.right = box.left - 4;
        } else {
            box.right = rc.left + size;
            label.left = box.right + 4;
        }
        box.top = rc.top + (rc.bottom - rc.top - size) / 2;
        box.bottom = box.top + size;
        UINT state = IsRadio(type) ? DFCS_BUTTONRADIO : (IsThreeState(type) ? DFCS_BUTTON3STATE : DFCS_BUTTONCHECK);
        if (s->check)
            state |= DFCS_CHECKED;
        if (s->pushed)
            state |= DFCS_PUSHED;
        if (!enabled)
            state |= DFCS_INACTIVE;
        DrawFrameControl(dc, &box, DFC_BUTTON, state);
        DrawTextW(dc, text.c_str(), -1, &label, dt);
        if (s->focused)
            DrawFocusRect(dc, &label);
    }
    if (oldFont)
        SelectObject(dc, oldFont);
}

LRESULT ButtonProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    ButtonState* s = StateFor<ButtonState>(hwnd, msg);
    if (!s)
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    switch (msg) {
    case WM_NCDESTROY:
        FreeState<ButtonState>(hwnd);
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    case WM_GETDLGCODE:
        switch (TypeOf(hwnd)) {
        case BS_DEFPUSHBUTTON: return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
        case BS_PUSHBUTTON:
        case BS_PUSHBOX:
        case BS_OWNERDRAW:
        case BS_USERBUTTON: return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON: return DLGC_BUTTON | DLGC_RADIOBUTTON;
        case BS_GROUPBOX: return DLGC_STATIC;
        default: return DLGC_BUTTON;
        }
    case BM_GETCHECK:
        return IsCheckable(TypeOf(hwnd)) ? s->check : BST_UNCHECKED;
    case BM_SETCHECK:
        SetCheck(hwnd, s, static_cast<UINT>(wParam));
        return 0;
    case BM_GETSTATE:
        return (IsCheckable(TypeOf(hwnd)) ? s->check : 0) | (s->pushed ? BST_PUSHED : 0) | (s->focused ? BST_FOCUS : 0);
    case BM_SETSTATE:
        if (s->pushed != (wParam != 0)) {
            s->pushed = wParam != 0;
            InvalidateRect(hwnd, nullptr, FALSE);
        }
        return 0;
    case BM_SETSTYLE: {
        DWORD style = (Style(hwnd) & ~static_cast<DWORD>(BS_TYPEMASK)) | (static_cast<DWORD>(wParam) & BS_TYPEMASK);
        SetStyle(hwnd, style);
        if (LOWORD(lParam))
            InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    }
    case BM_SETDONTCLICK:
        s->dontClick = wParam != 0;
        return 0;
    case BM_CLICK:
        if (!IsWindowEnabled(hwnd))
            return 0;
        if (TypeOf(hwnd) != BS_GROUPBOX && GetFocus() != hwnd)
            SetFocus(hwnd);
        Click(hwnd, s);
        return 0;
    case BM_SETIMAGE: {
        HANDLE old = s->image;
        s->image = reinterpret_cast<HANDLE>(lParam);
        s->imageType = static_cast<UINT>(wParam);
        InvalidateRect(hwnd, nullptr, TRUE);
        return reinterpret_cast<LRESULT>(old);
    }
    case BM_GETIMAGE:
        return static_cast<UINT>(wParam) == s->imageType ? reinterpret_cast<LRESULT>(s->image) : 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        if (TypeOf(hwnd) == BS_GROUPBOX)
            return 0;
        if (msg == WM_LBUTTONDBLCLK && (IsRadio(TypeOf(hwnd)) || TypeOf(hwnd) == BS_OWNERDRAW ||
                                        (Style(hwnd) & BS_NOTIFY))) {
            Notify(hwnd, BN_DOUBLECLICKED);
            return 0;
        }
        if (GetFocus() != hwnd)
            SetFocus(hwnd);
        s->pushed = true;
        s->tracking = true;
        SetCapture(hwnd);
        InvalidateRect(hwnd, nullptr, FALSE);
        return 0;
    case WM_LBUTTONUP: {
        if (!s->tracking)
            return 0;
        s->tracking = false;
        if (GetCapture() == hwnd)
            ReleaseCapture();
        RECT rc;
        GetClientRect(hwnd, &rc);
        POINT pt{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        bool inside = PtInRect(&rc, pt) != FALSE;
        bool was = s->pushed;
        s->pushed = false;
        InvalidateRect(hwnd, nullptr, FALSE);
        if (was && inside)
            Click(hwnd, s);
        return 0;
    }
    case WM_KEYDOWN:
        if (wParam == VK_SPACE && TypeOf(hwnd) != BS_GROUPBOX) {
            s->pushed = true;
            InvalidateRect(hwnd, nullptr, FALSE);
            return 0;
        }
        break;
    case WM_KEYUP:
        if (wParam == VK_SPACE && s->pushed) {
            s->pushed = false;
            InvalidateRect(hwnd, nullptr, FALSE);
            Click(hwnd, s);
            return 0;
        }
        break;
    case WM_CHAR:
        if (wParam == L' ')
            return 0; // the press and release already clicked
        break;
    case WM_SETFOCUS:
        s->focused = true;
        InvalidateRect(hwnd, nullptr, FALSE);
        if (Style(hwnd) & BS_NOTIFY)
            Notify(hwnd, BN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        s->focused = false;
        if (s->pushed && !s->tracking)
            s->pushed = false;
        InvalidateRect(hwnd, nullptr, FALSE);
        if (Style(hwnd) & BS_NOTIFY)
            Notify(hwnd, BN_KILLFOCUS);
        return 0;
    case WM_CAPTURECHANGED:
        if (s->tracking) {
            s->tracking = false;
            s->pushed = false;
            InvalidateRect(hwnd, nullptr, FALSE);
        }
        return 0;
    case WM_ENABLE:
        InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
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

void RegisterButton() { RegisterControlClass(L"Button", ButtonProc, CS_DBLCLKS | CS_PARENTDC); }

} // namespace tqx::ctl
