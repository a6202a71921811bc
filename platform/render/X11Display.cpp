// The X11 display over the headless window system.
//
// One thread is served: the one that opened the display (the program's UI
// thread). Its visible top-level windows become X windows of the same screen
// position and size: windows with a caption are managed by the window manager
// (without its decorations: the classic frame is drawn here, and a drag on
// the caption asks the window manager to move the window), captionless
// pop-ups (menus, drop-downs, tooltips) are override-redirect. Child windows
// draw into their top-level's picture.
//
// A reader thread only watches the X connection: when data comes it wakes
// the served thread (a posted WM_NULL) and waits until that thread has read
// it. The served thread does everything else in BeforeWait, which the window
// system calls whenever the thread is about to block for messages: it reads
// the X events and turns them into the messages the window system already
// dispatches (keys through the input method, so that AltGr letters arrive as
// WM_CHAR; buttons, wheel and motion to the window under the pointer or the
// capture window; exposure as an invalid area, so WM_PAINT follows), and then
// shows every window whose painting, caret, title, size or activation changed.
// No thread ever busy-waits: the served thread sleeps in the window system's
// queue, the reader in poll().
//
// An X server that goes away ends the program's message loops (WM_QUIT) after
// saying so; no Xlib call is made on the dead connection.
#include "platform/render/X11Display.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/cursorfont.h>
#include <X11/keysym.h>
#include <cairo-xlib.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "platform/base/CodePage.h"
#include "platform/base/Sync.h"
#include "platform/base/TChar.h"
#include "platform/com/GlobalMemory.h"
#include "platform/render/Classic.h"
#include "platform/render/Compose.h"
#include "platform/render/X11Keys.h"
#include "platform/win/DisplayList.h"
#include "platform/win/Headless.h"
#include "platform/win/WinControls.h"

