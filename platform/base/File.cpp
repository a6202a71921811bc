// The Win32 file functions over POSIX file descriptors kept in the handle
// table, and MFC's file classes over them.
#include "platform/base/File.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cwctype>
#include <map>
#include <mutex>

#include "platform/base/CodePage.h"
#include "platform/base/PolishText.h"
#include "platform/base/Path.h"

namespace {

// The opens of each file in this process, for the share-mode checks.
struct ShareEntry {
    bool read, write, del;
    DWORD share;
};
std::mutex g_shareMutex;
std::map<std::pair<dev_t, ino_t>, std::vector<const ShareEntry*>> g_shares;

// Whether an open with ACCESS and SHARE fits with the opens of the file so far.
bool ShareAllows(const std::pair<dev_t, ino_t>& id, const ShareEntry& wanted)
{
    auto it = g_shares.find(id);
    if (it == g_shares.end())
        return true;
    for (const ShareEntry* e : it->second) {
        if ((wanted.read && !(e->share & FILE_SHARE_READ)) || (wanted.write && !(e->share & FILE_SHARE_WRITE)) ||
            (wanted.del && !(e->share & FILE_SHARE_DELETE)))
            return false;
        if ((e->read && !(wanted.share & FILE_SHARE_READ)) || (e->write && !(wanted.share & FILE_SHARE_WRITE)) ||
            (e->del && !(wanted.share & FILE_SHARE_DELETE)))
            return false;
    }
    return true;
}

class FileObject : public tqx::KernelObject {
public:
    ~FileObject() override
    {
        if (m_registered) {
            std::lock_guard<std::mutex> lock(g_shareMutex);
            auto& list = g_shares[m_id];
            list.erase(std::remove(list.begin(), list.end(), &m_share), list.end());
            if (list.empty())
                g_shares.erase(m_id);
        }
        if (m_fd >= 0)
            close(m_fd);
        if (m_deleteOnClose)
            unlink(m_path.c_str());
    }
    int m_fd = -1;
    bool m_deleteOnClose = false;
    std::string m_path;
    std::pair<dev_t, ino_t> m_id{};
    ShareEntry m_share{};
    bool m_registered = false;
};

class FindObject : public tqx::KernelObject {
public:
    std::vector<WIN32_FIND_DATAW> m_entries;
    size_t m_next = 0;
};

BOOL Fail(DWORD error)
{
    SetLastError(error);
    return FALSE;
}

std::shared_ptr<FileObject> FileOf(HANDLE h)
{
    auto f = tqx::ObjectAs<FileObject>(h);
    if (!f)
        SetLastError(ERROR_INVALID_HANDLE);
    return f;
}

// The error of a failed operation on a name: ENOENT under a missing folder is a path error.
DWORD ErrorFor(int err, const std::string& native)
{
    if (err == ENOENT) {
        size_t slash = native.rfind('/');
        if (slash != std::string::npos && slash > 0) {
            struct stat st;
            if (stat(native.substr(0, slash).c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
                return ERROR_PATH_NOT_FOUND;
        }
        return ERROR_FILE_NOT_FOUND;
    }
    return tqx::Win32ErrorFromErrno(err);
}

FILETIME ToFileTime(const timespec& ts)
{
    return tqx::Int64ToFileTime(static_cast<int64_t>(ts.tv_sec) * 10000000 + ts.tv_nsec / 100 +
                                tqx::kFileTimeUnixEpoch);
}

DWORD AttributesOf(const std::string& name, const struct stat& st)
{
    DWORD a = 0;
    if (S_ISDIR(st.st_mode))
        a |= FILE_ATTRIBUTE_DIRECTORY;
    else
        a |= FILE_ATTRIBUTE_ARCHIVE;
    if (!(st.st_mode & S_IWUSR))
        a |= FILE_ATTRIBUTE_READONLY;
    if (!name.empty() && name[0] == '.' && name != "." && name != "..")
        a |= FILE_ATTRIBUTE_HIDDEN;
    return a ? a : FILE_ATTRIBUTE_NORMAL;
}

void FillFindData(WIN32_FIND_DATAW& fd, const std::string& name, const struct stat& st)
{
    memset(&fd, 0, sizeof fd);
    fd.dwFileAttributes = AttributesOf(name, st);
    fd.ftCreationTime = ToFileTime(st.st_ctim);
    fd.ftLastAccessTime = ToFileTime(st.st_atim);
    fd.ftLastWriteTime = ToFileTime(st.st_mtim);
    uint64_t size = S_ISDIR(st.st_mode) ? 0 : static_cast<uint64_t>(st.st_size);
    fd.nFileSizeHigh = static_cast<DWORD>(size >> 32);
    fd.nFileSizeLow = static_cast<DWORD>(size);
    std::wstring wide = tqx::FromNativePath(name);
    size_t n = std::min<size_t>(wide.size(), MAX_PATH - 1);
    wmemcpy(fd.cFileName, wide.c_str(), n);
    fd.cFileName[n] = 0;
}

wchar_t Upper(wchar_t c)
{
    return tqx::ToUpperChar(c);
}

// The matches of a pattern "folder/mask", sorted without case. Fails with the Win32 error.
bool FindMatches(LPCWSTR lpFileName, std::vector<WIN32_FIND_DATAW>& out, DWORD& error)
{
    std::string native;
    if (!tqx::ToNativePath(lpFileName, native, &error))
        return false;
    size_t slash = native.rfind('/');
    std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : native.substr(0, slash));
    std::wstring mask = tqx::FromNativePath(slash == std::string::npos ? native : native.substr(slash + 1));
    if (mask.empty() || mask == L"*.*")
        mask = L"*";
    DIR* dir = opendir(folder.c_str());
    if (!dir) {
        error = errno == ENOENT || errno == ENOTDIR ? ERROR_PATH_NOT_FOUND : tqx::Win32ErrorFromErrno(errno);
        return false;
    }
    std::vector<std::pair<std::wstring, WIN32_FIND_DATAW>> found;
    while (dirent* e = readdir(dir)) {
        std::string name = e->d_name;
        if (folder == "/" && (name == "." || name == ".."))
            continue;  // the root lists no dots, as a drive root does not
        std::wstring wide = tqx::FromNativePath(name);
        if (!tqx::WildcardMatch(mask, wide))
            continue;
        struct stat st;
        std::string full = (folder == "/" ? "" : folder) + "/" + name;
        if (stat(full.c_str(), &st) != 0 && lstat(full.c_str(), &st) != 0)
            continue;
        WIN32_FIND_DATAW fd;
        FillFindData(fd, name, st);
        std::wstring key = wide;
        for (auto& c : key)
            c = Upper(c);
        found.emplace_back(key, fd);
    }
    closedir(dir);
    if (found.empty()) {
        error = ERROR_FILE_NOT_FOUND;
        return false;
    }
    // "." and ".." come first, as a folder lists them; then the names without case.
    auto rank = [](const std::wstring& k) { return k == L"." ? 0 : k == L".." ? 1 : 2; };
    std::sort(found.begin(), found.end(), [&](const auto& a, const auto& b) {
        int ra = rank(a.first), rb = rank(b.first);
        return ra != rb ? ra < rb : a.first < b.first;
    });
    out.clear();
    for (auto& f : found)
        out.push_back(f.second);
    return true;
}

bool NativeOrFail(LPCWSTR path, std::string& native)
{
    DWORD error;
    if (!tqx::ToNativePath(path, native, &error)) {
        SetLastError(error);
        return false;
    }
    return true;
}

// Copies a regular file's bytes, mode and modification time; fails if TO
// exists when exclusive.
DWORD CopyContents(const std::string& from, const std::string& to, bool exclusive)
{
    int in = open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return ErrorFor(errno, from);
    struct stat st;
    fstat(in, &st);
    if (S_ISDIR(st.st_mode)) {
        close(in);
        return ERROR_ACCESS_DENIED;
    }
    struct stat target;
    if (stat(to.c_str(), &target) == 0) {
        if (target.st_dev == st.st_dev && target.st_ino == st.st_ino) {
            close(in);
            return ERROR_SHARING_VIOLATION;  // a file copied onto itself
        }
        if (!exclusive && !(target.st_mode & S_IWUSR)) {
            close(in);
            return ERROR_ACCESS_DENIED;  // a read-only target is not replaced
        }
    }
    int out = open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | (exclusive ? O_EXCL : 0), st.st_mode & 0777);
    if (out < 0) {
        int err = errno;
        close(in);
        return err == EEXIST ? ERROR_FILE_EXISTS : ErrorFor(err, to);
    }
    char buf[65536];
    DWORD result = ERROR_SUCCESS;
    for (;;) {
        ssize_t n = read(in, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            result = ERROR_READ_FAULT;
            break;
        }
        if (n == 0)
            break;
        for (ssize_t done = 0; done < n;) {
            ssize_t w = write(out, buf + done, static_cast<size_t>(n - done));
            if (w < 0 && errno == EINTR)
                continue;
            if (w < 0) {
                result = tqx::Win32ErrorFromErrno(errno);
                break;
            }
            done += w;
        }
        if (result != ERROR_SUCCESS)
            break;
    }
    fchmod(out, st.st_mode & 0777);
    timespec times[2] = {st.st_atim, st.st_mtim};
    futimens(out, times);
    close(in);
    if (close(out) != 0 && result == ERROR_SUCCESS)
        result = tqx::Win32ErrorFromErrno(errno);
    if (result != ERROR_SUCCESS)
        unlink(to.c_str());
    return result;
}

} // namespace

