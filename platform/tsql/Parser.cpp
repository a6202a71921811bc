// Recursive-descent parser of T-SQL batches (see Parser.h).
//
// Expression precedence, from loosest to tightest: OR, AND, NOT, predicates
// (comparison, IS NULL, BETWEEN, IN, LIKE, quantified), additive and bitwise
// (+ - & | ^), multiplicative (* / %), unary (- + ~), primary.

#include "platform/tsql/Parser.h"

#include <cwctype>
#include <initializer_list>

#include "platform/tsql/Lexer.h"
#include "platform/tsql/TokenCursor.h"

namespace tqx::tsql {
namespace {

// Words that end an expression or a clause, so they are never taken as an
// alias without AS.
const wchar_t* const kReserved[] = {
    L"ADD", L"ALL", L"ALTER", L"AND", L"ANY", L"AS", L"ASC", L"BEGIN", L"BETWEEN", L"BREAK", L"BY", L"CASE",
    L"CHECK", L"CLUSTERED", L"COLLATE", L"COLUMN", L"COMMIT", L"COMPUTE", L"CONSTRAINT", L"CONTINUE",
    L"CLOSE", L"CREATE", L"CROSS", L"DEALLOCATE", L"DECLARE", L"DEFAULT", L"DELETE", L"DESC", L"DISTINCT", L"DROP", L"ELSE", L"END",
    L"ESCAPE", L"EXCEPT", L"EXEC", L"EXECUTE", L"EXISTS", L"FETCH", L"FOR", L"FOREIGN", L"FROM", L"FULL",
    L"GO", L"GOTO", L"GRANT", L"GROUP", L"HAVING", L"IF", L"IN", L"INDEX", L"INNER", L"INSERT", L"INTERSECT",
    L"INTO", L"IS", L"JOIN", L"KEY", L"LEFT", L"LIKE", L"NOT", L"NULL", L"ON", L"OPTION", L"OR", L"ORDER",
    L"OPEN", L"OUTER", L"OVER", L"PERCENT", L"PRIMARY", L"PRINT", L"PROC", L"PROCEDURE", L"RAISERROR", L"REFERENCES",
    L"RETURN", L"RIGHT", L"ROLLBACK", L"SAVE", L"SELECT", L"SET", L"SOME", L"TABLE", L"THEN", L"TOP", L"TRAN",
    L"TRANSACTION", L"TRUNCATE", L"UNION", L"UNIQUE", L"UPDATE", L"USE", L"VALUES", L"VIEW", L"WHEN",
    L"WHERE", L"WHILE", L"WITH"};

bool IsReserved(const Token& t)
{
    if (t.kind != TokenKind::Identifier || t.quoted)
        return false;
    for (const wchar_t* kw : kReserved)
        if (EqualNoCase(t.text, kw))
            return true;
    return false;
}

struct SyntaxError {
    uint32_t offset;
    std::wstring message;
};

class Parser : TokenCursor {
public:
    Parser(const std::vector<Token>& tokens, std::wstring_view text) : TokenCursor(tokens), m_text(text) {}

    void ParseAll(Batch& batch)
    {
        while (!At(TokenKind::End)) {
            if (AcceptOp(L";"))
                continue;
            batch.statements.push_back(ParseStatement());
            if (batch.statements.back()->kind == StmtKind::Use)
                UseRest(*batch.statements.back(), false);
        }
        batch.parameterCount = m_parameters;
    }

private:
    // ---- errors -------------------------------------------------------
    [[noreturn]] void Fail() const { Fail(Cur()); }
    [[noreturn]] void Fail(const Token& t) const
    {
        std::wstring near = t.kind == TokenKind::End ? std::wstring() : std::wstring(t.text);
        if (near.size() > 40)
            near = near.substr(0, 40);
        throw SyntaxError{t.offset, t.kind == TokenKind::End ? L"Incorrect syntax near the end of the text."
                                                            : L"Incorrect syntax near '" + near + L"'."};
    }
    void ExpectKw(std::wstring_view kw)
    {
        if (!AcceptKw(kw))
            Fail();
    }
    void ExpectOp(std::wstring_view op)
    {
        if (!AcceptOp(op))
            Fail();
    }
    // A name: an identifier that is not a reserved word (unless bracketed).
    std::wstring Name()
    {
        if (!At(TokenKind::Identifier) || IsReserved(Cur()))
            Fail();
        return Take().value;
    }
    bool AtName() const { return At(TokenKind::Identifier) && !IsReserved(Cur()); }

    // server.db.schema.object, with empty parts allowed ("db..t"); also #temp.
    QualifiedName ObjectName()
    {
        QualifiedName q;
        if (At(TokenKind::TempName) || At(TokenKind::Variable)) { // #temp, @table variable
            q.parts.push_back(Take().value);
            return q;
        }
        for (;;) {
            if (AtOp(L".")) {
                q.parts.emplace_back();
            } else if (At(TokenKind::TempName)) {
                q.parts.push_back(Take().value);
                return q;
            } else {
                q.parts.push_back(Name());
            }
            if (!AtOp(L"."))
                return q;
            Take();
        }
    }

    int32_t IntegerLiteral()
    {
        bool neg = AcceptOp(L"-");
        if (!At(TokenKind::Integer))
            Fail();
        long long v = 0;
        for (wchar_t c : Cur().value) {
            v = v * 10 + (c - L'0');
            if (v > 2147483647LL)
                Fail();
        }
        Take();
        return static_cast<int32_t>(neg ? -v : v);
    }

    TypeName ParseType()
    {
        TypeName t;
        t.name = Name();
        // Two-word types.
        if (EqualNoCase(t.name, L"double") && AtKw(L"precision"))
            t.name += L" " + Take().value;
        if (EqualNoCase(t.name, L"national") || (EqualNoCase(t.name, L"char") && AtKw(L"varying")))
            t.name += L" " + Take().value;
        if (AcceptOp(L"(")) {
            do {
                if (AtKw(L"max")) {
                    Take();
                    t.args.push_back(-1);
                } else {
                    t.args.push_back(IntegerLiteral());
                }
            } while (AcceptOp(L","));
            ExpectOp(L")");
        }
        return t;
    }

    // Nesting is bounded so that a hostile text cannot exhaust the stack.
    struct Depth {
        explicit Depth(Parser& p) : m_p(p)
        {
            if (++m_p.m_depth > 256)
                throw SyntaxError{m_p.Cur().offset, L"The statement is nested too deeply."};
        }
        ~Depth() { --m_p.m_depth; }
        Parser& m_p;
    };

    // ---- expressions --------------------------------------------------
    ExprPtr Make(ExprKind k, uint32_t offset)
    {
        auto e = std::make_unique<Expr>();
        e->kind = k;
        e->offset = offset;
        return e;
    }

    ExprPtr BinaryNode(const std::wstring& op, ExprPtr l, ExprPtr r)
    {
        auto e = Make(ExprKind::Binary, l->offset);
        e->text = op;
        e->args.push_back(std::move(l));
        e->args.push_back(std::move(r));
        return e;
    }

    ExprPtr Expression()
    {
        Depth d(*this);
        return OrExpr();
    }

    ExprPtr OrExpr()
    {
        ExprPtr l = AndExpr();
        while (AtKw(L"OR")) {
            Take();
            l = BinaryNode(L"OR", std::move(l), AndExpr());
        }
        return l;
    }

    ExprPtr AndExpr()
    {
        ExprPtr l = NotExpr();
        while (AtKw(L"AND")) {
            Take();
            l = BinaryNode(L"AND", std::move(l), NotExpr());
        }
        return l;
    }

    ExprPtr NotExpr()
    {
        Depth d(*this);
        if (AtKw(L"NOT")) {
            uint32_t off = Take().offset;
            auto e = Make(ExprKind::Unary, off);
            e->text = L"NOT";
            e->args.push_back(NotExpr());
            return e;
        }
        return Predicate();
    }

