// T-SQL triggers as PostgreSQL statement-level triggers (see Trigger.h).

#include "platform/tsql/Trigger.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

#include "platform/base/CodePage.h"
#include "platform/tsql/Binder.h"
#include "platform/tsql/Catalog.h"
#include "platform/tsql/Emitter.h"

namespace tqx::tsql {

namespace {

struct Failure {
    TriggerError error;
};

[[noreturn]] void Fail(std::wstring message, uint32_t offset, int32_t nativeError = 40000)
{
    throw Failure{TriggerError{nativeError, std::move(message), offset}};
}

// The missing pseudo-table of an event (DELETED of an INSERT, INSERTED of a
// DELETE) reads as an empty table of the trigger's columns, by a CTE in
// front of every statement; `cte` is "inserted AS (...)" or empty.
std::string WithCte(const std::string& cte, const std::string& sql)
{
    if (cte.empty())
        return sql;
    if (sql.compare(0, 15, "WITH RECURSIVE ") == 0)
        return "WITH RECURSIVE " + cte + ", " + sql.substr(15);
    if (sql.compare(0, 5, "WITH ") == 0)
        return "WITH " + cte + ", " + sql.substr(5);
    return "WITH " + cte + " " + sql;
}

class BodyWriter {
public:
    // The body's variables become PL/pgSQL variables tqx_v1, tqx_v2, ...
    explicit BodyWriter(const BoundBatch& bound) : m_bound(bound)
    {
        std::vector<std::wstring> names;
        for (const auto& v : bound.variables)
            names.push_back(v.first);
        std::sort(names.begin(), names.end());
        for (const std::wstring& n : names) {
            std::string local = "tqx_v" + std::to_string(m_vars.size() + 1);
            m_declare += "  " + local + " " + PgCastType(bound.variables.at(n)) + ";\n";
            m_vars[n] = local;
        }
    }

    // The PL/pgSQL statements of `statements` for one event.
    std::string Statements(std::vector<StatementPtr>& statements, const std::string& cte, int indent)
    {
        std::string out;
        for (StatementPtr& s : statements)
            out += Statement_(s, cte, indent);
        return out;
    }

    // The DECLARE section's lines (variables of the body).
    const std::string& Declarations() const { return m_declare; }
    // Whether a statement read @@ROWCOUNT (kept in tqx_rowcount).
    bool UsesRowCount() const { return m_rowCount; }

private:
    const BoundBatch& m_bound;
    std::map<std::wstring, std::string> m_vars;
    std::string m_declare;
    bool m_rowCount = false;
    struct CursorInfo {
        std::string local;
        std::string query;
    };
    std::map<std::wstring, CursorInfo> m_cursors;

    // The steps the emitter makes of one statement of the body.
    std::vector<Step> EmitOne(StatementPtr& s)
    {
        Batch one;
        one.statements.push_back(std::move(s));
        Translation t;
        EmitError e;
        bool ok = Emit(one, m_bound, t, e);
        s = std::move(one.statements[0]);
        if (!ok)
            Fail(e.message, e.offset, e.nativeError);
        return std::move(t.steps);
    }

    const std::string& Variable(const std::wstring& name, uint32_t offset)
    {
        auto it = m_vars.find(name);
        if (it == m_vars.end())
            Fail(L"Must declare the scalar variable \"" + name + L"\".", offset, 137);
        return it->second;
    }

