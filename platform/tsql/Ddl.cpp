// Translation of the company schema's T-SQL DDL into PostgreSQL DDL (see
// Ddl.h). A small recursive-descent reader over the engine's tokens: the
// statement parser of the engine keeps only what queries need of a table, so
// the schema's own forms (table constraints, foreign keys, alias types) are
// read here.

#include "platform/tsql/Ddl.h"

#include <algorithm>
#include <cwctype>
#include <map>
#include <stdexcept>

#include "platform/base/CodePage.h"
#include "platform/tsql/Ast.h"
#include "platform/tsql/Catalog.h"
#include "platform/tsql/Lexer.h"
#include "platform/tsql/TokenCursor.h"
#include "platform/tsql/Translator.h"
#include "platform/tsql/Types.h"

namespace tqx::tsql {

namespace {

// UTF-8 text between two quote characters, those inside doubled.
std::string Enclose(std::string_view text, char quote)
{
    std::string out(1, quote);
    out.reserve(text.size() + 2);
    for (char c : text) {
        if (c == quote)
            out += quote;
        out += c;
    }
    out += quote;
    return out;
}

} // namespace

std::string PgQuoteIdent(std::wstring_view name)
{
    return Enclose(WideToUtf8(name), '"');
}

std::string PgQuoteIdentUtf8(std::string_view name)
{
    return Enclose(name, '"');
}

std::string PgQuoteLiteral(std::wstring_view text)
{
    return Enclose(WideToUtf8(text), '\'');
}

namespace {

std::wstring Lower(std::wstring_view s)
{
    std::wstring out(s);
    for (wchar_t& c : out)
        if (c >= L'A' && c <= L'Z')
            c = static_cast<wchar_t>(c - L'A' + L'a');
    return out;
}

struct AliasType {
    std::wstring name;       // as declared
    TypeInfo base;
    bool notNull = false;    // the nullability a column of this type gets by default
};

using AliasMap = std::map<std::wstring, AliasType>; // by lower-case name

// The tables a translator has read, with their columns, for the CHECK
// constraints that scripts add to them later.
struct TableColumns {
    std::wstring name;
    std::vector<std::pair<std::wstring, TypeInfo>> columns;
};
using TableMap = std::map<std::wstring, TableColumns>; // by lower-case name

// Thrown inside the reader; becomes the DdlError of Translate.
struct Failure {
    std::wstring message;
    const Token* at;
};

// A column as the table definition needs it.
struct Column {
    std::wstring name;
    std::string pgType;      // without NOT NULL, identity or default
    TypeInfo type;
    bool nullable = true;
    bool identity = false;
    std::string identityOptions;
    std::string defaultSql;
};

class Reader : TokenCursor {
public:
    Reader(std::wstring_view text, const std::vector<Token>& tokens, AliasMap& aliases, TableMap& tables,
           const DdlSelectEmitter& emitter, std::vector<DdlStatement>& out)
        : TokenCursor(tokens), m_text(text), m_aliases(aliases), m_tables(tables), m_emitter(emitter), m_out(out)
    {
    }

    void Script()
    {
        while (!At(TokenKind::End)) {
            if (AcceptOp(L";") || AcceptKw(L"GO"))
                continue;
            Statement();
        }
    }

private:
    // ---- errors --------------------------------------------------------
    [[noreturn]] void Fail(std::wstring message, const Token* at = nullptr) { throw Failure{std::move(message), at ? at : &Cur()}; }
    [[noreturn]] void Syntax()
    {
        if (At(TokenKind::End))
            Fail(L"Incorrect syntax near the end of the script.");
        Fail(L"Incorrect syntax near '" + std::wstring(Cur().text) + L"'.");
    }
    void ExpectKw(std::wstring_view kw)
    {
        if (!AcceptKw(kw))
            Syntax();
    }
    void ExpectOp(std::wstring_view op)
    {
        if (!AcceptOp(op))
            Syntax();
    }

    // A simple name: [a b], "a", abc. The PostgreSQL limit of 63 bytes is
    // enforced, since the server would cut a longer name silently.
    std::wstring Name()
    {
        if (!At(TokenKind::Identifier))
            Syntax();
        const Token& t = Take();
        if (t.value.empty())
            Fail(L"An empty name is not allowed.", &t);
        if (WideToUtf8(t.value).size() > 63)
            Fail(L"The name '" + t.value + L"' is longer than 63 bytes.", &t);
        return t.value;
    }

    // An object name: name, dbo.name, [dbo].[name], db.dbo.name is refused.
    std::wstring ObjectName()
    {
        const Token& first = Cur();
        if (At(TokenKind::TempName))
            Fail(L"Temporary tables have no place in the company schema.");
        std::vector<std::wstring> parts{Name()};
        while (AtOp(L".")) {
            Take();
            parts.push_back(AtOp(L".") ? std::wstring() : Name());
        }
        if (parts.size() > 2)
            Fail(L"A schema object is named without its database: '" + std::wstring(first.text) + L"'.", &first);
        if (parts.size() == 2 && !parts[0].empty() && !EqualNoCase(parts[0], L"dbo"))
            Fail(L"Objects of the company schema belong to dbo, not to '" + parts[0] + L"'.", &first);
        return parts.back();
    }

