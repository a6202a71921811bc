// CTavBtnEdit: an edit with up to seven standard buttons inside its border
// (List, Add, More, Combo, Delete, Edit, Show, from right to left). A button
// exists exactly when its GUID given to Install is not GUID_NULL; the GUIDs
// are kept for the lookup controls that derive from this class. A press or a
// shortcut reaches a virtual handler; the base handlers tell the edit's
// parent with WM_COMMAND codes 0 More, 1 Add, 2 Combo, 3 Delete, 4 List,
// 5 Edit, 6 Show. Nothing reaches the handlers while the edit is disabled or
// read-only.
#pragma once

#include "controls/VarnexApi.h"
#include "controls/containers/CSubclassWnd.h"
#include "controls/widgets/CTavEditBtnVur.h"
#include "platform/com/Guid.h"

class CWnd;

class VARNEX_API CTavBtnEdit : public CSubclassWnd {
    DECLARE_DYNAMIC(CTavBtnEdit)
public:
    enum ButtonCode : UINT {
        kCodeMore = 0,
        kCodeAdd = 1,
        kCodeCombo = 2,
        kCodeDelete = 3,
        kCodeList = 4,
        kCodeEdit = 5,
        kCodeShow = 6,
    };

    CTavBtnEdit();
    ~CTavBtnEdit() override;

    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    virtual void UnInstall();
    virtual BOOL Install(CWnd* pEdit, GUID add, GUID list, GUID more, GUID combo, GUID edit, GUID show, GUID del);
    virtual BOOL Install(HWND hEdit, GUID add, GUID list, GUID more, GUID combo, GUID edit, GUID show, GUID del);
    virtual void OnCommand(UINT nCode, UINT nId, HWND hControl);
    virtual void OnBtnList();
    virtual void OnBtnAdd();
    virtual void OnBtnMore();
    virtual void OnBtnCombo();
    virtual void OnBtnEdit();
    virtual void OnBtnShow();
    virtual void OnBtnDel();

    CTavEditBtnVur& BtnAdd() { return m_btnAdd; }
    CTavEditBtnVur& BtnList() { return m_btnList; }
    CTavEditBtnVur& BtnMore() { return m_btnMore; }
    CTavEditBtnVur& BtnCombo() { return m_btnCombo; }
    CTavEditBtnVur& BtnEdit() { return m_btnEdit; }
    CTavEditBtnVur& BtnShow() { return m_btnShow; }
    CTavEditBtnVur& BtnDel() { return m_btnDel; }

protected:
    void SendNotification(int nCode);

    CTavEditBtnVur m_btnAdd{TRUE}, m_btnList{TRUE}, m_btnMore{TRUE}, m_btnCombo{TRUE}, m_btnEdit{TRUE},
        m_btnShow{TRUE}, m_btnDel{TRUE};
    GUID m_guidAdd{}, m_guidList{}, m_guidMore{}, m_guidCombo{}, m_guidEdit{}, m_guidShow{}, m_guidDel{};

private:
    struct ButtonSpec;
    void ForEachButton(void (*fn)(CTavEditBtnVur& btn, const ButtonSpec& spec, HWND hEdit), HWND hEdit);
};
