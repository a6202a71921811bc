// Test support: a fixture with a fresh folder under /tmp for each test,
// removed again with everything in it (read-only parts included) when the
// test ends.
#pragma once

#include <gtest/gtest.h>

#include <stdlib.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include "platform/base/CodePage.h"
#include "platform/base/Path.h"

namespace tqxtest {

class TempFolderTest : public ::testing::Test {
protected:
    // PREFIX starts the folder's name ("tqx-file" gives /tmp/tqx-file-XXXXXX).
    explicit TempFolderTest(std::string prefix) : m_prefix(std::move(prefix)) {}

    void SetUp() override
    {
        std::string tmpl = "/tmp/" + m_prefix + "-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        m_native = tmpl;
        m_dir = tqx::FromNativePath(m_native);
    }
    void TearDown() override
    {
        std::string cmd = "chmod -R u+w '" + m_native + "' && rm -rf '" + m_native + "'";
        ASSERT_EQ(system(cmd.c_str()), 0);
    }

    // The whole content of a file in the folder.
    std::string Bytes(const std::wstring& name) const
    {
        std::ifstream in(m_native + "/" + tqx::WideToUtf8(name), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

    std::string m_native;  // the folder as Linux names it
    std::wstring m_dir;    // the folder as the system's code names it

private:
    std::string m_prefix;
};

} // namespace tqxtest
