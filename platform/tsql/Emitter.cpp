// PostgreSQL SQL of a bound batch (see Emitter.h).

#include "platform/tsql/Emitter.h"

#include <algorithm>
#include <unordered_map>

#include "platform/base/CodePage.h"
#include "platform/tsql/BatchFlow.h"
#include "platform/tsql/Catalog.h"
#include "platform/tsql/Compat.h"
#include "platform/tsql/Lexer.h"
#include "platform/tsql/Trigger.h"

namespace tqx::tsql {

std::string QuoteLiteral(std::wstring_view text)
{
    std::string utf8 = WideToUtf8(text);
    bool backslash = utf8.find('\\') != std::string::npos;
    std::string q = backslash ? "E'" : "'";
    for (char c : utf8) {
        if (c == '\'')
            q += '\'';
        if (c == '\\')
            q += '\\';
        q += c;
    }
    return q + "'";
}

namespace {

struct Failure {
    EmitError error;
};

[[noreturn]] void Fail(std::wstring message, uint32_t offset, int32_t number = 102)
{
    throw Failure{EmitError{number, std::move(message), offset}};
}

std::string Collated(const std::string& sql)
{
    return sql + " COLLATE " + kPolishCollation;
}

// SQL Server's date part names and abbreviations.
std::string DatePart(const Expr& e)
{
    std::wstring n = e.kind == ExprKind::Column ? FoldName(e.name.Last())
                     : e.kind == ExprKind::String ? FoldName(e.text) : std::wstring();
    struct Part {
        const wchar_t* names[4];
        const char* part;
    };
    static const Part kParts[] = {
        {{L"year", L"yy", L"yyyy", nullptr}, "year"},
        {{L"quarter", L"qq", L"q", nullptr}, "quarter"},
        {{L"month", L"mm", L"m", nullptr}, "month"},
        {{L"dayofyear", L"dy", L"y", nullptr}, "dayofyear"},
        {{L"day", L"dd", L"d", nullptr}, "day"},
        {{L"week", L"wk", L"ww", nullptr}, "week"},
        {{L"iso_week", L"isowk", L"isoww", nullptr}, "isoweek"},
        {{L"weekday", L"dw", L"w", nullptr}, "weekday"},
        {{L"hour", L"hh", nullptr, nullptr}, "hour"},
        {{L"minute", L"mi", L"n", nullptr}, "minute"},
        {{L"second", L"ss", L"s", nullptr}, "second"},
        {{L"millisecond", L"ms", nullptr, nullptr}, "millisecond"},
    };
    for (const Part& p : kParts)
        for (const wchar_t* name : p.names)
            if (name && n == name)
                return p.part;
    Fail(L"'" + (e.kind == ExprKind::Column ? e.name.Last() : e.text) + L"' is not a recognized datepart option.",
         e.offset, 155);
}

bool IsTempName(const std::wstring& name)
{
    return !name.empty() && name[0] == L'#' && (name.size() < 2 || name[1] != L'#');
}

class Emitter {
public:
    Emitter(const BoundBatch& bound, Translation& out) : m_b(bound), m_out(out) {}

    void EmitBatch(const Batch& batch)
    {
        for (const StatementPtr& s : batch.statements)
            Statement_(*s);
    }

private:
    const BoundBatch& m_b;
    Translation& m_out;
    Step* m_step = nullptr;
    const Expr* m_identityItem = nullptr; // IDENTITY() of the SELECT ... INTO being emitted

    // ---- parameters ----------------------------------------------------
    std::string Param(ParamSource src)
    {
        auto& ps = m_step->params;
        for (size_t i = 0; i < ps.size(); ++i)
            if (ps[i].kind == src.kind && ps[i].marker == src.marker && ps[i].name == src.name)
                return "$" + std::to_string(i + 1);
        ps.push_back(std::move(src));
        return "$" + std::to_string(ps.size());
    }

    std::string System(const wchar_t* name, const char* cast)
    {
        ParamSource p;
        p.kind = ParamSource::Kind::System;
        p.name = name;
        return Param(p) + "::" + cast;
    }

    TypeInfo T(const Expr& e) const { return m_b.TypeOf(&e); }

    // ---- conversions ---------------------------------------------------
    static bool IsIntLiteral(const Expr& e, long long& v)
    {
        if (e.kind == ExprKind::Integer && e.text.size() < 18) {
            v = std::stoll(e.text);
            return true;
        }
        if (e.kind == ExprKind::Unary && e.text == L"-" && e.args[0]->kind == ExprKind::Integer &&
            e.args[0]->text.size() < 18) {
            v = -std::stoll(e.args[0]->text);
            return true;
        }
        return false;
    }

    // `sql` (the emitted form of `e`, of type `from`) as a value of type `to`.
    std::string Coerce(const Expr* e, const std::string& sql, const TypeInfo& from, const TypeInfo& to)
    {
        if (e && e->kind == ExprKind::Parameter && (to.type == SqlType::DateTime || to.type == SqlType::SmallDateTime))
            return DateCast(sql, TypeInfo{SqlType::VarChar}, to); // a marker's date keeps what the type keeps
        if (to.type == SqlType::Unknown || from.type == to.type)
            return sql;
        if (e && (e->kind == ExprKind::Null || e->kind == ExprKind::Parameter || e->kind == ExprKind::Default))
            return sql;
        if (to.type == SqlType::Bit) {
            long long v;
            if (e && IsIntLiteral(*e, v))
                return v ? "true" : "false";
            if (IsNumericType(from.type))
                return "((" + sql + ") <> 0)";
            if (IsStringType(from.type))
                return "CAST(" + sql + " AS boolean)";
            return sql;
        }
        if (from.type == SqlType::Bit) {
            if (IsNumericType(to.type))
                return "(" + sql + ")::integer";
            if (IsStringType(to.type))
                return "(" + sql + ")::integer::text";
            return sql;
        }
        if (from.type == SqlType::Unknown)
            return sql;
        if (IsDateType(to.type) && (IsStringType(from.type) || IsDateType(from.type) || IsNumericType(from.type)))
            return DateCast(sql, from, to);
        bool fromString = IsStringType(from.type), toString = IsStringType(to.type);
        if (fromString && toString)
            return sql;
        if (fromString && (to.type == SqlType::Money || to.type == SqlType::SmallMoney))
            return MoneyFromText(sql, to);
        if (fromString && IsIntegerType(to.type))
            return IntegerCast(nullptr, "CAST(" + sql + " AS bigint)", TypeInfo{SqlType::BigInt}, to);
        if (fromString && (IsNumericType(to.type) || to.type == SqlType::UniqueIdentifier))
            return "CAST(" + sql + " AS " + PgCastType(to) + ")";
        if (toString)
            return "CAST(" + sql + " AS text)";
        if (IsIntegerType(to.type) && IsNumericType(from.type))
            return IntegerCast(e, sql, from, to);
        if (IsNumericType(to.type) && IsNumericType(from.type))
            return sql;
        return "CAST(" + sql + " AS " + PgCastType(to) + ")";
    }

    // A value of type `to` (datetime, smalldatetime, date) from text, another
    // date type or a number (days since 1900-01-01). datetime keeps 1/300 of
    // a second and smalldatetime the minute, rounded as SQL Server rounds
    // them, and both refuse what lies outside their range (242; `overflow`
    // gives another number, 517 for DATEADD).
    static std::string DateCast(const std::string& sql, const TypeInfo& from, const TypeInfo& to, int overflow = 0)
    {
        std::string x = sql;
        if (IsNumericType(from.type))
            x = "(timestamp '1900-01-01' + (" + x + ") * interval '1 day')";
        else if (!IsDateType(from.type))
            x = "CAST(" + x + " AS timestamp)";
        if (from.type == to.type && !overflow)
            return sql;
        if (to.type == SqlType::Date)
            return "CAST(" + x + " AS date)";
        if (from.type == SqlType::Date && !overflow)
            return "CAST(" + x + " AS " + PgCastType(to) + ")";
        std::string fn = to.type == SqlType::SmallDateTime ? "tqx_smalldatetime(" : "tqx_datetime(";
        return fn + x + (overflow ? ", " + std::to_string(overflow) : std::string()) + ")";
    }

    // Whether an integer constant fits an integer type.
    static bool Fits(long long v, SqlType t)
    {
        switch (t) {
        case SqlType::Bit: return true;
        case SqlType::TinyInt: return v >= 0 && v <= 255;
        case SqlType::SmallInt: return v >= -32768 && v <= 32767;
        case SqlType::Int: return v >= -2147483648LL && v <= 2147483647LL;
        default: return true;
        }
    }

    // An integer of type `to` from `sql` of the numeric type `from`: money
    // rounds to the nearest unit, decimal and float lose their fraction, and
    // tinyint and smallint refuse a value they cannot hold (220); int and
    // bigint have the server's own range check. `exact`: the result is of
    // `to`'s PostgreSQL type even where the value needs no change.
    std::string IntegerCast(const Expr* e, const std::string& sql, const TypeInfo& from, const TypeInfo& to,
                            bool exact = false)
    {
        long long v;
        if (e && IsIntLiteral(*e, v) && Fits(v, to.type))
            return exact ? "CAST(" + sql + " AS " + PgCastType(to) + ")" : sql;
        bool narrows = (to.type == SqlType::TinyInt && from.type != SqlType::TinyInt && from.type != SqlType::Bit) ||
                       (to.type == SqlType::SmallInt && from.type != SqlType::SmallInt && from.type != SqlType::TinyInt &&
                        from.type != SqlType::Bit);
        std::string x = sql;
        bool integral = IsIntegerType(from.type);
        if (from.type == SqlType::Numeric || from.type == SqlType::Float || from.type == SqlType::Real)
            x = "trunc(" + x + ")";
        else if (from.type == SqlType::Money || from.type == SqlType::SmallMoney)
            x = "round(" + x + ")";
        if (narrows)
            return std::string(to.type == SqlType::TinyInt ? "tqx_tinyint(" : "tqx_smallint(") +
                   (integral ? x : "CAST(" + x + " AS bigint)") + ")";
        if (!exact && integral && (from.type == to.type || TypePrecedence(from.type) < TypePrecedence(to.type)))
            return x;
        return "CAST(" + x + " AS " + PgCastType(to) + ")";
    }

    // Text as money: SQL Server takes a currency symbol, a sign before or
    // after it and commas anywhere ('$1,234.50', '-$2').
    static std::string MoneyFromText(const std::string& sql, const TypeInfo& to)
    {
        return "CAST(tqx_money(" + sql + ") AS " + PgCastType(to) + ")";
    }

    // A value assigned to a variable of type `to` (DECLARE, SET, SELECT @v =):
    // converted, and cut to the variable's length.
    std::string Assigned(const Expr* e, const std::string& sql, const TypeInfo& from, const TypeInfo& to)
    {
        std::string x = Coerce(e, sql, from, to);
        if (IsStringType(to.type) && to.size > 0 && !(e && e->kind == ExprKind::Null))
            return "CAST(" + x + " AS " + PgCastType(to) + ")";
        return x;
    }

    std::string AsString(const Expr& e)
    {
        TypeInfo t = T(e);
        std::string s = Expr_(e);
        // char(n) keeps its blanks (PostgreSQL drops them on the way to text).
        if ((t.type == SqlType::Char || t.type == SqlType::NChar) && t.size > 0)
            return "rpad(" + s + ", " + std::to_string(t.size) + ")";
        if (IsStringType(t.type) || t.type == SqlType::Unknown)
            return s;
        if (t.type == SqlType::Bit)
            return "(" + s + ")::integer::text";
        return "CAST(" + s + " AS text)";
    }

    std::string AsDate(const Expr& e)
    {
        TypeInfo t = T(e);
        std::string s = Expr_(e);
        if (IsDateType(t.type))
            return s;
        return DateCast(s, t, TypeInfo{SqlType::DateTime});
    }

    // ---- expressions ---------------------------------------------------
    std::string Expr_(const Expr& e)
    {
        std::string sql = ExprSql(e);
        if (!m_groupKeys.empty() && m_aggregates == 0)
            if (auto key = m_groupKeys.find(sql); key != m_groupKeys.end())
                return key->second;
        return sql;
    }

