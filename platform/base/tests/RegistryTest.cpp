#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <dirent.h>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/Registry.h"

namespace {

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::string Narrow(const std::wstring& w)
{
    return std::string(w.begin(), w.end());
}

std::vector<BYTE> Bytes(const void* p, size_t n)
{
    auto b = static_cast<const BYTE*>(p);
    return std::vector<BYTE>(b, b + n);
}

std::vector<BYTE> WideBytes(const std::wstring& s, bool terminator = true)
{
    return Bytes(s.c_str(), (s.size() + (terminator ? 1 : 0)) * sizeof(wchar_t));
}

// Each test has its own user and machine store in a fresh folder.
class Registry : public ::testing::Test {
protected:
    void SetUp() override
    {
        char tmpl[] = "/tmp/tqx-registry-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        m_dir = tmpl;
        setenv("XDG_CONFIG_HOME", (m_dir + "/config").c_str(), 1);
        setenv("TQX_MACHINE_REGISTRY", (m_dir + "/machine/registry.txt").c_str(), 1);
        tqx::RegistryStoreReset();
    }
    void TearDown() override
    {
        tqx::RegistryStoreReset();
        std::string cmd = "rm -rf '" + m_dir + "'";
        ASSERT_EQ(system(cmd.c_str()), 0);
    }

    std::string UserFile() const { return m_dir + "/config/Tavarro/registry.txt"; }
    std::string MachineFile() const { return m_dir + "/machine/registry.txt"; }

    HKEY Create(HKEY root, const wchar_t* path, REGSAM sam = KEY_ALL_ACCESS)
    {
        HKEY key = nullptr;
        EXPECT_EQ(RegCreateKeyExW(root, path, 0, nullptr, 0, sam, nullptr, &key, nullptr), ERROR_SUCCESS);
        return key;
    }

    std::vector<BYTE> Query(HKEY key, const wchar_t* name, DWORD* type = nullptr)
    {
        DWORD size = 0;
        DWORD t = 0;
        EXPECT_EQ(RegQueryValueExW(key, name, nullptr, &t, nullptr, &size), ERROR_SUCCESS);
        std::vector<BYTE> data(size);
        EXPECT_EQ(RegQueryValueExW(key, name, nullptr, &t, data.data(), &size), ERROR_SUCCESS);
        if (type)
            *type = t;
        return data;
    }