int tqx::FileDescriptorOf(HANDLE hFile)
{
    auto f = tqx::ObjectAs<FileObject>(hFile);
    return f ? f->m_fd : -1;
}

// ---- Win32 --------------------------------------------------------------

HANDLE CreateFileW(LPCWSTR lpFileName, DWORD dwDesiredAccess, DWORD dwShareMode,
                   LPSECURITY_ATTRIBUTES lpSecurityAttributes, DWORD dwCreationDisposition,
                   DWORD dwFlagsAndAttributes, HANDLE hTemplateFile)
{
    std::string native;
    if (!NativeOrFail(lpFileName, native))
        return INVALID_HANDLE_VALUE;
    bool read = dwDesiredAccess & (GENERIC_READ | GENERIC_ALL | FILE_READ_DATA);
    bool write = dwDesiredAccess & (GENERIC_WRITE | GENERIC_ALL | FILE_WRITE_DATA | FILE_APPEND_DATA);
    int flags = O_CLOEXEC | (read && write ? O_RDWR : write ? O_WRONLY : O_RDONLY);
    switch (dwCreationDisposition) {
    case CREATE_NEW: flags |= O_CREAT | O_EXCL; break;
    case CREATE_ALWAYS: flags |= O_CREAT | O_TRUNC; break;
    case OPEN_EXISTING: break;
    case OPEN_ALWAYS: flags |= O_CREAT; break;
    case TRUNCATE_EXISTING:
        if (!write) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return INVALID_HANDLE_VALUE;
        }
        flags |= O_TRUNC;
        break;
    default: SetLastError(ERROR_INVALID_PARAMETER); return INVALID_HANDLE_VALUE;
    }
    struct stat before;
    bool existed = stat(native.c_str(), &before) == 0;
    if (existed && S_ISDIR(before.st_mode)) {
        SetLastError(dwCreationDisposition == CREATE_NEW ? ERROR_FILE_EXISTS : ERROR_ACCESS_DENIED);
        return INVALID_HANDLE_VALUE;
    }
    if (existed && (flags & O_TRUNC) && !(before.st_mode & S_IWUSR)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return INVALID_HANDLE_VALUE;
    }
    mode_t mode = (dwFlagsAndAttributes & FILE_ATTRIBUTE_READONLY) ? 0444 : 0666;
    // Truncation waits for the share check: a file in use is left as it is.
    bool truncate = flags & O_TRUNC;
    int fd = open(native.c_str(), flags & ~O_TRUNC, mode);
    if (fd < 0) {
        SetLastError(errno == EEXIST ? ERROR_FILE_EXISTS : ErrorFor(errno, native));
        return INVALID_HANDLE_VALUE;
    }
    struct stat st;
    fstat(fd, &st);
    auto file = std::make_shared<FileObject>();
    file->m_fd = fd;
    file->m_path = native;
    file->m_deleteOnClose = dwFlagsAndAttributes & FILE_FLAG_DELETE_ON_CLOSE;
    file->m_id = {st.st_dev, st.st_ino};
    file->m_share = ShareEntry{read, write, (dwFlagsAndAttributes & FILE_FLAG_DELETE_ON_CLOSE) != 0, dwShareMode};
    {
        std::lock_guard<std::mutex> lock(g_shareMutex);
        if (!ShareAllows(file->m_id, file->m_share)) {
            file->m_deleteOnClose = false;
            SetLastError(ERROR_SHARING_VIOLATION);
            return INVALID_HANDLE_VALUE;
        }
        g_shares[file->m_id].push_back(&file->m_share);
        file->m_registered = true;
    }
    if (truncate && ftruncate(fd, 0) != 0) {
        SetLastError(tqx::Win32ErrorFromErrno(errno));
        return INVALID_HANDLE_VALUE;
    }
    bool reported = existed && (dwCreationDisposition == CREATE_ALWAYS || dwCreationDisposition == OPEN_ALWAYS);
    SetLastError(reported ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
    return tqx::NewHandle(file);
}

HANDLE CreateFileA(LPCSTR lpFileName, DWORD dwDesiredAccess, DWORD dwShareMode,
                   LPSECURITY_ATTRIBUTES lpSecurityAttributes, DWORD dwCreationDisposition,
                   DWORD dwFlagsAndAttributes, HANDLE hTemplateFile)
{
    std::wstring name = tqx::Utf8ArgToWide(lpFileName);
    return CreateFileW(lpFileName ? name.c_str() : nullptr, dwDesiredAccess, dwShareMode, lpSecurityAttributes,
                       dwCreationDisposition, dwFlagsAndAttributes, hTemplateFile);
}

