// Filling list and combo boxes: from a fixed table of entries, from texts,
// from another box, from the rows of a recordset or of a query; single items
// with their item data; emptying; and the recordset openers the fillers use.
// Every item has a display text and a 32-bit item data value, its
// identifier. Combo (CB_) and list (LB_) twins differ only in the messages
// they send; the LB_CB_ bodies take the messages as arguments.
#pragma once

#include "controls/VarnexApi.h"
#include "controls/exchange/CFlgDataExchange.h"
#include "platform/ado/Ado.h"
#include "platform/afx/AfxControls.h"
#include "platform/base/Collections.h"

// One entry of a fixed list: the item data and the constant 8-bit text.
struct LBEntry {
    LONG nId;
    const char* pszText;
};

// ---- fills (1 when the box was found and the fill ran, else 0)
VARNEX_API int CB_Fill(CFlgDataExchange& dx, int nId, const LBEntry* pEntries, int nCount, int bReset,
                       const LONG* pExcluded, int nExcluded);
VARNEX_API int LB_Fill(CFlgDataExchange& dx, int nId, const LBEntry* pEntries, int nCount, int bReset,
                       const LONG* pExcluded, int nExcluded);
// Texts and identifiers split at "\n"; an empty text piece becomes " ".
VARNEX_API int CB_Fill(CFlgDataExchange& dx, int nId, const char* pszTexts, const char* pszIdents);
VARNEX_API int LB_Fill(CFlgDataExchange& dx, int nId, const char* pszTexts, const char* pszIdents);
// An identifier array shorter than the texts raises CInvalidArgException at
// the first text without one (the items before it stay).
VARNEX_API int CB_Fill(CFlgDataExchange& dx, int nId, CStringArray& texts, CDWordArray* pIdents);
VARNEX_API int LB_Fill(CFlgDataExchange& dx, int nId, CStringArray& texts, CDWordArray* pIdents);
// A copy of the box nSourceId of the same dialog.
VARNEX_API int CB_Fill(CFlgDataExchange& dx, int nId, int nSourceId);
VARNEX_API int LB_Fill(CFlgDataExchange& dx, int nId, int nSourceId);
// The rows from the recordset's current row on; the text is the template
// (a message template, "%1!ls!") over the five columns, the item data the
// id column's value when that is a 32-bit integer column.
VARNEX_API int CB_Fill(CFlgDataExchange& dx, int nId, _RecordsetPtr rs, const wchar_t* pszIdColumn,
                       const char* pszTemplate, const wchar_t* pszCol1, const wchar_t* pszCol2,
                       const wchar_t* pszCol3, const wchar_t* pszCol4, const wchar_t* pszCol5, int bReset);
VARNEX_API int LB_Fill(CFlgDataExchange& dx, int nId, _RecordsetPtr rs, const wchar_t* pszIdColumn,
                       const char* pszTemplate, const wchar_t* pszCol1, const wchar_t* pszCol2,
                       const wchar_t* pszCol3, const wchar_t* pszCol4, const wchar_t* pszCol5, int bReset);
VARNEX_API int CB_AddFromDict(CFlgDataExchange& dx, int nId, _RecordsetPtr rs, const wchar_t* pszIdColumn,
                              const char* pszTemplate, const wchar_t* pszCol1, const wchar_t* pszCol2,
                              const wchar_t* pszCol3, const wchar_t* pszCol4, const wchar_t* pszCol5);
VARNEX_API int LB_AddFromDict(CFlgDataExchange& dx, int nId, _RecordsetPtr rs, const wchar_t* pszIdColumn,
                              const char* pszTemplate, const wchar_t* pszCol1, const wchar_t* pszCol2,
                              const wchar_t* pszCol3, const wchar_t* pszCol4, const wchar_t* pszCol5);
// A query (a source longer than 7 characters whose seventh is a space) or a
// table name ("SELECT * FROM " and the name), opened forward-only.
VARNEX_API int CB_Fill(CFlgDataExchange& dx, int nId, _ConnectionPtr conn, const wchar_t* pszSource,
                       const wchar_t* pszIdColumn, const char* pszTemplate, const wchar_t* pszCol1,
                       const wchar_t* pszCol2, const wchar_t* pszCol3, const wchar_t* pszCol4, const wchar_t* pszCol5);
VARNEX_API int LB_Fill(CFlgDataExchange& dx, int nId, _ConnectionPtr conn, const wchar_t* pszSource,
                       const wchar_t* pszIdColumn, const char* pszTemplate, const wchar_t* pszCol1,
                       const wchar_t* pszCol2, const wchar_t* pszCol3, const wchar_t* pszCol4, const wchar_t* pszCol5);
// Two columns by position: a 32-bit identifier and a text; other rows are skipped.
VARNEX_API int CB_FillRS(IDispatch* pConnection, CFlgDataExchange& dx, int nId, const wchar_t* pszSql, bool bReset);
VARNEX_API int LB_CB_Fill(UINT nReset, UINT nAdd, UINT nSetData, CFlgDataExchange& dx, int nId, CStringArray& texts,
                          CDWordArray* pIdents);

// ---- the shared bodies
VARNEX_API int LB_CB_FillEntries(UINT nReset, UINT nAdd, UINT nSetData, UINT nSetSel, CFlgDataExchange& dx, int nId,
                                 const LBEntry* pEntries, int nCount, int bReset, const LONG* pExcluded,
                                 int nExcluded);
VARNEX_API int LB_CB_FillFromText(UINT nReset, UINT nAdd, UINT nSetData, CFlgDataExchange& dx, int nId,
                                  const char* pszTexts, const char* pszIdents);
