// CTavFlexPlugin: the resizing plug-in of dialogs. Installed on a window, it
// records the window's size as the base of its rules; every later size
// change moves each registered control by the client area's growth (never
// below the base size) times the control's rules: a horizontal rule gives the
// share of the width growth added to the left and to the right edge, a
// vertical rule the same for the top and the bottom. With a grip flag a size
// grip (a status bar, id 0xFFFFFFFE) stands in the bottom-right corner. Under
// a profile section the window's placement is kept in the application
// profile ("Maximized", "Width", "Height", "Left", "Top").
#pragma once

#include <map>

#include "controls/VarnexApi.h"
#include "controls/containers/CSubclassWnd.h"
#include "platform/afx/CRect.h"

class VARNEX_API CTavFlexHorizontalConstraint {
public:
    CTavFlexHorizontalConstraint(double dLeft = 0, double dRight = 0) : m_dLeft(dLeft), m_dRight(dRight) {}
    double m_dLeft, m_dRight;
};

class VARNEX_API CTavFlexVerticalConstraint {
public:
    CTavFlexVerticalConstraint(double dTop = 0, double dBottom = 0) : m_dTop(dTop), m_dBottom(dBottom) {}
    double m_dTop, m_dBottom;
};

extern VARNEX_API const CTavFlexHorizontalConstraint FLX_HORIZONTALLYFIXED;
extern VARNEX_API const CTavFlexHorizontalConstraint FLX_SHIFTRIGHT;
extern VARNEX_API const CTavFlexHorizontalConstraint FLX_EXPANDRIGHT;
extern VARNEX_API const CTavFlexVerticalConstraint FLX_VERTICALLYFIXED;
extern VARNEX_API const CTavFlexVerticalConstraint FLX_SHIFTDOWN;
extern VARNEX_API const CTavFlexVerticalConstraint FLX_EXPANDDOWN;

class VARNEX_API CTavFlexPlugin : public CSubclassWnd {
    DECLARE_DYNAMIC(CTavFlexPlugin)
public:
    CTavFlexPlugin();
    ~CTavFlexPlugin() override;

    void Install(HWND hWnd, BOOL bGrip);
    void AddFlexConstraint(UINT nId, const CTavFlexHorizontalConstraint& horz, const CTavFlexVerticalConstraint& vert);
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

    void SetProfileSection(const char* pszSection) { m_strProfileSection = pszSection ? pszSection : ""; }
    const CStringA& GetProfileSection() const { return m_strProfileSection; }
    HWND GetGrip() const { return m_hGrip; }
    int GetConstraintCount() const { return static_cast<int>(m_rules.size()); }

private:
    struct Rule {
        CTavFlexHorizontalConstraint horz;
        CTavFlexVerticalConstraint vert;
        CRect base;
        bool hasBase = false;
    };
    void Layout(int cx, int cy);
    void RestorePlacement();
    void SavePlacement();

    std::map<UINT, Rule> m_rules;
    HWND m_hGrip = nullptr;
    CSize m_baseWindow;
    CSize m_baseClient;
    CStringA m_strProfileSection;
};
