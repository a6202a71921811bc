// Property sheets and wizards: a dialog holding a tab control (or, for a
// wizard, the Back/Next/Finish buttons) and one child dialog per page, each
// page created from its template when it is first shown and given its
// PROPSHEETPAGE in WM_INITDIALOG. The pages hear PSN_SETACTIVE, PSN_KILLACTIVE,
// PSN_APPLY, PSN_RESET, PSN_WIZBACK, PSN_WIZNEXT, PSN_WIZFINISH,
// PSN_QUERYCANCEL and PSN_HELP through WM_NOTIFY (PSHNOTIFY) and answer through
// DWLP_MSGRESULT; the sheet answers the PSM_* messages. Modal sheets run in
// the dialog manager's modal loop; modeless ones return their window.
#include <cstring>
#include <memory>

#include "platform/win/ControlsInternal.h"
#include "platform/win/Resource.h"

struct PSP_ {
    std::vector<BYTE> bytes; // the caller's PROPSHEETPAGE, dwSize bytes of it
    PROPSHEETPAGEW* Page() { return reinterpret_cast<PROPSHEETPAGEW*>(bytes.data()); }
};

namespace tqx::ctl {
namespace {

constexpr int kTab = IDC_PS_TABCONTROL;
constexpr int kApply = IDC_PS_APPLYNOW;
constexpr int kBack = IDC_PS_BACK;
constexpr int kNext = IDC_PS_NEXT;
constexpr int kFinish = IDC_PS_FINISH;

struct PageRec {
    HPROPSHEETPAGE handle = nullptr;
    HWND hwnd = nullptr;
    bool changed = false;
    DialogTemplateData tmpl;
    bool hasTemplate = false;
};

struct SheetState {
    DWORD flags = 0;
    HWND hwnd = nullptr;
    HINSTANCE inst = nullptr;
    std::vector<PageRec> pages;
    int cur = -1;
    int startPage = 0;
    std::wstring startTitle;
    bool wizard = false;
    DWORD wizButtons = PSWIZB_BACK | PSWIZB_NEXT;
    bool finishText = false;
    bool applyEnabled = false;
    bool ended = false;
    INT_PTR result = 0;
    int restart = 0;
    PFNPROPSHEETCALLBACK callback = nullptr;
    std::wstring caption;
};

SheetState* StateOf(HWND sheet) { return reinterpret_cast<SheetState*>(GetWindowLongPtrW(sheet, DWLP_USER)); }

// The sheets alive on this thread, so that a dialog's DWLP_USER is only read
// as a sheet when it is one.
thread_local std::vector<SheetState*> t_sheets;

bool LoadTemplate(PageRec& rec)
{
    PROPSHEETPAGEW* p = rec.handle->Page();
    if (p->dwFlags & PSP_DLGINDIRECT) {
        if (!p->pResource || !ParseDialogTemplate(p->pResource, kDialogTemplateSizeUnknown, rec.tmpl))
            return false;
    } else {
        if (!p->pszTemplate)
            return false;
        HRSRC res = FindResourceW(p->hInstance, p->pszTemplate, RT_DIALOG);
        if (!res || !ParseDialogTemplate(LockResource(LoadResource(p->hInstance, res)), SizeofResource(p->hInstance, res),
                                         rec.tmpl))
            return false;
    }
    rec.hasTemplate = true;
    return true;
}

std::wstring PageTitle(PageRec& rec)
{
    PROPSHEETPAGEW* p = rec.handle->Page();
    if ((p->dwFlags & PSP_USETITLE) && p->pszTitle) {
        if (IS_INTRESOURCE(p->pszTitle)) {
            LPCWSTR text = nullptr;
            int n = LoadStringW(p->hInstance, static_cast<UINT>(reinterpret_cast<ULONG_PTR>(p->pszTitle)),
                                reinterpret_cast<LPWSTR>(&text), 0);
            return n > 0 && text ? std::wstring(text, static_cast<size_t>(n)) : std::wstring();
        }
        return p->pszTitle;
    }
    return rec.tmpl.caption;
}

LRESULT NotifyPage(SheetState* s, int index, UINT code, LPARAM lParam = 0)
{
    if (index < 0 || index >= static_cast<int>(s->pages.size()) || !s->pages[static_cast<size_t>(index)].hwnd)
        return 0;
    PSHNOTIFY n{};
    n.hdr.hwndFrom = s->hwnd;
    n.hdr.idFrom = 0;
    n.hdr.code = code;
    n.lParam = lParam;
    return SendMessageW(s->pages[static_cast<size_t>(index)].hwnd, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&n));
}

RECT PageArea(SheetState* s)
{
    RECT r{};
    if (s->wizard) {
        GetClientRect(s->hwnd, &r);
        RECT line{0, 0, 0, 0};
        HWND back = GetDlgItem(s->hwnd, kBack);
        if (back) {
            GetWindowRect(back, &line);
            POINT pt{line.left, line.top};
            ScreenToClient(s->hwnd, &pt);
            r.bottom = pt.y - 8;
        }
        return r;
    }
    HWND tab = GetDlgItem(s->hwnd, kTab);
    GetWindowRect(tab, &r);
    MapWindowPoints(nullptr, s->hwnd, reinterpret_cast<POINT*>(&r), 2);
    SendMessageW(tab, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&r));
    return r;
}

