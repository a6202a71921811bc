// Default and promotional discounts (see CRabatDomyslny.h).
#include "documents/internalinvoices/CRabatDomyslny.h"

#include "documents/internalinvoices/FaktWewnPola.h"
#include "platform/base/CString.h"

using namespace faktwewn;

void CRabatDomyslny::Pobierz(LONG nRodzaj, const _variant_t& vId, _variant_t& vResult)
{
    if (!m_pDok)
        return;
    // The outer join keeps a contractor or goods item without a discount,
    // whose missing percentage becomes 0.
    const wchar_t* pszFormat = nullptr;
    if (nRodzaj == kKontrahent)
        pszFormat = L"select ? = cast(isnull(rt_procent, 0) as money)\n"
                    L"from kh__Kontrahent k full join sl_rabat r on r.rt_id = k.kh_IdRabat\n"
                    L"where k.kh_id = %ld";
    else if (nRodzaj == kTowar)
        pszFormat = L"select ? = cast(isnull(rt_procent, 0) as money)\n"
                    L"from tw__Towar t full join sl_rabat r on r.rt_id = t.tw_IdRabat\n"
                    L"where t.tw_id = %ld";
    else
        return;
    CStringW strSql;
    strSql.Format(pszFormat, JakoLong(vId));
    vResult = m_pDok->Queries().OutputValue(strSql, adCurrency, 8);
}

void CRabatDomyslny::PobierzPromocyjny(const _variant_t& vTowId, _variant_t& vResult)
{
    if (!m_pDok)
        return;
    _RecordsetPtr spNag = m_pDok->GetRecordsetPtr(kNaglowek);
    const _variant_t vKhId = Pole(spNag, L"fwn_KhntId");
    const _variant_t vCenyPoziom = Pole(spNag, L"fwn_CenyPoziom");
    const _variant_t vData = Pole(spNag, L"fwn_DataWyst");
    vResult = m_pDok->Queries().Promocja3(vTowId, vKhId, vCenyPoziom, vData);
}
