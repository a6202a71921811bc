// Name resolution and typing of a parsed batch (see Binder.h).
//
// Scopes follow T-SQL: a column name is looked up among the sources of the
// innermost SELECT first, then outwards (correlated subqueries); a name found
// in two sources of the same scope is ambiguous. ORDER BY may also name a
// select-list alias.

#include "platform/tsql/Binder.h"

#include <algorithm>
#include <cwctype>

#include "platform/base/CodePage.h"
#include "platform/tsql/Catalog.h"
#include "platform/tsql/Compat.h"
#include "platform/tsql/Ddl.h"
#include "platform/tsql/Lexer.h"

namespace tqx::tsql {

std::string PgIdent(const std::string& name)
{
    static const char* const kReserved[] = {
        "all", "analyse", "analyze", "and", "any", "array", "as", "asc", "asymmetric", "authorization", "binary",
        "both", "case", "cast", "check", "collate", "collation", "column", "concurrently", "constraint", "create",
        "cross", "current_catalog", "current_date", "current_role", "current_schema", "current_time",
        "current_timestamp", "current_user", "default", "deferrable", "desc", "distinct", "do", "else", "end",
        "except", "false", "fetch", "for", "foreign", "freeze", "from", "full", "grant", "group", "having",
        "ilike", "in", "initially", "inner", "intersect", "into", "is", "isnull", "join", "lateral", "leading",
        "left", "like", "limit", "localtime", "localtimestamp", "natural", "not", "notnull", "null", "offset",
        "on", "only", "or", "order", "outer", "overlaps", "placing", "primary", "references", "returning",
        "right", "select", "session_user", "similar", "some", "symmetric", "table", "tablesample", "then", "to",
        "trailing", "true", "union", "unique", "user", "using", "variadic", "verbose", "when", "where", "window",
        "with"};
    bool plain = !name.empty() && ((name[0] >= 'a' && name[0] <= 'z') || name[0] == '_');
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'))
            plain = false;
    if (plain)
        for (const char* kw : kReserved)
            if (name == kw)
                plain = false;
    return plain ? name : PgQuoteIdentUtf8(name);
}

bool IdentityItem(const SelectItem& item)
{
    const Expr& e = *item.expr;
    return e.kind == ExprKind::Function && e.name.parts.size() == 1 && FoldName(e.name.Last()) == L"identity";
}

namespace {

struct Failure {
    BindError error;
};

[[noreturn]] void Fail(int32_t number, std::wstring message, uint32_t offset)
{
    throw Failure{BindError{number, std::move(message), offset}};
}

TypeInfo Type(SqlType t, int32_t size = 0, uint8_t p = 0, uint8_t s = 0)
{
    TypeInfo i;
    i.type = t;
    i.size = size;
    i.precision = p;
    i.scale = s;
    return i;
}

std::string AliasSql(std::wstring_view alias)
{
    return PgIdent(WideToUtf8(FoldName(alias)));
}

// A source of columns in a FROM clause.
struct Source {
    std::wstring lookup;                 // folded alias or table name
    std::string qualifier;               // emitted qualifier
    const CatalogTable* table = nullptr; // named tables
    std::vector<ResultColumn> derived;   // derived tables
};

struct Scope {
    std::vector<Source> sources;
    Scope* outer = nullptr;
    const std::vector<ResultColumn>* selectAliases = nullptr; // for ORDER BY
    const SelectStmt* select = nullptr;
};

class Binder {
public:
    Binder(Catalog& catalog, BoundBatch& out) : m_catalog(catalog), m_out(out) {}

    void BindBatch(const Batch& batch)
    {
        // Tables the batch creates may be named before their CREATE TABLE
        // runs ("IF object_id(...) IS NOT NULL DELETE FROM #t ELSE CREATE TABLE #t"),
        // as SQL Server resolves names of missing tables only when it runs them.
        for (const StatementPtr& s : batch.statements)
            DeclareCreated(*s);
        for (const StatementPtr& s : batch.statements)
            BindStatement(*s);
    }

private:
    Catalog& m_catalog;
    BoundBatch& m_out;

    void DeclareCreated(const Statement& s)
    {
        if (s.kind == StmtKind::CreateTable) {
            CreateTable(s);
            return;
        }
        for (const StatementPtr& b : s.body)
            DeclareCreated(*b);
        for (const StatementPtr& b : s.elseBody)
            DeclareCreated(*b);
    }

    void CreateTable(const Statement& s)
    {
        auto t = std::make_unique<CatalogTable>();
        const std::wstring& last = s.target.Last();
        t->name = last[0] == L'#' ? Catalog::TempTableName(last) : WideToUtf8(last);
        t->temporary = last[0] == L'#' && (last.size() < 2 || last[1] != L'#');
        if (last[0] == L'#')
            m_out.usesTempTables = true;
        int16_t n = 1;
        for (const ColumnDef& c : s.tableColumns) {
            CatalogColumn col;
            col.name = WideToUtf8(c.name);
            if (!ResolveDeclaredType(c.type, col.type))
                Fail(2715, L"Column, parameter, or variable #" + std::to_wstring(n) + L": Cannot find data type " +
                               c.type.name + L".",
                     s.offset);
            col.attnum = n++;
            col.identity = c.identity;
            col.nullable = c.nullable;
            t->columns.push_back(col);
        }
        m_out.created.push_back(std::move(t));
    }

    // ---- tables --------------------------------------------------------
    const CatalogTable* FindTable(const QualifiedName& name, uint32_t offset, bool mustExist = true)
    {
        const std::wstring& last = name.Last();
        bool temp = !last.empty() && last[0] == L'#';
        if (temp)
            m_out.usesTempTables = true;
        std::wstring folded = FoldName(last);
        for (const auto& t : m_out.created)
            if (FoldName(Utf8ToWide(t->name)) == folded)
                return t.get();
        // server.database.schema.table: the schema part, when there is one.
        std::wstring schema = name.parts.size() >= 2 ? name.parts[name.parts.size() - 2] : std::wstring();
        const CatalogTable* t = m_catalog.FindTable(last, temp ? std::wstring_view() : std::wstring_view(schema));
        if (!t && mustExist)
            Fail(208, L"Invalid object name '" + last + L"'.", offset);
        return t;
    }

