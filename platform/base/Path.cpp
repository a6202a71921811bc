// Path helpers, special folders, temporary files and module names.
#include "platform/base/Path.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <vector>

#include "platform/base/CodePage.h"
#include "platform/base/PolishText.h"

#ifndef ERROR_NOT_SAME_DEVICE
#define ERROR_NOT_SAME_DEVICE 17L
#endif
#ifndef ERROR_GEN_FAILURE
#define ERROR_GEN_FAILURE 31L
#endif
#define FILE_ATTRIBUTE_DIRECTORY_VALUE 0x10

namespace {

bool IsSep(wchar_t c)
{
    return c == L'\\' || c == L'/';
}

bool Fits(size_t length)
{
    return length < MAX_PATH;
}

// The path with '/' separators, "." removed and ".." resolved.
std::wstring Canonical(const std::wstring& path)
{
    bool absolute = !path.empty() && IsSep(path[0]);
    bool trailing = path.size() > 1 && IsSep(path.back());
    std::vector<std::wstring> parts;
    std::wstring part;
    auto flush = [&] {
        if (part.empty() || part == L".") {
        } else if (part == L"..") {
            if (!parts.empty() && parts.back() != L"..")
                parts.pop_back();
            else if (!absolute)
                parts.push_back(part);
        } else {
            parts.push_back(part);
        }
        part.clear();
    };
    for (wchar_t c : path) {
        if (IsSep(c))
            flush();
        else
            part += c;
    }
    flush();
    std::wstring out = absolute ? L"/" : L"";
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i)
            out += L'/';
        out += parts[i];
    }
    if (trailing && !parts.empty())
        out += L'/';
    return out;
}

bool CopyIfFits(LPWSTR dest, const std::wstring& s)
{
    if (!Fits(s.size()))
        return false;
    wmemcpy(dest, s.c_str(), s.size() + 1);
    return true;
}

// Start of the file-name part (after the last separator that is not trailing).
size_t FileNameStart(const std::wstring& p)
{
    size_t end = p.size();
    while (end > 1 && IsSep(p[end - 1]))
        --end;
    size_t i = end;
    while (i > 0 && !IsSep(p[i - 1]))
        --i;
    return i;
}

std::string Home()
{
    return tqx::EnvOr("HOME", "/tmp");
}

// Loaded modules: the base address (where the ELF header is mapped) and file.
struct ModuleInfo {
    uintptr_t base;
    std::string file;
};

std::string ExecutablePath()
{
    char buf[4096];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    return n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string();
}

std::vector<ModuleInfo> LoadedModules()
{
    std::vector<ModuleInfo> modules;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) -> int {
            auto* list = static_cast<std::vector<ModuleInfo>*>(data);
            uintptr_t base = info->dlpi_addr;
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                if (info->dlpi_phdr[i].p_type == PT_LOAD && info->dlpi_phdr[i].p_offset == 0) {
                    base = info->dlpi_addr + info->dlpi_phdr[i].p_vaddr;
                    break;
                }
            }
            std::string file = info->dlpi_name ? info->dlpi_name : "";
            if (list->empty() && file.empty())
                file = ExecutablePath();
            if (!file.empty())
                list->push_back({base, file});
            return 0;
        },
        &modules);
    return modules;
}

std::wstring BaseNameNoCase(const std::wstring& path)
{
    std::wstring name = path.substr(FileNameStart(path));
    for (auto& c : name)
        c = tqx::ToLowerChar(c);
    return name;
}

wchar_t UpperCase(wchar_t c)
{
    return tqx::ToUpperChar(c);
}

bool Matches(const std::wstring& pattern, const std::wstring& name)
{
    size_t p = 0, n = 0, starP = std::wstring::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == L'?' || UpperCase(pattern[p]) == UpperCase(name[n]))) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == L'*') {
            starP = p++;
            starN = n;
        } else if (starP != std::wstring::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == L'*')
        ++p;
    return p == pattern.size();
}

} // namespace

