// List and combo filling basics (see ListFill.h).
#include "controls/exchange/ListFill.h"

#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "controls/containers/CTavRsPosKeeper.h"
#include "controls/exchange/BoxMessages.h"
#include "controls/exchange/ExchangeSupport.h"
#include "controls/exchange/FieldExchange.h"
#include "platform/base/LocalMemory.h"
#include "platform/base/WinFormat.h"
#include "platform/com/ComError.h"

using varnex::BoxMessages;
using varnex::kComboBox;
using varnex::kListBox;

namespace varnex {

LRESULT SendText(HWND hBox, UINT msg, WPARAM wParam, const char* text)
{
    const std::wstring w = Wide(text);
    return SendMessageW(hBox, msg, wParam, reinterpret_cast<LPARAM>(w.c_str()));
}

CStringA ItemText(HWND hBox, const BoxMessages& m, int index)
{
    const LRESULT len = SendMessageW(hBox, m.getTextLen, static_cast<WPARAM>(index), 0);
    if (len <= 0)
        return CStringA();
    std::wstring text(static_cast<size_t>(len) + 1, L'\0');
    const LRESULT got = SendMessageW(hBox, m.getText, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<size_t>(got > 0 ? got : 0));
    return Narrow(text);
}

} // namespace varnex

namespace {

const BoxMessages& Messages(UINT nReset) { return nReset == LB_RESETCONTENT ? kListBox : kComboBox; }

bool IsBox(HWND h) { return h && IsWindow(h); }

// Adds one item; returns its index (negative on failure) and sets its data.
LRESULT AddWithData(HWND hBox, UINT nAdd, UINT nSetData, WPARAM wParam, const char* text, DWORD data, bool setData)
{
    const LRESULT index = varnex::SendText(hBox, nAdd, wParam, text);
    if (index >= 0 && setData)
        SendMessageW(hBox, nSetData, static_cast<WPARAM>(index), static_cast<LPARAM>(data));
    return index;
}

// The value's payload as an insert of the message formatter.
DWORD_PTR Payload(const VARIANT& v)
{
    switch (v.vt) {
    case VT_BSTR: return reinterpret_cast<DWORD_PTR>(v.bstrVal ? v.bstrVal : L"");
    case VT_I4: return static_cast<DWORD_PTR>(static_cast<DWORD>(v.lVal));
    case VT_I2: return static_cast<DWORD_PTR>(static_cast<DWORD>(static_cast<LONG>(v.iVal)));
    case VT_UI1: return v.bVal;
    case VT_BOOL: return static_cast<DWORD_PTR>(static_cast<DWORD>(static_cast<LONG>(v.boolVal)));
    default: return reinterpret_cast<DWORD_PTR>(L"");
    }
}

LONG OpenInto(IDispatch* pConnection, _RecordsetPtr& rs, const wchar_t* pszSql, CursorTypeEnum eCursor,
              LockTypeEnum eLock, bool keepErrorInfo)
{
    try {
        if (!rs)
            rs = varnex::NewRecordset();
        if (!pConnection || !rs)
            return E_INVALIDARG;
        rs->PutCursorLocation(adUseClient);
        HRESULT hr = rs->raw_Open(_variant_t(pszSql ? pszSql : L""), _variant_t(pConnection), eCursor, eLock,
                                  adCmdText);
        if (FAILED(hr) && !keepErrorInfo)
            SetErrorInfo(0, nullptr);
        return hr;
    } catch (const _com_error& e) {
        return e.Error();
    }
}

} // namespace

// ---- shared bodies

int LB_CB_FillEntries(UINT nReset, UINT nAdd, UINT nSetData, UINT, CFlgDataExchange& dx, int nId,
                      const LBEntry* pEntries, int nCount, int bReset, const LONG* pExcluded, int nExcluded)
{
    HWND hBox = dx.GetCtrl(nId);
    if (!IsBox(hBox) || !pEntries || nCount <= 0)
        return 0;
    if (bReset)
        SendMessageW(hBox, nReset, 0, 0);
    for (int i = 0; i < nCount; ++i) {
        bool skip = false;
        for (int k = 0; pExcluded && k < nExcluded; ++k)
            if (pExcluded[k] == pEntries[i].nId)
                skip = true;
        if (!skip)
            AddWithData(hBox, nAdd, nSetData, 0, pEntries[i].pszText, static_cast<DWORD>(pEntries[i].nId), true);
    }
    return 1;
}

