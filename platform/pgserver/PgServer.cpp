// Starting, creating and stopping private PostgreSQL clusters with the server
// programs of the machine (see PgServer.h for the layout and the rules).
//
// Folders and files here may belong to another account than the caller's
// (the server's account when the caller is root), so every check answers
// with an error instead of throwing, nothing is ever deleted, and under root
// nothing is reached through a path another account could have redirected:
// folders are checked on the descriptor they were opened with, files of the
// cluster are opened without following links.

#include "platform/pgserver/PgServer.h"

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <mutex>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;

// The folder of the server programs that pg_config gave when the suite was
// built; tried first, without running anything.
#ifndef TQX_PG_BINDIR
#define TQX_PG_BINDIR ""
#endif

namespace tqx::pg {
namespace {

const char* const kMissingMessage =
    "The PostgreSQL 15 server programs (initdb, pg_ctl, postgres) were not found. "
    "Install the Debian packages postgresql-15 and postgresql-client-15 "
    "(scripts/setup installs them).";

bool IsExecutable(const std::string& path)
{
    return !path.empty() && access(path.c_str(), X_OK) == 0;
}

bool HasServerPrograms(const std::string& dir)
{
    return !dir.empty() && IsExecutable(dir + "/initdb") && IsExecutable(dir + "/pg_ctl") &&
           IsExecutable(dir + "/postgres");
}

std::string Trim(std::string s)
{
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' '))
        s.pop_back();
    return s;
}

std::string ErrnoText(int err) { return std::strerror(err); }

// The account that runs the server: the caller, or `postgres` for root.
struct ServerAccount {
    bool drop = false; // must switch from root to the account
    uid_t uid = 0;
    gid_t gid = 0;
    std::string name;
};

bool GetServerAccount(ServerAccount& acc, std::string& error)
{
    if (geteuid() != 0) {
        acc.drop = false;
        acc.uid = geteuid();
        acc.gid = getegid();
        struct passwd* pw = getpwuid(acc.uid);
        acc.name = pw ? pw->pw_name : std::to_string(acc.uid);
        return true;
    }
    struct passwd* pw = getpwnam("postgres");
    if (!pw) {
        error = "PostgreSQL cannot run as root and the account 'postgres' does not exist; "
                "install the Debian package postgresql-15, which creates it.";
        return false;
    }
    acc.drop = true;
    acc.uid = pw->pw_uid;
    acc.gid = pw->pw_gid;
    acc.name = pw->pw_name;
    return true;
}

std::string AccountName(uid_t uid)
{
    struct passwd* pw = getpwuid(uid);
    return pw ? pw->pw_name : "with id " + std::to_string(uid);
}

std::string ClientAccountName() { return AccountName(geteuid()); }

