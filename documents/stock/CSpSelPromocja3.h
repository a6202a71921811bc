// spSel_Promocja3: the promotional discount of a goods item for a contractor
// at a price level on a date (inputs TowId, KhId, CenyPoziom, Data; output
// Rabat). Exec answers the discount.
#pragma once

#include "documents/stock/CSpCmd.h"

class DOKUMENT_API CSpSelPromocja3 : public CSpCmd4In {
public:
    void Init(const _ConnectionPtr& spConn);
};
