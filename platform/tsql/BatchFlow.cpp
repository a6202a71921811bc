// Table variables, sp_executesql's parameter lists and the date settings of
// the batch interpreter (see BatchFlow.h).

#include "platform/tsql/BatchFlow.h"

#include <libpq-fe.h>

#include <atomic>
#include <unordered_map>

#include "platform/base/CodePage.h"
#include "platform/tsql/Catalog.h"
#include "platform/tsql/Lexer.h"
#include "platform/tsql/Parser.h"

namespace tqx::tsql {

namespace {

// Every translation gets names of its own, so that a nested batch declaring
// a table variable of the same name does not meet the outer one's table.
std::atomic<uint64_t> g_tableVariableCounter{0};

struct Undeclared {
    FlowError error;
};

class TableVariableRewriter {
public:
    explicit TableVariableRewriter(std::vector<std::string>& tables) : m_tables(tables) {}

    void Statements(std::vector<StatementPtr>& list)
    {
        for (StatementPtr& s : list)
            Statement_(s);
    }

private:
    std::vector<std::string>& m_tables;
    std::unordered_map<std::wstring, std::wstring> m_names; // "@t" -> "#tv1_t"

    void Rename(QualifiedName& name, uint32_t offset)
    {
        if (name.parts.size() != 1 || name.parts[0].empty() || name.parts[0][0] != L'@')
            return;
        auto it = m_names.find(FoldName(name.parts[0]));
        if (it == m_names.end())
            throw Undeclared{{1087, L"Must declare the table variable \"" + name.parts[0] + L"\".", offset}};
        name.parts[0] = it->second;
    }

    void Statement_(StatementPtr& s)
    {
        if (s->kind == StmtKind::Declare) {
            bool any = false;
            for (const VariableDecl& v : s->variables)
                any = any || v.isTable;
            if (any) {
                Declare(s);
                return;
            }
        }
        if (s->select)
            Select(*s->select);
        if (s->kind == StmtKind::Insert || s->kind == StmtKind::Update || s->kind == StmtKind::Delete ||
            s->kind == StmtKind::Truncate)
            Rename(s->target, s->offset);
        if (!s->outputInto.Empty())
            Rename(s->outputInto, s->offset);
        if (s->output)
            Select(*s->output);
        if (s->top)
            Expr_(*s->top);
        for (auto& row : s->values)
            for (ExprPtr& e : row)
                Expr_(*e);
        for (Assignment& a : s->assignments) {
            if (a.target)
                Expr_(*a.target);
            if (a.value)
                Expr_(*a.value);
        }
        for (TableRefPtr& t : s->from)
            Table(*t);
        if (s->where)
            Expr_(*s->where);
        for (VariableDecl& v : s->variables)
            if (v.initial)
                Expr_(*v.initial);
        if (s->condition)
            Expr_(*s->condition);
        for (ExprPtr& e : s->exprs)
            Expr_(*e);
        for (ExecArg& a : s->args)
            if (a.value)
                Expr_(*a.value);
        Statements(s->body);
        Statements(s->elseBody);
    }

    // DECLARE @a int, @t TABLE (...): the scalar variables stay a DECLARE,
    // each table variable becomes a CREATE TABLE of its temporary table.
    void Declare(StatementPtr& s)
    {
        auto block = std::make_unique<Statement>();
        block->kind = StmtKind::Block;
        block->offset = s->offset;
        block->endOffset = s->endOffset;
        auto scalars = std::make_unique<Statement>();
        scalars->kind = StmtKind::Declare;
        scalars->offset = s->offset;
        scalars->endOffset = s->endOffset;
        for (VariableDecl& v : s->variables) {
            if (!v.isTable) {
                if (v.initial)
                    Expr_(*v.initial);
                scalars->variables.push_back(std::move(v));
                continue;
            }
            std::wstring bare = v.name.size() > 1 ? v.name.substr(1) : L"t";
            std::wstring temp = L"#tv" + std::to_wstring(++g_tableVariableCounter) + L"_" + bare;
            m_names[FoldName(v.name)] = temp;
            m_tables.push_back(Catalog::TempTableName(temp));
            auto create = std::make_unique<Statement>();
            create->kind = StmtKind::CreateTable;
            create->offset = s->offset;
            create->endOffset = s->endOffset;
            create->target.parts.push_back(temp);
            create->tableColumns = std::move(v.tableColumns);
            create->constraints = std::move(v.constraints);
            block->body.push_back(std::move(create));
        }
        if (!scalars->variables.empty())
            block->body.insert(block->body.begin(), std::move(scalars));
        s = std::move(block);
    }

