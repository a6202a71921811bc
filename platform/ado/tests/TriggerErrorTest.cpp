// A trigger that refuses a save raises "<msg>text</msg>"; through ADO the
// caller sees what SQL Server would send: the call fails with
// DB_E_ERRORSINCOMMAND (0x80040E14), the description holds the text with its
// tags, and the Errors collection has native error 50000.

#include <gtest/gtest.h>

#include <string>

#include "platform/ado/Ado.h"
#include "support/AdoTestDatabase.h"

namespace {

struct Failure {
    HRESULT hr = S_OK;
    std::wstring description;
};

template <class F>
Failure Fails(F&& f)
{
    try {
        f();
    } catch (const _com_error& e) {
        return Failure{e.Error(), e.Description().length() ? std::wstring(static_cast<const wchar_t*>(e.Description())) : L""};
    }
    ADD_FAILURE() << "no error";
    return {};
}

// What the data factory hands to the object: the text between the tags.
std::wstring TriggerMessage(const std::wstring& description)
{
    size_t b = description.find(L"<msg>");
    size_t e = description.find(L"</msg>");
    if (b == std::wstring::npos || e == std::wstring::npos || e < b)
        return std::wstring();
    return description.substr(b + 5, e - b - 5);
}

class AdoTrigger : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        _ConnectionPtr conn = adotest::Open();
        adotest::Exec(conn, L"CREATE TABLE ado_DokTrig (dok_Id int NOT NULL PRIMARY KEY, dok_Zamkniety bit NOT NULL, "
                            L"dok_Opis varchar(50) NULL)");
        adotest::Exec(conn, L"INSERT INTO ado_DokTrig (dok_Id, dok_Zamkniety, dok_Opis) VALUES (1, 0, 'otwarty')");
        adotest::Exec(conn, L"INSERT INTO ado_DokTrig (dok_Id, dok_Zamkniety, dok_Opis) VALUES (2, 1, 'zamknięty')");
        adotest::Exec(conn, L"CREATE TRIGGER [dbo].[tr_AdoDokTrig_Updating] ON [dbo].[ado_DokTrig] FOR UPDATE AS\n"
                            L"SET NOCOUNT ON\n"
                            L"IF EXISTS (SELECT * FROM deleted WHERE dok_Zamkniety = 1)\n"
                            L"BEGIN\n"
                            L"  RAISERROR('<msg>Nie można zapisać</msg>', 16, 1)\n"
                            L"  ROLLBACK TRANSACTION\n"
                            L"END");
    }

    void ExpectRefused(const Failure& f)
    {
        EXPECT_EQ(f.hr, static_cast<HRESULT>(0x80040E14));
        EXPECT_EQ(f.description, L"<msg>Nie można zapisać</msg>");
        EXPECT_EQ(TriggerMessage(f.description), L"Nie można zapisać");
        ErrorsPtr errors = m_conn->GetErrors();
        ASSERT_GE(errors->GetCount(), 1);
        ErrorPtr first = errors->GetItem(0L);
        EXPECT_EQ(first->GetNativeError(), 50000);
        EXPECT_EQ(static_cast<HRESULT>(first->GetNumber()), static_cast<HRESULT>(0x80040E14));
        EXPECT_EQ(std::wstring(first->GetDescription()), L"<msg>Nie można zapisać</msg>");
    }

    std::wstring Opis(int id)
    {
        _RecordsetPtr rs = adotest::Query(m_conn, L"SELECT dok_Opis FROM ado_DokTrig WHERE dok_Id = " + std::to_wstring(id));
        return std::wstring(static_cast<_bstr_t>(rs->GetFields()->GetItem(0L)->GetValue()));
    }

    _ConnectionPtr m_conn = adotest::Open();
};

