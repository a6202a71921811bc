#include "controls/fillers/TradeFillers.h"

#include <string>

#include "controls/base/SqlOk.h"
#include "controls/exchange/ExchangeSupport.h"
#include "controls/exchange/ListFill.h"
#include "controls/fillers/FillerSupport.h"
#include "controls/fillers/TradeLists.h"
#include "platform/base/SysInfo.h"
#include "platform/base/WinFormat.h"
#include "platform/com/ComError.h"

using varnex::Box;
using varnex::SqlFiller;

namespace {

const char kOne[] = "%1!ls!";

// Fill, then the extras inserted on top in order; 1 once the query opened.
int ResultOne(Box box, IDispatch* c, CFlgDataExchange& dx, int nId, const SqlFiller& f,
              std::initializer_list<std::pair<const char*, LONG>> extras)
{
    _RecordsetPtr rs;
    if (!varnex::OpenDictionary(c, f.sql, rs))
        return 0;
    varnex::FillRows(box, dx, nId, rs, f);
    for (const auto& e : extras)
        if (e.first)
            varnex::InsertTop(box, dx, nId, e.first, e.second);
    return 1;
}

// Fill, then the extras; the last insertion's result, or the fill's when none.
int InsertElseFill(Box box, IDispatch* c, CFlgDataExchange& dx, int nId, const SqlFiller& f,
                   std::initializer_list<std::pair<const char*, LONG>> extras)
{
    int last = -1;
    const int filled = varnex::SqlFill(box, c, dx, nId, f, &last, extras);
    if (!filled && last == -1)
        return filled;
    return last == -1 ? filled : last;
}

std::pair<const char*, LONG> Extra(int bOn, const char* text, LONG data) { return {bOn ? text : nullptr, data}; }

const SqlFiller kWojewodztwo = {L"SELECT woj_Id, woj_Nazwa FROM sl_Wojewodztwo ORDER BY woj_Nazwa", L"woj_Id", kOne,
                                L"woj_Nazwa"};
const SqlFiller kMiasto = {L"SELECT DISTINCT adr_Miejscowosc FROM adr__Ewid WHERE LEN(adr_Miejscowosc)>0 ORDER BY "
                           L"adr_Miejscowosc",
                           nullptr, kOne, L"adr_Miejscowosc"};
const SqlFiller kGrupaTowaru = {L"select grt_Id, grt_Nazwa from sl_GrupaTw order by grt_Nazwa", L"grt_Id", kOne,
                                L"grt_Nazwa"};
const SqlFiller kGrupaKontrahenta = {L"select grk_Id, grk_Nazwa from sl_GrupaKh order by grk_Nazwa", L"grk_Id", kOne,
                                     L"grk_Nazwa"};

SqlFiller Panstwo(int bUE)
{
    return {bUE ? L"SELECT pa_Id,pa_Nazwa FROM sl_Panstwo WHERE pa_CzlonekUE = 1 AND pa_KodPanstwaUE <> 'PL' ORDER BY "
                  L"pa_Nazwa "
                : L"SELECT pa_Id, pa_Nazwa FROM sl_Panstwo ORDER BY pa_Nazwa",
            L"pa_Id", kOne, L"pa_Nazwa"};
}

const char* FormaTemplate(LONG nTyp) { return nTyp == 0 ? "%1!ls! (%2!ld! dni)" : kOne; }

std::wstring FormyQuery(LONG nTyp)
{
    return tqx::Format(L"select fp_Id, fp_Nazwa, fp_Termin from sl_FormaPlatnosci where fp_Typ = %ld order by fp_Termin",
                       nTyp);
}

int Formy(Box box, IDispatch* c, CFlgDataExchange& dx, int nId, LONG nTyp, int bNieokreslony)
{
    const std::wstring sql = FormyQuery(nTyp);
    return InsertElseFill(box, c, dx, nId, {sql.c_str(), L"fp_Id", FormaTemplate(nTyp), L"fp_Nazwa", L"fp_Termin"},
                          {Extra(nTyp == 0 && bNieokreslony, g_szNieokreslony, VNX_NO_VALUE)});
}

int FormyCache(Box box, IFlgInstancePtr spInstance, CFlgDataExchange& dx, int nId, LONG nTyp, int bNieokreslony)
{
    if (!spInstance)
        _com_issue_error(E_POINTER);
    IDispatch* pParam = nullptr;
    HRESULT hr = spInstance->GetParam(158, &pParam);
    if (FAILED(hr))
        _com_issue_error(hr);
    IDispatchPtr spParam(pParam, false);
    if (!spParam)
        _com_issue_error(E_POINTER);
    _RecordsetPtr rs;
    hr = spParam->QueryInterface(__uuidof(_Recordset), reinterpret_cast<void**>(&rs));
    if (FAILED(hr) || !rs)
        _com_issue_error(FAILED(hr) ? hr : E_NOINTERFACE);
    if (!(rs->GetBOF() && rs->GetadoEOF()))
        rs->MoveFirst();
    rs->PutFilter(_variant_t(tqx::Format(L"fp_Typ = %ld", nTyp).c_str()));
    const SqlFiller f = {nullptr, L"fp_Id", FormaTemplate(nTyp), L"fp_Nazwa", nTyp == 0 ? L"fp_Termin" : nullptr};
    const int filled = varnex::FillRows(box, dx, nId, rs, f);
    if (nTyp == 0 && bNieokreslony)
        return varnex::InsertTop(box, dx, nId, g_szNieokreslony, VNX_NO_VALUE);
    return filled;
}

_ConnectionPtr AsConnection(IDispatch* c)
{
    _ConnectionPtr conn;
    if (c && FAILED(c->QueryInterface(__uuidof(_Connection), reinterpret_cast<void**>(&conn))))
        conn = nullptr;
    return conn;
}

int ConnectionFill(Box box, IDispatch* c, CFlgDataExchange& dx, int nId, const wchar_t* source, const wchar_t* id,
                   const wchar_t* col)
{
    _ConnectionPtr conn = AsConnection(c);
    if (!conn)
        return 0;
    return box == Box::Combo ? CB_Fill(dx, nId, conn, source, id, kOne, col, nullptr, nullptr, nullptr, nullptr)
                             : LB_Fill(dx, nId, conn, source, id, kOne, col, nullptr, nullptr, nullptr, nullptr);
}

int CenyKartotekowe(Box box, IDispatch* c, CFlgDataExchange& dx, int nId, int bReset)
{
    _RecordsetPtr rs;
    if (!varnex::OpenDictionary(c,
                                L"select twp_NazwaCeny1, twp_NazwaCeny2, twp_NazwaCeny3, twp_NazwaCeny4, twp_NazwaCeny5,\n"
                                L"twp_NazwaCeny6, twp_NazwaCeny7, twp_NazwaCeny8, twp_NazwaCeny9, twp_NazwaCeny10,\n"
                                L"twp_WalutaCeny1, twp_WalutaCeny2, twp_WalutaCeny3, twp_WalutaCeny4, twp_WalutaCeny5, "
                                L"twp_WalutaCeny6, twp_WalutaCeny7, twp_WalutaCeny8,\n"
                                L"twp_WalutaCeny9, twp_WalutaCeny10 from tw_Parametr",
                                rs))
        return 0;
    try {
        if (bReset)
            varnex::Reset(box, dx, nId);
        if (rs->GetBOF() && rs->GetadoEOF())
            return 1;
        FieldsPtr fields = rs->GetFields();
        const LONG half = fields->GetCount() / 2;
        for (LONG i = 0; i < half; ++i) {
            const _variant_t name = fields->GetItem(_variant_t(i))->GetValue();
            const CStringA text = varnex::VariantText(name);
            if (text.IsEmpty())
                continue;
            CStringA currency = varnex::VariantText(fields->GetItem(_variant_t(i + 10))->GetValue());
            currency.Trim();
            CStringA item;
            item.Format("%s [%s]", text.GetString(), currency.GetString());
            varnex::Append(box, dx, nId, item.GetString(), i + 1);
        }
        return 1;
    } catch (const _com_error&) {
        return 0;
    }
}

// The fiscal devices of a type configured for this workstation or the network.
int FiscalDevices(IDispatch* c, CFlgDataExchange& dx, int nId, int nType, const _variant_t* pCurrent)
{
    char name[16] = {};
    DWORD size = 16;
    GetComputerNameA(name, &size);
    name[15] = 0;
    const CStringW computer = DoubleQuoteStringW(varnex::Wide(name).c_str());
    std::wstring sql;
    if (pCurrent) {
        const LONG current = varnex::VariantToInt(*pCurrent, 0);
        sql = tqx::Format(L"select k.uko_id, k.uko_nazwa, k.uko_Komputer from uf_sterownik s\n"
                          L"join uf_Urzadzenie u on s.ust_id = u.uur_idsterownik\n"
                          L"join uf_konfiguracja k on u.uur_id = uko_idurzadzenie\n"
                          L"where (k.uko_usunieta != 1 or k.uko_Id = %ld) and s.ust_typ = %d\n"
                          L"and ( ust_Stanowisko='%ls' or uko_Siec=1)",
                          current, nType, computer.GetString());
    } else {
        sql = tqx::Format(L"select k.uko_id, k.uko_nazwa, k.uko_Komputer from uf_sterownik s\n"
                          L"join uf_Urzadzenie u on s.ust_id = u.uur_idsterownik\n"
                          L"join uf_konfiguracja k on u.uur_id = uko_idurzadzenie\n"
                          L"where k.uko_usunieta != 1 and s.ust_typ = %d\n"
                          L"and ( ust_Stanowisko='%ls' or uko_Siec=1)",
                          nType, computer.GetString());
    }
    try {
        _RecordsetPtr rs;
        if (!varnex::OpenDictionary(c, sql.c_str(), rs))
            return 0;
        if (pCurrent && rs->GetBOF() && rs->GetadoEOF())
            return 0;
        return CB_Fill(dx, nId, rs, L"uko_id", "%1!ls! (%2!ls!)", L"uko_Nazwa", L"uko_Komputer", nullptr, nullptr,
                       nullptr, 1);
    } catch (const _com_error&) {
        return 0;
    }
}

} // namespace