    std::string m_dir;
};

struct ValueCase {
    const wchar_t* name;
    DWORD type;
    std::vector<BYTE> data;
};

TEST_F(Registry, EveryValueSurvivesARestartByteForByte)
{
    DWORD dw = 0xDEADBEEF;
    uint64_t qw = 0x0123456789ABCDEFull;
    std::wstring multi(L"jeden\0dwa\0\0", 11);
    const std::vector<ValueCase> cases = {
        {L"", REG_SZ, WideBytes(L"domyślna")},
        {L"Text", REG_SZ, WideBytes(L"Zażółć gęślą jaźń ŁÓDŹ \"q\" back\\slash\nline\ttab\x01 end")},
        {L"Empty", REG_SZ, WideBytes(L"")},
        {L"Path", REG_EXPAND_SZ, WideBytes(L"%HOME%\\Tavarro")},
        {L"Multi", REG_MULTI_SZ, Bytes(multi.data(), multi.size() * sizeof(wchar_t))},
        {L"EmptyMulti", REG_MULTI_SZ, WideBytes(L"")},
        {L"Number", REG_DWORD, Bytes(&dw, 4)},
        {L"Big", REG_QWORD, Bytes(&qw, 8)},
        {L"Blob", REG_BINARY, {0x00, 0xFF, 0x10, 0x0A}},
        {L"NoBlob", REG_BINARY, {}},
        // Data without the canonical form of its type is kept as it was written.
        {L"Unterminated", REG_SZ, WideBytes(L"abc", false)},
        {L"Embedded", REG_SZ, WideBytes(std::wstring(L"a\0b", 3))},
        {L"ShortDword", REG_DWORD, {1, 2, 3}},
        {L"OddType", 0x1234, {9, 8, 7}},
        {L"Surrogate", REG_SZ, WideBytes(std::wstring(1, static_cast<wchar_t>(0xD800)))},
        {L"Name with \"quotes\" and = and ]", REG_SZ, WideBytes(L"x")},
    };
    const wchar_t* keyPath = L"Software\\Tavarro\\Tavarro Qx\\Zażółć [50%] \x7f";
    HKEY key = Create(HKEY_CURRENT_USER, keyPath);
    for (const auto& c : cases)
        ASSERT_EQ(RegSetValueExW(key, c.name, 0, c.type, c.data.data(), static_cast<DWORD>(c.data.size())),
                  ERROR_SUCCESS)
            << Narrow(c.name);
    RegCloseKey(key);

    tqx::RegistryStoreReset();
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, keyPath, 0, KEY_READ, &key), ERROR_SUCCESS);
    for (const auto& c : cases) {
        DWORD type = 0;
        EXPECT_EQ(Query(key, c.name, &type), c.data) << Narrow(c.name);
        EXPECT_EQ(type, c.type) << Narrow(c.name);
    }
    // Values enumerate in the order they were first written.
    wchar_t name[300];
    DWORD cch = 300;
    ASSERT_EQ(RegEnumValueW(key, 1, name, &cch, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
    EXPECT_STREQ(name, L"Text");
    RegCloseKey(key);

    std::string text = ReadFile(UserFile());
    EXPECT_NE(text.find("\"Number\"=dword:deadbeef"), std::string::npos) << text;
    EXPECT_NE(text.find("[Software\\Tavarro\\Tavarro Qx\\Zażółć %{5b}50%{25}%{5d} %{7f}]"), std::string::npos)
        << text;
}

TEST_F(Registry, NamesCompareWithoutCaseAndKeepTheirSpelling)
{
    HKEY root = Create(HKEY_CURRENT_USER, L"Software\\Test");
    for (const wchar_t* sub : {L"gamma", L"Alpha", L"beta", L"Łódź", L"łąka"})
        RegCloseKey(Create(root, sub));
    HKEY again = Create(HKEY_CURRENT_USER, L"SOFTWARE\\test\\ALPHA");
    DWORD disposition = 0;
    HKEY same;
    ASSERT_EQ(RegCreateKeyExW(root, L"ŁÓDŹ", 0, nullptr, 0, KEY_READ, nullptr, &same, &disposition), ERROR_SUCCESS);
    EXPECT_EQ(disposition, static_cast<DWORD>(REG_OPENED_EXISTING_KEY));
    RegCloseKey(same);

    std::vector<std::wstring> names;
    wchar_t name[64];
    for (DWORD i = 0;; ++i) {
        DWORD cch = 64;
        LSTATUS rc = RegEnumKeyExW(root, i, name, &cch, nullptr, nullptr, nullptr, nullptr);
        if (rc == ERROR_NO_MORE_ITEMS)
            break;
        ASSERT_EQ(rc, ERROR_SUCCESS);
        EXPECT_EQ(cch, wcslen(name));
        names.push_back(name);
    }
    // Ordinal order of the upper-case names, as Windows keeps them ("ŁÓ" < "ŁĄ").
    EXPECT_EQ(names, (std::vector<std::wstring>{L"Alpha", L"beta", L"gamma", L"Łódź", L"łąka"}));

    DWORD v = 5;
    ASSERT_EQ(RegSetValueExW(again, L"Wartość", 0, REG_DWORD, reinterpret_cast<BYTE*>(&v), 4), ERROR_SUCCESS);
    v = 6;
    ASSERT_EQ(RegSetValueExW(again, L"WARTOŚĆ", 0, REG_DWORD, reinterpret_cast<BYTE*>(&v), 4), ERROR_SUCCESS);
    DWORD count = 0;
    ASSERT_EQ(RegQueryInfoKeyW(again, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &count, nullptr, nullptr,
                               nullptr, nullptr),
              ERROR_SUCCESS);
    EXPECT_EQ(count, 1u);
    DWORD cch = 64;
    ASSERT_EQ(RegEnumValueW(again, 0, name, &cch, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
    EXPECT_STREQ(name, L"Wartość");
    EXPECT_EQ(Query(again, L"wartość"), Bytes(&v, 4));
    RegCloseKey(again);
    RegCloseKey(root);
}

TEST_F(Registry, ErrorsAreTheWindowsCodes)
{
    HKEY key = Create(HKEY_CURRENT_USER, L"Software\\Errors");
    HKEY child = Create(key, L"Child");
    ASSERT_EQ(RegSetValueExW(key, L"S", 0, REG_SZ, WideBytes(L"abcdef").data(), 7 * sizeof(wchar_t)), ERROR_SUCCESS);
    HKEY readOnly;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Errors", 0, KEY_READ, &readOnly), ERROR_SUCCESS);
    HKEY out = reinterpret_cast<HKEY>(1);
    BYTE small[8];
    DWORD size = sizeof small;
    DWORD type = 0;

    EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Missing", 0, KEY_READ, &out), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"\\Software", 0, KEY_READ, &out), ERROR_BAD_PATHNAME);
    EXPECT_EQ(RegQueryValueExW(key, L"Missing", nullptr, nullptr, nullptr, nullptr), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegQueryValueExW(key, nullptr, nullptr, nullptr, nullptr, &size), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegQueryValueExW(key, L"S", nullptr, &type, small, &size), ERROR_MORE_DATA);
    EXPECT_EQ(size, 7 * sizeof(wchar_t));
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
    EXPECT_EQ(RegQueryValueExW(key, L"S", nullptr, nullptr, small, nullptr), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(RegSetValueExW(readOnly, L"X", 0, REG_DWORD, small, 4), ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegDeleteValueW(readOnly, L"S"), ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegCreateKeyExW(readOnly, L"New", 0, nullptr, 0, KEY_READ, nullptr, &out, nullptr), ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegDeleteValueW(key, L"Missing"), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegDeleteKeyW(HKEY_CURRENT_USER, L"Software\\Errors"), ERROR_ACCESS_DENIED);  // has a sub-key
    EXPECT_EQ(RegDeleteKeyW(key, L"Missing"), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegDeleteKeyW(key, L"Child"), ERROR_SUCCESS);
    EXPECT_EQ(RegSetValueExW(child, L"X", 0, REG_DWORD, small, 4), ERROR_KEY_DELETED);
    EXPECT_EQ(RegEnumKeyExW(key, 0, reinterpret_cast<LPWSTR>(small), &size, nullptr, nullptr, nullptr, nullptr),
              ERROR_NO_MORE_ITEMS);

    HKEY bogus = reinterpret_cast<HKEY>(static_cast<uintptr_t>(0x7777));
    EXPECT_EQ(RegQueryValueExW(bogus, L"S", nullptr, nullptr, nullptr, &size), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegOpenKeyExW(HKEY_USERS, L".DEFAULT", 0, KEY_READ, &out), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegCloseKey(child), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(child), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegSetValueExW(child, L"X", 0, REG_DWORD, small, 4), ERROR_INVALID_HANDLE);
    RegCloseKey(readOnly);
    RegCloseKey(key);
}

TEST_F(Registry, DeleteTreeRemovesEverythingBelow)
{
    HKEY key = Create(HKEY_CURRENT_USER, L"Software\\Tree\\A\\B\\C");
    RegCloseKey(key);
    key = Create(HKEY_CURRENT_USER, L"Software\\Tree");
    DWORD v = 1;
    RegSetValueExW(key, L"V", 0, REG_DWORD, reinterpret_cast<BYTE*>(&v), 4);
    EXPECT_EQ(RegDeleteTreeW(key, L"A"), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteTreeW(key, L"A"), ERROR_FILE_NOT_FOUND);
    RegCloseKey(Create(key, L"Again"));
    // Without a sub-key only the contents go; the key stays.
    EXPECT_EQ(RegDeleteTreeW(key, nullptr), ERROR_SUCCESS);
    DWORD subKeys = 9, values = 9;
    ASSERT_EQ(RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, &subKeys, nullptr, nullptr, &values, nullptr, nullptr,
                               nullptr, nullptr),
              ERROR_SUCCESS);
    EXPECT_EQ(subKeys, 0u);
    EXPECT_EQ(values, 0u);
    RegCloseKey(key);
}

TEST_F(Registry, ClassesRootIsTheMachineClassesBranch)
{
    HKEY key = Create(HKEY_CLASSES_ROOT, L"Zedivade.SlDzial.1\\CLSID");
    const std::wstring clsid = L"{472A82A4-B519-4E14-AA73-3B121A80D23D}";
    std::vector<BYTE> data = WideBytes(clsid);
    ASSERT_EQ(RegSetValueExW(key, nullptr, 0, REG_SZ, data.data(), static_cast<DWORD>(data.size())), ERROR_SUCCESS);
    RegCloseKey(key);
    tqx::RegistryStoreReset();

    ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"Software\\Classes\\zedivade.sldzial.1\\clsid", 0, KEY_READ, &key),
              ERROR_SUCCESS);
    EXPECT_EQ(Query(key, L""), data);
    RegCloseKey(key);
    wchar_t buf[64];
    LONG cb = sizeof buf;
    ASSERT_EQ(RegQueryValueW(HKEY_CLASSES_ROOT, L"Zedivade.SlDzial.1\\CLSID", buf, &cb), ERROR_SUCCESS);
    EXPECT_EQ(buf, clsid);
    EXPECT_NE(ReadFile(MachineFile()).find("[Software\\Classes\\Zedivade.SlDzial.1\\CLSID]"), std::string::npos);
    struct stat st;
    EXPECT_NE(stat(UserFile().c_str(), &st), 0) << "the user branch was not touched";
}

TEST_F(Registry, NarrowFunctionsSpeakUtf8)
{
    HKEY key;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Pola własne", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                              nullptr),
              ERROR_SUCCESS);
    const char text[] = "zażółć";
    ASSERT_EQ(RegSetValueExA(key, "Nazwa", 0, REG_SZ, reinterpret_cast<const BYTE*>(text), sizeof text),
              ERROR_SUCCESS);
    EXPECT_EQ(Query(key, L"Nazwa"), WideBytes(L"zażółć"));
    char back[32];
    DWORD size = sizeof back;
    ASSERT_EQ(RegQueryValueExA(key, "nazwa", nullptr, nullptr, reinterpret_cast<BYTE*>(back), &size), ERROR_SUCCESS);
    EXPECT_EQ(size, sizeof text);
    EXPECT_STREQ(back, text);
    RegCloseKey(key);
}

