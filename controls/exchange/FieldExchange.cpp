// The field exchange families (see FieldExchange.h).
#include "controls/exchange/FieldExchange.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "controls/exchange/ExchangeSupport.h"
#include "controls/exchange/FieldValidation.h"
#include "controls/tools/Uepik.h"
#include "platform/base/OleText.h"
#include "platform/com/ComError.h"
#include "platform/win/CommCtrl.h"
#include "platform/win/WinControls.h"

using varnex::FieldOf;
using varnex::kNoIdent;
using varnex::Narrow;
using varnex::WindowTextA;

namespace {

const char kMsgByte[] = "Proszę wprowadzić liczbę całkowitą z przedziału 0 i 255.";
const char kMsgInt[] = "Proszę wprowadzić liczbę całkowitą.";
const char kMsgUInt[] = "Proszę wprowadzić dodatnią liczbę całkowitą.";
const char kMsgDate[] = "Proszę wprowadzić datę.";
const char kMsgAmount[] = "Proszę wprowadzić kwotę.";
const char kMsgAnalytics[] = "Analityka zawiera niedopuszczalne znaki (można użyć jedynie cyfr i dużych liter bez "
                             "polskich znaków diakrytycznych)";

constexpr UINT VNX_WM_SETCOLOR = 0x8004;
constexpr UINT VNX_WM_GETCOLOR = 0x8005;

void SetText(CFlgDataExchange& dx, int nId, const char* text) { varnex::SetWindowTextU8(dx.GetCtrl(nId), text); }

template <typename T>
void LoadFormatted(CFlgDataExchange& dx, int nId, const char* format, T value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, format, value);
    SetText(dx, nId, buffer);
}

// Reads at most 31 characters and scans them; a text that converts nothing
// adds the message. An empty text leaves the value as it was.
template <typename T>
bool SaveFormatted(CFlgDataExchange& dx, int nId, const char* format, T& value, const char* message)
{
    const CStringA text = WindowTextA(dx.GetCtrl(nId), 31);
    const int got = std::sscanf(text.GetString(), format, &value);
    if (got == 0) {
        dx.AddError(static_cast<UINT>(nId), message);
        return false;
    }
    return got > 0;
}

CStringA DateText(double date)
{
    if (date == 0.0 || date == -1.0)
        return CStringA();
    std::wstring out;
    if (FAILED(OleDateToText(date, LOCALE_USER_DEFAULT, 0, out)))
        return CStringA();
    return Narrow(out);
}

CStringA AmountText(CY amount)
{
    std::wstring out;
    if (FAILED(OleCurrencyToText(amount, LOCALE_USER_DEFAULT, 0, out)))
        return CStringA();
    return Narrow(out);
}

// The date of the control: false with the message for text that is no date;
// an empty text is no date without a message.
enum class DateRead { Empty, Valid, Invalid };
DateRead ReadDate(CFlgDataExchange& dx, int nId, DATE& date)
{
    const CStringA text = WindowTextA(dx.GetCtrl(nId), 1023);
    if (text.IsEmpty())
        return DateRead::Empty;
    if (FAILED(OleTextToDate(varnex::Wide(text.GetString()).c_str(), LOCALE_USER_DEFAULT, 0, &date))) {
        dx.AddError(static_cast<UINT>(nId), kMsgDate);
        return DateRead::Invalid;
    }
    return DateRead::Valid;
}

// The amount of the control; an unreadable text gives 0, one beyond the
// range the most negative amount, both with the message. Returns whether it parsed.
bool ReadAmount(CFlgDataExchange& dx, int nId, CY& amount)
{
    const CStringA text = WindowTextA(dx.GetCtrl(nId), 1023);
    const HRESULT hr = OleTextToCurrency(varnex::Wide(text.GetString()).c_str(), LOCALE_USER_DEFAULT, 0, &amount);
    if (SUCCEEDED(hr))
        return true;
    dx.AddError(static_cast<UINT>(nId), kMsgAmount);
    amount.int64 = hr == DISP_E_OVERFLOW ? INT64_MIN : 0;
    return false;
}