int CB_FillWojewodztwo(IDispatch* c, CFlgDataExchange& dx, int nId, int bBrak, int bDowolne)
{
    return ResultOne(Box::Combo, c, dx, nId, kWojewodztwo,
                     {Extra(bBrak, g_szBrak, VNX_NO_VALUE), Extra(bDowolne, g_szDowolne, VNX_ANY_VALUE)});
}

int LB_FillWojewodztwo(IDispatch* c, CFlgDataExchange& dx, int nId, int bBrak, int bDowolne)
{
    return ResultOne(Box::List, c, dx, nId, kWojewodztwo,
                     {Extra(bBrak, g_szBrak, VNX_NO_VALUE), Extra(bDowolne, g_szDowolne, VNX_ANY_VALUE)});
}

int CB_FillPanstwo(IDispatch* c, CFlgDataExchange& dx, int nId, int bBrak, int bDowolne, int bUE)
{
    return ResultOne(Box::Combo, c, dx, nId, Panstwo(bUE),
                     {Extra(bBrak, g_szBrak, VNX_NO_VALUE), Extra(bDowolne, g_szDowolne, VNX_ANY_VALUE)});
}

int LB_FillPanstwo(IDispatch* c, CFlgDataExchange& dx, int nId, int bBrak, int bDowolne, int bUE)
{
    return ResultOne(Box::List, c, dx, nId, Panstwo(bUE),
                     {Extra(bBrak, g_szBrak, VNX_NO_VALUE), Extra(bDowolne, g_szDowolne, VNX_ANY_VALUE)});
}