    BoundTable TableSql(const CatalogTable* t, const QualifiedName& name)
    {
        BoundTable b;
        b.table = t;
        b.sql = PgIdent(t ? t->name : WideToUtf8(FoldName(name.Last())));
        // Tables outside the search path keep their schema.
        if (t && !t->temporary && (t->schema == "information_schema" || t->schema == "pg_catalog" || t->schema == "sys"))
            b.sql = PgIdent(t->schema) + "." + b.sql;
        return b;
    }

    void AddSources(const TableRef& ref, Scope& scope)
    {
        switch (ref.kind) {
        case TableRef::Named: {
            const CatalogTable* t = FindTable(ref.name, ref.offset);
            BoundTable b = TableSql(t, ref.name);
            Source s;
            s.table = t;
            if (!ref.alias.empty()) {
                b.alias = AliasSql(ref.alias);
                s.lookup = FoldName(ref.alias);
                s.qualifier = b.alias;
            } else {
                s.lookup = FoldName(ref.name.Last());
                s.qualifier = b.sql;
            }
            m_out.tables[&ref] = b;
            scope.sources.push_back(std::move(s));
            break;
        }
        case TableRef::Derived: {
            Scope inner;
            inner.outer = scope.outer; // derived tables see the outer query, not their siblings
            BindSelect(*ref.select, &inner);
            Source s;
            s.lookup = FoldName(ref.alias);
            s.qualifier = AliasSql(ref.alias);
            s.derived = m_out.columns[ref.select.get()];
            if (!ref.columnAliases.empty())
                for (size_t i = 0; i < ref.columnAliases.size() && i < s.derived.size(); ++i)
                    s.derived[i].name = ref.columnAliases[i];
            BoundTable b;
            b.alias = s.qualifier;
            m_out.tables[&ref] = b;
            scope.sources.push_back(std::move(s));
            break;
        }
        case TableRef::Join:
            AddSources(*ref.left, scope);
            AddSources(*ref.right, scope);
            if (ref.on)
                BindExpr(*ref.on, scope);
            break;
        case TableRef::Values: {
            // The columns take the type of their values (the stronger of them).
            Scope values;
            values.outer = scope.outer;
            Source s;
            s.lookup = FoldName(ref.alias);
            s.qualifier = AliasSql(ref.alias);
            for (size_t c = 0; c < ref.columnAliases.size(); ++c) {
                TypeInfo t;
                for (const auto& row : ref.rows) {
                    BindExpr(*row[c], values);
                    t = CommonType(t, m_out.TypeOf(row[c].get()));
                }
                s.derived.push_back(ResultColumn{ref.columnAliases[c], t});
            }
            BoundTable b;
            b.alias = s.qualifier;
            m_out.tables[&ref] = b;
            m_out.valueColumns[&ref] = s.derived;
            scope.sources.push_back(std::move(s));
            break;
        }
        case TableRef::Variable:
            Fail(137, L"Table variables are not supported.", ref.offset);
        case TableRef::Function:
            FunctionSource(ref, scope);
            break;
        }
    }

    // A table-valued function in FROM: its columns are the routine's table
    // (or OUT) arguments, renamed to folded names so that they are found like
    // a derived table's.
    void FunctionSource(const TableRef& ref, Scope& scope)
    {
        const CatalogRoutine* r = m_catalog.FindRoutine(ref.name.Last());
        if (!r || r->kind != 'f')
            Fail(208, L"Invalid object name '" + ref.name.Last() + L"'.", ref.offset);
        Scope args;
        args.outer = scope.outer;
        for (const ExprPtr& a : ref.args)
            BindExpr(*a, args);
        std::wstring alias = ref.alias.empty() ? ref.name.Last() : ref.alias;
        Source s;
        s.lookup = FoldName(alias);
        s.qualifier = AliasSql(alias);
        BoundTable b;
        b.sql = PgIdent(r->schema) + "." + PgIdent(r->name);
        b.alias = s.qualifier;
        for (const RoutineArg& a : r->args)
            if (a.mode == 't' || a.mode == 'o' || a.mode == 'b')
                s.derived.push_back(ResultColumn{Utf8ToWide(a.name), TypeFromPg(a.typeOid, -1)});
        if (s.derived.empty() && !r->returnsSet)
            s.derived.push_back(ResultColumn{Utf8ToWide(r->name), TypeFromPg(r->returnOid, -1)});
        for (const ResultColumn& c : s.derived)
            b.columnList += (b.columnList.empty() ? "(" : ", ") + AliasSql(c.name);
        if (!b.columnList.empty())
            b.columnList += ")";
        m_out.tables[&ref] = b;
        scope.sources.push_back(std::move(s));
    }

    // ALTER TABLE: the table, the columns it names and the types it declares.
    void AlterTable(const Statement& s)
    {
        Scope scope = TargetScope(s);
        const CatalogTable* t = m_out.targets[&s].table;
        auto mustHave = [&](const std::wstring& c) {
            if (!t->Find(c))
                Fail(207, L"Invalid column name '" + c + L"'.", s.offset);
        };
        for (const ColumnDef& c : s.tableColumns) {
            TypeInfo type;
            if (!c.computed && !ResolveDeclaredType(c.type, type))
                Fail(2715, L"Column, parameter, or variable #1: Cannot find data type " + c.type.name + L".", s.offset);
            if (s.alterAction == L"ALTER COLUMN")
                mustHave(c.name);
            else if (t->Find(c.name))
                Fail(2705, L"Column names in each table must be unique. Column name '" + c.name +
                               L"' in table '" + s.target.Last() + L"' is specified more than once.",
                     s.offset);
            Scope empty;
            if (c.defaultValue)
                BindExpr(*c.defaultValue, empty);
            if (c.computed)
                BindExpr(*c.computed, scope);
        }
        BindConstraints(s, scope, [&](const std::wstring& col) {
            for (const ColumnDef& c : s.tableColumns) // added by the same statement
                if (FoldName(c.name) == FoldName(col))
                    return;
            mustHave(col);
        });
        if (s.alterAction == L"DROP COLUMN" && !s.ifExists)
            for (const std::wstring& col : s.columns)
                if (!t->Find(col))
                    Fail(4924, L"ALTER TABLE DROP COLUMN failed because column '" + col +
                                   L"' does not exist in table '" + s.target.Last() + L"'.",
                         s.offset);
    }