// Variant to control by type (the variant's own type for VT_NULL).
void LoadVariant(CFlgDataExchange& dx, int nId, const VARIANT& value, VARTYPE vt)
{
    const VARTYPE type = vt == VT_NULL ? value.vt : vt;
    switch (type) {
    case VT_EMPTY:
    case VT_NULL: SetText(dx, nId, ""); break;
    case VT_I2: LoadFormatted(dx, nId, "%hd", value.iVal); break;
    case VT_I4: LoadFormatted(dx, nId, "%d", value.lVal); break;
    case VT_UI1: LoadFormatted(dx, nId, "%u", static_cast<unsigned>(value.bVal)); break;
    case VT_CY: SetText(dx, nId, AmountText(value.cyVal).GetString()); break;
    case VT_DATE: SetText(dx, nId, DateText(value.date).GetString()); break;
    case VT_BSTR:
        SetText(dx, nId, (value.vt == VT_EMPTY || value.vt == VT_NULL) ? "" : Narrow(value.bstrVal).GetString());
        break;
    default: break;
    }
}

_variant_t NullVariant()
{
    _variant_t v;
    v.vt = VT_NULL;
    return v;
}

// Control to variant by type (the destination's type for VT_NULL). False
// when the type is not one the exchange knows (the destination then stays).
bool SaveVariant(CFlgDataExchange& dx, int nId, _variant_t& dest, VARTYPE vt)
{
    const VARTYPE type = vt == VT_NULL ? dest.vt : vt;
    HWND hCtrl = dx.GetCtrl(nId);
    switch (type) {
    case VT_I2:
    case VT_I4:
    case VT_UI1: {
        if (WindowTextA(hCtrl).IsEmpty()) {
            dest = NullVariant();
            return true;
        }
        LONG start = dest.vt == type ? varnex::VariantToInt(dest, 0) : 0;
        _variant_t v;
        if (type == VT_I2) {
            short s = static_cast<short>(start);
            SaveFormatted(dx, nId, "%hd", s, kMsgInt);
            v = s;
        } else if (type == VT_I4) {
            int n = start;
            SaveFormatted(dx, nId, "%d", n, kMsgInt);
            v = static_cast<LONG>(n);
        } else {
            BYTE b = static_cast<BYTE>(start);
            DSX_Text(dx, nId, b);
            v = b;
        }
        dest = v;
        return true;
    }
    case VT_CY: {
        CY amount{};
        ReadAmount(dx, nId, amount);
        if (amount.int64 == INT64_MIN) {
            dest = NullVariant();
        } else {
            _variant_t v;
            v.vt = VT_CY;
            v.cyVal = amount;
            dest = v;
        }
        return true;
    }
    case VT_DATE: {
        DATE date = 0;
        if (ReadDate(dx, nId, date) != DateRead::Valid || date == 0.0 || date == -1.0) {
            dest = NullVariant();
        } else {
            _variant_t v;
            v.vt = VT_DATE;
            v.date = date;
            dest = v;
        }
        return true;
    }
    case VT_BSTR: dest = _variant_t(varnex::Wide(WindowTextA(hCtrl).GetString()).c_str()); return true;
    case VT_NULL: dest = NullVariant(); return true;
    default: return false;
    }
}

// The check state of a box.
int CheckState(CFlgDataExchange& dx, int nId)
{
    return static_cast<int>(SendMessageW(dx.GetCtrl(nId), BM_GETCHECK, 0, 0));
}

void SetCheck(CFlgDataExchange& dx, int nId, int state)
{
    SendMessageW(dx.GetCtrl(nId), BM_SETCHECK, static_cast<WPARAM>(state), 0);
}

