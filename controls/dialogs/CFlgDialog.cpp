// The dialog base (see CFlgDialog.h).
#include "controls/dialogs/CFlgDialog.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "controls/base/CRtInstance.h"
#include "controls/base/StreamRs.h"
#include "controls/containers/CVisualStylesXP.h"
#include "controls/dialogs/CHookSupp.h"
#include "controls/drawing/BlendColors.h"
#include "controls/drawing/CBrushDC.h"
#include "controls/drawing/CPenDC.h"
#include "controls/drawing/CTavStock.h"
#include "controls/drawing/QxDraw.h"
#include "controls/exchange/ExchangeSupport.h"
#include "controls/tools/SqlCmdCheck.h"
#include "controls/tools/TipMsgBox.h"
#include "controls/tools/VnxMenu.h"
#include "controls/widgets/CInfoBtnImpl.h"
#include "controls/widgets/CTavHelpPlugin.h"
#include "interfaces/IFlgLoginInfo.h"
#include "platform/afx/CDC.h"
#include "platform/afx/CCmdUI.h"
#include "platform/afx/CFrameWnd.h"
#include "platform/afx/CWinApp.h"
#include "platform/base/Module.h"
#include "platform/com/Streams.h"
#include "platform/win/CommCtrl.h"
#include "platform/win/Resource.h"
#include "platform/win/WinControls.h"

IMPLEMENT_DYNAMIC(CFlgDialog, CDialog)

BEGIN_MESSAGE_MAP(CFlgDialog, CDialog)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_CLOSE()
    ON_WM_SIZE()
    ON_WM_ERASEBKGND()
    ON_WM_CTLCOLOR()
    ON_WM_WINDOWPOSCHANGED()
    ON_WM_INITMENUPOPUP()
    ON_WM_MEASUREITEM()
    ON_WM_DRAWITEM()
    ON_WM_MENUCHAR()
    ON_WM_TIMER()
    ON_WM_NCPAINT()
    ON_MESSAGE(WM_NCACTIVATE, &CFlgDialog::OnNcActivateMsg)
    ON_WM_NCHITTEST()
    ON_WM_NCMOUSEMOVE()
    ON_WM_NCLBUTTONDOWN()
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, &CFlgDialog::OnToolTipText)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTA, 0, 0xFFFF, &CFlgDialog::OnToolTipText)
    ON_COMMAND(IDHELP, &CFlgDialog::OnHelpCommand)
    ON_COMMAND(0xE146, &CFlgDialog::OnHelpCommand)
    ON_MESSAGE(WM_COMMANDHELP, &CFlgDialog::OnCommandHelp)
    ON_COMMAND(VNX_ID_APPLY, &CFlgDialog::OnApplyCommand)
    ON_COMMAND(VNX_ID_REFRESH, &CFlgDialog::OnRefreshCommand)
    ON_MESSAGE(VNX_WM_ERRORSWND_MOVED, &CFlgDialog::OnErrorsWndMoved)
    ON_MESSAGE(VNX_WM_ERRORSWND_DBLCLK, &CFlgDialog::OnErrorsWndDblClk)
    ON_MESSAGE(VNX_WM_CHILD_MODIFIED, &CFlgDialog::OnChildModified)
    ON_MESSAGE(VNX_WM_INITIAL_INFO, &CFlgDialog::OnInitialInfo)
END_MESSAGE_MAP()

bool CFlgDialog::m_bSaveCurrentModal = true;
HWND CFlgDialog::m_hwndCurrentModal = nullptr;