    std::string ExprSql(const Expr& e)
    {
        switch (e.kind) {
        case ExprKind::Null: return "NULL";
        case ExprKind::Integer:
            // Beyond int a constant is decimal, not bigint: 3000000000 / 8 is no integer division.
            if (T(e).type == SqlType::Numeric)
                return "CAST(" + WideToUtf8(e.text) + " AS " + PgCastType(T(e)) + ")";
            return WideToUtf8(e.text);
        case ExprKind::Decimal: {
            std::string s = WideToUtf8(e.text);
            if (!s.empty() && s[0] == '.')
                s = "0" + s;
            if (!s.empty() && s.back() == '.')
                s += "0";
            return s;
        }
        case ExprKind::Float: return "CAST(" + QuoteLiteral(e.text) + " AS double precision)";
        case ExprKind::Money: {
            std::wstring digits;
            for (wchar_t c : e.text)
                if (iswdigit(c) || c == L'.' || c == L'-')
                    digits += c;
            return "CAST(" + QuoteLiteral(digits) + " AS numeric(19,4))";
        }
        case ExprKind::String: case ExprKind::NString:
            if (e.text.find(L'\0') != std::wstring::npos)
                Fail(L"A string literal holds a NUL character.", e.offset);
            return QuoteLiteral(e.text);
        case ExprKind::Hex: {
            std::wstring hex = e.text.size() > 2 ? e.text.substr(2) : std::wstring();
            if (hex.size() % 2)
                hex = L"0" + hex;
            return "decode(" + QuoteLiteral(hex) + ", 'hex')";
        }
        case ExprKind::Default: return "DEFAULT";
        case ExprKind::Column: case ExprKind::Star: {
            const BoundExpr* b = m_b.Of(&e);
            if (!b || b->sql.empty())
                Fail(L"Invalid column name '" + (e.name.Empty() ? std::wstring(L"*") : e.name.Last()) + L"'.", e.offset, 207);
            return b->sql;
        }
        case ExprKind::Variable: {
            ParamSource p;
            p.kind = ParamSource::Kind::Variable;
            p.name = FoldName(e.text);
            return Param(p) + "::" + PgCastType(T(e));
        }
        case ExprKind::SystemVariable: {
            std::wstring n = FoldName(e.text);
            if (n == L"@@spid") return "pg_backend_pid()";
            if (n == L"@@trancount") return System(L"TRANCOUNT", "integer");
            if (n == L"@@rowcount") return System(L"ROWCOUNT", "integer");
            if (n == L"@@version") return "version()";
            if (n == L"@@servername") return "inet_server_addr()::text";
            if (n == L"@@language") return "'us_english'";
            if (n == L"@@datefirst") return System(L"DATEFIRST", "smallint");
            if (n == L"@@error") return System(L"ERROR", "integer");
            if (n == L"@@fetch_status") return System(L"FETCH_STATUS", "integer");
            if (n == L"@@identity") return System(L"IDENTITY", "numeric(38,0)");
            return "NULL";
        }
        case ExprKind::Parameter: {
            ParamSource p;
            p.kind = ParamSource::Kind::Marker;
            p.marker = e.index;
            return Param(p);
        }
        case ExprKind::Unary: {
            if (e.text == L"NOT")
                return "(NOT " + Expr_(*e.args[0]) + ")";
            std::string inner = Expr_(*e.args[0]);
            if (T(*e.args[0]).type == SqlType::Bit)
                inner = "(" + inner + ")::integer";
            if (e.text == L"+")
                return inner;
            return "(" + WideToUtf8(e.text) + inner + ")";
        }
        case ExprKind::Binary: return Binary(e);
        case ExprKind::IsNull:
            return "(" + Expr_(*e.args[0]) + (e.negated ? " IS NOT NULL)" : " IS NULL)");
        case ExprKind::Between: {
            const Expr& v = *e.args[0];
            std::string x = Expr_(v);
            TypeInfo tv = T(v);
            std::string lo = Side(*e.args[1], tv);
            std::string hi = Side(*e.args[2], tv);
            if (IsStringType(tv.type)) // trailing blanks do not count
                return "(" + StringSide(v, true) + (e.negated ? " NOT" : "") + " BETWEEN (" +
                       Collated(StringSide(*e.args[1], true)) + ") AND (" + Collated(StringSide(*e.args[2], true)) + "))";
            return "(" + x + (e.negated ? " NOT" : "") + " BETWEEN " + lo + " AND " + hi + ")";
        }
        case ExprKind::InList: {
            const Expr& v = *e.args[0];
            TypeInfo tv = T(v);
            bool str = IsStringType(tv.type);
            std::string s = "(" + (str ? Collated(StringSide(v, true)) : Expr_(v)) + (e.negated ? " NOT IN (" : " IN (");
            for (size_t i = 1; i < e.args.size(); ++i) {
                if (i > 1)
                    s += ", ";
                s += str ? StringSide(*e.args[i], true) : Side(*e.args[i], tv);
            }
            return s + "))";
        }
        case ExprKind::InSelect: case ExprKind::Quantified: {
            std::string op = e.kind == ExprKind::InSelect ? (e.negated ? " NOT IN (" : " IN (")
                                                          : " " + CompareOp(e.text) + " " +
                                                                WideToUtf8(FoldName(e.quantifier)) + " (";
            const auto& columns = m_b.columns.at(e.select.get());
            if (IsStringType(T(*e.args[0]).type) && columns.size() == 1 && IsStringType(columns[0].type.type))
                // Trailing blanks do not count on either side.
                return "(" + Collated(StringSide(*e.args[0], true)) + op + "SELECT rtrim(tqx_in.c) FROM (" +
                       Select(*e.select) + ") AS tqx_in (c)))";
            return "(" + Expr_(*e.args[0]) + op + Select(*e.select) + "))";
        }
        case ExprKind::Like: return Like(e);
        case ExprKind::Exists: return "(EXISTS (" + Select(*e.select) + "))";
        case ExprKind::Subquery: return "(" + Select(*e.select) + ")";
        case ExprKind::Case: {
            TypeInfo rt = T(e);
            std::string s = "CASE";
            size_t i = 0;
            TypeInfo operandType;
            bool strings = false; // CASE x WHEN 'a': trailing blanks do not count
            if (e.hasCaseOperand) {
                operandType = T(*e.args[0]);
                strings = IsStringType(operandType.type);
                s += " " + (strings ? Collated(StringSide(*e.args[0], true)) : Expr_(*e.args[0]));
                i = 1;
            }
            size_t end = e.args.size() - (e.hasElse ? 1 : 0);
            // A money CASE stays money when a branch is an integer (THEN 0
            // ELSE ob_WartMag END), as SQL Server types it.
            auto branch = [&](const Expr& b) {
                std::string x = Coerce(&b, Expr_(b), T(b), rt);
                if ((rt.type == SqlType::Money || rt.type == SqlType::SmallMoney) && IsIntegerType(T(b).type) &&
                    T(b).type != SqlType::Bit)
                    x = "CAST(" + x + " AS " + PgCastType(rt) + ")";
                return x;
            };
            for (; i + 1 < end; i += 2) {
                s += " WHEN " + (strings && IsStringType(T(*e.args[i]).type) ? StringSide(*e.args[i], true)
                                 : e.hasCaseOperand                         ? Side(*e.args[i], operandType)
                                                                            : Expr_(*e.args[i]));
                s += " THEN " + branch(*e.args[i + 1]);
            }
            if (e.hasElse)
                s += " ELSE " + branch(*e.args.back());
            return s + " END";
        }
        case ExprKind::Cast: case ExprKind::Convert: return Convert(e);
        case ExprKind::Function: return Function(e);
        }
        return "NULL";
    }

    static std::string CompareOp(const std::wstring& op)
    {
        if (op == L"!=") return "<>";
        if (op == L"!<") return ">=";
        if (op == L"!>") return "<=";
        return WideToUtf8(op);
    }

    // An operand compared with something of type `other`.
    std::string Side(const Expr& e, const TypeInfo& other)
    {
        TypeInfo t = T(e);
        std::string s = Expr_(e);
        if (other.type == SqlType::Bit && t.type != SqlType::Bit) {
            long long v;
            if (IsIntLiteral(e, v))
                return v ? "true" : "false";
        }
        if (IsDateType(other.type) && IsStringType(t.type))
            return DateCast(s, t, other); // the text as a value of the other side's type
        if (e.kind == ExprKind::Parameter && (other.type == SqlType::DateTime || other.type == SqlType::SmallDateTime))
            return DateCast(s, TypeInfo{SqlType::VarChar}, other);
        if (IsNumericType(other.type) && other.type != SqlType::Bit && IsStringType(t.type) &&
            e.kind != ExprKind::String && e.kind != ExprKind::NString)
            return "CAST(" + s + " AS " + PgCastType(other) + ")";
        if (t.type == SqlType::Bit && other.type != SqlType::Bit && IsNumericType(other.type))
            return "(" + s + ")::integer";
        return s;
    }

    // A string operand of an equality: trailing blanks do not count.
    std::string StringSide(const Expr& e, bool equality)
    {
        TypeInfo t = T(e);
        if (e.kind == ExprKind::String || e.kind == ExprKind::NString) {
            if (!equality)
                return Expr_(e);
            std::wstring v = e.text;
            while (!v.empty() && v.back() == L' ')
                v.pop_back();
            return QuoteLiteral(v);
        }
        std::string s = Expr_(e);
        if (!equality || t.type == SqlType::Char || t.type == SqlType::NChar)
            return s;
        return "rtrim(" + s + ")";
    }

    std::string Binary(const Expr& e)
    {
        const std::wstring& op = e.text;
        const Expr& l = *e.args[0];
        const Expr& r = *e.args[1];
        if (op == L"AND" || op == L"OR") {
            std::string a = Expr_(l);
            std::string b = Expr_(r);
            return "(" + a + " " + WideToUtf8(op) + " " + b + ")";
        }
        TypeInfo tl = T(l), tr = T(r);
        if (op == L"=" || op == L"<>" || op == L"!=" || op == L"<" || op == L">" || op == L"<=" || op == L">=" ||
            op == L"!<" || op == L"!>") {
            bool sl = IsStringType(tl.type) || (tl.type == SqlType::Unknown && IsStringType(tr.type));
            bool sr = IsStringType(tr.type) || (tr.type == SqlType::Unknown && IsStringType(tl.type));
            if (sl && sr) {
                // Trailing blanks count in no comparison: 'a ' = 'a', and 'a ' > 'a' is false.
                std::string a = StringSide(l, true);
                std::string b = StringSide(r, true);
                return "(" + a + " " + CompareOp(op) + " " + Collated(b) + ")";
            }
            // bit = 1: the literal becomes a boolean; bit = some number: the bit becomes a number.
            long long v;
            if (tl.type == SqlType::Bit && tr.type != SqlType::Bit && IsIntLiteral(r, v)) {
                std::string a = Expr_(l);
                return "(" + a + " " + CompareOp(op) + (v ? " true)" : " false)");
            }
            if (tr.type == SqlType::Bit && tl.type != SqlType::Bit && IsIntLiteral(l, v)) {
                std::string b = Expr_(r);
                return std::string(v ? "(true " : "(false ") + CompareOp(op) + " " + b + ")";
            }
            std::string a = Side(l, tr);
            std::string b = Side(r, tl);
            return "(" + a + " " + CompareOp(op) + " " + b + ")";
        }
        TypeInfo rt = T(e);
        if (op == L"&" || op == L"|" || op == L"^") {
            // A binary constant meets an integer as the number it spells (status & 0x100000).
            auto operand = [&](const Expr& x, const TypeInfo& t) {
                if (x.kind == ExprKind::Hex && x.text.size() > 2 && x.text.size() <= 17)
                    return std::to_string(std::stoll(WideToUtf8(x.text.substr(2)), nullptr, 16));
                return Coerce(&x, Expr_(x), t, rt);
            };
            std::string a = operand(l, tl);
            std::string b = operand(r, tr);
            return "(" + a + (op == L"^" ? " # " : " " + WideToUtf8(op) + " ") + b + ")";
        }
        if (op == L"+" && IsStringType(rt.type)) {
            std::string a = AsString(l);
            std::string b = AsString(r);
            return "(" + a + " || " + b + ")";
        }
        if (IsDateType(rt.type)) {
            // datetime +/- a number of days
            const Expr& d = IsDateType(tl.type) ? l : r;
            const Expr& n = IsDateType(tl.type) ? r : l;
            if (IsDateType(T(n).type))
                return "(" + Expr_(l) + " " + WideToUtf8(op) + " " + Expr_(r) + ")";
            std::string sql = "(" + Expr_(d) + " " + WideToUtf8(op) + " (" + Expr_(n) + ") * interval '1 day')";
            return DateCast(sql, TypeInfo{SqlType::DateTime}, rt, 517);
        }
        std::string a = Coerce(&l, Expr_(l), tl, rt);
        std::string b = Coerce(&r, Expr_(r), tr, rt);
        if (op == L"/" && rt.type == SqlType::Numeric) {
            // The quotient to its scale, the rest cut off as SQL Server does:
            // the dividend carries one digit more, so that PostgreSQL works out
            // enough of them.
            std::string scale = std::to_string(rt.scale);
            return "CAST(trunc(round(" + a + ", " + std::to_string(rt.scale + 1) + ") / " + b + ", " + scale + ") AS " +
                   PgCastType(rt) + ")";
        }
        std::string sql = "(" + a + " " + WideToUtf8(op) + " " + b + ")";
        if ((op == L"/" || op == L"*") && (rt.type == SqlType::Numeric || rt.type == SqlType::Money))
            return "CAST(" + sql + " AS " + PgCastType(rt) + ")";
        if (op == L"/" && IsIntegerType(rt.type) && (IsStringType(tl.type) || IsStringType(tr.type)))
            return "trunc" + sql;
        return sql;
    }

    // LIKE under Polish_CI_AS: ILIKE under the deterministic ICU collation.
    // T-SQL's [...] classes become a regular expression.
    std::string Like(const Expr& e)
    {
        std::string value = AsString(*e.args[0]);
        const Expr& p = *e.args[1];
        // Trailing blanks of the value do not count when no argument is
        // Unicode (they do in the pattern); Unicode LIKE keeps them all.
        // (A pattern ending in % matches them anyway.)
        bool unicode = false;
        for (const ExprPtr& a : e.args)
            unicode = unicode || IsUnicodeType(T(*a).type) || a->kind == ExprKind::NString;
        bool openEnd = p.kind == ExprKind::String && !p.text.empty() && p.text.back() == L'%';
        if (!unicode && !openEnd)
            value = "rtrim(" + value + ")";
        std::string collate = std::string(" COLLATE \"") + kPolishLikeCollation + "\"";
        if ((p.kind == ExprKind::String || p.kind == ExprKind::NString) && e.args.size() == 2) {
            const std::wstring& pat = p.text;
            if (pat.find(L'[') != std::wstring::npos) {
                std::wstring re = L"^";
                for (size_t i = 0; i < pat.size(); ++i) {
                    wchar_t c = pat[i];
                    if (c == L'%') {
                        re += L".*";
                    } else if (c == L'_') {
                        re += L".";
                    } else if (c == L'[') {
                        size_t close = pat.find(L']', i + 1);
                        if (close == std::wstring::npos) {
                            re += L"\\[";
                            continue;
                        }
                        std::wstring cls = pat.substr(i + 1, close - i - 1);
                        std::wstring out = L"[";
                        for (size_t k = 0; k < cls.size(); ++k) {
                            wchar_t cc = cls[k];
                            if (k == 0 && cc == L'^')
                                out += L'^';
                            else if (cc == L'\\' || cc == L']' || cc == L'[')
                                out += std::wstring(L"\\") + cc;
                            else
                                out += cc;
                        }
                        re += out + L"]";
                        i = close;
                    } else if (std::wstring(L".^$*+?(){}|\\]").find(c) != std::wstring::npos) {
                        re += L'\\';
                        re += c;
                    } else {
                        re += c;
                    }
                }
                re += L"$";
                return "(" + value + collate + (e.negated ? " !~* " : " ~* ") + QuoteLiteral(re) + ")";
            }
            // PostgreSQL's LIKE escapes with a backslash; T-SQL's has none.
            std::wstring escaped;
            for (wchar_t c : pat) {
                if (c == L'\\')
                    escaped += L'\\';
                escaped += c;
            }
            return "(" + value + collate + (e.negated ? " NOT ILIKE " : " ILIKE ") + QuoteLiteral(escaped) + ")";
        }
        std::string pattern = AsString(p);
        if (e.args.size() > 2)
            return "(" + value + collate + (e.negated ? " NOT ILIKE " : " ILIKE ") + pattern + " ESCAPE " +
                   AsString(*e.args[2]) + ")";
        return "(" + value + collate + (e.negated ? " NOT ILIKE " : " ILIKE ") + "replace(" + pattern +
               ", E'\\\\', E'\\\\\\\\'))";
    }