    // ---- types ---------------------------------------------------------
    TypeName ReadTypeName()
    {
        TypeName tn;
        tn.name = ObjectName();
        // Two-word type names.
        if (EqualNoCase(tn.name, L"double") && AcceptKw(L"PRECISION"))
            tn.name = L"double precision";
        else if ((EqualNoCase(tn.name, L"char") || EqualNoCase(tn.name, L"character")) && AcceptKw(L"VARYING"))
            tn.name = L"char varying";
        else if (EqualNoCase(tn.name, L"national") && (AtKw(L"CHAR") || AtKw(L"CHARACTER")))
            tn.name = L"national " + Lower(Take().value);
        if (AcceptOp(L"(")) {
            do {
                if (AcceptKw(L"MAX")) {
                    tn.args.push_back(-1);
                } else if (At(TokenKind::Integer)) {
                    const Token& t = Take();
                    long long v = std::wcstoll(t.value.c_str(), nullptr, 10);
                    if (v < 0 || v > 2147483647)
                        Fail(L"The length or precision " + t.value + L" is out of range.", &t);
                    tn.args.push_back(static_cast<int32_t>(v));
                } else {
                    Syntax();
                }
            } while (AcceptOp(L","));
            ExpectOp(L")");
        }
        return tn;
    }

    // Resolves a type as a column declares it: an alias type gives its
    // domain, otherwise the engine's PostgreSQL form of the SQL Server type.
    // `alias` receives the alias type used, if any.
    void ResolveColumnType(const TypeName& tn, const Token& at, bool withCollation, TypeInfo& info, std::string& pg,
                           const AliasType** alias)
    {
        *alias = nullptr;
        auto it = m_aliases.find(Lower(tn.name));
        if (it != m_aliases.end()) {
            if (!tn.args.empty())
                Fail(L"The alias type '" + tn.name + L"' takes no length or precision.", &at);
            *alias = &it->second;
            info = it->second.base;
            pg = PgQuoteIdent(it->second.name);
            return;
        }
        const TypeName& sized = tn;
        TypeInfo probe;
        if (!ResolveTypeName(sized, probe))
            Fail(L"Column, parameter, or variable: Cannot find data type " + tn.name + L".", &at);
        if (EqualNoCase(tn.name, L"float") && !sized.args.empty()) {
            if (sized.args.size() != 1 || sized.args[0] < 1 || sized.args[0] > 53)
                Fail(L"The precision of '" + tn.name + L"' is out of range.", &at);
        } else if (!sized.args.empty()) {
            bool numeric = probe.type == SqlType::Numeric;
            bool stringy = IsStringType(probe.type) || IsBinaryType(probe.type);
            if ((!numeric && !stringy) || probe.type == SqlType::Text || probe.type == SqlType::NText ||
                probe.type == SqlType::Image || EqualNoCase(tn.name, L"sysname"))
                Fail(L"The type '" + tn.name + L"' takes no length or precision.", &at);
            if (numeric && (sized.args.size() > 2 || sized.args[0] < 1 || sized.args[0] > 38 ||
                            (sized.args.size() == 2 && (sized.args[1] < 0 || sized.args[1] > sized.args[0]))))
                Fail(L"The precision or scale of '" + tn.name + L"' is out of range.", &at);
            if (stringy && (sized.args.size() != 1 || sized.args[0] == 0 ||
                            sized.args[0] > (IsUnicodeType(probe.type) ? 4000 : 8000)))
                Fail(L"The size given to the type '" + tn.name + L"' is out of range.", &at);
        }
        // In a column definition a string or binary type without a length
        // holds one character, unlike in CAST and CONVERT.
        if (!ResolveDeclaredType(sized, info))
            Fail(L"Column, parameter, or variable: Cannot find data type " + tn.name + L".", &at);
        pg = withCollation ? PgColumnType(info) : PgCastType(info);
    }

    // COLLATE name: the Polish collations the company database uses.
    std::string Collation()
    {
        const Token& at = Cur();
        std::wstring name = Name();
        if (EqualNoCase(name, L"Polish_CI_AS") || EqualNoCase(name, L"Polish_CI_AI") ||
            EqualNoCase(name, L"SQL_Polish_CP1250_CI_AS"))
            return kPolishCollation;
        if (EqualNoCase(name, L"Polish_CS_AS"))
            return PgQuoteIdent(Utf8ToWide(kPolishLikeCollation));
        if (EqualNoCase(name, L"Polish_BIN") || EqualNoCase(name, L"Latin1_General_BIN"))
            return "\"C\"";
        Fail(L"The collation '" + name + L"' is not supported.", &at);
    }

