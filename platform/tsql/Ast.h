// The syntax tree of T-SQL statements, as the parser builds it and the binder
// and emitter read it. Plain data: nodes own their children through
// unique_ptr, names keep the spelling of the text (the binder resolves them
// case-insensitively against the catalog), and every node keeps the offset of
// its first token for error messages.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tqx::tsql {

struct Expr;
struct SelectStmt;
using ExprPtr = std::unique_ptr<Expr>;
using SelectPtr = std::unique_ptr<SelectStmt>;

// A possibly qualified name: server.database.schema.object or alias.column.
// Empty parts stand for omitted ones ("db..table" has an empty schema).
struct QualifiedName {
    std::vector<std::wstring> parts;
    bool Empty() const { return parts.empty(); }
    const std::wstring& Last() const { return parts.back(); }
};

// A T-SQL data type as written: int, varchar(50), numeric(18, 4), varchar(max),
// or an alias type of the company schema (TWaluta).
struct TypeName {
    std::wstring name;
    std::vector<int32_t> args; // length or precision and scale; -1 stands for max
};

enum class ExprKind : uint8_t {
    Null,          // NULL
    Integer,       // 12
    Decimal,       // 1.50
    Float,         // 1e3
    Money,         // $1.50
    String,        // 'abc'
    NString,       // N'abc'
    Hex,           // 0x1F
    Default,       // DEFAULT in VALUES or SET
    Column,        // name, alias.name, table.* (star)
    Star,          // * (in COUNT(*) or the select list)
    Variable,      // @v
    SystemVariable,// @@SPID
    Parameter,     // ? (index = position among the markers)
    Unary,         // - + ~ NOT
    Binary,        // + - * / % & | ^ = <> != < > <= >= !< !> AND OR
    IsNull,        // e IS [NOT] NULL
    Between,       // e [NOT] BETWEEN a AND b
    InList,        // e [NOT] IN (a, b)
    InSelect,      // e [NOT] IN (SELECT ...)
    Like,          // e [NOT] LIKE p [ESCAPE c]
    Exists,        // EXISTS (SELECT ...)
    Subquery,      // (SELECT ...)
    Quantified,    // e = ANY|SOME|ALL (SELECT ...)
    Case,          // CASE [operand] WHEN ... THEN ... [ELSE ...] END
    Function,      // name(args), COUNT(DISTINCT x), ROW_NUMBER() OVER (...)
    Cast,          // CAST(e AS type)
    Convert,       // CONVERT(type, e [, style])
};

// PARTITION BY / ORDER BY of a window function.
struct OrderItem {
    ExprPtr expr;
    bool descending = false;
};

struct OverClause {
    std::vector<ExprPtr> partitionBy;
    std::vector<OrderItem> orderBy;
};

struct Expr {
    ExprKind kind = ExprKind::Null;
    uint32_t offset = 0;
    std::wstring text;         // literal text, operator, function or variable name
    QualifiedName name;        // column or function name
    bool negated = false;      // NOT IN, NOT LIKE, IS NOT NULL, NOT BETWEEN
    bool distinct = false;     // COUNT(DISTINCT ...)
    int32_t index = 0;         // parameter position; CONVERT style (-1 none)
    std::wstring quantifier;   // ANY, SOME, ALL
    std::vector<ExprPtr> args; // operands, arguments, IN list, CASE: [operand] when/then pairs [else]
    bool hasCaseOperand = false;
    bool hasElse = false;
    TypeName type;             // CAST/CONVERT target
    SelectPtr select;          // subqueries
    std::unique_ptr<OverClause> over;
};

enum class JoinKind : uint8_t { None, Inner, Left, Right, Full, Cross, Comma };

struct TableRef;
using TableRefPtr = std::unique_ptr<TableRef>;

struct TableRef {
    enum Kind : uint8_t { Named, Derived, Join, Variable, Function, Values } kind = Named;
    uint32_t offset = 0;
    QualifiedName name;               // Named: the table, view or #temp
    std::wstring alias;
    std::vector<std::wstring> hints;  // WITH (NOLOCK)
    SelectPtr select;                 // Derived
    std::vector<std::wstring> columnAliases;
    JoinKind join = JoinKind::None;   // Join
    TableRefPtr left, right;
    ExprPtr on;
    std::vector<ExprPtr> args;        // Function: a table-valued function, dbo.fn(1, 2) or
                                      // ::fn_listextendedproperty(...) (name without the ::)
    std::vector<std::vector<ExprPtr>> rows; // Values: (VALUES (1, 'a'), (2, 'b')) AS v (a, b)
};

