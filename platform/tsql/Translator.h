// The translator ties the engine's stages together: parse (Parser), bind
// names and types against the catalog (Binder), write PostgreSQL SQL
// (Emitter). Its output, a Translation, is a plan of steps that the session
// runs one by one: statements for the server with the sources of their bind
// parameters, and the steps the session does itself (transactions, SET
// options, variables, jumps of IF/ELSE).
//
// Translations depend only on the text and on the catalog, so they are cached
// by text (TranslationCache), per database, and shared by every session of
// the process. A translation that names a temporary table of one connection
// is kept by that session only.
#pragma once

#include <cstdint>
#include <memory>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/base/PlatformApi.h"
#include "platform/tsql/Session.h"
#include "platform/tsql/Types.h"

namespace tqx::tsql {

class Catalog;

// Where a bind parameter's value comes from when the step runs.
struct ParamSource {
    enum class Kind : uint8_t {
        Marker,    // the text's `?` number `marker`
        Variable,  // the client-side variable `name` (lower-cased, with '@')
        System,    // a value the session knows: name is TRANCOUNT, ROWCOUNT, HOST_NAME, APP_NAME,
                   // SUSER_SNAME, DB_NAME
    };
    Kind kind = Kind::Marker;
    int32_t marker = 0;
    std::wstring name;
};

// A column of a step's result, as the binder typed it. `type.type` is Unknown
// when the binder could not tell; the session then asks the server's row
// description and the catalog.
struct ResultColumn {
    std::wstring name;
    TypeInfo type;
};

// Where a value of the step's single result row goes instead of the sink:
// `SELECT ? = expr` (an output marker) or `SELECT @v = expr` (a variable).
struct AssignTarget {
    int32_t marker = -1;     // >= 0: the output marker
    std::wstring variable;   // otherwise the variable
    TypeInfo type;
};

struct Step {
    enum class Kind : uint8_t {
        Sql,            // run `sql` with `params`; rows go to the sink or to `assign`
        BeginTran, CommitTran, RollbackTran, // `name`: the transaction's or savepoint's, "@v" for a variable
        SaveTran,       // SAVE TRANSACTION `name`
        Declare,        // variable `name` of `type` starts as NULL
        JumpIfFalse,    // run `sql` (a single boolean value); jump to `target` unless it is true
        Jump,           // jump to `target`
        Return,         // end of the batch
        Raise,          // RAISERROR: `sql` gives the message text; severity in `target`
        Print,          // PRINT: `sql` gives the text
        Nothing,        // SET options the server needs no word about
        Assign,         // SET @v = ? or a constant, done on the client: variable `name` takes
                        // the value of params[0] (a marker) or `value`
        TryBegin,       // BEGIN TRY: an error of the steps up to `target` jumps to `target`, the CATCH
        CatchEnd,       // END CATCH: ERROR_NUMBER() and the others are NULL again
        ExecText,       // EXEC (text) / sp_executesql @text: `sql` gives the text, the parameter
                        // list and the arguments (columns[2..]: their names, "" when positional;
                        // assign: where OUTPUT arguments go); the text runs as a nested batch
        Cursor,         // cursor `name`: `target` is the operation (CursorOp); DECLARE keeps `sql`
                        // and `params` as the query; FETCH: `assign` are the INTO variables,
                        // `sql` (if any) gives n of ABSOLUTE/RELATIVE
        XactAbort,      // SET XACT_ABORT ON (`target` 1) or OFF (0)
        DateSetting,    // SET DATEFIRST `target` (1-7); or, with `target` 0, SET DATEFORMAT: `sql`
                        // sets the server's DateStyle (prepared statements read their dates again)
        UseDatabase,    // USE `name`: the session moves to that database; `rest` (the statements
                        // after USE) is then translated there and run, its ? markers being the
                        // batch's from `target` on; `scoped`: back to the old database afterwards
        DropDatabase,   // DROP DATABASE `name` (`target` 1: IF EXISTS)
        RowLimit,       // SET ROWCOUNT: n is `target`, or the value `sql` gives (0: no limit)
        AppRole,        // sp_setapprole: `columns` name the arguments (@rolename, @password,
                        // @encrypt, @fcreatecookie); each comes from params[i] or, written as a
                        // literal (params[i].marker -1), from arguments[i]; never sent as SQL
    };
    Kind kind = Kind::Sql;
    std::string sql;
    std::vector<ParamSource> params;
    std::vector<ResultColumn> columns;
    std::vector<AssignTarget> assign; // one per result column when the SELECT assigns
    bool returnsRows = false;         // a SELECT whose rows reach the sink
    bool changesCatalog = false;      // DDL: the catalog is reloaded afterwards
    bool temporaryObject = false;     // ... of a #temp table only: other sessions' translations stay
    int32_t target = 0;
    std::wstring name;
    TypeInfo type;
    Value value;                      // Assign: the constant
    uint32_t offset = 0;              // in the text, for errors
    std::wstring rest;                // UseDatabase: the text after USE
    uint32_t restOffset = 0;          // ... and where it starts in the batch
    bool scoped = false;              // UseDatabase inside sp_executesql
    std::vector<Value> arguments;     // AppRole: the arguments written as literals
    std::string limitedSql;           // UPDATE/DELETE under SET ROWCOUNT: stops after n rows, its last
                                      // parameter being n (`sql` is run without that parameter)
    std::string identity;             // INSERT into a table with an identity column: the column, which
                                      // the session has the statement return (RETURNING) to keep its last value
};

// The operations of a Step::Kind::Cursor step.
enum class CursorOp : int32_t { Declare, DeclareGlobal, Open, Close, Deallocate, Next, Prior, First, Last, Absolute, Relative };

struct Translation {
    std::vector<Step> steps;
    int32_t markerCount = 0;
    bool usesTempTables = false;      // kept by the session, not in the shared cache
    bool secret = false;              // holds a password (sp_setapprole): kept by no cache
    std::vector<std::string> tableVariables; // temporary tables of DECLARE @t TABLE, dropped at the end
    std::vector<std::string> tableVariableSql; // ... and the CREATE TABLE of each, in the same order
};

// Translates a T-SQL text. On failure returns false with `error` (SQL Server's
// number and text, position in the text).
PLATFORM_API bool Translate(std::wstring_view text, Catalog& catalog, Translation& out, SqlMessage& error);

// Process-wide cache of translations by database and text; thread-safe.
class PLATFORM_API TranslationCache {
public:
    static TranslationCache& Instance();
    std::shared_ptr<const Translation> Find(const std::string& database, std::wstring_view text, uint64_t generation);
    void Store(const std::string& database, std::wstring_view text, uint64_t generation,
               std::shared_ptr<const Translation> translation);
    // Catalog generation: bumped by DDL run through the engine, so that
    // translations bound to an older catalog are made again.
    uint64_t Generation() const;
    void BumpGeneration();
    size_t Size() const;
    void Clear();

private:
    struct Entry {
        uint64_t generation;
        std::shared_ptr<const Translation> translation;
    };
    mutable std::shared_mutex m_mutex;
    std::unordered_map<std::wstring, Entry> m_entries;
    uint64_t m_generation = 1;
};

} // namespace tqx::tsql
