// Command on the test cluster: texts with `?` markers, output markers,
// values given to Execute as an array, stored procedures with input, output
// and return-value parameters, and the Parameters collection itself.
#include <gtest/gtest.h>

#include "platform/ado/Ado.h"
#include "support/AdoTestDatabase.h"

namespace {

class AdoCommand : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Server routines as the company schema writes them (PL/pgSQL).
        adotest::AdminExec("CREATE OR REPLACE PROCEDURE ado_suma(a integer, b integer, INOUT wynik integer) "
                           "LANGUAGE plpgsql AS $$ BEGIN wynik := a + b; END $$");
        adotest::AdminExec("CREATE OR REPLACE FUNCTION ado_podwoj(x integer) RETURNS integer "
                           "LANGUAGE sql AS $$ SELECT x * 2 $$");
        adotest::AdminExec("CREATE OR REPLACE FUNCTION ado_lista(od integer) RETURNS TABLE(id integer) "
                           "LANGUAGE sql AS $$ SELECT g FROM generate_series(od, od + 2) g $$");
    }

    _CommandPtr NewCommand(const wchar_t* text, CommandTypeEnum type)
    {
        _CommandPtr cmd;
        EXPECT_EQ(S_OK, cmd.CreateInstance(__uuidof(Command)));
        cmd->PutRefActiveConnection(m_conn);
        cmd->PutCommandText(text);
        cmd->PutCommandType(type);
        return cmd;
    }

    _ConnectionPtr m_conn = adotest::Open();
};

TEST_F(AdoCommand, MarkersTakeTheParametersInOrder)
{
    _CommandPtr cmd = NewCommand(L"SELECT ? + 1 AS a, ? AS b, CAST(? AS money) AS c", adCmdText);
    ParametersPtr params = cmd->GetParameters();
    params->Append(cmd->CreateParameter(L"", adInteger, adParamInput, 4, _variant_t(41)));
    params->Append(cmd->CreateParameter(L"", adVarChar, adParamInput, 20, _variant_t(L"zażółć")));
    CY cy;
    cy.int64 = 123456;  // 12.3456
    params->Append(cmd->CreateParameter(L"", adCurrency, adParamInput, 8, _variant_t(cy)));
    EXPECT_EQ(3, params->GetCount());

    _RecordsetPtr rs = cmd->Execute(nullptr, nullptr, adCmdText);
    EXPECT_EQ(42, static_cast<int>(rs->GetFields()->GetItem(L"a")->GetValue()));
    EXPECT_EQ(std::wstring(L"zażółć"), std::wstring(rs->GetFields()->GetItem(L"b")->GetValue().bstrVal));
    _variant_t c = rs->GetFields()->GetItem(L"c")->GetValue();
    ASSERT_EQ(VT_CY, c.vt);
    EXPECT_EQ(123456, c.cyVal.int64);

    // Values given to Execute replace the collection's, in order.
    SAFEARRAY* values = SafeArrayCreateVector(VT_VARIANT, 0, 3);
    _variant_t v1(9), v2(L"x"), v3(cy);
    LONG i = 0;
    SafeArrayPutElement(values, &i, &v1);
    i = 1;
    SafeArrayPutElement(values, &i, &v2);
    i = 2;
    SafeArrayPutElement(values, &i, &v3);
    VARIANT arg;
    VariantInit(&arg);
    arg.vt = VT_ARRAY | VT_VARIANT;
    arg.parray = values;
    _RecordsetPtr second = cmd->Execute(nullptr, &arg, adCmdText);
    VariantClear(&arg);
    EXPECT_EQ(10, static_cast<int>(second->GetFields()->GetItem(L"a")->GetValue()));
    EXPECT_EQ(std::wstring(L"x"), std::wstring(second->GetFields()->GetItem(L"b")->GetValue().bstrVal));
}