int CB_FillMiasto(IDispatch* c, CFlgDataExchange& dx, int nId, int bBrak, int bDowolna)
{
    return ResultOne(Box::Combo, c, dx, nId, kMiasto,
                     {Extra(bBrak, g_szBrak, VNX_NO_VALUE), Extra(bDowolna, g_szDowolna, VNX_ANY_VALUE)});
}

int LB_FillMiasto(IDispatch* c, CFlgDataExchange& dx, int nId, int bBrak, int bDowolna)
{
    return ResultOne(Box::List, c, dx, nId, kMiasto,
                     {Extra(bBrak, g_szBrak, VNX_NO_VALUE), Extra(bDowolna, g_szDowolna, VNX_ANY_VALUE)});
}

int CB_FillGrupaTowaru(IDispatch* c, CFlgDataExchange& dx, int nId, int bBrak, int bDowolna)
{
    return InsertElseFill(Box::Combo, c, dx, nId, kGrupaTowaru,
                          {Extra(bBrak, g_szBrak, VNX_NO_VALUE), Extra(bDowolna, g_szDowolna, VNX_ANY_VALUE)});
}

int LB_FillGrupaTowaru(IDispatch* c, CFlgDataExchange& dx, int nId, int bBrak, int bDowolna)
{
    return InsertElseFill(Box::List, c, dx, nId, kGrupaTowaru,
                          {Extra(bBrak, g_szBrak, VNX_NO_VALUE), Extra(bDowolna, g_szDowolna, VNX_ANY_VALUE)});
}