_variant_t CheckVariant(int state, VARTYPE vt)
{
    switch (vt) {
    case VT_BOOL: {
        if (state == BST_INDETERMINATE)
            return NullVariant();
        _variant_t v;
        v.vt = VT_BOOL;
        v.boolVal = state ? VARIANT_TRUE : VARIANT_FALSE;
        return v;
    }
    case VT_UI1: return _variant_t(static_cast<BYTE>(state));
    default: return _variant_t(static_cast<LONG>(state));
    }
}

// The buttons of the radio group starting at the control.
std::vector<HWND> RadioGroup(CFlgDataExchange& dx, int nId)
{
    std::vector<HWND> buttons;
    HWND first = dx.GetCtrl(nId);
    for (HWND h = first; h; h = GetWindow(h, GW_HWNDNEXT)) {
        if (h != first && (GetWindowLongW(h, GWL_STYLE) & WS_GROUP))
            break;
        if (SendMessageW(h, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON)
            buttons.push_back(h);
    }
    return buttons;
}

int CheckedRadio(CFlgDataExchange& dx, int nId)
{
    int checked = -1;
    const std::vector<HWND> buttons = RadioGroup(dx, nId);
    for (size_t i = 0; i < buttons.size(); ++i)
        if (SendMessageW(buttons[i], BM_GETCHECK, 0, 0))
            checked = static_cast<int>(i);
    return checked;
}

_variant_t RadioVariant(int index, VARTYPE vt)
{
    switch (vt) {
    case VT_I4: return index < 0 ? NullVariant() : _variant_t(static_cast<LONG>(index));
    case VT_BOOL: {
        _variant_t v;
        v.vt = VT_BOOL;
        v.boolVal = static_cast<VARIANT_BOOL>(index > 0 ? 1 : 0);
        return v;
    }
    case VT_UI1: return _variant_t(static_cast<BYTE>(index));
    default: return NullVariant();
    }
}

void SetPickerTime(CFlgDataExchange& dx, int nId, const CTime* pTime)
{
    SYSTEMTIME st{};
    if (pTime && pTime->GetAsSystemTime(st))
        SendMessageW(dx.GetCtrl(nId), DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&st));
    else
        SendMessageW(dx.GetCtrl(nId), DTM_SETSYSTEMTIME, GDT_NONE, 0);
}

// The picker's time; false when it holds none.
bool GetPickerTime(CFlgDataExchange& dx, int nId, CTime& time)
{
    SYSTEMTIME st{};
    if (SendMessageW(dx.GetCtrl(nId), DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&st)) != GDT_VALID)
        return false;
    CTime t(st);
    if (t.GetTime() == -1)
        _com_issue_error(E_INVALIDARG);
    time = t;
    return true;
}

CTime MinutesToTime(LONG nMinutes)
{
    if (nMinutes < 0 || nMinutes / 60 > 23)
        _com_issue_error(E_FAIL);
    CTime t(2000, 1, 1, nMinutes / 60, nMinutes % 60, 1);
    if (t.GetTime() == -1)
        _com_issue_error(E_INVALIDARG);
    return t;
}

LONG TimeToMinutes(const CTime& t)
{
    const int h = t.GetHour(), m = t.GetMinute();
    return static_cast<LONG>(h) * 60 + m;
}

_variant_t FieldValue(const FieldPtr& field)
{
    if (!field)
        _com_issue_error(E_POINTER);
    return field->GetValue();
}

} // namespace

CStringA DateToText(double date) { return DateText(date); }
CStringA AmountToText(CY amount) { return AmountText(amount); }

// ---- text, load

void DLX_Text(CFlgDataExchange& dx, int nId, BYTE value) { LoadFormatted(dx, nId, "%u", static_cast<unsigned>(value)); }
void DLX_Text(CFlgDataExchange& dx, int nId, short value) { LoadFormatted(dx, nId, "%hd", value); }
void DLX_Text(CFlgDataExchange& dx, int nId, int value) { LoadFormatted(dx, nId, "%d", value); }
void DLX_Text(CFlgDataExchange& dx, int nId, UINT value) { LoadFormatted(dx, nId, "%u", value); }
void DLX_Text(CFlgDataExchange& dx, int nId, double date) { SetText(dx, nId, DateText(date).GetString()); }

