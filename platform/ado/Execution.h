// What runs between the ADO objects and the engine: a request (a T-SQL text
// or a stored procedure with its parameters), the sink that collects what it
// produced (result sets, row counts, messages) in order, and the private
// interface through which the objects of this layer reach each other's C++
// side (a Recordset opened on a Connection, a Parameter appended to a Command).
#pragma once

#include <deque>
#include <type_traits>
#include <string>
#include <vector>

#include "platform/com/Unknown.h"
#include "platform/tsql/Session.h"

namespace tqx::ado {

class CConnection;
class CCommand;
class CParameter;
class CRecordset;

// Answers the C++ object behind an interface of this layer.
struct IAdoImpl : IUnknown {
    virtual CConnection* AsConnection() { return nullptr; }
    virtual CCommand* AsCommand() { return nullptr; }
    virtual CParameter* AsParameter() { return nullptr; }
    virtual CRecordset* AsRecordset() { return nullptr; }
};
TQX_INTERFACE_IID(IAdoImpl, "6C1F3E7A-2B4D-4E58-9A1C-3D7E5F9B0A21")

// The C++ object of an interface pointer of this layer (not AddRef'd), or null.
template <class T>
T* ImplOf(IUnknown* unknown)
{
    if (!unknown)
        return nullptr;
    IAdoImpl* impl = nullptr;
    if (FAILED(unknown->QueryInterface(__uuidof(IAdoImpl), reinterpret_cast<void**>(&impl))) || !impl)
        return nullptr;
    T* out = nullptr;
    if constexpr (std::is_same_v<T, CConnection>)
        out = impl->AsConnection();
    else if constexpr (std::is_same_v<T, CCommand>)
        out = impl->AsCommand();
    else if constexpr (std::is_same_v<T, CParameter>)
        out = impl->AsParameter();
    else
        out = impl->AsRecordset();
    impl->Release();
    return out;
}

struct RunRequest {
    std::wstring text;          // the T-SQL text, or the procedure's name
    bool procedure = false;
    std::vector<tsql::Param> params;
    LONG timeout = -1;          // seconds; -1: the connection's CommandTimeout
};

// The request a text makes under the options of Open or Execute: a table
// name (adCmdTable, adCmdTableDirect) reads the whole table, a stored
// procedure (adCmdStoredProc) is called by its name, anything else runs as
// it is written.
RunRequest RequestForText(const std::wstring& text, LONG options);

// One item of what a text produced: a result set, or a row count.
struct ResultItem {
    tsql::ResultSet result;     // rows null for a row count
    int64_t rowsAffected = -1;
    bool IsResultSet() const { return result.rows != nullptr; }
};

class ResultCollector final : public tsql::ResultSink {
public:
    ResultCollector() = default;
    ~ResultCollector() override;
    ResultCollector(const ResultCollector&) = delete;
    ResultCollector& operator=(const ResultCollector&) = delete;

    void OnResultSet(tsql::ResultSet&& result) override;
    void OnRowsAffected(int64_t count) override;
    void OnMessage(const tsql::SqlMessage& message) override;

    // Removes and returns the next result set with its rows, skipping row
    // counts (summed into *rowsAffected, -1 when there were none). False when none is left.
    bool TakeResultSet(tsql::ResultSet& out, int64_t* rowsAffected);
    // The sum of all row counts left (-1 when none).
    int64_t TotalRowsAffected() const;
    bool Empty() const { return m_items.empty(); }

    std::vector<tsql::SqlMessage> messages;

private:
    std::deque<ResultItem> m_items;
};

} // namespace tqx::ado
