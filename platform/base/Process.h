// Processes: CreateProcess, exit codes, TerminateProcess, ExitProcess, and
// ShellExecute(Ex) for opening files and addresses.
//
// A command line is split as Windows splits it: blanks separate arguments,
// double quotes group them, 2n backslashes before a quote give n backslashes
// and a grouping quote, 2n+1 give n backslashes and a literal quote, and the
// program name (the first argument) ends at the next quote or blank without
// any escaping. A program named without a folder is looked for in the folder
// of the running executable and then along PATH; "name.exe" that is not found
// is tried again as "name". A process handle is waitable; its exit code is
// STILL_ACTIVE while it runs, then the child's exit status (8 bits here), the
// code given to TerminateProcess, or 0xC0000000 plus the signal number for a
// child ended by a signal. CREATE_SUSPENDED is refused (ERROR_NOT_SUPPORTED);
// the window and console flags are accepted and have no effect.
//
// ShellExecute: "open" (or no verb) of an address ("https://...", "mailto:")
// or a document hands it to xdg-open; "open" of an executable file runs it
// with the parameters; "explore" opens a folder; "print", "edit" and the other
// verbs are refused with SE_ERR_NOASSOC. Without a display (neither DISPLAY
// nor WAYLAND_DISPLAY set) or without xdg-open, requests that need a viewer
// fail with SE_ERR_NOASSOC rather than starting a terminal browser. Tests
// install a handler (tqx::SetShellExecuteHandler) that records the requests
// instead; nothing is then started.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/base/Handle.h"
#include "platform/base/ShowCommands.h"
#include "platform/base/Sync.h"

#define DEBUG_PROCESS 0x00000001
#define DEBUG_ONLY_THIS_PROCESS 0x00000002
#define DETACHED_PROCESS 0x00000008
#define CREATE_NEW_CONSOLE 0x00000010
#define NORMAL_PRIORITY_CLASS 0x00000020
#define IDLE_PRIORITY_CLASS 0x00000040
#define HIGH_PRIORITY_CLASS 0x00000080
#define CREATE_NEW_PROCESS_GROUP 0x00000200
#define CREATE_UNICODE_ENVIRONMENT 0x00000400
#define BELOW_NORMAL_PRIORITY_CLASS 0x00004000
#define ABOVE_NORMAL_PRIORITY_CLASS 0x00008000
#define CREATE_NO_WINDOW 0x08000000
#define STARTF_USESHOWWINDOW 0x00000001
#define STARTF_USESTDHANDLES 0x00000100
#define PROCESS_TERMINATE 0x0001
#define PROCESS_QUERY_INFORMATION 0x0400
#define PROCESS_ALL_ACCESS 0x1FFFFF

#define SE_ERR_FNF 2
#define SE_ERR_PNF 3
#define SE_ERR_ACCESSDENIED 5
#define SE_ERR_OOM 8
#define SE_ERR_SHARE 26
#define SE_ERR_ASSOCINCOMPLETE 27
#define SE_ERR_DDETIMEOUT 28
#define SE_ERR_DDEFAIL 29
#define SE_ERR_DDEBUSY 30
#define SE_ERR_NOASSOC 31
#define SE_ERR_DLLNOTFOUND 32
#ifndef ERROR_NO_ASSOCIATION
#define ERROR_NO_ASSOCIATION 1155L
#endif

#define SEE_MASK_DEFAULT 0x00000000
#define SEE_MASK_NOCLOSEPROCESS 0x00000040
#define SEE_MASK_FLAG_NO_UI 0x00000400
#define SEE_MASK_NOASYNC 0x00000100
#define SEE_MASK_FLAG_DDEWAIT 0x00000100

struct STARTUPINFOW {
    DWORD cb;
    LPWSTR lpReserved;
    LPWSTR lpDesktop;
    LPWSTR lpTitle;
    DWORD dwX;
    DWORD dwY;
    DWORD dwXSize;
    DWORD dwYSize;
    DWORD dwXCountChars;
    DWORD dwYCountChars;
    DWORD dwFillAttribute;
    DWORD dwFlags;
    WORD wShowWindow;
    WORD cbReserved2;
    LPBYTE lpReserved2;
    HANDLE hStdInput;
    HANDLE hStdOutput;
    HANDLE hStdError;
};
struct STARTUPINFOA {
    DWORD cb;
    LPSTR lpReserved;
    LPSTR lpDesktop;
    LPSTR lpTitle;
    DWORD dwX;
    DWORD dwY;
    DWORD dwXSize;
    DWORD dwYSize;
    DWORD dwXCountChars;
    DWORD dwYCountChars;
    DWORD dwFillAttribute;
    DWORD dwFlags;
    WORD wShowWindow;
    WORD cbReserved2;
    LPBYTE lpReserved2;
    HANDLE hStdInput;
    HANDLE hStdOutput;
    HANDLE hStdError;
};
typedef STARTUPINFOW* LPSTARTUPINFOW;
typedef STARTUPINFOA* LPSTARTUPINFOA;
typedef STARTUPINFOW STARTUPINFO;

