#include "controls/fillers/PersonnelFillers.h"

#include <cstdio>

#include "controls/exchange/ExchangeSupport.h"
#include "controls/exchange/ListExchange.h"
#include "controls/fillers/FillerSupport.h"
#include "controls/fillers/FillerTexts.h"
#include "platform/base/WinFormat.h"

using varnex::Box;
using varnex::SqlFill;
using varnex::SqlFiller;

namespace {

const char kOne[] = "%1!ls!";
const char kCodeDash[] = "%1!ls! - %2!ls!";

// Fill, then "(brak)" on top when asked; returns 1 once the query opened.
int WithBrak(Box box, IDispatch* pConnection, CFlgDataExchange& dx, int nId, const SqlFiller& f, int bBrak)
{
    _RecordsetPtr rs;
    if (!varnex::OpenDictionary(pConnection, f.sql, rs))
        return 0;
    varnex::FillRows(box, dx, nId, rs, f);
    if (bBrak)
        varnex::InsertTop(box, dx, nId, g_szBrak, VNX_NO_VALUE);
    return 1;
}

int Plain(IDispatch* pConnection, CFlgDataExchange& dx, int nId, const SqlFiller& f)
{
    return SqlFill(Box::Combo, pConnection, dx, nId, f, nullptr, {});
}

// Empties the combo, puts "(brak)" first, then appends the rows.
int BrakThenRows(IDispatch* pConnection, CFlgDataExchange& dx, int nId, const SqlFiller& f)
{
    varnex::Reset(Box::Combo, dx, nId);
    varnex::InsertTop(Box::Combo, dx, nId, g_szBrak, VNX_NO_VALUE);
    _RecordsetPtr rs;
    if (!varnex::OpenDictionary(pConnection, f.sql, rs))
        return 0;
    return varnex::FillRows(Box::Combo, dx, nId, rs, f, 0);
}

const SqlFiller kGrupaPrac = {L"SELECT grp_Id, grp_Nazwa FROM sl_GrupaPrac ORDER BY grp_Nazwa", L"grp_Id", kOne,
                              L"grp_Nazwa"};
const SqlFiller kInstytucje = {L"SELECT is_Id, adr_Nazwa FROM is__Instytucja a INNER JOIN adr__Ewid b ON a.is_Id = "
                               L"b.adr_IdObiektu WHERE b.adr_TypAdresu=5 ORDER BY adr_Nazwa",
                               L"is_Id", kOne, L"adr_Nazwa"};
const wchar_t kBrevPrzyczyna[] = L"select * from sl_BrevPrzyczynaRozwUmowy";

int BrevPrzyczyna(Box box, IDispatch* pConnection, CFlgDataExchange& dx, int nId, int bBrak)
{
    const SqlFiller f = {kBrevPrzyczyna, box == Box::Combo ? L"gpru_Id" : nullptr, "%2!ls! - %1!ls!", L"gpru_Nazwa",
                         L"gpru_Kod"};
    _RecordsetPtr rs;
    if (!varnex::OpenDictionary(pConnection, f.sql, rs))
        return 0;
    const int filled = varnex::FillRows(box, dx, nId, rs, f);
    if (bBrak && filled)
        return varnex::InsertTop(box, dx, nId, g_szBrak, VNX_NO_VALUE);
    return filled;
}

} // namespace

int CB_FillStanCywilny(IDispatch* c, CFlgDataExchange& dx, int nId)
{
    return Plain(c, dx, nId, {L"SELECT sc_Id, sc_Stan FROM sl_StanCywilny ORDER BY sc_Stan", L"sc_Id", kOne, L"sc_Stan"});
}

int CB_FillUprawnienie(IDispatch* c, CFlgDataExchange& dx, int nId, int bBrak)
{
    return WithBrak(Box::Combo, c, dx, nId,
                    {L"SELECT upr_Id, upr_Nazwa FROM sl_Uprawnienie ORDER BY upr_Nazwa", L"upr_Id", kOne, L"upr_Nazwa"},
                    bBrak);
}

