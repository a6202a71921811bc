// The unit-factor procedure (see CSpSelTowPrzelicznik.h).
#include "documents/stock/CSpSelTowPrzelicznik.h"

void CSpSelTowPrzelicznik::Init(const _ConnectionPtr& spConn)
{
    Prepare(spConn, L"spSel_TowPodajJmPrzelicznik");
    AddParameter(L"TowId", adInteger, adParamInput, 4);
    AddParameter(L"Jm", adVarChar, adParamInput, 20);
    AddParameter(L"Przelicznik", adCurrency, adParamOutput, 8);
}

_variant_t CSpSelTowPrzelicznik::Exec(const _variant_t& vTowId, const _variant_t& vJm)
{
    Run({&vTowId, &vJm});
    return GetOutput(2);
}
