// The parts of the batch interpreter that are not plain statements: table
// variables (DECLARE @t TABLE), the texts of EXEC (@sql) and sp_executesql
// @sql that run as nested batches, and the session's date settings
// (SET DATEFORMAT, SET DATEFIRST).
//
// A table variable is a PostgreSQL temporary table with a name of its own
// per translation ("#tv<n>_<name>"): the batch's statements are rewritten to
// name it, and the session drops it when the batch ends, failed or not.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <unordered_map>

#include "platform/base/PlatformApi.h"
#include "platform/tsql/Ast.h"
#include "platform/tsql/Translator.h"

namespace tqx::tsql {

struct FlowError {
    int32_t nativeError = 0;
    std::wstring message;
    uint32_t offset = 0;
};

// Turns every DECLARE @t TABLE (...) into a CREATE TABLE of a temporary
// table and every use of @t (FROM, JOIN, INSERT/UPDATE/DELETE targets) into
// a use of that table. `tables` receives the PostgreSQL names to drop at the
// end of the batch. Fails (1087) on a table variable that is not declared.
PLATFORM_API bool RewriteTableVariables(Batch& batch, std::vector<std::string>& tables, FlowError& error);

// The parameter list of sp_executesql ("@a int, @b varchar(10) OUTPUT"):
// the names (folded, with '@') and whether each is OUTPUT; `declaration`
// receives the list without the OUTPUT words, fit to follow DECLARE.
struct DynamicParam {
    std::wstring name;
    bool output = false;
};
PLATFORM_API bool ParseParameterList(std::wstring_view list, std::vector<DynamicParam>& params,
                                     std::wstring& declaration, std::wstring& error);

// SET DATEFORMAT dmy|mdy|ymd: PostgreSQL's DateStyle for reading dates
// ("ISO, DMY"). The orders PostgreSQL cannot read (ydm, myd, dym) give false.
PLATFORM_API bool DateStyleFor(std::wstring_view format, std::string& dateStyle);

// A cursor of the session: its query as DECLARE left it, and once OPEN has
// run, all its rows (cursors are static: they see the rows of the moment of
// OPEN) with the position of FETCH (-1 before the first row).
struct FlowCursor {
    std::string sql;
    std::vector<ParamSource> params;
    std::vector<ResultColumn> columns;
    bool global = true;
    PGresult* rows = nullptr;
    int64_t position = -1;
    FlowCursor() = default;
    FlowCursor(const FlowCursor&) = delete;
    FlowCursor& operator=(const FlowCursor&) = delete;
    FlowCursor(FlowCursor&& o) noexcept;
    FlowCursor& operator=(FlowCursor&& o) noexcept;
    ~FlowCursor();
    void Close();
};

// What the session keeps for the batch interpreter.
struct PLATFORM_API FlowState {
    int32_t lastError = 0;      // @@ERROR
    int32_t fetchStatus = -1;   // @@FETCH_STATUS
    int32_t dateFirst = 7;      // @@DATEFIRST
    bool justCaught = false;    // the step's error went to a CATCH block
    bool xactAbort = false;     // SET XACT_ABORT ON: an error ends the batch and the transaction
    bool doomed = false;        // ... or, caught, leaves it uncommittable (XACT_STATE() -1)
    std::vector<SqlMessage> caught; // the errors CATCH blocks handle, innermost last
    std::wstring text;          // the text being run, for ERROR_LINE()
    int nesting = 0;            // EXEC (text) levels
    std::unordered_map<std::wstring, FlowCursor> cursors;

    // The values of ParamSource::Kind::System names this state knows: ERROR,
    // FETCH_STATUS, DATEFIRST, ERROR_NUMBER, ERROR_MESSAGE, ERROR_SEVERITY,
    // ERROR_STATE, ERROR_LINE, ERROR_PROCEDURE. False: unknown or NULL.
    bool SystemValue(const std::wstring& name, std::string& value) const;

    // The error(s) a step added to `errors` (from index `before`) when the
    // step `failed` lies in the TRY part of a TRY/CATCH: they are taken off
    // `errors`, the last becomes the handled error and `pc` the start of the
    // CATCH part. A lost connection (number 0) is never caught.
    bool Catch(const std::vector<Step>& steps, size_t failed, size_t before, std::vector<SqlMessage>& errors,
               size_t& pc);

    // DEALLOCATE of the batch's LOCAL cursors, at its end.
    void EndBatch();
};

// FETCH: moves `position` in a cursor of `rows` rows; true when it lands on a
// row. `n` is ABSOLUTE's or RELATIVE's number.
PLATFORM_API bool MoveCursor(CursorOp op, int64_t n, int64_t rows, int64_t& position);

} // namespace tqx::tsql