void DLX_Text(CFlgDataExchange& dx, int nId, const COleDateTime& date)
{
    SetText(dx, nId, date.GetStatus() == COleDateTime::valid ? DateText(date.m_dt).GetString() : "");
}

void DLX_Text(CFlgDataExchange& dx, int nId, const CY& amount) { SetText(dx, nId, AmountText(amount).GetString()); }

void DLX_Text(CFlgDataExchange& dx, int nId, const COleCurrency& amount)
{
    SetText(dx, nId, amount.GetStatus() == COleCurrency::valid ? AmountText(amount.m_cur).GetString() : "");
}

void DLX_Text(CFlgDataExchange& dx, int nId, const char* text) { SetText(dx, nId, text); }
void DLX_Text(CFlgDataExchange& dx, int nId, const char* text, int) { SetText(dx, nId, text); }
void DLX_Text(CFlgDataExchange& dx, int nId, const wchar_t* text) { SetText(dx, nId, Narrow(text).GetString()); }
void DLX_Text(CFlgDataExchange& dx, int nId, const wchar_t* text, int) { DLX_Text(dx, nId, text); }
void DLX_Text(CFlgDataExchange& dx, int nId, const _variant_t& value, VARTYPE vt) { LoadVariant(dx, nId, value, vt); }

void DLX_Text(CFlgDataExchange& dx, int nId, FieldPtr field)
{
    if (!field)
        _com_issue_error(E_POINTER);
    DLV_MaxChars(dx, nId, field);
    LoadVariant(dx, nId, field->GetValue(), VT_NULL);
}

void DLX_Text(CFlgDataExchange& dx, int nId, _RecordsetPtr rs, const wchar_t* column)
{
    DLX_Text(dx, nId, FieldOf(rs, column));
}

// ---- text, save

void DSX_Text(CFlgDataExchange& dx, int nId, BYTE& value)
{
    unsigned wide = value;
    const bool parsed = SaveFormatted(dx, nId, "%u", wide, kMsgByte);
    value = static_cast<BYTE>(wide);
    if (parsed && wide > 255)
        dx.AddError(static_cast<UINT>(nId), kMsgByte);
}

void DSX_Text(CFlgDataExchange& dx, int nId, short& value) { SaveFormatted(dx, nId, "%hd", value, kMsgInt); }
void DSX_Text(CFlgDataExchange& dx, int nId, int& value) { SaveFormatted(dx, nId, "%d", value, kMsgInt); }
void DSX_Text(CFlgDataExchange& dx, int nId, UINT& value) { SaveFormatted(dx, nId, "%u", value, kMsgUInt); }

void DSX_Text(CFlgDataExchange& dx, int nId, double& date)
{
    DATE d = 0;
    date = ReadDate(dx, nId, d) == DateRead::Valid ? d : 0.0;
}

void DSX_Text(CFlgDataExchange& dx, int nId, COleDateTime& date)
{
    DATE d = 0;
    switch (ReadDate(dx, nId, d)) {
    case DateRead::Empty:
        date.m_dt = 0;
        date.SetStatus(COleDateTime::null);
        break;
    case DateRead::Valid:
        date.m_dt = d;
        date.SetStatus(COleDateTime::valid);
        break;
    case DateRead::Invalid:
        date.m_dt = 0;
        date.SetStatus(COleDateTime::invalid);
        break;
    }
}

void DSX_Text(CFlgDataExchange& dx, int nId, CY& amount) { ReadAmount(dx, nId, amount); }

void DSX_Text(CFlgDataExchange& dx, int nId, COleCurrency& amount)
{
    CY cy{};
    const bool parsed = ReadAmount(dx, nId, cy);
    amount.m_cur = cy;
    amount.SetStatus(parsed ? COleCurrency::valid : COleCurrency::invalid);
}