    // ---- CAST and CONVERT ----------------------------------------------
    std::string Convert(const Expr& e)
    {
        TypeInfo to = T(e);
        const Expr& v = *e.args[0];
        TypeInfo from = T(v);
        int style = -1;
        if (e.kind == ExprKind::Convert && e.args.size() > 1) {
            long long s;
            if (!IsIntLiteral(*e.args[1], s))
                Fail(L"CONVERT needs a constant style.", e.args[1]->offset);
            style = static_cast<int>(s);
        }
        std::string x = Expr_(v);
        if (IsStringType(to.type)) {
            std::string text;
            if (IsDateType(from.type))
                text = DateToText(x, style);
            else if (from.type == SqlType::Money || from.type == SqlType::SmallMoney)
                text = style == 2 ? "CAST(" + x + " AS text)"
                       : style == 1 ? "to_char(" + x + ", 'FM999,999,999,999,990.00')"
                                    : "CAST(round(" + x + ", 2) AS text)";
            else if (from.type == SqlType::Bit)
                text = "(" + x + ")::integer::text";
            else if (IsStringType(from.type) && (IsDateType(from.type) || style < 0))
                text = x;
            else
                text = "CAST(" + x + " AS text)";
            if (to.size > 0)
                return "CAST(" + text + " AS varchar(" + std::to_string(to.size) + "))";
            return text;
        }
        if (IsDateType(to.type) && (IsStringType(from.type) || from.type == SqlType::Unknown))
            return DateCast(TextToDate(x, style), TypeInfo{SqlType::DateTime}, to, 242);
        if (to.type == SqlType::Bit) {
            long long n;
            if (IsIntLiteral(v, n))
                return n ? "true" : "false";
            if (IsNumericType(from.type) && from.type != SqlType::Bit)
                return "((" + x + ") <> 0)";
            return "CAST(" + x + " AS boolean)";
        }
        if ((to.type == SqlType::Money || to.type == SqlType::SmallMoney) &&
            (IsStringType(from.type) || from.type == SqlType::Unknown))
            return MoneyFromText(x, to);
        if (from.type == SqlType::Bit)
            x = "(" + x + ")::integer";
        if (IsIntegerType(to.type) && IsNumericType(from.type))
            return IntegerCast(&v, x, from.type == SqlType::Bit ? TypeInfo{SqlType::Int} : from, to, true);
        if (IsIntegerType(to.type) && (IsStringType(from.type) || from.type == SqlType::Unknown))
            return IntegerCast(nullptr, "CAST(" + x + " AS bigint)", TypeInfo{SqlType::BigInt}, to, true);
        if (IsNumericType(to.type) && IsDateType(from.type)) {
            // A date as a number: days since 1900-01-01.
            return "CAST(extract(epoch from (" + x + " - timestamp '1900-01-01')) / 86400 AS " + PgCastType(to) + ")";
        }
        if (IsDateType(to.type) && (IsNumericType(from.type) || IsDateType(from.type)))
            return DateCast(x, from, to);
        return "CAST(" + x + " AS " + PgCastType(to) + ")";
    }

    static std::string DateToText(const std::string& d, int style)
    {
        auto fmt = [&](const char* f) { return "to_char(" + d + ", '" + f + "')"; };
        switch (style) {
        case 1: return fmt("MM/DD/YY");
        case 2: return fmt("YY.MM.DD");
        case 3: return fmt("DD/MM/YY");
        case 4: return fmt("DD.MM.YY");
        case 5: return fmt("DD-MM-YY");
        case 8: case 108: return fmt("HH24:MI:SS");
        case 10: return fmt("MM-DD-YY");
        case 11: return fmt("YY/MM/DD");
        case 12: return fmt("YYMMDD");
        case 23: return fmt("YYYY-MM-DD");
        case 101: return fmt("MM/DD/YYYY");
        case 102: return fmt("YYYY.MM.DD");
        case 103: return fmt("DD/MM/YYYY");
        case 104: return fmt("DD.MM.YYYY");
        case 105: return fmt("DD-MM-YYYY");
        case 110: return fmt("MM-DD-YYYY");
        case 111: return fmt("YYYY/MM/DD");
        case 112: return fmt("YYYYMMDD");
        case 120: case 20: return fmt("YYYY-MM-DD HH24:MI:SS");
        case 121: case 21: return fmt("YYYY-MM-DD HH24:MI:SS.MS");
        case 126: case 127:
            // Milliseconds only when there are any.
            return "(" + fmt("YYYY-MM-DD\"T\"HH24:MI:SS") + " || CASE WHEN extract(milliseconds from " + d +
                   ")::numeric % 1000 <> 0 THEN " + fmt(".MS") + " ELSE '' END)";
        default:
            // Style 0/100: "Jan  1 2024 12:00AM".
            return "(" + fmt("Mon") + " || ' ' || lpad(" + fmt("FMDD") + ", 2) || ' ' || " + fmt("YYYY") +
                   " || ' ' || lpad(" + fmt("FMHH12:MI") + ", 5) || " + fmt("AM") + ")";
        }
    }

    static std::string TextToDate(const std::string& s, int style)
    {
        switch (style) {
        case 103: case 104: case 105: case 3: case 4: case 5:
            return "to_timestamp(" + s + ", " + (style < 100 ? "'DD.MM.YY HH24:MI:SS'" : "'DD.MM.YYYY HH24:MI:SS'") +
                   ")::timestamp";
        case 101: case 110: case 1: case 10:
            return "to_timestamp(" + s + ", " + (style < 100 ? "'MM.DD.YY HH24:MI:SS'" : "'MM.DD.YYYY HH24:MI:SS'") +
                   ")::timestamp";
        case 102: case 111: case 2: case 11:
            return "CAST(translate(" + s + ", './', '--') AS timestamp)";
        default:
            return "CAST(" + s + " AS timestamp)";
        }
    }

    // ---- functions -----------------------------------------------------
    // DATALENGTH: the bytes SQL Server stores: one per character of text
    // in its one-byte code page, two per UTF-16 unit of Unicode text (char(n)
    // with its blanks), the fixed sizes of the other types.
    std::string DataLength(const Expr& arg)
    {
        TypeInfo t = T(arg);
        if (IsStringType(t.type) || t.type == SqlType::Unknown) {
            std::string x = AsString(arg);
            if (!IsUnicodeType(t.type))
                return "length(" + x + ")";
            return "(2 * (length(" + x + ") + regexp_count(" + x + " COLLATE \"C\", '[\\U00010000-\\U0010FFFF]')))";
        }
        if (IsBinaryType(t.type))
            return "octet_length(" + Expr_(arg) + ")";
        int bytes = 0;
        switch (t.type) {
        case SqlType::Bit: case SqlType::TinyInt: bytes = 1; break;
        case SqlType::SmallInt: bytes = 2; break;
        case SqlType::Int: case SqlType::Real: case SqlType::SmallMoney: case SqlType::SmallDateTime: bytes = 4; break;
        case SqlType::BigInt: case SqlType::Float: case SqlType::Money: case SqlType::DateTime: bytes = 8; break;
        case SqlType::Date: bytes = 3; break;
        case SqlType::UniqueIdentifier: bytes = 16; break;
        case SqlType::Numeric: {
            int p = t.precision ? t.precision : 18;
            bytes = p <= 9 ? 5 : p <= 19 ? 9 : p <= 28 ? 13 : 17;
            break;
        }
        default: return "octet_length(" + AsString(arg) + ")";
        }
        return "CASE WHEN " + Expr_(arg) + " IS NULL THEN NULL ELSE " + std::to_string(bytes) + " END";
    }

    // The date part of DATEADD and DATEDIFF, which take no ISO week.
    static std::string DateArithmeticPart(const Expr& e, const wchar_t* function)
    {
        std::string part = DatePart(e);
        if (part == "isoweek")
            Fail(L"The datepart iso_week is not supported by date function " + std::wstring(function) +
                     L" for data type datetime.", e.offset, 9810);
        return part;
    }

    std::string Args(const Expr& e, size_t from = 0)
    {
        std::string s;
        for (size_t i = from; i < e.args.size(); ++i) {
            if (i > from)
                s += ", ";
            s += Expr_(*e.args[i]);
        }
        return s;
    }

    std::string ObjectId(const Expr& arg)
    {
        if (arg.kind == ExprKind::String || arg.kind == ExprKind::NString) {
            std::wstring n = arg.text;
            if (auto dot = n.rfind(L'.'); dot != std::wstring::npos)
                n = n.substr(dot + 1);
            if (n.size() >= 2 && n.front() == L'[' && n.back() == L']')
                n = n.substr(1, n.size() - 2);
            std::string name = QuoteLiteral(FoldName(n));
            if (!n.empty() && n[0] == L'#' && (n.size() < 2 || n[1] != L'#'))
                return "(SELECT c.oid::integer FROM pg_class c WHERE c.relnamespace = pg_my_temp_schema() AND "
                       "lower(c.relname) = " + name + " LIMIT 1)";
            return "(SELECT o FROM (SELECT c.oid::integer AS o FROM pg_class c WHERE lower(c.relname) = " + name +
                   " AND pg_table_is_visible(c.oid) UNION ALL SELECT p.oid::integer FROM pg_proc p WHERE "
                   "lower(p.proname) = " + name + " AND pg_function_is_visible(p.oid) UNION ALL SELECT t.oid::integer "
                   "FROM pg_trigger t WHERE lower(t.tgname) = " + name + " AND NOT t.tgisinternal) q LIMIT 1)";
        }
        std::string n = "lower(regexp_replace(regexp_replace(" + AsString(arg) + ", '^.*[.]', ''), '^\\[(.*)\\]$', '\\1'))";
        return "(SELECT c.oid::integer FROM pg_class c WHERE lower(c.relname) = " + n +
               " AND (pg_table_is_visible(c.oid) OR c.relnamespace = pg_my_temp_schema()) LIMIT 1)";
    }

