// Errors of the ADO layer. Provider errors (the server's and the engine's, in
// SQL Server's terms) fill the connection's Errors collection with Number
// (the HRESULT), NativeError (SQL Server's number), SQLState, Description and
// Source, and raise the first one as the thread's error info, so that
// _com_error::Description() shows the server's message. ADO's own errors
// (adErrNoCurrentRecord, adErrObjectClosed, ...) carry ADO's texts, the source
// "ADODB.<object>" and the HRESULT 0x800A0000 + number; they do not touch
// the Errors collection, as in ADO.
#pragma once

#include <string>
#include <vector>

#include "platform/ado/Ado.h"
#include "platform/ado/AdoDispatch.h"
#include "platform/com/Atl.h"
#include "platform/tsql/Session.h"

namespace tqx::ado {

// The source of every provider error.
extern const wchar_t kProviderSource[];

// Provider HRESULTs (OLE DB's).
constexpr HRESULT kDbErrorsInCommand = static_cast<HRESULT>(0x80040E14);   // DB_E_ERRORSINCOMMAND
constexpr HRESULT kDbIntegrityViolation = static_cast<HRESULT>(0x80040E2F); // DB_E_INTEGRITYVIOLATION
constexpr HRESULT kDbTimeout = static_cast<HRESULT>(0x80040E31);           // DB_E_ABORTLIMITREACHED
constexpr HRESULT kDbBadInitString = static_cast<HRESULT>(0x80040E73);     // DB_E_BADINITSTRING
constexpr HRESULT kDbNoCommand = static_cast<HRESULT>(0x80040E0C);         // DB_E_NOCOMMAND
constexpr HRESULT kDbCantFetchBackwards = static_cast<HRESULT>(0x80040E24); // DB_E_CANTFETCHBACKWARDS
constexpr HRESULT kDbCantConvert = static_cast<HRESULT>(0x80040E07);       // DB_E_CANTCONVERTVALUE
constexpr HRESULT kXactNoTransaction = static_cast<HRESULT>(0x8004D00E);   // XACT_E_NOTRANSACTION

struct ErrorRecord {
    HRESULT number = E_FAIL;
    LONG nativeError = 0;
    std::wstring sqlState;
    std::wstring description;
    std::wstring source;
};

// The HRESULT of an ADO error number.
constexpr HRESULT AdoHResult(ADODB::ErrorValueEnum code)
{
    return static_cast<HRESULT>(0x800A0000u | static_cast<unsigned>(code));
}
// ADO's text for its own error.
const wchar_t* AdoErrorText(ADODB::ErrorValueEnum code);

// Sets the thread's error info (source, description, interface) and returns hr.
HRESULT SetError(HRESULT hr, const std::wstring& source, const std::wstring& description, REFIID iid);
// ADO's own error: error info with ADO's text; returns its HRESULT.
HRESULT AdoError(ADODB::ErrorValueEnum code, const wchar_t* source, REFIID iid);

// A property getter's answer: E_POINTER without a place to put it, else the
// value (a copy of the text for BSTRs) and S_OK.
template <class T, class V>
HRESULT OutValue(T* out, const V& value)
{
    if (!out)
        return E_POINTER;
    *out = value;
    return S_OK;
}
inline HRESULT OutText(BSTR* out, const std::wstring& text)
{
    if (!out)
        return E_POINTER;
    *out = SysAllocString(text.c_str());
    return S_OK;
}

// The HRESULT ADO reports for a server error of the given native number.
HRESULT HResultForNative(int32_t nativeError);

// An element of a collection by position (0-based) or by name.
struct CollectionIndex {
    bool byName = false;
    LONG position = -1;
    std::wstring name;
};
bool ParseIndex(const VARIANT& index, CollectionIndex& out);

// An IEnumVARIANT over objects (each AddRef'd by the enumerator).
HRESULT MakeEnum(const std::vector<IDispatch*>& items, IUnknown** out);

class CError : public ATL::CComObjectRootEx<ATL::CComMultiThreadModel>, public ATL::IDispatchImpl<ADODB::Error> {
public:
    BEGIN_COM_MAP(CError)
    COM_INTERFACE_ENTRY(ADODB::Error)
    COM_INTERFACE_ENTRY(IDispatch)
    END_COM_MAP()

    static HRESULT Create(const ErrorRecord& record, ADODB::Error** out);

    HRESULT get_Number(LONG* pl) override;
    HRESULT get_Source(BSTR* pbstr) override;
    HRESULT get_Description(BSTR* pbstr) override;
    HRESULT get_HelpFile(BSTR* pbstr) override;
    HRESULT get_HelpContext(LONG* pl) override;
    HRESULT get_SQLState(BSTR* pbstr) override;
    HRESULT get_NativeError(LONG* pl) override;

private:
    ErrorRecord m_record;
};

// The Errors collection of a connection: replaced by each operation that fails
// at the provider (or that leaves warnings).
class CErrors : public ATL::CComObjectRootEx<ATL::CComMultiThreadModel>,
                public ATL::IDispatchImpl<ADODB::Errors>,
                public ATL::ISupportErrorInfoImpl<&__uuidof(ADODB::Errors)> {
public:
    BEGIN_COM_MAP(CErrors)
    COM_INTERFACE_ENTRY(ADODB::Errors)
    COM_INTERFACE_ENTRY(ADODB::_Collection)
    COM_INTERFACE_ENTRY(IDispatch)
    COM_INTERFACE_ENTRY(ISupportErrorInfo)
    END_COM_MAP()

    HRESULT get_Count(LONG* c) override;
    HRESULT raw__NewEnum(IUnknown** ppvObject) override;
    HRESULT raw_Refresh() override { return S_OK; }
    HRESULT get_Item(VARIANT Index, ADODB::Error** ppvObject) override;
    HRESULT raw_Clear() override;

    void Set(std::vector<ErrorRecord> records);
    void Add(const ErrorRecord& record);
    const std::vector<ErrorRecord>& Records() const { return m_records; }

private:
    std::vector<ErrorRecord> m_records;
};

// Records of the server's messages: errors get hr (or one chosen by their
// native number when hr is 0); informational messages are kept with S_OK.
std::vector<ErrorRecord> RecordsFromMessages(const std::vector<tsql::SqlMessage>& messages, HRESULT hr = 0);

// Fills errors (when given) with the records and raises the first as error
// info for iid; returns its HRESULT.
HRESULT ProviderError(CErrors* errors, std::vector<ErrorRecord> records, REFIID iid);

} // namespace tqx::ado