BOOL ReadFile(HANDLE hFile, LPVOID lpBuffer, DWORD nNumberOfBytesToRead, LPDWORD lpNumberOfBytesRead,
              LPOVERLAPPED lpOverlapped)
{
    if (lpNumberOfBytesRead)
        *lpNumberOfBytesRead = 0;
    if (lpOverlapped || (!lpBuffer && nNumberOfBytesToRead))
        return Fail(ERROR_INVALID_PARAMETER);
    auto f = FileOf(hFile);
    if (!f)
        return FALSE;
    DWORD done = 0;
    while (done < nNumberOfBytesToRead) {
        ssize_t n = read(f->m_fd, static_cast<char*>(lpBuffer) + done, nNumberOfBytesToRead - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return Fail(errno == EBADF ? ERROR_ACCESS_DENIED : tqx::Win32ErrorFromErrno(errno));
        if (n == 0)
            break;
        done += static_cast<DWORD>(n);
    }
    if (lpNumberOfBytesRead)
        *lpNumberOfBytesRead = done;
    return TRUE;
}

BOOL WriteFile(HANDLE hFile, LPCVOID lpBuffer, DWORD nNumberOfBytesToWrite, LPDWORD lpNumberOfBytesWritten,
               LPOVERLAPPED lpOverlapped)
{
    if (lpNumberOfBytesWritten)
        *lpNumberOfBytesWritten = 0;
    if (lpOverlapped || (!lpBuffer && nNumberOfBytesToWrite))
        return Fail(ERROR_INVALID_PARAMETER);
    auto f = FileOf(hFile);
    if (!f)
        return FALSE;
    DWORD done = 0;
    while (done < nNumberOfBytesToWrite) {
        ssize_t n = write(f->m_fd, static_cast<const char*>(lpBuffer) + done, nNumberOfBytesToWrite - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            if (lpNumberOfBytesWritten)
                *lpNumberOfBytesWritten = done;
            return Fail(errno == EBADF ? ERROR_ACCESS_DENIED : tqx::Win32ErrorFromErrno(errno));
        }
        done += static_cast<DWORD>(n);
    }
    if (lpNumberOfBytesWritten)
        *lpNumberOfBytesWritten = done;
    return TRUE;
}

BOOL SetFilePointerEx(HANDLE hFile, LARGE_INTEGER liDistanceToMove, PLARGE_INTEGER lpNewFilePointer,
                      DWORD dwMoveMethod)
{
    auto f = FileOf(hFile);
    if (!f)
        return FALSE;
    int whence = dwMoveMethod == FILE_BEGIN ? SEEK_SET : dwMoveMethod == FILE_CURRENT ? SEEK_CUR
                                                       : dwMoveMethod == FILE_END   ? SEEK_END
                                                                                    : -1;
    if (whence < 0)
        return Fail(ERROR_INVALID_PARAMETER);
    off_t current = lseek(f->m_fd, 0, SEEK_CUR);
    off_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? current : lseek(f->m_fd, 0, SEEK_END);
    lseek(f->m_fd, current, SEEK_SET);
    if (base + liDistanceToMove.QuadPart < 0)
        return Fail(ERROR_NEGATIVE_SEEK);
    off_t pos = lseek(f->m_fd, base + liDistanceToMove.QuadPart, SEEK_SET);
    if (pos < 0)
        return Fail(tqx::Win32ErrorFromErrno(errno));
    if (lpNewFilePointer)
        lpNewFilePointer->QuadPart = pos;
    return TRUE;
}

DWORD SetFilePointer(HANDLE hFile, LONG lDistanceToMove, PLONG lpDistanceToMoveHigh, DWORD dwMoveMethod)
{
    LARGE_INTEGER distance;
    if (lpDistanceToMoveHigh)
        distance.QuadPart = static_cast<LONGLONG>((static_cast<uint64_t>(static_cast<DWORD>(*lpDistanceToMoveHigh)) << 32) |
                                                  static_cast<DWORD>(lDistanceToMove));
    else
        distance.QuadPart = lDistanceToMove;
    LARGE_INTEGER pos;
    if (!SetFilePointerEx(hFile, distance, &pos, dwMoveMethod))
        return INVALID_SET_FILE_POINTER;
    if (lpDistanceToMoveHigh)
        *lpDistanceToMoveHigh = pos.HighPart;
    SetLastError(ERROR_SUCCESS);  // a position of 0xFFFFFFFF is told apart by the last error
    return pos.LowPart;
}

BOOL GetFileSizeEx(HANDLE hFile, PLARGE_INTEGER lpFileSize)
{
    auto f = FileOf(hFile);
    if (!f)
        return FALSE;
    if (!lpFileSize)
        return Fail(ERROR_INVALID_PARAMETER);
    struct stat st;
    if (fstat(f->m_fd, &st) != 0)
        return Fail(tqx::Win32ErrorFromErrno(errno));
    lpFileSize->QuadPart = st.st_size;
    return TRUE;
}

DWORD GetFileSize(HANDLE hFile, LPDWORD lpFileSizeHigh)
{
    LARGE_INTEGER size;
    if (!GetFileSizeEx(hFile, &size))
        return INVALID_FILE_SIZE;
    if (lpFileSizeHigh)
        *lpFileSizeHigh = static_cast<DWORD>(size.HighPart);
    SetLastError(ERROR_SUCCESS);
    return size.LowPart;
}

BOOL SetEndOfFile(HANDLE hFile)
{
    auto f = FileOf(hFile);
    if (!f)
        return FALSE;
    off_t pos = lseek(f->m_fd, 0, SEEK_CUR);
    if (ftruncate(f->m_fd, pos) != 0)
        return Fail(errno == EBADF || errno == EINVAL ? ERROR_ACCESS_DENIED : tqx::Win32ErrorFromErrno(errno));
    return TRUE;
}

BOOL FlushFileBuffers(HANDLE hFile)
{
    auto f = FileOf(hFile);
    if (!f)
        return FALSE;
    if (fsync(f->m_fd) != 0 && errno != EINVAL)
        return Fail(tqx::Win32ErrorFromErrno(errno));
    return TRUE;
}

BOOL GetFileTime(HANDLE hFile, FILETIME* lpCreationTime, FILETIME* lpLastAccessTime, FILETIME* lpLastWriteTime)
{
    auto f = FileOf(hFile);
    if (!f)
        return FALSE;
    struct stat st;
    if (fstat(f->m_fd, &st) != 0)
        return Fail(tqx::Win32ErrorFromErrno(errno));
    if (lpCreationTime)
        *lpCreationTime = ToFileTime(st.st_ctim);
    if (lpLastAccessTime)
        *lpLastAccessTime = ToFileTime(st.st_atim);
    if (lpLastWriteTime)
        *lpLastWriteTime = ToFileTime(st.st_mtim);
    return TRUE;
}

BOOL DeleteFileW(LPCWSTR lpFileName)
{
    std::string native;
    if (!NativeOrFail(lpFileName, native))
        return FALSE;
    struct stat st;
    if (lstat(native.c_str(), &st) != 0)
        return Fail(ErrorFor(errno, native));
    if (S_ISDIR(st.st_mode) || (S_ISREG(st.st_mode) && !(st.st_mode & S_IWUSR)))
        return Fail(ERROR_ACCESS_DENIED);  // folders and read-only files are not deleted
    {
        std::lock_guard<std::mutex> lock(g_shareMutex);
        if (!ShareAllows({st.st_dev, st.st_ino}, ShareEntry{false, false, true, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE}))
            return Fail(ERROR_SHARING_VIOLATION);  // open here without FILE_SHARE_DELETE
    }
    if (unlink(native.c_str()) != 0)
        return Fail(ErrorFor(errno, native));
    return TRUE;
}

BOOL DeleteFileA(LPCSTR lpFileName)
{
    std::wstring name = tqx::Utf8ArgToWide(lpFileName);
    return DeleteFileW(lpFileName ? name.c_str() : nullptr);
}

BOOL CopyFileW(LPCWSTR lpExistingFileName, LPCWSTR lpNewFileName, BOOL bFailIfExists)
{
    std::string from, to;
    if (!NativeOrFail(lpExistingFileName, from) || !NativeOrFail(lpNewFileName, to))
        return FALSE;
    DWORD rc = CopyContents(from, to, bFailIfExists != FALSE);
    return rc == ERROR_SUCCESS ? TRUE : Fail(rc);
}

BOOL CopyFileA(LPCSTR lpExistingFileName, LPCSTR lpNewFileName, BOOL bFailIfExists)
{
    std::wstring a = tqx::Utf8ArgToWide(lpExistingFileName), b = tqx::Utf8ArgToWide(lpNewFileName);
    return CopyFileW(lpExistingFileName ? a.c_str() : nullptr, lpNewFileName ? b.c_str() : nullptr, bFailIfExists);
}

BOOL MoveFileExW(LPCWSTR lpExistingFileName, LPCWSTR lpNewFileName, DWORD dwFlags)
{
    std::string from, to;
    if (!NativeOrFail(lpExistingFileName, from))
        return FALSE;
    if (!lpNewFileName)
        return Fail(ERROR_INVALID_PARAMETER);  // deleting on reboot is not offered
    if (!NativeOrFail(lpNewFileName, to))
        return FALSE;
    struct stat st;
    if (lstat(from.c_str(), &st) != 0)
        return Fail(ErrorFor(errno, from));
    bool replace = dwFlags & MOVEFILE_REPLACE_EXISTING;
    int rc = replace ? rename(from.c_str(), to.c_str())
                     : renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
    if (rc == 0)
        return TRUE;
    int err = errno;
    if (err == EEXIST || (err == ENOTEMPTY && !replace))
        return Fail(ERROR_ALREADY_EXISTS);
    if (err == EXDEV && !S_ISDIR(st.st_mode)) {
        DWORD copied = CopyContents(from, to, !replace);
        if (copied != ERROR_SUCCESS)
            return Fail(copied == ERROR_FILE_EXISTS ? ERROR_ALREADY_EXISTS : copied);
        unlink(from.c_str());
        return TRUE;
    }
    return Fail(ErrorFor(err, to));
}

BOOL MoveFileW(LPCWSTR lpExistingFileName, LPCWSTR lpNewFileName)
{
    return MoveFileExW(lpExistingFileName, lpNewFileName, MOVEFILE_COPY_ALLOWED);
}

BOOL MoveFileA(LPCSTR lpExistingFileName, LPCSTR lpNewFileName)
{
    std::wstring a = tqx::Utf8ArgToWide(lpExistingFileName), b = tqx::Utf8ArgToWide(lpNewFileName);
    return MoveFileW(lpExistingFileName ? a.c_str() : nullptr, lpNewFileName ? b.c_str() : nullptr);
}

BOOL CreateDirectoryW(LPCWSTR lpPathName, LPSECURITY_ATTRIBUTES)
{
    std::string native;
    if (!NativeOrFail(lpPathName, native))
        return FALSE;
    if (mkdir(native.c_str(), 0777) != 0)
        return Fail(errno == EEXIST ? ERROR_ALREADY_EXISTS : errno == ENOENT ? ERROR_PATH_NOT_FOUND
                                                                              : tqx::Win32ErrorFromErrno(errno));
    return TRUE;
}

BOOL CreateDirectoryA(LPCSTR lpPathName, LPSECURITY_ATTRIBUTES sa)
{
    std::wstring name = tqx::Utf8ArgToWide(lpPathName);
    return CreateDirectoryW(lpPathName ? name.c_str() : nullptr, sa);
}

BOOL RemoveDirectoryW(LPCWSTR lpPathName)
{
    std::string native;
    if (!NativeOrFail(lpPathName, native))
        return FALSE;
    if (rmdir(native.c_str()) != 0)
        return Fail(errno == ENOTDIR ? ERROR_DIRECTORY : ErrorFor(errno, native));
    return TRUE;
}

DWORD GetFileAttributesW(LPCWSTR lpFileName)
{
    std::string native;
    if (!NativeOrFail(lpFileName, native))
        return INVALID_FILE_ATTRIBUTES;
    struct stat st;
    if (stat(native.c_str(), &st) != 0) {
        SetLastError(ErrorFor(errno, native));
        return INVALID_FILE_ATTRIBUTES;
    }
    size_t slash = native.find_last_of('/');
    return AttributesOf(slash == std::string::npos ? native : native.substr(slash + 1), st);
}

DWORD GetFileAttributesA(LPCSTR lpFileName)
{
    std::wstring name = tqx::Utf8ArgToWide(lpFileName);
    return GetFileAttributesW(lpFileName ? name.c_str() : nullptr);
}

BOOL SetFileAttributesW(LPCWSTR lpFileName, DWORD dwFileAttributes)
{
    std::string native;
    if (!NativeOrFail(lpFileName, native))
        return FALSE;
    struct stat st;
    if (stat(native.c_str(), &st) != 0)
        return Fail(ErrorFor(errno, native));
    mode_t mode = st.st_mode & 07777;
    mode = (dwFileAttributes & FILE_ATTRIBUTE_READONLY) ? (mode & ~0222) : (mode | S_IWUSR);
    if (chmod(native.c_str(), mode) != 0)
        return Fail(tqx::Win32ErrorFromErrno(errno));
    return TRUE;
}

HANDLE FindFirstFileW(LPCWSTR lpFileName, LPWIN32_FIND_DATAW lpFindFileData)
{
    if (!lpFindFileData) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    auto find = std::make_shared<FindObject>();
    DWORD error = ERROR_SUCCESS;
    if (!FindMatches(lpFileName, find->m_entries, error)) {
        SetLastError(error);
        return INVALID_HANDLE_VALUE;
    }
    *lpFindFileData = find->m_entries[0];
    find->m_next = 1;
    return tqx::NewHandle(find);
}

BOOL FindNextFileW(HANDLE hFindFile, LPWIN32_FIND_DATAW lpFindFileData)
{
    auto find = tqx::ObjectAs<FindObject>(hFindFile);
    if (!find)
        return Fail(ERROR_INVALID_HANDLE);
    if (!lpFindFileData)
        return Fail(ERROR_INVALID_PARAMETER);
    if (find->m_next >= find->m_entries.size())
        return Fail(ERROR_NO_MORE_FILES);
    *lpFindFileData = find->m_entries[find->m_next++];
    return TRUE;
}

BOOL FindClose(HANDLE hFindFile)
{
    if (!tqx::ObjectAs<FindObject>(hFindFile))
        return Fail(ERROR_INVALID_HANDLE);
    return CloseHandle(hFindFile);
}

namespace {

// Names have no short form here: the short and the long name are the name as given.
template <class CH>
DWORD SamePathName(const CH* lpszIn, CH* lpszOut, DWORD cchBuffer)
{
    if (!lpszIn) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::basic_string<CH> in(lpszIn);
    std::wstring wide = sizeof(CH) == 1 ? tqx::Utf8ToWide(reinterpret_cast<const char*>(in.c_str()))
                                        : std::wstring(reinterpret_cast<const wchar_t*>(in.c_str()));
    std::string native;
    if (!NativeOrFail(wide.c_str(), native))
        return 0;
    struct stat st;
    if (stat(native.c_str(), &st) != 0) {
        SetLastError(ErrorFor(errno, native));
        return 0;
    }
    return tqx::CopyPathOut(in, lpszOut, cchBuffer);
}

} // namespace

DWORD GetShortPathNameW(LPCWSTR lpszLongPath, LPWSTR lpszShortPath, DWORD cchBuffer)
{
    return SamePathName(lpszLongPath, lpszShortPath, cchBuffer);
}

DWORD GetShortPathNameA(LPCSTR lpszLongPath, LPSTR lpszShortPath, DWORD cchBuffer)
{
    return SamePathName(lpszLongPath, lpszShortPath, cchBuffer);
}

DWORD GetLongPathNameW(LPCWSTR lpszShortPath, LPWSTR lpszLongPath, DWORD cchBuffer)
{
    return SamePathName(lpszShortPath, lpszLongPath, cchBuffer);
}

DWORD GetCurrentDirectoryW(DWORD nBufferLength, LPWSTR lpBuffer)
{
    char buf[4096];
    if (!getcwd(buf, sizeof buf)) {
        SetLastError(tqx::Win32ErrorFromErrno(errno));
        return 0;
    }
    std::wstring cwd = tqx::FromNativePath(buf);
    return tqx::CopyPathOut(cwd, lpBuffer, nBufferLength);
}

BOOL SetCurrentDirectoryW(LPCWSTR lpPathName)
{
    std::string native;
    if (!NativeOrFail(lpPathName, native))
        return FALSE;
    if (chdir(native.c_str()) != 0)
        return Fail(errno == ENOENT || errno == ENOTDIR ? ERROR_PATH_NOT_FOUND : tqx::Win32ErrorFromErrno(errno));
    return TRUE;
}

DWORD GetFullPathNameW(LPCWSTR lpFileName, DWORD nBufferLength, LPWSTR lpBuffer, LPWSTR* lpFilePart)
{
    if (lpFilePart)
        *lpFilePart = nullptr;
    std::string native;
    if (!NativeOrFail(lpFileName, native))
        return 0;
    std::wstring path = tqx::FromNativePath(native);
    if (path[0] != L'/') {
        char buf[4096];
        if (!getcwd(buf, sizeof buf)) {
            SetLastError(tqx::Win32ErrorFromErrno(errno));
            return 0;
        }
        path = tqx::FromNativePath(buf) + L"/" + path;
    }
    path = tqx::CanonicalPath(path);
    if (!lpBuffer || nBufferLength <= path.size())
        return static_cast<DWORD>(path.size() + 1);
    wmemcpy(lpBuffer, path.c_str(), path.size() + 1);
    if (lpFilePart && path.back() != L'/')
        *lpFilePart = lpBuffer + path.rfind(L'/') + 1;
    return static_cast<DWORD>(path.size());
}

// ---- CFileException -----------------------------------------------------

IMPLEMENT_DYNAMIC(CFileException, CException)

CFileException::CFileException(int cause, LONG lOsError, LPCWSTR lpszArchiveName)
    : m_cause(cause), m_lOsError(lOsError), m_strFileName(lpszArchiveName)
{
}

void CFileException::Clear()
{
    m_cause = none;
    m_lOsError = -1;
    m_strFileName.Empty();
}

BOOL CFileException::GetErrorMessage(LPWSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const
{
    if (pnHelpContext)
        *pnHelpContext = 0;
    if (!lpszError || !nMaxError)
        return FALSE;
    static const wchar_t* const texts[] = {
        L"No error occurred.",
        L"An unknown error occurred while accessing %1.",
        L"%1 was not found.",
        L"%1 contains an incorrect path.",
        L"%1 could not be opened because there are too many open files.",
        L"Access to %1 was denied.",
        L"An incorrect file handle was associated with %1.",
        L"%1 could not be removed because it is the current directory.",
        L"%1 could not be created because the directory is full.",
        L"Seek failed on %1",
        L"A hardware I/O error was reported while accessing %1.",
        L"A sharing violation occurred while accessing %1.",
        L"A locking violation occurred while accessing %1.",
        L"Disk full while accessing %1.",
        L"An attempt was made to access %1 past its end.",
    };
    int cause = m_cause >= none && m_cause <= endOfFile ? m_cause : genericException;
    std::wstring text = texts[cause];
    size_t at = text.find(L"%1");
    if (at != std::wstring::npos)
        text.replace(at, 2, m_strFileName.IsEmpty() ? L"an unnamed file" : m_strFileName.GetString());
    size_t n = std::min<size_t>(text.size(), nMaxError - 1);
    wmemcpy(lpszError, text.c_str(), n);
    lpszError[n] = 0;
    return TRUE;
}

int CFileException::OsErrorToException(LONG lOsError)
{
    switch (lOsError) {
    case 0: return none;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_INVALID_HANDLE:
    case ERROR_NO_MORE_FILES: return fileNotFound;
    case ERROR_PATH_NOT_FOUND:
    case 15:  // ERROR_INVALID_DRIVE
    case 17:  // ERROR_NOT_SAME_DEVICE
    case ERROR_BAD_NETPATH:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_DIRECTORY: return badPath;
    case ERROR_TOO_MANY_OPEN_FILES: return tooManyOpenFiles;
    case ERROR_ACCESS_DENIED:
    case 12:  // ERROR_INVALID_ACCESS
    case 19:  // ERROR_WRITE_PROTECT
    case ERROR_WRITE_FAULT:
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: return accessDenied;
    case 16:  // ERROR_CURRENT_DIRECTORY
    case ERROR_DIR_NOT_EMPTY: return removeCurrentDir;
    case ERROR_READ_FAULT:
    case 25:  // ERROR_SEEK
    case ERROR_NEGATIVE_SEEK: return badSeek;
    case 31:  // ERROR_GEN_FAILURE
    case 23:  // ERROR_CRC
        return hardIO;
    case ERROR_SHARING_VIOLATION: return sharingViolation;
    case ERROR_LOCK_VIOLATION: return lockViolation;
    case ERROR_HANDLE_EOF: return endOfFile;
    case ERROR_DISK_FULL:
    case 39:  // ERROR_HANDLE_DISK_FULL
        return diskFull;
    default: return genericException;
    }
}

int CFileException::ErrnoToException(int nErrno)
{
    return OsErrorToException(static_cast<LONG>(tqx::Win32ErrorFromErrno(nErrno)));
}

void CFileException::ThrowOsError(LONG lOsError, LPCWSTR lpszFileName)
{
    AfxThrowFileException(OsErrorToException(lOsError), lOsError, lpszFileName);
}

void CFileException::ThrowErrno(int nErrno, LPCWSTR lpszFileName)
{
    AfxThrowFileException(ErrnoToException(nErrno), static_cast<LONG>(tqx::Win32ErrorFromErrno(nErrno)), lpszFileName);
}

void AfxThrowFileException(int cause, LONG lOsError, LPCWSTR lpszFileName)
{
    throw new CFileException(cause, lOsError, lpszFileName);
}

// ---- CFile --------------------------------------------------------------

IMPLEMENT_DYNAMIC(CFile, CObject)

const HANDLE CFile::hFileNull = INVALID_HANDLE_VALUE;

CFile::CFile() : m_hFile(hFileNull), m_bCloseOnDelete(FALSE) {}

CFile::CFile(HANDLE hFile) : m_hFile(hFile), m_bCloseOnDelete(FALSE) {}

CFile::CFile(LPCWSTR lpszFileName, UINT nOpenFlags) : CFile()
{
    CFileException e;
    if (!Open(lpszFileName, nOpenFlags, &e))
        AfxThrowFileException(e.m_cause, e.m_lOsError, e.m_strFileName);
}

CFile::~CFile()
{
    if (m_hFile != hFileNull && m_bCloseOnDelete)
        Abort();
}

BOOL CFile::Open(LPCWSTR lpszFileName, UINT nOpenFlags, CFileException* pError)
{
    auto fail = [&](LONG error) {
        if (pError) {
            pError->m_cause = CFileException::OsErrorToException(error);
            pError->m_lOsError = error;
            pError->m_strFileName = lpszFileName;
        }
        return FALSE;
    };
    if (m_hFile != hFileNull)
        return fail(ERROR_INVALID_HANDLE);  // already open
    UINT mode = nOpenFlags & 3;
    if (mode == 3 || !lpszFileName)
        return fail(ERROR_INVALID_PARAMETER);
    DWORD access = mode == modeRead ? GENERIC_READ : mode == modeWrite ? GENERIC_WRITE : GENERIC_READ | GENERIC_WRITE;
    DWORD disposition = (nOpenFlags & modeCreate) ? ((nOpenFlags & modeNoTruncate) ? OPEN_ALWAYS : CREATE_ALWAYS)
                                                  : OPEN_EXISTING;
    DWORD flags = (nOpenFlags & osWriteThrough) ? FILE_FLAG_WRITE_THROUGH : 0;
    DWORD share;
    switch (nOpenFlags & 0x70) {
    case shareDenyWrite: share = FILE_SHARE_READ; break;
    case shareDenyRead: share = FILE_SHARE_WRITE; break;
    case shareDenyNone: share = FILE_SHARE_READ | FILE_SHARE_WRITE; break;
    default: share = 0; break;  // shareCompat and shareExclusive, as MFC maps them
    }
    HANDLE h = CreateFileW(lpszFileName, access, share, nullptr, disposition, flags, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return fail(static_cast<LONG>(GetLastError()));
    wchar_t full[4096];
    DWORD n = GetFullPathNameW(lpszFileName, 4096, full, nullptr);
    m_strFileName = (n > 0 && n < 4096) ? CString(full) : CString(lpszFileName);
    m_hFile = h;
    m_bCloseOnDelete = TRUE;
    m_nOpenFlags = nOpenFlags;
    return TRUE;
}

void CFile::ThrowLastError() const
{
    CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), m_strFileName);
}

ULONGLONG CFile::Seek(LONGLONG lOff, UINT nFrom)
{
    LARGE_INTEGER distance, pos;
    distance.QuadPart = lOff;
    if (nFrom > end)
        AfxThrowFileException(CFileException::badSeek, ERROR_INVALID_PARAMETER, m_strFileName);
    if (!SetFilePointerEx(m_hFile, distance, &pos, nFrom))
        ThrowLastError();
    return static_cast<ULONGLONG>(pos.QuadPart);
}

ULONGLONG CFile::GetPosition() const
{
    LARGE_INTEGER zero, pos;
    zero.QuadPart = 0;
    if (!SetFilePointerEx(m_hFile, zero, &pos, FILE_CURRENT))
        ThrowLastError();
    return static_cast<ULONGLONG>(pos.QuadPart);
}

ULONGLONG CFile::GetLength() const
{
    LARGE_INTEGER size;
    if (!GetFileSizeEx(m_hFile, &size))
        ThrowLastError();
    return static_cast<ULONGLONG>(size.QuadPart);
}

void CFile::SetLength(ULONGLONG dwNewLen)
{
    ULONGLONG pos = GetPosition();
    Seek(static_cast<LONGLONG>(dwNewLen), begin);
    if (!SetEndOfFile(m_hFile))
        ThrowLastError();
    Seek(static_cast<LONGLONG>(std::min(pos, dwNewLen)), begin);
}

UINT CFile::Read(void* lpBuf, UINT nCount)
{
    if (nCount == 0)
        return 0;
    if (!lpBuf)
        AfxThrowInvalidArgException();
    DWORD read = 0;
    if (!ReadFile(m_hFile, lpBuf, nCount, &read, nullptr))
        ThrowLastError();
    return read;
}

void CFile::Write(const void* lpBuf, UINT nCount)
{
    if (nCount == 0)
        return;
    if (!lpBuf)
        AfxThrowInvalidArgException();
    DWORD written = 0;
    if (!WriteFile(m_hFile, lpBuf, nCount, &written, nullptr))
        ThrowLastError();
    if (written != nCount)
        AfxThrowFileException(CFileException::diskFull, ERROR_DISK_FULL, m_strFileName);
}

void CFile::Flush()
{
    if (m_hFile != hFileNull && !FlushFileBuffers(m_hFile))
        ThrowLastError();
}

void CFile::Close()
{
    BOOL ok = TRUE;
    if (m_hFile != hFileNull)
        ok = CloseHandle(m_hFile);
    m_hFile = hFileNull;
    m_bCloseOnDelete = FALSE;
    m_strFileName.Empty();
    if (!ok)
        ThrowLastError();
}

void CFile::Abort()
{
    if (m_hFile != hFileNull)
        CloseHandle(m_hFile);
    m_hFile = hFileNull;
    m_bCloseOnDelete = FALSE;
    m_strFileName.Empty();
}

CString CFile::GetFileName() const
{
    return CString(PathFindFileNameW(m_strFileName.GetString()));
}

CString CFile::GetFileTitle() const
{
    std::wstring name = PathFindFileNameW(m_strFileName.GetString());
    std::wstring ext = PathFindExtensionW(name.c_str());
    return CString(name.substr(0, name.size() - ext.size()).c_str());
}

BOOL CFile::GetStatus(LPCWSTR lpszFileName, CFileStatus& rStatus)
{
    memset(rStatus.m_szFullName, 0, sizeof rStatus.m_szFullName);
    std::string native;
    if (!tqx::ToNativePath(lpszFileName, native))
        return FALSE;
    struct stat st;
    if (stat(native.c_str(), &st) != 0)
        return FALSE;
    if (GetFullPathNameW(lpszFileName, _MAX_PATH, rStatus.m_szFullName, nullptr) >= _MAX_PATH)
        rStatus.m_szFullName[0] = 0;
    rStatus.m_size = S_ISDIR(st.st_mode) ? 0 : static_cast<ULONGLONG>(st.st_size);
    size_t slash = native.rfind('/');
    rStatus.m_attribute = static_cast<BYTE>(
        AttributesOf(slash == std::string::npos ? native : native.substr(slash + 1), st) & 0x3F);
    rStatus.m_mtime = CTime(st.st_mtim.tv_sec);
    rStatus.m_atime = CTime(st.st_atim.tv_sec);
    rStatus.m_ctime = CTime(st.st_ctim.tv_sec);
    return TRUE;
}

BOOL CFile::GetStatus(CFileStatus& rStatus) const
{
    if (m_strFileName.IsEmpty())
        return FALSE;
    return GetStatus(m_strFileName, rStatus);
}

void CFile::Rename(LPCWSTR lpszOldName, LPCWSTR lpszNewName)
{
    if (!MoveFileW(lpszOldName, lpszNewName))
        CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), lpszOldName);
}

