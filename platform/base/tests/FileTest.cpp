#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/CodePage.h"
#include "platform/base/File.h"
#include "platform/base/Path.h"
#include "support/TempFolderTest.h"

namespace {

class Files : public tqxtest::TempFolderTest {
protected:
    Files() : TempFolderTest("tqx-file") {}
    // A path in the test folder, written with backslashes as the system's code does.
    std::wstring P(const std::wstring& name) const { return m_dir + L"\\" + name; }
    void Put(const std::wstring& name, const std::string& bytes) const
    {
        std::ofstream(m_native + "/" + tqx::WideToUtf8(name), std::ios::binary) << bytes;
    }
};

// The exception thrown by F, or null; the caller deletes it.
CFileException* Thrown(const std::function<void()>& f)
{
    try {
        f();
    } catch (CFileException* e) {
        return e;
    }
    return nullptr;
}

TEST_F(Files, CFileWritesSeeksAndReads)
{
    CFile f;
    ASSERT_TRUE(f.Open(P(L"dane.bin").c_str(), CFile::modeCreate | CFile::modeReadWrite));
    EXPECT_EQ(f.GetFilePath(), CString((m_dir + L"/dane.bin").c_str()));
    EXPECT_EQ(f.GetFileName(), L"dane.bin");
    EXPECT_EQ(f.GetFileTitle(), L"dane");
    f.Write("0123456789", 10);
    EXPECT_EQ(f.GetPosition(), 10u);
    EXPECT_EQ(f.Seek(-4, CFile::end), 6u);
    char buf[16] = {};
    EXPECT_EQ(f.Read(buf, 16), 4u) << "short read at the end";
    EXPECT_STREQ(buf, "6789");
    f.SetLength(3);
    EXPECT_EQ(f.GetLength(), 3u);
    f.SeekToEnd();
    f.Write("x", 1);
    CFileStatus st;
    ASSERT_TRUE(f.GetStatus(st));
    EXPECT_EQ(st.m_size, 4u);
    f.Close();
    EXPECT_EQ(Bytes(L"dane.bin"), "012x");

    // modeNoTruncate keeps what is there; modeCreate alone empties it.
    CFile keep(P(L"dane.bin").c_str(), CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite);
    EXPECT_EQ(keep.GetLength(), 4u);
    keep.Close();
    CFile fresh(P(L"dane.bin").c_str(), CFile::modeCreate | CFile::modeWrite);
    EXPECT_EQ(fresh.GetLength(), 0u);
    EXPECT_TRUE(Thrown([&] { fresh.Seek(-1, CFile::begin); }) != nullptr);
}

TEST_F(Files, OpenErrorsCarryTheCauseAndTheOsError)
{
    mkdir((m_native + "/katalog").c_str(), 0777);
    struct Case {
        std::wstring path;
        UINT flags;
        int cause;
        LONG osError;
    };
    const Case cases[] = {
        {P(L"brak.txt"), CFile::modeRead, CFileException::fileNotFound, ERROR_FILE_NOT_FOUND},
        {P(L"brak\\plik.txt"), CFile::modeCreate | CFile::modeWrite, CFileException::badPath, ERROR_PATH_NOT_FOUND},
        {P(L"katalog"), CFile::modeRead, CFileException::accessDenied, ERROR_ACCESS_DENIED},
        {L"C:\\Tavarro\\plik.txt", CFile::modeRead, CFileException::badPath, ERROR_INVALID_NAME},
        {L"\\\\serwer\\plik.txt", CFile::modeRead, CFileException::badPath, ERROR_BAD_NETPATH},
    };
    for (const auto& c : cases) {
        CFile f;
        CFileException e;
        EXPECT_FALSE(f.Open(c.path.c_str(), c.flags, &e));
        EXPECT_EQ(e.m_cause, c.cause) << c.path;
        EXPECT_EQ(e.m_lOsError, c.osError) << c.path;
        EXPECT_EQ(e.m_strFileName, CString(c.path.c_str()));
    }
    CFileException* e = Thrown([&] { CFile f(P(L"brak.txt").c_str(), CFile::modeRead); });
    ASSERT_NE(e, nullptr);
    wchar_t message[512];
    ASSERT_TRUE(e->GetErrorMessage(message, 512));
    EXPECT_EQ(std::wstring(message), P(L"brak.txt") + L" was not found.");
    e->Delete();

    e = Thrown([&] { CFile::Remove(P(L"brak.txt").c_str()); });
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->m_cause, CFileException::fileNotFound);
    e->Delete();
    CFile closed;
    e = Thrown([&] { closed.Write("x", 1); });
    ASSERT_NE(e, nullptr) << "writing to a file that is not open";
    e->Delete();
}

