#include "controls/fillers/TradeLists.h"

#include <cstdio>
#include <string>

#include "controls/fillers/FillerSupport.h"

using varnex::Box;
using varnex::FillTable;

namespace {

const LBEntry kTrybPrzeliczania[] = {{0, "nie przeliczaj cen"}, {1, "zaproponuj przeliczanie cen"},
                                     {2, "automatycznie przelicz ceny"}};
const LBEntry kKryteriumPrzeliczania[] = {{0, "jest mniejsza"}, {1, "jest większa"}, {2, "różni się"}};
const LBEntry kKwotaPrzeliczania[] = {{0, "%"}, {1, "PLN"}};
const LBEntry kZaokraglenie[] = {{2, "0,01"}, {1, "0,1"}, {0, "1"}};
const LBEntry kRodzajCeny[] = {{1, "netto"}, {0, "brutto"}};
const LBEntry kSposobLiczeniaVAT[] = {{0, "od sum obrotów w poszczególnych stawkach"}};
const LBEntry kKontrolaWartosci[] = {{0, "(wyłączona)"}, {1, "ostrzeżenie"}, {2, "blokada zapisu"}};
const LBEntry kProgiKontroli[] = {{0, "wartość netto mniejsza niż"}, {1, "wartość brutto mniejsza niż"},
                                  {2, "wartość netto w stawce mniejsza niż"}};
const LBEntry kSortowaniePozycji[] = {{0, "(brak sortowania)"}, {1, "wg nazwy towaru"}, {2, "wg symbolu towaru"}};
const LBEntry kZgodnoscOkresu[] = {{0, "ostrzegaj o niezgodności przy wystawianiu faktur"},
                                   {1, "zawsze zezwalaj wystawiać faktury"},
                                   {2, "blokuj wystawianie faktur w przypadku niezgodności"}};
const LBEntry kBrakOstrzegajBlokuj[] = {{0, "brak"}, {1, "ostrzegaj"}, {2, "blokuj"}};
const LBEntry kProceduraMarzy[] = {{0, "nie określono"},
                                   {1, "procedura marży dla biur podróży"},
                                   {2, "procedura marży - towary używane"},
                                   {3, "procedura marży - dzieła sztuki"},
                                   {4, "procedura marży - przedmioty kolekcjonerskie i antyki"}};
const LBEntry kFakturaVATMarza[] = {{1, "wg dokumentu"}, {2, "wg marży"}};
const LBEntry kRodzajRR[] = {{0, "nie dotyczy"}, {1, "zwrot VAT"}, {2, "bez zwrotu VAT"}};
const LBEntry kFakturaRR[] = {{-1, "wg płatności na dokumencie"}, {1, "zwrot VAT"}, {2, "bez zwrotu VAT"}};
const LBEntry kFakturaUproszcz[] = {{0, "Faktura pełna"}, {1, "Faktura uproszczona"}};
const LBEntry kRodzajZwrotuDetal[] = {{0, "nieokreślony"}, {1, "zwrot ze sprzedaży"}, {2, "reklamacja"},
                                      {3, "oczywista pomyłka"}};
const LBEntry kStatusTowaru[] = {{VNX_ANY_VALUE, g_szDowolny}, {0, "aktywny"}, {1, "nieaktywny"}};
const LBEntry kRodzajTowaru[] = {{VNX_ANY_VALUE, g_szWszystkie}, {1, "towar"}, {2, "usługa"}, {4, "opakowanie"},
                                 {8, "komplet"}};
const LBEntry kRodzajTowaruBezUslug[] = {{VNX_ANY_VALUE, g_szWszystkie}, {1, "towar"}, {4, "opakowanie"},
                                         {8, "komplet"}};
const LBEntry kProgiKwotoweOO[] = {{0, "brak"}, {1, "podlega limitowi"}};
const LBEntry kRodzajeDostawcow[] = {{0, "Domyślny dostawca"}};
const LBEntry kTypRabatu[] = {{0, "kontrahenta"}, {1, "towaru"}};
const LBEntry kStatusySpZak[] = {{1, "Wywołaj skutek magazynowy"}, {0, "Wycofaj skutek magazynowy"},
                                 {3, "Odłóż skutek magazynowy"}};
const LBEntry kStatusyWydPrz[] = {{1, "Wywołaj skutek magazynowy"}, {3, "Odłóż skutek magazynowy"}};
const LBEntry kStatusyMM[] = {{1, "Wywołaj skutek magazynowy"},
                              {4, "Wywołaj skutek tylko na magazynie źródłowym"},
                              {3, "Odłóż skutek magazynowy"}};
const LBEntry kStatusyZK[] = {{7, "Rezerwuj stany magazynowe"}, {6, "Nie rezerwuj stanów magazynowych"}};
const LBEntry kCenaIWz[] = {{0, "wybór użytkownika"},
                            {1, "automatycznie - najniższa z IWc"},
                            {2, "automatycznie - najwyższa z IWc"},
                            {3, "automatycznie - średnia arytmetyczna z IWc"},
                            {4, "automatycznie - średnioważona z IWc"},
                            {5, "automatycznie z parametrów dokumentu"}};
const LBEntry kSortowanieIWc[] = {{0, "nazwy towarów"}, {1, "symbolu towarów"}, {2, "kodu kreskowego"},
                                  {3, "kodu dostawcy"}};
const LBEntry kVATFaktWewn[] = {{1, "od wartości w walucie"}, {2, "od ceny w walucie"}};
const LBEntry kKontrolaZawartosci[] = {{0, "elastyczna"}, {1, "sztywna"}};

struct PriceKind {
    const char* name;
    const char* mark;
};
const PriceKind kPriceKinds[23] = {
    {"Cena kartotekowa towaru", "[PLN]"},
    {"Cena z ostatniej dostawy", "[PLN]"},
    {"Średnia ważona cena z istniejących dostaw", "[PLN]"},
    {"Średnia arytmetyczna cena z istniejących dostaw", "[PLN]"},
    {"Cena z najstarszej, istniejącej dostawy", "[PLN]"},
    {"Cena z najmłodszej, istniejącej dostawy", "[PLN]"},
    {"Minimalna cena z istniejących dostaw", "[PLN]"},
    {"Maksymalna cena z istniejących dostaw", "[PLN]"},
    {"Minimalna cena dostawy", "[PLN]"},
    {"Maksymalna cena dostawy", "[PLN]"},
    {"Ostatnia cena sprzedaży", "[PLN]"},
    {"Ostatnia cena sprzedaży kontrahenta", "[PLN]"},
    {"Ostatnia cena zakupu", "[PLN]"},
    {"Ostatnia cena zakupu kontrahenta", "[PLN]"},
    {"Ostatnia cena przychodu", "[PLN]"},
    {"Ostatnia cena sprzedaży kontrahenta z rabatem", "[PLN]"},
    {"Cena z ostatniej dostawy kontrahenta", "[PLN]"},
    {"Cena z ostatniej dostawy w walucie obcej", ""},
    {"Cena z ostatniej dostawy kontrahenta w walucie obcej", ""},
    {"Ostatnia cena sprzedaży w walucie obcej", ""},
    {"Ostatnia cena sprzedaży kontrahenta w walucie obcej", ""},
    {"Ostatnia cena zakupu w walucie obcej", ""},
    {"Ostatnia cena zakupu kontrahenta w walucie obcej", ""},
};

int CenyDynamiczne(Box box, CFlgDataExchange& dx, int nId, int bReset, const CSet<LONG>* pExcluded)
{
    if (!dx.GetCtrl(nId))
        return 0;
    if (bReset)
        varnex::Reset(box, dx, nId);
    for (int i = 0; i < 23; ++i) {
        const LONG code = -i;
        if (pExcluded && pExcluded->Contains(code))
            continue;
        std::string text = std::string(kPriceKinds[i].name) + " " + kPriceKinds[i].mark;
        while (!text.empty() && text.back() == ' ')
            text.pop_back();
        varnex::Append(box, dx, nId, text.c_str(), code);
    }
    return 1;
}

} // namespace

