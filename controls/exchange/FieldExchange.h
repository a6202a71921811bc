// The field exchange between dialog controls and values: DLX_ loads a value
// into a control, DSX_ saves a control into a value. A text that cannot be
// read adds its message for the control to the exchange's error list and
// leaves the value as the row of each function says; nothing is shown and
// the pass goes on. A double exchanged as text is an OLE date (0 and -1: no
// date). Field and recordset forms raise _com_error (E_POINTER for a null
// recordset or field, the ADO error otherwise).
#pragma once

#include "controls/VarnexApi.h"
#include "controls/exchange/CFlgDataExchange.h"
#include "platform/ado/Ado.h"
#include "platform/base/CString.h"
#include "platform/base/OleCurrency.h"
#include "platform/base/OleDateTime.h"
#include "platform/base/Time.h"
#include "platform/com/ComBstrT.h"
#include "platform/com/ComVariantT.h"

// ---- text
VARNEX_API void DLX_Text(CFlgDataExchange& dx, int nId, BYTE value);
VARNEX_API void DLX_Text(CFlgDataExchange& dx, int nId, short value);
VARNEX_API void DLX_Text(CFlgDataExchange& dx, int nId, int value);
VARNEX_API void DLX_Text(CFlgDataExchange& dx, int nId, UINT value);
VARNEX_API void DLX_Text(CFlgDataExchange& dx, int nId, double date);
VARNEX_API void DLX_Text(CFlgDataExchange& dx, int nId, const COleDateTime& date);
VARNEX_API void DLX_Text(CFlgDataExchange& dx, int nId, const CY& amount);
VARNEX_API void DLX_Text(CFlgDataExchange& dx, int nId, const COleCurrency& amount);
VARNEX_API void DLX_Text(CFlgDataExchange& dx, int nId, const char* text);
VARNEX_API void DLX_Text(CFlgDataExchange& dx, int nId, const char* text, int nUnused);
VARNEX_API void DLX_Text(CFlgDataExchange& dx, int nId, const wchar_t* text);
VARNEX_API void DLX_Text(CFlgDataExchange& dx, int nId, const wchar_t* text, int nUnused);
VARNEX_API void DLX_Text(CFlgDataExchange& dx, int nId, const _variant_t& value, VARTYPE vt);
VARNEX_API void DLX_Text(CFlgDataExchange& dx, int nId, FieldPtr field);
VARNEX_API void DLX_Text(CFlgDataExchange& dx, int nId, _RecordsetPtr rs, const wchar_t* column);

VARNEX_API void DSX_Text(CFlgDataExchange& dx, int nId, BYTE& value);
VARNEX_API void DSX_Text(CFlgDataExchange& dx, int nId, short& value);
VARNEX_API void DSX_Text(CFlgDataExchange& dx, int nId, int& value);
VARNEX_API void DSX_Text(CFlgDataExchange& dx, int nId, UINT& value);
VARNEX_API void DSX_Text(CFlgDataExchange& dx, int nId, double& date);
VARNEX_API void DSX_Text(CFlgDataExchange& dx, int nId, COleDateTime& date);
VARNEX_API void DSX_Text(CFlgDataExchange& dx, int nId, CY& amount);
VARNEX_API void DSX_Text(CFlgDataExchange& dx, int nId, COleCurrency& amount);
VARNEX_API void DSX_Text(CFlgDataExchange& dx, int nId, CStringA& text);
VARNEX_API void DSX_Text(CFlgDataExchange& dx, int nId, CString& text);
VARNEX_API void DSX_Text(CFlgDataExchange& dx, int nId, char* pBuffer, int nSize);
VARNEX_API void DSX_Text(CFlgDataExchange& dx, int nId, _bstr_t& text);
VARNEX_API void DSX_Text(CFlgDataExchange& dx, int nId, _variant_t& value, VARTYPE vt);
VARNEX_API void DSX_Text(CFlgDataExchange& dx, int nId, FieldPtr field, VARTYPE vt);
VARNEX_API void DSX_Text(CFlgDataExchange& dx, int nId, _RecordsetPtr rs, const wchar_t* column, VARTYPE vt);