// Runs a program and waits for it; its output (stdout and stderr) is returned
// in `output`. Returns the exit status, or -1 when it could not be started.
int RunProgram(const std::vector<std::string>& argv, const ServerAccount& acc, const std::string& cwd,
               std::string& output)
{
    int pipefd[2];
    if (pipe2(pipefd, O_CLOEXEC) != 0) {
        output = ErrnoText(errno);
        return -1;
    }
    pid_t pid = fork();
    if (pid < 0) {
        output = ErrnoText(errno);
        close(pipefd[0]);
        close(pipefd[1]);
        return -1;
    }
    if (pid == 0) {
        dup2(pipefd[1], STDOUT_FILENO);
        dup2(pipefd[1], STDERR_FILENO);
        int devnull = open("/dev/null", O_RDONLY);
        if (devnull >= 0)
            dup2(devnull, STDIN_FILENO);
        if (acc.drop) {
            if (setgroups(0, nullptr) != 0 || setgid(acc.gid) != 0 || setuid(acc.uid) != 0) {
                std::fprintf(stderr, "cannot switch to the account %s: %s\n", acc.name.c_str(), std::strerror(errno));
                _exit(126);
            }
            setenv("HOME", cwd.c_str(), 1);
            setenv("USER", acc.name.c_str(), 1);
            setenv("LOGNAME", acc.name.c_str(), 1);
        }
        if (!cwd.empty() && chdir(cwd.c_str()) != 0)
            (void)chdir("/");
        setenv("LC_ALL", "C.UTF-8", 1);
        unsetenv("PGDATA");
        unsetenv("PGHOST");
        unsetenv("PGPORT");
        std::vector<char*> args;
        for (auto& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execv(args[0], args.data());
        std::fprintf(stderr, "cannot start %s: %s\n", args[0], std::strerror(errno));
        _exit(127);
    }
    close(pipefd[1]);
    output.clear();
    char buf[4096];
    for (;;) {
        ssize_t n = read(pipefd[0], buf, sizeof buf);
        if (n > 0)
            output.append(buf, static_cast<size_t>(n));
        else if (n == 0 || errno != EINTR)
            break;
    }
    close(pipefd[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// What is wrong with a folder the server would use, or empty when it is a
// folder (not a link) of the server's account that no other account can
// enter. Judged on the stat of an opened descriptor or of lstat.
std::string FolderFault(const struct stat& st, const std::string& path, const ServerAccount& acc, const char* what)
{
    if (S_ISLNK(st.st_mode))
        return std::string("The ") + what + " " + path + " is a symbolic link; it is not followed.";
    if (!S_ISDIR(st.st_mode))
        return std::string("The ") + what + " " + path + " is not a folder.";
    if (st.st_uid != acc.uid)
        return std::string("The ") + what + " " + path + " belongs to the account " + AccountName(st.st_uid) +
               ", not to " + acc.name + ", which runs the database server; it is left as it is.";
    if ((st.st_mode & 0777) != 0700) {
        char mode[8];
        std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(st.st_mode & 07777));
        return std::string("The ") + what + " " + path + " has the mode " + mode +
               "; only a folder that no other account can enter (mode 0700) is used.";
    }
    return {};
}

// Makes PATH (its last part) the server account's private folder: creates it
// (mode 0700; under root it is handed to the account through the descriptor
// it was opened with) or uses it when the account already owns it with mode
// 0700. A folder in any other state is left exactly as it is.
bool MakePrivateFolder(const std::string& path, const ServerAccount& acc, const char* what, std::string& error)
{
    bool created = mkdir(path.c_str(), 0700) == 0;
    if (!created && errno != EEXIST) {
        error = std::string("Cannot create the ") + what + " " + path + ": " + ErrnoText(errno);
        return false;
    }
    int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        int err = errno;
        struct stat st;
        if ((err == ELOOP || err == ENOTDIR) && lstat(path.c_str(), &st) == 0)
            error = FolderFault(st, path, acc, what);
        else
            error = std::string("Cannot open the ") + what + " " + path + ": " + ErrnoText(err);
        return false;
    }
    struct stat st;
    bool ok = fstat(fd, &st) == 0;
    if (!ok) {
        error = std::string("Cannot check the ") + what + " " + path + ": " + ErrnoText(errno);
    } else if (created && acc.drop) {
        // Ours only when it is still the folder root just made.
        if (st.st_uid != geteuid() || (st.st_mode & 0777) != 0700) {
            error = std::string("The ") + what + " " + path + " was replaced while it was being made; it is not used.";
            ok = false;
        } else if (fchown(fd, acc.uid, acc.gid) != 0) {
            error = std::string("Cannot give the ") + what + " " + path + " to the account " + acc.name + ": " +
                    ErrnoText(errno);
            ok = false;
        } else {
            st.st_uid = acc.uid;
        }
    }
    if (ok) {
        error = FolderFault(st, path, acc, what);
        ok = error.empty();
    }
    close(fd);
    return ok;
}

// Holds an exclusive lock on "<folder>.lock" for the scope. The lock file is
// never reached through a link, and only a plain file of the caller's or the
// server's account serves.
class FolderLock {
public:
    FolderLock(const std::string& folder, const ServerAccount& acc)
    {
        std::string path = folder + ".lock";
        int fd = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            m_error = "Cannot lock " + path + ": " + ErrnoText(errno);
            return;
        }
        struct stat st;
        if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || (st.st_uid != geteuid() && st.st_uid != acc.uid)) {
            m_error = "Cannot lock " + path + ": it is not a plain file of the account " + ClientAccountName() +
                      " or " + acc.name + "; it is left as it is.";
            close(fd);
            return;
        }
        while (flock(fd, LOCK_EX) != 0 && errno == EINTR) {
        }
        m_fd = fd;
    }
    ~FolderLock()
    {
        if (m_fd >= 0) {
            flock(m_fd, LOCK_UN);
            close(m_fd);
        }
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    bool Ok() const { return m_fd >= 0; }
    const std::string& Error() const { return m_error; }

private:
    int m_fd = -1;
    std::string m_error;
};

// True when every folder on the way to `path` can be passed by `uid`/`gid`.
bool ReachableBy(const fs::path& path, uid_t uid, gid_t gid)
{
    fs::path p;
    for (const auto& part : path) {
        p /= part;
        struct stat st;
        if (stat(p.c_str(), &st) != 0)
            return true; // the rest is created by us
        mode_t need = st.st_uid == uid ? S_IXUSR : st.st_gid == gid ? S_IXGRP : S_IXOTH;
        if (!(st.st_mode & need))
            return false;
    }
    return true;
}

std::string PlatformLibraryFolder()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&PgBinaries::Find), &info) && info.dli_fname)
        return fs::path(info.dli_fname).parent_path().string();
    std::error_code ec;
    fs::path cwd = fs::current_path(ec);
    return ec ? std::string(".") : cwd.string();
}