void CFile::Remove(LPCWSTR lpszFileName)
{
    if (!DeleteFileW(lpszFileName))
        CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), lpszFileName);
}

// ---- CStdioFile ---------------------------------------------------------

IMPLEMENT_DYNAMIC(CStdioFile, CFile)

namespace {

constexpr size_t kBufferSize = 65536;

bool KnownTextCodePage(UINT cp)
{
    return cp == tqx::kCodePage1250 || cp == tqx::kCodePageUtf8 || cp == tqx::kCodePageUtf16LE;
}

} // namespace

CStdioFile::CStdioFile() = default;

CStdioFile::CStdioFile(LPCWSTR lpszFileName, UINT nOpenFlags, UINT codePage)
{
    CFileException e;
    if (!Open(lpszFileName, nOpenFlags, codePage, &e))
        AfxThrowFileException(e.m_cause, e.m_lOsError, e.m_strFileName);
}

CStdioFile::~CStdioFile()
{
    if (m_hFile != hFileNull && m_bCloseOnDelete) {
        try {
            FlushWrite();
        } catch (CException* e) {
            e->Delete();  // a destructor cannot report it
        }
    }
}

BOOL CStdioFile::Open(LPCWSTR lpszFileName, UINT nOpenFlags, CFileException* pError)
{
    return Open(lpszFileName, nOpenFlags, m_codePage, pError);
}