bool CreatePage(SheetState* s, int index)
{
    PageRec& rec = s->pages[static_cast<size_t>(index)];
    if (rec.hwnd)
        return true;
    PROPSHEETPAGEW* p = rec.handle->Page();
    if ((p->dwFlags & PSP_USECALLBACK) && p->pfnCallback && !p->pfnCallback(nullptr, PSPCB_CREATE, p))
        return false;
    if (!rec.hasTemplate && !LoadTemplate(rec))
        return false;
    DialogTemplateData t = rec.tmpl;
    t.style = (t.style | WS_CHILD | DS_CONTROL | DS_3DLOOK) &
              ~static_cast<DWORD>(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE | DS_MODALFRAME | WS_DISABLED);
    std::vector<BYTE> bytes = BuildDialogTemplate(t);
    HWND page = CreateDialogIndirectParamW(p->hInstance, reinterpret_cast<LPCDLGTEMPLATE>(bytes.data()), s->hwnd,
                                           p->pfnDlgProc, reinterpret_cast<LPARAM>(p));
    if (!page)
        return false;
    rec.hwnd = page;
    RECT area = PageArea(s);
    SetWindowPos(page, s->wizard ? HWND_TOP : GetDlgItem(s->hwnd, kTab), area.left, area.top, area.right - area.left,
                 area.bottom - area.top, SWP_NOACTIVATE);
    return true;
}

void ShowButtons(SheetState* s)
{
    if (!s->wizard) {
        EnableWindow(GetDlgItem(s->hwnd, kApply), s->applyEnabled);
        return;
    }
    HWND back = GetDlgItem(s->hwnd, kBack), next = GetDlgItem(s->hwnd, kNext), finish = GetDlgItem(s->hwnd, kFinish);
    EnableWindow(back, (s->wizButtons & PSWIZB_BACK) != 0);
    bool finishMode = s->finishText || (s->wizButtons & (PSWIZB_FINISH | PSWIZB_DISABLEDFINISH));
    if (s->flags & PSH_WIZARDHASFINISH) {
        ShowWindow(next, SW_SHOWNA);
        ShowWindow(finish, SW_SHOWNA);
        EnableWindow(next, (s->wizButtons & PSWIZB_NEXT) != 0);
        EnableWindow(finish, (s->wizButtons & PSWIZB_FINISH) != 0 || s->finishText);
    } else if (finishMode) {
        ShowWindow(next, SW_HIDE);
        ShowWindow(finish, SW_SHOWNA);
        EnableWindow(finish, (s->wizButtons & PSWIZB_FINISH) != 0 || (s->finishText && !(s->wizButtons & PSWIZB_DISABLEDFINISH)));
    } else {
        ShowWindow(finish, SW_HIDE);
        ShowWindow(next, SW_SHOWNA);
        EnableWindow(next, (s->wizButtons & PSWIZB_NEXT) != 0);
    }
    if (s->finishText) {
        ShowWindow(back, SW_HIDE);
        ShowWindow(next, SW_HIDE);
    }
    int def = IsWindowVisible(finish) && IsWindowEnabled(finish) ? kFinish : kNext;
    SendMessageW(s->hwnd, DM_SETDEFID, static_cast<WPARAM>(def), 0);
}