    ExprPtr Predicate()
    {
        if (AtKw(L"EXISTS")) {
            uint32_t off = Take().offset;
            ExpectOp(L"(");
            auto e = Make(ExprKind::Exists, off);
            e->select = Select();
            ExpectOp(L")");
            return e;
        }
        ExprPtr l = Additive();
        for (;;) {
            static const wchar_t* const kCmp[] = {L"=", L"<>", L"!=", L"<", L">", L"<=", L">=", L"!<", L"!>"};
            bool cmp = false;
            for (const wchar_t* op : kCmp)
                if (Cur().kind == TokenKind::Operator && Cur().text == op)
                    cmp = true;
            if (cmp) {
                std::wstring op(Take().text);
                if (AtKw(L"ANY") || AtKw(L"SOME") || AtKw(L"ALL")) {
                    auto q = Make(ExprKind::Quantified, l->offset);
                    q->quantifier = Take().value;
                    q->text = op;
                    ExpectOp(L"(");
                    q->select = Select();
                    ExpectOp(L")");
                    q->args.push_back(std::move(l));
                    l = std::move(q);
                } else {
                    l = BinaryNode(op, std::move(l), Additive());
                }
                continue;
            }
            if (AtKw(L"IS")) {
                Take();
                auto e = Make(ExprKind::IsNull, l->offset);
                e->negated = AcceptKw(L"NOT");
                ExpectKw(L"NULL");
                e->args.push_back(std::move(l));
                l = std::move(e);
                continue;
            }
            bool negated = false;
            if (AtKw(L"NOT") && (Ahead(1).IsKeyword(L"IN") || Ahead(1).IsKeyword(L"LIKE") || Ahead(1).IsKeyword(L"BETWEEN"))) {
                Take();
                negated = true;
            }
            if (AtKw(L"BETWEEN")) {
                Take();
                auto e = Make(ExprKind::Between, l->offset);
                e->negated = negated;
                e->args.push_back(std::move(l));
                e->args.push_back(Additive());
                ExpectKw(L"AND");
                e->args.push_back(Additive());
                l = std::move(e);
                continue;
            }
            if (AtKw(L"IN")) {
                Take();
                ExpectOp(L"(");
                ExprPtr e;
                if (AtKw(L"SELECT")) {
                    e = Make(ExprKind::InSelect, l->offset);
                    e->select = Select();
                    e->args.push_back(std::move(l));
                } else {
                    e = Make(ExprKind::InList, l->offset);
                    e->args.push_back(std::move(l));
                    do
                        e->args.push_back(Expression());
                    while (AcceptOp(L","));
                }
                ExpectOp(L")");
                e->negated = negated;
                l = std::move(e);
                continue;
            }
            if (AtKw(L"LIKE")) {
                Take();
                auto e = Make(ExprKind::Like, l->offset);
                e->negated = negated;
                e->args.push_back(std::move(l));
                e->args.push_back(Additive());
                if (AcceptKw(L"ESCAPE"))
                    e->args.push_back(Additive());
                l = std::move(e);
                continue;
            }
            if (negated)
                Fail();
            return l;
        }
    }

    ExprPtr Additive()
    {
        ExprPtr l = Multiplicative();
        while (Cur().kind == TokenKind::Operator &&
               (Cur().text == L"+" || Cur().text == L"-" || Cur().text == L"&" || Cur().text == L"|" || Cur().text == L"^")) {
            std::wstring op(Take().text);
            l = BinaryNode(op, std::move(l), Multiplicative());
        }
        return l;
    }

    ExprPtr Multiplicative()
    {
        ExprPtr l = Unary();
        while (Cur().kind == TokenKind::Operator && (Cur().text == L"*" || Cur().text == L"/" || Cur().text == L"%")) {
            std::wstring op(Take().text);
            l = BinaryNode(op, std::move(l), Unary());
        }
        return l;
    }

    ExprPtr Unary()
    {
        Depth d(*this);
        if (Cur().kind == TokenKind::Operator && (Cur().text == L"-" || Cur().text == L"+" || Cur().text == L"~")) {
            const Token& t = Take();
            auto e = Make(ExprKind::Unary, t.offset);
            e->text = std::wstring(t.text);
            e->args.push_back(Unary());
            return e;
        }
        return Postfix();
    }

    ExprPtr Postfix()
    {
        ExprPtr e = Primary();
        // (SELECT ... FOR XML PATH(''), TYPE).value('.', 'nvarchar(max)'): the
        // text of the XML, as the given type.
        if (e->kind == ExprKind::Subquery && AtOp(L".") && Ahead(1).IsKeyword(L"value") && Ahead(2).IsOp(L"(")) {
            uint32_t off = Take().offset;
            Take();
            Take();
            if (!(At(TokenKind::String) || At(TokenKind::NString)) || Cur().value != L".")
                Fail();
            Take();
            ExpectOp(L",");
            if (!At(TokenKind::String) && !At(TokenKind::NString))
                Fail();
            const Token& typeTok = Take();
            std::vector<Token> tokens;
            LexError lexError;
            if (!Tokenize(typeTok.value, tokens, lexError))
                Fail(typeTok);
            auto cast = Make(ExprKind::Cast, off);
            {
                Parser inner(tokens, typeTok.value);
                try {
                    cast->type = inner.ParseType();
                    if (!inner.At(TokenKind::End))
                        Fail(typeTok);
                } catch (const SyntaxError&) {
                    Fail(typeTok);
                }
            }
            ExpectOp(L")");
            auto text = Make(ExprKind::Function, off);
            text->name.parts.push_back(L"$xmltext"); // no name a text can spell
            text->args.push_back(std::move(e));
            cast->args.push_back(std::move(text));
            e = std::move(cast);
        }
        // expr COLLATE name: kept as a function-like wrapper for the emitter.
        while (AtKw(L"COLLATE")) {
            Take();
            auto c = Make(ExprKind::Function, e->offset);
            c->name.parts.push_back(L"COLLATE");
            c->text = Name();
            c->args.push_back(std::move(e));
            e = std::move(c);
        }
        return e;
    }

    ExprPtr Literal(ExprKind k)
    {
        const Token& t = Take();
        auto e = Make(k, t.offset);
        e->text = t.value.empty() && k != ExprKind::String && k != ExprKind::NString ? std::wstring(t.text) : t.value;
        return e;
    }

    ExprPtr Primary()
    {
        const Token& t = Cur();
        switch (t.kind) {
        case TokenKind::Integer: return Literal(ExprKind::Integer);
        case TokenKind::Decimal: return Literal(ExprKind::Decimal);
        case TokenKind::Float: return Literal(ExprKind::Float);
        case TokenKind::Money: return Literal(ExprKind::Money);
        case TokenKind::String: return Literal(ExprKind::String);
        case TokenKind::NString: return Literal(ExprKind::NString);
        case TokenKind::Binary: { // kept as written, 0x included
            auto e = Make(ExprKind::Hex, t.offset);
            e->text = std::wstring(Take().text);
            return e;
        }
        case TokenKind::Variable: return Literal(ExprKind::Variable);
        case TokenKind::SystemVariable: return Literal(ExprKind::SystemVariable);
        case TokenKind::Parameter: {
            auto e = Make(ExprKind::Parameter, Take().offset);
            e->index = m_parameters++;
            return e;
        }
        case TokenKind::TempName: { // #t, #t.column, #t.*
            auto e = Make(ExprKind::Column, t.offset);
            e->name = ObjectName();
            if (AtOp(L".")) {
                Take();
                if (AcceptOp(L"*")) {
                    e->kind = ExprKind::Star;
                    return e;
                }
                e->name.parts.push_back(Name());
            }
            return e;
        }
        case TokenKind::Operator:
            if (t.text == L"*") {
                return Make(ExprKind::Star, Take().offset);
            }
            Fail();
        case TokenKind::Punct:
            if (t.text == L"(") {
                uint32_t off = Take().offset;
                if (AtKw(L"SELECT")) {
                    auto e = Make(ExprKind::Subquery, off);
                    e->select = Select();
                    ExpectOp(L")");
                    return e;
                }
                ExprPtr inner = Expression();
                ExpectOp(L")");
                return inner;
            }
            Fail();
        case TokenKind::Identifier:
            break;
        default:
            Fail();
        }

        if (!t.quoted) {
            if (t.IsKeyword(L"NULL"))
                return Make(ExprKind::Null, Take().offset);
            if (t.IsKeyword(L"DEFAULT"))
                return Make(ExprKind::Default, Take().offset);
            if (t.IsKeyword(L"CASE"))
                return Case();
            if ((t.IsKeyword(L"CAST") || t.IsKeyword(L"TRY_CAST")) && Ahead(1).IsOp(L"("))
                return Cast();
            if ((t.IsKeyword(L"CONVERT") || t.IsKeyword(L"TRY_CONVERT")) && Ahead(1).IsOp(L"("))
                return Convert();
            // LEFT( and RIGHT( are functions although the words are reserved;
            // so is UPDATE(column) of a trigger's IF.
            if ((t.IsKeyword(L"LEFT") || t.IsKeyword(L"RIGHT") || t.IsKeyword(L"UPDATE")) && Ahead(1).IsOp(L"(")) {
                QualifiedName n;
                n.parts.push_back(Take().value);
                return FunctionCall(std::move(n), t.offset);
            }
            if (IsReserved(t))
                Fail();
        }
        uint32_t off = t.offset;
        QualifiedName n;
        for (;;) {
            if (AtOp(L"*")) { // alias.*
                Take();
                auto e = Make(ExprKind::Star, off);
                e->name = std::move(n);
                return e;
            }
            if (AtOp(L".")) {
                n.parts.emplace_back(); // db..name
            } else {
                n.parts.push_back(Name());
            }
            if (!AtOp(L"."))
                break;
            Take();
        }
        if (AtOp(L"("))
            return FunctionCall(std::move(n), off);
        auto e = Make(ExprKind::Column, off);
        e->name = std::move(n);
        return e;
    }

