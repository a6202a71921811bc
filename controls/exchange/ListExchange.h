// The list-box and combo-box members of the field exchange: a selection moved
// between a box and a value by text, by position or by identifier (the item
// data that the fillers set to the codes and keys the business objects
// store). The item data 0x80000000 is the no-value item: saving it gives NULL
// in the variant and field forms, and NULL or an empty value selects it.
#pragma once

#include "controls/VarnexApi.h"
#include "controls/exchange/CFlgDataExchange.h"
#include "platform/ado/Ado.h"
#include "platform/base/Collections.h"
#include "platform/base/CString.h"
#include "platform/com/ComBstrT.h"
#include "platform/com/ComVariantT.h"

// ---- by text
VARNEX_API void DLX_LBString(CFlgDataExchange& dx, int nId, const char* pszValue);
VARNEX_API void DLX_LBStringExact(CFlgDataExchange& dx, int nId, const char* pszValue);
VARNEX_API void DLX_CBString(CFlgDataExchange& dx, int nId, const char* pszValue);
VARNEX_API void DLX_CBStringExact(CFlgDataExchange& dx, int nId, const char* pszValue);
VARNEX_API void DLX_LBString(CFlgDataExchange& dx, int nId, _RecordsetPtr rs, const wchar_t* column);
VARNEX_API void DLX_LBStringExact(CFlgDataExchange& dx, int nId, _RecordsetPtr rs, const wchar_t* column);
VARNEX_API void DLX_CBString(CFlgDataExchange& dx, int nId, _RecordsetPtr rs, const wchar_t* column);
VARNEX_API void DLX_CBStringExact(CFlgDataExchange& dx, int nId, _RecordsetPtr rs, const wchar_t* column);
VARNEX_API void DLX_CBString(CFlgDataExchange& dx, int nId, FieldPtr field);
VARNEX_API void DSX_LBString(CFlgDataExchange& dx, int nId, CStringA& value);
VARNEX_API void DSX_LBString(CFlgDataExchange& dx, int nId, _bstr_t& value);
VARNEX_API void DSX_LBStringExact(CFlgDataExchange& dx, int nId, CStringA& value);
VARNEX_API void DSX_LBStringExact(CFlgDataExchange& dx, int nId, _bstr_t& value);
VARNEX_API void DSX_CBString(CFlgDataExchange& dx, int nId, CStringA& value);
VARNEX_API void DSX_CBString(CFlgDataExchange& dx, int nId, _bstr_t& value);
VARNEX_API void DSX_CBStringExact(CFlgDataExchange& dx, int nId, CStringA& value);
VARNEX_API void DSX_CBStringExact(CFlgDataExchange& dx, int nId, _bstr_t& value);
VARNEX_API void DSX_LBString(CFlgDataExchange& dx, int nId, _RecordsetPtr rs, const wchar_t* column);
VARNEX_API void DSX_LBStringExact(CFlgDataExchange& dx, int nId, _RecordsetPtr rs, const wchar_t* column);
VARNEX_API void DSX_CBString(CFlgDataExchange& dx, int nId, _RecordsetPtr rs, const wchar_t* column);
VARNEX_API void DSX_CBStringExact(CFlgDataExchange& dx, int nId, _RecordsetPtr rs, const wchar_t* column);
VARNEX_API void DSX_CBString(CFlgDataExchange& dx, int nId, FieldPtr field);
VARNEX_API void DSX_CBStringSelected(CFlgDataExchange& dx, int nId, FieldPtr field);

// ---- by position (-1: none)
VARNEX_API void DLX_LBIndex(CFlgDataExchange& dx, int nId, int nIndex);
VARNEX_API void DLX_CBIndex(CFlgDataExchange& dx, int nId, int nIndex);
VARNEX_API void DSX_LBIndex(CFlgDataExchange& dx, int nId, int& nIndex);
VARNEX_API void DSX_CBIndex(CFlgDataExchange& dx, int nId, int& nIndex);
VARNEX_API void DLX_LBIndex(CFlgDataExchange& dx, int nId, _RecordsetPtr rs, const wchar_t* column);
VARNEX_API void DLX_CBIndex(CFlgDataExchange& dx, int nId, _RecordsetPtr rs, const wchar_t* column);
VARNEX_API void DLX_CBIndex(CFlgDataExchange& dx, int nId, FieldPtr field);
VARNEX_API void DSX_LBIndex(CFlgDataExchange& dx, int nId, _RecordsetPtr rs, const wchar_t* column, VARTYPE vt);
VARNEX_API void DSX_CBIndex(CFlgDataExchange& dx, int nId, _RecordsetPtr rs, const wchar_t* column, VARTYPE vt);
// Check list box: the index of every item whose check is not 0.
VARNEX_API void DSX_CLBIndex(CFlgDataExchange& dx, int nId, CDWordArray& indexes);

// ---- by identifier (the selected index, or -1)
VARNEX_API int DLX_LBIdent(HWND hBox, LONG nIdent);
VARNEX_API int DLX_CBIdent(HWND hBox, LONG nIdent);
VARNEX_API int DLX_LBIdent(HWND hParent, UINT nId, LONG nIdent);
VARNEX_API int DLX_CBIdent(HWND hParent, UINT nId, LONG nIdent);
VARNEX_API int DLX_LBIdent(CFlgDataExchange& dx, int nId, LONG nIdent);
VARNEX_API int DLX_CBIdent(CFlgDataExchange& dx, int nId, LONG nIdent);
VARNEX_API int DLX_LBIdent(CFlgDataExchange& dx, int nId, const _variant_t& value);
VARNEX_API int DLX_CBIdent(CFlgDataExchange& dx, int nId, const _variant_t& value);
VARNEX_API int DLX_LBIdent(CFlgDataExchange& dx, int nId, _RecordsetPtr rs, const wchar_t* column);
VARNEX_API int DLX_CBIdent(CFlgDataExchange& dx, int nId, _RecordsetPtr rs, const wchar_t* column);
VARNEX_API int DLX_CBIdent(CFlgDataExchange& dx, int nId, FieldPtr field);
VARNEX_API void DSX_LBIdent(CFlgDataExchange& dx, int nId, LONG& nIdent);
VARNEX_API void DSX_CBIdent(CFlgDataExchange& dx, int nId, LONG& nIdent);
VARNEX_API void DSX_LBIdent(CFlgDataExchange& dx, int nId, _variant_t& value);
VARNEX_API void DSX_CBIdent(CFlgDataExchange& dx, int nId, _variant_t& value);
VARNEX_API void DSX_LBIdent(CFlgDataExchange& dx, int nId, _RecordsetPtr rs, const wchar_t* column, VARTYPE vt);
VARNEX_API void DSX_CBIdent(CFlgDataExchange& dx, int nId, _RecordsetPtr rs, const wchar_t* column, VARTYPE vt);
VARNEX_API void DSX_CBIdent(CFlgDataExchange& dx, int nId, FieldPtr field, VARTYPE vt);
VARNEX_API void DSX_CLBIdent(CFlgDataExchange& dx, int nId, CDWordArray& idents);
// Without a selection: value becomes the fallback and its item is selected.
VARNEX_API void ValidateListBoxValue(CFlgDataExchange& dx, UINT nId, LONG& value, LONG nFallback);
