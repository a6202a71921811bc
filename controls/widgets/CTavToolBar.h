// CTavToolBar: the tool bar whose bitmap is loaded so that its grey shades
// follow the current 3-D colours and its background is transparent, and is
// loaded again when the system colours change.
#pragma once

#include "controls/VarnexApi.h"
#include <string>

#include "platform/afx/CToolBar.h"

class VARNEX_API CTavToolBar : public CToolBar {
    DECLARE_DYNAMIC(CTavToolBar)
public:
    CTavToolBar();
    BOOL LoadToolBar(LPCWSTR lpszResourceName);
    BOOL LoadToolBar(UINT nIDResource) { return LoadToolBar(MAKEINTRESOURCEW(nIDResource)); }
    BOOL LoadInsBitmap(LPCWSTR lpszResourceName);
    LPCWSTR GetResourceName() const { return m_lpszResourceName; }

protected:
    afx_msg void OnSysColorChange();
    DECLARE_MESSAGE_MAP()

protected:
    LPCWSTR m_lpszResourceName = nullptr;
    std::wstring m_strResourceName;
};
