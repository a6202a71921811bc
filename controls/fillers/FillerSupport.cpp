#include "controls/fillers/FillerSupport.h"

namespace varnex {

int FillTable(Box box, CFlgDataExchange& dx, int nId, const LBEntry* pEntries, int nCount, int bReset,
              const LONG* pExcluded, int nExcluded)
{
    return box == Box::Combo ? CB_Fill(dx, nId, pEntries, nCount, bReset, pExcluded, nExcluded)
                             : LB_Fill(dx, nId, pEntries, nCount, bReset, pExcluded, nExcluded);
}

int InsertTop(Box box, CFlgDataExchange& dx, int nId, const char* pszText, LONG nData)
{
    return box == Box::Combo ? LB_CB_AddItem(CB_INSERTSTRING, CB_SETITEMDATA, dx.GetDlgWnd(), nId, pszText, nData)
                             : LB_CB_AddItem(LB_INSERTSTRING, LB_SETITEMDATA, dx.GetDlgWnd(), nId, pszText, nData);
}

int Append(Box box, CFlgDataExchange& dx, int nId, const char* pszText, LONG nData)
{
    return box == Box::Combo ? CB_AddEmpty(dx, nId, pszText, nData) : LB_AddEmpty(dx, nId, pszText, nData);
}

int Reset(Box box, CFlgDataExchange& dx, int nId)
{
    return box == Box::Combo ? CB_ResetContent(dx, static_cast<UINT>(nId))
                             : LB_ResetContent(dx, static_cast<UINT>(nId));
}

bool OpenDictionary(IDispatch* pConnection, const wchar_t* pszSql, _RecordsetPtr& rs)
{
    return SUCCEEDED(OpenRS(pConnection, rs, pszSql, adOpenStatic, adLockReadOnly));
}

int FillRows(Box box, CFlgDataExchange& dx, int nId, _RecordsetPtr rs, const SqlFiller& f, int bReset)
{
    return box == Box::Combo ? CB_Fill(dx, nId, rs, f.idColumn, f.templ, f.col1, f.col2, nullptr, nullptr, nullptr, bReset)
                             : LB_Fill(dx, nId, rs, f.idColumn, f.templ, f.col1, f.col2, nullptr, nullptr, nullptr, bReset);
}

int SqlFill(Box box, IDispatch* pConnection, CFlgDataExchange& dx, int nId, const SqlFiller& f, int* pLastInsert,
            std::initializer_list<std::pair<const char*, LONG>> extras)
{
    _RecordsetPtr rs;
    if (!OpenDictionary(pConnection, f.sql, rs))
        return 0;
    const int filled = FillRows(box, dx, nId, rs, f);
    for (const auto& e : extras) {
        if (!e.first)
            continue;
        const int inserted = InsertTop(box, dx, nId, e.first, e.second);
        if (pLastInsert)
            *pLastInsert = inserted;
    }
    return filled;
}

} // namespace varnex
