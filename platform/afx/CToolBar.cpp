#include "platform/afx/CToolBar.h"

#include <algorithm>

#include "platform/afx/AfxModuleState.h"
#include "platform/win/Resource.h"

IMPLEMENT_DYNAMIC(CToolBar, CWnd)

namespace {

// The resource in the current resource module, else in any module (hInst
// then null); null when there is none.
HRSRC FindToolBarResource(LPCWSTR name, LPCWSTR type, HINSTANCE& hInst)
{
    hInst = AfxGetResourceHandle();
    if (HRSRC hRsrc = ::FindResourceW(hInst, name, type))
        return hRsrc;
    hInst = nullptr;
    return ::FindResourceW(nullptr, name, type);
}

} // namespace

CToolBar::CToolBar() : m_hInstImageWell(nullptr), m_hRsrcImageWell(nullptr), m_hbmImageWell(nullptr), m_sizeImage{16, 15}, m_hImages(nullptr) {}

CToolBar::~CToolBar()
{
    if (m_hWnd && ::IsWindow(m_hWnd))
        DestroyWindow();
    if (m_hImages)
        ImageList_Destroy(m_hImages);
    if (m_hbmImageWell)
        ::DeleteObject(m_hbmImageWell);
}

BOOL CToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    const CRect empty(0, 0, 0, 0);
    if (!CWnd::CreateEx(0, TOOLBARCLASSNAMEW, nullptr, dwStyle | WS_CHILD, empty, pParentWnd, nID))
        return FALSE;
    SendMessage(TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON));
    return TRUE;
}

BOOL CToolBar::SetButtons(const UINT* lpIDArray, int nIDCount)
{
    while (SendMessage(TB_BUTTONCOUNT) > 0)
        SendMessage(TB_DELETEBUTTON, 0);
    std::vector<TBBUTTON> buttons;
    int image = 0;
    for (int i = 0; lpIDArray && i < nIDCount; ++i) {
        TBBUTTON b{};
        b.idCommand = static_cast<int>(lpIDArray[i]);
        if (lpIDArray[i] == 0) {
            b.fsStyle = TBSTYLE_SEP;
        } else {
            b.iBitmap = image++;
            b.fsState = TBSTATE_ENABLED;
            b.fsStyle = TBSTYLE_BUTTON;
        }
        buttons.push_back(b);
    }
    if (buttons.empty())
        return TRUE;
    return static_cast<BOOL>(
        SendMessage(TB_ADDBUTTONSW, static_cast<WPARAM>(buttons.size()), reinterpret_cast<LPARAM>(buttons.data())));
}

void CToolBar::SetSizes(SIZE sizeButton, SIZE sizeImage)
{
    m_sizeImage = sizeImage;
    SendMessage(TB_SETBITMAPSIZE, 0, MAKELPARAM(sizeImage.cx, sizeImage.cy));
    SendMessage(TB_SETBUTTONSIZE, 0, MAKELPARAM(sizeButton.cx, sizeButton.cy));
}

BOOL CToolBar::AddReplaceBitmap(HBITMAP hbmImageWell)
{
    if (!hbmImageWell)
        return FALSE;
    BITMAP bm{};
    if (!::GetObjectW(hbmImageWell, sizeof bm, &bm))
        return FALSE;
    const int cx = m_sizeImage.cx > 0 ? m_sizeImage.cx : bm.bmHeight;
    HIMAGELIST images = ImageList_Create(cx, bm.bmHeight, ILC_COLOR24 | ILC_MASK, bm.bmWidth / std::max(cx, 1), 1);
    if (!images)
        return FALSE;
    ImageList_AddMasked(images, hbmImageWell, ::GetSysColor(COLOR_BTNFACE));
    SendMessage(TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images));
    if (m_hImages)
        ImageList_Destroy(m_hImages);
    m_hImages = images;
    if (m_hbmImageWell && m_hbmImageWell != hbmImageWell)
        ::DeleteObject(m_hbmImageWell);
    m_hbmImageWell = hbmImageWell;
    Invalidate();
    return TRUE;
}

BOOL CToolBar::LoadBitmap(LPCWSTR lpszResourceName)
{
    HINSTANCE hInst = nullptr;
    HRSRC hRsrc = FindToolBarResource(lpszResourceName, RT_BITMAP, hInst);
    if (!hRsrc)
        return FALSE;
    HBITMAP bitmap = ::LoadBitmapW(hInst, lpszResourceName);
    if (!AddReplaceBitmap(bitmap)) {
        if (bitmap)
            ::DeleteObject(bitmap);
        return FALSE;
    }
    m_hInstImageWell = hInst;
    m_hRsrcImageWell = hRsrc;
    return TRUE;
}

BOOL CToolBar::LoadToolBar(LPCWSTR lpszResourceName)
{
    HINSTANCE hInst = nullptr;
    HRSRC hRsrc = FindToolBarResource(lpszResourceName, RT_TOOLBAR, hInst);
    if (!hRsrc)
        return FALSE;
    const auto* data = static_cast<const WORD*>(::LockResource(::LoadResource(hInst, hRsrc)));
    const DWORD size = ::SizeofResource(hInst, hRsrc);
    if (!data || size < 8 || data[0] != 1 || size < 8u + 2u * data[3])
        return FALSE;
    std::vector<UINT> ids(data + 4, data + 4 + data[3]);
    SetSizes(SIZE{data[1] + 7, data[2] + 7}, SIZE{data[1], data[2]});
    if (!SetButtons(ids.data(), static_cast<int>(ids.size())))
        return FALSE;
    return LoadBitmap(lpszResourceName);
}

int CToolBar::GetButtonCount() const { return static_cast<int>(SendMessage(TB_BUTTONCOUNT)); }

UINT CToolBar::GetItemID(int nIndex) const
{
    TBBUTTON b{};
    if (!SendMessage(TB_GETBUTTON, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(&b)))
        return 0;
    return static_cast<UINT>(b.idCommand);
}
