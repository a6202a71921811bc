#include "controls/widgets/CTavToolBar.h"

#include "platform/afx/AfxModuleState.h"
#include "platform/win/Resource.h"

IMPLEMENT_DYNAMIC(CTavToolBar, CToolBar)

BEGIN_MESSAGE_MAP(CTavToolBar, CToolBar)
    ON_WM_SYSCOLORCHANGE()
END_MESSAGE_MAP()

namespace {

constexpr UINT kLoadFlags = LR_LOADMAP3DCOLORS | LR_LOADTRANSPARENT;

// The module that holds the bitmap: the current resource module, else any.
HINSTANCE BitmapModule(LPCWSTR name)
{
    HINSTANCE current = AfxGetResourceHandle();
    if (::FindResourceW(current, name, RT_BITMAP))
        return current;
    return nullptr;
}

} // namespace

CTavToolBar::CTavToolBar() = default;

BOOL CTavToolBar::LoadToolBar(LPCWSTR lpszResourceName)
{
    CToolBar::LoadToolBar(lpszResourceName);
    LoadInsBitmap(lpszResourceName);
    return 1;
}

BOOL CTavToolBar::LoadInsBitmap(LPCWSTR lpszResourceName)
{
    HINSTANCE hInst = BitmapModule(lpszResourceName);
    HRSRC hRsrc = ::FindResourceW(hInst, lpszResourceName, RT_BITMAP);
    HBITMAP bitmap = static_cast<HBITMAP>(::LoadImageW(hInst, lpszResourceName, IMAGE_BITMAP, 0, 0, kLoadFlags));
    if (!bitmap || !AddReplaceBitmap(bitmap)) {
        if (bitmap)
            ::DeleteObject(bitmap);
        return 0;
    }
    m_hInstImageWell = hInst;
    m_hRsrcImageWell = hRsrc;
    if (IS_INTRESOURCE(lpszResourceName)) {
        m_lpszResourceName = lpszResourceName;
    } else {
        m_strResourceName = lpszResourceName;
        m_lpszResourceName = m_strResourceName.c_str();
    }
    return 1;
}

void CTavToolBar::OnSysColorChange()
{
    CToolBar::OnSysColorChange();
    if (!m_hRsrcImageWell || !m_lpszResourceName)
        return;
    HBITMAP bitmap =
        static_cast<HBITMAP>(::LoadImageW(m_hInstImageWell, m_lpszResourceName, IMAGE_BITMAP, 0, 0, kLoadFlags));
    if (bitmap && !AddReplaceBitmap(bitmap))
        ::DeleteObject(bitmap);
}
