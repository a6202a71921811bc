// Command checks, search clauses and configuration queries are pure text
// functions; the tables below hold the cases a user's query can bring.
#include <gtest/gtest.h>

#include "controls/tools/SqlCmdCheck.h"
#include "platform/base/CodePage.h"

TEST(SqlCommandCheck, AcceptsOnlyReadingQueries)
{
    const struct {
        const wchar_t* text;
        int ok;
    } cases[] = {
        {L"SELECT * FROM tw__Towar", 1},
        {L"   select tw_Id from tw__Towar  ", 1},
        {L"WITH\nx AS (SELECT 1 AS a) SELECT a FROM x", 1},
        {L"WITH\tx AS (SELECT 1 AS a) SELECT a FROM x", 1},
        {L"SELECT 1; DELETE FROM tw__Towar", 0},
        {L"SELECT 1;DELETE FROM tw__Towar", 0},
        {L"SELECTx FROM t", 0},
        {L"SELECT", 0},
        {L"WITH", 0},
        {L"", 0},
        {nullptr, 0},
        {L"INSERT INTO t SELECT 1", 0},
        {L"UPDATE t SET a = 1", 0},
        {L"SELECT UPDATED_AT FROM t", 1},
        {L"SELECT UPDATEx, UPDATE FROM t", 0},
        {L"SELECT a FROM t WHERE b = 'x' EXEC", 0},
        {L"SELECT a FROM t; exec sp_who", 0},
        {L"SELECT a FROM t; EXEC(\"x\")", 1},
        {L"SELECT USER_NAME() FROM t", 1},
        {L"SELECT a FROM t; use master", 0},
        {L"SELECT a FROM t; drop table t", 0},
        {L"SELECT a FROM t; DROP TABLEx", 1},
        {L"SELECT a OFFSET FROM t", 0},  // every occurrence counts, inside a word too
        {L"SELECT a, RESET FROM t", 0},
        {L"SELECT a FROM t; ALTER TABLE t", 0},
        {L"SELECT a FROM t; xp_cmdshell 'dir'", 0},
        {L"SELECT a INSERTED FROM t", 1},
        {L"SELECT a FROM t  \n", 1},
        // Unicode spaces end a word as the ASCII ones do, whatever the C locale.
        {L"SELECT a FROM t; EXEC\u00A0sp_who", 0},
        {L"SELECT a FROM t; DELETE\u3000FROM t", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text ? tqx::WideToUtf8(c.text) : std::string("(null)"));
        EXPECT_EQ(c.ok, SqlCommandCheck(c.text));
    }
}

