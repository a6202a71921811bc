// One operation of a definable document in the lists' table of operations:
// the class of the built-in kind the definable document is stored as, the
// definable kind and the operation type.
#pragma once

#include "platform/base/OleTypes.h"
#include "platform/com/Guid.h"

struct OperacjaDokDef {
    CLSID clsid;               // GUID_NULL for a kind the documents library has no class for
    LONG dd_Id;                // the definable document kind
    LONG ddo_TypOperacji;      // the type of the operation

    OperacjaDokDef() : clsid(GUID_NULL), dd_Id(0), ddo_TypOperacji(0) {}
    // The class from dd_DokTyp and dd_DokPodtyp (KlasaDokumentuWgTypu).
    OperacjaDokDef(LONG nDdId, LONG nDdDokTyp, LONG nDdDokPodtyp, LONG nDdoTypOperacji);
};