    // ---- defaults ------------------------------------------------------
    // DEFAULT takes a constant, NULL or one of the functions a schema uses,
    // in any number of parentheses.
    std::string DefaultValue(const TypeInfo& type)
    {
        if (AcceptOp(L"(")) {
            std::string inner = DefaultValue(type);
            ExpectOp(L")");
            return inner;
        }
        const Token& t = Cur();
        if (AcceptKw(L"NULL"))
            return "NULL";
        bool negative = false;
        if (AtOp(L"-") || AtOp(L"+")) {
            negative = Take().text == L"-";
        }
        if (At(TokenKind::Integer) || At(TokenKind::Decimal) || At(TokenKind::Float) || At(TokenKind::Money)) {
            const Token& n = Take();
            std::wstring digits(n.text);
            if (n.Is(TokenKind::Money))
                digits.erase(0, 1);
            if (type.type == SqlType::Bit) {
                bool zero = digits.find_first_not_of(L"0.") == std::wstring::npos;
                return zero ? "false" : "true";
            }
            if (IsStringType(type.type))
                return PgQuoteLiteral((negative ? L"-" : L"") + digits);
            if (!IsNumericType(type.type))
                Fail(L"The default " + std::wstring(n.text) + L" does not suit the column's type.", &n);
            return (negative ? "-" : "") + WideToUtf8(digits);
        }
        if (negative)
            Syntax();
        if (At(TokenKind::String) || At(TokenKind::NString)) {
            const Token& s = Take();
            if (type.type == SqlType::Bit) {
                if (s.value == L"0" || EqualNoCase(s.value, L"false"))
                    return "false";
                if (s.value == L"1" || EqualNoCase(s.value, L"true"))
                    return "true";
                Fail(L"The default '" + s.value + L"' does not suit a bit column.", &s);
            }
            return PgQuoteLiteral(s.value);
        }
        if (At(TokenKind::Identifier) && !Cur().quoted) {
            struct Fn {
                const wchar_t* name;
                bool parens;
                const char* pg;
            };
            static const Fn kFunctions[] = {
                {L"getdate", true, "LOCALTIMESTAMP"},
                {L"current_timestamp", false, "LOCALTIMESTAMP"},
                {L"getutcdate", true, "(now() AT TIME ZONE 'UTC')"},
                {L"newid", true, "gen_random_uuid()"},
                {L"suser_sname", true, "SESSION_USER"},
                {L"suser_name", true, "SESSION_USER"},
                {L"user_name", true, "CURRENT_USER"},
            };
            for (const Fn& f : kFunctions) {
                if (!AtKw(f.name))
                    continue;
                Take();
                if (f.parens) {
                    ExpectOp(L"(");
                    ExpectOp(L")");
                }
                // The time of day as the column keeps it (1/300 of a second, the minute).
                std::string pg = f.pg;
                if (pg.find("LOCALTIMESTAMP") != std::string::npos || pg.find("now()") != std::string::npos) {
                    if (type.type == SqlType::DateTime)
                        return "tqx_datetime(" + pg + ")";
                    if (type.type == SqlType::SmallDateTime)
                        return "tqx_smalldatetime(" + pg + ")";
                }
                return pg;
            }
        }
        Fail(L"The default '" + std::wstring(t.text) + L"' is not a constant or a supported function.", &t);
    }

    // ---- constraints ---------------------------------------------------
    std::vector<std::wstring> ColumnList(bool allowOrder, std::vector<bool>* descending = nullptr)
    {
        std::vector<std::wstring> cols;
        ExpectOp(L"(");
        do {
            cols.push_back(Name());
            bool desc = false;
            if (allowOrder) {
                if (AcceptKw(L"DESC"))
                    desc = true;
                else
                    AcceptKw(L"ASC");
            }
            if (descending)
                descending->push_back(desc);
        } while (AcceptOp(L","));
        ExpectOp(L")");
        return cols;
    }

    static std::string JoinIdents(const std::vector<std::wstring>& names, const std::vector<bool>* desc = nullptr)
    {
        std::string s;
        for (size_t i = 0; i < names.size(); ++i) {
            if (i)
                s += ", ";
            s += PgQuoteIdent(names[i]);
            if (desc && (*desc)[i])
                s += " DESC";
        }
        return s;
    }

    // WITH (options) or WITH FILLFACTOR = n of keys and indexes: storage
    // hints with no meaning here.
    void SkipIndexOptions()
    {
        if (AtKw(L"WITH") && Ahead(1).IsOp(L"(")) {
            Take();
            SkipParens();
        } else if (AtKw(L"WITH") && Ahead(1).IsKeyword(L"FILLFACTOR")) {
            Take();
            Take();
            ExpectOp(L"=");
            if (!At(TokenKind::Integer))
                Syntax();
            Take();
        }
        if (AtKw(L"ON") && Ahead(1).Is(TokenKind::Identifier)) {
            Take();
            Take();
        }
    }

    void SkipParens()
    {
        ExpectOp(L"(");
        int depth = 1;
        while (depth > 0) {
            if (At(TokenKind::End))
                Syntax();
            if (AtOp(L"("))
                ++depth;
            else if (AtOp(L")"))
                --depth;
            Take();
        }
    }

    // REFERENCES table [(columns)] [ON DELETE|UPDATE action]... [NOT FOR REPLICATION]
    std::string References()
    {
        std::wstring table = ObjectName();
        std::string sql = " REFERENCES " + PgQuoteIdent(table);
        if (AtOp(L"("))
            sql += " (" + JoinIdents(ColumnList(false)) + ")";
        while (AtKw(L"ON")) {
            Take();
            std::string what;
            if (AcceptKw(L"DELETE"))
                what = " ON DELETE ";
            else if (AcceptKw(L"UPDATE"))
                what = " ON UPDATE ";
            else
                Syntax();
            if (AcceptKw(L"CASCADE")) {
                what += "CASCADE";
            } else if (AcceptKw(L"NO")) {
                ExpectKw(L"ACTION");
                what += "NO ACTION";
            } else if (AcceptKw(L"SET")) {
                if (AcceptKw(L"NULL"))
                    what += "SET NULL";
                else if (AcceptKw(L"DEFAULT"))
                    what += "SET DEFAULT";
                else
                    Syntax();
            } else {
                Syntax();
            }
            sql += what;
        }
        if (AcceptKw(L"NOT")) {
            ExpectKw(L"FOR");
            ExpectKw(L"REPLICATION");
        }
        return sql;
    }

    void AddRelation(const std::wstring& table, const std::wstring& constraint, const std::vector<std::wstring>& cols,
                     const std::string& references)
    {
        std::string sql = "ALTER TABLE " + PgQuoteIdent(table) + " ADD ";
        if (!constraint.empty())
            sql += "CONSTRAINT " + PgQuoteIdent(constraint) + " ";
        sql += "FOREIGN KEY (" + JoinIdents(cols) + ")" + references + ";";
        m_out.push_back({DdlPhase::Relations, std::move(sql), table});
    }

