// Baseline cost of the conversions the system performs most: numbers to text
// for display, text to numbers and dates from user input, doubles to money.
#include <benchmark/benchmark.h>

#include "platform/com/OleAuto.h"

namespace {

void Convert(benchmark::State& state, const VARIANT& src, VARTYPE vt)
{
    VARIANT dst;
    VariantInit(&dst);
    for (auto _ : state) {
        HRESULT hr = VariantChangeType(&dst, &src, 0, vt);
        benchmark::DoNotOptimize(hr);
        VariantClear(&dst);
    }
}

// Converts TEXT, as a user would type it, to VT.
void ConvertText(benchmark::State& state, const wchar_t* text, VARTYPE vt)
{
    VARIANT v;
    v.vt = VT_BSTR;
    v.bstrVal = SysAllocString(text);
    Convert(state, v, vt);
    VariantClear(&v);
}

void BM_I4ToBstr(benchmark::State& state)
{
    VARIANT v;
    v.vt = VT_I4;
    v.lVal = -1234567;
    Convert(state, v, VT_BSTR);
}
BENCHMARK(BM_I4ToBstr);

void BM_BstrToR8(benchmark::State& state)
{
    ConvertText(state, L"1 234 567,891", VT_R8);
}
BENCHMARK(BM_BstrToR8);

void BM_R8ToCy(benchmark::State& state)
{
    VARIANT v;
    v.vt = VT_R8;
    v.dblVal = 1234567.89125;
    Convert(state, v, VT_CY);
}
BENCHMARK(BM_R8ToCy);

void BM_BstrToDate(benchmark::State& state)
{
    ConvertText(state, L"17.12.2026 13:45:30", VT_DATE);
}
BENCHMARK(BM_BstrToDate);

void BM_BstrToDecimal(benchmark::State& state)
{
    ConvertText(state, L"-1 234 567,8912", VT_DECIMAL);
}
BENCHMARK(BM_BstrToDecimal);

} // namespace
