// The private PostgreSQL server and the test cluster.
//
// Without a configured server the programs keep the firm's data in a private
// PostgreSQL server of their own: a cluster created with initdb on first use,
// reachable only through a Unix socket in its own folder (mode 0700, no TCP),
// started on demand with pg_ctl and left running for the next program, like a
// local service. PostgreSQL refuses to run as root, so when the caller is root
// the server runs under Debian's unprivileged `postgres` account.
//
// Layout of a cluster folder (for example "$XDG_DATA_HOME/Tavarro/Tavarro Qx/pgsql"):
//   pgsql/            0700, owned by the account that runs the server
//   pgsql/data/       the cluster (PGDATA)
//   pgsql/server.log  the server's log
//   pgsql/.s.PGSQL.5432  the socket (or in /tmp/tqx-pg-<hash>/ when the path
//                     would be too long for a socket address)
//   pgsql.lock        beside the folder: serialises initdb/start/stop between
//                     programs starting at the same moment
//
// Authentication: the superuser role "postgres" by peer authentication (the
// integrated mode) for the account that owns the cluster and for root; every
// other role by scram-sha-256 password.
#pragma once

#include <string>

#include "platform/base/PlatformApi.h"

namespace tqx::pg {

// Where the PostgreSQL 15 server programs are: the folder `pg_config --bindir`
// gave when the suite was built (found without running anything), then
// `pg_config --bindir`, Debian's folder, then PATH. Found once per process.
// False with a message naming the packages when missing.
struct PLATFORM_API PgBinaries {
    std::string bindir;
    static bool Find(PgBinaries& out, std::string& error);
    std::string Program(const char* name) const { return bindir + "/" + name; }
};

// Unusable: the folder cannot be checked (another account's folder, say) or
// holds files but no cluster; the reason comes with Status(error).
enum class PgStatus { NotCreated, Stopped, Running, Unusable };

class PLATFORM_API PgServer {
public:
    // A cluster in the given folder. `forTests` trades durability for speed
    // (fsync off) and allows more connections.
    explicit PgServer(std::string folder, bool forTests = false);

    // The private server of this user: "$XDG_DATA_HOME/Tavarro/Tavarro Qx/pgsql"
    // (when running as root and that folder cannot be reached by the server's
    // account, "/var/lib/tavarro-qx/pgsql" instead).
    static PgServer Private();

    // The throw-away cluster of a test run: $TQX_TEST_CLUSTER, else the
    // "testcluster" folder of the build tree (beside bin/, found from the
    // platform library's own location; in /tmp when running as root in a
    // tree the server's account cannot reach).
    static PgServer TestCluster();

    // Creates the cluster when missing and starts it when stopped; reuses a
    // running server, found on its socket without running any program. Safe
    // to call from several processes at once. Never removes anything: a data
    // folder that holds files but no cluster is refused with a message that
    // names it. Folders are used only when the server's account owns them
    // with mode 0700 (or when this call made them); see PgServer.cpp.
    bool EnsureRunning(std::string& error);
    bool Stop(std::string& error);
    PgStatus Status() const;
    PgStatus Status(std::string& error) const;
    // True when the server answers on its socket, in a socket folder of the
    // server's account.
    bool Answers() const;

    const std::string& Folder() const { return m_folder; }
    std::string DataDir() const { return m_folder + "/data"; }
    std::string SocketDir() const;
    int Port() const { return 5432; }
    static const char* SuperUser() { return "postgres"; }

    // A libpq connection string for a database of this cluster as the
    // superuser (peer authentication over the socket).
    std::string ConnInfo(const std::string& database = "postgres") const;

private:
    bool Create(const PgBinaries& bin, std::string& error);
    bool Start(const PgBinaries& bin, std::string& error);
    bool PrepareFolder(std::string& error);

    std::string m_folder;
    bool m_forTests;
};

} // namespace tqx::pg