struct PROCESS_INFORMATION {
    HANDLE hProcess;
    HANDLE hThread;
    DWORD dwProcessId;
    DWORD dwThreadId;
};
typedef PROCESS_INFORMATION* LPPROCESS_INFORMATION;

struct SHELLEXECUTEINFOW {
    DWORD cbSize;
    ULONG fMask;
    HANDLE hwnd;
    LPCWSTR lpVerb;
    LPCWSTR lpFile;
    LPCWSTR lpParameters;
    LPCWSTR lpDirectory;
    int nShow;
    HINSTANCE hInstApp;
    void* lpIDList;
    LPCWSTR lpClass;
    HANDLE hkeyClass;
    DWORD dwHotKey;
    HANDLE hIcon;
    HANDLE hProcess;
};
typedef SHELLEXECUTEINFOW* LPSHELLEXECUTEINFOW;
typedef SHELLEXECUTEINFOW SHELLEXECUTEINFO;

#define TH32CS_SNAPPROCESS 0x00000002
struct PROCESSENTRY32W {
    DWORD dwSize;
    DWORD cntUsage;
    DWORD th32ProcessID;
    ULONG_PTR th32DefaultHeapID;
    DWORD th32ModuleID;
    DWORD cntThreads;
    DWORD th32ParentProcessID;
    LONG pcPriClassBase;
    DWORD dwFlags;
    WCHAR szExeFile[MAX_PATH];
};
typedef PROCESSENTRY32W* LPPROCESSENTRY32W;
typedef PROCESSENTRY32W PROCESSENTRY32;

// lpCommandLine may be changed by Windows; here it is only read.
PLATFORM_API BOOL CreateProcessW(LPCWSTR lpApplicationName, LPWSTR lpCommandLine,
                                 LPSECURITY_ATTRIBUTES lpProcessAttributes, LPSECURITY_ATTRIBUTES lpThreadAttributes,
                                 BOOL bInheritHandles, DWORD dwCreationFlags, LPVOID lpEnvironment,
                                 LPCWSTR lpCurrentDirectory, LPSTARTUPINFOW lpStartupInfo,
                                 LPPROCESS_INFORMATION lpProcessInformation);
PLATFORM_API BOOL CreateProcessA(LPCSTR lpApplicationName, LPSTR lpCommandLine,
                                 LPSECURITY_ATTRIBUTES lpProcessAttributes, LPSECURITY_ATTRIBUTES lpThreadAttributes,
                                 BOOL bInheritHandles, DWORD dwCreationFlags, LPVOID lpEnvironment,
                                 LPCSTR lpCurrentDirectory, LPSTARTUPINFOA lpStartupInfo,
                                 LPPROCESS_INFORMATION lpProcessInformation);
PLATFORM_API BOOL GetExitCodeProcess(HANDLE hProcess, LPDWORD lpExitCode);
PLATFORM_API BOOL TerminateProcess(HANDLE hProcess, UINT uExitCode);
PLATFORM_API DWORD GetProcessId(HANDLE Process);
[[noreturn]] PLATFORM_API void ExitProcess(UINT uExitCode);

// A snapshot of the running processes (TH32CS_SNAPPROCESS only; other kinds
// fail with ERROR_NOT_SUPPORTED), closed with CloseHandle. szExeFile is the
// program's file name without its folder, as Windows gives it.
PLATFORM_API HANDLE CreateToolhelp32Snapshot(DWORD dwFlags, DWORD th32ProcessID);
PLATFORM_API BOOL Process32FirstW(HANDLE hSnapshot, LPPROCESSENTRY32W lppe);
PLATFORM_API BOOL Process32NextW(HANDLE hSnapshot, LPPROCESSENTRY32W lppe);

PLATFORM_API HINSTANCE ShellExecuteW(HANDLE hwnd, LPCWSTR lpOperation, LPCWSTR lpFile, LPCWSTR lpParameters,
                                     LPCWSTR lpDirectory, INT nShowCmd);
PLATFORM_API HINSTANCE ShellExecuteA(HANDLE hwnd, LPCSTR lpOperation, LPCSTR lpFile, LPCSTR lpParameters,
                                     LPCSTR lpDirectory, INT nShowCmd);
PLATFORM_API BOOL ShellExecuteExW(SHELLEXECUTEINFOW* pExecInfo);

namespace tqx {

// The arguments of a command line.
PLATFORM_API std::vector<std::wstring> SplitCommandLine(const std::wstring& commandLine);

struct ShellRequest {
    std::wstring verb;  // as given, empty for none
    std::wstring file;
    std::wstring parameters;
    std::wstring directory;
    int show = 0;
};
// Takes a request and answers as ShellExecute does (> 32 for success). A
// handler may also set *process to a process handle for SEE_MASK_NOCLOSEPROCESS.
using ShellExecuteHandler = std::function<INT_PTR(const ShellRequest& request, HANDLE* process)>;
// Installs a handler for every ShellExecute call of the process; an empty one
// restores the default. Returns the previous handler.
PLATFORM_API ShellExecuteHandler SetShellExecuteHandler(ShellExecuteHandler handler);
// What ShellExecute does without a handler.
PLATFORM_API INT_PTR DefaultShellExecute(const ShellRequest& request, HANDLE* process);

} // namespace tqx