namespace tqx {

bool WildcardMatch(const std::wstring& pattern, const std::wstring& name)
{
    return Matches(pattern, name);
}

bool ToNativePath(LPCWSTR path, std::string& native, DWORD* error)
{
    auto fail = [&](DWORD e) {
        if (error)
            *error = e;
        return false;
    };
    if (!path || !*path)
        return fail(ERROR_PATH_NOT_FOUND);
    std::wstring p(path);
    if (p.rfind(L"\\\\?\\", 0) == 0)
        p.erase(0, 4);
    if (p.size() >= 2 && p[1] == L':' && iswalpha(static_cast<wint_t>(p[0])))
        return fail(ERROR_INVALID_NAME);
    if (p.size() >= 2 && p[0] == L'\\' && p[1] == L'\\')
        return fail(ERROR_BAD_NETPATH);
    for (auto& c : p) {
        uint32_t cp = static_cast<uint32_t>(c);
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return fail(ERROR_INVALID_NAME);
        if (c == L'\\')
            c = L'/';
    }
    native = WideToUtf8(p);
    return true;
}

std::wstring FromNativePath(const std::string& native)
{
    return Utf8ToWide(native);
}

std::wstring CanonicalPath(const std::wstring& path)
{
    return Canonical(path);
}

std::string EnvOr(const char* name, const std::string& fallback)
{
    const char* v = getenv(name);
    return v && *v ? std::string(v) : fallback;
}

bool MakeFolders(const std::string& folder)
{
    struct stat st;
    if (stat(folder.c_str(), &st) == 0)
        return S_ISDIR(st.st_mode);
    size_t slash = folder.rfind('/');
    if (slash != std::string::npos && slash > 0 && !MakeFolders(folder.substr(0, slash)))
        return false;
    return mkdir(folder.c_str(), 0777) == 0 || errno == EEXIST;
}

DWORD Win32ErrorFromErrno(int err)
{
    switch (err) {
    case 0: return ERROR_SUCCESS;
    case ENOENT: return ERROR_FILE_NOT_FOUND;
    case ENOTDIR: return ERROR_PATH_NOT_FOUND;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: return ERROR_ACCESS_DENIED;
    case EEXIST: return ERROR_FILE_EXISTS;
    case ENOSPC:
    case EDQUOT: return ERROR_DISK_FULL;
    case EMFILE:
    case ENFILE: return ERROR_TOO_MANY_OPEN_FILES;
    case ENAMETOOLONG: return ERROR_FILENAME_EXCED_RANGE;
    case ENOTEMPTY: return ERROR_DIR_NOT_EMPTY;
    case EBUSY:
    case ETXTBSY: return ERROR_SHARING_VIOLATION;
    case EXDEV: return ERROR_NOT_SAME_DEVICE;
    case EINVAL: return ERROR_INVALID_PARAMETER;
    case EBADF: return ERROR_INVALID_HANDLE;
    case ENOMEM: return ERROR_NOT_ENOUGH_MEMORY;
    case ELOOP: return ERROR_CANTOPEN;
    default: return ERROR_GEN_FAILURE;
    }
}

std::wstring SpecialFolderPath(int csidl)
{
    std::string folder;
    switch (csidl & ~CSIDL_FLAG_MASK) {
    case CSIDL_COMMON_APPDATA: folder = EnvOr("XDG_DATA_HOME", Home() + "/.local/share"); break;
    case CSIDL_APPDATA: folder = EnvOr("XDG_CONFIG_HOME", Home() + "/.config"); break;
    case CSIDL_LOCAL_APPDATA: folder = EnvOr("XDG_STATE_HOME", Home() + "/.local/state"); break;
    case CSIDL_PERSONAL: folder = EnvOr("XDG_DOCUMENTS_DIR", Home() + "/Documents"); break;
    case CSIDL_DESKTOP:
    case CSIDL_DESKTOPDIRECTORY: folder = EnvOr("XDG_DESKTOP_DIR", Home() + "/Desktop"); break;
    case CSIDL_PROFILE: folder = Home(); break;
    default: return std::wstring();
    }
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    MakeFolders(folder);
    return FromNativePath(folder);
}

HMODULE ModuleFromAddress(const void* address)
{
    Dl_info info{};
    if (!address || !dladdr(address, &info) || !info.dli_fbase)
        return nullptr;
    return static_cast<HMODULE>(info.dli_fbase);
}

} // namespace tqx

