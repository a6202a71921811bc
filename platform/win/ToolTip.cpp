// The tooltip control ("tooltips_class32"): tools identified by window and
// id, their texts (given, from a string resource, or asked for with
// TTN_GETDISPINFO), activation, delays, colours and tracking. Headless no tip
// pops up by itself; the texts are kept so that tests and the later renderer
// can read them (tqx::GetToolTipText).
#include <utility>

#include "platform/base/CodePage.h"
#include "platform/win/ControlsInternal.h"
#include "platform/win/Resource.h"

namespace tqx::ctl {
namespace {

struct Tool {
    UINT flags = 0;
    HWND hwnd = nullptr;
    UINT_PTR id = 0;
    RECT rect{};
    HINSTANCE hinst = nullptr;
    std::wstring text;
    bool callback = false;
    LPARAM lParam = 0;
};

struct ToolTipState {
    std::vector<Tool> tools;
    bool active = true;
    int maxWidth = -1;
    int delays[4] = {500, 500, 5000, 500};
    COLORREF bk = 0;
    COLORREF text = 0;
    RECT margin{};
    std::wstring title;
    int current = -1;
    bool tracking = false;
    POINT trackPos{};
    bool shown = false;
};

Tool* FindTool(ToolTipState* s, HWND hwnd, UINT_PTR id, int* index = nullptr)
{
    for (size_t i = 0; i < s->tools.size(); ++i)
        if (s->tools[i].hwnd == hwnd && s->tools[i].id == id) {
            if (index)
                *index = static_cast<int>(i);
            return &s->tools[i];
        }
    return nullptr;
}

bool ValidInfo(const TTTOOLINFOW* ti) { return ti && ti->cbSize >= TTTOOLINFOW_V1_SIZE; }

void SetText(Tool& t, LPCWSTR text, HINSTANCE hinst)
{
    t.callback = false;
    if (text == LPSTR_TEXTCALLBACKW) {
        t.callback = true;
        t.text.clear();
    } else if (text && IS_INTRESOURCE(text)) {
        LPCWSTR p = nullptr;
        int n = LoadStringW(hinst, static_cast<UINT>(reinterpret_cast<ULONG_PTR>(text)), reinterpret_cast<LPWSTR>(&p), 0);
        t.text = n > 0 && p ? std::wstring(p, static_cast<size_t>(n)) : std::wstring();
    } else {
        t.text = text ? text : L"";
    }
}

std::wstring TextOf(HWND tooltip, Tool& t)
{
    if (!t.callback)
        return t.text;
    NMTTDISPINFOW di{};
    di.hdr.hwndFrom = tooltip;
    di.hdr.idFrom = t.id;
    di.hdr.code = TTN_GETDISPINFOW;
    di.uFlags = t.flags;
    di.lParam = t.lParam;
    HWND to = t.hwnd;
    if (!to)
        return std::wstring();
    SendMessageW(to, WM_NOTIFY, t.id, reinterpret_cast<LPARAM>(&di));
    std::wstring text;
    if (di.lpszText && IS_INTRESOURCE(di.lpszText)) {
        LPCWSTR p = nullptr;
        int n = LoadStringW(di.hinst, static_cast<UINT>(reinterpret_cast<ULONG_PTR>(di.lpszText)), reinterpret_cast<LPWSTR>(&p), 0);
        if (n > 0 && p)
            text.assign(p, static_cast<size_t>(n));
    } else if (di.lpszText && di.lpszText != LPSTR_TEXTCALLBACKW) {
        text = di.lpszText;
    } else {
        di.szText[79] = 0;
        text = di.szText;
    }
    if (di.uFlags & TTF_DI_SETITEM) {
        t.text = text;
        t.callback = false;
    }
    return text;
}

void FillInfo(const Tool& t, TTTOOLINFOW* ti, bool withText)
{
    ti->uFlags = t.flags;
    ti->hwnd = t.hwnd;
    ti->uId = t.id;
    ti->rect = t.rect;
    ti->hinst = t.hinst;
    if (ti->cbSize > TTTOOLINFOW_V1_SIZE)
        ti->lParam = t.lParam;
    if (withText) {
        if (t.callback)
            ti->lpszText = LPSTR_TEXTCALLBACKW;
        else if (ti->lpszText && ti->lpszText != LPSTR_TEXTCALLBACKW && !IS_INTRESOURCE(ti->lpszText)) {
            t.text.copy(ti->lpszText, t.text.size());
            ti->lpszText[t.text.size()] = 0;
        }
    }
}

LRESULT ToolTipProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    ToolTipState* s = StateFor<ToolTipState>(hwnd, msg);
    if (!s)
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    auto* ti = reinterpret_cast<TTTOOLINFOW*>(lParam);
    switch (msg) {
    case WM_NCDESTROY:
        FreeState<ToolTipState>(hwnd);
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    case TTM_ADDTOOLW:
    case TTM_ADDTOOLA: {
        if (!ValidInfo(ti))
            return FALSE;
        Tool t;
        t.flags = ti->uFlags;
        t.hwnd = ti->hwnd;
        t.id = ti->uId;
        t.rect = ti->rect;
        t.hinst = ti->hinst;
        if (ti->cbSize > TTTOOLINFOW_V1_SIZE)
            t.lParam = ti->lParam;
        if (msg == TTM_ADDTOOLA && ti->lpszText && !IS_INTRESOURCE(ti->lpszText) &&
            ti->lpszText != LPSTR_TEXTCALLBACKW) {
            std::wstring w = tqx::Utf8ToWide(reinterpret_cast<LPCSTR>(ti->lpszText));
            SetText(t, w.c_str(), ti->hinst);
        } else {
            SetText(t, ti->lpszText, ti->hinst);
        }
        s->tools.push_back(std::move(t));
        return TRUE;
    }
    case TTM_DELTOOLW:
    case TTM_DELTOOLA: {
        int index = -1;
        if (ValidInfo(ti) && FindTool(s, ti->hwnd, ti->uId, &index)) {
            s->tools.erase(s->tools.begin() + index);
            if (s->current == index)
                s->current = -1;
            else if (s->current > index)
                --s->current;
        }
        return 0;
    }
    case TTM_UPDATETIPTEXTW:
    case TTM_UPDATETIPTEXTA: {
        if (!ValidInfo(ti))
            return 0;
        if (Tool* t = FindTool(s, ti->hwnd, ti->uId)) {
            if (msg == TTM_UPDATETIPTEXTA && ti->lpszText && !IS_INTRESOURCE(ti->lpszText) &&
                ti->lpszText != LPSTR_TEXTCALLBACKW) {
                std::wstring w = tqx::Utf8ToWide(reinterpret_cast<LPCSTR>(ti->lpszText));
                SetText(*t, w.c_str(), ti->hinst);
            } else {
                SetText(*t, ti->lpszText, ti->hinst ? ti->hinst : t->hinst);
            }
        }
        return 0;
    }
    case TTM_GETTEXTW: {
        if (!ValidInfo(ti) || !ti->lpszText)
            return 0;
        Tool* t = FindTool(s, ti->hwnd, ti->uId);
        std::wstring text = t ? TextOf(hwnd, *t) : std::wstring();
        size_t cap = wParam ? static_cast<size_t>(wParam) : text.size() + 1;
        size_t n = std::min(text.size(), cap - 1);
        text.copy(ti->lpszText, n);
        ti->lpszText[n] = 0;
        return static_cast<LRESULT>(n);
    }
    case TTM_GETTOOLINFOW: {
        if (!ValidInfo(ti))
            return FALSE;
        Tool* t = FindTool(s, ti->hwnd, ti->uId);
        if (!t)
            return FALSE;
        FillInfo(*t, ti, true);
        return TRUE;
    }
    case TTM_SETTOOLINFOW: {
        if (!ValidInfo(ti))
            return 0;
        if (Tool* t = FindTool(s, ti->hwnd, ti->uId)) {
            t->flags = ti->uFlags;
            t->rect = ti->rect;
            t->hinst = ti->hinst;
            if (ti->cbSize > TTTOOLINFOW_V1_SIZE)
                t->lParam = ti->lParam;
            SetText(*t, ti->lpszText, ti->hinst);
        }
        return 0;
    }
    case TTM_NEWTOOLRECTW:
        if (ValidInfo(ti))
            if (Tool* t = FindTool(s, ti->hwnd, ti->uId))
                t->rect = ti->rect;
        return 0;
    case TTM_GETTOOLCOUNT:
        return static_cast<LRESULT>(s->tools.size());
    case TTM_ENUMTOOLSW:
        if (!ValidInfo(ti) || wParam >= s->tools.size())
            return FALSE;
        FillInfo(s->tools[wParam], ti, true);
        return TRUE;
    case TTM_GETCURRENTTOOLW:
        if (s->current < 0 || !s->shown)
            return FALSE;
        if (ValidInfo(ti))
            FillInfo(s->tools[static_cast<size_t>(s->current)], ti, true);
        return TRUE;
    case TTM_HITTESTW: {
        auto* hit = reinterpret_cast<TTHITTESTINFOW*>(lParam);
        if (!hit)
            return FALSE;
        for (const Tool& t : s->tools) {
            if (t.hwnd != hit->hwnd)
                continue;
            if ((t.flags & TTF_IDISHWND) || PtInRect(&t.rect, hit->pt)) {
                hit->ti.cbSize = sizeof(TTTOOLINFOW);
                FillInfo(t, &hit->ti, false);
                return TRUE;
            }
        }
        return FALSE;
    }
    case TTM_ACTIVATE:
        s->active = wParam != 0;
        if (!s->active)
            s->shown = false;
        return 0;
    case TTM_SETMAXTIPWIDTH:
        return std::exchange(s->maxWidth, static_cast<int>(lParam));
    case TTM_GETMAXTIPWIDTH:
        return s->maxWidth;
    case TTM_SETDELAYTIME: {
        int ms = static_cast<short>(LOWORD(lParam));
        if (wParam == TTDT_AUTOMATIC) {
            int base = ms < 0 ? 500 : ms;
            s->delays[TTDT_INITIAL] = base;
            s->delays[TTDT_AUTOPOP] = base * 10;
            s->delays[TTDT_RESHOW] = base / 5;
        } else if (wParam <= TTDT_INITIAL) {
            s->delays[wParam] = ms < 0 ? (wParam == TTDT_AUTOPOP ? 5000 : 500) : ms;
        }
        return 0;
    }
    case TTM_GETDELAYTIME:
        return wParam <= TTDT_INITIAL ? s->delays[wParam] : 0;
    case TTM_SETTIPBKCOLOR:
        s->bk = static_cast<COLORREF>(wParam);
        return 0;
    case TTM_GETTIPBKCOLOR:
        return s->bk;
    case TTM_SETTIPTEXTCOLOR:
        s->text = static_cast<COLORREF>(wParam);
        return 0;
    case TTM_GETTIPTEXTCOLOR:
        return s->text;
    case TTM_SETMARGIN:
        if (auto* r = reinterpret_cast<RECT*>(lParam))
            s->margin = *r;
        return 0;
    case TTM_GETMARGIN:
        if (auto* r = reinterpret_cast<RECT*>(lParam))
            *r = s->margin;
        return 0;
    case TTM_SETTITLEW:
    case TTM_SETTITLEA:
        s->title = lParam ? (msg == TTM_SETTITLEA ? tqx::Utf8ToWide(reinterpret_cast<LPCSTR>(lParam))
                                                  : std::wstring(reinterpret_cast<LPCWSTR>(lParam)))
                          : std::wstring();
        return TRUE;
    case TTM_TRACKACTIVATE:
        s->tracking = wParam != 0;
        if (s->tracking && ValidInfo(ti)) {
            int index = -1;
            if (FindTool(s, ti->hwnd, ti->uId, &index))
                s->current = index;
        }
        s->shown = s->tracking && s->active && s->current >= 0;
        return 0;
    case TTM_TRACKPOSITION:
        s->trackPos = POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        return 0;
    case TTM_POP:
        s->shown = false;
        ShowWindow(hwnd, SW_HIDE);
        return 0;
    case TTM_POPUP:
        s->shown = s->active && s->current >= 0;
        return 0;
    case TTM_UPDATE:
    case TTM_RELAYEVENT:
    case TTM_ADJUSTRECT:
        return 0;
    case TTM_WINDOWFROMPOINT:
        return 0;
    default:
        break;
    }
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

} // namespace

void RegisterToolTip() { RegisterControlClass(TOOLTIPS_CLASSW, ToolTipProc, CS_DBLCLKS | CS_SAVEBITS); }

} // namespace tqx::ctl

namespace tqx {

std::wstring GetToolTipText(HWND tooltip, HWND hwnd, UINT_PTR id)
{
    WCHAR cls[32] = {};
    if (!IsWindow(tooltip) || !GetClassNameW(tooltip, cls, 32) || tqx::CompareNoCase(cls, TOOLTIPS_CLASSW) != 0)
        return std::wstring();
    auto* s = ctl::GetState<ctl::ToolTipState>(tooltip);
    if (!s)
        return std::wstring();
    ctl::Tool* t = ctl::FindTool(s, hwnd, id);
    return t ? ctl::TextOf(tooltip, *t) : std::wstring();
}

} // namespace tqx
