// Values between the server, the engine and ADO: the ADO field type and
// VARIANT type of every SQL Server type, the conversion of a value in
// PostgreSQL's text form into the VARIANT SQL Server's provider would give
// (int VT_I4, money VT_CY, datetime VT_DATE, bit VT_BOOL, varchar VT_BSTR,
// numeric VT_DECIMAL, float VT_R8, NULL VT_NULL), and VARIANTs to and from the
// engine's parameter values.
//
// The text parsers are our own and locale-free: the program runs with the
// Polish locale (decimal comma), the server always writes a decimal point.
#pragma once

#include <string_view>

#include "platform/ado/AdoEnums.h"
#include "platform/com/OleAuto.h"
#include "platform/tsql/Session.h"

namespace tqx::ado {

// How a column of a result is described to ADO.
struct ColumnType {
    ADODB::DataTypeEnum adoType = ADODB::adVarWChar;
    VARTYPE vt = VT_BSTR;
    LONG definedSize = 0;
    BYTE precision = 255;
    BYTE scale = 255;
    bool fixed = false;  // adFldFixed
    bool isLong = false; // adFldLong
};

// The ADO description of a SQL Server type with its declared size, precision and scale.
PLATFORM_API ColumnType DescribeSqlType(tsql::SqlType type, int32_t size, uint8_t precision, uint8_t scale);

// The description of a field appended to a fabricated recordset; false for a
// type the client cursor cannot hold.
PLATFORM_API bool DescribeAdoType(ADODB::DataTypeEnum type, LONG definedSize, ColumnType& out);
// The attributes a fabricated field reports: those asked for (adFldUnspecified
// asks for none) with adFldFixed and adFldLong as the type has them.
PLATFORM_API LONG FabricatedAttributes(LONG asked, const ColumnType& type);

// The SQL Server type of a PostgreSQL type (by oid and type modifier), for
// columns the engine leaves undescribed. Fills size/precision/scale.
PLATFORM_API tsql::SqlType SqlTypeFromPg(unsigned int oid, int typmod, int32_t& size, uint8_t& precision, uint8_t& scale);

// The SQL Server type an ADO parameter type stands for.
PLATFORM_API tsql::SqlType SqlTypeFromAdo(ADODB::DataTypeEnum type);

// A value in PostgreSQL's text form into *out (which must be empty or cleared):
// of the column's variant type. Answers DISP_E_TYPEMISMATCH for text that is
// not a value of the type (the variant then holds the text as a BSTR).
PLATFORM_API HRESULT TextToVariant(std::string_view text, VARTYPE vt, unsigned int pgOid, VARIANT* out);

// Exact decimal text ("-12.3400") into a DECIMAL and a 4-place currency.
PLATFORM_API bool ParseDecimal(std::string_view text, DECIMAL& out);
PLATFORM_API bool ParseCurrency(std::string_view text, CY& out);
// "YYYY-MM-DD[ HH:MM:SS[.fff]][+TZ]" into an OLE date.
PLATFORM_API bool ParseTimestamp(std::string_view text, DATE& out);
// DECIMAL to exact text ("-12.34").
PLATFORM_API std::wstring DecimalToText(const DECIMAL& d);

// A VARIANT (by reference or not) into an engine value. Fails with
// DISP_E_TYPEMISMATCH for variants that have no SQL value (objects).
PLATFORM_API HRESULT VariantToValue(const VARIANT& in, tsql::Value& out);
// An engine value into a VARIANT of type vt (VT_EMPTY: the value's natural type).
PLATFORM_API HRESULT ValueToVariant(const tsql::Value& in, VARTYPE vt, VARIANT* out);

// Hex text ("0a1B", two digits a byte) into a VT_ARRAY | VT_UI1 variant;
// DISP_E_TYPEMISMATCH (out untouched) when it is not such text.
PLATFORM_API HRESULT HexToVariant(std::string_view hex, VARIANT* out);

// UTF-8 into a new BSTR (null when out of memory).
PLATFORM_API BSTR Utf8ToBstr(std::string_view text);

} // namespace tqx::ado