std::string QuoteConf(const std::string& s)
{
    std::string out = "'";
    for (char c : s) {
        if (c == '\'')
            out += "''";
        else
            out += c;
    }
    return out + "'";
}

std::string QuoteConnValue(const std::string& s)
{
    std::string out = "'";
    for (char c : s) {
        if (c == '\'' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + "'";
}

// Writes TEXT to (or after) NAME, a file initdb made in the data folder
// DATAFD: never through a link, only into a plain file of the server's
// account with no other name.
bool WriteClusterFile(int dataFd, const char* name, const std::string& text, bool append, const ServerAccount& acc,
                      std::string& error)
{
    int fd = openat(dataFd, name, O_WRONLY | O_NOFOLLOW | O_CLOEXEC | (append ? O_APPEND : 0));
    if (fd < 0) {
        error = std::string("Cannot write ") + name + " of the new database cluster: " + ErrnoText(errno);
        return false;
    }
    struct stat st;
    bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == acc.uid && st.st_nlink == 1;
    if (!ok)
        error = std::string("The file ") + name + " of the new database cluster is not a plain file of the account " +
                acc.name + "; it is left as it is.";
    if (ok && !append && ftruncate(fd, 0) != 0) {
        error = std::string("Cannot write ") + name + " of the new database cluster: " + ErrnoText(errno);
        ok = false;
    }
    size_t done = 0;
    while (ok && done < text.size()) {
        ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            error = std::string("Cannot write ") + name + " of the new database cluster: " + ErrnoText(errno);
            ok = false;
        } else {
            done += static_cast<size_t>(n);
        }
    }
    if (close(fd) != 0 && ok) {
        error = std::string("Cannot write ") + name + " of the new database cluster: " + ErrnoText(errno);
        ok = false;
    }
    return ok;
}

// The last LIMIT bytes of a log file, read without following a link.
std::string LogTail(const std::string& path, size_t limit)
{
    int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return {};
    struct stat st;
    std::string text;
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        off_t start = st.st_size > static_cast<off_t>(limit) ? st.st_size - static_cast<off_t>(limit) : 0;
        text.resize(static_cast<size_t>(st.st_size - start));
        ssize_t n = pread(fd, text.data(), text.size(), start);
        text.resize(n > 0 ? static_cast<size_t>(n) : 0);
    }
    close(fd);
    return text;
}

} // namespace

