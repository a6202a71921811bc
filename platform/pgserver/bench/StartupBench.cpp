// Opening a connection to a running private server, as a program does when it
// starts: through ADO with "(local)" (which makes sure the server runs, then
// connects) and through PgServer::EnsureRunning plus a connect, against a bare
// libpq connect to the same socket. Runs on the test cluster (started when
// needed); run with --benchmark_enable_random_interleaving=true so that the
// paths take turns. Goal: within 1.5 times the bare connect.
#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "platform/ado/Ado.h"
#include "platform/pgserver/PgServer.h"

namespace {

struct Fixture {
    tqx::pg::PgServer server = tqx::pg::PgServer::TestCluster();

    Fixture()
    {
        setenv("TQX_LOCAL_SERVER", "test", 1);
        CoInitializeEx(nullptr, COINIT_MULTITHREADED);
        std::string error;
        if (!server.EnsureRunning(error))
            throw std::runtime_error(error);
    }
};

Fixture& Get()
{
    static Fixture f;
    return f;
}

void Connect(benchmark::State& state, const tqx::pg::PgServer& server)
{
    PGconn* c = PQconnectdb(server.ConnInfo().c_str());
    if (PQstatus(c) != CONNECTION_OK)
        state.SkipWithError(PQerrorMessage(c));
    PQfinish(c);
}

void BM_Libpq_Connect(benchmark::State& state)
{
    const tqx::pg::PgServer& server = Get().server;
    for (auto _ : state)
        Connect(state, server);
}
BENCHMARK(BM_Libpq_Connect)->Unit(benchmark::kMillisecond);

void BM_PgServer_EnsureRunningAndConnect(benchmark::State& state)
{
    Get();
    for (auto _ : state) {
        // A program starts with no knowledge of the server: a fresh object.
        tqx::pg::PgServer server = tqx::pg::PgServer::TestCluster();
        std::string error;
        if (!server.EnsureRunning(error))
            state.SkipWithError(error.c_str());
        Connect(state, server);
    }
}
BENCHMARK(BM_PgServer_EnsureRunningAndConnect)->Unit(benchmark::kMillisecond);

void BM_Ado_OpenLocal(benchmark::State& state)
{
    Get();
    for (auto _ : state) {
        _ConnectionPtr c;
        c.CreateInstance(__uuidof(Connection));
        HRESULT hr = c->raw_Open(_bstr_t(L"Provider=SQLOLEDB.1;Data Source=(local);Initial Catalog=postgres;"
                                         L"Integrated Security=SSPI;Application Name=bench"),
                                 nullptr, nullptr, adConnectUnspecified);
        if (FAILED(hr))
            state.SkipWithError("Open failed");
        else
            c->Close();
    }
}
BENCHMARK(BM_Ado_OpenLocal)->Unit(benchmark::kMillisecond);

} // namespace