    // The constraints of CREATE TABLE and ALTER TABLE ADD: the columns they
    // name (`column` fails on one the table lacks), what each foreign key
    // references (objectNames, "t (a, b)", in order) and the expressions of
    // CHECK (over the table's row) and DEFAULT.
    template <typename ColumnCheck>
    void BindConstraints(const Statement& s, Scope& scope, ColumnCheck column)
    {
        for (const TableConstraint& c : s.constraints) {
            for (const std::wstring& col : c.columns)
                column(col);
            if (c.kind == TableConstraint::ForeignKey) {
                const CatalogTable* ref = FindTable(c.references, s.offset);
                std::string names = TableSql(ref, c.references).sql;
                if (!c.refColumns.empty() && c.refColumns.size() != c.columns.size())
                    Fail(8139, L"Number of referencing columns in foreign key differs from number of referenced "
                               L"columns, table '" + s.target.Last() + L"'.",
                         s.offset);
                for (size_t i = 0; i < c.refColumns.size(); ++i) {
                    const CatalogColumn* col = ref->Find(c.refColumns[i]);
                    if (!col)
                        Fail(1770, L"Foreign key references invalid column '" + c.refColumns[i] +
                                       L"' in referenced table '" + c.references.Last() + L"'.",
                             s.offset);
                    names += (i ? ", " : " (") + PgIdent(col->name);
                }
                m_out.objectNames[&s].push_back(c.refColumns.empty() ? names : names + ")");
            }
            if (c.expr) {
                Scope empty;
                BindExpr(*c.expr, c.kind == TableConstraint::Check ? scope : empty);
            }
        }
    }

    // DROP PROCEDURE / VIEW / FUNCTION: procedures and functions are the
    // routines of the database (a procedure may be written as a function).
    void DropObject(const Statement& s)
    {
        std::vector<std::string>& out = m_out.objectNames[&s];
        for (const QualifiedName& n : s.objects) {
            std::string found;
            if (s.option == L"VIEW") {
                if (const CatalogTable* t = m_catalog.FindTable(n.Last()); t && !t->temporary)
                    found = "VIEW " + PgIdent(t->schema) + "." + PgIdent(t->name);
            } else if (const CatalogRoutine* r = m_catalog.FindRoutine(n.Last())) {
                found = std::string(r->kind == 'p' ? "PROCEDURE " : "FUNCTION ") + PgIdent(r->schema) + "." +
                        PgIdent(r->name);
            }
            // A missing object is the server's error when the DROP runs:
            // "IF OBJECT_ID(...) IS NOT NULL DROP PROCEDURE x" never gets there.
            if (found.empty() && !s.ifExists)
                found = WideToUtf8(s.option) + " " + PgIdent(WideToUtf8(n.Last()));
            if (!found.empty())
                out.push_back(found);
        }
    }

    // ---- columns -------------------------------------------------------
    struct Found {
        const Source* source = nullptr;
        std::string column; // emitted column name
        TypeInfo type;
    };

    bool FindInSource(const Source& s, std::wstring_view column, Found& f)
    {
        if (s.table) {
            if (const CatalogColumn* c = s.table->Find(column)) {
                f.source = &s;
                f.column = PgIdent(c->name);
                f.type = c->type;
                return true;
            }
            return false;
        }
        std::wstring folded = FoldName(column);
        for (const ResultColumn& c : s.derived)
            if (FoldName(c.name) == folded) {
                f.source = &s;
                f.column = AliasSql(c.name);
                f.type = c.type;
                return true;
            }
        return false;
    }

    void BindColumn(const Expr& e, Scope& scope)
    {
        const auto& parts = e.name.parts;
        std::wstring column = parts.back();
        BoundExpr b;
        if (parts.size() == 1) {
            // ORDER BY may name an alias of the select list.
            for (Scope* s = &scope; s; s = s->outer) {
                if (s == &scope && s->selectAliases) {
                    for (const ResultColumn& c : *s->selectAliases) {
                        if (!c.name.empty() && FoldName(c.name) == FoldName(column)) {
                            bool isColumn = false;
                            Found f;
                            for (const Source& src : s->sources)
                                if (FindInSource(src, column, f))
                                    isColumn = true;
                            if (!isColumn) {
                                b.sql = AliasSql(c.name);
                                b.type = c.type;
                                b.outputAlias = true;
                                m_out.exprs[&e] = b;
                                return;
                            }
                        }
                    }
                }
                Found found;
                int hits = 0;
                for (const Source& src : s->sources) {
                    Found f;
                    if (FindInSource(src, column, f)) {
                        ++hits;
                        found = f;
                    }
                }
                if (hits > 1)
                    Fail(209, L"Ambiguous column name '" + column + L"'.", e.offset);
                if (hits == 1) {
                    b.sql = found.source->qualifier + "." + found.column;
                    b.type = found.type;
                    m_out.exprs[&e] = b;
                    return;
                }
            }
            Fail(207, L"Invalid column name '" + column + L"'.", e.offset);
        }
        std::wstring qualifier = FoldName(parts[parts.size() - 2]);
        for (Scope* s = &scope; s; s = s->outer) {
            for (const Source& src : s->sources) {
                if (src.lookup != qualifier)
                    continue;
                Found f;
                if (!FindInSource(src, column, f))
                    Fail(207, L"Invalid column name '" + column + L"'.", e.offset);
                b.sql = src.qualifier + "." + f.column;
                b.type = f.type;
                m_out.exprs[&e] = b;
                return;
            }
        }
        std::wstring full;
        for (size_t i = 0; i < parts.size(); ++i)
            full += (i ? L"." : L"") + parts[i];
        Fail(4104, L"The multi-part identifier \"" + full + L"\" could not be bound.", e.offset);
    }

    // ---- expressions ---------------------------------------------------
    TypeInfo LiteralType(const Expr& e)
    {
        switch (e.kind) {
        case ExprKind::Integer: {
            if (e.text.size() > 18)
                return Type(SqlType::Numeric, 0, static_cast<uint8_t>(std::min<size_t>(e.text.size(), 38)), 0);
            long long v = std::stoll(e.text);
            return v > 2147483647LL ? Type(SqlType::Numeric, 0, static_cast<uint8_t>(e.text.size()), 0) : Type(SqlType::Int);
        }
        case ExprKind::Decimal: {
            size_t dot = e.text.find(L'.');
            int digits = 0, scale = 0;
            for (size_t i = 0; i < e.text.size(); ++i)
                if (iswdigit(e.text[i])) {
                    ++digits;
                    if (dot != std::wstring::npos && i > dot)
                        ++scale;
                }
            return Type(SqlType::Numeric, 0, static_cast<uint8_t>(std::clamp(digits, 1, 38)), static_cast<uint8_t>(scale));
        }
        case ExprKind::Float: return Type(SqlType::Float);
        case ExprKind::Money: return Type(SqlType::Money);
        case ExprKind::String: return Type(SqlType::VarChar, static_cast<int32_t>(std::max<size_t>(e.text.size(), 1)));
        case ExprKind::NString: return Type(SqlType::NVarChar, static_cast<int32_t>(std::max<size_t>(e.text.size(), 1)));
        case ExprKind::Hex: return Type(SqlType::VarBinary, static_cast<int32_t>((e.text.size() - 2) / 2));
        default: return Type(SqlType::Unknown);
        }
    }

