// The internal-invoice engine's queries over ADO (see CFaktWewnQueriesAdo.h).
#include "documents/internalinvoices/CFaktWewnQueriesAdo.h"

#include "documents/foundation/CSqlOutputQuery.h"
#include "documents/stock/CSpSelPromocja3.h"
#include "documents/stock/CSpSelTowPodajIlosc.h"
#include "documents/stock/CSpSelTowPrzelicznik.h"

CFaktWewnQueriesAdo::CFaktWewnQueriesAdo(const _ConnectionPtr& spConn) : m_spConn(spConn) {}

_RecordsetPtr CFaktWewnQueriesAdo::Open(const wchar_t* pszSql)
{
    if (!m_spConn)
        _com_issue_error(E_POINTER);
    _RecordsetPtr spRs;
    HRESULT hr = spRs.CreateInstance(__uuidof(Recordset));
    if (FAILED(hr))
        _com_issue_error(hr);
    spRs->PutCursorLocation(adUseClient);
    spRs->Open(_variant_t(pszSql), _variant_t(static_cast<IDispatch*>(m_spConn.GetInterfacePtr())), adOpenStatic,
               adLockReadOnly, adCmdText);
    return spRs;
}

_variant_t CFaktWewnQueriesAdo::OutputValue(const wchar_t* pszSql, DataTypeEnum eType, LONG nSize)
{
    CSqlOutputQuery query;
    query.Init(m_spConn, eType, nSize);
    return query.GetValue(pszSql);
}

_variant_t CFaktWewnQueriesAdo::TowPodajJmPrzelicznik(const _variant_t& vTowId, const _variant_t& vJm)
{
    CSpSelTowPrzelicznik sp;
    sp.Init(m_spConn);
    return sp.Exec(vTowId, vJm);
}

void CFaktWewnQueriesAdo::TowPodajIlosc(const _variant_t& vTowId, const _variant_t& vMagId, const _variant_t& vPozId,
                                        const _variant_t& vData, _variant_t& vIlosc, _variant_t& vIloscRez,
                                        _variant_t& vIloscDysp)
{
    CSpSelTowPodajIlosc sp;
    sp.Init(m_spConn);
    sp.Exec(vTowId, vMagId, vPozId, vData, vIlosc, vIloscRez, vIloscDysp);
}

_variant_t CFaktWewnQueriesAdo::Promocja3(const _variant_t& vTowId, const _variant_t& vKhId,
                                          const _variant_t& vCenyPoziom, const _variant_t& vData)
{
    CSpSelPromocja3 sp;
    sp.Init(m_spConn);
    return sp.Exec(vTowId, vKhId, vCenyPoziom, vData);
}
