#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/base/CodePage.h"
#include "platform/base/File.h"
#include "platform/base/Path.h"
#include "platform/base/Process.h"
#include "platform/base/Sync.h"
#include "support/TempFolderTest.h"

namespace {

class Processes : public tqxtest::TempFolderTest {
protected:
    Processes() : TempFolderTest("tqx-process") {}
    // Runs a command line and returns its exit code (or ~0u when it cannot start).
    DWORD Run(std::wstring commandLine, LPCWSTR directory = nullptr, LPVOID env = nullptr, DWORD flags = 0,
              STARTUPINFOW* si = nullptr)
    {
        STARTUPINFOW local{};
        local.cb = sizeof local;
        PROCESS_INFORMATION pi{};
        if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, flags | CREATE_NO_WINDOW, env,
                            directory, si ? si : &local, &pi))
            return ~0u;
        EXPECT_EQ(WaitForSingleObject(pi.hProcess, 10000), static_cast<DWORD>(WAIT_OBJECT_0));
        EXPECT_EQ(WaitForSingleObject(pi.hThread, 0), static_cast<DWORD>(WAIT_OBJECT_0));
        DWORD code = 0;
        EXPECT_TRUE(GetExitCodeProcess(pi.hProcess, &code));
        CloseHandle(pi.hThread);
        CloseHandle(pi.hProcess);
        return code;
    }
    // Starts a child that sleeps for half a minute; the test ends it.
    static void StartSleeper(PROCESS_INFORMATION& pi)
    {
        STARTUPINFOW si{};
        si.cb = sizeof si;
        std::wstring line = L"sleep 30";
        ASSERT_TRUE(CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi));
    }
};

TEST(CommandLine, SplitsAsWindowsDoes)
{
    using V = std::vector<std::wstring>;
    struct Row {
        const wchar_t* line;
        V args;
    };
    const Row rows[] = {
        {L"prog a b", V{L"prog", L"a", L"b"}},
        {L"  \"C:\\Program Files\\x.exe\"  -a   \"b c\"", V{L"C:\\Program Files\\x.exe", L"-a", L"b c"}},
        {L"p \"a\\\"b\"", V{L"p", L"a\"b"}},
        {L"p a\\\\\\\"b", V{L"p", L"a\\\"b"}},
        {L"p a\\\\\"b c\"", V{L"p", L"a\\b c"}},
        {L"p a\\b\\", V{L"p", L"a\\b\\"}},
        {L"p \"\"", V{L"p", L""}},
        {L"p \"a\"\"b\"", V{L"p", L"a\"b"}},
        {L"c:\\dir\\prog\\ x", V{L"c:\\dir\\prog\\", L"x"}},
        {L"p \"niedomkniety cudzyslow", V{L"p", L"niedomkniety cudzyslow"}},
        {L"", V{}},
    };
    for (const auto& r : rows)
        EXPECT_EQ(tqx::SplitCommandLine(r.line), r.args) << r.line;
}

