// The common-control wrappers and CImageList.
#include "platform/afx/AfxCmn.h"

#include "platform/afx/AfxHandleMap.h"
#include "platform/afx/AfxModuleState.h"
#include "platform/afx/CDC.h"
#include "platform/afx/CGdiObject.h"

using tqx::afx::GetThreadState;

IMPLEMENT_DYNCREATE(CImageList, CObject)
IMPLEMENT_DYNAMIC(CTabCtrl, CWnd)
IMPLEMENT_DYNAMIC(CSpinButtonCtrl, CWnd)
IMPLEMENT_DYNAMIC(CProgressCtrl, CWnd)
IMPLEMENT_DYNAMIC(CToolTipCtrl, CWnd)
IMPLEMENT_DYNAMIC(CStatusBarCtrl, CWnd)
IMPLEMENT_DYNAMIC(CStatusBar, CStatusBarCtrl)

namespace {
BOOL CreateCommonControl(CWnd* pWnd, LPCWSTR cls, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    InitCommonControls();
    return pWnd->CreateEx(0, cls, L"", dwStyle | WS_CHILD, rect, pParentWnd, nID);
}
} // namespace

// ---- CImageList ------------------------------------------------------------------------

CImageList::CImageList() : m_hImageList(nullptr) {}
CImageList::~CImageList() { DeleteImageList(); }

CImageList* CImageList::FromHandle(HIMAGELIST hImageList)
{
    return GetThreadState().imageLists.FromHandle(hImageList, [](void* h) {
        CImageList* p = new CImageList;
        p->m_hImageList = static_cast<HIMAGELIST>(h);
        return p;
    });
}

void CImageList::DeleteTempMap()
{
    GetThreadState().imageLists.DeleteTemp([](CImageList* p) { p->m_hImageList = nullptr; });
}

BOOL CImageList::Attach(HIMAGELIST hImageList)
{
    return GetThreadState().imageLists.Attach(hImageList, m_hImageList, this) ? TRUE : FALSE;
}

HIMAGELIST CImageList::Detach() { return GetThreadState().imageLists.Detach(m_hImageList, this); }

BOOL CImageList::DeleteImageList()
{
    if (!m_hImageList)
        return FALSE;
    return ImageList_Destroy(Detach());
}

BOOL CImageList::Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow)
{
    return Attach(ImageList_Create(cx, cy, nFlags, nInitial, nGrow));
}

BOOL CImageList::Create(UINT nBitmapID, int cx, int nGrow, COLORREF crMask)
{
    CBitmap bmp;
    if (!bmp.LoadBitmap(nBitmapID))
        return FALSE;
    BITMAP bm{};
    bmp.GetBitmap(&bm);
    int count = cx > 0 ? bm.bmWidth / cx : 0;
    if (!Create(cx, bm.bmHeight, ILC_COLOR32 | (crMask != CLR_NONE ? ILC_MASK : 0), count, nGrow))
        return FALSE;
    if (crMask != CLR_NONE)
        Add(&bmp, crMask);
    else
        Add(&bmp, static_cast<CBitmap*>(nullptr));
    return TRUE;
}

BOOL CImageList::Create(CImageList* pImageList)
{
    return pImageList && Attach(ImageList_Duplicate(pImageList->m_hImageList));
}

int CImageList::Add(CBitmap* pbmImage, CBitmap* pbmMask)
{
    return ImageList_Add(m_hImageList, pbmImage ? static_cast<HBITMAP>(pbmImage->GetSafeHandle()) : nullptr,
                         pbmMask ? static_cast<HBITMAP>(pbmMask->GetSafeHandle()) : nullptr);
}

int CImageList::Add(CBitmap* pbmImage, COLORREF crMask)
{
    return ImageList_AddMasked(m_hImageList, pbmImage ? static_cast<HBITMAP>(pbmImage->GetSafeHandle()) : nullptr, crMask);
}

BOOL CImageList::Replace(int nImage, CBitmap* pbmImage, CBitmap* pbmMask)
{
    return ImageList_Replace(m_hImageList, nImage, pbmImage ? static_cast<HBITMAP>(pbmImage->GetSafeHandle()) : nullptr,
                             pbmMask ? static_cast<HBITMAP>(pbmMask->GetSafeHandle()) : nullptr);
}

