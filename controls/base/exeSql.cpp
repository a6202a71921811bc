// The exeSql_ family (see exeSql.h).
#include "controls/base/exeSql.h"

#include <cwchar>
#include <string>
#include <vector>

#include "controls/base/RunningObject.h"
#include "platform/base/CString.h"
#include "platform/base/Sync.h"
#include "platform/com/ObjBase.h"

namespace {

// The server's query time-out (DB_E_ABORTLIMITREACHED).
constexpr HRESULT kQueryTimeout = static_cast<HRESULT>(0x80040E31);

// The connection behind pConn; null when it is none (the binding then fails).
_ConnectionPtr AsConnection(IDispatch* pConn)
{
    _ConnectionPtr spConn;
    if (!pConn)
        return spConn;
    _Connection* p = nullptr;
    HRESULT hr = pConn->QueryInterface(__uuidof(_Connection), reinterpret_cast<void**>(&p));
    if (FAILED(hr)) {
        if (hr != E_NOINTERFACE)
            _com_issue_error(hr);
        return spConn;
    }
    spConn.Attach(p);
    return spConn;
}

// A new ADO command over the text, of type adCmdText.
_CommandPtr NewTextCommand(const _bstr_t& text)
{
    _Command* p = nullptr;
    HRESULT hr = varnex::CreateRunningObject(__uuidof(Command), __uuidof(_Command), reinterpret_cast<void**>(&p));
    if (FAILED(hr))
        _com_issue_error(hr);
    _CommandPtr spCmd(p, false);
    spCmd->PutCommandText(text);
    spCmd->PutCommandType(adCmdText);
    return spCmd;
}

// Runs the command without rows; a recordset it gives anyway is released.
void ExecuteNoRecords(const _CommandPtr& spCmd)
{
    spCmd->Execute(nullptr, nullptr, adExecuteNoRecords);
}

// Runs a text whose "?" markers are output parameters of the given types, all
// named "out"; the values come back in marker order.
HRESULT ExecuteOutputs(IDispatch* pConn, const wchar_t* pszSql, const SqlParamEntry* pEntries, LONG nCount,
                       std::vector<_variant_t>& values)
{
    try {
        _ConnectionPtr spConn = AsConnection(pConn);
        _CommandPtr spCmd = NewTextCommand(pszSql);
        ParametersPtr spParams = spCmd->GetParameters();
        std::vector<_ParameterPtr> params;
        for (LONG i = 0; i < nCount; ++i) {
            _ParameterPtr spParam = spCmd->CreateParameter(L"out", pEntries[i].nType, adParamOutput, pEntries[i].nSize);
            spParams->Append(spParam);
            params.push_back(spParam);
        }
        utCmdPutRefActiveConnection(spCmd, spConn);
        ExecuteNoRecords(spCmd);
        std::vector<_variant_t> read;
        for (const _ParameterPtr& spParam : params)
            read.push_back(spParam->GetValue());
        values.swap(read);
        return S_OK;
    } catch (const _com_error& e) {
        return e.Error();
    }
}

HRESULT ExecuteOutput(IDispatch* pConn, const wchar_t* pszSql, DataTypeEnum eType, LONG nSize, _variant_t& value)
{
    const SqlParamEntry entry = {eType, nSize};
    std::vector<_variant_t> values;
    HRESULT hr = ExecuteOutputs(pConn, pszSql, &entry, 1, values);
    if (SUCCEEDED(hr))
        value = values[0];
    return hr;
}

_RecordsetPtr ExecuteOnce(IDispatch* pConn, const char* pszSql, VARIANT* pvRecordsAffected, LONG lOptions)
{
    _ConnectionPtr spConn = AsConnection(pConn);
    _CommandPtr spCmd = NewTextCommand(_bstr_t(pszSql));
    utCmdPutRefActiveConnection(spCmd, spConn);
    return spCmd->Execute(pvRecordsAffected, nullptr, lOptions);
}

} // namespace

// ---- values through output parameters

HRESULT exeSql_GetVariant(IDispatch* pConn, const wchar_t* pszSql, _variant_t& vResult, DataTypeEnum eType, LONG nSize)
{
    _variant_t value;
    HRESULT hr = ExecuteOutput(pConn, pszSql, eType, nSize, value);
    if (SUCCEEDED(hr))
        vResult = value;
    return hr;
}

HRESULT exeSql_GetLongValue(IDispatch* pConn, const wchar_t* pszSql, _variant_t& vResult)
{
    return exeSql_GetVariant(pConn, pszSql, vResult, adInteger, 4);
}

HRESULT exeSql_GetCurrencyValue(IDispatch* pConn, const wchar_t* pszSql, _variant_t& vResult)
{
    return exeSql_GetVariant(pConn, pszSql, vResult, adCurrency, 8);
}