BOOL CStdioFile::Open(LPCWSTR lpszFileName, UINT nOpenFlags, UINT codePage, CFileException* pError)
{
    if (!KnownTextCodePage(codePage)) {
        if (pError) {
            pError->m_cause = CFileException::genericException;
            pError->m_lOsError = ERROR_INVALID_PARAMETER;
            pError->m_strFileName = lpszFileName;
        }
        return FALSE;
    }
    if (!CFile::Open(lpszFileName, nOpenFlags, pError))
        return FALSE;
    m_codePage = codePage;
    m_readBuf.clear();
    m_readPos = 0;
    m_writeBuf.clear();
    m_atStart = true;
    return TRUE;
}

BOOL CStdioFile::SetCodePage(UINT codePage)
{
    if (!KnownTextCodePage(codePage))
        return FALSE;
    m_codePage = codePage;
    return TRUE;
}

void CStdioFile::FlushWrite()
{
    if (m_writeBuf.empty())
        return;
    std::string pending;
    pending.swap(m_writeBuf);
    CFile::Write(pending.data(), static_cast<UINT>(pending.size()));
}

void CStdioFile::DropRead()
{
    // Give back what was read ahead, so the file position is the logical one.
    size_t unread = m_readBuf.size() - m_readPos;
    if (unread)
        CFile::Seek(-static_cast<LONGLONG>(unread), current);
    m_readBuf.clear();
    m_readPos = 0;
}

