// The dictionary fillers of the trade side: goods and contractor groups (also
// in the promotions' form), goods models and features, the names of the ten
// price levels and the dynamic price kinds, payment forms (also from the
// program's cache), VAT rates, Intrastat and customs dictionaries, excise
// exemptions, provinces, countries and towns, and the fiscal printers and
// cash registers configured for this workstation.
#pragma once

#include "controls/VarnexApi.h"
#include "controls/exchange/CFlgDataExchange.h"
#include "controls/fillers/FillerTexts.h"
#include "interfaces/IFlgInstance.h"
#include "platform/com/ComPtrT.h"

VARNEX_API int CB_FillWojewodztwo(IDispatch* pConnection, CFlgDataExchange& dx, int nId, int bBrak, int bDowolne);
VARNEX_API int LB_FillWojewodztwo(IDispatch* pConnection, CFlgDataExchange& dx, int nId, int bBrak, int bDowolne);
// bUE: the member states of the EU other than Poland.
VARNEX_API int CB_FillPanstwo(IDispatch* pConnection, CFlgDataExchange& dx, int nId, int bBrak, int bDowolne,
                              int bUE);
VARNEX_API int LB_FillPanstwo(IDispatch* pConnection, CFlgDataExchange& dx, int nId, int bBrak, int bDowolne,
                              int bUE);
VARNEX_API int CB_FillMiasto(IDispatch* pConnection, CFlgDataExchange& dx, int nId, int bBrak, int bDowolna);
VARNEX_API int LB_FillMiasto(IDispatch* pConnection, CFlgDataExchange& dx, int nId, int bBrak, int bDowolna);
VARNEX_API int CB_FillGrupaTowaru(IDispatch* pConnection, CFlgDataExchange& dx, int nId, int bBrak, int bDowolna);
VARNEX_API int LB_FillGrupaTowaru(IDispatch* pConnection, CFlgDataExchange& dx, int nId, int bBrak, int bDowolna);
// "(dowolna)" here carries 0x80000000.
VARNEX_API int CB_FillGrupaTowaru4Promocja(IDispatch* pConnection, CFlgDataExchange& dx, int nId, int bDowolna);
VARNEX_API int CB_FillGrupaKontrahenta(IDispatch* pConnection, CFlgDataExchange& dx, int nId, int bBrak,
                                       int bDowolna);
VARNEX_API int LB_FillGrupaKontrahenta(IDispatch* pConnection, CFlgDataExchange& dx, int nId, int bBrak,
                                       int bDowolna);
VARNEX_API int CB_FillGrupaKontrahenta4Promocja(IDispatch* pConnection, CFlgDataExchange& dx, int nId, int bDowolna);
VARNEX_API int CB_FillModelTowaru(IDispatch* pConnection, CFlgDataExchange& dx, int nId, int bBrak);
VARNEX_API int CB_FillWlasciwoscTowaru(IDispatch* pConnection, CFlgDataExchange& dx, int nId, int bBrak);
// Payment forms of a kind; kind 0 shows the term: "name (14 dni)".
VARNEX_API int CB_FillFormyPlatnosci(IDispatch* pConnection, CFlgDataExchange& dx, int nId, LONG nTyp);
VARNEX_API int LB_FillFormyPlatnosci(IDispatch* pConnection, CFlgDataExchange& dx, int nId, LONG nTyp);
VARNEX_API int CB_FillFormyPlatnosci2(IDispatch* pConnection, CFlgDataExchange& dx, int nId, LONG nTyp,
                                      int bNieokreslony);
VARNEX_API int LB_FillFormyPlatnosci2(IDispatch* pConnection, CFlgDataExchange& dx, int nId, LONG nTyp,
                                      int bNieokreslony);
// From the payment forms the program keeps (parameter 158); its filter stays set.
VARNEX_API int CB_FillFormyPlatnosciCache(IFlgInstancePtr spInstance, CFlgDataExchange& dx, int nId, LONG nTyp,
                                          int bNieokreslony);
VARNEX_API int LB_FillFormyPlatnosciCache(IFlgInstancePtr spInstance, CFlgDataExchange& dx, int nId, LONG nTyp,
                                          int bNieokreslony);
VARNEX_API int CB_FillKodRodzajuTransakcji(IDispatch* pConnection, CFlgDataExchange& dx, UINT nId);
VARNEX_API int CB_FillKrajPochodzenia(IDispatch* pConnection, CFlgDataExchange& dx, int nId, int bBrak);
VARNEX_API int CB_FillFundPromocji(IDispatch* pConnection, CFlgDataExchange& dx, int nId);
VARNEX_API int CB_FillUrzadCelny(IDispatch* pConnection, CFlgDataExchange& dx, int nId);
// The visible exemptions and, in any case, the one already stored.
VARNEX_API int CB_FillZwolnieniaZAkcyzy(IDispatchPtr spConnection, CFlgDataExchange& dx, int nId, LONG nIdAkc);
VARNEX_API int CB_FillStawkiVAT(IDispatch* pConnection, CFlgDataExchange& dx, UINT nId);
VARNEX_API int CB_FillWalutaBank(IDispatch* pConnection, CFlgDataExchange& dx, UINT nId);
VARNEX_API int LB_FillWalutaBank(IDispatch* pConnection, CFlgDataExchange& dx, UINT nId, int bDowolny);
// The named price levels of goods: "name [currency]" with codes 1 to 10.
VARNEX_API int CB_FillCenyKartotekowe(IDispatch* pConnection, CFlgDataExchange& dx, int nId, int bReset);
VARNEX_API int LB_FillCenyKartotekowe(IDispatch* pConnection, CFlgDataExchange& dx, int nId, int bReset);
// The named price levels, then "(brak)"; appends.
VARNEX_API int CB_FillPoziomyCen(IDispatch* pConnection, CFlgDataExchange& dx, int nId);
// "Oryginalna na dokumencie", the price levels when asked, the 23 dynamic kinds; appends.
VARNEX_API int CB_FillCenyDoWydruku(IDispatch* pConnection, CFlgDataExchange& dx, int nId, int bKartotekowe);
VARNEX_API int CB_FillDrukarkiFiskalne(IDispatch* pConnection, CFlgDataExchange& dx, int nId);
// The configuration already stored stays listed even when deleted.
VARNEX_API int CB_FillKasyFiskalne(IDispatch* pConnection, CFlgDataExchange& dx, int nId, const _variant_t& vCurrent);
