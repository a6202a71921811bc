// Files of the EDI++ layer; see EdiTempFiles.h.
#include "communication/edipp/EdiTempFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>

#include "platform/base/Path.h"

CString MakeTempFileName()
{
    wchar_t folder[MAX_PATH + 1] = {};
    const DWORD n = GetTempPathW(MAX_PATH, folder);
    if (n == 0 || n > MAX_PATH)
        return CString();
    if (!PathIsDirectoryW(folder))
        SHCreateDirectoryExW(nullptr, folder, nullptr);
    wchar_t name[MAX_PATH + 1] = {};
    if (GetTempFileNameW(folder, L"vur", 0, name) == 0)
        return CString();
    return CString(name);
}

BOOL EnsureFileExists(const CString& path)
{
    const std::string native = EdiNativePath(path);
    if (native.empty())
        return FALSE;
    const int fd = ::open(native.c_str(), O_WRONLY | O_CREAT, 0600);
    if (fd < 0)
        return FALSE;
    ::close(fd);
    return TRUE;
}

std::string EdiNativePath(const CString& path)
{
    std::string native;
    if (!tqx::ToNativePath(path.GetString(), native))
        native.clear();
    return native;
}

int EdiLineAtOffset(const CString& path, LONGLONG offset)
{
    std::ifstream f(EdiNativePath(path), std::ios::in | std::ios::binary);
    if (!f.is_open() || offset < 0)
        return 0;
    int line = 1;
    char buf[8192];
    LONGLONG left = offset;
    while (left > 0) {
        f.read(buf, left < static_cast<LONGLONG>(sizeof buf) ? static_cast<std::streamsize>(left) : sizeof buf);
        const std::streamsize got = f.gcount();
        if (got <= 0)
            break;
        for (std::streamsize i = 0; i < got; ++i)
            if (buf[i] == '\n')
                ++line;
        left -= got;
    }
    return line;
}