    void Set(const Expr& e, TypeInfo t, bool literal = false)
    {
        BoundExpr& b = m_out.exprs[&e];
        b.type = t;
        b.literal = literal;
    }

    void BindSubquery(const SelectStmt& s, Scope& scope)
    {
        Scope inner;
        inner.outer = &scope;
        BindSelect(s, &inner);
    }

    void BindExpr(const Expr& e, Scope& scope)
    {
        switch (e.kind) {
        case ExprKind::Null:
            Set(e, Type(SqlType::Unknown), true);
            return;
        case ExprKind::Integer: case ExprKind::Decimal: case ExprKind::Float: case ExprKind::Money:
        case ExprKind::String: case ExprKind::NString: case ExprKind::Hex:
            Set(e, LiteralType(e), true);
            return;
        case ExprKind::Default:
            Set(e, Type(SqlType::Unknown));
            return;
        case ExprKind::Column:
            BindColumn(e, scope);
            return;
        case ExprKind::Star: {
            BoundExpr b;
            if (!e.name.Empty()) {
                std::wstring q = FoldName(e.name.Last());
                const Source* found = nullptr;
                for (const Source& s : scope.sources)
                    if (s.lookup == q)
                        found = &s;
                if (!found)
                    Fail(4104, L"The multi-part identifier \"" + e.name.Last() + L"\" could not be bound.", e.offset);
                b.sql = found->qualifier + ".*";
            } else {
                b.sql = "*";
            }
            m_out.exprs[&e] = b;
            return;
        }
        case ExprKind::Variable: {
            auto it = m_out.variables.find(FoldName(e.text));
            if (it == m_out.variables.end())
                Fail(137, L"Must declare the scalar variable \"" + e.text + L"\".", e.offset);
            Set(e, it->second);
            return;
        }
        case ExprKind::SystemVariable: {
            std::wstring n = FoldName(e.text);
            if (n == L"@@spid" || n == L"@@trancount" || n == L"@@rowcount" || n == L"@@error" || n == L"@@datefirst" ||
                n == L"@@fetch_status")
                Set(e, Type(n == L"@@spid" || n == L"@@datefirst" ? SqlType::SmallInt : SqlType::Int));
            else if (n == L"@@version" || n == L"@@servername" || n == L"@@language")
                Set(e, Type(SqlType::NVarChar, n == L"@@version" ? 300 : 128));
            else if (n == L"@@identity")
                Set(e, Type(SqlType::Numeric, 0, 38, 0));
            else
                Fail(137, L"Must declare the scalar variable \"" + e.text + L"\".", e.offset);
            return;
        }
        case ExprKind::Parameter:
            Set(e, Type(SqlType::Unknown));
            return;
        case ExprKind::Unary: {
            BindExpr(*e.args[0], scope);
            if (e.text == L"NOT")
                Set(e, Type(SqlType::Bit));
            else
                Set(e, m_out.TypeOf(e.args[0].get()).type == SqlType::Bit ? Type(SqlType::Int) : m_out.TypeOf(e.args[0].get()),
                    m_out.Of(e.args[0].get())->literal);
            return;
        }
        case ExprKind::Binary: {
            BindExpr(*e.args[0], scope);
            BindExpr(*e.args[1], scope);
            TypeInfo a = m_out.TypeOf(e.args[0].get()), b = m_out.TypeOf(e.args[1].get());
            const std::wstring& op = e.text;
            if (op == L"AND" || op == L"OR" || op == L"=" || op == L"<>" || op == L"!=" || op == L"<" || op == L">" ||
                op == L"<=" || op == L">=" || op == L"!<" || op == L"!>") {
                // A marker compared with a typed expression takes its type.
                if (e.args[0]->kind == ExprKind::Parameter)
                    m_out.exprs[e.args[0].get()].type = b;
                if (e.args[1]->kind == ExprKind::Parameter)
                    m_out.exprs[e.args[1].get()].type = a;
                Set(e, Type(SqlType::Bit));
                return;
            }
            if (op == L"&" || op == L"|" || op == L"^") {
                TypeInfo t = TypePrecedence(a.type) >= TypePrecedence(b.type) ? a : b;
                if (!IsIntegerType(t.type) || t.type == SqlType::Bit)
                    t = Type(SqlType::Int);
                Set(e, t);
                return;
            }
            Set(e, ArithmeticResult(a, b, op[0]));
            return;
        }
        case ExprKind::IsNull: case ExprKind::Between: case ExprKind::InList: case ExprKind::Like:
            for (const ExprPtr& a : e.args)
                BindExpr(*a, scope);
            for (size_t i = 1; i < e.args.size(); ++i)
                if (e.args[i]->kind == ExprKind::Parameter)
                    m_out.exprs[e.args[i].get()].type = m_out.TypeOf(e.args[0].get());
            Set(e, Type(SqlType::Bit));
            return;
        case ExprKind::InSelect: case ExprKind::Quantified:
            BindExpr(*e.args[0], scope);
            BindSubquery(*e.select, scope);
            Set(e, Type(SqlType::Bit));
            return;
        case ExprKind::Exists:
            BindSubquery(*e.select, scope);
            Set(e, Type(SqlType::Bit));
            return;
        case ExprKind::Subquery: {
            BindSubquery(*e.select, scope);
            const auto& cols = m_out.columns[e.select.get()];
            Set(e, cols.empty() ? Type(SqlType::Unknown) : cols[0].type);
            return;
        }
        case ExprKind::Case: {
            TypeInfo t;
            for (const ExprPtr& a : e.args)
                BindExpr(*a, scope);
            size_t i = e.hasCaseOperand ? 1 : 0;
            size_t end = e.args.size() - (e.hasElse ? 1 : 0);
            for (; i + 1 < end; i += 2)
                t = CommonType(t, m_out.TypeOf(e.args[i + 1].get()));
            if (e.hasElse)
                t = CommonType(t, m_out.TypeOf(e.args.back().get()));
            Set(e, t);
            return;
        }
        case ExprKind::Cast: case ExprKind::Convert: {
            for (const ExprPtr& a : e.args)
                BindExpr(*a, scope);
            TypeInfo t;
            if (!ResolveTypeName(e.type, t))
                Fail(243, L"Type " + e.type.name + L" is not a defined system type.", e.offset);
            Set(e, t);
            return;
        }
        case ExprKind::Function:
            BindFunction(e, scope);
            return;
        }
    }