    void Select(SelectStmt& s)
    {
        for (SelectStmt* p = &s; p; p = p->next.get()) {
            if (p->top)
                Expr_(*p->top);
            for (SelectItem& i : p->items)
                if (i.expr)
                    Expr_(*i.expr);
            for (TableRefPtr& t : p->from)
                Table(*t);
            if (p->where)
                Expr_(*p->where);
            for (ExprPtr& e : p->groupBy)
                Expr_(*e);
            if (p->having)
                Expr_(*p->having);
            for (OrderItem& o : p->orderBy)
                Expr_(*o.expr);
        }
    }

    void Table(TableRef& t)
    {
        switch (t.kind) {
        case TableRef::Variable:
            Rename(t.name, t.offset);
            t.kind = TableRef::Named;
            break;
        case TableRef::Named: Rename(t.name, t.offset); break;
        case TableRef::Values:
            for (auto& row : t.rows)
                for (ExprPtr& e : row)
                    Expr_(*e);
            break;
        case TableRef::Derived:
            if (t.select)
                Select(*t.select);
            break;
        case TableRef::Join:
            if (t.left)
                Table(*t.left);
            if (t.right)
                Table(*t.right);
            if (t.on)
                Expr_(*t.on);
            break;
        default: break;
        }
    }

    void Expr_(Expr& e)
    {
        for (ExprPtr& a : e.args)
            if (a)
                Expr_(*a);
        if (e.select)
            Select(*e.select);
        if (e.over) {
            for (ExprPtr& p : e.over->partitionBy)
                Expr_(*p);
            for (OrderItem& o : e.over->orderBy)
                Expr_(*o.expr);
        }
    }
};

} // namespace

bool RewriteTableVariables(Batch& batch, std::vector<std::string>& tables, FlowError& error)
{
    try {
        TableVariableRewriter r(tables);
        r.Statements(batch.statements);
        return true;
    } catch (const Undeclared& u) {
        error = u.error;
        return false;
    }
}

bool ParseParameterList(std::wstring_view list, std::vector<DynamicParam>& params, std::wstring& declaration,
                        std::wstring& error)
{
    std::vector<Token> tokens;
    LexError lexError;
    if (!Tokenize(list, tokens, lexError)) {
        error = lexError.message;
        return false;
    }
    // The text without its OUTPUT words, which DECLARE does not take.
    declaration.clear();
    std::vector<bool> outputs;
    size_t from = 0;
    for (const Token& t : tokens) {
        if (t.kind == TokenKind::Variable)
            outputs.push_back(false);
        if (t.kind == TokenKind::Identifier && !t.quoted && (t.IsKeyword(L"OUTPUT") || t.IsKeyword(L"OUT"))) {
            if (!outputs.empty())
                outputs.back() = true;
            declaration.append(list.substr(from, t.offset - from));
            from = t.offset + t.text.size();
        }
    }
    declaration.append(list.substr(from));
    Batch declared;
    ParseError e;
    if (!ParseBatch(L"DECLARE " + declaration, declared, e) || declared.statements.size() != 1 ||
        declared.statements[0]->kind != StmtKind::Declare) {
        error = L"The parameter list of sp_executesql is not valid: " + e.message;
        return false;
    }
    params.clear();
    const auto& vars = declared.statements[0]->variables;
    for (size_t i = 0; i < vars.size(); ++i) {
        if (vars[i].isTable) {
            error = L"The parameter list of sp_executesql is not valid.";
            return false;
        }
        params.push_back(DynamicParam{FoldName(vars[i].name), i < outputs.size() && outputs[i]});
    }
    return true;
}

bool DateStyleFor(std::wstring_view format, std::string& dateStyle)
{
    std::wstring f = FoldName(format);
    if (f.size() >= 2 && f.front() == L'\'' && f.back() == L'\'')
        f = f.substr(1, f.size() - 2);
    if (f == L"dmy")
        dateStyle = "ISO, DMY";
    else if (f == L"mdy")
        dateStyle = "ISO, MDY";
    else if (f == L"ymd")
        dateStyle = "ISO, YMD";
    else
        return false;
    return true;
}

// ---- session state ------------------------------------------------------------

FlowCursor::FlowCursor(FlowCursor&& o) noexcept
    : sql(std::move(o.sql)), params(std::move(o.params)), columns(std::move(o.columns)), global(o.global),
      rows(o.rows), position(o.position)
{
    o.rows = nullptr;
}

FlowCursor& FlowCursor::operator=(FlowCursor&& o) noexcept
{
    if (this != &o) {
        Close();
        sql = std::move(o.sql);
        params = std::move(o.params);
        columns = std::move(o.columns);
        global = o.global;
        rows = o.rows;
        position = o.position;
        o.rows = nullptr;
    }
    return *this;
}

FlowCursor::~FlowCursor()
{
    Close();
}

void FlowCursor::Close()
{
    PQclear(rows);
    rows = nullptr;
    position = -1;
}

bool FlowState::SystemValue(const std::wstring& name, std::string& value) const
{
    if (name == L"ERROR") {
        value = std::to_string(lastError);
        return true;
    }
    if (name == L"FETCH_STATUS") {
        value = std::to_string(fetchStatus);
        return true;
    }
    if (name == L"DATEFIRST") {
        value = std::to_string(dateFirst);
        return true;
    }
    if (name.compare(0, 6, L"ERROR_") != 0 || caught.empty())
        return false; // outside a CATCH block the ERROR_ functions are NULL
    const SqlMessage& m = caught.back();
    if (name == L"ERROR_NUMBER")
        value = std::to_string(m.nativeError);
    else if (name == L"ERROR_MESSAGE")
        value = WideToUtf8(m.message);
    else if (name == L"ERROR_SEVERITY")
        value = std::to_string(m.severity);
    else if (name == L"ERROR_STATE")
        value = std::to_string(m.column); // the state travels in the column (see Catch)
    else if (name == L"ERROR_LINE")
        value = std::to_string(m.line);
    else
        return false; // ERROR_PROCEDURE: a batch is no procedure
    return true;
}

bool FlowState::Catch(const std::vector<Step>& steps, size_t failed, size_t before, std::vector<SqlMessage>& errors,
                      size_t& pc)
{
    if (errors.size() <= before || errors.back().nativeError == 0)
        return false;
    // The innermost TRY part holding the failed step: the last TryBegin before
    // it whose CATCH part starts after it.
    size_t handler = steps.size();
    for (size_t i = 0; i < failed && i < steps.size(); ++i)
        if (steps[i].kind == Step::Kind::TryBegin && static_cast<size_t>(steps[i].target) > failed)
            handler = i;
    if (handler == steps.size())
        return false;
    SqlMessage m = errors.back();
    errors.resize(before);
    // ERROR_LINE: the line of the failed statement; ERROR_STATE rides in
    // `column`, which has no meaning for a handled error.
    uint32_t line = 1;
    uint32_t offset = steps[failed].offset;
    for (size_t i = 0; i < offset && i < text.size(); ++i)
        if (text[i] == L'\n')
            ++line;
    if (m.line == 0)
        m.line = line;
    m.column = steps[failed].kind == Step::Kind::Raise && steps[failed].value.kind == Value::Kind::Int
                   ? static_cast<uint32_t>(steps[failed].value.i)
                   : 1;
    caught.push_back(std::move(m));
    lastError = caught.back().nativeError;
    justCaught = true;
    pc = static_cast<size_t>(steps[handler].target);
    return true;
}

void FlowState::EndBatch()
{
    for (auto it = cursors.begin(); it != cursors.end();)
        it = it->second.global ? std::next(it) : cursors.erase(it);
    caught.clear();
}

bool MoveCursor(CursorOp op, int64_t n, int64_t rows, int64_t& position)
{
    int64_t p = position;
    switch (op) {
    case CursorOp::Next: p = p < rows ? p + 1 : rows; break;
    case CursorOp::Prior: p = p >= 0 ? p - 1 : -1; break;
    case CursorOp::First: p = 0; break;
    case CursorOp::Last: p = rows - 1; break;
    case CursorOp::Absolute:
        // 0 and beyond either end: no row, before the first or after the last.
        p = n > 0 ? n - 1 : n < 0 ? rows + n : -1;
        break;
    case CursorOp::Relative:
        // Far past either end (n may be any bigint): outside the rows, without overflow.
        p = n > rows - p ? rows : n < -1 - p ? -1 : p + n;
        break;
    default: break;
    }
    if (p < -1)
        p = -1;
    if (p > rows)
        p = rows;
    position = p;
    return p >= 0 && p < rows;
}

} // namespace tqx::tsql
