#include "controls/widgets/CTavAutoFill.h"

#include <string>

#include "controls/exchange/BoxMessages.h"
#include "controls/exchange/ExchangeSupport.h"
#include "platform/base/PolishText.h"

IMPLEMENT_DYNAMIC(CTavAutoFill, CTavBtnEditWithList)

CTavAutoFill::CTavAutoFill() : CTavBtnEditWithList(m_drop)
{
    SetAutoDelete(FALSE);
    m_vtID.vt = VT_NULL;
}

CTavAutoFill::~CTavAutoFill()
{
    if (m_hWnd)
        UnInstall();
}

int CTavAutoFill::Init(IFlgDataFactory* pFactory, _RecordsetPtr rs, int bDropDown)
{
    if (!rs)
        return 0;
    m_spFactory = pFactory;
    m_spRs = rs;
    m_bDropDown = bDropDown;
    return 1;
}

int CTavAutoFill::Install(HWND hEdit)
{
    if (!hEdit || !IsWindow(hEdit))
        return 0;
    if (!CTavBtnEdit::Install(hEdit, GUID_NULL, GUID_NULL, GUID_NULL, GUID_NULL, GUID_NULL, GUID_NULL, GUID_NULL))
        return 0;
    return CreateDropWnd();
}

void CTavAutoFill::UnInstall()
{
    m_spFactory = nullptr;
    m_spRs = nullptr;
    CTavBtnEditWithList::UnInstall();
}

void CTavAutoFill::SetID(const _variant_t& id) { m_vtID = id; }

int CTavAutoFill::FilterList(const char* pszText)
{
    if (!m_spRs || !m_drop.GetSafeHwnd())
        return 0;
    CListBox& list = m_drop.GetListBox();
    list.ResetContent();
    std::string typed(pszText ? pszText : "");
    tqx::ToLowerInPlace(typed);
    try {
        if (m_spRs->GetRecordCount() == 0)
            return 0;
        m_spRs->MoveFirst();
        FieldsPtr fields = m_spRs->GetFields();
        while (!m_spRs->GetadoEOF()) {
            const CStringA text = varnex::VariantText(fields->GetItem(_variant_t(static_cast<LONG>(1)))->GetValue());
            std::string lower(text.GetString());
            tqx::ToLowerInPlace(lower);
            if (lower.compare(0, typed.size(), typed) == 0) {
                const LRESULT index = varnex::SendText(list.GetSafeHwnd(), LB_ADDSTRING, 0, text.GetString());
                if (index >= 0)
                    list.SetItemData(static_cast<int>(index),
                                     static_cast<DWORD_PTR>(static_cast<DWORD>(varnex::VariantToInt(
                                         fields->GetItem(_variant_t(static_cast<LONG>(0)))->GetValue(), 0))));
            }
            m_spRs->MoveNext();
        }
    } catch (const _com_error&) {
        return 0;
    }
    return list.GetCount();
}

int CTavAutoFill::FillComboFromList(HWND hCombo)
{
    if (!hCombo || !m_drop.GetSafeHwnd())
        return 0;
    CListBox& list = m_drop.GetListBox();
    SendMessageW(hCombo, CB_RESETCONTENT, 0, 0);
    for (int i = 0; i < list.GetCount(); ++i) {
        const CStringA text = varnex::ItemText(list.GetSafeHwnd(), varnex::kListBox, i);
        const LRESULT index = varnex::SendText(hCombo, CB_ADDSTRING, 0, text.GetString());
        if (index >= 0)
            SendMessageW(hCombo, CB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(list.GetItemData(i)));
    }
    return 1;
}

BOOL CTavAutoFill::IsDroppedWndVisible() { return m_drop.GetSafeHwnd() && m_drop.IsWindowVisible(); }

void CTavAutoFill::SetSel(int nStart, int nEnd)
{
    if (m_hWnd)
        SendMessageW(m_hWnd, EM_SETSEL, static_cast<WPARAM>(nStart), static_cast<LPARAM>(nEnd));
}

LRESULT CTavAutoFill::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg != WM_CHAR)
        return CTavBtnEditWithList::WindowProc(msg, wParam, lParam);
    const LRESULT r = CTavBtnEditWithList::WindowProc(msg, wParam, lParam);
    const CStringA text = varnex::WindowTextA(m_hWnd);
    if (m_bDropDown && !text.IsEmpty() && FilterList(text.GetString()) > 0) {
        if (!IsDroppedWndVisible())
            m_drop.Show();
        else
            m_drop.OnUpdateSize();
    } else if (IsDroppedWndVisible()) {
        m_drop.Hide();
    }
    return r;
}

void CTavAutoFill::OnCommand(UINT nCode, UINT nId, HWND hControl)
{
    if (hControl == m_drop.GetSafeHwnd() && nCode == CTavDropWnd::kChosen) {
        CListBox& list = m_drop.GetListBox();
        const int sel = list.GetCurSel();
        if (sel >= 0) {
            varnex::SetWindowTextU8(m_hWnd, varnex::ItemText(list.GetSafeHwnd(), varnex::kListBox, sel).GetString());
            SetID(_variant_t(static_cast<LONG>(list.GetItemData(sel))));
            SetSel(0, -1);
        }
        return;
    }
    CTavBtnEditWithList::OnCommand(nCode, nId, hControl);
}