TEST_F(Registry, GetValueChecksTypesAndExpands)
{
    setenv("TQX_REG_TEST", "/opt/x", 1);
    HKEY key = Create(HKEY_CURRENT_USER, L"Software\\Get");
    std::vector<BYTE> expand = WideBytes(L"%TQX_REG_TEST%\\bin");
    RegSetValueExW(key, L"E", 0, REG_EXPAND_SZ, expand.data(), static_cast<DWORD>(expand.size()));
    std::vector<BYTE> raw = WideBytes(L"abc", false);
    RegSetValueExW(key, L"Raw", 0, REG_SZ, raw.data(), static_cast<DWORD>(raw.size()));
    DWORD number = 42;
    RegSetValueExW(key, L"N", 0, REG_DWORD, reinterpret_cast<BYTE*>(&number), 4);

    wchar_t buf[64];
    DWORD cb = sizeof buf;
    DWORD type = 0;
    ASSERT_EQ(RegGetValueW(key, nullptr, L"E", RRF_RT_REG_SZ, &type, buf, &cb), ERROR_SUCCESS);
    EXPECT_STREQ(buf, L"/opt/x\\bin");
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
    cb = sizeof buf;
    ASSERT_EQ(RegGetValueW(HKEY_CURRENT_USER, L"Software\\Get", L"Raw", RRF_RT_REG_SZ, nullptr, buf, &cb),
              ERROR_SUCCESS);
    EXPECT_STREQ(buf, L"abc");
    EXPECT_EQ(cb, 4 * sizeof(wchar_t));
    cb = sizeof buf;
    EXPECT_EQ(RegGetValueW(key, nullptr, L"N", RRF_RT_REG_SZ, nullptr, buf, &cb), ERROR_UNSUPPORTED_TYPE);
    DWORD out = 0;
    cb = sizeof out;
    ASSERT_EQ(RegGetValueW(key, nullptr, L"N", RRF_RT_DWORD, nullptr, &out, &cb), ERROR_SUCCESS);
    EXPECT_EQ(out, 42u);
    RegCloseKey(key);
}

