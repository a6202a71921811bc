// The business class of the documents library that serves a built-in document
// kind, by document type and subtype (dok_Typ, dok_Podtyp; dd_DokTyp and
// dd_DokPodtyp of a definable document). The lists keep it with every
// operation of a definable document, to create the document's object.
#pragma once

#include "platform/base/OleTypes.h"
#include "platform/com/Guid.h"

// The class identifier of the kind; GUID_NULL for a type and subtype pair the
// documents library has no class for (a known type with another subtype too).
CLSID KlasaDokumentuWgTypu(LONG nTyp, LONG nPodtyp);

// The version-independent ProgID of the kind's class ("Selvan.FS"); null for
// a pair without a class.
const wchar_t* ProgIdDokumentuWgTypu(LONG nTyp, LONG nPodtyp);
