#include "controls/fillers/FinanceLists.h"

#include "controls/fillers/FillerSupport.h"
#include "controls/fillers/FillerTexts.h"

using varnex::Box;
using varnex::FillTable;
using varnex::InsertTop;

namespace {

const LBEntry kTypOdsetkow[] = {{1, "ustawowe"}, {2, "własne"}, {3, "kwotowe"}};
const LBEntry kTypyFirm[] = {{1, "Kontrahenta"}, {2, "Pracownika"}, {3, "Instytucji"}, {4, "Wspólnika"}};
const LBEntry kStatusRozrachunku[] = {{1, "ściągalny"}, {2, "nieściągalny"}};
const LBEntry kRodzajKursuWaluty[] = {{0, "zakupu"}, {1, "średni"}, {2, "sprzedaży"}};
const LBEntry kStatusOpBankowej[] = {{1, "do uzgodnienia"}, {2, "uzgodniona"}, {3, "niezgodna"}};
// The special texts are taken from the shared copies when the library loads.
const LBEntry kTypySplat[] = {{VNX_ANY_VALUE, g_szDowolny}, {41, "spłaty należności"}, {42, "spłaty zobowiązań"}};
const LBEntry kTypRozrachunku[] = {{39, "należność"}, {40, "zobowiązanie"}, {41, "spłata należności"},
                                   {42, "spłata zobowiązania"}};
const LBEntry kTypRozrachunkuRoznice[] = {{39, "należność"},          {40, "zobowiązanie"},
                                          {41, "spłata należności"},  {42, "spłata zobowiązania"},
                                          {45, "dodatnia różnica kursowa"}, {46, "ujemna różnica kursowa"}};
const LBEntry kPodtypRozrachunku[] = {
    {5, "(wszystkie bez PA)"}, {-1, ""}, {1, "zwykłe"}, {2, "cesyjne"}, {3, "cesyjne - karta"},
    {4, "cesyjne - kredyt"}, {-1, ""}, {6, "zwykłe bez PA"}, {7, "cesyjne bez PA"}, {8, "cesyjne - karta bez PA"},
    {9, "cesyjne - kredyt bez PA"}};
const LBEntry kSposobKontroliZapisu[] = {{0, "nie kontroluj"}, {1, "ostrzegaj"}, {2, "blokuj zapis"}};
const LBEntry kSposobRozliczania[] = {{0, "wyłączone"}, {1, "wg daty powstania"}, {2, "wg terminu płatności"},
                                      {3, "wg kwoty"}, {4, "wg transakcji"}};
const LBEntry kAutomatyczneRozrachunki[] = {{2, "utwórz"}, {1, "utwórz w tle"}, {4, "podłącz, umożliwiaj tworzenie"},
                                            {3, "podłącz"}};
const LBEntry kRodzajeSplat[] = {{VNX_ANY_VALUE, g_szWszystkie}, {VNX_NO_VALUE, g_szNieokreslony}, {0, "gotówka"},
                                 {1, "przelew"}};
const LBEntry kSymbolEbank[] = {{114, "mBank"}, {105, "ING"}};
const LBEntry kTypyRoznicKursowych[] = {{VNX_ANY_VALUE, g_szDowolne}, {0, "zrealizowane"}, {1, "niezrealizowane"},
                                        {2, "storno"}};
const LBEntry kRodzajeRoznicKursowych[] = {{VNX_ANY_VALUE, g_szDowolne}, {0, "dodatnie"}, {1, "ujemne"}};

const LBEntry kDataKursu[] = {{0, "data wystawienia"},
                              {1, "data magazynowa"},
                              {2, "dzień poprzedzający datę wystawienia"},
                              {3, "dzień poprzedzający datę magazynową"},
                              {4, "data zakończenia dostawy"},
                              {5, "dzień poprzedzający datę zakończenia dostawy"}};
const LBEntry kDataKursuMagV[] = {{0, "data wystawienia"},
                                  {1, "data magazynowa"},
                                  {2, "dzień poprzedzający datę wystawienia"},
                                  {3, "dzień poprzedzający datę magazynową"}};
const LBEntry kDataKursuFSzalc[] = {{0, "data wystawienia"},
                                    {1, "data magazynowa"},
                                    {2, "dzień poprzedzający datę wystawienia"},
                                    {3, "dzień poprzedzający datę magazynową"},
                                    {4, "data otrzymania zapłaty"},
                                    {5, "dzień poprzedzający datę otrzymania zapłaty"}};
const LBEntry kDataKursuPAZW[] = {{0, "data wystawienia"},
                                  {1, "data magazynowa"},
                                  {2, "dzień poprzedzający datę wystawienia"},
                                  {3, "dzień poprzedzający datę magazynową"},
                                  {4, "data sprzedaży"},
                                  {5, "dzień poprzedzający datę sprzedaży"}};
const LBEntry kDataKursuZam[] = {{0, "data wystawienia"}, {2, "dzień poprzedzający datę wystawienia"}};
const LBEntry kDataKursuFWn[] = {{0, "data wystawienia dokumentu źródłowego"},
                                 {1, "data sprzedaży dokumentu źródłowego"},
                                 {2, "dzień poprzedz. datę wyst. dok. źródłowego"},
                                 {3, "dzień poprzedz. datę sprzed. dok. źródłowego"}};
const LBEntry kDataKursuKor[] = {{0, "data wystawienia dokumentu korygowanego"},
                                 {1, "data sprzedaży dokumentu korygowanego"},
                                 {2, "dzień poprzedz. datę wyst. dok. korygowanego"},
                                 {3, "dzień poprzedz. datę sprzed. dok. korygowanego"}};

const LONG kWithoutKwotowe[] = {3};
const LONG kWithoutPracownika[] = {2};
const LONG kWithoutSpecial[] = {VNX_ANY_VALUE, VNX_NO_VALUE};

int TypOdsetkow(Box box, CFlgDataExchange& dx, int nId, int bShowAll)
{
    return FillTable(box, dx, nId, kTypOdsetkow, 1, bShowAll ? nullptr : kWithoutKwotowe, bShowAll ? 0 : 1);
}

int TypyFirm(Box box, CFlgDataExchange& dx, int nId, int bShowAll)
{
    return FillTable(box, dx, nId, kTypyFirm, 1, bShowAll ? nullptr : kWithoutPracownika, bShowAll ? 0 : 1);
}

int RodzajeSplat(Box box, CFlgDataExchange& dx, int nId, int bOnlyKinds)
{
    return FillTable(box, dx, nId, kRodzajeSplat, 1, bOnlyKinds ? kWithoutSpecial : nullptr, bOnlyKinds ? 2 : 0);
}

// The table, then the any-value item inserted on top; the insertion's result.
template <size_t N>
int ListWithAnyOnTop(CFlgDataExchange& dx, int nId, const LBEntry (&table)[N], const char* pszAny)
{
    FillTable(Box::List, dx, nId, table, 1);
    return InsertTop(Box::List, dx, nId, pszAny, VNX_ANY_VALUE);
}

} // namespace