    std::string Function(const Expr& e)
    {
        std::wstring name = FoldName(e.name.Last());
        TypeInfo rt = T(e);
        auto a = [&](size_t i) -> const Expr& { return *e.args[i]; };
        if (name == L"collate")
            return Expr_(a(0)); // every comparison runs under Polish_CI_AS already
        if (name == L"$xmltext")
            return "tqx_xml_text(" + AsString(a(0)) + ")";
        if (name == L"isnull") {
            // The replacement takes the first argument's type (and length).
            std::string b = Coerce(&a(1), Expr_(a(1)), T(a(1)), rt);
            TypeInfo tb = T(a(1));
            if (a(1).kind != ExprKind::Null && rt.type != SqlType::Unknown &&
                (((rt.type == SqlType::Money || rt.type == SqlType::SmallMoney || rt.type == SqlType::Numeric) &&
                  !(tb == rt)) ||
                 (IsStringType(rt.type) && rt.size > 0 && (tb.size < 0 || tb.size > rt.size))))
                b = "CAST(" + b + " AS " + PgCastType(rt) + ")";
            return "COALESCE(" + Expr_(a(0)) + ", " + b + ")";
        }
        if (name == L"coalesce") {
            std::string s = "COALESCE(";
            for (size_t i = 0; i < e.args.size(); ++i)
                s += (i ? ", " : "") + Coerce(&a(i), Expr_(a(i)), T(a(i)), rt);
            return s + ")";
        }
        if (name == L"nullif") {
            TypeInfo t0 = T(a(0));
            if (IsStringType(t0.type) && IsStringType(T(a(1)).type))
                return "CASE WHEN " + StringSide(a(0), true) + " = " + Collated(StringSide(a(1), true)) +
                       " THEN NULL ELSE " + Expr_(a(0)) + " END";
            return "NULLIF(" + Expr_(a(0)) + ", " + Side(a(1), t0) + ")";
        }
        if (name == L"count" || name == L"count_big") {
            if (e.args.empty() || a(0).kind == ExprKind::Star)
                return Over(e, "count(*)");
            ++m_aggregates;
            std::string x = Expr_(a(0));
            --m_aggregates;
            if (e.distinct && IsStringType(T(a(0)).type))
                x = Unpadded(x);
            return Over(e, std::string("count(") + (e.distinct ? "DISTINCT " : "") + x + ")");
        }
        if (name == L"sum" || name == L"min" || name == L"max" || name == L"avg") {
            ++m_aggregates;
            std::string x = Expr_(a(0));
            --m_aggregates;
            if (T(a(0)).type == SqlType::Bit)
                x = "(" + x + ")::integer";
            std::string call = WideToUtf8(name) + "(" + (e.distinct ? "DISTINCT " : "") + x + ")";
            if (name == L"avg" && IsIntegerType(rt.type))
                return "CAST(trunc(" + Over(e, call) + ") AS integer)";
            if (name == L"avg" && (rt.type == SqlType::Money || rt.type == SqlType::Numeric))
                return "CAST(" + Over(e, call) + " AS " + PgCastType(rt) + ")";
            return Over(e, call);
        }
        if (name == L"grouping")
            return "GROUPING(" + Expr_(a(0)) + ")";
        if (name == L"row_number" || name == L"rank" || name == L"dense_rank")
            return Over(e, WideToUtf8(name) + "()");
        if (name == L"getdate" || name == L"current_timestamp")
            return "tqx_datetime(CAST(statement_timestamp() AS timestamp))";
        if (name == L"getutcdate")
            return "tqx_datetime(statement_timestamp() AT TIME ZONE 'UTC')";
        if (name == L"year" || name == L"month" || name == L"day")
            return "CAST(extract(" + WideToUtf8(name) + " from " + AsDate(a(0)) + ") AS integer)";
        if (name == L"dateadd") {
            std::string part = DateArithmeticPart(a(0), L"dateadd");
            static const std::pair<const char*, const char*> kUnits[] = {
                {"year", "1 year"}, {"quarter", "3 months"}, {"month", "1 month"}, {"dayofyear", "1 day"},
                {"day", "1 day"}, {"weekday", "1 day"}, {"week", "7 days"}, {"hour", "1 hour"},
                {"minute", "1 minute"}, {"second", "1 second"}, {"millisecond", "1 millisecond"}};
            std::string unit;
            for (const auto& u : kUnits)
                if (part == u.first)
                    unit = u.second;
            std::string n = Expr_(a(1));
            if (!IsIntegerType(T(a(1)).type) && T(a(1)).type != SqlType::Unknown)
                n = "trunc(" + n + ")";
            std::string sql = "(" + AsDate(a(2)) + " + (" + n + ") * interval '" + unit + "')";
            return DateCast(sql, TypeInfo{SqlType::DateTime}, rt, 517);
        }
        if (name == L"datediff") {
            std::string part = DateArithmeticPart(a(0), L"datediff");
            std::string x = AsDate(a(1)), y = AsDate(a(2));
            auto ex = [](const char* f, const std::string& d) { return std::string("extract(") + f + " from " + d + ")"; };
            if (part == "year")
                return "CAST(" + ex("year", y) + " - " + ex("year", x) + " AS integer)";
            if (part == "quarter")
                return "CAST((" + ex("year", y) + " * 4 + " + ex("quarter", y) + ") - (" + ex("year", x) + " * 4 + " +
                       ex("quarter", x) + ") AS integer)";
            if (part == "month")
                return "CAST((" + ex("year", y) + " * 12 + " + ex("month", y) + ") - (" + ex("year", x) + " * 12 + " +
                       ex("month", x) + ") AS integer)";
            if (part == "day" || part == "dayofyear" || part == "weekday")
                return "(CAST(" + y + " AS date) - CAST(" + x + " AS date))";
            if (part == "week")
                return "CAST(floor((CAST(" + y + " AS date) - date '1899-12-31') / 7.0) - floor((CAST(" + x +
                       " AS date) - date '1899-12-31') / 7.0) AS integer)";
            const char* unit = part == "hour" ? "hour" : part == "minute" ? "minute" : part == "second" ? "second" : "milliseconds";
            const char* div = part == "hour" ? "3600" : part == "minute" ? "60" : part == "second" ? "1" : "0.001";
            return std::string("CAST((extract(epoch from date_trunc('") + unit + "', " + y +
                   ")) - extract(epoch from date_trunc('" + unit + "', " + x + "))) / " + div + " AS integer)";
        }
        if (name == L"datepart") {
            std::string part = DatePart(a(0));
            std::string d = AsDate(a(1));
            if (part == "weekday") // Sunday is 1 under DATEFIRST 7, Monday under DATEFIRST 1
                return "((CAST(extract(dow from " + d + ") AS integer) + 7 - " + System(L"DATEFIRST", "integer") +
                       " % 7) % 7 + 1)";
            if (part == "dayofyear")
                return "CAST(extract(doy from " + d + ") AS integer)";
            if (part == "week") // the week of January 1 is the first; weeks start on the DATEFIRST day
                return "((CAST(extract(doy from " + d + ") AS integer) + (CAST(extract(dow from date_trunc('year', " + d +
                       ")) AS integer) + 7 - " + System(L"DATEFIRST", "integer") + " % 7) % 7 - 1) / 7 + 1)";
            if (part == "isoweek")
                return "CAST(extract(week from " + d + ") AS integer)";
            if (part == "millisecond")
                return "(CAST(extract(milliseconds from " + d + ") AS integer) % 1000)";
            return "CAST(extract(" + part + " from " + d + ") AS integer)";
        }
        if (name == L"isdate")
            return "tqx_isdate(" + AsString(a(0)) + ")";
        if (name == L"scope_identity")
            return System(L"SCOPE_IDENTITY", "numeric(38,0)");
        if (name == L"len")
            return "length(rtrim(" + AsString(a(0)) + "))";
        if (name == L"datalength")
            return DataLength(a(0));
        if (name == L"left" || name == L"right") // a negative length is error 536
            return "tqx_" + WideToUtf8(name) + "(" + AsString(a(0)) + ", " + Expr_(a(1)) + ")";
        if (name == L"substring")
            return "tqx_substring(" + AsString(a(0)) + ", " + Expr_(a(1)) + ", " + Expr_(a(2)) + ")";
        if (name == L"patindex")
            return "tqx_patindex(" + AsString(a(0)) + ", " + AsString(a(1)) + ")";
        if (name == L"ltrim" || name == L"rtrim")
            return WideToUtf8(name) + "(" + AsString(a(0)) + ")";
        if (name == L"upper" || name == L"lower")
            return "tqx_" + WideToUtf8(name) + "(" + AsString(a(0)) + ")";
        if (name == L"charindex")
            return "tqx_charindex(" + AsString(a(0)) + ", " + AsString(a(1)) + (e.args.size() > 2 ? ", " + Expr_(a(2)) : "") + ")";
        if (name == L"replace")
            return "tqx_replace(" + AsString(a(0)) + ", " + AsString(a(1)) + ", " + AsString(a(2)) + ")";
        if (name == L"reverse")
            return "reverse(" + AsString(a(0)) + ")";
        if (name == L"stuff")
            return "overlay(" + AsString(a(0)) + " placing " + AsString(a(3)) + " from " + Expr_(a(1)) + " for " +
                   Expr_(a(2)) + ")";
        if (name == L"char" || name == L"nchar")
            return "chr(" + Expr_(a(0)) + ")";
        if (name == L"ascii" || name == L"unicode")
            return "ascii(" + AsString(a(0)) + ")";
        if (name == L"space")
            return "repeat(' ', " + Expr_(a(0)) + ")";
        if (name == L"replicate") // NULL for a negative count
            return "tqx_replicate(" + AsString(a(0)) + ", " + Expr_(a(1)) + ")";
        if (name == L"str") {
            std::string len = e.args.size() > 1 ? Expr_(a(1)) : "10";
            std::string dec = e.args.size() > 2 ? Expr_(a(2)) : "0";
            std::string v = "CAST(round(CAST(" + Expr_(a(0)) + " AS numeric), " + dec + ") AS text)";
            return "CASE WHEN length(" + v + ") > " + len + " THEN repeat('*', " + len + ") ELSE lpad(" + v + ", " +
                   len + ") END";
        }
        if (name == L"abs" || name == L"floor" || name == L"ceiling" || name == L"sign") {
            std::string x = Expr_(a(0));
            if (T(a(0)).type == SqlType::Bit)
                x = "(" + x + ")::integer";
            const char* fn = name == L"ceiling" ? "ceil" : name == L"abs" ? "abs" : name == L"floor" ? "floor" : "sign";
            std::string call = std::string(fn) + "(" + x + ")";
            return IsIntegerType(rt.type) && name != L"abs" ? "CAST(" + call + " AS " + PgCastType(rt) + ")" : call;
        }
        if (name == L"round") {
            std::string x = Expr_(a(0));
            std::string n = e.args.size() > 1 ? Expr_(a(1)) : "0";
            bool truncate = false;
            if (e.args.size() > 2) {
                long long f;
                truncate = !IsIntLiteral(a(2), f) || f != 0;
            }
            std::string call = std::string(truncate ? "trunc" : "round") + "(CAST(" + x + " AS numeric), " + n + ")";
            return "CAST(" + call + " AS " + PgCastType(rt) + ")";
        }
        if (name == L"power")
            return "power(" + Args(e) + ")";
        if (name == L"sqrt" || name == L"exp")
            return WideToUtf8(name) + "(" + Args(e) + ")";
        if (name == L"log")
            return "ln(" + Args(e) + ")";
        if (name == L"rand")
            return "random()";
        if (name == L"newid")
            return "gen_random_uuid()";
        if (name == L"host_name") return System(L"HOST_NAME", "text");
        // The error being handled by a CATCH block, and the transaction's state.
        if (name == L"error_number") return System(L"ERROR_NUMBER", "integer");
        if (name == L"error_severity") return System(L"ERROR_SEVERITY", "integer");
        if (name == L"error_state") return System(L"ERROR_STATE", "integer");
        if (name == L"error_line") return System(L"ERROR_LINE", "integer");
        if (name == L"error_message") return System(L"ERROR_MESSAGE", "text");
        if (name == L"error_procedure") return System(L"ERROR_PROCEDURE", "text");
        if (name == L"xact_state") return System(L"XACT_STATE", "smallint");
        if (name == L"app_name") return System(L"APP_NAME", "text");
        if (name == L"suser_sname" || name == L"user_name") return System(L"SUSER_SNAME", "text");
        if (name == L"db_name")
            return e.args.empty() ? System(L"DB_NAME", "text")
                                  : "(SELECT d.datname::text FROM pg_database d WHERE d.oid = (" + Expr_(a(0)) + ")::oid)";
        if (name == L"objectproperty")
            return "tqx_objectproperty(" + Expr_(a(0)) + ", " + AsString(a(1)) + ")";
        if (name == L"db_id")
            return e.args.empty()
                       ? "(SELECT d.oid::integer FROM pg_database d WHERE d.datname = current_database())"
                       : "(SELECT d.oid::integer FROM pg_database d WHERE d.datname::text = " + AsString(a(0)) +
                             " COLLATE " + kPolishCollation + " LIMIT 1)";
        if (name == L"object_id")
            return ObjectId(a(0));
        if (name == L"object_name")
            return "(SELECT c.relname::text FROM pg_class c WHERE c.oid = (" + Expr_(a(0)) + ")::oid)";
        if (const BoundExpr* b = m_b.Of(&e); b && !b->sql.empty())
            return b->sql + "(" + Args(e) + ")";
        Fail(L"'" + e.name.Last() + L"' is not a recognized built-in function name.", e.offset, 195);
    }

    std::string Over(const Expr& e, const std::string& call)
    {
        if (!e.over)
            return call;
        std::string s = call + " OVER (";
        if (!e.over->partitionBy.empty()) {
            s += "PARTITION BY ";
            for (size_t i = 0; i < e.over->partitionBy.size(); ++i)
                s += (i ? ", " : "") + Expr_(*e.over->partitionBy[i]);
        }
        if (!e.over->orderBy.empty()) {
            if (!e.over->partitionBy.empty())
                s += " ";
            s += "ORDER BY " + OrderList(e.over->orderBy);
        }
        return s + ")";
    }

    // `outputNames`: the ORDER BY of a UNION or of SELECT DISTINCT, which
    // PostgreSQL lets name only the output columns (and no COLLATE of them).
    std::string OrderList(const std::vector<OrderItem>& items, bool outputNames = false)
    {
        std::string s;
        for (size_t i = 0; i < items.size(); ++i) {
            if (i)
                s += ", ";
            const Expr& e = *items[i].expr;
            std::string x;
            long long n;
            if (outputNames && e.kind == ExprKind::Column)
                x = PgIdent(WideToUtf8(FoldName(e.name.Last())));
            else
                x = Expr_(e);
            const BoundExpr* b = m_b.Of(&e);
            bool alias = b && b->outputAlias;
            if (!outputNames && !alias && IsStringType(T(e).type) && !IsIntLiteral(e, n))
                x = Collated(x);
            // SQL Server sorts NULLs first going up and last going down.
            s += x + (items[i].descending ? " DESC NULLS LAST" : " NULLS FIRST");
        }
        return s;
    }

    // ---- SELECT --------------------------------------------------------
    std::string FromItem(const TableRef& t)
    {
        switch (t.kind) {
        case TableRef::Named: {
            const BoundTable& b = m_b.tables.at(&t);
            return b.alias.empty() ? b.sql : b.sql + " AS " + b.alias;
        }
        case TableRef::Derived: {
            const BoundTable& b = m_b.tables.at(&t);
            std::string s = "(" + Select(*t.select) + ") AS " + b.alias;
            if (!t.columnAliases.empty()) {
                s += " (";
                for (size_t i = 0; i < t.columnAliases.size(); ++i)
                    s += (i ? ", " : "") + PgIdent(WideToUtf8(FoldName(t.columnAliases[i])));
                s += ")";
            }
            return s;
        }
        case TableRef::Join: {
            std::string right = FromItem(*t.right);
            if (t.right->kind == TableRef::Join)
                right = "(" + right + ")";
            std::string left = FromItem(*t.left);
            switch (t.join) {
            case JoinKind::Cross: return left + " CROSS JOIN " + right;
            case JoinKind::Comma: return left + ", " + right;
            case JoinKind::Left: return left + " LEFT JOIN " + right + " ON " + Expr_(*t.on);
            case JoinKind::Right: return left + " RIGHT JOIN " + right + " ON " + Expr_(*t.on);
            case JoinKind::Full: return left + " FULL JOIN " + right + " ON " + Expr_(*t.on);
            default: return left + " JOIN " + right + " ON " + Expr_(*t.on);
            }
        }
        case TableRef::Function: {
            // DEFAULT stands for the argument's default, which is NULL for
            // the catalog functions (fn_listextendedproperty).
            const BoundTable& b = m_b.tables.at(&t);
            std::string s = b.sql + "(";
            for (size_t i = 0; i < t.args.size(); ++i)
                s += (i ? ", " : "") + (t.args[i]->kind == ExprKind::Default ? std::string("NULL") : Expr_(*t.args[i]));
            s += ") AS " + b.alias;
            if (!b.columnList.empty())
                s += " " + b.columnList;
            return s;
        }
        case TableRef::Values: {
            // Each value as its column's type, so that PostgreSQL sees one type per column.
            const auto& columns = m_b.valueColumns.at(&t);
            std::string s = "(VALUES ";
            for (size_t r = 0; r < t.rows.size(); ++r) {
                s += r ? ", (" : "(";
                for (size_t c = 0; c < t.rows[r].size(); ++c) {
                    const Expr& v = *t.rows[r][c];
                    s += (c ? ", " : "") + Coerce(&v, Expr_(v), T(v), columns[c].type);
                }
                s += ")";
            }
            s += ") AS " + m_b.tables.at(&t).alias + " (";
            for (size_t c = 0; c < columns.size(); ++c)
                s += (c ? ", " : "") + PgIdent(WideToUtf8(FoldName(columns[c].name)));
            return s + ")";
        }
        case TableRef::Variable: break;
        }
        Fail(L"Table variables are not supported.", t.offset);
    }

    std::string FromList(const std::vector<TableRefPtr>& from)
    {
        std::string s;
        for (size_t i = 0; i < from.size(); ++i)
            s += (i ? ", " : "") + FromItem(*from[i]);
        return s;
    }

    // The order SQL Server's ROLLUP gives when the text sets none (its
    // aggregate runs over the rows sorted by the grouping columns): the groups
    // in the order of their columns, NULL first, each group's rows before its
    // subtotal, the grand total last.
    std::string RollupOrder(const SelectStmt& s)
    {
        std::string sql;
        for (size_t i = 0; i < s.groupBy.size(); ++i) {
            const Expr& g = *s.groupBy[i];
            std::string x = Expr_(g);
            sql += (i ? ", GROUPING(" : "GROUPING(") + x + "), ";
            sql += (IsStringType(T(g).type) ? Collated(x) : x) + " NULLS FIRST";
        }
        return sql;
    }

    std::string Limit(const SelectStmt& s)
    {
        if (!s.top)
            return {};
        std::string n = Expr_(*s.top);
        // TOP n PERCENT: that share of the rows, rounded up as SQL Server does.
        if (s.topPercent)
            n = "(SELECT ceil(count(*) * (" + n + ")::numeric / 100)::bigint FROM (" + SelectCore(s, false) +
                ") AS tqx_all)";
        if (s.withTies)
            return " FETCH FIRST (" + n + ") ROWS WITH TIES";
        return " LIMIT " + n;
    }

    // Grouping and duplicate removal ignore trailing blanks and case, as
    // SQL Server's comparisons do: a string is grouped, made DISTINCT or
    // compared by UNION, EXCEPT and INTERSECT as rtrim(x) under the Polish
    // case-insensitive collation (so the value that comes out has no
    // trailing blanks).
    static std::string Unpadded(const std::string& sql)
    {
        return "(rtrim(" + sql + ") COLLATE " + kPolishCollation + ")";
    }

    // The GROUP BY of the SELECT being written: each grouped string
    // expression's SQL and the form it is grouped by. The same expression in
    // that SELECT's list, HAVING and ORDER BY (and in subqueries there) is
    // written in that form, as PostgreSQL requires; aggregates' arguments
    // keep theirs (`m_aggregates` counts the aggregates being written).
    std::unordered_map<std::string, std::string> m_groupKeys;
    int m_aggregates = 0;
    bool m_setDedup = false; // the SELECT is a term of UNION, EXCEPT or INTERSECT

    std::unordered_map<std::string, std::string> GroupKeys(const SelectStmt& s)
    {
        auto keys = m_groupKeys;
        m_groupKeys.clear();
        for (const ExprPtr& g : s.groupBy)
            if (IsStringType(T(*g).type)) {
                std::string plain = Expr_(*g);
                keys[plain] = Unpadded(plain);
            }
        m_groupKeys = keys;
        return keys;
    }

