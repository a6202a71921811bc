// Files of the EDI++ layer: unique names in the user's temporary folder for
// the prefix "vur", made at once so that no one else takes them; the native
// name of a path; the line a byte of a file is on, for fault reports.
#pragma once

#include <string>

#include "communication/KomunikacjaApi.h"
#include "platform/base/CString.h"
#include "platform/base/WinTypes.h"

// A unique name of a new, empty file in the temporary folder ($TMPDIR or
// /tmp, created when missing); empty when none can be made.
KOMUNIKACJA_API CString MakeTempFileName();
// Creates the file empty when it does not exist; true when it exists after.
KOMUNIKACJA_API BOOL EnsureFileExists(const CString& path);

// The file-system name of a path as the system writes it (backslashes
// included); empty when it names no file here.
KOMUNIKACJA_API std::string EdiNativePath(const CString& path);
// The number (from 1) of the line of the file that holds the byte at offset,
// counting the line feeds before it; 0 when the file cannot be read or the
// offset is negative.
KOMUNIKACJA_API int EdiLineAtOffset(const CString& path, LONGLONG offset);
