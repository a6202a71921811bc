// Keys of new rows from the identifier counters (tav_Ident, procedure
// spIdentyfikator), called through ADO the ways the programs call it: a
// stored-procedure command with appended or refreshed parameters, and EXEC
// inside a batch. Then the connections of a running program: a work
// connection with an open transaction while the two shared connections
// (SET LOCK_TIMEOUT 0) take keys and object locks, which must neither wait
// nor be undone by the work transaction's rollback; and many connections
// taking keys at the same moment.

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/ado/Ado.h"
#include "platform/base/CString.h"
#include "platform/base/CodePage.h"
#include "support/CompanyTestDatabase.h"

namespace {

class IdentifierAllocation : public companytest::CompanyDatabaseTest {
protected:
    static void SetUpTestSuite()
    {
        CreateDatabase("identado");
        // Tables of other modules that the statements below touch; the
        // company schema does not hold them (yet).
        Admin("CREATE TABLE \"nz_OdsetkiKarne\" (\"os_Id\" integer NOT NULL PRIMARY KEY, "
              "\"os_DataOd\" t_datetime NOT NULL, \"os_Stopa\" t_money NOT NULL)");
        Admin("CREATE TABLE \"sl_Magazyn\" (\"mag_Id\" integer NOT NULL PRIMARY KEY, "
              "\"mag_Symbol\" varchar(3) COLLATE tqx_polish_ci_as NOT NULL, "
              "\"mag_Nazwa\" varchar(50) COLLATE tqx_polish_ci_as NOT NULL, \"mag_Status\" integer NOT NULL, "
              "\"mag_Glowny\" boolean NOT NULL DEFAULT false)");
        Admin("CREATE VIEW \"vwp_sl_Magazyn\" AS SELECT * FROM \"sl_Magazyn\"");
        Admin("CREATE TABLE \"pd_UzytkMagazyn\" (\"uzm_IdUzytkownika\" integer NOT NULL PRIMARY KEY, "
              "\"uzm_IdMagazynu\" integer NOT NULL)");
    }
    static void Admin(const char* sql)
    {
        PGconn* c = PQconnectdb(s_db->ConnInfo().c_str());
        PGresult* r = PQexec(c, sql);
        EXPECT_EQ(PGRES_COMMAND_OK, PQresultStatus(r)) << PQerrorMessage(c);
        PQclear(r);
        PQfinish(c);
    }

    static LONG Exec(const _ConnectionPtr& conn, const wchar_t* text)
    {
        _variant_t affected;
        conn->Execute(text, &affected, adCmdText | adExecuteNoRecords);
        return static_cast<LONG>(affected);
    }

    static _variant_t Scalar(const _ConnectionPtr& conn, const wchar_t* text)
    {
        _RecordsetPtr rs = conn->Execute(text, nullptr, adCmdText);
        EXPECT_FALSE(rs->GetadoEOF()) << tqx::WideToUtf8(text);
        if (rs->GetadoEOF())
            return _variant_t();
        return rs->GetFields()->GetItem(0L)->GetValue();
    }

    static LONG Counter(const _ConnectionPtr& conn, const wchar_t* name)
    {
        CString q;
        q.Format(L"SELECT ido_Wartosc FROM tav_Ident WHERE ido_Nazwa = '%ls'", name);
        return static_cast<LONG>(Scalar(conn, static_cast<const wchar_t*>(q)));
    }

    // A stored-procedure command for spIdentyfikator on the connection.
    static _CommandPtr ProcedureCommand(const _ConnectionPtr& conn)
    {
        _CommandPtr cmd;
        EXPECT_EQ(S_OK, cmd.CreateInstance(__uuidof(Command)));
        cmd->PutRefActiveConnection(conn);
        cmd->PutCommandText(L"spIdentyfikator");
        cmd->PutCommandType(adCmdStoredProc);
        return cmd;
    }

    // The data factory's key allocation: a stored-procedure command with
    // the three parameters appended, executed without records (options 132).
    // Gives back the output parameter as it came.
    static _variant_t NewIds(const _ConnectionPtr& conn, const wchar_t* table, LONG count)
    {
        _CommandPtr cmd = ProcedureCommand(conn);
        ParametersPtr params = cmd->GetParameters();
        params->Append(cmd->CreateParameter(L"nazwa", adVarChar, adParamInput, 50, _variant_t(table)));
        params->Append(cmd->CreateParameter(L"liczba", adInteger, adParamInput, 4, _variant_t(count)));
        params->Append(cmd->CreateParameter(L"wynik", adInteger, adParamOutput, 4, _variant_t(0L)));
        cmd->Execute(nullptr, nullptr, adCmdStoredProc | adExecuteNoRecords);
        return params->GetItem(L"wynik")->GetValue();
    }

