#include <gtest/gtest.h>

#include "platform/tsql/Parser.h"

using namespace tqx::tsql;

// Statements of the kinds the system's code sends, each of which must parse.
TEST(TsqlParser, ParsesTheSystemsStatementForms)
{
    const wchar_t* const texts[] = {
        L"INSERT INTO tav_blokada (obid, obextra, obtype, workstation, username) VALUES (12, 0, 7, 'KOMP', 'Jan')",
        L"SELECT workstation, username FROM tav_blokada WHERE obid=12 AND obextra=0 AND obtype=7",
        L"DELETE FROM tav_blokada WHERE obid = 12 AND obextra = 0 AND obtype = 7",
        L"SELECT * FROM tav_Szpieg WHERE 1 = 0",
        L"SELECT pdp_CzasBlok FROM pd_Parametr WITH (NOLOCK)",
        L"SELECT TOP 1 pd_DisableScripts FROM pd__Podmiot",
        L"SELECT TOP(1) ev_KorektaVATTyp FROM vat__EwidVAT WHERE ev_Id = 5",
        L"SELECT ?=npd_NrRodzaj FROM nr_ParametrDkr WHERE npd_IdRoku=3",
        L"SELECT ?=MIN(st_Stan/kpl_Liczba), ?=MAX(st_StanRez) FROM tw_Stan JOIN tw_Komplet ON st_TowId = kpl_SkladnikId WHERE kpl_IdKomplet = ?",
        L"select @mag_id = uzm_IdMagazynu from pd_UzytkMagazyn join vwp_sl_magazyn on uzm_IdMagazynu = mag_Id",
        L"SELECT adr_Nazwa = CASE WHEN GROUPING(adr_Nazwa) = 1 THEN 'Razem' ELSE adr_Nazwa END, SUM(dok_Wartosc) AS Suma "
        L"FROM dok__Dokument LEFT OUTER JOIN adr__Ewid ON adr_IdObiektu = dok_PlatnikId GROUP BY adr_Nazwa WITH ROLLUP",
        L"SELECT IDENTITY(int,1,1) AS lp, a.x INTO #tmp_WzorceDlaTypu FROM t a ORDER BY a.x DESC",
        L"UPDATE nz_FinanseSplata SET nzs_IdKategorii = nzf_IdKategorii FROM nz_FinanseSplata LEFT JOIN nz__Finanse ON nzf_Id = nzs_IdSplaty",
        L"UPDATE P95 SET P95.dp_Wartosc = isNull(pa_KodPanstwaUE,'') FROM dekl_Pole as P95 JOIN dekl_Pole as Pan ON Pan.dp_Id = P95.dp_Id",
        L"UPDATE Tav_Ident SET ido_Wartosc=(SELECT isnull(MAX(dw_Id), 0)+1 FROM dekl_Wersja) WHERE ido_Nazwa='dekl_Wersja'",
        L"DELETE dok_MagDysp WHERE md_Id IN (1, 2, 3) AND NOT md_Status BETWEEN 1 AND 2",
        L"INSERT INTO gr_FormatowanieUzytkownik SELECT 5, ss_uid FROM pd_Sesja WHERE ss_spid = @@SPID",
        L"insert into wy_WzDomyslny values (152,367,'',184)",
        L"TRUNCATE TABLE em_SearchContent\r\n",
        L"SELECT dok_Id FROM dok__Dokument d WHERE EXISTS (SELECT 1 FROM dok_Pozycja p WHERE p.ob_DokHanId = d.dok_Id) "
        L"AND dok_PlatnikId = ANY (SELECT kh_Id FROM kh__Kontrahent WHERE kh_Jednorazowy = 1) AND dok_NrPelny NOT LIKE 'FS%'",
        L"SELECT a FROM x UNION SELECT b FROM y UNION ALL SELECT c FROM z ORDER BY 1",
        L"SELECT CONVERT(varchar(10), GETDATE(), 102), CAST(1.5 AS numeric(18, 4)), N'zażółć' + 'x', -1 * ~2",
        L"select @id - 1 + ROW_NUMBER() over (order by uim_Id), uim_Id from t",
        L"SELECT x.a FROM (SELECT a FROM t) AS x (a) CROSS JOIN u, v",
        L"DECLARE @i int, @s varchar(max) = 'a'; SET @i = 0; IF @i = 0 BEGIN SET @i += 1 PRINT 'x' END ELSE RETURN",
        L"SET NOCOUNT ON SET LOCK_TIMEOUT 0 SET TRANSACTION ISOLATION LEVEL READ UNCOMMITTED",
        L"EXEC @rc = spIdentyfikator 'dok__Dokument', 1, @id OUTPUT",
        L"exec sp_executesql N'SELECT * FROM t WHERE a = @a', N'@a int', @a = 5",
        L"BEGIN TRAN UPDATE t SET a = 1 COMMIT TRAN",
        L"RAISERROR('<msg>Nie można</msg>', 16, 1) WITH NOWAIT",
        L"DECLARE @t TABLE (id int NOT NULL PRIMARY KEY, v money NULL)",
        L"CREATE TABLE #t (id int IDENTITY(1,1) NOT NULL, name varchar(50) COLLATE Polish_CI_AS NULL, PRIMARY KEY (id))",
        L"DROP TABLE IF EXISTS #t",
        L"SELECT 1 WHERE object_id('tempdb..#t') IS NOT NULL",
        L"spIdentyfikator 'x', 1",
    };
    for (const wchar_t* text : texts) {
        Batch batch;
        ParseError error;
        EXPECT_TRUE(ParseBatch(text, batch, error)) << text << "\n  " << error.line << ":" << error.column << " "
                                                     << std::string(error.message.begin(), error.message.end());
    }
}