    ExprPtr FunctionCall(QualifiedName name, uint32_t off)
    {
        auto e = Make(ExprKind::Function, off);
        e->name = std::move(name);
        ExpectOp(L"(");
        if (!AtOp(L")")) {
            if (AcceptKw(L"DISTINCT"))
                e->distinct = true;
            else
                AcceptKw(L"ALL");
            do
                e->args.push_back(Expression());
            while (AcceptOp(L","));
        }
        ExpectOp(L")");
        if (AtKw(L"OVER")) {
            Take();
            ExpectOp(L"(");
            e->over = std::make_unique<OverClause>();
            if (AcceptKw(L"PARTITION")) {
                ExpectKw(L"BY");
                do
                    e->over->partitionBy.push_back(Expression());
                while (AcceptOp(L","));
            }
            if (AcceptKw(L"ORDER")) {
                ExpectKw(L"BY");
                e->over->orderBy = OrderList();
            }
            ExpectOp(L")");
        }
        return e;
    }

    ExprPtr Case()
    {
        auto e = Make(ExprKind::Case, Take().offset);
        if (!AtKw(L"WHEN")) {
            e->hasCaseOperand = true;
            e->args.push_back(Expression());
        }
        if (!AtKw(L"WHEN"))
            Fail();
        while (AcceptKw(L"WHEN")) {
            e->args.push_back(Expression());
            ExpectKw(L"THEN");
            e->args.push_back(Expression());
        }
        if (AcceptKw(L"ELSE")) {
            e->hasElse = true;
            e->args.push_back(Expression());
        }
        ExpectKw(L"END");
        return e;
    }

    ExprPtr Cast()
    {
        auto e = Make(ExprKind::Cast, Cur().offset);
        e->text = Take().value;
        ExpectOp(L"(");
        e->args.push_back(Expression());
        ExpectKw(L"AS");
        e->type = ParseType();
        ExpectOp(L")");
        return e;
    }

    ExprPtr Convert()
    {
        auto e = Make(ExprKind::Convert, Cur().offset);
        e->text = Take().value;
        ExpectOp(L"(");
        e->type = ParseType();
        ExpectOp(L",");
        e->args.push_back(Expression());
        e->index = -1;
        if (AcceptOp(L","))
            e->args.push_back(Expression()); // style (a literal or an expression)
        ExpectOp(L")");
        return e;
    }

    std::vector<OrderItem> OrderList()
    {
        std::vector<OrderItem> items;
        do {
            OrderItem it;
            it.expr = Expression();
            if (AcceptKw(L"DESC"))
                it.descending = true;
            else
                AcceptKw(L"ASC");
            items.push_back(std::move(it));
        } while (AcceptOp(L","));
        return items;
    }

    // ---- SELECT -------------------------------------------------------
    SelectPtr Select()
    {
        SelectPtr first = SelectTerm();
        SelectStmt* last = first.get();
        for (;;) {
            SetOp op = SetOp::None;
            if (AtKw(L"UNION")) {
                Take();
                op = AcceptKw(L"ALL") ? SetOp::UnionAll : SetOp::Union;
            } else if (AtKw(L"EXCEPT")) {
                Take();
                op = SetOp::Except;
            } else if (AtKw(L"INTERSECT")) {
                Take();
                op = SetOp::Intersect;
            } else {
                break;
            }
            last->setOp = op;
            last->next = SelectTerm();
            last = last->next.get();
        }
        // ORDER BY after a union applies to the whole; kept on the last term.
        if (AtKw(L"ORDER")) {
            Take();
            ExpectKw(L"BY");
            last->orderBy = OrderList();
        }
        if (AtKw(L"FOR") && Ahead(1).IsKeyword(L"XML")) {
            Take();
            Take();
            ForXml(*first);
        }
        return first;
    }

    // FOR XML PATH[('row')] [, ROOT[('name')]] [, TYPE] [, ELEMENTS]: the
    // other modes (RAW, AUTO, EXPLICIT) are not taken.
    void ForXml(SelectStmt& s)
    {
        ExpectKw(L"PATH");
        s.forXml = true;
        auto name = [&](std::wstring& into) {
            if (AcceptOp(L"(")) {
                if (!At(TokenKind::String) && !At(TokenKind::NString))
                    Fail();
                into = Take().value;
                ExpectOp(L")");
            }
        };
        name(s.xmlRow);
        while (AcceptOp(L",")) {
            if (AcceptKw(L"ROOT")) {
                s.xmlRoot = L"root";
                name(s.xmlRoot);
            } else if (AcceptKw(L"TYPE")) {
                s.xmlType = true;
            } else if (AcceptKw(L"ELEMENTS")) {
                AcceptKw(L"XSINIL") || AcceptKw(L"ABSENT");
            } else {
                Fail();
            }
        }
    }

    SelectPtr SelectTerm()
    {
        Depth d(*this);
        if (AtOp(L"(")) {
            Take();
            SelectPtr s = Select();
            ExpectOp(L")");
            s->parenthesised = true;
            return s;
        }
        auto s = std::make_unique<SelectStmt>();
        s->offset = Cur().offset;
        ExpectKw(L"SELECT");
        if (AcceptKw(L"DISTINCT"))
            s->distinct = true;
        else
            AcceptKw(L"ALL");
        if (AcceptKw(L"TOP")) {
            if (AcceptOp(L"(")) {
                s->top = Expression();
                ExpectOp(L")");
            } else {
                s->top = Primary();
            }
            s->topPercent = AcceptKw(L"PERCENT");
            if (AtKw(L"WITH") && Ahead(1).IsKeyword(L"TIES")) {
                Take();
                Take();
                s->withTies = true;
            }
        }
        do
            s->items.push_back(SelectItemOf());
        while (AcceptOp(L","));
        if (AcceptKw(L"INTO"))
            s->into = ObjectName();
        if (AcceptKw(L"FROM"))
            s->from = FromList();
        if (AcceptKw(L"WHERE"))
            s->where = Expression();
        if (AtKw(L"GROUP")) {
            Take();
            ExpectKw(L"BY");
            // GROUP BY ROLLUP (a, b) is GROUP BY a, b WITH ROLLUP.
            bool rollupList = AtKw(L"ROLLUP") && Ahead(1).IsOp(L"(");
            if (rollupList) {
                Take();
                Take();
                s->withRollup = true;
            }
            do
                s->groupBy.push_back(Expression());
            while (AcceptOp(L","));
            if (rollupList)
                ExpectOp(L")");
            else if (AtKw(L"WITH") && Ahead(1).IsKeyword(L"ROLLUP")) {
                Take();
                Take();
                s->withRollup = true;
            }
        }
        if (AcceptKw(L"HAVING"))
            s->having = Expression();
        return s;
    }

    SelectItem SelectItemOf()
    {
        SelectItem item;
        // @v = expr
        if (At(TokenKind::Variable) && Ahead(1).kind == TokenKind::Operator && Ahead(1).text == L"=") {
            item.assignTo = Take().value;
            Take();
            item.expr = Expression();
            return item;
        }
        // ? = expr (an ADO output parameter)
        if (At(TokenKind::Parameter) && Ahead(1).kind == TokenKind::Operator && Ahead(1).text == L"=") {
            Take();
            Take();
            item.parameterTarget = true;
            item.parameterIndex = m_parameters++;
            item.expr = Expression();
            return item;
        }
        // alias = expr, 'alias' = expr
        if (((At(TokenKind::Identifier) && !IsReserved(Cur())) || At(TokenKind::String)) &&
            Ahead(1).kind == TokenKind::Operator && Ahead(1).text == L"=") {
            item.alias = Take().value;
            Take();
            item.expr = Expression();
            return item;
        }
        item.expr = Expression();
        if (AcceptKw(L"AS")) {
            if (At(TokenKind::String))
                item.alias = Take().value;
            else
                item.alias = Name();
        } else if (AtName() || At(TokenKind::String)) {
            item.alias = Take().value;
        }
        return item;
    }

    std::vector<TableRefPtr> FromList()
    {
        std::vector<TableRefPtr> list;
        do
            list.push_back(JoinedTable());
        while (AcceptOp(L","));
        return list;
    }

    TableRefPtr JoinedTable()
    {
        TableRefPtr left = TablePrimary();
        for (;;) {
            JoinKind kind = JoinKind::None;
            uint32_t off = Cur().offset;
            if (AtKw(L"JOIN")) {
                kind = JoinKind::Inner;
            } else if (AtKw(L"INNER")) {
                Take();
                kind = JoinKind::Inner;
            } else if (AtKw(L"LEFT") || AtKw(L"RIGHT") || AtKw(L"FULL")) {
                kind = AtKw(L"LEFT") ? JoinKind::Left : AtKw(L"RIGHT") ? JoinKind::Right : JoinKind::Full;
                Take();
                AcceptKw(L"OUTER");
            } else if (AtKw(L"CROSS")) {
                Take();
                kind = JoinKind::Cross;
            } else {
                return left;
            }
            ExpectKw(L"JOIN");
            auto j = std::make_unique<TableRef>();
            j->kind = TableRef::Join;
            j->offset = off;
            j->join = kind;
            j->left = std::move(left);
            j->right = TablePrimary();
            if (kind != JoinKind::Cross) {
                ExpectKw(L"ON");
                j->on = Expression();
            }
            left = std::move(j);
        }
    }

