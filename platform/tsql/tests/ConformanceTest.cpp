// The engine's conformance table (tests/conformance/*.tsv): T-SQL texts with
// the value and type SQL Server's reference documents for them, or the error
// number it raises. Each row runs in a session of its own on a database of
// the suite, so that #temp tables, SET options and transactions of one row
// never reach another; rows that need permanent tables name them uniquely.
//
// A row's value is the first column of the first row of the last result set
// the text gives, written as SQL Server's own tools show it: bit as 0/1,
// datetime with three decimals of seconds, NULL as NULL. The format of the
// files is in tests/conformance/README.md.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/base/CodePage.h"
#include "platform/tsql/Session.h"
#include "support/SessionFixture.h"

using namespace tqx;
using namespace tqx::tsql;
using namespace tqx::tsql::tests;

namespace {

const std::string kDir = TQX_TSQL_CONFORMANCE_DIR;

struct Row {
    std::string file;
    int line = 0;
    std::string item;
    std::string text;
    std::string expected;  // the value, or "error N"
    std::string type;      // "-": not checked
    std::string reference;
};

std::vector<std::string> Split(const std::string& line)
{
    std::vector<std::string> fields;
    size_t start = 0;
    for (;;) {
        size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos)
            return fields;
        start = tab + 1;
    }
}

std::vector<Row> LoadRows()
{
    std::vector<Row> rows;
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(kDir))
        if (e.path().extension() == ".tsv")
            files.push_back(e.path());
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
        std::ifstream in(path);
        std::string line;
        int number = 0;
        while (std::getline(in, line)) {
            ++number;
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (line.empty() || line[0] == '#')
                continue;
            auto f = Split(line);
            Row r;
            r.file = path.filename().string();
            r.line = number;
            if (f.size() == 5) {
                r.item = f[0];
                r.text = f[1];
                r.expected = f[2];
                r.type = f[3];
                r.reference = f[4];
            } else {
                r.text = line; // reported as malformed by the test
            }
            rows.push_back(std::move(r));
        }
    }
    return rows;
}

// The name of a type as SQL Server writes it.
std::string TypeName(const ColumnInfo& c)
{
    auto sized = [&](const char* name) {
        return std::string(name) + "(" + (c.size < 0 ? std::string("max") : std::to_string(c.size)) + ")";
    };
    switch (c.type) {
    case SqlType::Unknown: return "unknown";
    case SqlType::Bit: return "bit";
    case SqlType::TinyInt: return "tinyint";
    case SqlType::SmallInt: return "smallint";
    case SqlType::Int: return "int";
    case SqlType::BigInt: return "bigint";
    case SqlType::Real: return "real";
    case SqlType::Float: return "float";
    case SqlType::SmallMoney: return "smallmoney";
    case SqlType::Money: return "money";
    case SqlType::Numeric:
        return "decimal(" + std::to_string(c.precision) + "," + std::to_string(c.scale) + ")";
    case SqlType::SmallDateTime: return "smalldatetime";
    case SqlType::DateTime: return "datetime";
    case SqlType::Date: return "date";
    case SqlType::Char: return sized("char");
    case SqlType::VarChar: return sized("varchar");
    case SqlType::Text: return "text";
    case SqlType::NChar: return sized("nchar");
    case SqlType::NVarChar: return sized("nvarchar");
    case SqlType::NText: return "ntext";
    case SqlType::Binary: return sized("binary");
    case SqlType::VarBinary: return sized("varbinary");
    case SqlType::Image: return "image";
    case SqlType::UniqueIdentifier: return "uniqueidentifier";
    }
    return "?";
}

// A value as SQL Server's tools show it, from the server's text of it.
std::string Shown(const ColumnInfo& c, const std::string& text)
{
    if (text == "<NULL>")
        return "NULL";
    switch (c.type) {
    case SqlType::Bit:
        return text == "t" || text == "1" || text == "true" ? "1" : "0";
    case SqlType::DateTime: {
        // "2020-01-31 23:59:59.997"; the server leaves out a zero fraction.
        std::string s = text;
        size_t dot = s.find('.');
        if (dot == std::string::npos)
            return s + ".000";
        while (s.size() - dot < 4)
            s += '0';
        return s;
    }
    default:
        return text;
    }
}

// A cell that starts and ends with an apostrophe stands for the text between
// them, so that blanks at its ends can be seen: 'a  '.
std::string Unquoted(const std::string& cell)
{
    if (cell.size() >= 2 && cell.front() == '\'' && cell.back() == '\'')
        return cell.substr(1, cell.size() - 2);
    return cell;
}

void PrintTo(const Row& r, std::ostream* out)
{
    *out << r.file << ":" << r.line;
}

class ConformanceTest : public SessionFixture, public ::testing::WithParamInterface<Row> {
protected:
    static void SetUpTestSuite() { CreateDatabase("tsql_conformance"); }
    static void TearDownTestSuite() { SessionFixture::TearDownTestSuite(); }
};

TEST_P(ConformanceTest, Row)
{
    const Row& r = GetParam();
    ASSERT_FALSE(r.item.empty()) << r.file << ":" << r.line << ": a row has five tab-separated fields";
    ASSERT_FALSE(r.reference.empty()) << r.file << ":" << r.line << ": the row names no reference page";
    SCOPED_TRACE(r.file + ":" + std::to_string(r.line) + " (issue item " + r.item + ", " + r.reference + ")");

    Sink sink;
    std::vector<Param> params;
    std::vector<SqlMessage> errors;
    bool ok = session->Execute(Utf8ToWide(r.text), params, sink, errors);

    if (r.expected.rfind("error ", 0) == 0) {
        int number = std::stoi(r.expected.substr(6));
        ASSERT_FALSE(ok) << r.text << "\n  succeeded; expected error " << number;
        ASSERT_FALSE(errors.empty());
        EXPECT_EQ(errors[0].nativeError, number) << r.text << "\n  " << WideToUtf8(errors[0].message);
        return;
    }
    ASSERT_TRUE(ok) << r.text << "\n  failed: " << (errors.empty() ? std::string("?") : std::to_string(errors[0].nativeError) + " " + WideToUtf8(errors[0].message));
    ASSERT_FALSE(sink.sets.empty()) << r.text << "\n  gave no result set";
    const Sink::Set& set = sink.sets.back();
    ASSERT_FALSE(set.rows.empty()) << r.text << "\n  gave no row";
    ASSERT_FALSE(set.columns.empty());
    EXPECT_EQ(Shown(set.columns[0], set.rows[0][0]), Unquoted(r.expected)) << r.text;
    if (r.type != "-") {
        EXPECT_EQ(TypeName(set.columns[0]), r.type) << r.text;
    }
}

std::string RowName(const ::testing::TestParamInfo<Row>& info)
{
    std::string name = info.param.file.substr(0, info.param.file.find('.')) + "_" + std::to_string(info.param.line);
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Table, ConformanceTest, ::testing::ValuesIn(LoadRows()), RowName);

} // namespace