    // IDENTITY(type [, seed, increment]) numbers the rows of SELECT ... INTO;
    // its first argument is a type name (int, numeric(10, 0)), not a column.
    void BindIdentity(const Expr& e, Scope& scope)
    {
        if (!scope.select || scope.select->into.Empty())
            Fail(177, L"The IDENTITY function can only be used when the SELECT statement has an INTO clause.",
                 e.offset);
        TypeName tn;
        const Expr* a = e.args.empty() ? nullptr : e.args[0].get();
        if (a && (a->kind == ExprKind::Column || a->kind == ExprKind::Function) && !a->name.Empty()) {
            tn.name = a->name.Last();
            for (const ExprPtr& x : a->args)
                if (x->kind == ExprKind::Integer && x->text.size() < 10)
                    tn.args.push_back(std::stoi(x->text));
        }
        TypeInfo t;
        if (tn.name.empty() || (e.args.size() != 1 && e.args.size() != 3) || !ResolveTypeName(tn, t) ||
            !(IsIntegerType(t.type) || (t.type == SqlType::Numeric && t.scale == 0)) || t.type == SqlType::Bit)
            Fail(2749, L"Identity column must be of data type int, bigint, smallint, tinyint, or decimal or numeric "
                       L"with a scale of 0.", e.offset);
        for (size_t i = 1; i < e.args.size(); ++i) {
            const Expr* n = e.args[i].get();
            if (n->kind == ExprKind::Unary && n->text == L"-")
                n = n->args[0].get();
            if (n->kind != ExprKind::Integer || n->text.size() > 17)
                Fail(102, L"Incorrect syntax near 'IDENTITY'.", e.args[i]->offset);
            BindExpr(*e.args[i], scope);
        }
        Set(e, t);
    }

    void BindFunction(const Expr& e, Scope& scope)
    {
        std::wstring name = FoldName(e.name.Last());
        if (name == L"identity" && e.name.parts.size() == 1) {
            BindIdentity(e, scope);
            return;
        }
        // The first argument of the date functions is a date part keyword, not a column.
        bool datePart = name == L"dateadd" || name == L"datediff" || name == L"datepart" || name == L"datename";
        for (size_t i = datePart ? 1 : 0; i < e.args.size(); ++i)
            BindExpr(*e.args[i], scope);
        if (e.over) {
            for (const ExprPtr& p : e.over->partitionBy)
                BindExpr(*p, scope);
            for (const OrderItem& o : e.over->orderBy)
                BindExpr(*o.expr, scope);
        }
        auto arg = [&](size_t i) { return i < e.args.size() ? m_out.TypeOf(e.args[i].get()) : TypeInfo{}; };
        auto need = [&](size_t lo, size_t hi) {
            if (e.args.size() < lo || e.args.size() > hi)
                Fail(174, L"The " + e.name.Last() + L" function requires " + std::to_wstring(lo) + L" argument(s).",
                     e.offset);
        };
        if (name == L"collate") {
            Set(e, arg(0));
        } else if (name == L"$xmltext") { // the text of an XML value (Parser: .value('.', type))
            Set(e, Type(SqlType::NVarChar, -1));
        } else if (name == L"isnull") {
            need(2, 2);
            TypeInfo t = arg(0);
            Set(e, t.type == SqlType::Unknown ? arg(1) : t);
        } else if (name == L"coalesce") {
            TypeInfo t;
            for (size_t i = 0; i < e.args.size(); ++i)
                t = CommonType(t, arg(i));
            Set(e, t);
        } else if (name == L"nullif") {
            need(2, 2);
            Set(e, arg(0));
        } else if (name == L"count") {
            Set(e, Type(SqlType::Int));
        } else if (name == L"count_big") {
            Set(e, Type(SqlType::BigInt));
        } else if (name == L"sum" || name == L"avg") {
            need(1, 1);
            TypeInfo t = arg(0);
            if (t.type == SqlType::TinyInt || t.type == SqlType::SmallInt || t.type == SqlType::Bit)
                t = Type(SqlType::Int);
            else if (t.type == SqlType::SmallMoney)
                t = Type(SqlType::Money);
            else if (t.type == SqlType::Real)
                t = Type(SqlType::Float);
            else if (t.type == SqlType::Numeric)
                t = name == L"sum" ? Type(SqlType::Numeric, 0, 38, t.scale)
                                   : Type(SqlType::Numeric, 0, 38, std::max<uint8_t>(t.scale, 6));
            Set(e, t);
        } else if (name == L"min" || name == L"max") {
            need(1, 1);
            Set(e, arg(0));
        } else if (name == L"grouping") {
            Set(e, Type(SqlType::TinyInt));
        } else if (name == L"row_number" || name == L"rank" || name == L"dense_rank") {
            Set(e, Type(SqlType::BigInt));
        } else if (name == L"getdate" || name == L"current_timestamp" || name == L"getutcdate") {
            Set(e, Type(SqlType::DateTime));
        } else if (name == L"dateadd") {
            need(3, 3);
            TypeInfo t = arg(2);
            Set(e, IsDateType(t.type) ? t : Type(SqlType::DateTime));
        } else if (name == L"datediff" || name == L"datepart") {
            need(name == L"datediff" ? 3 : 2, name == L"datediff" ? 3 : 2);
            Set(e, Type(SqlType::Int));
        } else if (name == L"datename") {
            Set(e, Type(SqlType::NVarChar, 30));
        } else if (name == L"year" || name == L"month" || name == L"day") {
            need(1, 1);
            Set(e, Type(SqlType::Int));
        } else if (name == L"scope_identity") {
            Set(e, Type(SqlType::Numeric, 0, 38, 0));
        } else if (name == L"isdate") {
            need(1, 1);
            Set(e, Type(SqlType::Int));
        } else if (name == L"len" || name == L"charindex" || name == L"datalength" || name == L"patindex" ||
                   name == L"ascii" || name == L"unicode") {
            Set(e, Type(SqlType::Int));
        } else if (name == L"left" || name == L"right" || name == L"substring" || name == L"ltrim" || name == L"rtrim" ||
                   name == L"upper" || name == L"lower" || name == L"replace" || name == L"reverse" || name == L"stuff") {
            TypeInfo t = arg(0);
            if (!IsStringType(t.type))
                t = Type(SqlType::VarChar, 8000);
            if (name == L"replace")
                t.size = t.size < 0 ? -1 : 8000;
            if (t.type == SqlType::Char)
                t.type = SqlType::VarChar;
            if (t.type == SqlType::NChar)
                t.type = SqlType::NVarChar;
            if (t.type == SqlType::Text)
                t = Type(SqlType::VarChar, -1);
            if (t.type == SqlType::NText)
                t = Type(SqlType::NVarChar, -1);
            Set(e, t);
        } else if (name == L"str") {
            Set(e, Type(SqlType::VarChar, 10));
        } else if (name == L"char" || name == L"nchar") {
            Set(e, Type(name == L"char" ? SqlType::Char : SqlType::NChar, 1));
        } else if (name == L"space" || name == L"replicate") {
            Set(e, Type(SqlType::VarChar, 8000));
        } else if (name == L"round" || name == L"abs" || name == L"floor" || name == L"ceiling" || name == L"sign") {
            TypeInfo t = arg(0);
            if (t.type == SqlType::Bit || t.type == SqlType::Unknown)
                t = Type(SqlType::Int);
            if (IsStringType(t.type))
                t = Type(SqlType::Float);
            if ((name == L"floor" || name == L"ceiling") && t.type == SqlType::Numeric)
                t.scale = 0;
            Set(e, t);
        } else if (name == L"power" || name == L"sqrt" || name == L"rand" || name == L"log" || name == L"exp") {
            Set(e, Type(SqlType::Float));
        } else if (name == L"newid") {
            Set(e, Type(SqlType::UniqueIdentifier, 16));
        } else if (name == L"host_name" || name == L"app_name" || name == L"suser_sname" || name == L"db_name" ||
                   name == L"user_name" || name == L"object_name") {
            Set(e, Type(SqlType::NVarChar, 128));
        } else if (name == L"error_number" || name == L"error_severity" || name == L"error_state" ||
                   name == L"error_line") {
            Set(e, Type(SqlType::Int));
        } else if (name == L"error_message") {
            Set(e, Type(SqlType::NVarChar, 4000));
        } else if (name == L"error_procedure") {
            Set(e, Type(SqlType::NVarChar, 128));
        } else if (name == L"xact_state") {
            Set(e, Type(SqlType::SmallInt));
        } else if ((name == L"serverproperty" && e.args.size() == 1) ||
                   (name == L"databasepropertyex" && e.args.size() == 2)) {
            // sql_variant: typed by the property a literal names (ProductVersion
            // nvarchar(128), EngineEdition int); integers come from the _int variant.
            const Expr& p = *e.args.back();
            bool literal = p.kind == ExprKind::String || p.kind == ExprKind::NString;
            TypeInfo t = CompatPropertyType(name, literal ? std::wstring_view(p.text) : std::wstring_view());
            BoundExpr& b = m_out.exprs[&e];
            b.sql = "tqx_" + WideToUtf8(name) + (t.type == SqlType::Int ? "_int" : "");
            b.type = t;
        } else if (name == L"object_id" || name == L"db_id" || name == L"objectproperty") {
            Set(e, Type(SqlType::Int));
        } else if (const CatalogRoutine* r = m_catalog.FindRoutine(e.name.Last()); r && r->kind == 'f') {
            // A function of the company database (dbo.fnX): called by its own name.
            BoundExpr& b = m_out.exprs[&e];
            b.sql = PgIdent(r->schema) + "." + PgIdent(r->name);
            b.type = r->returnsSet ? TypeInfo{} : TypeFromPg(r->returnOid, -1);
        } else {
            Fail(195, L"'" + e.name.Last() + L"' is not a recognized built-in function name.", e.offset);
        }
    }

