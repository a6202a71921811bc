// The updaters' log written into a configuration folder of the test's own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "controls/tools/CAutoUpdateLogger.h"
#include "platform/base/Sync.h"
#include "support/FakeProgram.h"

namespace {

class CAutoUpdateLogger_ : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_root = std::filesystem::temp_directory_path() / ("varnex_updlog_" + std::to_string(GetCurrentProcessId()));
        std::filesystem::create_directories(s_root);
        setenv("XDG_CONFIG_HOME", s_root.c_str(), 1);
    }
    static void TearDownTestSuite()
    {
        std::error_code ignored;
        std::filesystem::remove_all(s_root, ignored);
    }

    static std::filesystem::path Native(const CStringA& path)
    {
        std::string s = path.GetString();
        std::replace(s.begin(), s.end(), '\\', '/');
        return s;
    }

    static std::string Contents(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    static std::filesystem::path s_root;
};

std::filesystem::path CAutoUpdateLogger_::s_root;

} // namespace

TEST_F(CAutoUpdateLogger_, LinesOfOneNameGoToOneFileInOrder)
{
    CAutoUpdateLogger log;
    log.m_spInstance = varnextest::FakeProgram::Create();
    log.m_bLogOn = true;
    const std::filesystem::path file = Native(log.LogFilePath("kursy"));
    EXPECT_EQ(s_root / "Tavarro Qx" / ("aktualizacja_kursy_" + std::to_string(GetCurrentProcessId()) + ".txt"), file);

    log.LogMsg("kursy", "pobieranie");
    log.LogMsg("kursy", "gotowe");
    log.LogMsg("kursy", "");
    log.LogMsg("kursy", nullptr);
    const std::string text = Contents(file);
    const size_t first = text.find(" : pobieranie\r\n");
    const size_t second = text.find(" : gotowe\r\n");
    ASSERT_NE(std::string::npos, first);
    ASSERT_NE(std::string::npos, second);
    EXPECT_LT(first, second);
    EXPECT_EQ(text.size(), second + strlen(" : gotowe\r\n"));
    EXPECT_EQ(2, std::count(text.begin(), text.end(), '\n'));
    // Each line begins with the date and time, not with the separator.
    EXPECT_GT(first, 0u);
    EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(text[0]))) << text;
    EXPECT_GT(second, first + strlen(" : pobieranie\r\n"));

    // Another name gets a file of its own.
    log.LogMsg("parametry", "start");
    EXPECT_NE(std::string::npos, Contents(Native(log.LogFilePath("parametry"))).find(" : start\r\n"));
    EXPECT_EQ(text, Contents(file));
}

TEST_F(CAutoUpdateLogger_, WritesNothingWhenOffWithoutProgramOrName)
{
    const struct {
        const char* name;
        bool on;
        bool program;
        const char* logName;
    } cases[] = {
        {"off", false, true, "wylaczony"},
        {"no program", true, false, "bezprogramu"},
        {"no name", true, true, ""},
        {"null name", true, true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CAutoUpdateLogger log;
        log.m_bLogOn = c.on;
        if (c.program)
            log.m_spInstance = varnextest::FakeProgram::Create();
        log.LogMsg(c.logName, "komunikat");
        EXPECT_TRUE(log.LogFilePath(c.logName).IsEmpty());
        const std::string pid = std::to_string(GetCurrentProcessId());
        if (c.logName) {
            EXPECT_FALSE(std::filesystem::exists(s_root / "Tavarro Qx" /
                                                 ("aktualizacja_" + std::string(c.logName) + "_" + pid + ".txt")));
        }
    }
}

TEST_F(CAutoUpdateLogger_, OtherFamilyHostLogsUnderItsOwnFolder)
{
    varnextest::FakeProgram* program = nullptr;
    CAutoUpdateLogger log;
    log.m_spInstance = varnextest::FakeProgram::Create(&program);
    program->erp = true;
    log.m_bLogOn = true;
    log.LogMsg("erp", "linia");
    const std::filesystem::path file =
        s_root / "Tavarro Darnel" / ("aktualizacja_erp_" + std::to_string(GetCurrentProcessId()) + ".txt");
    EXPECT_EQ(file, Native(log.LogFilePath("erp")));
    EXPECT_NE(std::string::npos, Contents(file).find(" : linia\r\n"));
}