TEST_F(Files, StdioFileInWindows1250WithEveryPolishLetter)
{
    const std::wstring lines[] = {L"ąćęłńóśźż", L"ĄĆĘŁŃÓŚŹŻ", L"", L"Zażółć gęślą jaźń"};
    {
        CStdioFile f;
        ASSERT_TRUE(f.Open(P(L"pl.txt").c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeText, 1250));
        for (const auto& l : lines)
            f.WriteString((l + L"\n").c_str());
        f.WriteString(L"bez końca");
        f.WriteString(L" linii");
    }  // the destructor writes what is buffered
    const std::string expected =
        "\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF\r\n"
        "\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF\r\n"
        "\r\n"
        "Za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1\r\n"
        "bez ko\xF1" "ca linii";
    EXPECT_EQ(Bytes(L"pl.txt"), expected);

    CStdioFile f(P(L"pl.txt").c_str(), CFile::modeRead | CFile::typeText, 1250);
    CString line;
    for (const auto& l : lines) {
        ASSERT_TRUE(f.ReadString(line));
        EXPECT_EQ(std::wstring(line.GetString()), l);
    }
    ASSERT_TRUE(f.ReadString(line));
    EXPECT_EQ(line, L"bez końca linii") << "the last line needs no line end";
    EXPECT_FALSE(f.ReadString(line));
    EXPECT_TRUE(line.IsEmpty());
}

TEST_F(Files, StdioFileCodePagesModesAndMarks)
{
    // UTF-16LE with a byte order mark; binary mode keeps the CR.
    Put(L"u16.txt", std::string("\xFF\xFE" "a\0\r\0\n\0\x42\x01\n\0", 12));
    CStdioFile f;
    ASSERT_TRUE(f.Open(P(L"u16.txt").c_str(), CFile::modeRead | CFile::typeBinary, 1200));
    CString line;
    ASSERT_TRUE(f.ReadString(line));
    EXPECT_EQ(line, L"a\r");
    ASSERT_TRUE(f.ReadString(line));
    EXPECT_EQ(line, L"ł");
    EXPECT_FALSE(f.ReadString(line));
    f.Close();

    EXPECT_EQ(f.GetCodePage(), 1200u) << "the code page stays with the object";

    Put(L"u8.txt", "\xEF\xBB\xBFpierwsza\r\nd\xC5\x82uga linia\r\n");
    CStdioFile u8;
    ASSERT_TRUE(u8.Open(P(L"u8.txt").c_str(), CFile::modeRead));
    EXPECT_EQ(u8.GetCodePage(), 65001u) << "UTF-8 unless told otherwise";
    wchar_t buf[6];
    ASSERT_NE(u8.ReadString(buf, 6), nullptr);
    EXPECT_STREQ(buf, L"pierw") << "at most nMax - 1 characters";
    ASSERT_NE(u8.ReadString(buf, 6), nullptr);
    EXPECT_STREQ(buf, L"sza\n") << "the rest of the line, its end kept";
    ULONGLONG second = u8.GetPosition();
    EXPECT_EQ(second, 13u) << "the position counts bytes of the file";
    ASSERT_TRUE(u8.ReadString(line));
    EXPECT_EQ(line, L"długa linia");
    u8.Seek(static_cast<LONGLONG>(second), CFile::begin);
    ASSERT_TRUE(u8.ReadString(line));
    EXPECT_EQ(line, L"długa linia") << "read again after a seek";
    EXPECT_FALSE(u8.SetCodePage(852)) << "only windows-1250, UTF-8 and UTF-16LE";
    u8.Close();

    // Reading and writing one file in turn keeps the position right.
    Put(L"rw.txt", "raz\ndwa\n");
    ASSERT_TRUE(u8.Open(P(L"rw.txt").c_str(), CFile::modeReadWrite | CFile::typeBinary));
    ASSERT_TRUE(u8.ReadString(line));
    u8.WriteString(L"DWA\n");
    EXPECT_EQ(u8.GetPosition(), 8u);
    u8.Close();
    EXPECT_EQ(Bytes(L"rw.txt"), "raz\nDWA\n");

    // A character the code page cannot hold becomes '?'.
    ASSERT_TRUE(u8.Open(P(L"q.txt").c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary, 1250));
    u8.WriteString(L"€ ok 漢");
    u8.Close();
    EXPECT_EQ(Bytes(L"q.txt"), "\x80 ok ?");
}

