// The company schema's two scripts, assembled from the schema's source folder
// (database/schema): the schema script, which builds the types, tables,
// indexes, compatibility objects, server objects and views of an empty
// company database and records the schema version, and the relations script,
// which adds the foreign keys once the standard data is loaded.
//
// The table files are T-SQL, translated through the engine's DDL translator
// (platform/tsql/Ddl.h); server objects and compatibility objects are
// PostgreSQL already and are taken as written. The order is fixed and does not
// depend on the file system: types.sql, then tables/ by path, then the
// compatibility scripts in the order of compat/scripts.txt, then server/ and
// views/ by path.
#pragma once

#include <cstdint>
#include <string>

typedef struct pg_conn PGconn;

namespace tqx::schema {

// The version of the company schema that these sources describe. Raise it
// with every change of the schema's sources; it is written into every
// company database (table tqx_schema_version).
inline constexpr int32_t kSchemaVersion = 2;

// The name of the template database the tests clone company databases from.
inline constexpr const char* kTestTemplateName = "tqx_company_template";

struct SchemaScripts {
    std::string schema;      // PostgreSQL, UTF-8
    std::string relations;
    int32_t version = kSchemaVersion;

    // A fingerprint of both scripts (hexadecimal), to tell whether a database
    // was built from exactly these scripts.
    std::string Fingerprint() const;
};

// Reads and translates the sources under `sourceDir`. On failure `error`
// names the file, line and column and says what is wrong.
bool BuildSchemaScripts(const std::string& sourceDir, SchemaScripts& out, std::string& error);

// Runs the schema script and then the relations script on an empty database,
// each as one transaction. Returns false with the server's message.
bool ApplySchemaScripts(PGconn* connection, const SchemaScripts& scripts, std::string& error);

} // namespace tqx::schema