void DSX_Text(CFlgDataExchange& dx, int nId, CStringA& text) { text = WindowTextA(dx.GetCtrl(nId)); }

void DSX_Text(CFlgDataExchange& dx, int nId, CString& text)
{
    text = CString(varnex::Wide(WindowTextA(dx.GetCtrl(nId)).GetString()).c_str());
}

void DSX_Text(CFlgDataExchange& dx, int nId, char* pBuffer, int nSize)
{
    if (!pBuffer || nSize <= 0)
        return;
    // Whole characters only: at most nSize - 1 bytes of UTF-8.
    const CStringA text = WindowTextA(dx.GetCtrl(nId), nSize - 1);
    std::string s(text.GetString());
    varnex::TruncateUtf8(s, static_cast<size_t>(nSize - 1));
    std::memcpy(pBuffer, s.c_str(), s.size() + 1);
}

void DSX_Text(CFlgDataExchange& dx, int nId, _bstr_t& text)
{
    text = _bstr_t(varnex::Wide(WindowTextA(dx.GetCtrl(nId)).GetString()).c_str());
}

void DSX_Text(CFlgDataExchange& dx, int nId, _variant_t& value, VARTYPE vt) { SaveVariant(dx, nId, value, vt); }

void DSX_Text(CFlgDataExchange& dx, int nId, FieldPtr field, VARTYPE vt)
{
    if (!field)
        _com_issue_error(E_POINTER);
    if (!DSV_FieldLength(dx, nId, field))
        return;
    _variant_t value = field->GetValue();
    if (SaveVariant(dx, nId, value, vt))
        field->PutValue(value);
}

void DSX_Text(CFlgDataExchange& dx, int nId, _RecordsetPtr rs, const wchar_t* column, VARTYPE vt)
{
    DSX_Text(dx, nId, FieldOf(rs, column), vt);
}

// ---- check boxes

void DLX_Check(CFlgDataExchange& dx, int nId, int value) { SetCheck(dx, nId, value >= 0 && value <= 2 ? value : 0); }
void DLX_Check(CFlgDataExchange& dx, int nId, BYTE value) { SetCheck(dx, nId, value <= 2 ? value : 0); }
void DLX_Check(CFlgDataExchange& dx, int nId, short value) { SetCheck(dx, nId, value == -1 ? 1 : 0); }
void DLX_Check(CFlgDataExchange& dx, int nId, bool value) { SetCheck(dx, nId, value ? 1 : 0); }

void DLX_Check(CFlgDataExchange& dx, int nId, FieldPtr field)
{
    DLX_Check(dx, nId, static_cast<int>(varnex::VariantToInt(FieldValue(field), 0)));
}

void DLX_Check(CFlgDataExchange& dx, int nId, _RecordsetPtr rs, const wchar_t* column)
{
    DLX_Check(dx, nId, FieldOf(rs, column));
}

void DSX_Check(CFlgDataExchange& dx, int nId, int& value) { value = CheckState(dx, nId); }
void DSX_Check(CFlgDataExchange& dx, int nId, BYTE& value) { value = static_cast<BYTE>(CheckState(dx, nId)); }
void DSX_Check(CFlgDataExchange& dx, int nId, short& value) { value = CheckState(dx, nId) == BST_CHECKED ? -1 : 0; }
void DSX_Check(CFlgDataExchange& dx, int nId, bool& value) { value = CheckState(dx, nId) == BST_CHECKED; }

void DSX_Check(CFlgDataExchange& dx, int nId, _variant_t& value, VARTYPE vt)
{
    value = CheckVariant(CheckState(dx, nId), vt);
}

void DSX_Check(CFlgDataExchange& dx, int nId, FieldPtr field, VARTYPE vt)
{
    if (!field)
        _com_issue_error(E_POINTER);
    if (!DSV_FieldLength(dx, nId, field))
        return;
    field->PutValue(CheckVariant(CheckState(dx, nId), vt));
}

