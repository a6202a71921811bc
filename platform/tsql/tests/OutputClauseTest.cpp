// INSERT/UPDATE/DELETE ... OUTPUT INSERTED/DELETED: the statement returns the
// rows it wrote (PostgreSQL's RETURNING) with their columns described, as the
// ADO layer reads IDENTITY values and server defaults back after an insert.

#include <gtest/gtest.h>

#include "platform/base/CodePage.h"
#include "platform/tsql/Catalog.h"
#include "platform/tsql/Translator.h"

using namespace tqx::tsql;

namespace {

class OutputClause : public ::testing::Test {
protected:
    OutputClause() : catalog(nullptr)
    {
        CatalogTable t;
        t.schema = "public";
        t.name = "pozycja";
        int16_t n = 1;
        for (const char* name : {"ob_id", "ob_ilosc", "ob_opis"}) {
            CatalogColumn c;
            c.name = name;
            c.type.type = name[3] == 'o' ? SqlType::VarChar : SqlType::Int;
            c.type.size = name[3] == 'o' ? 50 : 0;
            c.identity = name[3] == 'i' && name[4] == 'd';
            c.attnum = n++;
            t.columns.push_back(c);
        }
        catalog.Add(t);
    }

    Catalog catalog;
};

TEST_F(OutputClause, StatementsReturnTheRowsTheyWrote)
{
    struct Case {
        const wchar_t* tsql;
        const char* pg;
        size_t columns;
    };
    const Case cases[] = {
        {L"INSERT INTO pozycja (ob_ilosc, ob_opis) OUTPUT INSERTED.ob_id, INSERTED.ob_opis VALUES (?, ?)",
         "INSERT INTO pozycja (ob_ilosc, ob_opis) VALUES ($1, $2) RETURNING pozycja.ob_id AS ob_id, "
         "pozycja.ob_opis AS ob_opis",
         2},
        {L"INSERT INTO pozycja OUTPUT INSERTED.* DEFAULT VALUES", "INSERT INTO pozycja DEFAULT VALUES RETURNING pozycja.*", 3},
        {L"UPDATE pozycja SET ob_ilosc = 2 OUTPUT INSERTED.ob_ilosc WHERE ob_id = 1",
         "UPDATE pozycja SET ob_ilosc = 2 WHERE (pozycja.ob_id = 1) RETURNING pozycja.ob_ilosc AS ob_ilosc", 1},
        {L"DELETE FROM pozycja OUTPUT DELETED.ob_id WHERE ob_id = 1",
         "DELETE FROM pozycja WHERE (pozycja.ob_id = 1) RETURNING pozycja.ob_id AS ob_id", 1},
        // DELETED of an UPDATE: the row as it was, joined by ctid (the table has no key).
        {L"UPDATE pozycja SET ob_ilosc = 2 OUTPUT DELETED.ob_ilosc, INSERTED.ob_ilosc WHERE ob_id = 1",
         "UPDATE pozycja SET ob_ilosc = 2 FROM (SELECT ctid AS tqx_ctid, * FROM pozycja) AS tqx_deleted WHERE "
         "tqx_deleted.tqx_ctid = pozycja.ctid AND (pozycja.ob_id = 1) RETURNING tqx_deleted.ob_ilosc AS ob_ilosc, "
         "pozycja.ob_ilosc AS ob_ilosc",
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(tqx::WideToUtf8(c.tsql));
        Translation t;
        SqlMessage error;
        ASSERT_TRUE(Translate(c.tsql, catalog, t, error)) << tqx::WideToUtf8(error.message);
        ASSERT_EQ(1u, t.steps.size());
        EXPECT_EQ(c.pg, t.steps[0].sql);
        EXPECT_TRUE(t.steps[0].returnsRows);
        EXPECT_EQ(c.columns, t.steps[0].columns.size());
    }
}

TEST_F(OutputClause, OnlyThePseudoTableTheStatementHasIsKnown)
{
    for (const wchar_t* text : {L"INSERT INTO pozycja (ob_ilosc) OUTPUT DELETED.ob_id VALUES (1)",
                                L"DELETE FROM pozycja OUTPUT INSERTED.ob_id WHERE ob_id = 1"}) {
        Translation t;
        SqlMessage error;
        EXPECT_FALSE(Translate(text, catalog, t, error)) << tqx::WideToUtf8(text);
        EXPECT_EQ(4104, error.nativeError) << tqx::WideToUtf8(text);
    }
}

} // namespace
