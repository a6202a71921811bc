// Grids and sums format every amount cell through CLocaleInfo, and prints
// write amounts in words line by line; these measure one call over a spread
// of amounts.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "BenchAmounts.h"
#include "controls/containers/CLocaleInfo.h"
#include "controls/exchange/KwotaSlownie.h"

namespace {

std::vector<COleCurrency> Amounts()
{
    std::vector<COleCurrency> amounts;
    for (int64_t units : varnexbench::SpreadOfAmounts()) {
        CY cy;
        cy.int64 = units;
        amounts.emplace_back(cy);
    }
    return amounts;
}

void BM_CurrencyToDispText(benchmark::State& state)
{
    const std::vector<COleCurrency> amounts = Amounts();
    const CLocaleInfo& info = CLocaleInfo::GetTheLocaleInfo();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(info.CurrencyToDispText(amounts[i++ & 1023], 2, "zł", 0));
    }
}
BENCHMARK(BM_CurrencyToDispText);

void BM_CurrencyFullFormat(benchmark::State& state)
{
    const std::vector<COleCurrency> amounts = Amounts();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(CurrencyFullFormat(amounts[i++ & 1023], ".", 2, nullptr, 0));
    }
}
BENCHMARK(BM_CurrencyFullFormat);

void BM_KwotaSlownie(benchmark::State& state)
{
    const std::vector<COleCurrency> amounts = Amounts();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(KwotaSlownie(amounts[i++ & 1023], 21));
    }
}
BENCHMARK(BM_KwotaSlownie);

} // namespace
