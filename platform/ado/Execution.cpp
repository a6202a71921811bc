// The sink that collects what a T-SQL text produced (see Execution.h).
#include "platform/ado/Execution.h"

#include <libpq-fe.h>

#include "platform/ado/AdoEnums.h"

namespace tqx::ado {

RunRequest RequestForText(const std::wstring& text, LONG options)
{
    using namespace ADODB;
    const LONG type =
        options == adOptionUnspecified ? adCmdUnspecified : (options & (0x0F | adCmdFile | adCmdTableDirect));
    RunRequest request;
    request.text = text;
    if (type == adCmdTable || type == adCmdTableDirect)
        request.text = L"SELECT * FROM " + text;
    else if (type == adCmdStoredProc)
        request.procedure = true;
    return request;
}

ResultCollector::~ResultCollector()
{
    for (auto& item : m_items)
        if (item.result.rows)
            PQclear(item.result.rows);
}

void ResultCollector::OnResultSet(tsql::ResultSet&& result)
{
    ResultItem item;
    item.result = std::move(result);
    result.rows = nullptr;
    m_items.push_back(std::move(item));
}

void ResultCollector::OnRowsAffected(int64_t count)
{
    ResultItem item;
    item.rowsAffected = count;
    m_items.push_back(std::move(item));
}

void ResultCollector::OnMessage(const tsql::SqlMessage& message)
{
    messages.push_back(message);
}

bool ResultCollector::TakeResultSet(tsql::ResultSet& out, int64_t* rowsAffected)
{
    int64_t total = -1;
    while (!m_items.empty()) {
        ResultItem item = std::move(m_items.front());
        m_items.pop_front();
        if (item.IsResultSet()) {
            out = std::move(item.result);
            item.result.rows = nullptr;
            if (rowsAffected)
                *rowsAffected = total;
            return true;
        }
        if (item.rowsAffected >= 0)
            total = (total < 0 ? 0 : total) + item.rowsAffected;
    }
    if (rowsAffected)
        *rowsAffected = total;
    return false;
}

int64_t ResultCollector::TotalRowsAffected() const
{
    int64_t total = -1;
    for (const auto& item : m_items)
        if (!item.IsResultSet() && item.rowsAffected >= 0)
            total = (total < 0 ? 0 : total) + item.rowsAffected;
    return total;
}

} // namespace tqx::ado