    // ---- SELECT --------------------------------------------------------
    void BindSelect(const SelectStmt& s, Scope* scope)
    {
        Scope own;
        if (!scope)
            scope = &own;
        scope->select = &s;
        for (const TableRefPtr& t : s.from)
            AddSources(*t, *scope);
        if (s.top)
            BindExpr(*s.top, *scope);
        std::vector<ResultColumn> cols;
        for (const SelectItem& item : s.items) {
            BindExpr(*item.expr, *scope);
            if (item.expr->kind == ExprKind::Star) {
                // Expand for the description of the result.
                std::wstring q = item.expr->name.Empty() ? std::wstring() : FoldName(item.expr->name.Last());
                for (const Source& src : scope->sources) {
                    if (!q.empty() && src.lookup != q)
                        continue;
                    if (src.table) {
                        for (const CatalogColumn& c : src.table->columns)
                            cols.push_back(ResultColumn{Utf8ToWide(c.name), c.type});
                    } else {
                        for (const ResultColumn& c : src.derived)
                            cols.push_back(c);
                    }
                }
                continue;
            }
            ResultColumn c;
            c.type = m_out.TypeOf(item.expr.get());
            if (!item.alias.empty())
                c.name = item.alias;
            else if (item.expr->kind == ExprKind::Column)
                c.name = item.expr->name.Last();
            if (!item.assignTo.empty()) {
                auto it = m_out.variables.find(FoldName(item.assignTo));
                if (it == m_out.variables.end())
                    Fail(137, L"Must declare the scalar variable \"" + item.assignTo + L"\".", item.expr->offset);
            }
            cols.push_back(std::move(c));
        }
        if (s.where)
            BindExpr(*s.where, *scope);
        for (const ExprPtr& g : s.groupBy)
            BindExpr(*g, *scope);
        if (s.having)
            BindExpr(*s.having, *scope);
        m_out.columns[&s] = cols;
        if (s.next) {
            Scope nextScope;
            nextScope.outer = scope->outer;
            BindSelect(*s.next, &nextScope);
            // UNION columns: the stronger type of each pair.
            auto& mine = m_out.columns[&s];
            const auto& other = m_out.columns[s.next.get()];
            for (size_t i = 0; i < mine.size() && i < other.size(); ++i)
                mine[i].type = CommonType(mine[i].type, other[i].type);
        }
        if (!s.orderBy.empty()) {
            // ORDER BY of a union sits on its last term but names the first term's columns.
            Scope orderScope = *scope;
            orderScope.selectAliases = &m_out.columns[&s];
            for (const OrderItem& o : s.orderBy)
                BindExpr(*o.expr, orderScope);
        }
        if (!s.into.Empty())
            CreateFromSelect(s);
        // FOR XML gives one column: the rows as XML text.
        if (s.forXml)
            m_out.columns[&s] = {ResultColumn{L"XML_F52E2B61-18A1-11d1-B105-00805F49916B", Type(SqlType::NText, -1)}};
    }