    // A table constraint (after an optional CONSTRAINT name). Keys go into
    // `keys` as PostgreSQL table constraints; foreign keys become relations;
    // CHECK constraints wait for the table's columns (Check).
    void TableConstraint(const std::wstring& table, const std::wstring& name, std::vector<std::string>& keys)
    {
        std::string prefix = name.empty() ? std::string() : "CONSTRAINT " + PgQuoteIdent(name) + " ";
        if (AcceptKw(L"PRIMARY")) {
            ExpectKw(L"KEY");
            AcceptKw(L"CLUSTERED") || AcceptKw(L"NONCLUSTERED");
            auto cols = ColumnList(true);
            SkipIndexOptions();
            keys.push_back(prefix + "PRIMARY KEY (" + JoinIdents(cols) + ")");
        } else if (AcceptKw(L"UNIQUE")) {
            AcceptKw(L"CLUSTERED") || AcceptKw(L"NONCLUSTERED");
            auto cols = ColumnList(true);
            SkipIndexOptions();
            keys.push_back(prefix + "UNIQUE (" + JoinIdents(cols) + ")");
        } else if (AcceptKw(L"FOREIGN")) {
            ExpectKw(L"KEY");
            auto cols = ColumnList(false);
            ExpectKw(L"REFERENCES");
            AddRelation(table, name, cols, References());
        } else if (AtKw(L"CHECK")) {
            Check(name);
        } else {
            Syntax();
        }
    }

    // CHECK [NOT FOR REPLICATION] (condition): the condition is kept as
    // written and translated by the engine once the table's columns are known
    // (ChecksOf).
    struct PendingCheck {
        std::wstring name;
        const Token* start;  // the condition's first token
        size_t begin, end;   // the condition in the text
    };
    std::vector<PendingCheck> m_checks;

    void Check(const std::wstring& name)
    {
        ExpectKw(L"CHECK");
        if (AcceptKw(L"NOT")) {
            ExpectKw(L"FOR");
            ExpectKw(L"REPLICATION");
        }
        ExpectOp(L"(");
        const Token& start = Cur();
        int depth = 1;
        while (!(depth == 1 && AtOp(L")"))) {
            if (At(TokenKind::End))
                Syntax();
            depth += AtOp(L"(") ? 1 : AtOp(L")") ? -1 : 0;
            Take();
        }
        if (&Cur() == &start)
            Syntax(); // CHECK ()
        m_checks.push_back(PendingCheck{name, &start, start.offset, Cur().offset});
        Take();
    }

    // The statements adding the table's pending CHECK constraints, each an
    // ALTER TABLE of the Tables phase written by the engine (comparisons
    // under the Polish collation, T-SQL's functions), over a catalog that
    // knows only this table.
    void ChecksOf(const std::wstring& table)
    {
        std::vector<PendingCheck> checks;
        checks.swap(m_checks);
        if (checks.empty())
            return;
        auto known = m_tables.find(Lower(table));
        if (known == m_tables.end())
            Fail(L"A CHECK constraint is added to a table whose definition the schema has not read: '" + table + L"'.",
                 checks[0].start);
        CatalogTable t;
        t.schema = "public";
        t.name = WideToUtf8(known->second.name);
        int16_t attnum = 1;
        for (const auto& [name, type] : known->second.columns) {
            CatalogColumn c;
            c.name = WideToUtf8(name);
            c.type = type;
            c.attnum = attnum++;
            t.columns.push_back(std::move(c));
        }
        auto bracket = [](const std::wstring& name) {
            std::wstring out = L"[";
            for (wchar_t c : name)
                out += c == L']' ? std::wstring(L"]]") : std::wstring(1, c);
            return out + L"]";
        };
        for (const PendingCheck& c : checks) {
            Catalog catalog(nullptr);
            catalog.Add(t);
            std::wstring prefix = L"ALTER TABLE " + bracket(known->second.name) + L" ADD " +
                                  (c.name.empty() ? std::wstring() : L"CONSTRAINT " + bracket(c.name) + L" ") + L"CHECK (";
            std::wstring text = prefix + std::wstring(m_text.substr(c.begin, c.end - c.begin)) + L")";
            Translation translation;
            SqlMessage error;
            if (!Translate(text, catalog, translation, error)) {
                // The place of the error in the condition, when it is there.
                size_t at = error.offset >= prefix.size() ? c.begin + (error.offset - prefix.size()) : c.begin;
                const Token* token = c.start;
                for (const Token* k = c.start; k->offset <= at && k->kind != TokenKind::End; ++k)
                    token = k;
                Fail(error.message, token);
            }
            if (translation.steps.size() != 1 || translation.steps[0].kind != Step::Kind::Sql ||
                !translation.steps[0].params.empty() || translation.markerCount != 0)
                Fail(L"A CHECK constraint reads only the row's columns and constants.", c.start);
            m_out.push_back({DdlPhase::Tables, translation.steps[0].sql + ";", known->second.name});
        }
    }

    static bool AtTableConstraint(const Reader& r)
    {
        return r.AtKw(L"PRIMARY") || r.AtKw(L"UNIQUE") || r.AtKw(L"FOREIGN") || r.AtKw(L"CHECK");
    }

