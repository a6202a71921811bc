#include "controls/fillers/RecordsetFills.h"

#include <string>

#include "controls/base/SqlOk.h"
#include "controls/exchange/ExchangeSupport.h"
#include "controls/exchange/ListFill.h"
#include "controls/widgets/CTavAutoFill.h"
#include "platform/base/WinFormat.h"
#include "platform/com/ComError.h"

namespace {

int FillRS(bool combo, IDispatch* pConnection, CFlgDataExchange& dx, int nId, const wchar_t* pszSql,
           const wchar_t* pszIdColumn, const char* pszTemplate, const wchar_t* c1, const wchar_t* c2,
           const wchar_t* c3, const wchar_t* c4, const wchar_t* c5)
{
    _RecordsetPtr rs = varnex::NewRecordset();
    if (FAILED(OpenRS(pConnection, rs, pszSql, adOpenStatic, adLockReadOnly)))
        return 0;
    return combo ? CB_Fill(dx, nId, rs, pszIdColumn, pszTemplate, c1, c2, c3, c4, c5, 1)
                 : LB_Fill(dx, nId, rs, pszIdColumn, pszTemplate, c1, c2, c3, c4, c5, 1);
}

IFlgDataFactoryPtr FactoryOf(IUnknown* pSource)
{
    IFlgDataFactoryPtr spFactory;
    if (!pSource)
        return spFactory;
    IFlgDataFactory* p = nullptr;
    HRESULT hr = pSource->QueryInterface(__uuidof(IFlgDataFactory), reinterpret_cast<void**>(&p));
    if (hr == E_NOINTERFACE)
        return spFactory;
    if (FAILED(hr))
        _com_issue_error(hr);
    spFactory.Attach(p);
    return spFactory;
}

std::wstring DistinctQuery(const wchar_t* pszTable, const wchar_t* pszTextExpr, const wchar_t* pszIdExpr,
                           const wchar_t* pszWhere, bool ordered)
{
    return tqx::Format(ordered ? L"SELECT DISTINCT %ls, %ls AS TEXT_FIELD FROM %ls %ls %ls ORDER BY TEXT_FIELD"
                               : L"SELECT DISTINCT %ls, %ls AS TEXT_FIELD FROM %ls %ls %ls\n",
                       pszIdExpr ? pszIdExpr : L"1 AS ID", pszTextExpr, pszTable, pszWhere ? L"WHERE" : L"",
                       pszWhere ? pszWhere : L"");
}

// Opens the query and detaches it from its connection; null when the open fails.
_RecordsetPtr OpenDetached(IDispatch* pConnection, const wchar_t* pszSql)
{
    _RecordsetPtr rs = varnex::NewRecordset();
    if (FAILED(OpenRS(pConnection, rs, pszSql, adOpenStatic, adLockReadOnly)))
        return nullptr;
    rs->PutRefActiveConnection(nullptr);
    return rs;
}

int Attach(IUnknown* pFactorySource, CFlgDataExchange& dx, int nId, CTavAutoFill& fill, _RecordsetPtr rs)
{
    IFlgDataFactoryPtr spFactory = FactoryOf(pFactorySource);
    fill.Init(spFactory, rs, 1);
    HWND hCtrl = dx.GetCtrl(nId);
    if (!hCtrl || !IsWindow(hCtrl))
        return 0;
    return fill.Install(hCtrl);
}

} // namespace

int CB_FillRS(IDispatch* pConnection, CFlgDataExchange& dx, int nId, const wchar_t* pszSql, const wchar_t* pszIdColumn,
              const char* pszTemplate, const wchar_t* c1, const wchar_t* c2, const wchar_t* c3, const wchar_t* c4,
              const wchar_t* c5)
{
    return FillRS(true, pConnection, dx, nId, pszSql, pszIdColumn, pszTemplate, c1, c2, c3, c4, c5);
}

int LB_FillRS(IDispatch* pConnection, CFlgDataExchange& dx, int nId, const wchar_t* pszSql, const wchar_t* pszIdColumn,
              const char* pszTemplate, const wchar_t* c1, const wchar_t* c2, const wchar_t* c3, const wchar_t* c4,
              const wchar_t* c5)
{
    return FillRS(false, pConnection, dx, nId, pszSql, pszIdColumn, pszTemplate, c1, c2, c3, c4, c5);
}