namespace {

constexpr UINT_PTR kSphereTimer = 0x4000;
constexpr LRESULT kSphereHitTest = 1024;
const char kSphereText[] = "Operacje...";
const wchar_t kSphereTextW[] = L"Operacje...";
const char kSaveQuestion[] = "Dane zostały zmienione. Czy zapisać wykonane zmiany?";
constexpr UINT kNoDisable[] = {IDOK, IDCANCEL, IDHELP, 0xE146, 0xFFFFFFFE};

CStringA ClassName(HWND hWnd)
{
    char name[261] = {};
    GetClassNameA(hWnd, name, 260);
    return CStringA(name);
}

bool IsDialogClass(HWND hWnd) { return ClassName(hWnd).CompareNoCase("#32770") == 0; }

// The descendant of hRoot whose control identifier is nId, depth first.
HWND FindDescendant(HWND hRoot, UINT nId)
{
    for (HWND h = GetWindow(hRoot, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) {
        if (static_cast<UINT>(GetDlgCtrlID(h)) == nId)
            return h;
        if (HWND found = FindDescendant(h, nId))
            return found;
    }
    return nullptr;
}

CStringA ToNarrow(const CString& s) { return varnex::Narrow(s.GetString()); }

// The owner identifier of an error entry as the dialog compares it.
LPCSTR OwnerOf(const FLG_OBJECT_ERROR_INFO& info) { return reinterpret_cast<LPCSTR>(info.nOwnerID); }

// The modeless edit windows of other modules keep their keys while a modal
// dialog runs: before a message is dispatched, the first window up its chain
// that is no window of this module's own and that the process instance knows
// as a modeless edit window is offered the message.
thread_local int t_modalDepth = 0;
thread_local HHOOK t_modelessHook = nullptr;

LRESULT ModelessGetMessageHook(int code, WPARAM wParam, LPARAM lParam)
{
    if (code >= 0 && wParam == PM_REMOVE) {
        MSG* pMsg = reinterpret_cast<MSG*>(lParam);
        for (HWND h = pMsg->hwnd; h && IsWindow(h); h = GetParent(h)) {
            if (CWnd::FromHandlePermanent(h))
                continue;
            if (CWnd* pWnd = CRtInstance::IsModelessEditWindow(h)) {
                pWnd->PreTranslateMessage(pMsg);
                break;
            }
        }
    }
    return CallNextHookEx(t_modelessHook, code, wParam, lParam);
}

} // namespace

// ---- map of modification codes

CFlgDialog::CMapUintToUintArr::~CMapUintToUintArr()
{
    for (auto& [id, arr] : m_map)
        delete arr;
}

CFlgDialog::CTavUIntArray* CFlgDialog::CMapUintToUintArr::Lookup(UINT nCtrlId) const
{
    auto it = m_map.find(nCtrlId);
    return it == m_map.end() ? nullptr : it->second;
}

CFlgDialog::CTavUIntArray* CFlgDialog::CMapUintToUintArr::GetOrAdd(UINT nCtrlId)
{
    CTavUIntArray*& arr = m_map[nCtrlId];
    if (!arr)
        arr = new CTavUIntArray;
    return arr;
}

void CFlgDialog::CMapUintToUintArr::Remove(UINT nCtrlId)
{
    auto it = m_map.find(nCtrlId);
    if (it == m_map.end())
        return;
    delete it->second;
    m_map.erase(it);
}

// ---- construction

CFlgDialog::CFlgDialog(UINT nIDTemplate, CWnd* pParent) : CDialog(nIDTemplate, pParent) { Init(); }

CFlgDialog::CFlgDialog(LPCSTR lpszTemplateName, CWnd* pParent) : CDialog()
{
    m_pParentWnd = pParent;
    if (lpszTemplateName && !IS_INTRESOURCE(lpszTemplateName)) {
        m_strTemplateName = varnex::Wide(lpszTemplateName);
        m_lpszTemplateName = m_strTemplateName.c_str();
    } else {
        m_lpszTemplateName = reinterpret_cast<LPCWSTR>(lpszTemplateName);
    }
    Init();
}

CFlgDialog::CFlgDialog() : CDialog() { Init(); }

void CFlgDialog::Init()
{
    m_pErrors = &m_errors;
    m_nIconId = 65;
    m_nErrorsDockEdge = dockBottom;
    m_bModifiedNoCheck = 1;
    m_flexPlugin.SetAutoDelete(FALSE);
    for (UINT id : kNoDisable)
        m_arrCtrlNoDisable.Add(id);
}

CFlgDialog::~CFlgDialog()
{
    if (m_wndErrors.GetSafeHwnd() && ::IsWindow(m_wndErrors.GetSafeHwnd()))
        m_wndErrors.DestroyWindow();
    if (m_sphereMenu.GetSafeHmenu())
        m_sphereMenu.DestroyMenu();
    if (m_flexPlugin.IsHooked())
        m_flexPlugin.HookWindow(static_cast<HWND>(nullptr));
}

BOOL CFlgDialog::Create(HWND hParent) { return CDialog::Create(m_lpszTemplateName, CWnd::FromHandle(hParent)); }

UINT CFlgDialog::GetTemplateID() const
{
    return IS_INTRESOURCE(m_lpszTemplateName) ? static_cast<UINT>(reinterpret_cast<ULONG_PTR>(m_lpszTemplateName)) : 0;
}

void CFlgDialog::SetIDTemplate(UINT nId)
{
    m_lpszTemplateName = MAKEINTRESOURCEW(nId);
    m_nIDHelp = nId;
}

// ---- modal run

INT_PTR CFlgDialog::DoModal()
{
    if (!m_lpDialogTemplate) {
        if (!m_lpszTemplateName || !::FindResourceW(AfxGetResourceHandle(), m_lpszTemplateName, RT_DIALOG))
            return -1;
    }
    HWND hWndParent = PreModal();
    BOOL bEnableParent = FALSE;
    if (hWndParent && hWndParent != ::GetDesktopWindow() && ::IsWindowEnabled(hWndParent)) {
        ::EnableWindow(hWndParent, FALSE);
        bEnableParent = TRUE;
    }
    m_nModalResult = -1;
    bool bTookLock = false;
    try {
        m_nFlags |= WF_CONTINUEMODAL;
        HWND hWnd = CreateDlgWindow(hWndParent);
        if (hWnd && !CRtInstance::IsModalLock()) {
            CRtInstance::SetModalLock(true, hWnd);
            bTookLock = true;
        }
        if (!hWnd || !m_hWnd) {
            m_nFlags &= ~WF_CONTINUEMODAL;
            m_nModalResult = -1;
        } else if (m_nFlags & WF_CONTINUEMODAL) {
            if (m_bSaveCurrentModal && DialogCaptionW() != L"Alarmy")
                m_hwndCurrentModal = m_hWnd;
            ::SetForegroundWindow(m_hWnd);
            if (GetStyle() & WS_MAXIMIZE)
                SendMessage(WM_SHOWWINDOW, TRUE);
            RunModalLoop(4);
        }
        CWnd* pParent = m_hWnd ? GetParent() : nullptr;
        m_hwndCurrentModal = pParent ? pParent->GetSafeHwnd() : nullptr;
        if (bTookLock && CRtInstance::GetModalHWND() == m_hWnd) {
            CRtInstance::SetModalLock(false, nullptr);
            bTookLock = false;
        }
        if (m_hWnd)
            ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                           SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
    } catch (const _com_error&) {
        m_nModalResult = IDCANCEL;
        m_hwndCurrentModal = nullptr;
    } catch (CException* e) {
        m_nModalResult = -1;
        m_hwndCurrentModal = nullptr;
        e->Delete();
    }
    if (bTookLock)
        CRtInstance::SetModalLock(false, nullptr);
    if (bEnableParent)
        ::EnableWindow(hWndParent, TRUE);
    if (hWndParent && m_hWnd && ::GetActiveWindow() == m_hWnd)
        ::SetActiveWindow(hWndParent);
    if (m_hWnd)
        DestroyWindow();
    PostModal();
    m_hwndCurrentModal = nullptr;
    m_nFlags &= ~WF_CONTINUEMODAL;
    return m_nModalResult;
}

int CFlgDialog::RunModalLoop(DWORD dwFlags)
{
    if (t_modalDepth++ == 0)
        t_modelessHook = ::SetWindowsHookExW(WH_GETMESSAGE, &ModelessGetMessageHook, nullptr, ::GetCurrentThreadId());
    int result;
    try {
        result = CDialog::RunModalLoop(dwFlags);
    } catch (...) {
        if (--t_modalDepth == 0 && t_modelessHook) {
            ::UnhookWindowsHookEx(t_modelessHook);
            t_modelessHook = nullptr;
        }
        throw;
    }
    if (--t_modalDepth == 0 && t_modelessHook) {
        ::UnhookWindowsHookEx(t_modelessHook);
        t_modelessHook = nullptr;
    }
    return result;
}

void CFlgDialog::EndDialog(int nResult) { CDialog::EndDialog(nResult); }

CString CFlgDialog::DialogCaptionW() const
{
    CString caption;
    if (m_hWnd)
        GetWindowText(caption);
    return caption;
}

// ---- creation and initialisation

int CFlgDialog::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CDialog::OnCreate(lpCreateStruct) == -1)
        return -1;
    LoadDlgCfg();
    m_nCreateHeight = lpCreateStruct ? lpCreateStruct->cy : 0;
    return 0;
}

BOOL CFlgDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_bSphereMenuSet)
        DwmDisableRendering(m_hWnd);
    if (GetStyle() & WS_POPUP)
        PostMessage(VNX_WM_INITIAL_INFO);
    CRect client;
    GetClientRect(&client);
    m_nLastClientWidth = client.Width();
    m_nLastClientHeight = client.Height();
    m_nBandBottom = client.Height();
    if (m_nColorWindowBkgnd && m_nColorWindowBkgnd != 0xFFFFFFFF) {
        if (CWnd* pBand = GetDlgItem(static_cast<int>(m_nColorWindowBkgnd))) {
            pBand->ShowWindow(SW_HIDE);
            CRect band;
            pBand->GetWindowRect(&band);
            m_nBandBottom = band.Height();
        }
    }
    if (m_strHelpTopic.IsEmpty()) {
        SetDlgItemText(IDHELP, L"Brak pomocy");
        SetDlgItemText(0xE146, L"Brak pomocy");
    } else {
        (new CTavHelpPlugin)->Init(m_hWnd, CTavHelpPlugin::DefaultHelpFile(), m_strHelpTopic.GetString());
    }
    if (m_spSkin) {
        HICON hIcon = nullptr;
        if (SUCCEEDED(m_spSkin->GetIcon(static_cast<LONG>(m_nIconId), &hIcon)) && hIcon)
            SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(hIcon));
    }
    SubclassControls();
    LoadData();
    if (m_bReadOnly)
        SetCtrlsReadOnly(TRUE);
    AddFlexConstraints();
    m_flexPlugin.SetAutoDelete(FALSE);
    m_flexPlugin.Install(m_hWnd, m_bShowGrip);
    m_bModifiedNoCheck = 0;
    return TRUE;
}