    // One column definition with its column constraints.
    Column ColumnDefinition(const std::wstring& table, std::vector<std::string>& keys)
    {
        Column c;
        c.name = Name();
        if (AtKw(L"AS"))
            Fail(L"Computed columns are not translated.", &Cur());
        const Token& typeTok = Cur();
        TypeName tn = ReadTypeName();
        const AliasType* alias = nullptr;
        ResolveColumnType(tn, typeTok, true, c.type, c.pgType, &alias);
        bool nullSpecified = false;
        for (;;) {
            std::wstring constraintName;
            if (AcceptKw(L"CONSTRAINT"))
                constraintName = Name();
            if (AcceptKw(L"NULL")) {
                c.nullable = true;
                nullSpecified = true;
            } else if (AtKw(L"NOT") && Ahead(1).IsKeyword(L"NULL")) {
                Take();
                Take();
                c.nullable = false;
                nullSpecified = true;
            } else if (AtKw(L"IDENTITY")) {
                const Token& at = Take();
                int64_t seed = 1, step = 1;
                if (AcceptOp(L"(")) {
                    seed = SignedInteger();
                    ExpectOp(L",");
                    step = SignedInteger();
                    ExpectOp(L")");
                }
                if (step == 0)
                    Fail(L"The increment of an identity column cannot be 0.", &at);
                if (!(c.type.type == SqlType::Int || c.type.type == SqlType::BigInt ||
                      c.type.type == SqlType::SmallInt || c.type.type == SqlType::TinyInt) ||
                    alias)
                    Fail(L"Identity column '" + c.name + L"' must be of an integer type.", &at);
                if (c.identity)
                    Syntax();
                c.identity = true;
                c.identityOptions = " GENERATED BY DEFAULT AS IDENTITY (START WITH " + std::to_string(seed) +
                                    " INCREMENT BY " + std::to_string(step) + ")";
                // The domain of tinyint cannot carry an identity; its base can.
                if (c.type.type == SqlType::TinyInt)
                    c.pgType = "smallint";
            } else if (AtKw(L"PRIMARY")) {
                Take();
                ExpectKw(L"KEY");
                AcceptKw(L"CLUSTERED") || AcceptKw(L"NONCLUSTERED");
                SkipIndexOptions();
                keys.push_back((constraintName.empty() ? std::string() : "CONSTRAINT " + PgQuoteIdent(constraintName) + " ") +
                               "PRIMARY KEY (" + PgQuoteIdent(c.name) + ")");
            } else if (AcceptKw(L"UNIQUE")) {
                AcceptKw(L"CLUSTERED") || AcceptKw(L"NONCLUSTERED");
                SkipIndexOptions();
                keys.push_back((constraintName.empty() ? std::string() : "CONSTRAINT " + PgQuoteIdent(constraintName) + " ") +
                               "UNIQUE (" + PgQuoteIdent(c.name) + ")");
            } else if (AcceptKw(L"DEFAULT")) {
                c.defaultSql = DefaultValue(c.type);
            } else if (AcceptKw(L"COLLATE")) {
                if (!IsStringType(c.type.type) || alias)
                    Fail(L"Only a character column of a base type takes a collation.", &Cur());
                c.pgType = PgCastType(c.type) + " COLLATE " + Collation();
            } else if (AcceptKw(L"REFERENCES")) {
                AddRelation(table, constraintName, {c.name}, References());
            } else if (AcceptKw(L"ROWGUIDCOL")) {
            } else if (AtKw(L"CHECK")) {
                Check(constraintName);
            } else {
                if (!constraintName.empty())
                    Syntax();
                break;
            }
        }
        if (!nullSpecified && alias)
            c.nullable = !alias->notNull;
        if (c.identity)
            c.nullable = false;
        return c;
    }

    int64_t SignedInteger()
    {
        bool negative = false;
        if (AtOp(L"-") || AtOp(L"+"))
            negative = Take().text == L"-";
        if (!At(TokenKind::Integer))
            Syntax();
        const Token& t = Take();
        long long v = std::wcstoll(t.value.c_str(), nullptr, 10);
        return negative ? -v : v;
    }

    static std::string ColumnSql(const Column& c)
    {
        std::string s = PgQuoteIdent(c.name) + " " + c.pgType + c.identityOptions;
        if (!c.nullable)
            s += " NOT NULL";
        if (!c.defaultSql.empty())
            s += " DEFAULT " + c.defaultSql;
        return s;
    }

    // ---- statements ----------------------------------------------------
    void Statement()
    {
        const Token& start = Cur();
        if (AcceptKw(L"CREATE")) {
            if (AcceptKw(L"TABLE"))
                return CreateTable();
            if (AcceptKw(L"TYPE"))
                return CreateType();
            if (AcceptKw(L"VIEW"))
                return CreateView(start, DdlView::Mode::Create);
            if (AtKw(L"OR") && Ahead(1).IsKeyword(L"ALTER") && Ahead(2).IsKeyword(L"VIEW")) {
                m_pos += 3;
                return CreateView(start, DdlView::Mode::CreateOrAlter);
            }
            if (AtKw(L"INDEX") || AtKw(L"UNIQUE") || AtKw(L"CLUSTERED") || AtKw(L"NONCLUSTERED"))
                return CreateIndex();
            Fail(L"A schema script creates tables, indexes, types and views; '" + std::wstring(Cur().text) +
                     L"' belongs elsewhere (server objects are PL/pgSQL in server/).",
                 &Cur());
        }
        if (AcceptKw(L"ALTER")) {
            if (AcceptKw(L"VIEW"))
                return CreateView(start, DdlView::Mode::Alter);
            ExpectKw(L"TABLE");
            return AlterTable();
        }
        if (AcceptKw(L"EXEC") || AcceptKw(L"EXECUTE"))
            return Exec();
        if (AcceptKw(L"SET")) {
            // The session options of generated scripts.
            static const wchar_t* const kOptions[] = {L"ANSI_NULLS", L"QUOTED_IDENTIFIER", L"ANSI_PADDING",
                                                      L"ANSI_WARNINGS", L"NOCOUNT", L"ARITHABORT"};
            for (const wchar_t* o : kOptions) {
                if (AcceptKw(o)) {
                    if (!AcceptKw(L"ON") && !AcceptKw(L"OFF"))
                        Syntax();
                    return;
                }
            }
            Fail(L"Only the session options of a schema script (ANSI_NULLS, QUOTED_IDENTIFIER, ...) may be set.", &start);
        }
        Fail(L"A schema script holds only CREATE TABLE, CREATE INDEX, CREATE TYPE, CREATE VIEW and ALTER TABLE ... ADD; not '" +
                 std::wstring(start.text) + L"'.",
             &start);
    }

