// What the internal-invoice engine and its discount reader ask of the company
// database, on the document's work connection: a read-only query, a one-value
// query through an output parameter, and the three stored procedures of the
// stock code. CFaktWewnQueriesAdo runs them over ADO; the document object
// hands the engine its instance (CCoDokFaktWewn::Queries), and tests answer
// them without a server. Every failure is raised as a COM error.
#pragma once

#include "documents/DokumentApi.h"
#include "platform/ado/Ado.h"

class DOKUMENT_API CFaktWewnQueries {
public:
    virtual ~CFaktWewnQueries() = default;

    // A client-side, static, read-only recordset of the SELECT text.
    virtual _RecordsetPtr Open(const wchar_t* pszSql) = 0;
    // The value that the text selects into its "?" output parameter of the
    // given type and size; NULL when it selects no row.
    virtual _variant_t OutputValue(const wchar_t* pszSql, DataTypeEnum eType, LONG nSize) = 0;
    // spSel_TowPodajJmPrzelicznik: the factor of the unit of the goods item.
    virtual _variant_t TowPodajJmPrzelicznik(const _variant_t& vTowId, const _variant_t& vJm) = 0;
    // spSel_TowPodajIlosc: stock, reserved and disposed quantity of the goods
    // item in the warehouse on the date, the position's own share left out;
    // the outputs are written only when the procedure succeeds.
    virtual void TowPodajIlosc(const _variant_t& vTowId, const _variant_t& vMagId, const _variant_t& vPozId,
                               const _variant_t& vData, _variant_t& vIlosc, _variant_t& vIloscRez,
                               _variant_t& vIloscDysp) = 0;
    // spSel_Promocja3: the promotional discount of the goods item.
    virtual _variant_t Promocja3(const _variant_t& vTowId, const _variant_t& vKhId, const _variant_t& vCenyPoziom,
                                 const _variant_t& vData) = 0;
};