    TableRefPtr TablePrimary()
    {
        Depth d(*this);
        auto t = std::make_unique<TableRef>();
        t->offset = Cur().offset;
        if (AtOp(L"(") && Ahead(1).IsKeyword(L"VALUES")) {
            // A table value constructor: (VALUES (1, 'a'), (2, 'b')) AS v (a, b).
            Take();
            Take();
            t->kind = TableRef::Values;
            t->rows = ValueRows();
            for (const auto& row : t->rows)
                if (row.size() != t->rows[0].size())
                    throw SyntaxError{t->offset, L"All the lists of a table value constructor must have the same "
                                                 L"number of values."};
            ExpectOp(L")");
        } else if (AtOp(L"(")) {
            // A derived table, or a parenthesised join.
            bool derived = Ahead(1).IsKeyword(L"SELECT") || (Ahead(1).IsOp(L"(") && ParenthesisedQuery());
            if (derived) {
                Take();
                t->kind = TableRef::Derived;
                t->select = Select();
                ExpectOp(L")");
            } else {
                Take();
                TableRefPtr inner = JoinedTable();
                ExpectOp(L")");
                return inner;
            }
        } else if (At(TokenKind::Variable)) {
            t->kind = TableRef::Variable;
            t->name.parts.push_back(Take().value);
        } else {
            t->kind = TableRef::Named;
            bool system = AcceptOp(L"::"); // ::fn_listextendedproperty(...)
            t->name = ObjectName();
            if (system && !AtOp(L"("))
                Fail();
            if (AtOp(L"(") && !OldStyleHint()) {
                // A table-valued function.
                Take();
                t->kind = TableRef::Function;
                if (!AtOp(L")")) {
                    do
                        t->args.push_back(Expression());
                    while (AcceptOp(L","));
                }
                ExpectOp(L")");
            }
        }
        if (t->kind == TableRef::Named && OldStyleHint()) { // t (NOLOCK)
            Take();
            t->hints.push_back(Take().value);
            Take();
        }
        if (AcceptKw(L"AS"))
            t->alias = Name();
        else if (AtName())
            t->alias = Take().value;
        if (t->kind == TableRef::Named && OldStyleHint()) { // t alias (NOLOCK)
            Take();
            t->hints.push_back(Take().value);
            Take();
        }
        if ((t->kind == TableRef::Derived || t->kind == TableRef::Values) && AtOp(L"(")) {
            Take();
            do
                t->columnAliases.push_back(Name());
            while (AcceptOp(L","));
            ExpectOp(L")");
        }
        if (t->kind == TableRef::Values && (t->alias.empty() || t->columnAliases.size() != t->rows[0].size()))
            throw SyntaxError{t->offset, L"A table value constructor needs an alias and a name for each of its columns."};
        if (AtKw(L"WITH") && Ahead(1).IsOp(L"(")) {
            Take();
            Take();
            do {
                // INDEX(name, ...) and INDEX = name choose an index: the
                // server's planner chooses by itself.
                if (AtKw(L"INDEX")) {
                    t->hints.push_back(Take().value);
                    if (AcceptOp(L"=")) {
                        Take();
                    } else {
                        ExpectOp(L"(");
                        do
                            Take();
                        while (AcceptOp(L","));
                        ExpectOp(L")");
                    }
                } else {
                    t->hints.push_back(Name());
                }
            } while (AcceptOp(L","));
            ExpectOp(L")");
        }
        return t;
    }

    // At "((" in FROM: a query in parentheses ("((SELECT ..) UNION (SELECT
    // ..)) AS q") or a join nested in parentheses ("((a JOIN b ON ..) JOIN c
    // ON ..)", "((SELECT ..) AS q JOIN t ON ..)"). What follows the inner
    // parenthesis tells: an alias or a join belongs to a join.
    bool ParenthesisedQuery() const
    {
        size_t i = m_pos + 1;
        while (i < m_tokens.size() && m_tokens[i].IsOp(L"("))
            ++i;
        if (i >= m_tokens.size() || !m_tokens[i].IsKeyword(L"SELECT"))
            return false;
        int depth = 0;
        for (i = m_pos + 1; i + 1 < m_tokens.size(); ++i) {
            depth += m_tokens[i].IsOp(L"(") ? 1 : m_tokens[i].IsOp(L")") ? -1 : 0;
            if (depth == 0)
                break;
        }
        const Token& next = m_tokens[std::min(i + 1, m_tokens.size() - 1)];
        static const wchar_t* const kJoin[] = {L"AS", L"JOIN", L"INNER", L"LEFT", L"RIGHT", L"FULL", L"CROSS"};
        for (const wchar_t* kw : kJoin)
            if (next.IsKeyword(kw))
                return false;
        return !(next.kind == TokenKind::Identifier && !IsReserved(next));
    }

    // "(NOLOCK)" right after a table name: a table hint without WITH.
    bool OldStyleHint() const
    {
        static const wchar_t* const kHints[] = {L"NOLOCK", L"READUNCOMMITTED", L"UPDLOCK", L"ROWLOCK", L"HOLDLOCK",
                                                L"TABLOCK", L"TABLOCKX", L"READPAST", L"XLOCK", L"PAGLOCK"};
        if (!AtOp(L"(") || !Ahead(2).IsOp(L")") || Ahead(1).kind != TokenKind::Identifier)
            return false;
        for (const wchar_t* h : kHints)
            if (Ahead(1).IsKeyword(h))
                return true;
        return false;
    }

    // ---- statements ---------------------------------------------------
    StatementPtr NewStmt(StmtKind k, uint32_t offset)
    {
        auto s = std::make_unique<Statement>();
        s->kind = k;
        s->offset = offset;
        return s;
    }

    StatementPtr ParseStatement()
    {
        Depth d(*this);
        uint32_t off = Cur().offset;
        StatementPtr s = StatementBody();
        s->offset = off;
        s->endOffset =
            m_pos > 0 ? m_tokens[m_pos - 1].offset + static_cast<uint32_t>(m_tokens[m_pos - 1].text.size()) : off;
        return s;
    }

    StatementPtr StatementBody()
    {
        const Token& t = Cur();
        uint32_t off = t.offset;
        if (t.IsOp(L"(") || t.IsKeyword(L"SELECT")) {
            auto s = NewStmt(StmtKind::Select, off);
            s->select = Select();
            return s;
        }
        if (t.IsKeyword(L"INSERT"))
            return Insert();
        if (t.IsKeyword(L"UPDATE"))
            return Update();
        if (t.IsKeyword(L"DELETE"))
            return Delete();
        if (t.IsKeyword(L"TRUNCATE")) {
            Take();
            ExpectKw(L"TABLE");
            auto s = NewStmt(StmtKind::Truncate, off);
            s->target = ObjectName();
            return s;
        }
        if (t.IsKeyword(L"DECLARE"))
            return Declare();
        if (t.IsKeyword(L"SET"))
            return Set();
        if (t.IsKeyword(L"IF") || t.IsKeyword(L"WHILE")) {
            bool isIf = t.IsKeyword(L"IF");
            Take();
            auto s = NewStmt(isIf ? StmtKind::If : StmtKind::While, off);
            s->condition = Expression();
            s->body.push_back(ParseStatement());
            if (isIf && AcceptKw(L"ELSE")) {
                s->hasElse = true;
                s->elseBody.push_back(ParseStatement());
            }
            return s;
        }
        if (t.IsKeyword(L"BEGIN")) {
            if (Ahead(1).IsKeyword(L"TRAN") || Ahead(1).IsKeyword(L"TRANSACTION")) {
                Take();
                Take();
                auto s = NewStmt(StmtKind::BeginTran, off);
                if (AtName() || At(TokenKind::Variable))
                    s->transactionName = Take().value;
                return s;
            }
            if (Ahead(1).IsKeyword(L"TRY"))
                return TryCatch();
            Take();
            auto s = NewStmt(StmtKind::Block, off);
            while (!AtKw(L"END")) {
                if (At(TokenKind::End))
                    Fail();
                if (AcceptOp(L";"))
                    continue;
                s->body.push_back(ParseStatement());
                if (s->body.back()->kind == StmtKind::Use)
                    UseRest(*s->body.back(), true);
            }
            Take();
            return s;
        }
        if (t.IsKeyword(L"COMMIT") || t.IsKeyword(L"ROLLBACK") || t.IsKeyword(L"SAVE")) {
            StmtKind k = t.IsKeyword(L"COMMIT") ? StmtKind::CommitTran
                         : t.IsKeyword(L"ROLLBACK") ? StmtKind::RollbackTran : StmtKind::SaveTran;
            Take();
            if (!AcceptKw(L"TRAN") && !AcceptKw(L"TRANSACTION"))
                AcceptKw(L"WORK");
            auto s = NewStmt(k, off);
            if (AtName() || At(TokenKind::Variable))
                s->transactionName = Take().value;
            return s;
        }
        if (t.IsKeyword(L"RETURN")) {
            Take();
            auto s = NewStmt(StmtKind::Return, off);
            if (!At(TokenKind::End) && !AtOp(L";") && !StartsStatement())
                s->exprs.push_back(Expression());
            return s;
        }
        if (t.IsKeyword(L"BREAK") || t.IsKeyword(L"CONTINUE")) {
            StmtKind k = t.IsKeyword(L"BREAK") ? StmtKind::Break : StmtKind::Continue;
            Take();
            return NewStmt(k, off);
        }
        if (t.IsKeyword(L"PRINT")) {
            Take();
            auto s = NewStmt(StmtKind::Print, off);
            s->exprs.push_back(Expression());
            return s;
        }
        if (t.IsKeyword(L"RAISERROR"))
            return Raiserror();
        if (t.IsKeyword(L"EXEC") || t.IsKeyword(L"EXECUTE"))
            return Exec();
        if (t.IsKeyword(L"CREATE"))
            return Create();
        if (t.IsKeyword(L"DROP"))
            return Drop();
        if (t.IsKeyword(L"ALTER") && Ahead(1).IsKeyword(L"TRIGGER")) {
            Take();
            Take();
            return TriggerDefinition(StmtKind::AlterTrigger, off);
        }
        if (t.IsKeyword(L"ALTER") && Ahead(1).IsKeyword(L"TABLE"))
            return AlterTable();
        if ((t.IsKeyword(L"ENABLE") || t.IsKeyword(L"DISABLE")) && Ahead(1).IsKeyword(L"TRIGGER")) {
            auto s = NewStmt(StmtKind::EnableTrigger, off);
            s->enable = t.IsKeyword(L"ENABLE");
            Take();
            Take();
            TriggerNames(*s);
            ExpectKw(L"ON");
            s->target = ObjectName();
            return s;
        }
        if (t.IsKeyword(L"OPEN") || t.IsKeyword(L"FETCH") || t.IsKeyword(L"CLOSE") || t.IsKeyword(L"DEALLOCATE"))
            return CursorStatement();
        if (t.IsKeyword(L"USE")) {
            Take();
            auto s = NewStmt(StmtKind::Use, off);
            s->target.parts.push_back(Name());
            return s;
        }
        if (t.IsKeyword(L"ALTER") && Ahead(1).IsKeyword(L"DATABASE"))
            return AlterDatabase();
        if (t.IsKeyword(L"BACKUP") && Ahead(1).IsKeyword(L"LOG"))
            return BackupLog();
        if (t.IsKeyword(L"GO")) {
            Take();
            return NewStmt(StmtKind::Go, off);
        }
        // A bare procedure name as the first statement of a batch runs it.
        if (m_pos == 0 && AtName())
            return ExecBody(NewStmt(StmtKind::Exec, off));
        Fail();
    }

