// Errors of the ADO layer: the Error and Errors objects, ADO's own error
// texts, the thread's error info, and the HRESULTs the provider reports for
// the server's native error numbers.
#include "platform/ado/AdoError.h"

#include <cwctype>

using namespace ADODB;

namespace tqx::ado {

const wchar_t kProviderSource[] = L"OLE DB Provider for SQL Server";

const wchar_t* AdoErrorText(ErrorValueEnum code)
{
    switch (code) {
    case adErrProviderFailed: return L"Provider failed to perform the requested operation.";
    case adErrInvalidArgument:
        return L"Arguments are of the wrong type, are out of acceptable range, or are in conflict with one another.";
    case adErrNoCurrentRecord:
        return L"Either BOF or EOF is True, or the current record has been deleted. Requested operation requires a "
               L"current record.";
    case adErrIllegalOperation: return L"Operation requested by the application is not allowed in this context.";
    case adErrInTransaction: return L"Connection object cannot be explicitly closed while in a transaction.";
    case adErrFeatureNotAvailable:
        return L"Object or provider is not capable of performing requested operation.";
    case adErrItemNotFound:
        return L"Item cannot be found in the collection corresponding to the requested name or ordinal.";
    case adErrObjectInCollection: return L"Object is already in collection. Cannot append.";
    case adErrObjectNotSet: return L"Object is no longer valid.";
    case adErrDataConversion: return L"Application uses a value of the wrong type for the current operation.";
    case adErrObjectClosed: return L"Operation is not allowed when the object is closed.";
    case adErrObjectOpen: return L"Operation is not allowed when the object is open.";
    case adErrProviderNotFound: return L"Provider cannot be found. It may not be properly installed.";
    case adErrBoundToCommand:
        return L"Cannot change the ActiveConnection property of a Recordset object which has a Command object as "
               L"its source.";
    case adErrInvalidParamInfo: return L"Parameter object is improperly defined. Inconsistent or incomplete information was provided.";
    case adErrInvalidConnection:
        return L"The connection cannot be used to perform this operation. It is either closed or invalid in this "
               L"context.";
    case adErrInvalidTransaction: return L"The transaction is not valid.";
    default: return L"Operation failed.";
    }
}

HRESULT SetError(HRESULT hr, const std::wstring& source, const std::wstring& description, REFIID iid)
{
    ICreateErrorInfo* create = nullptr;
    if (SUCCEEDED(CreateErrorInfo(&create)) && create) {
        create->SetGUID(iid);
        create->SetSource(const_cast<LPOLESTR>(source.c_str()));
        create->SetDescription(const_cast<LPOLESTR>(description.c_str()));
        IErrorInfo* info = nullptr;
        if (SUCCEEDED(create->QueryInterface(IID_IErrorInfo, reinterpret_cast<void**>(&info))) && info) {
            SetErrorInfo(0, info);
            info->Release();
        }
        create->Release();
    }
    return hr;
}

HRESULT AdoError(ErrorValueEnum code, const wchar_t* source, REFIID iid)
{
    return SetError(AdoHResult(code), source, AdoErrorText(code), iid);
}

HRESULT HResultForNative(int32_t nativeError)
{
    switch (nativeError) {
    case 2627:
    case 2601:
    case 547:
    case 515:
        return kDbIntegrityViolation;
    case 245:
    case 8114:
        return kDbCantConvert;
    case -2:  // the client's timeout
        return kDbTimeout;
    case 1205:
    case 1222:
    case 18456:
    case 4060:
    case 17:
    case 10054:
        return E_FAIL;
    default:
        return kDbErrorsInCommand;
    }
}

bool ParseIndex(const VARIANT& index, CollectionIndex& out)
{
    const VARIANT* v = &index;
    if (v->vt == (VT_BYREF | VT_VARIANT) && v->pvarVal)
        v = v->pvarVal;
    out = CollectionIndex{};
    if (v->vt == VT_BSTR) {
        out.byName = true;
        out.name.assign(v->bstrVal ? v->bstrVal : L"", v->bstrVal ? SysStringLen(v->bstrVal) : 0);
        return true;
    }
    if (v->vt == (VT_BSTR | VT_BYREF) && v->pbstrVal) {
        out.byName = true;
        out.name = *v->pbstrVal ? *v->pbstrVal : L"";
        return true;
    }
    VARIANT n;
    VariantInit(&n);
    if (FAILED(VariantChangeType(&n, v, 0, VT_I4)))
        return false;
    out.position = n.lVal;
    return true;
}

HRESULT MakeEnum(const std::vector<IDispatch*>& items, IUnknown** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    std::vector<VARIANT> values(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        values[i].vt = VT_DISPATCH;
        values[i].pdispVal = items[i];
    }
    ATL::CComObject<ATL::CComEnumVariant>* e = nullptr;
    HRESULT hr = ATL::CComObject<ATL::CComEnumVariant>::CreateInstance(&e);
    if (FAILED(hr))
        return hr;
    e->AddRef();
    hr = e->Init(values.data(), values.data() + values.size(), nullptr);
    if (SUCCEEDED(hr))
        hr = e->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(out));
    e->Release();
    return hr;
}

