// The clipboard of the process: one owner, formats held as HGLOBAL (GDI
// handles for CF_BITMAP and CF_PALETTE), CF_UNICODETEXT and CF_TEXT (UTF-8
// here) made from each other on request, private formats registered by name
// in the same atom table as registered messages.
#include <algorithm>
#include <cstring>

#include "platform/base/Sync.h"
#include "platform/com/GlobalMemory.h"
#include "platform/win/Headless.h"
#include "platform/win/WinInternal.h"

using namespace tqx::win::detail;

namespace {

struct ClipboardState {
    DWORD openThread = 0;
    HWND openWindow = nullptr;
    HWND owner = nullptr;
    std::vector<std::pair<UINT, HANDLE>> formats; // in the order they were set
    std::vector<HANDLE> synthesized;              // conversions made for readers
    DWORD sequence = 1;
};

ClipboardState& Clip()
{
    static ClipboardState c;
    return c;
}

bool IsOpenHere()
{
    return Clip().openThread == GetCurrentThreadId();
}

void FreeData(UINT format, HANDLE h)
{
    if (!h)
        return;
    if (format == CF_BITMAP || format == CF_PALETTE || format == CF_ENHMETAFILE)
        DeleteObject(h);
    else
        GlobalFree(h);
}

// Frees every format held and every conversion made.
void FreeAll(ClipboardState& c)
{
    for (auto& f : c.formats)
        FreeData(f.first, f.second);
    for (HANDLE h : c.synthesized)
        GlobalFree(h);
    c.formats.clear();
    c.synthesized.clear();
}

HANDLE Lookup(UINT format)
{
    for (auto& f : Clip().formats)
        if (f.first == format)
            return f.second;
    return nullptr;
}

bool Has(UINT format)
{
    for (auto& f : Clip().formats)
        if (f.first == format)
            return true;
    return false;
}

HGLOBAL Copy(const void* data, size_t bytes)
{
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (!h)
        return nullptr;
    void* p = GlobalLock(h);
    std::memcpy(p, data, bytes);
    GlobalUnlock(h);
    return h;
}

} // namespace

BOOL OpenClipboard(HWND hWndNewOwner)
{
    if (hWndNewOwner && !FindOrFail(hWndNewOwner))
        return FALSE;
    DisplayImportClipboard(); // text another program of the desktop copied
    Lock lock(UserLock());
    auto& c = Clip();
    if (c.openThread && c.openThread != GetCurrentThreadId()) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    c.openThread = GetCurrentThreadId();
    c.openWindow = hWndNewOwner;
    return TRUE;
}

BOOL CloseClipboard()
{
    Lock lock(UserLock());
    auto& c = Clip();
    if (!IsOpenHere()) {
        SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
        return FALSE;
    }
    c.openThread = 0;
    c.openWindow = nullptr;
    return TRUE;
}

BOOL EmptyClipboard()
{
    HWND oldOwner;
    {
        Lock lock(UserLock());
        if (!IsOpenHere()) {
            SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
            return FALSE;
        }
        oldOwner = Clip().owner;
    }
    if (oldOwner && Find(oldOwner))
        SendMessageW(oldOwner, WM_DESTROYCLIPBOARD, 0, 0);
    Lock lock(UserLock());
    auto& c = Clip();
    FreeAll(c);
    c.owner = c.openWindow;
    c.sequence++;
    return TRUE;
}

void tqx::win::ImportClipboardText(const std::wstring& text)
{
    Lock lock(UserLock());
    auto& c = Clip();
    if (c.openThread)
        return; // somebody is at it; the next opening brings the text in
    if (HANDLE h = Lookup(CF_UNICODETEXT)) {
        const wchar_t* p = static_cast<const wchar_t*>(GlobalLock(h));
        bool same = p && text == p;
        GlobalUnlock(h);
        if (same)
            return;
    }
    FreeAll(c);
    c.owner = nullptr;
    if (HGLOBAL h = Copy(text.c_str(), (text.size() + 1) * sizeof(wchar_t)))
        c.formats.emplace_back(CF_UNICODETEXT, h);
    c.sequence++;
}