    void CreateTable()
    {
        const Token& tableTok = Cur();
        std::wstring table = ObjectName();
        size_t relationsBefore = m_out.size();
        std::vector<Column> columns;
        std::vector<std::string> keys;
        ExpectOp(L"(");
        do {
            if (AtOp(L")"))
                break; // a trailing comma, as SQL Server allows
            std::wstring constraintName;
            if (AcceptKw(L"CONSTRAINT")) {
                constraintName = Name();
                TableConstraint(table, constraintName, keys);
            } else if (AtTableConstraint(*this)) {
                TableConstraint(table, {}, keys);
            } else {
                const Token& nameTok = Cur();
                columns.push_back(ColumnDefinition(table, keys));
                for (size_t i = 0; i + 1 < columns.size(); ++i)
                    if (EqualNoCase(columns[i].name, columns.back().name))
                        Fail(L"Column names in each table must be unique. Column name '" + columns.back().name +
                                 L"' in table '" + table + L"' is specified more than once.",
                             &nameTok);
            }
        } while (AcceptOp(L","));
        ExpectOp(L")");
        if (columns.empty())
            Fail(L"The table '" + table + L"' has no columns.", &tableTok);
        int identities = 0;
        for (const Column& c : columns)
            identities += c.identity;
        if (identities > 1)
            Fail(L"Multiple identity columns specified for table '" + table + L"'. Only one identity column per table is allowed.");
        // ON [PRIMARY], TEXTIMAGE_ON [PRIMARY]: file groups.
        while (AtKw(L"ON") || AtKw(L"TEXTIMAGE_ON")) {
            Take();
            Name();
        }
        std::string sql = "CREATE TABLE " + PgQuoteIdent(table) + " (";
        bool first = true;
        for (const Column& c : columns) {
            sql += first ? "\n  " : ",\n  ";
            sql += ColumnSql(c);
            first = false;
        }
        for (const std::string& k : keys)
            sql += ",\n  " + k;
        sql += "\n);";
        // The table goes before the foreign keys its definition declared.
        m_out.insert(m_out.begin() + static_cast<std::ptrdiff_t>(relationsBefore), DdlStatement{DdlPhase::Tables, std::move(sql), table});
        TableColumns& known = m_tables[Lower(table)];
        known.name = table;
        known.columns.clear();
        for (const Column& c : columns)
            known.columns.emplace_back(c.name, c.type);
        ChecksOf(table);
    }

    // ALTER TABLE t [WITH CHECK | WITH NOCHECK] ADD <column or constraint>, ...
    void AlterTable()
    {
        std::wstring table = ObjectName();
        if (AcceptKw(L"WITH")) {
            if (!AcceptKw(L"CHECK") && !AcceptKw(L"NOCHECK"))
                Syntax();
        }
        ExpectKw(L"ADD");
        do {
            std::vector<std::string> keys;
            if (AcceptKw(L"CONSTRAINT")) {
                std::wstring name = Name();
                TableConstraint(table, name, keys);
            } else if (AtTableConstraint(*this)) {
                TableConstraint(table, {}, keys);
            } else {
                Column c = ColumnDefinition(table, keys);
                m_out.push_back({DdlPhase::Tables, "ALTER TABLE " + PgQuoteIdent(table) + " ADD COLUMN " + ColumnSql(c) + ";", table});
                if (auto known = m_tables.find(Lower(table)); known != m_tables.end())
                    known->second.columns.emplace_back(c.name, c.type);
            }
            for (const std::string& k : keys)
                m_out.push_back({DdlPhase::Tables, "ALTER TABLE " + PgQuoteIdent(table) + " ADD " + k + ";", table});
            ChecksOf(table);
        } while (AcceptOp(L","));
    }

    void CreateIndex()
    {
        bool unique = AcceptKw(L"UNIQUE");
        AcceptKw(L"CLUSTERED") || AcceptKw(L"NONCLUSTERED");
        ExpectKw(L"INDEX");
        std::wstring name = Name();
        ExpectKw(L"ON");
        std::wstring table = ObjectName();
        std::vector<bool> desc;
        auto cols = ColumnList(true, &desc);
        std::string sql = std::string("CREATE ") + (unique ? "UNIQUE " : "") + "INDEX " + PgQuoteIdent(name) + " ON " +
                          PgQuoteIdent(table) + " (" + JoinIdents(cols, &desc) + ")";
        if (AcceptKw(L"INCLUDE"))
            sql += " INCLUDE (" + JoinIdents(ColumnList(false)) + ")";
        if (AtKw(L"WHERE"))
            Fail(L"Filtered indexes are not translated.");
        SkipIndexOptions();
        m_out.push_back({DdlPhase::Indexes, sql + ";", table});
    }

