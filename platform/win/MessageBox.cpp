// Message boxes, headless. A box is a hidden owned popup of its own class run
// through the modal loop with its owner disabled, as on Windows. Its answer
// comes from a pilot registered for it (AnswerMessageBox), else from the
// responder the process installed, else from the default button; without a
// responder the question is logged to stderr so a non-interactive run leaves
// a trace of what it was asked.
#include <atomic>
#include <cstdio>

#include "platform/base/Sync.h"
#include "platform/win/FontModel.h"
#include "platform/win/WinControls.h"
#include "platform/win/Headless.h"
#include "platform/win/WinInternal.h"

using namespace tqx::win::detail;

namespace {

tqx::win::MessageBoxResponder g_responder;
std::vector<tqx::win::MessageBoxRequest> g_log;

const wchar_t kAnswerProp[] = L"tqx.MessageBoxAnswer";
const wchar_t kDefaultProp[] = L"tqx.MessageBoxDefault";
std::atomic<bool> g_interactive{false};

LRESULT BoxProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_COMMAND && (HIWORD(wParam) == 0 || HIWORD(wParam) == BN_CLICKED) && LOWORD(wParam) >= IDOK &&
        LOWORD(wParam) <= IDCONTINUE) {
        // A shown box takes only the answers it has buttons for (Esc in a
        // Yes/No box does nothing); a headless one takes what it is told.
        if (GetWindow(hwnd, GW_CHILD) && !GetDlgItem(hwnd, LOWORD(wParam)))
            return 0;
        SetPropW(hwnd, kAnswerProp, reinterpret_cast<HANDLE>(static_cast<ULONG_PTR>(LOWORD(wParam))));
        return 0;
    }
    if (msg == DM_GETDEFID)
        return MAKELRESULT(reinterpret_cast<ULONG_PTR>(GetPropW(hwnd, kDefaultProp)), DC_HASDEFID);
    if (msg == WM_CLOSE) {
        // Closing answers IDCANCEL when the box has a Cancel button (IDOK for a lone OK).
        SendMessageW(hwnd, WM_COMMAND, static_cast<WPARAM>(GetWindowLongPtrW(hwnd, GWLP_USERDATA)), 0);
        return 0;
    }
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

void RegisterBoxClass()
{
    static bool done = false;
    Lock lock(UserLock());
    if (done)
        return;
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = BoxProc;
    wc.lpszClassName = TQX_MESSAGEBOX_CLASS;
    wc.style = CS_GLOBALCLASS;
    RegisterClassExW(&wc);
    done = true;
}

const wchar_t* ButtonText(int id)
{
    switch (id) {
    case IDOK: return L"OK";
    case IDCANCEL: return L"Anuluj";
    case IDABORT: return L"&Przerwij";
    case IDRETRY: return L"&Ponów próbę";
    case IDIGNORE: return L"&Ignoruj";
    case IDYES: return L"&Tak";
    case IDNO: return L"&Nie";
    case IDTRYAGAIN: return L"&Spróbuj ponownie";
    case IDCONTINUE: return L"&Kontynuuj";
    default: return L"Pomoc";
    }
}

