// CTavAutoFill: the completing edit over a dictionary recordset (first column
// the identifier, second the text). The field-exchange helpers hand it its
// source; as the user types, the rows that begin with the text fill the
// drop-down list, and a chosen row gives the edit its text and identifier.
// What the library's dictionary helpers rely on of it: Init, Install,
// UnInstall, SetID/GetID, FilterList, FillComboFromList,
// IsDroppedWndVisible, SetSel.
#pragma once

#include "controls/VarnexApi.h"
#include "controls/widgets/CTavBtnEditWithList.h"
#include "interfaces/IFlgDataFactory.h"
#include "platform/ado/Ado.h"

class VARNEX_API CTavAutoFill : public CTavBtnEditWithList {
    DECLARE_DYNAMIC(CTavAutoFill)
public:
    CTavAutoFill();
    ~CTavAutoFill() override;

    // Keeps the factory and the dictionary; 0 without a recordset.
    int Init(IFlgDataFactory* pFactory, _RecordsetPtr rs, int bDropDown);
    // Attaches to the edit; nonzero on success.
    int Install(HWND hEdit);
    void UnInstall() override;
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnCommand(UINT nCode, UINT nId, HWND hControl) override;

    virtual void SetID(const _variant_t& id);
    const _variant_t& GetID() const { return m_vtID; }
    // The dictionary's rows that begin with the text (case aside) into the list.
    int FilterList(const char* pszText);
    // The list's rows into a combo box, with their identifiers.
    int FillComboFromList(HWND hCombo);
    BOOL IsDroppedWndVisible();
    void SetSel(int nStart, int nEnd);
    _RecordsetPtr GetSource() const { return m_spRs; }

private:
    CTavListDropWnd m_drop;
    IFlgDataFactoryPtr m_spFactory;
    _RecordsetPtr m_spRs;
    int m_bDropDown = 0;
    _variant_t m_vtID;
};
