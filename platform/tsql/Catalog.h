// The binder's and the session's view of the connected database's catalog:
// tables (and views) with their columns and SQL Server types, looked up
// case-insensitively as SQL Server's Polish_CI_AS catalog compares names, and
// the routines that stand for stored procedures. One Catalog belongs to one
// session (temporary tables are per connection); entries are loaded from
// pg_catalog on first use and kept until Invalidate().
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/base/PlatformApi.h"
#include "platform/tsql/Types.h"

namespace tqx::tsql {

struct CatalogColumn {
    std::string name;        // as PostgreSQL spells it
    std::wstring wideName;   // the same, for result descriptions
    TypeInfo type;
    bool nullable = true;
    bool identity = false;
    bool key = false;        // part of the primary key
    int16_t attnum = 0;
};

struct CatalogTable {
    uint32_t oid = 0;
    std::string schema;      // as PostgreSQL spells it
    std::string name;
    std::wstring wideName;
    bool temporary = false;
    std::vector<CatalogColumn> columns;

    // Case-insensitive column lookup; nullptr when missing.
    const CatalogColumn* Find(std::wstring_view column) const;
    const CatalogColumn* ByAttnum(int attnum) const;
};

struct RoutineArg {
    std::string name;        // without the T-SQL '@'
    char mode = 'i';         // i, o, b (in-out), v, t (table column)
    uint32_t typeOid = 0;
};

struct CatalogRoutine {
    std::string schema;
    std::string name;
    char kind = 'f';         // f function, p procedure
    bool returnsSet = false;
    uint32_t returnOid = 0;
    std::vector<RoutineArg> args;
};

class PLATFORM_API Catalog {
public:
    explicit Catalog(PGconn* connection);
    ~Catalog();

    // A table or view by its T-SQL name: "tw_Stan", "#tmp_X" (a temporary
    // table of this connection), "##tmp_X" (a global one). Schema and
    // database parts are ignored. nullptr when there is none.
    // `schema`, when given and not "dbo", names the PostgreSQL schema
    // (INFORMATION_SCHEMA.PARAMETERS is information_schema.parameters).
    const CatalogTable* FindTable(std::wstring_view name, std::wstring_view schema = {});
    const CatalogTable* TableByOid(uint32_t oid);
    const CatalogRoutine* FindRoutine(std::wstring_view name);

    // Makes a table known without asking the server (a catalog without a
    // connection, as the translator's tests use it).
    void Add(CatalogTable table);

    // Forgets everything: after DDL, or when the server said an object is missing.
    void Invalidate();
    // Reads from another connection from now on (USE); forgets everything.
    void Reconnect(PGconn* connection);

    // The PostgreSQL name of a #temp or ##global table ("#tmp_x").
    static std::string TempTableName(std::wstring_view name);

private:
    std::shared_ptr<CatalogTable> Load(uint32_t oid);

    PGconn* m_conn;
    std::unordered_map<std::wstring, std::shared_ptr<CatalogTable>> m_byName;
    std::unordered_map<uint32_t, std::shared_ptr<CatalogTable>> m_byOid;
    std::unordered_map<std::wstring, std::shared_ptr<CatalogRoutine>> m_routines;
};

// Folds a name for case-insensitive lookups (ASCII and Polish letters).
PLATFORM_API std::wstring FoldName(std::wstring_view name);

} // namespace tqx::tsql