// The box as a person sees it: icon, text, a row of buttons centred below,
// laid out with the dialog font; the default button has the focus.
void ShowBox(HWND box, const tqx::win::MessageBoxRequest& req)
{
    LOGFONTW lf = tqx::win::DefaultDialogLogFont();
    HFONT font = CreateFontIndirectW(&lf);
    SetPropW(box, L"tqx.MessageBoxFont", font);
    HDC dc = GetDC(box);
    HGDIOBJ old = SelectObject(dc, font);
    RECT text{0, 0, 420, 0};
    DrawTextW(dc, req.text.c_str(), -1, &text, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS);
    SelectObject(dc, old);
    ReleaseDC(box, dc);
    ULONG_PTR icon = 0;
    switch (req.type & MB_ICONMASK) {
    case MB_ICONHAND: icon = 32513; break;
    case MB_ICONQUESTION: icon = 32514; break;
    case MB_ICONEXCLAMATION: icon = 32515; break;
    case MB_ICONASTERISK: icon = 32516; break;
    default: break;
    }
    const int margin = 12, btnW = 75, btnH = 23, gap = 6, iconSize = 32;
    int n = static_cast<int>(req.buttons.size());
    int iconW = icon ? iconSize + margin : 0;
    int contentW = std::max<int>(iconW + text.right, n * btnW + (n - 1) * gap);
    int bodyH = std::max<int>(icon ? iconSize : 0, text.bottom);
    int cw = contentW + 2 * margin, ch = margin + bodyH + 16 + btnH + margin;
    RECT wr{0, 0, cw, ch};
    AdjustWindowRectEx(&wr, static_cast<DWORD>(GetWindowLongPtrW(box, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(box, GWL_EXSTYLE)));
    int w = wr.right - wr.left, h = wr.bottom - wr.top;
    RECT area{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    if (HWND owner = GetWindow(box, GW_OWNER))
        GetWindowRect(owner, &area);
    SetWindowPos(box, nullptr, area.left + (area.right - area.left - w) / 2, area.top + (area.bottom - area.top - h) / 2,
                 w, h, SWP_NOZORDER | SWP_NOACTIVATE);
    auto child = [&](const wchar_t* cls, const wchar_t* t, DWORD style, int x, int y, int cx, int cy, int id) {
        HWND c = CreateWindowExW(0, cls, t, WS_CHILD | WS_VISIBLE | style, x, y, cx, cy, box,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
        SendMessageW(c, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        return c;
    };
    if (icon) {
        HWND s = child(L"STATIC", L"", SS_ICON, margin, margin, iconSize, iconSize, -1);
        SendMessageW(s, STM_SETICON, reinterpret_cast<WPARAM>(LoadIconW(nullptr, MAKEINTRESOURCEW(icon))), 0);
    }
    int textTop = margin + (bodyH - text.bottom) / 2;
    child(L"STATIC", req.text.c_str(), SS_LEFT | SS_NOPREFIX, margin + iconW, textTop, text.right, text.bottom, 0xFFFF);
    int x = (cw - (n * btnW + (n - 1) * gap)) / 2;
    HWND focus = nullptr;
    for (int id : req.buttons) {
        bool def = id == req.defaultButton;
        HWND b = child(L"BUTTON", ButtonText(id), WS_TABSTOP | (def ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON), x,
                       ch - margin - btnH, btnW, btnH, id);
        if (def)
            focus = b;
        x += btnW + gap;
    }
    SetPropW(box, kDefaultProp, reinterpret_cast<HANDLE>(static_cast<ULONG_PTR>(req.defaultButton)));
    ShowWindow(box, SW_SHOW);
    SetActiveWindow(box);
    if (focus)
        SetFocus(focus);
}

} // namespace

void tqx::win::SetInteractiveMessageBoxes(bool on) { g_interactive = on; }

tqx::win::MessageBoxRequest tqx::win::DescribeMessageBox(UINT type)
{
    MessageBoxRequest r;
    r.type = type;
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: r.buttons = {IDOK, IDCANCEL}; break;
    case MB_ABORTRETRYIGNORE: r.buttons = {IDABORT, IDRETRY, IDIGNORE}; break;
    case MB_YESNOCANCEL: r.buttons = {IDYES, IDNO, IDCANCEL}; break;
    case MB_YESNO: r.buttons = {IDYES, IDNO}; break;
    case MB_RETRYCANCEL: r.buttons = {IDRETRY, IDCANCEL}; break;
    case MB_CANCELTRYCONTINUE: r.buttons = {IDCANCEL, IDTRYAGAIN, IDCONTINUE}; break;
    default: r.buttons = {IDOK}; break;
    }
    if (type & MB_HELP)
        r.buttons.push_back(IDHELP);
    size_t def = (type & MB_DEFMASK) >> 8;
    r.defaultButton = r.buttons[def < r.buttons.size() ? def : 0];
    return r;
}

void tqx::win::SetMessageBoxResponder(MessageBoxResponder responder)
{
    Lock lock(UserLock());
    g_responder = std::move(responder);
}

std::vector<tqx::win::MessageBoxRequest> tqx::win::MessageBoxLog()
{
    Lock lock(UserLock());
    return g_log;
}

void tqx::win::ClearMessageBoxLog()
{
    Lock lock(UserLock());
    g_log.clear();
}

BOOL tqx::win::AnswerMessageBox(HWND box, int id)
{
    wchar_t cls[64];
    if (!GetClassNameW(box, cls, 64) || std::wstring(cls) != TQX_MESSAGEBOX_CLASS) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    SendMessageW(box, WM_COMMAND, static_cast<WPARAM>(id), 0);
    return TRUE;
}

int MessageBoxExW(HWND hWnd, LPCWSTR text, LPCWSTR caption, UINT type, WORD)
{
    if (hWnd && !FindOrFail(hWnd))
        hWnd = nullptr; // Windows shows the box without an owner then
    tqx::win::MessageBoxRequest req = tqx::win::DescribeMessageBox(type);
    req.owner = hWnd;
    req.text = text ? text : L"";
    req.caption = caption ? caption : L"Błąd";
    tqx::win::MessageBoxResponder responder;
    {
        Lock lock(UserLock());
        g_log.push_back(req);
        responder = g_responder;
    }
    RegisterBoxClass();
    HWND owner = hWnd ? GetAncestor(hWnd, GA_ROOT) : nullptr;
    HWND box = CreateWindowExW(WS_EX_DLGMODALFRAME, TQX_MESSAGEBOX_CLASS, req.caption.c_str(),
                               WS_POPUP | WS_CAPTION | WS_SYSMENU, CW_USEDEFAULT, CW_USEDEFAULT, 300, 120, owner,
                               nullptr, nullptr, nullptr);
    if (!box)
        return 0;
    // WM_CLOSE (the caption's X, Esc) answers Cancel where there is one.
    bool hasCancel = std::find(req.buttons.begin(), req.buttons.end(), IDCANCEL) != req.buttons.end();
    SetWindowLongPtrW(box, GWLP_USERDATA, hasCancel ? IDCANCEL : (req.buttons.size() == 1 ? req.buttons[0] : 0));
    bool ownerWasEnabled = owner && IsWindowEnabled(owner);
    if (ownerWasEnabled)
        EnableWindow(owner, FALSE);
    bool shown = g_interactive && !responder;
    if (shown)
        ShowBox(box, req);
    else
        ShowWindow(box, SW_SHOW);

    auto answered = [&] { return GetPropW(box, kAnswerProp) != nullptr; };
    auto onIdle = [&] {
        int id = 0;
        if (responder) {
            id = responder(req);
        } else {
            std::fprintf(stderr, "message box \"%s\": %s -> %d\n", Narrow(req.caption.c_str()).c_str(),
                         Narrow(req.text.c_str()).c_str(), req.defaultButton);
        }
        if (std::find(req.buttons.begin(), req.buttons.end(), id) == req.buttons.end())
            id = req.defaultButton;
        SetPropW(box, kAnswerProp, reinterpret_cast<HANDLE>(static_cast<ULONG_PTR>(id)));
    };
    if (shown)
        RunModal(box, answered, {}, [&](MSG& m) { return IsDialogMessageW(box, &m) != FALSE; });
    else
        RunModal(box, answered, onIdle);
    int answer = static_cast<int>(reinterpret_cast<ULONG_PTR>(GetPropW(box, kAnswerProp)));
    if (!answer)
        answer = req.defaultButton;
    if (ownerWasEnabled && IsWindow(owner))
        EnableWindow(owner, TRUE);
    if (IsWindow(box)) {
        HFONT font = static_cast<HFONT>(RemovePropW(box, L"tqx.MessageBoxFont"));
        RemovePropW(box, kAnswerProp);
        RemovePropW(box, kDefaultProp);
        DestroyWindow(box);
        if (font)
            DeleteObject(font);
    }
    if (owner && IsWindow(owner))
        SetActiveWindow(owner);
    return answer;
}

int MessageBoxW(HWND hWnd, LPCWSTR text, LPCWSTR caption, UINT type) { return MessageBoxExW(hWnd, text, caption, type, 0); }

int MessageBoxA(HWND hWnd, LPCSTR text, LPCSTR caption, UINT type)
{
    std::wstring t = Widen(text), c = Widen(caption);
    return MessageBoxExW(hWnd, text ? t.c_str() : nullptr, caption ? c.c_str() : nullptr, type, 0);
}

int MessageBoxIndirectW(const MSGBOXPARAMSW* params)
{
    if (!params) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    auto str = [](LPCWSTR s) { return IS_INTRESOURCE(s) ? nullptr : s; };
    return MessageBoxExW(params->hwndOwner, str(params->lpszText), str(params->lpszCaption), params->dwStyle,
                         static_cast<WORD>(params->dwLanguageId));
}

int MessageBoxIndirectA(const MSGBOXPARAMSA* params)
{
    if (!params) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::wstring t = IS_INTRESOURCE(params->lpszText) ? L"" : Widen(params->lpszText);
    std::wstring c = IS_INTRESOURCE(params->lpszCaption) ? L"" : Widen(params->lpszCaption);
    return MessageBoxExW(params->hwndOwner, t.c_str(), params->lpszCaption && !IS_INTRESOURCE(params->lpszCaption) ? c.c_str() : nullptr,
                         params->dwStyle, static_cast<WORD>(params->dwLanguageId));
}
