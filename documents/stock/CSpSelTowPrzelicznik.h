// spSel_TowPodajJmPrzelicznik: how many base units of a goods item one unit
// of measure holds (inputs TowId, Jm; output Przelicznik). Exec answers the
// factor as the procedure gives it.
#pragma once

#include "documents/stock/CSpCmd.h"

class DOKUMENT_API CSpSelTowPrzelicznik : public CSpCmd {
public:
    void Init(const _ConnectionPtr& spConn);
    _variant_t Exec(const _variant_t& vTowId, const _variant_t& vJm);
};