    // BEGIN TRY ... END TRY BEGIN CATCH ... END CATCH
    StatementPtr TryCatch()
    {
        auto s = NewStmt(StmtKind::TryCatch, Take().offset);
        Take();
        auto part = [&](std::vector<StatementPtr>& into, const wchar_t* word) {
            while (!(AtKw(L"END") && Ahead(1).IsKeyword(word))) {
                if (At(TokenKind::End))
                    Fail();
                if (AcceptOp(L";"))
                    continue;
                into.push_back(ParseStatement());
            }
            Take();
            Take();
        };
        part(s->body, L"TRY");
        AcceptOp(L";");
        ExpectKw(L"BEGIN");
        ExpectKw(L"CATCH");
        part(s->elseBody, L"CATCH");
        return s;
    }

    bool StartsStatement() const
    {
        static const wchar_t* const kStarts[] = {L"SELECT", L"INSERT", L"UPDATE", L"DELETE", L"DECLARE", L"SET",
                                                L"IF", L"WHILE", L"BEGIN", L"END", L"COMMIT", L"ROLLBACK",
                                                L"RETURN", L"PRINT", L"EXEC", L"EXECUTE", L"RAISERROR", L"ELSE",
                                                L"CREATE", L"DROP", L"TRUNCATE", L"SAVE", L"GO", L"BREAK", L"CONTINUE",
                                                L"OPEN", L"FETCH", L"CLOSE", L"DEALLOCATE", L"USE", L"ALTER", L"BACKUP"};
        for (const wchar_t* kw : kStarts)
            if (AtKw(kw))
                return true;
        return false;
    }

    // OUTPUT INSERTED.x, DELETED.* of INSERT, UPDATE and DELETE, and OUTPUT
    // ... INTO table [(columns)].
    SelectPtr OutputClause(Statement& s)
    {
        if (!AtKw(L"OUTPUT"))
            return nullptr;
        auto out = std::make_unique<SelectStmt>();
        out->offset = Take().offset;
        do
            out->items.push_back(SelectItemOf());
        while (AcceptOp(L","));
        if (AcceptKw(L"INTO")) {
            s.outputInto = ObjectName();
            if (AtOp(L"(")) {
                Take();
                do
                    s.outputIntoColumns.push_back(Name());
                while (AcceptOp(L","));
                ExpectOp(L")");
            }
        }
        return out;
    }

    // The rows after VALUES: (a, b), (c, d)
    std::vector<std::vector<ExprPtr>> ValueRows()
    {
        std::vector<std::vector<ExprPtr>> rows;
        do {
            ExpectOp(L"(");
            std::vector<ExprPtr> row;
            do
                row.push_back(Expression());
            while (AcceptOp(L","));
            ExpectOp(L")");
            rows.push_back(std::move(row));
        } while (AcceptOp(L","));
        return rows;
    }

    StatementPtr Insert()
    {
        auto s = NewStmt(StmtKind::Insert, Take().offset);
        AcceptKw(L"INTO");
        s->target = ObjectName();
        if (AtOp(L"(") && !Ahead(1).IsKeyword(L"SELECT")) {
            Take();
            do
                s->columns.push_back(Name());
            while (AcceptOp(L","));
            ExpectOp(L")");
        }
        s->output = OutputClause(*s);
        if (AcceptKw(L"VALUES")) {
            s->values = ValueRows();
        } else if (AtKw(L"DEFAULT")) {
            Take();
            ExpectKw(L"VALUES");
            s->defaultValues = true;
        } else if (AtKw(L"SELECT") || AtOp(L"(")) {
            s->select = Select();
        } else {
            Fail();
        }
        return s;
    }

    StatementPtr Update()
    {
        auto s = NewStmt(StmtKind::Update, Take().offset);
        if (AcceptKw(L"TOP")) {
            ExpectOp(L"(");
            s->top = Expression();
            ExpectOp(L")");
        }
        s->target = ObjectName();
        if (AtKw(L"WITH") && Ahead(1).IsOp(L"(")) { // table hints on the target
            Take();
            Take();
            while (!AcceptOp(L")"))
                Take();
        }
        ExpectKw(L"SET");
        do {
            Assignment a;
            if (At(TokenKind::Variable) && Ahead(1).kind == TokenKind::Operator && Ahead(1).text == L"=" &&
                Ahead(2).kind == TokenKind::Identifier && Ahead(3).kind == TokenKind::Operator && Ahead(3).text == L"=") {
                a.variable = Take().value; // SET @v = col = expr
                Take();
            }
            a.target = Unary();
            AssignedValue(a);
            s->assignments.push_back(std::move(a));
        } while (AcceptOp(L","));
        s->output = OutputClause(*s);
        if (AcceptKw(L"FROM"))
            s->from = FromList();
        if (AcceptKw(L"WHERE"))
            s->where = Expression();
        return s;
    }

    // What follows the target of an assignment (UPDATE's SET, SET @v): the
    // operator (=, +=, -=, *=, /=) and the value.
    void AssignedValue(Assignment& a)
    {
        if (Cur().kind != TokenKind::Operator)
            Fail();
        a.op = std::wstring(Take().text);
        if (a.op != L"=" && a.op != L"+=" && a.op != L"-=" && a.op != L"*=" && a.op != L"/=")
            Fail(m_tokens[m_pos - 1]);
        a.value = Expression();
    }

    StatementPtr Delete()
    {
        auto s = NewStmt(StmtKind::Delete, Take().offset);
        if (AcceptKw(L"TOP")) {
            ExpectOp(L"(");
            s->top = Expression();
            ExpectOp(L")");
        }
        AcceptKw(L"FROM");
        s->target = ObjectName();
        s->output = OutputClause(*s);
        if (AcceptKw(L"FROM"))
            s->from = FromList();
        if (AcceptKw(L"WHERE"))
            s->where = Expression();
        return s;
    }

    // The columns and table constraints of CREATE TABLE or DECLARE @t TABLE;
    // a column's own constraints go into `constraints` as well, naming it.
    std::vector<ColumnDef> ColumnDefs(std::vector<TableConstraint>& constraints)
    {
        std::vector<ColumnDef> cols;
        ExpectOp(L"(");
        do {
            if (AtOp(L")"))
                break; // a trailing comma, as SQL Server allows
            if (AtKw(L"CONSTRAINT") || AtKw(L"PRIMARY") || AtKw(L"UNIQUE") || AtKw(L"FOREIGN") || AtKw(L"CHECK")) {
                constraints.push_back(Constraint());
                continue;
            }
            cols.push_back(ColumnDefinition(ColumnUse::Create, &constraints));
        } while (AcceptOp(L","));
        ExpectOp(L")");
        return cols;
    }

