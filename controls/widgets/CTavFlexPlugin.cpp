#include "controls/widgets/CTavFlexPlugin.h"

#include <algorithm>
#include <cmath>

#include "controls/exchange/ExchangeSupport.h"
#include "platform/afx/CWinApp.h"
#include "platform/win/CommCtrl.h"

IMPLEMENT_DYNAMIC(CTavFlexPlugin, CSubclassWnd)

const CTavFlexHorizontalConstraint FLX_HORIZONTALLYFIXED(0, 0);
const CTavFlexHorizontalConstraint FLX_SHIFTRIGHT(1, 1);
const CTavFlexHorizontalConstraint FLX_EXPANDRIGHT(0, 1);
const CTavFlexVerticalConstraint FLX_VERTICALLYFIXED(0, 0);
const CTavFlexVerticalConstraint FLX_SHIFTDOWN(1, 1);
const CTavFlexVerticalConstraint FLX_EXPANDDOWN(0, 1);

namespace {

constexpr int kGripId = static_cast<int>(0xFFFFFFFE);
constexpr int kGripSize = 20;

CRect ChildRect(HWND hParent, HWND hChild)
{
    CRect r;
    GetWindowRect(hChild, &r);
    MapWindowPoints(nullptr, hParent, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

int Scaled(double share, int growth) { return static_cast<int>(std::lround(share * growth)); }

} // namespace

CTavFlexPlugin::CTavFlexPlugin() : CSubclassWnd(1) {}
CTavFlexPlugin::~CTavFlexPlugin() = default;

void CTavFlexPlugin::AddFlexConstraint(UINT nId, const CTavFlexHorizontalConstraint& horz,
                                       const CTavFlexVerticalConstraint& vert)
{
    Rule& rule = m_rules[nId];
    rule.horz = horz;
    rule.vert = vert;
    rule.hasBase = false;
    if (m_hWnd) {
        if (HWND h = GetDlgItem(m_hWnd, static_cast<int>(nId))) {
            rule.base = ChildRect(m_hWnd, h);
            rule.hasBase = true;
        }
    }
}

void CTavFlexPlugin::Install(HWND hWnd, BOOL bGrip)
{
    if (!hWnd || !IsWindow(hWnd))
        return;
    if (m_hGrip && IsWindow(m_hGrip))
        DestroyWindow(m_hGrip);
    m_hGrip = nullptr;
    if (m_hWnd != hWnd)
        HookWindow(hWnd);
    CRect client;
    GetClientRect(hWnd, &client);
    if (bGrip) {
        m_hGrip = CreateWindowExW(0, STATUSCLASSNAMEW, L"", WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP,
                                  client.right - kGripSize, client.bottom - kGripSize, kGripSize, kGripSize, hWnd,
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(kGripId)), nullptr, nullptr);
    }
    CRect window;
    GetWindowRect(hWnd, &window);
    m_baseWindow = window.Size();
    m_baseClient = client.Size();
    for (auto& [id, rule] : m_rules) {
        if (HWND h = GetDlgItem(hWnd, static_cast<int>(id))) {
            rule.base = ChildRect(hWnd, h);
            rule.hasBase = true;
        }
    }
    RestorePlacement();
}

void CTavFlexPlugin::Layout(int cx, int cy)
{
    const int dw = std::max(0, cx - m_baseClient.cx);
    const int dh = std::max(0, cy - m_baseClient.cy);
    for (auto& [id, rule] : m_rules) {
        HWND h = GetDlgItem(m_hWnd, static_cast<int>(id));
        if (!h || !rule.hasBase)
            continue;
        CRect r = rule.base;
        r.left += Scaled(rule.horz.m_dLeft, dw);
        r.right += Scaled(rule.horz.m_dRight, dw);
        r.top += Scaled(rule.vert.m_dTop, dh);
        r.bottom += Scaled(rule.vert.m_dBottom, dh);
        SetWindowPos(h, nullptr, r.left, r.top, r.Width(), r.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (m_hGrip && IsWindow(m_hGrip))
        SetWindowPos(m_hGrip, nullptr, cx - kGripSize, cy - kGripSize, kGripSize, kGripSize,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(m_hWnd, nullptr, TRUE);
}

void CTavFlexPlugin::RestorePlacement()
{
    CWinApp* pApp = AfxGetApp();
    if (!pApp || m_strProfileSection.IsEmpty())
        return;
    const std::wstring section = varnex::Wide(m_strProfileSection.GetString());
    const int width = static_cast<int>(pApp->GetProfileInt(section.c_str(), L"Width", 0));
    const int height = static_cast<int>(pApp->GetProfileInt(section.c_str(), L"Height", 0));
    if (width > 0 && height > 0) {
        const int left = static_cast<int>(pApp->GetProfileInt(section.c_str(), L"Left", 0));
        const int top = static_cast<int>(pApp->GetProfileInt(section.c_str(), L"Top", 0));
        SetWindowPos(m_hWnd, nullptr, left, top, std::max<int>(width, m_baseWindow.cx),
                     std::max<int>(height, m_baseWindow.cy), SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (pApp->GetProfileInt(section.c_str(), L"Maximized", 0))
        ShowWindow(m_hWnd, SW_MAXIMIZE);
}

void CTavFlexPlugin::SavePlacement()
{
    CWinApp* pApp = AfxGetApp();
    if (!pApp || m_strProfileSection.IsEmpty() || !m_hWnd)
        return;
    const std::wstring section = varnex::Wide(m_strProfileSection.GetString());
    WINDOWPLACEMENT wp{};
    wp.length = sizeof wp;
    GetWindowPlacement(m_hWnd, &wp);
    const CRect r = wp.rcNormalPosition;
    pApp->WriteProfileInt(section.c_str(), L"Maximized", wp.showCmd == SW_SHOWMAXIMIZED ? 1 : 0);
    pApp->WriteProfileInt(section.c_str(), L"Width", r.Width());
    pApp->WriteProfileInt(section.c_str(), L"Height", r.Height());
    pApp->WriteProfileInt(section.c_str(), L"Left", r.left);
    pApp->WriteProfileInt(section.c_str(), L"Top", r.top);
}

LRESULT CTavFlexPlugin::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_SIZE: {
        const LRESULT r = Default();
        if (wParam != SIZE_MINIMIZED)
            Layout(LOWORD(lParam), HIWORD(lParam));
        return r;
    }
    case WM_GETMINMAXINFO: {
        const LRESULT r = Default();
        if (auto* mmi = reinterpret_cast<MINMAXINFO*>(lParam); mmi && m_hGrip) {
            mmi->ptMinTrackSize.x = m_baseWindow.cx;
            mmi->ptMinTrackSize.y = m_baseWindow.cy;
        }
        return r;
    }
    case WM_DESTROY: SavePlacement(); return Default();
    default: return CSubclassWnd::WindowProc(msg, wParam, lParam);
    }
}