int CB_FillTypOdsetkow(CFlgDataExchange& dx, int nId, int bShowAll) { return TypOdsetkow(Box::Combo, dx, nId, bShowAll); }
int LB_FillTypOdsetkow(CFlgDataExchange& dx, int nId, int bShowAll) { return TypOdsetkow(Box::List, dx, nId, bShowAll); }
int CB_FillTypyFirm(int bShowAll, CFlgDataExchange& dx, int nId) { return TypyFirm(Box::Combo, dx, nId, bShowAll); }
int LB_FillTypyFirm(int bShowAll, CFlgDataExchange& dx, int nId) { return TypyFirm(Box::List, dx, nId, bShowAll); }
int CB_FillTypyFirmTransakcjeOczekujace(CFlgDataExchange& dx, int nId) { return FillTable(Box::Combo, dx, nId, kTypyFirm, 1); }
int LB_FillTypyFirmPrzelewyOczekujace(CFlgDataExchange& dx, int nId) { return FillTable(Box::List, dx, nId, kTypyFirm, 1); }
int CB_FillStatusRozrachunku(CFlgDataExchange& dx, int nId) { return FillTable(Box::Combo, dx, nId, kStatusRozrachunku, 1); }
int LB_FillStatusRozrachunku(CFlgDataExchange& dx, int nId) { return FillTable(Box::List, dx, nId, kStatusRozrachunku, 1); }
int CB_FillRodzajKursuWaluty(CFlgDataExchange& dx, int nId) { return FillTable(Box::Combo, dx, nId, kRodzajKursuWaluty, 1); }
int LB_FillRodzajKursuWaluty(CFlgDataExchange& dx, int nId) { return FillTable(Box::List, dx, nId, kRodzajKursuWaluty, 1); }
int CB_FillStatusOpBankowej(CFlgDataExchange& dx, int nId) { return FillTable(Box::Combo, dx, nId, kStatusOpBankowej, 1); }
int LB_FillStatusOpBankowej(CFlgDataExchange& dx, int nId) { return FillTable(Box::List, dx, nId, kStatusOpBankowej, 1); }
int LB_FillTypySplat(CFlgDataExchange& dx, int nId) { return FillTable(Box::List, dx, nId, kTypySplat, 1); }
int CB_FillTypRozrachunku(CFlgDataExchange& dx, int nId) { return FillTable(Box::Combo, dx, nId, kTypRozrachunku, 1); }
int LB_FillTypRozrachunku(CFlgDataExchange& dx, int nId) { return ListWithAnyOnTop(dx, nId, kTypRozrachunku, g_szDowolny); }
int CB_FillTypRozrachunkuRoznice(CFlgDataExchange& dx, int nId) { return FillTable(Box::Combo, dx, nId, kTypRozrachunkuRoznice, 1); }
int LB_FillTypRozrachunkuRoznice(CFlgDataExchange& dx, int nId) { return ListWithAnyOnTop(dx, nId, kTypRozrachunkuRoznice, g_szDowolny); }
int LB_FillPodtypRozrachunku(CFlgDataExchange& dx, int nId) { return ListWithAnyOnTop(dx, nId, kPodtypRozrachunku, g_szWszystkie); }
int CB_FillSposobKontroliZapisu(CFlgDataExchange& dx, int nId) { return FillTable(Box::Combo, dx, nId, kSposobKontroliZapisu, 1); }
int CB_FillSposobRozliczaniaRozrachunku(CFlgDataExchange& dx, int nId) { return FillTable(Box::Combo, dx, nId, kSposobRozliczania, 1); }
int CB_FillAutomatyczneWprowadzanieRorachunkow(CFlgDataExchange& dx, int nId) { return FillTable(Box::Combo, dx, nId, kAutomatyczneRozrachunki, 1); }
int CB_FillRodzajeSplat(CFlgDataExchange& dx, int nId, int bOnlyKinds) { return RodzajeSplat(Box::Combo, dx, nId, bOnlyKinds); }
int LB_FillRodzajeSplat(CFlgDataExchange& dx, int nId, int bOnlyKinds) { return RodzajeSplat(Box::List, dx, nId, bOnlyKinds); }