    StatementPtr Declare()
    {
        auto s = NewStmt(StmtKind::Declare, Take().offset);
        if (AtName())
            return DeclareCursor(std::move(s));
        do {
            VariableDecl v;
            if (!At(TokenKind::Variable))
                Fail();
            v.name = Take().value;
            AcceptKw(L"AS");
            if (AtKw(L"TABLE")) {
                Take();
                v.isTable = true;
                v.tableColumns = ColumnDefs(v.constraints);
            } else {
                v.type = ParseType();
                if (AtOp(L"=")) {
                    Take();
                    v.initial = Expression();
                }
            }
            s->variables.push_back(std::move(v));
        } while (AcceptOp(L","));
        return s;
    }

    // DECLARE c [INSENSITIVE] [SCROLL] CURSOR [LOCAL|GLOBAL] [FORWARD_ONLY|SCROLL] [STATIC|KEYSET|
    // DYNAMIC|FAST_FORWARD] [READ_ONLY|...] FOR select [FOR READ ONLY | FOR UPDATE [OF cols]]
    StatementPtr DeclareCursor(StatementPtr s)
    {
        s->kind = StmtKind::Cursor;
        s->option = L"DECLARE";
        s->cursor = Name();
        s->globalCursor = true;
        while (!AtKw(L"FOR")) {
            if (!At(TokenKind::Identifier) || At(TokenKind::End))
                Fail();
            if (AtKw(L"LOCAL"))
                s->globalCursor = false;
            Take();
        }
        Take();
        s->select = Select();
        if (AtKw(L"FOR") && (Ahead(1).IsKeyword(L"READ") || Ahead(1).IsKeyword(L"UPDATE"))) {
            Take();
            if (AcceptKw(L"READ")) {
                if (!AcceptKw(L"ONLY"))
                    Fail();
            } else {
                Take();
                if (AcceptKw(L"OF"))
                    do
                        Name();
                    while (AcceptOp(L","));
            }
        }
        return s;
    }

    // OPEN c, FETCH [NEXT|PRIOR|FIRST|LAST|ABSOLUTE n|RELATIVE n] [FROM] c [INTO @a, @b], CLOSE c,
    // DEALLOCATE c
    StatementPtr CursorStatement()
    {
        const Token& t = Take();
        auto s = NewStmt(StmtKind::Cursor, t.offset);
        s->option = t.value;
        for (auto& c : s->option)
            c = static_cast<wchar_t>(towupper(c));
        if (s->option == L"FETCH") {
            s->optionValue = L"NEXT";
            if (AtKw(L"NEXT") || AtKw(L"PRIOR") || AtKw(L"FIRST") || AtKw(L"LAST")) {
                s->optionValue = Take().value;
            } else if (AtKw(L"ABSOLUTE") || AtKw(L"RELATIVE")) {
                s->optionValue = Take().value;
                s->top = Unary();
            }
            for (auto& c : s->optionValue)
                c = static_cast<wchar_t>(towupper(c));
            AcceptKw(L"FROM");
        }
        AcceptKw(L"GLOBAL");
        s->cursor = Name();
        if (s->option == L"FETCH" && AcceptKw(L"INTO")) {
            do {
                if (!At(TokenKind::Variable))
                    Fail();
                s->exprs.push_back(Primary());
            } while (AcceptOp(L","));
        }
        return s;
    }

    StatementPtr Set()
    {
        uint32_t off = Take().offset;
        if (At(TokenKind::Variable)) {
            auto s = NewStmt(StmtKind::SetVariable, off);
            Assignment a;
            a.target = Primary();
            AssignedValue(a);
            s->assignments.push_back(std::move(a));
            return s;
        }
        // SET option value: NOCOUNT ON, LOCK_TIMEOUT 0, TRANSACTION ISOLATION LEVEL READ UNCOMMITTED,
        // DATEFORMAT ymd, ANSI_NULLS, QUOTED_IDENTIFIER ...
        auto s = NewStmt(StmtKind::SetOption, off);
        if (!At(TokenKind::Identifier))
            Fail();
        s->option = Take().value;
        if (EqualNoCase(s->option, L"IDENTITY_INSERT")) { // SET IDENTITY_INSERT table ON | OFF
            s->target = ObjectName();
            if (!AtKw(L"ON") && !AtKw(L"OFF"))
                Fail();
            s->optionValue = Take().value;
            return s;
        }
        if (EqualNoCase(s->option, L"TRANSACTION")) {
            ExpectKw(L"ISOLATION");
            ExpectKw(L"LEVEL");
            s->option = L"TRANSACTION ISOLATION LEVEL";
            std::wstring v = Take().value;
            while (At(TokenKind::Identifier) && !StartsStatement() && !IsReserved(Cur()))
                v += L" " + Take().value;
            if (AtKw(L"READ") || AtKw(L"REPEATABLE"))
                v += L" " + Take().value;
            s->optionValue = v;
            return s;
        }
        // Several options may share one value: SET ANSI_NULLS, ANSI_WARNINGS ON
        while (AcceptOp(L",")) {
            if (!At(TokenKind::Identifier))
                Fail();
            s->option += L"," + Take().value;
        }
        if (At(TokenKind::Identifier) || At(TokenKind::Integer) || At(TokenKind::String) || At(TokenKind::Variable)) {
            s->optionValue = std::wstring(Take().text);
        } else if (AtOp(L"-") && Ahead(1).kind == TokenKind::Integer) {
            Take();
            s->optionValue = L"-" + std::wstring(Take().text);
        } else {
            Fail();
        }
        return s;
    }

    StatementPtr Raiserror()
    {
        auto s = NewStmt(StmtKind::Raiserror, Take().offset);
        bool paren = AcceptOp(L"(");
        do
            s->exprs.push_back(Expression());
        while (AcceptOp(L","));
        if (paren)
            ExpectOp(L")");
        if (AcceptKw(L"WITH")) {
            do
                s->raiserrorOptions.push_back(Name());
            while (AcceptOp(L","));
        }
        return s;
    }

    StatementPtr Exec()
    {
        uint32_t off = Take().offset;
        if (AtOp(L"(")) {
            // EXEC ('dynamic text' + ...)
            Take();
            auto s = NewStmt(StmtKind::ExecString, off);
            s->exprs.push_back(Expression());
            ExpectOp(L")");
            return s;
        }
        auto s = NewStmt(StmtKind::Exec, off);
        if (At(TokenKind::Variable) && Ahead(1).kind == TokenKind::Operator && Ahead(1).text == L"=") {
            s->returnVariable = Take().value;
            Take();
        }
        return ExecBody(std::move(s));
    }

    StatementPtr ExecBody(StatementPtr s)
    {
        s->procedure = ObjectName();
        if (At(TokenKind::End) || AtOp(L";") || StartsStatement())
            return s;
        do {
            ExecArg a;
            if (At(TokenKind::Variable) && Ahead(1).kind == TokenKind::Operator && Ahead(1).text == L"=") {
                a.name = Take().value;
                Take();
            }
            a.value = Expression();
            if (AcceptKw(L"OUTPUT") || AcceptKw(L"OUT"))
                a.output = true;
            s->args.push_back(std::move(a));
        } while (AcceptOp(L","));
        return s;
    }

    // CREATE/ALTER TRIGGER name ON table {AFTER | FOR | INSTEAD OF} events AS
    // statements: the trigger's body runs to the end of the batch.
    StatementPtr TriggerDefinition(StmtKind k, uint32_t off)
    {
        auto s = NewStmt(k, off);
        s->triggers.push_back(ObjectName());
        ExpectKw(L"ON");
        s->target = ObjectName();
        if (AcceptKw(L"INSTEAD")) {
            ExpectKw(L"OF");
            s->insteadOf = true;
        } else if (!AcceptKw(L"AFTER")) {
            ExpectKw(L"FOR");
        }
        do {
            if (AcceptKw(L"INSERT"))
                s->triggerEvents.push_back(L"INSERT");
            else if (AcceptKw(L"UPDATE"))
                s->triggerEvents.push_back(L"UPDATE");
            else if (AcceptKw(L"DELETE"))
                s->triggerEvents.push_back(L"DELETE");
            else
                Fail();
        } while (AcceptOp(L","));
        if (AcceptKw(L"NOT")) {
            ExpectKw(L"FOR");
            ExpectKw(L"REPLICATION");
        }
        ExpectKw(L"AS");
        while (!At(TokenKind::End) && !AtKw(L"GO")) {
            if (AcceptOp(L";"))
                continue;
            s->body.push_back(ParseStatement());
        }
        return s;
    }

    // The names of ENABLE/DISABLE TRIGGER: a list, or ALL (no names).
    void TriggerNames(Statement& s)
    {
        if (AcceptKw(L"ALL"))
            return;
        do
            s.triggers.push_back(ObjectName());
        while (AcceptOp(L","));
    }

    // ALTER TABLE t {ENABLE | DISABLE} TRIGGER {names | ALL}.
    StatementPtr AlterTable()
    {
        uint32_t off = Take().offset;
        Take();
        auto s = NewStmt(StmtKind::EnableTrigger, off);
        s->target = ObjectName();
        if (!AtKw(L"ENABLE") && !AtKw(L"DISABLE"))
            return AlterTableAction(std::move(s));
        if (AcceptKw(L"ENABLE"))
            s->enable = true;
        else
            ExpectKw(L"DISABLE");
        ExpectKw(L"TRIGGER");
        TriggerNames(*s);
        return s;
    }