// ---------------------------------------------------------------------------
// Error

namespace {
HRESULT OutText(const std::wstring& s, BSTR* p)
{
    if (!p)
        return E_POINTER;
    *p = SysAllocStringLen(s.data(), static_cast<UINT>(s.size()));
    return *p ? S_OK : E_OUTOFMEMORY;
}
} // namespace

HRESULT CError::Create(const ErrorRecord& record, ADODB::Error** out)
{
    ATL::CComObject<CError>* e = nullptr;
    HRESULT hr = ATL::CComObject<CError>::CreateInstance(&e);
    if (FAILED(hr))
        return hr;
    e->m_record = record;
    e->AddRef();
    *out = e;
    return S_OK;
}

HRESULT CError::get_Number(LONG* pl)
{
    return OutValue(pl, m_record.number);
}
HRESULT CError::get_Source(BSTR* pbstr) { return OutText(m_record.source, pbstr); }
HRESULT CError::get_Description(BSTR* pbstr) { return OutText(m_record.description, pbstr); }
HRESULT CError::get_HelpFile(BSTR* pbstr) { return OutText(L"", pbstr); }
HRESULT CError::get_HelpContext(LONG* pl)
{
    return OutValue(pl, 0);
}
HRESULT CError::get_SQLState(BSTR* pbstr) { return OutText(m_record.sqlState, pbstr); }
HRESULT CError::get_NativeError(LONG* pl)
{
    return OutValue(pl, m_record.nativeError);
}

// ---------------------------------------------------------------------------
// Errors

HRESULT CErrors::get_Count(LONG* c)
{
    return OutValue(c, static_cast<LONG>(m_records.size()));
}

HRESULT CErrors::raw__NewEnum(IUnknown** ppvObject)
{
    std::vector<IDispatch*> items;
    for (const auto& r : m_records) {
        ADODB::Error* e = nullptr;
        if (SUCCEEDED(CError::Create(r, &e)))
            items.push_back(e);
    }
    HRESULT hr = MakeEnum(items, ppvObject);
    for (IDispatch* p : items)
        p->Release();
    return hr;
}

HRESULT CErrors::get_Item(VARIANT Index, ADODB::Error** ppvObject)
{
    if (!ppvObject)
        return E_POINTER;
    *ppvObject = nullptr;
    CollectionIndex ix;
    if (!ParseIndex(Index, ix) || ix.byName || ix.position < 0 ||
        ix.position >= static_cast<LONG>(m_records.size()))
        return AdoError(adErrItemNotFound, L"ADODB.Errors", __uuidof(ADODB::Errors));
    return CError::Create(m_records[static_cast<size_t>(ix.position)], ppvObject);
}

HRESULT CErrors::raw_Clear()
{
    m_records.clear();
    return S_OK;
}

void CErrors::Set(std::vector<ErrorRecord> records)
{
    m_records = std::move(records);
}

void CErrors::Add(const ErrorRecord& record)
{
    m_records.push_back(record);
}

std::vector<ErrorRecord> RecordsFromMessages(const std::vector<tsql::SqlMessage>& messages, HRESULT hr)
{
    std::vector<ErrorRecord> out;
    out.reserve(messages.size());
    for (const auto& m : messages) {
        ErrorRecord r;
        r.nativeError = m.nativeError;
        r.sqlState = m.sqlState.empty() ? (m.severity > 10 ? L"42000" : L"01000") : m.sqlState;
        r.description = m.message;
        r.source = kProviderSource;
        if (m.severity <= 10)
            r.number = S_OK;
        else
            r.number = hr ? hr : HResultForNative(m.nativeError);
        out.push_back(std::move(r));
    }
    return out;
}

HRESULT ProviderError(CErrors* errors, std::vector<ErrorRecord> records, REFIID iid)
{
    // The first real error decides the HRESULT and the error info.
    const ErrorRecord* first = nullptr;
    for (const auto& r : records) {
        if (FAILED(r.number)) {
            first = &r;
            break;
        }
    }
    HRESULT hr = first ? first->number : E_FAIL;
    std::wstring description = first ? first->description : std::wstring(L"Unspecified error");
    std::wstring source = first ? first->source : std::wstring(kProviderSource);
    if (errors)
        errors->Set(std::move(records));
    return SetError(hr, source, description, iid);
}

} // namespace tqx::ado