    static HRESULT Failure(const std::function<void()>& f)
    {
        try {
            f();
        } catch (const _com_error& e) {
            return e.Error();
        }
        return S_OK;
    }
};

TEST_F(IdentifierAllocation, CommandHandsOutConsecutiveRangesAndAdvancesTheCounter)
{
    _ConnectionPtr conn = Open();
    Exec(conn, L"INSERT INTO tav_Ident (ido_Nazwa, ido_Wartosc, ido_minIdValue) VALUES ('pw_Dane', 10, 0)");

    _variant_t first = NewIds(conn, L"pw_Dane", 3);
    ASSERT_EQ(VT_I4, first.vt);
    EXPECT_EQ(10, first.lVal);
    EXPECT_EQ(13, Counter(conn, L"pw_Dane"));
    EXPECT_EQ(13, static_cast<LONG>(NewIds(conn, L"pw_Dane", 1)));
    EXPECT_EQ(14, static_cast<LONG>(NewIds(conn, L"pw_Dane", 100)));
    EXPECT_EQ(114, Counter(conn, L"pw_Dane"));

    // The name is matched as SQL Server matches it: case and trailing blanks
    // do not matter.
    EXPECT_EQ(114, static_cast<LONG>(NewIds(conn, L"PW_DANE  ", 2)));
    EXPECT_EQ(116, Counter(conn, L"pw_Dane"));
}

TEST_F(IdentifierAllocation, ParametersDescribedByTheServerAndSetByName)
{
    _ConnectionPtr conn = Open();
    Exec(conn, L"INSERT INTO tav_Ident (ido_Nazwa, ido_Wartosc, ido_minIdValue) VALUES ('pl_Umowa', 7, 0)");
    _CommandPtr cmd = ProcedureCommand(conn);
    // Set by name without being appended: ADO describes them from the server
    // when the collection is first read.
    ParametersPtr params = cmd->GetParameters();
    params->GetItem(L"@nazwa")->PutValue(_variant_t(L"pl_Umowa"));
    params->GetItem(L"@liczba")->PutValue(_variant_t(5L));
    params->GetItem(L"@wynik")->PutValue(_variant_t(0L));
    _RecordsetPtr unread = cmd->Execute(nullptr, nullptr, adCmdStoredProc);
    _variant_t first = params->GetItem(L"@wynik")->GetValue();
    ASSERT_EQ(VT_I4, first.vt);
    EXPECT_EQ(7, first.lVal);
    EXPECT_EQ(12, Counter(conn, L"pl_Umowa"));
}

// The statutory interest rate batches of the database upgrade: the counter is
// set past the table's largest key, one key is taken with EXEC ... OUTPUT and
// the row is written with it; a rate already present changes nothing.
TEST_F(IdentifierAllocation, ExecInsideABatchGivesTheKeyToTheOutputVariable)
{
    _ConnectionPtr conn = Open();
    Exec(conn, L"INSERT INTO tav_Ident (ido_Nazwa, ido_Wartosc, ido_minIdValue) VALUES ('nz_OdsetkiKarne', 1, 0)");
    auto addRate = [&](const wchar_t* date, const wchar_t* rate) {
        CString batch;
        batch.Format(L"IF NOT EXISTS( SELECT * FROM nz_OdsetkiKarne WHERE os_DataOd = '%ls' AND os_Stopa = %ls ) "
                     L"BEGIN DECLARE @Ident AS INT SELECT @Ident = IsNull(MAX(os_Id),0)+1 FROM nz_OdsetkiKarne "
                     L"UPDATE tav_ident SET  ido_wartosc = @Ident WHERE ido_nazwa = 'nz_OdsetkiKarne' "
                     L"EXEC spIdentyfikator 'nz_OdsetkiKarne', 1, @Ident OUTPUT "
                     L"INSERT INTO nz_OdsetkiKarne (os_Id, os_DataOd, os_Stopa) VALUES( @Ident, '%ls', %ls ) END",
                     date, rate, date, rate);
        conn->Execute(_bstr_t(static_cast<const wchar_t*>(batch)), nullptr, adCmdText | adExecuteNoRecords);
    };
    addRate(L"20081215", L"13");
    addRate(L"20141223", L"8");
    addRate(L"20081215", L"13");  // present: nothing happens
    addRate(L"20160101", L"9.5");
    _RecordsetPtr rs = conn->Execute(L"SELECT os_Id, os_Stopa FROM nz_OdsetkiKarne ORDER BY os_Id", nullptr, adCmdText);
    std::vector<std::pair<LONG, double>> rows;
    for (; !rs->GetadoEOF(); rs->MoveNext())
        rows.emplace_back(static_cast<LONG>(rs->GetFields()->GetItem(L"os_Id")->GetValue()),
                          static_cast<double>(rs->GetFields()->GetItem(L"os_Stopa")->GetValue()));
    EXPECT_EQ((std::vector<std::pair<LONG, double>>{{1, 13.0}, {2, 8.0}, {3, 9.5}}), rows);
    EXPECT_EQ(4, Counter(conn, L"nz_OdsetkiKarne"));

    // The ready-made form without the counter step takes the next key.
    conn->Execute(L"IF NOT EXISTS( SELECT * FROM nz_OdsetkiKarne WHERE os_DataOd = '20200101' AND os_Stopa = 7 ) "
                  L"BEGIN DECLARE @Ident AS INT EXEC spIdentyfikator 'nz_OdsetkiKarne', 1, @Ident OUTPUT "
                  L"INSERT INTO nz_OdsetkiKarne (os_Id, os_DataOd, os_Stopa) VALUES( @Ident, '20200101', 7 ) END",
                  nullptr, adCmdText | adExecuteNoRecords);
    EXPECT_EQ(4, static_cast<LONG>(Scalar(conn, L"SELECT os_Id FROM nz_OdsetkiKarne WHERE os_DataOd = '20200101'")));
}

TEST_F(IdentifierAllocation, BoundsMissingCountersAndBadCounts)
{
    _ConnectionPtr conn = Open();
    // Keys up to the lower bound belong to the standard data: a counter at
    // or below it starts above it.
    Exec(conn, L"INSERT INTO tav_Ident (ido_Nazwa, ido_Wartosc, ido_minIdValue) VALUES ('sl_FormatNumeracji', 120, 1000)");
    Exec(conn, L"INSERT INTO tav_Ident (ido_Nazwa, ido_Wartosc, ido_minIdValue) VALUES ('ui_Podwidok', 0, NULL)");
    EXPECT_EQ(1001, static_cast<LONG>(NewIds(conn, L"sl_FormatNumeracji", 2)));
    EXPECT_EQ(1003, Counter(conn, L"sl_FormatNumeracji"));
    EXPECT_EQ(1, static_cast<LONG>(NewIds(conn, L"ui_Podwidok", 1)));

    // No counter of that name: no key, and no counter is made up.
    EXPECT_EQ(VT_NULL, NewIds(conn, L"brak_Licznika", 1).vt);
    EXPECT_EQ(0, static_cast<LONG>(Scalar(conn, L"SELECT COUNT(*) FROM tav_Ident WHERE ido_Nazwa = 'brak_Licznika'")));

    // A count below 1, or a range past the largest integer key, fails and
    // leaves the counter alone.
    Exec(conn, L"INSERT INTO tav_Ident (ido_Nazwa, ido_Wartosc, ido_minIdValue) VALUES ('dok__Dokument', 2147483600, 0)");
    for (LONG bad : {0L, -5L, 100L}) {
        EXPECT_TRUE(FAILED(Failure([&] { NewIds(conn, L"dok__Dokument", bad); }))) << bad;
        EXPECT_EQ(2147483600, Counter(conn, L"dok__Dokument")) << bad;
    }
    EXPECT_EQ(2147483600, static_cast<LONG>(NewIds(conn, L"dok__Dokument", 47)));
}

// A running program: the registered work connection with the company's lock
// wait, the list connection, and the two shared connections that wait for no
// lock. While a save holds its transaction open on the work connection, the
// identifier allocation (shared 2) and an object lock (shared 1) go through at
// once, and stay when the save is rolled back.
TEST_F(IdentifierAllocation, SharedConnectionsWorkBesideAnOpenSaveAndOutliveItsRollback)
{
    _ConnectionPtr work = Open();
    work->Execute(L"SET LOCK_TIMEOUT 5000", nullptr, adCmdText | adExecuteNoRecords);
    work->Execute(L"SET ARITHABORT ON", nullptr, adCmdText | adExecuteNoRecords);
    _ConnectionPtr shared1 = Open();
    shared1->Execute(L"SET LOCK_TIMEOUT 0", nullptr, adCmdText | adExecuteNoRecords);
    _ConnectionPtr shared2 = Open();
    shared2->Execute(L"SET LOCK_TIMEOUT 0", nullptr, adCmdText | adExecuteNoRecords);
    _ConnectionPtr list = Open();
    list->Execute(L"SET TRANSACTION ISOLATION LEVEL READ UNCOMMITTED", nullptr, adCmdText | adExecuteNoRecords);
    list->PutCursorLocation(adUseClient);
    list->Execute(L"SET LOCK_TIMEOUT 5000", nullptr, adCmdText | adExecuteNoRecords);

    Exec(work, L"INSERT INTO tav_Ident (ido_Nazwa, ido_Wartosc, ido_minIdValue) VALUES ('nz_FinanseSplata', 500, 0)");
    Exec(work, L"INSERT INTO tav_blokada (obid, obextra, obtype, workstation, username) VALUES (1, 0, 16, 'KASA2', 'Jan')");

    work->BeginTrans();
    // The save writes its rows: a new counter of its own, the change log, and
    // the object lock row that it replaces.
    Exec(work, L"INSERT INTO tav_Ident (ido_Nazwa, ido_Wartosc, ido_minIdValue) VALUES ('kh__Kontrahent', 1, 0)");
    Exec(work, L"INSERT INTO tav_Szpieg (tavs_TypObiektu, tavs_TypObiektuEx, tavs_IdObiektu, tavs_NazwaObiektu, "
               L"tavs_TypOperacji, tavs_CzasOperacji, tavs_IdUzytkownika, tavs_Uzytkownik, tavs_Stanowisko) "
               L"VALUES (16, 0, 1, 'Faktura', 2, GETDATE(), 1, 'Łucja', 'KASA1')");
    Exec(work, L"DELETE FROM tav_blokada WHERE obid = 1 AND obextra = 0 AND obtype = 16");

    _variant_t first = NewIds(shared2, L"nz_FinanseSplata", 2);
    ASSERT_EQ(VT_I4, first.vt);
    EXPECT_EQ(500, first.lVal);
    EXPECT_EQ(1L, Exec(shared1, L"INSERT INTO tav_blokada (obid, obextra, obtype, workstation, username) "
                                L"VALUES (1234, 0, 16, 'KASA1', 'Łucja')"));
    // What the save has not committed stays invisible and waits for no one.
    EXPECT_EQ(0, static_cast<LONG>(Scalar(list, L"SELECT COUNT(*) FROM tav_Szpieg")));
    // The lock row the save deleted is still held by it: shared 1 fails at
    // once instead of waiting.
    HRESULT hr = Failure([&] {
        Exec(shared1, L"INSERT INTO tav_blokada (obid, obextra, obtype, workstation, username) "
                      L"VALUES (1, 0, 16, 'KASA1', 'Łucja')");
    });
    EXPECT_TRUE(FAILED(hr));
    ASSERT_GE(shared1->GetErrors()->GetCount(), 1);
    EXPECT_EQ(1222, shared1->GetErrors()->GetItem(0L)->GetNativeError());

    work->RollbackTrans();

    EXPECT_EQ(502, Counter(list, L"nz_FinanseSplata"));
    EXPECT_EQ(502, static_cast<LONG>(NewIds(shared2, L"nz_FinanseSplata", 1)));
    EXPECT_EQ(0, static_cast<LONG>(Scalar(list, L"SELECT COUNT(*) FROM tav_Ident WHERE ido_Nazwa = 'kh__Kontrahent'")));
    EXPECT_EQ(0, static_cast<LONG>(Scalar(list, L"SELECT COUNT(*) FROM tav_Szpieg")));
    EXPECT_EQ(2, static_cast<LONG>(Scalar(list, L"SELECT COUNT(*) FROM tav_blokada WHERE obid IN (1, 1234)")));
    EXPECT_EQ(1L, Exec(shared1, L"DELETE FROM tav_blokada WHERE obid = 1234 AND obextra = 0 AND obtype = 16"));
}

// Workstations taking keys of one table at the same moment, each on its own
// shared connection that waits for no lock: every call succeeds, and the
// ranges neither overlap nor leave gaps.
TEST_F(IdentifierAllocation, ConcurrentCallersGetDisjointRanges)
{
    constexpr int kWorkers = 6;
    constexpr int kCalls = 40;
    {
        _ConnectionPtr conn = Open();
        Exec(conn, L"INSERT INTO tav_Ident (ido_Nazwa, ido_Wartosc, ido_minIdValue) VALUES ('adr_Historia', 1, 0)");
    }
    std::vector<std::vector<std::pair<LONG, LONG>>> ranges(kWorkers);
    std::atomic<int> failures{0};
    std::atomic<int> ready{0};
    std::vector<std::thread> workers;
    for (int w = 0; w < kWorkers; ++w) {
        workers.emplace_back([&, w] {
            CoInitializeEx(nullptr, COINIT_MULTITHREADED);
            try {
                _ConnectionPtr conn = Open(L"KASA2");
                conn->Execute(L"SET LOCK_TIMEOUT 0", nullptr, adCmdText | adExecuteNoRecords);
                ++ready;
                while (ready < kWorkers)
                    std::this_thread::yield();
                for (int i = 0; i < kCalls; ++i) {
                    LONG count = 1 + (w + i) % 3;
                    _variant_t first = NewIds(conn, L"adr_Historia", count);
                    if (first.vt != VT_I4)
                        ++failures;
                    else
                        ranges[w].emplace_back(first.lVal, count);
                }
            } catch (const _com_error&) {
                ++failures;
                ++ready;
            }
            CoUninitialize();
        });
    }
    for (std::thread& t : workers)
        t.join();
    EXPECT_EQ(0, failures.load());

    std::vector<std::pair<LONG, LONG>> all;
    LONG total = 0;
    for (const auto& r : ranges)
        for (const auto& range : r) {
            all.push_back(range);
            total += range.second;
        }
    std::sort(all.begin(), all.end());
    LONG next = 1;
    for (const auto& [from, count] : all) {
        EXPECT_EQ(next, from);
        next = from + count;
    }
    EXPECT_EQ(1 + total, next);
    _ConnectionPtr conn = Open();
    EXPECT_EQ(1 + total, Counter(conn, L"adr_Historia"));
}

// The second login manager's warehouse: the operator's remembered warehouse
// while it is active, else the active main one, else any active one; a row
// with NULL when there is none.
TEST_F(IdentifierAllocation, OperatorsWarehouseBatch)
{
    struct Case {
        const wchar_t* name;
        const wchar_t* setup;
        LONG expected;  // 0: NULL
    } cases[] = {
        {L"remembered and active",
         L"INSERT INTO sl_Magazyn VALUES (1, 'MAG', 'Główny', 1, 1) "
         L"INSERT INTO sl_Magazyn VALUES (2, 'SKL', 'Sklep', 1, 0) "
         L"INSERT INTO pd_UzytkMagazyn VALUES (7, 2)",
         2},
        {L"remembered but closed",
         L"INSERT INTO sl_Magazyn VALUES (1, 'MAG', 'Główny', 1, 1) "
         L"INSERT INTO sl_Magazyn VALUES (2, 'SKL', 'Sklep', 0, 0) "
         L"INSERT INTO pd_UzytkMagazyn VALUES (7, 2)",
         1},
        {L"main closed",
         L"INSERT INTO sl_Magazyn VALUES (1, 'MAG', 'Główny', 0, 1) "
         L"INSERT INTO sl_Magazyn VALUES (3, 'HUR', 'Hurt', 1, 0)",
         3},
        {L"none active", L"INSERT INTO sl_Magazyn VALUES (1, 'MAG', 'Główny', 0, 1)", 0},
    };
    _ConnectionPtr conn = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(tqx::WideToUtf8(c.name));
        Exec(conn, L"DELETE FROM pd_UzytkMagazyn");
        Exec(conn, L"DELETE FROM sl_Magazyn");
        conn->Execute(c.setup, nullptr, adCmdText | adExecuteNoRecords);
        CString batch;
        batch.Format(L"declare @mag_id int\nselect @mag_id = uzm_IdMagazynu from pd_UzytkMagazyn join vwp_sl_magazyn\n"
                     L"on uzm_IdMagazynu = mag_Id where uzm_IdUzytkownika = %ld and mag_Status != 0\n"
                     L"if (@mag_id is null)\nbegin\n\tselect @mag_id=mag_id from vwp_sl_magazyn where mag_glowny = 1 "
                     L"and mag_status != 0\n\tif (@mag_id is null)\n\t\tselect top 1 @mag_id = mag_id from "
                     L"vwp_sl_magazyn where mag_status != 0\nend\nselect @mag_id as mag_id\n",
                     7L);
        _RecordsetPtr rs = conn->Execute(_bstr_t(static_cast<const wchar_t*>(batch)), nullptr, adCmdText);
        ASSERT_FALSE(rs->GetadoEOF());
        _variant_t v = rs->GetFields()->GetItem(L"mag_id")->GetValue();
        if (c.expected == 0) {
            EXPECT_EQ(VT_NULL, v.vt);
        } else {
            ASSERT_EQ(VT_I4, v.vt);
            EXPECT_EQ(c.expected, v.lVal);
        }
    }
}

} // namespace