int IndexOfTemplateId(SheetState* s, LRESULT id)
{
    for (size_t i = 0; i < s->pages.size(); ++i) {
        PROPSHEETPAGEW* p = s->pages[i].handle->Page();
        if (!(p->dwFlags & PSP_DLGINDIRECT) && IS_INTRESOURCE(p->pszTemplate) &&
            reinterpret_cast<ULONG_PTR>(p->pszTemplate) == static_cast<ULONG_PTR>(id))
            return static_cast<int>(i);
    }
    return -1;
}

void FocusPage(SheetState* s)
{
    HWND page = s->cur >= 0 ? s->pages[static_cast<size_t>(s->cur)].hwnd : nullptr;
    HWND first = page ? GetNextDlgTabItem(page, nullptr, FALSE) : nullptr;
    if (first && first != page && IsChild(page, first))
        SetDialogFocus(s->hwnd, first);
    else if (!s->wizard)
        SetFocus(GetDlgItem(s->hwnd, kTab));
}

// Shows page INDEX (PSN_SETACTIVE may send a wizard on to another page in
// DIRECTION, or refuse). The old page has already let go.
bool Activate(SheetState* s, int index, int direction)
{
    for (int guard = 0; guard <= static_cast<int>(s->pages.size()); ++guard) {
        if (index < 0 || index >= static_cast<int>(s->pages.size()) || !CreatePage(s, index))
            return false;
        int old = s->cur;
        s->cur = index;
        LRESULT r = NotifyPage(s, index, PSN_SETACTIVE);
        if (r == 0) {
            for (size_t i = 0; i < s->pages.size(); ++i)
                if (s->pages[i].hwnd)
                    ShowWindow(s->pages[i].hwnd, static_cast<int>(i) == index ? SW_SHOWNA : SW_HIDE);
            if (!s->wizard)
                SendMessageW(GetDlgItem(s->hwnd, kTab), TCM_SETCURSEL, static_cast<WPARAM>(index), 0);
            ShowButtons(s);
            return true;
        }
        s->cur = old;
        if (!s->wizard)
            return false;
        int jump = r == -1 ? index + (direction < 0 ? -1 : 1) : IndexOfTemplateId(s, r);
        if (jump < 0)
            return false;
        index = jump;
    }
    return false;
}

// A change of page asked for by the user or by PSM_SETCURSEL: the current
// page may keep the focus (PSN_KILLACTIVE answering non-zero).
bool ChangePage(SheetState* s, int index, int direction)
{
    if (index == s->cur)
        return true;
    if (s->cur >= 0 && NotifyPage(s, s->cur, PSN_KILLACTIVE))
        return false;
    int old = s->cur;
    if (Activate(s, index, direction)) {
        FocusPage(s);
        return true;
    }
    if (old >= 0 && !s->wizard) {
        // The new page refused: the old one comes back.
        NotifyPage(s, old, PSN_SETACTIVE);
        SendMessageW(GetDlgItem(s->hwnd, kTab), TCM_SETCURSEL, static_cast<WPARAM>(old), 0);
    }
    return false;
}

void EndSheet(SheetState* s, INT_PTR result)
{
    s->ended = true;
    s->result = s->restart ? s->restart : result;
    if (!(s->flags & PSH_MODELESS))
        EndDialog(s->hwnd, s->result);
}

// PSN_APPLY to every created page; false when one refused.
bool ApplyAll(SheetState* s, bool closing)
{
    if (s->cur >= 0 && NotifyPage(s, s->cur, PSN_KILLACTIVE))
        return false;
    for (size_t i = 0; i < s->pages.size(); ++i) {
        if (!s->pages[i].hwnd)
            continue;
        LRESULT r = NotifyPage(s, static_cast<int>(i), PSN_APPLY, closing ? TRUE : FALSE);
        if (r == PSNRET_INVALID || r == PSNRET_INVALID_NOCHANGEPAGE) {
            if (r == PSNRET_INVALID && static_cast<int>(i) != s->cur)
                Activate(s, static_cast<int>(i), 1);
            return false;
        }
    }
    for (auto& p : s->pages)
        p.changed = false;
    s->applyEnabled = false;
    ShowButtons(s);
    return true;
}

