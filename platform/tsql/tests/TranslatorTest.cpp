// Text in, PostgreSQL out: the translator against a catalog held in memory
// (no server). Each row is a T-SQL text of the system's kind and the SQL the
// emitter must write for it, so that a change of the emitted form is seen.

#include <gtest/gtest.h>

#include "platform/base/CodePage.h"
#include "platform/tsql/Catalog.h"
#include "platform/tsql/Translator.h"

using namespace tqx::tsql;

namespace {

CatalogColumn Col(const char* name, SqlType type, int32_t size = 0, bool key = false)
{
    CatalogColumn c;
    c.name = name;
    c.type.type = type;
    c.type.size = size;
    if (type == SqlType::Money) {
        c.type.precision = 19;
        c.type.scale = 4;
    }
    c.key = key;
    return c;
}

CatalogTable Table(const char* name, std::vector<CatalogColumn> columns)
{
    CatalogTable t;
    t.schema = "public";
    t.name = name;
    int16_t n = 1;
    for (auto& c : columns)
        c.attnum = n++;
    t.columns = std::move(columns);
    return t;
}

class TranslatorTest : public ::testing::Test {
protected:
    TranslatorTest() : catalog(nullptr)
    {
        catalog.Add(Table("tav_blokada", {Col("obid", SqlType::Int), Col("obextra", SqlType::Int),
                                          Col("obtype", SqlType::Int), Col("workstation", SqlType::VarChar, 50),
                                          Col("username", SqlType::VarChar, 50)}));
        catalog.Add(Table("tw_Stan", {Col("st_TowId", SqlType::Int), Col("st_MagId", SqlType::Int),
                                      Col("st_Stan", SqlType::Money), Col("st_StanRez", SqlType::Money)}));
        catalog.Add(Table("dok_MagDysp", {Col("md_Id", SqlType::Int), Col("md_PozId", SqlType::Int),
                                          Col("md_Ilosc", SqlType::Money), Col("md_spid", SqlType::Int)}));
        catalog.Add(Table("dok_MagRuch", {Col("mr_Id", SqlType::Int), Col("mr_TowId", SqlType::Int),
                                          Col("mr_MagId", SqlType::Int), Col("mr_Ilosc", SqlType::Money)}));
        catalog.Add(Table("sl_CechaKh", {Col("ckh_Id", SqlType::Int), Col("ckh_Nazwa", SqlType::VarChar, 50)}));
        catalog.Add(Table("kh__kontrahent", {Col("kh_id", SqlType::Int), Col("kh_symbol", SqlType::VarChar, 20),
                                             Col("kh_jednorazowy", SqlType::Bit), Col("kh_datadodania", SqlType::DateTime),
                                             Col("kh_rabat", SqlType::Numeric), Col("Order", SqlType::Int)}));
    }

    // The SQL of the single step of `text`; fails the test on errors.
    std::string One(const wchar_t* text)
    {
        Translation t;
        SqlMessage error;
        if (!Translate(text, catalog, t, error)) {
            ADD_FAILURE() << tqx::WideToUtf8(error.message) << " in " << tqx::WideToUtf8(text);
            return {};
        }
        if (t.steps.size() != 1) {
            ADD_FAILURE() << t.steps.size() << " steps for " << tqx::WideToUtf8(text);
            return {};
        }
        return t.steps[0].sql;
    }