struct SelectItem {
    ExprPtr expr;
    std::wstring alias;        // AS alias, or the name of "alias = expr"
    std::wstring assignTo;     // SELECT @v = expr
    bool parameterTarget = false; // SELECT ? = expr (ADO output parameter)
    int32_t parameterIndex = 0;
};

enum class SetOp : uint8_t { None, Union, UnionAll, Except, Intersect };

struct SelectStmt {
    uint32_t offset = 0;
    bool distinct = false;
    ExprPtr top;
    bool topPercent = false;
    bool withTies = false;
    std::vector<SelectItem> items;
    QualifiedName into;        // SELECT ... INTO table
    std::vector<TableRefPtr> from; // comma-separated list; joins inside
    ExprPtr where;
    std::vector<ExprPtr> groupBy;
    bool withRollup = false;
    ExprPtr having;
    std::vector<OrderItem> orderBy;
    SetOp setOp = SetOp::None; // this select combined with `next`
    SelectPtr next;
    bool parenthesised = false;
    // FOR XML PATH[('row')] [, ROOT[('root')]] [, TYPE]: the rows as one XML text.
    bool forXml = false;
    std::wstring xmlRow = L"row";
    std::wstring xmlRoot;      // empty: no root element
    bool xmlType = false;
};

struct Assignment {
    ExprPtr target;            // column or @variable
    std::wstring op = L"=";    // = += -= ...
    ExprPtr value;
    std::wstring variable;     // SET @v = col = expr form
};

struct Statement;
using StatementPtr = std::unique_ptr<Statement>;

struct ColumnDef {
    std::wstring name;
    TypeName type;
    bool nullable = true;
    bool nullSpecified = false;
    bool identity = false;
    int64_t identitySeed = 1, identityStep = 1;
    ExprPtr defaultValue;
    std::wstring defaultName;  // CONSTRAINT name DEFAULT ...
    std::wstring collation;
    ExprPtr computed;          // name AS expr
};

// A constraint of CREATE TABLE, DECLARE @t TABLE or ALTER TABLE ... ADD
// [CONSTRAINT name] ...; a column's own constraint names that column.
struct TableConstraint {
    enum Kind : uint8_t { PrimaryKey, Unique, ForeignKey, Check, Default } kind = PrimaryKey;
    std::wstring name;                 // empty: the server names it
    std::vector<std::wstring> columns; // the key; DEFAULT: the column of FOR column
    QualifiedName references;          // FOREIGN KEY: REFERENCES table (refColumns)
    std::vector<std::wstring> refColumns;
    std::wstring onDelete, onUpdate;   // NO ACTION, CASCADE, SET NULL, SET DEFAULT
    ExprPtr expr;                      // CHECK (expr), DEFAULT expr
};

struct VariableDecl {
    std::wstring name;
    TypeName type;             // empty name for a table variable
    ExprPtr initial;
    bool isTable = false;
    std::vector<ColumnDef> tableColumns; // DECLARE @t TABLE (...)
    std::vector<TableConstraint> constraints; // ... and its constraints
};


struct ExecArg {
    std::wstring name;         // @param = ..., empty when positional
    ExprPtr value;
    bool output = false;
};

enum class StmtKind : uint8_t {
    Select, Insert, Update, Delete, Truncate,
    Declare, SetVariable, SetOption, If, While, Block, Return, Break, Continue,
    Exec, ExecString, Print, Raiserror,
    BeginTran, CommitTran, RollbackTran, SaveTran,
    CreateTable, DropTable, CreateIndex, DropIndex, CreateView, AlterTable, Go, Empty,
    TryCatch,      // BEGIN TRY body END TRY BEGIN CATCH elseBody END CATCH
    Cursor,        // option: DECLARE (select), OPEN, FETCH (optionValue: NEXT, PRIOR, FIRST, LAST,
                   // ABSOLUTE, RELATIVE with `top`; exprs: the INTO variables), CLOSE, DEALLOCATE
    CreateTrigger, AlterTrigger, DropTrigger, EnableTrigger,
    Use,           // USE target; `body` holds the statements after it in the same list (see `rest`)
    DropObject,    // DROP PROCEDURE | VIEW | FUNCTION (option) of `objects`
    CreateDatabase, DropDatabase, AlterDatabase, // target; ALTER: SET option [=] optionValue
    Ignored,       // statements with nothing to do on this server (option says which):
                   // DROP FULLTEXT INDEX/CATALOG, BACKUP LOG ... WITH TRUNCATE_ONLY
};

