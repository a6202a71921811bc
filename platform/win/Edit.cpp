// The "Edit" class: single- and multi-line text with a selection and a caret,
// password, read-only, upper/lower-case (Polish letters included) and
// number-only styles, a length limit with EN_MAXTEXT, one level of undo,
// the clipboard (cut, copy, paste, clear), the line messages of multi-line
// edits and keyboard editing. Lines of a multi-line edit end in "\r\n" as on
// Windows; headless there is no soft word wrap, so a line is a hard line.
#include <cwctype>

#include "platform/com/GlobalMemory.h"
#include "platform/win/ControlsInternal.h"

namespace tqx::ctl {
namespace {

constexpr size_t kDefaultLimit = 30000;

struct EditState {
    std::wstring text;
    size_t anchor = 0; // the fixed end of the selection
    size_t caret = 0;  // the moving end (where the caret is)
    size_t limit = kDefaultLimit;
    bool modified = false;
    bool focused = false;
    wchar_t passwordChar = L'*';
    HFONT font = nullptr;
    WORD leftMargin = 0, rightMargin = 0;
    // One level of undo: the text and selection before the last change.
    bool canUndo = false;
    std::wstring undoText;
    size_t undoAnchor = 0, undoCaret = 0;
    bool typing = false; // the last change was typed text, which later typing joins
    bool tracking = false;

    size_t SelStart() const { return std::min(anchor, caret); }
    size_t SelEnd() const { return std::max(anchor, caret); }
};

bool Multi(HWND hwnd) { return (Style(hwnd) & ES_MULTILINE) != 0; }
bool ReadOnly(HWND hwnd) { return (Style(hwnd) & ES_READONLY) != 0; }

std::wstring Convert(HWND hwnd, std::wstring text)
{
    DWORD style = Style(hwnd);
    if (style & ES_UPPERCASE)
        tqx::ToUpperInPlace(text.data(), text.size());
    else if (style & ES_LOWERCASE)
        tqx::ToLowerInPlace(text.data(), text.size());
    if (!(style & ES_MULTILINE)) {
        size_t nl = text.find_first_of(L"\r\n");
        if (nl != std::wstring::npos)
            text.erase(nl);
    } else {
        // Bare line feeds become the control's "\r\n".
        std::wstring out;
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] == L'\n' && (i == 0 || text[i - 1] != L'\r'))
                out += L"\r\n";
            else if (text[i] == L'\r' && (i + 1 >= text.size() || text[i + 1] != L'\n'))
                out += L"\r\n";
            else
                out.push_back(text[i]);
        }
        text.swap(out);
    }
    return text;
}

void Changed(HWND hwnd, EditState* s)
{
    SyncWindowText(hwnd, s->text);
    InvalidateRect(hwnd, nullptr, TRUE);
    Notify(hwnd, EN_UPDATE);
    Notify(hwnd, EN_CHANGE);
}

void SaveUndo(EditState* s, bool typing)
{
    if (typing && s->typing && s->canUndo)
        return; // joins the typing already saved
    s->undoText = s->text;
    s->undoAnchor = s->anchor;
    s->undoCaret = s->caret;
    s->canUndo = true;
    s->typing = typing;
}

// Replaces the selection with INSERT (converted for the style and cut to the
// limit); the caret ends after it. Returns false when nothing changed.
bool ReplaceSel(HWND hwnd, EditState* s, const std::wstring& insert, bool undoable, bool typing)
{
    std::wstring ins = Convert(hwnd, insert);
    size_t start = s->SelStart(), end = s->SelEnd();
    size_t kept = s->text.size() - (end - start);
    bool cut = false;
    if (kept + ins.size() > s->limit) {
        size_t room = s->limit > kept ? s->limit - kept : 0;
        // Never split a line break in two.
        if (room > 0 && room < ins.size() && ins[room - 1] == L'\r' && ins[room] == L'\n')
            --room;
        ins.resize(room);
        cut = true;
    }
    if (ins.empty() && start == end) {
        if (cut)
            Notify(hwnd, EN_MAXTEXT);
        return false;
    }
    if (undoable)
        SaveUndo(s, typing);
    else {
        s->canUndo = false;
        s->typing = false;
    }
    s->text.replace(start, end - start, ins);
    s->anchor = s->caret = start + ins.size();
    s->modified = true;
    Changed(hwnd, s);
    if (cut)
        Notify(hwnd, EN_MAXTEXT);
    return true;
}