TEST(TsqlParser, TreeShape)
{
    Batch b;
    ParseError e;
    ASSERT_TRUE(ParseBatch(L"SELECT ?=MIN(a), ?=MAX(b) FROM t WHERE c = ? AND d IN (SELECT 1)", b, e));
    ASSERT_EQ(b.statements.size(), 1u);
    EXPECT_EQ(b.parameterCount, 3);
    const SelectStmt& s = *b.statements[0]->select;
    ASSERT_EQ(s.items.size(), 2u);
    EXPECT_TRUE(s.items[0].parameterTarget);
    EXPECT_EQ(s.items[1].parameterIndex, 1);
    EXPECT_EQ(s.where->text, L"AND");
    EXPECT_EQ(s.where->args[0]->args[1]->index, 2);
    EXPECT_EQ(s.where->args[1]->kind, ExprKind::InSelect);

    // Statements follow each other without separators.
    ASSERT_TRUE(ParseBatch(L"DECLARE @a int SET @a = 1 SELECT @a", b, e));
    ASSERT_EQ(b.statements.size(), 3u);
    EXPECT_EQ(b.statements[1]->kind, StmtKind::SetVariable);

    // Precedence: AND binds tighter than OR, * tighter than +.
    ASSERT_TRUE(ParseBatch(L"SELECT 1 + 2 * 3 WHERE a = 1 OR b = 2 AND c = 3", b, e));
    const SelectStmt& p = *b.statements[0]->select;
    EXPECT_EQ(p.items[0].expr->text, L"+");
    EXPECT_EQ(p.items[0].expr->args[1]->text, L"*");
    EXPECT_EQ(p.where->text, L"OR");
    EXPECT_EQ(p.where->args[1]->text, L"AND");
}

TEST(TsqlParser, ErrorsCarryPositionAndText)
{
    struct Case {
        const wchar_t* sql;
        uint32_t line, column;
        const wchar_t* message;
    };
    const Case cases[] = {
        {L"SELECT FROM t", 1, 8, L"Incorrect syntax near 'FROM'."},
        {L"SELECT a FROM t WHERE", 1, 22, L"Incorrect syntax near the end of the text."},
        {L"SELECT a,\n  b FROM t WHERE (a = 1", 2, 24, L"Incorrect syntax near the end of the text."},
        {L"UPDATE t SET a 1", 1, 16, L"Incorrect syntax near '1'."},
        {L"INSERT INTO t (a) VALUES (1", 1, 28, L"Incorrect syntax near the end of the text."},
        {L"SELECT 'x", 1, 8, L"Unclosed quotation mark after the character string."},
        {L"BEGIN SELECT 1", 1, 15, L"Incorrect syntax near the end of the text."},
        {L"SELECT CASE END", 1, 13, L"Incorrect syntax near 'END'."},
    };
    for (const Case& c : cases) {
        Batch b;
        ParseError e;
        EXPECT_FALSE(ParseBatch(c.sql, b, e)) << c.sql;
        EXPECT_EQ(e.line, c.line) << c.sql;
        EXPECT_EQ(e.column, c.column) << c.sql;
        EXPECT_EQ(e.message, c.message) << c.sql;
    }
}

TEST(TsqlParser, DeepNestingIsAnErrorNotACrash)
{
    std::wstring deep = L"SELECT " + std::wstring(100000, L'(') + L"1";
    Batch b;
    ParseError e;
    EXPECT_FALSE(ParseBatch(deep, b, e));
    EXPECT_EQ(e.message, L"The statement is nested too deeply.");
}

TEST(TsqlParser, ScriptsSplitAtGo)
{
    auto batches = SplitScript(L"CREATE TABLE a (x int)\nGO\n  go  \nINSERT INTO a VALUES (1)\nGOTO_LABEL:\nGO");
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_EQ(batches[0], L"CREATE TABLE a (x int)\n");
    EXPECT_EQ(batches[1], L"INSERT INTO a VALUES (1)\nGOTO_LABEL:\n");
}

