#include "controls/exchange/ListExchange.h"

#include "controls/exchange/BoxMessages.h"
#include "controls/exchange/ExchangeSupport.h"
#include "controls/exchange/FieldValidation.h"
#include "platform/afx/AfxControls.h"
#include "platform/com/ComError.h"

using varnex::BoxMessages;
using varnex::kComboBox;
using varnex::kListBox;
using varnex::kNoIdent;

namespace {

// Selects by item data; the selected index or -1.
int SelectIdent(HWND hBox, const BoxMessages& m, LONG nIdent)
{
    if (!hBox)
        return -1;
    const int count = static_cast<int>(SendMessageW(hBox, m.getCount, 0, 0));
    if (count <= 0)
        return -1;
    for (int i = 0; i < count; ++i) {
        if (static_cast<LONG>(SendMessageW(hBox, m.getData, static_cast<WPARAM>(i), 0)) == nIdent) {
            SendMessageW(hBox, m.setCurSel, static_cast<WPARAM>(i), 0);
            return i;
        }
    }
    SendMessageW(hBox, m.setCurSel, static_cast<WPARAM>(-1), 0);
    return -1;
}

LONG SelectedIdent(HWND hBox, const BoxMessages& m)
{
    if (!hBox)
        return 0;
    const LRESULT sel = SendMessageW(hBox, m.getCurSel, 0, 0);
    if (sel < 0)
        return kNoIdent;
    return static_cast<LONG>(SendMessageW(hBox, m.getData, static_cast<WPARAM>(sel), 0));
}

LONG IdentOf(const VARIANT& v)
{
    if (v.vt == VT_EMPTY || v.vt == VT_NULL)
        return kNoIdent;
    _variant_t copy;
    if (FAILED(VariantChangeType(&copy, &v, 0, VT_I4)))
        _com_issue_error(DISP_E_TYPEMISMATCH);
    return copy.lVal;
}

_variant_t NullVariant()
{
    _variant_t v;
    v.vt = VT_NULL;
    return v;
}

void SelectString(HWND hBox, const BoxMessages& m, const char* value, bool exact, bool combo)
{
    if (!hBox)
        return;
    LRESULT index;
    if (exact) {
        index = varnex::SendText(hBox, m.findExact, static_cast<WPARAM>(-1), value);
        if (index >= 0)
            SendMessageW(hBox, m.setCurSel, static_cast<WPARAM>(index), 0);
    } else {
        index = varnex::SendText(hBox, m.selectString, static_cast<WPARAM>(-1), value);
    }
    if (index < 0 && combo)
        varnex::SetWindowTextU8(hBox, value);
}

CStringA SelectedText(HWND hBox, const BoxMessages& m)
{
    if (!hBox)
        return CStringA();
    const LRESULT sel = SendMessageW(hBox, m.getCurSel, 0, 0);
    if (sel < 0)
        return CStringA();
    return varnex::ItemText(hBox, m, static_cast<int>(sel));
}

CStringA ComboText(HWND hBox)
{
    if (!hBox)
        return CStringA();
    return GetWindowTextLengthW(hBox) > 0 ? varnex::WindowTextA(hBox) : varnex::WindowTextA(hBox, 255);
}

void LoadStringField(CFlgDataExchange& dx, int nId, FieldPtr field, bool exact, bool combo)
{
    if (!field)
        _com_issue_error(E_POINTER);
    DLV_MaxChars(dx, nId, field);
    const CStringA text = varnex::VariantText(field->GetValue());
    SelectString(dx.GetCtrl(nId), combo ? kComboBox : kListBox, text.GetString(), exact, combo);
}

void SaveStringField(CFlgDataExchange& dx, int nId, FieldPtr field, const CStringA& text)
{
    if (!field)
        _com_issue_error(E_POINTER);
    if (!DSV_FieldLength(dx, nId, field))
        return;
    field->PutValue(_variant_t(varnex::Wide(text.GetString()).c_str()));
}

_bstr_t ToBstr(const CStringA& text) { return _bstr_t(varnex::Wide(text.GetString()).c_str()); }

void IdentToField(HWND hBox, const BoxMessages& m, FieldPtr field, VARTYPE vt)
{
    if (!field)
        _com_issue_error(E_POINTER);
    const LRESULT sel = hBox ? SendMessageW(hBox, m.getCurSel, 0, 0) : -1;
    const LONG data = sel >= 0 ? static_cast<LONG>(SendMessageW(hBox, m.getData, static_cast<WPARAM>(sel), 0)) : kNoIdent;
    field->PutValue(data == kNoIdent ? NullVariant() : varnex::IntToVariant(data, vt));
}

// The check of an item of a check list box, kept by the CCheckListBox object
// attached to the window (0 for any other list box).
int ItemCheck(HWND hBox, int index)
{
    auto* pList = dynamic_cast<CCheckListBox*>(CWnd::FromHandlePermanent(hBox));
    return pList ? pList->GetCheck(index) : 0;
}

template <class F>
void CollectChecked(CFlgDataExchange& dx, int nId, CDWordArray& out, F value)
{
    out.RemoveAll();
    HWND hBox = dx.GetCtrl(nId);
    if (!hBox)
        return;
    const int count = static_cast<int>(SendMessageW(hBox, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i)
        if (ItemCheck(hBox, i) != 0)
            out.Add(value(hBox, i));
}

} // namespace

// ---- by text

void DLX_LBString(CFlgDataExchange& dx, int nId, const char* v) { SelectString(dx.GetCtrl(nId), kListBox, v, false, false); }
void DLX_LBStringExact(CFlgDataExchange& dx, int nId, const char* v) { SelectString(dx.GetCtrl(nId), kListBox, v, true, false); }
void DLX_CBString(CFlgDataExchange& dx, int nId, const char* v) { SelectString(dx.GetCtrl(nId), kComboBox, v, false, true); }
void DLX_CBStringExact(CFlgDataExchange& dx, int nId, const char* v) { SelectString(dx.GetCtrl(nId), kComboBox, v, true, true); }

void DLX_LBString(CFlgDataExchange& dx, int nId, _RecordsetPtr rs, const wchar_t* column)
{
    LoadStringField(dx, nId, varnex::FieldOf(rs, column), false, false);
}

void DLX_LBStringExact(CFlgDataExchange& dx, int nId, _RecordsetPtr rs, const wchar_t* column)
{
    LoadStringField(dx, nId, varnex::FieldOf(rs, column), true, false);
}

void DLX_CBString(CFlgDataExchange& dx, int nId, _RecordsetPtr rs, const wchar_t* column)
{
    LoadStringField(dx, nId, varnex::FieldOf(rs, column), false, true);
}

void DLX_CBStringExact(CFlgDataExchange& dx, int nId, _RecordsetPtr rs, const wchar_t* column)
{
    LoadStringField(dx, nId, varnex::FieldOf(rs, column), true, true);
}

void DLX_CBString(CFlgDataExchange& dx, int nId, FieldPtr field) { LoadStringField(dx, nId, field, false, true); }

void DSX_LBString(CFlgDataExchange& dx, int nId, CStringA& value) { value = SelectedText(dx.GetCtrl(nId), kListBox); }
void DSX_LBString(CFlgDataExchange& dx, int nId, _bstr_t& value) { value = ToBstr(SelectedText(dx.GetCtrl(nId), kListBox)); }
void DSX_LBStringExact(CFlgDataExchange& dx, int nId, CStringA& value) { DSX_LBString(dx, nId, value); }
void DSX_LBStringExact(CFlgDataExchange& dx, int nId, _bstr_t& value) { DSX_LBString(dx, nId, value); }
void DSX_CBString(CFlgDataExchange& dx, int nId, CStringA& value) { value = ComboText(dx.GetCtrl(nId)); }
void DSX_CBString(CFlgDataExchange& dx, int nId, _bstr_t& value) { value = ToBstr(ComboText(dx.GetCtrl(nId))); }
void DSX_CBStringExact(CFlgDataExchange& dx, int nId, CStringA& value) { DSX_CBString(dx, nId, value); }
void DSX_CBStringExact(CFlgDataExchange& dx, int nId, _bstr_t& value) { DSX_CBString(dx, nId, value); }

void DSX_LBString(CFlgDataExchange& dx, int nId, _RecordsetPtr rs, const wchar_t* column)
{
    SaveStringField(dx, nId, varnex::FieldOf(rs, column), SelectedText(dx.GetCtrl(nId), kListBox));
}

void DSX_LBStringExact(CFlgDataExchange& dx, int nId, _RecordsetPtr rs, const wchar_t* column)
{
    DSX_LBString(dx, nId, rs, column);
}

void DSX_CBString(CFlgDataExchange& dx, int nId, _RecordsetPtr rs, const wchar_t* column)
{
    SaveStringField(dx, nId, varnex::FieldOf(rs, column), ComboText(dx.GetCtrl(nId)));
}

void DSX_CBStringExact(CFlgDataExchange& dx, int nId, _RecordsetPtr rs, const wchar_t* column)
{
    DSX_CBString(dx, nId, rs, column);
}

void DSX_CBString(CFlgDataExchange& dx, int nId, FieldPtr field)
{
    SaveStringField(dx, nId, field, ComboText(dx.GetCtrl(nId)));
}

void DSX_CBStringSelected(CFlgDataExchange& dx, int nId, FieldPtr field)
{
    if (!field)
        _com_issue_error(E_POINTER);
    if (!DSV_FieldLength(dx, nId, field))
        return;
    HWND hBox = dx.GetCtrl(nId);
    if (!hBox || SendMessageW(hBox, CB_GETCURSEL, 0, 0) < 0)
        return;
    field->PutValue(_variant_t(varnex::Wide(SelectedText(hBox, kComboBox).GetString()).c_str()));
}

// ---- by position

void DLX_LBIndex(CFlgDataExchange& dx, int nId, int nIndex) { SendMessageW(dx.GetCtrl(nId), LB_SETCURSEL, static_cast<WPARAM>(nIndex), 0); }
void DLX_CBIndex(CFlgDataExchange& dx, int nId, int nIndex) { SendMessageW(dx.GetCtrl(nId), CB_SETCURSEL, static_cast<WPARAM>(nIndex), 0); }
void DSX_LBIndex(CFlgDataExchange& dx, int nId, int& nIndex) { nIndex = static_cast<int>(SendMessageW(dx.GetCtrl(nId), LB_GETCURSEL, 0, 0)); }
void DSX_CBIndex(CFlgDataExchange& dx, int nId, int& nIndex) { nIndex = static_cast<int>(SendMessageW(dx.GetCtrl(nId), CB_GETCURSEL, 0, 0)); }

void DLX_LBIndex(CFlgDataExchange& dx, int nId, _RecordsetPtr rs, const wchar_t* column)
{
    DLX_LBIndex(dx, nId, static_cast<int>(varnex::VariantToInt(varnex::FieldOf(rs, column)->GetValue(), kNoIdent)));
}

void DLX_CBIndex(CFlgDataExchange& dx, int nId, _RecordsetPtr rs, const wchar_t* column)
{
    DLX_CBIndex(dx, nId, varnex::FieldOf(rs, column));
}

void DLX_CBIndex(CFlgDataExchange& dx, int nId, FieldPtr field)
{
    if (!field)
        _com_issue_error(E_POINTER);
    DLX_CBIndex(dx, nId, static_cast<int>(varnex::VariantToInt(field->GetValue(), kNoIdent)));
}

void DSX_LBIndex(CFlgDataExchange& dx, int nId, _RecordsetPtr rs, const wchar_t* column, VARTYPE vt)
{
    int index = -1;
    DSX_LBIndex(dx, nId, index);
    varnex::FieldOf(rs, column)->PutValue(varnex::IntToVariant(index, vt));
}

void DSX_CBIndex(CFlgDataExchange& dx, int nId, _RecordsetPtr rs, const wchar_t* column, VARTYPE vt)
{
    int index = -1;
    DSX_CBIndex(dx, nId, index);
    varnex::FieldOf(rs, column)->PutValue(varnex::IntToVariant(index, vt));
}

void DSX_CLBIndex(CFlgDataExchange& dx, int nId, CDWordArray& indexes)
{
    CollectChecked(dx, nId, indexes, [](HWND, int i) { return static_cast<DWORD>(i); });
}

// ---- by identifier

int DLX_LBIdent(HWND hBox, LONG nIdent) { return SelectIdent(hBox, kListBox, nIdent); }
int DLX_CBIdent(HWND hBox, LONG nIdent) { return SelectIdent(hBox, kComboBox, nIdent); }
int DLX_LBIdent(HWND hParent, UINT nId, LONG nIdent) { return DLX_LBIdent(hParent ? GetDlgItem(hParent, static_cast<int>(nId)) : nullptr, nIdent); }
int DLX_CBIdent(HWND hParent, UINT nId, LONG nIdent) { return DLX_CBIdent(hParent ? GetDlgItem(hParent, static_cast<int>(nId)) : nullptr, nIdent); }
int DLX_LBIdent(CFlgDataExchange& dx, int nId, LONG nIdent) { return DLX_LBIdent(dx.GetCtrl(nId), nIdent); }
int DLX_CBIdent(CFlgDataExchange& dx, int nId, LONG nIdent) { return DLX_CBIdent(dx.GetCtrl(nId), nIdent); }
int DLX_LBIdent(CFlgDataExchange& dx, int nId, const _variant_t& value) { return DLX_LBIdent(dx, nId, IdentOf(value)); }
int DLX_CBIdent(CFlgDataExchange& dx, int nId, const _variant_t& value) { return DLX_CBIdent(dx, nId, IdentOf(value)); }

int DLX_LBIdent(CFlgDataExchange& dx, int nId, _RecordsetPtr rs, const wchar_t* column)
{
    return DLX_LBIdent(dx, nId, varnex::VariantToInt(varnex::FieldOf(rs, column)->GetValue(), kNoIdent));
}

int DLX_CBIdent(CFlgDataExchange& dx, int nId, _RecordsetPtr rs, const wchar_t* column)
{
    return DLX_CBIdent(dx, nId, varnex::FieldOf(rs, column));
}

int DLX_CBIdent(CFlgDataExchange& dx, int nId, FieldPtr field)
{
    if (!field)
        _com_issue_error(E_POINTER);
    return DLX_CBIdent(dx, nId, varnex::VariantToInt(field->GetValue(), kNoIdent));
}

void DSX_LBIdent(CFlgDataExchange& dx, int nId, LONG& nIdent) { nIdent = SelectedIdent(dx.GetCtrl(nId), kListBox); }
void DSX_CBIdent(CFlgDataExchange& dx, int nId, LONG& nIdent) { nIdent = SelectedIdent(dx.GetCtrl(nId), kComboBox); }

void DSX_LBIdent(CFlgDataExchange& dx, int nId, _variant_t& value)
{
    const LONG ident = SelectedIdent(dx.GetCtrl(nId), kListBox);
    value = ident == kNoIdent ? NullVariant() : _variant_t(ident);
}

void DSX_CBIdent(CFlgDataExchange& dx, int nId, _variant_t& value)
{
    const LONG ident = SelectedIdent(dx.GetCtrl(nId), kComboBox);
    value = ident == kNoIdent ? NullVariant() : _variant_t(ident);
}

void DSX_LBIdent(CFlgDataExchange& dx, int nId, _RecordsetPtr rs, const wchar_t* column, VARTYPE vt)
{
    IdentToField(dx.GetCtrl(nId), kListBox, varnex::FieldOf(rs, column), vt);
}

void DSX_CBIdent(CFlgDataExchange& dx, int nId, _RecordsetPtr rs, const wchar_t* column, VARTYPE vt)
{
    IdentToField(dx.GetCtrl(nId), kComboBox, varnex::FieldOf(rs, column), vt);
}

void DSX_CBIdent(CFlgDataExchange& dx, int nId, FieldPtr field, VARTYPE vt)
{
    IdentToField(dx.GetCtrl(nId), kComboBox, field, vt);
}

void DSX_CLBIdent(CFlgDataExchange& dx, int nId, CDWordArray& idents)
{
    CollectChecked(dx, nId, idents, [](HWND hBox, int i) {
        return static_cast<DWORD>(SendMessageW(hBox, LB_GETITEMDATA, static_cast<WPARAM>(i), 0));
    });
}

void ValidateListBoxValue(CFlgDataExchange& dx, UINT nId, LONG& value, LONG nFallback)
{
    HWND hBox = dx.GetCtrl(static_cast<int>(nId));
    if (!hBox || SendMessageW(hBox, LB_GETCURSEL, 0, 0) >= 0)
        return;
    value = nFallback;
    SelectIdent(hBox, kListBox, nFallback);
}
