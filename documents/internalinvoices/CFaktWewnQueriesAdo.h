// The internal-invoice engine's database queries over an ADO connection (see
// CFaktWewnQueries.h). Commands are prepared for each call.
#pragma once

#include "documents/internalinvoices/CFaktWewnQueries.h"

class DOKUMENT_API CFaktWewnQueriesAdo : public CFaktWewnQueries {
public:
    explicit CFaktWewnQueriesAdo(const _ConnectionPtr& spConn);

    _RecordsetPtr Open(const wchar_t* pszSql) override;
    _variant_t OutputValue(const wchar_t* pszSql, DataTypeEnum eType, LONG nSize) override;
    _variant_t TowPodajJmPrzelicznik(const _variant_t& vTowId, const _variant_t& vJm) override;
    void TowPodajIlosc(const _variant_t& vTowId, const _variant_t& vMagId, const _variant_t& vPozId,
                       const _variant_t& vData, _variant_t& vIlosc, _variant_t& vIloscRez,
                       _variant_t& vIloscDysp) override;
    _variant_t Promocja3(const _variant_t& vTowId, const _variant_t& vKhId, const _variant_t& vCenyPoziom,
                         const _variant_t& vData) override;

private:
    _ConnectionPtr m_spConn;
};
