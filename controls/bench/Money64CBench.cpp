// The money functions run inside loops over document lines and payroll
// items; these measure one call of each over a spread of amounts.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "BenchAmounts.h"
#include "controls/money/Money64C.h"

namespace {

using varnexbench::SpreadOfAmounts;

void BM_MulRound(benchmark::State& state)
{
    const std::vector<int64_t> amounts = SpreadOfAmounts();
    size_t i = 0;
    for (auto _ : state) {
        int64_t out = 0;
        TavMulRound64C(amounts[i & 1023], 230000, out, 2);
        benchmark::DoNotOptimize(out);
        ++i;
    }
}
BENCHMARK(BM_MulRound);

void BM_DivRound(benchmark::State& state)
{
    const std::vector<int64_t> amounts = SpreadOfAmounts();
    size_t i = 0;
    for (auto _ : state) {
        int64_t out = 0;
        TavDivRound64C(amounts[i & 1023], 1230000, out, 2);
        benchmark::DoNotOptimize(out);
        ++i;
    }
}
BENCHMARK(BM_DivRound);

void BM_Round(benchmark::State& state)
{
    const std::vector<int64_t> amounts = SpreadOfAmounts();
    size_t i = 0;
    for (auto _ : state) {
        int64_t out = 0;
        TavRound64C(amounts[i & 1023], 2, out);
        benchmark::DoNotOptimize(out);
        ++i;
    }
}
BENCHMARK(BM_Round);

} // namespace