TEST_F(Files, Win32CreateDispositionsAndPointers)
{
    const std::wstring name = P(L"w.bin");
    HANDLE h = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    DWORD n = 0;
    ASSERT_TRUE(WriteFile(h, "abcdef", 6, &n, nullptr));
    EXPECT_EQ(n, 6u);
    char buf[8];
    EXPECT_FALSE(ReadFile(h, buf, 1, &n, nullptr)) << "opened for writing only";
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    EXPECT_EQ(SetFilePointer(h, -10, nullptr, FILE_END), INVALID_SET_FILE_POINTER);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NEGATIVE_SEEK));
    EXPECT_EQ(SetFilePointer(h, 2, nullptr, FILE_BEGIN), 2u);
    ASSERT_TRUE(SetEndOfFile(h));
    EXPECT_EQ(GetFileSize(h, nullptr), 2u);
    ASSERT_TRUE(CloseHandle(h));
    EXPECT_FALSE(WriteFile(h, "x", 1, &n, nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));

    struct Case {
        DWORD disposition;
        std::wstring path;
        bool ok;
        DWORD error;
    };
    const Case cases[] = {
        {CREATE_NEW, name, false, ERROR_FILE_EXISTS},
        {OPEN_ALWAYS, name, true, ERROR_ALREADY_EXISTS},
        {CREATE_ALWAYS, name, true, ERROR_ALREADY_EXISTS},
        {OPEN_ALWAYS, P(L"nowy.bin"), true, ERROR_SUCCESS},
        {OPEN_EXISTING, P(L"brak.bin"), false, ERROR_FILE_NOT_FOUND},
        {TRUNCATE_EXISTING, P(L"brak.bin"), false, ERROR_FILE_NOT_FOUND},
        {OPEN_EXISTING, P(L"brak\\brak.bin"), false, ERROR_PATH_NOT_FOUND},
        {OPEN_EXISTING, L"C:\\plik.bin", false, ERROR_INVALID_NAME},
        {99, name, false, ERROR_INVALID_PARAMETER},
    };
    for (const auto& c : cases) {
        SetLastError(0xBAD);
        HANDLE f = CreateFileW(c.path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, c.disposition, 0,
                               nullptr);
        EXPECT_EQ(f != INVALID_HANDLE_VALUE, c.ok) << c.path << L" " << c.disposition;
        EXPECT_EQ(GetLastError(), c.error) << c.path << L" " << c.disposition;
        if (f != INVALID_HANDLE_VALUE)
            CloseHandle(f);
    }

    h = CreateFileW(P(L"tmp.bin").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_FLAG_DELETE_ON_CLOSE,
                    nullptr);
    EXPECT_TRUE(PathFileExistsW(P(L"tmp.bin").c_str()));
    CloseHandle(h);
    EXPECT_FALSE(PathFileExistsW(P(L"tmp.bin").c_str())) << "deleted on close";
}

