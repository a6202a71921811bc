// The session runs translated T-SQL on its PostgreSQL connection (see
// Session.h): it takes the plan of a text from the translation cache (or has
// the translator make it), binds markers, client-side variables and the
// session's own values as parameters, runs the steps one by one, describes
// result columns in SQL Server's terms and turns the server's errors into
// SQL Server's numbers.
//
// SQL Server keeps a transaction alive when one of its statements fails;
// PostgreSQL aborts it. Inside a transaction every statement therefore runs
// under a savepoint, so that a failed statement undoes only itself.

#include "platform/tsql/Session.h"

#include <libpq-fe.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <unordered_map>

#include "platform/base/CodePage.h"
#include "platform/tsql/BatchFlow.h"
#include "platform/tsql/Catalog.h"
#include "platform/tsql/Compat.h"
#include "platform/tsql/Ddl.h"
#include "platform/tsql/Translator.h"
#include "platform/tsql/Types.h"

namespace tqx::tsql {

namespace {

struct PgResult {
    PGresult* r = nullptr;
    PgResult() = default;
    explicit PgResult(PGresult* res) : r(res) {}
    PgResult(const PgResult&) = delete;
    PgResult& operator=(const PgResult&) = delete;
    ~PgResult() { PQclear(r); }
    PGresult* Release()
    {
        PGresult* x = r;
        r = nullptr;
        return x;
    }
};

std::wstring Field(const PGresult* r, int code)
{
    const char* s = PQresultErrorField(r, code);
    return s ? Utf8ToWide(s) : std::wstring();
}

// Where the rows of a step run only for its value go.
struct DiscardSink : ResultSink {
    void OnResultSet(ResultSet&& result) override { PQclear(result.rows); }
};

// The SQLSTATEs that map to one SQL Server error whatever the message says;
// an empty text keeps the server's own message.
struct PlainError {
    const char* state;
    int32_t nativeError;
    const wchar_t* sqlState;
    const wchar_t* message;
    int32_t severity;
};
constexpr PlainError kPlainErrors[] = {
    {"23503", 547, L"23000", L"", 16},
    {"23514", 547, L"23000", L"", 16},
    {"23502", 515, L"23000", L"", 16},
    {"40P01", 1205, L"40001", L"", 13},
    {"55P03", 1222, L"HYT00", L"Lock request time out period exceeded.", 16},
    // The command timeout ran out: ADO reports it as the client's timeout.
    {"57014", -2, L"HYT00", L"Query timeout expired", 16},
    {"22007", 241, L"22007", L"", 16},
    {"22008", 242, L"22007",
     L"The conversion of a varchar data type to a datetime data type resulted in an out-of-range value.", 16},
    {"22003", 8115, L"22003", L"", 16},
    {"22001", 8152, L"22001", L"", 16},
    {"22012", 8134, L"22012", L"Divide by zero error encountered.", 16},
    {"42P01", 208, L"42S02", L"", 16},
    {"42703", 207, L"42S22", L"", 16},
    {"42883", 2812, L"42000", L"", 16},
    {"42601", 102, L"42000", L"", 16},
    {"25P02", 3930, L"25000", L"", 16},
    {"21000", 512, L"21000",
     L"Subquery returned more than 1 value. This is not permitted when the subquery follows =, !=, <, <= , >, >= or "
     L"when the subquery is used as an expression.", 16},
};

} // namespace

// Translates a PostgreSQL error into SQL Server's number, SQLSTATE and text.
// Exposed to the tests through the session's behaviour only.
static SqlMessage MapError(PGconn* conn, const PGresult* r)
{
    SqlMessage m;
    m.severity = 16;
    std::string state;
    if (r && PQresultErrorField(r, PG_DIAG_SQLSTATE))
        state = PQresultErrorField(r, PG_DIAG_SQLSTATE);
    std::wstring primary = r ? Field(r, PG_DIAG_MESSAGE_PRIMARY) : std::wstring();
    if (primary.empty())
        primary = Utf8ToWide(conn ? PQerrorMessage(conn) : "");
    while (!primary.empty() && (primary.back() == L'\n' || primary.back() == L' '))
        primary.pop_back();
    m.message = primary;
    m.sqlState = L"42000";
    // The engine's support functions and the system procedures it stands in
    // for carry SQL Server's number in the detail, and its SQLSTATE as theirs.
    const char* detail = r ? PQresultErrorField(r, PG_DIAG_MESSAGE_DETAIL) : nullptr;
    if (int n = detail ? CompatErrorNumber(detail) : 0) {
        m.nativeError = n;
        if (state != "P0001" && state.size() == 5)
            m.sqlState = Utf8ToWide(state);
        return m;
    }
    for (const PlainError& e : kPlainErrors) {
        if (state == e.state) {
            m.nativeError = e.nativeError;
            m.sqlState = e.sqlState;
            m.severity = e.severity;
            if (*e.message)
                m.message = e.message;
            return m;
        }
    }
    if (state == "23505") {
        // A primary key or unique constraint is 2627; a unique index alone is 2601.
        m.nativeError = 2627;
        m.sqlState = L"23000";
        const char* constraint = r ? PQresultErrorField(r, PG_DIAG_CONSTRAINT_NAME) : nullptr;
        if (constraint && conn) {
            const char* values[1] = {constraint};
            PgResult c(PQexecParams(conn, "SELECT 1 FROM pg_constraint WHERE conname = $1 AND contype IN ('p','u')", 1,
                                    nullptr, values, nullptr, nullptr, 0));
            if (PQresultStatus(c.r) == PGRES_TUPLES_OK && PQntuples(c.r) == 0)
                m.nativeError = 2601;
        }
    } else if (state == "22P02") {
        // "invalid input syntax for type integer" is a conversion of text to
        // a number: 245 for integers, 8114 for numeric and money.
        m.sqlState = L"22018";
        m.nativeError = primary.find(L"numeric") != std::wstring::npos ||
                                primary.find(L"double") != std::wstring::npos ||
                                primary.find(L"real") != std::wstring::npos
                            ? 8114
                            : 245;
    } else if (state == "P0001") {
        // RAISE EXCEPTION of a server routine or trigger: RAISERROR's number,
        // the text as it was raised ("<msg>...</msg>" included).
        m.nativeError = 50000;
    } else if (state.empty()) {
        m.nativeError = 0;
        m.sqlState = L"08S01"; // the connection failed
    } else {
        m.nativeError = 50000;
        m.sqlState = Utf8ToWide(state);
    }
    return m;
}

struct Session::Impl {
    PGconn* conn;
    SessionOptions options;
    Catalog catalog;
    int32_t tranCount = 0;
    int64_t rowLimit = 0;            // SET ROWCOUNT
    std::string scopeIdentity;       // SCOPE_IDENTITY(): the batch's (or EXEC text's) last identity value
    std::string lastIdentity;        // @@IDENTITY: the session's
    int32_t commandTimeout = 30;
    int32_t appliedTimeout = -2;
    int64_t rowCount = 0;
    std::string databaseKey;
    std::unordered_map<std::wstring, std::shared_ptr<const Translation>> localCache;
    struct Variable {
        TypeInfo type;
        Value value;
    };
    std::unordered_map<std::wstring, Variable> variables;
    // The batch interpreter's own state (BatchFlow.cpp): @@ERROR, cursors,
    // the errors CATCH blocks handle, DATEFIRST, the text being run.
    FlowState flow;
    std::vector<SqlMessage> notices;
    PQnoticeReceiver oldReceiver = nullptr;
    void* oldArg = nullptr;

    Impl(PGconn* c, SessionOptions o) : conn(c), options(std::move(o)), catalog(c)
    {
        if (conn) {
            databaseKey = std::string(PQdb(conn) ? PQdb(conn) : "") + "@" + (PQhost(conn) ? PQhost(conn) : "") + ":" +
                          (PQport(conn) ? PQport(conn) : "");
            oldReceiver = PQsetNoticeReceiver(conn, &Impl::OnNotice, this);
            oldArg = nullptr;
        }
    }
    ~Impl()
    {
        // Connections USE opened are the session's own; the one it was
        // given goes back to its owner as it came.
        if (conn)
            Release(conn, ownsConn);
        for (Link& l : parked)
            Release(l.conn, l.owned);
    }

    // Closes a connection of the session's own; gives one of the caller's
    // back its notice receiver.
    void Release(PGconn* c, bool owned)
    {
        if (owned)
            PQfinish(c);
        else
            PQsetNoticeReceiver(c, oldReceiver, oldArg);
    }

    // ---- USE and the databases of the server ------------------------------
    // A PostgreSQL connection cannot change its database: USE connects the
    // session to the other database (with the connection's own settings and
    // login) and parks the connection it leaves, so that going back (USE
    // master at the end of the database manager's calls) costs nothing and
    // the temporary tables of each database are kept. The connection the
    // session was given stays its caller's.
    struct Link {
        PGconn* conn = nullptr;
        bool owned = false;
        std::wstring name; // DB_NAME() there
        std::unordered_map<std::string, std::string> prepared;
        bool supportChecked = false;
    };
    std::vector<Link> parked;
    bool ownsConn = false;

    // An error the engine raises itself, numbered as SQL Server numbers it.
    static SqlMessage EngineMessage(int32_t number, std::wstring text, const wchar_t* sqlState = L"42000")
    {
        SqlMessage m;
        m.nativeError = number;
        m.sqlState = sqlState;
        m.message = std::move(text);
        return m;
    }

    // A marker of the text that the call gave no value for.
    static SqlMessage MissingParameter(int32_t marker)
    {
        return EngineMessage(8178,
                             L"The statement expects a value for parameter " + std::to_wstring(marker + 1) +
                                 L", which was not supplied.",
                             L"07002");
    }

    // PostgreSQL's name of a database named in T-SQL: master is the
    // maintenance database; other names are matched case-insensitively, the
    // exact spelling first, and cut as the server cut them when the database
    // was created (a name is at most 63 bytes there). Empty when there is none.
    // An OFFLINE database (one that takes no connections) counts only when
    // `offline` says so (DROP DATABASE drops it as well).
    std::string ResolveDatabase(const std::wstring& name, bool offline = false)
    {
        if (FoldName(name) == L"master")
            return "postgres";
        std::string utf8 = WideToUtf8(name);
        const char* values[2] = {utf8.c_str(), offline ? "t" : "f"};
        PgResult r(PQexecParams(conn,
                                "SELECT datname FROM pg_database WHERE (datallowconn OR $2::boolean) AND NOT datistemplate "
                                "AND lower(datname) = lower($1::name) ORDER BY datname = $1::name DESC LIMIT 1",
                                2, nullptr, values, nullptr, nullptr, 0));
        if (PQresultStatus(r.r) != PGRES_TUPLES_OK || PQntuples(r.r) != 1)
            return {};
        return PQgetvalue(r.r, 0, 0);
    }