int CB_FillDisctinct(IDispatch* pConnection, IUnknown* pFactorySource, CFlgDataExchange& dx, int nId,
                     CTavAutoFill& fill, const wchar_t* pszTable, const wchar_t* pszTextExpr, const wchar_t* pszIdExpr,
                     const wchar_t* pszWhere)
{
    if (!pszTable || !pszTextExpr)
        return 0;
    try {
        const std::wstring sql = DistinctQuery(pszTable, pszTextExpr, pszIdExpr, pszWhere, true);
        return CB_FillDistinct(pConnection, pFactorySource, dx, nId, fill, sql.c_str());
    } catch (const _com_error&) {
        return 0;
    }
}

int CB_FillDistinct(IDispatch* pConnection, IUnknown* pFactorySource, CFlgDataExchange& dx, int nId,
                    CTavAutoFill& fill, const wchar_t* pszSql)
{
    if (!pszSql)
        return 0;
    try {
        _RecordsetPtr rs = OpenDetached(pConnection, pszSql);
        if (!rs)
            return 0;
        return Attach(pFactorySource, dx, nId, fill, rs);
    } catch (const _com_error&) {
        return 0;
    }
}

int CB_FillDistinct(IDispatch* pConnection, IUnknown* pFactorySource, CFlgDataExchange& dx, int nId,
                    CTavAutoFill& fill, _RecordsetPtr& spExtraRows, const wchar_t* pszTable,
                    const wchar_t* pszTextExpr, const wchar_t* pszIdExpr, const wchar_t* pszWhere)
{
    if (!pszTable || !pszTextExpr)
        return 0;
    try {
        _RecordsetPtr query = OpenDetached(pConnection, DistinctQuery(pszTable, pszTextExpr, pszIdExpr, pszWhere, false).c_str());
        if (!query)
            return 0;
        FieldsPtr qFields = query->GetFields();
        FieldPtr f0 = qFields->GetItem(_variant_t(static_cast<LONG>(0))), f1 = qFields->GetItem(_variant_t(static_cast<LONG>(1)));
        _RecordsetPtr merged = varnex::NewRecordset();
        merged->PutCursorLocation(adUseClient);
        FieldsPtr mFields = merged->GetFields();
        mFields->Append(f0->GetName(), f0->GetType(), f0->GetDefinedSize(), static_cast<FieldAttributeEnum>(4));
        mFields->Append(f1->GetName(), f1->GetType(), f1->GetDefinedSize(), static_cast<FieldAttributeEnum>(4));
        merged->Open(ADODB::detail::Missing(), ADODB::detail::Missing(), adOpenStatic, adLockBatchOptimistic, -1);
        if (!query->GetBOF() || !query->GetadoEOF()) {
            query->MoveFirst();
            while (!query->GetadoEOF()) {
                merged->AddNew();
                mFields->GetItem(_variant_t(static_cast<LONG>(0)))->PutValue(f0->GetValue());
                mFields->GetItem(_variant_t(static_cast<LONG>(1)))->PutValue(f1->GetValue());
                query->MoveNext();
            }
        }
        const bool hadRows = merged->GetRecordCount() > 0;
        if (spExtraRows) {
            _RecordsetPtr clone = spExtraRows->Clone(adLockReadOnly);
            if (!clone->GetBOF() || !clone->GetadoEOF()) {
                FieldsPtr xFields = clone->GetFields();
                clone->MoveFirst();
                while (!clone->GetadoEOF()) {
                    const _variant_t text = xFields->GetItem(_variant_t(pszTextExpr))->GetValue();
                    bool found = false;
                    if (hadRows) {
                        const _bstr_t str = text.vt == VT_NULL || text.vt == VT_EMPTY ? _bstr_t(L"") : _bstr_t(text);
                        const std::wstring criterion = std::wstring(L"TEXT_FIELD='") +
                                                       DoubleQuoteStringW(static_cast<const wchar_t*>(str)).GetString() +
                                                       L"'";
                        merged->MoveFirst();
                        merged->Find(_bstr_t(criterion.c_str()), 0, adSearchForward);
                        found = !merged->GetadoEOF();
                    }
                    if (!found) {
                        merged->AddNew();
                        mFields->GetItem(_variant_t(static_cast<LONG>(0)))->PutValue(
                            pszIdExpr ? xFields->GetItem(_variant_t(pszIdExpr))->GetValue() : _variant_t(static_cast<LONG>(1)));
                        mFields->GetItem(_variant_t(static_cast<LONG>(1)))->PutValue(text);
                    }
                    clone->MoveNext();
                }
            }
        }
        merged->PutSort(_bstr_t(L"TEXT_FIELD"));
        return Attach(pFactorySource, dx, nId, fill, merged);
    } catch (const _com_error&) {
        return 0;
    }
}