    std::string SelectCore(const SelectStmt& s, bool assigning)
    {
        const auto outerKeys = m_groupKeys;
        const bool dedup = s.distinct || m_setDedup;
        m_setDedup = false;
        auto keys = s.groupBy.empty() ? outerKeys : GroupKeys(s);
        // FROM and WHERE come before the grouping.
        m_groupKeys.clear();
        std::string tail;
        if (!s.from.empty())
            tail += " FROM " + FromList(s.from);
        if (s.where)
            tail += " WHERE " + Expr_(*s.where);
        if (!s.groupBy.empty()) {
            tail += " GROUP BY ";
            if (s.withRollup)
                tail += "ROLLUP (";
            for (size_t i = 0; i < s.groupBy.size(); ++i) {
                std::string g = Expr_(*s.groupBy[i]);
                auto key = keys.find(g);
                tail += (i ? ", " : "") + (key != keys.end() ? key->second : g);
            }
            if (s.withRollup)
                tail += ")";
        }
        m_groupKeys = keys;
        if (s.having)
            tail += " HAVING " + Expr_(*s.having);
        std::string sql = "SELECT ";
        if (s.distinct)
            sql += "DISTINCT ";
        if (s.forXml) {
            sql += XmlRow(s) + " AS tqx_row";
            m_groupKeys = outerKeys;
            return sql + tail;
        }
        bool first = true;
        for (size_t i = 0; i < s.items.size(); ++i) {
            const SelectItem& item = s.items[i];
            if (item.expr.get() == m_identityItem)
                continue; // the new table's identity column numbers the rows itself
            if (!first)
                sql += ", ";
            first = false;
            std::string x = Expr_(*item.expr);
            if (assigning && !item.assignTo.empty()) {
                auto it = m_b.variables.find(FoldName(item.assignTo));
                if (it != m_b.variables.end())
                    x = Assigned(item.expr.get(), x, T(*item.expr), it->second);
            } else if (dedup && IsStringType(T(*item.expr).type) && item.expr->kind != ExprKind::Star) {
                x = Unpadded(x);
            }
            sql += x;
            if (item.expr->kind == ExprKind::Star)
                continue;
            std::wstring name = !item.alias.empty() ? item.alias
                                : item.expr->kind == ExprKind::Column ? item.expr->name.Last() : std::wstring();
            if (!name.empty())
                sql += " AS " + PgIdent(WideToUtf8(FoldName(name)));
        }
        m_groupKeys = outerKeys;
        return sql + tail;
    }

    // FOR XML PATH: the rows of the SELECT, each as XML text (XmlRow), in
    // their order, joined; wrapped in the root element when there is one.
    std::string ForXml(const SelectStmt& s)
    {
        if (s.next)
            Fail(L"FOR XML of a UNION is not supported.", s.offset, 40000);
        const auto outerKeys = m_groupKeys;
        std::string inner = SelectCore(s, false);
        if (!s.groupBy.empty())
            GroupKeys(s);
        if (!s.orderBy.empty())
            inner += " ORDER BY " + OrderList(s.orderBy, s.distinct);
        m_groupKeys = outerKeys;
        inner += Limit(s);
        std::string all = "string_agg(tqx_xml.tqx_row, '')";
        if (!s.xmlRoot.empty())
            all = "(" + QuoteLiteral(L"<" + s.xmlRoot + L">") + " || " + all + " || " + QuoteLiteral(L"</" + s.xmlRoot + L">") + ")";
        return "SELECT " + all + " AS \"xml_f52e2b61-18a1-11d1-b105-00805f49916b\" FROM (" + inner + ") AS tqx_xml";
    }

    // One row as FOR XML PATH writes it: a column named @x is an attribute of
    // the row's element, one without a name (or text()) is text, any other an
    // element of its name; NULL leaves its column out; text is escaped
    // (an XML value of FOR XML ... TYPE is not).
    std::string XmlRow(const SelectStmt& s)
    {
        std::string attributes, content;
        for (const SelectItem& item : s.items) {
            const Expr& x = *item.expr;
            if (x.kind == ExprKind::Star)
                Fail(L"FOR XML takes the columns by name here, not *.", x.offset, 40000);
            std::wstring name = !item.alias.empty() ? item.alias : x.kind == ExprKind::Column ? x.name.Last() : std::wstring();
            bool attribute = !name.empty() && name[0] == L'@';
            bool xml = x.kind == ExprKind::Subquery && x.select->forXml && x.select->xmlType;
            std::string value = XmlValue(x);
            std::string text = xml ? value : "tqx_xml(" + value + ", " + (attribute ? "true" : "false") + ")";
            if (attribute) {
                attributes += " || coalesce(" + QuoteLiteral(L" " + name.substr(1) + L"=\"") + " || " + text + " || '\"', '')";
            } else if (name.empty() || name == L"text()" || name == L"*" || name == L"data()") {
                content += " || coalesce(" + text + ", '')";
            } else {
                if (name.find(L'/') != std::wstring::npos)
                    Fail(L"FOR XML PATH columns with paths ('" + name + L"') are not supported.", x.offset, 40000);
                content += " || coalesce(" + QuoteLiteral(L"<" + name + L">") + " || " + text + " || " +
                           QuoteLiteral(L"</" + name + L">") + ", '')";
            }
        }
        if (s.xmlRow.empty())
            return "(''" + content + ")";
        return "(" + QuoteLiteral(L"<" + s.xmlRow) + attributes + " || '>'" + content + " || " +
               QuoteLiteral(L"</" + s.xmlRow + L">") + ")";
    }

    // A column's value as FOR XML writes it: dates in ISO form, bits as 0/1,
    // binary values in base64.
    std::string XmlValue(const Expr& x)
    {
        TypeInfo t = T(x);
        if (IsDateType(t.type))
            return DateToText(Expr_(x), 126);
        if (IsBinaryType(t.type))
            return "encode(" + Expr_(x) + ", 'base64')";
        if (t.type == SqlType::Unknown)
            return "CAST(" + Expr_(x) + " AS text)";
        return AsString(x);
    }

    std::string Select(const SelectStmt& first, bool assigning = false)
    {
        if (first.forXml)
            return ForXml(first);
        if (!first.next) {
            std::string sql = SelectCore(first, assigning);
            const auto outerKeys = m_groupKeys;
            if (!first.groupBy.empty())
                GroupKeys(first);
            if (!first.orderBy.empty())
                sql += " ORDER BY " + OrderList(first.orderBy, first.distinct);
            else if (first.withRollup && !first.distinct)
                sql += " ORDER BY " + RollupOrder(first);
            m_groupKeys = outerKeys;
            return sql + Limit(first);
        }
        bool dedup = false;
        for (const SelectStmt* s = &first; s->next; s = s->next.get())
            dedup = dedup || s->setOp != SetOp::UnionAll;
        std::string sql;
        const SelectStmt* last = &first;
        for (const SelectStmt* s = &first; s; s = s->next.get()) {
            m_setDedup = dedup;
            std::string term = SelectCore(*s, false);
            if (s->top)
                term = "(" + term + Limit(*s) + ")";
            sql += term;
            if (s->next) {
                switch (s->setOp) {
                case SetOp::UnionAll: sql += " UNION ALL "; break;
                case SetOp::Except: sql += " EXCEPT "; break;
                case SetOp::Intersect: sql += " INTERSECT "; break;
                default: sql += " UNION "; break;
                }
            }
            last = s;
        }
        if (!last->orderBy.empty())
            sql += " ORDER BY " + OrderList(last->orderBy, true);
        return sql;
    }

    // ---- statements ----------------------------------------------------
    // The WHILE loops around the statement being emitted: the loop's test
    // step (CONTINUE) and the BREAK jumps to point past the loop.
    struct Loop {
        size_t top;
        std::vector<size_t> breaks;
    };
    std::vector<Loop> m_loops;

    Step& NewStep(Step::Kind kind, uint32_t offset)
    {
        m_out.steps.emplace_back();
        Step& s = m_out.steps.back();
        s.kind = kind;
        s.offset = offset;
        m_step = &s;
        return s;
    }

    void Statement_(const Statement& s)
    {
        switch (s.kind) {
        case StmtKind::Select: SelectStatement(s); return;
        case StmtKind::Insert: {
            const size_t at = m_out.steps.size();
            Insert(s);
            KeepIdentity(s, at);
            Returning(s, at);
            return;
        }
        case StmtKind::Update: { const size_t at = m_out.steps.size(); Update(s); Returning(s, at); return; }
        case StmtKind::Delete: { const size_t at = m_out.steps.size(); Delete(s); Returning(s, at); return; }
        case StmtKind::Truncate: {
            Step& st = NewStep(Step::Kind::Sql, s.offset);
            st.sql = "TRUNCATE TABLE " + m_b.targets.at(&s).sql;
            return;
        }
        case StmtKind::Declare:
            for (const VariableDecl& v : s.variables) {
                Step& st = NewStep(Step::Kind::Declare, s.offset);
                st.name = FoldName(v.name);
                TypeInfo t = m_b.variables.at(st.name);
                st.type = t;
                if (v.initial) {
                    st.sql = "SELECT " + Assigned(v.initial.get(), Expr_(*v.initial), T(*v.initial), t);
                    st.columns.push_back(ResultColumn{L"", t});
                }
            }
            return;
        case StmtKind::SetVariable: {
            for (const Assignment& a : s.assignments) {
                std::wstring var = FoldName(a.target->text);
                TypeInfo t = T(*a.target);
                // SET @v = ? and SET @v = <integer> need no server.
                long long n;
                if (a.op == L"=" && a.value->kind == ExprKind::Parameter) {
                    Step& st = NewStep(Step::Kind::Assign, s.offset);
                    st.name = var;
                    st.type = t;
                    ParamSource p;
                    p.marker = a.value->index;
                    st.params.push_back(p);
                    continue;
                }
                if (a.op == L"=" && IsIntLiteral(*a.value, n) && IsIntegerType(t.type) && t.type != SqlType::Bit &&
                    Fits(n, t.type)) {
                    Step& st = NewStep(Step::Kind::Assign, s.offset);
                    st.name = var;
                    st.type = t;
                    st.value.kind = Value::Kind::Int;
                    st.value.i = n;
                    continue;
                }
                Step& st = NewStep(Step::Kind::Sql, s.offset);
                std::string value = Assigned(a.value.get(), Expr_(*a.value), T(*a.value), t);
                if (a.op != L"=") {
                    std::wstring op = a.op.substr(0, 1);
                    std::string cur = Expr_(*a.target);
                    value = IsStringType(t.type) && op == L"+" ? "(" + cur + " || " + value + ")"
                                                               : "(" + cur + " " + WideToUtf8(op) + " " + value + ")";
                }
                st.sql = "SELECT CAST(" + value + " AS " + PgCastType(t) + ")";
                st.assign.push_back(AssignTarget{-1, var, t});
                st.columns.push_back(ResultColumn{L"", t});
            }
            return;
        }
        case StmtKind::SetOption: SetOption(s); return;
        case StmtKind::If: {
            Step& test = NewStep(Step::Kind::JumpIfFalse, s.offset);
            test.sql = "SELECT " + Expr_(*s.condition);
            test.columns.push_back(ResultColumn{L"", TypeInfo{SqlType::Bit}});
            size_t testIndex = m_out.steps.size() - 1;
            for (const StatementPtr& b : s.body)
                Statement_(*b);
            if (s.hasElse) {
                NewStep(Step::Kind::Jump, s.offset);
                size_t jumpIndex = m_out.steps.size() - 1;
                m_out.steps[testIndex].target = static_cast<int32_t>(m_out.steps.size());
                for (const StatementPtr& b : s.elseBody)
                    Statement_(*b);
                m_out.steps[jumpIndex].target = static_cast<int32_t>(m_out.steps.size());
            } else {
                m_out.steps[testIndex].target = static_cast<int32_t>(m_out.steps.size());
            }
            return;
        }
        case StmtKind::While: {
            size_t top = m_out.steps.size();
            Step& test = NewStep(Step::Kind::JumpIfFalse, s.offset);
            test.sql = "SELECT " + Expr_(*s.condition);
            test.columns.push_back(ResultColumn{L"", TypeInfo{SqlType::Bit}});
            m_loops.push_back(Loop{top, {}});
            for (const StatementPtr& b : s.body)
                Statement_(*b);
            NewStep(Step::Kind::Jump, s.offset).target = static_cast<int32_t>(top);
            m_out.steps[top].target = static_cast<int32_t>(m_out.steps.size());
            for (size_t exit : m_loops.back().breaks)
                m_out.steps[exit].target = static_cast<int32_t>(m_out.steps.size());
            m_loops.pop_back();
            return;
        }
        case StmtKind::Break: case StmtKind::Continue: {
            if (m_loops.empty())
                Fail(L"Incorrect syntax near '" + std::wstring(s.kind == StmtKind::Break ? L"BREAK" : L"CONTINUE") + L"'.",
                     s.offset);
            NewStep(Step::Kind::Jump, s.offset).target = static_cast<int32_t>(m_loops.back().top);
            if (s.kind == StmtKind::Break)
                m_loops.back().breaks.push_back(m_out.steps.size() - 1);
            return;
        }
        case StmtKind::Block:
            for (const StatementPtr& b : s.body)
                Statement_(*b);
            return;
        case StmtKind::Return:
            NewStep(Step::Kind::Return, s.offset);
            return;
        case StmtKind::Print: {
            Step& st = NewStep(Step::Kind::Print, s.offset);
            st.sql = "SELECT " + AsString(*s.exprs[0]);
            st.columns.push_back(ResultColumn{L"", TypeInfo{SqlType::VarChar, -1}});
            return;
        }
        case StmtKind::Raiserror: Raiserror(s); return;
        case StmtKind::TryCatch: {
            // An error in the TRY part jumps to the CATCH part; the end of
            // the TRY part jumps over it.
            size_t begin = m_out.steps.size();
            NewStep(Step::Kind::TryBegin, s.offset);
            for (const StatementPtr& b : s.body)
                Statement_(*b);
            size_t jump = m_out.steps.size();
            NewStep(Step::Kind::Jump, s.offset);
            m_out.steps[begin].target = static_cast<int32_t>(m_out.steps.size());
            for (const StatementPtr& b : s.elseBody)
                Statement_(*b);
            NewStep(Step::Kind::CatchEnd, s.offset);
            m_out.steps[jump].target = static_cast<int32_t>(m_out.steps.size());
            return;
        }
        case StmtKind::Cursor: Cursor(s); return;
        case StmtKind::ExecString: ExecText(s); return;
        case StmtKind::Exec: Exec(s); return;
        // The name of BEGIN, ROLLBACK and SAVE TRANSACTION (a savepoint's) as
        // written, or the variable that holds it ("@n"); the session keeps them.
        case StmtKind::BeginTran: NewStep(Step::Kind::BeginTran, s.offset).name = s.transactionName; return;
        case StmtKind::CommitTran: NewStep(Step::Kind::CommitTran, s.offset); return;
        case StmtKind::RollbackTran: NewStep(Step::Kind::RollbackTran, s.offset).name = s.transactionName; return;
        case StmtKind::SaveTran: NewStep(Step::Kind::SaveTran, s.offset).name = s.transactionName; return;
        case StmtKind::CreateTable: CreateTable(s); return;
        case StmtKind::DropTable: {
            Step& st = NewStep(Step::Kind::Sql, s.offset);
            st.sql = std::string("DROP TABLE ") + (s.ifExists ? "IF EXISTS " : "") + m_b.targets.at(&s).sql;
            st.changesCatalog = true;
            st.temporaryObject = IsTempName(s.target.Last());
            return;
        }
        case StmtKind::CreateIndex: {
            Step& st = NewStep(Step::Kind::Sql, s.offset);
            const BoundTable& t = m_b.targets.at(&s);
            st.sql = std::string("CREATE ") + (s.unique ? "UNIQUE " : "") + "INDEX " +
                     PgIdent(WideToUtf8(FoldName(s.indexName))) + " ON " + t.sql + " (";
            for (size_t i = 0; i < s.columns.size(); ++i) {
                const CatalogColumn* c = t.table ? t.table->Find(s.columns[i]) : nullptr;
                st.sql += (i ? ", " : "") + PgIdent(c ? c->name : WideToUtf8(FoldName(s.columns[i])));
            }
            st.sql += ")";
            st.changesCatalog = true;
            st.temporaryObject = IsTempName(s.target.Last());
            return;
        }
        case StmtKind::DropTrigger:
            for (const QualifiedName& n : s.triggers)
                NewStep(Step::Kind::Sql, s.offset).sql = DropTriggerSql(n, s.ifExists);
            return;
        case StmtKind::EnableTrigger:
            NewStep(Step::Kind::Sql, s.offset).sql = EnableTriggerSql(s);
            return;
        case StmtKind::CreateTrigger: case StmtKind::AlterTrigger:
            Fail(L"'CREATE TRIGGER' must be the first statement in a query batch.", s.offset, 111);
        case StmtKind::CreateView: // a batch of its own (Translator: the view reader)
            Fail(L"'CREATE VIEW' must be the first statement in a query batch.", s.offset, 111);
        case StmtKind::AlterTable: AlterTable(s); return;
        case StmtKind::DropObject: {
            for (const std::string& object : m_b.objectNames.at(&s)) {
                Step& st = NewStep(Step::Kind::Sql, s.offset);
                st.sql = "DROP " + object;
                st.changesCatalog = true;
            }
            if (m_b.objectNames.at(&s).empty())
                NewStep(Step::Kind::Nothing, s.offset);
            return;
        }
        case StmtKind::DropIndex: {
            auto t = m_b.targets.find(&s);
            if (t != m_b.targets.end() && !t->second.table) { // DROP INDEX IF EXISTS of a missing table
                NewStep(Step::Kind::Nothing, s.offset);
                return;
            }
            Step& st = NewStep(Step::Kind::Sql, s.offset);
            std::wstring index = s.indexName.empty() ? s.target.Last() : s.indexName;
            st.sql = std::string("DROP INDEX ") + (s.ifExists ? "IF EXISTS " : "") + PgIdent(WideToUtf8(index));
            st.changesCatalog = true;
            return;
        }
        case StmtKind::Use: {
            Step& st = NewStep(Step::Kind::UseDatabase, s.offset);
            st.name = s.target.Last();
            st.rest = s.rest;
            st.restOffset = s.restOffset;
            st.target = s.restMarkerBase;
            st.scoped = s.option == L"SCOPED";
            return;
        }
        case StmtKind::CreateDatabase: {
            // An empty database in UTF-8; the engine's support objects are
            // installed by the first session that uses it, and the text
            // columns take the engine's Polish collation whatever COLLATE says.
            Step& st = NewStep(Step::Kind::Sql, s.offset);
            st.sql = "CREATE DATABASE " + PgIdent(WideToUtf8(s.target.Last())) + " TEMPLATE template0 ENCODING 'UTF8'";
            return;
        }
        case StmtKind::DropDatabase: {
            Step& st = NewStep(Step::Kind::DropDatabase, s.offset);
            st.name = s.target.Last();
            st.target = s.ifExists ? 1 : 0;
            return;
        }
        case StmtKind::AlterDatabase: AlterDatabase(s); return;
        case StmtKind::Ignored:
            // DROP FULLTEXT INDEX/CATALOG (the server keeps no full-text
            // catalogs, so there is never one to drop) and BACKUP LOG WITH
            // TRUNCATE_ONLY (the server recycles its own log).
            NewStep(Step::Kind::Nothing, s.offset);
            return;
        case StmtKind::Go: case StmtKind::Empty:
            return;
        default:
            Fail(L"This statement is not supported by the engine yet.", s.offset, 40000);
        }
    }

