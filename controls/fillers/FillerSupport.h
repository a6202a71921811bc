// The common shapes of the dictionary fillers: a fixed table into a combo or
// a list box, an item put on top, and the SQL fill (open the dictionary's
// query, empty the box, fill it from the rows, add the extra items). For the
// library's fillers; not exported.
#pragma once

#include "controls/exchange/CFlgDataExchange.h"
#include "controls/exchange/ListFill.h"

namespace varnex {

enum class Box { Combo, List };

int FillTable(Box box, CFlgDataExchange& dx, int nId, const LBEntry* pEntries, int nCount, int bReset,
              const LONG* pExcluded = nullptr, int nExcluded = 0);
template <size_t N>
int FillTable(Box box, CFlgDataExchange& dx, int nId, const LBEntry (&table)[N], int bReset,
              const LONG* pExcluded = nullptr, int nExcluded = 0)
{
    return FillTable(box, dx, nId, table, static_cast<int>(N), bReset, pExcluded, nExcluded);
}
// Puts an item at position 0; 1 when it and its data were set.
int InsertTop(Box box, CFlgDataExchange& dx, int nId, const char* pszText, LONG nData);
// Appends an item; 1 when it and its data were set.
int Append(Box box, CFlgDataExchange& dx, int nId, const char* pszText, LONG nData);
int Reset(Box box, CFlgDataExchange& dx, int nId);

// One SQL filler: its query, id column (null: no item data), template and up
// to two text columns. The result of each step as the filler's "Result"
// column names it.
struct SqlFiller {
    const wchar_t* sql;
    const wchar_t* idColumn;
    const char* templ;
    const wchar_t* col1;
    const wchar_t* col2 = nullptr;
};
// Opens the query static and read-only; false (box untouched) when it fails.
bool OpenDictionary(IDispatch* pConnection, const wchar_t* pszSql, _RecordsetPtr& rs);
// Empties the box and fills it from the rows; the fill's result.
int FillRows(Box box, CFlgDataExchange& dx, int nId, _RecordsetPtr rs, const SqlFiller& f, int bReset = 1);
// The common shape: open (0 and nothing else on failure), fill, then the
// extra items inserted on top in order. Returns the fill's result.
int SqlFill(Box box, IDispatch* pConnection, CFlgDataExchange& dx, int nId, const SqlFiller& f, int* pLastInsert,
            std::initializer_list<std::pair<const char*, LONG>> extras);

} // namespace varnex