TEST_F(AdoCommand, ValuesAreBoundNeverPastedIntoTheText)
{
    adotest::Exec(m_conn, L"CREATE TABLE notatki (id int NOT NULL, tekst varchar(100) NULL)");
    _CommandPtr cmd = NewCommand(L"INSERT INTO notatki (id, tekst) VALUES (?, ?)", adCmdText);
    cmd->GetParameters()->Append(cmd->CreateParameter(L"", adInteger, adParamInput, 4, _variant_t(1)));
    cmd->GetParameters()->Append(
        cmd->CreateParameter(L"", adVarChar, adParamInput, 100, _variant_t(L"O'Brien'); DROP TABLE notatki; --")));
    _variant_t affected;
    cmd->Execute(&affected, nullptr, adCmdText | adExecuteNoRecords);
    EXPECT_EQ(1, affected.lVal);
    _RecordsetPtr rs = adotest::Query(m_conn, L"SELECT tekst FROM notatki WHERE id = 1");
    EXPECT_EQ(std::wstring(L"O'Brien'); DROP TABLE notatki; --"),
              std::wstring(rs->GetFields()->GetItem(0L)->GetValue().bstrVal));
}

TEST_F(AdoCommand, OutputMarkersComeBackIntoTheirParameters)
{
    _CommandPtr cmd = NewCommand(L"SELECT ? = 6 * 7, ? = 'gotowe'", adCmdText);
    _ParameterPtr answer = cmd->CreateParameter(L"", adInteger, adParamOutput, 4);
    _ParameterPtr text = cmd->CreateParameter(L"", adVarChar, adParamOutput, 20);
    cmd->GetParameters()->Append(answer);
    cmd->GetParameters()->Append(text);
    cmd->Execute(nullptr, nullptr, adCmdText | adExecuteNoRecords);
    EXPECT_EQ(VT_I4, answer->GetValue().vt);
    EXPECT_EQ(42, answer->GetValue().lVal);
    EXPECT_EQ(std::wstring(L"gotowe"), std::wstring(text->GetValue().bstrVal));
}

TEST_F(AdoCommand, StoredProceduresTakeNamedParametersAndGiveOutputs)
{
    _CommandPtr cmd = NewCommand(L"ado_suma", adCmdStoredProc);
    ParametersPtr params = cmd->GetParameters();
    params->Append(cmd->CreateParameter(L"@RETURN_VALUE", adInteger, adParamReturnValue, 4));
    params->Append(cmd->CreateParameter(L"@a", adInteger, adParamInput, 4, _variant_t(20)));
    params->Append(cmd->CreateParameter(L"@b", adInteger, adParamInput, 4, _variant_t(22)));
    params->Append(cmd->CreateParameter(L"@wynik", adInteger, adParamInputOutput, 4, _variant_t(0)));
    cmd->Execute(nullptr, nullptr, adCmdStoredProc | adExecuteNoRecords);
    EXPECT_EQ(42, static_cast<int>(params->GetItem(L"@wynik")->GetValue()));
    EXPECT_EQ(0, static_cast<int>(params->GetItem(L"@RETURN_VALUE")->GetValue()));

    // A function's value is the return value.
    _CommandPtr fn = NewCommand(L"dbo.ado_podwoj", adCmdStoredProc);
    fn->GetParameters()->Append(fn->CreateParameter(L"@RETURN_VALUE", adInteger, adParamReturnValue, 4));
    fn->GetParameters()->Append(fn->CreateParameter(L"@x", adInteger, adParamInput, 4, _variant_t(21)));
    fn->Execute(nullptr, nullptr, adCmdStoredProc | adExecuteNoRecords);
    EXPECT_EQ(42, static_cast<int>(fn->GetParameters()->GetItem(0L)->GetValue()));

    // A procedure's result set opens as a recordset.
    _CommandPtr list = NewCommand(L"ado_lista", adCmdStoredProc);
    list->GetParameters()->Append(list->CreateParameter(L"@od", adInteger, adParamInput, 4, _variant_t(5)));
    _RecordsetPtr rs;
    rs.CreateInstance(__uuidof(Recordset));
    rs->PutCursorLocation(adUseClient);
    rs->Open(_variant_t(static_cast<IDispatch*>(list.GetInterfacePtr())), ADODB::detail::Missing(), adOpenStatic,
             adLockReadOnly, adCmdStoredProc);
    EXPECT_EQ(3, rs->GetRecordCount());
    EXPECT_EQ(5, static_cast<int>(rs->GetFields()->GetItem(0L)->GetValue()));

    // An unknown procedure is the server's error 2812.
    _CommandPtr unknown = NewCommand(L"nie_ma_procedury", adCmdStoredProc);
    EXPECT_THROW(unknown->Execute(nullptr, nullptr, adCmdStoredProc), _com_error);
    EXPECT_EQ(2812, m_conn->GetErrors()->GetItem(0L)->GetNativeError());
}