    void SelectStatement(const Statement& s)
    {
        const SelectStmt& sel = *s.select;
        Step& st = NewStep(Step::Kind::Sql, s.offset);
        bool assigning = false, outputs = false;
        for (const SelectItem& item : sel.items) {
            if (!item.assignTo.empty())
                assigning = true;
            if (item.parameterTarget)
                outputs = true;
        }
        if (!sel.into.Empty()) {
            // The new table's columns get the SQL Server types of the select
            // list (money stays money), then the rows are inserted.
            const std::wstring& last = sel.into.Last();
            bool temp = IsTempName(last);
            std::string name = PgIdent(last[0] == L'#' ? Catalog::TempTableName(last) : WideToUtf8(FoldName(last)));
            const auto& cols = m_b.columns.at(&sel);
            st.sql = std::string("CREATE ") + (temp ? "TEMPORARY " : "") + "TABLE " + name + " (";
            // IDENTITY(type, seed, increment) AS c: c is an identity column
            // that numbers the rows as they are inserted, in the order of the
            // SELECT's ORDER BY (the server computes the column's default
            // over the sorted rows).
            const SelectItem* identity = nullptr;
            for (const SelectItem& item : sel.items)
                if (IdentityItem(item))
                    identity = &item;
            std::string names;
            for (size_t i = 0; i < cols.size(); ++i) {
                std::string col = PgIdent(WideToUtf8(FoldName(cols[i].name.empty() ? L"c" + std::to_wstring(i + 1)
                                                                                   : cols[i].name)));
                if (identity && FoldName(identity->alias) == FoldName(cols[i].name)) {
                    long long seed = 1, step = 1;
                    const auto& args = identity->expr->args;
                    if (args.size() == 3 && !(IsIntLiteral(*args[1], seed) && IsIntLiteral(*args[2], step)))
                        Fail(L"Incorrect syntax near 'IDENTITY'.", identity->expr->offset);
                    // PostgreSQL's identity columns are integers: numeric(p, 0) becomes bigint.
                    std::string type = IsIntegerType(cols[i].type.type) ? PgColumnType(cols[i].type) : "bigint";
                    st.sql += (i ? ", " : "") + col + " " + type + " GENERATED BY DEFAULT AS IDENTITY (START WITH " +
                              std::to_string(seed) + " INCREMENT BY " + std::to_string(step) + ")";
                    continue;
                }
                st.sql += (i ? ", " : "") + col + " " + PgColumnType(cols[i].type);
                names += (names.empty() ? "" : ", ") + col;
            }
            st.sql += ")";
            st.changesCatalog = true;
            st.temporaryObject = temp;
            Step& ins = NewStep(Step::Kind::Sql, s.offset);
            m_identityItem = identity ? identity->expr.get() : nullptr;
            ins.sql = "INSERT INTO " + name + (names.empty() ? " " : " (" + names + ") ") + Select(sel);
            m_identityItem = nullptr;
            return;
        }
        st.sql = Select(sel, assigning);
        st.columns = m_b.columns.at(&sel);
        if (assigning || outputs) {
            for (const SelectItem& item : sel.items) {
                if (item.parameterTarget) {
                    st.assign.push_back(AssignTarget{item.parameterIndex, L"", T(*item.expr)});
                } else if (!item.assignTo.empty()) {
                    std::wstring var = FoldName(item.assignTo);
                    st.assign.push_back(AssignTarget{-1, var, m_b.variables.at(var)});
                } else {
                    Fail(L"A SELECT statement that assigns a value to a variable must not be combined with "
                         L"data-retrieval operations.",
                         s.offset, 141);
                }
            }
            return;
        }
        st.returnsRows = true;
    }

    // OUTPUT INSERTED.x / DELETED.x: the statement returns the rows it wrote
    // (PostgreSQL's RETURNING) as a result set.
    // OUTPUT ... INTO table: the rows go into the table (a statement of the
    // RETURNING rows), and the count is the statement's own.
    void Returning(const Statement& s, size_t step)
    {
        if (!s.output || step >= m_out.steps.size())
            return;
        m_step = &m_out.steps[step];
        std::string returning = " RETURNING " + SelectCore(*s.output, false).substr(7);  // without "SELECT "
        Step& st = m_out.steps[step];  // the statement's own step
        auto write = [&](std::string& sql) {
            if (sql.empty())
                return;
            if (s.outputInto.Empty())
                sql += returning;
            else
                sql = "WITH tqx_output AS (" + sql + returning + ") INSERT INTO " + m_b.objectNames.at(&s).at(0) +
                      " SELECT * FROM tqx_output";
        };
        write(st.sql);
        write(st.limitedSql);
        if (s.outputInto.Empty()) {
            st.columns = m_b.columns.at(s.output.get());
            st.returnsRows = true;
        }
    }

    // An INSERT into a table with an identity column returns the keys it
    // made; the session keeps the last for SCOPE_IDENTITY() and @@IDENTITY.
    void KeepIdentity(const Statement& s, size_t step)
    {
        const BoundTable& t = m_b.targets.at(&s);
        if (s.output || !t.table || step >= m_out.steps.size())
            return;
        for (const CatalogColumn& c : t.table->columns)
            if (c.identity) {
                m_out.steps[step].identity = PgIdent(c.name);
                return;
            }
    }

    // Whether a statement's OUTPUT names the pseudo-table `pseudo` (DELETED of an UPDATE).
    static bool Names(const Expr& e, const wchar_t* pseudo)
    {
        if ((e.kind == ExprKind::Column || e.kind == ExprKind::Star) && e.name.parts.size() >= 2 &&
            FoldName(e.name.parts[e.name.parts.size() - 2]) == pseudo)
            return true;
        for (const ExprPtr& a : e.args)
            if (a && Names(*a, pseudo))
                return true;
        return false;
    }
    static bool OutputNames(const Statement& s, const wchar_t* pseudo)
    {
        if (!s.output)
            return false;
        for (const SelectItem& item : s.output->items)
            if (Names(*item.expr, pseudo))
                return true;
        return false;
    }

    void Insert(const Statement& s)
    {
        Step& st = NewStep(Step::Kind::Sql, s.offset);
        const BoundTable& t = m_b.targets.at(&s);
        std::vector<const CatalogColumn*> cols;
        if (s.columns.empty()) {
            for (const CatalogColumn& c : t.table->columns)
                if (!c.identity)
                    cols.push_back(&c);
        } else {
            for (const std::wstring& c : s.columns)
                cols.push_back(t.table->Find(c));
        }
        st.sql = "INSERT INTO " + t.sql + " (";
        for (size_t i = 0; i < cols.size(); ++i)
            st.sql += (i ? ", " : "") + PgIdent(cols[i]->name);
        st.sql += ")";
        if (s.defaultValues) {
            st.sql = "INSERT INTO " + t.sql + " DEFAULT VALUES";
            return;
        }
        if (!s.values.empty()) {
            st.sql += " VALUES ";
            for (size_t r = 0; r < s.values.size(); ++r) {
                const auto& row = s.values[r];
                if (row.size() != cols.size())
                    Fail(L"There are more columns in the INSERT statement than values specified in the VALUES clause. "
                         L"The number of values in the VALUES clause must match the number of columns specified in "
                         L"the INSERT statement.",
                         s.offset, 109);
                st.sql += r ? ", (" : "(";
                for (size_t i = 0; i < row.size(); ++i)
                    st.sql += (i ? ", " : "") + Coerce(row[i].get(), Expr_(*row[i]), T(*row[i]), cols[i]->type);
                st.sql += ")";
            }
            return;
        }
        const SelectStmt& sel = *s.select;
        const auto& selCols = m_b.columns.at(&sel);
        if (selCols.size() != cols.size())
            Fail(L"Column name or number of supplied values does not match table definition.", s.offset, 213);
        // Values the server would not convert by itself (a number into a bit
        // column) are converted over the SELECT's result.
        // So are values for datetime and smalldatetime columns, which keep
        // only 1/300 of a second or the minute.
        bool convert = false;
        for (size_t i = 0; i < cols.size(); ++i) {
            SqlType to = cols[i]->type.type, from = selCols[i].type.type;
            if (((to == SqlType::Bit) != (from == SqlType::Bit) && from != SqlType::Unknown) ||
                ((to == SqlType::DateTime || to == SqlType::SmallDateTime) && from != to))
                convert = true;
        }
        if (!convert) {
            st.sql += " " + Select(sel);
            return;
        }
        std::string outer = "SELECT ";
        std::string names;
        for (size_t i = 0; i < cols.size(); ++i) {
            std::string c = "c" + std::to_string(i + 1);
            // An untyped NULL of the SELECT comes out of the subquery as text.
            TypeInfo from = selCols[i].type;
            if (from.type == SqlType::Unknown && IsDateType(cols[i]->type.type))
                from = TypeInfo{SqlType::VarChar, -1};
            outer += (i ? ", " : "") + (from.type == SqlType::Unknown
                                            ? "CAST(q." + c + " AS " + PgCastType(cols[i]->type) + ")"
                                            : Coerce(nullptr, "q." + c, from, cols[i]->type));
            names += (i ? ", " : "") + c;
        }
        st.sql += " " + outer + " FROM (" + Select(sel) + ") AS q (" + names + ")";
    }

    void Update(const Statement& s)
    {
        NewStep(Step::Kind::Sql, s.offset);
        const size_t step = m_out.steps.size() - 1;
        const BoundTable& t = m_b.targets.at(&s);
        bool viaFrom = TargetInFrom(s, t);
        std::string sql = "UPDATE " + t.sql + (viaFrom ? " AS tqx_target" : "") + " SET ";
        for (size_t i = 0; i < s.assignments.size(); ++i) {
            const Assignment& a = s.assignments[i];
            const BoundExpr* target = m_b.Of(a.target.get());
            std::string value = Coerce(a.value.get(), Expr_(*a.value), T(*a.value), target->type);
            if (a.op != L"=") {
                std::string cur = (viaFrom ? "tqx_target." : t.sql + ".") + target->sql;
                value = "(" + cur + " " + WideToUtf8(a.op.substr(0, 1)) + " " + value + ")";
            }
            sql += (i ? ", " : "") + target->sql + " = " + value;
        }
        std::string from = s.from.empty() ? std::string() : FromList(s.from);
        // OUTPUT DELETED.x: the row as it was, joined by the table's key (or
        // its ctid when it has none); PostgreSQL's RETURNING sees the new row only.
        std::string join;
        if (OutputNames(s, L"deleted") && t.table) {
            std::string target = viaFrom ? std::string("tqx_target") : t.sql;
            for (const CatalogColumn& c : t.table->columns)
                if (c.key)
                    join += (join.empty() ? "" : " AND ") + ("tqx_deleted." + PgIdent(c.name)) + " = " + target + "." +
                            PgIdent(c.name);
            std::string old = join.empty() ? "(SELECT ctid AS tqx_ctid, * FROM " + t.sql + ") AS tqx_deleted"
                                            : "(SELECT * FROM " + t.sql + ") AS tqx_deleted";
            if (join.empty())
                join = "tqx_deleted.tqx_ctid = " + target + ".ctid";
            from += (from.empty() ? "" : ", ") + old;
        }
        if (!from.empty())
            sql += " FROM " + from;
        m_out.steps[step].sql = sql + ChangeWhere(s, t, viaFrom, join, false);
        m_out.steps[step].limitedSql = sql + ChangeWhere(s, t, viaFrom, join, true);
    }

