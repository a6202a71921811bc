// The object-type code by which a document list names the selected trade
// document to the program (with the document id), from the document's kind
// and subkind. Kinds and subkinds without a code have no object type.
#pragma once

#include "platform/base/OleTypes.h"

// True and the code in nKod for a kind and subkind that have one; false with
// nKod untouched otherwise.
bool TypObiektuDokumentu(LONG nTyp, DWORD nPodtyp, LONG& nKod);
