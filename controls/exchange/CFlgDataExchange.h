// CFlgDataExchange: the field-exchange context of one load or save pass of a
// dialog. It carries no direction: a load pass calls the DLX_ functions, a
// save pass the DSX_ and validation functions, each on a context built on the
// caller's stack. Failed conversions and checks never show a message box and
// never stop the pass; they become entries of the caller's error list, where
// messages for one control merge into one entry.
#pragma once

#include "controls/VarnexApi.h"
#include "controls/dialogs/CObjErrorInfoArray.h"
#include "platform/win/WinUser.h"

class VARNEX_API CFlgDataExchange {
public:
    CFlgDataExchange(CObjErrorInfoArray* pErrors, HWND hDlg, const char* pszOwner, bool bFlag);

    // Entries in the error list; 0 without a list.
    int GetCount() const;

    // An error of the control; nothing without a list. Title and icon default
    // to the entry's own ("Błąd", the error icon).
    void AddError(UINT nId, const char* pszMessage);
    void AddError(UINT nId, const char* pszMessage, const char* pszCaption, UINT nIcon);
    // The message is the string resource of the current module (empty when none).
    void AddError(UINT nId, UINT nStringId);
    void AddError(HWND hCtrl, const char* pszMessage);
    void AddError(HWND hCtrl, const char* pszMessage, const char* pszCaption, UINT nIcon);
    void AddError(HWND hCtrl, UINT nStringId);

    HWND GetDlgWnd() const { return m_hDlg; }
    // The control of the dialog with that identifier (null when none).
    HWND GetCtrl(int nId) const;
    CObjErrorInfoArray* GetErrors() const { return m_pErrors; }
    const char* GetOwner() const { return m_pszOwner; }
    bool GetFlag() const { return m_bFlag; }

private:
    CObjErrorInfoArray* m_pErrors;
    bool m_bFlag;
    HWND m_hDlg;
    const char* m_pszOwner;
};