    // Whether UPDATE/DELETE ... FROM names its target among the FROM's
    // sources (the binder then gives the target that source's qualifier).
    static bool TargetInFrom(const Statement& s, const BoundTable& t) { return !s.from.empty() && t.inFrom; }

    // The WHERE of UPDATE/DELETE. When the FROM names the target, the target
    // row (tqx_target) is the FROM's row with the same ctid: the same row, not
    // a cross join, and a LEFT JOIN from the target keeps rows without a
    // match. TOP (n) takes n of the rows the statement would change; so does
    // SET ROWCOUNT n (`rowCount`: the form the session runs while it is set,
    // its n the last parameter, ROWCOUNT_LIMIT). `join`: a condition of
    // the statement's own.
    std::string ChangeWhere(const Statement& s, const BoundTable& t, bool viaFrom, const std::string& join,
                            bool rowCount)
    {
        std::string cond = s.where ? Expr_(*s.where) : std::string();
        std::string where;
        if (viaFrom)
            where = "tqx_target.ctid = " + t.alias + ".ctid";
        if (!join.empty())
            where += (where.empty() ? "" : " AND ") + join;
        if (!cond.empty())
            where += (where.empty() ? "" : " AND ") + cond;
        std::string limit = s.top ? "(" + Expr_(*s.top) + ")" : std::string();
        if (rowCount) {
            std::string n = System(L"ROWCOUNT_LIMIT", "bigint");
            limit = limit.empty() ? n : "LEAST(" + limit + ", " + n + ")";
        }
        if (!limit.empty()) {
            std::string from = viaFrom ? FromList(s.from) : t.sql + (s.from.empty() ? "" : ", " + FromList(s.from));
            std::string rows = "SELECT " + (viaFrom ? t.alias : t.sql) + ".ctid FROM " + from +
                               (cond.empty() ? "" : " WHERE " + cond) + " LIMIT " + limit;
            where += (where.empty() ? "" : " AND ") + (viaFrom ? std::string("tqx_target") : t.sql) + ".ctid IN (" +
                     rows + ")";
        }
        return where.empty() ? where : " WHERE " + where;
    }

    void Delete(const Statement& s)
    {
        NewStep(Step::Kind::Sql, s.offset);
        const size_t step = m_out.steps.size() - 1;
        const BoundTable& t = m_b.targets.at(&s);
        bool viaFrom = TargetInFrom(s, t);
        std::string sql = "DELETE FROM " + t.sql + (viaFrom ? " AS tqx_target" : "");
        if (!s.from.empty())
            sql += " USING " + FromList(s.from);
        m_out.steps[step].sql = sql + ChangeWhere(s, t, viaFrom, {}, false);
        m_out.steps[step].limitedSql = sql + ChangeWhere(s, t, viaFrom, {}, true);
    }

    void SetOption(const Statement& s)
    {
        std::wstring option = FoldName(s.option);
        std::wstring value = FoldName(s.optionValue);
        if (option == L"identity_insert") {
            IdentityInsert(s, value == L"off");
            return;
        }
        if (option == L"lock_timeout") {
            Step& st = NewStep(Step::Kind::Sql, s.offset);
            long long ms = 0;
            try {
                ms = std::stoll(value);
            } catch (...) {
                Fail(L"Incorrect syntax near '" + s.optionValue + L"'.", s.offset);
            }
            // 0 in SQL Server means "do not wait"; PostgreSQL's 0 waits for ever.
            long long pg = ms < 0 ? 0 : ms == 0 ? 1 : ms;
            st.sql = "SET lock_timeout = " + std::to_string(pg);
            return;
        }
        if (option == L"transaction isolation level") {
            Step& st = NewStep(Step::Kind::Sql, s.offset);
            std::string level = value == L"serializable"         ? "SERIALIZABLE"
                                : value == L"repeatable read" || value == L"snapshot" ? "REPEATABLE READ"
                                                                                      : "READ COMMITTED";
            st.sql = "SET SESSION CHARACTERISTICS AS TRANSACTION ISOLATION LEVEL " + level;
            return;
        }
        if (option == L"dateformat") {
            // How the server reads dates written as text (literals, variables).
            std::string style;
            if (!DateStyleFor(value, style))
                Fail(L"SET DATEFORMAT " + s.optionValue + L" is not supported.", s.offset);
            NewStep(Step::Kind::DateSetting, s.offset).sql = "SET DateStyle = '" + style + "'";
            return;
        }
        if (option == L"rowcount") {
            // SET ROWCOUNT n | @v: SELECT, UPDATE and DELETE stop after n rows (0: all).
            Step& st = NewStep(Step::Kind::RowLimit, s.offset);
            if (!s.optionValue.empty() && s.optionValue[0] == L'@') {
                ParamSource p;
                p.kind = ParamSource::Kind::Variable;
                p.name = FoldName(s.optionValue);
                st.sql = "SELECT CAST(" + Param(p) + "::" + PgCastType(m_b.variables.at(p.name)) + " AS bigint)";
                st.columns.push_back(ResultColumn{L"", TypeInfo{SqlType::BigInt}});
                return;
            }
            long long n = 0;
            try {
                n = std::stoll(value);
            } catch (...) {
                Fail(L"Incorrect syntax near '" + s.optionValue + L"'.", s.offset);
            }
            st.target = static_cast<int32_t>(std::clamp<long long>(n, 0, 2147483647));
            return;
        }
        if (option == L"xact_abort" && (value == L"on" || value == L"off")) {
            NewStep(Step::Kind::XactAbort, s.offset).target = value == L"on" ? 1 : 0;
            return;
        }
        if (option == L"datefirst") {
            long long first = 0;
            try {
                first = std::stoll(value);
            } catch (...) {
            }
            if (first < 1 || first > 7)
                Fail(L"SET DATEFIRST needs a day number from 1 to 7.", s.offset);
            NewStep(Step::Kind::DateSetting, s.offset).target = static_cast<int32_t>(first);
            return;
        }
        NewStep(Step::Kind::Nothing, s.offset);
    }

    // EXEC proc args: a procedure is CALLed (its INOUT arguments come back as
    // the row of the call and go to the OUTPUT variables); a function is
    // selected from.
    void Exec(const Statement& s)
    {
        if (IsSetAppRole(s.procedure.Last()))
            return AppRole(s);
        const CatalogRoutine& r = *m_b.routines.at(&s);
        Step& st = NewStep(Step::Kind::Sql, s.offset);
        std::string call = PgIdent(r.schema) + "." + PgIdent(r.name) + "(";
        size_t positional = 0;
        bool first = true;
        std::vector<AssignTarget> outputs;
        for (const RoutineArg& ra : r.args) {
            if (ra.mode == 't' || (r.kind == 'f' && ra.mode == 'o'))
                continue;
            const ExecArg* given = nullptr;
            for (const ExecArg& a : s.args)
                if (!a.name.empty() && FoldName(a.name.substr(1)) == FoldName(Utf8ToWide(ra.name)))
                    given = &a;
            if (!given && positional < s.args.size() && s.args[positional].name.empty())
                given = &s.args[positional++];
            if (!given && ra.mode == 'i')
                continue;
            std::string value = "NULL";
            if (given && given->value && !(ra.mode == 'o'))
                value = Expr_(*given->value);
            call += (first ? "" : ", ") + PgIdent(ra.name) + " => " + value;
            first = false;
            if (ra.mode == 'o' || ra.mode == 'b') {
                AssignTarget t;
                if (given && given->output && given->value && given->value->kind == ExprKind::Variable) {
                    t.variable = FoldName(given->value->text);
                    t.type = m_b.variables.count(t.variable) ? m_b.variables.at(t.variable) : TypeInfo{};
                }
                outputs.push_back(t);
            }
        }
        call += ")";
        if (r.kind == 'p') {
            st.sql = "CALL " + call;
            st.assign = std::move(outputs);
        } else if (!s.returnVariable.empty() && !r.returnsSet) {
            std::wstring var = FoldName(s.returnVariable);
            st.sql = "SELECT " + call;
            st.assign.push_back(AssignTarget{-1, var, m_b.variables.at(var)});
            return;
        } else {
            st.sql = "SELECT * FROM " + call;
            st.returnsRows = true;
        }
        if (!s.returnVariable.empty()) {
            Step& rv = NewStep(Step::Kind::Sql, s.offset);
            std::wstring var = FoldName(s.returnVariable);
            rv.sql = "SELECT 0";
            rv.assign.push_back(AssignTarget{-1, var, m_b.variables.at(var)});
        }
    }

    // sp_setapprole [@rolename =] r, [@password =] p [, @encrypt] [, @fCreateCookie]
    // [, @cookie OUTPUT]: the session checks the password by logging in as the
    // role. The arguments are read on the client (literals here, markers and
    // variables when the step runs) and never become SQL, and the translation
    // is kept by no cache, so the password is written nowhere.
    void AppRole(const Statement& s)
    {
        static const wchar_t* const kNames[] = {L"@rolename", L"@password", L"@encrypt", L"@fcreatecookie", L"@cookie"};
        constexpr size_t kKept = 4; // @cookie is accepted and left NULL: no cookie is made
        if (!s.returnVariable.empty())
            Fail(L"sp_setapprole is called without a status variable here.", s.offset);
        Step& st = NewStep(Step::Kind::AppRole, s.offset);
        m_out.secret = true;
        for (size_t i = 0; i < kKept; ++i) {
            st.columns.push_back(ResultColumn{kNames[i], TypeInfo{}});
            ParamSource none;
            none.marker = -1;
            st.params.push_back(none);
            st.arguments.push_back(Value::Null());
        }
        std::vector<bool> given(std::size(kNames), false);
        size_t positional = 0;
        for (const ExecArg& a : s.args) {
            size_t slot = std::size(kNames);
            if (a.name.empty()) {
                slot = positional++;
                if (slot >= std::size(kNames))
                    Fail(L"Procedure or function sp_setapprole has too many arguments specified.", s.offset, 8144);
            } else {
                std::wstring name = FoldName(a.name);
                for (size_t i = 0; i < std::size(kNames); ++i)
                    if (name == kNames[i])
                        slot = i;
                if (slot == std::size(kNames))
                    Fail(a.name + L" is not a parameter for procedure sp_setapprole.", s.offset, 8145);
            }
            given[slot] = true;
            if (slot >= kKept || !a.value)
                continue;
            const Expr& e = *a.value;
            switch (e.kind) {
            case ExprKind::String:
            case ExprKind::NString:
                st.arguments[slot].kind = Value::Kind::Text;
                st.arguments[slot].text = e.text;
                break;
            case ExprKind::Integer:
                st.arguments[slot].kind = Value::Kind::Int;
                st.arguments[slot].i = std::wcstoll(e.text.c_str(), nullptr, 10);
                break;
            case ExprKind::Null:
            case ExprKind::Default:
                break;
            case ExprKind::Parameter:
                st.params[slot].kind = ParamSource::Kind::Marker;
                st.params[slot].marker = e.index;
                break;
            case ExprKind::Variable:
                st.params[slot].kind = ParamSource::Kind::Variable;
                st.params[slot].marker = 0;
                st.params[slot].name = FoldName(e.text);
                break;
            case ExprKind::Column:
                // true and false of @fCreateCookie read as bare words
                if (slot == 3 && e.name.parts.size() == 1 &&
                    (FoldName(e.name.Last()) == L"true" || FoldName(e.name.Last()) == L"false")) {
                    st.arguments[slot].kind = Value::Kind::Int;
                    st.arguments[slot].i = FoldName(e.name.Last()) == L"true" ? 1 : 0;
                    break;
                }
                [[fallthrough]];
            default:
                Fail(L"The arguments of sp_setapprole are constants, variables or parameters.", e.offset);
            }
        }
        for (size_t i = 0; i < 2; ++i)
            if (!given[i])
                Fail(L"Procedure or function 'sp_setapprole' expects parameter '" + std::wstring(i ? L"@password" : L"@rolename") +
                         L"', which was not supplied.",
                     s.offset, 201);
    }

    // Cursors are read whole when opened (static): OPEN runs the query kept by
    // DECLARE, FETCH moves in the rows on the client.
    void Cursor(const Statement& s)
    {
        Step& st = NewStep(Step::Kind::Cursor, s.offset);
        st.name = FoldName(s.cursor);
        const std::wstring& op = s.option;
        if (op == L"DECLARE") {
            st.target = static_cast<int32_t>(s.globalCursor ? CursorOp::DeclareGlobal : CursorOp::Declare);
            st.sql = Select(*s.select);
            st.columns = m_b.columns.at(s.select.get());
            return;
        }
        if (op == L"OPEN" || op == L"CLOSE" || op == L"DEALLOCATE") {
            st.target = static_cast<int32_t>(op == L"OPEN" ? CursorOp::Open : op == L"CLOSE" ? CursorOp::Close
                                                                                           : CursorOp::Deallocate);
            return;
        }
        const std::wstring& d = s.optionValue;
        CursorOp fetch = d == L"PRIOR" ? CursorOp::Prior : d == L"FIRST" ? CursorOp::First : d == L"LAST" ? CursorOp::Last
                         : d == L"ABSOLUTE" ? CursorOp::Absolute : d == L"RELATIVE" ? CursorOp::Relative : CursorOp::Next;
        st.target = static_cast<int32_t>(fetch);
        if (s.top)
            st.sql = "SELECT CAST(" + Expr_(*s.top) + " AS bigint)";
        st.returnsRows = s.exprs.empty(); // without INTO the row is a result set
        for (const ExprPtr& e : s.exprs) {
            std::wstring var = FoldName(e->text);
            st.assign.push_back(AssignTarget{-1, var, T(*e)});
        }
    }

    // EXEC (text) and sp_executesql @text [, @params, args]: one row with the
    // text, the parameter list and the arguments' values.
    void ExecText(const Statement& s)
    {
        // sp_setapprole runs only at the batch's own level; refused here, its
        // password never goes to the server as a literal of the SELECT.
        const Expr& text = *s.exprs[0];
        if ((text.kind == ExprKind::String || text.kind == ExprKind::NString) &&
            FoldName(text.text).find(L"setapprole") != std::wstring::npos)
            Fail(L"Application roles can only be activated at the ad hoc level.", s.offset, 15422);
        Step& st = NewStep(Step::Kind::ExecText, s.offset);
        st.sql = "SELECT " + AsString(*s.exprs[0]);
        st.columns.push_back(ResultColumn{L"", TypeInfo{SqlType::NVarChar, -1}});
        st.sql += ", " + (s.exprs.size() > 1 ? AsString(*s.exprs[1]) : std::string("NULL::text"));
        st.columns.push_back(ResultColumn{L"", TypeInfo{SqlType::NVarChar, -1}});
        for (const ExecArg& a : s.args) {
            TypeInfo t = T(*a.value);
            st.sql += ", " + (t.type == SqlType::Unknown ? "CAST(" + Expr_(*a.value) + " AS text)" : Expr_(*a.value));
            st.columns.push_back(ResultColumn{FoldName(a.name), t.type == SqlType::Unknown ? TypeInfo{SqlType::NVarChar, -1} : t});
            AssignTarget out;
            if (a.output && a.value->kind == ExprKind::Variable)
                out = AssignTarget{-1, FoldName(a.value->text), t};
            st.assign.push_back(out);
        }
    }