bool PgBinaries::Find(PgBinaries& out, std::string& error)
{
    // The folder does not change while a program runs: found once.
    static std::mutex mutex;
    static std::string found;
    std::lock_guard<std::mutex> lock(mutex);
    if (!found.empty() && HasServerPrograms(found)) {
        out.bindir = found;
        return true;
    }
    auto use = [&](const std::string& dir) {
        if (!HasServerPrograms(dir))
            return false;
        found = dir;
        out.bindir = dir;
        return true;
    };
    // 1. The folder the build found, without running anything.
    if (use(TQX_PG_BINDIR))
        return true;
    // 2. pg_config --bindir
    if (FILE* p = popen("pg_config --bindir 2>/dev/null", "r")) {
        char buf[1024];
        std::string dir;
        while (fgets(buf, sizeof buf, p))
            dir += buf;
        pclose(p);
        if (use(Trim(dir)))
            return true;
    }
    // 3. Debian's folder
    if (use("/usr/lib/postgresql/15/bin"))
        return true;
    // 4. PATH
    if (const char* path = std::getenv("PATH")) {
        std::stringstream ss(path);
        std::string dir;
        while (std::getline(ss, dir, ':'))
            if (use(dir))
                return true;
    }
    error = kMissingMessage;
    return false;
}

PgServer::PgServer(std::string folder, bool forTests) : m_folder(std::move(folder)), m_forTests(forTests)
{
    while (m_folder.size() > 1 && m_folder.back() == '/')
        m_folder.pop_back();
}

PgServer PgServer::Private()
{
    std::string base;
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x)
        base = x;
    else if (const char* h = std::getenv("HOME"); h && *h)
        base = std::string(h) + "/.local/share";
    else
        base = "/tmp";
    std::string folder = base + "/Tavarro/Tavarro Qx/pgsql";
    if (geteuid() == 0) {
        ServerAccount acc;
        std::string err;
        if (GetServerAccount(acc, err) && !ReachableBy(folder, acc.uid, acc.gid))
            folder = "/var/lib/tavarro-qx/pgsql";
    }
    return PgServer(folder, false);
}

PgServer PgServer::TestCluster()
{
    if (const char* c = std::getenv("TQX_TEST_CLUSTER"); c && *c)
        return PgServer(c, true);
    std::string folder = (fs::path(PlatformLibraryFolder()).parent_path() / "testcluster").string();
    // A build tree under a folder that the server's account cannot pass (a
    // root-owned home folder, say) keeps its cluster in /tmp instead.
    if (geteuid() == 0) {
        ServerAccount acc;
        std::string err;
        if (GetServerAccount(acc, err) && !ReachableBy(folder, acc.uid, acc.gid))
            folder = "/tmp/tqx-testcluster-" + std::to_string(std::hash<std::string>{}(folder));
    }
    return PgServer(folder, true);
}

std::string PgServer::SocketDir() const
{
    // A socket address holds about 107 bytes; keep a margin for the file name.
    if (m_folder.size() + std::strlen("/.s.PGSQL.5432") < 100)
        return m_folder;
    return "/tmp/tqx-pg-" + std::to_string(std::hash<std::string>{}(m_folder));
}

std::string PgServer::ConnInfo(const std::string& database) const
{
    return "host=" + QuoteConnValue(SocketDir()) + " port=" + std::to_string(Port()) +
           " user=" + QuoteConnValue(SuperUser()) + " dbname=" + QuoteConnValue(database);
}