// Lines: start offsets of each hard line.
std::vector<size_t> LineStarts(const std::wstring& text)
{
    std::vector<size_t> starts{0};
    for (size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] == L'\r' && text[i + 1] == L'\n')
            starts.push_back(i + 2);
    return starts;
}

size_t LineOf(const std::vector<size_t>& starts, size_t pos)
{
    auto it = std::upper_bound(starts.begin(), starts.end(), pos);
    return static_cast<size_t>(it - starts.begin()) - 1;
}

size_t LineEnd(const std::wstring& text, const std::vector<size_t>& starts, size_t line)
{
    if (line + 1 < starts.size())
        return starts[line + 1] - 2;
    return text.size();
}

void SetSel(HWND hwnd, EditState* s, size_t anchor, size_t caret)
{
    size_t n = s->text.size();
    anchor = std::min(anchor, n);
    caret = std::min(caret, n);
    // Never inside a line break.
    auto fix = [&](size_t p) {
        if (p > 0 && p < n && s->text[p - 1] == L'\r' && s->text[p] == L'\n')
            return p - 1;
        return p;
    };
    s->anchor = fix(anchor);
    s->caret = fix(caret);
    InvalidateRect(hwnd, nullptr, FALSE);
}

bool IsWordChar(wchar_t c) { return tqx::IsAlphaChar(c) || (c >= L'0' && c <= L'9') || c == L'_'; }

size_t PrevPos(const EditState* s, size_t p, bool word)
{
    if (p == 0)
        return 0;
    if (!word)
        return (p >= 2 && s->text[p - 2] == L'\r' && s->text[p - 1] == L'\n') ? p - 2 : p - 1;
    while (p > 0 && !IsWordChar(s->text[p - 1]))
        --p;
    while (p > 0 && IsWordChar(s->text[p - 1]))
        --p;
    return p;
}

size_t NextPos(const EditState* s, size_t p, bool word)
{
    size_t n = s->text.size();
    if (p >= n)
        return n;
    if (!word)
        return (s->text[p] == L'\r' && p + 1 < n && s->text[p + 1] == L'\n') ? p + 2 : p + 1;
    while (p < n && IsWordChar(s->text[p]))
        ++p;
    while (p < n && !IsWordChar(s->text[p]))
        ++p;
    return p;
}

bool CopyToClipboard(HWND hwnd, EditState* s)
{
    if ((Style(hwnd) & ES_PASSWORD) || s->SelStart() == s->SelEnd())
        return false;
    std::wstring sel = s->text.substr(s->SelStart(), s->SelEnd() - s->SelStart());
    if (!OpenClipboard(hwnd))
        return false;
    EmptyClipboard();
    HGLOBAL mem = GlobalAlloc(GMEM_MOVEABLE, (sel.size() + 1) * sizeof(wchar_t));
    if (mem) {
        auto* p = static_cast<wchar_t*>(GlobalLock(mem));
        sel.copy(p, sel.size());
        p[sel.size()] = 0;
        GlobalUnlock(mem);
        if (!SetClipboardData(CF_UNICODETEXT, mem))
            GlobalFree(mem);
    }
    CloseClipboard();
    return true;
}

void Paste(HWND hwnd, EditState* s)
{
    if (ReadOnly(hwnd) || !OpenClipboard(hwnd))
        return;
    std::wstring text;
    if (HANDLE mem = GetClipboardData(CF_UNICODETEXT)) {
        if (auto* p = static_cast<const wchar_t*>(GlobalLock(mem))) {
            text = p;
            GlobalUnlock(mem);
        }
    }
    CloseClipboard();
    if (!text.empty())
        ReplaceSel(hwnd, s, text, true, false);
}

void DeleteSelectionOr(HWND hwnd, EditState* s, bool forward)
{
    if (ReadOnly(hwnd))
        return;
    if (s->SelStart() == s->SelEnd()) {
        size_t p = s->caret;
        size_t other = forward ? NextPos(s, p, false) : PrevPos(s, p, false);
        if (other == p)
            return;
        s->anchor = other;
    }
    ReplaceSel(hwnd, s, std::wstring(), true, false);
}