TEST_F(Files, CopyMoveDeleteAndFolders)
{
    Put(L"a.txt", "A");
    Put(L"b.txt", "B");
    EXPECT_FALSE(CopyFileW(P(L"a.txt").c_str(), P(L"b.txt").c_str(), TRUE));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_EXISTS));
    EXPECT_TRUE(CopyFileW(P(L"a.txt").c_str(), P(L"b.txt").c_str(), FALSE));
    EXPECT_EQ(Bytes(L"b.txt"), "A");
    EXPECT_FALSE(CopyFileW(P(L"a.txt").c_str(), P(L"a.txt").c_str(), FALSE)) << "onto itself";
    EXPECT_EQ(Bytes(L"a.txt"), "A");

    EXPECT_FALSE(MoveFileW(P(L"a.txt").c_str(), P(L"b.txt").c_str()));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
    EXPECT_TRUE(MoveFileExW(P(L"a.txt").c_str(), P(L"b.txt").c_str(), MOVEFILE_REPLACE_EXISTING));
    EXPECT_EQ(GetFileAttributesW(P(L"a.txt").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));

    ASSERT_TRUE(CreateDirectoryW(P(L"kat").c_str(), nullptr));
    EXPECT_FALSE(CreateDirectoryW(P(L"kat").c_str(), nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
    EXPECT_FALSE(CreateDirectoryW(P(L"brak\\kat").c_str(), nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
    EXPECT_EQ(GetFileAttributesW(P(L"kat").c_str()), static_cast<DWORD>(FILE_ATTRIBUTE_DIRECTORY));
    EXPECT_TRUE(MoveFileW(P(L"b.txt").c_str(), P(L"kat\\b.txt").c_str()));
    EXPECT_FALSE(RemoveDirectoryW(P(L"kat").c_str()));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_DIR_NOT_EMPTY));
    EXPECT_FALSE(DeleteFileW(P(L"kat").c_str())) << "a folder is not a file";
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));

    ASSERT_TRUE(SetFileAttributesW(P(L"kat\\b.txt").c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(GetFileAttributesW(P(L"kat\\b.txt").c_str()),
              static_cast<DWORD>(FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_ARCHIVE));
    EXPECT_FALSE(DeleteFileW(P(L"kat\\b.txt").c_str())) << "read-only";
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    SetFileAttributesW(P(L"kat\\b.txt").c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_TRUE(DeleteFileA(tqx::WideToUtf8(P(L"kat\\b.txt")).c_str()));
    EXPECT_TRUE(RemoveDirectoryW(P(L"kat").c_str()));
    EXPECT_FALSE(DeleteFileW(P(L"kat\\b.txt").c_str()));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
}

TEST_F(Files, ShareModesHoldOffOtherOpensInThisProcess)
{
    Put(L"wspolny.txt", "zawartosc");
    const std::wstring name = P(L"wspolny.txt");
    {
        CFile exclusive(name.c_str(), CFile::modeRead);  // shareCompat: exclusive, as in MFC
        CFileException e;
        CFile second;
        EXPECT_FALSE(second.Open(name.c_str(), CFile::modeRead | CFile::shareDenyNone, &e));
        EXPECT_EQ(e.m_cause, CFileException::sharingViolation);
        HANDLE h = CreateFileW(name.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, CREATE_ALWAYS,
                               0, nullptr);
        EXPECT_EQ(h, INVALID_HANDLE_VALUE);
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
        EXPECT_FALSE(DeleteFileW(name.c_str()));
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
    }
    EXPECT_EQ(Bytes(L"wspolny.txt"), "zawartosc") << "a refused CREATE_ALWAYS truncates nothing";

    CFile reader(name.c_str(), CFile::modeRead | CFile::shareDenyWrite);
    CFile otherReader;
    EXPECT_TRUE(otherReader.Open(name.c_str(), CFile::modeRead | CFile::shareDenyNone));
    CFile writer;
    EXPECT_FALSE(writer.Open(name.c_str(), CFile::modeWrite | CFile::shareDenyNone)) << "the reader denies writing";
    otherReader.Close();
    reader.Close();
    EXPECT_TRUE(writer.Open(name.c_str(), CFile::modeWrite | CFile::shareDenyNone));
}

TEST_F(Files, FindMatchesWildcardsWithoutCase)
{
    for (const wchar_t* n : {L"b.TXT", L"a.txt", L"c.dat", L"ab.dat", L"bez", L"-kreska"})
        Put(n, "12345");
    mkdir((m_native + "/Pod").c_str(), 0777);
    auto names = [&](const std::wstring& pattern) {
        std::vector<std::wstring> out;
        WIN32_FIND_DATAW fd;
        HANDLE h = FindFirstFileW(pattern.c_str(), &fd);
        if (h == INVALID_HANDLE_VALUE)
            return out;
        do
            out.push_back(fd.cFileName);
        while (FindNextFileW(h, &fd));
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_MORE_FILES));
        EXPECT_TRUE(FindClose(h));
        return out;
    };
    using V = std::vector<std::wstring>;
    EXPECT_EQ(names(P(L"*.txt")), (V{L"a.txt", L"b.TXT"}));
    EXPECT_EQ(names(P(L"?.dat")), (V{L"c.dat"}));
    EXPECT_EQ(names(P(L"*.*")), (V{L".", L"..", L"-kreska", L"a.txt", L"ab.dat", L"b.TXT", L"bez", L"c.dat", L"Pod"}))
        << "the dots come first, as a folder lists them";
    EXPECT_EQ(names(P(L"POD")), (V{L"Pod"}));
    Put(L"łódź.txt", "");
    EXPECT_EQ(names(P(L"ŁÓDŹ.*")), (V{L"łódź.txt"})) << "Polish letters match without case too";
    DeleteFileW(P(L"łódź.txt").c_str());
    EXPECT_TRUE(names(P(L"*.xml")).empty());
    WIN32_FIND_DATAW fd;
    EXPECT_EQ(FindFirstFileW(P(L"*.xml").c_str(), &fd), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(FindFirstFileW(P(L"brak\\*").c_str(), &fd), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));

    CFileFind finder;
    std::vector<std::wstring> files, folders;
    BOOL working = finder.FindFile(P(L"*").c_str());
    while (working) {
        working = finder.FindNextFile();
        if (finder.IsDots())
            continue;
        if (finder.IsDirectory()) {
            folders.push_back(finder.GetFileName().GetString());
            continue;
        }
        files.push_back(finder.GetFileTitle().GetString());
        EXPECT_EQ(finder.GetLength(), 5u);
        EXPECT_EQ(finder.GetFilePath(), CString((m_dir + L"/" + finder.GetFileName().GetString()).c_str()));
        CTime written;
        EXPECT_TRUE(finder.GetLastWriteTime(written));
        EXPECT_GT(written.GetTime(), 0);
    }
    EXPECT_EQ(files, (V{L"-kreska", L"a", L"ab", L"b", L"bez", L"c"}));
    EXPECT_EQ(folders, (V{L"Pod"}));
    EXPECT_EQ(finder.GetRoot(), CString(m_dir.c_str()));
    EXPECT_FALSE(finder.FindFile(P(L"*.xml").c_str()));
}

