// CObjectInfo: a few columns of a set of records, identified by their integer
// keys, read with one query on the program's connection ("SELECT key,
// columns FROM table WHERE key IN (keys)") on the first access, and handed
// out by key until Reset.
#pragma once

#include <vector>

#include "controls/VarnexApi.h"
#include "platform/ado/Ado.h"
#include "platform/base/Collections.h"
#include "platform/base/CString.h"

class VARNEX_API CObjectInfo {
public:
    CObjectInfo();
    CObjectInfo(const wchar_t* pszKeyField, const wchar_t* pszTable, LONG nKey);
    CObjectInfo(const wchar_t* pszKeyField, const wchar_t* pszTable, const std::vector<LONG>& keys);
    CObjectInfo(const wchar_t* pszKeyField, const wchar_t* pszTable, const LONG* pKeys, int nCount);
    ~CObjectInfo();
    CObjectInfo(const CObjectInfo&) = delete;
    CObjectInfo& operator=(const CObjectInfo&) = delete;

    // The names are kept as pointers, not copied.
    void SetKeyField(const wchar_t* pszKeyField) { m_pszKeyField = pszKeyField; }
    void SetTable(const wchar_t* pszTable) { m_pszTable = pszTable; }
    void AddField(const wchar_t* pszField) { m_fields.emplace_back(pszField ? pszField : L""); }
    void Add(LONG nKey) { m_keys.push_back(nKey); }
    void AddList(const std::vector<LONG>& keys) { m_keys.insert(m_keys.end(), keys.begin(), keys.end()); }
    void SetList(const std::vector<LONG>& keys) { m_keys = keys; }
    void SetArray(const LONG* pKeys, int nCount);
    void Reset();

    // VT_NULL when no row has the key; raises E_POINTER when the query has
    // not run (it failed).
    _variant_t GetFieldDataVariant(LONG nKey, const wchar_t* pszField);
    // A string as it is, a 32-bit integer as "%d", anything else empty.
    CStringW GetFieldData(LONG nKey, const wchar_t* pszField);
    CStringW GetFirstFieldData(LONG nKey);

    // The keys as the query lists them ("5,7,9") and the column list.
    CStringW StringWithIDs() const;
    CStringW ColumnList() const;

private:
    void ReadFromDb();

    std::vector<LONG> m_keys;
    _RecordsetPtr m_spRs;
    BOOL m_bRead = FALSE;
    const wchar_t* m_pszKeyField = nullptr;
    const wchar_t* m_pszTable = nullptr;
    std::vector<std::wstring> m_fields;
};
