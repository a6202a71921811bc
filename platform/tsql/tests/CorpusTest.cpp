// The statement corpus (platform/tsql/corpus): every distinct T-SQL text the
// system's code sends must parse. Forms the parser does not take yet are kept
// in not-yet-parsed.sql; that list may only shrink: a listed text that now
// parses fails the test (take it off the list), and so does any text that
// stops parsing without being listed.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/base/CodePage.h"
#include "platform/tsql/Parser.h"
#include "platform/tsql/tools/CorpusFile.h"

using namespace tqx;
using namespace tqx::tsql;

namespace {

const std::string kDir = TQX_TSQL_CORPUS_DIR;

std::vector<std::wstring> Load(const char* name)
{
    std::vector<std::wstring> out;
    EXPECT_TRUE(corpus::ReadStatements(kDir + "/" + name, out)) << "cannot read " << kDir << "/" << name;
    return out;
}

std::string Show(const std::wstring& text)
{
    std::string s = WideToUtf8(text);
    return s.size() > 300 ? s.substr(0, 300) + "..." : s;
}

} // namespace

TEST(CorpusTest, FileHoldsTheDistinctStatements)
{
    const auto statements = Load("statements.sql");
    // The corpus holds well over three thousand texts; far fewer means the
    // file was cut or its separators were lost.
    EXPECT_GT(statements.size(), 3000u);
    std::set<std::wstring> seen;
    for (const auto& s : statements) {
        EXPECT_FALSE(s.empty());
        EXPECT_EQ(s.find(L'\x1e'), std::wstring::npos);
        // No printf placeholder was left unfilled.
        EXPECT_EQ(s.find(L"%ld"), std::wstring::npos) << Show(s);
        EXPECT_EQ(s.find(L"%ls"), std::wstring::npos) << Show(s);
        EXPECT_EQ(s.find(L"%s"), std::wstring::npos) << Show(s);
        EXPECT_TRUE(seen.insert(s).second) << "twice: " << Show(s);
    }
}

TEST(CorpusTest, EveryStatementParsesExceptTheListedForms)
{
    const auto statements = Load("statements.sql");
    const auto known = Load("not-yet-parsed.sql");
    const std::set<std::wstring> knownSet(known.begin(), known.end());
    const std::set<std::wstring> corpusSet(statements.begin(), statements.end());

    size_t parsed = 0;
    for (const auto& text : statements) {
        Batch batch;
        ParseError error;
        const bool ok = ParseBatch(text, batch, error);
        const bool listed = knownSet.count(text) != 0;
        if (ok) {
            ++parsed;
            EXPECT_FALSE(listed) << "now parses; take it off not-yet-parsed.sql:\n" << Show(text);
            EXPECT_FALSE(batch.statements.empty()) << Show(text);
            continue;
        }
        // A failure points into the text.
        EXPECT_LE(error.offset, text.size()) << Show(text);
        EXPECT_GE(error.line, 1u);
        EXPECT_FALSE(error.message.empty());
        EXPECT_TRUE(listed) << "does not parse (" << WideToUtf8(error.message) << " at line " << error.line
                            << ", column " << error.column << "):\n"
                            << Show(text);
    }
    for (const auto& text : known)
        EXPECT_TRUE(corpusSet.count(text)) << "listed but not in the corpus:\n" << Show(text);
    // Most of the corpus parses; the list is for the few forms still missing.
    EXPECT_GT(parsed, statements.size() * 9 / 10);
}
