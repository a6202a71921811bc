// CMenu over the menus of the windowing system.
#include "platform/afx/CMenu.h"

#include "platform/afx/AfxHandleMap.h"
#include "platform/afx/AfxModuleState.h"
#include "platform/afx/CWnd.h"
#include "platform/win/Resource.h"

using tqx::afx::GetThreadState;

IMPLEMENT_DYNCREATE(CMenu, CObject)

CMenu::CMenu() : m_hMenu(nullptr) {}
CMenu::~CMenu() { DestroyMenu(); }

CMenu* CMenu::FromHandle(HMENU hMenu)
{
    return GetThreadState().menus.FromHandle(hMenu, [](HMENU h) {
        CMenu* p = new CMenu;
        p->m_hMenu = h;
        return p;
    });
}

CMenu* AfxMsgMenuFromHandle(HMENU hMenu) { return CMenu::FromHandle(hMenu); }

void CMenu::DeleteTempMap()
{
    GetThreadState().menus.DeleteTemp([](CMenu* p) { p->m_hMenu = nullptr; });
}

BOOL CMenu::Attach(HMENU hMenu) { return GetThreadState().menus.Attach(hMenu, m_hMenu, this) ? TRUE : FALSE; }

HMENU CMenu::Detach() { return GetThreadState().menus.Detach(m_hMenu, this); }

BOOL CMenu::CreateMenu() { return Attach(::CreateMenu()); }
BOOL CMenu::CreatePopupMenu() { return Attach(::CreatePopupMenu()); }
BOOL CMenu::LoadMenu(UINT nIDResource) { return LoadMenu(MAKEINTRESOURCEW(nIDResource)); }
BOOL CMenu::LoadMenu(LPCWSTR lpszResourceName) { return Attach(::LoadMenuW(AfxGetResourceHandle(), lpszResourceName)); }
BOOL CMenu::DestroyMenu()
{
    if (!m_hMenu)
        return FALSE;
    return ::DestroyMenu(Detach());
}

BOOL CMenu::AppendMenu(UINT f, UINT_PTR id, LPCWSTR s) { return ::AppendMenuW(m_hMenu, f, id, s); }
BOOL CMenu::InsertMenu(UINT p, UINT f, UINT_PTR id, LPCWSTR s) { return ::InsertMenuW(m_hMenu, p, f, id, s); }
BOOL CMenu::ModifyMenu(UINT p, UINT f, UINT_PTR id, LPCWSTR s) { return ::ModifyMenuW(m_hMenu, p, f, id, s); }
BOOL CMenu::DeleteMenu(UINT p, UINT f) { return ::DeleteMenu(m_hMenu, p, f); }
BOOL CMenu::RemoveMenu(UINT p, UINT f) { return ::RemoveMenu(m_hMenu, p, f); }
UINT CMenu::EnableMenuItem(UINT id, UINT e) { return static_cast<UINT>(::EnableMenuItem(m_hMenu, id, e)); }
UINT CMenu::CheckMenuItem(UINT id, UINT c) { return ::CheckMenuItem(m_hMenu, id, c); }
BOOL CMenu::CheckMenuRadioItem(UINT a, UINT b, UINT id, UINT f) { return ::CheckMenuRadioItem(m_hMenu, a, b, id, f); }
BOOL CMenu::SetDefaultItem(UINT u, BOOL byPos) { return ::SetMenuDefaultItem(m_hMenu, u, byPos); }
UINT CMenu::GetDefaultItem(UINT f, BOOL byPos) { return ::GetMenuDefaultItem(m_hMenu, byPos, f); }
UINT CMenu::GetMenuItemCount() const { return static_cast<UINT>(::GetMenuItemCount(m_hMenu)); }
UINT CMenu::GetMenuItemID(int nPos) const { return ::GetMenuItemID(m_hMenu, nPos); }
UINT CMenu::GetMenuState(UINT id, UINT f) const { return ::GetMenuState(m_hMenu, id, f); }
int CMenu::GetMenuString(UINT id, LPWSTR s, int n, UINT f) const { return ::GetMenuStringW(m_hMenu, id, s, n, f); }
int CMenu::GetMenuString(UINT id, CString& rString, UINT f) const
{
    int n = ::GetMenuStringW(m_hMenu, id, nullptr, 0, f);
    std::wstring buf(static_cast<size_t>(n > 0 ? n : 0) + 1, L'\0');
    n = ::GetMenuStringW(m_hMenu, id, buf.data(), static_cast<int>(buf.size()), f);
    rString = CString(buf.c_str(), n > 0 ? n : 0);
    return rString.GetLength();
}
BOOL CMenu::GetMenuItemInfo(UINT u, LPMENUITEMINFOW info, BOOL byPos) { return ::GetMenuItemInfoW(m_hMenu, u, byPos, info); }
BOOL CMenu::SetMenuItemInfo(UINT u, LPMENUITEMINFOW info, BOOL byPos) { return ::SetMenuItemInfoW(m_hMenu, u, byPos, info); }
CMenu* CMenu::GetSubMenu(int nPos) const { return FromHandle(::GetSubMenu(m_hMenu, nPos)); }
BOOL CMenu::TrackPopupMenu(UINT f, int x, int y, CWnd* pWnd, LPCRECT r)
{
    return ::TrackPopupMenu(m_hMenu, f, x, y, 0, pWnd->GetSafeHwnd(), r);
}