int CB_FillBadanie(IDispatch* c, CFlgDataExchange& dx, int nId, int bBrak)
{
    return WithBrak(Box::Combo, c, dx, nId,
                    {L"SELECT bo_Id, bo_Nazwa FROM sl_BadanieOkresowe ORDER BY bo_Nazwa", L"bo_Id", kOne, L"bo_Nazwa"},
                    bBrak);
}

int CB_FillKursBHP(IDispatch* c, CFlgDataExchange& dx, int nId, int bBrak)
{
    return WithBrak(Box::Combo, c, dx, nId,
                    {L"SELECT kbhp_Id, kbhp_Nazwa FROM sl_KursBHP ORDER BY kbhp_Nazwa", L"kbhp_Id", kOne, L"kbhp_Nazwa"},
                    bBrak);
}

int CB_FillGrupaPrac(IDispatch* c, CFlgDataExchange& dx, int nId, int bBrak)
{
    return WithBrak(Box::Combo, c, dx, nId, kGrupaPrac, bBrak);
}

int LB_FillGrupaPrac(IDispatch* c, CFlgDataExchange& dx, int nId, int bBrak, int bDowolna)
{
    _RecordsetPtr rs;
    if (!varnex::OpenDictionary(c, kGrupaPrac.sql, rs))
        return 0;
    varnex::FillRows(Box::List, dx, nId, rs, kGrupaPrac);
    if (bBrak)
        varnex::InsertTop(Box::List, dx, nId, g_szBrak, VNX_NO_VALUE);
    if (bDowolna)
        varnex::InsertTop(Box::List, dx, nId, g_szDowolna, VNX_ANY_VALUE);
    return 1;
}

int CB_FillPrawoDoEmRe(IDispatch* c, CFlgDataExchange& dx, int nId)
{
    return Plain(c, dx, nId, {L"SELECT pde_Id, pde_Kod, pde_Opis FROM sl_PrawoDoEmerytury ORDER BY pde_Kod", L"pde_Id",
                              kCodeDash, L"pde_Kod", L"pde_Opis"});
}

int CB_FillStopienNiepelnosprawnosci(IDispatch* c, CFlgDataExchange& dx, int nId)
{
    return Plain(c, dx, nId, {L"SELECT stn_Id, stn_Kod, stn_Opis FROM sl_StopienNiepelnosprawnosci ORDER BY stn_Kod",
                              L"stn_Id", kCodeDash, L"stn_Kod", L"stn_Opis"});
}

int CB_FillStopienNiezdolnosci(IDispatch* c, CFlgDataExchange& dx, int nId)
{
    return Plain(c, dx, nId,
                 {L"SELECT stnp_Id, stnp_Kod, stnp_Opis FROM sl_StopienNiezdolnosciDoPracy ORDER BY stnp_Kod",
                  L"stnp_Id", kCodeDash, L"stnp_Kod", L"stnp_Opis"});
}

int CB_FillWyksztalcenie(IDispatch* c, CFlgDataExchange& dx, int nId)
{
    return Plain(c, dx, nId, {L"SELECT wyk_Id, wyk_Kod, wyk_Opis FROM sl_Wyksztalcenie ORDER BY wyk_Kod", L"wyk_Id",
                              kCodeDash, L"wyk_Kod", L"wyk_Opis"});
}

int CB_FillKodSwiadczenia(IDispatch* c, CFlgDataExchange& dx, int nId)
{
    return Plain(c, dx, nId, {L"SELECT ksw_Id, ksw_Kod, ksw_Opis FROM sl_KodSwiadczenia ORDER BY ksw_Kod", L"ksw_Id",
                              kCodeDash, L"ksw_Kod", L"ksw_Opis"});
}

int CB_FillKodPrzyczynyWyrejestrowania(IDispatch* c, CFlgDataExchange& dx, int nId)
{
    return Plain(c, dx, nId,
                 {L"SELECT kpw_Id, kpw_Kod, kpw_Opis FROM sl_KodPrzyczynyWyrejestrowania ORDER BY kpw_Kod", L"kpw_Id",
                  kCodeDash, L"kpw_Kod", L"kpw_Opis"});
}

