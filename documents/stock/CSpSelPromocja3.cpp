// The promotional-discount procedure (see CSpSelPromocja3.h).
#include "documents/stock/CSpSelPromocja3.h"

void CSpSelPromocja3::Init(const _ConnectionPtr& spConn)
{
    Prepare(spConn, L"spSel_Promocja3");
    AddParameter(L"TowId", adInteger, adParamInput, 4);
    AddParameter(L"KhId", adInteger, adParamInput, 4);
    AddParameter(L"CenyPoziom", adInteger, adParamInput, 4);
    AddParameter(L"Data", adDBTimeStamp, adParamInput, 16);
    AddParameter(L"Rabat", adCurrency, adParamOutput, 8);
}