void Command(SheetState* s, int id)
{
    HWND button = GetDlgItem(s->hwnd, id);
    if (button && !IsWindowEnabled(button))
        return;
    switch (id) {
    case IDOK:
        if (ApplyAll(s, true))
            EndSheet(s, 1);
        break;
    case IDCANCEL:
        if (s->cur >= 0 && NotifyPage(s, s->cur, PSN_QUERYCANCEL))
            break;
        for (size_t i = 0; i < s->pages.size(); ++i)
            NotifyPage(s, static_cast<int>(i), PSN_RESET);
        EndSheet(s, 0);
        break;
    case kApply:
        ApplyAll(s, false);
        break;
    case IDHELP:
        NotifyPage(s, s->cur, PSN_HELP);
        break;
    case kBack:
    case kNext: {
        LRESULT r = NotifyPage(s, s->cur, id == kNext ? PSN_WIZNEXT : PSN_WIZBACK);
        if (r == -1)
            break;
        int target = r ? IndexOfTemplateId(s, r) : s->cur + (id == kNext ? 1 : -1);
        if (target >= 0)
            ChangePage(s, target, id == kNext ? 1 : -1);
        break;
    }
    case kFinish:
        if (NotifyPage(s, s->cur, PSN_WIZFINISH))
            break;
        EndSheet(s, 1);
        break;
    default:
        break;
    }
}

int IndexOfPage(SheetState* s, HWND page, HPROPSHEETPAGE handle)
{
    for (size_t i = 0; i < s->pages.size(); ++i)
        if ((page && s->pages[i].hwnd == page) || (handle && s->pages[i].handle == handle))
            return static_cast<int>(i);
    return -1;
}