int CB_FillOddzialNFZ(IDispatch* c, CFlgDataExchange& dx, int nId)
{
    return Plain(c, dx, nId, {L"SELECT onfz_Id, onfz_Kod, onfz_Opis FROM sl_OddzialNFZ ORDER BY onfz_Kod", L"onfz_Id",
                              kCodeDash, L"onfz_Kod", L"onfz_Opis"});
}

int CB_FillTytulUbezpieczenia(IDispatch* c, CFlgDataExchange& dx, int nId)
{
    return Plain(c, dx, nId, {L"SELECT tu_Id, tu_Kod, tu_Opis FROM sl_TytulUbezpieczenia ORDER BY tu_Kod", L"tu_Id",
                              kCodeDash, L"tu_Kod", L"tu_Opis"});
}

int CB_FillTypIdentyfikatora(IDispatch* c, CFlgDataExchange& dx, int nId)
{
    return Plain(c, dx, nId, {L"SELECT tid_Id, tid_Kod, tid_Nazwa FROM sl_TypIdentyfikatora ORDER BY tid_Kod",
                              L"tid_Id", kCodeDash, L"tid_Kod", L"tid_Nazwa"});
}

int CB_FillPokrewienstwo(IDispatch* c, CFlgDataExchange& dx, int nId)
{
    return BrakThenRows(c, dx, nId, {L"SELECT pokr_Id, pokr_Kod, pokr_Opis FROM sl_Pokrewienstwo ORDER BY pokr_Kod",
                                     L"pokr_Id", kCodeDash, L"pokr_Kod", L"pokr_Opis"});
}

int CB_FillUS(IDispatch* c, CFlgDataExchange& dx, int nId)
{
    return Plain(c, dx, nId,
                 {L"SELECT is_Id, adr_Nazwa FROM is__Instytucja a INNER JOIN adr__Ewid b ON a.is_Id = b.adr_IdObiektu "
                  L"WHERE a.is_Rodzaj=1 AND b.adr_TypAdresu=5 ORDER BY adr_Nazwa",
                  L"is_Id", kOne, L"adr_Nazwa"});
}

int CB_FillInstytucje(IDispatchPtr spConnection, CFlgDataExchange& dx, int nId, int bBrak)
{
    return WithBrak(Box::Combo, spConnection, dx, nId, kInstytucje, bBrak);
}

int CB_FillPowodRozwiazania(IDispatch* c, CFlgDataExchange& dx, int nId)
{
    return Plain(c, dx, nId,
                 {L"SELECT DISTINCT ucp_PowodRozwiazania AS um_PowodRozwiazania FROM pl_UmowaCP WHERE "
                  L"ucp_PowodRozwiazania<>'' UNION SELECT DISTINCT up_PowodRozwiazania AS um_PowodRozwiazania FROM "
                  L"pl_UmowaOPrace WHERE up_PowodRozwiazania<>'' ORDER BY um_PowodRozwiazania ",
                  nullptr, kOne, L"um_PowodRozwiazania"});
}

int CB_FillBrevPrzycznaRozwiazaniaUmowy(IDispatch* c, CFlgDataExchange& dx, int nId, int bBrak)
{
    return BrevPrzyczyna(Box::Combo, c, dx, nId, bBrak);
}

int LB_FillBrevPrzycznaRozwiazaniaUmowy(IDispatch* c, CFlgDataExchange& dx, int nId, int bBrak)
{
    return BrevPrzyczyna(Box::List, c, dx, nId, bBrak);
}

int CB_FillZawod(IDispatch* c, CFlgDataExchange& dx, int nId)
{
    const SqlFiller f = {L"SELECT zw_Id, zw_Kod+' - '+zw_Opis AS zw_Nazwa FROM sl_Zawod ORDER BY zw_Kod", L"zw_Id", kOne,
                         L"zw_Nazwa"};
    _RecordsetPtr rs;
    if (!varnex::OpenDictionary(c, f.sql, rs))
        return 0;
    if (!varnex::FillRows(Box::Combo, dx, nId, rs, f))
        return 0;
    return varnex::Append(Box::Combo, dx, nId, g_szBrak, VNX_NO_VALUE);
}