void DSX_Check(CFlgDataExchange& dx, int nId, _RecordsetPtr rs, const wchar_t* column, VARTYPE vt)
{
    FieldOf(rs, column)->PutValue(CheckVariant(CheckState(dx, nId), vt));
}

// ---- radio groups

void DLX_Radio(CFlgDataExchange& dx, int nId, int value)
{
    const std::vector<HWND> buttons = RadioGroup(dx, nId);
    for (size_t i = 0; i < buttons.size(); ++i)
        SendMessageW(buttons[i], BM_SETCHECK, static_cast<int>(i) == value ? BST_CHECKED : BST_UNCHECKED, 0);
}

void DLX_Radio(CFlgDataExchange& dx, int nId, BYTE value) { DLX_Radio(dx, nId, static_cast<int>(value)); }

void DLX_Radio(CFlgDataExchange& dx, int nId, _RecordsetPtr rs, const wchar_t* column)
{
    DLX_Radio(dx, nId, static_cast<int>(varnex::VariantToInt(FieldValue(FieldOf(rs, column)), kNoIdent)));
}

void DSX_Radio(CFlgDataExchange& dx, int nId, int& value) { value = CheckedRadio(dx, nId); }
void DSX_Radio(CFlgDataExchange& dx, int nId, BYTE& value) { value = static_cast<BYTE>(CheckedRadio(dx, nId)); }

void DSX_Radio(CFlgDataExchange& dx, int nId, _variant_t& value, VARTYPE vt)
{
    value = RadioVariant(CheckedRadio(dx, nId), vt);
}

void DSX_Radio(CFlgDataExchange& dx, int nId, _RecordsetPtr rs, const wchar_t* column, VARTYPE vt)
{
    FieldOf(rs, column)->PutValue(RadioVariant(CheckedRadio(dx, nId), vt));
}

// ---- times

void DLX_Time(CFlgDataExchange& dx, int nId, const CTime* pTime) { SetPickerTime(dx, nId, pTime); }

void DLX_Time(CFlgDataExchange& dx, int nId, LONG nMinutes)
{
    const CTime t = MinutesToTime(nMinutes);
    SetPickerTime(dx, nId, &t);
}

void DLX_Time(CFlgDataExchange& dx, int nId, _RecordsetPtr rs, const wchar_t* column)
{
    DLX_Time(dx, nId, varnex::VariantToInt(FieldValue(FieldOf(rs, column)), 0));
}

void DSX_Time(CFlgDataExchange& dx, int nId, CTime& time) { GetPickerTime(dx, nId, time); }

void DSX_Time(CFlgDataExchange& dx, int nId, LONG& nMinutes)
{
    CTime t;
    if (GetPickerTime(dx, nId, t))
        nMinutes = TimeToMinutes(t);
}

void DSX_Time(CFlgDataExchange& dx, int nId, _RecordsetPtr rs, const wchar_t* column)
{
    FieldPtr field = FieldOf(rs, column);
    LONG minutes = varnex::VariantToInt(field->GetValue(), 0);
    DSX_Time(dx, nId, minutes);
    field->PutValue(_variant_t(minutes));
}

// ---- scroll bars, track bars, colour pickers

void DLX_Scroll(CFlgDataExchange& dx, int nId, int value) { SetScrollPos(dx.GetCtrl(nId), SB_CTL, value, TRUE); }

void DLX_Scroll(CFlgDataExchange& dx, int nId, _RecordsetPtr rs, const wchar_t* column)
{
    DLX_Scroll(dx, nId, static_cast<int>(varnex::VariantToInt(FieldValue(FieldOf(rs, column)), kNoIdent)));
}

void DSX_Scroll(CFlgDataExchange& dx, int nId, int& value) { value = GetScrollPos(dx.GetCtrl(nId), SB_CTL); }

void DSX_Scroll(CFlgDataExchange& dx, int nId, _RecordsetPtr rs, const wchar_t* column, VARTYPE vt)
{
    int pos = 0;
    DSX_Scroll(dx, nId, pos);
    FieldOf(rs, column)->PutValue(varnex::IntToVariant(pos, vt));
}

