// Assembly of the company schema's scripts (see SchemaScripts.h).

#include "database/schema/SchemaScripts.h"

#include <libpq-fe.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "platform/base/CodePage.h"
#include "platform/base/PolishText.h"
#include "platform/tsql/Ddl.h"
#include "platform/tsql/Types.h"

namespace tqx::schema {
namespace fs = std::filesystem;
using tsql::DdlPhase;
using tsql::DdlStatement;

namespace {

bool ReadText(const fs::path& path, std::string& text, std::string& error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path.string() + ": cannot be read";
        return false;
    }
    std::ostringstream s;
    s << in.rdbuf();
    text = s.str();
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0)
        text.erase(0, 3);
    return true;
}

// Files with the extension under `dir`, sorted by their path relative to the
// schema folder (byte order), so that the scripts never depend on the order
// in which the file system lists them.
std::vector<fs::path> SortedFiles(const fs::path& root, const char* sub, const char* ext)
{
    std::vector<fs::path> files;
    fs::path dir = root / sub;
    if (!fs::is_directory(dir))
        return files;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file() && e.path().extension() == ext)
            files.push_back(e.path());
    std::sort(files.begin(), files.end(), [&](const fs::path& a, const fs::path& b) {
        return fs::relative(a, root).generic_string() < fs::relative(b, root).generic_string();
    });
    return files;
}

std::wstring Lower(std::wstring s)
{
    ToLowerInPlace(s.data(), s.size());
    return s;
}

struct Assembler {
    fs::path root;
    tsql::DdlTranslator translator;
    std::map<DdlPhase, std::vector<std::string>> phases;
    std::map<std::wstring, std::string> tables;   // lower-case name -> file
    std::string error;

    std::string Rel(const fs::path& p) const { return fs::relative(p, root).generic_string(); }

    bool Translate(const fs::path& file, std::vector<DdlStatement>& out)
    {
        std::string text;
        if (!ReadText(file, text, error))
            return false;
        tsql::DdlError e;
        if (!translator.Translate(Utf8ToWide(text), out, e)) {
            error = Rel(file) + ":" + std::to_string(e.line) + ":" + std::to_string(e.column) + ": " + WideToUtf8(e.message);
            return false;
        }
        return true;
    }

    bool Types()
    {
        fs::path file = root / "types.sql";
        if (!fs::exists(file))
            return true;
        std::vector<DdlStatement> out;
        if (!Translate(file, out))
            return false;
        for (DdlStatement& s : out) {
            if (s.phase != DdlPhase::Types) {
                error = Rel(file) + ": declares only alias types, not '" + WideToUtf8(s.object) + "'";
                return false;
            }
            phases[s.phase].push_back(std::move(s.sql));
        }
        return true;
    }

    // One table per file, named after it; the file may add the table's
    // indexes and foreign keys, but nothing of other objects.
    bool Table(const fs::path& file)
    {
        std::vector<DdlStatement> out;
        if (!Translate(file, out))
            return false;
        std::wstring expected = Utf8ToWide(file.stem().string());
        int created = 0;
        for (DdlStatement& s : out) {
            bool creates = s.phase == DdlPhase::Tables && s.sql.rfind("CREATE TABLE ", 0) == 0;
            created += creates;
            if (s.object != expected) {
                error = Rel(file) + ": a table file holds only the table '" + WideToUtf8(expected) +
                        "' and its keys and indexes, not '" + WideToUtf8(s.object) + "'";
                return false;
            }
            if (s.phase == DdlPhase::Types || s.phase == DdlPhase::Views) {
                error = Rel(file) + ": alias types belong in types.sql and views in views/";
                return false;
            }
            phases[s.phase].push_back(std::move(s.sql));
        }
        if (created != 1) {
            error = Rel(file) + ": must create the table '" + WideToUtf8(expected) + "' exactly once";
            return false;
        }
        auto [it, fresh] = tables.emplace(Lower(expected), Rel(file));
        if (!fresh) {
            error = Rel(file) + ": the table " + WideToUtf8(expected) + " is defined by " + it->second +
                    " already (names are compared without regard to case)";
            return false;
        }
        return true;
    }

    bool View(const fs::path& file)
    {
        std::vector<DdlStatement> out;
        if (!Translate(file, out))
            return false;
        for (DdlStatement& s : out) {
            if (s.phase != DdlPhase::Views && s.phase != DdlPhase::Indexes) {
                error = Rel(file) + ": a view file holds views only";
                return false;
            }
            phases[DdlPhase::Views].push_back(std::move(s.sql));
        }
        return true;
    }