    void Raiserror(const Statement& s)
    {
        Step& st = NewStep(Step::Kind::Raise, s.offset);
        int32_t severity = 16;
        long long v;
        if (s.exprs.size() > 1 && IsIntLiteral(*s.exprs[1], v))
            severity = static_cast<int32_t>(v);
        st.target = severity;
        if (s.exprs.size() > 2 && IsIntLiteral(*s.exprs[2], v)) { // the state, for ERROR_STATE()
            st.value.kind = Value::Kind::Int;
            st.value.i = v;
        }
        const Expr& msg = *s.exprs[0];
        if (s.exprs.size() <= 3) {
            st.sql = "SELECT " + AsString(msg);
        } else {
            // printf-style arguments: %d, %i, %s, %ls ... as format()'s %s.
            std::string fmt;
            if (msg.kind == ExprKind::String || msg.kind == ExprKind::NString) {
                std::wstring t = msg.text, out;
                for (size_t i = 0; i < t.size(); ++i) {
                    if (t[i] == L'%' && i + 1 < t.size() && t[i + 1] != L'%') {
                        size_t j = i + 1;
                        while (j < t.size() && std::wstring(L"-+ #0123456789.lhI").find(t[j]) != std::wstring::npos)
                            ++j;
                        out += L"%s";
                        i = j;
                    } else if (t[i] == L'%') {
                        out += L"%%";
                        ++i;
                    } else {
                        out += t[i];
                    }
                }
                fmt = QuoteLiteral(out);
            } else {
                fmt = AsString(msg);
            }
            st.sql = "SELECT format(" + fmt;
            for (size_t i = 3; i < s.exprs.size(); ++i)
                st.sql += ", " + AsString(*s.exprs[i]);
            st.sql += ")";
        }
        st.columns.push_back(ResultColumn{L"", TypeInfo{SqlType::VarChar, -1}});
    }

    // A column of a statement's table as the catalog spells it (a column the
    // statement itself adds as the text does).
    static std::string ColumnOf(const BoundTable& t, const std::wstring& name)
    {
        const CatalogColumn* c = t.table ? t.table->Find(name) : nullptr;
        return PgIdent(c ? c->name : WideToUtf8(name));
    }

    // A key, foreign key or CHECK constraint as PostgreSQL writes it in
    // CREATE TABLE and after ALTER TABLE ... ADD; `column` spells a column
    // of the table, `reference` counts the foreign keys (the binder's
    // objectNames hold what each references).
    template <typename Column>
    std::string ConstraintSql(const Statement& s, const TableConstraint& c, Column column, size_t& reference)
    {
        std::string sql;
        if (!c.name.empty())
            sql += "CONSTRAINT " + PgIdent(WideToUtf8(c.name)) + " ";
        auto list = [&](const std::vector<std::wstring>& names) {
            std::string out;
            for (const std::wstring& n : names)
                out += (out.empty() ? "(" : ", ") + column(n);
            return out + ")";
        };
        switch (c.kind) {
        case TableConstraint::PrimaryKey: sql += "PRIMARY KEY " + list(c.columns); break;
        case TableConstraint::Unique: sql += "UNIQUE " + list(c.columns); break;
        case TableConstraint::ForeignKey:
            sql += "FOREIGN KEY " + list(c.columns) + " REFERENCES " + m_b.objectNames.at(&s).at(reference++);
            if (!c.onDelete.empty())
                sql += " ON DELETE " + WideToUtf8(c.onDelete);
            if (!c.onUpdate.empty())
                sql += " ON UPDATE " + WideToUtf8(c.onUpdate);
            break;
        case TableConstraint::Check: sql += "CHECK (" + Expr_(*c.expr) + ")"; break;
        case TableConstraint::Default: break;
        }
        return sql;
    }

    // ALTER TABLE: one PostgreSQL ALTER TABLE with the actions in order.
    void AlterTable(const Statement& s)
    {
        const BoundTable& t = m_b.targets.at(&s);
        auto column = [&](const std::wstring& name) { return ColumnOf(t, name); };
        // The step comes first: the expressions of the actions bind their parameters to it.
        NewStep(Step::Kind::Sql, s.offset);
        const size_t stepIndex = m_out.steps.size() - 1;
        std::vector<std::string> actions;
        const std::wstring& action = s.alterAction;
        if (action == L"ADD") {
            for (const ColumnDef& c : s.tableColumns) {
                if (c.computed)
                    Fail(L"Computed columns are not supported.", s.offset, 40000);
                TypeInfo type;
                ResolveDeclaredType(c.type, type);
                std::string sql = "ADD COLUMN " + PgIdent(WideToUtf8(c.name)) + " " + PgColumnType(type);
                if (c.identity)
                    sql += " GENERATED BY DEFAULT AS IDENTITY (START WITH " + std::to_string(c.identitySeed) +
                           " INCREMENT BY " + std::to_string(c.identityStep) + ")";
                if (!c.nullable)
                    sql += " NOT NULL";
                if (c.defaultValue)
                    sql += " DEFAULT " + Coerce(c.defaultValue.get(), Expr_(*c.defaultValue), T(*c.defaultValue), type);
                actions.push_back(sql);
            }
            size_t reference = 0;
            for (const TableConstraint& c : s.constraints) {
                if (c.kind == TableConstraint::Default) {
                    // A default is a property of the column here, not an object of its own.
                    const CatalogColumn* col = t.table ? t.table->Find(c.columns[0]) : nullptr;
                    TypeInfo type = col ? col->type : TypeInfo{};
                    actions.push_back("ALTER COLUMN " + column(c.columns[0]) + " SET DEFAULT " +
                                      Coerce(c.expr.get(), Expr_(*c.expr), T(*c.expr), type));
                    continue;
                }
                std::string sql = "ADD " + ConstraintSql(s, c, column, reference);
                // WITH NOCHECK: the rows already there are not checked.
                if (s.withNoCheck && (c.kind == TableConstraint::ForeignKey || c.kind == TableConstraint::Check))
                    sql += " NOT VALID";
                actions.push_back(sql);
            }
        } else if (action == L"DROP COLUMN" || action == L"DROP CONSTRAINT") {
            for (const std::wstring& n : s.columns)
                actions.push_back(std::string(action == L"DROP COLUMN" ? "DROP COLUMN " : "DROP CONSTRAINT ") +
                                  (s.ifExists ? "IF EXISTS " : "") +
                                  (action == L"DROP COLUMN" ? column(n) : PgIdent(WideToUtf8(n))));
        } else if (action == L"ALTER COLUMN") {
            // Without NULL or NOT NULL the column becomes nullable, as in SQL Server.
            const ColumnDef& c = s.tableColumns[0];
            TypeInfo type;
            ResolveDeclaredType(c.type, type);
            std::string name = column(c.name);
            actions.push_back("ALTER COLUMN " + name + " TYPE " + PgColumnType(type) + " USING CAST(" + name + " AS " +
                              PgCastType(type) + ")");
            actions.push_back("ALTER COLUMN " + name + (c.nullSpecified && !c.nullable ? " SET NOT NULL" : " DROP NOT NULL"));
        } else if (action == L"CHECK") {
            // Constraints are always enforced for new rows here; CHECK CONSTRAINT
            // also checks the rows that came in under WITH NOCHECK.
            for (const std::wstring& n : s.columns)
                actions.push_back("VALIDATE CONSTRAINT " + PgIdent(WideToUtf8(n)));
        }
        // NOCHECK CONSTRAINT: the server cannot switch a constraint off; it stays enforced.
        Step& st = m_out.steps[stepIndex];
        if (actions.empty()) {
            st.kind = Step::Kind::Nothing;
            return;
        }
        st.sql = "ALTER TABLE " + t.sql;
        for (size_t i = 0; i < actions.size(); ++i)
            st.sql += (i ? ", " : " ") + actions[i];
        st.changesCatalog = true;
        st.temporaryObject = IsTempName(s.target.Last());
    }

    // ALTER DATABASE ... SET: READ_ONLY and READ_WRITE become the database's
    // default transaction mode; the other options (AUTO_CLOSE, RECOVERY,
    // SINGLE_USER, compatibility levels, COLLATE ...) concern SQL Server's
    // own machinery and have nothing to change here.
    void AlterDatabase(const Statement& s)
    {
        std::wstring options = FoldName(s.option);
        bool any = false;
        size_t pos = 0;
        while (pos <= options.size()) {
            size_t comma = options.find(L',', pos);
            std::wstring option = options.substr(pos, comma == std::wstring::npos ? std::wstring::npos : comma - pos);
            if (option == L"read_only" || option == L"read_write") {
                Step& st = NewStep(Step::Kind::Sql, s.offset);
                st.sql = "ALTER DATABASE " + PgIdent(WideToUtf8(s.target.Last())) +
                         " SET default_transaction_read_only = " + (option == L"read_only" ? "on" : "off");
                any = true;
            }
            if (comma == std::wstring::npos)
                break;
            pos = comma + 1;
        }
        if (!any)
            NewStep(Step::Kind::Nothing, s.offset);
    }

    // SET IDENTITY_INSERT t ON lets explicit values into t's identity
    // columns (they are GENERATED BY DEFAULT, so the server takes them
    // anyway); OFF moves each identity sequence past the largest value in the
    // table, so that the next generated key does not collide with one written
    // explicitly. The query gives no rows (its condition is never true, yet
    // not constant, so the sequences are still set): @@ROWCOUNT is 0 after a SET.
    void IdentityInsert(const Statement& s, bool off)
    {
        const BoundTable& t = m_b.targets.at(&s);
        bool any = false;
        if (off && t.table)
            for (const CatalogColumn& c : t.table->columns) {
                if (!c.identity)
                    continue;
                Step& st = NewStep(Step::Kind::Sql, s.offset);
                std::string col = PgIdent(c.name);
                st.sql = "SELECT max(tqx_sync.v) FROM (SELECT setval(q.seq, q.m) AS v FROM (SELECT "
                         "pg_get_serial_sequence(" + QuoteLiteral(Utf8ToWide(t.sql)) + ", " +
                         QuoteLiteral(Utf8ToWide(c.name)) + ")::regclass AS seq, (SELECT max(" + col + ") FROM " +
                         t.sql + ") AS m) AS q JOIN pg_sequence AS ps ON ps.seqrelid = q.seq WHERE q.m IS NOT NULL "
                         "AND ps.seqincrement > 0 AND q.m >= coalesce(pg_sequence_last_value(q.seq), ps.seqstart)) "
                         "AS tqx_sync HAVING count(tqx_sync.v) < 0";
                any = true;
            }
        if (!any)
            NewStep(Step::Kind::Nothing, s.offset);
    }

    // CREATE TABLE with every constraint it declares. SQL Server does not
    // enforce foreign keys of temporary tables: it skips them with a message,
    // and so does the engine.
    void CreateTable(const Statement& s)
    {
        NewStep(Step::Kind::Sql, s.offset);
        const size_t stepIndex = m_out.steps.size() - 1;
        const std::wstring& last = s.target.Last();
        bool temp = last[0] == L'#' && (last.size() < 2 || last[1] != L'#');
        const BoundTable& t = m_b.targets.at(&s);
        auto column = [&](const std::wstring& name) { return ColumnOf(t, name); };
        std::string sql = std::string("CREATE ") + (temp ? "TEMPORARY " : "") + "TABLE " + t.sql + " (";
        for (size_t i = 0; i < s.tableColumns.size(); ++i) {
            const ColumnDef& c = s.tableColumns[i];
            TypeInfo type;
            ResolveDeclaredType(c.type, type);
            sql += (i ? ", " : "") + PgIdent(WideToUtf8(c.name)) + " " + PgColumnType(type);
            if (c.identity)
                sql += " GENERATED BY DEFAULT AS IDENTITY (START WITH " + std::to_string(c.identitySeed) +
                       " INCREMENT BY " + std::to_string(c.identityStep) + ")";
            if (!c.nullable)
                sql += " NOT NULL";
            const Expr* def = c.defaultValue.get();
            for (const TableConstraint& k : s.constraints) // DEFAULT ... FOR column
                if (k.kind == TableConstraint::Default && FoldName(k.columns[0]) == FoldName(c.name))
                    def = k.expr.get();
            if (def)
                sql += " DEFAULT " + Coerce(def, Expr_(*def), T(*def), type);
        }
        std::vector<std::wstring> skipped;
        size_t reference = 0;
        for (const TableConstraint& k : s.constraints) {
            if (k.kind == TableConstraint::Default)
                continue;
            if (k.kind == TableConstraint::ForeignKey && temp) {
                skipped.push_back(k.name);
                ++reference;
                continue;
            }
            sql += ", " + ConstraintSql(s, k, column, reference);
        }
        m_out.steps[stepIndex].sql = sql + ")";
        m_out.steps[stepIndex].changesCatalog = true;
        m_out.steps[stepIndex].temporaryObject = temp;
        // A table variable's table is made again when a ROLLBACK undid it (Session).
        auto& vars = m_out.tableVariables;
        if (auto it = std::find(vars.begin(), vars.end(), t.table ? t.table->name : std::string()); it != vars.end()) {
            m_out.tableVariableSql.resize(vars.size());
            m_out.tableVariableSql[static_cast<size_t>(it - vars.begin())] = sql + ")";
        }
        for (const std::wstring& name : skipped) {
            Step& note = NewStep(Step::Kind::Print, s.offset);
            note.sql = "SELECT " + QuoteLiteral(L"Skipping FOREIGN KEY constraint '" + name +
                                                L"' definition for temporary table. FOREIGN KEY constraints are not "
                                                L"enforced on local or global temporary tables.");
            note.columns.push_back(ResultColumn{L"", TypeInfo{SqlType::VarChar, -1}});
        }
    }
};

} // namespace

bool Emit(const Batch& batch, const BoundBatch& bound, Translation& out, EmitError& error)
{
    try {
        Emitter e(bound, out);
        e.EmitBatch(batch);
        // A NUL would cut the text on its way to the server.
        for (const Step& s : out.steps)
            if (s.sql.find('\0') != std::string::npos)
                Fail(L"The text holds a NUL character.", s.offset);
        return true;
    } catch (const Failure& f) {
        error = f.error;
        return false;
    } catch (const std::exception&) {
        error.nativeError = 102;
        error.message = L"The statement could not be translated.";
        return false;
    }
}

} // namespace tqx::tsql
