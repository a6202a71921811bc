// CListWithFilter<TCtrl, TGetText>: lets a list box or a combo box show only
// the rows that match a text the user types. It keeps a copy of the rows
// (item data and text), or works on an ADO recordset whose Filter does the
// matching, and refills the control from that source on every change of the
// text. Matching without a recordset is case-insensitive and by substring;
// letters with and without diacritics stay different. A typed text reaches a
// recordset filter ("{val}" in the template) with its quotes doubled.
//
// The two instantiations (list box, combo box) run one body of code,
// CListFilterCore, over the messages of their control kind.
#pragma once

#include <map>
#include <vector>

#include "controls/VarnexApi.h"
#include "platform/ado/Ado.h"
#include "platform/afx/AfxControls.h"
#include "platform/base/CString.h"

// How a recordset row becomes a row text: a message template over up to four
// columns, and the column of the row's item data.
struct LISTFILTERFORMAT {
    const char* lpszFormat;
    const wchar_t* lpszIdColumn;
    const wchar_t* lpszColumn1;
    const wchar_t* lpszColumn2;
    const wchar_t* lpszColumn3;
    const wchar_t* lpszColumn4;
};

// The row texts of a control kind.
template <class TCtrl>
struct CGetItemText;

class VARNEX_API CListFilterCore {
public:
    explicit CListFilterCore(bool bCombo);
    CListFilterCore(const CListFilterCore& other);
    CListFilterCore& operator=(const CListFilterCore& other);
    ~CListFilterCore();

    void SetControlHandle(HWND hCtrl) { m_hCtrl = hCtrl; }
    HWND GetControlHandle() const { return m_hCtrl; }
    void SetDelayedFill(bool bDelayed) { m_bDelayedFill = bDelayed; }
    void SetUseRsData(bool bUse) { m_bUseRsData = bUse; }
    void SetDelayedIdent(LONG nIdent) { m_nDelayedIdent = nIdent; }
    bool GetDelayedFill() const { return m_bDelayedFill; }

    void InitFilter(_RecordsetPtr& rs, LPCWSTR pszFilterTemplate, LPCWSTR pszSort, const LISTFILTERFORMAT* pFormat);
    void InitFilter(LPCWSTR pszSql, LPCWSTR pszFilterTemplate, LPCWSTR pszSort, const LISTFILTERFORMAT* pFormat);
    void ApplyFilter(LPCSTR pszText);
    void DelayedInitControlData();

    // What the filter holds, for the owners and tests.
    _RecordsetPtr GetSourceRecordset() const { return m_spSource; }
    const CStringW& GetFilterTemplate() const { return m_strFilterTemplate; }
    int GetStoredCount() const { return static_cast<int>(m_order.size()); }
    LONG GetLongestText() const { return m_nLongest; }

private:
    void AddFilterData(DWORD nItemData, const CStringA& text);
    void InitControlData();
    void AddRow(LONG nItemData, const CStringA& text);
    bool FormattedRow(LONG& nItemData, CStringA& text);

    bool m_bCombo;
    HWND m_hCtrl = nullptr;
    std::map<LONG, CStringA> m_store;
    std::vector<LONG> m_order;
    _RecordsetPtr m_spIteration;
    _RecordsetPtr m_spSource;
    CStringW m_strFilterTemplate;
    CStringA m_strFormat;
    CStringW m_strIdColumn, m_strColumn[4];
    LONG m_nLongest = 0;
    LONG m_nDelayedIdent = 0;
    bool m_bDelayedFill = false;
    bool m_bUseRsData = false;
};

template <>
struct CGetItemText<CListBox> {
    static constexpr bool kCombo = false;
};
template <>
struct CGetItemText<CComboBox> {
    static constexpr bool kCombo = true;
};

template <class TCtrl, class TGetText>
class CListWithFilter {
public:
    CListWithFilter() : m_core(TGetText::kCombo) {}

    void SetControl(HWND hCtrl)
    {
        m_pCtrl = hCtrl ? static_cast<TCtrl*>(CWnd::FromHandle(hCtrl)) : nullptr;
        m_core.SetControlHandle(hCtrl);
    }
    void SetControl(TCtrl* pCtrl)
    {
        m_pCtrl = pCtrl;
        m_core.SetControlHandle(pCtrl ? pCtrl->GetSafeHwnd() : nullptr);
    }
    TCtrl* GetControl() const { return m_pCtrl; }
    void SetDelayedFill(bool bDelayed) { m_core.SetDelayedFill(bDelayed); }
    void SetUseRsData(bool bUse) { m_core.SetUseRsData(bUse); }
    void SetDelayedIdent(LONG nIdent) { m_core.SetDelayedIdent(nIdent); }
    void InitFilter(_RecordsetPtr& rs, LPCWSTR pszFilterTemplate, LPCWSTR pszSort, LISTFILTERFORMAT* pFormat)
    {
        m_core.InitFilter(rs, pszFilterTemplate, pszSort, pFormat);
    }
    void InitFilter(LPCWSTR pszSql, LPCWSTR pszFilterTemplate, LPCWSTR pszSort, LISTFILTERFORMAT* pFormat)
    {
        m_core.InitFilter(pszSql, pszFilterTemplate, pszSort, pFormat);
    }
    void ApplyFilter(LPCSTR pszText) { m_core.ApplyFilter(pszText); }
    CListFilterCore& FilterCore() { return m_core; }

protected:
    void DelayedInitControlData() { m_core.DelayedInitControlData(); }

private:
    TCtrl* m_pCtrl = nullptr;
    CListFilterCore m_core;
};