TEST_F(Processes, ExitCodesFoldersAndEnvironment)
{
    EXPECT_EQ(Run(L"sh -c \"exit 7\""), 7u);
    EXPECT_EQ(Run(L"sh.exe -c \"exit 0\""), 0u) << "a name with .exe is found without it";

    EXPECT_EQ(Run(L"/bin/sh -c \"pwd > wynik.txt\"", m_dir.c_str()), 0u);
    char real[4096];
    ASSERT_NE(realpath(m_native.c_str(), real), nullptr);
    EXPECT_EQ(Bytes(L"wynik.txt"), std::string(real) + "\n");

    const wchar_t block[] = L"TQX_A=ala\0TQX_B=ma kota\0";
    std::wstring cmd = L"/bin/sh -c \"echo $TQX_A $TQX_B > " + m_dir + L"/env.txt\"";
    EXPECT_EQ(Run(cmd, nullptr, const_cast<wchar_t*>(block), CREATE_UNICODE_ENVIRONMENT), 0u);
    EXPECT_EQ(Bytes(L"env.txt"), "ala ma kota\n");

    // Standard output into a file opened by CreateFile.
    std::wstring out = m_dir + L"\\out.txt";
    HANDLE h = CreateFileW(out.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    STARTUPINFOW si{};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdOutput = h;
    EXPECT_EQ(Run(L"echo zażółć", nullptr, nullptr, 0, &si), 0u);
    CloseHandle(h);
    EXPECT_EQ(Bytes(L"out.txt"), "zażółć\n");
}

TEST_F(Processes, StartFailuresAreWindowsErrors)
{
    std::string script = m_native + "/nieuruchamialny.sh";
    std::ofstream(script) << "#!/bin/sh\n";
    chmod(script.c_str(), 0644);
    struct Case {
        std::wstring line;
        LPCWSTR directory;
        DWORD flags;
        DWORD error;
    };
    const std::wstring missingDir = m_dir + L"/brak";
    const Case cases[] = {
        {L"nie-ma-takiego-programu-tqx", nullptr, 0, ERROR_FILE_NOT_FOUND},
        {m_dir + L"/brak/prog", nullptr, 0, ERROR_PATH_NOT_FOUND},
        {tqx::FromNativePath(script), nullptr, 0, ERROR_ACCESS_DENIED},
        {L"sh -c true", missingDir.c_str(), 0, ERROR_DIRECTORY},
        {L"sh -c true", nullptr, CREATE_SUSPENDED, ERROR_NOT_SUPPORTED},
        {L"C:\\Windows\\notepad.exe", nullptr, 0, ERROR_INVALID_NAME},
    };
    for (const auto& c : cases) {
        SetLastError(0);
        EXPECT_EQ(Run(c.line, c.directory, nullptr, c.flags), ~0u) << c.line;
        EXPECT_EQ(GetLastError(), c.error) << c.line;
    }
}

TEST_F(Processes, TerminateGivesItsExitCode)
{
    PROCESS_INFORMATION pi{};
    ASSERT_NO_FATAL_FAILURE(StartSleeper(pi));
    EXPECT_GT(pi.dwProcessId, 0u);
    EXPECT_EQ(GetProcessId(pi.hProcess), pi.dwProcessId);
    DWORD code = 0;
    ASSERT_TRUE(GetExitCodeProcess(pi.hProcess, &code));
    EXPECT_EQ(code, static_cast<DWORD>(STILL_ACTIVE));
    EXPECT_EQ(WaitForSingleObject(pi.hProcess, 20), static_cast<DWORD>(WAIT_TIMEOUT));
    ASSERT_TRUE(TerminateProcess(pi.hProcess, 1234));
    EXPECT_EQ(WaitForSingleObject(pi.hProcess, 10000), static_cast<DWORD>(WAIT_OBJECT_0));
    GetExitCodeProcess(pi.hProcess, &code);
    EXPECT_EQ(code, 1234u);
    EXPECT_FALSE(TerminateProcess(pi.hProcess, 1)) << "already ended";
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    EXPECT_FALSE(GetExitCodeProcess(pi.hProcess, &code));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
}

TEST_F(Processes, SnapshotListsRunningPrograms)
{
    PROCESS_INFORMATION pi{};
    ASSERT_NO_FATAL_FAILURE(StartSleeper(pi));
    HANDLE snap = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    ASSERT_NE(snap, INVALID_HANDLE_VALUE);
    PROCESSENTRY32W pe{};
    pe.dwSize = sizeof pe;
    bool sawChild = false, sawSelf = false;
    for (BOOL ok = Process32FirstW(snap, &pe); ok; ok = Process32NextW(snap, &pe)) {
        if (pe.th32ProcessID == pi.dwProcessId) {
            sawChild = true;
            EXPECT_STREQ(pe.szExeFile, L"sleep");
            EXPECT_EQ(pe.th32ParentProcessID, GetCurrentProcessId());
        }
        if (pe.th32ProcessID == GetCurrentProcessId()) {
            sawSelf = true;
            EXPECT_STREQ(pe.szExeFile, L"platform_base_ProcessTest");
        }
    }
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_MORE_FILES));
    EXPECT_TRUE(sawChild);
    EXPECT_TRUE(sawSelf);
    pe.dwSize = 4;
    EXPECT_FALSE(Process32FirstW(snap, &pe));
    CloseHandle(snap);
    EXPECT_EQ(CreateToolhelp32Snapshot(0x8 /* TH32CS_SNAPMODULE */, 0), INVALID_HANDLE_VALUE);
    TerminateProcess(pi.hProcess, 0);
    WaitForSingleObject(pi.hProcess, 10000);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
}

