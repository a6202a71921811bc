// The third stage of the T-SQL engine: resolves the names of a parsed batch
// against the connected database's catalog and types every expression by
// T-SQL's rules. Its output, a BoundBatch, annotates the syntax tree (keyed by
// node address) with what the emitter needs: the SQL Server type of each
// expression, the PostgreSQL spelling of each column and table reference, the
// columns of each SELECT. The syntax tree itself is never changed.
//
// Name rule: T-SQL names are matched case-insensitively against the catalog;
// the emitted SQL spells tables and columns exactly as the catalog does
// (quoted only where PostgreSQL needs it) and aliases folded to lower case.
// #temp tables are PostgreSQL temporary tables named "#name" (lower case);
// ##global ones are ordinary tables named "##name".
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/base/PlatformApi.h"
#include "platform/tsql/Ast.h"
#include "platform/tsql/Translator.h"
#include "platform/tsql/Types.h"

namespace tqx::tsql {

class Catalog;
struct CatalogTable;
struct CatalogRoutine;

struct BoundExpr {
    TypeInfo type;
    std::string sql;          // Column: the emitted reference ("d.st_stan"); Star: "d.*"
    bool literal = false;     // a constant the emitter may fold (0/1 to a bit)
    bool outputAlias = false; // ORDER BY naming a select-list alias
};

struct BoundTable {
    std::string sql;          // the emitted table name
    std::string alias;        // the emitted alias, empty when none is needed
    const CatalogTable* table = nullptr;
    std::string columnList;   // table-valued functions: the column aliases, "(a, b)"
    bool inFrom = false;      // UPDATE/DELETE target named among the FROM's sources (alias: that source)
};

struct BoundBatch {
    std::unordered_map<const Expr*, BoundExpr> exprs;
    std::unordered_map<const TableRef*, BoundTable> tables;
    // INSERT/UPDATE/DELETE/TRUNCATE/DROP/CREATE INDEX targets.
    std::unordered_map<const Statement*, BoundTable> targets;
    // The output columns of every SELECT (stars expanded), with written names.
    std::unordered_map<const SelectStmt*, std::vector<ResultColumn>> columns;
    // EXEC of a procedure or function of the database.
    std::unordered_map<const Statement*, std::shared_ptr<const CatalogRoutine>> routines;
    // DROP PROCEDURE/VIEW/FUNCTION: the objects found, as "FUNCTION s.f", "VIEW v";
    // ALTER TABLE: what its foreign keys reference, as "t (a, b)", in order;
    // CREATE TABLE the same; INSERT/UPDATE/DELETE ... OUTPUT ... INTO: the
    // table (and columns) written to, "t (a, b)".
    std::unordered_map<const Statement*, std::vector<std::string>> objectNames;
    // The columns of each table value constructor in FROM, with their types.
    std::unordered_map<const TableRef*, std::vector<ResultColumn>> valueColumns;
    // Declared variables by folded name ("@id").
    std::unordered_map<std::wstring, TypeInfo> variables;
    // Tables created by the batch itself (CREATE TABLE, SELECT INTO), so that
    // later statements of the batch can name them.
    std::vector<std::unique_ptr<CatalogTable>> created;
    bool usesTempTables = false;

    const BoundExpr* Of(const Expr* e) const
    {
        auto it = exprs.find(e);
        return it == exprs.end() ? nullptr : &it->second;
    }
    TypeInfo TypeOf(const Expr* e) const
    {
        const BoundExpr* b = Of(e);
        return b ? b->type : TypeInfo{};
    }
};

struct BindError {
    int32_t nativeError = 0;  // 207 invalid column, 208 invalid object, 209 ambiguous, 4104, 137, 195
    std::wstring message;
    uint32_t offset = 0;
};

PLATFORM_API bool Bind(const Batch& batch, Catalog& catalog, BoundBatch& out, BindError& error);

// PostgreSQL's spelling of an identifier: as is when it is a plain lower-case
// name that is not a reserved word, otherwise double-quoted.
PLATFORM_API std::string PgIdent(const std::string& name);

// An item `IDENTITY(type [, seed, increment]) AS name` of SELECT ... INTO.
PLATFORM_API bool IdentityItem(const SelectItem& item);

} // namespace tqx::tsql