LRESULT CFlgDialog::OnInitialInfo(WPARAM, LPARAM)
{
    LPCSTR text = GetInfoText();
    if (text && *text)
        TipMsgBox(m_hWnd, GetInfoTitle(), text, GetInfoType(), nullptr);
    return 0;
}

void CFlgDialog::OnDestroy()
{
    SaveDlgCfg();
    CDialog::OnDestroy();
    if (m_wndErrors.GetSafeHwnd() && ::IsWindow(m_wndErrors.GetSafeHwnd()))
        m_wndErrors.DestroyWindow();
}

void CFlgDialog::OnClose() { CDialog::OnClose(); }

BOOL CFlgDialog::CreateOnDialogItem(HWND hParent, UINT nItemId)
{
    HWND hPlaceholder = ::GetDlgItem(hParent, static_cast<int>(nItemId));
    if (!CDialog::Create(m_lpszTemplateName, CWnd::FromHandle(hParent)))
        return FALSE;
    SetDlgCtrlID(static_cast<int>(nItemId));
    if (hPlaceholder) {
        CRect r;
        ::GetWindowRect(hPlaceholder, &r);
        ::MapWindowPoints(nullptr, hParent, reinterpret_cast<POINT*>(&r), 2);
        ::SetWindowPos(m_hWnd, hPlaceholder, r.left, r.top, r.Width(), r.Height(), SWP_NOACTIVATE);
        ::DestroyWindow(hPlaceholder);
    }
    return TRUE;
}

// ---- data cycle

void CFlgDialog::LoadData()
{
    if (m_pErrors)
        m_pErrors->RemoveAll();
    CFlgDataExchange dx(m_pErrors, m_hWnd, reinterpret_cast<const char*>(m_lpszTemplateName), false);
    const int saved = m_bModifiedNoCheck;
    m_bModifiedNoCheck = 1;
    try {
        OnLoadData(dx);
    } catch (...) {
        m_bModifiedNoCheck = saved;
        throw;
    }
    m_bModifiedNoCheck = saved;
}

void CFlgDialog::SaveData()
{
    if (m_pErrors)
        m_pErrors->RemoveAll();
    CFlgDataExchange dx(m_pErrors, m_hWnd, reinterpret_cast<const char*>(m_lpszTemplateName), true);
    OnSaveData(dx);
}

BOOL CFlgDialog::HandleApply()
{
    if (!UpdateData(TRUE))
        return FALSE;
    SaveData();
    if (!HasErrors()) {
        if (m_bSkipUpdate)
            return TRUE;
        return BeforeUpdate() && OnUpdate() >= 0;
    }
    ShowErrors();
    AddErrorsToToolWnd();
    return FALSE;
}

void CFlgDialog::HandleOK()
{
    if (!m_bIgnoreOK && HandleApply())
        EndDialog(IDOK);
}

void CFlgDialog::HandleCancel()
{
    if (m_bIgnoreCancel)
        return;
    if (!m_bReadOnly && m_bModified) {
        const int answer = ::MessageBoxW(m_hWnd, varnex::Wide(kSaveQuestion).c_str(), DialogCaptionW().GetString(),
                                         MB_YESNOCANCEL | MB_ICONQUESTION);
        if (answer == IDCANCEL)
            return;
        if (answer == IDYES) {
            HandleOK();
            return;
        }
    }
    UndoData();
    EndDialog(IDCANCEL);
}

void CFlgDialog::OnOK() { HandleOK(); }
void CFlgDialog::OnCancel() { HandleCancel(); }
void CFlgDialog::OnApplyCommand() { OnApply(); }
void CFlgDialog::OnRefreshCommand() { OnRefreshDlg(); }

// ---- modification tracking

void CFlgDialog::SetCtrlIdsForModified(CTRL_ID_TO_CMD* pTable, int nCount)
{
    for (int i = 0; pTable && i < nCount; ++i)
        AddCtrlIdForModified(pTable[i]);
}

void CFlgDialog::AddCtrlIdForModified(CTRL_ID_TO_CMD& entry)
{
    CTavUIntArray* arr = m_mapCtrlIdsForModified.GetOrAdd(entry.nCtrlId);
    for (INT_PTR i = 0; i < arr->GetSize(); ++i)
        if (arr->GetAt(i) == entry.nCode)
            return;
    arr->Add(entry.nCode);
}

void CFlgDialog::RemoveCtrlIdForModified(CTRL_ID_TO_CMD& entry)
{
    CTavUIntArray* arr = m_mapCtrlIdsForModified.Lookup(entry.nCtrlId);
    if (!arr)
        return;
    for (INT_PTR i = 0; i < arr->GetSize(); ++i) {
        if (arr->GetAt(i) == entry.nCode) {
            arr->RemoveAt(i);
            break;
        }
    }
    if (arr->GetSize() == 0)
        m_mapCtrlIdsForModified.Remove(entry.nCtrlId);
}

void CFlgDialog::CheckIfModified(UINT nCtrlId, UINT nCode)
{
    if (m_bModifiedNoCheck)
        return;
    CTavUIntArray* arr = m_mapCtrlIdsForModified.Lookup(nCtrlId);
    if (!arr)
        return;
    for (INT_PTR i = 0; i < arr->GetSize(); ++i) {
        if (arr->GetAt(i) == nCode) {
            SetModified(TRUE);
            return;
        }
    }
}

BOOL CFlgDialog::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    const BOOL result = CDialog::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    if (nCode >= 0 && !pHandlerInfo)
        CheckIfModified(nID, static_cast<UINT>(nCode) & 0xFFFF);
    return result;
}

void CFlgDialog::SetModified(BOOL bModified)
{
    m_bModified = bModified ? 1 : 0;
    if (bModified)
        OnModified();
    if (m_hWnd && (GetStyle() & WS_CHILD)) {
        if (HWND hParent = ::GetParent(m_hWnd))
            ::SendMessageW(hParent, VNX_WM_CHILD_MODIFIED, static_cast<WPARAM>(m_bModified),
                           reinterpret_cast<LPARAM>(m_hWnd));
    }
}

LRESULT CFlgDialog::OnChildModified(WPARAM wParam, LPARAM)
{
    if (!m_bModifiedNoCheck)
        SetModified(static_cast<BOOL>(wParam));
    return 0;
}

