// Triggers of the T-SQL engine. The system installs some triggers itself, as
// T-SQL texts ("CREATE TRIGGER [dbo].[X] ON [dbo].[t] AFTER INSERT AS BEGIN
// SET NOCOUNT ON; INSERT INTO s SELECT id, ... FROM INSERTED END"); they become
// PostgreSQL statement-level triggers:
//
// - the body is translated statement by statement (binder and emitter, with
//   INSERTED and DELETED typed as the trigger's table) into a PL/pgSQL
//   function `tqx_trg_<name>`; INSERTED and DELETED are the trigger's
//   transition tables (REFERENCING NEW TABLE AS inserted OLD TABLE AS
//   deleted), and the one an event has none of reads as empty;
// - one AFTER ... FOR EACH STATEMENT trigger per event: the first is named as
//   the T-SQL trigger, the others `<name>$update`, `<name>$delete`;
// - variables are PL/pgSQL variables (SELECT @v = ... keeps the last row's
//   values), @@ROWCOUNT starts as the rows of the trigger's statement,
//   cursors are scrollable refcursors with @@FETCH_STATUS, UPDATE(column) is
//   "some new row holds a value of the column no old row held";
// - SET options are dropped; RAISERROR of severity 11 or more is RAISE
//   EXCEPTION (the session reports it as error 50000 with the text, so a
//   "<msg>...</msg>" text reaches ADO as SQL Server would send it), lower
//   severities and PRINT are notices; ROLLBACK ends the statement with an
//   error, as SQL Server ends the batch;
// - the support functions tqx_create_trigger, tqx_drop_trigger and
//   tqx_enable_trigger (SupportSql) do the DDL, so that a name is looked up
//   without regard to case and CREATE either makes the whole trigger or fails.
//
// Not translated (a clear error when a body uses them): parameters and
// session values other than @@ROWCOUNT, @@TRANCOUNT and @@FETCH_STATUS,
// #temp tables, EXEC of anything but a procedure, FETCH ABSOLUTE/RELATIVE,
// SELECT returning rows, INSTEAD OF triggers.
#pragma once

#include <cstdint>
#include <string>

#include "platform/base/PlatformApi.h"
#include "platform/tsql/Ast.h"
#include "platform/tsql/Translator.h"

namespace tqx::tsql {

class Catalog;

struct TriggerError {
    int32_t nativeError = 0;
    std::wstring message;
    uint32_t offset = 0;
};

// CREATE TRIGGER / ALTER TRIGGER, the statement of its batch: the steps that
// make the trigger. The statement's body is consumed.
PLATFORM_API bool TranslateTrigger(Statement& statement, Catalog& catalog, Translation& out, TriggerError& error);

// DROP TRIGGER of `name`, and ENABLE/DISABLE TRIGGER, as one SELECT of a
// support function each (names reach the SQL only as quoted literals).
PLATFORM_API std::string DropTriggerSql(const QualifiedName& name, bool ifExists);
PLATFORM_API std::string EnableTriggerSql(const Statement& statement);

} // namespace tqx::tsql
