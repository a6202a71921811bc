// Disconnected client recordsets and Requery on the test cluster: a
// recordset set loose from its connection keeps its rows, position, Filter,
// Sort, pending changes, bookmarks and clones, and takes a connection again
// (an object or a connection string); what ADO refuses is refused with its
// errors; Requery runs the text or the Command (with its parameter values
// then) again, sees rows other connections added, starts at the first row
// without Filter and Sort, keeps Source and the Field objects, and leaves the
// rows alone when it cannot run. Changes saved while loose come back from
// the saved rowset and are written once it is connected again.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/ado/Ado.h"
#include "platform/ado/Stream.h"
#include "support/AdoTestDatabase.h"
#include "support/ClientRecordset.h"

namespace {

using adotest::AdoErr;
using adotest::ErrorOf;
using adotest::Id;
using adotest::Ids;
using adotest::W;

class AdoDisconnected : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        _ConnectionPtr conn = adotest::Open();
        adotest::Exec(conn, L"CREATE TABLE magazyn (id int NOT NULL PRIMARY KEY, nazwa varchar(40) NULL)");
        adotest::Exec(conn, L"INSERT INTO magazyn (id, nazwa) VALUES (1, 'Kraków'), (2, 'Łódź'), (3, NULL), "
                            L"(4, 'Gdańsk')");
    }

    _RecordsetPtr OpenClient(const wchar_t* sql, LockTypeEnum lock = adLockBatchOptimistic)
    {
        _RecordsetPtr rs;
        EXPECT_EQ(S_OK, rs.CreateInstance(__uuidof(Recordset)));
        rs->PutCursorLocation(adUseClient);
        rs->Open(sql, _variant_t(static_cast<IDispatch*>(m_conn.GetInterfacePtr())), adOpenStatic, lock, adCmdText);
        return rs;
    }

    static bool Connected(const _RecordsetPtr& rs)
    {
        _variant_t active = rs->GetActiveConnection();
        return active.vt == VT_DISPATCH && active.pdispVal;
    }

    _ConnectionPtr m_conn = adotest::Open();
};

TEST_F(AdoDisconnected, KeepsRowsPositionFilterSortChangesBookmarksAndClones)
{
    _RecordsetPtr rs = OpenClient(L"SELECT id, nazwa FROM magazyn WHERE id <= 4");
    rs->PutSort(L"id DESC");
    rs->PutFilter(L"id > 1");
    // Pending changes: one edited row, one added row.
    rs->MoveFirst();  // id 4
    const _variant_t bookmark4 = rs->GetBookmark();
    rs->GetFields()->GetItem(L"nazwa")->PutValue(L"Gdynia");
    rs->Update();
    rs->AddNew();
    rs->GetFields()->GetItem(L"id")->PutValue(9L);
    rs->Update();
    rs->MoveFirst();
    rs->MoveNext();  // id 3
    _RecordsetPtr clone = rs->Clone(adLockUnspecified);

    // The state every check below must find unchanged.
    auto expectKept = [&](const char* when, const std::vector<LONG>& pending) {
        SCOPED_TRACE(when);
        EXPECT_EQ(adStateOpen, rs->GetState());
        EXPECT_EQ(3, Id(rs));
        EXPECT_EQ(L"id > 1", W(rs->GetFilter()));
        EXPECT_EQ(L"id DESC", W(rs->GetSort()));
        rs->PutBookmark(bookmark4);
        EXPECT_EQ(L"Gdynia", W(rs->GetFields()->GetItem(L"nazwa")->GetValue()));
        EXPECT_EQ(L"Gdańsk", W(rs->GetFields()->GetItem(L"nazwa")->GetOriginalValue()));
        EXPECT_EQ(adRecModified, rs->GetStatus());
        rs->PutFilter(static_cast<long>(adFilterPendingRecords));
        EXPECT_EQ(pending, Ids(rs));
        rs->PutFilter(L"id > 1");
        EXPECT_EQ((std::vector<LONG>{9, 4, 3, 2}), Ids(rs));
        rs->MoveFirst();
        rs->MoveNext();
        rs->MoveNext();  // back on id 3
        // The clone shares the rows and their changes.
        EXPECT_EQ((std::vector<LONG>{1, 2, 3, 4, 9}), Ids(clone));
    };

    rs->PutRefActiveConnection(nullptr);
    EXPECT_FALSE(Connected(rs));
    _ConnectionPtr none(rs->GetActiveConnection());  // Nothing, as ADO answers
    EXPECT_FALSE(none);
    expectKept("disconnected", {9, 4});
    // Editing goes on without a connection.
    rs->GetFields()->GetItem(L"nazwa")->PutValue(L"Sopot");
    rs->Update();
    EXPECT_EQ(adRecModified, rs->GetStatus());

    // Connected again to a connection object: the same rows and changes.
    _ConnectionPtr other = adotest::Open();
    rs->PutRefActiveConnection(other);
    ASSERT_TRUE(Connected(rs));
    EXPECT_EQ(static_cast<IDispatch*>(other.GetInterfacePtr()), rs->GetActiveConnection().pdispVal);
    expectKept("reconnected to an object", {9, 4, 3});

    // Set loose by an empty value, then connected through a connection string.
    rs->PutActiveConnection(_variant_t());
    EXPECT_FALSE(Connected(rs));
    rs->PutActiveConnection(_variant_t(adotest::ConnectionString().c_str()));
    ASSERT_TRUE(Connected(rs));
    _ConnectionPtr own(rs->GetActiveConnection());
    EXPECT_EQ(adStateOpen, own->GetState());
    expectKept("reconnected through a connection string", {9, 4, 3});
    clone->MoveFirst();
    clone->Find(L"id = 3", 0, adSearchForward);
    EXPECT_EQ(L"Sopot", W(clone->GetFields()->GetItem(L"nazwa")->GetValue()));
}

