// Speed of the formula engine on formulas of the size declaration
// definitions hold: the syntax check alone and a full evaluation.
#include <benchmark/benchmark.h>

#include <string>

#include "declarations/formula/CAnalizujFormule.h"
#include "declarations/formula/CRemoteFunctions.h"
#include "platform/com/OleAuto.h"

namespace {

const wchar_t* const kFormula =
    L"IIF(RoundPrecision(1234.5678 * 0.23, 2) > 100, Round(1234.5678 * 0.23) - TavDiv(10, 3, 2), 0) + "
    L"Max(ObliczUdzial(25, 200), 12) * Length(MID(\"deklaracja\", 2, -1))";

void BM_SprawdzFormule(benchmark::State& state)
{
    CRemoteFunctions registry(nullptr);
    for (auto _ : state) {
        CAnalizujFormule analyser(&registry);
        benchmark::DoNotOptimize(analyser.SprawdzFormule(kFormula));
    }
}
BENCHMARK(BM_SprawdzFormule);

// Evaluates the formula to an amount, once per iteration.
void RunGo(benchmark::State& state, const wchar_t* formula)
{
    CRemoteFunctions registry(nullptr);
    for (auto _ : state) {
        CAnalizujFormule analyser(&registry);
        VARIANT result;
        VariantInit(&result);
        VARTYPE type = VT_CY;
        benchmark::DoNotOptimize(analyser.Go(formula, result, type, 0, 1));
        VariantClear(&result);
    }
}

void BM_Go(benchmark::State& state)
{
    RunGo(state, kFormula);
}
BENCHMARK(BM_Go);

// A long flat sum, as warning conditions over many fields are written.
void BM_GoLongSum(benchmark::State& state)
{
    std::wstring sum = L"0";
    for (int i = 0; i < state.range(0); ++i)
        sum += L" + 1.25";
    RunGo(state, sum.c_str());
}
BENCHMARK(BM_GoLongSum)->Arg(100)->Arg(1000);

} // namespace
