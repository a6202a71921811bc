// The stock procedure of a goods item (see CSpSelTowPodajIlosc.h).
#include "documents/stock/CSpSelTowPodajIlosc.h"

void CSpSelTowPodajIlosc::Init(const _ConnectionPtr& spConn)
{
    Prepare(spConn, L"spSel_TowPodajIlosc");
    AddParameter(L"TowId", adInteger, adParamInput, 4);
    AddParameter(L"MagId", adInteger, adParamInput, 4);
    AddParameter(L"PozId", adInteger, adParamInput, 4);
    AddParameter(L"Data", adDBTimeStamp, adParamInput, 16);
    AddParameter(L"Ilosc", adCurrency, adParamOutput, 8);
    AddParameter(L"IloscRez", adCurrency, adParamOutput, 8);
    AddParameter(L"IloscDysp", adCurrency, adParamOutput, 8);
}

void CSpSelTowPodajIlosc::Exec(const _variant_t& vTowId, const _variant_t& vMagId, const _variant_t& vPozId,
                               const _variant_t& vData, _variant_t& vIlosc, _variant_t& vIloscRez,
                               _variant_t& vIloscDysp)
{
    _variant_t ilosc = CSpCmd4In::Exec(vTowId, vMagId, vPozId, vData);
    _variant_t rez = GetOutput(5);
    _variant_t dysp = GetOutput(6);
    vIlosc = ilosc;
    vIloscRez = rez;
    vIloscDysp = dysp;
}