TEST_F(AdoDisconnected, ChangesSavedToAStreamAreWrittenBackAfterReconnecting)
{
    adotest::Exec(m_conn, L"CREATE TABLE podroz (id int NOT NULL PRIMARY KEY, nazwa varchar(40) NULL)");
    adotest::Exec(m_conn, L"INSERT INTO podroz (id, nazwa) VALUES (1, 'Kraków'), (2, 'Łódź'), (3, 'Gdańsk')");
    _RecordsetPtr rs = OpenClient(L"SELECT id, nazwa FROM podroz ORDER BY id");
    rs->PutRefActiveConnection(nullptr);
    rs->MoveFirst();
    rs->GetFields()->GetItem(L"nazwa")->PutValue(L"Kraków Główny");
    rs->MoveNext();
    rs->Delete(adAffectCurrent);
    rs->AddNew();
    rs->GetFields()->GetItem(L"id")->PutValue(4L);
    rs->GetFields()->GetItem(L"nazwa")->PutValue(L"Zakopane");
    rs->Update();
    _StreamPtr stream;
    stream.CreateInstance(L"ADODB.Stream");
    stream->Open();
    rs->Save(_variant_t(static_cast<IDispatch*>(stream)), adPersistXML);
    rs->Close();

    // Later, elsewhere: the saved changes, connected and written back.
    _RecordsetPtr back;
    back.CreateInstance(__uuidof(Recordset));
    back->Open(_variant_t(static_cast<IDispatch*>(stream)), ADODB::detail::Missing(), adOpenStatic,
               adLockBatchOptimistic, adCmdUnspecified);
    back->PutRefActiveConnection(m_conn);
    back->UpdateBatch(adAffectAll);
    _RecordsetPtr now = adotest::Query(m_conn, L"SELECT id, nazwa FROM podroz ORDER BY id");
    std::vector<std::wstring> rows;
    for (; !now->GetadoEOF(); now->MoveNext())
        rows.push_back(std::to_wstring(Id(now)) + L" " + W(now->GetFields()->GetItem(L"nazwa")->GetValue()));
    EXPECT_EQ((std::vector<std::wstring>{L"1 Kraków Główny", L"3 Gdańsk", L"4 Zakopane"}), rows);
    back->PutFilter(static_cast<long>(adFilterPendingRecords));
    EXPECT_EQ(0, back->GetRecordCount());
}

