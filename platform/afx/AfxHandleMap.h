// Internal to the platform library: the per-thread maps from handles to the
// C++ objects that wrap them (windows, device contexts, GDI objects, menus),
// and the rest of the per-thread state of the MFC-style classes.
//
// A permanent entry belongs to an object that attached the handle (Attach,
// Create, SubclassWindow) and lives as long as the attachment. A temporary
// entry is made by FromHandle for a handle nobody attached; such objects are
// deleted, without touching their handles, when the thread goes idle
// (CWinThread::OnIdle) or when DeleteTempMap is called.
#pragma once

#include <unordered_map>
#include <vector>

#include "platform/win/WinUser.h"

class CWnd;
class CDC;
class CGdiObject;
class CMenu;
class CWinThread;
class CImageList;
struct AFX_CMDHANDLERINFO;

namespace tqx::afx {

template <class T, class H>
class HandleMap {
public:
    T* LookupPermanent(H h) const
    {
        auto it = m_permanent.find(h);
        return it == m_permanent.end() ? nullptr : it->second;
    }
    T* LookupTemporary(H h) const
    {
        auto it = m_temporary.find(h);
        return it == m_temporary.end() ? nullptr : it->second;
    }
    // The permanent object, else a temporary one (made by create on first use).
    template <class Create>
    T* FromHandle(H h, Create create)
    {
        if (!h)
            return nullptr;
        if (T* p = LookupPermanent(h))
            return p;
        if (T* p = LookupTemporary(h))
            return p;
        T* p = create(h);
        m_temporary[h] = p;
        return p;
    }
    void SetPermanent(H h, T* p) { m_permanent[h] = p; }
    void RemoveHandle(H h)
    {
        m_permanent.erase(h);
    }
    void RemoveTemporary(H h) { m_temporary.erase(h); }
    // An object's Attach: OBJ takes H into its HANDLE member as a permanent
    // entry; false when H is null, OBJ holds a handle already or another
    // object has attached H.
    template <class Handle>
    bool Attach(Handle h, Handle& handle, T* obj)
    {
        if (!h || handle || LookupPermanent(h))
            return false;
        handle = h;
        SetPermanent(h, obj);
        return true;
    }
    // An object's Detach: OBJ gives up the handle in HANDLE (returned) and
    // its permanent entry.
    template <class Handle>
    Handle Detach(Handle& handle, T* obj)
    {
        Handle h = handle;
        if (h && LookupPermanent(h) == obj)
            RemoveHandle(h);
        handle = nullptr;
        return h;
    }
    // Deletes the temporary objects; release clears an object's handle(s) first.
    template <class Release>
    void DeleteTemp(Release release)
    {
        std::unordered_map<H, T*> temp;
        temp.swap(m_temporary);
        for (auto& [h, p] : temp) {
            release(p);
            delete p;
        }
    }
    size_t PermanentCount() const { return m_permanent.size(); }
    size_t TemporaryCount() const { return m_temporary.size(); }

private:
    std::unordered_map<H, T*> m_permanent;
    std::unordered_map<H, T*> m_temporary;
};

struct ThreadState {
    HandleMap<CWnd, HWND> windows;
    HandleMap<CDC, HDC> dcs;
    HandleMap<CGdiObject, HGDIOBJ> gdiObjects;
    HandleMap<CMenu, HMENU> menus;
    HandleMap<CImageList, void*> imageLists;

    // The window being created by CWnd::CreateEx or a dialog, subclassed by
    // the creation hook when the windowing system announces the new handle.
    CWnd* pWndInit = nullptr;
    HHOOK hHookCbt = nullptr;
    int nHookRefs = 0;

    // The message being handled, for CWnd::Default and GetCurrentMessage.
    MSG lastSentMsg{};

    CWinThread* pCurrentThread = nullptr;
    int nTempMapLock = 0;
};

PLATFORM_API ThreadState& GetThreadState();

// A modal loop of the windowing system runs for pWnd (a dialog, a sheet):
// messages taken from the queue meanwhile go through the thread's
// pre-translation up to that window. Calls nest; each push has its pop.
PLATFORM_API void PushModalWindow(CWnd* pWnd);
PLATFORM_API void PopModalWindow();

// A command a dialog or a sheet did not handle itself goes on to its owner and
// then to the application; control notifications and system commands do not.
BOOL RouteCommandToOwner(CWnd* pWnd, UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

} // namespace tqx::afx