// Schema changes, the database manager's statements and the FROM forms of
// table-valued functions, hints and nested joins: the kind of the first
// statement each text gives.
TEST(TsqlParser, ParsesSchemaAndDatabaseForms)
{
    struct Case {
        const wchar_t* sql;
        StmtKind kind;
    };
    const Case cases[] = {
        {L"USE [x]", StmtKind::Use},
        {L"use master", StmtKind::Use},
        {L"ALTER TABLE sl_KodPocztowy ADD kc_UX VARCHAR(2) NULL", StmtKind::AlterTable},
        {L"ALTER TABLE t ADD a int NOT NULL CONSTRAINT DF_a DEFAULT 0, b money NULL, "
         L"CONSTRAINT PK_t PRIMARY KEY CLUSTERED (a ASC) WITH (FILLFACTOR = 90) ON [PRIMARY]",
         StmtKind::AlterTable},
        {L"ALTER TABLE [dbo].[t] WITH NOCHECK ADD CONSTRAINT [FK_t] FOREIGN KEY ([a]) REFERENCES [dbo].[u] ([b]) "
         L"ON DELETE CASCADE ON UPDATE NO ACTION NOT FOR REPLICATION",
         StmtKind::AlterTable},
        {L"ALTER TABLE t ADD CHECK (a > 0), UNIQUE (b), DEFAULT 'x' FOR c", StmtKind::AlterTable},
        {L"ALTER TABLE [x].[x] DROP CONSTRAINT [x]", StmtKind::AlterTable},
        {L"ALTER TABLE sl_KodPocztowy DROP COLUMN kc_UX, kc_UY", StmtKind::AlterTable},
        {L"ALTER TABLE t ALTER COLUMN a varchar(50) COLLATE Polish_CI_AS NOT NULL", StmtKind::AlterTable},
        {L"ALTER TABLE t NOCHECK CONSTRAINT ALL", StmtKind::AlterTable},
        {L"ALTER TABLE t WITH CHECK CHECK CONSTRAINT FK_a, FK_b", StmtKind::AlterTable},
        {L"DROP PROCEDURE x_Tabela", StmtKind::DropObject},
        {L"DROP PROC dbo.a, dbo.b", StmtKind::DropObject},
        {L"DROP VIEW IF EXISTS vw_a", StmtKind::DropObject},
        {L"DROP FUNCTION [dbo].[fn_a]", StmtKind::DropObject},
        {L"DROP INDEX t.ix_a", StmtKind::DropIndex},
        {L"DROP FULLTEXT INDEX ON bib_ZawartoscPliku", StmtKind::Ignored},
        {L"DROP FULLTEXT CATALOG BibliotekaDok_FtsCatalog", StmtKind::Ignored},
        {L"create database [x]\nCOLLATE Polish_CI_AS", StmtKind::CreateDatabase},
        {L"drop database [x]", StmtKind::DropDatabase},
        {L"ALTER DATABASE [x] SET AUTO_CLOSE OFF", StmtKind::AlterDatabase},
        {L"ALTER DATABASE [x] SET SINGLE_USER WITH ROLLBACK IMMEDIATE", StmtKind::AlterDatabase},
        {L"ALTER DATABASE x SET RECOVERY SIMPLE, COMPATIBILITY_LEVEL = 80", StmtKind::AlterDatabase},
        {L"backup log [x] with no_log", StmtKind::Ignored},
        {L"BACKUP LOG x WITH TRUNCATE_ONLY", StmtKind::Ignored},
        {L"set identity_insert x_Tabela on", StmtKind::SetOption},
        {L"SELECT vt_VatId FROM dok_vat WITH(INDEX(IX_dok_Vat)) WHERE vt_dokid = 1", StmtKind::Select},
        {L"SELECT a FROM t x (NOLOCK) JOIN u (NOLOCK) ON u.a = x.a", StmtKind::Select},
        {L"SELECT a FROM t WITH (NOLOCK, INDEX = ix_a)", StmtKind::Select},
        {L"SELECT CONVERT(sysname, value) FROM ::fn_listextendedproperty( default, default, default, default, "
         L"default, default, default ) WHERE name = 'wer'",
         StmtKind::Select},
        {L"SELECT ob_Id FROM dbo.fnSel_PoKorekcieFWn(1,1)", StmtKind::Select},
        {L"SELECT uwcp_Id FROM ((a inner join b on x = y) INNER JOIN c on z = x) INNER JOIN d on w = z", StmtKind::Select},
        {L"SELECT 1 FROM ((SELECT 1 AS n) AS q JOIN t ON t.a = q.n)", StmtKind::Select},
        {L"SELECT 1 FROM ((SELECT 1 AS n) UNION (SELECT 2)) AS q", StmtKind::Select},
    };
    for (const Case& c : cases) {
        Batch b;
        ParseError e;
        ASSERT_TRUE(ParseBatch(c.sql, b, e)) << std::string(e.message.begin(), e.message.end()) << "\n"
                                              << std::wstring(c.sql).size();
        ASSERT_FALSE(b.statements.empty());
        EXPECT_EQ(b.statements[0]->kind, c.kind) << b.statements[0]->offset;
    }
    const wchar_t* const wrong[] = {
        L"BACKUP LOG x TO DISK = 'x.bak'",         // a real backup is not a no-op
        L"SET IDENTITY_INSERT t MAYBE",
        L"SELECT * FROM ::fn_listextendedproperty",
        L"ALTER TABLE t RENAME a",
        L"ALTER TABLE t ADD CONSTRAINT c FOREIGN KEY (%s) REFERENCES u (%s)",
    };
    for (const wchar_t* sql : wrong) {
        Batch b;
        ParseError e;
        EXPECT_FALSE(ParseBatch(sql, b, e)) << std::string(sql, sql + std::wstring(sql).size());
    }
}