// ---- read-only

void CFlgDialog::AddCtrlNoDisable(UINT* pIds, int nCount)
{
    for (int i = 0; pIds && i < nCount; ++i)
        m_arrCtrlNoDisable.Add(pIds[i]);
}

BOOL CFlgDialog::OnSetCtrlsReadOnly(CWnd* pCtrl)
{
    const UINT id = static_cast<UINT>(pCtrl->GetDlgCtrlID());
    for (INT_PTR i = 0; i < m_arrCtrlNoDisable.GetSize(); ++i)
        if (m_arrCtrlNoDisable[i] == id)
            return FALSE;
    return TRUE;
}

void CFlgDialog::SetCtrlsReadOnly(BOOL bReadOnly)
{
    for (HWND h = ::GetWindow(m_hWnd, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT)) {
        const CStringA cls = ClassName(h);
        CWnd* pCtrl = CWnd::FromHandle(h);
        if (cls.CompareNoCase("#32770") == 0)
            continue;
        if (cls.CompareNoCase("Static") == 0) {
            ::EnableWindow(h, bReadOnly ? !OnSetCtrlsReadOnly(pCtrl) : TRUE);
            continue;
        }
        if (::SendMessageW(h, EM_SETREADONLY, static_cast<WPARAM>(bReadOnly), 0))
            continue;
        if (::SendMessageW(h, VNX_WM_SET_READONLY, static_cast<WPARAM>(bReadOnly), 0))
            continue;
        if (OnSetCtrlsReadOnly(pCtrl))
            ::EnableWindow(h, !bReadOnly);
    }
    // Made editable again too, the buttons stay as a read-only dialog has them.
    if (CWnd* pOk = GetDlgItem(IDOK))
        pOk->ShowWindow(SW_HIDE);
    if (CWnd* pCancel = GetDlgItem(IDCANCEL))
        pCancel->SetWindowText(L"Zamknij");
}

// ---- errors

HWND CFlgDialog::OwnerWindow(LPCSTR pszOwner)
{
    if (!pszOwner || reinterpret_cast<LPCWSTR>(pszOwner) == m_lpszTemplateName)
        return m_hWnd;
    HWND h = FindDescendant(m_hWnd, static_cast<UINT>(reinterpret_cast<UINT_PTR>(pszOwner)));
    return h ? h : m_hWnd;
}

void CFlgDialog::SendErrorMsgToCtrl(FLG_OBJECT_ERROR_INFO& info)
{
    HWND hOwner = OwnerWindow(OwnerOf(info));
    const CStringA title = ToNarrow(info.strTitle), message = ToNarrow(info.strMessage);
    if (info.nCtrlID <= 0 && hOwner == m_hWnd) {
        TipMsgBox(m_hWnd, title.GetString(), message.GetString(), MB_ICONERROR, nullptr);
        return;
    }
    HWND hCtrl = ::GetDlgItem(hOwner, info.nCtrlID);
    if (!hCtrl) {
        TipMsgBox(m_hWnd, title.GetString(), message.GetString(), MB_ICONERROR, nullptr);
        return;
    }
    ::SendMessageW(hCtrl, VNX_WM_INFO_SHOW, 1, 0);
    VNX_INFO_DATA data = {title.GetString(), message.GetString(), static_cast<WORD>(info.nIcon)};
    ::SendMessageW(hCtrl, VNX_WM_INFO_SETDATA, 0, reinterpret_cast<LPARAM>(&data));
}

void CFlgDialog::IndicateErrorControl(LPCSTR pszOwner, HWND hOwner, UINT nCtrlId)
{
    if (pszOwner && reinterpret_cast<LPCWSTR>(pszOwner) != m_lpszTemplateName)
        hOwner = FindDescendant(m_hWnd, static_cast<UINT>(reinterpret_cast<UINT_PTR>(pszOwner)));
    if (!hOwner)
        hOwner = m_hWnd;
    HWND hCtrl = nCtrlId ? ::GetDlgItem(hOwner, static_cast<int>(nCtrlId)) : nullptr;
    if (!hCtrl)
        return;
    if (::GetFocus() != hCtrl && ::IsWindowEnabled(hCtrl))
        ::SetFocus(hCtrl);
    else
        ::SendMessageW(hCtrl, VNX_WM_INFO_BALLOON, 1, 0);
}

void CFlgDialog::ShowErrors()
{
    RemoveErrors();
    if (!HasErrors())
        return;
    LPCSTR firstOwner = nullptr;
    HWND firstWnd = m_hWnd;
    UINT firstCtrl = 0;
    bool found = false;
    for (INT_PTR i = 0; i < m_pErrors->GetSize(); ++i) {
        FLG_OBJECT_ERROR_INFO& info = m_pErrors->ElementAt(i);
        SendErrorMsgToCtrl(info);
        if (!found && info.nCtrlID > 0) {
            found = true;
            firstOwner = OwnerOf(info);
            firstWnd = info.hOwnerWnd;
            firstCtrl = static_cast<UINT>(info.nCtrlID);
        }
    }
    IndicateErrorControl(firstOwner, firstWnd, firstCtrl);
}

void CFlgDialog::RemoveErrorsFromWnd(HWND hWnd)
{
    ::SendMessageW(hWnd, VNX_WM_INFO_SHOW, 0, 0);
    ::SendMessageW(hWnd, VNX_WM_INFO_BALLOON, 0, 0);
    for (HWND h = ::GetWindow(hWnd, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT)) {
        if (IsDialogClass(h)) {
            RemoveErrorsFromWnd(h);
            continue;
        }
        ::SendMessageW(h, VNX_WM_INFO_SHOW, 0, 0);
        ::SendMessageW(h, VNX_WM_INFO_BALLOON, 0, 0);
    }
}

void CFlgDialog::RemoveErrors()
{
    RemoveErrorsFromWnd(m_hWnd);
    RemoveErrorsFromToolWnd();
}

BOOL CFlgDialog::CanShowErrorsWnd() { return m_hWnd && (GetStyle() & WS_POPUP) && !m_bNoErrorsWnd; }

void CFlgDialog::RemoveErrorsFromToolWnd()
{
    if (CanShowErrorsWnd() && m_wndErrors.GetSafeHwnd())
        m_wndErrors.GetListBox().ResetContent();
}

void CFlgDialog::AddErrorsToToolWnd()
{
    if (!CanShowErrorsWnd() || !m_wndErrors.GetSafeHwnd() || !m_pErrors)
        return;
    for (INT_PTR i = 0; i < m_pErrors->GetSize(); ++i) {
        std::wstring text = m_pErrors->GetAt(i).strMessage.GetString();
        for (size_t p; (p = text.find(L"\r\n")) != std::wstring::npos;)
            text.erase(p, 2);
        text.erase(std::remove(text.begin(), text.end(), L'\n'), text.end());
        m_wndErrors.GetListBox().AddString(text.c_str());
    }
}