VARNEX_API int LB_CB_CopyItems(UINT nReset, UINT nGetCount, UINT nGetText, UINT nGetTextLen, UINT nAdd, UINT nGetData,
                               UINT nSetData, CFlgDataExchange& dx, int nId, int nSourceId);
VARNEX_API int LB_CB_FillRecordset(UINT nReset, UINT nAdd, UINT nSetData, UINT nSetSel, CFlgDataExchange& dx, int nId,
                                   _RecordsetPtr rs, const wchar_t* pszIdColumn, const char* pszTemplate,
                                   const wchar_t* pszCol1, const wchar_t* pszCol2, const wchar_t* pszCol3,
                                   const wchar_t* pszCol4, const wchar_t* pszCol5, int bReset);
VARNEX_API int CB_FillRSItems(CFlgDataExchange& dx, int nId, _RecordsetPtr rs, bool bReset);
// Adds (or, with an insert message, puts at position 0) one item with its
// data; 1 only when both succeeded.
VARNEX_API int LB_CB_AddItem(UINT nAdd, UINT nSetData, HWND hParent, int nId, const char* pszText, LONG nData);
VARNEX_API int CB_AddEmpty(CFlgDataExchange& dx, int nId, const char* pszText, LONG nData);
VARNEX_API int LB_AddEmpty(CFlgDataExchange& dx, int nId, const char* pszText, LONG nData);
VARNEX_API bool LB_CB_AddItemText(UINT nAdd, UINT nSetData, CFlgDataExchange& dx, int nId, const CStringA& text,
                                  LONG nData);
// Dates and amounts become their texts of the user's locale, empty and null
// an empty string; other values stay.
VARNEX_API void VariantToDisplayText(VARIANT& v);
// The same, as the lists of the edit controls name it.
VARNEX_API void VariantToDisplay(VARIANT* pv);

// ---- single items (1 on success)
VARNEX_API int CB_Add(HWND hBox, const char* pszText, DWORD nData);
VARNEX_API int LB_Add(HWND hBox, const char* pszText, DWORD nData);
VARNEX_API int CB_Add(HWND hParent, UINT nId, const char* pszText, DWORD nData);
VARNEX_API int LB_Add(HWND hParent, UINT nId, const char* pszText, DWORD nData);
VARNEX_API int CB_Add(CFlgDataExchange& dx, int nId, const char* pszText, DWORD nData);
VARNEX_API int LB_Add(CFlgDataExchange& dx, int nId, const char* pszText, DWORD nData);
VARNEX_API int CB_Add(CComboBox* pBox, const char* pszText, DWORD nData);
VARNEX_API int LB_Add(CListBox* pBox, const char* pszText, DWORD nData);
VARNEX_API int CB_Insert(HWND hBox, int nIndex, const char* pszText, DWORD nData);
VARNEX_API int LB_Insert(HWND hBox, int nIndex, const char* pszText, DWORD nData);
VARNEX_API int CB_Insert(HWND hParent, UINT nId, int nIndex, const char* pszText, DWORD nData);
VARNEX_API int LB_Insert(HWND hParent, UINT nId, int nIndex, const char* pszText, DWORD nData);
VARNEX_API int CB_Insert(CFlgDataExchange& dx, int nId, int nIndex, const char* pszText, DWORD nData);
VARNEX_API int LB_Insert(CFlgDataExchange& dx, int nId, int nIndex, const char* pszText, DWORD nData);
VARNEX_API int CB_Insert(CComboBox* pBox, int nIndex, const char* pszText, DWORD nData);
VARNEX_API int LB_Insert(CListBox* pBox, int nIndex, const char* pszText, DWORD nData);
VARNEX_API int CB_ResetContent(HWND hParent, UINT nId);
VARNEX_API int LB_ResetContent(HWND hParent, UINT nId);
VARNEX_API int CB_ResetContent(CFlgDataExchange& dx, UINT nId);
VARNEX_API int LB_ResetContent(CFlgDataExchange& dx, UINT nId);
VARNEX_API int LB_CB_ResetContent(UINT nReset, HWND hParent, UINT nId);
// The source combo's window text with the data of its selected item, added to the target.
VARNEX_API int CB_DuplicateEntry(CFlgDataExchange& dx, int nSourceId, int nTargetId);
VARNEX_API int IdentInCombo(CComboBox* pBox, DWORD nIdent);

// ---- recordsets
// A client-side recordset opened on the connection as command text. The
// recordset object is made when the pointer is empty; E_INVALIDARG for a null
// connection; the failing HRESULT of the open (never raised).
VARNEX_API LONG OpenRS(IDispatch* pConnection, _RecordsetPtr& rs, const wchar_t* pszSql, CursorTypeEnum eCursor,
                       LockTypeEnum eLock);
// As OpenRS, with the open's error information left for the caller.
VARNEX_API LONG RawOpenRS(IDispatch* pConnection, _RecordsetPtr& rs, const wchar_t* pszSql, CursorTypeEnum eCursor,
                          LockTypeEnum eLock);
// Forward-only, read-only; null on any failure.
VARNEX_API _RecordsetPtr OpenRSForScan(IDispatch* pConnection, const wchar_t* pszSql);
// Diagnostics: read the current row (or every row) as texts; write nothing.
VARNEX_API LONG DumpRow(_RecordsetPtr rs);
VARNEX_API LONG DumpRs(_RecordsetPtr rs);
// The message template filled with the arguments (%1...); the caller frees
// the text with LocalFree; null on failure.
VARNEX_API char* TavFormatMessage(const char* pszTemplate, ...);