    void DeclareAlias(const std::wstring& name, const TypeName& base, const Token& at, bool notNull)
    {
        if (m_aliases.count(Lower(name)))
            Fail(L"The type '" + name + L"' already exists.", &at);
        if (IsSystemTypeName(name))
            Fail(L"The name '" + name + L"' is a system type.", &at);
        if (m_aliases.count(Lower(base.name)))
            Fail(L"An alias type is declared over a system type, not over '" + base.name + L"'.", &at);
        AliasType a;
        a.name = name;
        a.notNull = notNull;
        std::string pg;
        const AliasType* none = nullptr;
        ResolveColumnType(base, at, true, a.base, pg, &none);
        m_aliases.emplace(Lower(name), a);
        m_out.push_back({DdlPhase::Types, "CREATE DOMAIN " + PgQuoteIdent(name) + " AS " + pg + ";", name});
    }

    static bool IsSystemTypeName(std::wstring_view name)
    {
        static const wchar_t* const kSystem[] = {
            L"bit", L"tinyint", L"smallint", L"int", L"integer", L"bigint", L"real", L"float", L"smallmoney", L"money",
            L"numeric", L"decimal", L"dec", L"smalldatetime", L"datetime", L"datetime2", L"date", L"time",
            L"datetimeoffset", L"char", L"character", L"varchar", L"text", L"nchar", L"nvarchar", L"ntext", L"sysname",
            L"binary", L"varbinary", L"image", L"uniqueidentifier", L"timestamp", L"rowversion", L"sql_variant", L"xml"};
        for (const wchar_t* s : kSystem)
            if (EqualNoCase(name, s))
                return true;
        return false;
    }

    // CREATE TYPE name FROM base [NULL | NOT NULL]
    void CreateType()
    {
        const Token& at = Cur();
        std::wstring name = ObjectName();
        ExpectKw(L"FROM");
        TypeName base = ReadTypeName();
        bool notNull = false;
        if (AtKw(L"NOT") && Ahead(1).IsKeyword(L"NULL")) {
            Take();
            Take();
            notNull = true;
        } else {
            AcceptKw(L"NULL");
        }
        DeclareAlias(name, base, at, notNull);
    }

    // EXEC sp_addtype [@typename =] name, [@phystype =] 'type' [, [@nulltype =] 'NULL' | 'NOT NULL']
    void Exec()
    {
        const Token& at = Cur();
        std::wstring proc = ObjectName();
        if (!EqualNoCase(proc, L"sp_addtype"))
            Fail(L"Only sp_addtype may be executed in a schema script, not '" + proc + L"'.", &at);
        auto argument = [this](const wchar_t* param) {
            if (At(TokenKind::Variable)) {
                if (!EqualNoCase(Cur().text, param))
                    Syntax();
                Take();
                ExpectOp(L"=");
            }
        };
        argument(L"@typename");
        const Token& nameTok = Cur();
        std::wstring name;
        if (At(TokenKind::String) || At(TokenKind::NString))
            name = Take().value;
        else
            name = Name();
        ExpectOp(L",");
        argument(L"@phystype");
        if (!At(TokenKind::String) && !At(TokenKind::NString))
            Syntax();
        const Token& typeTok = Take();
        bool notNull = false;
        if (AcceptOp(L",")) {
            argument(L"@nulltype");
            if (!At(TokenKind::String) && !At(TokenKind::NString))
                Syntax();
            const Token& n = Take();
            if (EqualNoCase(n.value, L"NOT NULL"))
                notNull = true;
            else if (!EqualNoCase(n.value, L"NULL"))
                Fail(L"The null type of an alias type is 'NULL' or 'NOT NULL'.", &n);
        }
        // The physical type is a type written inside a string.
        std::vector<Token> inner;
        LexError lexError;
        if (!Tokenize(typeTok.value, inner, lexError))
            Fail(L"The physical type '" + typeTok.value + L"' is not a type.", &typeTok);
        Reader sub(typeTok.value, inner, m_aliases, m_tables, m_emitter, m_out);
        TypeName base;
        try {
            base = sub.ReadTypeName();
            if (!sub.At(TokenKind::End))
                sub.Syntax();
        } catch (const Failure&) {
            Fail(L"The physical type '" + typeTok.value + L"' is not a type.", &typeTok);
        }
        DeclareAlias(name, base, nameTok, notNull);
    }