TEST_F(AdoDisconnected, SavedRowsetKeepsItsIdentityColumnAndReadsTheNumberBack)
{
    adotest::Exec(m_conn, L"CREATE TABLE numerowane (id int IDENTITY(1,1) NOT NULL PRIMARY KEY, "
                          L"nazwa varchar(40) NULL)");
    _RecordsetPtr rs = OpenClient(L"SELECT id, nazwa FROM numerowane");
    rs->AddNew();
    rs->GetFields()->GetItem(L"nazwa")->PutValue(L"pierwszy");
    rs->Update();
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("tqx_numerowane_" + std::to_string(getpid()) + ".xml");
    const std::wstring path = file.wstring();
    std::filesystem::remove(file);
    rs->Save(path.c_str(), adPersistXML);
    rs->Close();
    auto text = [&] {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string saved = text();
    const size_t mark = saved.find("rs:autoincrement='true'");
    ASSERT_NE(std::string::npos, mark) << saved;
    EXPECT_EQ(std::string::npos, saved.find("rs:autoincrement", mark + 1));  // on id alone
    EXPECT_NE(std::string::npos, saved.rfind("name='id'", mark));

    // Opened again and connected: the IDENTITY is the server's, read back.
    _RecordsetPtr back;
    back.CreateInstance(__uuidof(Recordset));
    back->Open(path.c_str(), ADODB::detail::Missing(), adOpenStatic, adLockBatchOptimistic, adCmdFile);
    back->PutRefActiveConnection(m_conn);
    back->UpdateBatch(adAffectAll);
    back->MoveFirst();
    const LONG stored =
        static_cast<LONG>(adotest::Query(m_conn, L"SELECT id FROM numerowane")->GetFields()->GetItem(0L)->GetValue());
    EXPECT_EQ(stored, Id(back));
    // The mark was read, not only written: it is there when saved again.
    std::filesystem::remove(file);
    back->Save(path.c_str(), adPersistXML);
    EXPECT_NE(std::string::npos, text().find("rs:autoincrement='true'"));
    std::filesystem::remove(file);
}

TEST_F(AdoDisconnected, WhatAdoRefuses)
{
    struct Case {
        const char* what;
        std::function<void()> call;
        HRESULT expected;
    };
    _RecordsetPtr server;
    server.CreateInstance(__uuidof(Recordset));
    server->Open(L"SELECT id FROM magazyn", _variant_t(static_cast<IDispatch*>(m_conn.GetInterfacePtr())),
                 adOpenForwardOnly, adLockReadOnly, adCmdText);
    _CommandPtr cmd;
    cmd.CreateInstance(__uuidof(Command));
    cmd->PutRefActiveConnection(m_conn);
    cmd->PutCommandText(L"SELECT id FROM magazyn");
    _RecordsetPtr bound;
    bound.CreateInstance(__uuidof(Recordset));
    bound->PutCursorLocation(adUseClient);
    bound->Open(_variant_t(static_cast<IDispatch*>(cmd.GetInterfacePtr())), ADODB::detail::Missing(), adOpenStatic,
                adLockReadOnly, adCmdUnspecified);
    _ConnectionPtr closed;
    closed.CreateInstance(__uuidof(Connection));
    _RecordsetPtr client = OpenClient(L"SELECT id FROM magazyn ORDER BY id");
    _RecordsetPtr adding = OpenClient(L"SELECT id FROM magazyn ORDER BY id");
    adding->AddNew();

    const Case cases[] = {
        {"a server cursor keeps its connection while open", [&] { server->PutRefActiveConnection(nullptr); },
         AdoErr(adErrObjectOpen)},
        {"nor takes another one", [&] { server->PutRefActiveConnection(m_conn); }, AdoErr(adErrObjectOpen)},
        {"a recordset of a Command", [&] { bound->PutRefActiveConnection(nullptr); }, AdoErr(adErrBoundToCommand)},
        {"rows open take no closed connection", [&] { client->PutRefActiveConnection(closed); },
         AdoErr(adErrInvalidConnection)},
        {"Requery with nothing to run on",
         [&] {
             client->PutRefActiveConnection(nullptr);
             client->Requery(adOptionUnspecified);
         },
         AdoErr(adErrInvalidConnection)},
        {"Requery while a record is being added", [&] { adding->Requery(adOptionUnspecified); },
         AdoErr(adErrIllegalOperation)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.expected, ErrorOf(c.call));
    }
    // A refused change leaves the recordset as it was.
    EXPECT_EQ(adStateOpen, server->GetState());
    EXPECT_TRUE(Connected(bound));
    EXPECT_EQ((std::vector<LONG>{1, 2, 3, 4}), Ids(client));
    EXPECT_EQ(adEditAdd, adding->GetEditMode());
    // A command-bound recordset's Source is the command's text.
    _variant_t source = bound->GetSource();
    ASSERT_EQ(VT_BSTR, source.vt);
    EXPECT_EQ(L"SELECT id FROM magazyn", W(source));
}

TEST_F(AdoDisconnected, RequerySeesOtherConnectionsRowsAndStartsAfresh)
{
    const wchar_t* sql = L"SELECT id, nazwa FROM magazyn WHERE id BETWEEN 1 AND 59 ORDER BY id";
    _RecordsetPtr rs = OpenClient(sql);
    FieldPtr nazwa = rs->GetFields()->GetItem(L"nazwa");
    rs->PutFilter(L"id > 1");
    rs->PutSort(L"id DESC");
    rs->MoveLast();
    nazwa->PutValue(L"porzucona zmiana");
    rs->Update();
    rs->PutRefActiveConnection(nullptr);

    // Another connection adds a row; the loose rows do not see it.
    _ConnectionPtr other = adotest::Open();
    adotest::Exec(other, L"INSERT INTO magazyn (id, nazwa) VALUES (50, 'Zamość')");
    EXPECT_EQ((std::vector<LONG>{4, 3, 2}), Ids(rs));

    // What the data factory does: connect, Requery, set loose again.
    rs->PutRefActiveConnection(m_conn);
    rs->Requery(adOptionUnspecified);
    rs->PutRefActiveConnection(nullptr);
    EXPECT_EQ(adFilterNone, static_cast<long>(rs->GetFilter()));
    EXPECT_EQ(L"", W(rs->GetSort()));
    EXPECT_EQ(1, rs->GetAbsolutePosition());
    EXPECT_EQ(W(_variant_t(sql)), W(rs->GetSource()));
    EXPECT_EQ((std::vector<LONG>{1, 2, 3, 4, 50}), Ids(rs));
    // The pending change is given up; the Field kept from before reads the new rows.
    rs->MoveFirst();
    EXPECT_EQ(L"Kraków", W(nazwa->GetValue()));
    rs->PutFilter(static_cast<long>(adFilterPendingRecords));
    EXPECT_EQ(0, rs->GetRecordCount());
    adotest::Exec(other, L"DELETE FROM magazyn WHERE id = 50");
}

TEST_F(AdoDisconnected, RequeryRunsTheCommandWithItsParameterValuesThen)
{
    m_conn->PutCursorLocation(adUseClient);
    _CommandPtr cmd;
    cmd.CreateInstance(__uuidof(Command));
    cmd->PutRefActiveConnection(m_conn);
    cmd->PutCommandText(L"SELECT id FROM magazyn WHERE id > ? ORDER BY id");
    cmd->GetParameters()->Append(cmd->CreateParameter(L"od", adInteger, adParamInput, 4, _variant_t(1L)));
    _RecordsetPtr rs = cmd->Execute(nullptr, nullptr, adCmdText);
    EXPECT_EQ((std::vector<LONG>{2, 3, 4}), Ids(rs));
    cmd->GetParameters()->GetItem(0L)->PutValue(_variant_t(2L));
    rs->Requery(adOptionUnspecified);
    EXPECT_EQ((std::vector<LONG>{3, 4}), Ids(rs));
    EXPECT_EQ(L"SELECT id FROM magazyn WHERE id > ? ORDER BY id", W(rs->GetSource()));

    // Opened on the Command itself: the same.
    _RecordsetPtr opened;
    opened.CreateInstance(__uuidof(Recordset));
    opened->PutCursorLocation(adUseClient);
    opened->Open(_variant_t(static_cast<IDispatch*>(cmd.GetInterfacePtr())), ADODB::detail::Missing(), adOpenStatic,
                 adLockReadOnly, adCmdUnspecified);
    EXPECT_EQ((std::vector<LONG>{3, 4}), Ids(opened));
    cmd->GetParameters()->GetItem(0L)->PutValue(_variant_t(3L));
    opened->Requery(adOptionUnspecified);
    EXPECT_EQ((std::vector<LONG>{4}), Ids(opened));
}

TEST_F(AdoDisconnected, FailedRequeryKeepsTheRows)
{
    adotest::Exec(m_conn, L"CREATE TABLE znikajaca (id int NOT NULL)");
    adotest::Exec(m_conn, L"INSERT INTO znikajaca (id) VALUES (7)");
    _RecordsetPtr rs = OpenClient(L"SELECT id FROM znikajaca");
    adotest::Exec(m_conn, L"DROP TABLE znikajaca");
    EXPECT_NE(S_OK, ErrorOf([&] { rs->Requery(adOptionUnspecified); }));
    EXPECT_EQ(adStateOpen, rs->GetState());
    EXPECT_EQ((std::vector<LONG>{7}), Ids(rs));
}

} // namespace
