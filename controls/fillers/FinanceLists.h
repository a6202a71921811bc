// The fixed lists of finance, settlements, banking and currency: interest
// kinds, kinds of parties, settlement states and kinds, bank-operation
// reconciliation, rules of settling, the exchange-rate date of documents,
// exchange differences, payment forms and the home-banking symbols. The codes
// are those stored in the company database; every filler returns nonzero on
// success and 0 when the control is missing.
#pragma once

#include "controls/VarnexApi.h"
#include "controls/exchange/CFlgDataExchange.h"

// bShowAll 0 leaves out "kwotowe" (3).
VARNEX_API int CB_FillTypOdsetkow(CFlgDataExchange& dx, int nId, int bShowAll);
VARNEX_API int LB_FillTypOdsetkow(CFlgDataExchange& dx, int nId, int bShowAll);
// The flag comes first; 0 leaves out "Pracownika" (2).
VARNEX_API int CB_FillTypyFirm(int bShowAll, CFlgDataExchange& dx, int nId);
VARNEX_API int LB_FillTypyFirm(int bShowAll, CFlgDataExchange& dx, int nId);
VARNEX_API int CB_FillTypyFirmTransakcjeOczekujace(CFlgDataExchange& dx, int nId);
VARNEX_API int LB_FillTypyFirmPrzelewyOczekujace(CFlgDataExchange& dx, int nId);
VARNEX_API int CB_FillStatusRozrachunku(CFlgDataExchange& dx, int nId);
VARNEX_API int LB_FillStatusRozrachunku(CFlgDataExchange& dx, int nId);
VARNEX_API int CB_FillRodzajKursuWaluty(CFlgDataExchange& dx, int nId);
VARNEX_API int LB_FillRodzajKursuWaluty(CFlgDataExchange& dx, int nId);
VARNEX_API int CB_FillStatusOpBankowej(CFlgDataExchange& dx, int nId);
VARNEX_API int LB_FillStatusOpBankowej(CFlgDataExchange& dx, int nId);
VARNEX_API int LB_FillTypySplat(CFlgDataExchange& dx, int nId);
VARNEX_API int CB_FillTypRozrachunku(CFlgDataExchange& dx, int nId);
// The list with "(dowolny)" on top; the result of that insertion.
VARNEX_API int LB_FillTypRozrachunku(CFlgDataExchange& dx, int nId);
VARNEX_API int CB_FillTypRozrachunkuRoznice(CFlgDataExchange& dx, int nId);
VARNEX_API int LB_FillTypRozrachunkuRoznice(CFlgDataExchange& dx, int nId);
// With two empty separator lines (code -1) and "(wszystkie)" on top.
VARNEX_API int LB_FillPodtypRozrachunku(CFlgDataExchange& dx, int nId);
VARNEX_API int CB_FillSposobKontroliZapisu(CFlgDataExchange& dx, int nId);
VARNEX_API int CB_FillSposobRozliczaniaRozrachunku(CFlgDataExchange& dx, int nId);
VARNEX_API int CB_FillAutomatyczneWprowadzanieRorachunkow(CFlgDataExchange& dx, int nId);
// A nonzero flag leaves out "(wszystkie)" and "(nieokreślony)".
VARNEX_API int CB_FillRodzajeSplat(CFlgDataExchange& dx, int nId, int bOnlyKinds);
VARNEX_API int LB_FillRodzajeSplat(CFlgDataExchange& dx, int nId, int bOnlyKinds);
// Puts "Zapłacono przelewem" (1) and "Kredyt kupiecki" (0) above the items there.
VARNEX_API int LB_FillKredytKupiecki(CFlgDataExchange& dx, int nId);
VARNEX_API int CB_FillSymbolEbank(CFlgDataExchange& dx, int nId);
VARNEX_API int LB_FillTypyRoznicKursowych(CFlgDataExchange& dx, int nId);
VARNEX_API int LB_FillRodzajeRoznicKursowych(CFlgDataExchange& dx, int nId);

// The document date whose exchange rate a document takes.
VARNEX_API int CB_FillTypDatyKursuWaluty(CFlgDataExchange& dx, int nId);
VARNEX_API int LB_FillTypDatyKursuWaluty(CFlgDataExchange& dx, int nId);
VARNEX_API int CB_FillTypDatyKursuWalutyMagV(CFlgDataExchange& dx, int nId);
VARNEX_API int LB_FillTypDatyKursuWalutyMagV(CFlgDataExchange& dx, int nId);
VARNEX_API int CB_FillTypDatyKursuWalutyFSzalc(CFlgDataExchange& dx, int nId);
VARNEX_API int LB_FillTypDatyKursuWalutyFSzalc(CFlgDataExchange& dx, int nId);
VARNEX_API int CB_FillTypDatyKursuWalutyPAZW(CFlgDataExchange& dx, int nId);
VARNEX_API int LB_FillTypDatyKursuWalutyPAZW(CFlgDataExchange& dx, int nId);
VARNEX_API int CB_FillTypDatyKursuWalutyZam(CFlgDataExchange& dx, int nId);
VARNEX_API int LB_FillTypDatyKursuWalutyZam(CFlgDataExchange& dx, int nId);
VARNEX_API int CB_FillTypDatyKursuWalutyFWn(CFlgDataExchange& dx, int nId);
VARNEX_API int LB_FillTypDatyKursuWalutyFWn(CFlgDataExchange& dx, int nId);
VARNEX_API int CB_FillTypDatyKursuWalutyKor(CFlgDataExchange& dx, int nId);
VARNEX_API int LB_FillTypDatyKursuWalutyKor(CFlgDataExchange& dx, int nId);
