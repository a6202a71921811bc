// Speed of the internal-invoice calculation: a full recalculation of an
// invoice of 1,000 positions over three VAT rates (every position recomputed,
// the VAT table rebuilt, the header totals and the numbering written), in the
// net-price way and in the way of the value in currency. The document is the
// tests' in-memory one: client-side recordsets, VAT rates answered without a
// server.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "documents/internalinvoices/CCalcFaktWewn.h"
#include "support/FakeDokFaktWewn.h"

namespace {

using fwtest::Cy;

std::unique_ptr<fwtest::FakeDokFaktWewn> Faktura(LONG nVatTyp, int nPozycje)
{
    auto doc = std::make_unique<fwtest::FakeDokFaktWewn>(nVatTyp);
    doc->queries.stawki[1] = {L"23%", L"23", Cy("23"), 1};
    doc->queries.stawki[2] = {L"8%", L"8", Cy("8"), 2};
    doc->queries.stawki[3] = {L"5%", L"5", Cy("5"), 3};
    const char* const stawki[] = {"23", "8", "5"};
    for (int i = 0; i < nPozycje; ++i) {
        const std::string cena = std::to_string(1 + i % 97) + "." + std::to_string(10 + i % 89);
        const std::string ilosc = std::to_string(1 + i % 13) + ".5";
        doc->AddPosition({{L"fwp_Id", i + 1},
                          {L"fwp_Lp", nPozycje - i},
                          {L"fwp_VatId", 1 + i % 3},
                          {L"fwp_VatProc", Cy(stawki[i % 3])},
                          {L"fwp_Ilosc", Cy(ilosc.c_str())},
                          {L"fwp_CenaNetto", Cy(cena.c_str())},
                          {L"fwp_CenaWaluta", Cy(cena.c_str())},
                          {L"fwp_WalutaKurs", Cy("4.2817")},
                          {L"fwp_Rabat", Cy(i % 4 == 0 ? "5" : "0")},
                          {L"fwp_TowRodzaj", i % 10 == 0 ? 2 : 1}});
    }
    return doc;
}

void Przelicz(benchmark::State& state, LONG nVatTyp)
{
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    {
        auto doc = Faktura(nVatTyp, static_cast<int>(state.range(0)));
        CCalcFaktWewn* engine = CCalcFaktWewn::GetInstance(doc.get());
        for (auto _ : state) {
            engine->Recalculate(doc.get());
            benchmark::DoNotOptimize(engine->GetSumaBrutto());
        }
        state.SetItemsProcessed(state.iterations() * state.range(0));
    }
    CoUninitialize();
}

void BM_PrzeliczFaktureOdNetto(benchmark::State& state)
{
    Przelicz(state, 0);
}
BENCHMARK(BM_PrzeliczFaktureOdNetto)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_PrzeliczFaktureOdWartosciWWalucie(benchmark::State& state)
{
    Przelicz(state, 1);
}
BENCHMARK(BM_PrzeliczFaktureOdWartosciWWalucie)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