void MoveCaret(HWND hwnd, EditState* s, size_t to, bool extend)
{
    SetSel(hwnd, s, extend ? s->anchor : to, to);
    s->typing = false;
}

bool KeyDown(HWND hwnd, EditState* s, WPARAM vk)
{
    bool shift = GetKeyState(VK_SHIFT) < 0;
    bool ctrl = GetKeyState(VK_CONTROL) < 0;
    auto starts = LineStarts(s->text);
    size_t line = LineOf(starts, s->caret);
    switch (vk) {
    case VK_LEFT:
        if (!shift && s->SelStart() != s->SelEnd() && !ctrl)
            MoveCaret(hwnd, s, s->SelStart(), false);
        else
            MoveCaret(hwnd, s, PrevPos(s, s->caret, ctrl), shift);
        return true;
    case VK_RIGHT:
        if (!shift && s->SelStart() != s->SelEnd() && !ctrl)
            MoveCaret(hwnd, s, s->SelEnd(), false);
        else
            MoveCaret(hwnd, s, NextPos(s, s->caret, ctrl), shift);
        return true;
    case VK_HOME:
        MoveCaret(hwnd, s, ctrl ? 0 : starts[line], shift);
        return true;
    case VK_END:
        MoveCaret(hwnd, s, ctrl ? s->text.size() : LineEnd(s->text, starts, line), shift);
        return true;
    case VK_UP:
    case VK_DOWN: {
        if (!Multi(hwnd))
            return false;
        size_t column = s->caret - starts[line];
        size_t target = line;
        if (vk == VK_UP && line > 0)
            target = line - 1;
        else if (vk == VK_DOWN && line + 1 < starts.size())
            target = line + 1;
        if (target == line) {
            MoveCaret(hwnd, s, vk == VK_UP ? starts[line] : LineEnd(s->text, starts, line), shift);
            return true;
        }
        size_t end = LineEnd(s->text, starts, target);
        MoveCaret(hwnd, s, std::min(starts[target] + column, end), shift);
        return true;
    }
    case VK_DELETE:
        if (shift) {
            if (!ReadOnly(hwnd) && CopyToClipboard(hwnd, s))
                ReplaceSel(hwnd, s, std::wstring(), true, false);
        } else {
            DeleteSelectionOr(hwnd, s, true);
        }
        return true;
    case VK_INSERT:
        if (shift)
            Paste(hwnd, s);
        else if (ctrl)
            CopyToClipboard(hwnd, s);
        return true;
    default:
        return false;
    }
}

void Char(HWND hwnd, EditState* s, wchar_t ch)
{
    switch (ch) {
    case 0x01: // Ctrl+A
        SetSel(hwnd, s, 0, s->text.size());
        return;
    case 0x03: // Ctrl+C
        CopyToClipboard(hwnd, s);
        return;
    case 0x16: // Ctrl+V
        Paste(hwnd, s);
        return;
    case 0x18: // Ctrl+X
        if (!ReadOnly(hwnd) && CopyToClipboard(hwnd, s))
            ReplaceSel(hwnd, s, std::wstring(), true, false);
        return;
    case 0x1A: // Ctrl+Z
        SendMessageW(hwnd, EM_UNDO, 0, 0);
        return;
    case 0x08: // Backspace
        DeleteSelectionOr(hwnd, s, false);
        return;
    default:
        break;
    }
    if (ReadOnly(hwnd)) {
        MessageBeep(0);
        return;
    }
    if (ch == L'\r' || ch == L'\n') {
        if (Multi(hwnd))
            ReplaceSel(hwnd, s, L"\r\n", true, true);
        return;
    }
    if (ch == L'\t') {
        if (Multi(hwnd))
            ReplaceSel(hwnd, s, L"\t", true, true);
        return;
    }
    if (ch < 0x20)
        return;
    if ((Style(hwnd) & ES_NUMBER) && !(ch >= L'0' && ch <= L'9')) {
        MessageBeep(0);
        return;
    }
    ReplaceSel(hwnd, s, std::wstring(1, ch), true, true);
}

int TextWidth(HWND hwnd, EditState* s, const std::wstring& text)
{
    HDC dc = GetDC(hwnd);
    HGDIOBJ old = s->font ? SelectObject(dc, s->font) : nullptr;
    SIZE sz{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &sz);
    if (old)
        SelectObject(dc, old);
    ReleaseDC(hwnd, dc);
    return sz.cx;
}