    void CreateFromSelect(const SelectStmt& s)
    {
        auto t = std::make_unique<CatalogTable>();
        const std::wstring& last = s.into.Last();
        t->name = last[0] == L'#' ? Catalog::TempTableName(last) : WideToUtf8(FoldName(last));
        t->temporary = last[0] == L'#' && (last.size() < 2 || last[1] != L'#');
        int16_t n = 1;
        for (const ResultColumn& c : m_out.columns[&s]) {
            CatalogColumn col;
            col.name = WideToUtf8(FoldName(c.name));
            col.type = c.type;
            col.attnum = n++;
            for (const SelectItem& item : s.items)
                if (IdentityItem(item) && FoldName(item.alias) == FoldName(c.name))
                    col.identity = true;
            t->columns.push_back(col);
        }
        if (last[0] == L'#')
            m_out.usesTempTables = true;
        m_out.created.push_back(std::move(t));
    }

    // ---- statements ----------------------------------------------------
    // The OUTPUT list of INSERT/UPDATE (INSERTED: the row as stored) or DELETE
    // (DELETED); `qualifier` names the target row in the emitted statement.
    // The other pseudo-table is unknown there (PostgreSQL returns only one).
    // UPDATE's OUTPUT also reads DELETED, the row as it was (`tqx_deleted`,
    // which the emitter joins to the target only when OUTPUT names it).
    // OUTPUT ... INTO names a table and maybe its columns.
    void BindOutput(const Statement& s, const wchar_t* pseudo, const std::string& qualifier)
    {
        if (!s.output)
            return;
        Scope scope;
        Source src;
        src.table = m_out.targets[&s].table;
        src.lookup = pseudo;
        src.qualifier = qualifier;
        scope.sources.push_back(src);
        if (s.kind == StmtKind::Update) {
            Source old = src;
            old.lookup = L"deleted";
            old.qualifier = "tqx_deleted";
            scope.sources.push_back(old);
        }
        BindSelect(*s.output, &scope);
        if (!s.outputInto.Empty()) {
            const CatalogTable* into = FindTable(s.outputInto, s.offset);
            BoundTable b = TableSql(into, s.outputInto);
            std::string columns;
            for (const std::wstring& c : s.outputIntoColumns) {
                const CatalogColumn* col = into->Find(c);
                if (!col)
                    Fail(207, L"Invalid column name '" + c + L"'.", s.offset);
                columns += (columns.empty() ? " (" : ", ") + PgIdent(col->name);
            }
            size_t count = s.outputIntoColumns.empty() ? into->columns.size() : s.outputIntoColumns.size();
            if (count != m_out.columns[s.output.get()].size())
                Fail(213, L"Column name or number of supplied values does not match table definition.", s.offset);
            m_out.objectNames[&s].push_back(b.sql + (columns.empty() ? "" : columns + ")"));
        }
    }

    Scope TargetScope(const Statement& s)
    {
        Scope scope;
        const CatalogTable* t = FindTable(s.target, s.offset);
        BoundTable b = TableSql(t, s.target);
        m_out.targets[&s] = b;
        Source src;
        src.table = t;
        src.lookup = FoldName(s.target.Last());
        src.qualifier = b.sql;
        scope.sources.push_back(src);
        return scope;
    }

    // The sources of UPDATE/DELETE ... FROM. The target is the FROM's source
    // of that name (UPDATE a ... FROM t a JOIN u), or the only reference to its
    // table there (UPDATE t ... FROM t x JOIN u); otherwise it is one more
    // source beside the FROM's (UPDATE t ... FROM u WHERE u.id = t.id).
    // Returns whether the target is a source of the FROM.
    bool TargetAndFromScope(const Statement& s, Scope& scope)
    {
        for (const TableRefPtr& f : s.from)
            AddSources(*f, scope);
        std::wstring target = FoldName(s.target.Last());
        const Source* viaFrom = nullptr;
        for (const Source& src : scope.sources)
            if (src.lookup == target && src.table)
                viaFrom = &src;
        if (!viaFrom && !s.from.empty()) {
            const CatalogTable* t = FindTable(s.target, s.offset, false);
            int references = 0;
            for (const Source& src : scope.sources)
                if (t && src.table == t) {
                    viaFrom = &src;
                    ++references;
                }
            if (references > 1)
                Fail(8154, L"The table '" + s.target.Last() + L"' is ambiguous.", s.offset);
            if (references != 1)
                viaFrom = nullptr;
        }
        if (viaFrom) {
            BoundTable b = TableSql(viaFrom->table, s.target);
            b.alias = viaFrom->qualifier;
            b.inFrom = true;
            m_out.targets[&s] = b;
            return true;
        }
        Scope t = TargetScope(s);
        scope.sources.insert(scope.sources.begin(), t.sources.begin(), t.sources.end());
        return false;
    }