    // The step's SQL with its bind parameters written as the function's
    // variables. The SQL is the emitter's own: literals are '...' or E'...',
    // names "...", and $n is a parameter everywhere else.
    std::string Sql(const Step& st)
    {
        const std::string& sql = st.sql;
        std::string out;
        for (size_t i = 0; i < sql.size();) {
            char c = sql[i];
            if (c == '\'' || c == '"') {
                bool escapes = c == '\'' && i > 0 && (sql[i - 1] == 'E' || sql[i - 1] == 'e');
                size_t j = i + 1;
                for (; j < sql.size(); ++j) {
                    if (escapes && sql[j] == '\\') {
                        ++j;
                        continue;
                    }
                    if (sql[j] == c) {
                        if (j + 1 < sql.size() && sql[j + 1] == c) {
                            ++j;
                            continue;
                        }
                        break;
                    }
                }
                out.append(sql, i, j + 1 - i);
                i = j + 1;
                continue;
            }
            if (c == '$' && i + 1 < sql.size() && sql[i + 1] >= '0' && sql[i + 1] <= '9') {
                size_t j = i + 1;
                size_t n = 0;
                while (j < sql.size() && sql[j] >= '0' && sql[j] <= '9')
                    n = n * 10 + static_cast<size_t>(sql[j++] - '0');
                if (n == 0 || n > st.params.size())
                    Fail(L"The statement is not supported in a trigger yet.", st.offset);
                const ParamSource& p = st.params[n - 1];
                if (p.kind == ParamSource::Kind::Variable) {
                    out += Variable(p.name, st.offset);
                } else if (p.kind == ParamSource::Kind::System && p.name == L"ROWCOUNT") {
                    out += "tqx_rowcount";
                    m_rowCount = true;
                } else if (p.kind == ParamSource::Kind::System && p.name == L"FETCH_STATUS") {
                    out += "tqx_fetch_status";
                } else if (p.kind == ParamSource::Kind::System && p.name == L"TRANCOUNT") {
                    out += "1"; // a trigger runs inside its statement's transaction
                } else {
                    Fail(L"Parameters and session values are not supported in a trigger.", st.offset);
                }
                i = j;
                continue;
            }
            out += c;
            ++i;
        }
        return out;
    }

    // The SQL of the single step of a statement.
    std::string OneSql(StatementPtr& s, Step::Kind kind)
    {
        std::vector<Step> steps = EmitOne(s);
        if (steps.size() != 1 || steps[0].kind != kind || !steps[0].assign.empty())
            Fail(L"This statement is not supported in a trigger yet.", s->offset);
        return Sql(steps[0]);
    }

    // SELECT @a = x, @b = y ...: the values of the last row; the variables
    // keep theirs when there is none.
    std::string AssignRows(const Step& st, const std::string& cte, const std::string& pad)
    {
        std::string cols, sets;
        for (size_t i = 0; i < st.assign.size(); ++i) {
            const AssignTarget& a = st.assign[i];
            if (a.marker >= 0 || a.variable.empty())
                Fail(L"Parameters are not supported in a trigger.", st.offset);
            cols += (i ? ", c" : "c") + std::to_string(i + 1);
            sets += pad + "  " + Variable(a.variable, st.offset) + " := tqx_r.c" + std::to_string(i + 1) + ";\n";
        }
        return pad + "FOR tqx_r IN SELECT * FROM (" + WithCte(cte, Sql(st)) + ") AS tqx_q(" + cols + ") LOOP\n" +
               sets + pad + "END LOOP;\n";
    }

    // The condition of IF/WHILE as a scalar subquery.
    std::string Condition(Statement& s, const std::string& cte)
    {
        auto test = std::make_unique<Statement>();
        test->kind = StmtKind::If;
        test->offset = s.offset;
        test->condition = std::move(s.condition);
        StatementPtr p = std::move(test);
        std::vector<Step> steps;
        try {
            steps = EmitOne(p);
        } catch (...) {
            s.condition = std::move(p->condition);
            throw;
        }
        s.condition = std::move(p->condition);
        if (steps.empty() || steps[0].kind != Step::Kind::JumpIfFalse)
            Fail(L"This condition is not supported in a trigger yet.", s.offset);
        return "(" + WithCte(cte, Sql(steps[0])) + ")";
    }

    // Steps that set variables: DECLARE, SET @v, SELECT @v = ...
    std::string Assignments(StatementPtr& p, const std::string& cte, const std::string& pad)
    {
        std::string out;
        for (const Step& st : EmitOne(p)) {
            switch (st.kind) {
            case Step::Kind::Declare:
                // A variable starts as NULL; DECLARE again (in a loop) keeps its value.
                if (!st.sql.empty())
                    out += pad + Variable(st.name, st.offset) + " := (" + WithCte(cte, Sql(st)) + ");\n";
                else
                    Variable(st.name, st.offset);
                break;
            case Step::Kind::Assign:
                if (!st.params.empty() || st.value.kind != Value::Kind::Int)
                    Fail(L"Parameters are not supported in a trigger.", st.offset);
                out += pad + Variable(st.name, st.offset) + " := " + std::to_string(st.value.i) + ";\n";
                break;
            case Step::Kind::Sql:
                if (st.assign.empty())
                    Fail(L"A trigger cannot return rows.", st.offset);
                out += AssignRows(st, cte, pad);
                break;
            default:
                Fail(L"This statement is not supported in a trigger yet.", st.offset);
            }
        }
        return out;
    }