void AddTab(SheetState* s, int index)
{
    if (s->wizard)
        return;
    PageRec& rec = s->pages[static_cast<size_t>(index)];
    if (!rec.hasTemplate)
        LoadTemplate(rec);
    std::wstring title = PageTitle(rec);
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = title.data();
    SendMessageW(GetDlgItem(s->hwnd, kTab), TCM_INSERTITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
}

void RemovePage(SheetState* s, int index)
{
    PageRec rec = s->pages[static_cast<size_t>(index)];
    s->pages.erase(s->pages.begin() + index);
    if (!s->wizard)
        SendMessageW(GetDlgItem(s->hwnd, kTab), TCM_DELETEITEM, static_cast<WPARAM>(index), 0);
    if (rec.hwnd)
        DestroyWindow(rec.hwnd);
    DestroyPropertySheetPage(rec.handle);
    if (s->cur == index) {
        s->cur = -1;
        if (!s->pages.empty())
            Activate(s, std::min(index, static_cast<int>(s->pages.size()) - 1), 1);
    } else if (s->cur > index) {
        --s->cur;
    }
}

void SetResult(HWND hwnd, LRESULT r) { SetWindowLongPtrW(hwnd, DWLP_MSGRESULT, r); }

INT_PTR SheetProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    SheetState* s = msg == WM_INITDIALOG ? reinterpret_cast<SheetState*>(lParam) : StateOf(hwnd);
    if (!s)
        return FALSE;
    switch (msg) {
    case WM_INITDIALOG: {
        SetWindowLongPtrW(hwnd, DWLP_USER, reinterpret_cast<LONG_PTR>(s));
        s->hwnd = hwnd;
        t_sheets.push_back(s);
        for (size_t i = 0; i < s->pages.size(); ++i)
            AddTab(s, static_cast<int>(i));
        if (s->callback)
            s->callback(hwnd, PSCB_INITIALIZED, 0);
        int start = s->startPage;
        if (!s->startTitle.empty())
            for (size_t i = 0; i < s->pages.size(); ++i)
                if (PageTitle(s->pages[i]) == s->startTitle)
                    start = static_cast<int>(i);
        if (start < 0 || start >= static_cast<int>(s->pages.size()))
            start = 0;
        ShowButtons(s);
        if (!Activate(s, start, 1))
            for (int i = 0; i < static_cast<int>(s->pages.size()) && s->cur < 0; ++i)
                Activate(s, i, 1);
        FocusPage(s);
        return FALSE;
    }
    case WM_COMMAND:
        if (HIWORD(wParam) == BN_CLICKED)
            Command(s, LOWORD(wParam));
        return TRUE;
    case WM_NOTIFY: {
        auto* nm = reinterpret_cast<NMHDR*>(lParam);
        if (!nm || s->wizard || nm->hwndFrom != GetDlgItem(hwnd, kTab))
            return FALSE;
        if (nm->code == TCN_SELCHANGING) {
            SetResult(hwnd, s->cur >= 0 && NotifyPage(s, s->cur, PSN_KILLACTIVE) ? TRUE : FALSE);
            return TRUE;
        }
        if (nm->code == TCN_SELCHANGE) {
            auto index = static_cast<int>(SendMessageW(nm->hwndFrom, TCM_GETCURSEL, 0, 0));
            int old = s->cur;
            if (!Activate(s, index, 1) && old >= 0) {
                NotifyPage(s, old, PSN_SETACTIVE);
                SendMessageW(nm->hwndFrom, TCM_SETCURSEL, static_cast<WPARAM>(old), 0);
            }
            return TRUE;
        }
        return FALSE;
    }
    case PSM_SETCURSEL: {
        int index = lParam ? IndexOfPage(s, nullptr, reinterpret_cast<HPROPSHEETPAGE>(lParam)) : static_cast<int>(wParam);
        SetResult(hwnd, index >= 0 && ChangePage(s, index, index >= s->cur ? 1 : -1) ? TRUE : FALSE);
        return TRUE;
    }
    case PSM_SETCURSELID: {
        int index = IndexOfTemplateId(s, lParam);
        SetResult(hwnd, index >= 0 && ChangePage(s, index, 1) ? TRUE : FALSE);
        return TRUE;
    }
    case PSM_CHANGED:
    case PSM_UNCHANGED: {
        int index = IndexOfPage(s, reinterpret_cast<HWND>(wParam), nullptr);
        if (index >= 0)
            s->pages[static_cast<size_t>(index)].changed = msg == PSM_CHANGED;
        bool any = false;
        for (auto& p : s->pages)
            any |= p.changed;
        s->applyEnabled = any;
        ShowButtons(s);
        SetResult(hwnd, 0);
        return TRUE;
    }
    case PSM_SETWIZBUTTONS:
        s->wizButtons = static_cast<DWORD>(lParam);
        ShowButtons(s);
        return TRUE;
    case PSM_PRESSBUTTON: {
        static const int kIds[] = {kBack, kNext, kFinish, IDOK, kApply, IDCANCEL, IDHELP};
        if (wParam < 7) {
            int id = kIds[wParam];
            if (id == kNext && s->wizard && !IsWindowVisible(GetDlgItem(hwnd, kNext)))
                id = kFinish;
            Command(s, id);
        }
        return TRUE;
    }
    case PSM_APPLY:
        SetResult(hwnd, ApplyAll(s, false) ? TRUE : FALSE);
        return TRUE;
    case PSM_ADDPAGE: {
        auto h = reinterpret_cast<HPROPSHEETPAGE>(lParam);
        if (!h) {
            SetResult(hwnd, FALSE);
            return TRUE;
        }
        PageRec rec;
        rec.handle = h;
        s->pages.push_back(rec);
        AddTab(s, static_cast<int>(s->pages.size()) - 1);
        if (s->cur < 0)
            Activate(s, 0, 1);
        SetResult(hwnd, TRUE);
        return TRUE;
    }
    case PSM_REMOVEPAGE: {
        int index = lParam ? IndexOfPage(s, nullptr, reinterpret_cast<HPROPSHEETPAGE>(lParam)) : static_cast<int>(wParam);
        if (index >= 0 && index < static_cast<int>(s->pages.size()))
            RemovePage(s, index);
        return TRUE;
    }
    case PSM_GETTABCONTROL:
        SetResult(hwnd, reinterpret_cast<LRESULT>(GetDlgItem(hwnd, kTab)));
        return TRUE;
    case PSM_GETCURRENTPAGEHWND:
        SetResult(hwnd, s->ended || s->cur < 0 ? 0 : reinterpret_cast<LRESULT>(s->pages[static_cast<size_t>(s->cur)].hwnd));
        return TRUE;
    case PSM_ISDIALOGMESSAGE: {
        auto* m = reinterpret_cast<MSG*>(lParam);
        if (m && m->message == WM_KEYDOWN && m->wParam == VK_TAB && GetKeyState(VK_CONTROL) < 0 && !s->wizard &&
            !s->pages.empty()) {
            int n = static_cast<int>(s->pages.size());
            int next = (s->cur + (GetKeyState(VK_SHIFT) < 0 ? n - 1 : 1)) % n;
            ChangePage(s, next, 1);
            SetResult(hwnd, TRUE);
            return TRUE;
        }
        SetResult(hwnd, m ? IsDialogMessageW(hwnd, m) : FALSE);
        return TRUE;
    }
    case PSM_CANCELTOCLOSE:
        EnableWindow(GetDlgItem(hwnd, IDCANCEL), FALSE);
        SetDlgItemTextW(hwnd, IDOK, L"Zamknij");
        return TRUE;
    case PSM_QUERYSIBLINGS: {
        LRESULT r = 0;
        for (auto& p : s->pages)
            if (p.hwnd && (r = SendMessageW(p.hwnd, PSM_QUERYSIBLINGS, wParam, lParam)) != 0)
                break;
        SetResult(hwnd, r);
        return TRUE;
    }
    case PSM_RESTARTWINDOWS:
        s->restart |= ID_PSRESTARTWINDOWS;
        return TRUE;
    case PSM_REBOOTSYSTEM:
        s->restart |= ID_PSREBOOTSYSTEM;
        return TRUE;
    case PSM_SETTITLEW: {
        std::wstring text = lParam ? reinterpret_cast<LPCWSTR>(lParam) : L"";
        if (wParam & PSH_PROPTITLE)
            text = L"Właściwości: " + text;
        SetWindowTextW(hwnd, text.c_str());
        return TRUE;
    }
    case PSM_SETFINISHTEXTW:
        if (s->wizard) {
            SetDlgItemTextW(hwnd, kFinish, lParam ? reinterpret_cast<LPCWSTR>(lParam) : L"");
            s->finishText = true;
            ShowButtons(s);
        }
        return TRUE;
    case PSM_HWNDTOINDEX:
        SetResult(hwnd, IndexOfPage(s, reinterpret_cast<HWND>(wParam), nullptr));
        return TRUE;
    case PSM_INDEXTOHWND:
        SetResult(hwnd, wParam < s->pages.size() ? reinterpret_cast<LRESULT>(s->pages[wParam].hwnd) : 0);
        return TRUE;
    case PSM_PAGETOINDEX:
        SetResult(hwnd, IndexOfPage(s, nullptr, reinterpret_cast<HPROPSHEETPAGE>(lParam)));
        return TRUE;
    case PSM_INDEXTOPAGE:
        SetResult(hwnd, wParam < s->pages.size() ? reinterpret_cast<LRESULT>(s->pages[wParam].handle) : 0);
        return TRUE;
    case PSM_IDTOINDEX:
        SetResult(hwnd, IndexOfTemplateId(s, lParam));
        return TRUE;
    case PSM_INDEXTOID: {
        LRESULT id = 0;
        if (wParam < s->pages.size()) {
            PROPSHEETPAGEW* p = s->pages[wParam].handle->Page();
            if (!(p->dwFlags & PSP_DLGINDIRECT))
                id = reinterpret_cast<LRESULT>(p->pszTemplate);
        }
        SetResult(hwnd, id);
        return TRUE;
    }
    case PSM_GETRESULT:
        SetResult(hwnd, s->ended ? s->result : -1);
        return TRUE;
    case WM_CLOSE:
        Command(s, IDCANCEL);
        return TRUE;
    case WM_NCDESTROY:
        for (auto& p : s->pages)
            DestroyPropertySheetPage(p.handle);
        SetWindowLongPtrW(hwnd, DWLP_USER, 0);
        t_sheets.erase(std::remove(t_sheets.begin(), t_sheets.end(), s), t_sheets.end());
        delete s;
        return FALSE;
    default:
        return FALSE;
    }
}

