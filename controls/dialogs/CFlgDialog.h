// CFlgDialog: the base of every dialog of the system. An MFC dialog with a
// fixed data cycle (OnLoadData into the controls, OnSaveData back into an
// error list, errors shown on the controls, then BeforeUpdate and OnUpdate),
// OK, Apply and Cancel wired to it; tracking of the modified state from
// chosen control notifications, passed on to parent dialogs; a read-only
// mode; validation errors shown as marks and balloons on their controls and
// in a dockable errors window (never as a message box); the dialog's layout
// kept per operator in the company database (vw__Konfiguracja); a modal run
// that holds the process instance's modal lock and lets modeless edit
// windows of other modules keep their keys; and decoration (a coloured band,
// bold fonts, the skin's icon, owner-drawn menus, tooltips from string
// resources, a help button, an initial balloon, and the "Operacje..." menu
// button drawn into the caption).
#pragma once

#include <map>
#include <string>

#include "controls/VarnexApi.h"
#include "controls/dialogs/CErrorsWnd.h"
#include "controls/dialogs/CObjErrorInfoArray.h"
#include "controls/exchange/CFlgDataExchange.h"
#include "controls/widgets/CMenuXP.h"
#include "controls/widgets/CTavFlexPlugin.h"
#include "interfaces/IFlgDataFactory.h"
#include "interfaces/IFlgSkin.h"
#include "platform/ado/Ado.h"
#include "platform/afx/CDialog.h"
#include "platform/afx/CGdiObject.h"
#include "platform/afx/CMenu.h"
#include "platform/com/ObjIdl.h"

// The library's messages of dialogs and their controls.
constexpr UINT VNX_WM_CHILD_MODIFIED = 0x8028;
constexpr UINT VNX_WM_INITIAL_INFO = 0x802A;
constexpr UINT VNX_WM_SET_READONLY = 0x8030;
// The command that applies the data (Apply) and the refresh command (F5).
constexpr UINT VNX_ID_APPLY = 12321;
constexpr UINT VNX_ID_REFRESH = 24587;

// A dialog hosted as a panel of another window.
class VARNEX_API ITodayWindow {
public:
    virtual ~ITodayWindow() = default;
    virtual BOOL Create(HWND hParent) = 0;
    virtual HWND GetHWND() = 0;
};

class VARNEX_API CFlgDialog : public CDialog, public ITodayWindow {
    DECLARE_DYNAMIC(CFlgDialog)
public:
    struct CTRL_ID_TO_CMD {
        UINT nCtrlId;
        UINT nCode;
    };
    typedef CUIntArray CTavUIntArray;
    // Control -> notification codes that mark the dialog modified; owns its arrays.
    class VARNEX_API CMapUintToUintArr {
    public:
        CMapUintToUintArr() = default;
        ~CMapUintToUintArr();
        CMapUintToUintArr(const CMapUintToUintArr&) = delete;
        CMapUintToUintArr& operator=(const CMapUintToUintArr&) = delete;
        CTavUIntArray* Lookup(UINT nCtrlId) const;
        CTavUIntArray* GetOrAdd(UINT nCtrlId);
        void Remove(UINT nCtrlId);
        int GetCount() const { return static_cast<int>(m_map.size()); }

    private:
        std::map<UINT, CTavUIntArray*> m_map;
    };
    enum DockEdge { dockNone = 0, dockBottom = 1, dockLeft = 2, dockTop = 3, dockRight = 4 };

    static bool m_bSaveCurrentModal;
    static HWND m_hwndCurrentModal;

    CFlgDialog(UINT nIDTemplate, CWnd* pParent);
    CFlgDialog(LPCSTR lpszTemplateName, CWnd* pParent);
    CFlgDialog();
    ~CFlgDialog() override;

    // ITodayWindow
    using CDialog::Create;
    BOOL Create(HWND hParent) override;
    HWND GetHWND() override { return m_hWnd; }