TEST_F(Registry, EveryChangeIsSavedWholeAndAtOnce)
{
    HKEY key = Create(HKEY_CURRENT_USER, L"Software\\Atomic");
    for (DWORD i = 0; i < 20; ++i) {
        std::wstring name = L"V" + std::to_wstring(i);
        ASSERT_EQ(RegSetValueExW(key, name.c_str(), 0, REG_DWORD, reinterpret_cast<BYTE*>(&i), 4), ERROR_SUCCESS);
        // The file on disk holds the change as soon as the call returns.
        char line[64];
        snprintf(line, sizeof line, "\"V%u\"=dword:%08x\n", i, i);
        ASSERT_NE(ReadFile(UserFile()).find(line), std::string::npos);
    }
    RegCloseKey(key);
    // Nothing but the store and its lock file is left in the folder.
    std::vector<std::string> files;
    DIR* d = opendir((m_dir + "/config/Tavarro").c_str());
    ASSERT_NE(d, nullptr);
    while (dirent* e = readdir(d))
        if (e->d_name[0] != '.')
            files.push_back(e->d_name);
    closedir(d);
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"registry.txt", "registry.txt.lock"}));
    struct stat st;
    ASSERT_EQ(stat(UserFile().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u) << "the user's branch is private";
}

// A writer killed while writing leaves its temporary file beside the store;
// the next change removes it, and nothing else: not files of other names,
// not what a link of that name points at.
TEST_F(Registry, TemporaryFilesOfAKilledWriterAreRemoved)
{
    HKEY key = Create(HKEY_CURRENT_USER, L"Software\\Killed");
    const std::string folder = m_dir + "/config/Tavarro/";
    pid_t dead = fork();
    ASSERT_GE(dead, 0);
    if (dead == 0)
        _exit(0);
    waitpid(dead, nullptr, 0);
    const std::string leftover = "registry.txt.tmp." + std::to_string(dead) + ".0";
    std::ofstream(folder + leftover) << "[Software\\Half";
    std::ofstream(folder + "registry.txt.tmp.1.7") << "[Software";
    const std::string outside = m_dir + "/outside.txt";
    std::ofstream(outside) << "keep";
    ASSERT_EQ(symlink(outside.c_str(), (folder + "registry.txt.tmp.2.1").c_str()), 0);
    const std::vector<std::string> kept = {"notes.txt", "registry.txt.tmp.notes", "registry.txt.tmp.3.4x",
                                           "other.txt.tmp.5.6"};
    for (const auto& name : kept)
        std::ofstream(folder + name) << "x";
    ASSERT_EQ(mkdir((folder + "registry.txt.tmp.8.9").c_str(), 0700), 0);

    DWORD v = 1;
    ASSERT_EQ(RegSetValueExW(key, L"V", 0, REG_DWORD, reinterpret_cast<BYTE*>(&v), 4), ERROR_SUCCESS);
    RegCloseKey(key);
    struct stat st;
    EXPECT_NE(lstat((folder + leftover).c_str(), &st), 0);
    EXPECT_NE(lstat((folder + "registry.txt.tmp.1.7").c_str(), &st), 0);
    EXPECT_EQ(lstat((folder + "registry.txt.tmp.2.1").c_str(), &st), 0) << "a link is never followed or removed";
    EXPECT_EQ(ReadFile(outside), "keep");
    for (const auto& name : kept)
        EXPECT_EQ(ReadFile(folder + name), "x") << name;
    EXPECT_EQ(lstat((folder + "registry.txt.tmp.8.9").c_str(), &st), 0);
    EXPECT_NE(ReadFile(UserFile()).find("\"V\"=dword:00000001"), std::string::npos);
}