    Catalog catalog;
};

struct Case {
    const wchar_t* tsql;
    const char* pg;
};

TEST_F(TranslatorTest, StatementsOfTheSystem)
{
    const Case cases[] = {
        // object locks
        {L"INSERT INTO tav_blokada (obid, obextra, obtype, workstation, username) VALUES (12, 0, 3, 'STAN''OWISKO', 'Jan')",
         "INSERT INTO tav_blokada (obid, obextra, obtype, workstation, username) VALUES (12, 0, 3, 'STAN''OWISKO', 'Jan')"},
        {L"SELECT workstation, username FROM tav_blokada WHERE obid=12 AND obextra=0 AND obtype=3",
         "SELECT tav_blokada.workstation AS workstation, tav_blokada.username AS username FROM tav_blokada "
         "WHERE (((tav_blokada.obid = 12) AND (tav_blokada.obextra = 0)) AND (tav_blokada.obtype = 3))"},
        {L"DELETE FROM tav_blokada WHERE obid = 12 AND obextra = 0 AND obtype = 3",
         "DELETE FROM tav_blokada WHERE (((tav_blokada.obid = 12) AND (tav_blokada.obextra = 0)) AND (tav_blokada.obtype = 3))"},
        // the stock of a goods item: mixed-case names come out as the catalog spells them
        {L"SELECT st_Stan, st_StanRez, \tISNULL((SELECT SUM(md_Ilosc) FROM dok_MagDysp JOIN dok_MagRuch ON md_Id = mr_Id "
         L"\t\tWHERE mr_TowId = st_TowId AND mr_MagId = st_MagId),0) st_StanDysp FROM tw_stan WHERE st_TowId = 5 AND st_MagId = 1",
         "SELECT \"tw_Stan\".\"st_Stan\" AS st_stan, \"tw_Stan\".\"st_StanRez\" AS st_stanrez, "
         "COALESCE((SELECT sum(\"dok_MagDysp\".\"md_Ilosc\") FROM \"dok_MagDysp\" JOIN \"dok_MagRuch\" ON "
         "(\"dok_MagDysp\".\"md_Id\" = \"dok_MagRuch\".\"mr_Id\") WHERE ((\"dok_MagRuch\".\"mr_TowId\" = \"tw_Stan\".\"st_TowId\") "
         "AND (\"dok_MagRuch\".\"mr_MagId\" = \"tw_Stan\".\"st_MagId\"))), CAST(0 AS numeric(19,4))) AS st_standysp FROM \"tw_Stan\" "
         "WHERE ((\"tw_Stan\".\"st_TowId\" = 5) AND (\"tw_Stan\".\"st_MagId\" = 1))"},
        // a dictionary lookup: Polish_CI_AS, trailing blanks ignored
        {L"SELECT ckh_Id FROM sl_CechaKh WHERE ckh_Nazwa='Łódź '",
         "SELECT \"sl_CechaKh\".\"ckh_Id\" AS ckh_id FROM \"sl_CechaKh\" WHERE "
         "(rtrim(\"sl_CechaKh\".\"ckh_Nazwa\") = 'Łódź' COLLATE tqx_polish_ci_as)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(One(c.tsql), c.pg) << tqx::WideToUtf8(c.tsql);
}

TEST_F(TranslatorTest, ExpressionsByType)
{
    const Case cases[] = {
        // TOP, bit literals, LIKE
        {L"SELECT TOP 1 kh_Id FROM kh__Kontrahent WHERE kh_Jednorazowy = 1 ORDER BY kh_Symbol DESC",
         "SELECT kh__kontrahent.kh_id AS kh_id FROM kh__kontrahent WHERE (kh__kontrahent.kh_jednorazowy = true) "
         "ORDER BY kh__kontrahent.kh_symbol COLLATE tqx_polish_ci_as DESC NULLS LAST LIMIT 1"},
        {L"SELECT k.kh_Id FROM kh__Kontrahent k WHERE k.kh_Symbol LIKE 'AB%' AND k.kh_Symbol NOT LIKE '%[[]x]'",
         "SELECT k.kh_id AS kh_id FROM kh__kontrahent AS k WHERE ((k.kh_symbol COLLATE \"pl-x-icu\" ILIKE 'AB%') AND "
         "(rtrim(k.kh_symbol) COLLATE \"pl-x-icu\" !~* E'^.*[\\\\[]x\\\\]$'))"},
        // '+' by type: concatenation of strings, addition of numbers
        {L"SELECT kh_Symbol + '-' + CONVERT(varchar(8), kh_DataDodania, 112), kh_Id + 1 FROM kh__Kontrahent",
         "SELECT ((kh__kontrahent.kh_symbol || '-') || CAST(to_char(kh__kontrahent.kh_datadodania, 'YYYYMMDD') AS varchar(8))), "
         "(kh__kontrahent.kh_id + 1) FROM kh__kontrahent"},
        // integer division truncates as in PostgreSQL; money division keeps four places
        {L"SELECT 7 / 2, st_Stan / 3 FROM tw_Stan",
         "SELECT (7 / 2), CAST((\"tw_Stan\".\"st_Stan\" / 3) AS numeric(19,4)) FROM \"tw_Stan\""},
        // a reserved word as a column name is quoted
        {L"SELECT [Order] FROM kh__Kontrahent", "SELECT kh__kontrahent.\"Order\" AS \"order\" FROM kh__kontrahent"},
        // ADO markers become bind parameters
        {L"SELECT kh_Id FROM kh__Kontrahent WHERE kh_Id = ? OR kh_Symbol = ?",
         "SELECT kh__kontrahent.kh_id AS kh_id FROM kh__kontrahent WHERE ((kh__kontrahent.kh_id = $1) OR "
         "(rtrim(kh__kontrahent.kh_symbol) = rtrim($2) COLLATE tqx_polish_ci_as))"},
        {L"SELECT DATEDIFF(day, kh_DataDodania, GETDATE()), YEAR(kh_DataDodania) FROM kh__Kontrahent",
         "SELECT (CAST(tqx_datetime(CAST(statement_timestamp() AS timestamp)) AS date) - CAST(kh__kontrahent.kh_datadodania AS date)), "
         "CAST(extract(year from kh__kontrahent.kh_datadodania) AS integer) FROM kh__kontrahent"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(One(c.tsql), c.pg) << tqx::WideToUtf8(c.tsql);
}

TEST_F(TranslatorTest, ResultTypesFollowTsqlRules)
{
    Translation t;
    SqlMessage error;
    ASSERT_TRUE(Translate(L"SELECT ISNULL(SUM(md_Ilosc), 0), COUNT(*), CONVERT(bit, 1), kh_Symbol + 'x', "
                          L"ISNULL(kh_Symbol, 'a'), st_Stan * 2, 1.50 * 2 FROM dok_MagDysp, kh__Kontrahent, tw_Stan "
                          L"GROUP BY kh_Symbol, st_Stan",
                          catalog, t, error))
        << tqx::WideToUtf8(error.message);
    ASSERT_EQ(t.steps.size(), 1u);
    const auto& c = t.steps[0].columns;
    ASSERT_EQ(c.size(), 7u);
    EXPECT_EQ(c[0].type.type, SqlType::Money);     // ISNULL takes its first argument's type
    EXPECT_EQ(c[1].type.type, SqlType::Int);
    EXPECT_EQ(c[2].type.type, SqlType::Bit);
    EXPECT_EQ(c[3].type.type, SqlType::VarChar);
    EXPECT_EQ(c[3].type.size, 21);
    EXPECT_EQ(c[4].type.size, 20);
    EXPECT_EQ(c[5].type.type, SqlType::Money);
    EXPECT_EQ(c[6].type.type, SqlType::Numeric);
    EXPECT_EQ(c[6].type.scale, 2);
}

TEST_F(TranslatorTest, ErrorsNameTheObjectAndThePlace)
{
    struct ErrorCase {
        const wchar_t* tsql;
        int32_t number;
        const wchar_t* message;
        uint32_t offset;
    };
    const ErrorCase cases[] = {
        {L"SELECT x FROM brak", 208, L"Invalid object name 'brak'.", 14},
        {L"SELECT nieznana FROM tw_Stan", 207, L"Invalid column name 'nieznana'.", 7},
        {L"SELECT md_Id FROM dok_MagDysp a, dok_MagDysp b", 209, L"Ambiguous column name 'md_Id'.", 7},
        {L"SELECT z.md_Id FROM dok_MagDysp a", 4104, L"The multi-part identifier \"z.md_Id\" could not be bound.", 7},
        {L"SELECT @v", 137, L"Must declare the scalar variable \"@v\".", 7},
        {L"SELECT FROM WHERE", 102, L"Incorrect syntax near 'FROM'.", 7},
        {L"SELECT dbo.fnNieznana(1)", 195, L"'fnNieznana' is not a recognized built-in function name.", 7},
    };
    for (const ErrorCase& c : cases) {
        Translation t;
        SqlMessage error;
        EXPECT_FALSE(Translate(c.tsql, catalog, t, error)) << tqx::WideToUtf8(c.tsql);
        EXPECT_EQ(error.nativeError, c.number) << tqx::WideToUtf8(c.tsql);
        EXPECT_EQ(error.message, c.message) << tqx::WideToUtf8(c.tsql);
        EXPECT_EQ(error.offset, c.offset) << tqx::WideToUtf8(c.tsql);
    }
}

TEST_F(TranslatorTest, OutsideTextOnlyAsQuotedLiterals)
{
    // A hostile value pasted into the text stays inside its literal.
    std::string sql = One(L"SELECT ckh_Id FROM sl_CechaKh WHERE ckh_Nazwa = 'x'' OR 1=1 --\\'");
    EXPECT_NE(sql.find("E'x'' OR 1=1 --\\\\'"), std::string::npos) << sql;
    Translation t;
    SqlMessage error;
    EXPECT_FALSE(Translate(std::wstring(L"SELECT 'a\0b'", 13), catalog, t, error));
    Translation t2;
    EXPECT_FALSE(Translate(std::wstring(L"CREATE TABLE [x\0\"; DROP TABLE y; --] (a int)", 44), catalog, t2, error));
}

TEST_F(TranslatorTest, BatchesBecomeSteps)
{
    Translation t;
    SqlMessage error;
    ASSERT_TRUE(Translate(L"DECLARE @Id INT SET @Id = ? IF EXISTS (SELECT * FROM tav_blokada WHERE obid = @Id) "
                          L"DELETE FROM tav_blokada WHERE obid = @Id ELSE SELECT 0",
                          catalog, t, error))
        << tqx::WideToUtf8(error.message);
    ASSERT_EQ(t.steps.size(), 6u);
    EXPECT_EQ(t.steps[0].kind, Step::Kind::Declare);
    // SET @Id = ? is done on the client.
    EXPECT_EQ(t.steps[1].kind, Step::Kind::Assign);
    EXPECT_EQ(t.steps[1].name, L"@id");
    ASSERT_EQ(t.steps[1].params.size(), 1u);
    EXPECT_EQ(t.steps[1].params[0].marker, 0);
    EXPECT_EQ(t.steps[2].kind, Step::Kind::JumpIfFalse);
    EXPECT_EQ(t.steps[2].target, 5);
    EXPECT_EQ(t.steps[3].sql, "DELETE FROM tav_blokada WHERE (tav_blokada.obid = $1::integer)");
    // Under SET ROWCOUNT the DELETE runs in its limited form, the limit its last parameter.
    EXPECT_EQ(t.steps[3].limitedSql, "DELETE FROM tav_blokada WHERE (tav_blokada.obid = $1::integer) AND tav_blokada.ctid "
                                     "IN (SELECT tav_blokada.ctid FROM tav_blokada WHERE (tav_blokada.obid = $1::integer) "
                                     "LIMIT $2::bigint)");
    ASSERT_EQ(t.steps[3].params.size(), 2u);
    EXPECT_EQ(t.steps[3].params[0].kind, ParamSource::Kind::Variable);
    EXPECT_EQ(t.steps[3].params[1].kind, ParamSource::Kind::System);
    EXPECT_EQ(t.steps[3].params[1].name, L"ROWCOUNT_LIMIT");
    EXPECT_EQ(t.steps[4].kind, Step::Kind::Jump);
    EXPECT_EQ(t.steps[4].target, 6);
    EXPECT_EQ(t.steps[5].sql, "SELECT 0");
}

TEST_F(TranslatorTest, OutputMarkersAssignInsteadOfReturningRows)
{
    Translation t;
    SqlMessage error;
    ASSERT_TRUE(Translate(L"SELECT ?=MIN(st_Stan), ?=MAX(st_StanRez) FROM tw_Stan WHERE st_MagId = ?", catalog, t, error));
    ASSERT_EQ(t.steps.size(), 1u);
    const Step& s = t.steps[0];
    EXPECT_FALSE(s.returnsRows);
    ASSERT_EQ(s.assign.size(), 2u);
    EXPECT_EQ(s.assign[0].marker, 0);
    EXPECT_EQ(s.assign[1].marker, 1);
    EXPECT_EQ(s.assign[0].type.type, SqlType::Money);
    ASSERT_EQ(s.params.size(), 1u);
    EXPECT_EQ(s.params[0].marker, 2);
}

} // namespace
