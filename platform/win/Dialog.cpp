// Dialogs from templates: the "#32770" class and its procedure (DefDlgProc),
// creation from a template record or from the binary forms (dialog units
// converted through the dialog font's base units of the fixed font model),
// WM_SETFONT and WM_INITDIALOG, modeless and modal dialogs (the window
// manager's modal loop, ended by EndDialog) and the default button
// (DM_GETDEFID/DM_SETDEFID).
#include <map>
#include <memory>
#include <mutex>

#include "platform/base/CodePage.h"
#include "platform/win/ControlsInternal.h"
#include "platform/win/FontModel.h"
#include "platform/win/Headless.h"
#include "platform/win/Resource.h"
#include "platform/win/WinInternal.h"
#include "platform/win/WinMenu.h"

namespace tqx::ctl {
namespace {

struct DialogInfo {
    HFONT font = nullptr;
    bool ownFont = false;
    SIZE baseUnits{6, 13};
    UINT defId = 0;
    HWND focusSave = nullptr;
    bool modal = false;
    bool ended = false;
    INT_PTR result = 0;
    HWND owner = nullptr;
    bool ownerDisabled = false;
};

std::mutex& InfoLock()
{
    static std::mutex m;
    return m;
}
std::map<HWND, std::shared_ptr<DialogInfo>>& Infos()
{
    static std::map<HWND, std::shared_ptr<DialogInfo>> m;
    return m;
}

std::shared_ptr<DialogInfo> InfoOf(HWND dlg)
{
    std::lock_guard<std::mutex> lock(InfoLock());
    auto it = Infos().find(dlg);
    return it == Infos().end() ? nullptr : it->second;
}

int ToPixelsX(const DialogInfo& info, int x) { return MulDiv(x, info.baseUnits.cx, 4); }
int ToPixelsY(const DialogInfo& info, int y) { return MulDiv(y, info.baseUnits.cy, 8); }

bool ReturnsDirectly(UINT msg)
{
    switch (msg) {
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
    case WM_COMPAREITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
    case WM_QUERYDRAGICON:
    case WM_INITDIALOG:
        return true;
    default:
        return false;
    }
}

void SetDefaultId(HWND dlg, DialogInfo& info, UINT id)
{
    HWND old = info.defId ? GetDlgItem(dlg, static_cast<int>(info.defId)) : nullptr;
    HWND now = id ? GetDlgItem(dlg, static_cast<int>(id)) : nullptr;
    info.defId = id;
    if (old && old != now && (SendMessageW(old, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON))
        SendMessageW(old, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    // While a push button has the focus it keeps the default look itself.
    HWND focus = GetFocus();
    bool focusIsPush = focus && focus != now && IsChild(dlg, focus) &&
                       (SendMessageW(focus, WM_GETDLGCODE, 0, 0) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON));
    if (now && !focusIsPush && (SendMessageW(now, WM_GETDLGCODE, 0, 0) & DLGC_UNDEFPUSHBUTTON))
        SendMessageW(now, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
}

LRESULT DefaultDialogMessage(HWND dlg, UINT msg, WPARAM wParam, LPARAM lParam)
{
    std::shared_ptr<DialogInfo> info = InfoOf(dlg);
    switch (msg) {
    case WM_GETFONT:
        return info ? reinterpret_cast<LRESULT>(info->font) : 0;
    case WM_SETFONT:
        if (info) {
            if (info->ownFont && info->font != reinterpret_cast<HFONT>(wParam)) {
                DeleteObject(info->font);
                info->ownFont = false;
            }
            info->font = reinterpret_cast<HFONT>(wParam);
        }
        return 0;
    case DM_GETDEFID:
        if (info && info->defId)
            return MAKELRESULT(info->defId, DC_HASDEFID);
        for (HWND c = GetWindow(dlg, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
            if (SendMessageW(c, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON)
                return MAKELRESULT(GetDlgCtrlID(c), DC_HASDEFID);
        return 0;
    case DM_SETDEFID:
        if (info)
            SetDefaultId(dlg, *info, static_cast<UINT>(wParam));
        return TRUE;
    case DM_REPOSITION:
        return 0;
    case WM_NEXTDLGCTL: {
        HWND target = LOWORD(lParam) ? reinterpret_cast<HWND>(wParam)
                                     : GetNextDlgTabItem(dlg, GetFocus(), wParam != 0);
        if (target && (target == dlg || IsChild(dlg, target)))
            SetDialogFocus(dlg, target);
        return 0;
    }
    case WM_CLOSE: {
        HWND cancel = GetDlgItem(dlg, IDCANCEL);
        if (!cancel || IsWindowEnabled(cancel))
            PostMessageW(dlg, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(cancel));
        return 0;
    }
    case WM_SETFOCUS: {
        HWND target = info && info->focusSave && IsChild(dlg, info->focusSave) && IsWindowEnabled(info->focusSave)
                          ? info->focusSave
                          : GetNextDlgTabItem(dlg, nullptr, FALSE);
        if (target)
            SetDialogFocus(dlg, target, false);
        return 0;
    }
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            HWND focus = GetFocus();
            if (info && focus && IsChild(dlg, focus))
                info->focusSave = focus;
        } else if (info && info->focusSave && IsChild(dlg, info->focusSave)) {
            SetFocus(info->focusSave);
        }
        return 0;
    case WM_ERASEBKGND: {
        auto dc = reinterpret_cast<HDC>(wParam);
        RECT rc;
        GetClientRect(dlg, &rc);
        auto brush = reinterpret_cast<HBRUSH>(SendMessageW(dlg, WM_CTLCOLORDLG, wParam, reinterpret_cast<LPARAM>(dlg)));
        FillRect(dc, &rc, brush ? brush : GetSysColorBrush(COLOR_BTNFACE));
        return 1;
    }
    case WM_NCDESTROY:
        if (info) {
            if (info->ownFont && info->font)
                DeleteObject(info->font);
            std::lock_guard<std::mutex> lock(InfoLock());
            Infos().erase(dlg);
        }
        return DefWindowProcW(dlg, msg, wParam, lParam);
    default:
        return DefWindowProcW(dlg, msg, wParam, lParam);
    }
}

// Icons and bitmaps of statics named by ordinal in the template.
void SetStaticImage(HWND control, HINSTANCE inst, WORD ordinal)
{
    DWORD type = Style(control) & SS_TYPEMASK;
    if (type == SS_ICON) {
        if (HICON icon = LoadIconW(inst, MAKEINTRESOURCEW(ordinal)))
            SendMessageW(control, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
    } else if (type == SS_BITMAP) {
        if (HBITMAP bmp = LoadBitmapW(inst, MAKEINTRESOURCEW(ordinal)))
            SendMessageW(control, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bmp));
    }
}

HWND CreateFromData(HINSTANCE inst, const DialogTemplateData& t, HWND parent, DLGPROC proc, LPARAM param,
                    bool modal, std::shared_ptr<DialogInfo>* infoOut)
{
    RegisterStandardControls();
    auto info = std::make_shared<DialogInfo>();
    info->modal = modal;
    DWORD style = t.style;
    DWORD ex = t.exStyle;
    if (style & DS_MODALFRAME)
        ex |= WS_EX_DLGMODALFRAME;
    if (style & DS_CONTROL) {
        style &= ~static_cast<DWORD>(WS_CAPTION | WS_SYSMENU);
        ex |= WS_EX_CONTROLPARENT;
    }
    if (modal)
        style &= ~static_cast<DWORD>(WS_CHILD);
    if (style & DS_SETFONT) {
        LOGFONTW lf = tqx::win::DefaultDialogLogFont();
        if (t.pointSize != 0x7FFF) {
            lf.lfHeight = -MulDiv(t.pointSize, 96, 72);
            lf.lfWeight = t.weight ? t.weight : FW_NORMAL;
            lf.lfItalic = t.italic;
            lf.lfCharSet = t.charset;
            std::wstring face = t.faceName.substr(0, LF_FACESIZE - 1);
            std::fill(std::begin(lf.lfFaceName), std::end(lf.lfFaceName), L'\0');
            face.copy(lf.lfFaceName, face.size());
        }
        info->font = CreateFontIndirectW(&lf);
        info->ownFont = info->font != nullptr;
        info->baseUnits = tqx::win::DialogBaseUnits(tqx::win::ModelFont(lf));
    } else {
        LONG units = GetDialogBaseUnits();
        info->baseUnits = SIZE{LOWORD(units), HIWORD(units)};
    }
    if (info->baseUnits.cx <= 0 || info->baseUnits.cy <= 0)
        info->baseUnits = SIZE{6, 13};

    HMENU menu = nullptr;
    if (!t.menu.empty() && !(style & WS_CHILD))
        menu = LoadMenuW(inst, t.menu.isOrdinal ? MAKEINTRESOURCEW(t.menu.ordinal) : t.menu.text.c_str());
    RECT rc{0, 0, ToPixelsX(*info, t.cx), ToPixelsY(*info, t.cy)};
    AdjustWindowRectEx(&rc, style, menu != nullptr, ex);
    int width = rc.right - rc.left, height = rc.bottom - rc.top;
    HWND owner = parent;
    if (!(style & WS_CHILD) && parent)
        owner = GetAncestor(parent, GA_ROOT);
    POINT origin{ToPixelsX(*info, t.x), ToPixelsY(*info, t.y)};
    if (!(style & WS_CHILD)) {
        RECT area{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
        if (owner)
            GetWindowRect(owner, &area);
        if (style & (DS_CENTER | DS_CENTERMOUSE)) {
            origin.x = area.left + (area.right - area.left - width) / 2;
            origin.y = area.top + (area.bottom - area.top - height) / 2;
        } else if (owner && !(style & DS_ABSALIGN)) {
            POINT client{0, 0};
            ClientToScreen(owner, &client);
            origin.x += client.x;
            origin.y += client.y;
        }
    }
    std::wstring className = t.className.empty() ? std::wstring(L"#32770") : DialogItemClassName(t.className);
    HWND dlg = CreateWindowExW(ex, className.c_str(), t.caption.c_str(), style & ~static_cast<DWORD>(WS_VISIBLE),
                               origin.x, origin.y, width, height, owner, menu, inst, nullptr);
    if (!dlg) {
        if (info->ownFont)
            DeleteObject(info->font);
        if (menu)
            DestroyMenu(menu);
        return nullptr;
    }
    {
        std::lock_guard<std::mutex> lock(InfoLock());
        Infos()[dlg] = info;
    }
    SetWindowLongPtrW(dlg, DWLP_DLGPROC, reinterpret_cast<LONG_PTR>(proc));
    if (info->font) {
        HFONT font = info->font;
        bool own = info->ownFont;
        info->ownFont = false; // WM_SETFONT below must not delete it
        SendMessageW(dlg, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        info->font = font;
        info->ownFont = own;
    }
    for (const auto& item : t.items) {
        std::wstring cls = DialogItemClassName(item.className);
        std::wstring text = item.text.isOrdinal ? std::wstring() : item.text.text;
        DWORD cstyle = (item.style | WS_CHILD) & ~static_cast<DWORD>(WS_POPUP);
        DWORD cex = item.exStyle | WS_EX_NOPARENTNOTIFY;
        LPVOID data = item.creationData.empty() ? nullptr : const_cast<BYTE*>(item.creationData.data());
        HWND c = CreateWindowExW(cex, cls.c_str(), text.c_str(), cstyle, ToPixelsX(*info, item.x),
                                 ToPixelsY(*info, item.y), ToPixelsX(*info, item.cx), ToPixelsY(*info, item.cy), dlg,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(static_cast<int>(item.id))), inst, data);
        if (!c) {
            if (!(t.style & DS_NOFAILCREATE)) {
                DestroyWindow(dlg);
                return nullptr;
            }
            continue;
        }
        if (info->font)
            SendMessageW(c, WM_SETFONT, reinterpret_cast<WPARAM>(info->font), FALSE);
        if (item.text.isOrdinal && tqx::CompareNoCase(cls, L"Static") == 0)
            SetStaticImage(c, inst, item.text.ordinal);
        if (!info->defId && tqx::CompareNoCase(cls, L"Button") == 0 &&
            (item.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
            info->defId = static_cast<UINT>(item.id);
    }
    if (infoOut)
        *infoOut = info;
    HWND first = GetNextDlgTabItem(dlg, nullptr, FALSE);
    LRESULT focusDefault = SendMessageW(dlg, WM_INITDIALOG, reinterpret_cast<WPARAM>(first), param);
    if (!IsWindow(dlg))
        return nullptr;
    if (focusDefault) {
        first = GetNextDlgTabItem(dlg, nullptr, FALSE);
        if (first)
            SetDialogFocus(dlg, first);
    }
    if ((t.style & WS_VISIBLE) && !modal && !info->ended)
        ShowWindow(dlg, SW_SHOWNORMAL);
    return dlg;
}

bool TemplateFrom(HINSTANCE inst, LPCWSTR name, DialogTemplateData& t)
{
    if (!name) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    HRSRC res = FindResourceW(inst, name, RT_DIALOG);
    if (!res)
        return false;
    HGLOBAL data = LoadResource(inst, res);
    return ParseDialogTemplate(LockResource(data), SizeofResource(inst, res), t);
}

INT_PTR RunModal(HINSTANCE inst, const DialogTemplateData& t, HWND parent, DLGPROC proc, LPARAM param)
{
    HWND owner = parent ? GetAncestor(parent, GA_ROOT) : nullptr;
    std::shared_ptr<DialogInfo> info;
    HWND dlg = CreateFromData(inst, t, owner, proc, param, true, &info);
    if (!dlg)
        return info && info->ended ? info->result : -1;
    if (owner && IsWindowEnabled(owner) && !info->ended) {
        EnableWindow(owner, FALSE);
        info->owner = owner;
        info->ownerDisabled = true;
    }
    if (!info->ended) {
        ShowWindow(dlg, SW_SHOWNORMAL);
        // The dialog manager sees every message of the dialog first, as in
        // Windows' own modal loop.
        bool ok = tqx::win::RunModalLoop(
            dlg, [&] { return info->ended || !IsWindow(dlg); },
            [dlg](MSG& m) { return IsWindow(dlg) && IsDialogMessageW(dlg, &m) != FALSE; });
        if (!ok && !info->ended && IsWindow(dlg)) {
            // Nobody answered the dialog: it is cancelled as Esc would.
            SendMessageW(dlg, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                         reinterpret_cast<LPARAM>(GetDlgItem(dlg, IDCANCEL)));
            if (!info->ended) {
                info->ended = true;
                info->result = IDCANCEL;
            }
        }
    }
    INT_PTR result = info->ended ? info->result : -1;
    if (info->ownerDisabled && IsWindow(owner)) {
        EnableWindow(owner, TRUE);
        info->ownerDisabled = false;
    }
    if (IsWindow(dlg))
        DestroyWindow(dlg);
    if (owner && IsWindow(owner))
        SetActiveWindow(owner);
    return result;
}

} // namespace

void RememberDialogFocus(HWND dlg, HWND focus)
{
    if (auto info = InfoOf(dlg))
        info->focusSave = focus;
}

void RegisterDialogClass()
{
    int extra = std::max<int>(DLGWINDOWEXTRA, DWLP_USER + static_cast<int>(sizeof(LONG_PTR)));
    RegisterControlClass(L"#32770", DefDlgProcW, CS_DBLCLKS | CS_SAVEBITS, extra);
}

} // namespace tqx::ctl

using namespace tqx::ctl;

LRESULT DefDlgProcW(HWND hDlg, UINT msg, WPARAM wParam, LPARAM lParam)
{
    auto proc = reinterpret_cast<DLGPROC>(GetWindowLongPtrW(hDlg, DWLP_DLGPROC));
    if (proc) {
        SetWindowLongPtrW(hDlg, DWLP_MSGRESULT, 0);
        INT_PTR r = proc(hDlg, msg, wParam, lParam);
        if (r && IsWindow(hDlg))
            return ReturnsDirectly(msg) ? r : GetWindowLongPtrW(hDlg, DWLP_MSGRESULT);
        if (r)
            return r;
        if (!IsWindow(hDlg))
            return 0;
    }
    return DefaultDialogMessage(hDlg, msg, wParam, lParam);
}

LRESULT DefDlgProcA(HWND hDlg, UINT msg, WPARAM wParam, LPARAM lParam) { return DefDlgProcW(hDlg, msg, wParam, lParam); }

HWND CreateDialogIndirectParamW(HINSTANCE hInstance, LPCDLGTEMPLATEW dlgTemplate, HWND parent, DLGPROC dialogFunc,
                                LPARAM initParam)
{
    tqx::DialogTemplateData t;
    if (!tqx::ParseDialogTemplate(dlgTemplate, tqx::kDialogTemplateSizeUnknown, t)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return CreateFromData(hInstance, t, parent, dialogFunc, initParam, false, nullptr);
}

HWND CreateDialogIndirectParamA(HINSTANCE hInstance, LPCDLGTEMPLATEA dlgTemplate, HWND parent, DLGPROC dialogFunc,
                                LPARAM initParam)
{
    return CreateDialogIndirectParamW(hInstance, dlgTemplate, parent, dialogFunc, initParam);
}

HWND CreateDialogParamW(HINSTANCE hInstance, LPCWSTR templateName, HWND parent, DLGPROC dialogFunc, LPARAM initParam)
{
    tqx::DialogTemplateData t;
    if (!TemplateFrom(hInstance, templateName, t))
        return nullptr;
    return CreateFromData(hInstance, t, parent, dialogFunc, initParam, false, nullptr);
}

HWND CreateDialogParamA(HINSTANCE hInstance, LPCSTR templateName, HWND parent, DLGPROC dialogFunc, LPARAM initParam)
{
    return CreateDialogParamW(hInstance, tqx::win::detail::WideName(templateName).get(), parent, dialogFunc,
                              initParam);
}

INT_PTR DialogBoxIndirectParamW(HINSTANCE hInstance, LPCDLGTEMPLATEW dlgTemplate, HWND parent, DLGPROC dialogFunc,
                                LPARAM initParam)
{
    tqx::DialogTemplateData t;
    if (!tqx::ParseDialogTemplate(dlgTemplate, tqx::kDialogTemplateSizeUnknown, t)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return -1;
    }
    return RunModal(hInstance, t, parent, dialogFunc, initParam);
}

INT_PTR DialogBoxIndirectParamA(HINSTANCE hInstance, LPCDLGTEMPLATEA dlgTemplate, HWND parent, DLGPROC dialogFunc,
                                LPARAM initParam)
{
    return DialogBoxIndirectParamW(hInstance, dlgTemplate, parent, dialogFunc, initParam);
}

INT_PTR DialogBoxParamW(HINSTANCE hInstance, LPCWSTR templateName, HWND parent, DLGPROC dialogFunc, LPARAM initParam)
{
    tqx::DialogTemplateData t;
    if (!TemplateFrom(hInstance, templateName, t))
        return -1;
    return RunModal(hInstance, t, parent, dialogFunc, initParam);
}

INT_PTR DialogBoxParamA(HINSTANCE hInstance, LPCSTR templateName, HWND parent, DLGPROC dialogFunc, LPARAM initParam)
{
    return DialogBoxParamW(hInstance, tqx::win::detail::WideName(templateName).get(), parent, dialogFunc, initParam);
}

BOOL EndDialog(HWND hDlg, INT_PTR result)
{
    if (!IsWindow(hDlg)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    auto info = InfoOf(hDlg);
    if (!info) {
        SetLastError(ERROR_WINDOW_NOT_DIALOG);
        return FALSE;
    }
    info->ended = true;
    info->result = result;
    if (info->ownerDisabled && IsWindow(info->owner)) {
        EnableWindow(info->owner, TRUE);
        info->ownerDisabled = false;
    }
    ShowWindow(hDlg, SW_HIDE);
    return TRUE;
}
