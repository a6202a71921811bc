// CToolBar: the frame's tool bar over the windowing system's tool bar control.
// LoadToolBar reads a tool-bar resource (type 241: WORD version 1, button
// width, button height, count, then the command of each button, 0 for a
// separator) of the module that holds it and the bitmap of the same name;
// the bitmap's images, cut at the button width, become the tool bar's image
// list (AddReplaceBitmap replaces them).
#pragma once

#include <vector>

#include "platform/afx/CWnd.h"
#include "platform/win/CommCtrl.h"

#define RT_TOOLBAR MAKEINTRESOURCEW(241)
#define AFX_IDW_TOOLBAR 0xE800

class PLATFORM_API CToolBar : public CWnd {
    DECLARE_DYNAMIC(CToolBar)
public:
    CToolBar();
    ~CToolBar() override;

    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE, UINT nID = AFX_IDW_TOOLBAR);
    BOOL LoadToolBar(LPCWSTR lpszResourceName);
    BOOL LoadToolBar(UINT nIDResource) { return LoadToolBar(MAKEINTRESOURCEW(nIDResource)); }
    BOOL LoadBitmap(LPCWSTR lpszResourceName);
    BOOL SetButtons(const UINT* lpIDArray, int nIDCount);
    void SetSizes(SIZE sizeButton, SIZE sizeImage);
    // Makes the bitmap the tool bar's images (replacing earlier ones); the
    // tool bar keeps the handle.
    BOOL AddReplaceBitmap(HBITMAP hbmImageWell);
    HBITMAP GetBitmapHandle() const { return m_hbmImageWell; }
    int GetButtonCount() const;
    UINT GetItemID(int nIndex) const;

    // The module and resource of the tool bar's bitmap.
    HINSTANCE m_hInstImageWell;
    HRSRC m_hRsrcImageWell;
    HBITMAP m_hbmImageWell;

protected:
    SIZE m_sizeImage;
    HIMAGELIST m_hImages;
};
