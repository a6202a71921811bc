// A company database made from the schema, reached the way the programs reach
// it: through ADO with the system's connection-string form, running the
// system's own T-SQL texts.

#include <gtest/gtest.h>

#include <string>

#include "platform/ado/Ado.h"
#include "platform/base/CString.h"
#include "platform/base/CodePage.h"
#include "support/CompanyTestDatabase.h"

namespace {

class CompanyDatabase : public companytest::CompanyDatabaseTest {
protected:
    static void SetUpTestSuite() { CreateDatabase("companyado"); }
};

TEST_F(CompanyDatabase, ObjectLockStatementsAsTheProgramsBuildThem)
{
    _ConnectionPtr kasa1 = Open(L"KASA1");
    _ConnectionPtr kasa2 = Open(L"KASA2");
    const LONG obid = 1234, obextra = 0, obtype = 16;

    CString lock;
    lock.Format(L"INSERT INTO tav_blokada (obid, obextra, obtype, workstation, username) VALUES (%ld, %ld, %ld, '%ls', '%ls')",
                obid, obextra, obtype, L"KASA1", L"Łucja");
    _variant_t affected;
    kasa1->Execute(_bstr_t(static_cast<const wchar_t*>(lock)), &affected, adCmdText | adExecuteNoRecords);
    EXPECT_EQ(1, static_cast<LONG>(affected));

    // The second workstation cannot take the same lock: a duplicate key.
    CString second;
    second.Format(L"INSERT INTO tav_blokada (obid, obextra, obtype, workstation, username) VALUES (%ld, %ld, %ld, '%ls', '%ls')",
                  obid, obextra, obtype, L"KASA2", L"Jan");
    HRESULT hr = S_OK;
    try {
        kasa2->Execute(_bstr_t(static_cast<const wchar_t*>(second)), nullptr, adCmdText | adExecuteNoRecords);
    } catch (const _com_error& e) {
        hr = e.Error();
    }
    EXPECT_TRUE(FAILED(hr));
    ASSERT_GE(kasa2->GetErrors()->GetCount(), 1);
    EXPECT_EQ(2627, kasa2->GetErrors()->GetItem(0L)->GetNativeError());

    // ... and reads who holds it.
    CString holder;
    holder.Format(L"SELECT workstation, username FROM tav_blokada WHERE obid=%ld AND obextra=%ld AND obtype=%ld", obid,
                  obextra, obtype);
    _RecordsetPtr rs = kasa2->Execute(_bstr_t(static_cast<const wchar_t*>(holder)), nullptr, adCmdText);
    ASSERT_FALSE(rs->GetadoEOF());
    _variant_t ws = rs->GetFields()->GetItem(L"workstation")->GetValue();
    _variant_t user = rs->GetFields()->GetItem(L"username")->GetValue();
    EXPECT_EQ(VT_BSTR, ws.vt);
    EXPECT_EQ(std::wstring(L"KASA1"), std::wstring(static_cast<const wchar_t*>(_bstr_t(ws))));
    EXPECT_EQ(std::wstring(L"Łucja"), std::wstring(static_cast<const wchar_t*>(_bstr_t(user))));

    CString unlock;
    unlock.Format(L"DELETE FROM tav_blokada WHERE obid = %ld AND obextra = %ld AND obtype = %ld", obid, obextra, obtype);
    kasa1->Execute(_bstr_t(static_cast<const wchar_t*>(unlock)), &affected, adCmdText | adExecuteNoRecords);
    EXPECT_EQ(1, static_cast<LONG>(affected));
    kasa2->Execute(_bstr_t(static_cast<const wchar_t*>(second)), &affected, adCmdText | adExecuteNoRecords);
    EXPECT_EQ(1, static_cast<LONG>(affected));
}

TEST_F(CompanyDatabase, ChangeLogOpensEmptyWithItsColumns)
{
    _ConnectionPtr conn = Open(L"KASA1");
    _RecordsetPtr rs;
    ASSERT_TRUE(SUCCEEDED(rs.CreateInstance(__uuidof(Recordset))));
    rs->PutCursorLocation(adUseClient);
    rs->Open(L"SELECT * FROM tav_Szpieg WHERE 1 = 0", _variant_t(static_cast<IDispatch*>(conn)), adOpenStatic,
             adLockBatchOptimistic, adCmdText);
    EXPECT_TRUE(rs->GetadoEOF());
    FieldsPtr fields = rs->GetFields();
    for (const wchar_t* name : {L"tavs_TypObiektu", L"tavs_TypObiektuEx", L"tavs_IdObiektu", L"tavs_NazwaObiektu",
                                L"tavs_TypOperacji", L"tavs_CzasOperacji", L"tavs_IdUzytkownika", L"tavs_Uzytkownik",
                                L"tavs_Stanowisko", L"tavs_ObiektXml"}) {
        HRESULT hr = S_OK;
        try {
            fields->GetItem(name);
        } catch (const _com_error& e) {
            hr = e.Error();
        }
        EXPECT_EQ(S_OK, hr) << std::string(tqx::WideToUtf8(name));
    }
    EXPECT_EQ(adDBTimeStamp, fields->GetItem(L"tavs_CzasOperacji")->GetType());
}

} // namespace