namespace tqx::render::x11 {

namespace {

struct XWin {
    Window xid = 0;
    RECT rect{};
    bool mapped = false;
    bool overrideRedirect = false;
    std::wstring title;
    uint64_t signature = 0;
    bool dirty = true;
    HWND owner = nullptr;
};

struct State {
    Display* dpy = nullptr;
    int screen = 0;
    Window root = 0;
    Window utility = 0; // owns the clipboard selection, receives pasted text
    DWORD thread = 0;
    XIM xim = nullptr;
    XIC xic = nullptr;
    Window xicWindow = 0;
    std::map<HWND, XWin> wins;
    std::map<Window, HWND> byX;
    Atom wmProtocols, wmDelete, netWmName, utf8, clipboard, targets, textAtom, motifHints, netMoveResize,
        netWmType, netTypeNormal, netTypeDialog, netTypePopup, pasteProp;
    // Input state.
    Time lastPress = 0;
    unsigned lastButton = 0;
    int lastX = 0, lastY = 0;
    std::set<unsigned> altGrKeys; // the AltGr keys held down
    // What was last shown or asked for.
    HCURSOR cursor = nullptr;
    Cursor xcursor = 0;
    HWND active = nullptr;
    HWND grabbed = nullptr;
    DWORD clipSeq = 0;
    DWORD importedSeq = 0;
    std::string clipText; // what we offer on the CLIPBOARD selection
    bool ownClipboard = false;
    // The reader thread.
    std::thread reader;
    int wake[2] = {-1, -1};
    std::mutex lock;
    std::condition_variable drained;
    bool pending = false;
    bool stop = false;
    std::atomic<bool> lost{false};
    bool lostReported = false;
};

State* g = nullptr;

int OnIOError(Display*)
{
    if (g)
        g->lost = true;
    std::fprintf(stderr, "the X display went away; the program ends its windows\n");
    return 0;
}

// Keeps Xlib from ending the process: the program ends its loops itself.
void OnIOErrorExit(Display*, void*)
{
    if (g)
        g->lost = true;
}

int OnError(Display* dpy, XErrorEvent* e)
{
    char text[256];
    XGetErrorText(dpy, e->error_code, text, sizeof text);
    std::fprintf(stderr, "X error: %s (request %d)\n", text, e->request_code);
    return 0;
}

void ReaderLoop()
{
    int fd = ConnectionNumber(g->dpy);
    for (;;) {
        pollfd fds[2] = {{fd, POLLIN, 0}, {g->wake[0], POLLIN, 0}};
        if (poll(fds, 2, -1) < 0)
            continue;
        if (fds[1].revents) {
            char buf[64];
            [[maybe_unused]] auto n = read(g->wake[0], buf, sizeof buf);
        }
        {
            std::lock_guard<std::mutex> l(g->lock);
            if (g->stop)
                return;
        }
        if (fds[0].revents & (POLLHUP | POLLERR))
            g->lost = true;
        if (fds[0].revents || g->lost) {
            {
                std::lock_guard<std::mutex> l(g->lock);
                g->pending = true;
            }
            PostThreadMessageW(g->thread, WM_NULL, 0, 0);
            std::unique_lock<std::mutex> l(g->lock);
            g->drained.wait(l, [] { return !g->pending || g->stop; });
            if (g->stop || g->lost)
                return;
        }
    }
}

Atom A(const char* name) { return XInternAtom(g->dpy, name, False); }

HWND RootOf(HWND h) { return GetAncestor(h, GA_ROOT); }

bool HasCaption(HWND h) { return (GetWindowLongPtrW(h, GWL_STYLE) & WS_CAPTION) == WS_CAPTION; }

void SetTitle(XWin& w, HWND hwnd)
{
    wchar_t buf[1024];
    int n = GetWindowTextW(hwnd, buf, 1024);
    std::wstring title(buf, std::max(0, n));
    if (title == w.title && w.mapped)
        return;
    w.title = title;
    std::string utf8 = tqx::WideToUtf8(title);
    XChangeProperty(g->dpy, w.xid, g->netWmName, g->utf8, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(utf8.data()), static_cast<int>(utf8.size()));
    XTextProperty tp;
    char* list[] = {const_cast<char*>(utf8.c_str())};
    if (Xutf8TextListToTextProperty(g->dpy, list, 1, XUTF8StringStyle, &tp) == Success) {
        XSetWMName(g->dpy, w.xid, &tp);
        XFree(tp.value);
    }
}

void SetSizeHints(const XWin& w, HWND hwnd)
{
    XSizeHints* sh = XAllocSizeHints();
    sh->flags = PPosition | USPosition | PSize;
    sh->x = w.rect.left;
    sh->y = w.rect.top;
    sh->width = w.rect.right - w.rect.left;
    sh->height = w.rect.bottom - w.rect.top;
    if (!(GetWindowLongPtrW(hwnd, GWL_STYLE) & WS_THICKFRAME)) {
        sh->flags |= PMinSize | PMaxSize;
        sh->min_width = sh->max_width = sh->width;
        sh->min_height = sh->max_height = sh->height;
    }
    XSetWMNormalHints(g->dpy, w.xid, sh);
    XFree(sh);
}

XWin& Create(HWND hwnd)
{
    XWin& w = g->wins[hwnd];
    GetWindowRect(hwnd, &w.rect);
    int width = std::max<LONG>(1, w.rect.right - w.rect.left), height = std::max<LONG>(1, w.rect.bottom - w.rect.top);
    w.overrideRedirect = !HasCaption(hwnd) && GetWindow(hwnd, GW_OWNER) != nullptr;
    XSetWindowAttributes a{};
    a.background_pixel = 0xF0F0F0;
    a.event_mask = ExposureMask | KeyPressMask | KeyReleaseMask | ButtonPressMask | ButtonReleaseMask |
                   PointerMotionMask | StructureNotifyMask | FocusChangeMask | LeaveWindowMask;
    a.override_redirect = w.overrideRedirect;
    w.xid = XCreateWindow(g->dpy, g->root, w.rect.left, w.rect.top, width, height, 0, CopyFromParent, InputOutput,
                          CopyFromParent, CWBackPixel | CWEventMask | CWOverrideRedirect, &a);
    g->byX[w.xid] = hwnd;
    XSetWMProtocols(g->dpy, w.xid, &g->wmDelete, 1);
    XClassHint ch{const_cast<char*>("tavarro"), const_cast<char*>("Tavarro")};
    XSetClassHint(g->dpy, w.xid, &ch);
    XWMHints wh{};
    wh.flags = InputHint;
    wh.input = True;
    XSetWMHints(g->dpy, w.xid, &wh);
    // The frame is ours: no decorations from the window manager.
    long motif[5] = {2, 0, 0, 0, 0};
    XChangeProperty(g->dpy, w.xid, g->motifHints, g->motifHints, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(motif), 5);
    HWND owner = GetWindow(hwnd, GW_OWNER);
    w.owner = owner;
    Atom type = w.overrideRedirect ? g->netTypePopup : owner ? g->netTypeDialog : g->netTypeNormal;
    XChangeProperty(g->dpy, w.xid, g->netWmType, XA_ATOM, 32, PropModeReplace, reinterpret_cast<unsigned char*>(&type), 1);
    if (owner) {
        auto it = g->wins.find(RootOf(owner));
        if (it != g->wins.end())
            XSetTransientForHint(g->dpy, w.xid, it->second.xid);
    }
    SetSizeHints(w, hwnd);
    SetTitle(w, hwnd);
    if (g->xcursor)
        XDefineCursor(g->dpy, w.xid, g->xcursor);
    return w;
}

void Forget(HWND hwnd)
{
    auto it = g->wins.find(hwnd);
    if (it == g->wins.end())
        return;
    g->byX.erase(it->second.xid);
    XDestroyWindow(g->dpy, it->second.xid);
    if (g->xicWindow == it->second.xid && g->xic) {
        XDestroyIC(g->xic);
        g->xic = nullptr;
        g->xicWindow = 0;
    }
    g->wins.erase(it);
}

// The input context of the X window with the keyboard focus.
XIC ContextFor(Window xid)
{
    if (!g->xim)
        return nullptr;
    if (g->xic && g->xicWindow == xid)
        return g->xic;
    if (g->xic)
        XDestroyIC(g->xic);
    g->xic = XCreateIC(g->xim, XNInputStyle, XIMPreeditNothing | XIMStatusNothing, XNClientWindow, xid,
                       XNFocusWindow, xid, nullptr);
    g->xicWindow = g->xic ? xid : 0;
    if (g->xic)
        XSetICFocus(g->xic);
    return g->xic;
}

// ---- Input ----------------------------------------------------------------------------

// The modifier bits that AltGr (ISO_Level3_Shift or Mode_switch) sets.
unsigned AltGrMask()
{
    unsigned mask = 0;
    XModifierKeymap* mm = XGetModifierMapping(g->dpy);
    for (int m = 0; m < 8; ++m)
        for (int k = 0; k < mm->max_keypermod; ++k) {
            KeyCode code = mm->modifiermap[m * mm->max_keypermod + k];
            if (!code)
                continue;
            KeySym s = XkbKeycodeToKeysym(g->dpy, code, 0, 0);
            if (s == XK_ISO_Level3_Shift || s == XK_Mode_switch)
                mask |= 1u << m;
        }
    XFreeModifiermap(mm);
    return mask;
}

void OnKey(XKeyEvent& e)
{
    KeySym plain = XkbKeycodeToKeysym(g->dpy, static_cast<KeyCode>(e.keycode), 0, 0);
    bool up = e.type == KeyRelease;
    if (plain == XK_ISO_Level3_Shift || plain == XK_Mode_switch) {
        // AltGr is Ctrl+Alt to Windows programs; Alt goes up first, so that
        // no lone Alt release reaches the program (it would open the menu).
        // Two keys may be AltGr at once (a layout's level-3 key and its
        // Mode_switch): Ctrl+Alt go down with the first and up with the last.
        bool wasHeld = !g->altGrKeys.empty();
        if (up)
            g->altGrKeys.erase(e.keycode);
        else
            g->altGrKeys.insert(e.keycode);
        bool held = !g->altGrKeys.empty();
        if (wasHeld && !held) {
            tqx::win::SimulateKeyEvent(nullptr, VK_MENU, true);
            tqx::win::SimulateKeyEvent(nullptr, VK_CONTROL, true);
        } else if (!wasHeld && held) {
            tqx::win::SimulateKeyEvent(nullptr, VK_CONTROL, false);
            tqx::win::SimulateKeyEvent(nullptr, VK_MENU, false);
        }
        return;
    }
    UINT vk = VirtualKeyFromKeysym(plain);
    bool modifier = vk == VK_SHIFT || vk == VK_CONTROL || vk == VK_MENU || vk == VK_CAPITAL || vk == VK_NUMLOCK;
    if (up || modifier) {
        if (vk)
            tqx::win::SimulateKeyEvent(nullptr, vk, up);
        return;
    }
    char buf[64];
    KeySym sym = 0;
    Status status = 0;
    int n = 0;
    if (XIC ic = ContextFor(e.window))
        n = Xutf8LookupString(ic, &e, buf, sizeof buf - 1, &sym, &status);
    else
        n = XLookupString(&e, buf, sizeof buf - 1, &sym, nullptr), status = n > 0 ? XLookupChars : XLookupNone;
    std::wstring chars;
    if (n > 0 && (status == XLookupChars || status == XLookupBoth))
        chars = tqx::Utf8ToWide(std::string_view(buf, static_cast<size_t>(n)));
    // AltGr held where the server's keyboard does not turn it into a level or
    // a group of its own (a layout made of core keyboard mappings): the key's
    // third level, else its second group, as Windows programs expect of AltGr.
    if ((e.state & AltGrMask()) && (sym == plain || sym == XkbKeycodeToKeysym(g->dpy, static_cast<KeyCode>(e.keycode), 0, 1))) {
        bool shift = (e.state & ShiftMask) != 0;
        KeySym alt = XkbKeycodeToKeysym(g->dpy, static_cast<KeyCode>(e.keycode), 0, shift ? 3 : 2);
        if (alt == NoSymbol)
            alt = XkbKeycodeToKeysym(g->dpy, static_cast<KeyCode>(e.keycode), 1, shift ? 1 : 0);
        char text[16];
        int extra = 0;
        int len = alt != NoSymbol ? XkbTranslateKeySym(g->dpy, &alt, 0, text, sizeof text - 1, &extra) : 0;
        if (len > 0)
            chars = tqx::Utf8ToWide(std::string_view(text, static_cast<size_t>(len)));
    }
    std::erase(chars, L'\x7f'); // Delete makes no character on Windows
    if (!vk && chars.empty())
        return;
    tqx::win::SimulateKeyEvent(nullptr, vk ? vk : VK_PACKET, false, &chars);
}

// The deepest visible, enabled window under the screen point PT in TOP, as
// WindowFromPoint finds it: children in z-order, those that answer
// HTTRANSPARENT (group boxes, plain static text) let the point through.
HWND Hit(HWND top, POINT pt)
{
    HWND h = top;
    for (;;) {
        HWND found = nullptr;
        for (HWND c = GetWindow(h, GW_CHILD); c && !found; c = GetWindow(c, GW_HWNDNEXT)) {
            RECT r;
            if (!IsWindowVisible(c) || !GetWindowRect(c, &r) || !PtInRect(&r, pt))
                continue;
            if (!IsWindowEnabled(c))
                continue;
            LONG_PTR style = GetWindowLongPtrW(c, GWL_STYLE);
            wchar_t cls[16] = {};
            GetClassNameW(c, cls, 16);
            if (_wcsicmp(cls, L"Button") == 0 && (style & 0xF) == BS_GROUPBOX)
                continue;
            // A drop-down combo box is its field; its window's height is the
            // dropped list's, which has no window.
            if (_wcsicmp(cls, L"ComboBox") == 0 && (style & 3) != CBS_SIMPLE &&
                pt.y >= r.top + SendMessageW(c, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0) + 6)
                continue;
            if (SendMessageW(c, WM_NCHITTEST, 0, MAKELPARAM(pt.x, pt.y)) == HTTRANSPARENT)
                continue;
            found = c;
        }
        if (!found)
            return h;
        h = found;
    }
}

// The caption parts of a top-level window, in screen coordinates.
enum class Part { Outside, Caption, CloseButton };
Part NonClientPart(HWND top, POINT pt)
{
    RECT wr, cl;
    GetWindowRect(top, &wr);
    GetClientRect(top, &cl);
    POINT c{0, 0};
    ClientToScreen(top, &c);
    if (pt.y >= c.y || !HasCaption(top))
        return Part::Outside;
    DWORD style = static_cast<DWORD>(GetWindowLongPtrW(top, GWL_STYLE));
    DWORD ex = static_cast<DWORD>(GetWindowLongPtrW(top, GWL_EXSTYLE));
    int frame = (style & WS_THICKFRAME) ? GetSystemMetrics(SM_CXFRAME)
                : ((style & WS_DLGFRAME) || (ex & WS_EX_DLGMODALFRAME)) ? GetSystemMetrics(SM_CXDLGFRAME)
                : (style & WS_BORDER) ? 1 : 0;
    int captionH = GetSystemMetrics(SM_CYCAPTION);
    int top0 = wr.top + frame;
    if (pt.y < top0 || pt.y >= top0 + captionH)
        return Part::Outside;
    int bh = captionH - 5, bw = bh + 2;
    int right = wr.right - frame - 2;
    if ((style & WS_SYSMENU) && pt.x >= right - bw && pt.x < right && pt.y >= top0 + 2 && pt.y < top0 + 2 + bh)
        return Part::CloseButton;
    return Part::Caption;
}

// The combo box of TOP's tree whose dropped list is under PT.
HWND DroppedComboAt(HWND top, POINT pt)
{
    HWND found = nullptr;
    std::function<void(HWND)> walk = [&](HWND w) {
        for (HWND c = GetWindow(w, GW_CHILD); c && !found; c = GetWindow(c, GW_HWNDNEXT)) {
            RECT list;
            int h;
            if (IsWindowVisible(c) && DroppedList(c, &list, &h) && PtInRect(&list, pt))
                found = c;
            else
                walk(c);
        }
    };
    walk(top);
    return found;
}

void StartMove(Window xid, XButtonEvent& e)
{
    // The window manager moves it (_NET_WM_MOVERESIZE, direction 8: move).
    XUngrabPointer(g->dpy, CurrentTime);
    XEvent m{};
    m.xclient.type = ClientMessage;
    m.xclient.window = xid;
    m.xclient.message_type = g->netMoveResize;
    m.xclient.format = 32;
    m.xclient.data.l[0] = e.x_root;
    m.xclient.data.l[1] = e.y_root;
    m.xclient.data.l[2] = 8;
    m.xclient.data.l[3] = static_cast<long>(e.button);
    m.xclient.data.l[4] = 1;
    XSendEvent(g->dpy, g->root, False, SubstructureRedirectMask | SubstructureNotifyMask, &m);
}

void OnButton(HWND top, XButtonEvent& e)
{
    bool up = e.type == ButtonRelease;
    RECT wr;
    GetWindowRect(top, &wr);
    POINT pt{wr.left + e.x, wr.top + e.y};
    if (e.button == 4 || e.button == 5 || e.button == 6 || e.button == 7) {
        if (!up && (e.button == 4 || e.button == 5)) {
            SetCursorPos(pt.x, pt.y);
            tqx::win::SimulateWheel(nullptr, e.button == 4 ? WHEEL_DELTA : -WHEEL_DELTA);
        }
        return;
    }
    UINT button = e.button == 1 ? VK_LBUTTON : e.button == 3 ? VK_RBUTTON : VK_MBUTTON;
    HWND capture = GetCapture();
    if (!capture && !up && e.button == 1 && IsWindowEnabled(top)) {
        Part part = NonClientPart(top, pt);
        if (part == Part::CloseButton) {
            PostMessageW(top, WM_SYSCOMMAND, SC_CLOSE, MAKELPARAM(pt.x, pt.y));
            return;
        }
        if (part == Part::Caption) {
            SetActiveWindow(top);
            StartMove(e.window, e);
            return;
        }
    }
    if (!IsWindowEnabled(top) && !capture) {
        // A window behind a modal one: the modal one comes forward.
        if (HWND popup = GetLastActivePopup(top); popup && popup != top)
            SetActiveWindow(popup);
        return;
    }
    // A dropped combo box list takes the click on its items (the window
    // system keeps it without a window of its own).
    if (HWND combo = DroppedComboAt(top, pt)) {
        if (up && button == VK_LBUTTON) {
            RECT list;
            int h;
            DroppedList(combo, &list, &h);
            int first = std::max(0, static_cast<int>(SendMessageW(combo, CB_GETTOPINDEX, 0, 0)));
            int index = first + (pt.y - list.top - 1) / h;
            if (index < static_cast<int>(SendMessageW(combo, CB_GETCOUNT, 0, 0)))
                tqx::ChooseComboItem(combo, index);
        }
        return;
    }
    HWND target = capture ? capture : Hit(top, pt);
    bool dbl = false;
    if (!up) {
        dbl = e.button == g->lastButton && e.time - g->lastPress <= GetDoubleClickTime() &&
              std::abs(e.x_root - g->lastX) <= 4 && std::abs(e.y_root - g->lastY) <= 4;
        g->lastPress = dbl ? 0 : e.time;
        g->lastButton = e.button;
        g->lastX = e.x_root;
        g->lastY = e.y_root;
    }
    POINT c = pt;
    ScreenToClient(target, &c);
    tqx::win::SimulateMouseButton(target, c.x, c.y, button, up, dbl);
}

void OnMotion(HWND top, int x, int y)
{
    RECT wr;
    GetWindowRect(top, &wr);
    POINT pt{wr.left + x, wr.top + y};
    HWND capture = GetCapture();
    HWND target = capture ? capture : Hit(top, pt);
    POINT c = pt;
    ScreenToClient(target, &c);
    tqx::win::SimulateMouseMove(target, c.x, c.y);
}

// ---- Clipboard ------------------------------------------------------------------------------

void OnSelectionRequest(XSelectionRequestEvent& r)
{
    XSelectionEvent reply{};
    reply.type = SelectionNotify;
    reply.requestor = r.requestor;
    reply.selection = r.selection;
    reply.target = r.target;
    reply.time = r.time;
    reply.property = None;
    if (r.selection == g->clipboard && g->ownClipboard) {
        Atom prop = r.property != None ? r.property : r.target;
        if (r.target == g->targets) {
            Atom list[] = {g->targets, g->utf8, XA_STRING, g->textAtom};
            XChangeProperty(g->dpy, r.requestor, prop, XA_ATOM, 32, PropModeReplace,
                            reinterpret_cast<unsigned char*>(list), 4);
            reply.property = prop;
        } else if (r.target == g->utf8 || r.target == XA_STRING || r.target == g->textAtom) {
            XChangeProperty(g->dpy, r.requestor, prop, r.target == XA_STRING ? XA_STRING : g->utf8, 8,
                            PropModeReplace, reinterpret_cast<const unsigned char*>(g->clipText.data()),
                            static_cast<int>(g->clipText.size()));
            reply.property = prop;
        }
    }
    XSendEvent(g->dpy, r.requestor, False, 0, reinterpret_cast<XEvent*>(&reply));
}

// Offers what the program put on the clipboard to the other X clients.
void ExportClipboard()
{
    DWORD seq = GetClipboardSequenceNumber();
    if (seq == g->clipSeq)
        return;
    g->clipSeq = seq;
    if (seq == g->importedSeq)
        return; // what came in from the desktop
    if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboard(nullptr))
        return;
    std::wstring text;
    if (HANDLE h = GetClipboardData(CF_UNICODETEXT)) {
        if (auto* p = static_cast<const wchar_t*>(GlobalLock(h)))
            text = p;
        GlobalUnlock(h);
    }
    CloseClipboard();
    g->clipText = tqx::WideToUtf8(text);
    XSetSelectionOwner(g->dpy, g->clipboard, g->utility, CurrentTime);
    g->ownClipboard = XGetSelectionOwner(g->dpy, g->clipboard) == g->utility;
}

// ---- Showing ----------------------------------------------------------------------------------

uint64_t Signature(HWND hwnd)
{
    uint64_t h = 1469598103934665603ull;
    auto mix = [&](uint64_t v) { h = (h ^ v) * 1099511628211ull; };
    std::function<void(HWND)> walk = [&](HWND w) {
        mix(reinterpret_cast<uintptr_t>(w));
        mix(tqx::win::WindowPaintSerial(w));
        mix(static_cast<uint64_t>(GetWindowLongPtrW(w, GWL_STYLE)));
        RECT r;
        GetWindowRect(w, &r);
        mix(static_cast<uint64_t>(r.left) << 32 | static_cast<uint32_t>(r.top));
        mix(static_cast<uint64_t>(r.right) << 32 | static_cast<uint32_t>(r.bottom));
        for (HWND c = GetWindow(w, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
            walk(c);
    };
    walk(hwnd);
    HWND caretWnd = nullptr;
    RECT caret{};
    bool shown = false;
    if (tqx::win::GetCaretInfo(&caretWnd, &caret, &shown) && shown && RootOf(caretWnd) == hwnd) {
        mix(reinterpret_cast<uintptr_t>(caretWnd));
        mix(static_cast<uint64_t>(caret.left) << 32 | static_cast<uint32_t>(caret.top));
    }
    mix(GetActiveWindow() == hwnd);
    wchar_t title[256];
    int n = GetWindowTextW(hwnd, title, 256);
    for (int i = 0; i < n; ++i)
        mix(static_cast<uint64_t>(title[i]));
    return h;
}

void Present(XWin& w, HWND hwnd)
{
    cairo_surface_t* img = WindowSurface(hwnd);
    int width = cairo_image_surface_get_width(img), height = cairo_image_surface_get_height(img);
    XWindowAttributes wa;
    XGetWindowAttributes(g->dpy, w.xid, &wa);
    cairo_surface_t* xs = cairo_xlib_surface_create(g->dpy, w.xid, wa.visual, width, height);
    cairo_t* cr = cairo_create(xs);
    cairo_set_source_surface(cr, img, 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(xs);
    cairo_surface_destroy(xs);
    cairo_surface_destroy(img);
}

Cursor CursorFor(HCURSOR c)
{
    tqx::win::IconPicture ip;
    unsigned shape = XC_left_ptr;
    if (c && tqx::win::GetIconPicture(c, &ip)) {
        switch (ip.standardId) {
        case 32513: shape = XC_xterm; break;
        case 32514:
        case 32650: shape = XC_watch; break;
        case 32515: shape = XC_crosshair; break;
        case 32516: shape = XC_sb_up_arrow; break;
        case 32642: shape = XC_bottom_right_corner; break;
        case 32643: shape = XC_bottom_left_corner; break;
        case 32644: shape = XC_sb_h_double_arrow; break;
        case 32645: shape = XC_sb_v_double_arrow; break;
        case 32646: shape = XC_fleur; break;
        case 32648: shape = XC_pirate; break;
        case 32649: shape = XC_hand2; break;
        case 32651: shape = XC_question_arrow; break;
        default: break;
        }
    }
    return XCreateFontCursor(g->dpy, shape);
}

// Brings the X windows in line with the window system.
void Sync()
{
    std::vector<HWND> tops;
    for (HWND t : tqx::win::ThreadTopLevelWindows())
        if (IsWindowVisible(t))
            tops.push_back(t);
    // Windows gone or hidden.
    std::vector<HWND> gone;
    for (auto& [h, w] : g->wins)
        if (std::find(tops.begin(), tops.end(), h) == tops.end())
            gone.push_back(h);
    for (HWND h : gone)
        Forget(h);
    // Bottom of the z-order first, so that stacking follows.
    for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
        HWND h = *it;
        bool fresh = !g->wins.count(h);
        XWin& w = fresh ? Create(h) : g->wins[h];
        RECT r;
        GetWindowRect(h, &r);
        if (!EqualRect(&r, &w.rect)) {
            w.rect = r;
            SetSizeHints(w, h);
            XMoveResizeWindow(g->dpy, w.xid, r.left, r.top, std::max<LONG>(1, r.right - r.left),
                              std::max<LONG>(1, r.bottom - r.top));
            w.dirty = true;
        }
        SetTitle(w, h);
        if (!w.mapped) {
            XMapRaised(g->dpy, w.xid);
            w.mapped = true;
        }
        uint64_t sig = Signature(h);
        if (sig != w.signature || w.dirty) {
            w.signature = sig;
            w.dirty = false;
            Present(w, h);
        }
    }
    // Activation the program asked for.
    HWND active = GetActiveWindow();
    if (active != g->active) {
        g->active = active;
        auto it = g->wins.find(active);
        if (it != g->wins.end() && !it->second.overrideRedirect) {
            XRaiseWindow(g->dpy, it->second.xid);
            XWindowAttributes wa;
            if (XGetWindowAttributes(g->dpy, it->second.xid, &wa) && wa.map_state == IsViewable)
                XSetInputFocus(g->dpy, it->second.xid, RevertToParent, CurrentTime);
        }
    }
    // Capture: the pointer stays with the capturing window's X window.
    HWND capture = GetCapture();
    HWND captureTop = capture ? RootOf(capture) : nullptr;
    if (captureTop != g->grabbed) {
        XUngrabPointer(g->dpy, CurrentTime);
        g->grabbed = nullptr;
        auto it = g->wins.find(captureTop);
        if (it != g->wins.end() &&
            XGrabPointer(g->dpy, it->second.xid, False, ButtonPressMask | ButtonReleaseMask | PointerMotionMask,
                         GrabModeAsync, GrabModeAsync, None, None, CurrentTime) == GrabSuccess)
            g->grabbed = captureTop;
    }
    // The cursor the program set last.
    HCURSOR cursor = GetCursor();
    if (cursor != g->cursor) {
        g->cursor = cursor;
        Cursor old = g->xcursor;
        g->xcursor = CursorFor(cursor);
        for (auto& [h, w] : g->wins)
            XDefineCursor(g->dpy, w.xid, g->xcursor);
        if (old)
            XFreeCursor(g->dpy, old);
    }
    ExportClipboard();
}

void Handle(XEvent& e, std::map<HWND, RECT>& exposed, std::map<HWND, POINT>& motion)
{
    if (e.type == SelectionRequest) {
        OnSelectionRequest(e.xselectionrequest);
        return;
    }
    if (e.type == MappingNotify) {
        // The keyboard's layout changed (setxkbmap, another layout chosen).
        XRefreshKeyboardMapping(&e.xmapping);
        return;
    }
    if (e.type == SelectionClear) {
        if (e.xselectionclear.selection == g->clipboard)
            g->ownClipboard = false;
        return;
    }
    auto it = g->byX.find(e.xany.window);
    if (it == g->byX.end())
        return;
    HWND hwnd = it->second;
    if (!IsWindow(hwnd))
        return;
    switch (e.type) {
    case Expose: {
        RECT r{e.xexpose.x, e.xexpose.y, e.xexpose.x + e.xexpose.width, e.xexpose.y + e.xexpose.height};
        auto& acc = exposed[hwnd];
        if (IsRectEmpty(&acc))
            acc = r;
        else
            UnionRect(&acc, &acc, &r);
        break;
    }
    case KeyPress:
    case KeyRelease: OnKey(e.xkey); break;
    case ButtonPress:
    case ButtonRelease:
        motion.erase(hwnd);
        OnButton(hwnd, e.xbutton);
        break;
    case MotionNotify: motion[hwnd] = POINT{e.xmotion.x, e.xmotion.y}; break;
    case FocusIn:
        if (e.xfocus.mode == NotifyNormal || e.xfocus.mode == NotifyWhileGrabbed) {
            if (g->xic)
                XSetICFocus(g->xic);
            if (!IsWindowEnabled(hwnd)) {
                if (HWND popup = GetLastActivePopup(hwnd); popup && popup != hwnd)
                    SetActiveWindow(popup);
            } else if (GetActiveWindow() != hwnd && !g->wins[hwnd].overrideRedirect) {
                SetActiveWindow(hwnd);
            }
            g->active = GetActiveWindow();
        }
        break;
    case ConfigureNotify: {
        int x = 0, y = 0;
        Window child;
        XTranslateCoordinates(g->dpy, e.xconfigure.window, g->root, 0, 0, &x, &y, &child);
        XWin& w = g->wins[hwnd];
        RECT now{x, y, x + e.xconfigure.width, y + e.xconfigure.height};
        if (!EqualRect(&now, &w.rect)) {
            // Moved or sized by the window manager or the user.
            w.rect = now;
            SetWindowPos(hwnd, nullptr, now.left, now.top, now.right - now.left, now.bottom - now.top,
                         SWP_NOZORDER | SWP_NOACTIVATE);
            GetWindowRect(hwnd, &w.rect);
            w.dirty = true;
        }
        break;
    }
    case ClientMessage:
        if (e.xclient.message_type == g->wmProtocols && static_cast<Atom>(e.xclient.data.l[0]) == g->wmDelete)
            PostMessageW(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
        break;
    default: break;
    }
}

} // namespace

bool IsOpen() { return g && g->dpy; }

bool Open(std::string* message)
{
    if (IsOpen())
        return true;
    XInitThreads();
    const char* name = std::getenv("DISPLAY");
    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy) {
        if (message)
            *message = std::string("cannot open the X display \"") + (name ? name : "") + "\"";
        return false;
    }
    g = new State;
    g->dpy = dpy;
    g->screen = DefaultScreen(dpy);
    g->root = RootWindow(dpy, g->screen);
    g->thread = GetCurrentThreadId();
    XSetIOErrorHandler(OnIOError);
    XSetIOErrorExitHandler(dpy, OnIOErrorExit, nullptr);
    XSetErrorHandler(OnError);
    g->wmProtocols = A("WM_PROTOCOLS");
    g->wmDelete = A("WM_DELETE_WINDOW");
    g->netWmName = A("_NET_WM_NAME");
    g->utf8 = A("UTF8_STRING");
    g->clipboard = A("CLIPBOARD");
    g->targets = A("TARGETS");
    g->textAtom = A("TEXT");
    g->motifHints = A("_MOTIF_WM_HINTS");
    g->netMoveResize = A("_NET_WM_MOVERESIZE");
    g->netWmType = A("_NET_WM_WINDOW_TYPE");
    g->netTypeNormal = A("_NET_WM_WINDOW_TYPE_NORMAL");
    g->netTypeDialog = A("_NET_WM_WINDOW_TYPE_DIALOG");
    g->netTypePopup = A("_NET_WM_WINDOW_TYPE_POPUP_MENU");
    g->pasteProp = A("TQX_PASTE");
    Bool detectable = False;
    XkbSetDetectableAutoRepeat(dpy, True, &detectable);
    // The input method: the one XMODIFIERS names, else Xlib's own (which
    // still composes dead keys and AltGr levels of the keyboard layout).
    if (!std::getenv("LC_ALL") && !std::getenv("LC_CTYPE") && !std::getenv("LANG"))
        setenv("LC_CTYPE", "C.UTF-8", 0);
    if (!setlocale(LC_CTYPE, ""))
        setlocale(LC_CTYPE, "C.UTF-8");
    XSetLocaleModifiers("");
    g->xim = XOpenIM(dpy, nullptr, nullptr, nullptr);
    if (!g->xim) {
        XSetLocaleModifiers("@im=none");
        g->xim = XOpenIM(dpy, nullptr, nullptr, nullptr);
    }
    XSetWindowAttributes a{};
    a.event_mask = PropertyChangeMask;
    g->utility = XCreateWindow(dpy, g->root, -10, -10, 1, 1, 0, CopyFromParent, InputOnly, CopyFromParent, CWEventMask, &a);
    g->clipSeq = GetClipboardSequenceNumber();
    if (pipe(g->wake) != 0) {
        g->wake[0] = g->wake[1] = -1;
    }
    XFlush(dpy);
    g->reader = std::thread(ReaderLoop);
    return true;
}

bool BeforeWait()
{
    if (!IsOpen() || GetCurrentThreadId() != g->thread)
        return false;
    if (g->lost) {
        if (!g->lostReported) {
            g->lostReported = true;
            std::fprintf(stderr, "the X display went away; the program ends\n");
            PostQuitMessage(1);
            std::lock_guard<std::mutex> l(g->lock);
            g->pending = false;
            g->drained.notify_all();
        }
        return true;
    }
    std::map<HWND, RECT> exposed;
    std::map<HWND, POINT> motion;
    XLockDisplay(g->dpy);
    bool posted = false;
    while (!g->lost && XPending(g->dpy)) {
        XEvent e;
        XNextEvent(g->dpy, &e);
        if (XFilterEvent(&e, None))
            continue;
        Handle(e, exposed, motion);
        // Keys and buttons go to the focus and capture of the moment they are
        // read, as Windows' input queue does: one at a time, and the rest
        // after the program has dealt with it (the window system asks again
        // before it sleeps).
        if (e.type == KeyPress || e.type == KeyRelease || e.type == ButtonPress || e.type == ButtonRelease) {
            posted = true;
            break;
        }
    }
    posted = posted || !exposed.empty() || !motion.empty();
    for (auto& [h, pt] : motion)
        if (IsWindow(h))
            OnMotion(h, pt.x, pt.y);
    for (auto& [h, r] : exposed) {
        if (!IsWindow(h))
            continue;
        // What the X server lost is painted again: WM_PAINT over that area.
        POINT c{0, 0};
        ClientToScreen(h, &c);
        RECT wr;
        GetWindowRect(h, &wr);
        RECT client = r;
        OffsetRect(&client, wr.left - c.x, wr.top - c.y);
        RedrawWindow(h, &client, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
        g->wins[h].dirty = true;
    }
    if (!g->lost)
        Sync();
    if (!g->lost)
        XFlush(g->dpy);
    XUnlockDisplay(g->dpy);
    {
        std::lock_guard<std::mutex> l(g->lock);
        g->pending = false;
    }
    g->drained.notify_all();
    return posted;
}

void ImportClipboard()
{
    if (!IsOpen() || g->lost)
        return;
    XLockDisplay(g->dpy);
    Window owner = XGetSelectionOwner(g->dpy, g->clipboard);
    if (owner == None || owner == g->utility) {
        XUnlockDisplay(g->dpy);
        return;
    }
    XDeleteProperty(g->dpy, g->utility, g->pasteProp);
    XConvertSelection(g->dpy, g->clipboard, g->utf8, g->pasteProp, g->utility, CurrentTime);
    XFlush(g->dpy);
    XUnlockDisplay(g->dpy);
    // Wait for the owner's answer, a second at most: a program that does not
    // answer must not hang ours.
    XEvent e;
    bool got = false;
    for (int i = 0; i < 100 && !got && !g->lost; ++i) {
        XLockDisplay(g->dpy);
        got = XCheckTypedWindowEvent(g->dpy, g->utility, SelectionNotify, &e);
        XUnlockDisplay(g->dpy);
        if (!got)
            usleep(10000);
    }
    if (!got || e.xselection.property == None)
        return;
    XLockDisplay(g->dpy);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    std::string text;
    if (XGetWindowProperty(g->dpy, g->utility, g->pasteProp, 0, 1 << 24, True, AnyPropertyType, &type, &format, &count,
                           &after, &data) == Success &&
        data && format == 8)
        text.assign(reinterpret_cast<char*>(data), count);
    if (data)
        XFree(data);
    XUnlockDisplay(g->dpy);
    tqx::win::ImportClipboardText(tqx::Utf8ToWide(text));
    g->importedSeq = GetClipboardSequenceNumber();
}

void Close()
{
    if (!g)
        return;
    {
        std::lock_guard<std::mutex> l(g->lock);
        g->stop = true;
    }
    g->drained.notify_all();
    if (g->wake[1] >= 0)
        [[maybe_unused]] auto n = write(g->wake[1], "x", 1);
    if (g->reader.joinable())
        g->reader.join();
    if (!g->lost) {
        if (g->xic)
            XDestroyIC(g->xic);
        if (g->xim)
            XCloseIM(g->xim);
        for (auto& [h, w] : g->wins)
            XDestroyWindow(g->dpy, w.xid);
        XCloseDisplay(g->dpy);
    }
    if (g->wake[0] >= 0) {
        close(g->wake[0]);
        close(g->wake[1]);
    }
    delete g;
    g = nullptr;
}

} // namespace tqx::render::x11