void CFlgDialog::ToggleErrorsWnd()
{
    if (!CanShowErrorsWnd())
        return;
    if (!m_wndErrors.GetSafeHwnd()) {
        CRect dlg;
        GetWindowRect(&dlg);
        const CRect r(dlg.left, dlg.bottom, dlg.right, dlg.bottom + 100);
        if (m_wndErrors.Create("Błędy", r, this, CErrorsWnd::m_nID)) {
            AddErrorsToToolWnd();
            m_wndErrors.ShowWindow(SW_SHOWNOACTIVATE);
        }
        return;
    }
    if (m_wndErrors.IsWindowVisible())
        m_wndErrors.DestroyWindow();
    else
        m_wndErrors.ShowWindow(SW_SHOWNOACTIVATE);
}

CFlgDialog::DockEdge CFlgDialog::GetErrorsWndDockEdge(CPoint& ptOrigin)
{
    if (!m_wndErrors.GetSafeHwnd())
        return dockNone;
    CRect dlg, err;
    GetWindowRect(&dlg);
    m_wndErrors.GetWindowRect(&err);
    POINT cursor;
    ::GetCursorPos(&cursor);
    const CPoint test(cursor.x, err.top);
    constexpr int k = 25;
    if (CRect(dlg.left, dlg.bottom - k, dlg.right, dlg.bottom + k).PtInRect(test)) {
        ptOrigin = CPoint(dlg.left, dlg.bottom);
        return dockBottom;
    }
    if (CRect(dlg.left - k, dlg.top, dlg.left + k, dlg.bottom).PtInRect(test)) {
        ptOrigin = CPoint(dlg.left - err.Width(), dlg.top);
        return dockLeft;
    }
    if (CRect(dlg.left, dlg.top - k, dlg.right, dlg.top + k).PtInRect(test)) {
        ptOrigin = CPoint(dlg.left, dlg.top - err.Height());
        return dockTop;
    }
    if (CRect(dlg.right - k, dlg.top, dlg.right + k, dlg.bottom).PtInRect(test)) {
        ptOrigin = CPoint(dlg.right, dlg.top);
        return dockRight;
    }
    return dockNone;
}

void CFlgDialog::DockErrorsWnd()
{
    CPoint origin;
    m_nErrorsDockEdge = GetErrorsWndDockEdge(origin);
    if (m_nErrorsDockEdge != dockNone)
        m_wndErrors.SetWindowPos(nullptr, origin.x, origin.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CFlgDialog::OnErrorsWndMoved(WPARAM, LPARAM)
{
    if (CanShowErrorsWnd() && m_wndErrors.GetSafeHwnd())
        DockErrorsWnd();
    return 0;
}

LRESULT CFlgDialog::OnErrorsWndDblClk(WPARAM wParam, LPARAM)
{
    const INT_PTR index = static_cast<int>(wParam);
    if (!CanShowErrorsWnd() || !m_pErrors || index < 0 || index >= m_pErrors->GetSize())
        return 0;
    const FLG_OBJECT_ERROR_INFO& info = m_pErrors->GetAt(index);
    IndicateErrorControl(OwnerOf(info), info.hOwnerWnd, static_cast<UINT>(info.nCtrlID));
    return 0;
}

void CFlgDialog::FollowWithErrorsWnd()
{
    if (!m_wndErrors.GetSafeHwnd())
        return;
    CRect dlg, err;
    GetWindowRect(&dlg);
    m_wndErrors.GetWindowRect(&err);
    CPoint to;
    switch (m_nErrorsDockEdge) {
    case dockBottom: to = CPoint(dlg.left, dlg.top + dlg.Height()); break;
    case dockLeft: to = CPoint(dlg.left - err.Width(), dlg.top); break;
    case dockTop: to = CPoint(dlg.left, dlg.top - err.Height()); break;
    case dockRight: to = CPoint(dlg.left + dlg.Width(), dlg.top); break;
    default: return;
    }
    m_wndErrors.SetWindowPos(nullptr, to.x, to.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CFlgDialog::OnWindowPosChanged(WINDOWPOS* lpwndpos)
{
    CDialog::OnWindowPosChanged(lpwndpos);
    FollowWithErrorsWnd();
}

// ---- fonts and colours

void CFlgDialog::SetBold(UINT nId) { SendDlgItemMessage(static_cast<int>(nId), WM_SETFONT, reinterpret_cast<WPARAM>(CTavStock::GetFont(1)), TRUE); }

void CFlgDialog::SetBold(UINT* pIds, UINT nCount)
{
    for (UINT i = 0; pIds && i < nCount; ++i)
        SetBold(pIds[i]);
}

void CFlgDialog::SetNormalFont(UINT nId)
{
    SendDlgItemMessage(static_cast<int>(nId), WM_SETFONT, reinterpret_cast<WPARAM>(CTavStock::GetFont(0)), TRUE);
}

void CFlgDialog::SetNormalFont(UINT* pIds, UINT nCount)
{
    for (UINT i = 0; pIds && i < nCount; ++i)
        SetNormalFont(pIds[i]);
}

void CFlgDialog::SetBoldForPrevious(UINT nId)
{
    HWND hCtrl = ::GetDlgItem(m_hWnd, static_cast<int>(nId));
    if (HWND hPrev = hCtrl ? ::GetWindow(hCtrl, GW_HWNDPREV) : nullptr)
        ::SendMessageW(hPrev, WM_SETFONT, reinterpret_cast<WPARAM>(CTavStock::GetFont(1)), TRUE);
}

void CFlgDialog::SetBkgndColor(COLORREF clr)
{
    m_clrBkgnd = clr;
    m_bBkgndColor = true;
}

BOOL CFlgDialog::OnEraseBkgnd(CDC* pDC)
{
    CRect client;
    GetClientRect(&client);
    if (m_bBkgndColor) {
        pDC->FillSolidRect(&client, m_clrBkgnd);
        return TRUE;
    }
    const BOOL r = CDialog::OnEraseBkgnd(pDC);
    if (m_nColorWindowBkgnd) {
        const int k = CHookSupp::GetVisualStyle(m_hWnd) == TAV_VS_FLAT ? 0 : 17;
        const bool whole = m_nColorWindowBkgnd == 0xFFFFFFFF;
        CRect band = client;
        if (!whole)
            band.bottom = m_nBandBottom;
        HDC hdc = pDC->GetSafeHdc();
        HGDIOBJ oldBrush = ::SelectObject(hdc, CTavStock::GetColorBrush(k));
        HGDIOBJ oldPen = ::SelectObject(hdc, CTavStock::GetColorPen(whole ? k : 16));
        ::Rectangle(hdc, band.left, band.top, band.right, band.bottom);
        ::SelectObject(hdc, oldPen);
        ::SelectObject(hdc, oldBrush);
    }
    return r;
}

HBRUSH CFlgDialog::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    const bool enabled = pWnd && pWnd->IsWindowEnabled();
    if (m_bBkgndColor) {
        if (nCtlColor != CTLCOLOR_STATIC)
            return CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
        if (!m_brBkgnd.GetSafeHandle())
            m_brBkgnd.CreateSolidBrush(m_clrBkgnd);
        pDC->SetBkColor(m_clrBkgnd);
        pDC->SetTextColor(enabled ? CTavStock::GetColor(19) : ::GetSysColor(COLOR_GRAYTEXT));
        return static_cast<HBRUSH>(m_brBkgnd.GetSafeHandle());
    }
    const bool groupBox = nCtlColor == CTLCOLOR_BTN && pWnd &&
                          (pWnd->GetStyle() & 0x7) == BS_GROUPBOX;
    if (m_nColorWindowBkgnd && (nCtlColor == CTLCOLOR_STATIC || groupBox)) {
        const int k = CHookSupp::GetVisualStyle(m_hWnd) == TAV_VS_FLAT ? 0 : 17;
        pDC->SetBkColor(CTavStock::GetColor(k));
        pDC->SetTextColor(enabled ? CTavStock::GetColor(19) : ::GetSysColor(COLOR_GRAYTEXT));
        return CTavStock::GetColorBrush(k);
    }
    return CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
}

void CFlgDialog::OnSize(UINT nType, int cx, int cy)
{
    CDialog::OnSize(nType, cx, cy);
    m_rcSphereMenu.SetRectEmpty();
    int newBottom = m_nBandBottom;
    if (m_nColorWindowBkgnd && m_nColorWindowBkgnd != 0xFFFFFFFF)
        newBottom = m_nBandBottom - m_nLastClientHeight + cy;
    const CRect vert(std::min(m_nLastClientWidth, cx) - 1, 0, std::max(m_nLastClientWidth, cx), cy);
    InvalidateRect(&vert, FALSE);
    const CRect horz(0, std::min(m_nBandBottom, newBottom) - 1, cx, std::max(m_nBandBottom, newBottom));
    InvalidateRect(&horz, TRUE);
    m_nBandBottom = newBottom;
    m_nLastClientHeight = cy;
    m_nLastClientWidth = cx;
}

// ---- menus and tooltips

void CFlgDialog::OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu)
{
    if (bSysMenu || !pPopupMenu) {
        CDialog::OnInitMenuPopup(pPopupMenu, nIndex, bSysMenu);
        return;
    }
    SendMessage(WM_CANCELMODE);
    CCmdUI state;
    state.m_pMenu = pPopupMenu;
    state.m_nIndexMax = static_cast<UINT>(pPopupMenu->GetMenuItemCount());
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex) {
        state.m_nID = pPopupMenu->GetMenuItemID(static_cast<int>(state.m_nIndex));
        if (state.m_nID == 0)
            continue;
        if (state.m_nID == static_cast<UINT>(-1)) {
            // A nested popup: its first item's command stands for it.
            CMenu* pSub = pPopupMenu->GetSubMenu(static_cast<int>(state.m_nIndex));
            if (!pSub || (state.m_nID = pSub->GetMenuItemID(0)) == 0 || state.m_nID == static_cast<UINT>(-1))
                continue;
            state.m_pSubMenu = pSub;
        } else {
            state.m_pSubMenu = nullptr;
        }
        state.DoUpdate(this, FALSE);
    }
    m_menuXP.SetWinXPStyle(pPopupMenu->GetSafeHmenu(), m_hWnd);
}

void CFlgDialog::OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    if (lpMeasureItemStruct && lpMeasureItemStruct->CtlType == ODT_MENU && m_menuXP.OnMeasureItem(lpMeasureItemStruct))
        return;
    CDialog::OnMeasureItem(nIDCtl, lpMeasureItemStruct);
}

