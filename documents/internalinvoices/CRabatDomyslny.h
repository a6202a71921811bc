// The default discount of a contractor or of a goods item, from the discount
// dictionary sl_rabat, and the promotional discount of a goods item for an
// internal invoice. Bound to the business object whose connection and header
// it uses; without one, nothing is read and the result stays as it was.
#pragma once

#include "documents/DokumentApi.h"
#include "documents/internalinvoices/CCoDokFaktWewn.h"

class DOKUMENT_API CRabatDomyslny {
public:
    enum { kKontrahent = 0, kTowar = 1 };

    explicit CRabatDomyslny(CCoDokFaktWewn* pDok = nullptr) : m_pDok(pDok) {}
    void Bind(CCoDokFaktWewn* pDok) { m_pDok = pDok; }

    // The discount percentage of the contractor (kind 0) or goods item (kind
    // 1) with the id: 0.0000 when it has none in the dictionary, NULL when
    // the id does not exist; another kind leaves the result unchanged.
    // Database failures are raised as COM errors.
    void Pobierz(LONG nRodzaj, const _variant_t& vId, _variant_t& vResult);
    // The promotional discount of the goods item for the invoice's
    // contractor and price level on its issue date (spSel_Promocja3).
    void PobierzPromocyjny(const _variant_t& vTowId, _variant_t& vResult);

private:
    CCoDokFaktWewn* m_pDok;
};