    StatementPtr Create()
    {
        uint32_t off = Take().offset;
        if (AcceptKw(L"TRIGGER"))
            return TriggerDefinition(StmtKind::CreateTrigger, off);
        if (AcceptKw(L"DATABASE")) {
            // CREATE DATABASE name [COLLATE name]: the collation of the text
            // columns is the engine's own, whatever the text asks for.
            auto s = NewStmt(StmtKind::CreateDatabase, off);
            s->target.parts.push_back(Name());
            if (AcceptKw(L"COLLATE"))
                s->optionValue = Name();
            return s;
        }
        if (AcceptKw(L"TABLE")) {
            auto s = NewStmt(StmtKind::CreateTable, off);
            s->target = ObjectName();
            s->tableColumns = ColumnDefs(s->constraints);
            return s;
        }
        if (AcceptKw(L"VIEW")) {
            auto s = NewStmt(StmtKind::CreateView, off);
            s->target = ObjectName();
            ExpectKw(L"AS");
            s->select = Select();
            return s;
        }
        auto s = NewStmt(StmtKind::CreateIndex, off);
        s->unique = AcceptKw(L"UNIQUE");
        if (AcceptKw(L"CLUSTERED"))
            s->clustered = true;
        else
            AcceptKw(L"NONCLUSTERED");
        ExpectKw(L"INDEX");
        s->indexName = Name();
        ExpectKw(L"ON");
        s->target = ObjectName();
        ExpectOp(L"(");
        do {
            s->columns.push_back(Name());
            AcceptKw(L"ASC") || AcceptKw(L"DESC");
        } while (AcceptOp(L","));
        ExpectOp(L")");
        return s;
    }

    StatementPtr Drop()
    {
        uint32_t off = Take().offset;
        StmtKind k;
        if (AcceptKw(L"TRIGGER")) {
            auto s = NewStmt(StmtKind::DropTrigger, off);
            if (AtKw(L"IF") && Ahead(1).IsKeyword(L"EXISTS")) {
                Take();
                Take();
                s->ifExists = true;
            }
            do
                s->triggers.push_back(ObjectName());
            while (AcceptOp(L","));
            return s;
        }
        if (AtKw(L"PROCEDURE") || AtKw(L"PROC") || AtKw(L"VIEW") || AtKw(L"FUNCTION") || AtKw(L"FULLTEXT") ||
            AtKw(L"DATABASE"))
            return DropOther(off);
        if (AcceptKw(L"TABLE"))
            k = StmtKind::DropTable;
        else if (AcceptKw(L"INDEX"))
            k = StmtKind::DropIndex;
        else
            Fail();
        auto s = NewStmt(k, off);
        if (AtKw(L"IF") && Ahead(1).IsKeyword(L"EXISTS")) {
            Take();
            Take();
            s->ifExists = true;
        }
        s->target = ObjectName();
        if (k == StmtKind::DropIndex && AcceptKw(L"ON")) {
            s->indexName = s->target.Last();
            s->target = ObjectName();
        }
        return s;
    }

    // ---- forms of the database manager and of schema changes -----------

    // USE: the statements after it in the same list (the batch, or the
    // BEGIN..END it stands in) are parsed into its body and their text kept,
    // to be bound once the session is in the new database.
    void UseRest(Statement& use, bool block)
    {
        use.restMarkerBase = m_parameters;
        uint32_t from = use.endOffset;
        while (!At(TokenKind::End) && !(block && AtKw(L"END"))) {
            if (AcceptOp(L";"))
                continue;
            use.body.push_back(ParseStatement());
        }
        uint32_t to = At(TokenKind::End) ? static_cast<uint32_t>(m_text.size()) : Cur().offset;
        if (!use.body.empty() && from <= to && to <= m_text.size()) {
            use.restOffset = from;
            use.rest = std::wstring(m_text.substr(from, to - from));
        }
    }

    bool AcceptIfExists(Statement& s)
    {
        if (!AtKw(L"IF") || !Ahead(1).IsKeyword(L"EXISTS"))
            return false;
        Take();
        Take();
        s.ifExists = true;
        return true;
    }

