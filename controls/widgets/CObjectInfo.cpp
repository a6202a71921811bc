#include "controls/widgets/CObjectInfo.h"

#include "controls/base/CRtInstance.h"
#include "controls/exchange/ListFill.h"
#include "platform/base/WinFormat.h"
#include "platform/com/ComError.h"

CObjectInfo::CObjectInfo() = default;

CObjectInfo::CObjectInfo(const wchar_t* pszKeyField, const wchar_t* pszTable, LONG nKey)
    : m_pszKeyField(pszKeyField), m_pszTable(pszTable)
{
    m_keys.push_back(nKey);
}

CObjectInfo::CObjectInfo(const wchar_t* pszKeyField, const wchar_t* pszTable, const std::vector<LONG>& keys)
    : m_keys(keys), m_pszKeyField(pszKeyField), m_pszTable(pszTable)
{
}

CObjectInfo::CObjectInfo(const wchar_t* pszKeyField, const wchar_t* pszTable, const LONG* pKeys, int nCount)
    : m_pszKeyField(pszKeyField), m_pszTable(pszTable)
{
    SetArray(pKeys, nCount);
}

CObjectInfo::~CObjectInfo()
{
    m_fields.clear();
    m_spRs = nullptr;
    m_keys.clear();
}

void CObjectInfo::SetArray(const LONG* pKeys, int nCount)
{
    for (int i = 0; pKeys && i < nCount; ++i)
        m_keys.push_back(pKeys[i]);
}

void CObjectInfo::Reset()
{
    m_spRs = nullptr;
    m_bRead = FALSE;
}

CStringW CObjectInfo::StringWithIDs() const
{
    std::wstring s;
    for (size_t i = 0; i < m_keys.size(); ++i) {
        if (i)
            s += L",";
        s += tqx::Format(L"%ld", m_keys[i]);
    }
    return CStringW(s.c_str());
}

CStringW CObjectInfo::ColumnList() const
{
    std::wstring s;
    for (size_t i = 0; i < m_fields.size(); ++i)
        s += (i ? L", " : L" ") + m_fields[i];
    return CStringW(s.c_str());
}

void CObjectInfo::ReadFromDb()
{
    const std::wstring sql = tqx::Format(L"SELECT %s, %s FROM %s WHERE %s IN (%s) ", m_pszKeyField ? m_pszKeyField : L"",
                                         ColumnList().GetString(), m_pszTable ? m_pszTable : L"",
                                         m_pszKeyField ? m_pszKeyField : L"", StringWithIDs().GetString());
    _ConnectionPtr conn = CRtInstance::GetConnection();
    _RecordsetPtr rs;
    if (SUCCEEDED(OpenRS(conn, rs, sql.c_str(), adOpenStatic, adLockReadOnly))) {
        m_spRs = rs;
        m_bRead = TRUE;
    }
}

_variant_t CObjectInfo::GetFieldDataVariant(LONG nKey, const wchar_t* pszField)
{
    if (!m_bRead)
        ReadFromDb();
    if (!m_bRead || !m_spRs)
        _com_issue_error(E_POINTER);
    _variant_t none;
    none.vt = VT_NULL;
    if (m_spRs->GetRecordCount() <= 0)
        return none;
    m_spRs->MoveFirst();
    FieldsPtr fields = m_spRs->GetFields();
    while (!m_spRs->GetadoEOF()) {
        const _variant_t key = fields->GetItem(_variant_t(m_pszKeyField))->GetValue();
        if (key.vt == VT_I4 && key.lVal == nKey)
            return fields->GetItem(_variant_t(pszField))->GetValue();
        m_spRs->MoveNext();
    }
    return none;
}

CStringW CObjectInfo::GetFieldData(LONG nKey, const wchar_t* pszField)
{
    const _variant_t v = GetFieldDataVariant(nKey, pszField);
    if (v.vt == VT_BSTR)
        return CStringW(v.bstrVal ? v.bstrVal : L"");
    if (v.vt == VT_I4)
        return CStringW(tqx::Format(L"%d", v.lVal).c_str());
    return CStringW();
}

CStringW CObjectInfo::GetFirstFieldData(LONG nKey)
{
    if (m_fields.empty())
        return CStringW();
    return GetFieldData(nKey, m_fields.front().c_str());
}