BOOL CImageList::Draw(CDC* pDC, int nImage, POINT pt, UINT nStyle)
{
    return ImageList_Draw(m_hImageList, nImage, pDC->GetSafeHdc(), pt.x, pt.y, nStyle);
}

BOOL CImageList::DrawEx(CDC* pDC, int nImage, POINT pt, SIZE sz, COLORREF clrBk, COLORREF clrFg, UINT nStyle)
{
    return ImageList_DrawEx(m_hImageList, nImage, pDC->GetSafeHdc(), pt.x, pt.y, sz.cx, sz.cy, clrBk, clrFg, nStyle);
}

// ---- CTabCtrl -----------------------------------------------------------------------------

BOOL CTabCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CreateCommonControl(this, WC_TABCONTROLW, dwStyle, rect, pParentWnd, nID);
}

LONG CTabCtrl::InsertItem(int nItem, LPCWSTR lpszItem, int nImage)
{
    TCITEMW item{};
    item.mask = TCIF_TEXT | (nImage >= 0 ? TCIF_IMAGE : 0);
    item.pszText = const_cast<LPWSTR>(lpszItem);
    item.iImage = nImage;
    return InsertItem(nItem, &item);
}

CImageList* CTabCtrl::GetImageList() const
{
    return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(SendMessage(TCM_GETIMAGELIST)));
}

CImageList* CTabCtrl::SetImageList(CImageList* pImageList)
{
    return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(
        SendMessage(TCM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(pImageList->GetSafeHandle()))));
}

// ---- CSpinButtonCtrl, CProgressCtrl ------------------------------------------------------------

BOOL CSpinButtonCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CreateCommonControl(this, UPDOWN_CLASSW, dwStyle, rect, pParentWnd, nID);
}

BOOL CProgressCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CreateCommonControl(this, PROGRESS_CLASSW, dwStyle, rect, pParentWnd, nID);
}

void CProgressCtrl::GetRange(int& nLower, int& nUpper) const
{
    PBRANGE range{};
    SendMessage(PBM_GETRANGE, FALSE, reinterpret_cast<LPARAM>(&range));
    nLower = range.iLow;
    nUpper = range.iHigh;
}

// ---- CToolTipCtrl ---------------------------------------------------------------------------

BOOL CToolTipCtrl::Create(CWnd* pParentWnd, DWORD dwStyle)
{
    InitCommonControls();
    return CreateEx(0, TOOLTIPS_CLASSW, nullptr, WS_POPUP | dwStyle, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                    CW_USEDEFAULT, pParentWnd->GetSafeHwnd(), nullptr, nullptr);
}

void CToolTipCtrl::FillInToolInfo(TTTOOLINFOW& ti, CWnd* pWnd, UINT_PTR nIDTool) const
{
    ti = TTTOOLINFOW{};
    ti.cbSize = sizeof ti;
    HWND hWnd = pWnd->GetSafeHwnd();
    if (nIDTool == 0) {
        ti.hwnd = ::GetParent(hWnd);
        ti.uFlags = TTF_IDISHWND;
        ti.uId = reinterpret_cast<UINT_PTR>(hWnd);
    } else {
        ti.hwnd = hWnd;
        ti.uId = nIDTool;
    }
}

// Both AddTool forms: a subclassing tool over RECT (the whole tool when null).
static BOOL AddSubclassingTool(CToolTipCtrl& tip, TTTOOLINFOW& ti, LPCRECT rect)
{
    if (rect)
        ti.rect = *rect;
    ti.uFlags |= TTF_SUBCLASS;
    return static_cast<BOOL>(tip.SendMessage(TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&ti)));
}

BOOL CToolTipCtrl::AddTool(CWnd* pWnd, LPCWSTR lpszText, LPCRECT lpRectTool, UINT_PTR nIDTool)
{
    TTTOOLINFOW ti;
    FillInToolInfo(ti, pWnd, nIDTool);
    ti.lpszText = const_cast<LPWSTR>(lpszText);
    return AddSubclassingTool(*this, ti, lpRectTool);
}

