#include "controls/containers/CTavRsPosKeeper.h"

CTavRsPosKeeper::CTavRsPosKeeper(_RecordsetPtr rs) : m_rs(rs)
{
    if (!m_rs)
        return;
    try {
        m_bEOF = m_rs->GetadoEOF() != VARIANT_FALSE;
        m_bBOF = m_rs->GetBOF() != VARIANT_FALSE;
        if (!m_bEOF && !m_bBOF)
            m_bookmark = m_rs->GetBookmark();
    } catch (const _com_error&) {
        m_bRestore = false;
    }
}

CTavRsPosKeeper::~CTavRsPosKeeper()
{
    if (!m_rs || !m_bRestore)
        return;
    try {
        if (m_bEOF && !m_bBOF) {
            if (m_rs->GetRecordCount() != 0) {
                m_rs->MoveLast();
                m_rs->MoveNext();
            }
        } else if (m_bBOF && !m_bEOF) {
            m_rs->MoveFirst();
            m_rs->MovePrevious();
        } else if (m_bookmark.vt != VT_EMPTY) {
            m_rs->PutBookmark(m_bookmark);
        }
    } catch (const _com_error&) {
        // The position cannot be put back; the recordset stays where it is.
    }
}