// ---- path strings -------------------------------------------------------

BOOL PathCanonicalizeW(LPWSTR pszBuf, LPCWSTR pszPath)
{
    if (!pszBuf || !pszPath)
        return FALSE;
    return CopyIfFits(pszBuf, Canonical(pszPath));
}

BOOL PathAppendW(LPWSTR pszPath, LPCWSTR pszMore)
{
    if (!pszPath || !pszMore)
        return FALSE;
    std::wstring base(pszPath);
    std::wstring more(pszMore);
    size_t skip = 0;
    while (skip < more.size() && IsSep(more[skip]))
        ++skip;
    std::wstring joined = base;
    if (!joined.empty() && !IsSep(joined.back()) && skip < more.size())
        joined += L'/';
    joined += more.substr(skip);
    return CopyIfFits(pszPath, Canonical(joined));
}

LPWSTR PathCombineW(LPWSTR pszDest, LPCWSTR pszDir, LPCWSTR pszFile)
{
    if (!pszDest)
        return nullptr;
    if ((!pszDir || !*pszDir) && (!pszFile || !*pszFile)) {
        pszDest[0] = 0;
        return nullptr;
    }
    std::wstring joined;
    if (pszFile && *pszFile && (!PathIsRelativeW(pszFile) || !pszDir || !*pszDir)) {
        joined = pszFile;
    } else {
        joined = pszDir;
        if (pszFile && *pszFile) {
            if (!IsSep(joined.back()))
                joined += L'/';
            joined += pszFile;
        }
    }
    if (!CopyIfFits(pszDest, Canonical(joined))) {
        pszDest[0] = 0;
        return nullptr;
    }
    return pszDest;
}

BOOL PathRemoveFileSpecW(LPWSTR pszPath)
{
    if (!pszPath)
        return FALSE;
    std::wstring p(pszPath);
    size_t start = FileNameStart(p);
    if (start == 0) {
        if (p.empty())
            return FALSE;
        if (IsSep(p[0]) && p.size() == 1)
            return FALSE;  // the root stays
        pszPath[0] = 0;
        return TRUE;
    }
    size_t cut = start - 1;  // the separator before the name
    while (cut > 0 && IsSep(p[cut - 1]))
        --cut;
    if (cut == 0)
        cut = 1;  // keep the root separator
    if (cut == p.size())
        return FALSE;
    pszPath[cut] = 0;
    return TRUE;
}

LPWSTR PathFindFileNameW(LPCWSTR pszPath)
{
    if (!pszPath)
        return nullptr;
    return const_cast<LPWSTR>(pszPath + FileNameStart(pszPath));
}

LPWSTR PathFindExtensionW(LPCWSTR pszPath)
{
    if (!pszPath)
        return nullptr;
    const wchar_t* dot = nullptr;
    const wchar_t* p = pszPath;
    for (; *p; ++p) {
        if (*p == L'.')
            dot = p;
        else if (IsSep(*p) || *p == L' ')
            dot = nullptr;
    }
    return const_cast<LPWSTR>(dot ? dot : p);
}

void PathRemoveExtensionW(LPWSTR pszPath)
{
    if (pszPath)
        *PathFindExtensionW(pszPath) = 0;
}

BOOL PathRenameExtensionW(LPWSTR pszPath, LPCWSTR pszExt)
{
    if (!pszPath || !pszExt)
        return FALSE;
    LPWSTR ext = PathFindExtensionW(pszPath);
    size_t keep = static_cast<size_t>(ext - pszPath);
    if (!Fits(keep + wcslen(pszExt)))
        return FALSE;
    wcscpy(ext, pszExt);
    return TRUE;
}

BOOL PathAddExtensionW(LPWSTR pszPath, LPCWSTR pszExt)
{
    if (!pszPath)
        return FALSE;
    if (*PathFindExtensionW(pszPath))
        return FALSE;
    LPCWSTR ext = pszExt && *pszExt ? pszExt : L".exe";
    if (!Fits(wcslen(pszPath) + wcslen(ext)))
        return FALSE;
    wcscat(pszPath, ext);
    return TRUE;
}

