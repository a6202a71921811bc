// tqx-pgserver: start, stop or show the private database server.
//
//   tqx-pgserver start|stop|status            the user's private server
//   tqx-pgserver start|stop|status --test     the build tree's test cluster
//   tqx-pgserver start|stop|status --folder F a cluster in folder F

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/pgserver/PgServer.h"

using tqx::pg::PgServer;
using tqx::pg::PgStatus;

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s start|stop|status [--test | --folder FOLDER]\n", argv[0]);
        return 2;
    }
    std::string verb = argv[1];
    PgServer server = PgServer::Private();
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--test") == 0)
            server = PgServer::TestCluster();
        else if (std::strcmp(argv[i], "--folder") == 0 && i + 1 < argc)
            server = PgServer(argv[++i]);
        else {
            std::fprintf(stderr, "unknown argument: %s\n", argv[i]);
            return 2;
        }
    }
    std::string error;
    if (verb == "start") {
        if (!server.EnsureRunning(error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        std::printf("database server running in %s (socket folder %s)\n", server.Folder().c_str(),
                    server.SocketDir().c_str());
        return 0;
    }
    if (verb == "stop") {
        if (!server.Stop(error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        std::printf("database server in %s stopped\n", server.Folder().c_str());
        return 0;
    }
    if (verb == "status") {
        PgStatus st = server.Status(error);
        if (st == PgStatus::Unusable) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        const char* text = st == PgStatus::Running ? "running" : st == PgStatus::Stopped ? "stopped" : "not created";
        std::printf("%s: %s\n", server.Folder().c_str(), text);
        return st == PgStatus::Running ? 0 : 3;
    }
    std::fprintf(stderr, "unknown command: %s\n", verb.c_str());
    return 2;
}