int LB_FillSzablonyUmowOPrace(IDispatch* c, CFlgDataExchange& dx, int nId, LONG nRodzaj)
{
    const std::wstring sql = tqx::Format(
        L"select sup_Id, sup_Nazwa from sl_SzablonUmowyOPrace WHERE sup_Rodzaj = %ld ORDER BY sup_Nazwa", nRodzaj);
    return SqlFill(Box::List, c, dx, nId, {sql.c_str(), L"sup_Id", kOne, L"sup_Nazwa"}, nullptr, {});
}

int LB_FillSzablonyUmowCP(IDispatch* c, CFlgDataExchange& dx, int nId)
{
    return SqlFill(Box::List, c, dx, nId,
                   {L"select sucp_Id, sucp_Nazwa from sl_SzablonUmowyCP ORDER BY sucp_Nazwa", L"sucp_Id", kOne,
                    L"sucp_Nazwa"},
                   nullptr, {});
}

int CB_FillNazwaWzorcaHarmUCP(IDispatch* c, CFlgDataExchange& dx, int nId, int bBrak)
{
    return WithBrak(Box::Combo, c, dx, nId,
                    {L"SELECT hucp_Id, hucp_Nazwa FROM sl_HarmonogramUmowyCP ORDER BY hucp_Nazwa", L"hucp_Id", kOne,
                     L"hucp_Nazwa"},
                    bBrak);
}

void CB_FillOpisyAbsencji(IDispatch* c, CFlgDataExchange& dx, int nId)
{
    const SqlFiller f = {L"SELECT oa_Id, oa_Nazwa FROM sl_OpisAbsencji ORDER BY oa_Nazwa", L"oa_Id", kOne, L"oa_Nazwa"};
    _RecordsetPtr rs;
    if (varnex::OpenDictionary(c, f.sql, rs))
        varnex::FillRows(Box::Combo, dx, nId, rs, f, 0);
}

int CB_FillSkladnikiPlacowe(IDispatchPtr spConnection, CFlgDataExchange& dx, int nId)
{
    return Plain(spConnection, dx, nId,
                 {L"SELECT sp_Id, CASE WHEN sp_Aktywny>0 THEN sp_Nazwa ELSE '(nieaktywny) ' + sp_Nazwa END AS sp_Nazwa\n"
                  L"FROM plb_Skladnik ORDER BY sp_Aktywny DESC, sp_Nazwa ASC",
                  L"sp_Id", kOne, L"sp_Nazwa"});
}

int CB_FillAtrybutyDniGodzin(IDispatch* c, CFlgDataExchange& dx, int nId, int, int)
{
    return BrakThenRows(c, dx, nId,
                        {L"SELECT * FROM sl_BrevAtrybutGodzinDni ", L"agd_Id", "%1!ls!, %2!ls! %%", L"agd_Nazwa",
                         L"agd_Wspolczynnik"});
}

int CB_FillLataWyplat(IDispatch* c, CFlgDataExchange& dx, int nId, int bKarta)
{
    varnex::Reset(Box::Combo, dx, nId);
    _RecordsetPtr rs;
    if (!varnex::OpenDictionary(c,
                                bKarta ? L"SELECT DISTINCT DATA FROM vwBrevCRKartaWynagrodzenDaty ORDER BY DATA"
                                       : L"SELECT DISTINCT Year(lp_Data) FROM pl_ListaPlac ORDER BY Year(lp_Data)",
                                rs))
        return 0;
    try {
        if (rs->GetBOF() && rs->GetadoEOF())
            return 0;
        LONG last = VNX_NO_VALUE;
        FieldsPtr fields = rs->GetFields();
        while (!rs->GetadoEOF()) {
            const LONG year = varnex::VariantToInt(fields->GetItem(_variant_t(static_cast<LONG>(0)))->GetValue(), 0);
            char text[16];
            std::snprintf(text, sizeof text, "%d", year);
            varnex::Append(Box::Combo, dx, nId, text, year);
            last = year;
            rs->MoveNext();
        }
        DLX_CBIdent(dx, nId, last);
        return 1;
    } catch (const _com_error&) {
        return 0;
    }
}