void DLX_Slider(CFlgDataExchange& dx, int nId, int value)
{
    SendMessageW(dx.GetCtrl(nId), TBM_SETPOS, TRUE, static_cast<LPARAM>(value));
}

void DLX_Slider(CFlgDataExchange& dx, int nId, _RecordsetPtr rs, const wchar_t* column)
{
    DLX_Slider(dx, nId, static_cast<int>(varnex::VariantToInt(FieldValue(FieldOf(rs, column)), kNoIdent)));
}

void DSX_Slider(CFlgDataExchange& dx, int nId, int& value)
{
    value = static_cast<int>(SendMessageW(dx.GetCtrl(nId), TBM_GETPOS, 0, 0));
}

void DSX_Slider(CFlgDataExchange& dx, int nId, _RecordsetPtr rs, const wchar_t* column, VARTYPE vt)
{
    int pos = 0;
    DSX_Slider(dx, nId, pos);
    FieldOf(rs, column)->PutValue(varnex::IntToVariant(pos, vt));
}

void DLX_ColorPicker(CFlgDataExchange& dx, int nId, int bAutomatic, DWORD clr)
{
    SendMessageW(dx.GetCtrl(nId), VNX_WM_SETCOLOR, static_cast<WPARAM>(bAutomatic), static_cast<LPARAM>(clr));
}

void DSX_ColorPicker(CFlgDataExchange& dx, int nId, int& bAutomatic, DWORD& clr)
{
    SendMessageW(dx.GetCtrl(nId), VNX_WM_GETCOLOR, reinterpret_cast<WPARAM>(&bAutomatic),
                 reinterpret_cast<LPARAM>(&clr));
}

// ---- analytic codes

namespace {

// The completed code, or nothing with the message; bEmpty when the text is empty.
bool CompleteAnalytics(CFlgDataExchange& dx, int nId, LONG nObjectKind, CStringA& entered, _bstr_t& completed,
                       bool& bEmpty)
{
    HWND hCtrl = dx.GetCtrl(nId);
    entered = WindowTextA(hCtrl);
    CStringA trimmed = entered;
    trimmed.Trim();
    bEmpty = trimmed.IsEmpty();
    if (bEmpty)
        return true;
    if (!Analityka_SprawdzDopuszczalneZnaki(varnex::Wide(trimmed.GetString()).c_str())) {
        dx.AddError(static_cast<UINT>(nId), kMsgAnalytics);
        return false;
    }
    _bstr_t code(varnex::Wide(entered.GetString()).c_str());
    if (FAILED(UzupelenijAnalityke(nObjectKind, code)))
        code = _bstr_t(varnex::Wide(entered.GetString()).c_str());
    if (code.length() > varnex::Wide(entered.GetString()).size())
        varnex::SetWindowTextU8(hCtrl, Narrow(static_cast<const wchar_t*>(code)).GetString());
    completed = code;
    return true;
}

} // namespace

void DSX_Analityka(CFlgDataExchange& dx, int nId, LONG nObjectKind, _bstr_t& value)
{
    CStringA entered;
    _bstr_t completed;
    bool empty = false;
    if (!CompleteAnalytics(dx, nId, nObjectKind, entered, completed, empty))
        return;
    value = empty ? _bstr_t(L"") : completed;
}

void DSX_Analityka(CFlgDataExchange& dx, int nId, LONG nObjectKind, _RecordsetPtr rs, const wchar_t* column)
{
    if (!rs)
        _com_issue_error(E_POINTER);
    CStringA entered;
    _bstr_t completed;
    bool empty = false;
    if (!CompleteAnalytics(dx, nId, nObjectKind, entered, completed, empty))
        return;
    FieldPtr field = FieldOf(rs, column);
    if (empty)
        field->PutValue(_variant_t(varnex::Wide(entered.GetString()).c_str()));
    else
        field->PutValue(_variant_t(completed));
    rs->Update();
}