    // CREATE VIEW of a script; ALTER VIEW and CREATE OR ALTER VIEW replace the view.
    void CreateView(const Token& start, DdlView::Mode mode)
    {
        DdlView view = View(start, mode);
        m_out.push_back({DdlPhase::Views, view.Sql(PgQuoteIdent(view.name), mode != DdlView::Mode::Create) + ";",
                         view.name});
    }

public:
    // A batch that holds a view definition and nothing else, as the engine runs it.
    void ViewBatch(DdlView& out)
    {
        const Token& start = Cur();
        DdlView::Mode mode = DdlView::Mode::Create;
        if (AcceptKw(L"ALTER")) {
            mode = DdlView::Mode::Alter;
        } else {
            ExpectKw(L"CREATE");
            if (AcceptKw(L"OR")) {
                ExpectKw(L"ALTER");
                mode = DdlView::Mode::CreateOrAlter;
            }
        }
        ExpectKw(L"VIEW");
        out = View(start, mode);
        while (AcceptOp(L";") || AcceptKw(L"GO")) {
        }
        if (!At(TokenKind::End))
            Fail(L"'CREATE VIEW' must be the only statement in the batch.");
    }

private:
    // name [(columns)] [WITH options] AS select, after the words that name the
    // view definition: the rest of the batch is the view's body, written by
    // the engine's emitter.
    DdlView View(const Token& start, DdlView::Mode mode)
    {
        DdlView view;
        view.mode = mode;
        view.name = ObjectName();
        if (AtOp(L"("))
            view.columns = ColumnList(false);
        if (AcceptKw(L"WITH")) {
            while (AcceptKw(L"SCHEMABINDING") || AcceptKw(L"VIEW_METADATA") || AcceptKw(L"ENCRYPTION"))
                AcceptOp(L",");
        }
        ExpectKw(L"AS");
        const Token& bodyStart = Cur();
        while (!At(TokenKind::End) && !AtKw(L"GO"))
            Take();
        std::wstring_view body = m_text.substr(bodyStart.offset, Cur().offset - bodyStart.offset);
        if (!m_emitter)
            Fail(L"Views need the engine's SELECT emitter, which is not available.", &start);
        std::string& pg = view.select;
        std::wstring message;
        if (!m_emitter(body, pg, message))
            Fail(message.empty() ? std::wstring(L"The view's SELECT cannot be translated.") : message, &bodyStart);
        while (!pg.empty() && (pg.back() == ';' || pg.back() == '\n' || pg.back() == ' '))
            pg.pop_back();
        return view;
    }

    std::wstring_view m_text;
    AliasMap& m_aliases;
    TableMap& m_tables;
    const DdlSelectEmitter& m_emitter;
    std::vector<DdlStatement>& m_out;

};

} // namespace

struct DdlTranslator::Impl {
    AliasMap aliases;
    TableMap tables;
    DdlSelectEmitter emitter;
};

DdlTranslator::DdlTranslator() : m_impl(std::make_unique<Impl>()) {}
DdlTranslator::~DdlTranslator() = default;

void DdlTranslator::SetSelectEmitter(DdlSelectEmitter emitter)
{
    m_impl->emitter = std::move(emitter);
}

bool DdlTranslator::HasAliasType(std::wstring_view name) const
{
    return m_impl->aliases.count(Lower(name)) != 0;
}

bool DdlTranslator::Translate(std::wstring_view script, std::vector<DdlStatement>& out, DdlError& error)
{
    std::vector<Token> tokens;
    LexError lexError;
    if (!Tokenize(script, tokens, lexError)) {
        error = {lexError.message, lexError.offset, lexError.line, lexError.column};
        return false;
    }
    AliasMap aliases = m_impl->aliases;
    TableMap tables = m_impl->tables;
    std::vector<DdlStatement> statements;
    Reader reader(script, tokens, aliases, tables, m_impl->emitter, statements);
    try {
        reader.Script();
    } catch (const Failure& f) {
        error = {f.message, f.at->offset, f.at->line, f.at->column};
        return false;
    }
    m_impl->aliases = std::move(aliases);
    m_impl->tables = std::move(tables);
    for (DdlStatement& s : statements)
        out.push_back(std::move(s));
    return true;
}

std::string DdlView::Sql(const std::string& target, bool orReplace) const
{
    std::string sql = std::string(orReplace ? "CREATE OR REPLACE VIEW " : "CREATE VIEW ") + target;
    if (!columns.empty()) {
        sql += " (";
        for (size_t i = 0; i < columns.size(); ++i)
            sql += (i ? ", " : "") + PgQuoteIdent(columns[i]);
        sql += ")";
    }
    return sql + " AS " + select;
}

bool IsViewDefinition(std::wstring_view batch)
{
    // Most texts are no view definition; they are not tokenized twice.
    static const std::wstring_view kView = L"view";
    auto found = std::search(batch.begin(), batch.end(), kView.begin(), kView.end(),
                             [](wchar_t a, wchar_t b) { return std::towlower(static_cast<wint_t>(a)) == static_cast<wint_t>(b); });
    if (found == batch.end())
        return false;
    std::vector<Token> tokens;
    LexError lexError;
    if (!Tokenize(batch, tokens, lexError) || tokens.size() < 2)
        return false;
    if (tokens[0].IsKeyword(L"ALTER"))
        return tokens[1].IsKeyword(L"VIEW");
    if (!tokens[0].IsKeyword(L"CREATE"))
        return false;
    if (tokens[1].IsKeyword(L"VIEW"))
        return true;
    return tokens.size() > 3 && tokens[1].IsKeyword(L"OR") && tokens[2].IsKeyword(L"ALTER") &&
           tokens[3].IsKeyword(L"VIEW");
}

bool TranslateView(std::wstring_view batch, const DdlSelectEmitter& emitter, DdlView& out, DdlError& error)
{
    std::vector<Token> tokens;
    LexError lexError;
    if (!Tokenize(batch, tokens, lexError)) {
        error = {lexError.message, lexError.offset, lexError.line, lexError.column};
        return false;
    }
    AliasMap aliases;
    TableMap tables;
    std::vector<DdlStatement> none;
    Reader reader(batch, tokens, aliases, tables, emitter, none);
    try {
        reader.ViewBatch(out);
    } catch (const Failure& f) {
        error = {f.message, f.at->offset, f.at->line, f.at->column};
        return false;
    }
    return true;
}

} // namespace tqx::tsql
