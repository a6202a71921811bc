// Reading through ADO against the same reads written directly with libpq: a
// simple SELECT, and 1,000 rows of four columns with every value taken out
// (through Fields/Field as the system's code does, and through PQgetvalue
// with the same conversions to numbers and wide text). Runs on the test
// cluster; the goal is ADO within 10% of libpq. A 100,000-row list query
// opened as a client recordset and walked through is measured against the
// same rows read with libpq (goal: within 1.5 times).
#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "platform/ado/Ado.h"
#include "platform/base/CodePage.h"
#include "platform/pgserver/TestDatabase.h"

namespace {

struct Fixture {
    std::unique_ptr<tqx::pg::TestDatabase> db;
    PGconn* pq = nullptr;
    _ConnectionPtr ado;

    Fixture()
    {
        setenv("TQX_LOCAL_SERVER", "test", 1);
        CoInitializeEx(nullptr, COINIT_MULTITHREADED);
        db = std::make_unique<tqx::pg::TestDatabase>("adobench");
        ado.CreateInstance(__uuidof(Connection));
        ado->Open((L"Provider=SQLOLEDB.1;Data Source=(local);Initial Catalog=" + tqx::Utf8ToWide(db->Name()) +
                   L";Integrated Security=SSPI;Workstation ID=BENCH;Application Name=bench")
                      .c_str(),
                  L"", L"", adConnectUnspecified);
        pq = PQconnectdb(db->ConnInfo().c_str());
        if (PQstatus(pq) != CONNECTION_OK)
            throw std::runtime_error(PQerrorMessage(pq));
        PQclear(PQexec(pq, "CREATE TABLE towary (id integer NOT NULL PRIMARY KEY, nazwa varchar(40) NULL, "
                           "cena numeric(19,4) NULL, waga double precision NULL)"));
        PQclear(PQexec(pq, "INSERT INTO towary SELECT g, 'Towar numer ' || g, g * 1.25, g / 3.0 "
                           "FROM generate_series(1, 1000) g"));
        PQclear(PQexec(pq, "CREATE TABLE lista (id integer NOT NULL PRIMARY KEY, symbol varchar(20) NOT NULL, "
                           "nazwa varchar(50) NULL, cena numeric(19,4) NULL, ilosc numeric(19,4) NULL, "
                           "zmiana timestamp(3) NULL)"));
        PQclear(PQexec(pq, "INSERT INTO lista SELECT g, 'SYM' || g, 'Pozycja listy numer ' || g, g * 1.25, "
                           "g % 17, timestamp '2026-01-01' + g * interval '1 minute' "
                           "FROM generate_series(1, 100000) g"));
        PQclear(PQexec(pq, "ANALYZE lista"));
    }
    ~Fixture()
    {
        PQfinish(pq);
        ado = nullptr;
    }
};

Fixture& Get()
{
    static Fixture f;
    return f;
}

const char kRead[] = "SELECT id, nazwa, cena, waga FROM towary ORDER BY id";
const wchar_t kReadW[] = L"SELECT id, nazwa, cena, waga FROM towary ORDER BY id";

void BM_Libpq_SimpleSelect(benchmark::State& state)
{
    PGconn* pq = Get().pq;
    for (auto _ : state) {
        PGresult* r = PQexecParams(pq, "SELECT 1", 0, nullptr, nullptr, nullptr, nullptr, 0);
        benchmark::DoNotOptimize(std::atoi(PQgetvalue(r, 0, 0)));
        PQclear(r);
    }
}
BENCHMARK(BM_Libpq_SimpleSelect);

void BM_Ado_SimpleSelect(benchmark::State& state)
{
    _ConnectionPtr conn = Get().ado;
    for (auto _ : state) {
        _RecordsetPtr rs = conn->Execute(L"SELECT 1", nullptr, adCmdText);
        _variant_t v = rs->GetFields()->GetItem(0L)->GetValue();
        benchmark::DoNotOptimize(v.lVal);
    }
}
BENCHMARK(BM_Ado_SimpleSelect);

void BM_Libpq_Read1000(benchmark::State& state)
{
    PGconn* pq = Get().pq;
    for (auto _ : state) {
        PGresult* r = PQexecParams(pq, kRead, 0, nullptr, nullptr, nullptr, nullptr, 0);
        const int n = PQntuples(r);
        double total = 0;
        for (int i = 0; i < n; ++i) {
            total += std::atoi(PQgetvalue(r, i, 0));
            std::wstring name = tqx::Utf8ToWide(PQgetvalue(r, i, 1));
            benchmark::DoNotOptimize(name.data());
            benchmark::DoNotOptimize(std::strtod(PQgetvalue(r, i, 2), nullptr));
            total += std::strtod(PQgetvalue(r, i, 3), nullptr);
        }
        benchmark::DoNotOptimize(total);
        PQclear(r);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Libpq_Read1000);

void BM_Ado_Read1000(benchmark::State& state)
{
    _ConnectionPtr conn = Get().ado;
    const bool client = state.range(0) != 0;
    for (auto _ : state) {
        _RecordsetPtr rs;
        rs.CreateInstance(__uuidof(Recordset));
        rs->PutCursorLocation(client ? adUseClient : adUseServer);
        rs->Open(kReadW, _variant_t(static_cast<IDispatch*>(conn.GetInterfacePtr())),
                 client ? adOpenStatic : adOpenForwardOnly, adLockReadOnly, adCmdText);
        FieldsPtr fields = rs->GetFields();
        FieldPtr id = fields->GetItem(L"id"), name = fields->GetItem(L"nazwa"), price = fields->GetItem(L"cena"),
                 weight = fields->GetItem(L"waga");
        double total = 0;
        while (!rs->GetadoEOF()) {
            total += static_cast<int>(id->GetValue());
            _variant_t n = name->GetValue();
            benchmark::DoNotOptimize(n.bstrVal);
            _variant_t exact = price->GetValue();  // VT_DECIMAL, exact, as the system keeps it
            benchmark::DoNotOptimize(exact.decVal.Lo64);
            total += static_cast<double>(weight->GetValue());
            rs->MoveNext();
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Ado_Read1000)->Arg(0)->Arg(1)->ArgName("client");

// The system's own habit: every value found by name on every row.
void BM_Ado_Read1000_ByName(benchmark::State& state)
{
    _ConnectionPtr conn = Get().ado;
    for (auto _ : state) {
        _RecordsetPtr rs = conn->Execute(kReadW, nullptr, adCmdText);
        double total = 0;
        while (!rs->GetadoEOF()) {
            FieldsPtr fields = rs->GetFields();
            total += static_cast<int>(fields->GetItem(L"id")->GetValue());
            _variant_t n = fields->GetItem(L"nazwa")->GetValue();
            benchmark::DoNotOptimize(n.bstrVal);
            _variant_t price = fields->GetItem(L"cena")->GetValue();
            benchmark::DoNotOptimize(price.decVal.Lo64);
            total += static_cast<double>(fields->GetItem(L"waga")->GetValue());
            rs->MoveNext();
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Ado_Read1000_ByName);

const char kList[] = "SELECT id, symbol, nazwa, cena, ilosc, zmiana FROM lista ORDER BY id";
const wchar_t kListW[] = L"SELECT id, symbol, nazwa, cena, ilosc, zmiana FROM lista ORDER BY id";
constexpr int kListRows = 100000;

// What a list view needs of every row: numbers, wide text, and the date.
void BM_Libpq_List100k(benchmark::State& state)
{
    PGconn* pq = Get().pq;
    for (auto _ : state) {
        PGresult* r = PQexecParams(pq, kList, 0, nullptr, nullptr, nullptr, nullptr, 0);
        const int n = PQntuples(r);
        double total = 0;
        for (int i = 0; i < n; ++i) {
            total += std::atoi(PQgetvalue(r, i, 0));
            std::wstring symbol = tqx::Utf8ToWide(PQgetvalue(r, i, 1));
            std::wstring name = tqx::Utf8ToWide(PQgetvalue(r, i, 2));
            benchmark::DoNotOptimize(symbol.data());
            benchmark::DoNotOptimize(name.data());
            total += std::strtod(PQgetvalue(r, i, 3), nullptr);
            total += std::strtod(PQgetvalue(r, i, 4), nullptr);
            int y = 0, mo = 0, d = 0, h = 0, mi = 0;
            double sec = 0;
            std::sscanf(PQgetvalue(r, i, 5), "%d-%d-%d %d:%d:%lf", &y, &mo, &d, &h, &mi, &sec);
            total += y + mo + d + h + mi + sec;
        }
        benchmark::DoNotOptimize(total);
        PQclear(r);
    }
    state.SetItemsProcessed(state.iterations() * kListRows);
}
BENCHMARK(BM_Libpq_List100k)->Unit(benchmark::kMillisecond);

void BM_Ado_List100k(benchmark::State& state)
{
    _ConnectionPtr conn = Get().ado;
    const bool walk = state.range(0) != 0;
    for (auto _ : state) {
        _RecordsetPtr rs;
        rs.CreateInstance(__uuidof(Recordset));
        rs->PutCursorLocation(adUseClient);
        rs->Open(kListW, _variant_t(static_cast<IDispatch*>(conn.GetInterfacePtr())), adOpenStatic,
                 adLockBatchOptimistic, adCmdText);
        if (!walk) {
            benchmark::DoNotOptimize(rs->GetRecordCount());
            continue;
        }
        FieldsPtr fields = rs->GetFields();
        FieldPtr f[6];
        for (long c = 0; c < 6; ++c)
            f[c] = fields->GetItem(c);
        double total = 0;
        while (!rs->GetadoEOF()) {
            total += static_cast<int>(f[0]->GetValue());
            _variant_t symbol = f[1]->GetValue(), name = f[2]->GetValue();
            benchmark::DoNotOptimize(symbol.bstrVal);
            benchmark::DoNotOptimize(name.bstrVal);
            _variant_t price = f[3]->GetValue(), quantity = f[4]->GetValue();
            benchmark::DoNotOptimize(price.decVal.Lo64);
            benchmark::DoNotOptimize(quantity.decVal.Lo64);
            total += f[5]->GetValue().date;
            rs->MoveNext();
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * kListRows);
}
BENCHMARK(BM_Ado_List100k)->Arg(0)->Arg(1)->ArgName("walk")->Unit(benchmark::kMillisecond);

} // namespace