int CB_FillTrybPrzeliczaniaCen(CFlgDataExchange& dx, int nId) { return FillTable(Box::Combo, dx, nId, kTrybPrzeliczania, 1); }
int CB_FillKryteriumPrzeliczaniaCen(CFlgDataExchange& dx, int nId) { return FillTable(Box::Combo, dx, nId, kKryteriumPrzeliczania, 1); }
int CB_FillKwotaPrzeliczaniaCen(CFlgDataExchange& dx, int nId) { return FillTable(Box::Combo, dx, nId, kKwotaPrzeliczania, 1); }
int CB_FillZaokragleniePrzeliczaniaCen(CFlgDataExchange& dx, int nId) { return FillTable(Box::Combo, dx, nId, kZaokraglenie, 1); }
int CB_FillRodzajCeny(CFlgDataExchange& dx, int nId) { return FillTable(Box::Combo, dx, nId, kRodzajCeny, 0); }
int CB_FillSposobLiczeniaVAT(CFlgDataExchange& dx, int nId) { return FillTable(Box::Combo, dx, nId, kSposobLiczeniaVAT, 0); }
int CB_FillCenyDynamiczne(CFlgDataExchange& dx, int nId, int bReset) { return CenyDynamiczne(Box::Combo, dx, nId, bReset, nullptr); }
int LB_FillCenyDynamiczne(CFlgDataExchange& dx, int nId, int bReset) { return CenyDynamiczne(Box::List, dx, nId, bReset, nullptr); }

int CB_FillCenyDynamiczne(CFlgDataExchange& dx, int nId, int bReset, const CSet<LONG>& excluded)
{
    return CenyDynamiczne(Box::Combo, dx, nId, bReset, &excluded);
}

