// Shared between the COM run time's own files; not part of the interface.
#pragma once

#include "platform/com/ObjIdl.h"

namespace tqx::com {

// The process's Global Interface Table (one object, never freed).
PLATFORM_HIDDEN IGlobalInterfaceTable* GlobalInterfaceTable();

// Drops the error info of the calling thread (CoUninitialize of its last call).
PLATFORM_HIDDEN void ClearThreadErrorInfo();

// Makes a standard error object the calling thread's error info: the
// description (empty when null), the interface, the source and the help file
// and context when given. Also used by the library's own COM classes (the ATL
// error helpers, the DOM), which report errors the same way.
PLATFORM_HIDDEN void SetThreadErrorInfo(LPCOLESTR source, LPCOLESTR description, REFIID iid,
                                        LPCOLESTR helpFile = nullptr, DWORD helpContext = 0);

} // namespace tqx::com