LPWSTR PathAddBackslashW(LPWSTR pszPath)
{
    if (!pszPath)
        return nullptr;
    size_t n = wcslen(pszPath);
    if (n == 0 || IsSep(pszPath[n - 1]))
        return pszPath + n;
    if (!Fits(n + 1))
        return nullptr;
    pszPath[n] = L'/';
    pszPath[n + 1] = 0;
    return pszPath + n + 1;
}

LPWSTR PathRemoveBackslashW(LPWSTR pszPath)
{
    if (!pszPath)
        return nullptr;
    size_t n = wcslen(pszPath);
    if (n > 1 && IsSep(pszPath[n - 1])) {
        pszPath[n - 1] = 0;
        return pszPath + n - 1;
    }
    return pszPath + (n ? n - 1 : 0);
}

void PathStripPathW(LPWSTR pszPath)
{
    if (!pszPath)
        return;
    std::wstring name(PathFindFileNameW(pszPath));
    wmemmove(pszPath, name.c_str(), name.size() + 1);
}

BOOL PathQuoteSpacesW(LPWSTR lpsz)
{
    if (!lpsz || !wcschr(lpsz, L' '))
        return FALSE;
    size_t n = wcslen(lpsz);
    if (!Fits(n + 2))
        return FALSE;
    wmemmove(lpsz + 1, lpsz, n);
    lpsz[0] = L'"';
    lpsz[n + 1] = L'"';
    lpsz[n + 2] = 0;
    return TRUE;
}

BOOL PathUnquoteSpacesW(LPWSTR lpsz)
{
    if (!lpsz)
        return FALSE;
    size_t n = wcslen(lpsz);
    if (n < 2 || lpsz[0] != L'"' || lpsz[n - 1] != L'"')
        return FALSE;
    wmemmove(lpsz, lpsz + 1, n - 2);
    lpsz[n - 2] = 0;
    return TRUE;
}

BOOL PathFileExistsW(LPCWSTR pszPath)
{
    std::string native;
    struct stat st;
    return tqx::ToNativePath(pszPath, native) && stat(native.c_str(), &st) == 0;
}