TEST_F(Registry, ACorruptStoreIsReadButNeverOverwritten)
{
    mkdir((m_dir + "/config").c_str(), 0777);
    mkdir((m_dir + "/config/Tavarro").c_str(), 0777);
    const std::string text = "[Software\\Good]\n\"A\"=dword:00000001\n\"B\"=dword:zz\n[Software\\Lost]\n";
    std::ofstream(UserFile()) << text;
    HKEY key;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Good", 0, KEY_ALL_ACCESS, &key), ERROR_SUCCESS);
    DWORD v = 0, cb = 4;
    EXPECT_EQ(RegQueryValueExW(key, L"A", nullptr, nullptr, reinterpret_cast<BYTE*>(&v), &cb), ERROR_SUCCESS);
    EXPECT_EQ(v, 1u);
    EXPECT_EQ(RegSetValueExW(key, L"C", 0, REG_DWORD, reinterpret_cast<BYTE*>(&v), 4), ERROR_BADDB);
    EXPECT_EQ(RegDeleteTreeW(HKEY_CURRENT_USER, L"Software"), ERROR_BADDB);
    EXPECT_EQ(ReadFile(UserFile()), text);
    RegCloseKey(key);
}

TEST_F(Registry, MalformedLinesAreFaultsNotCrashes)
{
    const char* const bad[] = {
        "[Software\\A",
        "\"A\"=sz:\"unterminated",
        "\"A\"=sz:\"bad \\q escape\"",
        "\"A\"=sz:\"x\" trailing",
        "\"A\"=binary:abc",
        "\"A\"=dword:123456789",
        "\"A\"=qword:",
        "\"A\"=hex(zz):00",
        "\"A\"=multi_sz:\"a\",,\"b\"",
        "\"A\"=multi_sz:\"\"",
        "\"A\"=unknown:1",
        "\"A\"",
        "A=sz:\"x\"",
        "[Software\\%{zz}]",
        "[Software\\%{5d]",
        "\"A\"=sz:\"\\u{}\"",
    };
    mkdir((m_dir + "/config").c_str(), 0777);
    mkdir((m_dir + "/config/Tavarro").c_str(), 0777);
    for (const char* line : bad) {
        std::string text = std::string("[Software\\Ok]\n\"V\"=dword:00000001\n") + line + "\n";
        std::ofstream(UserFile(), std::ios::trunc) << text;
        tqx::RegistryStoreReset();
        HKEY key;
        ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Ok", 0, KEY_ALL_ACCESS, &key), ERROR_SUCCESS) << line;
        DWORD v = 0;
        EXPECT_EQ(RegSetValueExW(key, L"W", 0, REG_DWORD, reinterpret_cast<BYTE*>(&v), 4), ERROR_BADDB) << line;
        RegCloseKey(key);
        EXPECT_EQ(ReadFile(UserFile()), text);
    }
}