int LB_FillCenyDynamiczne(CFlgDataExchange& dx, int nId, int bReset, const CSet<LONG>& excluded)
{
    return CenyDynamiczne(Box::List, dx, nId, bReset, &excluded);
}

int CB_FillKontrolaWartosciDokumentu(CFlgDataExchange& dx, int nId) { return FillTable(Box::Combo, dx, nId, kKontrolaWartosci, 0); }
int CB_FillProgiKontroliWartosci(CFlgDataExchange& dx, int nId) { return FillTable(Box::Combo, dx, nId, kProgiKontroli, 0); }
int CB_FillSposobSortowaniaPozycji(CFlgDataExchange& dx, int nId) { return FillTable(Box::Combo, dx, nId, kSortowaniePozycji, 0); }
int CB_FillKontrolaZgodnOkresuDokMagFaktura(CFlgDataExchange& dx, int nId) { return FillTable(Box::Combo, dx, nId, kZgodnoscOkresu, 0); }
int CB_FillKontrolaWystawianiaDokumentowWWalucie(CFlgDataExchange& dx, int nId) { return FillTable(Box::Combo, dx, nId, kBrakOstrzegajBlokuj, 0); }
int CB_FillKontrolaPozycjiIWc(CFlgDataExchange& dx, int nId) { return FillTable(Box::Combo, dx, nId, kBrakOstrzegajBlokuj, 1); }
int CB_FillProceduraMarzy(CFlgDataExchange& dx, int nId) { return FillTable(Box::Combo, dx, nId, kProceduraMarzy, 0); }
int CB_FillFakturaVATMarza(CFlgDataExchange& dx, int nId) { return FillTable(Box::Combo, dx, nId, kFakturaVATMarza, 1); }
int CB_FillRodzajRR(CFlgDataExchange& dx, int nId) { return FillTable(Box::Combo, dx, nId, kRodzajRR, 1); }
int CB_FillFakturaRR(CFlgDataExchange& dx, int nId) { return FillTable(Box::Combo, dx, nId, kFakturaRR, 1); }
int LB_FillFakturaUproszcz(CFlgDataExchange& dx, int nId) { return FillTable(Box::List, dx, nId, kFakturaUproszcz, 1); }
int CB_FillRodzajZwrotuDetal(CFlgDataExchange& dx, int nId) { return FillTable(Box::Combo, dx, nId, kRodzajZwrotuDetal, 0); }
int LB_FillStatusTowaru(CFlgDataExchange& dx, int nId) { return FillTable(Box::List, dx, nId, kStatusTowaru, 1); }

int LB_FillRodzajTowaru(CFlgDataExchange& dx, int nId, int bBezUslug)
{
    return bBezUslug ? FillTable(Box::List, dx, nId, kRodzajTowaruBezUslug, 1)
                     : FillTable(Box::List, dx, nId, kRodzajTowaru, 1);
}

int CB_FillTowarProgiKwotoweOO(CFlgDataExchange& dx, int nId) { return FillTable(Box::Combo, dx, nId, kProgiKwotoweOO, 1); }
int CB_FillRodzajeDostawcow(CFlgDataExchange& dx, int nId) { return FillTable(Box::Combo, dx, nId, kRodzajeDostawcow, 1); }
int LB_FillTypRabatuDlaPozycji(CFlgDataExchange& dx, int nId) { return FillTable(Box::List, dx, nId, kTypRabatu, 1); }
int CB_FillStatusyDokumentowSpZak(CFlgDataExchange& dx, int nId) { return FillTable(Box::Combo, dx, nId, kStatusySpZak, 1); }
int CB_FillStatusyDokumentowWydPrz(CFlgDataExchange& dx, int nId) { return FillTable(Box::Combo, dx, nId, kStatusyWydPrz, 1); }
int CB_FillStatusyDokumentowMM(CFlgDataExchange& dx, int nId) { return FillTable(Box::Combo, dx, nId, kStatusyMM, 1); }
int CB_FillStatusyDokumentowZK(CFlgDataExchange& dx, int nId) { return FillTable(Box::Combo, dx, nId, kStatusyZK, 1); }
int CB_FillSposobWypelnianiaCenyIWz(CFlgDataExchange& dx, int nId) { return FillTable(Box::Combo, dx, nId, kCenaIWz, 0); }
int CB_FillSortowanieWczytywanieIWc(CFlgDataExchange& dx, int nId) { return FillTable(Box::Combo, dx, nId, kSortowanieIWc, 1); }
int CB_FillSposobLiczeniaVATFaktWewn(CFlgDataExchange& dx, int nId) { return FillTable(Box::Combo, dx, nId, kVATFaktWewn, 0); }
int CB_FillFaktWewnKontrolaZawartosciDokumentow(CFlgDataExchange& dx, int nId) { return FillTable(Box::Combo, dx, nId, kKontrolaZawartosci, 0); }