BOOL PathIsDirectoryW(LPCWSTR pszPath)
{
    std::string native;
    struct stat st;
    if (!tqx::ToNativePath(pszPath, native) || stat(native.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return FALSE;
    return FILE_ATTRIBUTE_DIRECTORY_VALUE;
}

BOOL PathIsRelativeW(LPCWSTR pszPath)
{
    if (!pszPath || !*pszPath)
        return TRUE;
    if (IsSep(pszPath[0]))
        return FALSE;
    return !(pszPath[1] == L':' && iswalpha(static_cast<wint_t>(pszPath[0])));
}

BOOL PathMatchSpecW(LPCWSTR pszFile, LPCWSTR pszSpec)
{
    if (!pszFile || !pszSpec)
        return FALSE;
    std::wstring name = PathFindFileNameW(pszFile);
    std::wstring spec(pszSpec);
    size_t start = 0;
    while (start <= spec.size()) {
        size_t end = spec.find(L';', start);
        if (end == std::wstring::npos)
            end = spec.size();
        std::wstring mask = spec.substr(start, end - start);
        while (!mask.empty() && mask.front() == L' ')
            mask.erase(0, 1);
        if (mask == L"*.*")
            mask = L"*";
        if (!mask.empty() && Matches(mask, name))
            return TRUE;
        start = end + 1;
    }
    return FALSE;
}

int SHCreateDirectoryExW(HANDLE, LPCWSTR pszPath, const _SECURITY_ATTRIBUTES*)
{
    std::string native;
    DWORD error = ERROR_BAD_PATHNAME;
    if (!pszPath || PathIsRelativeW(pszPath))
        return ERROR_BAD_PATHNAME;
    if (!tqx::ToNativePath(pszPath, native, &error))
        return static_cast<int>(error);
    struct stat st;
    if (stat(native.c_str(), &st) == 0)
        return S_ISDIR(st.st_mode) ? ERROR_ALREADY_EXISTS : ERROR_FILE_EXISTS;
    // Create each missing level; a file in the way is reported as such.
    size_t pos = 1;
    for (;;) {
        size_t slash = native.find('/', pos);
        std::string level = native.substr(0, slash);
        if (!level.empty() && level.back() != '/') {
            if (mkdir(level.c_str(), 0777) != 0 && errno != EEXIST)
                return static_cast<int>(errno == ENOENT ? ERROR_PATH_NOT_FOUND : tqx::Win32ErrorFromErrno(errno));
            if (stat(level.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
                return ERROR_FILE_EXISTS;
        }
        if (slash == std::string::npos)
            break;
        pos = slash + 1;
    }
    return ERROR_SUCCESS;
}

// ---- special folders ----------------------------------------------------

HRESULT SHGetFolderPathW(HANDLE, int csidl, HANDLE, DWORD, LPWSTR pszPath)
{
    if (!pszPath)
        return E_INVALIDARG;
    pszPath[0] = 0;
    std::wstring folder = tqx::SpecialFolderPath(csidl);
    if (folder.empty())
        return E_INVALIDARG;
    if (!CopyIfFits(pszPath, folder))
        return HRESULT_FROM_WIN32(ERROR_FILENAME_EXCED_RANGE);
    return S_OK;
}

HRESULT SHGetFolderPathA(HANDLE hwnd, int csidl, HANDLE hToken, DWORD dwFlags, LPSTR pszPath)
{
    if (!pszPath)
        return E_INVALIDARG;
    wchar_t wide[MAX_PATH];
    HRESULT hr = SHGetFolderPathW(hwnd, csidl, hToken, dwFlags, wide);
    pszPath[0] = 0;
    if (FAILED(hr))
        return hr;
    std::string narrow = tqx::WideToUtf8(wide);
    if (narrow.size() >= MAX_PATH)
        return HRESULT_FROM_WIN32(ERROR_FILENAME_EXCED_RANGE);
    memcpy(pszPath, narrow.c_str(), narrow.size() + 1);
    return S_OK;
}

BOOL SHGetSpecialFolderPathW(HANDLE hwnd, LPWSTR pszPath, int csidl, BOOL fCreate)
{
    return SUCCEEDED(SHGetFolderPathW(hwnd, csidl | (fCreate ? CSIDL_FLAG_CREATE : 0), nullptr, 0, pszPath));
}

// ---- temporary files ----------------------------------------------------

namespace {

std::wstring TempFolder()
{
    std::string t = tqx::EnvOr("TMPDIR", "/tmp");
    if (t.back() != '/')
        t += '/';
    return tqx::FromNativePath(t);
}

} // namespace

DWORD GetTempPathW(DWORD nBufferLength, LPWSTR lpBuffer)
{
    return tqx::CopyPathOut(TempFolder(), lpBuffer, nBufferLength);
}

DWORD GetTempPathA(DWORD nBufferLength, LPSTR lpBuffer)
{
    return tqx::CopyPathOut(tqx::WideToUtf8(TempFolder()), lpBuffer, nBufferLength);
}

UINT GetTempFileNameW(LPCWSTR lpPathName, LPCWSTR lpPrefixString, UINT uUnique, LPWSTR lpTempFileName)
{
    if (!lpPathName || !lpTempFileName) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::wstring folder(lpPathName);
    if (!folder.empty() && !IsSep(folder.back()))
        folder += L'/';
    std::wstring prefix = lpPrefixString ? std::wstring(lpPrefixString).substr(0, 3) : std::wstring();
    auto nameFor = [&](UINT n) {
        wchar_t hex[8];
        swprintf(hex, 8, L"%X", n & 0xFFFF);
        std::wstring name = folder + prefix + hex + L".tmp";
        for (auto& c : name)
            if (c == L'\\')
                c = L'/';
        return name;
    };
    if (uUnique != 0) {
        std::wstring name = nameFor(uUnique);
        if (!Fits(name.size())) {
            SetLastError(ERROR_FILENAME_EXCED_RANGE);
            return 0;
        }
        wcscpy(lpTempFileName, name.c_str());
        return uUnique & 0xFFFF;
    }
    std::string nativeFolder;
    DWORD error = ERROR_DIRECTORY;
    if (!tqx::ToNativePath(folder.c_str(), nativeFolder, &error)) {
        SetLastError(error);
        return 0;
    }
    struct stat st;
    if (stat(nativeFolder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        SetLastError(ERROR_DIRECTORY);
        return 0;
    }
    UINT start = static_cast<UINT>((static_cast<uint64_t>(getpid()) * 2654435761u + static_cast<uint64_t>(time(nullptr))) & 0xFFFF);
    for (UINT i = 0; i < 0x10000; ++i) {
        UINT n = ((start + i) & 0xFFFF);
        if (n == 0)
            continue;
        std::wstring name = nameFor(n);
        if (!Fits(name.size())) {
            SetLastError(ERROR_FILENAME_EXCED_RANGE);
            return 0;
        }
        std::string native = tqx::WideToUtf8(name);
        int fd = open(native.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            close(fd);
            wcscpy(lpTempFileName, name.c_str());
            return n;
        }
        if (errno != EEXIST) {
            SetLastError(tqx::Win32ErrorFromErrno(errno));
            return 0;
        }
    }
    SetLastError(ERROR_FILE_EXISTS);
    return 0;
}

// ---- modules ------------------------------------------------------------

namespace {

bool ModuleFile(HMODULE hModule, std::string& file)
{
    if (!hModule) {
        file = ExecutablePath();
        return !file.empty();
    }
    for (const auto& m : LoadedModules()) {
        if (m.base == reinterpret_cast<uintptr_t>(hModule)) {
            file = m.file;
            return true;
        }
    }
    return false;
}

// Copies with the GetModuleFileName rule: a short buffer gets the cut name,
// terminated, and ERROR_INSUFFICIENT_BUFFER; the return value is then nSize.
template <class CH>
DWORD CopyModuleName(const std::basic_string<CH>& name, CH* buffer, DWORD nSize)
{
    if (!buffer || nSize == 0) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    if (name.size() >= nSize) {
        memcpy(buffer, name.c_str(), (nSize - 1) * sizeof(CH));
        buffer[nSize - 1] = 0;
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return nSize;
    }
    memcpy(buffer, name.c_str(), (name.size() + 1) * sizeof(CH));
    SetLastError(ERROR_SUCCESS);
    return static_cast<DWORD>(name.size());
}

} // namespace

DWORD GetModuleFileNameW(HMODULE hModule, LPWSTR lpFilename, DWORD nSize)
{
    std::string file;
    if (!ModuleFile(hModule, file)) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return 0;
    }
    return CopyModuleName(tqx::FromNativePath(file), lpFilename, nSize);
}

DWORD GetModuleFileNameA(HMODULE hModule, LPSTR lpFilename, DWORD nSize)
{
    std::string file;
    if (!ModuleFile(hModule, file)) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return 0;
    }
    return CopyModuleName(file, lpFilename, nSize);
}

HMODULE GetModuleHandleW(LPCWSTR lpModuleName)
{
    auto modules = LoadedModules();
    if (!lpModuleName)
        return modules.empty() ? nullptr : reinterpret_cast<HMODULE>(modules[0].base);
    std::wstring wanted(lpModuleName);
    bool withFolder = wanted.find_first_of(L"\\/") != std::wstring::npos;
    std::wstring wantedName = BaseNameNoCase(wanted);
    for (const auto& m : modules) {
        std::wstring file = tqx::FromNativePath(m.file);
        if (withFolder) {
            std::string native;
            if (tqx::ToNativePath(lpModuleName, native) && native == m.file)
                return reinterpret_cast<HMODULE>(m.base);
        } else if (BaseNameNoCase(file) == wantedName) {
            return reinterpret_cast<HMODULE>(m.base);
        }
    }
    SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
}

HMODULE GetModuleHandleA(LPCSTR lpModuleName)
{
    if (!lpModuleName)
        return GetModuleHandleW(nullptr);
    return GetModuleHandleW(tqx::Utf8ToWide(lpModuleName).c_str());
}

BOOL GetModuleHandleExW(DWORD dwFlags, LPCWSTR lpModuleName, HMODULE* phModule)
{
    if (!phModule) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    *phModule = (dwFlags & GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS) ? tqx::ModuleFromAddress(lpModuleName)
                                                                    : GetModuleHandleW(lpModuleName);
    if (!*phModule) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return FALSE;
    }
    return TRUE;
}
