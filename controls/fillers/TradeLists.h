// The fixed lists of trade, prices, goods and warehouse documents: how prices
// are recalculated, which price a document takes, value and period checks,
// margin procedures and farmer refunds, goods kinds and states, the warehouse
// effect of a document's status, internal-invoice options and retail-return
// reasons. Some of them append to what the box holds (their rows say so).
#pragma once

#include "controls/VarnexApi.h"
#include "controls/exchange/CFlgDataExchange.h"
#include "controls/fillers/FillerTexts.h"

VARNEX_API int CB_FillTrybPrzeliczaniaCen(CFlgDataExchange& dx, int nId);
VARNEX_API int CB_FillKryteriumPrzeliczaniaCen(CFlgDataExchange& dx, int nId);
VARNEX_API int CB_FillKwotaPrzeliczaniaCen(CFlgDataExchange& dx, int nId);
VARNEX_API int CB_FillZaokragleniePrzeliczaniaCen(CFlgDataExchange& dx, int nId);
// Appends.
VARNEX_API int CB_FillRodzajCeny(CFlgDataExchange& dx, int nId);
VARNEX_API int CB_FillSposobLiczeniaVAT(CFlgDataExchange& dx, int nId);
// The 23 dynamic price kinds, codes 0 down to -22; empties the box first when
// the flag is set. The form with a set leaves out its members.
VARNEX_API int CB_FillCenyDynamiczne(CFlgDataExchange& dx, int nId, int bReset);
VARNEX_API int LB_FillCenyDynamiczne(CFlgDataExchange& dx, int nId, int bReset);
VARNEX_API int CB_FillCenyDynamiczne(CFlgDataExchange& dx, int nId, int bReset, const CSet<LONG>& excluded);
VARNEX_API int LB_FillCenyDynamiczne(CFlgDataExchange& dx, int nId, int bReset, const CSet<LONG>& excluded);

// Append.
VARNEX_API int CB_FillKontrolaWartosciDokumentu(CFlgDataExchange& dx, int nId);
VARNEX_API int CB_FillProgiKontroliWartosci(CFlgDataExchange& dx, int nId);
VARNEX_API int CB_FillSposobSortowaniaPozycji(CFlgDataExchange& dx, int nId);
VARNEX_API int CB_FillKontrolaZgodnOkresuDokMagFaktura(CFlgDataExchange& dx, int nId);
VARNEX_API int CB_FillKontrolaWystawianiaDokumentowWWalucie(CFlgDataExchange& dx, int nId);
VARNEX_API int CB_FillKontrolaPozycjiIWc(CFlgDataExchange& dx, int nId);

VARNEX_API int CB_FillProceduraMarzy(CFlgDataExchange& dx, int nId);
VARNEX_API int CB_FillFakturaVATMarza(CFlgDataExchange& dx, int nId);
VARNEX_API int CB_FillRodzajRR(CFlgDataExchange& dx, int nId);
VARNEX_API int CB_FillFakturaRR(CFlgDataExchange& dx, int nId);
VARNEX_API int LB_FillFakturaUproszcz(CFlgDataExchange& dx, int nId);
VARNEX_API int CB_FillRodzajZwrotuDetal(CFlgDataExchange& dx, int nId);

VARNEX_API int LB_FillStatusTowaru(CFlgDataExchange& dx, int nId);
// A nonzero flag leaves out "usługa".
VARNEX_API int LB_FillRodzajTowaru(CFlgDataExchange& dx, int nId, int bBezUslug);
VARNEX_API int CB_FillTowarProgiKwotoweOO(CFlgDataExchange& dx, int nId);
VARNEX_API int CB_FillRodzajeDostawcow(CFlgDataExchange& dx, int nId);
VARNEX_API int LB_FillTypRabatuDlaPozycji(CFlgDataExchange& dx, int nId);

VARNEX_API int CB_FillStatusyDokumentowSpZak(CFlgDataExchange& dx, int nId);
VARNEX_API int CB_FillStatusyDokumentowWydPrz(CFlgDataExchange& dx, int nId);
VARNEX_API int CB_FillStatusyDokumentowMM(CFlgDataExchange& dx, int nId);
VARNEX_API int CB_FillStatusyDokumentowZK(CFlgDataExchange& dx, int nId);

VARNEX_API int CB_FillSposobWypelnianiaCenyIWz(CFlgDataExchange& dx, int nId);
VARNEX_API int CB_FillSortowanieWczytywanieIWc(CFlgDataExchange& dx, int nId);
VARNEX_API int CB_FillSposobLiczeniaVATFaktWewn(CFlgDataExchange& dx, int nId);
VARNEX_API int CB_FillFaktWewnKontrolaZawartosciDokumentow(CFlgDataExchange& dx, int nId);