TEST_F(Processes, ShellExecuteGoesThroughTheInstalledHandler)
{
    std::vector<tqx::ShellRequest> seen;
    auto previous = tqx::SetShellExecuteHandler([&](const tqx::ShellRequest& r, HANDLE*) -> INT_PTR {
        seen.push_back(r);
        return r.verb == L"print" ? SE_ERR_NOASSOC : 42;
    });
    HINSTANCE rc = ShellExecuteW(nullptr, L"open", L"https://example.invalid/pomoc", nullptr, nullptr, SW_SHOWNORMAL);
    EXPECT_GT(reinterpret_cast<INT_PTR>(rc), 32);
    rc = ShellExecuteA(nullptr, "print", "/tmp/faktura.pdf", "-p", "/tmp", SW_HIDE);
    EXPECT_EQ(reinterpret_cast<INT_PTR>(rc), SE_ERR_NOASSOC);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_ASSOCIATION));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].verb, L"open");
    EXPECT_EQ(seen[0].file, L"https://example.invalid/pomoc");
    EXPECT_EQ(seen[0].show, SW_SHOWNORMAL);
    EXPECT_EQ(seen[1].parameters, L"-p");
    EXPECT_EQ(seen[1].directory, L"/tmp");
    tqx::SetShellExecuteHandler(previous);
}

TEST_F(Processes, DefaultShellExecuteRunsProgramsAndRefusesWithoutADisplay)
{
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    std::string script = m_native + "/skrypt.sh";
    std::ofstream(script) << "#!/bin/sh\necho \"$1|$2\" > \"$(dirname \"$0\")/marker.txt\"\n";
    chmod(script.c_str(), 0755);
    std::ofstream(m_native + "/dokument.pdf") << "%PDF";

    SHELLEXECUTEINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = SEE_MASK_NOCLOSEPROCESS;
    info.lpVerb = L"open";
    std::wstring file = tqx::FromNativePath(script);
    info.lpFile = file.c_str();
    info.lpParameters = L"\"pierwszy arg\" drugi";
    info.nShow = SW_HIDE;
    ASSERT_TRUE(ShellExecuteExW(&info));
    EXPECT_GT(reinterpret_cast<INT_PTR>(info.hInstApp), 32);
    ASSERT_NE(info.hProcess, nullptr);
    EXPECT_EQ(WaitForSingleObject(info.hProcess, 10000), static_cast<DWORD>(WAIT_OBJECT_0));
    CloseHandle(info.hProcess);
    EXPECT_EQ(Bytes(L"marker.txt"), "pierwszy arg|drugi\n");

    struct Case {
        const wchar_t* verb;
        std::wstring file;
        INT_PTR code;
    };
    const Case cases[] = {
        {L"open", L"https://example.invalid/", SE_ERR_NOASSOC},  // no display: no viewer is started
        {nullptr, m_dir + L"/dokument.pdf", SE_ERR_NOASSOC},
        {L"print", m_dir + L"/dokument.pdf", SE_ERR_NOASSOC},
        {L"edit", file, SE_ERR_NOASSOC},
        {L"open", m_dir + L"/brak.pdf", SE_ERR_FNF},
        {L"open", m_dir + L"/brak/brak.pdf", SE_ERR_PNF},
    };
    for (const auto& c : cases)
        EXPECT_EQ(reinterpret_cast<INT_PTR>(ShellExecuteW(nullptr, c.verb, c.file.c_str(), nullptr, nullptr, SW_SHOW)),
                  c.code)
            << c.file;
    info.cbSize = 12;
    EXPECT_FALSE(ShellExecuteExW(&info));
}

} // namespace
