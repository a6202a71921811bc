// Operations of definable documents (see OperacjaDokDef.h).
#include "documentlists/views/OperacjaDokDef.h"

#include "documentlists/views/KlasaDokumentuWgTypu.h"

OperacjaDokDef::OperacjaDokDef(LONG nDdId, LONG nDdDokTyp, LONG nDdDokPodtyp, LONG nDdoTypOperacji)
    : clsid(KlasaDokumentuWgTypu(nDdDokTyp, nDdDokPodtyp)), dd_Id(nDdId), ddo_TypOperacji(nDdoTypOperacji)
{
}