TEST_F(Files, MemFileGrowsOrRefuses)
{
    CMemFile mem(16);
    for (int i = 0; i < 10; ++i)
        mem.Write("0123456789", 10);
    EXPECT_EQ(mem.GetLength(), 100u);
    mem.Seek(95, CFile::begin);
    char buf[16] = {};
    EXPECT_EQ(mem.Read(buf, 16), 5u);
    EXPECT_STREQ(buf, "56789");
    mem.Seek(110, CFile::begin);
    mem.Write("!", 1);
    EXPECT_EQ(mem.GetLength(), 111u) << "a gap is filled with zeros";
    BYTE* data = mem.Detach();
    EXPECT_EQ(data[105], 0);
    EXPECT_EQ(data[110], '!');
    delete[] data;

    BYTE fixed[4] = {'a', 'b', 'c', 'd'};
    CMemFile view(fixed, 4);
    EXPECT_EQ(view.Read(buf, 2), 2u);
    view.Write("X", 1);
    EXPECT_EQ(fixed[2], 'X');
    CFileException* e = Thrown([&] { view.Write("YZ", 2); });
    ASSERT_NE(e, nullptr) << "a fixed buffer does not grow";
    EXPECT_EQ(e->m_cause, CFileException::diskFull);
    e->Delete();
    e = Thrown([&] { view.Seek(-1, CFile::begin); });
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->m_cause, CFileException::badSeek);
    e->Delete();
}

TEST_F(Files, FullPathsAndTheCurrentFolder)
{
    wchar_t saved[4096];
    ASSERT_GT(GetCurrentDirectoryW(4096, saved), 0u);
    ASSERT_TRUE(SetCurrentDirectoryW(m_dir.c_str()));
    wchar_t buf[4096];
    LPWSTR part = nullptr;
    DWORD n = GetFullPathNameW(L"sub\\..\\plik.txt", 4096, buf, &part);
    wchar_t cwd[4096];
    GetCurrentDirectoryW(4096, cwd);
    EXPECT_EQ(std::wstring(buf), std::wstring(cwd) + L"/plik.txt");
    EXPECT_EQ(n, wcslen(buf));
    ASSERT_NE(part, nullptr);
    EXPECT_STREQ(part, L"plik.txt");
    EXPECT_EQ(GetFullPathNameW(L"x", 2, buf, nullptr), wcslen(cwd) + 3) << "the size needed";
    EXPECT_EQ(GetFullPathNameW(L"C:\\x", 4096, buf, nullptr), 0u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_NAME));
    wchar_t shortName[4096];
    EXPECT_EQ(GetShortPathNameW(m_dir.c_str(), shortName, 4096), m_dir.size());
    EXPECT_EQ(std::wstring(shortName), m_dir);
    EXPECT_EQ(GetShortPathNameW(P(L"brak").c_str(), shortName, 4096), 0u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    EXPECT_FALSE(SetCurrentDirectoryW(P(L"brak").c_str()));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
    ASSERT_TRUE(SetCurrentDirectoryW(saved));
}

} // namespace
