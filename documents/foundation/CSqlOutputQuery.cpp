// One-value queries through an output parameter (see CSqlOutputQuery.h).
#include "documents/foundation/CSqlOutputQuery.h"

#include "controls/base/exeSql.h"

void CSqlOutputQuery::Init(const _ConnectionPtr& spConn, DataTypeEnum eType, LONG nSize)
{
    if (!spConn)
        _com_issue_error(E_POINTER);
    m_spConn = spConn;
    m_eType = eType;
    m_nSize = nSize;
}

_variant_t CSqlOutputQuery::GetValue(const wchar_t* pszSql)
{
    if (!m_spConn)
        _com_issue_error(E_UNEXPECTED);
    _variant_t value;
    HRESULT hr = exeSql_GetVariant(m_spConn.GetInterfacePtr(), pszSql, value, m_eType, m_nSize);
    if (FAILED(hr))
        _com_issue_error(hr);
    if (value.vt == VT_EMPTY)
        value.vt = VT_NULL;
    return value;
}
