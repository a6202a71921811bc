// The dictionary fillers of the personnel, payroll and contract dialogs: the
// rows of their dictionary tables, with the extra items their switches ask
// for ("(brak)" with 0x80000000, "(dowolna)" with -2) inserted on top in
// order. A failed query returns 0 and leaves the box as it was, unless a
// filler's comment says it empties the box first.
#pragma once

#include "controls/VarnexApi.h"
#include "controls/exchange/CFlgDataExchange.h"
#include "platform/com/ComPtrT.h"

VARNEX_API int CB_FillStanCywilny(IDispatch* pConnection, CFlgDataExchange& dx, int nId);
VARNEX_API int CB_FillUprawnienie(IDispatch* pConnection, CFlgDataExchange& dx, int nId, int bBrak);
VARNEX_API int CB_FillBadanie(IDispatch* pConnection, CFlgDataExchange& dx, int nId, int bBrak);
VARNEX_API int CB_FillKursBHP(IDispatch* pConnection, CFlgDataExchange& dx, int nId, int bBrak);
VARNEX_API int CB_FillGrupaPrac(IDispatch* pConnection, CFlgDataExchange& dx, int nId, int bBrak);
VARNEX_API int LB_FillGrupaPrac(IDispatch* pConnection, CFlgDataExchange& dx, int nId, int bBrak, int bDowolna);
VARNEX_API int CB_FillPrawoDoEmRe(IDispatch* pConnection, CFlgDataExchange& dx, int nId);
VARNEX_API int CB_FillStopienNiepelnosprawnosci(IDispatch* pConnection, CFlgDataExchange& dx, int nId);
VARNEX_API int CB_FillStopienNiezdolnosci(IDispatch* pConnection, CFlgDataExchange& dx, int nId);
VARNEX_API int CB_FillWyksztalcenie(IDispatch* pConnection, CFlgDataExchange& dx, int nId);
VARNEX_API int CB_FillKodSwiadczenia(IDispatch* pConnection, CFlgDataExchange& dx, int nId);
VARNEX_API int CB_FillKodPrzyczynyWyrejestrowania(IDispatch* pConnection, CFlgDataExchange& dx, int nId);
VARNEX_API int CB_FillOddzialNFZ(IDispatch* pConnection, CFlgDataExchange& dx, int nId);
VARNEX_API int CB_FillTytulUbezpieczenia(IDispatch* pConnection, CFlgDataExchange& dx, int nId);
VARNEX_API int CB_FillTypIdentyfikatora(IDispatch* pConnection, CFlgDataExchange& dx, int nId);
// "(brak)" first: the combo is emptied and given it before the query runs.
VARNEX_API int CB_FillPokrewienstwo(IDispatch* pConnection, CFlgDataExchange& dx, int nId);
VARNEX_API int CB_FillUS(IDispatch* pConnection, CFlgDataExchange& dx, int nId);
VARNEX_API int CB_FillInstytucje(IDispatchPtr spConnection, CFlgDataExchange& dx, int nId, int bBrak);
// The termination reasons typed into contracts, each once; no codes.
VARNEX_API int CB_FillPowodRozwiazania(IDispatch* pConnection, CFlgDataExchange& dx, int nId);
VARNEX_API int CB_FillBrevPrzycznaRozwiazaniaUmowy(IDispatch* pConnection, CFlgDataExchange& dx, int nId, int bBrak);
VARNEX_API int LB_FillBrevPrzycznaRozwiazaniaUmowy(IDispatch* pConnection, CFlgDataExchange& dx, int nId, int bBrak);
// "(brak)" after the rows.
VARNEX_API int CB_FillZawod(IDispatch* pConnection, CFlgDataExchange& dx, int nId);
VARNEX_API int LB_FillSzablonyUmowOPrace(IDispatch* pConnection, CFlgDataExchange& dx, int nId, LONG nRodzaj);
VARNEX_API int LB_FillSzablonyUmowCP(IDispatch* pConnection, CFlgDataExchange& dx, int nId);
VARNEX_API int CB_FillNazwaWzorcaHarmUCP(IDispatch* pConnection, CFlgDataExchange& dx, int nId, int bBrak);
// Appends to the combo; nothing is returned.
VARNEX_API void CB_FillOpisyAbsencji(IDispatch* pConnection, CFlgDataExchange& dx, int nId);
VARNEX_API int CB_FillSkladnikiPlacowe(IDispatchPtr spConnection, CFlgDataExchange& dx, int nId);
// "(brak)" first, as CB_FillPokrewienstwo; the two integers are not used.
VARNEX_API int CB_FillAtrybutyDniGodzin(IDispatch* pConnection, CFlgDataExchange& dx, int nId, int nUnused1,
                                        int nUnused2);
// The years of payrolls (of the work-card dates with bKarta), the last one selected.
VARNEX_API int CB_FillLataWyplat(IDispatch* pConnection, CFlgDataExchange& dx, int nId, int bKarta);