TEST_F(AdoCommand, RefreshAsksTheServerForAProceduresParameters)
{
    _CommandPtr cmd = NewCommand(L"ado_suma", adCmdStoredProc);
    ParametersPtr params = cmd->GetParameters();
    params->Refresh();
    ASSERT_EQ(4, params->GetCount());
    EXPECT_EQ(adParamReturnValue, params->GetItem(0L)->GetDirection());
    EXPECT_EQ(std::wstring(L"@a"), std::wstring(params->GetItem(1L)->GetName()));
    EXPECT_EQ(adInteger, params->GetItem(1L)->GetType());
    EXPECT_EQ(adParamInputOutput, params->GetItem(3L)->GetDirection());
    params->GetItem(L"@a")->PutValue(_variant_t(1));
    params->GetItem(L"@b")->PutValue(_variant_t(2));
    cmd->Execute(nullptr, nullptr, adCmdStoredProc | adExecuteNoRecords);
    EXPECT_EQ(3, static_cast<int>(params->GetItem(L"@wynik")->GetValue()));
}

TEST_F(AdoCommand, ProcedureParametersAreDescribedWhenFirstRead)
{
    // Read before anything was appended: filled from the server, as ADO does.
    _CommandPtr cmd = NewCommand(L"ado_suma", adCmdStoredProc);
    ParametersPtr params = cmd->GetParameters();
    params->GetItem(L"@a")->PutValue(_variant_t(40));
    params->GetItem(L"@b")->PutValue(_variant_t(2));
    cmd->Execute(nullptr, nullptr, adCmdStoredProc | adExecuteNoRecords);
    EXPECT_EQ(42, static_cast<int>(params->GetItem(L"@wynik")->GetValue()));
    EXPECT_EQ(4, params->GetCount());

    // Appended by the caller: the collection is the caller's alone.
    _CommandPtr own = NewCommand(L"ado_suma", adCmdStoredProc);
    own->GetParameters()->Append(own->CreateParameter(L"@a", adInteger, adParamInput, 4, _variant_t(1)));
    EXPECT_EQ(1, own->GetParameters()->GetCount());
    // A text command has nothing to describe.
    EXPECT_EQ(0, NewCommand(L"SELECT 1", adCmdText)->GetParameters()->GetCount());
}

TEST_F(AdoCommand, ParametersCollectionFindsDeletesAndRefusesBadItems)
{
    _CommandPtr cmd = NewCommand(L"SELECT ?", adCmdText);
    ParametersPtr params = cmd->GetParameters();
    _ParameterPtr p = cmd->CreateParameter(L"@Id", adInteger, adParamInput, 4, _variant_t(1));
    params->Append(p);
    EXPECT_EQ(p.GetInterfacePtr(), params->GetItem(L"@id").GetInterfacePtr());  // names ignore case
    EXPECT_THROW(params->Append(p), _com_error);                                 // already in the collection
    EXPECT_THROW(params->GetItem(L"@Nie"), _com_error);
    EXPECT_THROW(params->GetItem(3L), _com_error);
    // An output text parameter needs its size.
    EXPECT_THROW(params->Append(cmd->CreateParameter(L"@t", adVarChar, adParamOutput, 0)), _com_error);
    params->Delete(L"@Id");
    EXPECT_EQ(0, params->GetCount());

    // A value that does not convert to the parameter's type is ADO's conversion error.
    params->Append(cmd->CreateParameter(L"", adInteger, adParamInput, 4, _variant_t(L"nie liczba")));
    try {
        cmd->Execute(nullptr, nullptr, adCmdText);
        ADD_FAILURE();
    } catch (const _com_error& e) {
        EXPECT_EQ(static_cast<HRESULT>(0x800A0D5D), e.Error());  // adErrDataConversion
    }

    // Without a connection the command cannot run.
    _CommandPtr lonely;
    lonely.CreateInstance(__uuidof(Command));
    lonely->PutCommandText(L"SELECT 1");
    try {
        lonely->Execute(nullptr, nullptr, adCmdText);
        ADD_FAILURE();
    } catch (const _com_error& e) {
        EXPECT_EQ(static_cast<HRESULT>(0x800A0E7D), e.Error());  // adErrInvalidConnection
    }
}

} // namespace
