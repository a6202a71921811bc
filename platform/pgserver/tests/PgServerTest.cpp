#include <gtest/gtest.h>

#include <grp.h>
#include <libpq-fe.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/pgserver/PgServer.h"
#include "platform/pgserver/TestDatabase.h"

using namespace tqx::pg;
namespace fs = std::filesystem;

namespace {

std::string QueryOne(const std::string& conninfo, const std::string& sql, std::string* error = nullptr)
{
    PGconn* c = PQconnectdb(conninfo.c_str());
    std::string value;
    if (PQstatus(c) != CONNECTION_OK) {
        if (error)
            *error = PQerrorMessage(c);
        PQfinish(c);
        return "<no connection>";
    }
    PGresult* r = PQexec(c, sql.c_str());
    if (PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0)
        value = PQgetvalue(r, 0, 0);
    else if (error)
        *error = PQresultErrorMessage(r);
    PQclear(r);
    PQfinish(c);
    return value;
}

std::string TestHome()
{
    const char* h = std::getenv("TQX_TEST_HOME");
    return h ? h : fs::temp_directory_path().string();
}

} // namespace

TEST(PgServer, FindsTheServerPrograms)
{
    PgBinaries bin;
    std::string error;
    ASSERT_TRUE(PgBinaries::Find(bin, error)) << error;
    EXPECT_EQ(access(bin.Program("pg_ctl").c_str(), X_OK), 0);
}