int CB_FillGrupaTowaru4Promocja(IDispatch* c, CFlgDataExchange& dx, int nId, int bDowolna)
{
    return InsertElseFill(Box::Combo, c, dx, nId, kGrupaTowaru, {Extra(bDowolna, g_szDowolna, VNX_NO_VALUE)});
}

int CB_FillGrupaKontrahenta(IDispatch* c, CFlgDataExchange& dx, int nId, int bBrak, int bDowolna)
{
    return InsertElseFill(Box::Combo, c, dx, nId, kGrupaKontrahenta,
                          {Extra(bBrak, g_szBrak, VNX_NO_VALUE), Extra(bDowolna, g_szDowolna, VNX_ANY_VALUE)});
}

int LB_FillGrupaKontrahenta(IDispatch* c, CFlgDataExchange& dx, int nId, int bBrak, int bDowolna)
{
    return InsertElseFill(Box::List, c, dx, nId, kGrupaKontrahenta,
                          {Extra(bBrak, g_szBrak, VNX_NO_VALUE), Extra(bDowolna, g_szDowolna, VNX_ANY_VALUE)});
}

int CB_FillGrupaKontrahenta4Promocja(IDispatch* c, CFlgDataExchange& dx, int nId, int bDowolna)
{
    return InsertElseFill(Box::Combo, c, dx, nId, kGrupaKontrahenta, {Extra(bDowolna, g_szDowolna, VNX_NO_VALUE)});
}

int CB_FillModelTowaru(IDispatch* c, CFlgDataExchange& dx, int nId, int bBrak)
{
    return InsertElseFill(Box::Combo, c, dx, nId,
                          {L"select mdt_Id, mdt_Nazwa from sl_ModelTw order by mdt_Nazwa", L"mdt_Id", kOne, L"mdt_Nazwa"},
                          {Extra(bBrak, g_szBrak, VNX_NO_VALUE)});
}

int CB_FillWlasciwoscTowaru(IDispatch* c, CFlgDataExchange& dx, int nId, int bBrak)
{
    return InsertElseFill(
        Box::Combo, c, dx, nId,
        {L"select wct_Id, wct_Nazwa from sl_WlasciwCechTw order by wct_Nazwa", L"wct_Id", kOne, L"wct_Nazwa"},
        {Extra(bBrak, g_szBrak, VNX_NO_VALUE)});
}

