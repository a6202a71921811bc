// The catalog and server objects of SQL Server that the system's texts read,
// as PostgreSQL views and functions: sys.objects, sys.tables, sys.columns,
// sys.schemas, sys.indexes, sys.databases, the empty full-text views,
// syscolumns, systypes, sysdatabases, the extended properties (database-level
// ones in the table tqx_extended_property, those of objects in the objects'
// comments), SERVERPROPERTY, DATABASEPROPERTYEX, COL_LENGTH, HAS_DBACCESS and
// the application locks. SupportSql() installs them with the rest of the
// engine's support objects.
#pragma once

#include <string>
#include <string_view>

#include "platform/base/PlatformApi.h"
#include "platform/tsql/Types.h"

namespace tqx::tsql {

// The statements that create the objects above (idempotent). They need the
// collation and the domains of the rest of SupportSql() to exist already.
PLATFORM_API const char* CatalogSupportSql();

// The PostgreSQL routine that stands for a system procedure or function of
// SQL Server ("sp_addextendedproperty" -> "tqx_sp_addextendedproperty"), or
// an empty string when the name is not one of them. The routines carry the
// tqx_ prefix so that the views listing the database's own objects
// (sysobjects, sys.objects) leave them out.
PLATFORM_API std::string CompatRoutineName(std::wstring_view name);

// sp_setapprole, which the session runs itself (it holds a password, so it
// is never sent as SQL): true for its name in any case.
PLATFORM_API bool IsSetAppRole(std::wstring_view name);

// SERVERPROPERTY and DATABASEPROPERTYEX return sql_variant: the type of the
// value depends on the property asked for. The type of a property named by a
// literal ("ProductVersion" nvarchar(128), "EngineEdition" int), for the
// function `function` ("serverproperty" or "databasepropertyex", lower case).
PLATFORM_API TypeInfo CompatPropertyType(std::wstring_view function, std::wstring_view property);

// The number PostgreSQL errors raised by the compatibility routines carry in
// their DETAIL ("SQL Server error 15233"), or 0 when the detail has none.
PLATFORM_API int CompatErrorNumber(std::string_view detail);

} // namespace tqx::tsql
