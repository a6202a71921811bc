#include "controls/tools/Uepik.h"

#include <cwchar>
#include <strings.h>
#include <string>

#include "controls/base/CRtInstance.h"
#include "controls/base/RunningObject.h"

const CLSID CLSID_AnalitykaGenerator = tqx::GuidFromLiteral("1C40726B-E643-49E7-BD49-2523343B352D");

namespace {

// Columns that only full accounting shows.
const char* const g_kolumnyKsiegowe[] = {
    "CASE WHEN dko_Konto IS NULL THEN 0 ELSE 1 END AS nzf_Powiazanie",
    "CASE WHEN dko_Konto IS NULL THEN 0 ELSE 1 END AS Powiazanie",
    "dko_Konto",
    "dkr_NrPelny",
    "ANALITYKA_D",
    "ANALITYKA_O",
    "ANALITYKA",
    "ANALITYKA_WSPOLNA",
    "Strona",
    "pw_NrAnalityka",
    "poj_NrAnalityka",
    "st_NrAnalityka",
    "is_NrAnalityka",
    "sto_Import",
    "nzk_Import",
    "nzf_Import",
    "STATUS_KSIEGOWY",
    "nzf_Powiazanie",
    "WartoscRD",
    "WartoscRU",
};

const wchar_t g_uprawnieniaPelne[] =
    L"1230,1251,2242,5060,5163,5164,5065,5064,5068,5070,5102,5008,5021,5022,5023,5165,5024,5025,5026,5027,5166,"
    L"5031,5032,5033,5041,5042,5043,5044,5045,5061,5062,5046,5047,5067,5069,5081,5063,5075,5082,5083,5084,5091,"
    L"5112,5066,5092,5093,5094,5095,5101,5111,5113,5114,5115,5116,5161,5162";
const wchar_t g_uprawnieniaUepik[] = L"5197, 5198, 5199, 5200, 5201, 5202, 5203, 5204";

const wchar_t g_dozwoloneZnaki[] = L"1234567890QWERTYUIOPASDFGHJKLZXCVBNM";

// Runs one statement without records; a failure comes back as its HRESULT.
HRESULT Wykonaj(const _ConnectionPtr& spConn, const std::wstring& sql)
{
    try {
        if (!spConn)
            return E_POINTER;
        spConn->Execute(_bstr_t(sql.c_str()), nullptr, adCmdText | adExecuteNoRecords);
    } catch (const _com_error& e) {
        return e.Error();
    }
    return S_OK;
}

} // namespace

bool CzyJestUepik(IFlgInstance* pInstance)
{
    IFlgInstancePtr spInstance = pInstance ? IFlgInstancePtr(pInstance) : CRtInstance::GetInstance();
    if (!spInstance)
        return false;
    IKorvidPtr spKorvid;
    HRESULT hr = spInstance->QueryInterface(__uuidof(IKorvid), reinterpret_cast<void**>(&spKorvid));
    if (hr == E_NOINTERFACE)
        return false;
    if (FAILED(hr))
        _com_issue_error(hr);
    if (!spKorvid)
        return false;
    LONG nTyp = 0;
    return SUCCEEDED(spKorvid->TypKsiegowosciRew(&nTyp)) && nTyp == TYP_KSIEGOWOSCI_UEPIK;
}

void UkryjKolumnyDlaUepika(CTavColInfo* pKolumny, int nKolumn)
{
    UkryjKolumnyDlaUepika(pKolumny, nKolumn, g_kolumnyKsiegowe,
                          static_cast<int>(sizeof(g_kolumnyKsiegowe) / sizeof(g_kolumnyKsiegowe[0])));
}

void UkryjKolumnyDlaUepika(CTavColInfo* pKolumny, int nKolumn, const char* const* ppszKlucze, int nKluczy)
{
    if (!pKolumny || !ppszKlucze || !CzyJestUepik())
        return;
    for (int k = 0; k < nKluczy; ++k) {
        if (!ppszKlucze[k])
            continue;
        for (int i = 0; i < nKolumn; ++i) {
            if (pKolumny[i].pszKlucz && strcasecmp(pKolumny[i].pszKlucz, ppszKlucze[k]) == 0) {
                pKolumny[i].bDozwolona = 0;
                pKolumny[i].bWidoczna = 0;
                break;
            }
        }
    }
}