DialogItemTemplate Button(const wchar_t* text, int id, int x, int y, DWORD extra = 0)
{
    DialogItemTemplate b;
    b.className = TemplateName::Ordinal(0x80);
    b.text = TemplateName::Text(text);
    b.id = static_cast<DWORD>(id);
    b.style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON | extra;
    b.x = static_cast<short>(x);
    b.y = static_cast<short>(y);
    b.cx = 50;
    b.cy = 14;
    return b;
}

DialogTemplateData SheetTemplate(SheetState* s, const PROPSHEETHEADERW* h)
{
    short cx = 212, cy = 140;
    for (auto& p : s->pages) {
        if (!p.hasTemplate)
            LoadTemplate(p);
        cx = std::max(cx, p.tmpl.cx);
        cy = std::max(cy, p.tmpl.cy);
    }
    DialogTemplateData t;
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_3DLOOK | WS_CLIPCHILDREN;
    if (h->dwFlags & PSH_MODELESS)
        t.style |= WS_VISIBLE;
    t.exStyle = WS_EX_CONTROLPARENT | WS_EX_DLGMODALFRAME;
    t.pointSize = 8;
    t.faceName = L"MS Shell Dlg";
    std::wstring caption = h->pszCaption && !IS_INTRESOURCE(h->pszCaption) ? h->pszCaption : L"";
    if (h->pszCaption && IS_INTRESOURCE(h->pszCaption)) {
        LPCWSTR text = nullptr;
        int n = LoadStringW(h->hInstance, static_cast<UINT>(reinterpret_cast<ULONG_PTR>(h->pszCaption)),
                            reinterpret_cast<LPWSTR>(&text), 0);
        if (n > 0 && text)
            caption.assign(text, static_cast<size_t>(n));
    }
    if ((h->dwFlags & PSH_PROPTITLE) && !s->wizard)
        caption = L"Właściwości: " + caption;
    t.caption = caption;
    std::vector<const wchar_t*> texts;
    std::vector<int> ids;
    int buttonsY;
    if (s->wizard) {
        t.cx = cx;
        buttonsY = cy + 10;
        t.cy = static_cast<short>(buttonsY + 21);
        ids = {kBack, kNext, kFinish, IDCANCEL};
        texts = {L"< &Wstecz", L"&Dalej >", L"Zakończ", L"Anuluj"};
    } else {
        DialogItemTemplate tab;
        tab.className = TemplateName::Text(WC_TABCONTROLW);
        tab.id = kTab;
        tab.style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS;
        tab.x = 4;
        tab.y = 4;
        tab.cx = static_cast<short>(cx + 8);
        tab.cy = static_cast<short>(cy + 20);
        t.items.push_back(tab);
        t.cx = static_cast<short>(cx + 16);
        buttonsY = tab.y + tab.cy + 7;
        t.cy = static_cast<short>(buttonsY + 21);
        ids = {IDOK, IDCANCEL};
        texts = {L"OK", L"Anuluj"};
        if (!(h->dwFlags & PSH_NOAPPLYNOW)) {
            ids.push_back(kApply);
            texts.push_back(L"&Zastosuj");
        }
    }
    if (h->dwFlags & PSH_HASHELP) {
        ids.push_back(IDHELP);
        texts.push_back(L"Pomoc");
    }
    int x = t.cx - 4 - static_cast<int>(ids.size()) * 54 + 4;
    for (size_t i = 0; i < ids.size(); ++i) {
        DWORD extra = (ids[i] == IDOK || ids[i] == kNext) ? BS_DEFPUSHBUTTON : 0;
        t.items.push_back(Button(texts[i], ids[i], x, buttonsY, extra));
        x += 54;
    }
    return t;
}

} // namespace
} // namespace tqx::ctl