    // compat/scripts.txt: one file name per line, relative to compat/; empty
    // lines and lines starting with '#' are skipped.
    bool Compat(std::string& sql)
    {
        fs::path list = root / "compat" / "scripts.txt";
        if (!fs::exists(list))
            return true;
        std::string text;
        if (!ReadText(list, text, error))
            return false;
        std::istringstream lines(text);
        std::string line;
        while (std::getline(lines, line)) {
            while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
                line.pop_back();
            if (line.empty() || line[0] == '#')
                continue;
            std::string body;
            if (!ReadText(root / "compat" / line, body, error))
                return false;
            sql += "-- compat/" + line + "\n" + body + "\n";
        }
        return true;
    }
};

void AppendPhase(std::string& out, const char* title, const std::vector<std::string>& statements)
{
    if (statements.empty())
        return;
    out += "\n-- ";
    out += title;
    out += "\n";
    for (const std::string& s : statements)
        out += s + "\n";
}

} // namespace

std::string SchemaScripts::Fingerprint() const
{
    // FNV-1a, 64 bits, over both scripts and the version.
    uint64_t h = 1469598103934665603ull;
    auto feed = [&h](const std::string& s) {
        for (unsigned char c : s) {
            h ^= c;
            h *= 1099511628211ull;
        }
        h ^= 0xff;
        h *= 1099511628211ull;
    };
    feed(schema);
    feed(relations);
    feed(std::to_string(version));
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
    return buf;
}

bool BuildSchemaScripts(const std::string& sourceDir, SchemaScripts& out, std::string& error)
{
    Assembler a;
    a.root = fs::path(sourceDir);
    if (!fs::is_directory(a.root / "tables")) {
        error = sourceDir + ": not a schema folder (no tables/)";
        return false;
    }
    if (!a.Types()) {
        error = a.error;
        return false;
    }
    for (const fs::path& f : SortedFiles(a.root, "tables", ".sql")) {
        if (!a.Table(f)) {
            error = a.error;
            return false;
        }
    }
    std::string compat;
    if (!a.Compat(compat)) {
        error = a.error;
        return false;
    }
    std::string server;
    for (const fs::path& f : SortedFiles(a.root, "server", ".sql")) {
        std::string body;
        if (!ReadText(f, body, error))
            return false;
        server += "-- " + a.Rel(f) + "\n" + body + "\n";
    }
    for (const fs::path& f : SortedFiles(a.root, "views", ".sql")) {
        if (!a.View(f)) {
            error = a.error;
            return false;
        }
    }

    std::string s = "-- The company schema, version " + std::to_string(kSchemaVersion) +
                    ". Generated from database/schema; do not edit.\n";
    s += "\n-- The engine's support objects\n";
    s += tsql::SupportSql();
    AppendPhase(s, "Alias types", a.phases[DdlPhase::Types]);
    AppendPhase(s, "Tables", a.phases[DdlPhase::Tables]);
    AppendPhase(s, "Indexes", a.phases[DdlPhase::Indexes]);
    if (!compat.empty())
        s += "\n-- Compatibility objects\n" + compat;
    if (!server.empty())
        s += "\n-- Server objects\n" + server;
    AppendPhase(s, "Views", a.phases[DdlPhase::Views]);
    s += "\n-- The schema version\n"
         "CREATE TABLE tqx_schema_version (version integer NOT NULL, created timestamp(3) NOT NULL DEFAULT LOCALTIMESTAMP);\n"
         "INSERT INTO tqx_schema_version (version) VALUES (" +
         std::to_string(kSchemaVersion) + ");\n";

    std::string r = "-- The company schema's relations, version " + std::to_string(kSchemaVersion) +
                    ". Generated from database/schema; do not edit.\n";
    AppendPhase(r, "Foreign keys", a.phases[DdlPhase::Relations]);

    out.schema = std::move(s);
    out.relations = std::move(r);
    out.version = kSchemaVersion;
    return true;
}

namespace {

bool RunScript(PGconn* conn, const std::string& sql, std::string& error)
{
    // One simple-query message: the server runs it as one transaction.
    PGresult* res = PQexec(conn, sql.c_str());
    ExecStatusType st = PQresultStatus(res);
    bool ok = st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK || st == PGRES_EMPTY_QUERY;
    if (!ok)
        error = PQresultErrorMessage(res);
    PQclear(res);
    return ok;
}

} // namespace

bool ApplySchemaScripts(PGconn* connection, const SchemaScripts& scripts, std::string& error)
{
    if (!connection || PQstatus(connection) != CONNECTION_OK) {
        error = "no open connection";
        return false;
    }
    if (!RunScript(connection, scripts.schema, error)) {
        error = "schema script: " + error;
        return false;
    }
    if (!RunScript(connection, scripts.relations, error)) {
        error = "relations script: " + error;
        return false;
    }
    return true;
}

} // namespace tqx::schema