    // Cursors are refcursors of the function: DECLARE keeps the query, OPEN
    // opens it (scrollable), FETCH moves and sets @@FETCH_STATUS. A FETCH
    // past the end sets the INTO variables to NULL (SQL Server keeps them).
    std::string Cursor(StatementPtr& p, const std::string& cte, const std::string& pad)
    {
        std::vector<Step> steps = EmitOne(p);
        if (steps.size() != 1 || steps[0].kind != Step::Kind::Cursor)
            Fail(L"This cursor statement is not supported in a trigger yet.", p->offset);
        const Step& st = steps[0];
        auto op = static_cast<CursorOp>(st.target);
        if (op == CursorOp::Declare || op == CursorOp::DeclareGlobal) {
            if (!m_cursors.count(st.name)) {
                std::string local = "tqx_c" + std::to_string(m_cursors.size() + 1);
                m_declare += "  " + local + " refcursor;\n";
                m_cursors[st.name].local = local;
            }
            m_cursors[st.name].query = WithCte(cte, Sql(st));
            return std::string();
        }
        auto it = m_cursors.find(st.name);
        if (it == m_cursors.end())
            Fail(L"A cursor with the name '" + st.name + L"' does not exist.", st.offset, 16916);
        const std::string& c = it->second.local;
        switch (op) {
        case CursorOp::Open:
            return pad + "OPEN " + c + " SCROLL FOR " + it->second.query + ";\n";
        case CursorOp::Close:
            return pad + "CLOSE " + c + ";\n";
        case CursorOp::Deallocate:
            return std::string();
        case CursorOp::Next: case CursorOp::Prior: case CursorOp::First: case CursorOp::Last: {
            const char* dir = op == CursorOp::Next ? "NEXT" : op == CursorOp::Prior ? "PRIOR"
                              : op == CursorOp::First ? "FIRST" : "LAST";
            std::string into;
            for (size_t i = 0; i < st.assign.size(); ++i)
                into += (i ? ", " : "") + Variable(st.assign[i].variable, st.offset);
            return pad + "FETCH " + dir + " FROM " + c + " INTO " + into + ";\n" + pad +
                   "tqx_fetch_status := CASE WHEN FOUND THEN 0 ELSE -1 END;\n";
        }
        default:
            Fail(L"FETCH ABSOLUTE and RELATIVE are not supported in a trigger yet.", st.offset);
        }
    }