    void Activate(Link link)
    {
        conn = link.conn;
        ownsConn = link.owned;
        options.databaseName = link.name;
        prepared = std::move(link.prepared);
        supportChecked = link.supportChecked;
        catalog.Reconnect(conn);
        localCache.clear(); // their #temp tables belong to the other connection
        appliedTimeout = -2;
        databaseKey = std::string(PQdb(conn) ? PQdb(conn) : "") + "@" + (PQhost(conn) ? PQhost(conn) : "") + ":" +
                      (PQport(conn) ? PQport(conn) : "");
    }

    // A new connection with the settings of the session's one (server,
    // options, login), the keywords of `replace` in place of its own (dbname;
    // for an application role also user and password, and no password file).
    // Every copy of a value, a password among them, is wiped once libpq has
    // taken it.
    PGconn* ConnectLike(std::vector<std::pair<std::string, std::string>>& replace)
    {
        auto replaced = [&](const char* keyword) {
            for (const auto& r : replace)
                if (r.first == keyword || (r.first == "password" && std::strcmp(keyword, "passfile") == 0))
                    return true;
            return false;
        };
        std::vector<std::string> keys, values;
        if (PQconninfoOption* info = PQconninfo(conn)) {
            for (PQconninfoOption* o = info; o->keyword; ++o)
                if (o->val && *o->val && !replaced(o->keyword)) {
                    keys.emplace_back(o->keyword);
                    values.emplace_back(o->val);
                }
            PQconninfoFree(info);
        }
        for (auto& r : replace) {
            keys.push_back(r.first);
            values.push_back(r.second);
        }
        std::vector<const char*> k, v;
        for (size_t i = 0; i < keys.size(); ++i) {
            k.push_back(keys[i].c_str());
            v.push_back(values[i].c_str());
        }
        k.push_back(nullptr);
        v.push_back(nullptr);
        PGconn* c = PQconnectdbParams(k.data(), v.data(), 0);
        for (std::string& value : values)
            Wipe(value);
        for (auto& r : replace)
            Wipe(r.second);
        return c;
    }

