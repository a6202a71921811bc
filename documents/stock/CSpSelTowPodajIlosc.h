// spSel_TowPodajIlosc: the stock of a goods item in a warehouse on a date,
// leaving out what the given position holds (inputs TowId, MagId, PozId,
// Data; outputs Ilosc, IloscRez, IloscDysp).
#pragma once

#include "documents/stock/CSpCmd.h"

class DOKUMENT_API CSpSelTowPodajIlosc : public CSpCmd4In {
public:
    void Init(const _ConnectionPtr& spConn);
    // Runs the procedure and copies the quantity, the reserved and the
    // disposed quantity into the three outputs; on a failure they are left
    // as they were.
    void Exec(const _variant_t& vTowId, const _variant_t& vMagId, const _variant_t& vPozId, const _variant_t& vData,
              _variant_t& vIlosc, _variant_t& vIloscRez, _variant_t& vIloscDysp);
};