int LineHeight(HWND hwnd, EditState* s) { return FontHeight(hwnd, s->font, 13); }

std::wstring Shown(HWND hwnd, EditState* s, const std::wstring& text)
{
    if ((Style(hwnd) & ES_PASSWORD) && !Multi(hwnd))
        return std::wstring(text.size(), s->passwordChar);
    return text;
}

POINT PosFromChar(HWND hwnd, EditState* s, size_t index)
{
    auto starts = LineStarts(s->text);
    size_t line = LineOf(starts, std::min(index, s->text.size()));
    std::wstring before = s->text.substr(starts[line], index - starts[line]);
    return POINT{static_cast<LONG>(s->leftMargin + TextWidth(hwnd, s, Shown(hwnd, s, before))),
                 static_cast<LONG>(static_cast<int>(line) * LineHeight(hwnd, s))};
}

size_t CharFromPos(HWND hwnd, EditState* s, int x, int y)
{
    auto starts = LineStarts(s->text);
    int h = LineHeight(hwnd, s);
    size_t line = y <= 0 ? 0 : std::min(static_cast<size_t>(y / h), starts.size() - 1);
    size_t end = LineEnd(s->text, starts, line);
    size_t best = starts[line];
    for (size_t i = starts[line]; i <= end; ++i) {
        int w = s->leftMargin + TextWidth(hwnd, s, Shown(hwnd, s, s->text.substr(starts[line], i - starts[line])));
        if (w > x) {
            int prev = i > starts[line] ? s->leftMargin + TextWidth(hwnd, s, Shown(hwnd, s, s->text.substr(starts[line], i - 1 - starts[line]))) : 0;
            best = (x - prev < w - x && i > starts[line]) ? i - 1 : i;
            return best;
        }
        best = i;
    }
    return best;
}

void Paint(HWND hwnd, EditState* s, HDC dc, RECT rc)
{
    HWND parent = GetParent(hwnd);
    bool grey = ReadOnly(hwnd) || !IsWindowEnabled(hwnd);
    UINT colorMsg = grey ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT;
    auto brush = parent ? reinterpret_cast<HBRUSH>(SendMessageW(parent, colorMsg, reinterpret_cast<WPARAM>(dc),
                                                                reinterpret_cast<LPARAM>(hwnd)))
                        : nullptr;
    FillRect(dc, &rc, brush ? brush : GetSysColorBrush(grey ? COLOR_BTNFACE : COLOR_WINDOW));
    HGDIOBJ old = s->font ? SelectObject(dc, s->font) : nullptr;
    if (!IsWindowEnabled(hwnd))
        SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    auto starts = LineStarts(s->text);
    int h = LineHeight(hwnd, s);
    DWORD style = Style(hwnd);
    for (size_t i = 0; i < starts.size(); ++i) {
        std::wstring line = Shown(hwnd, s, s->text.substr(starts[i], LineEnd(s->text, starts, i) - starts[i]));
        RECT lr{rc.left + s->leftMargin, rc.top + static_cast<LONG>(i) * h, rc.right - s->rightMargin,
                rc.top + static_cast<LONG>(i + 1) * h};
        UINT dt = DT_SINGLELINE | DT_NOPREFIX | DT_EXPANDTABS |
                  ((style & ES_CENTER) ? DT_CENTER : (style & ES_RIGHT) ? DT_RIGHT : DT_LEFT);
        DrawTextW(dc, line.c_str(), static_cast<int>(line.size()), &lr, dt);
        // The selection, while the edit has the focus (or keeps it shown):
        // the selected part again, in the highlight colours.
        size_t ls = starts[i], le = LineEnd(s->text, starts, i);
        size_t a = std::max(s->SelStart(), ls), b = std::min(s->SelEnd(), le);
        if ((s->focused || (style & ES_NOHIDESEL)) && a < b) {
            int lineWidth = TextWidth(hwnd, s, line);
            int room = lr.right - lr.left;
            int x = lr.left + ((style & ES_CENTER) ? (room - lineWidth) / 2 : (style & ES_RIGHT) ? room - lineWidth : 0);
            std::wstring before = Shown(hwnd, s, s->text.substr(ls, a - ls));
            std::wstring part = Shown(hwnd, s, s->text.substr(a, b - a));
            RECT sel{x + TextWidth(hwnd, s, before), lr.top, 0, lr.bottom};
            sel.right = sel.left + TextWidth(hwnd, s, part);
            FillRect(dc, &sel, GetSysColorBrush(COLOR_HIGHLIGHT));
            COLORREF oldColor = SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
            COLORREF oldBk = SetBkColor(dc, GetSysColor(COLOR_HIGHLIGHT));
            DrawTextW(dc, part.c_str(), static_cast<int>(part.size()), &sel, DT_SINGLELINE | DT_NOPREFIX | DT_EXPANDTABS | DT_LEFT);
            SetTextColor(dc, oldColor);
            SetBkColor(dc, oldBk);
        }
    }
    if (old)
        SelectObject(dc, old);
}

