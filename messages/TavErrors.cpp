// Reading the message table and handing its texts out (see TavErrors.h).
#include "messages/TavErrors.h"

#include <cstdlib>

#include "platform/base/CodePage.h"

namespace taverrors {

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

} // namespace

std::map<DWORD, std::wstring> ParseTable(const std::string& text, std::vector<std::string>& problems)
{
    std::map<DWORD, std::wstring> table;
    size_t start = 0;
    int number = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        ++number;
        while (!line.empty() && IsBlank(line.back()))
            line.pop_back();
        size_t p = 0;
        while (p < line.size() && IsBlank(line[p]))
            ++p;
        if (p == line.size() || line[p] == '#')
            continue;
        const std::string where = "line " + std::to_string(number) + ": ";
        size_t q = p;
        while (q < line.size() && !IsBlank(line[q]))
            ++q;
        const std::string code = line.substr(p, q - p);
        char* stop = nullptr;
        const unsigned long long value =
            code.size() > 2 && code[0] == '0' && (code[1] == 'x' || code[1] == 'X')
                ? std::strtoull(code.c_str() + 2, &stop, 16)
                : 0;
        if (!stop || *stop || code.size() > 10) {
            problems.push_back(where + "\"" + code + "\" is not a code in hexadecimal");
            continue;
        }
        const DWORD id = static_cast<DWORD>(value);
        if (id < kFirstCode || id > kLastCode) {
            problems.push_back(where + code + " is outside the system's codes");
            continue;
        }
        while (q < line.size() && IsBlank(line[q]))
            ++q;
        if (q == line.size()) {
            problems.push_back(where + code + " has no text");
            continue;
        }
        if (!table.try_emplace(id, tqx::Utf8ToWide(line.substr(q)) + L"\r\n").second)
            problems.push_back(where + code + " is given twice");
    }
    return table;
}

const std::map<DWORD, std::wstring>& Table()
{
    static const std::map<DWORD, std::wstring> table = [] {
        std::vector<std::string> problems;
        return ParseTable(kTableText, problems);
    }();
    return table;
}

} // namespace taverrors

BOOL TqxMessageTableText(DWORD messageId, DWORD, const wchar_t** text)
{
    if (!text)
        return FALSE;
    const auto& table = taverrors::Table();
    auto it = table.find(messageId);
    if (it == table.end()) {
        *text = nullptr;
        return FALSE;
    }
    *text = it->second.c_str();
    return TRUE;
}