int LB_FillKredytKupiecki(CFlgDataExchange& dx, int nId)
{
    if (!dx.GetCtrl(nId))
        return 0;
    if (!InsertTop(Box::List, dx, nId, g_szKredytKupiecki, 0))
        return 0;
    return InsertTop(Box::List, dx, nId, g_szZaplaconoPrzelewem, 1) ? 1 : 0;
}

int CB_FillSymbolEbank(CFlgDataExchange& dx, int nId) { return FillTable(Box::Combo, dx, nId, kSymbolEbank, 1); }
int LB_FillTypyRoznicKursowych(CFlgDataExchange& dx, int nId) { return FillTable(Box::List, dx, nId, kTypyRoznicKursowych, 1); }
int LB_FillRodzajeRoznicKursowych(CFlgDataExchange& dx, int nId) { return FillTable(Box::List, dx, nId, kRodzajeRoznicKursowych, 1); }

int CB_FillTypDatyKursuWaluty(CFlgDataExchange& dx, int nId) { return FillTable(Box::Combo, dx, nId, kDataKursu, 1); }
int LB_FillTypDatyKursuWaluty(CFlgDataExchange& dx, int nId) { return FillTable(Box::List, dx, nId, kDataKursu, 1); }
int CB_FillTypDatyKursuWalutyMagV(CFlgDataExchange& dx, int nId) { return FillTable(Box::Combo, dx, nId, kDataKursuMagV, 1); }
int LB_FillTypDatyKursuWalutyMagV(CFlgDataExchange& dx, int nId) { return FillTable(Box::List, dx, nId, kDataKursuMagV, 1); }
int CB_FillTypDatyKursuWalutyFSzalc(CFlgDataExchange& dx, int nId) { return FillTable(Box::Combo, dx, nId, kDataKursuFSzalc, 1); }
int LB_FillTypDatyKursuWalutyFSzalc(CFlgDataExchange& dx, int nId) { return FillTable(Box::List, dx, nId, kDataKursuFSzalc, 1); }
int CB_FillTypDatyKursuWalutyPAZW(CFlgDataExchange& dx, int nId) { return FillTable(Box::Combo, dx, nId, kDataKursuPAZW, 1); }
int LB_FillTypDatyKursuWalutyPAZW(CFlgDataExchange& dx, int nId) { return FillTable(Box::List, dx, nId, kDataKursuPAZW, 1); }
int CB_FillTypDatyKursuWalutyZam(CFlgDataExchange& dx, int nId) { return FillTable(Box::Combo, dx, nId, kDataKursuZam, 1); }
int LB_FillTypDatyKursuWalutyZam(CFlgDataExchange& dx, int nId) { return FillTable(Box::List, dx, nId, kDataKursuZam, 1); }
int CB_FillTypDatyKursuWalutyFWn(CFlgDataExchange& dx, int nId) { return FillTable(Box::Combo, dx, nId, kDataKursuFWn, 1); }
int LB_FillTypDatyKursuWalutyFWn(CFlgDataExchange& dx, int nId) { return FillTable(Box::List, dx, nId, kDataKursuFWn, 1); }
int CB_FillTypDatyKursuWalutyKor(CFlgDataExchange& dx, int nId) { return FillTable(Box::Combo, dx, nId, kDataKursuKor, 1); }
int LB_FillTypDatyKursuWalutyKor(CFlgDataExchange& dx, int nId) { return FillTable(Box::List, dx, nId, kDataKursuKor, 1); }