int LB_CB_FillFromText(UINT nReset, UINT nAdd, UINT nSetData, CFlgDataExchange& dx, int nId, const char* pszTexts,
                       const char* pszIdents)
{
    HWND hBox = dx.GetCtrl(nId);
    if (!IsBox(hBox))
        return 0;
    SendMessageW(hBox, nReset, 0, 0);
    auto split = [](const char* s) {
        std::vector<std::string> parts;
        if (!s)
            return parts;
        std::string all(s);
        size_t start = 0;
        for (;;) {
            const size_t nl = all.find('\n', start);
            parts.push_back(all.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
            if (nl == std::string::npos)
                break;
            start = nl + 1;
        }
        return parts;
    };
    const std::vector<std::string> texts = split(pszTexts ? pszTexts : "");
    const std::vector<std::string> idents = split(pszIdents);
    for (size_t i = 0; i < texts.size(); ++i) {
        const DWORD data = i < idents.size() ? static_cast<DWORD>(std::atoi(idents[i].c_str())) : 0;
        AddWithData(hBox, nAdd, nSetData, 0, texts[i].empty() ? " " : texts[i].c_str(), data, true);
    }
    return 1;
}

int LB_CB_CopyItems(UINT nReset, UINT nGetCount, UINT nGetText, UINT nGetTextLen, UINT nAdd, UINT nGetData,
                    UINT nSetData, CFlgDataExchange& dx, int nId, int nSourceId)
{
    HWND hTarget = dx.GetCtrl(nId), hSource = dx.GetCtrl(nSourceId);
    if (!IsBox(hTarget) || !IsBox(hSource))
        return 0;
    SendMessageW(hTarget, nReset, 0, 0);
    BoxMessages m = Messages(nReset);
    m.getText = nGetText;
    m.getTextLen = nGetTextLen;
    const int count = static_cast<int>(SendMessageW(hSource, nGetCount, 0, 0));
    for (int i = 0; i < count; ++i) {
        const CStringA text = varnex::ItemText(hSource, m, i);
        if (text.IsEmpty())
            continue;
        const DWORD data = static_cast<DWORD>(SendMessageW(hSource, nGetData, static_cast<WPARAM>(i), 0));
        AddWithData(hTarget, nAdd, nSetData, 0, text.GetString(), data, true);
    }
    return 1;
}

int LB_CB_FillRecordset(UINT nReset, UINT nAdd, UINT nSetData, UINT, CFlgDataExchange& dx, int nId, _RecordsetPtr rs,
                        const wchar_t* pszIdColumn, const char* pszTemplate, const wchar_t* pszCol1,
                        const wchar_t* pszCol2, const wchar_t* pszCol3, const wchar_t* pszCol4,
                        const wchar_t* pszCol5, int bReset)
{
    HWND hBox = dx.GetCtrl(nId);
    if (!IsBox(hBox) || !rs)
        return 0;
    try {
        if (bReset)
            SendMessageW(hBox, nReset, 0, 0);
        FieldsPtr fields = rs->GetFields();
        FieldPtr idField;
        if (pszIdColumn) {
            idField = fields->GetItem(_variant_t(pszIdColumn));
            if (idField->GetType() != adInteger)
                idField = nullptr;
        }
        const wchar_t* columns[5] = {pszCol1, pszCol2, pszCol3, pszCol4, pszCol5};
        while (!rs->GetadoEOF()) {
            LONG ident = 0;
            if (idField)
                ident = varnex::VariantToInt(idField->GetValue(), 0);
            _variant_t values[5];
            DWORD_PTR args[5];
            for (int i = 0; i < 5; ++i) {
                if (columns[i])
                    values[i] = fields->GetItem(_variant_t(columns[i]))->GetValue();
                VariantToDisplayText(values[i]);
                args[i] = Payload(values[i]);
            }
            std::string text;
            if (FAILED(tqx::FormatMessageArgsArray(text, pszTemplate ? pszTemplate : "", args, 5)) || text.empty())
                text = " ";
            AddWithData(hBox, nAdd, nSetData, 0, text.c_str(), static_cast<DWORD>(ident), idField != nullptr);
            rs->MoveNext();
        }
        return 1;
    } catch (const _com_error&) {
        return 0;
    }
}

int CB_FillRSItems(CFlgDataExchange& dx, int nId, _RecordsetPtr rs, bool bReset)
{
    HWND hBox = dx.GetCtrl(nId);
    if (!IsBox(hBox) || !rs)
        return 0;
    try {
        if (bReset)
            SendMessageW(hBox, CB_RESETCONTENT, 0, 0);
        FieldsPtr fields = rs->GetFields();
        while (!rs->GetadoEOF()) {
            const _variant_t ident = fields->GetItem(_variant_t(static_cast<LONG>(0)))->GetValue();
            const _variant_t text = fields->GetItem(_variant_t(static_cast<LONG>(1)))->GetValue();
            if (ident.vt == VT_I4 && text.vt == VT_BSTR)
                AddWithData(hBox, CB_ADDSTRING, CB_SETITEMDATA, 0, varnex::Narrow(text.bstrVal).GetString(),
                            static_cast<DWORD>(ident.lVal), true);
            rs->MoveNext();
        }
        return 1;
    } catch (const _com_error&) {
        return 0;
    }
}

int LB_CB_AddItem(UINT nAdd, UINT nSetData, HWND hParent, int nId, const char* pszText, LONG nData)
{
    if (!hParent)
        return 0;
    HWND hBox = GetDlgItem(hParent, nId);
    if (!hBox)
        return 0;
    const LRESULT index = varnex::SendText(hBox, nAdd, 0, pszText);
    if (index < 0)
        return 0;
    return SendMessageW(hBox, nSetData, static_cast<WPARAM>(index), static_cast<LPARAM>(static_cast<DWORD>(nData))) >= 0
               ? 1
               : 0;
}

int CB_AddEmpty(CFlgDataExchange& dx, int nId, const char* pszText, LONG nData)
{
    return LB_CB_AddItem(CB_ADDSTRING, CB_SETITEMDATA, dx.GetDlgWnd(), nId, pszText, nData);
}

int LB_AddEmpty(CFlgDataExchange& dx, int nId, const char* pszText, LONG nData)
{
    return LB_CB_AddItem(LB_ADDSTRING, LB_SETITEMDATA, dx.GetDlgWnd(), nId, pszText, nData);
}

bool LB_CB_AddItemText(UINT nAdd, UINT nSetData, CFlgDataExchange& dx, int nId, const CStringA& text, LONG nData)
{
    HWND hBox = dx.GetCtrl(nId);
    if (!IsBox(hBox))
        return false;
    return LB_CB_AddItem(nAdd, nSetData, dx.GetDlgWnd(), nId, text.GetString(), nData) != 0;
}

void VariantToDisplayText(VARIANT& v)
{
    CStringA text;
    switch (v.vt) {
    case VT_DATE: text = DateToText(v.date); break;
    case VT_CY: text = AmountToText(v.cyVal); break;
    case VT_EMPTY:
    case VT_NULL: break;
    default: return;
    }
    VariantClear(&v);
    v.vt = VT_BSTR;
    v.bstrVal = SysAllocString(varnex::Wide(text.GetString()).c_str());
}

void VariantToDisplay(VARIANT* pv)
{
    if (pv)
        VariantToDisplayText(*pv);
}

// ---- exported fills

int CB_Fill(CFlgDataExchange& dx, int nId, const LBEntry* pEntries, int nCount, int bReset, const LONG* pExcluded,
            int nExcluded)
{
    return LB_CB_FillEntries(CB_RESETCONTENT, CB_ADDSTRING, CB_SETITEMDATA, CB_SETCURSEL, dx, nId, pEntries, nCount,
                             bReset, pExcluded, nExcluded);
}

int LB_Fill(CFlgDataExchange& dx, int nId, const LBEntry* pEntries, int nCount, int bReset, const LONG* pExcluded,
            int nExcluded)
{
    return LB_CB_FillEntries(LB_RESETCONTENT, LB_ADDSTRING, LB_SETITEMDATA, LB_SETCURSEL, dx, nId, pEntries, nCount,
                             bReset, pExcluded, nExcluded);
}

int CB_Fill(CFlgDataExchange& dx, int nId, const char* pszTexts, const char* pszIdents)
{
    return LB_CB_FillFromText(CB_RESETCONTENT, CB_ADDSTRING, CB_SETITEMDATA, dx, nId, pszTexts, pszIdents);
}

int LB_Fill(CFlgDataExchange& dx, int nId, const char* pszTexts, const char* pszIdents)
{
    return LB_CB_FillFromText(LB_RESETCONTENT, LB_ADDSTRING, LB_SETITEMDATA, dx, nId, pszTexts, pszIdents);
}

int LB_CB_Fill(UINT nReset, UINT nAdd, UINT nSetData, CFlgDataExchange& dx, int nId, CStringArray& texts,
               CDWordArray* pIdents)
{
    HWND hBox = dx.GetCtrl(nId);
    if (!IsBox(hBox))
        return 0;
    SendMessageW(hBox, nReset, 0, 0);
    for (INT_PTR i = 0; i < texts.GetSize(); ++i) {
        const CStringA text = varnex::Narrow(texts[i].GetString());
        // The identifier is read first: a text without one raises before it is added.
        const DWORD ident = pIdents ? pIdents->GetAt(i) : 0;
        const LRESULT index = varnex::SendText(hBox, nAdd, 0, text.GetString());
        if (pIdents && index >= 0)
            SendMessageW(hBox, nSetData, static_cast<WPARAM>(index), static_cast<LPARAM>(ident));
    }
    return 1;
}

int CB_Fill(CFlgDataExchange& dx, int nId, CStringArray& texts, CDWordArray* pIdents)
{
    return LB_CB_Fill(CB_RESETCONTENT, CB_ADDSTRING, CB_SETITEMDATA, dx, nId, texts, pIdents);
}

int LB_Fill(CFlgDataExchange& dx, int nId, CStringArray& texts, CDWordArray* pIdents)
{
    return LB_CB_Fill(LB_RESETCONTENT, LB_ADDSTRING, LB_SETITEMDATA, dx, nId, texts, pIdents);
}

int CB_Fill(CFlgDataExchange& dx, int nId, int nSourceId)
{
    return LB_CB_CopyItems(CB_RESETCONTENT, CB_GETCOUNT, CB_GETLBTEXT, CB_GETLBTEXTLEN, CB_ADDSTRING, CB_GETITEMDATA,
                           CB_SETITEMDATA, dx, nId, nSourceId);
}

int LB_Fill(CFlgDataExchange& dx, int nId, int nSourceId)
{
    return LB_CB_CopyItems(LB_RESETCONTENT, LB_GETCOUNT, LB_GETTEXT, LB_GETTEXTLEN, LB_ADDSTRING, LB_GETITEMDATA,
                           LB_SETITEMDATA, dx, nId, nSourceId);
}

int CB_Fill(CFlgDataExchange& dx, int nId, _RecordsetPtr rs, const wchar_t* pszIdColumn, const char* pszTemplate,
            const wchar_t* pszCol1, const wchar_t* pszCol2, const wchar_t* pszCol3, const wchar_t* pszCol4,
            const wchar_t* pszCol5, int bReset)
{
    return LB_CB_FillRecordset(CB_RESETCONTENT, CB_ADDSTRING, CB_SETITEMDATA, CB_SETCURSEL, dx, nId, rs, pszIdColumn,
                               pszTemplate, pszCol1, pszCol2, pszCol3, pszCol4, pszCol5, bReset);
}

int LB_Fill(CFlgDataExchange& dx, int nId, _RecordsetPtr rs, const wchar_t* pszIdColumn, const char* pszTemplate,
            const wchar_t* pszCol1, const wchar_t* pszCol2, const wchar_t* pszCol3, const wchar_t* pszCol4,
            const wchar_t* pszCol5, int bReset)
{
    return LB_CB_FillRecordset(LB_RESETCONTENT, LB_ADDSTRING, LB_SETITEMDATA, LB_SETCURSEL, dx, nId, rs, pszIdColumn,
                               pszTemplate, pszCol1, pszCol2, pszCol3, pszCol4, pszCol5, bReset);
}

int CB_AddFromDict(CFlgDataExchange& dx, int nId, _RecordsetPtr rs, const wchar_t* pszIdColumn,
                   const char* pszTemplate, const wchar_t* pszCol1, const wchar_t* pszCol2, const wchar_t* pszCol3,
                   const wchar_t* pszCol4, const wchar_t* pszCol5)
{
    return CB_Fill(dx, nId, rs, pszIdColumn, pszTemplate, pszCol1, pszCol2, pszCol3, pszCol4, pszCol5, 0);
}

int LB_AddFromDict(CFlgDataExchange& dx, int nId, _RecordsetPtr rs, const wchar_t* pszIdColumn,
                   const char* pszTemplate, const wchar_t* pszCol1, const wchar_t* pszCol2, const wchar_t* pszCol3,
                   const wchar_t* pszCol4, const wchar_t* pszCol5)
{
    return LB_Fill(dx, nId, rs, pszIdColumn, pszTemplate, pszCol1, pszCol2, pszCol3, pszCol4, pszCol5, 0);
}

namespace {

int QueryFill(bool combo, CFlgDataExchange& dx, int nId, _ConnectionPtr conn, const wchar_t* pszSource,
              const wchar_t* pszIdColumn, const char* pszTemplate, const wchar_t* pszCol1, const wchar_t* pszCol2,
              const wchar_t* pszCol3, const wchar_t* pszCol4, const wchar_t* pszCol5)
{
    _RecordsetPtr rs = varnex::NewRecordset();
    if (!rs || !pszSource)
        return 0;
    std::wstring sql = pszSource;
    if (!(sql.size() > 7 && sql[6] == L' '))
        sql = L"SELECT * FROM " + sql;
    HRESULT hr = rs->raw_Open(_variant_t(sql.c_str()), _variant_t(static_cast<IDispatch*>(conn.GetInterfacePtr())),
                              adOpenForwardOnly, adLockReadOnly, adCmdText);
    if (FAILED(hr))
        return 0;
    return combo ? CB_Fill(dx, nId, rs, pszIdColumn, pszTemplate, pszCol1, pszCol2, pszCol3, pszCol4, pszCol5, 1)
                 : LB_Fill(dx, nId, rs, pszIdColumn, pszTemplate, pszCol1, pszCol2, pszCol3, pszCol4, pszCol5, 1);
}

} // namespace

int CB_Fill(CFlgDataExchange& dx, int nId, _ConnectionPtr conn, const wchar_t* pszSource, const wchar_t* pszIdColumn,
            const char* pszTemplate, const wchar_t* pszCol1, const wchar_t* pszCol2, const wchar_t* pszCol3,
            const wchar_t* pszCol4, const wchar_t* pszCol5)
{
    return QueryFill(true, dx, nId, conn, pszSource, pszIdColumn, pszTemplate, pszCol1, pszCol2, pszCol3, pszCol4,
                     pszCol5);
}

int LB_Fill(CFlgDataExchange& dx, int nId, _ConnectionPtr conn, const wchar_t* pszSource, const wchar_t* pszIdColumn,
            const char* pszTemplate, const wchar_t* pszCol1, const wchar_t* pszCol2, const wchar_t* pszCol3,
            const wchar_t* pszCol4, const wchar_t* pszCol5)
{
    return QueryFill(false, dx, nId, conn, pszSource, pszIdColumn, pszTemplate, pszCol1, pszCol2, pszCol3, pszCol4,
                     pszCol5);
}

int CB_FillRS(IDispatch* pConnection, CFlgDataExchange& dx, int nId, const wchar_t* pszSql, bool bReset)
{
    _RecordsetPtr rs = varnex::NewRecordset();
    if (FAILED(OpenRS(pConnection, rs, pszSql, adOpenStatic, adLockReadOnly)))
        return 0;
    return CB_FillRSItems(dx, nId, rs, bReset);
}

// ---- single items

namespace {

int AddTo(HWND hBox, const BoxMessages& m, const char* text, DWORD data)
{
    if (!IsBox(hBox))
        return 0;
    const LRESULT index = varnex::SendText(hBox, m.add, 0, text);
    if (index < 0)
        return 0;
    return SendMessageW(hBox, m.setData, static_cast<WPARAM>(index), static_cast<LPARAM>(data)) >= 0 ? 1 : 0;
}

int InsertTo(HWND hBox, const BoxMessages& m, int nIndex, const char* text, DWORD data)
{
    if (!IsBox(hBox))
        return 0;
    const LRESULT index = varnex::SendText(hBox, m.insert, static_cast<WPARAM>(nIndex), text);
    if (index < 0)
        return 0;
    return SendMessageW(hBox, m.setData, static_cast<WPARAM>(index), static_cast<LPARAM>(data)) >= 0 ? 1 : 0;
}

HWND Child(HWND hParent, UINT nId) { return hParent ? GetDlgItem(hParent, static_cast<int>(nId)) : nullptr; }

} // namespace

int CB_Add(HWND hBox, const char* pszText, DWORD nData) { return AddTo(hBox, kComboBox, pszText, nData); }
int LB_Add(HWND hBox, const char* pszText, DWORD nData) { return AddTo(hBox, kListBox, pszText, nData); }
int CB_Add(HWND hParent, UINT nId, const char* pszText, DWORD nData) { return CB_Add(Child(hParent, nId), pszText, nData); }
int LB_Add(HWND hParent, UINT nId, const char* pszText, DWORD nData) { return LB_Add(Child(hParent, nId), pszText, nData); }
int CB_Add(CFlgDataExchange& dx, int nId, const char* pszText, DWORD nData) { return CB_Add(dx.GetCtrl(nId), pszText, nData); }
int LB_Add(CFlgDataExchange& dx, int nId, const char* pszText, DWORD nData) { return LB_Add(dx.GetCtrl(nId), pszText, nData); }

int CB_Add(CComboBox* pBox, const char* pszText, DWORD nData)
{
    HWND hBox = pBox ? pBox->GetSafeHwnd() : nullptr;
    if (!IsBox(hBox))
        return 0;
    const LRESULT index = varnex::SendText(hBox, CB_ADDSTRING, 0, pszText);
    if (index < 0)
        return 0;
    SendMessageW(hBox, CB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(nData));
    return 1;
}

int LB_Add(CListBox* pBox, const char* pszText, DWORD nData)
{
    HWND hBox = pBox ? pBox->GetSafeHwnd() : nullptr;
    if (!IsBox(hBox))
        return 0;
    const LRESULT index = varnex::SendText(hBox, LB_ADDSTRING, 0, pszText);
    if (index < 0)
        return 0;
    SendMessageW(hBox, LB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(nData));
    return 1;
}

int CB_Insert(HWND hBox, int nIndex, const char* pszText, DWORD nData) { return InsertTo(hBox, kComboBox, nIndex, pszText, nData); }
int LB_Insert(HWND hBox, int nIndex, const char* pszText, DWORD nData) { return InsertTo(hBox, kListBox, nIndex, pszText, nData); }

int CB_Insert(HWND hParent, UINT nId, int nIndex, const char* pszText, DWORD nData)
{
    return CB_Insert(Child(hParent, nId), nIndex, pszText, nData);
}

int LB_Insert(HWND hParent, UINT nId, int nIndex, const char* pszText, DWORD nData)
{
    return LB_Insert(Child(hParent, nId), nIndex, pszText, nData);
}

int CB_Insert(CFlgDataExchange& dx, int nId, int nIndex, const char* pszText, DWORD nData)
{
    return CB_Insert(dx.GetCtrl(nId), nIndex, pszText, nData);
}

int LB_Insert(CFlgDataExchange& dx, int nId, int nIndex, const char* pszText, DWORD nData)
{
    return LB_Insert(dx.GetCtrl(nId), nIndex, pszText, nData);
}

int CB_Insert(CComboBox* pBox, int nIndex, const char* pszText, DWORD nData)
{
    HWND hBox = pBox ? pBox->GetSafeHwnd() : nullptr;
    if (!IsBox(hBox))
        return 0;
    const LRESULT index = varnex::SendText(hBox, CB_INSERTSTRING, static_cast<WPARAM>(nIndex), pszText);
    if (index < 0)
        return 0;
    SendMessageW(hBox, CB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(nData));
    return 1;
}

int LB_Insert(CListBox* pBox, int nIndex, const char* pszText, DWORD nData)
{
    HWND hBox = pBox ? pBox->GetSafeHwnd() : nullptr;
    if (!IsBox(hBox))
        return 0;
    const LRESULT index = varnex::SendText(hBox, LB_INSERTSTRING, static_cast<WPARAM>(nIndex), pszText);
    if (index < 0)
        return 0;
    SendMessageW(hBox, LB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(nData));
    return 1;
}

int LB_CB_ResetContent(UINT nReset, HWND hParent, UINT nId)
{
    HWND hBox = Child(hParent, nId);
    if (!IsBox(hBox))
        return 0;
    SendMessageW(hBox, nReset, 0, 0);
    return 1;
}

int CB_ResetContent(HWND hParent, UINT nId) { return LB_CB_ResetContent(CB_RESETCONTENT, hParent, nId); }
int LB_ResetContent(HWND hParent, UINT nId) { return LB_CB_ResetContent(LB_RESETCONTENT, hParent, nId); }
int CB_ResetContent(CFlgDataExchange& dx, UINT nId) { return CB_ResetContent(dx.GetDlgWnd(), nId); }
int LB_ResetContent(CFlgDataExchange& dx, UINT nId) { return LB_ResetContent(dx.GetDlgWnd(), nId); }

int CB_DuplicateEntry(CFlgDataExchange& dx, int nSourceId, int nTargetId)
{
    HWND hSource = dx.GetCtrl(nSourceId), hTarget = dx.GetCtrl(nTargetId);
    if (!IsBox(hSource) || !IsBox(hTarget))
        return 0;
    const LRESULT sel = SendMessageW(hSource, CB_GETCURSEL, 0, 0);
    if (sel < 0)
        return 0;
    const DWORD data = static_cast<DWORD>(SendMessageW(hSource, CB_GETITEMDATA, static_cast<WPARAM>(sel), 0));
    return CB_Add(hTarget, varnex::WindowTextA(hSource).GetString(), data);
}

int IdentInCombo(CComboBox* pBox, DWORD nIdent)
{
    HWND hBox = pBox ? pBox->GetSafeHwnd() : nullptr;
    if (!IsBox(hBox))
        return 0;
    const int count = static_cast<int>(SendMessageW(hBox, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i)
        if (static_cast<DWORD>(SendMessageW(hBox, CB_GETITEMDATA, static_cast<WPARAM>(i), 0)) == nIdent)
            return 1;
    return 0;
}

// ---- recordsets

LONG OpenRS(IDispatch* pConnection, _RecordsetPtr& rs, const wchar_t* pszSql, CursorTypeEnum eCursor,
            LockTypeEnum eLock)
{
    return OpenInto(pConnection, rs, pszSql, eCursor, eLock, false);
}

LONG RawOpenRS(IDispatch* pConnection, _RecordsetPtr& rs, const wchar_t* pszSql, CursorTypeEnum eCursor,
               LockTypeEnum eLock)
{
    return OpenInto(pConnection, rs, pszSql, eCursor, eLock, true);
}

_RecordsetPtr OpenRSForScan(IDispatch* pConnection, const wchar_t* pszSql)
{
    try {
        _RecordsetPtr rs = varnex::NewRecordset();
        if (!rs || !pConnection)
            return nullptr;
        rs->PutCursorLocation(adUseClient);
        if (FAILED(rs->raw_Open(_variant_t(pszSql ? pszSql : L""), _variant_t(pConnection), adOpenForwardOnly,
                                adLockReadOnly, adCmdText)))
            return nullptr;
        return rs;
    } catch (const _com_error&) {
        return nullptr;
    }
}

namespace {

void ReadRow(const _RecordsetPtr& rs)
{
    FieldsPtr fields = rs->GetFields();
    const LONG count = fields->GetCount();
    for (LONG i = 0; i < count; ++i) {
        const _variant_t v = fields->GetItem(_variant_t(i))->GetValue();
        const CStringA text = (v.vt == VT_NULL) ? CStringA("NULL") : varnex::VariantText(v);
        (void)text;
    }
}

} // namespace

LONG DumpRow(_RecordsetPtr rs)
{
    try {
        if (rs && rs->GetRecordCount() != 0)
            ReadRow(rs);
        return 0;
    } catch (const _com_error& e) {
        return e.Error();
    }
}

LONG DumpRs(_RecordsetPtr rs)
{
    try {
        if (!rs || rs->GetState() == adStateClosed || rs->GetRecordCount() == 0)
            return 0;
        CTavRsPosKeeper keeper(rs);
        rs->MoveFirst();
        while (!rs->GetadoEOF()) {
            ReadRow(rs);
            rs->MoveNext();
        }
        rs->MoveFirst();
        return 0;
    } catch (const _com_error& e) {
        return e.Error();
    }
}

char* TavFormatMessage(const char* pszTemplate, ...)
{
    if (!pszTemplate)
        return nullptr;
    va_list args;
    va_start(args, pszTemplate);
    std::string out;
    const HRESULT hr = tqx::FormatMessageArgsV(out, pszTemplate, &args);
    va_end(args);
    if (FAILED(hr))
        return nullptr;
    char* buffer = static_cast<char*>(LocalAlloc(LMEM_FIXED, out.size() + 1));
    if (!buffer)
        return nullptr;
    std::memcpy(buffer, out.c_str(), out.size() + 1);
    return buffer;
}
