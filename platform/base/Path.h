// Path helpers of the shell light-weight API (Path*), special folders,
// temporary files and module file names.
//
// The system's code builds paths with backslashes ("Tavarro\\Tavarro Qx").
// Every function here accepts '\\' and '/' alike as separators; the helpers
// that build a path (PathAppend, PathCombine, PathCanonicalize,
// PathAddBackslash, the folder and temporary-file functions) write '/'.
// Drive letters do not exist here: a path such as "C:\\Dane" or "C:Dane" is
// refused by the file functions with ERROR_INVALID_NAME, and a network path
// ("\\\\serwer\\udzial") with ERROR_BAD_NETPATH; PathIsRelative still calls
// them absolute, as Windows does. In-place helpers assume buffers of MAX_PATH
// characters and fail rather than write past them.
//
// Special folders (SHGetFolderPath): CSIDL_COMMON_APPDATA is $XDG_DATA_HOME
// (~/.local/share), CSIDL_APPDATA is $XDG_CONFIG_HOME (~/.config),
// CSIDL_LOCAL_APPDATA is $XDG_STATE_HOME (~/.local/state), CSIDL_PERSONAL is
// $XDG_DOCUMENTS_DIR (~/Documents), CSIDL_DESKTOPDIRECTORY $XDG_DESKTOP_DIR
// (~/Desktop), CSIDL_PROFILE $HOME. A folder that does not exist yet is created,
// as these folders always exist on Windows. Other CSIDL values give E_INVALIDARG.
#pragma once

#include <cstring>
#include <string>

#include "platform/base/WinError.h"
#include "platform/base/WinTypes.h"

struct _SECURITY_ATTRIBUTES;

#define CSIDL_DESKTOP 0x0000
#define CSIDL_PERSONAL 0x0005
#define CSIDL_MYDOCUMENTS 0x0005
#define CSIDL_DESKTOPDIRECTORY 0x0010
#define CSIDL_APPDATA 0x001a
#define CSIDL_LOCAL_APPDATA 0x001c
#define CSIDL_COMMON_APPDATA 0x0023
#define CSIDL_PROFILE 0x0028
#define CSIDL_FLAG_CREATE 0x8000
#define CSIDL_FLAG_DONT_VERIFY 0x4000
#define CSIDL_FLAG_MASK 0xFF00
#define SHGFP_TYPE_CURRENT 0
#define SHGFP_TYPE_DEFAULT 1
#ifndef ERROR_BAD_NETPATH
#define ERROR_BAD_NETPATH 53L
#endif
#ifndef ERROR_FILENAME_EXCED_RANGE
#define ERROR_FILENAME_EXCED_RANGE 206L
#endif

PLATFORM_API BOOL PathAppendW(LPWSTR pszPath, LPCWSTR pszMore);
PLATFORM_API LPWSTR PathCombineW(LPWSTR pszDest, LPCWSTR pszDir, LPCWSTR pszFile);
// Removes "." and resolves ".." (never above the root).
PLATFORM_API BOOL PathCanonicalizeW(LPWSTR pszBuf, LPCWSTR pszPath);
PLATFORM_API BOOL PathRemoveFileSpecW(LPWSTR pszPath);
PLATFORM_API LPWSTR PathFindFileNameW(LPCWSTR pszPath);
// The last '.' of the file name, or the terminating NUL when there is none.
PLATFORM_API LPWSTR PathFindExtensionW(LPCWSTR pszPath);
PLATFORM_API void PathRemoveExtensionW(LPWSTR pszPath);
PLATFORM_API BOOL PathRenameExtensionW(LPWSTR pszPath, LPCWSTR pszExt);
// Adds the extension (".exe" when null) unless the name already has one.
PLATFORM_API BOOL PathAddExtensionW(LPWSTR pszPath, LPCWSTR pszExt);
// Adds a separator ('/') unless the path ends with one; the new end, or null when full.
PLATFORM_API LPWSTR PathAddBackslashW(LPWSTR pszPath);
PLATFORM_API LPWSTR PathRemoveBackslashW(LPWSTR pszPath);
PLATFORM_API void PathStripPathW(LPWSTR pszPath);
PLATFORM_API BOOL PathQuoteSpacesW(LPWSTR lpsz);
PLATFORM_API BOOL PathUnquoteSpacesW(LPWSTR lpsz);
PLATFORM_API BOOL PathFileExistsW(LPCWSTR pszPath);
// FILE_ATTRIBUTE_DIRECTORY for a folder, FALSE otherwise.
PLATFORM_API BOOL PathIsDirectoryW(LPCWSTR pszPath);
PLATFORM_API BOOL PathIsRelativeW(LPCWSTR pszPath);
// Whether the file name part of pszFile matches one of the ';'-separated
// wildcard masks ('*' any run, '?' one character), without case.
PLATFORM_API BOOL PathMatchSpecW(LPCWSTR pszFile, LPCWSTR pszSpec);
// Creates the folder and every missing parent. ERROR_BAD_PATHNAME for a
// relative path, ERROR_ALREADY_EXISTS when the folder exists, ERROR_FILE_EXISTS
// when a file stands in the way.
PLATFORM_API int SHCreateDirectoryExW(HANDLE hwnd, LPCWSTR pszPath, const _SECURITY_ATTRIBUTES* psa);

