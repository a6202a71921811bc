// CTavRsPosKeeper: keeps a recordset's current position for a scope. Made on
// a recordset (holding its own reference), it remembers where the cursor is
// and puts it back when destroyed (unless told not to): on the remembered
// row, or after the end or before the start when it stood there.
#pragma once

#include "controls/VarnexApi.h"
#include "platform/ado/Ado.h"

class VARNEX_API CTavRsPosKeeper {
public:
    explicit CTavRsPosKeeper(_RecordsetPtr rs);
    ~CTavRsPosKeeper();
    CTavRsPosKeeper(const CTavRsPosKeeper&) = delete;
    CTavRsPosKeeper& operator=(const CTavRsPosKeeper&) = delete;

    // Leaves the cursor where it is at destruction.
    void DontRestore() { m_bRestore = false; }

private:
    _RecordsetPtr m_rs;
    _variant_t m_bookmark;
    bool m_bEOF = false;
    bool m_bBOF = false;
    bool m_bRestore = true;
};