TEST_F(AdoTrigger, ExecuteFailsWithTheTriggersMessage)
{
    m_conn->Execute(L"UPDATE ado_DokTrig SET dok_Opis = 'zmieniony' WHERE dok_Id = 1", nullptr,
                    adCmdText | adExecuteNoRecords);
    ExpectRefused(Fails([&] {
        m_conn->Execute(L"UPDATE ado_DokTrig SET dok_Opis = 'zmieniony' WHERE dok_Id = 2", nullptr,
                        adCmdText | adExecuteNoRecords);
    }));
    EXPECT_EQ(Opis(1), L"zmieniony");
    EXPECT_EQ(Opis(2), L"zamknięty");
}

TEST_F(AdoTrigger, CommandWithParametersFailsTheSameWayInsideATransaction)
{
    _CommandPtr cmd;
    ASSERT_EQ(S_OK, cmd.CreateInstance(__uuidof(Command)));
    cmd->PutRefActiveConnection(m_conn);
    cmd->PutCommandText(L"UPDATE ado_DokTrig SET dok_Opis = ? WHERE dok_Id = ?");
    cmd->PutCommandType(adCmdText);
    cmd->GetParameters()->Append(cmd->CreateParameter(L"", adVarChar, adParamInput, 50, _variant_t(L"nowy")));
    cmd->GetParameters()->Append(cmd->CreateParameter(L"", adInteger, adParamInput, 4, _variant_t(2L)));
    m_conn->BeginTrans();
    ExpectRefused(Fails([&] { cmd->Execute(nullptr, nullptr, adExecuteNoRecords); }));
    // The refused statement is undone; the transaction goes on and can commit.
    m_conn->Execute(L"UPDATE ado_DokTrig SET dok_Opis = 'w transakcji' WHERE dok_Id = 1", nullptr,
                    adCmdText | adExecuteNoRecords);
    m_conn->CommitTrans();
    EXPECT_EQ(Opis(1), L"w transakcji");
    EXPECT_EQ(Opis(2), L"zamknięty");
}

TEST_F(AdoTrigger, RecordsetUpdateAndUpdateBatchFailWithTheTriggersMessage)
{
    auto open = [&](LockTypeEnum lock) {
        _RecordsetPtr rs;
        EXPECT_EQ(S_OK, rs.CreateInstance(__uuidof(Recordset)));
        rs->PutCursorLocation(adUseClient);
        rs->Open(L"SELECT dok_Id, dok_Opis FROM ado_DokTrig WHERE dok_Id = 2",
                 _variant_t(static_cast<IDispatch*>(m_conn.GetInterfacePtr())), adOpenStatic, lock, adCmdText);
        return rs;
    };
    // Immediate mode: Update fails and the record stays in its edit.
    _RecordsetPtr rs = open(adLockOptimistic);
    rs->GetFields()->GetItem(L"dok_Opis")->PutValue(_variant_t(L"z formularza"));
    HRESULT hr = rs->raw_Update(_variant_t(), _variant_t());
    EXPECT_EQ(hr, static_cast<HRESULT>(0x80040E14));
    ExpectRefused(Failure{hr, std::wstring(m_conn->GetErrors()->GetItem(0L)->GetDescription())});
    EXPECT_EQ(rs->GetEditMode(), adEditInProgress);
    rs->CancelUpdate();

    // Batch mode: UpdateBatch fails and the row stays pending.
    rs = open(adLockBatchOptimistic);
    rs->GetFields()->GetItem(L"dok_Opis")->PutValue(_variant_t(L"z obiektu"));
    rs->Update();
    hr = rs->raw_UpdateBatch(adAffectAll);
    EXPECT_EQ(hr, static_cast<HRESULT>(0x80040E14));
    ASSERT_GE(m_conn->GetErrors()->GetCount(), 1);
    EXPECT_EQ(std::wstring(m_conn->GetErrors()->GetItem(0L)->GetDescription()), L"<msg>Nie można zapisać</msg>");
    EXPECT_EQ(m_conn->GetErrors()->GetItem(0L)->GetNativeError(), 50000);
    EXPECT_EQ(Opis(2), L"zamknięty");
}

} // namespace