PLATFORM_API HRESULT SHGetFolderPathW(HANDLE hwnd, int csidl, HANDLE hToken, DWORD dwFlags, LPWSTR pszPath);
PLATFORM_API HRESULT SHGetFolderPathA(HANDLE hwnd, int csidl, HANDLE hToken, DWORD dwFlags, LPSTR pszPath);
PLATFORM_API BOOL SHGetSpecialFolderPathW(HANDLE hwnd, LPWSTR pszPath, int csidl, BOOL fCreate);

// $TMPDIR or /tmp, with a trailing '/'. The length without the terminator, or
// the size needed with it when the buffer is too small.
PLATFORM_API DWORD GetTempPathW(DWORD nBufferLength, LPWSTR lpBuffer);
PLATFORM_API DWORD GetTempPathA(DWORD nBufferLength, LPSTR lpBuffer);
// "<path>/<first 3 characters of prefix><hex>.tmp". With uUnique 0 a new,
// empty file of a unique name is created; otherwise only the name is built.
// Returns the number used, 0 on failure.
PLATFORM_API UINT GetTempFileNameW(LPCWSTR lpPathName, LPCWSTR lpPrefixString, UINT uUnique, LPWSTR lpTempFileName);

// Modules: an HMODULE is the address where the module's file is mapped (as on
// Windows, the module's base address). NULL means the executable.
PLATFORM_API DWORD GetModuleFileNameW(HMODULE hModule, LPWSTR lpFilename, DWORD nSize);
PLATFORM_API DWORD GetModuleFileNameA(HMODULE hModule, LPSTR lpFilename, DWORD nSize);
// The executable for NULL; otherwise a loaded module by file name (with or
// without its folder, compared without case), or NULL with ERROR_MOD_NOT_FOUND.
PLATFORM_API HMODULE GetModuleHandleW(LPCWSTR lpModuleName);
PLATFORM_API HMODULE GetModuleHandleA(LPCSTR lpModuleName);
#define GET_MODULE_HANDLE_EX_FLAG_PIN 0x00000001
#define GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT 0x00000002
#define GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS 0x00000004
PLATFORM_API BOOL GetModuleHandleExW(DWORD dwFlags, LPCWSTR lpModuleName, HMODULE* phModule);

namespace tqx {

// The file-system name of a path: UTF-8 with '/' separators. False (with the
// Win32 error in *error) for an empty path, a drive-letter path or a network path.
PLATFORM_API bool ToNativePath(LPCWSTR path, std::string& native, DWORD* error = nullptr);
PLATFORM_API std::wstring FromNativePath(const std::string& native);
// PATH with '/' separators, "." removed and ".." resolved (no length limit).
PLATFORM_API std::wstring CanonicalPath(const std::wstring& path);
// Wildcard match of a whole name without case: '*' any run, '?' one character.
PLATFORM_API bool WildcardMatch(const std::wstring& pattern, const std::wstring& name);
// The Win32 error of an errno value of a file operation.
PLATFORM_API DWORD Win32ErrorFromErrno(int err);
// The environment variable NAME, or FALLBACK when it is unset or empty.
PLATFORM_API std::string EnvOr(const char* name, const std::string& fallback);
// Creates the native folder FOLDER and its missing parents; true when it is a folder now.
PLATFORM_API bool MakeFolders(const std::string& folder);
// Copies TEXT with its terminator to BUFFER (SIZE characters) by the rule of the
// Win32 functions that return a path: the length copied when it fits, else the
// size needed, terminator included, with nothing written. BUFFER may hold TEXT.
template <class CH>
DWORD CopyPathOut(const std::basic_string<CH>& text, CH* buffer, DWORD size)
{
    if (!buffer || size <= text.size())
        return static_cast<DWORD>(text.size() + 1);
    std::char_traits<CH>::move(buffer, text.c_str(), text.size() + 1);
    return static_cast<DWORD>(text.size());
}
// The folder of a special folder (see above), created when missing; empty for an unknown CSIDL.
PLATFORM_API std::wstring SpecialFolderPath(int csidl);
// The module that holds ADDRESS (code or data), NULL when none.
PLATFORM_API HMODULE ModuleFromAddress(const void* address);
// The module that holds a function.
template <class R, class... A>
HMODULE ModuleFromFunction(R (*function)(A...))
{
    const void* address;
    static_assert(sizeof address == sizeof function);
    memcpy(&address, &function, sizeof address);
    return ModuleFromAddress(address);
}

} // namespace tqx