void CFlgDialog::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    if (lpDrawItemStruct && lpDrawItemStruct->CtlType == ODT_MENU && m_menuXP.OnDrawItem(lpDrawItemStruct))
        return;
    CDialog::OnDrawItem(nIDCtl, lpDrawItemStruct);
}

LRESULT CFlgDialog::OnMenuChar(UINT nChar, UINT nFlags, CMenu* pMenu)
{
    if (pMenu && CMenuXP::IsOwnerDrawn(pMenu->GetSafeHmenu()))
        return m_menuXP.OnMenuChar(nChar, nFlags, pMenu->GetSafeHmenu());
    return CDialog::OnMenuChar(nChar, nFlags, pMenu);
}

BOOL CFlgDialog::OnToolTipText(UINT, NMHDR* pNMHDR, LRESULT* pResult)
{
    auto* pW = reinterpret_cast<NMTTDISPINFOW*>(pNMHDR);
    auto* pA = reinterpret_cast<NMTTDISPINFOA*>(pNMHDR);
    UINT_PTR id = pNMHDR->idFrom;
    const UINT flags = pNMHDR->code == TTN_NEEDTEXTW ? pW->uFlags : pA->uFlags;
    if (flags & TTF_IDISHWND)
        id = static_cast<UINT_PTR>(::GetDlgCtrlID(reinterpret_cast<HWND>(id)));
    if (id == 0)
        return FALSE;
    char buffer[256] = {};
    if (LoadStringA(AfxGetResourceHandle(), static_cast<UINT>(id), buffer, sizeof buffer) <= 0)
        return FALSE;
    const char* newline = std::strchr(buffer, '\n');
    const std::string tip = newline ? std::string(newline + 1) : std::string();
    if (pNMHDR->code == TTN_NEEDTEXTW) {
        std::wstring w = varnex::Wide(tip.c_str());
        w.resize(std::min<size_t>(w.size(), 79));
        std::wcscpy(pW->szText, w.c_str());
    } else {
        std::string n = tip;
        varnex::TruncateUtf8(n, 79);
        std::strcpy(pA->szText, n.c_str());
    }
    *pResult = 0;
    ::SetWindowPos(pNMHDR->hwndFrom, HWND_TOP, 0, 0, 0, 0, SWP_NOACTIVATE | SWP_NOSIZE | SWP_NOMOVE);
    return TRUE;
}

void CFlgDialog::OnHelpCommand() { SendMessage(WM_COMMANDHELP); }

LRESULT CFlgDialog::OnCommandHelp(WPARAM, LPARAM) { return Default(); }

void CFlgDialog::LoadAcceleratorsTable(UINT nId)
{
    m_hAccel = ::LoadAcceleratorsW(AfxGetResourceHandle(), MAKEINTRESOURCEW(nId));
}

// ---- keys

