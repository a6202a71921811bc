// Choosing and running the display (see Display.h). The window system's
// hooks are installed when the library loads; the first thread that waits
// for messages with a visible top-level window starts the display the
// environment asks for and is the thread it serves. The screenshot writer
// (TQX_SCREENSHOT_DIR) runs on that thread too, with or without X.
#include "platform/render/Display.h"

#include <sys/stat.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>

#include "platform/base/CodePage.h"
#include "platform/base/Sync.h"
#include "platform/render/Render.h"
#include "platform/render/X11Display.h"
#include "platform/win/Headless.h"

namespace tqx::render {

namespace {

std::mutex g_lock;
bool g_started = false;     // the choice was made (once per process, until StopDisplay)
DWORD g_thread = 0;         // the thread served
DisplayKind g_kind = DisplayKind::Headless;
std::string g_shotDir;
std::map<HWND, uint64_t> g_shotSeen;
int g_shotCount = 0;
DWORD g_oldIdleTimeout = 2000;

std::string Env(const char* name)
{
    const char* v = std::getenv(name);
    return v ? v : "";
}

bool HasVisibleWindow()
{
    for (HWND t : win::ThreadTopLevelWindows())
        if (IsWindowVisible(t))
            return true;
    return false;
}

// A file name for a window's picture: a running number and its caption,
// with what a file name cannot hold replaced.
std::string ShotName(HWND hwnd)
{
    wchar_t title[128];
    int n = GetWindowTextW(hwnd, title, 128);
    std::string name;
    for (int i = 0; i < n; ++i) {
        wchar_t c = title[i];
        if (c == L'/' || c == L'\\' || c < 0x20 || c == L':' || c == L'*' || c == L'?' || c == L'"')
            c = L'_';
        std::wstring one(1, c);
        name += tqx::WideToUtf8(one);
    }
    if (name.empty())
        name = "okno";
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "%04d-", ++g_shotCount);
    return g_shotDir + "/" + prefix + name + ".png";
}

// Writes every visible top-level window of the thread whose painting
// changed since it was last written.
void WriteShots()
{
    for (HWND t : win::ThreadTopLevelWindows()) {
        if (!IsWindowVisible(t))
            continue;
        uint64_t serial = win::WindowPaintSerial(t);
        for (HWND c = GetWindow(t, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
            serial = std::max(serial, win::WindowPaintSerial(c));
        if (g_shotSeen[t] == serial)
            continue;
        g_shotSeen[t] = serial;
        std::string error;
        if (!SaveWindowPng(t, ShotName(t), &error))
            std::fprintf(stderr, "screenshot: %s\n", error.c_str());
    }
}

DisplayKind StartLocked(std::string* message)
{
    g_started = true;
    g_thread = GetCurrentThreadId();
    g_shotDir = Env("TQX_SCREENSHOT_DIR");
    if (!g_shotDir.empty())
        mkdir(g_shotDir.c_str(), 0777);
    std::string want = Env("TQX_DISPLAY");
    bool x = want == "x11" || (want.empty() && !Env("DISPLAY").empty());
    if (want != "headless" && want != "x11" && !want.empty())
        std::fprintf(stderr, "TQX_DISPLAY=%s is not a display (headless or x11); running headless\n", want.c_str());
    if (!x)
        return g_kind = DisplayKind::Headless;
    std::string why;
    if (!x11::Open(&why)) {
        std::fprintf(stderr, "%s; running without windows\n", why.c_str());
        if (message)
            *message = why;
        return g_kind = DisplayKind::Headless;
    }
    std::string fonts;
    if (!FontsReady(&fonts))
        std::fprintf(stderr, "%s\n", fonts.c_str());
    // A person answers now: modal loops wait for them, message boxes show.
    g_oldIdleTimeout = win::SetModalIdleTimeout(INFINITE);
    win::SetInteractiveMessageBoxes(true);
    return g_kind = DisplayKind::X11;
}

bool BeforeWait()
{
    {
        std::lock_guard<std::mutex> lock(g_lock);
        if (!g_started) {
            if (!HasVisibleWindow())
                return false;
            StartLocked(nullptr);
        }
        if (GetCurrentThreadId() != g_thread)
            return false;
    }
    if (!g_shotDir.empty())
        WriteShots();
    return g_kind == DisplayKind::X11 && x11::BeforeWait();
}

void ImportClipboard()
{
    if (g_kind == DisplayKind::X11)
        x11::ImportClipboard();
}

struct AutoInstall {
    AutoInstall() { InstallDisplay(); }
} g_autoInstall;

} // namespace

void InstallDisplay()
{
    win::DisplayHooks hooks;
    hooks.beforeWait = BeforeWait;
    hooks.importClipboard = ImportClipboard;
    win::SetDisplayHooks(std::move(hooks));
}

DisplayKind CurrentDisplay()
{
    std::lock_guard<std::mutex> lock(g_lock);
    return g_kind;
}

DisplayKind StartDisplay(std::string* message)
{
    std::lock_guard<std::mutex> lock(g_lock);
    if (g_started)
        return g_kind;
    return StartLocked(message);
}

void StopDisplay()
{
    std::lock_guard<std::mutex> lock(g_lock);
    if (g_kind == DisplayKind::X11) {
        x11::Close();
        win::SetModalIdleTimeout(g_oldIdleTimeout);
        win::SetInteractiveMessageBoxes(false);
    }
    g_kind = DisplayKind::Headless;
    g_started = false;
    g_thread = 0;
    g_shotSeen.clear();
}

} // namespace tqx::render