    // ---- virtual operations of the base
    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    virtual void AddFlexConstraints() {}
    virtual void SetCtrlsReadOnly(BOOL bReadOnly);
    virtual BOOL OnSetCtrlsReadOnly(CWnd* pCtrl);
    virtual void SendErrorMsgToCtrl(FLG_OBJECT_ERROR_INFO& info);
    virtual void IndicateErrorControl(LPCSTR pszOwner, HWND hOwner, UINT nCtrlId);
    virtual void SubclassControls() {}
    virtual void OnLoadData(CFlgDataExchange&) {}
    virtual void OnSaveData(CFlgDataExchange&) {}
    virtual void OnApply() { HandleApply(); }
    virtual void HandleOK();
    virtual BOOL HandleApply();
    virtual void HandleCancel();
    virtual BOOL BeforeUpdate() { return TRUE; }
    virtual HRESULT OnUpdate() { return S_OK; }
    virtual BOOL LoadDlgCfg(IStreamPtr spStream, LONG nVersion);
    virtual BOOL LoadDlgCfg();
    virtual BOOL SaveDlgCfg(IStreamPtr spStream);
    virtual void SaveDlgCfg();
    virtual LPCSTR GetInfoTitle() { return nullptr; }
    virtual LPCSTR GetInfoText() { return nullptr; }
    virtual UINT GetInfoType() { return 64; }
    virtual void LoadCustomFiltersCfg(IStreamPtr&) {}
    virtual void SaveCustomFiltersCfg(IStreamPtr&) {}
    virtual void SetReadOnly(BOOL bReadOnly) { m_bReadOnly = bReadOnly; }
    virtual void ShowErrors();
    virtual void RemoveErrors();
    virtual CStringA GetCaption() { return CStringA(); }
    virtual void OnRefreshDlg() {}
    virtual void SaveData();
    virtual void LoadData();
    virtual void UndoData() {}
    virtual void OnModified() {}
    virtual void EndDialog(int nResult);
    virtual void OnSphereMenu(UINT) {}
    virtual int RunModalLoop(DWORD dwFlags) override;

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // ---- modified state
    void SetModified(BOOL bModified);
    int IsModified() const { return m_bModified; }
    bool Modified() const { return m_bModified != 0; }
    void SetModifiedNoCheck(BOOL bNoCheck) { m_bModifiedNoCheck = bNoCheck; }
    BOOL GetModifiedNoCheck() const { return m_bModifiedNoCheck; }
    void SetCtrlIdsForModified(CTRL_ID_TO_CMD* pTable, int nCount);
    void AddCtrlIdForModified(CTRL_ID_TO_CMD& entry);
    void RemoveCtrlIdForModified(CTRL_ID_TO_CMD& entry);
    void CheckIfModified(UINT nCtrlId, UINT nCode);

    // ---- read-only
    void AddCtrlNoDisable(UINT nId) { m_arrCtrlNoDisable.Add(nId); }
    void AddCtrlNoDisable(UINT* pIds, int nCount);
    BOOL IsReadOnly() const { return m_bReadOnly; }

    // ---- errors
    BOOL HasErrors() const { return m_pErrors && m_pErrors->GetSize() > 0; }
    void SetErrorsArray(CObjErrorInfoArray* pErrors) { m_pErrors = pErrors; }
    void SetDefErrorsArray() { m_pErrors = &m_errors; }
    CObjErrorInfoArray* GetErrorsArray() const { return m_pErrors; }
    void AddErrorsToToolWnd();
    void RemoveErrorsFromWnd(HWND hWnd);
    void RemoveErrorsFromToolWnd();
    BOOL CanShowErrorsWnd();
    DockEdge GetErrorsWndDockEdge(CPoint& ptOrigin);
    CErrorsWnd& GetErrorsWnd() { return m_wndErrors; }
    DockEdge GetErrorsDock() const { return m_nErrorsDockEdge; }
    // Ctrl+Shift+R: creates, hides or shows the errors window.
    void ToggleErrorsWnd();

    // ---- fonts and colours
    void SetBold(UINT nId);
    void SetBold(UINT* pIds, UINT nCount);
    void SetNormalFont(UINT nId);
    void SetNormalFont(UINT* pIds, UINT nCount);
    void SetBoldForPrevious(UINT nId);
    void SetColorWindowBkgnd(UINT nId) { m_nColorWindowBkgnd = nId; }
    void SetBkgndColor(COLORREF clr);

    // ---- layout persistence, template, creation
    void SetDataForCfgSave(IFlgDataFactoryPtr spFactory, LPCSTR pszSection, LONG nService);
    UINT GetTemplateID() const;
    LPCWSTR GetTemplateName() const { return m_lpszTemplateName; }
    void SetIDTemplate(UINT nId);
    BOOL CreateOnDialogItem(HWND hParent, UINT nItemId);
    int GetBandBottom() const { return m_nBandBottom; }

    // ---- sphere menu
    void SetSphereMenu(const CMenu& menu);
    bool SphereMenuSet() const { return m_bSphereMenuSet; }
    CRect SphereMenuRect();
    int GetSphereState() const { return m_nSphereState; }
    void ShowSphereMenu();