HPROPSHEETPAGE CreatePropertySheetPageW(LPCPROPSHEETPAGEW page)
{
    if (!page || page->dwSize < PROPSHEETPAGE_V1_SIZE) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto* h = new PSP_;
    h->bytes.assign(reinterpret_cast<const BYTE*>(page), reinterpret_cast<const BYTE*>(page) + page->dwSize);
    if (h->bytes.size() < sizeof(PROPSHEETPAGEW))
        h->bytes.resize(sizeof(PROPSHEETPAGEW), 0);
    PROPSHEETPAGEW* p = h->Page();
    if ((p->dwFlags & PSP_USECALLBACK) && p->pfnCallback)
        p->pfnCallback(nullptr, PSPCB_ADDREF, p);
    if ((p->dwFlags & PSP_USEREFPARENT) && p->pcRefParent)
        ++*p->pcRefParent;
    return h;
}

BOOL DestroyPropertySheetPage(HPROPSHEETPAGE page)
{
    if (!page)
        return FALSE;
    PROPSHEETPAGEW* p = page->Page();
    if ((p->dwFlags & PSP_USECALLBACK) && p->pfnCallback)
        p->pfnCallback(nullptr, PSPCB_RELEASE, p);
    if ((p->dwFlags & PSP_USEREFPARENT) && p->pcRefParent && *p->pcRefParent > 0)
        --*p->pcRefParent;
    delete page;
    return TRUE;
}