int CB_FillFormyPlatnosci(IDispatch* c, CFlgDataExchange& dx, int nId, LONG nTyp) { return Formy(Box::Combo, c, dx, nId, nTyp, 0); }
int LB_FillFormyPlatnosci(IDispatch* c, CFlgDataExchange& dx, int nId, LONG nTyp) { return Formy(Box::List, c, dx, nId, nTyp, 0); }

int CB_FillFormyPlatnosci2(IDispatch* c, CFlgDataExchange& dx, int nId, LONG nTyp, int bNieokreslony)
{
    return Formy(Box::Combo, c, dx, nId, nTyp, bNieokreslony);
}

int LB_FillFormyPlatnosci2(IDispatch* c, CFlgDataExchange& dx, int nId, LONG nTyp, int bNieokreslony)
{
    return Formy(Box::List, c, dx, nId, nTyp, bNieokreslony);
}

int CB_FillFormyPlatnosciCache(IFlgInstancePtr spInstance, CFlgDataExchange& dx, int nId, LONG nTyp, int bNieokreslony)
{
    return FormyCache(Box::Combo, spInstance, dx, nId, nTyp, bNieokreslony);
}

int LB_FillFormyPlatnosciCache(IFlgInstancePtr spInstance, CFlgDataExchange& dx, int nId, LONG nTyp, int bNieokreslony)
{
    return FormyCache(Box::List, spInstance, dx, nId, nTyp, bNieokreslony);
}

int CB_FillKodRodzajuTransakcji(IDispatch* c, CFlgDataExchange& dx, UINT nId)
{
    return varnex::SqlFill(Box::Combo, c, dx, static_cast<int>(nId),
                           {L"SELECT krt_Kod, krt_Nazwa FROM sl_KodRodzajuTransakcji WHERE krt_Aktywny=1", L"krt_Kod",
                            "%1!ld! - %2!ls!", L"krt_Kod", L"krt_Nazwa"},
                           nullptr, {});
}

int CB_FillKrajPochodzenia(IDispatch* c, CFlgDataExchange& dx, int nId, int bBrak)
{
    return ResultOne(Box::Combo, c, dx, nId,
                     {L"SELECT krp_Id, krp_Kod, krp_Nazwa FROM sl_KrajPochodzenia ORDER BY krp_Nazwa", L"krp_Id",
                      "%1!ls! - %2!ls!", L"krp_Kod", L"krp_Nazwa"},
                     {Extra(bBrak, g_szBrak, VNX_NO_VALUE)});
}

int CB_FillFundPromocji(IDispatch* c, CFlgDataExchange& dx, int nId)
{
    return varnex::SqlFill(Box::Combo, c, dx, nId,
                           {L"SELECT is_Id, adr_Nazwa FROM is__Instytucja INNER JOIN adr__Ewid ON  is_Id = adr_IdObiektu "
                            L"WHERE is_Rodzaj = 3 AND is_FunduszPromocji = 1 AND adr_TypAdresu = 5 ORDER BY adr_Nazwa",
                            L"is_Id", kOne, L"adr_Nazwa"},
                           nullptr, {});
}

int CB_FillUrzadCelny(IDispatch* c, CFlgDataExchange& dx, int nId)
{
    return varnex::SqlFill(Box::Combo, c, dx, nId,
                           {L"SELECT suc_Id, suc_Kod, suc_Opis FROM sl_UrzadCelny ORDER BY suc_Opis", L"suc_Id",
                            "%1!ls! - %2!ls!", L"suc_Kod", L"suc_Opis"},
                           nullptr, {});
}

int CB_FillZwolnieniaZAkcyzy(IDispatchPtr spConnection, CFlgDataExchange& dx, int nId, LONG nIdAkc)
{
    const std::wstring sql = tqx::Format(
        L"SELECT akc_Id, akc_Nazwa FROM sl_ZwolnienieZAkcyzy WHERE akc_CzyWidoczna = 1 OR akc_Id = %ld", nIdAkc);
    return varnex::SqlFill(Box::Combo, spConnection, dx, nId, {sql.c_str(), L"akc_Id", kOne, L"akc_Nazwa"}, nullptr,
                           {});
}

