// The hook the library puts on every standard button: group boxes are painted
// in the library's rounded style (the controls inside are left alone), flat
// buttons are taken out of theming.
#pragma once

#include "controls/VarnexApi.h"
#include "controls/containers/CSubclassWnd.h"

class VARNEX_API CButtonSubclass : public CSubclassWnd {
    DECLARE_DYNAMIC(CButtonSubclass)
public:
    CButtonSubclass() : CSubclassWnd(1) {}
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    BOOL IsGroupBox() const { return m_bGroupBox; }
    void PaintGroupBox();

private:
    BOOL m_bGroupBox = FALSE;
};

// The creator of buttons in the library's subclass map: the button hook and
// the information mark.
VARNEX_API void VnxSubclassButton(HWND hWnd, LPCREATESTRUCT lpcs);