INT_PTR PropertySheetW(LPCPROPSHEETHEADERW header)
{
    using namespace tqx;
    using namespace tqx::ctl;
    if (!header || header->dwSize < offsetof(PROPSHEETHEADERW, pfnCallback) || header->nPages > 100) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return -1;
    }
    tqx::RegisterStandardControls();
    auto s = std::make_unique<SheetState>();
    s->flags = header->dwFlags;
    s->inst = header->hInstance;
    s->wizard = (header->dwFlags & (PSH_WIZARD | PSH_WIZARD97 | PSH_WIZARD_LITE | PSH_AEROWIZARD)) != 0;
    if (header->dwFlags & PSH_USEPSTARTPAGE) {
        if (header->pStartPage && !IS_INTRESOURCE(header->pStartPage))
            s->startTitle = header->pStartPage;
    } else {
        s->startPage = static_cast<int>(header->nStartPage);
    }
    if (header->dwFlags & PSH_USECALLBACK)
        s->callback = header->pfnCallback;
    const BYTE* next = reinterpret_cast<const BYTE*>(header->ppsp);
    for (UINT i = 0; i < header->nPages; ++i) {
        PageRec rec;
        if (header->dwFlags & PSH_PROPSHEETPAGE) {
            auto* p = reinterpret_cast<LPCPROPSHEETPAGEW>(next);
            if (!p || p->dwSize < PROPSHEETPAGE_V1_SIZE)
                break;
            rec.handle = CreatePropertySheetPageW(p);
            next += p->dwSize;
        } else {
            rec.handle = header->phpage ? header->phpage[i] : nullptr;
        }
        if (rec.handle)
            s->pages.push_back(rec);
    }
    DialogTemplateData t = SheetTemplate(s.get(), header);
    std::vector<BYTE> bytes = BuildDialogTemplate(t);
    if (s->callback) {
        s->callback(nullptr, PSCB_PRECREATE, reinterpret_cast<LPARAM>(bytes.data()));
        DialogTemplateData changed;
        if (ParseDialogTemplate(bytes.data(), bytes.size(), changed))
            bytes = BuildDialogTemplate(changed);
    }
    auto tmpl = reinterpret_cast<LPCDLGTEMPLATE>(bytes.data());
    SheetState* state = s.release();
    if (header->dwFlags & PSH_MODELESS) {
        HWND sheet = CreateDialogIndirectParamW(header->hInstance, tmpl, header->hwndParent, SheetProc,
                                                reinterpret_cast<LPARAM>(state));
        if (!sheet) {
            for (auto& p : state->pages)
                DestroyPropertySheetPage(p.handle);
            delete state;
            return -1;
        }
        return reinterpret_cast<INT_PTR>(sheet);
    }
    return DialogBoxIndirectParamW(header->hInstance, tmpl, header->hwndParent, SheetProc,
                                   reinterpret_cast<LPARAM>(state));
}

namespace tqx {

BOOL GetPropertySheetState(HWND sheet, PropertySheetState& out)
{
    if (!IsWindow(sheet))
        return FALSE;
    ctl::SheetState* s = ctl::StateOf(sheet);
    if (!s || std::find(ctl::t_sheets.begin(), ctl::t_sheets.end(), s) == ctl::t_sheets.end() || s->hwnd != sheet)
        return FALSE;
    out = PropertySheetState{};
    out.currentPage = s->cur;
    auto state = [&](int id, bool& enabled, bool* visible) {
        HWND b = GetDlgItem(sheet, id);
        enabled = b && IsWindowEnabled(b) && (GetWindowLongW(b, GWL_STYLE) & WS_VISIBLE);
        if (visible)
            *visible = b && (GetWindowLongW(b, GWL_STYLE) & WS_VISIBLE);
    };
    state(IDC_PS_BACK, out.backEnabled, &out.backVisible);
    state(IDC_PS_NEXT, out.nextEnabled, &out.nextVisible);
    state(IDC_PS_FINISH, out.finishEnabled, &out.finishVisible);
    state(IDC_PS_APPLYNOW, out.applyEnabled, nullptr);
    return TRUE;
}

} // namespace tqx