BOOL CFlgDialog::PreTranslateMessage(MSG* pMsg)
{
    const bool keyboard = pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST;
    if (keyboard && m_hAccel && ::TranslateAcceleratorW(m_hWnd, m_hAccel, pMsg))
        return TRUE;
    const bool popup = (GetStyle() & WS_POPUP) != 0;
    if (popup && !m_bNoErrorsWnd && pMsg->message == WM_KEYDOWN) {
        const bool shift = ::GetKeyState(VK_SHIFT) < 0, ctrl = ::GetKeyState(VK_CONTROL) < 0,
                   alt = ::GetKeyState(VK_MENU) < 0;
        if (pMsg->wParam == 'R' && ctrl && shift && !alt) {
            ToggleErrorsWnd();
            return TRUE;
        }
    }
    if (popup && !m_bNoErrorsWnd && (pMsg->message == WM_KEYDOWN || pMsg->message == WM_SYSKEYDOWN) &&
        pMsg->wParam == VK_F10 && m_bSphereMenuSet && ::GetKeyState(VK_SHIFT) >= 0 &&
        ::GetKeyState(VK_CONTROL) >= 0 && ::GetKeyState(VK_MENU) >= 0) {
        ShowSphereMenu();
        return TRUE;
    }
    if (CWnd::PreTranslateMessage(pMsg))
        return TRUE;
    if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_ESCAPE || pMsg->wParam == VK_CANCEL)) {
        if ((::GetWindowLongW(pMsg->hwnd, GWL_STYLE) & ES_MULTILINE) &&
            ClassName(pMsg->hwnd).CompareNoCase("Edit") == 0) {
            HWND hCancel = ::GetDlgItem(m_hWnd, IDCANCEL);
            if (!hCancel || ::IsWindowEnabled(hCancel)) {
                PostMessage(WM_COMMAND, IDCANCEL, 0);
                return TRUE;
            }
        }
    }
    if (!popup) {
        if (CFrameWnd* pFrame = GetParentFrame())
            if (pFrame->PreTranslateMessage(pMsg))
                return TRUE;
        if (!IsWindowEnabled() || (GetExStyle() & WS_EX_CONTROLPARENT))
            return FALSE;
    }
    return PreTranslateInput(pMsg);
}

// ---- layout persistence

void CFlgDialog::SetDataForCfgSave(IFlgDataFactoryPtr spFactory, LPCSTR pszSection, LONG nService)
{
    if (!spFactory)
        return;
    IDispatch* pConn = nullptr;
    if (SUCCEEDED(spFactory->GetConnection(&pConn)) && pConn) {
        IDispatchPtr spConn(pConn, false);
        spConn.QueryInterface(__uuidof(_Connection), &m_spCfgConnection);
    }
    IFlgLoginInfoPtr spLogin;
    if (SUCCEEDED(spFactory.QueryInterface(__uuidof(IFlgLoginInfo), &spLogin)) && spLogin) {
        LONG id = 0;
        if (SUCCEEDED(spLogin->GetOperatorId(&id)))
            m_nCfgUser = id;
    }
    m_strCfgSection = pszSection ? pszSection : "";
    m_nCfgService = nService;
}

BOOL CFlgDialog::LoadDlgCfg(IStreamPtr, LONG) { return TRUE; }
BOOL CFlgDialog::SaveDlgCfg(IStreamPtr) { return FALSE; }

BOOL CFlgDialog::LoadDlgCfg()
{
    const CStringW query =
        MakeSQLForViewCfg(varnex::Wide(m_strCfgSection.GetString()).c_str(), m_nCfgUser, m_nCfgService);
    if (query.IsEmpty())
        return TRUE;
    try {
        _RecordsetPtr rs;
        if (FAILED(rs.CreateInstance(__uuidof(Recordset))) || !m_spCfgConnection)
            return FALSE;
        rs->PutCursorLocation(adUseClient);
        if (FAILED(rs->raw_Open(_variant_t(query.GetString()),
                                _variant_t(static_cast<IDispatch*>(m_spCfgConnection.GetInterfacePtr())),
                                adOpenForwardOnly, adLockReadOnly, adCmdText)))
            return FALSE;
        LONG version = m_nCfgVersion;
        IStreamPtr data, filters;
        if (!(rs->GetBOF() && rs->GetadoEOF())) {
            StreamFromRs(data, rs, L"vwcg_Data");
            StreamFromRs(filters, rs, L"vwcg_FiltersData");
            if (data) {
                LARGE_INTEGER zero{};
                data->Seek(zero, STREAM_SEEK_SET, nullptr);
                ULONG read = 0;
                LONG stored = 0;
                if (SUCCEEDED(data->Read(&stored, sizeof stored, &read)) && read == sizeof stored)
                    version = stored;
            }
        }
        rs->Close();
        LoadCustomFiltersCfg(filters);
        return LoadDlgCfg(data, version);
    } catch (const _com_error&) {
        return FALSE;
    }
}

void CFlgDialog::SaveDlgCfg()
{
    IStream* pData = nullptr;
    IStream* pFilters = nullptr;
    if (FAILED(CreateStreamOnHGlobal(nullptr, TRUE, &pData)))
        return;
    IStreamPtr data(pData, false);
    if (FAILED(CreateStreamOnHGlobal(nullptr, TRUE, &pFilters)))
        return;
    IStreamPtr filters(pFilters, false);
    SaveCustomFiltersCfg(filters);
    ULONG written = 0;
    data->Write(&m_nCfgVersion, sizeof m_nCfgVersion, &written);
    if (!SaveDlgCfg(data))
        return;
    const CStringW query =
        MakeSQLForViewCfg(varnex::Wide(m_strCfgSection.GetString()).c_str(), m_nCfgUser, m_nCfgService);
    if (query.IsEmpty() || !m_spCfgConnection)
        return;
    try {
        _RecordsetPtr rs;
        if (FAILED(rs.CreateInstance(__uuidof(Recordset))))
            return;
        rs->PutCursorLocation(adUseClient);
        rs->Open(_variant_t(query.GetString()), _variant_t(static_cast<IDispatch*>(m_spCfgConnection.GetInterfacePtr())),
                 adOpenKeyset, adLockOptimistic, adCmdText);
        FieldsPtr fields = rs->GetFields();
        if (rs->GetBOF() && rs->GetadoEOF()) {
            rs->AddNew();
            fields->GetItem(_variant_t(L"vwcg_Section"))
                ->PutValue(_variant_t(varnex::Wide(m_strCfgSection.GetString()).c_str()));
            fields->GetItem(_variant_t(L"vwcg_User"))->PutValue(_variant_t(m_nCfgUser));
            fields->GetItem(_variant_t(L"vwcg_Service"))->PutValue(_variant_t(m_nCfgService));
        } else {
            rs->MoveFirst();
        }
        StreamToRs(data, rs, L"vwcg_Data");
        StreamToRs(filters, rs, L"vwcg_FiltersData");
        rs->Update();
        rs->Close();
    } catch (const _com_error&) {
        // A dialog always closes, its layout stored or not.
    }
}

// ---- sphere menu

void CFlgDialog::SetSphereMenu(const CMenu& menu)
{
    if (m_sphereMenu.GetSafeHmenu())
        m_sphereMenu.DestroyMenu();
    if (!m_sphereMenu.CreatePopupMenu())
        return;
    VnxInsertMenu(m_sphereMenu.GetSafeHmenu(), 0, menu.GetSafeHmenu());
    m_bSphereMenuSet = true;
}