bool CStdioFile::FillRead()
{
    if (m_readPos > 0) {
        m_readBuf.erase(0, m_readPos);
        m_readPos = 0;
    }
    size_t old = m_readBuf.size();
    m_readBuf.resize(old + kBufferSize);
    UINT got = CFile::Read(m_readBuf.data() + old, static_cast<UINT>(kBufferSize));
    m_readBuf.resize(old + got);
    return got > 0;
}

bool CStdioFile::ReadLineBytes(std::string& bytes)
{
    FlushWrite();
    bytes.clear();
    size_t unit = m_codePage == tqx::kCodePageUtf16LE ? 2 : 1;
    if (m_atStart) {
        m_atStart = false;
        if (CFile::GetPosition() - (m_readBuf.size() - m_readPos) == 0) {
            while (m_readBuf.size() - m_readPos < 3 && FillRead()) {
            }
            std::string_view head(m_readBuf.data() + m_readPos, m_readBuf.size() - m_readPos);
            if (unit == 1 && m_codePage == tqx::kCodePageUtf8 && head.substr(0, 3) == "\xEF\xBB\xBF")
                m_readPos += 3;
            else if (unit == 2 && head.substr(0, 2) == "\xFF\xFE")
                m_readPos += 2;
        }
    }
    size_t scan = m_readPos;
    for (;;) {
        for (; scan + unit <= m_readBuf.size(); scan += unit) {
            if (m_readBuf[scan] == '\n' && (unit == 1 || m_readBuf[scan + 1] == '\0')) {
                bytes.assign(m_readBuf, m_readPos, scan + unit - m_readPos);
                m_readPos = scan + unit;
                return true;
            }
        }
        size_t consumed = scan - m_readPos;
        if (!FillRead()) {
            bytes.assign(m_readBuf, m_readPos, std::string::npos);
            m_readPos = m_readBuf.size();
            return !bytes.empty();
        }
        scan = m_readPos + consumed;  // FillRead moved the unread bytes to the front
    }
}