bool PgServer::Answers() const
{
    ServerAccount acc;
    std::string error;
    if (!GetServerAccount(acc, error))
        return false;
    // Only a socket in a folder of the server's account is the server's.
    const std::string dir = SocketDir();
    struct stat st;
    if (lstat(dir.c_str(), &st) != 0 || !FolderFault(st, dir, acc, "socket folder").empty())
        return false;
    const std::string path = dir + "/.s.PGSQL." + std::to_string(Port());
    sockaddr_un addr{};
    if (path.size() >= sizeof addr.sun_path)
        return false;
    addr.sun_family = AF_UNIX;
    std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    int rc;
    do
        rc = connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr);
    while (rc != 0 && errno == EINTR);
    close(fd);
    return rc == 0;
}

PgStatus PgServer::Status() const
{
    std::string error;
    return Status(error);
}

PgStatus PgServer::Status(std::string& error) const
{
    const std::string data = DataDir();
    struct stat st;
    if (stat((data + "/PG_VERSION").c_str(), &st) != 0) {
        int err = errno;
        if (err != ENOENT) {
            error = "Cannot check the database folder " + data + ": " + ErrnoText(err);
            return PgStatus::Unusable;
        }
        // No cluster: the folder may be missing or empty, nothing else.
        DIR* dir = opendir(data.c_str());
        if (!dir) {
            if (errno == ENOENT)
                return PgStatus::NotCreated;
            error = "Cannot check the database folder " + data + ": " + ErrnoText(errno);
            return PgStatus::Unusable;
        }
        bool empty = true;
        while (dirent* e = readdir(dir))
            if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
                empty = false;
        closedir(dir);
        if (empty)
            return PgStatus::NotCreated;
        error = "The database folder " + data +
                " holds files but no database cluster (its PG_VERSION file is missing). Nothing in it was changed "
                "or removed; restore the folder from a backup or move it away, then start again.";
        return PgStatus::Unusable;
    }
    PgBinaries bin;
    if (!PgBinaries::Find(bin, error))
        return PgStatus::Unusable;
    ServerAccount acc;
    if (!GetServerAccount(acc, error))
        return PgStatus::Unusable;
    std::string out;
    int rc = RunProgram({bin.Program("pg_ctl"), "status", "-D", data}, acc, m_folder, out);
    return rc == 0 ? PgStatus::Running : PgStatus::Stopped;
}

bool PgServer::PrepareFolder(std::string& error)
{
    ServerAccount acc;
    if (!GetServerAccount(acc, error))
        return false;
    if (!MakePrivateFolder(m_folder, acc, "database folder", error))
        return false;
    std::string sock = SocketDir();
    return sock == m_folder || MakePrivateFolder(sock, acc, "socket folder", error);
}

