// One SQL text run on a connection into a combo or list box in one call, and
// the sources of the completing edit: a recordset of the distinct texts of a
// column, optionally merged with rows that exist only in memory, handed to
// CTavAutoFill with the program's data factory.
#pragma once

#include "controls/VarnexApi.h"
#include "controls/exchange/CFlgDataExchange.h"
#include "platform/ado/Ado.h"

class CTavAutoFill;

// The box emptied and filled from the rows; 0 when the query failed to open
// (the box keeps its content). A failure to make the recordset object raises.
VARNEX_API int CB_FillRS(IDispatch* pConnection, CFlgDataExchange& dx, int nId, const wchar_t* pszSql,
                         const wchar_t* pszIdColumn, const char* pszTemplate, const wchar_t* pszCol1,
                         const wchar_t* pszCol2, const wchar_t* pszCol3, const wchar_t* pszCol4,
                         const wchar_t* pszCol5);
VARNEX_API int LB_FillRS(IDispatch* pConnection, CFlgDataExchange& dx, int nId, const wchar_t* pszSql,
                         const wchar_t* pszIdColumn, const char* pszTemplate, const wchar_t* pszCol1,
                         const wchar_t* pszCol2, const wchar_t* pszCol3, const wchar_t* pszCol4,
                         const wchar_t* pszCol5);

// The distinct texts of a column ("SELECT DISTINCT id, text AS TEXT_FIELD FROM
// table WHERE ... ORDER BY TEXT_FIELD"; the id "1 AS ID" when none is given)
// as the source of the completing edit nId. The result of Install, or 0.
VARNEX_API int CB_FillDisctinct(IDispatch* pConnection, IUnknown* pFactorySource, CFlgDataExchange& dx, int nId,
                                CTavAutoFill& fill, const wchar_t* pszTable, const wchar_t* pszTextExpr,
                                const wchar_t* pszIdExpr, const wchar_t* pszWhere);
VARNEX_API int CB_FillDistinct(IDispatch* pConnection, IUnknown* pFactorySource, CFlgDataExchange& dx, int nId,
                               CTavAutoFill& fill, const wchar_t* pszSql);
// As CB_FillDisctinct, merged with the caller's rows (read through a clone);
// a row whose text the database gave already is not added twice.
VARNEX_API int CB_FillDistinct(IDispatch* pConnection, IUnknown* pFactorySource, CFlgDataExchange& dx, int nId,
                               CTavAutoFill& fill, _RecordsetPtr& spExtraRows, const wchar_t* pszTable,
                               const wchar_t* pszTextExpr, const wchar_t* pszIdExpr, const wchar_t* pszWhere);
