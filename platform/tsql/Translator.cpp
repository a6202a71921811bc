// Parse, bind, emit: a T-SQL text becomes a plan of steps (see Translator.h).

#include "platform/tsql/Translator.h"

#include <mutex>

#include "platform/tsql/BatchFlow.h"
#include "platform/tsql/Binder.h"
#include "platform/base/CodePage.h"
#include "platform/tsql/Catalog.h"
#include "platform/tsql/Ddl.h"
#include "platform/tsql/Emitter.h"
#include "platform/tsql/Lexer.h"
#include "platform/tsql/Parser.h"
#include "platform/tsql/Trigger.h"

namespace tqx::tsql {

namespace {

// Fills `error` with what a stage found wrong at `offset` of the text; returns
// false, for the caller to return.
bool Report(std::wstring_view text, int32_t number, int32_t severity, const wchar_t* sqlState, std::wstring message,
            uint32_t offset, SqlMessage& error)
{
    error.nativeError = number;
    error.severity = severity;
    error.sqlState = sqlState;
    error.message = std::move(message);
    error.offset = offset;
    LocateOffset(text, offset, error.line, error.column);
    return false;
}

struct ExpandFailure {
    std::wstring message;
    uint32_t offset;
};

// sp_executesql with a literal text runs that text in the batch: its
// parameter list becomes DECLAREs, its arguments SETs, and its statements
// follow them, so that the whole is translated (and cached) once.
void ExpandDynamic(std::vector<StatementPtr>& statements, int depth)
{
    for (StatementPtr& s : statements) {
        ExpandDynamic(s->body, depth);
        ExpandDynamic(s->elseBody, depth);
        if (s->kind != StmtKind::Exec || s->procedure.Empty() || !EqualNoCase(s->procedure.Last(), L"sp_executesql"))
            continue;
        if (depth > 8)
            throw ExpandFailure{L"sp_executesql is nested too deeply.", s->offset};
        if (s->args.empty() || !s->args[0].value)
            throw ExpandFailure{L"sp_executesql needs the statement as a literal text.", s->offset};
        bool outputs = s->args.size() > 1 && s->args[1].value && s->args[1].value->kind != ExprKind::String &&
                       s->args[1].value->kind != ExprKind::NString;
        for (const ExecArg& a : s->args)
            outputs = outputs || a.output;
        if ((s->args[0].value->kind != ExprKind::String && s->args[0].value->kind != ExprKind::NString) || outputs) {
            // A text the batch builds, or OUTPUT parameters that must come
            // back: the text is translated when the batch runs (EXEC (text)
            // with the parameter list and the arguments, variables of its own).
            auto exec = std::make_unique<Statement>();
            exec->kind = StmtKind::ExecString;
            exec->offset = s->offset;
            exec->endOffset = s->endOffset;
            for (size_t i = 0; i < s->args.size(); ++i) {
                if (i < 2 && !s->args[i].name.empty())
                    throw ExpandFailure{L"sp_executesql takes the statement and the parameter list first.", s->offset};
                if (i < 2)
                    exec->exprs.push_back(std::move(s->args[i].value));
                else
                    exec->args.push_back(std::move(s->args[i]));
            }
            s = std::move(exec);
            continue;
        }
        auto block = std::make_unique<Statement>();
        block->kind = StmtKind::Block;
        block->offset = s->offset;
        std::vector<std::wstring> names;
        if (s->args.size() > 1) {
            const Expr* decl = s->args[1].value.get();
            if (!decl || (decl->kind != ExprKind::String && decl->kind != ExprKind::NString))
                throw ExpandFailure{L"sp_executesql needs the parameter list as a literal text.", s->offset};
            Batch declared;
            ParseError e;
            if (!ParseBatch(L"DECLARE " + decl->text, declared, e) || declared.statements.size() != 1 ||
                declared.statements[0]->kind != StmtKind::Declare)
                throw ExpandFailure{L"The parameter list of sp_executesql is not valid: " + e.message, decl->offset};
            for (const VariableDecl& v : declared.statements[0]->variables)
                names.push_back(v.name);
            declared.statements[0]->offset = s->offset;
            block->body.push_back(std::move(declared.statements[0]));
        }
        for (size_t i = 2; i < s->args.size(); ++i) {
            ExecArg& a = s->args[i];
            std::wstring target = !a.name.empty() ? a.name : (i - 2 < names.size() ? names[i - 2] : std::wstring());
            if (target.empty())
                throw ExpandFailure{L"Too many arguments were supplied to sp_executesql.", s->offset};
            auto set = std::make_unique<Statement>();
            set->kind = StmtKind::SetVariable;
            set->offset = s->offset;
            Assignment as;
            as.target = std::make_unique<Expr>();
            as.target->kind = ExprKind::Variable;
            as.target->text = target;
            as.target->offset = s->offset;
            as.value = std::move(a.value);
            set->assignments.push_back(std::move(as));
            block->body.push_back(std::move(set));
        }
        Batch inner;
        ParseError e;
        if (!ParseBatch(s->args[0].value->text, inner, e))
            throw ExpandFailure{e.message, s->args[0].value->offset};
        ExpandDynamic(inner.statements, depth + 1);
        for (StatementPtr& st : inner.statements) {
            // USE inside the dynamic text holds for that text only.
            if (st->kind == StmtKind::Use)
                st->option = L"SCOPED";
            block->body.push_back(std::move(st));
        }
        s = std::move(block);
    }
}

// CREATE VIEW, ALTER VIEW, CREATE OR ALTER VIEW as a batch of their own: the
// schema scripts' view reader, with the engine translating the body, which
// must be one SELECT that needs nothing from the session.
bool TranslateViewBatch(std::wstring_view text, Catalog& catalog, Translation& out, SqlMessage& error)
{
    SqlMessage inner;
    std::vector<ResultColumn> columns;
    DdlSelectEmitter emitter = [&](std::wstring_view select, std::string& pg, std::wstring& message) {
        Translation body;
        if (IsViewDefinition(select)) { // never nested: one level of reading per batch
            inner.nativeError = 156;
            inner.offset = 0;
            message = L"Incorrect syntax near the keyword 'VIEW'.";
            return false;
        }
        if (!Translate(select, catalog, body, inner)) {
            message = inner.message;
            return false;
        }
        inner.offset = 0;
        if (body.usesTempTables || !body.tableVariables.empty()) {
            inner.nativeError = 4508;
            message = L"Views or functions are not allowed on temporary tables. Table names that begin with '#' "
                      L"denote temporary tables.";
            return false;
        }
        inner.nativeError = 156;
        if (body.steps.size() != 1 || body.steps[0].kind != Step::Kind::Sql || !body.steps[0].returnsRows ||
            !body.steps[0].assign.empty()) {
            message = L"A view's body is one SELECT that returns rows.";
            return false;
        }
        if (!body.steps[0].params.empty() || body.markerCount != 0) {
            message = L"A view's SELECT cannot read parameters, variables or values of the session.";
            return false;
        }
        pg = body.steps[0].sql;
        columns = body.steps[0].columns;
        inner.nativeError = 0;
        return true;
    };
    DdlView view;
    DdlError ddlError;
    auto fail = [&](int32_t number, std::wstring message, uint32_t offset) {
        return Report(text, number, 16, number == 208 ? L"42S02" : L"42000", std::move(message), offset, error);
    };
    if (!TranslateView(text, emitter, view, ddlError)) {
        // A failure of the body carries the engine's number and its place in the body.
        if (inner.nativeError != 0)
            return fail(inner.nativeError, ddlError.message, ddlError.offset + inner.offset);
        return fail(ddlError.message.find(L"must be the only statement") != std::wstring::npos ? 111 : 102,
                    ddlError.message, ddlError.offset);
    }
    if (!view.columns.empty() && !columns.empty() && view.columns.size() != columns.size())
        return fail(view.columns.size() < columns.size() ? 8158 : 8159,
                    L"'" + view.name + L"' has " + (view.columns.size() < columns.size() ? L"more" : L"fewer") +
                        L" columns than were specified in the column list.",
                    0);
    // Without a column list the view's columns are named as the SELECT names
    // them in the text: the emitter's SQL folds names the way the engine
    // reads them back, which would leave the view with lower-case columns.
    if (view.columns.empty()) {
        for (size_t i = 0; i < columns.size(); ++i) {
            if (columns[i].name.empty())
                return fail(4511, L"Create View or Function failed because no column name was specified for column " +
                                      std::to_wstring(i + 1) + L".", 0);
            for (size_t j = 0; j < i; ++j)
                if (FoldName(columns[j].name) == FoldName(columns[i].name))
                    return fail(4506, L"Column names in each view or function must be unique. Column name '" +
                                          columns[i].name + L"' in view or function '" + view.name +
                                          L"' is specified more than once.", 0);
            view.columns.push_back(columns[i].name);
        }
    }
    // The view of that name in any case, as SQL Server's catalog compares names.
    const CatalogTable* existing = catalog.FindTable(view.name);
    if (existing && existing->temporary)
        existing = nullptr;
    if (view.mode == DdlView::Mode::Create && existing)
        return fail(2714, L"There is already an object named '" + view.name + L"' in the database.", 0);
    if (view.mode == DdlView::Mode::Alter && !existing)
        return fail(208, L"Invalid object name '" + view.name + L"'.", 0);
    Step& step = out.steps.emplace_back();
    step.kind = Step::Kind::Sql;
    step.changesCatalog = true;
    if (!existing) {
        step.sql = view.Sql(PgQuoteIdent(view.name), false);
        return true;
    }
    // The view is replaced under the name it has. PostgreSQL replaces a view
    // only when the new one keeps the old columns (names, types, order); when
    // they change the view is dropped and made again, in the same statement,
    // so that a failure leaves the old view as it was. Views that read this
    // one keep it from being dropped: that fails, as it should, rather than
    // drop them with it.
    std::string target = PgIdent(existing->schema) + "." + PgIdent(existing->name);
    std::string body = "BEGIN EXECUTE " + PgQuoteLiteral(Utf8ToWide(view.Sql(target, true))) +
                       "; EXCEPTION WHEN invalid_table_definition THEN EXECUTE " +
                       PgQuoteLiteral(Utf8ToWide("DROP VIEW " + target)) + "; EXECUTE " +
                       PgQuoteLiteral(Utf8ToWide(view.Sql(target, false))) + "; END";
    step.sql = "DO " + PgQuoteLiteral(Utf8ToWide(body));
    return true;
}

} // namespace

bool Translate(std::wstring_view text, Catalog& catalog, Translation& out, SqlMessage& error)
{
    if (IsViewDefinition(text))
        return TranslateViewBatch(text, catalog, out, error);
    Batch batch;
    ParseError parseError;
    if (!ParseBatch(text, batch, parseError)) {
        error.nativeError = 102;
        error.severity = 15;
        error.sqlState = L"42000";
        error.message = parseError.message;
        error.offset = parseError.offset;
        error.line = parseError.line;
        error.column = parseError.column;
        return false;
    }
    try {
        ExpandDynamic(batch.statements, 0);
    } catch (const ExpandFailure& f) {
        return Report(text, 102, 15, L"42000", f.message, f.offset, error);
    }
    // CREATE/ALTER TRIGGER takes the whole batch (its body runs to the end).
    if (!batch.statements.empty() && (batch.statements[0]->kind == StmtKind::CreateTrigger ||
                                      batch.statements[0]->kind == StmtKind::AlterTrigger)) {
        TriggerError triggerError;
        for (size_t i = 1; i < batch.statements.size(); ++i)
            if (batch.statements[i]->kind != StmtKind::Go && batch.statements[i]->kind != StmtKind::Empty) {
                triggerError.nativeError = 111;
                triggerError.message = L"'CREATE TRIGGER' must be the first statement in a query batch.";
                triggerError.offset = batch.statements[i]->offset;
            }
        if (triggerError.nativeError != 0 || !TranslateTrigger(*batch.statements[0], catalog, out, triggerError))
            return Report(text, triggerError.nativeError, 16, triggerError.nativeError == 208 ? L"42S02" : L"42000",
                          triggerError.message, triggerError.offset, error);
        return true;
    }
    FlowError flowError;
    if (!RewriteTableVariables(batch, out.tableVariables, flowError))
        return Report(text, flowError.nativeError, 15, L"42000", flowError.message, flowError.offset, error);
    BoundBatch bound;
    BindError bindError;
    if (!Bind(batch, catalog, bound, bindError))
        return Report(text, bindError.nativeError, 16,
                      bindError.nativeError == 208   ? L"42S02"
                      : bindError.nativeError == 207 ? L"42S22"
                                                     : L"42000",
                      bindError.message, bindError.offset, error);
    EmitError emitError;
    if (!Emit(batch, bound, out, emitError))
        return Report(text, emitError.nativeError, 16, L"42000", emitError.message, emitError.offset, error);
    out.markerCount = batch.parameterCount;
    out.usesTempTables = bound.usesTempTables;
    return true;
}

// ---- cache -------------------------------------------------------------------

TranslationCache& TranslationCache::Instance()
{
    static TranslationCache cache;
    return cache;
}

namespace {

std::wstring CacheKey(const std::string& database, std::wstring_view text)
{
    std::wstring key(database.begin(), database.end());
    key += L'\x1';
    key += text;
    return key;
}

} // namespace

std::shared_ptr<const Translation> TranslationCache::Find(const std::string& database, std::wstring_view text,
                                                          uint64_t generation)
{
    std::shared_lock lock(m_mutex);
    auto it = m_entries.find(CacheKey(database, text));
    if (it == m_entries.end() || it->second.generation != generation)
        return nullptr;
    return it->second.translation;
}

void TranslationCache::Store(const std::string& database, std::wstring_view text, uint64_t generation,
                             std::shared_ptr<const Translation> translation)
{
    std::unique_lock lock(m_mutex);
    // The system's texts are a few thousand; a runaway caller that builds
    // texts with literals in them must not grow the cache without end.
    if (m_entries.size() > 50000)
        m_entries.clear();
    m_entries[CacheKey(database, text)] = Entry{generation, std::move(translation)};
}

uint64_t TranslationCache::Generation() const
{
    std::shared_lock lock(m_mutex);
    return m_generation;
}

void TranslationCache::BumpGeneration()
{
    std::unique_lock lock(m_mutex);
    ++m_generation;
}

size_t TranslationCache::Size() const
{
    std::shared_lock lock(m_mutex);
    return m_entries.size();
}

void TranslationCache::Clear()
{
    std::unique_lock lock(m_mutex);
    m_entries.clear();
}

} // namespace tqx::tsql