TEST(PgServer, TestClusterAnswersOnItsPrivateSocketOnly)
{
    PgServer server = PgServer::TestCluster();
    std::string error;
    ASSERT_TRUE(server.EnsureRunning(error)) << error;
    EXPECT_EQ(server.Status(), PgStatus::Running);
    EXPECT_EQ(QueryOne(server.ConnInfo(), "SELECT 1", &error), "1") << error;
    EXPECT_EQ(QueryOne(server.ConnInfo(), "SHOW listen_addresses"), "");
    struct stat st {};
    ASSERT_EQ(stat(server.SocketDir().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // Asking again reuses the running server.
    ASSERT_TRUE(server.EnsureRunning(error)) << error;
}

TEST(PgServer, TestDatabasesAreSeparateAndDropped)
{
    std::string name;
    {
        TestDatabase a("pgserver"), b("pgserver");
        EXPECT_NE(a.Name(), b.Name());
        std::string error;
        EXPECT_EQ(QueryOne(a.ConnInfo(), "SELECT current_database()", &error), a.Name()) << error;
        name = a.Name();
    }
    std::string error;
    EXPECT_EQ(QueryOne(PgServer::TestCluster().ConnInfo(),
                       "SELECT count(*) FROM pg_database WHERE datname = '" + name + "'", &error),
              "0")
        << error;
}

TEST(PgServer, PasswordLoginsUseScram)
{
    std::string error;
    ASSERT_TRUE(TestDatabase::ExecAdmin("DROP ROLE IF EXISTS tqx_login_test", error)) << error;
    ASSERT_TRUE(TestDatabase::ExecAdmin("CREATE ROLE tqx_login_test LOGIN PASSWORD 'Sekret-1'", error)) << error;
    PgServer server = PgServer::TestCluster();
    std::string base = "host='" + server.SocketDir() + "' port=5432 dbname=postgres user=tqx_login_test";
    EXPECT_EQ(QueryOne(base + " password='Sekret-1'", "SELECT current_user", &error), "tqx_login_test") << error;
    EXPECT_EQ(QueryOne(base + " password='wrong'", "SELECT 1", &error), "<no connection>");
    EXPECT_NE(error.find("password authentication failed"), std::string::npos) << error;
    EXPECT_EQ(QueryOne(server.ConnInfo(), "SELECT left(rolpassword, 13) FROM pg_authid WHERE rolname = 'tqx_login_test'"),
              "SCRAM-SHA-256");
    TestDatabase::ExecAdmin("DROP ROLE IF EXISTS tqx_login_test", error);
}

// Programs starting at the same moment on a cluster that does not exist yet:
// one creates it, all of them end up using the same running server.
TEST(PgServer, ConcurrentStartsCreateOneServer)
{
    std::string folder = TestHome() + "/concurrent/pgsql";
    std::error_code ec;
    fs::remove_all(TestHome() + "/concurrent", ec);
    const int kPrograms = 3;
    pid_t pids[kPrograms];
    for (int i = 0; i < kPrograms; ++i) {
        pids[i] = fork();
        if (pids[i] == 0) {
            PgServer s(folder, true);
            std::string err;
            _exit(s.EnsureRunning(err) ? 0 : 1);
        }
    }
    for (int i = 0; i < kPrograms; ++i) {
        int status = 0;
        waitpid(pids[i], &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    PgServer s(folder, true);
    EXPECT_EQ(s.Status(), PgStatus::Running);
    std::string error;
    EXPECT_EQ(QueryOne(s.ConnInfo(), "SELECT 1", &error), "1") << error;
    ASSERT_TRUE(s.Stop(error)) << error;
    EXPECT_EQ(s.Status(), PgStatus::Stopped);
    // A stopped cluster starts again with its data.
    ASSERT_TRUE(s.EnsureRunning(error)) << error;
    ASSERT_TRUE(s.Stop(error)) << error;
}

// ---------------------------------------------------------------------------
// Folders in every state a careless user or another account can leave them.

namespace {

bool IsRoot() { return geteuid() == 0; }

uid_t ServerUid()
{
    if (!IsRoot())
        return geteuid();
    struct passwd* pw = getpwnam("postgres");
    return pw ? pw->pw_uid : 0;
}

gid_t ServerGid()
{
    if (!IsRoot())
        return getegid();
    struct passwd* pw = getpwnam("postgres");
    return pw ? pw->pw_gid : 0;
}

// A fresh folder for one case, with nothing left from an earlier run.
std::string FreshFolder(const std::string& name)
{
    std::string dir = TestHome() + "/" + name;
    std::error_code ec;
    fs::permissions(dir, fs::perms::owner_all, ec);
    fs::remove_all(dir, ec);
    fs::create_directories(dir, ec);
    return dir;
}

// A folder the server's account owns, as the launcher makes it.
void MakeServerFolder(const std::string& path, mode_t mode = 0700)
{
    ASSERT_EQ(mkdir(path.c_str(), mode), 0) << path;
    ASSERT_EQ(chmod(path.c_str(), mode), 0);
    ASSERT_EQ(chown(path.c_str(), ServerUid(), ServerGid()), 0);
}

struct stat StatOf(const std::string& path)
{
    struct stat st {};
    lstat(path.c_str(), &st);
    return st;
}

// Runs BODY in a child process as an unprivileged account (`nobody` when the
// test runs as root) and returns what it wrote, or why it died.
std::string AsAnotherAccount(const std::function<std::string()>& body)
{
    int fds[2];
    if (pipe(fds) != 0)
        return "<no pipe>";
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        if (IsRoot()) {
            struct passwd* pw = getpwnam("nobody");
            if (!pw || setgroups(0, nullptr) != 0 || setgid(pw->pw_gid) != 0 || setuid(pw->pw_uid) != 0)
                _exit(3);
        }
        std::string out;
        try {
            out = body();
        } catch (const std::exception& e) {
            out = std::string("<exception: ") + e.what() + ">";
        } catch (...) {
            out = "<exception>";
        }
        ssize_t n = write(fds[1], out.data(), out.size());
        _exit(n == static_cast<ssize_t>(out.size()) ? 0 : 4);
    }
    close(fds[1]);
    std::string out;
    char buf[4096];
    ssize_t n;
    while ((n = read(fds[0], buf, sizeof buf)) > 0)
        out.append(buf, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status))
        return "<died with signal " + std::to_string(WTERMSIG(status)) + ">";
    if (WEXITSTATUS(status) != 0)
        return "<exit " + std::to_string(WEXITSTATUS(status)) + ">";
    return out;
}

} // namespace

// A data folder that holds something but no cluster is a company's data in
// an unknown state: the start refuses, names it, and removes nothing.
TEST(PgServerFolders, ADataFolderWithoutAClusterIsNeverRemoved)
{
    const std::string home = FreshFolder("noversion");
    const std::string folder = home + "/pgsql";
    MakeServerFolder(folder);
    MakeServerFolder(folder + "/data");
    std::ofstream(folder + "/data/firma.dat") << "dane firmy";
    PgServer server(folder, true);
    std::string error;
    EXPECT_EQ(server.Status(error), PgStatus::Unusable);
    error.clear();
    EXPECT_FALSE(server.EnsureRunning(error));
    EXPECT_NE(error.find(folder + "/data"), std::string::npos) << error;
    EXPECT_NE(error.find("PG_VERSION"), std::string::npos) << error;
    EXPECT_TRUE(fs::exists(folder + "/data/firma.dat"));
    EXPECT_FALSE(server.Stop(error));
}

// A folder the caller cannot enter: every check answers with an error.
TEST(PgServerFolders, FoldersOfAnotherAccountGiveErrorsNotExceptions)
{
    const std::string home = FreshFolder("foreign");
    const std::string folder = home + "/pgsql";
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    ASSERT_EQ(mkdir((folder + "/data").c_str(), 0700), 0);
    if (!IsRoot()) {
        ASSERT_EQ(chmod(folder.c_str(), 0), 0); // shut even for its owner
    }
    ASSERT_EQ(chmod(home.c_str(), 01777), 0);   // the lock beside it can be made
    std::string got = AsAnotherAccount([&] {
        PgServer server(folder, true);
        std::string status, start, stop;
        PgStatus st = server.Status(status);
        bool started = server.EnsureRunning(start);
        bool stopped = server.Stop(stop);
        return std::to_string(static_cast<int>(st)) + (started ? "+" : "-") + (stopped ? "+" : "-") + "\n" +
               status + "\n" + start + "\n" + stop;
    });
    chmod(folder.c_str(), 0700);
    EXPECT_EQ(got.substr(0, 4), std::to_string(static_cast<int>(PgStatus::Unusable)) + "--\n") << got;
    EXPECT_NE(got.find("Cannot check the database folder " + folder + "/data: Permission denied"), std::string::npos)
        << got;
    EXPECT_NE(got.find(folder + ": Permission denied"), std::string::npos) << got;
}

// An unwritable folder on the way names itself and the real cause.
TEST(PgServerFolders, AnUnwritableFolderOnTheWayNamesTheCause)
{
    const std::string home = FreshFolder("readonly");
    ASSERT_EQ(chmod(home.c_str(), 0555), 0);
    std::string got = AsAnotherAccount([&] {
        PgServer server(home + "/Tavarro Qx/pgsql", true);
        std::string error;
        return server.EnsureRunning(error) ? std::string("started") : error;
    });
    chmod(home.c_str(), 0755);
    EXPECT_EQ(got, "Cannot create the folder " + home + "/Tavarro Qx for the database server: Permission denied");
}

// Under root the server's folders are adopted only when the server's account
// owns them with mode 0700; nothing else is taken over, changed or followed.
TEST(PgServerFolders, RootAdoptsOnlyFoldersOfTheServerAccount)
{
    if (!IsRoot())
        GTEST_SKIP() << "needs root, as CI runs";
    struct passwd* pw = getpwnam("nobody");
    ASSERT_TRUE(pw);
    const uid_t nobodyUid = pw->pw_uid;
    const gid_t nobodyGid = pw->pw_gid;
    const std::string home = FreshFolder("adopt");

    // Another account's folder, and a folder of the server's account open to others.
    const std::string foreign = home + "/foreign";
    ASSERT_EQ(mkdir(foreign.c_str(), 0700), 0);
    ASSERT_EQ(chown(foreign.c_str(), nobodyUid, nobodyGid), 0);
    const std::string open = home + "/open";
    MakeServerFolder(open, 0755);
    const struct {
        std::string folder;
        const char* words;
    } cases[] = {{foreign, "belongs to the account nobody"}, {open, "has the mode 0755"}};
    for (const auto& c : cases) {
        PgServer server(c.folder, true);
        std::string error;
        EXPECT_FALSE(server.EnsureRunning(error)) << c.folder;
        EXPECT_NE(error.find(c.folder), std::string::npos) << error;
        EXPECT_NE(error.find(c.words), std::string::npos) << error;
        EXPECT_FALSE(fs::exists(c.folder + "/data")) << c.folder;
    }
    EXPECT_EQ(StatOf(foreign).st_uid, nobodyUid);
    EXPECT_EQ(StatOf(open).st_mode & 0777, 0755u);

    // A long folder keeps its socket in /tmp under a name anyone can work out:
    // made there in advance by another account, or as a link, it is refused.
    const std::string deep = home + "/" + std::string(90, 'g') + "/pgsql";
    PgServer server(deep, true);
    const std::string sock = server.SocketDir();
    ASSERT_EQ(sock.rfind("/tmp/", 0), 0u) << sock;
    fs::remove_all(sock);
    ASSERT_EQ(mkdir(sock.c_str(), 0700), 0);
    ASSERT_EQ(chown(sock.c_str(), nobodyUid, nobodyGid), 0);
    std::string error;
    EXPECT_FALSE(server.EnsureRunning(error));
    EXPECT_NE(error.find("socket folder " + sock), std::string::npos) << error;
    EXPECT_NE(error.find("belongs to the account nobody"), std::string::npos) << error;
    EXPECT_EQ(StatOf(sock).st_uid, nobodyUid);
    fs::remove_all(sock);

    const std::string target = home + "/target";
    ASSERT_EQ(mkdir(target.c_str(), 0700), 0);
    ASSERT_EQ(symlink(target.c_str(), sock.c_str()), 0);
    error.clear();
    EXPECT_FALSE(server.EnsureRunning(error));
    EXPECT_NE(error.find("is a symbolic link"), std::string::npos) << error;
    EXPECT_EQ(StatOf(target).st_uid, 0u);
    EXPECT_TRUE(fs::is_empty(target));
    unlink(sock.c_str());
}

// Once the server runs, a program finds it on its socket: it neither looks
// for the server programs nor runs any.
TEST(PgServer, ARunningServerIsFoundWithoutRunningAnything)
{
    PgServer server = PgServer::TestCluster();
    std::string error;
    ASSERT_TRUE(server.EnsureRunning(error)) << error;
    static std::atomic<int> children{0};
    struct sigaction count {}, old {};
    count.sa_handler = [](int) { ++children; };
    sigemptyset(&count.sa_mask);
    ASSERT_EQ(sigaction(SIGCHLD, &count, &old), 0);
    children = 0;
    PgServer fresh = PgServer::TestCluster();
    bool ok = fresh.EnsureRunning(error);
    int seen = children;
    sigaction(SIGCHLD, &old, nullptr);
    ASSERT_TRUE(ok) << error;
    EXPECT_EQ(seen, 0);
}