TEST_F(Registry, ProcessesAndThreadsWritingTogetherLoseNothing)
{
    HKEY key = Create(HKEY_CURRENT_USER, L"Software\\Shared");
    RegCloseKey(key);
    const int kWriters = 3, kEach = 25;
    std::vector<pid_t> children;
    for (int w = 0; w < kWriters; ++w) {
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            HKEY k;
            if (RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Shared", 0, KEY_ALL_ACCESS, &k) != ERROR_SUCCESS)
                _exit(2);
            for (DWORD i = 0; i < kEach; ++i) {
                std::wstring name = L"P" + std::to_wstring(w) + L"_" + std::to_wstring(i);
                if (RegSetValueExW(k, name.c_str(), 0, REG_DWORD, reinterpret_cast<BYTE*>(&i), 4) != ERROR_SUCCESS)
                    _exit(3);
            }
            _exit(0);
        }
        children.push_back(pid);
    }
    std::vector<std::thread> threads;
    for (int t = 0; t < 2; ++t) {
        threads.emplace_back([t] {
            HKEY k;
            ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Shared", 0, KEY_ALL_ACCESS, &k), ERROR_SUCCESS);
            for (DWORD i = 0; i < kEach; ++i) {
                std::wstring name = L"T" + std::to_wstring(t) + L"_" + std::to_wstring(i);
                ASSERT_EQ(RegSetValueExW(k, name.c_str(), 0, REG_DWORD, reinterpret_cast<BYTE*>(&i), 4),
                          ERROR_SUCCESS);
            }
            RegCloseKey(k);
        });
    }
    for (auto& t : threads)
        t.join();
    for (pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    // This process sees the other processes' values without being restarted.
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Shared", 0, KEY_READ, &key), ERROR_SUCCESS);
    DWORD values = 0;
    ASSERT_EQ(RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values, nullptr, nullptr,
                               nullptr, nullptr),
              ERROR_SUCCESS);
    EXPECT_EQ(values, static_cast<DWORD>((kWriters + 2) * kEach));
    RegCloseKey(key);
}