    // DROP PROCEDURE | VIEW | FUNCTION names, DROP DATABASE name,
    // DROP FULLTEXT INDEX ON table, DROP FULLTEXT CATALOG name.
    StatementPtr DropOther(uint32_t off)
    {
        if (AcceptKw(L"FULLTEXT")) {
            auto s = NewStmt(StmtKind::Ignored, off);
            if (AcceptKw(L"INDEX")) {
                ExpectKw(L"ON");
                s->option = L"DROP FULLTEXT INDEX";
            } else {
                ExpectKw(L"CATALOG");
                s->option = L"DROP FULLTEXT CATALOG";
            }
            s->target = ObjectName();
            return s;
        }
        if (AcceptKw(L"DATABASE")) {
            auto s = NewStmt(StmtKind::DropDatabase, off);
            AcceptIfExists(*s);
            s->target.parts.push_back(Name());
            return s;
        }
        auto s = NewStmt(StmtKind::DropObject, off);
        s->option = AtKw(L"PROC") ? L"PROCEDURE" : Cur().value;
        for (wchar_t& c : s->option)
            c = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c)));
        Take();
        AcceptIfExists(*s);
        do
            s->objects.push_back(ObjectName());
        while (AcceptOp(L","));
        return s;
    }

    // ALTER DATABASE name SET option [=] [value] [, ...] [WITH ROLLBACK
    // IMMEDIATE | ROLLBACK AFTER n | NO_WAIT], or ALTER DATABASE name COLLATE c.
    StatementPtr AlterDatabase()
    {
        auto s = NewStmt(StmtKind::AlterDatabase, Take().offset);
        Take();
        s->target.parts.push_back(Name());
        if (AcceptKw(L"COLLATE")) {
            s->option = L"COLLATE";
            s->optionValue = Name();
            return s;
        }
        ExpectKw(L"SET");
        do {
            if (!At(TokenKind::Identifier))
                Fail();
            std::wstring option = Take().value;
            AcceptOp(L"=");
            std::wstring value;
            if (AtKw(L"ON") || AtKw(L"OFF") || At(TokenKind::Integer) ||
                (AtName() && !StartsStatement() && !AtKw(L"WITH")))
            {
                const Token& v = Take();
                value = v.value.empty() ? std::wstring(v.text) : v.value;
            }
            s->option += (s->option.empty() ? L"" : L",") + option;
            s->optionValue += (s->optionValue.empty() ? L"" : L",") + value;
        } while (AcceptOp(L","));
        if (AtKw(L"WITH") && (Ahead(1).IsKeyword(L"ROLLBACK") || Ahead(1).IsKeyword(L"NO_WAIT"))) {
            Take();
            if (AcceptKw(L"ROLLBACK")) {
                if (AcceptKw(L"AFTER")) {
                    IntegerLiteral();
                    AcceptKw(L"SECONDS");
                } else {
                    ExpectKw(L"IMMEDIATE");
                }
            } else {
                Take();
            }
        }
        return s;
    }

    // BACKUP LOG name WITH NO_LOG | TRUNCATE_ONLY: the server keeps its own
    // log; there is nothing to cut.
    StatementPtr BackupLog()
    {
        auto s = NewStmt(StmtKind::Ignored, Take().offset);
        Take();
        s->option = L"BACKUP LOG";
        s->target.parts.push_back(Name());
        ExpectKw(L"WITH");
        do {
            if (!AtKw(L"NO_LOG") && !AtKw(L"TRUNCATE_ONLY"))
                Fail();
            Take();
        } while (AcceptOp(L","));
        return s;
    }

    std::vector<std::wstring> NameList()
    {
        std::vector<std::wstring> names;
        ExpectOp(L"(");
        do {
            names.push_back(Name());
            AcceptKw(L"ASC") || AcceptKw(L"DESC");
        } while (AcceptOp(L","));
        ExpectOp(L")");
        return names;
    }

    // A column of CREATE TABLE (or a table variable), ALTER TABLE ADD, or
    // ALTER COLUMN (which takes only a type, NULL/NOT NULL and COLLATE). The
    // column's constraints (PRIMARY KEY, UNIQUE, REFERENCES, CHECK) go into
    // `constraints` with the column as their key; its DEFAULT stays with it.
    enum class ColumnUse { Create, Add, Alter };
    ColumnDef ColumnDefinition(ColumnUse use, std::vector<TableConstraint>* constraints = nullptr)
    {
        const bool alter = use == ColumnUse::Alter;
        ColumnDef c;
        c.name = Name();
        if (!alter && AcceptKw(L"AS")) {
            c.computed = Expression();
            return c;
        }
        c.type = ParseType();
        for (;;) {
            std::wstring constraintName;
            const Token& named = Cur();
            if (!alter && AcceptKw(L"CONSTRAINT"))
                constraintName = Name();
            if (AcceptKw(L"NULL")) {
                c.nullable = true;
                c.nullSpecified = true;
            } else if (AtKw(L"NOT") && Ahead(1).IsKeyword(L"NULL")) {
                Take();
                Take();
                c.nullable = false;
                c.nullSpecified = true;
            } else if (constraintName.empty() && AcceptKw(L"COLLATE")) {
                c.collation = Name();
            } else if (!alter && constraintName.empty() && AcceptKw(L"IDENTITY")) {
                c.identity = true;
                if (AcceptOp(L"(")) {
                    c.identitySeed = IntegerLiteral();
                    ExpectOp(L",");
                    c.identityStep = IntegerLiteral();
                    ExpectOp(L")");
                }
                NotForReplication();
            } else if (!alter && constraintName.empty() && AcceptKw(L"ROWGUIDCOL")) {
            } else if (!alter && AcceptKw(L"DEFAULT")) {
                c.defaultValue = Unary();
                c.defaultName = constraintName;
            } else if (!alter && constraints &&
                       (AtKw(L"PRIMARY") || AtKw(L"UNIQUE") || AtKw(L"FOREIGN") || AtKw(L"REFERENCES") || AtKw(L"CHECK"))) {
                TableConstraint k = ConstraintBody(true);
                k.name = constraintName;
                if (k.columns.empty())
                    k.columns.push_back(c.name);
                constraints->push_back(std::move(k));
            } else {
                if (!constraintName.empty())
                    Fail(named);
                break;
            }
        }
        return c;
    }

    // NOT FOR REPLICATION: a replication setting with nothing to do here.
    void NotForReplication()
    {
        if (AtKw(L"NOT") && Ahead(1).IsKeyword(L"FOR")) {
            Take();
            Take();
            ExpectKw(L"REPLICATION");
        }
    }

    // ON DELETE / ON UPDATE of a foreign key.
    std::wstring ReferentialAction()
    {
        if (AcceptKw(L"CASCADE"))
            return L"CASCADE";
        if (AtKw(L"NO") && Ahead(1).IsKeyword(L"ACTION")) {
            Take();
            Take();
            return L"NO ACTION";
        }
        ExpectKw(L"SET");
        if (AcceptKw(L"NULL"))
            return L"SET NULL";
        ExpectKw(L"DEFAULT");
        return L"SET DEFAULT";
    }

    // [CONSTRAINT name] PRIMARY KEY | UNIQUE | FOREIGN KEY | CHECK | DEFAULT.
    TableConstraint Constraint()
    {
        std::wstring name;
        if (AcceptKw(L"CONSTRAINT"))
            name = Name();
        TableConstraint c = ConstraintBody(false);
        c.name = std::move(name);
        return c;
    }

    // A constraint after its name. A column's own constraint (`column`) names
    // no columns of its key, and its FOREIGN KEY words are optional.
    TableConstraint ConstraintBody(bool column)
    {
        TableConstraint c;
        if (AcceptKw(L"PRIMARY") || AtKw(L"UNIQUE")) {
            if (AcceptKw(L"UNIQUE"))
                c.kind = TableConstraint::Unique;
            else
                ExpectKw(L"KEY");
            AcceptKw(L"CLUSTERED") || AcceptKw(L"NONCLUSTERED");
            if (!column || AtOp(L"("))
                c.columns = NameList();
            if (AtKw(L"WITH") && (Ahead(1).IsOp(L"(") || Ahead(1).IsKeyword(L"FILLFACTOR"))) { // index options
                Take();
                if (AcceptKw(L"FILLFACTOR")) {
                    ExpectOp(L"=");
                    IntegerLiteral();
                } else {
                    Take();
                    for (int depth = 1; depth > 0; Take()) {
                        if (At(TokenKind::End))
                            Fail();
                        depth += AtOp(L"(") ? 1 : AtOp(L")") ? -1 : 0;
                    }
                }
            }
            if (AtKw(L"ON") && Ahead(1).kind == TokenKind::Identifier) { // ON [PRIMARY]: the file group
                Take();
                Take();
            }
        } else if (AtKw(L"FOREIGN") || (column && AtKw(L"REFERENCES"))) {
            c.kind = TableConstraint::ForeignKey;
            if (AcceptKw(L"FOREIGN")) {
                ExpectKw(L"KEY");
                if (!column || AtOp(L"("))
                    c.columns = NameList();
            }
            ExpectKw(L"REFERENCES");
            c.references = ObjectName();
            if (AtOp(L"("))
                c.refColumns = NameList();
            while (AtKw(L"ON") && (Ahead(1).IsKeyword(L"DELETE") || Ahead(1).IsKeyword(L"UPDATE"))) {
                Take();
                bool del = Take().IsKeyword(L"DELETE");
                (del ? c.onDelete : c.onUpdate) = ReferentialAction();
            }
            NotForReplication();
        } else if (AcceptKw(L"CHECK")) {
            c.kind = TableConstraint::Check;
            NotForReplication();
            ExpectOp(L"(");
            c.expr = Expression();
            ExpectOp(L")");
        } else if (!column && AcceptKw(L"DEFAULT")) {
            c.kind = TableConstraint::Default;
            c.expr = Unary();
            ExpectKw(L"FOR");
            c.columns.push_back(Name());
        } else {
            Fail();
        }
        return c;
    }

    // ALTER TABLE t [WITH CHECK | WITH NOCHECK] ADD columns and constraints,
    // DROP COLUMN names, DROP [CONSTRAINT] names, ALTER COLUMN definition,
    // [WITH CHECK] {CHECK | NOCHECK} CONSTRAINT {ALL | names}.
    StatementPtr AlterTableAction(StatementPtr s)
    {
        s->kind = StmtKind::AlterTable;
        if (AtKw(L"WITH") && (Ahead(1).IsKeyword(L"CHECK") || Ahead(1).IsKeyword(L"NOCHECK"))) {
            Take();
            s->withNoCheck = Take().IsKeyword(L"NOCHECK");
        }
        if (AcceptKw(L"ADD")) {
            s->alterAction = L"ADD";
            do {
                if (AtKw(L"CONSTRAINT") || AtKw(L"PRIMARY") || AtKw(L"UNIQUE") || AtKw(L"FOREIGN") ||
                    AtKw(L"CHECK") || AtKw(L"DEFAULT"))
                    s->constraints.push_back(Constraint());
                else
                    s->tableColumns.push_back(ColumnDefinition(ColumnUse::Add, &s->constraints));
            } while (AcceptOp(L","));
            return s;
        }
        if (AcceptKw(L"DROP")) {
            bool column = AcceptKw(L"COLUMN");
            if (!column)
                AcceptKw(L"CONSTRAINT");
            s->alterAction = column ? L"DROP COLUMN" : L"DROP CONSTRAINT";
            AcceptIfExists(*s);
            do
                s->columns.push_back(Name());
            while (AcceptOp(L","));
            return s;
        }
        if (AtKw(L"ALTER") && Ahead(1).IsKeyword(L"COLUMN")) {
            Take();
            Take();
            s->alterAction = L"ALTER COLUMN";
            s->tableColumns.push_back(ColumnDefinition(ColumnUse::Alter));
            return s;
        }
        if (AtKw(L"CHECK") || AtKw(L"NOCHECK")) {
            s->alterAction = Take().IsKeyword(L"CHECK") ? L"CHECK" : L"NOCHECK";
            ExpectKw(L"CONSTRAINT");
            if (AcceptKw(L"ALL"))
                return s;
            do
                s->columns.push_back(Name());
            while (AcceptOp(L","));
            return s;
        }
        Fail();
    }

    std::wstring_view m_text;
    int32_t m_parameters = 0;
    int m_depth = 0;
};

} // namespace

bool ParseBatch(std::wstring_view text, Batch& batch, ParseError& error)
{
    std::vector<Token> tokens;
    LexError lexError;
    if (!Tokenize(text, tokens, lexError)) {
        error.message = lexError.message;
        error.offset = lexError.offset;
        error.line = lexError.line;
        error.column = lexError.column;
        return false;
    }
    try {
        Parser p(tokens, text);
        batch = Batch{};
        p.ParseAll(batch);
        return true;
    } catch (const SyntaxError& e) {
        error.message = e.message;
        error.offset = e.offset;
        LocateOffset(text, e.offset, error.line, error.column);
        batch = Batch{};
        return false;
    }
}

std::vector<std::wstring> SplitScript(std::wstring_view script)
{
    std::vector<std::wstring> batches;
    std::wstring current;
    size_t pos = 0;
    while (pos <= script.size()) {
        size_t eol = script.find(L'\n', pos);
        std::wstring_view line = script.substr(pos, eol == std::wstring_view::npos ? std::wstring_view::npos : eol - pos + 1);
        // Trimmed, a separator line is exactly GO (any case).
        size_t b = 0, e = line.size();
        while (b < e && std::iswspace(static_cast<wint_t>(line[b])))
            ++b;
        while (e > b && std::iswspace(static_cast<wint_t>(line[e - 1])))
            --e;
        if (EqualNoCase(line.substr(b, e - b), L"GO")) {
            if (!current.empty())
                batches.push_back(std::move(current));
            current.clear();
        } else {
            current += line;
        }
        if (eol == std::wstring_view::npos)
            break;
        pos = eol + 1;
    }
    bool blank = true;
    for (wchar_t c : current)
        if (!std::iswspace(static_cast<wint_t>(c)))
            blank = false;
    if (!blank)
        batches.push_back(std::move(current));
    return batches;
}

} // namespace tqx::tsql