HRESULT exeSql_GetDateValue(IDispatch* pConn, const wchar_t* pszSql, _variant_t& vResult)
{
    return exeSql_GetVariant(pConn, pszSql, vResult, adDate, 8);
}

HRESULT exeSql_GetStringValue(IDispatch* pConn, const wchar_t* pszSql, LONG nSize, _bstr_t& bstrResult)
{
    _variant_t value;
    HRESULT hr = ExecuteOutput(pConn, pszSql, adVarWChar, nSize, value);
    if (FAILED(hr))
        return hr;
    if (value.vt != VT_BSTR) {
        bstrResult = L"";
        return S_FALSE;
    }
    bstrResult = value.bstrVal;
    return S_OK;
}

HRESULT exeSql_GetBoolean(IDispatch* pConn, const wchar_t* pszSql, bool& bResult)
{
    _variant_t value;
    HRESULT hr = ExecuteOutput(pConn, pszSql, adBoolean, 1, value);
    if (FAILED(hr))
        return hr;
    if (value.vt != VT_BOOL) {
        bResult = false;
        return S_FALSE;
    }
    bResult = value.boolVal != VARIANT_FALSE;
    return S_OK;
}

HRESULT exeSql_GetParams(IDispatch* pConn, const wchar_t* pszSql, SqlParamEntry* pEntries, LONG nCount,
                         CArray<_variant_t>& arrValues)
{
    if (!pEntries || nCount < 1)
        return E_FAIL;
    std::vector<_variant_t> values;
    HRESULT hr = ExecuteOutputs(pConn, pszSql, pEntries, nCount, values);
    if (FAILED(hr))
        return hr;
    for (const _variant_t& value : values)
        arrValues.Add(value);
    return S_OK;
}

HRESULT exeSql_GetParamsEx(IDispatch* pConn, const wchar_t* pszSql, ExSqlParamEntry* pEntries, LONG nCount)
{
    if (!pEntries || nCount < 1)
        return E_FAIL;
    try {
        _ConnectionPtr spConn = AsConnection(pConn);
        _CommandPtr spCmd = NewTextCommand(pszSql);
        ParametersPtr spParams = spCmd->GetParameters();
        for (LONG i = 0; i < nCount; ++i) {
            const ExSqlParamEntry& entry = pEntries[i];
            const std::wstring name = L"PARAM" + std::to_wstring(i);
            const bool bSends = entry.nDirection == adParamInput || entry.nDirection == adParamInputOutput;
            _ParameterPtr spParam =
                bSends ? spCmd->CreateParameter(name.c_str(), entry.nType, entry.nDirection, entry.nSize, entry.vtValue)
                       : spCmd->CreateParameter(name.c_str(), entry.nType, entry.nDirection, entry.nSize);
            spParams->Append(spParam);
        }
        utCmdPutRefActiveConnection(spCmd, spConn);
        ExecuteNoRecords(spCmd);
        // Read everything back first, so that a failure leaves the entries as they were.
        std::vector<_variant_t> values(static_cast<size_t>(nCount));
        for (LONG i = 0; i < nCount; ++i) {
            const ParameterDirectionEnum direction = pEntries[i].nDirection;
            if (direction == adParamOutput || direction == adParamInputOutput)
                values[static_cast<size_t>(i)] = spParams->GetItem(_variant_t(i))->GetValue();
        }
        for (LONG i = 0; i < nCount; ++i) {
            const ParameterDirectionEnum direction = pEntries[i].nDirection;
            if (direction == adParamOutput || direction == adParamInputOutput)
                pEntries[i].vtValue = values[static_cast<size_t>(i)];
        }
        return S_OK;
    } catch (const _com_error& e) {
        return e.Error();
    }
}

HRESULT exeSql_Command(IDispatch* pConn, const wchar_t* pszSql)
{
    try {
        _ConnectionPtr spConn = AsConnection(pConn);
        _CommandPtr spCmd = NewTextCommand(pszSql);
        utCmdPutRefActiveConnection(spCmd, spConn);
        ExecuteNoRecords(spCmd);
        return S_OK;
    } catch (const _com_error& e) {
        return e.Error();
    }
}

HRESULT exeExistSql(IDispatch* pConn, const wchar_t* pszSelect, bool& bExists)
{
    CStringW text;
    text.Format(L"SELECT ? = CASE \n\tWHEN EXISTS( %ls )\n\tTHEN\tCONVERT( bit, 1 )\n\tELSE\tCONVERT( bit, 0 )\n\t\tEND\n",
                pszSelect ? pszSelect : L"");
    _variant_t value;
    HRESULT hr = ExecuteOutput(pConn, text, adBoolean, 1, value);
    if (FAILED(hr))
        return hr;
    try {
        bExists = static_cast<bool>(value);
    } catch (const _com_error& e) {
        return e.Error();
    }
    return S_OK;
}