    std::string Statement_(StatementPtr& p, const std::string& cte, int indent)
    {
        Statement& s = *p;
        std::string pad(static_cast<size_t>(indent) * 2, ' ');
        switch (s.kind) {
        case StmtKind::Insert: case StmtKind::Update: case StmtKind::Delete: case StmtKind::Truncate:
            return pad + WithCte(cte, OneSql(p, Step::Kind::Sql)) + ";\n" + pad +
                   "GET DIAGNOSTICS tqx_rowcount = ROW_COUNT;\n";
        case StmtKind::Select: case StmtKind::Declare: case StmtKind::SetVariable:
            return Assignments(p, cte, pad);
        case StmtKind::Cursor:
            return Cursor(p, cte, pad);
        case StmtKind::SetOption: case StmtKind::Empty: case StmtKind::Go:
            // SET NOCOUNT ON and the like: nothing for the server.
            return std::string();
        case StmtKind::Block:
            return Statements(s.body, cte, indent);
        case StmtKind::If: {
            std::string out = pad + "IF " + Condition(s, cte) + " THEN\n" + Statements(s.body, cte, indent + 1);
            if (s.hasElse)
                out += pad + "ELSE\n" + Statements(s.elseBody, cte, indent + 1);
            return out + pad + "END IF;\n";
        }
        case StmtKind::While:
            return pad + "WHILE " + Condition(s, cte) + " LOOP\n" + Statements(s.body, cte, indent + 1) + pad +
                   "END LOOP;\n";
        case StmtKind::Break:
            return pad + "EXIT;\n";
        case StmtKind::Continue:
            return pad + "CONTINUE;\n";
        case StmtKind::Return:
            return pad + "RETURN NULL;\n";
        case StmtKind::Print:
            return pad + "RAISE NOTICE '%', (" + WithCte(cte, OneSql(p, Step::Kind::Print)) + ");\n";
        case StmtKind::Raiserror: {
            std::vector<Step> steps = EmitOne(p);
            if (steps.size() != 1 || steps[0].kind != Step::Kind::Raise)
                Fail(L"This RAISERROR is not supported in a trigger yet.", s.offset);
            std::string text = "(" + WithCte(cte, Sql(steps[0])) + ")";
            if (steps[0].target <= 10)
                return pad + "RAISE NOTICE '%', " + text + ";\n";
            return pad + "RAISE EXCEPTION USING MESSAGE = coalesce(" + text + ", ''), ERRCODE = 'P0001';\n";
        }
        case StmtKind::RollbackTran:
            // The trigger's statement fails and takes its changes with it; the
            // caller's transaction is the caller's to end.
            return pad +
                   "RAISE EXCEPTION 'The transaction ended in the trigger. The batch has been aborted.' "
                   "USING DETAIL = 'SQL Server error 3609';\n";
        case StmtKind::Exec: {
            std::string sql = OneSql(p, Step::Kind::Sql);
            if (sql.compare(0, 5, "CALL ") != 0)
                Fail(L"Only stored procedures can be called in a trigger yet.", s.offset);
            return pad + sql + ";\n";
        }
        default:
            Fail(L"This statement is not supported in a trigger yet.", s.offset);
        }
    }
};

// SELECT column FROM pseudo, for UPDATE(column).
SelectPtr ColumnOf(const std::wstring& column, const wchar_t* pseudo, uint32_t offset)
{
    auto sel = std::make_unique<SelectStmt>();
    sel->offset = offset;
    SelectItem item;
    item.expr = std::make_unique<Expr>();
    item.expr->kind = ExprKind::Column;
    item.expr->offset = offset;
    item.expr->name.parts.push_back(column);
    sel->items.push_back(std::move(item));
    auto from = std::make_unique<TableRef>();
    from->offset = offset;
    from->name.parts.push_back(pseudo);
    sel->from.push_back(std::move(from));
    return sel;
}

// UPDATE(column) in the conditions of the body: whether the statement gave
// the column a value. A statement-level trigger of PostgreSQL does not know
// the SET list, so it is read as "some new row holds a value no old row
// held": true for an INSERT, false for a DELETE, and for an UPDATE true when
// the column's values changed.
void RewriteUpdated(ExprPtr& e)
{
    if (!e)
        return;
    if (e->kind == ExprKind::Function && e->name.parts.size() == 1 && FoldName(e->name.Last()) == L"update") {
        if (e->args.size() != 1 || e->args[0]->kind != ExprKind::Column)
            Fail(L"UPDATE() takes the name of one column.", e->offset, 102);
        std::wstring column = e->args[0]->name.Last();
        uint32_t offset = e->offset;
        SelectPtr sel = ColumnOf(column, L"inserted", offset);
        sel->setOp = SetOp::Except;
        sel->next = ColumnOf(column, L"deleted", offset);
        auto exists = std::make_unique<Expr>();
        exists->kind = ExprKind::Exists;
        exists->offset = offset;
        exists->select = std::move(sel);
        e = std::move(exists);
        return;
    }
    for (ExprPtr& a : e->args)
        RewriteUpdated(a);
}

void RewriteUpdated(std::vector<StatementPtr>& statements)
{
    for (StatementPtr& s : statements) {
        RewriteUpdated(s->condition);
        RewriteUpdated(s->body);
        RewriteUpdated(s->elseBody);
    }
}

std::unique_ptr<CatalogTable> PseudoTable(const CatalogTable& table, const char* name)
{
    auto t = std::make_unique<CatalogTable>(table);
    t->oid = 0;
    t->schema.clear();
    t->name = name;
    t->wideName = Utf8ToWide(name);
    t->temporary = false;
    return t;
}

const char* EventName(const std::wstring& e)
{
    return e == L"INSERT" ? "INSERT" : e == L"UPDATE" ? "UPDATE" : "DELETE";
}

} // namespace

bool TranslateTrigger(Statement& s, Catalog& catalog, Translation& out, TriggerError& error)
{
    try {
        if (s.insteadOf)
            Fail(L"INSTEAD OF triggers are not supported.", s.offset);
        const std::wstring& tableName = s.target.Last();
        if (!tableName.empty() && tableName[0] == L'#')
            Fail(L"Cannot create trigger on a temporary object.", s.offset, 2116);
        std::wstring schema = s.target.parts.size() >= 2 ? s.target.parts[s.target.parts.size() - 2] : std::wstring();
        const CatalogTable* table = catalog.FindTable(tableName, schema);
        if (!table)
            Fail(L"Invalid object name '" + tableName + L"'.", s.offset, 208);
        const std::wstring& name = s.triggers.at(0).Last();
        if (name.empty() || name[0] == L'#')
            Fail(L"Invalid trigger name '" + name + L"'.", s.offset, 102);

        Batch body;
        body.statements = std::move(s.body);
        RewriteUpdated(body.statements);
        BoundBatch bound;
        bound.created.push_back(PseudoTable(*table, "inserted"));
        bound.created.push_back(PseudoTable(*table, "deleted"));
        BindError bindError;
        if (!Bind(body, catalog, bound, bindError))
            Fail(bindError.message, bindError.offset, bindError.nativeError);
        if (bound.usesTempTables)
            Fail(L"Temporary tables are not supported in a trigger yet.", s.offset);

        std::string tableSql = PgIdent(table->name);
        if (!table->schema.empty() && table->schema != "public")
            tableSql = PgIdent(table->schema) + "." + tableSql;
        std::string empty = " AS (SELECT * FROM " + tableSql + " WHERE false)";

        BodyWriter writer(bound);
        std::string branches;
        std::string events;
        bool first = true;
        for (const std::wstring& e : s.triggerEvents) {
            if (events.find(EventName(e)) != std::string::npos)
                continue;
            std::string cte = e == L"INSERT" ? "deleted" + empty : e == L"DELETE" ? "inserted" + empty : std::string();
            std::string statements = writer.Statements(body.statements, cte, 2);
            branches += std::string(first ? "  IF" : "  ELSIF") + " TG_OP = '" + EventName(e) + "' THEN\n";
            // @@ROWCOUNT starts as the number of rows of the trigger's statement.
            if (writer.UsesRowCount())
                branches += std::string("    tqx_rowcount := (SELECT count(*) FROM ") +
                            (e == L"DELETE" ? "deleted" : "inserted") + ");\n";
            branches += statements;
            events += std::string(first ? "" : ", ") + "'" + EventName(e) + "'";
            first = false;
        }
        // Names of the statements are columns, never the function's variables.
        std::string code = "#variable_conflict use_column\nDECLARE\n  tqx_r record;\n  tqx_rowcount bigint := 0;\n  tqx_fetch_status integer := -1;\n" +
                           writer.Declarations() +
                           "BEGIN\n" + branches + "  END IF;\n  RETURN NULL;\nEND";

        Step st;
        st.kind = Step::Kind::Sql;
        st.offset = s.offset;
        st.sql = "SELECT tqx_create_trigger(" + QuoteLiteral(name) + ", " + QuoteLiteral(Utf8ToWide(tableSql)) +
                 ", ARRAY[" + events + "]::text[], " + QuoteLiteral(Utf8ToWide(code)) + ", " +
                 (s.kind == StmtKind::AlterTrigger ? "true" : "false") + ")";
        out.steps.push_back(std::move(st));
        return true;
    } catch (const Failure& f) {
        error = f.error;
        return false;
    }
}

std::string DropTriggerSql(const QualifiedName& name, bool ifExists)
{
    return "SELECT tqx_drop_trigger(" + QuoteLiteral(name.Last()) + ", " + (ifExists ? "true" : "false") + ")";
}

std::string EnableTriggerSql(const Statement& s)
{
    std::string names = "NULL";
    if (!s.triggers.empty()) {
        names = "ARRAY[";
        for (size_t i = 0; i < s.triggers.size(); ++i)
            names += (i ? ", " : "") + QuoteLiteral(s.triggers[i].Last());
        names += "]::text[]";
    }
    return "SELECT tqx_enable_trigger(" + QuoteLiteral(s.target.Last()) + ", " + names + ", " +
           (s.enable ? "true" : "false") + ")";
}

} // namespace tqx::tsql