BOOL CToolTipCtrl::AddTool(CWnd* pWnd, UINT nIDText, LPCRECT lpRectTool, UINT_PTR nIDTool)
{
    TTTOOLINFOW ti;
    FillInToolInfo(ti, pWnd, nIDTool);
    ti.hinst = AfxGetResourceHandle();
    ti.lpszText = MAKEINTRESOURCEW(nIDText);
    return AddSubclassingTool(*this, ti, lpRectTool);
}

void CToolTipCtrl::DelTool(CWnd* pWnd, UINT_PTR nIDTool)
{
    TTTOOLINFOW ti;
    FillInToolInfo(ti, pWnd, nIDTool);
    SendMessage(TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
}

void CToolTipCtrl::UpdateTipText(LPCWSTR lpszText, CWnd* pWnd, UINT_PTR nIDTool)
{
    TTTOOLINFOW ti;
    FillInToolInfo(ti, pWnd, nIDTool);
    ti.lpszText = const_cast<LPWSTR>(lpszText);
    SendMessage(TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&ti));
}

void CToolTipCtrl::SetToolRect(CWnd* pWnd, UINT_PTR nIDTool, LPCRECT lpRect)
{
    TTTOOLINFOW ti;
    FillInToolInfo(ti, pWnd, nIDTool);
    ti.rect = *lpRect;
    SendMessage(TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&ti));
}

void CToolTipCtrl::GetText(CString& str, CWnd* pWnd, UINT_PTR nIDTool) const
{
    TTTOOLINFOW ti;
    FillInToolInfo(ti, pWnd, nIDTool);
    wchar_t buf[1024] = {};
    ti.lpszText = buf;
    SendMessage(TTM_GETTEXTW, 1024, reinterpret_cast<LPARAM>(&ti));
    str = buf;
}

// ---- status bars ---------------------------------------------------------------------------

BOOL CStatusBarCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CreateCommonControl(this, STATUSCLASSNAMEW, dwStyle, rect, pParentWnd, nID);
}

CString CStatusBarCtrl::GetText(int nPane) const
{
    int len = LOWORD(SendMessage(SB_GETTEXTLENGTHW, static_cast<WPARAM>(nPane)));
    std::wstring buf(static_cast<size_t>(len) + 1, L'\0');
    SendMessage(SB_GETTEXTW, static_cast<WPARAM>(nPane), reinterpret_cast<LPARAM>(buf.data()));
    return CString(buf.c_str());
}

BOOL CStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    return CStatusBarCtrl::Create(dwStyle, CRect(0, 0, 0, 0), pParentWnd, nID);
}

BOOL CStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount)
{
    m_ids.assign(lpIDArray, lpIDArray + nIDCount);
    // The message pane (ID_SEPARATOR) stretches; the others are as wide as their text.
    std::vector<int> rights(static_cast<size_t>(nIDCount));
    CRect client;
    GetClientRect(&client);
    for (int i = nIDCount - 1, right = client.Width() > 0 ? client.Width() : 1000; i >= 0; --i) {
        rights[static_cast<size_t>(i)] = (i == nIDCount - 1) ? -1 : right;
        CString text;
        if (m_ids[static_cast<size_t>(i)] != ID_SEPARATOR)
            text.LoadString(m_ids[static_cast<size_t>(i)]);
        right -= 8 + 7 * (text.GetLength() > 0 ? text.GetLength() : 10);
    }
    if (!SetParts(nIDCount, rights.data()))
        return FALSE;
    for (int i = 0; i < nIDCount; ++i) {
        CString text;
        if (m_ids[static_cast<size_t>(i)] != ID_SEPARATOR)
            text.LoadString(m_ids[static_cast<size_t>(i)]);
        SetText(text, i);
    }
    return TRUE;
}

BOOL CStatusBar::SetPaneText(int nIndex, LPCWSTR lpszNewText, BOOL) { return SetText(lpszNewText, nIndex); }

int CStatusBar::CommandToIndex(UINT nIDFind) const
{
    for (size_t i = 0; i < m_ids.size(); ++i)
        if (m_ids[i] == nIDFind)
            return static_cast<int>(i);
    return -1;
}

UINT CStatusBar::GetItemID(int nIndex) const
{
    return nIndex >= 0 && static_cast<size_t>(nIndex) < m_ids.size() ? m_ids[static_cast<size_t>(nIndex)] : 0;
}