BOOL CStdioFile::ReadString(CString& rString)
{
    rString.Empty();
    std::string bytes;
    if (!ReadLineBytes(bytes))
        return FALSE;
    std::wstring text;
    tqx::DecodeText(bytes, m_codePage, text, true);
    if (!text.empty() && text.back() == L'\n') {
        text.pop_back();
        if (TextMode() && !text.empty() && text.back() == L'\r')
            text.pop_back();
    }
    rString = text.c_str();
    return TRUE;
}

LPWSTR CStdioFile::ReadString(LPWSTR lpsz, UINT nMax)
{
    if (!lpsz || nMax == 0)
        AfxThrowInvalidArgException();
    std::string bytes;
    if (!ReadLineBytes(bytes))
        return nullptr;
    std::wstring text;
    tqx::DecodeText(bytes, m_codePage, text, true);
    bool crlf = TextMode() && text.size() >= 2 && text.compare(text.size() - 2, 2, L"\r\n") == 0;
    if (crlf)
        text.erase(text.size() - 2, 1);
    if (text.size() > nMax - 1) {
        // The rest of the line stays for the next read, as it was in the file.
        std::string rest;
        std::wstring tail = text.substr(nMax - 1);
        if (crlf && tail.back() == L'\n')
            tail.insert(tail.size() - 1, 1, L'\r');
        tqx::EncodeText(tail, m_codePage, rest, true);
        m_readBuf.insert(m_readPos, rest);
        text.resize(nMax - 1);
    }
    wmemcpy(lpsz, text.c_str(), text.size() + 1);
    return lpsz;
}

void CStdioFile::WriteEncoded(const std::wstring& text)
{
    std::string bytes;
    tqx::EncodeText(text, m_codePage, bytes, true);
    if (!m_readBuf.empty())
        DropRead();
    m_atStart = false;
    m_writeBuf += bytes;
    if (m_writeBuf.size() >= kBufferSize)
        FlushWrite();
}

void CStdioFile::WriteString(LPCWSTR lpsz)
{
    if (!lpsz)
        AfxThrowInvalidArgException();
    if (!TextMode()) {
        WriteEncoded(lpsz);
        return;
    }
    std::wstring text;
    for (const wchar_t* p = lpsz; *p; ++p) {
        if (*p == L'\n')
            text += L'\r';
        text += *p;
    }
    WriteEncoded(text);
}

void CStdioFile::WriteString(LPCSTR lpsz)
{
    if (!lpsz)
        AfxThrowInvalidArgException();
    WriteString(tqx::Utf8ToWide(lpsz).c_str());
}

ULONGLONG CStdioFile::Seek(LONGLONG lOff, UINT nFrom)
{
    FlushWrite();
    DropRead();
    m_atStart = false;
    return CFile::Seek(lOff, nFrom);
}

ULONGLONG CStdioFile::GetPosition() const
{
    ULONGLONG pos = CFile::GetPosition();
    return pos + m_writeBuf.size() - (m_readBuf.size() - m_readPos);
}

ULONGLONG CStdioFile::GetLength() const
{
    const_cast<CStdioFile*>(this)->FlushWrite();
    return CFile::GetLength();
}

void CStdioFile::SetLength(ULONGLONG dwNewLen)
{
    FlushWrite();
    DropRead();
    CFile::SetLength(dwNewLen);
}

UINT CStdioFile::Read(void* lpBuf, UINT nCount)
{
    FlushWrite();
    if (nCount == 0)
        return 0;
    if (!lpBuf)
        AfxThrowInvalidArgException();
    UINT done = 0;
    size_t buffered = std::min<size_t>(nCount, m_readBuf.size() - m_readPos);
    memcpy(lpBuf, m_readBuf.data() + m_readPos, buffered);
    m_readPos += buffered;
    done += static_cast<UINT>(buffered);
    if (done < nCount)
        done += CFile::Read(static_cast<BYTE*>(lpBuf) + done, nCount - done);
    m_atStart = false;
    return done;
}

void CStdioFile::Write(const void* lpBuf, UINT nCount)
{
    if (nCount == 0)
        return;
    if (!lpBuf)
        AfxThrowInvalidArgException();
    if (!m_readBuf.empty())
        DropRead();
    m_atStart = false;
    m_writeBuf.append(static_cast<const char*>(lpBuf), nCount);
    if (m_writeBuf.size() >= kBufferSize)
        FlushWrite();
}

void CStdioFile::Flush()
{
    FlushWrite();
}

void CStdioFile::Close()
{
    if (m_hFile != hFileNull) {
        try {
            FlushWrite();
        } catch (CException*) {
            m_readBuf.clear();
            m_readPos = 0;
            CFile::Abort();
            throw;
        }
    }
    m_readBuf.clear();
    m_readPos = 0;
    CFile::Close();
}

void CStdioFile::Abort()
{
    if (m_hFile != hFileNull) {
        try {
            FlushWrite();
        } catch (CException* e) {
            e->Delete();
        }
    }
    m_writeBuf.clear();
    m_readBuf.clear();
    m_readPos = 0;
    CFile::Abort();
}

// ---- CMemFile -----------------------------------------------------------

