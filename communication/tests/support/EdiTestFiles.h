// Small helpers of the EDI++ tests: files in a folder of the test's own,
// read and written byte for byte.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "platform/base/CString.h"
#include "platform/base/CodePage.h"
#include "platform/base/OleCurrency.h"

namespace editest {

inline std::string Folder()
{
    const char* home = std::getenv("TQX_TEST_HOME");
    std::string dir = home && *home ? std::string(home) + "/edi" : std::string("/tmp/edi-test-") + std::to_string(::getpid());
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error)
        return "/tmp";
    return dir;
}

inline CString PathOf(const std::string& name)
{
    return CString(tqx::Utf8ToWide(Folder() + "/" + name).c_str());
}

inline std::string Bytes(const CString& path)
{
    std::string out;
    if (std::FILE* f = std::fopen(tqx::WideToUtf8(path.str()).c_str(), "rb")) {
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
            out.append(buf, n);
        std::fclose(f);
    }
    return out;
}

inline CString WriteFile(const std::string& name, const std::string& bytes)
{
    const CString path = PathOf(name);
    if (std::FILE* f = std::fopen(tqx::WideToUtf8(path.str()).c_str(), "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    return path;
}

// The start of every line of a file: the positions of its records.
inline std::vector<LONG> LineStarts(const CString& path)
{
    const std::string bytes = Bytes(path);
    std::vector<LONG> starts;
    size_t at = 0;
    while (at < bytes.size()) {
        starts.push_back(static_cast<LONG>(at));
        const size_t lf = bytes.find('\n', at);
        if (lf == std::string::npos)
            break;
        at = lf + 1;
    }
    return starts;
}

inline std::string S(const CStringA& s)
{
    return s.GetString();
}

// An amount of ten-thousandths.
inline COleCurrency Money(LONGLONG units)
{
    CY cy;
    cy.int64 = units;
    return COleCurrency(cy);
}

// UTF-8 text as windows-1250 bytes.
inline std::string Cp1250(const std::string& utf8)
{
    std::string out;
    tqx::EncodeText(tqx::Utf8ToWide(utf8), tqx::kCodePage1250, out);
    return out;
}

}  // namespace editest