TEST(TsqlParser, SchemaFormsTreeShape)
{
    Batch b;
    ParseError e;
    // USE keeps the statements after it, and their text, for the new database.
    ASSERT_TRUE(ParseBatch(L"SELECT ? USE [Firma]\nUPDATE t SET a = ? WHERE b = 1", b, e));
    ASSERT_EQ(b.statements.size(), 2u);
    const Statement& use = *b.statements[1];
    EXPECT_EQ(use.target.Last(), L"Firma");
    ASSERT_EQ(use.body.size(), 1u);
    EXPECT_EQ(use.rest, L"\nUPDATE t SET a = ? WHERE b = 1");
    EXPECT_EQ(use.restOffset, 20u);
    EXPECT_EQ(use.restMarkerBase, 1);
    EXPECT_EQ(b.parameterCount, 2);
    // ... also inside BEGIN .. END, up to its END.
    ASSERT_TRUE(ParseBatch(L"IF 1 = 1 BEGIN USE x SELECT 1 END SELECT 2", b, e));
    ASSERT_EQ(b.statements.size(), 2u);
    EXPECT_EQ(b.statements[0]->body[0]->body[0]->rest, L" SELECT 1 ");

    ASSERT_TRUE(ParseBatch(L"SELECT value FROM ::fn_listextendedproperty ('x', NULL, default, ?, NULL, NULL, NULL)", b, e));
    const TableRef& fn = *b.statements[0]->select->from[0];
    EXPECT_EQ(fn.kind, TableRef::Function);
    EXPECT_EQ(fn.name.Last(), L"fn_listextendedproperty");
    ASSERT_EQ(fn.args.size(), 7u);
    EXPECT_EQ(fn.args[2]->kind, ExprKind::Default);
    EXPECT_EQ(fn.args[3]->kind, ExprKind::Parameter);

    // A join nested in parentheses is a join, not a derived table.
    ASSERT_TRUE(ParseBatch(L"SELECT 1 FROM ((a JOIN b ON a.x = b.x) JOIN c ON c.x = a.x) JOIN d ON d.x = c.x", b, e));
    const TableRef& j = *b.statements[0]->select->from[0];
    ASSERT_EQ(j.kind, TableRef::Join);
    ASSERT_EQ(j.left->kind, TableRef::Join);
    EXPECT_EQ(j.left->left->kind, TableRef::Join);
    EXPECT_EQ(j.right->name.Last(), L"d");

    ASSERT_TRUE(ParseBatch(L"ALTER TABLE t WITH NOCHECK ADD CONSTRAINT FK_a FOREIGN KEY (a, b) REFERENCES u (c, d) "
                           L"ON DELETE SET NULL, x int IDENTITY(5, 2) NOT NULL",
                           b, e));
    const Statement& alter = *b.statements[0];
    EXPECT_EQ(alter.alterAction, L"ADD");
    EXPECT_TRUE(alter.withNoCheck);
    ASSERT_EQ(alter.constraints.size(), 1u);
    EXPECT_EQ(alter.constraints[0].kind, TableConstraint::ForeignKey);
    EXPECT_EQ(alter.constraints[0].refColumns.size(), 2u);
    EXPECT_EQ(alter.constraints[0].onDelete, L"SET NULL");
    ASSERT_EQ(alter.tableColumns.size(), 1u);
    EXPECT_EQ(alter.tableColumns[0].identitySeed, 5);
    EXPECT_FALSE(alter.tableColumns[0].nullable);
}