HRESULT UepikRenamePermissions(_ConnectionPtr spConn, LONG nTypKsiegowosci)
{
    const bool bUepik = nTypKsiegowosci == TYP_KSIEGOWOSCI_UEPIK;
    const std::wstring czynnosc = bUepik ? L"Księguj / Odksięguj" : L"Dekretuj / Wycofaj dekretację";
    const std::wstring schematy = bUepik ? L"Schematy importu" : L"Schematy importu i dekretacji";
    const std::pair<LONG, std::wstring> nazwy[] = {
        {5071, L"Ewidencja VAT sprzedaży - " + czynnosc},
        {5073, L"Ewidencja VAT zakupu - " + czynnosc},
        {8040, L"Faktury wewnętrzne podatku należnego - " + czynnosc},
        {8041, L"Faktury wewnętrzne podatku naliczonego - " + czynnosc},
        {8042, L"Korekty faktury wewnętrznej podatku należnego - " + czynnosc},
        {8043, L"Korekty faktury wewnętrznej podatku naliczonego - " + czynnosc},
        {3107, L"Wspólnicy - " + czynnosc},
        {5131, schematy + L" - URUCHOM MODUŁ"},
        {5132, schematy + L" - Dodaj"},
        {5133, schematy + L" - Popraw"},
        {5134, schematy + L" - Usuń"},
        {5135, schematy + L" - Drukuj"},
        {5136, schematy + L" - Aktywuj / deaktywuj"},
    };
    HRESULT hr = S_OK;
    for (const auto& [nId, nazwa] : nazwy) {
        hr = Wykonaj(spConn, L"UPDATE pd_Uprawnienie SET upr_Nazwa = '" + nazwa + L"' WHERE upr_Id = " +
                                 std::to_wstring(nId));
        if (FAILED(hr))
            break;
    }
    spConn = nullptr;
    return hr;
}

HRESULT UepikHidePermissions(_ConnectionPtr spConn, LONG nTypKsiegowosci)
{
    const bool bUepik = nTypKsiegowosci == TYP_KSIEGOWOSCI_UEPIK;
    const wchar_t* pszUkryj = bUepik ? g_uprawnieniaPelne : g_uprawnieniaUepik;
    const wchar_t* pszPokaz = bUepik ? g_uprawnieniaUepik : g_uprawnieniaPelne;
    HRESULT hr = Wykonaj(spConn, std::wstring(L"UPDATE pd_Uprawnienie SET upr_Program = upr_Program & (~8) "
                                              L"WHERE upr_Id IN (") +
                                     pszUkryj + L")");
    if (SUCCEEDED(hr))
        hr = Wykonaj(spConn, std::wstring(L"UPDATE pd_Uprawnienie SET upr_Program = upr_Program | 8 WHERE upr_Id IN (") +
                                 pszPokaz + L")");
    spConn = nullptr;
    return hr;
}

HRESULT UzupelenijAnalityke(LONG nRodzajObiektu, _bstr_t& bstrAnalityka)
{
    IAnalitykaGenerator* p = nullptr;
    HRESULT hr = varnex::CreateRunningObject(CLSID_AnalitykaGenerator, __uuidof(IAnalitykaGenerator),
                                             reinterpret_cast<void**>(&p));
    if (FAILED(hr))
        return hr;
    if (!p)
        return E_NOINTERFACE;
    IAnalitykaGeneratorPtr spGenerator(p, false);
    _bstr_t bstrBiezacy = bstrAnalityka.length() ? bstrAnalityka : _bstr_t(L"");
    BSTR bstrWynik = nullptr;
    hr = spGenerator->Uzupelnij(nRodzajObiektu, bstrBiezacy, &bstrWynik);
    if (FAILED(hr)) {
        SysFreeString(bstrWynik);
        return hr;
    }
    bstrAnalityka = _bstr_t(bstrWynik, false);
    return S_OK;
}

HRESULT UzupelnijAnalityke(LONG nRodzajObiektu, _RecordsetPtr spRs, const wchar_t* pszPole)
{
    HRESULT hr = S_OK;
    try {
        FieldPtr spField = spRs->GetFields()->GetItem(_variant_t(pszPole));
        _variant_t vWartosc = spField->GetValue();
        _bstr_t bstrAnalityka(L"");
        if (vWartosc.vt == VT_BSTR)
            bstrAnalityka = vWartosc.bstrVal;
        hr = UzupelenijAnalityke(nRodzajObiektu, bstrAnalityka);
        if (SUCCEEDED(hr))
            spField->PutValue(_variant_t(bstrAnalityka));
    } catch (const _com_error& e) {
        hr = e.Error();
    }
    spRs = nullptr;
    return hr;
}

int Analityka_SprawdzDopuszczalneZnaki(const wchar_t* pszTekst)
{
    if (!pszTekst)
        return 1;
    for (const wchar_t* p = pszTekst; *p; ++p) {
        if (!std::wcschr(g_dozwoloneZnaki, *p))
            return 0;
    }
    return 1;
}