LRESULT EditProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    EditState* s = StateFor<EditState>(hwnd, msg);
    if (!s)
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    switch (msg) {
    case WM_NCCREATE: {
        auto* cs = reinterpret_cast<CREATESTRUCTW*>(lParam);
        if (cs && cs->lpszName && !IS_INTRESOURCE(cs->lpszName))
            s->text = Convert(hwnd, cs->lpszName);
        if (Multi(hwnd))
            s->limit = kDefaultLimit;
        SyncWindowText(hwnd, s->text);
        DefWindowProcW(hwnd, msg, wParam, lParam);
        SyncWindowText(hwnd, s->text);
        return TRUE;
    }
    case WM_NCDESTROY:
        FreeState<EditState>(hwnd);
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    case WM_GETDLGCODE: {
        LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
        if (Multi(hwnd)) {
            code |= DLGC_WANTALLKEYS;
            if (auto* m = reinterpret_cast<MSG*>(lParam); m && m->message == WM_KEYDOWN) {
                if (m->wParam == VK_TAB || m->wParam == VK_ESCAPE)
                    code &= ~static_cast<LRESULT>(DLGC_WANTALLKEYS);
                if (m->wParam == VK_RETURN && !(Style(hwnd) & ES_WANTRETURN))
                    code &= ~static_cast<LRESULT>(DLGC_WANTALLKEYS);
            }
        }
        return code;
    }
    case WM_SETTEXT: {
        std::wstring t = lParam ? Convert(hwnd, reinterpret_cast<LPCWSTR>(lParam)) : std::wstring();
        s->text = t;
        s->anchor = s->caret = 0;
        s->modified = false;
        s->canUndo = false;
        s->typing = false;
        SyncWindowText(hwnd, s->text);
        InvalidateRect(hwnd, nullptr, TRUE);
        if (!Multi(hwnd)) {
            Notify(hwnd, EN_UPDATE);
            Notify(hwnd, EN_CHANGE);
        }
        return TRUE;
    }
    case WM_GETTEXT:
        return CopyText(s->text, wParam, lParam);
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(s->text.size());
    case EM_GETSEL: {
        auto start = static_cast<DWORD>(s->SelStart()), end = static_cast<DWORD>(s->SelEnd());
        if (wParam)
            *reinterpret_cast<DWORD*>(wParam) = start;
        if (lParam)
            *reinterpret_cast<DWORD*>(lParam) = end;
        if (start > 0xFFFF || end > 0xFFFF)
            return -1;
        return MAKELRESULT(start, end);
    }
    case EM_SETSEL: {
        auto start = static_cast<LONG>(wParam), end = static_cast<LONG>(lParam);
        size_t n = s->text.size();
        if (start == -1) {
            SetSel(hwnd, s, s->caret, s->caret);
        } else {
            size_t a = start < 0 ? n : static_cast<size_t>(start);
            size_t c = end < 0 ? n : static_cast<size_t>(end);
            SetSel(hwnd, s, a, c);
        }
        s->typing = false;
        return 0;
    }
    case EM_REPLACESEL:
        if (lParam)
            ReplaceSel(hwnd, s, reinterpret_cast<LPCWSTR>(lParam), wParam != 0, false);
        return 0;
    case EM_GETMODIFY:
        return s->modified ? TRUE : FALSE;
    case EM_SETMODIFY:
        s->modified = wParam != 0;
        return 0;
    case EM_CANUNDO:
        return s->canUndo ? TRUE : FALSE;
    case EM_UNDO:
    case WM_UNDO: {
        if (!s->canUndo)
            return FALSE;
        std::swap(s->text, s->undoText);
        std::swap(s->anchor, s->undoAnchor);
        std::swap(s->caret, s->undoCaret);
        s->typing = false;
        s->modified = true;
        Changed(hwnd, s);
        return TRUE;
    }
    case EM_EMPTYUNDOBUFFER:
        s->canUndo = false;
        s->typing = false;
        return 0;
    case EM_LIMITTEXT:
        s->limit = wParam ? static_cast<size_t>(wParam) : (Multi(hwnd) ? 0xFFFFFFFFu : 0x7FFFFFFEu);
        return 0;
    case EM_GETLIMITTEXT:
        return static_cast<LRESULT>(s->limit);
    case EM_SETREADONLY: {
        DWORD style = Style(hwnd);
        SetStyle(hwnd, wParam ? (style | ES_READONLY) : (style & ~static_cast<DWORD>(ES_READONLY)));
        InvalidateRect(hwnd, nullptr, TRUE);
        return TRUE;
    }
    case EM_SETPASSWORDCHAR: {
        if (Multi(hwnd))
            return 0;
        DWORD style = Style(hwnd);
        s->passwordChar = static_cast<wchar_t>(wParam);
        SetStyle(hwnd, wParam ? (style | ES_PASSWORD) : (style & ~static_cast<DWORD>(ES_PASSWORD)));
        if (!wParam)
            s->passwordChar = L'*';
        InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    }
    case EM_GETPASSWORDCHAR:
        return (Style(hwnd) & ES_PASSWORD) ? s->passwordChar : 0;
    case EM_GETLINECOUNT:
        return Multi(hwnd) ? static_cast<LRESULT>(LineStarts(s->text).size()) : 1;
    case EM_LINEINDEX: {
        auto starts = LineStarts(s->text);
        auto line = static_cast<LONG>(wParam);
        if (line < 0)
            return static_cast<LRESULT>(starts[LineOf(starts, s->caret)]);
        if (!Multi(hwnd))
            return line == 0 ? 0 : -1;
        return static_cast<size_t>(line) < starts.size() ? static_cast<LRESULT>(starts[static_cast<size_t>(line)])
                                                          : -1;
    }
    case EM_LINEFROMCHAR: {
        if (!Multi(hwnd))
            return 0;
        auto starts = LineStarts(s->text);
        auto index = static_cast<LONG>(wParam);
        size_t pos = index < 0 ? s->SelStart() : std::min(static_cast<size_t>(index), s->text.size());
        return static_cast<LRESULT>(LineOf(starts, pos));
    }
    case EM_LINELENGTH: {
        auto starts = LineStarts(s->text);
        auto index = static_cast<LONG>(wParam);
        if (!Multi(hwnd))
            return static_cast<LRESULT>(s->text.size());
        if (index < 0) {
            // The unselected characters on the lines of the selection.
            size_t a = LineOf(starts, s->SelStart()), b = LineOf(starts, s->SelEnd());
            return static_cast<LRESULT>((s->SelStart() - starts[a]) + (LineEnd(s->text, starts, b) - s->SelEnd()));
        }
        if (static_cast<size_t>(index) > s->text.size())
            return 0;
        size_t line = LineOf(starts, static_cast<size_t>(index));
        return static_cast<LRESULT>(LineEnd(s->text, starts, line) - starts[line]);
    }
    case EM_GETLINE: {
        auto* buffer = reinterpret_cast<wchar_t*>(lParam);
        if (!buffer)
            return 0;
        WORD max = 0;
        std::memcpy(&max, buffer, sizeof max);
        auto starts = LineStarts(s->text);
        size_t line = Multi(hwnd) ? static_cast<size_t>(wParam) : 0;
        if (line >= starts.size())
            return 0;
        std::wstring text = s->text.substr(starts[line], LineEnd(s->text, starts, line) - starts[line]);
        size_t n = std::min(text.size(), static_cast<size_t>(max));
        text.copy(buffer, n);
        if (n < max)
            buffer[n] = 0;
        return static_cast<LRESULT>(n);
    }
    case EM_SCROLLCARET:
        return TRUE;
    case EM_GETFIRSTVISIBLELINE:
        return 0;
    case EM_SETMARGINS:
        if (wParam & EC_LEFTMARGIN)
            s->leftMargin = LOWORD(lParam) == EC_USEFONTINFO ? 0 : LOWORD(lParam);
        if (wParam & EC_RIGHTMARGIN)
            s->rightMargin = HIWORD(lParam) == EC_USEFONTINFO ? 0 : HIWORD(lParam);
        return 0;
    case EM_GETMARGINS:
        return MAKELRESULT(s->leftMargin, s->rightMargin);
    case EM_POSFROMCHAR: {
        if (static_cast<size_t>(wParam) > s->text.size())
            return -1;
        POINT pt = PosFromChar(hwnd, s, static_cast<size_t>(wParam));
        return MAKELRESULT(pt.x, pt.y);
    }
    case EM_CHARFROMPOS: {
        size_t pos = CharFromPos(hwnd, s, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        auto starts = LineStarts(s->text);
        return MAKELRESULT(pos, LineOf(starts, pos));
    }
    case EM_GETRECT:
        if (lParam) {
            GetClientRect(hwnd, reinterpret_cast<RECT*>(lParam));
            reinterpret_cast<RECT*>(lParam)->left += s->leftMargin;
            reinterpret_cast<RECT*>(lParam)->right -= s->rightMargin;
        }
        return 0;
    case EM_SETRECT:
    case EM_SETRECTNP:
    case EM_SETTABSTOPS:
        return msg == EM_SETTABSTOPS ? TRUE : 0;
    case EM_SCROLL:
        return MAKELRESULT(0, TRUE);
    case EM_LINESCROLL:
        return Multi(hwnd) ? TRUE : FALSE;
    case WM_CUT:
        if (!ReadOnly(hwnd) && CopyToClipboard(hwnd, s))
            ReplaceSel(hwnd, s, std::wstring(), true, false);
        return 0;
    case WM_COPY:
        CopyToClipboard(hwnd, s);
        return 0;
    case WM_PASTE:
        Paste(hwnd, s);
        return 0;
    case WM_CLEAR:
        if (!ReadOnly(hwnd) && s->SelStart() != s->SelEnd())
            ReplaceSel(hwnd, s, std::wstring(), true, false);
        return 0;
    case WM_CHAR:
        Char(hwnd, s, static_cast<wchar_t>(wParam));
        return 0;
    case WM_KEYDOWN:
        if (KeyDown(hwnd, s, wParam))
            return 0;
        break;
    case WM_SETFOCUS:
        s->focused = true;
        CreateCaret(hwnd, nullptr, 1, LineHeight(hwnd, s));
        ShowCaret(hwnd);
        InvalidateRect(hwnd, nullptr, FALSE);
        Notify(hwnd, EN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        s->focused = false;
        DestroyCaret();
        InvalidateRect(hwnd, nullptr, FALSE);
        Notify(hwnd, EN_KILLFOCUS);
        return 0;
    case WM_LBUTTONDOWN: {
        if (GetFocus() != hwnd)
            SetFocus(hwnd);
        size_t pos = CharFromPos(hwnd, s, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        bool shift = (wParam & MK_SHIFT) != 0;
        SetSel(hwnd, s, shift ? s->anchor : pos, pos);
        s->typing = false;
        s->tracking = true;
        SetCapture(hwnd);
        return 0;
    }
    case WM_MOUSEMOVE:
        if (s->tracking) {
            size_t pos = CharFromPos(hwnd, s, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
            SetSel(hwnd, s, s->anchor, pos);
        }
        return 0;
    case WM_LBUTTONUP:
        if (s->tracking) {
            s->tracking = false;
            if (GetCapture() == hwnd)
                ReleaseCapture();
        }
        return 0;
    case WM_LBUTTONDBLCLK: {
        size_t p = s->caret;
        size_t a = p, b = p;
        while (a > 0 && IsWordChar(s->text[a - 1]))
            --a;
        while (b < s->text.size() && IsWordChar(s->text[b]))
            ++b;
        SetSel(hwnd, s, a, b);
        return 0;
    }
    case WM_ENABLE:
        InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    default:
        break;
    }
    return DefControlProc(hwnd, msg, wParam, lParam, s, Paint);
}

} // namespace

void RegisterEdit() { RegisterControlClass(L"Edit", EditProc, CS_DBLCLKS | CS_PARENTDC); }

} // namespace tqx::ctl