HANDLE SetClipboardData(UINT format, HANDLE mem)
{
    Lock lock(UserLock());
    auto& c = Clip();
    if (!IsOpenHere()) {
        SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
        return nullptr;
    }
    if (format == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    for (auto& f : c.formats)
        if (f.first == format) {
            if (f.second != mem)
                FreeData(format, f.second);
            f.second = mem;
            c.sequence++;
            return mem ? mem : reinterpret_cast<HANDLE>(static_cast<ULONG_PTR>(1));
        }
    c.formats.emplace_back(format, mem);
    c.sequence++;
    // Delayed rendering (null data) still answers with a non-null handle.
    return mem ? mem : reinterpret_cast<HANDLE>(static_cast<ULONG_PTR>(1));
}

HANDLE GetClipboardData(UINT format)
{
    HWND renderOwner = nullptr;
    {
        Lock lock(UserLock());
        if (!IsOpenHere()) {
            SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
            return nullptr;
        }
        if (Has(format) && !Lookup(format))
            renderOwner = Clip().owner;
    }
    if (renderOwner && Find(renderOwner))
        SendMessageW(renderOwner, WM_RENDERFORMAT, format, 0); // the owner calls SetClipboardData
    Lock lock(UserLock());
    auto& c = Clip();
    if (HANDLE h = Lookup(format))
        return h;
    // Text in the other form.
    if (format == CF_TEXT || format == CF_OEMTEXT) {
        if (HANDLE w = Lookup(CF_UNICODETEXT)) {
            auto* p = static_cast<const wchar_t*>(GlobalLock(w));
            std::string n = p ? Narrow(p, static_cast<int>(wcsnlen(p, GlobalSize(w) / sizeof(wchar_t)))) : std::string();
            GlobalUnlock(w);
            HGLOBAL h = Copy(n.c_str(), n.size() + 1);
            c.synthesized.push_back(h);
            return h;
        }
    } else if (format == CF_UNICODETEXT) {
        HANDLE a = Lookup(CF_TEXT);
        if (!a)
            a = Lookup(CF_OEMTEXT);
        if (a) {
            auto* p = static_cast<const char*>(GlobalLock(a));
            std::wstring w = p ? Widen(p, static_cast<int>(strnlen(p, GlobalSize(a)))) : std::wstring();
            GlobalUnlock(a);
            HGLOBAL h = Copy(w.c_str(), (w.size() + 1) * sizeof(wchar_t));
            c.synthesized.push_back(h);
            return h;
        }
    }
    return nullptr;
}

BOOL IsClipboardFormatAvailable(UINT format)
{
    Lock lock(UserLock());
    if (Has(format))
        return TRUE;
    if (format == CF_TEXT || format == CF_OEMTEXT || format == CF_UNICODETEXT)
        return Has(CF_UNICODETEXT) || Has(CF_TEXT) || Has(CF_OEMTEXT);
    return FALSE;
}

UINT RegisterClipboardFormatW(LPCWSTR format)
{
    if (!format || !*format) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    return RegisterAtomName(format);
}

UINT RegisterClipboardFormatA(LPCSTR format)
{
    if (!format || !*format) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    return RegisterAtomName(Widen(format));
}

int GetClipboardFormatNameW(UINT format, LPWSTR buffer, int maxCount)
{
    Lock lock(UserLock());
    auto it = AtomNames().find(format);
    if (it == AtomNames().end() || !buffer || maxCount <= 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    int n = std::min<int>(maxCount - 1, static_cast<int>(it->second.size()));
    std::copy_n(it->second.data(), n, buffer);
    buffer[n] = 0;
    return n;
}

int GetClipboardFormatNameA(UINT format, LPSTR buffer, int maxCount)
{
    wchar_t w[256];
    int n = GetClipboardFormatNameW(format, w, 256);
    if (!n || !buffer || maxCount <= 0)
        return 0;
    std::string s = Narrow(w, n);
    int m = std::min<int>(maxCount - 1, static_cast<int>(s.size()));
    std::memcpy(buffer, s.data(), static_cast<size_t>(m));
    buffer[m] = 0;
    return m;
}

UINT EnumClipboardFormats(UINT format)
{
    Lock lock(UserLock());
    if (!IsOpenHere()) {
        SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
        return 0;
    }
    auto& f = Clip().formats;
    SetLastError(0);
    if (format == 0)
        return f.empty() ? 0 : f.front().first;
    for (size_t i = 0; i + 1 < f.size(); ++i)
        if (f[i].first == format)
            return f[i + 1].first;
    return 0;
}

int CountClipboardFormats()
{
    Lock lock(UserLock());
    return static_cast<int>(Clip().formats.size());
}

HWND GetClipboardOwner()
{
    Lock lock(UserLock());
    return Clip().owner && Find(Clip().owner) ? Clip().owner : nullptr;
}

HWND GetOpenClipboardWindow()
{
    Lock lock(UserLock());
    return Clip().openThread ? Clip().openWindow : nullptr;
}

DWORD GetClipboardSequenceNumber()
{
    Lock lock(UserLock());
    return Clip().sequence;
}