    // Moves the session to `database` (PostgreSQL's name), called `name`.
    bool SwitchTo(const std::string& database, const std::wstring& name, std::vector<SqlMessage>& errors)
    {
        if (database == (PQdb(conn) ? PQdb(conn) : "")) {
            options.databaseName = name;
            return true;
        }
        if (tranCount > 0) {
            errors.push_back(EngineMessage(
                226, L"USE cannot change the database inside a transaction on this server; commit or roll back first."));
            return false;
        }
        Link next;
        for (size_t i = 0; i < parked.size(); ++i)
            if (database == PQdb(parked[i].conn)) {
                next = std::move(parked[i]);
                parked.erase(parked.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
        if (!next.conn) {
            // The same server, login and settings; another database.
            std::vector<std::pair<std::string, std::string>> replace = {{"dbname", database}};
            PGconn* c = ConnectLike(replace);
            if (!c || PQstatus(c) != CONNECTION_OK) {
                std::wstring why = c ? Utf8ToWide(PQerrorMessage(c)) : std::wstring();
                while (!why.empty() && (why.back() == L'\n' || why.back() == L' '))
                    why.pop_back();
                if (c)
                    PQfinish(c);
                errors.push_back(EngineMessage(
                    4060, L"Cannot open database \"" + name + L"\" requested by the login. The login failed. " + why));
                return false;
            }
            PQsetNoticeReceiver(c, &Impl::OnNotice, this);
            next.conn = c;
            next.owned = true;
        }
        CarrySettings(next);
        next.name = name;
        Link current;
        current.conn = conn;
        current.owned = ownsConn;
        current.name = options.databaseName;
        current.prepared = std::move(prepared);
        current.supportChecked = supportChecked;
        parked.push_back(std::move(current));
        // A few databases are kept; the oldest connection of our own goes.
        size_t owned = 0;
        for (const Link& l : parked)
            owned += l.owned ? 1 : 0;
        for (size_t i = 0; owned > 4 && i < parked.size();)
            if (parked[i].owned) {
                PQfinish(parked[i].conn);
                parked.erase(parked.begin() + static_cast<std::ptrdiff_t>(i));
                --owned;
            } else {
                ++i;
            }
        Activate(std::move(next));
        EnsureSupport();
        return true;
    }

    // SET DATEFORMAT, LOCK_TIMEOUT and TRANSACTION ISOLATION LEVEL are
    // settings of the server connection: they go with the session to the
    // connection it moves to. Statements prepared there under another date
    // order would read their dates by it, so they go.
    void CarrySettings(Link& next)
    {
        const char* const read = "SELECT current_setting('DateStyle'), current_setting('lock_timeout'), "
                                 "current_setting('default_transaction_isolation')";
        PgResult from(PQexec(conn, read));
        PgResult before(PQexec(next.conn, read));
        if (PQresultStatus(from.r) != PGRES_TUPLES_OK || PQntuples(from.r) != 1 ||
            PQresultStatus(before.r) != PGRES_TUPLES_OK || PQntuples(before.r) != 1)
            return;
        const char* values[3] = {PQgetvalue(from.r, 0, 0), PQgetvalue(from.r, 0, 1), PQgetvalue(from.r, 0, 2)};
        PgResult set(PQexecParams(next.conn,
                                  "SELECT set_config('DateStyle', $1, false), set_config('lock_timeout', $2, false), "
                                  "set_config('default_transaction_isolation', $3, false)",
                                  3, nullptr, values, nullptr, nullptr, 0));
        if (std::strcmp(values[0], PQgetvalue(before.r, 0, 0)) != 0 && !next.prepared.empty()) {
            PgResult gone(PQexec(next.conn, "DEALLOCATE ALL"));
            next.prepared.clear();
        }
    }

    // USE name, then the statements after it, translated in that database.
    bool RunUse(const Step& s, std::vector<Param>& params, ResultSink& sink, std::vector<SqlMessage>& errors)
    {
        std::string database = ResolveDatabase(s.name);
        if (database.empty()) {
            errors.push_back(EngineMessage(
                911, L"Database '" + s.name + L"' does not exist. Make sure that the name is entered correctly."));
            return false;
        }
        std::wstring name = FoldName(s.name) == L"master" ? std::wstring(L"master") : Utf8ToWide(database);
        std::string before = PQdb(conn) ? PQdb(conn) : "";
        std::wstring beforeName = options.databaseName;
        if (!SwitchTo(database, name, errors))
            return false;
        bool ok = true;
        if (!s.rest.empty()) {
            size_t errorsBefore = errors.size();
            if (auto plan = TranslationOf(s.rest, errors)) {
                size_t base = static_cast<size_t>(std::max(0, s.target));
                std::vector<Param> restParams;
                for (size_t i = base; i < params.size(); ++i)
                    restParams.push_back(params[i]);
                ok = RunBatch(*plan, restParams, sink, errors);
                for (size_t i = 0; i < restParams.size(); ++i)
                    params[base + i] = std::move(restParams[i]);
            } else {
                ok = false;
            }
            // Errors of the text after USE point into the whole batch.
            for (size_t i = errorsBefore; i < errors.size(); ++i)
                if (errors[i].line > 0) {
                    errors[i].offset += s.restOffset;
                    if (errors[i].offset <= flow.text.size()) {
                        errors[i].line = 1;
                        errors[i].column = 1;
                        for (uint32_t c = 0; c < errors[i].offset; ++c) {
                            bool eol = flow.text[c] == L'\n';
                            errors[i].line += eol ? 1 : 0;
                            errors[i].column = eol ? 1 : errors[i].column + 1;
                        }
                    }
                }
        }
        if (s.scoped)
            ok = SwitchTo(before, beforeName, errors) && ok;
        return ok;
    }

    // DROP DATABASE: not the one the session is in; the session's own parked
    // connection to it is closed first. Another session still in it makes
    // the drop fail, as in SQL Server.
    bool RunDropDatabase(const Step& s, std::vector<SqlMessage>& errors)
    {
        if (tranCount > 0) {
            errors.push_back(EngineMessage(226, L"DROP DATABASE statement not allowed within multi-statement transaction."));
            return false;
        }
        std::string database = FoldName(s.name) == L"master" ? std::string() : ResolveDatabase(s.name, true);
        if (database.empty() || database == "postgres") {
            if (s.target == 1 && database.empty() && FoldName(s.name) != L"master")
                return true;
            errors.push_back(EngineMessage(3701, L"Cannot drop the database '" + s.name +
                                                       L"', because it does not exist or you do not have permission."));
            return false;
        }
        auto inUse = [&]() {
            errors.push_back(
                EngineMessage(3702, L"Cannot drop database \"" + s.name + L"\" because it is currently in use."));
            return false;
        };
        if (database == (PQdb(conn) ? PQdb(conn) : ""))
            return inUse();
        for (size_t i = 0; i < parked.size();) {
            if (database != PQdb(parked[i].conn)) {
                ++i;
                continue;
            }
            if (!parked[i].owned)
                return inUse();
            PQfinish(parked[i].conn);
            parked.erase(parked.begin() + static_cast<std::ptrdiff_t>(i));
        }
        std::string sql = "DROP DATABASE \"";
        for (char c : database)
            sql += c == '"' ? std::string("\"\"") : std::string(1, c);
        sql += "\"";
        PgResult r(PQexec(conn, sql.c_str()));
        if (PQresultStatus(r.r) == PGRES_COMMAND_OK)
            return true;
        const char* state = PQresultErrorField(r.r, PG_DIAG_SQLSTATE);
        if (state && std::strcmp(state, "55006") == 0)
            return inUse();
        errors.push_back(MapError(conn, r.r));
        return false;
    }

    // ---- application roles ------------------------------------------------
    // sp_setapprole logs in as the role: the session opens a connection to
    // the same database with the role's name and the given password, so the
    // server itself checks the password (scram-sha-256), and from then on
    // runs as the role, with the role's rights only. The connections of the
    // login are closed (the one the session was given goes back to its
    // owner unused), so no USE can return to them; later USEs connect as the
    // role. A wrong name or password leaves the session as it was.
    bool appRoleActive = false;

    static bool MayHoldPassword(std::wstring_view text)
    {
        std::wstring folded = FoldName(text);
        return folded.find(L"setapprole") != std::wstring::npos;
    }

    static void Wipe(std::string& s)
    {
        for (char& c : s)
            reinterpret_cast<volatile char&>(c) = 0;
        s.clear();
    }

    // The value of argument i of an AppRole step.
    bool AppRoleArgument(const Step& s, size_t i, const std::vector<Param>& params, Value& out,
                         std::vector<SqlMessage>& errors)
    {
        const ParamSource& p = s.params[i];
        if (p.kind == ParamSource::Kind::Marker && p.marker < 0) {
            out = s.arguments[i];
        } else if (p.kind == ParamSource::Kind::Marker) {
            if (static_cast<size_t>(p.marker) >= params.size()) {
                errors.push_back(MissingParameter(p.marker));
                return false;
            }
            out = params[p.marker].value;
        } else {
            auto it = variables.find(p.name);
            if (it == variables.end()) {
                errors.push_back(EngineMessage(137, L"Must declare the scalar variable \"" + p.name + L"\"."));
                return false;
            }
            out = it->second.value;
        }
        return true;
    }

    // sp_setapprole as a stored procedure of ADO: its parameters by name
    // (@rolename, @password, @encrypt, @fCreateCookie), or in that order
    // when they have none; the return value is 0, or 1 when it failed.
    bool CallAppRole(std::vector<Param>& params, std::vector<SqlMessage>& errors)
    {
        static const wchar_t* const kNames[] = {L"@rolename", L"@password", L"@encrypt", L"@fcreatecookie", L"@cookie"};
        Step s;
        s.kind = Step::Kind::AppRole;
        for (size_t i = 0; i < 4; ++i) {
            ParamSource none;
            none.marker = -1;
            s.params.push_back(none);
            s.arguments.push_back(Value::Null());
        }
        size_t positional = 0;
        Param* status = nullptr;
        for (size_t i = 0; i < params.size(); ++i) {
            if (params[i].direction == ParamDirection::ReturnValue) {
                status = &params[i];
                continue;
            }
            std::wstring name = FoldName(params[i].name);
            if (!name.empty() && name[0] != L'@')
                name = L"@" + name;
            size_t slot = std::size(kNames);
            if (name.empty())
                slot = positional++;
            else
                for (size_t n = 0; n < std::size(kNames); ++n)
                    if (name == kNames[n])
                        slot = n;
            if (slot >= std::size(kNames)) {
                errors.push_back(
                    name.empty()
                        ? EngineMessage(8144, L"Procedure or function sp_setapprole has too many arguments specified.")
                        : EngineMessage(8145, params[i].name + L" is not a parameter for procedure sp_setapprole."));
                return false;
            }
            if (slot < 4)
                s.params[slot].marker = static_cast<int32_t>(i);
        }
        bool ok = RunAppRole(s, params, errors);
        if (status) {
            status->value.kind = Value::Kind::Int;
            status->value.i = ok ? 0 : 1;
        }
        return ok;
    }

    bool RunAppRole(const Step& s, std::vector<Param>& params, std::vector<SqlMessage>& errors)
    {
        Value role, password, encrypt, cookie;
        if (!AppRoleArgument(s, 0, params, role, errors) || !AppRoleArgument(s, 1, params, password, errors) ||
            !AppRoleArgument(s, 2, params, encrypt, errors) || !AppRoleArgument(s, 3, params, cookie, errors))
            return false;
        auto text = [](const Value& v) {
            return v.IsNull() ? std::string() : v.kind == Value::Kind::Text ? WideToUtf8(v.text) : ValueToPgText(v);
        };
        std::string roleName = text(role);
        std::string secret = text(password);
        for (wchar_t& ch : password.text)
            reinterpret_cast<volatile wchar_t&>(ch) = 0;
        std::wstring shownName = Utf8ToWide(roleName);
        auto refuse = [&](SqlMessage m) {
            Wipe(secret);
            errors.push_back(std::move(m));
            return false;
        };
        auto notFound = [&]() {
            return refuse(EngineMessage(15151, L"Cannot find the application role '" + shownName +
                                                    L"', because it does not exist or you do not have permission."));
        };
        if (flow.nesting > 0 || tranCount > 0)
            return refuse(EngineMessage(15422, L"Application roles can only be activated at the ad hoc level."));
        std::wstring style = encrypt.IsNull() ? std::wstring(L"none") : FoldName(Utf8ToWide(text(encrypt)));
        if (style != L"none" && style != L"odbc")
            return refuse(EngineMessage(
                15600, L"An invalid parameter or option was specified for procedure 'sys.sp_setapprole'."));
        std::string makeCookie = text(cookie);
        if (!cookie.IsNull() && makeCookie != "0" && FoldName(Utf8ToWide(makeCookie)) != L"false")
            return refuse(EngineMessage(15600, L"An invalid parameter or option was specified for procedure "
                                                L"'sys.sp_setapprole': this server makes no cookies, an "
                                                L"application role lasts until the connection closes."));
        // One application role per connection, as in SQL Server: the role has
        // no right to take another. A role is a login role that is not a
        // superuser; an empty password never logs in.
        if (appRoleActive || roleName.empty() || secret.empty())
            return notFound();
        const char* values[1] = {roleName.c_str()};
        PgResult found(PQexecParams(conn,
                                    "SELECT rolname FROM pg_roles WHERE lower(rolname) = lower($1) AND rolcanlogin "
                                    "AND NOT rolsuper ORDER BY rolname = $1 DESC LIMIT 1",
                                    1, nullptr, values, nullptr, nullptr, 0));
        if (PQresultStatus(found.r) != PGRES_TUPLES_OK || PQntuples(found.r) != 1)
            return notFound();
        std::string pgRole = PQgetvalue(found.r, 0, 0);
        // The same server, database and settings; the role's name and the
        // password, and no password file that could stand in for it.
        std::vector<std::pair<std::string, std::string>> replace = {
            {"dbname", PQdb(conn) ? PQdb(conn) : ""}, {"user", pgRole}, {"password", secret}};
        Wipe(secret);
        PGconn* c = ConnectLike(replace);
        // Only a login the server made with the password counts: a server that
        // would let the role in without one (trust, peer) grants nothing here.
        if (!c || PQstatus(c) != CONNECTION_OK || !PQconnectionUsedPassword(c)) {
            if (c)
                PQfinish(c);
            return notFound();
        }
        PQsetNoticeReceiver(c, &Impl::OnNotice, this);
        Link next;
        next.conn = c;
        next.owned = true;
        next.name = options.databaseName;
        CarrySettings(next); // the session's SET options go with it
        // SUSER_SNAME() stays the login's name.
        if (options.loginName.empty() && PQuser(conn))
            options.loginName = Utf8ToWide(PQuser(conn));
        Link current;
        current.conn = conn;
        current.owned = ownsConn;
        parked.push_back(std::move(current));
        for (Link& l : parked)
            Release(l.conn, l.owned);
        parked.clear();
        Activate(std::move(next));
        EnsureSupport();
        appRoleActive = true;
        return true;
    }

    static void OnNotice(void* arg, const PGresult* r)
    {
        auto* self = static_cast<Impl*>(arg);
        SqlMessage m;
        m.severity = 0;
        m.sqlState = L"01000";
        m.message = Field(r, PG_DIAG_MESSAGE_PRIMARY);
        self->notices.push_back(std::move(m));
    }

    void FlushNotices(ResultSink& sink)
    {
        std::vector<SqlMessage> pending;
        pending.swap(notices);
        for (const SqlMessage& m : pending)
            sink.OnMessage(m);
    }

    bool Simple(const char* sql, std::vector<SqlMessage>* errors)
    {
        PgResult r(PQexec(conn, sql));
        ExecStatusType st = PQresultStatus(r.r);
        if (st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK)
            return true;
        if (errors)
            errors->push_back(MapError(conn, r.r));
        return false;
    }

    void ApplyTimeout()
    {
        if (appliedTimeout == commandTimeout)
            return;
        std::string sql = "SET statement_timeout = " + std::to_string(commandTimeout > 0 ? commandTimeout * 1000 : 0);
        if (Simple(sql.c_str(), nullptr))
            appliedTimeout = commandTimeout;
    }

    ColumnInfo Describe(const PGresult* r, int i, const ResultColumn* bound)
    {
        ColumnInfo c;
        c.name = bound ? bound->name : Utf8ToWide(PQfname(r, i));
        Oid table = PQftable(r, i);
        const CatalogColumn* col = nullptr;
        if (table != InvalidOid) {
            if (const CatalogTable* t = catalog.TableByOid(table)) {
                col = t->ByAttnum(PQftablecol(r, i));
                if (col) {
                    c.baseTable = t->wideName;
                    c.baseColumn = col->wideName;
                    c.nullable = col->nullable;
                    c.identity = col->identity;
                    c.key = col->key;
                }
            }
        }
        TypeInfo type;
        if (bound && bound->type.type != SqlType::Unknown)
            type = bound->type;
        else if (col)
            type = col->type;
        else
            type = TypeFromPg(PQftype(r, i), PQfmod(r, i));
        if (c.name.empty() && !bound)
            c.name = Utf8ToWide(PQfname(r, i));
        c.type = type.type;
        c.size = type.size;
        c.precision = type.precision;
        c.scale = type.scale;
        if (type.type == SqlType::Money) {
            c.precision = 19;
            c.scale = 4;
        }
        return c;
    }

    // Statements of the system's texts are prepared once per connection, by
    // their emitted SQL; DDL and the rest run unprepared.
    std::unordered_map<std::string, std::string> prepared;
    uint64_t preparedCount = 0;
    const std::string* Prepared(const std::string& sql, int paramCount, PGresult*& failure)
    {
        if (auto it = prepared.find(sql); it != prepared.end())
            return &it->second;
        bool dml = sql.compare(0, 7, "SELECT ") == 0 || sql.compare(0, 7, "INSERT ") == 0 ||
                   sql.compare(0, 7, "UPDATE ") == 0 || sql.compare(0, 7, "DELETE ") == 0;
        if (!dml || prepared.size() >= 2000)
            return nullptr;
        std::string name = "tqx_" + std::to_string(++preparedCount);
        PgResult r(PQprepare(conn, name.c_str(), sql.c_str(), paramCount, nullptr));
        if (PQresultStatus(r.r) != PGRES_COMMAND_OK) {
            failure = r.Release();
            return nullptr;
        }
        return &prepared.emplace(sql, std::move(name)).first->second;
    }

    // Runs one statement on the server, under a savepoint inside a transaction.
    PGresult* RunOnServer(const std::string& sql, const std::vector<std::string>& values,
                          const std::vector<bool>& nulls, std::vector<SqlMessage>& errors)
    {
        ApplyTimeout();
        std::vector<const char*> ptrs(values.size());
        for (size_t i = 0; i < values.size(); ++i)
            ptrs[i] = nulls[i] ? nullptr : values[i].c_str();
        bool guarded = tranCount > 0;
        PGresult* r = guarded ? RunGuarded(sql, ptrs) : RunPlain(sql, ptrs);
        ExecStatusType st = PQresultStatus(r);
        if (st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK)
            return r;
        bool deadlock = false;
        bool stalePlan = false;
        if (const char* state = PQresultErrorField(r, PG_DIAG_SQLSTATE)) {
            deadlock = std::strcmp(state, "40P01") == 0;
            // "cached plan must not change result type": a table changed under
            // a prepared statement; it is prepared again next time.
            stalePlan = std::strcmp(state, "0A000") == 0;
        }
        if (guarded) {
            if (deadlock) {
                // The deadlock victim loses its whole transaction, as in SQL Server.
                Simple("ROLLBACK", nullptr);
                tranCount = 0;
            } else {
                Simple("ROLLBACK TO SAVEPOINT tqx_statement; RELEASE SAVEPOINT tqx_statement", nullptr);
            }
        }
        if (stalePlan) {
            if (auto it = prepared.find(sql); it != prepared.end()) {
                Simple(("DEALLOCATE " + it->second).c_str(), nullptr);
                prepared.erase(it);
            }
        }
        SqlMessage m = MapError(conn, r);
        PQclear(r);
        if (m.nativeError == 208 || m.nativeError == 207) {
            // The database changed under the cached translations (another
            // program altered or dropped a table): they are made again.
            catalog.Invalidate();
            localCache.clear();
            TranslationCache::Instance().BumpGeneration();
        }
        errors.push_back(std::move(m));
        return nullptr;
    }

    PGresult* RunPlain(const std::string& sql, const std::vector<const char*>& ptrs)
    {
        PGresult* failure = nullptr;
        const std::string* name = Prepared(sql, static_cast<int>(ptrs.size()), failure);
        if (failure)
            return failure; // preparing failed: that is the statement's error
        if (name)
            return PQexecPrepared(conn, name->c_str(), static_cast<int>(ptrs.size()), ptrs.empty() ? nullptr : ptrs.data(),
                                  nullptr, nullptr, 0);
        return PQexecParams(conn, sql.c_str(), static_cast<int>(ptrs.size()), nullptr, ptrs.empty() ? nullptr : ptrs.data(),
                            nullptr, nullptr, 0);
    }

    // Inside a transaction: SAVEPOINT, (PREPARE,) the statement and RELEASE
    // go to the server in one pipeline, so the guard costs no round trip.
    PGresult* RunGuarded(const std::string& sql, const std::vector<const char*>& ptrs)
    {
        int n = static_cast<int>(ptrs.size());
        const char* const* values = ptrs.empty() ? nullptr : ptrs.data();
        auto it = prepared.find(sql);
        bool dml = sql.compare(0, 7, "SELECT ") == 0 || sql.compare(0, 7, "INSERT ") == 0 ||
                   sql.compare(0, 7, "UPDATE ") == 0 || sql.compare(0, 7, "DELETE ") == 0;
        bool prepare = it == prepared.end() && dml && prepared.size() < 2000;
        std::string name = it != prepared.end() ? it->second : "tqx_" + std::to_string(++preparedCount);
        if (!PQenterPipelineMode(conn))
            return PQmakeEmptyPGresult(conn, PGRES_FATAL_ERROR);
        bool sent = PQsendQueryParams(conn, "SAVEPOINT tqx_statement", 0, nullptr, nullptr, nullptr, nullptr, 0);
        if (prepare)
            sent = sent && PQsendPrepare(conn, name.c_str(), sql.c_str(), n, nullptr);
        if (prepare || it != prepared.end())
            sent = sent && PQsendQueryPrepared(conn, name.c_str(), n, values, nullptr, nullptr, 0);
        else
            sent = sent && PQsendQueryParams(conn, sql.c_str(), n, nullptr, values, nullptr, nullptr, 0);
        sent = sent && PQsendQueryParams(conn, "RELEASE SAVEPOINT tqx_statement", 0, nullptr, nullptr, nullptr, nullptr, 0);
        sent = sent && PQpipelineSync(conn);
        // Results, one per command, each followed by NULL; then the sync.
        std::vector<PGresult*> results;
        int commands = 3 + (prepare ? 1 : 0);
        for (int i = 0; sent && i < commands; ++i) {
            PGresult* r = PQgetResult(conn);
            if (!r)
                break;
            results.push_back(r);
            while (PGresult* extra = PQgetResult(conn))
                PQclear(extra);
        }
        for (;;) {
            PGresult* r = PQgetResult(conn);
            if (!r || PQresultStatus(r) == PGRES_PIPELINE_SYNC) {
                PQclear(r);
                break;
            }
            PQclear(r);
        }
        PQexitPipelineMode(conn);
        // The first real failure is the statement's error (an aborted command
        // only follows it).
        PGresult* outcome = nullptr;
        size_t statement = prepare ? 2 : 1;
        for (size_t i = 0; i < results.size(); ++i) {
            ExecStatusType st = PQresultStatus(results[i]);
            if (!outcome && st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK && st != PGRES_PIPELINE_ABORTED) {
                outcome = results[i];
                results[i] = nullptr;
            }
        }
        // A statement prepared in the pipeline exists whether or not it then ran.
        if (prepare && results.size() > 1 && results[1] == nullptr)
            prepare = false; // the PREPARE itself failed and is the outcome
        if (prepare && results.size() > 1 && PQresultStatus(results[1]) == PGRES_COMMAND_OK)
            prepared.emplace(sql, name);
        if (!outcome && results.size() == static_cast<size_t>(commands)) {
            outcome = results[statement];
            results[statement] = nullptr;
        }
        for (PGresult* r : results)
            PQclear(r);
        return outcome ? outcome : PQmakeEmptyPGresult(conn, PGRES_FATAL_ERROR);
    }

    // The name BEGIN TRANSACTION gave the outermost transaction, and the
    // savepoints of SAVE TRANSACTION, oldest first (the T-SQL name, the
    // server's savepoint). Names are compared as written, as SQL Server
    // compares transaction names.
    std::wstring tranName;
    std::vector<std::pair<std::wstring, std::string>> savepoints;
    uint64_t savepointCount = 0;

    bool Begin(std::vector<SqlMessage>& errors, const std::wstring& name = {})
    {
        if (tranCount == 0) {
            if (!Simple("BEGIN", &errors))
                return false;
            tranName = name;
            savepoints.clear();
        }
        ++tranCount;
        return true;
    }

    // A transaction or savepoint name of a step: as written, or the value of
    // the variable that holds it.
    bool StepName(const Step& s, std::wstring& name, std::vector<SqlMessage>& errors)
    {
        name = s.name;
        if (name.empty() || name[0] != L'@')
            return true;
        auto it = variables.find(FoldName(name));
        if (it == variables.end()) {
            errors.push_back(EngineMessage(137, L"Must declare the scalar variable \"" + name + L"\"."));
            return false;
        }
        const Value& v = it->second.value;
        name = v.kind == Value::Kind::Text ? v.text : Utf8ToWide(ValueToPgText(v));
        while (!name.empty() && name.back() == L' ')
            name.pop_back();
        return true;
    }

    // SAVE TRANSACTION name: a savepoint of the transaction.
    bool Save(const Step& s, std::vector<SqlMessage>& errors)
    {
        std::wstring name;
        if (!StepName(s, name, errors))
            return false;
        if (tranCount == 0) {
            errors.push_back(EngineMessage(628, L"Cannot issue SAVE TRANSACTION when there is no active transaction.",
                                           L"25000"));
            return false;
        }
        if (flow.doomed) {
            errors.push_back(Uncommittable());
            return false;
        }
        std::string savepoint = "tqx_save_" + std::to_string(++savepointCount);
        if (!Simple(("SAVEPOINT " + savepoint).c_str(), &errors))
            return false;
        savepoints.emplace_back(name, savepoint);
        return true;
    }

    static SqlMessage Uncommittable()
    {
        return EngineMessage(3931, L"The current transaction cannot be committed and cannot be rolled back to a "
                                   L"savepoint. Roll back the entire transaction.", L"25000");
    }

    // ROLLBACK [TRANSACTION [name]] of a batch: to the newest savepoint of
    // that name (the transaction goes on, @@TRANCOUNT stays), or the whole
    // transaction when the name is none or the outermost transaction's. The
    // rows of the batch's table variables outlive either, as in SQL Server.
    bool RollbackStep(const Step& s, std::vector<SqlMessage>& errors)
    {
        std::wstring name;
        if (!StepName(s, name, errors))
            return false;
        if (tranCount == 0 || name.empty() || name == tranName) {
            if (tranCount == 0 || (savepoints.empty() && !AnyTableVariable()))
                return Rollback(errors);
            auto saved = SaveTableVariables();
            bool ok = Rollback(errors);
            RestoreTableVariables(saved);
            return ok;
        }
        for (size_t k = savepoints.size(); k-- > 0;) {
            if (savepoints[k].first != name)
                continue;
            if (flow.doomed) {
                errors.push_back(Uncommittable());
                return false;
            }
            auto saved = SaveTableVariables();
            bool ok = Simple(("ROLLBACK TO SAVEPOINT " + savepoints[k].second).c_str(), &errors);
            savepoints.resize(k + 1); // the later ones are gone with it
            RestoreTableVariables(saved);
            return ok;
        }
        errors.push_back(EngineMessage(
            6401, L"Cannot roll back " + name + L". No transaction or savepoint of that name was found.", L"25000"));
        return false;
    }

    // ---- table variables across a ROLLBACK ------------------------------
    // A table variable is a temporary table, so a ROLLBACK would undo its
    // rows (and, when it was declared inside the transaction, the table).
    // Its rows are copied out before and written back after; the plans
    // being run (the batch and the EXEC texts inside it) name the tables.
    std::vector<const Translation*> running;
    struct SavedTable {
        std::string name;
        std::string create;
        std::string rows; // COPY's text format
    };

    bool AnyTableVariable() const
    {
        for (const Translation* p : running)
            if (!p->tableVariables.empty())
                return true;
        return false;
    }

    bool TableExists(const std::string& name)
    {
        std::string quoted = PgQuoteIdentUtf8(name);
        const char* values[1] = {quoted.c_str()};
        PgResult r(PQexecParams(conn, "SELECT to_regclass($1) IS NOT NULL", 1, nullptr, values, nullptr, nullptr, 0));
        return PQresultStatus(r.r) == PGRES_TUPLES_OK && PQntuples(r.r) == 1 && PQgetvalue(r.r, 0, 0)[0] == 't';
    }

    std::vector<SavedTable> SaveTableVariables()
    {
        std::vector<SavedTable> saved;
        for (const Translation* p : running)
            for (size_t i = 0; i < p->tableVariables.size(); ++i) {
                const std::string& name = p->tableVariables[i];
                if (!TableExists(name))
                    continue; // not declared yet
                SavedTable t{name, i < p->tableVariableSql.size() ? p->tableVariableSql[i] : std::string(), {}};
                PgResult r(PQexec(conn, ("COPY " + PgQuoteIdentUtf8(name) + " TO STDOUT").c_str()));
                if (PQresultStatus(r.r) != PGRES_COPY_OUT)
                    continue;
                char* chunk = nullptr;
                int n;
                while ((n = PQgetCopyData(conn, &chunk, 0)) > 0) {
                    t.rows.append(chunk, static_cast<size_t>(n));
                    PQfreemem(chunk);
                }
                while (PGresult* end = PQgetResult(conn))
                    PQclear(end);
                saved.push_back(std::move(t));
            }
        return saved;
    }

    void RestoreTableVariables(const std::vector<SavedTable>& saved)
    {
        for (const SavedTable& t : saved) {
            std::string name = PgQuoteIdentUtf8(t.name);
            if (TableExists(t.name))
                Simple(("DELETE FROM " + name).c_str(), nullptr);
            else if (t.create.empty() || !Simple(t.create.c_str(), nullptr))
                continue;
            if (t.rows.empty())
                continue;
            PgResult r(PQexec(conn, ("COPY " + name + " FROM STDIN").c_str()));
            if (PQresultStatus(r.r) != PGRES_COPY_IN)
                continue;
            PQputCopyData(conn, t.rows.data(), static_cast<int>(t.rows.size()));
            PQputCopyEnd(conn, nullptr);
            while (PGresult* end = PQgetResult(conn))
                PQclear(end);
        }
        if (!saved.empty())
            catalog.Invalidate(); // a table made again has another oid
    }

    bool Commit(std::vector<SqlMessage>& errors)
    {
        if (flow.doomed && tranCount > 0) {
            errors.push_back(EngineMessage(3930, L"The current transaction cannot be committed and cannot support "
                                               L"operations that write to the log file. Roll back the transaction."));
            return false;
        }
        if (tranCount == 0) {
            errors.push_back(EngineMessage(
                3902, L"The COMMIT TRANSACTION request has no corresponding BEGIN TRANSACTION.", L"25000"));
            return false;
        }
        if (tranCount == 1) {
            bool ok = Simple("COMMIT", &errors);
            tranCount = 0;
            return ok;
        }
        --tranCount;
        return true;
    }

    bool Rollback(std::vector<SqlMessage>& errors)
    {
        if (tranCount == 0) {
            errors.push_back(EngineMessage(
                3903, L"The ROLLBACK TRANSACTION request has no corresponding BEGIN TRANSACTION.", L"25000"));
            return false;
        }
        tranCount = 0;
        flow.doomed = false;
        savepoints.clear();
        return Simple("ROLLBACK", &errors);
    }

    // The collation, domains and helper functions the emitted SQL relies on
    // are installed in the database on first use when they are missing or
    // come from another build (tqx_support_version() differs). Sessions
    // starting at once take turns under an advisory lock, and each install
    // is one transaction (a savepoint inside the program's own), so a
    // database never holds half a set. When they cannot be installed (a
    // login without the right to create objects), the statements that need
    // them fail with the server's word.
    bool supportChecked = false;
    bool SupportCurrent()
    {
        PgResult r(PQexec(conn, "SELECT CASE WHEN to_regprocedure('tqx_support_version()') IS NULL THEN -1 "
                                  "ELSE tqx_support_version() END"));
        return PQresultStatus(r.r) == PGRES_TUPLES_OK && PQntuples(r.r) == 1 &&
               std::atoi(PQgetvalue(r.r, 0, 0)) == SupportVersion();
    }
    bool InstallSupport(bool dropViews)
    {
        const bool nested = tranCount > 0;
        if (!Simple(nested ? "SAVEPOINT tqx_support" : "BEGIN", nullptr))
            return false;
        bool ok = true;
        if (dropViews) {
            PgResult drop(PQexec(conn, SupportViewsDropSql()));
            ok = PQresultStatus(drop.r) == PGRES_COMMAND_OK;
        }
        if (ok) {
            PgResult done(PQexec(conn, SupportSql()));
            ok = PQresultStatus(done.r) == PGRES_COMMAND_OK;
        }
        if (nested) {
            if (!ok)
                Simple("ROLLBACK TO SAVEPOINT tqx_support", nullptr);
            Simple("RELEASE SAVEPOINT tqx_support", nullptr);
        } else {
            Simple(ok ? "COMMIT" : "ROLLBACK", nullptr);
        }
        return ok;
    }
    void EnsureSupport()
    {
        if (supportChecked)
            return;
        supportChecked = true;
        if (SupportCurrent())
            return;
        static constexpr const char* kLock = "SELECT pg_advisory_lock(7405141)";
        static constexpr const char* kUnlock = "SELECT pg_advisory_unlock(7405141)";
        PgResult lock(PQexec(conn, kLock));
        if (PQresultStatus(lock.r) != PGRES_TUPLES_OK)
            return;
        if (!SupportCurrent() && !InstallSupport(false))
            InstallSupport(true);  // an older set whose views had other columns
        PgResult unlock(PQexec(conn, kUnlock));
    }

    std::shared_ptr<const Translation> TranslationOf(std::wstring_view text, std::vector<SqlMessage>& errors)
    {
        TranslationCache& cache = TranslationCache::Instance();
        uint64_t generation = cache.Generation();
        if (auto t = cache.Find(databaseKey, text, generation))
            return t;
        if (auto it = localCache.find(std::wstring(text)); it != localCache.end())
            return it->second;
        auto t = std::make_shared<Translation>();
        SqlMessage error;
        if (!Translate(text, catalog, *t, error)) {
            // A syntax error's message quotes the text around it; the errors
            // of sp_setapprole's own checks quote no argument.
            bool own = error.nativeError == 15422 || error.nativeError == 201 || error.nativeError == 8144 ||
                       error.nativeError == 8145;
            if (!own && MayHoldPassword(text))
                error.message = L"Incorrect syntax in a call of sp_setapprole.";
            errors.push_back(std::move(error));
            return nullptr;
        }
        if (t->secret || MayHoldPassword(text))
            return t; // a password: no cache keeps the text or its plan
        if (t->usesTempTables) {
            if (localCache.size() > 512)
                localCache.clear();
            localCache.emplace(std::wstring(text), t);
        } else {
            cache.Store(databaseKey, text, generation, t);
        }
        return t;
    }

    bool BindValues(const Step& step, const std::vector<Param>& params, std::vector<std::string>& values,
                    std::vector<bool>& nulls, std::vector<SqlMessage>& errors)
    {
        values.resize(step.params.size());
        nulls.assign(step.params.size(), false);
        for (size_t i = 0; i < step.params.size(); ++i) {
            const ParamSource& p = step.params[i];
            switch (p.kind) {
            case ParamSource::Kind::Marker:
                if (p.marker < 0 || static_cast<size_t>(p.marker) >= params.size()) {
                    errors.push_back(MissingParameter(p.marker));
                    return false;
                }
                nulls[i] = params[p.marker].value.IsNull();
                values[i] = ValueToPgText(params[p.marker].value);
                break;
            case ParamSource::Kind::Variable: {
                auto it = variables.find(p.name);
                if (it == variables.end()) {
                    SqlMessage m;
                    m.nativeError = 137;
                    m.message = L"Must declare the scalar variable \"" + p.name + L"\".";
                    errors.push_back(m);
                    return false;
                }
                nulls[i] = it->second.value.IsNull();
                values[i] = ValueToPgText(it->second.value);
                break;
            }
            case ParamSource::Kind::System:
                if (p.name == L"TRANCOUNT")
                    values[i] = std::to_string(tranCount);
                else if (p.name == L"ROWCOUNT")
                    values[i] = std::to_string(rowCount);
                else if (p.name == L"HOST_NAME")
                    values[i] = WideToUtf8(options.hostName);
                else if (p.name == L"APP_NAME")
                    values[i] = WideToUtf8(options.applicationName);
                else if (p.name == L"SUSER_SNAME")
                    values[i] = options.loginName.empty() ? std::string(PQuser(conn)) : WideToUtf8(options.loginName);
                else if (p.name == L"DB_NAME")
                    values[i] = options.databaseName.empty() ? std::string(PQdb(conn)) : WideToUtf8(options.databaseName);
                else if (p.name == L"XACT_STATE")
                    values[i] = tranCount == 0 ? "0" : flow.doomed ? "-1" : "1";
                else if (p.name == L"ROWCOUNT_LIMIT")
                    values[i] = std::to_string(rowLimit);
                else if (p.name == L"SCOPE_IDENTITY" || p.name == L"IDENTITY") {
                    values[i] = p.name == L"IDENTITY" ? lastIdentity : scopeIdentity;
                    nulls[i] = values[i].empty();
                }
                else if (!flow.SystemValue(p.name, values[i]))
                    nulls[i] = true;
                break;
            }
        }
        return true;
    }

    // Runs a SQL step; `value` receives the first column of the first row for
    // steps that test a condition or give a text.
    bool RunSql(const Step& step, std::vector<Param>& params, ResultSink& sink, std::vector<SqlMessage>& errors,
                Value* value)
    {
        std::vector<std::string> values;
        std::vector<bool> nulls;
        if (!BindValues(step, params, values, nulls, errors))
            return false;
        // Under SET ROWCOUNT an UPDATE or DELETE runs in its limited form,
        // whose last parameter is the limit; otherwise without that parameter.
        bool limited = !step.limitedSql.empty() && rowLimit > 0;
        if (!step.limitedSql.empty() && !limited && !values.empty()) {
            values.pop_back();
            nulls.pop_back();
        }
        PgResult r(RunOnServer(limited                  ? step.limitedSql
                               : step.identity.empty() ? step.sql
                                                       : step.sql + " RETURNING " + step.identity,
                               values, nulls, errors));
        FlushNotices(sink);
        if (!r.r) {
            rowCount = 0;
            return false;
        }
        if (step.changesCatalog) {
            catalog.Invalidate();
            localCache.clear();
            if (!step.temporaryObject)
                TranslationCache::Instance().BumpGeneration();
        }
        if (PQresultStatus(r.r) != PGRES_TUPLES_OK) {
            const char* n = PQcmdTuples(r.r);
            rowCount = n && *n ? std::strtoll(n, nullptr, 10) : 0;
            if (n && *n)
                sink.OnRowsAffected(rowCount);
            return true;
        }
        int rows = PQntuples(r.r);
        if (!step.identity.empty()) {
            // An INSERT that returned the identity values it made: the last is
            // SCOPE_IDENTITY() and @@IDENTITY from now on.
            rowCount = rows;
            sink.OnRowsAffected(rowCount);
            if (rows > 0 && !PQgetisnull(r.r, rows - 1, 0))
                scopeIdentity = lastIdentity = PQgetvalue(r.r, rows - 1, 0);
            return true;
        }
        // SET ROWCOUNT n: a SELECT gives (and assigns from) its first n rows.
        if (rowLimit > 0 && rows > rowLimit && !value && (step.returnsRows || !step.assign.empty())) {
            PGresult* cut = PQcopyResult(r.r, PG_COPYRES_ATTRS);
            for (int i = 0; cut && i < rowLimit; ++i)
                for (int j = 0; j < PQnfields(r.r); ++j) {
                    bool null = PQgetisnull(r.r, i, j);
                    PQsetvalue(cut, i, j, null ? nullptr : PQgetvalue(r.r, i, j), null ? -1 : PQgetlength(r.r, i, j));
                }
            if (cut) {
                PQclear(r.Release());
                r.r = cut;
                rows = PQntuples(cut);
            }
        }
        rowCount = rows;
        if (value) {
            *value = rows > 0 && PQnfields(r.r) > 0 && !PQgetisnull(r.r, 0, 0)
                         ? ValueFromPgText(PQgetvalue(r.r, 0, 0), PQgetlength(r.r, 0, 0),
                                           step.columns.empty() ? TypeInfo{SqlType::VarChar, -1} : step.columns[0].type)
                         : Value::Null();
            return true;
        }
        if (!step.assign.empty()) {
            // SELECT ? = ... and SELECT @v = ...: the last row's values; an output
            // marker is NULL when there is no row, a variable keeps its value.
            for (size_t i = 0; i < step.assign.size() && static_cast<int>(i) < PQnfields(r.r); ++i) {
                const AssignTarget& a = step.assign[i];
                Value v;
                if (rows > 0 && !PQgetisnull(r.r, rows - 1, static_cast<int>(i)))
                    v = ValueFromPgText(PQgetvalue(r.r, rows - 1, static_cast<int>(i)),
                                        PQgetlength(r.r, rows - 1, static_cast<int>(i)), a.type);
                if (a.marker >= 0) {
                    if (static_cast<size_t>(a.marker) < params.size())
                        params[a.marker].value = std::move(v);
                } else if (rows > 0 && !a.variable.empty()) {
                    variables[a.variable].value = std::move(v);
                }
            }
            return true;
        }
        if (step.returnsRows) {
            ResultSet set;
            int n = PQnfields(r.r);
            set.columns.reserve(n);
            for (int i = 0; i < n; ++i)
                set.columns.push_back(Describe(r.r, i, i < static_cast<int>(step.columns.size()) ? &step.columns[i] : nullptr));
            set.rows = r.Release();
            sink.OnResultSet(std::move(set));
        }
        return true;
    }

    bool Run(const Translation& plan, std::vector<Param>& params, ResultSink& sink, std::vector<SqlMessage>& errors)
    {
        bool ok = true;
        size_t pc = 0;
        size_t guard = 0;
        while (pc < plan.steps.size()) {
            if (++guard > 1000000) {
                SqlMessage m;
                m.message = L"The batch ran too long.";
                errors.push_back(m);
                return false;
            }
            const Step& s = plan.steps[pc++];
            // An error inside BEGIN TRY goes to its CATCH part instead of the caller.
            const size_t errorsBefore = errors.size();
            // Under XACT_ABORT an error (not RAISERROR's) ends the batch and rolls the
            // transaction back; caught, it leaves the transaction uncommittable.
            bool abortBatch = false;
            auto handled = [&](bool raised = false) {
                bool failed = errors.size() > errorsBefore && errors.back().nativeError != 0;
                bool caught = flow.Catch(plan.steps, pc - 1, errorsBefore, errors, pc);
                if (failed && flow.xactAbort && !raised) {
                    if (caught) {
                        flow.doomed = tranCount > 0;
                    } else {
                        if (tranCount > 0) {
                            Simple("ROLLBACK", nullptr);
                            tranCount = 0;
                            flow.doomed = false;
                        }
                        abortBatch = true;
                    }
                }
                return caught;
            };
            switch (s.kind) {
            case Step::Kind::Sql:
                if (flow.doomed && WritesData(s.sql)) {
                    errors.push_back(EngineMessage(3930, L"The current transaction cannot be committed and cannot support "
                                                       L"operations that write to the log file. Roll back the transaction."));
                    if (!handled())
                        ok = false;
                    break;
                }
                if (!RunSql(s, params, sink, errors, nullptr)) {
                    if (handled())
                        break;
                    ok = false;
                    // A batch stops at a failed statement when a transaction
                    // was lost with it; otherwise it goes on, as SQL Server does
                    // for statement-level errors.
                    if (!errors.empty() && (errors.back().nativeError == 1205 || errors.back().nativeError == 0 ||
                                            errors.back().nativeError == 208 || errors.back().nativeError == 207))
                        return false;
                }
                break;
            case Step::Kind::BeginTran: {
                std::wstring name;
                ok = ((StepName(s, name, errors) && Begin(errors, name)) || handled()) && ok;
                break;
            }
            case Step::Kind::SaveTran:
                ok = (Save(s, errors) || handled()) && ok;
                break;
            case Step::Kind::CommitTran:
                ok = (Commit(errors) || handled()) && ok;
                break;
            case Step::Kind::RollbackTran:
                ok = (RollbackStep(s, errors) || handled()) && ok;
                break;
            case Step::Kind::Declare:
                variables[s.name] = Variable{s.type, Value::Null()};
                if (!s.sql.empty()) {
                    Value v;
                    if (!RunSql(s, params, sink, errors, &v)) {
                        if (handled())
                            break;
                        return false;
                    }
                    variables[s.name].value = std::move(v);
                }
                break;
            case Step::Kind::JumpIfFalse: {
                Value v;
                if (!RunSql(s, params, sink, errors, &v)) {
                    if (handled())
                        break;
                    return false;
                }
                if (!(v.kind == Value::Kind::Bool && v.i))
                    pc = static_cast<size_t>(s.target);
                break;
            }
            case Step::Kind::Jump:
                pc = static_cast<size_t>(s.target);
                break;
            case Step::Kind::Return:
                return ok;
            case Step::Kind::Raise: {
                Value v;
                if (!RunSql(s, params, sink, errors, &v)) {
                    if (handled())
                        break;
                    return false;
                }
                SqlMessage m;
                m.nativeError = 50000;
                m.severity = s.target;
                m.sqlState = L"42000";
                m.message = v.text;
                if (s.target <= 10) {
                    sink.OnMessage(m);
                } else {
                    errors.push_back(m);
                    if (!handled(true))
                        ok = false;
                }
                break;
            }
            case Step::Kind::Print: {
                Value v;
                if (!RunSql(s, params, sink, errors, &v)) {
                    if (handled())
                        break;
                    return false;
                }
                SqlMessage m;
                m.severity = 0;
                m.sqlState = L"01000";
                m.message = v.text;
                sink.OnMessage(m);
                break;
            }
            case Step::Kind::Assign: {
                Value v = s.value;
                if (!s.params.empty()) {
                    int32_t m = s.params[0].marker;
                    if (m < 0 || static_cast<size_t>(m) >= params.size()) {
                        SqlMessage e;
                        e.nativeError = 8178;
                        e.sqlState = L"07002";
                        e.message = L"The statement expects a value for parameter " + std::to_wstring(m + 1) +
                                    L", which was not supplied.";
                        errors.push_back(e);
                        return false;
                    }
                    v = params[m].value;
                }
                // A marker's value fits the variable as the server's assignments
                // do: text is cut to the length, an integer must be in range.
                if (v.kind == Value::Kind::Text && IsStringType(s.type.type) && s.type.size > 0 &&
                    v.text.size() > static_cast<size_t>(s.type.size))
                    v.text.resize(static_cast<size_t>(s.type.size));
                if (v.kind == Value::Kind::Int && (s.type.type == SqlType::TinyInt || s.type.type == SqlType::SmallInt) &&
                    (v.i < (s.type.type == SqlType::TinyInt ? 0 : -32768) ||
                     v.i > (s.type.type == SqlType::TinyInt ? 255 : 32767))) {
                    errors.push_back(EngineMessage(220, std::wstring(L"Arithmetic overflow error for data type ") +
                                                            (s.type.type == SqlType::TinyInt ? L"tinyint" : L"smallint") +
                                                            L", value = " + std::to_wstring(v.i) + L".",
                                                   L"22003"));
                    if (!handled())
                        ok = false;
                    break;
                }
                auto it = variables.find(s.name);
                if (it == variables.end())
                    variables[s.name] = Variable{s.type, std::move(v)};
                else
                    it->second.value = std::move(v);
                break;
            }
            case Step::Kind::Nothing:
            case Step::Kind::TryBegin:
                break;
            case Step::Kind::CatchEnd:
                if (!flow.caught.empty())
                    flow.caught.pop_back();
                break;
            case Step::Kind::XactAbort:
                flow.xactAbort = s.target != 0;
                break;
            case Step::Kind::DateSetting:
                if (s.target > 0) {
                    flow.dateFirst = s.target;
                } else if (!RunSql(s, params, sink, errors, nullptr)) {
                    ok = handled() && ok;
                } else {
                    // A prepared statement keeps the dates of its text as they
                    // were read when it was prepared.
                    Simple("DEALLOCATE ALL", nullptr);
                    prepared.clear();
                }
                break;
            case Step::Kind::Cursor:
                if (!RunCursor(s, params, sink, errors) && !handled())
                    ok = false;
                break;
            case Step::Kind::ExecText:
                if (!RunText(s, params, sink, errors) && !handled())
                    ok = false;
                break;
            case Step::Kind::UseDatabase:
                if (!RunUse(s, params, sink, errors) && !handled())
                    ok = false;
                break;
            case Step::Kind::DropDatabase:
                if (!RunDropDatabase(s, errors) && !handled())
                    ok = false;
                break;
            case Step::Kind::RowLimit: {
                Value v;
                if (!s.sql.empty() && !RunSql(s, params, sink, errors, &v)) {
                    if (!handled())
                        ok = false;
                    break;
                }
                int64_t n = s.sql.empty() ? s.target : v.kind == Value::Kind::Int ? v.i : 0;
                rowLimit = std::max<int64_t>(n, 0);
                break;
            }
            case Step::Kind::AppRole:
                // A refused application role ends the batch: what follows it
                // was written for the role's rights (and a password formatted
                // into the text cannot smuggle statements in after it).
                if (!RunAppRole(s, params, errors) && !handled())
                    return false;
                break;
            }
            // @@ROWCOUNT: 1 after a simple assignment; 0 after BEGIN and COMMIT
            // TRANSACTION, SET options, PRINT and RAISERROR.
            switch (s.kind) {
            case Step::Kind::Assign: rowCount = 1; break;
            case Step::Kind::BeginTran: case Step::Kind::CommitTran: case Step::Kind::Print: case Step::Kind::Raise:
            case Step::Kind::Nothing: case Step::Kind::XactAbort: case Step::Kind::DateSetting:
            case Step::Kind::RowLimit:
                rowCount = 0;
                break;
            default: break;
            }
            // @@ERROR: the number of the last statement's error, 0 after one that succeeded.
            if (flow.justCaught)
                flow.justCaught = false;
            else if (s.kind != Step::Kind::Jump && s.kind != Step::Kind::TryBegin && s.kind != Step::Kind::CatchEnd &&
                     s.kind != Step::Kind::Nothing)
                flow.lastError = errors.size() > errorsBefore ? errors.back().nativeError : 0;
            if (abortBatch)
                return false;
        }
        return ok;
    }

    static bool WritesData(const std::string& sql)
    {
        for (const char* w : {"INSERT ", "UPDATE ", "DELETE ", "TRUNCATE ", "CREATE ", "DROP ", "ALTER ", "CALL ", "WITH "})
            if (sql.compare(0, std::strlen(w), w) == 0)
                return true;
        return false;
    }

    // A batch with its table variables: their tables are dropped before (a
    // rolled-back drop may have left one) and after, whether it failed or not.
    bool RunBatch(const Translation& plan, std::vector<Param>& params, ResultSink& sink, std::vector<SqlMessage>& errors)
    {
        DropTableVariables(plan);
        running.push_back(&plan);
        bool ok = Run(plan, params, sink, errors);
        running.pop_back();
        DropTableVariables(plan);
        return ok;
    }

    void DropTableVariables(const Translation& plan)
    {
        if (plan.tableVariables.empty())
            return;
        std::string sql = "DROP TABLE IF EXISTS ";
        for (size_t i = 0; i < plan.tableVariables.size(); ++i) {
            std::string q = "\"";
            for (char c : plan.tableVariables[i])
                q += c == '"' ? std::string("\"\"") : std::string(1, c);
            sql += (i ? ", " : "") + q + "\"";
        }
        std::vector<SqlMessage> ignored;
        PgResult r(RunOnServer(sql, {}, {}, ignored));
        notices.clear(); // "does not exist, skipping"
    }

    // DECLARE keeps the query; OPEN reads all its rows with the variables'
    // values of that moment; FETCH moves and fills the INTO variables.
    bool RunCursor(const Step& s, std::vector<Param>& params, ResultSink& sink, std::vector<SqlMessage>& errors)
    {
        auto op = static_cast<CursorOp>(s.target);
        auto it = flow.cursors.find(s.name);
        if (op == CursorOp::Declare || op == CursorOp::DeclareGlobal) {
            if (it != flow.cursors.end()) {
                errors.push_back(EngineMessage(16915, L"A cursor with the name '" + s.name + L"' already exists."));
                return false;
            }
            FlowCursor c;
            c.sql = s.sql;
            c.params = s.params;
            c.columns = s.columns;
            c.global = op == CursorOp::DeclareGlobal;
            flow.cursors.emplace(s.name, std::move(c));
            return true;
        }
        if (it == flow.cursors.end()) {
            errors.push_back(EngineMessage(16916, L"A cursor with the name '" + s.name + L"' does not exist."));
            return false;
        }
        FlowCursor& c = it->second;
        switch (op) {
        case CursorOp::Open: {
            if (c.rows) {
                errors.push_back(EngineMessage(16905, L"The cursor is already open."));
                return false;
            }
            Step query;
            query.sql = c.sql;
            query.params = c.params;
            std::vector<std::string> values;
            std::vector<bool> nulls;
            if (!BindValues(query, params, values, nulls, errors))
                return false;
            PGresult* r = RunOnServer(c.sql, values, nulls, errors);
            if (!r)
                return false;
            c.rows = r;
            c.position = -1;
            rowCount = PQntuples(r);
            return true;
        }
        case CursorOp::Close:
        case CursorOp::Deallocate:
            if (op == CursorOp::Close && !c.rows) {
                errors.push_back(EngineMessage(16917, L"Cursor is not open."));
                return false;
            }
            if (op == CursorOp::Deallocate)
                flow.cursors.erase(it);
            else
                c.Close();
            return true;
        default: break;
        }
        if (!c.rows) {
            errors.push_back(EngineMessage(16917, L"Cursor is not open."));
            return false;
        }
        int64_t n = 0;
        if (!s.sql.empty()) {
            Value v;
            if (!RunSql(s, params, *nullSink, errors, &v))
                return false;
            n = v.kind == Value::Kind::Int ? v.i : v.kind == Value::Kind::Text ? std::wcstoll(v.text.c_str(), nullptr, 10) : 0;
        }
        if (s.returnsRows) {
            // FETCH without INTO: the row (or none) as a result set of the cursor's columns.
            bool found = MoveCursor(op, n, PQntuples(c.rows), c.position);
            flow.fetchStatus = found ? 0 : -1;
            PgResult one(PQcopyResult(c.rows, PG_COPYRES_ATTRS));
            for (int i = 0; found && one.r && i < PQnfields(c.rows); ++i) {
                int row = static_cast<int>(c.position);
                bool null = PQgetisnull(c.rows, row, i);
                PQsetvalue(one.r, 0, i, null ? nullptr : PQgetvalue(c.rows, row, i), null ? -1 : PQgetlength(c.rows, row, i));
            }
            if (!one.r)
                return false;
            ResultSet set;
            for (int i = 0; i < PQnfields(one.r); ++i)
                set.columns.push_back(Describe(one.r, i, i < static_cast<int>(c.columns.size()) ? &c.columns[i] : nullptr));
            set.rows = one.Release();
            sink.OnResultSet(std::move(set));
            return true;
        }
        if (s.assign.size() != static_cast<size_t>(PQnfields(c.rows))) {
            errors.push_back(EngineMessage(16924, L"Cursorfetch: The number of variables declared in the INTO list must "
                                                L"match that of selected columns."));
            return false;
        }
        if (!MoveCursor(op, n, PQntuples(c.rows), c.position)) {
            flow.fetchStatus = -1;
            return true;
        }
        int row = static_cast<int>(c.position);
        for (size_t i = 0; i < s.assign.size(); ++i) {
            auto var = variables.find(s.assign[i].variable);
            if (var == variables.end()) {
                errors.push_back(EngineMessage(137, L"Must declare the scalar variable \"" + s.assign[i].variable + L"\"."));
                return false;
            }
            int col = static_cast<int>(i);
            var->second.value = PQgetisnull(c.rows, row, col)
                                    ? Value::Null()
                                    : ValueFromPgText(PQgetvalue(c.rows, row, col), PQgetlength(c.rows, row, col),
                                                      var->second.type);
        }
        flow.fetchStatus = 0;
        return true;
    }

    // EXEC (text) and sp_executesql with a text the batch built: the text is
    // a batch of its own, translated by the engine like any other (never
    // handed to the server as it is), with its own variables; the arguments
    // of sp_executesql are set first, its OUTPUT parameters copied back.
    std::unique_ptr<ResultSink> nullSink = std::make_unique<DiscardSink>();
    bool RunText(const Step& s, std::vector<Param>& params, ResultSink& sink, std::vector<SqlMessage>& errors)
    {
        std::vector<std::string> values;
        std::vector<bool> nulls;
        if (!BindValues(s, params, values, nulls, errors))
            return false;
        PgResult r(RunOnServer(s.sql, values, nulls, errors));
        FlushNotices(sink);
        if (!r.r)
            return false;
        auto cell = [&](int i) {
            return PQgetisnull(r.r, 0, i) ? Value::Null()
                                          : ValueFromPgText(PQgetvalue(r.r, 0, i), PQgetlength(r.r, 0, i), s.columns[i].type);
        };
        if (PQntuples(r.r) != 1 || PQnfields(r.r) != static_cast<int>(s.columns.size())) {
            errors.push_back(EngineMessage(50000, L"The text of EXEC could not be read."));
            return false;
        }
        Value text = cell(0);
        if (text.IsNull())
            return true; // EXEC (NULL) does nothing
        if (flow.nesting >= 16) {
            errors.push_back(EngineMessage(217, L"Maximum nesting level of EXEC (text) exceeded (limit 16)."));
            return false;
        }
        std::wstring prefix;
        std::vector<DynamicParam> declared;
        Value list = cell(1);
        if (!list.IsNull() && !list.text.empty()) {
            std::wstring declaration, why;
            if (!ParseParameterList(list.text, declared, declaration, why)) {
                errors.push_back(EngineMessage(102, why));
                return false;
            }
            prefix = L"DECLARE " + declaration + L"; ";
        }
        std::vector<Param> inner;
        std::vector<std::wstring> targets;
        size_t positional = 0;
        for (size_t a = 2; a < s.columns.size(); ++a) {
            std::wstring name = s.columns[a].name;
            if (name.empty()) {
                if (positional >= declared.size()) {
                    errors.push_back(EngineMessage(8144, L"Procedure or function has too many arguments specified."));
                    return false;
                }
                name = declared[positional++].name;
            } else {
                bool known = false;
                for (const DynamicParam& d : declared)
                    known = known || d.name == name;
                if (!known) {
                    errors.push_back(EngineMessage(8145, name + L" is not a parameter for procedure sp_executesql."));
                    return false;
                }
            }
            prefix += L"SET " + name + L" = ?; ";
            Param p;
            p.value = cell(static_cast<int>(a));
            inner.push_back(std::move(p));
            targets.push_back(name);
        }
        std::wstring nested = prefix + text.text;
        auto plan = TranslationOf(nested, errors);
        if (!plan)
            return false;
        auto outer = std::move(variables);
        variables.clear();
        std::wstring outerText = std::move(flow.text);
        flow.text = nested;
        std::vector<std::wstring> before;
        for (const auto& c : flow.cursors)
            before.push_back(c.first);
        ++flow.nesting;
        std::string database = PQdb(conn) ? PQdb(conn) : "";
        std::wstring databaseName = options.databaseName;
        std::string outerIdentity = std::move(scopeIdentity); // the text is a scope of its own
        scopeIdentity.clear();
        bool ok = RunBatch(*plan, inner, sink, errors);
        scopeIdentity = std::move(outerIdentity);
        // USE inside the text holds for the text only.
        if (database != (PQdb(conn) ? PQdb(conn) : ""))
            ok = SwitchTo(database, databaseName, errors) && ok;
        --flow.nesting;
        // The nested batch's LOCAL cursors end with it.
        for (auto it = flow.cursors.begin(); it != flow.cursors.end();)
            it = !it->second.global && std::find(before.begin(), before.end(), it->first) == before.end()
                     ? flow.cursors.erase(it)
                     : std::next(it);
        flow.text = std::move(outerText);
        auto innerVariables = std::move(variables);
        variables = std::move(outer);
        for (size_t a = 0; a < targets.size() && a < s.assign.size(); ++a) {
            const std::wstring& out = s.assign[a].variable;
            auto from = innerVariables.find(targets[a]);
            auto to = variables.find(out);
            if (!out.empty() && from != innerVariables.end() && to != variables.end())
                to->second.value = from->second.value;
        }
        return ok;
    }
};

Session::Session(PGconn* connection, SessionOptions options)
    : m_impl(std::make_unique<Impl>(connection, std::move(options)))
{
}

Session::~Session() = default;

bool Session::Execute(std::wstring_view text, std::vector<Param>& params, ResultSink& sink,
                      std::vector<SqlMessage>& errors)
{
    m_impl->EnsureSupport();
    auto plan = m_impl->TranslationOf(text, errors);
    if (!plan)
        return false;
    // Variables live for one batch, as in SQL Server; so do LOCAL cursors
    // and SCOPE_IDENTITY() (a batch is a scope).
    m_impl->variables.clear();
    m_impl->scopeIdentity.clear();
    m_impl->flow.text = std::wstring(text);
    bool ok = m_impl->RunBatch(*plan, params, sink, errors);
    if (plan->secret) // the text holds a password: nothing keeps it
        for (wchar_t& c : m_impl->flow.text)
            reinterpret_cast<volatile wchar_t&>(c) = 0;
    m_impl->variables.clear();
    m_impl->flow.EndBatch();
    if (m_impl->flow.doomed && m_impl->tranCount > 0) {
        std::vector<SqlMessage> ignored;
        m_impl->Rollback(ignored);
        SqlMessage m;
        m.nativeError = 3998;
        m.sqlState = L"25000";
        m.message = L"Uncommittable transaction is detected at the end of the batch. The transaction is rolled back.";
        errors.push_back(m);
        ok = false;
    }
    return ok;
}

namespace {

bool SameName(const std::string& a, std::wstring_view b)
{
    return FoldName(Utf8ToWide(a)) == FoldName(b);
}

} // namespace

bool Session::ExecuteProcedure(std::wstring_view name, std::vector<Param>& params, ResultSink& sink,
                               std::vector<SqlMessage>& errors)
{
    Impl& s = *m_impl;
    // "dbo.spX" and "[dbo].[spX]": the last part names the routine.
    std::wstring bare(name);
    if (auto dot = bare.rfind(L'.'); dot != std::wstring::npos)
        bare = bare.substr(dot + 1);
    if (bare.size() >= 2 && bare.front() == L'[' && bare.back() == L']')
        bare = bare.substr(1, bare.size() - 2);
    if (IsSetAppRole(bare))
        return s.CallAppRole(params, errors);
    const CatalogRoutine* routine = s.catalog.FindRoutine(bare);
    if (!routine) {
        SqlMessage m;
        m.nativeError = 2812;
        m.sqlState = L"42000";
        m.message = L"Could not find stored procedure '" + bare + L"'.";
        errors.push_back(m);
        return false;
    }
    // Named arguments: @Id matches the routine's argument id. Output-only
    // arguments of a procedure are passed as NULL, as CALL requires.
    std::string sql = routine->kind == 'p' ? "CALL " : "SELECT * FROM ";
    sql += PgQuoteIdentUtf8(routine->schema) + "." + PgQuoteIdentUtf8(routine->name) + "(";
    std::vector<std::string> values;
    std::vector<bool> nulls;
    bool first = true;
    for (const RoutineArg& a : routine->args) {
        if (a.mode == 't')
            continue;
        if (routine->kind == 'f' && a.mode == 'o')
            continue;
        const Param* given = nullptr;
        for (const Param& p : params) {
            std::wstring pn = p.name;
            if (!pn.empty() && pn[0] == L'@')
                pn = pn.substr(1);
            if (p.direction != ParamDirection::ReturnValue && SameName(a.name, pn))
                given = &p;
        }
        if (!given && a.mode == 'i')
            continue; // its default applies
        if (!first)
            sql += ", ";
        first = false;
        sql += PgQuoteIdentUtf8(a.name) + " => $" + std::to_string(values.size() + 1);
        bool isNull = !given || given->value.IsNull() || given->direction == ParamDirection::Output;
        values.push_back(isNull ? std::string() : ValueToPgText(given->value));
        nulls.push_back(isNull);
    }
    sql += ")";
    PgResult r(s.RunOnServer(sql, values, nulls, errors));
    s.FlushNotices(sink);
    if (!r.r)
        return false;
    bool hasOutputs = false;
    for (const Param& p : params)
        if (p.direction != ParamDirection::Input)
            hasOutputs = true;
    int rows = PQresultStatus(r.r) == PGRES_TUPLES_OK ? PQntuples(r.r) : 0;
    bool routed = false;
    if (hasOutputs && rows == 1 && !(routine->kind == 'f' && routine->returnsSet)) {
        // The single row carries the output arguments (or a function's value,
        // which is the return value).
        for (int i = 0; i < PQnfields(r.r); ++i) {
            std::string column = PQfname(r.r, i);
            for (Param& p : params) {
                std::wstring pn = p.name;
                if (!pn.empty() && pn[0] == L'@')
                    pn = pn.substr(1);
                bool match = p.direction == ParamDirection::ReturnValue
                                 ? (PQnfields(r.r) == 1 && routine->kind == 'f' && !routine->returnsSet &&
                                    routine->returnOid != 2249) || SameName(column, L"return_value")
                                 : (p.direction != ParamDirection::Input && SameName(column, pn));
                if (!match)
                    continue;
                TypeInfo t = p.type != SqlType::Unknown ? TypeInfo{p.type, p.size, p.precision, p.scale}
                                                        : TypeFromPg(PQftype(r.r, i), PQfmod(r.r, i));
                p.value = PQgetisnull(r.r, 0, i) ? Value::Null()
                                                 : ValueFromPgText(PQgetvalue(r.r, 0, i), PQgetlength(r.r, 0, i), t);
                routed = true;
            }
        }
    }
    for (Param& p : params)
        if (p.direction == ParamDirection::ReturnValue && p.value.IsNull()) {
            p.value.kind = Value::Kind::Int;
            p.value.i = 0;
        }
    if (!routed && PQresultStatus(r.r) == PGRES_TUPLES_OK && routine->kind == 'f' &&
        (routine->returnsSet || routine->returnOid == 2249)) {
        ResultSet set;
        for (int i = 0; i < PQnfields(r.r); ++i)
            set.columns.push_back(s.Describe(r.r, i, nullptr));
        set.rows = r.Release();
        sink.OnResultSet(std::move(set));
    }
    return true;
}

bool Session::BeginTransaction(std::vector<SqlMessage>& errors)
{
    return m_impl->Begin(errors);
}

bool Session::CommitTransaction(std::vector<SqlMessage>& errors)
{
    return m_impl->Commit(errors);
}

bool Session::RollbackTransaction(std::vector<SqlMessage>& errors)
{
    return m_impl->Rollback(errors);
}

int32_t Session::TransactionCount() const
{
    return m_impl->tranCount;
}

void Session::SetCommandTimeout(int32_t seconds)
{
    m_impl->commandTimeout = seconds < 0 ? 0 : seconds;
}

PGconn* Session::Connection() const
{
    return m_impl->conn;
}

const SessionOptions& Session::Options() const
{
    return m_impl->options;
}

} // namespace tqx::tsql