struct Statement {
    StmtKind kind = StmtKind::Empty;
    uint32_t offset = 0;
    uint32_t endOffset = 0;

    // SELECT, INSERT ... SELECT, CREATE VIEW
    SelectPtr select;
    // INSERT / UPDATE / DELETE / TRUNCATE / CREATE / DROP: the target
    QualifiedName target;
    ExprPtr top;
    std::vector<std::wstring> columns;           // INSERT column list
    std::vector<std::vector<ExprPtr>> values;    // INSERT VALUES rows
    bool defaultValues = false;
    // INSERT/UPDATE ... OUTPUT INSERTED.x (UPDATE also DELETED.x), DELETE ...
    // OUTPUT DELETED.x: the returned columns (only the items of this select
    // are used); OUTPUT ... INTO table [(columns)] writes them to a table.
    SelectPtr output;
    QualifiedName outputInto;
    std::vector<std::wstring> outputIntoColumns;
    std::vector<Assignment> assignments;         // UPDATE SET, SET @v
    std::vector<TableRefPtr> from;               // UPDATE/DELETE ... FROM
    ExprPtr where;
    // DECLARE
    std::vector<VariableDecl> variables;
    std::vector<ColumnDef> tableColumns;         // CREATE TABLE
    // SET option
    std::wstring option;
    std::wstring optionValue;
    // IF / WHILE / blocks
    ExprPtr condition;
    std::vector<StatementPtr> body;              // IF: then-branch; block: statements
    std::vector<StatementPtr> elseBody;
    bool hasElse = false;
    // EXEC
    std::wstring returnVariable;                 // EXEC @rc = proc
    QualifiedName procedure;
    std::vector<ExecArg> args;
    // PRINT / RETURN / RAISERROR / EXEC('...')
    std::vector<ExprPtr> exprs;
    std::vector<std::wstring> raiserrorOptions;  // WITH NOWAIT, LOG, SETERROR
    // transactions
    std::wstring transactionName;
    // indexes
    std::wstring indexName;
    bool unique = false;
    bool clustered = false;
    bool ifExists = false;
    // cursors: the cursor's name; GLOBAL (lives with the session) or LOCAL
    std::wstring cursor;
    bool globalCursor = false;
    // CREATE/ALTER/DROP TRIGGER, ENABLE/DISABLE TRIGGER (also ALTER TABLE t
    // ENABLE/DISABLE TRIGGER): the trigger names (none for ALL), the events
    // (INSERT, UPDATE, DELETE) and whether the trigger is switched on; the
    // table is `target`, the trigger's statements `body`.
    std::vector<QualifiedName> triggers;
    std::vector<std::wstring> triggerEvents;
    bool insteadOf = false;
    bool enable = false;
    // CREATE TABLE: the columns in tableColumns, every constraint (the
    // columns' own too) in `constraints`.
    // ALTER TABLE: alterAction is ADD (columns in tableColumns, constraints in
    // `constraints`), DROP COLUMN / DROP CONSTRAINT (names in `columns`), ALTER
    // COLUMN (tableColumns[0]), NOCHECK / CHECK (constraint names in `columns`,
    // none for ALL); withNoCheck: WITH NOCHECK ADD.
    std::wstring alterAction;
    std::vector<TableConstraint> constraints;
    bool withNoCheck = false;
    // DROP PROCEDURE/VIEW/FUNCTION: the objects.
    std::vector<QualifiedName> objects;
    // USE: the text of the statements after it in the same list, which bind
    // against the new database's catalog once the session is there; its
    // offset in the batch and the number of ? markers before it.
    std::wstring rest;
    uint32_t restOffset = 0;
    int32_t restMarkerBase = 0;
};

// A parsed batch: the statements of one text, in order.
struct Batch {
    std::vector<StatementPtr> statements;
    int32_t parameterCount = 0; // number of ? markers
};

} // namespace tqx::tsql