// ---- execution with retries

_RecordsetPtr exeSql_ExecuteWithRetry(int nTries, IDispatch* pConn, const char* pszSql, VARIANT* pvRecordsAffected,
                                      LONG lOptions)
{
    for (int attempt = 0; attempt < nTries; ++attempt) {
        try {
            return ExecuteOnce(pConn, pszSql, pvRecordsAffected, lOptions);
        } catch (const _com_error& e) {
            if (e.Error() != kQueryTimeout)
                throw;
        }
    }
    return nullptr;
}

_RecordsetPtr exeSql_ExecuteWithProgressiveRetry(int nTries, DWORD dwWaitStep, IDispatch* pConn, const char* pszSql)
{
    DWORD dwWait = 0;
    for (int attempt = 0; attempt < nTries; ++attempt) {
        try {
            return ExecuteOnce(pConn, pszSql, nullptr, adOptionUnspecified);
        } catch (const _com_error& e) {
            if (e.Error() != kQueryTimeout)
                throw;
        }
        // A busy server gets longer and longer to catch up.
        dwWait += dwWaitStep;
        Sleep(dwWait);
    }
    return nullptr;
}

// ---- binding and recordset helpers

void utCmdPutRefActiveConnection(const _CommandPtr& spCmd, const _ConnectionPtr& spConn)
{
    if (!spCmd || !spConn)
        _com_issue_error(E_POINTER);
    spCmd->PutRefActiveConnection(spConn);
    spCmd->PutCommandTimeout(spConn->GetCommandTimeout());
}

void utCmdPutActiveConnection(const _CommandPtr& spCmd, const IDispatchPtr& spConn)
{
    if (!spCmd || !spConn)
        _com_issue_error(E_POINTER);
    spCmd->PutActiveConnection(_variant_t(static_cast<IDispatch*>(spConn)));
    _ConnectionPtr spConnection = AsConnection(spConn);
    if (!spConnection)
        _com_issue_error(E_POINTER);
    spCmd->PutCommandTimeout(spConnection->GetCommandTimeout());
}

bool FieldInRs(_RecordsetPtr& spRs, const wchar_t* pszName)
{
    if (!spRs)
        _com_issue_error(E_POINTER);
    FieldsPtr spFields = spRs->GetFields();
    const LONG nCount = spFields->GetCount();
    for (LONG i = 0; i < nCount; ++i) {
        _bstr_t name = spFields->GetItem(_variant_t(i))->GetName();
        if (std::wcscmp(name.length() ? static_cast<const wchar_t*>(name) : L"", pszName ? pszName : L"") == 0)
            return true;
    }
    return false;
}

void RsDeleteAll(const _RecordsetPtr& spRs)
{
    if (!spRs)
        _com_issue_error(E_POINTER);
    if (spRs->GetRecordCount() < 1)
        return;
    spRs->MoveFirst();
    while (!spRs->GetadoEOF()) {
        spRs->Delete(adAffectCurrent);
        spRs->MoveNext();
    }
}

const char* AdoDataType2str(DataTypeEnum eType)
{
    struct Name {
        LONG type;
        const char* name;
    };
    static const Name kNames[] = {
        {0, "adEmpty"},           {16, "adTinyInt"},          {2, "adSmallInt"},        {3, "adInteger"},
        {20, "adBigInt"},         {17, "adUnsignedTinyInt"},  {18, "adUnsignedSmallInt"}, {19, "adUnsignedInt"},
        {21, "adUnsignedBigInt"}, {4, "adSingle"},            {5, "adDouble"},          {6, "adCurrency"},
        {14, "adDecimal"},        {131, "adNumeric"},         {11, "adBoolean"},        {10, "adError"},
        {132, "adUserDefined"},   {12, "adVariant"},          {9, "adIDispatch"},       {13, "adIUnknown"},
        {72, "adGUID"},           {7, "adDate"},              {133, "adDBDate"},        {134, "adDBTime"},
        {135, "adDBTimeStamp"},   {8, "adBSTR"},              {129, "adChar"},          {200, "adVarChar"},
        {201, "adLongVarChar"},   {130, "adWChar"},           {202, "adVarWChar"},      {203, "adLongVarWChar"},
        {128, "adBinary"},        {204, "adVarBinary"},       {205, "adLongVarBinary"}, {136, "adChapter"},
        {64, "adFileTime"},       {138, "adPropVariant"},     {139, "adVarNumeric"},    {0x2000, "adArray"},
    };
    for (const Name& entry : kNames)
        if (entry.type == static_cast<LONG>(eType))
            return entry.name;
    return "<nieznany typ pola ADODB>";
}