    // ---- others
    void SetSkin(IFlgSkinPtr spSkin) { m_spSkin = spSkin; }
    void LoadAcceleratorsTable(UINT nId);
    void SetFlxProfileSection(LPCSTR pszSection) { m_flexPlugin.SetProfileSection(pszSection); }
    CStringA GetFlxProfileSection() const { return m_flexPlugin.GetProfileSection(); }
    CStringA GetSection() const { return m_strCfgSection; }
    LONG GetService() const { return m_nCfgService; }
    void SetParentWnd(CWnd* pParent) { m_pParentWnd = pParent; }
    void SetHelpTopic(LPCSTR pszTopic) { m_strHelpTopic = pszTopic ? pszTopic : ""; }
    void SetShowGrip(BOOL bShow) { m_bShowGrip = bShow; }
    void SetIgnoreOK(BOOL b) { m_bIgnoreOK = b; }
    void SetIgnoreCancel(BOOL b) { m_bIgnoreCancel = b; }
    void SetNoErrorsWnd(BOOL b) { m_bNoErrorsWnd = b; }
    void SetSkipUpdate(BOOL b) { m_bSkipUpdate = b; }
    CTavFlexPlugin& GetFlexPlugin() { return m_flexPlugin; }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnClose();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    afx_msg void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
    afx_msg void OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct);
    afx_msg void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
    afx_msg LRESULT OnMenuChar(UINT nChar, UINT nFlags, CMenu* pMenu);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnNcPaint();
    afx_msg LRESULT OnNcActivateMsg(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnNcHitTest(CPoint point);
    afx_msg void OnNcMouseMove(UINT nHitTest, CPoint point);
    afx_msg void OnNcLButtonDown(UINT nHitTest, CPoint point);
    afx_msg BOOL OnToolTipText(UINT nId, NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnHelpCommand();
    afx_msg LRESULT OnCommandHelp(WPARAM wParam, LPARAM lParam);
    afx_msg void OnApplyCommand();
    afx_msg void OnRefreshCommand();
    afx_msg LRESULT OnErrorsWndMoved(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnErrorsWndDblClk(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnChildModified(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnInitialInfo(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

protected:
    void Init();
    HWND OwnerWindow(LPCSTR pszOwner);
    CRect CalcSphereMenuRect();
    void DrawSphereMenuButton();
    void DrawRoundRectangle(CDC& dc, int x, int y, int cx, int cy, int nTopPart, int nRadius);
    void SphereTick();
    void DockErrorsWnd();
    void FollowWithErrorsWnd();
    CString DialogCaptionW() const;

    CObjErrorInfoArray m_errors;
    CMapUintToUintArr m_mapCtrlIdsForModified;
    LONG m_nCfgUser = 0;
    CStringA m_strCfgSection;
    LONG m_nCfgService = 0;
    _ConnectionPtr m_spCfgConnection;
    HACCEL m_hAccel = nullptr;
    CTavFlexPlugin m_flexPlugin;
    int m_bModified = 0;
    IFlgSkinPtr m_spSkin;
    int m_bModifiedNoCheck = 1;
    int m_bSkipUpdate = 0;
    UINT m_nColorWindowBkgnd = 0;
    int m_nLastClientHeight = 0;
    int m_nLastClientWidth = 0;
    int m_nBandBottom = 0;
    int m_bShowGrip = 0;
    CStringA m_strHelpTopic;
    UINT m_nIconId = 65;
    int m_bIgnoreOK = 0;
    int m_bIgnoreCancel = 0;
    int m_bNoErrorsWnd = 0;
    int m_bReadOnly = 0;
    CObjErrorInfoArray* m_pErrors = nullptr;
    int m_nCreateHeight = 0;
    CErrorsWnd m_wndErrors;
    DockEdge m_nErrorsDockEdge = dockBottom;
    LONG m_nCfgVersion = 0;
    CUIntArray m_arrCtrlNoDisable;
    CMenuXP m_menuXP;
    CRect m_rcSphereMenu;
    UINT_PTR m_nSphereTimer = 0;
    int m_nSphereState = 0;
    CMenu m_sphereMenu;
    bool m_bSphereMenuSet = false;
    COLORREF m_clrBkgnd = 0;
    CBrush m_brBkgnd;
    bool m_bBkgndColor = false;
    std::wstring m_strTemplateName;
};

// Switches the desktop composition's painting of the window's frame off;
// FALSE where there is no composition.
VARNEX_API BOOL DwmDisableRendering(HWND hWnd);