CRect CFlgDialog::CalcSphereMenuRect()
{
    CRect window, client;
    GetWindowRect(&window);
    GetClientRect(&client);
    ClientToScreen(&client);
    const int captionHeight = client.top - window.top;
    CWindowDC dc(this);
    const CSize text = dc.GetTextExtent(CString(kSphereTextW));
    CRect r;
    r.right = window.Width() - 40;
    if (GetStyle() & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX))
        r.right -= 2 * (captionHeight + 1);
    r.left = r.right - text.cx - 10;
    r.top = 5;
    r.bottom = captionHeight - 3 + (CVisualStylesXP::IsAppThemed() ? -1 : 1);
    return r;
}

CRect CFlgDialog::SphereMenuRect()
{
    if (m_rcSphereMenu.IsRectEmpty())
        m_rcSphereMenu = CalcSphereMenuRect();
    return m_rcSphereMenu;
}

void CFlgDialog::DrawRoundRectangle(CDC& dc, int x, int y, int cx, int cy, int nTopPart, int nRadius)
{
    Gdiplus::Graphics g(dc.GetSafeHdc());
    g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    qxDrawRoundRectangle(g, x, y, cx, cy, nTopPart, nRadius);
}

void CFlgDialog::DrawSphereMenuButton()
{
    if (!m_bSphereMenuSet || !m_hWnd)
        return;
    CWindowDC dc(this);
    const CRect r = SphereMenuRect();
    if (CVisualStylesXP::IsAppThemed()) {
        DrawRoundRectangle(dc, r.left, r.top, r.Width(), r.Height(), 9, 10);
        const int size = std::max(10, r.Height() * 6 / 10);
        qxDrawTextPixels(dc.GetSafeHdc(), kSphereTextW, r, size, DT_CENTER | DT_VCENTER,
                         m_nSphereState ? RGB(253, 227, 137) : ::GetSysColor(COLOR_CAPTIONTEXT), 0, L"Trebuchet MS");
        return;
    }
    COLORREF fill = ::GetSysColor(COLOR_3DFACE);
    if (m_nSphereState == 1)
        fill = BlendColors(::GetSysColor(COLOR_GRADIENTACTIVECAPTION), 0xFFFFFFFF, 50);
    else if (m_nSphereState == 2)
        fill = ::GetSysColor(COLOR_GRADIENTACTIVECAPTION);
    HDC hdc = dc.GetSafeHdc();
    {
        CPenDC pen(hdc, ::GetSysColor(COLOR_WINDOWTEXT));
        CBrushDC brush(hdc, fill);
        ::RoundRect(hdc, r.left, r.top, r.right, r.bottom, 5, 5);
    }
    HGDIOBJ oldFont = ::SelectObject(hdc, ::GetStockObject(ANSI_VAR_FONT));
    const int oldMode = ::SetBkMode(hdc, TRANSPARENT);
    RECT t = r;
    ::DrawTextW(hdc, kSphereTextW, -1, &t, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    ::SetBkMode(hdc, oldMode);
    ::SelectObject(hdc, oldFont);
}

void CFlgDialog::ShowSphereMenu()
{
    if (!m_bSphereMenuSet)
        return;
    m_nSphereState = 2;
    DrawSphereMenuButton();
    CRect window;
    GetWindowRect(&window);
    const CRect r = SphereMenuRect();
    const UINT cmd = static_cast<UINT>(::TrackPopupMenu(m_sphereMenu.GetSafeHmenu(), TPM_RETURNCMD,
                                                         window.left + r.left, window.top + r.bottom + 2, 0, m_hWnd,
                                                         nullptr));
    SetWindowPos(nullptr, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_nSphereState = 0;
    DrawSphereMenuButton();
    if (cmd)
        OnSphereMenu(cmd);
}

LRESULT CFlgDialog::OnNcHitTest(CPoint point)
{
    if (m_bSphereMenuSet) {
        CRect window;
        GetWindowRect(&window);
        if (SphereMenuRect().PtInRect(CPoint(point.x - window.left, point.y - window.top)))
            return kSphereHitTest;
    }
    return CDialog::OnNcHitTest(point);
}

void CFlgDialog::SphereTick()
{
    POINT cursor;
    ::GetCursorPos(&cursor);
    CRect window;
    GetWindowRect(&window);
    const bool over = SphereMenuRect().PtInRect(CPoint(cursor.x - window.left, cursor.y - window.top)) != 0;
    if (over) {
        if (m_nSphereState == 0) {
            m_nSphereState = 1;
            DrawSphereMenuButton();
        }
        return;
    }
    if (m_nSphereState == 2)
        return;
    KillTimer(kSphereTimer);
    m_nSphereTimer = 0;
    m_nSphereState = 0;
    DrawSphereMenuButton();
}

void CFlgDialog::OnNcMouseMove(UINT nHitTest, CPoint point)
{
    if (nHitTest == static_cast<UINT>(kSphereHitTest) && m_bSphereMenuSet) {
        if (!m_nSphereTimer)
            m_nSphereTimer = SetTimer(kSphereTimer, 50);
        SphereTick();
        return;
    }
    CDialog::OnNcMouseMove(nHitTest, point);
}

void CFlgDialog::OnNcLButtonDown(UINT nHitTest, CPoint point)
{
    if (nHitTest == static_cast<UINT>(kSphereHitTest) && m_bSphereMenuSet) {
        ShowSphereMenu();
        return;
    }
    CDialog::OnNcLButtonDown(nHitTest, point);
}

void CFlgDialog::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kSphereTimer) {
        SphereTick();
        return;
    }
    CDialog::OnTimer(nIDEvent);
}

void CFlgDialog::OnNcPaint()
{
    CDialog::OnNcPaint();
    if (m_bSphereMenuSet)
        DrawSphereMenuButton();
}

LRESULT CFlgDialog::OnNcActivateMsg(WPARAM wParam, LPARAM lParam)
{
    if (!m_bSphereMenuSet)
        return Default();
    Default();
    (void)lParam;
    OnNcPaint();
    return wParam ? FALSE : TRUE;
}

BOOL DwmDisableRendering(HWND hWnd)
{
    HMODULE hDwm = LoadLibraryA("dwmapi.dll");
    if (!hDwm)
        return FALSE;
    using IsEnabled = HRESULT (*)(BOOL*);
    using SetAttribute = HRESULT (*)(HWND, DWORD, const void*, DWORD);
    auto isEnabled = reinterpret_cast<IsEnabled>(GetProcAddress(hDwm, "DwmIsCompositionEnabled"));
    auto setAttribute = reinterpret_cast<SetAttribute>(GetProcAddress(hDwm, "DwmSetWindowAttribute"));
    BOOL done = FALSE;
    BOOL enabled = FALSE;
    if (isEnabled && setAttribute && SUCCEEDED(isEnabled(&enabled)) && enabled) {
        const DWORD policy = 1;
        done = SUCCEEDED(setAttribute(hWnd, 2, &policy, sizeof policy));
    }
    FreeLibrary(hDwm);
    return done;
}