IMPLEMENT_DYNAMIC(CMemFile, CFile)

CMemFile::CMemFile(UINT nGrowBytes) : m_nGrowBytes(nGrowBytes ? nGrowBytes : 1024) {}

CMemFile::CMemFile(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes) : m_nGrowBytes(nGrowBytes)
{
    Attach(lpBuffer, nBufferSize, nGrowBytes);
}

CMemFile::~CMemFile() = default;

void CMemFile::Attach(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes)
{
    m_own.clear();
    m_external = lpBuffer;
    m_externalSize = lpBuffer ? nBufferSize : 0;
    m_nGrowBytes = nGrowBytes;
    m_nPosition = 0;
    // A fixed buffer holds data to read; a growing one starts empty, as in MFC.
    m_nFileSize = nGrowBytes == 0 ? m_externalSize : 0;
}

BYTE* CMemFile::Detach()
{
    BYTE* result;
    if (m_external) {
        result = m_external;
    } else {
        result = new BYTE[m_nFileSize ? m_nFileSize : 1];
        if (m_nFileSize)
            memcpy(result, m_own.data(), m_nFileSize);
    }
    m_external = nullptr;
    m_externalSize = 0;
    m_own.clear();
    m_nFileSize = m_nPosition = 0;
    return result;
}

void CMemFile::Grow(size_t needed)
{
    if (needed <= Capacity())
        return;
    if (m_nGrowBytes == 0)
        AfxThrowFileException(CFileException::diskFull, ERROR_DISK_FULL);
    size_t target = (needed + m_nGrowBytes - 1) / m_nGrowBytes * m_nGrowBytes;
    if (m_external) {
        // The caller's block cannot grow: continue in our own copy.
        m_own.assign(m_external, m_external + m_nFileSize);
        m_external = nullptr;
        m_externalSize = 0;
    }
    m_own.resize(target);
}

ULONGLONG CMemFile::Seek(LONGLONG lOff, UINT nFrom)
{
    LONGLONG base = nFrom == begin ? 0 : nFrom == current ? static_cast<LONGLONG>(m_nPosition)
                                      : nFrom == end     ? static_cast<LONGLONG>(m_nFileSize)
                                                         : -1;
    if (base < 0 || base + lOff < 0)
        AfxThrowFileException(CFileException::badSeek, ERROR_NEGATIVE_SEEK);
    m_nPosition = static_cast<size_t>(base + lOff);
    return m_nPosition;
}

void CMemFile::SetLength(ULONGLONG dwNewLen)
{
    Grow(static_cast<size_t>(dwNewLen));
    if (dwNewLen > m_nFileSize)
        memset(Data() + m_nFileSize, 0, static_cast<size_t>(dwNewLen) - m_nFileSize);
    m_nFileSize = static_cast<size_t>(dwNewLen);
    m_nPosition = std::min(m_nPosition, m_nFileSize);
}

UINT CMemFile::Read(void* lpBuf, UINT nCount)
{
    if (nCount == 0 || m_nPosition >= m_nFileSize)
        return 0;
    if (!lpBuf)
        AfxThrowInvalidArgException();
    size_t n = std::min<size_t>(nCount, m_nFileSize - m_nPosition);
    memcpy(lpBuf, Data() + m_nPosition, n);
    m_nPosition += n;
    return static_cast<UINT>(n);
}

void CMemFile::Write(const void* lpBuf, UINT nCount)
{
    if (nCount == 0)
        return;
    if (!lpBuf)
        AfxThrowInvalidArgException();
    Grow(m_nPosition + nCount);
    if (m_nPosition > m_nFileSize)
        memset(Data() + m_nFileSize, 0, m_nPosition - m_nFileSize);
    memcpy(Data() + m_nPosition, lpBuf, nCount);
    m_nPosition += nCount;
    m_nFileSize = std::max(m_nFileSize, m_nPosition);
}

void CMemFile::Close()
{
    m_own.clear();
    m_external = nullptr;
    m_externalSize = 0;
    m_nFileSize = m_nPosition = 0;
}

// ---- CFileFind ----------------------------------------------------------

IMPLEMENT_DYNAMIC(CFileFind, CObject)

CFileFind::CFileFind() = default;

CFileFind::~CFileFind() = default;

void CFileFind::Close()
{
    m_found.clear();
    m_index = -1;
    m_root.Empty();
}

BOOL CFileFind::FindFile(LPCWSTR pstrName, DWORD)
{
    Close();
    wchar_t full[4096];
    DWORD n = GetFullPathNameW(pstrName ? pstrName : L"*.*", 4096, full, nullptr);
    if (n == 0 || n >= 4096)
        return FALSE;
    DWORD error = ERROR_SUCCESS;
    if (!FindMatches(full, m_found, error)) {
        SetLastError(error);
        return FALSE;
    }
    std::wstring root(full);
    root.erase(root.rfind(L'/') == 0 ? 1 : root.rfind(L'/'));
    m_root = root.c_str();
    return TRUE;
}

BOOL CFileFind::FindNextFile()
{
    if (m_found.empty() || m_index + 1 >= static_cast<INT_PTR>(m_found.size()))
        return FALSE;
    ++m_index;
    return m_index + 1 < static_cast<INT_PTR>(m_found.size());
}

const WIN32_FIND_DATAW& CFileFind::Current() const
{
    if (m_index < 0 || m_index >= static_cast<INT_PTR>(m_found.size()))
        AfxThrowInvalidArgException();
    return m_found[static_cast<size_t>(m_index)];
}

CString CFileFind::GetFileName() const
{
    return CString(Current().cFileName);
}

CString CFileFind::GetFilePath() const
{
    std::wstring root = m_root.GetString();
    if (root.empty() || root.back() != L'/')
        root += L'/';
    return CString((root + Current().cFileName).c_str());
}

CString CFileFind::GetFileTitle() const
{
    std::wstring name = Current().cFileName;
    std::wstring ext = PathFindExtensionW(name.c_str());
    return CString(name.substr(0, name.size() - ext.size()).c_str());
}

ULONGLONG CFileFind::GetLength() const
{
    const auto& fd = Current();
    return (static_cast<ULONGLONG>(fd.nFileSizeHigh) << 32) | fd.nFileSizeLow;
}

BOOL CFileFind::GetLastWriteTime(FILETIME* pTimeStamp) const
{
    if (!pTimeStamp)
        return FALSE;
    *pTimeStamp = Current().ftLastWriteTime;
    return TRUE;
}

BOOL CFileFind::GetLastWriteTime(CTime& refTime) const
{
    refTime = CTime(Current().ftLastWriteTime);
    return TRUE;
}

BOOL CFileFind::GetLastAccessTime(FILETIME* pTimeStamp) const
{
    if (!pTimeStamp)
        return FALSE;
    *pTimeStamp = Current().ftLastAccessTime;
    return TRUE;
}

BOOL CFileFind::GetLastAccessTime(CTime& refTime) const
{
    refTime = CTime(Current().ftLastAccessTime);
    return TRUE;
}

BOOL CFileFind::GetCreationTime(FILETIME* pTimeStamp) const
{
    if (!pTimeStamp)
        return FALSE;
    *pTimeStamp = Current().ftCreationTime;
    return TRUE;
}

BOOL CFileFind::GetCreationTime(CTime& refTime) const
{
    refTime = CTime(Current().ftCreationTime);
    return TRUE;
}

BOOL CFileFind::MatchesMask(DWORD dwMask) const
{
    return (Current().dwFileAttributes & dwMask) != 0;
}

BOOL CFileFind::IsDots() const
{
    const wchar_t* n = Current().cFileName;
    return IsDirectory() && (wcscmp(n, L".") == 0 || wcscmp(n, L"..") == 0);
}
