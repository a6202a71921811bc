// The T-SQL type system of the engine and its mapping to PostgreSQL.
//
// Every expression the binder sees gets a TypeInfo in SQL Server's terms; the
// emitter asks here how to write a type in PostgreSQL, and the session asks how
// to describe a PostgreSQL result column to the ADO layer. The company schema's
// SQL Server types that PostgreSQL lacks under their own names are domains
// installed by SupportSql(): money is t_money (numeric(19,4)), datetime is
// t_datetime (timestamp(3)), nvarchar(n) is t_nvarchar (varchar), and so on,
// so that a table column still tells which SQL Server type it was declared with.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/PlatformApi.h"
#include "platform/tsql/Session.h"

namespace tqx::tsql {

struct TypeName;

struct TypeInfo {
    SqlType type = SqlType::Unknown;
    int32_t size = 0;        // characters or bytes; -1 for (max) and the long types
    uint8_t precision = 0;
    uint8_t scale = 0;

    bool operator==(const TypeInfo&) const = default;
};

// Families of types that decide how operators behave.
PLATFORM_API bool IsStringType(SqlType t);
PLATFORM_API bool IsUnicodeType(SqlType t);
PLATFORM_API bool IsIntegerType(SqlType t);   // bit, tinyint, smallint, int, bigint
PLATFORM_API bool IsExactNumericType(SqlType t); // integers, money, numeric
PLATFORM_API bool IsNumericType(SqlType t);   // exact and approximate numbers
PLATFORM_API bool IsDateType(SqlType t);
PLATFORM_API bool IsBinaryType(SqlType t);

// SQL Server's data type precedence: the operand of higher precedence decides
// the type of a mixed expression (datetime over float over money over int over
// varchar). Higher is stronger.
PLATFORM_API int TypePrecedence(SqlType t);

// The type of `a op b` for + - * / % by SQL Server's rules (precision and scale
// of numerics included). '+' of two strings is concatenation.
PLATFORM_API TypeInfo ArithmeticResult(const TypeInfo& a, const TypeInfo& b, wchar_t op);

// The type of CASE, COALESCE, UNION columns: the highest precedence wins.
PLATFORM_API TypeInfo CommonType(const TypeInfo& a, const TypeInfo& b);

// A T-SQL type as written (int, varchar(50), numeric(18,4), sysname) and the
// company's alias types. Returns false for a name the engine does not know.
PLATFORM_API bool ResolveTypeName(const TypeName& name, TypeInfo& info);
// The same for a declaration (a column, a variable, a parameter), where a
// string or binary type without a length holds one character or byte
// (varchar is varchar(1)); CAST and CONVERT give it 30.
PLATFORM_API bool ResolveDeclaredType(const TypeName& name, TypeInfo& info);

// How a T-SQL type is written in PostgreSQL: for casts (the base type, so that
// expressions need no installed domain) and for column definitions (the
// domain that keeps the SQL Server type visible in the catalog).
PLATFORM_API std::string PgCastType(const TypeInfo& info);
PLATFORM_API std::string PgColumnType(const TypeInfo& info);

// Describes a PostgreSQL type (by its OID and type modifier, and the name of
// the domain a table column was declared with, if any) in SQL Server's terms.
PLATFORM_API TypeInfo TypeFromPg(uint32_t oid, int32_t typmod, std::string_view domain = {});

// The statements that install the engine's support objects in a database:
// the Polish case-insensitive collation and the SQL Server type domains.
// Idempotent; the database manager runs them when it creates a company database.
PLATFORM_API const char* SupportSql();
// What tqx_support_version() answers in a database that holds the support
// objects of this build (a digest of SupportSql()).
PLATFORM_API int SupportVersion();
// Drops the compatibility views, for installing a newer set whose views
// changed their columns (CREATE OR REPLACE VIEW cannot drop a column).
PLATFORM_API const char* SupportViewsDropSql();

// The name of the case-insensitive, accent-sensitive Polish collation
// (Polish_CI_AS) the emitter applies to string comparisons, and of the
// deterministic ICU collation LIKE runs under (as ILIKE).
inline constexpr const char* kPolishCollation = "tqx_polish_ci_as";
inline constexpr const char* kPolishLikeCollation = "pl-x-icu";

// Values to and from PostgreSQL's text format.
// Returns false when a value cannot be written (never for valid values).
PLATFORM_API std::string ValueToPgText(const Value& v);
// Reads a value of a result column; `type` chooses the Value kind (money as
// Currency, numeric as Decimal, datetime as Date...).
PLATFORM_API Value ValueFromPgText(const char* text, int length, const TypeInfo& type);

// OLE DATE (days since 1899-12-30) to and from "YYYY-MM-DD hh:mm:ss.fff".
PLATFORM_API std::string OleDateToText(double date);
PLATFORM_API bool OleDateFromText(std::string_view text, double& date);

} // namespace tqx::tsql
