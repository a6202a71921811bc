// The candidate line values of a fiscal receipt line (see CWartosciRejFisk.h).
#include "documents/caches/CWartosciRejFisk.h"

#include "documents/foundation/CyVariant.h"
#include "platform/com/ComError.h"

CWartosciRejFisk::CWartosciRejFisk()
{
    Clear();
}

void CWartosciRejFisk::Clear()
{
    m_nCount = 0;
    for (_variant_t& v : m_vWartosci)
        v = CyZero();
}

bool CWartosciRejFisk::Add(const _variant_t& value)
{
    if (m_nCount >= kPojemnosc)
        return false;
    m_vWartosci[m_nCount++] = CyVariant(CyValue(value));
    return true;
}

bool CWartosciRejFisk::Contains(const _variant_t& value) const
{
    const int64_t amount = CyValue(value);
    for (LONG i = 0; i < m_nCount; ++i)
        if (m_vWartosci[i].cyVal.int64 == amount)
            return true;
    return false;
}

const _variant_t& CWartosciRejFisk::GetAt(LONG index) const
{
    if (index < 0 || index >= kPojemnosc)
        _com_issue_error(E_INVALIDARG);
    return m_vWartosci[index];
}
