// Catalog lookups of tables, columns and routines (see Catalog.h).

#include "platform/tsql/Catalog.h"

#include <libpq-fe.h>

#include <cstdlib>
#include <cwctype>

#include "platform/base/CodePage.h"
#include "platform/base/PolishText.h"
#include "platform/tsql/Compat.h"
#include "platform/tsql/Lexer.h"

namespace tqx::tsql {

std::wstring FoldName(std::wstring_view name)
{
    std::wstring s(name);
    ToLowerInPlace(s.data(), s.size());
    return s;
}

const CatalogColumn* CatalogTable::Find(std::wstring_view column) const
{
    std::string folded = WideToUtf8(FoldName(column));
    for (const CatalogColumn& c : columns) {
        if (c.name.size() != folded.size())
            continue;
        if (WideToUtf8(FoldName(Utf8ToWide(c.name))) == folded)
            return &c;
    }
    return nullptr;
}

const CatalogColumn* CatalogTable::ByAttnum(int attnum) const
{
    for (const CatalogColumn& c : columns)
        if (c.attnum == attnum)
            return &c;
    return nullptr;
}

Catalog::Catalog(PGconn* connection) : m_conn(connection) {}
Catalog::~Catalog() = default;

void Catalog::Invalidate()
{
    m_byName.clear();
    m_byOid.clear();
    m_routines.clear();
}

void Catalog::Reconnect(PGconn* connection)
{
    m_conn = connection;
    Invalidate();
}

void Catalog::Add(CatalogTable table)
{
    auto t = std::make_shared<CatalogTable>(std::move(table));
    t->wideName = Utf8ToWide(t->name);
    for (CatalogColumn& c : t->columns)
        c.wideName = Utf8ToWide(c.name);
    m_byName[FoldName(Utf8ToWide(t->name))] = t;
    if (t->oid)
        m_byOid[t->oid] = t;
}

std::string Catalog::TempTableName(std::wstring_view name)
{
    return WideToUtf8(FoldName(name));
}

namespace {

struct Result {
    PGresult* r = nullptr;
    ~Result() { PQclear(r); }
    bool Ok() const { return PQresultStatus(r) == PGRES_TUPLES_OK; }
};

} // namespace

std::shared_ptr<CatalogTable> Catalog::Load(uint32_t oid)
{
    std::string oidText = std::to_string(oid);
    const char* values[1] = {oidText.c_str()};
    Result t;
    t.r = PQexecParams(m_conn,
                       "SELECT n.nspname, c.relname, c.relpersistence = 't' FROM pg_class c "
                       "JOIN pg_namespace n ON n.oid = c.relnamespace WHERE c.oid = $1::oid",
                       1, nullptr, values, nullptr, nullptr, 0);
    if (!t.Ok() || PQntuples(t.r) != 1)
        return nullptr;
    auto table = std::make_shared<CatalogTable>();
    table->oid = oid;
    table->schema = PQgetvalue(t.r, 0, 0);
    table->name = PQgetvalue(t.r, 0, 1);
    table->temporary = PQgetvalue(t.r, 0, 2)[0] == 't';
    table->wideName = Utf8ToWide(table->name);
    Result c;
    c.r = PQexecParams(m_conn,
                       "SELECT a.attnum, a.attname, "
                       " CASE WHEN ty.typtype = 'd' THEN ty.typbasetype ELSE a.atttypid END, "
                       " CASE WHEN ty.typtype = 'd' THEN ty.typtypmod ELSE a.atttypmod END, "
                       " CASE WHEN ty.typtype = 'd' THEN ty.typname ELSE '' END, "
                       " NOT a.attnotnull, a.attidentity <> '' OR coalesce(pg_get_expr(d.adbin, d.adrelid) LIKE 'nextval(%', false), "
                       " coalesce(a.attnum = ANY (i.indkey), false) "
                       "FROM pg_attribute a JOIN pg_type ty ON ty.oid = a.atttypid "
                       "LEFT JOIN pg_attrdef d ON d.adrelid = a.attrelid AND d.adnum = a.attnum "
                       "LEFT JOIN pg_index i ON i.indrelid = a.attrelid AND i.indisprimary "
                       "WHERE a.attrelid = $1::oid AND a.attnum > 0 AND NOT a.attisdropped ORDER BY a.attnum",
                       1, nullptr, values, nullptr, nullptr, 0);
    if (!c.Ok())
        return nullptr;
    for (int i = 0; i < PQntuples(c.r); ++i) {
        CatalogColumn col;
        col.attnum = static_cast<int16_t>(std::atoi(PQgetvalue(c.r, i, 0)));
        col.name = PQgetvalue(c.r, i, 1);
        col.wideName = Utf8ToWide(col.name);
        col.type = TypeFromPg(static_cast<uint32_t>(std::strtoul(PQgetvalue(c.r, i, 2), nullptr, 10)),
                              std::atoi(PQgetvalue(c.r, i, 3)), PQgetvalue(c.r, i, 4));
        col.nullable = PQgetvalue(c.r, i, 5)[0] == 't';
        col.identity = PQgetvalue(c.r, i, 6)[0] == 't';
        col.key = PQgetvalue(c.r, i, 7)[0] == 't';
        table->columns.push_back(std::move(col));
    }
    return table;
}

const CatalogTable* Catalog::FindTable(std::wstring_view name, std::wstring_view schema)
{
    std::wstring key = FoldName(name);
    std::wstring space = FoldName(schema);
    if (space == L"dbo")
        space.clear();
    if (!space.empty())
        key = space + L"." + key;
    if (auto it = m_byName.find(key); it != m_byName.end())
        return it->second.get();
    if (!m_conn)
        return nullptr;
    std::string folded = WideToUtf8(FoldName(name));
    std::string spaceName = WideToUtf8(space);
    const char* values[2] = {folded.c_str(), spaceName.c_str()};
    Result r;
    if (!space.empty()) {
        r.r = PQexecParams(m_conn,
                           "SELECT c.oid FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace "
                           "WHERE lower(c.relname) = $1 AND lower(n.nspname) = $2 AND c.relkind IN ('r','v','m','p','f') "
                           "ORDER BY c.relname = $1 DESC LIMIT 1",
                           2, nullptr, values, nullptr, nullptr, 0);
    } else if (!key.empty() && key[0] == L'#' && (key.size() < 2 || key[1] != L'#')) {
        // A temporary table of this connection.
        r.r = PQexecParams(m_conn,
                           "SELECT c.oid FROM pg_class c WHERE c.relnamespace = pg_my_temp_schema() "
                           "AND lower(c.relname) = $1 AND c.relkind IN ('r','v','m','p','f')",
                           1, nullptr, values, nullptr, nullptr, 0);
    } else {
        // The first match along the search path, as PostgreSQL would resolve it.
        r.r = PQexecParams(m_conn,
                           "SELECT c.oid FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace "
                           "WHERE lower(c.relname) = $1 AND c.relkind IN ('r','v','m','p','f') "
                           "AND n.nspname = ANY (current_schemas(false)) "
                           "ORDER BY array_position(current_schemas(false), n.nspname::text), c.relname = $1 DESC LIMIT 1",
                           1, nullptr, values, nullptr, nullptr, 0);
    }
    if (!r.Ok() || PQntuples(r.r) == 0)
        return nullptr;
    uint32_t oid = static_cast<uint32_t>(std::strtoul(PQgetvalue(r.r, 0, 0), nullptr, 10));
    auto table = Load(oid);
    if (!table)
        return nullptr;
    m_byName[key] = table;
    m_byOid[oid] = table;
    return table.get();
}

const CatalogTable* Catalog::TableByOid(uint32_t oid)
{
    if (auto it = m_byOid.find(oid); it != m_byOid.end())
        return it->second.get();
    if (!m_conn)
        return nullptr;
    auto table = Load(oid);
    if (!table)
        return nullptr;
    m_byOid[oid] = table;
    return table.get();
}

const CatalogRoutine* Catalog::FindRoutine(std::wstring_view name)
{
    std::wstring key = FoldName(name);
    if (auto it = m_routines.find(key); it != m_routines.end())
        return it->second.get();
    if (!m_conn)
        return nullptr;
    // SQL Server's system routines the engine stands in for (sp_getapplock)
    // are installed under the tqx_ prefix.
    std::string folded = CompatRoutineName(name);
    if (folded.empty())
        folded = WideToUtf8(key);
    const char* values[1] = {folded.c_str()};
    Result r;
    r.r = PQexecParams(m_conn,
                       "SELECT n.nspname, p.proname, p.prokind, p.proretset, p.prorettype, "
                       " coalesce(array_to_string(p.proargnames, ','), ''), "
                       " coalesce(array_to_string(p.proargmodes, ','), ''), "
                       " coalesce(array_to_string(coalesce(p.proallargtypes, p.proargtypes::oid[]), ','), '') "
                       "FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace "
                       "WHERE lower(p.proname) = $1 AND p.prokind IN ('f','p') "
                       "AND n.nspname = ANY (current_schemas(false)) "
                       "ORDER BY array_position(current_schemas(false), n.nspname::text) LIMIT 1",
                       1, nullptr, values, nullptr, nullptr, 0);
    if (!r.Ok() || PQntuples(r.r) == 0)
        return nullptr;
    auto routine = std::make_shared<CatalogRoutine>();
    routine->schema = PQgetvalue(r.r, 0, 0);
    routine->name = PQgetvalue(r.r, 0, 1);
    routine->kind = PQgetvalue(r.r, 0, 2)[0];
    routine->returnsSet = PQgetvalue(r.r, 0, 3)[0] == 't';
    routine->returnOid = static_cast<uint32_t>(std::strtoul(PQgetvalue(r.r, 0, 4), nullptr, 10));
    auto split = [](const std::string& s) {
        std::vector<std::string> parts;
        if (s.empty())
            return parts;
        size_t start = 0;
        for (;;) {
            size_t comma = s.find(',', start);
            parts.push_back(s.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
            if (comma == std::string::npos)
                break;
            start = comma + 1;
        }
        return parts;
    };
    auto names = split(PQgetvalue(r.r, 0, 5));
    auto modes = split(PQgetvalue(r.r, 0, 6));
    auto types = split(PQgetvalue(r.r, 0, 7));
    for (size_t i = 0; i < types.size(); ++i) {
        RoutineArg a;
        a.name = i < names.size() ? names[i] : std::string();
        a.mode = i < modes.size() && !modes[i].empty() ? modes[i][0] : 'i';
        a.typeOid = static_cast<uint32_t>(std::strtoul(types[i].c_str(), nullptr, 10));
        routine->args.push_back(std::move(a));
    }
    m_routines[key] = routine;
    return routine.get();
}

} // namespace tqx::tsql