// ---- check boxes (0 unchecked, 1 checked, 2 indeterminate)
VARNEX_API void DLX_Check(CFlgDataExchange& dx, int nId, int value);
VARNEX_API void DLX_Check(CFlgDataExchange& dx, int nId, BYTE value);
// Checked only for -1.
VARNEX_API void DLX_Check(CFlgDataExchange& dx, int nId, short value);
VARNEX_API void DLX_Check(CFlgDataExchange& dx, int nId, bool value);
VARNEX_API void DLX_Check(CFlgDataExchange& dx, int nId, FieldPtr field);
VARNEX_API void DLX_Check(CFlgDataExchange& dx, int nId, _RecordsetPtr rs, const wchar_t* column);
VARNEX_API void DSX_Check(CFlgDataExchange& dx, int nId, int& value);
VARNEX_API void DSX_Check(CFlgDataExchange& dx, int nId, BYTE& value);
VARNEX_API void DSX_Check(CFlgDataExchange& dx, int nId, short& value);
VARNEX_API void DSX_Check(CFlgDataExchange& dx, int nId, bool& value);
VARNEX_API void DSX_Check(CFlgDataExchange& dx, int nId, _variant_t& value, VARTYPE vt);
VARNEX_API void DSX_Check(CFlgDataExchange& dx, int nId, FieldPtr field, VARTYPE vt);
VARNEX_API void DSX_Check(CFlgDataExchange& dx, int nId, _RecordsetPtr rs, const wchar_t* column, VARTYPE vt);

// ---- radio groups (the index of the checked button, -1 none)
VARNEX_API void DLX_Radio(CFlgDataExchange& dx, int nId, int value);
VARNEX_API void DLX_Radio(CFlgDataExchange& dx, int nId, BYTE value);
VARNEX_API void DLX_Radio(CFlgDataExchange& dx, int nId, _RecordsetPtr rs, const wchar_t* column);
VARNEX_API void DSX_Radio(CFlgDataExchange& dx, int nId, int& value);
VARNEX_API void DSX_Radio(CFlgDataExchange& dx, int nId, BYTE& value);
VARNEX_API void DSX_Radio(CFlgDataExchange& dx, int nId, _variant_t& value, VARTYPE vt);
VARNEX_API void DSX_Radio(CFlgDataExchange& dx, int nId, _RecordsetPtr rs, const wchar_t* column, VARTYPE vt);

// ---- date-time pickers (times; minutes after midnight)
VARNEX_API void DLX_Time(CFlgDataExchange& dx, int nId, const CTime* pTime);
VARNEX_API void DLX_Time(CFlgDataExchange& dx, int nId, LONG nMinutes);
VARNEX_API void DLX_Time(CFlgDataExchange& dx, int nId, _RecordsetPtr rs, const wchar_t* column);
VARNEX_API void DSX_Time(CFlgDataExchange& dx, int nId, CTime& time);
VARNEX_API void DSX_Time(CFlgDataExchange& dx, int nId, LONG& nMinutes);
VARNEX_API void DSX_Time(CFlgDataExchange& dx, int nId, _RecordsetPtr rs, const wchar_t* column);

// ---- scroll bars, track bars, colour pickers
VARNEX_API void DLX_Scroll(CFlgDataExchange& dx, int nId, int value);
VARNEX_API void DLX_Scroll(CFlgDataExchange& dx, int nId, _RecordsetPtr rs, const wchar_t* column);
VARNEX_API void DSX_Scroll(CFlgDataExchange& dx, int nId, int& value);
VARNEX_API void DSX_Scroll(CFlgDataExchange& dx, int nId, _RecordsetPtr rs, const wchar_t* column, VARTYPE vt);
VARNEX_API void DLX_Slider(CFlgDataExchange& dx, int nId, int value);
VARNEX_API void DLX_Slider(CFlgDataExchange& dx, int nId, _RecordsetPtr rs, const wchar_t* column);
VARNEX_API void DSX_Slider(CFlgDataExchange& dx, int nId, int& value);
VARNEX_API void DSX_Slider(CFlgDataExchange& dx, int nId, _RecordsetPtr rs, const wchar_t* column, VARTYPE vt);
VARNEX_API void DLX_ColorPicker(CFlgDataExchange& dx, int nId, int bAutomatic, DWORD clr);
VARNEX_API void DSX_ColorPicker(CFlgDataExchange& dx, int nId, int& bAutomatic, DWORD& clr);

// ---- the analytic code of an object: digits and capital Latin letters,
// completed for the object kind.
VARNEX_API void DSX_Analityka(CFlgDataExchange& dx, int nId, LONG nObjectKind, _bstr_t& value);
VARNEX_API void DSX_Analityka(CFlgDataExchange& dx, int nId, LONG nObjectKind, _RecordsetPtr rs,
                              const wchar_t* column);

// ---- shared with the list, validation and filling families
// Date and amount texts of the user's locale.
VARNEX_API CStringA DateToText(double date);
VARNEX_API CStringA AmountToText(CY amount);