int CB_FillStawkiVAT(IDispatch* c, CFlgDataExchange& dx, UINT nId)
{
    return ConnectionFill(Box::Combo, c, dx, static_cast<int>(nId),
                          L"SELECT vat_Id, vat_Nazwa FROM sl_StawkaVAT WHERE vat_CzyWidoczna = 1 ORDER BY vat_Pozycja",
                          L"vat_Id", L"vat_Nazwa");
}

int CB_FillWalutaBank(IDispatch* c, CFlgDataExchange& dx, UINT nId)
{
    return ConnectionFill(Box::Combo, c, dx, static_cast<int>(nId), L"sl_WalutaBank", L"wbn_Id", L"wbn_Nazwa");
}

int LB_FillWalutaBank(IDispatch* c, CFlgDataExchange& dx, UINT nId, int bDowolny)
{
    if (!ConnectionFill(Box::List, c, dx, static_cast<int>(nId), L"sl_WalutaBank", L"wbn_Id", L"wbn_Nazwa"))
        return 0;
    if (bDowolny)
        varnex::InsertTop(Box::List, dx, static_cast<int>(nId), g_szDowolny, VNX_ANY_VALUE);
    return 1;
}

int CB_FillCenyKartotekowe(IDispatch* c, CFlgDataExchange& dx, int nId, int bReset)
{
    return CenyKartotekowe(Box::Combo, c, dx, nId, bReset);
}

int LB_FillCenyKartotekowe(IDispatch* c, CFlgDataExchange& dx, int nId, int bReset)
{
    return CenyKartotekowe(Box::List, c, dx, nId, bReset);
}

int CB_FillPoziomyCen(IDispatch* c, CFlgDataExchange& dx, int nId)
{
    try {
        _RecordsetPtr rs;
        if (FAILED(OpenRS(c, rs,
                          L"SELECT twp_NazwaCeny1, twp_NazwaCeny2, twp_NazwaCeny3, twp_NazwaCeny4, twp_NazwaCeny5, "
                          L"twp_NazwaCeny6, twp_NazwaCeny7, twp_NazwaCeny8, twp_NazwaCeny9, twp_NazwaCeny10 FROM "
                          L"tw_Parametr",
                          adOpenStatic, adLockReadOnly)))
            return 0;
        if (!(rs->GetBOF() && rs->GetadoEOF())) {
            FieldsPtr fields = rs->GetFields();
            for (LONG n = 1; n <= 10; ++n) {
                const _variant_t v = fields->GetItem(_variant_t(tqx::Format(L"twp_NazwaCeny%ld", n).c_str()))->GetValue();
                if (v.vt != VT_BSTR)
                    continue;
                CStringA name = varnex::Narrow(v.bstrVal);
                name.Trim();
                if (!name.IsEmpty())
                    varnex::Append(Box::Combo, dx, nId, name.GetString(), n);
            }
        }
        rs->Close();
    } catch (const _com_error&) {
        return 0;
    }
    varnex::Append(Box::Combo, dx, nId, g_szBrak, VNX_NO_VALUE);
    return 1;
}

int CB_FillCenyDoWydruku(IDispatch* c, CFlgDataExchange& dx, int nId, int bKartotekowe)
{
    varnex::Append(Box::Combo, dx, nId, "Oryginalna na dokumencie", VNX_NO_VALUE);
    if (bKartotekowe)
        CB_FillCenyKartotekowe(c, dx, nId, 0);
    CB_FillCenyDynamiczne(dx, nId, 0);
    return 1;
}

int CB_FillDrukarkiFiskalne(IDispatch* c, CFlgDataExchange& dx, int nId) { return FiscalDevices(c, dx, nId, 2, nullptr); }

int CB_FillKasyFiskalne(IDispatch* c, CFlgDataExchange& dx, int nId, const _variant_t& vCurrent)
{
    return FiscalDevices(c, dx, nId, 1, &vCurrent);
}