TEST(SqlCommandCheck, ForbiddenWordsOfEachListAndOfNone)
{
    const struct {
        const wchar_t* text;
        int full;
        int shortList;
    } cases[] = {
        {L"SELECT a FROM t", 1, 1},
        {L"SELECT a FROM t; INSERT INTO t VALUES (1)", 0, 1},
        {L"SELECT a FROM t; DROP TABLE t", 0, 1},
        {L"SELECT a FROM t; DROP DATABASE firma", 0, 0},
        {L"SELECT a FROM t; DELETE", 0, 0},
        {L"delete from t", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(tqx::WideToUtf8(c.text));
        EXPECT_EQ(c.full, SqlCmdCheckForbidden(c.text));
        EXPECT_EQ(c.full, SqlCmdCheckForbidden(c.text, g_SqlForbiddenWords, 11));
        EXPECT_EQ(c.shortList, SqlCmdCheckForbidden(c.text, g_SqlForbiddenWordsShort, 9));
        EXPECT_EQ(1, SqlCmdCheckForbidden(c.text, nullptr, 0));
    }
    // The first word is checked on its own; a forbidden word outside the
    // given list does not matter.
    const wchar_t* const onlyDelete[] = {L"DELETE"};
    EXPECT_EQ(1, SqlCommandOK(L"SELECT a FROM t; INSERT INTO t VALUES (1)", onlyDelete, 1));
    EXPECT_EQ(0, SqlCommandOK(L"SELECT a FROM t; DELETE FROM t", onlyDelete, 1));
    EXPECT_EQ(0, SqlCommandOK(L"INSERT INTO t VALUES (1)", onlyDelete, 1));
}

TEST(FormatWhereClause, OneClausePerWord)
{
    const struct {
        const char* base;
        const char* format;
        DWORD flags;
        const char* words;
        const char* clause;
        int count;
    } cases[] = {
        {"SELECT id FROM t", "n LIKE '%%%s%%'", 0, "ala  kot", "n LIKE '%ala%' OR n LIKE '%kot%'", 2},
        {"", "SELECT id FROM t WHERE n = '%s'", 0, "ala kot",
         "SELECT id FROM t WHERE n = 'ala' UNION SELECT id FROM t WHERE n = 'kot'", 2},
        {nullptr, "SELECT id FROM t WHERE n = '%s'", 0, "ala", "SELECT id FROM t WHERE n = 'ala'", 1},
        {"q", "n = '%s'", 0, "O'Brien", "n = 'O''Brien'", 1},
        {"q", "n = '%s'", FWC_RAW, "O'Brien", "n = 'O''Brien'", 1},
        {"q", "a = '%s' OR b = '%s'", 0, "x", "a = 'x' OR b = 'x'", 1},
        {"q", "n = '%s'", FWC_AND, "ala kot ma", "n = 'ala' AND n = 'kot' AND n = 'ma'", 3},
        {"", "SELECT id FROM t WHERE n = '%s'", FWC_AND, "a b",
         "SELECT id FROM t WHERE n = 'a' UNION SELECT id FROM t WHERE n = 'b'", 2},
        {"q", "a = '%s' OR b = '%s'", FWC_AND, "x y", "a = 'x' OR b = 'x' AND a = 'y' OR b = 'y'", 2},
        {"q", "k = '%s'", 0, "1.234,50", "k = '123450'", 1},
        {"q", "k = '%s'", FWC_KEEP_POINTS, "1.234,50", "k = '1.23450'", 1},
        {"q", "k = '%s'", FWC_COMMA_TO_POINT, "1234,50", "k = '1234.50'", 1},
        {"q", "k = '%s'", FWC_RAW, "1.234,50;!?:\"", "k = '1.234,50;!?:\"'", 1},
        {"q", "n = '%s'", 0, "a;b!c?d:e\"f", "n = 'abcdef'", 1},
        {"q", "n = '%s'", 0, "", "", 0},
        {"q", "n = '%s'", 0, "   ", "", 0},
        {"q", "n = '%s'", 0, nullptr, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words ? c.words : "(null)");
        int count = -1;
        EXPECT_STREQ(c.clause, FormatWhereClause(c.base, c.format, c.flags, c.words, count).GetString());
        EXPECT_EQ(c.count, count);
    }
}

TEST(FormatWhereClause, FormatMayUseTheWordTwelveTimes)
{
    int count = 0;
    const CStringA clause =
        FormatWhereClause("q", "%s%s%s%s%s%s%s%s%s%s%s%s", 0, "ab", count);
    EXPECT_STREQ("abababababababababababab", clause.GetString());
    EXPECT_EQ(1, count);
}

TEST(MakeSQLForCfg, QuotesTheSectionAndNeedsOne)
{
    EXPECT_STREQ(L"SELECT vwcg_Section, vwcg_User, vwcg_Service, vwcg_Data, vwcg_FiltersData FROM vw__Konfiguracja "
                 L"WHERE vwcg_Section='Lista''A' AND vwcg_User=-5 AND vwcg_Service=7",
                 MakeSQLForViewCfg(L"Lista'A", -5, 7).GetString());
    EXPECT_STREQ(L"SELECT ctx_Section, ctx_User, ctx_Data FROM ctx__Konfiguracja WHERE ctx_Section='Kartoteka' "
                 L"AND ctx_User=3",
                 MakeSQLForCtxInfo(L"Kartoteka", 3).GetString());
    for (const wchar_t* none : {static_cast<const wchar_t*>(nullptr), L""}) {
        EXPECT_TRUE(MakeSQLForViewCfg(none, 1, 1).IsEmpty());
        EXPECT_TRUE(MakeSQLForCtxInfo(none, 1).IsEmpty());
    }
}