    void BindStatement(const Statement& s)
    {
        switch (s.kind) {
        case StmtKind::Select:
            BindSelect(*s.select, nullptr);
            return;
        case StmtKind::Insert: {
            Scope scope = TargetScope(s);
            const CatalogTable* t = m_out.targets[&s].table;
            for (const std::wstring& c : s.columns)
                if (!t->Find(c))
                    Fail(207, L"Invalid column name '" + c + L"'.", s.offset);
            Scope empty;
            for (const auto& row : s.values)
                for (const ExprPtr& v : row)
                    BindExpr(*v, empty);
            if (s.select)
                BindSelect(*s.select, nullptr);
            BindOutput(s, L"inserted", m_out.targets[&s].sql);
            return;
        }
        case StmtKind::Update: {
            Scope scope;
            bool viaFrom = TargetAndFromScope(s, scope);
            const CatalogTable* table = m_out.targets[&s].table;
            for (const Assignment& a : s.assignments) {
                if (a.target->kind == ExprKind::Column) {
                    const CatalogColumn* c = table->Find(a.target->name.Last());
                    if (!c)
                        Fail(207, L"Invalid column name '" + a.target->name.Last() + L"'.", a.target->offset);
                    BoundExpr b;
                    b.sql = PgIdent(c->name);
                    b.type = c->type;
                    m_out.exprs[a.target.get()] = b;
                } else {
                    BindExpr(*a.target, scope);
                }
                BindExpr(*a.value, scope);
            }
            if (s.top)
                BindExpr(*s.top, scope);
            if (s.where)
                BindExpr(*s.where, scope);
            BindOutput(s, L"inserted", viaFrom ? std::string("tqx_target") : m_out.targets[&s].sql);
            return;
        }
        case StmtKind::Delete: {
            Scope scope;
            bool viaFrom = TargetAndFromScope(s, scope);
            if (s.top)
                BindExpr(*s.top, scope);
            if (s.where)
                BindExpr(*s.where, scope);
            BindOutput(s, L"deleted", viaFrom ? std::string("tqx_target") : m_out.targets[&s].sql);
            return;
        }
        case StmtKind::Truncate:
            TargetScope(s);
            return;
        case StmtKind::Declare:
            for (const VariableDecl& v : s.variables) {
                if (v.isTable)
                    Fail(137, L"Table variables are not supported.", s.offset);
                TypeInfo t;
                if (!ResolveDeclaredType(v.type, t))
                    Fail(2715, L"Column, parameter, or variable: cannot find data type " + v.type.name + L".", s.offset);
                if (v.initial) {
                    Scope empty;
                    BindExpr(*v.initial, empty);
                }
                m_out.variables[FoldName(v.name)] = t;
            }
            return;
        case StmtKind::SetVariable: {
            Scope empty;
            for (const Assignment& a : s.assignments) {
                BindExpr(*a.target, empty);
                BindExpr(*a.value, empty);
            }
            return;
        }
        case StmtKind::If: case StmtKind::While: {
            Scope empty;
            BindExpr(*s.condition, empty);
            for (const StatementPtr& b : s.body)
                BindStatement(*b);
            for (const StatementPtr& b : s.elseBody)
                BindStatement(*b);
            return;
        }
        case StmtKind::Block:
            for (const StatementPtr& b : s.body)
                BindStatement(*b);
            return;
        case StmtKind::TryCatch:
            for (const StatementPtr& b : s.body)
                BindStatement(*b);
            for (const StatementPtr& b : s.elseBody)
                BindStatement(*b);
            return;
        case StmtKind::Cursor: case StmtKind::ExecString: {
            // DECLARE CURSOR's query, FETCH's INTO variables and ABSOLUTE n;
            // EXEC (text): the text, and sp_executesql's parameter list and arguments.
            Scope empty;
            if (s.select)
                BindSelect(*s.select, nullptr);
            if (s.top)
                BindExpr(*s.top, empty);
            for (const ExprPtr& e : s.exprs)
                BindExpr(*e, empty);
            for (const ExecArg& a : s.args)
                BindExpr(*a.value, empty);
            return;
        }
        case StmtKind::Print: case StmtKind::Raiserror: case StmtKind::Return: {
            Scope empty;
            for (const ExprPtr& e : s.exprs)
                BindExpr(*e, empty);
            return;
        }
        case StmtKind::CreateTable: {
            // Declared before the batch was bound; the defaults and the
            // constraints are left.
            Scope scope = TargetScope(s);
            const CatalogTable* t = m_out.targets[&s].table;
            for (const ColumnDef& c : s.tableColumns)
                if (c.defaultValue) {
                    Scope empty;
                    BindExpr(*c.defaultValue, empty);
                }
            BindConstraints(s, scope, [&](const std::wstring& col) {
                if (!t->Find(col))
                    Fail(1911, L"Column name '" + col + L"' does not exist in the target table or view.", s.offset);
            });
            return;
        }
        case StmtKind::AlterTable:
            AlterTable(s);
            return;
        case StmtKind::DropObject:
            DropObject(s);
            return;
        case StmtKind::DropIndex: {
            // DROP INDEX t.ix, or DROP INDEX ix ON t
            QualifiedName table = s.target;
            if (s.indexName.empty() && table.parts.size() > 1)
                table.parts.pop_back();
            if (table.parts.size() > 1 || !s.indexName.empty())
                m_out.targets[&s] = TableSql(FindTable(table, s.offset, !s.ifExists), table);
            return;
        }
        case StmtKind::SetOption:
            if (!s.target.Empty()) // SET IDENTITY_INSERT t ON | OFF
                TargetScope(s);
            if (!s.optionValue.empty() && s.optionValue[0] == L'@' && !m_out.variables.count(FoldName(s.optionValue)))
                Fail(137, L"Must declare the scalar variable \"" + s.optionValue + L"\".", s.offset);
            return;
        case StmtKind::DropTable: case StmtKind::CreateIndex: {
            // A missing table of DROP TABLE is the server's error when the
            // statement runs ("IF object_id('tempdb..#t') IS NOT NULL DROP TABLE #t").
            const CatalogTable* t = FindTable(s.target, s.offset, s.kind == StmtKind::CreateIndex);
            m_out.targets[&s] = TableSql(t, s.target);
            if (s.kind == StmtKind::CreateIndex && t)
                for (const std::wstring& c : s.columns)
                    if (!t->Find(c))
                        Fail(207, L"Invalid column name '" + c + L"'.", s.offset);
            return;
        }
        case StmtKind::Exec: {
            if (IsSetAppRole(s.procedure.Last()))
                return; // the session runs it; its arguments are read there (Emitter: AppRole)
            Scope empty;
            for (const ExecArg& a : s.args)
                if (a.value)
                    BindExpr(*a.value, empty);
            const CatalogRoutine* r = m_catalog.FindRoutine(s.procedure.Last());
            if (!r)
                Fail(2812, L"Could not find stored procedure '" + s.procedure.Last() + L"'.", s.offset);
            m_out.routines[&s] = std::make_shared<CatalogRoutine>(*r);
            if (!s.returnVariable.empty() && !m_out.variables.count(FoldName(s.returnVariable)))
                Fail(137, L"Must declare the scalar variable \"" + s.returnVariable + L"\".", s.offset);
            return;
        }
        default:
            return;
        }
    }
};

} // namespace

bool Bind(const Batch& batch, Catalog& catalog, BoundBatch& out, BindError& error)
{
    try {
        Binder b(catalog, out);
        b.BindBatch(batch);
        return true;
    } catch (const Failure& f) {
        error = f.error;
        return false;
    }
}

} // namespace tqx::tsql