bool PgServer::Create(const PgBinaries& bin, std::string& error)
{
    ServerAccount acc;
    if (!GetServerAccount(acc, error))
        return false;
    // Status has found the data folder missing or empty; initdb removes what
    // it made when it fails, and nothing else is ever removed here.
    std::string out;
    int rc = RunProgram({bin.Program("initdb"), "-D", DataDir(), "-U", SuperUser(), "-E", "UTF8",
                         "--locale=C.UTF-8", "--auth-local=peer", "--auth-host=reject", "--no-instructions"},
                        acc, m_folder, out);
    if (rc != 0) {
        error = "initdb failed for " + DataDir() + ":\n" + out;
        return false;
    }

    std::ostringstream conf;
    conf << "\n# Private server of the suite: socket only, in its own folder.\n"
         << "listen_addresses = ''\n"
         << "port = " << Port() << "\n"
         << "unix_socket_directories = " << QuoteConf(SocketDir()) << "\n"
         << "unix_socket_permissions = 0700\n"
         << "password_encryption = 'scram-sha-256'\n"
         << "max_connections = " << (m_forTests ? 300 : 100) << "\n";
    if (m_forTests) {
        conf << "# Throw-away test cluster: durability is not needed.\n"
             << "fsync = off\nsynchronous_commit = off\nfull_page_writes = off\n"
             << "shared_buffers = 64MB\n";
    }
    // The superuser by peer authentication for the owner of the cluster, for
    // root and for the user who created it; other roles with a password.
    std::ostringstream hba;
    hba << "# TYPE  DATABASE  USER      METHOD\n"
        << "local   all       " << SuperUser() << "  peer map=tqx\n"
        << "local   all       all       scram-sha-256\n";
    std::ostringstream ident;
    ident << "tqx  " << acc.name << "  " << SuperUser() << "\n"
          << "tqx  root  " << SuperUser() << "\n";
    if (ClientAccountName() != acc.name && ClientAccountName() != "root")
        ident << "tqx  " << ClientAccountName() << "  " << SuperUser() << "\n";

    // The files initdb made are written through the folders checked above,
    // never through a link.
    int folderFd = open(m_folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    int dataFd = folderFd < 0 ? -1 : openat(folderFd, "data", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folderFd >= 0)
        close(folderFd);
    if (dataFd < 0) {
        error = "Cannot open the new database cluster " + DataDir() + ": " + ErrnoText(errno);
        return false;
    }
    bool ok = WriteClusterFile(dataFd, "postgresql.conf", conf.str(), true, acc, error) &&
              WriteClusterFile(dataFd, "pg_hba.conf", hba.str(), false, acc, error) &&
              WriteClusterFile(dataFd, "pg_ident.conf", ident.str(), false, acc, error);
    close(dataFd);
    return ok;
}

bool PgServer::Start(const PgBinaries& bin, std::string& error)
{
    ServerAccount acc;
    if (!GetServerAccount(acc, error))
        return false;
    std::string out;
    int rc = RunProgram({bin.Program("pg_ctl"), "start", "-D", DataDir(), "-l", m_folder + "/server.log", "-w",
                         "-t", "60", "-s"},
                        acc, m_folder, out);
    if (rc != 0) {
        error = "The database server in " + m_folder + " did not start:\n" + out + LogTail(m_folder + "/server.log", 2000);
        return false;
    }
    return true;
}

bool PgServer::EnsureRunning(std::string& error)
{
    // A running server answers on its socket: then nothing else is needed,
    // no program is looked for and none is run.
    if (Answers())
        return true;
    ServerAccount acc;
    if (!GetServerAccount(acc, error))
        return false;
    PgBinaries bin;
    if (!PgBinaries::Find(bin, error))
        return false;
    const std::string parent = fs::path(m_folder).parent_path().string();
    std::error_code ec;
    if (!parent.empty() && (fs::create_directories(parent, ec), ec)) {
        error = "Cannot create the folder " + parent + " for the database server: " + ec.message();
        return false;
    }
    FolderLock lock(m_folder, acc);
    if (!lock.Ok()) {
        error = lock.Error();
        return false;
    }
    if (!PrepareFolder(error))
        return false;
    switch (Status(error)) {
    case PgStatus::Running:
        return true;
    case PgStatus::Unusable:
        return false;
    case PgStatus::NotCreated:
        if (!Create(bin, error))
            return false;
        break;
    case PgStatus::Stopped:
        break;
    }
    return Start(bin, error);
}

bool PgServer::Stop(std::string& error)
{
    ServerAccount acc;
    if (!GetServerAccount(acc, error))
        return false;
    PgBinaries bin;
    if (!PgBinaries::Find(bin, error))
        return false;
    FolderLock lock(m_folder, acc);
    if (!lock.Ok()) {
        error = lock.Error();
        return false;
    }
    switch (Status(error)) {
    case PgStatus::Running:
        break;
    case PgStatus::Unusable:
        return false;
    default:
        return true;
    }
    std::string out;
    int rc = RunProgram({bin.Program("pg_ctl"), "stop", "-D", DataDir(), "-m", "fast", "-w", "-s"}, acc, m_folder,
                        out);
    if (rc != 0) {
        error = "The database server in " + m_folder + " did not stop:\n" + out;
        return false;
    }
    return true;
}

} // namespace tqx::pg