TEST_F(Registry, ProfileValuesLiveUnderTheApplicationKey)
{
    CRegProfile profile(L"Tavarro\\Tavarro Qx", L"Selvan Qx\\1.0");
    EXPECT_EQ(profile.GetProfileInt(L"Okno", L"Szerokosc", 640), 640u);
    EXPECT_EQ(profile.GetProfileString(L"Okno", L"Tytul", L"brak"), L"brak");
    struct stat st;
    EXPECT_NE(stat(UserFile().c_str(), &st), 0) << "reading creates nothing";

    ASSERT_TRUE(profile.WriteProfileInt(L"Okno", L"Szerokosc", -1));
    ASSERT_TRUE(profile.WriteProfileString(L"Okno", L"Tytul", L"Okno główne"));
    const BYTE blob[] = {1, 2, 3, 0};
    ASSERT_TRUE(profile.WriteProfileBinary(L"Okno", L"Uklad", blob, sizeof blob));
    tqx::RegistryStoreReset();

    EXPECT_EQ(profile.GetProfileInt(L"okno", L"szerokosc", 0), 0xFFFFFFFFu);
    EXPECT_EQ(profile.GetProfileString(L"Okno", L"Tytul"), L"Okno główne");
    BYTE* data = nullptr;
    UINT size = 0;
    ASSERT_TRUE(profile.GetProfileBinary(L"Okno", L"Uklad", &data, &size));
    EXPECT_EQ(Bytes(data, size), Bytes(blob, sizeof blob));
    delete[] data;
    // A value of another type reads as the default.
    EXPECT_EQ(profile.GetProfileInt(L"Okno", L"Tytul", 7), 7u);
    EXPECT_FALSE(profile.GetProfileBinary(L"Okno", L"Tytul", &data, &size));
    EXPECT_EQ(data, nullptr);

    HKEY key;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Tavarro\\Tavarro Qx\\Selvan Qx\\1.0\\Okno", 0, KEY_READ,
                            &key),
              ERROR_SUCCESS);
    RegCloseKey(key);

    ASSERT_TRUE(profile.WriteProfileString(L"Okno", L"Tytul", nullptr));
    EXPECT_EQ(profile.GetProfileString(L"Okno", L"Tytul", L"brak"), L"brak");
    EXPECT_EQ(profile.GetProfileInt(L"Okno", L"Szerokosc", 0), 0xFFFFFFFFu);
    HKEY sub = Create(HKEY_CURRENT_USER, L"Software\\Tavarro\\Tavarro Qx\\Selvan Qx\\1.0\\Okno\\Pod");
    RegCloseKey(sub);
    EXPECT_FALSE(profile.WriteProfileString(L"Okno", nullptr, nullptr)) << "a section with sub-keys stays";
    ASSERT_EQ(RegDeleteKeyW(HKEY_CURRENT_USER, L"Software\\Tavarro\\Tavarro Qx\\Selvan Qx\\1.0\\Okno\\Pod"),
              ERROR_SUCCESS);
    ASSERT_TRUE(profile.WriteProfileString(L"Okno", nullptr, nullptr));
    EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Tavarro\\Tavarro Qx\\Selvan Qx\\1.0\\Okno", 0, KEY_READ,
                            &key),
              ERROR_FILE_NOT_FOUND);
}

} // namespace
