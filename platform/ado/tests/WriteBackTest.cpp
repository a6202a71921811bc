// Writing client recordsets back to the server: UpdateBatch of new, changed
// and deleted rows, immediate Update and Delete, IDENTITY values and server
// defaults read back, "Unique Table" on a join, conflicts with another user's
// change, server errors, CancelBatch, Resync and the "Update Criteria" cases.
#include <gtest/gtest.h>

#include <string>

#include "platform/ado/Ado.h"
#include "support/AdoTestDatabase.h"

namespace {

constexpr HRESULT kConcurrencyViolation = static_cast<HRESULT>(0x80040E38);
constexpr HRESULT kIntegrityViolation = static_cast<HRESULT>(0x80040E2F);

class WriteBack : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        _ConnectionPtr conn = adotest::Open();
        adotest::Exec(conn, L"CREATE TABLE tav_Szpieg (tavs_Id int IDENTITY(1,1) NOT NULL, "
                            L"tavs_TypObiektu int NOT NULL, tavs_TypObiektuEx int NOT NULL DEFAULT (0), "
                            L"tavs_IdObiektu int NOT NULL, tavs_NazwaObiektu varchar(255) NULL, "
                            L"tavs_TypOperacji int NOT NULL, tavs_CzasOperacji datetime NOT NULL DEFAULT (getdate()), "
                            L"tavs_IdUzytkownika int NULL, tavs_Uzytkownik varchar(128) NULL, "
                            L"tavs_Stanowisko varchar(50) NULL, tavs_ObiektXml text NULL, "
                            L"CONSTRAINT PK_tav_Szpieg PRIMARY KEY (tavs_Id))");
        adotest::Exec(conn, L"CREATE TABLE dok__Dokument (dok_Id int NOT NULL PRIMARY KEY, dok_NrPelny varchar(30) NULL, "
                            L"dok_Waluta varchar(3) NULL)");
        adotest::Exec(conn, L"CREATE TABLE dok_Pozycja (ob_Id int IDENTITY(1,1) NOT NULL PRIMARY KEY, "
                            L"ob_DokHanId int NOT NULL, ob_Ilosc numeric(12,4) NOT NULL DEFAULT (1), "
                            L"ob_Cena money NULL, ob_Opis varchar(50) NULL)");
        adotest::Exec(conn, L"CREATE TABLE wb_kraje (id int NOT NULL PRIMARY KEY, nazwa varchar(40) NULL, ile int NULL)");
    }

    // A client static recordset on m_conn.
    _RecordsetPtr OpenRs(const std::wstring& sql, LockTypeEnum lock = adLockBatchOptimistic)
    {
        _RecordsetPtr rs;
        EXPECT_EQ(S_OK, rs.CreateInstance(__uuidof(Recordset)));
        rs->PutCursorLocation(adUseClient);
        rs->Open(sql.c_str(), _variant_t(static_cast<IDispatch*>(m_conn.GetInterfacePtr())), adOpenStatic, lock,
                 adCmdText);
        return rs;
    }

    // One value read on the other connection (VT_EMPTY when there is no row).
    _variant_t Server(const std::wstring& sql)
    {
        _RecordsetPtr rs = adotest::Query(m_other, sql);
        if (rs->GetadoEOF())
            return _variant_t();
        return rs->GetFields()->GetItem(0L)->GetValue();
    }

    static void Put(const _RecordsetPtr& rs, const wchar_t* field, const _variant_t& value)
    {
        rs->GetFields()->GetItem(field)->PutValue(value);
    }
    static _variant_t Get(const _RecordsetPtr& rs, const wchar_t* field)
    {
        return rs->GetFields()->GetItem(field)->GetValue();
    }
    static void SetProperty(const _RecordsetPtr& rs, const wchar_t* name, const _variant_t& value)
    {
        rs->GetProperties()->GetItem(name)->PutValue(value);
    }
    // Moves to the record whose integer field has the value.
    static void Seek(const _RecordsetPtr& rs, const wchar_t* field, LONG value)
    {
        rs->MoveFirst();
        while (!rs->GetadoEOF() && static_cast<LONG>(Get(rs, field)) != value)
            rs->MoveNext();
        ASSERT_FALSE(rs->GetadoEOF()) << "no record with " << value;
    }
    void ResetKraje()
    {
        adotest::Exec(m_other, L"DELETE FROM wb_kraje");
        adotest::Exec(m_other, L"INSERT INTO wb_kraje (id, nazwa, ile) VALUES (1, 'Polska', 10), (2, 'Czechy', 20), "
                               L"(3, 'Słowacja', 30)");
    }

    _ConnectionPtr m_conn = adotest::Open();
    _ConnectionPtr m_other = adotest::Open();
};

TEST_F(WriteBack, NewRowOfAnEmptySelectIsStoredWithItsTypesAndTheServersValuesComeBack)
{
    _RecordsetPtr rs = OpenRs(L"SELECT * FROM tav_Szpieg WHERE 1 = 0");
    const std::wstring xml(5000, L'x');
    rs->AddNew();
    Put(rs, L"tavs_TypObiektu", 16L);
    Put(rs, L"tavs_IdObiektu", 1234L);
    Put(rs, L"tavs_NazwaObiektu", L"Faktura VAT 1/2026 — Łódź");
    Put(rs, L"tavs_TypOperacji", 2L);
    Put(rs, L"tavs_Uzytkownik", L"Łucja");
    Put(rs, L"tavs_IdUzytkownika", _variant_t());  // explicitly NULL
    Put(rs, L"tavs_ObiektXml", xml.c_str());
    rs->Update();
    EXPECT_EQ(adRecNew, rs->GetStatus());
    ASSERT_EQ(S_OK, rs->raw_UpdateBatch(adAffectAll));

    // The IDENTITY and the defaults the server filled in are there at once.
    const _variant_t id = Get(rs, L"tavs_Id");
    ASSERT_EQ(VT_I4, id.vt);
    EXPECT_GT(id.lVal, 0);
    EXPECT_EQ(0, static_cast<LONG>(Get(rs, L"tavs_TypObiektuEx")));
    EXPECT_EQ(VT_DATE, Get(rs, L"tavs_CzasOperacji").vt);
    EXPECT_EQ(adRecUnmodified, rs->GetStatus());
    EXPECT_EQ(id.lVal, static_cast<LONG>(rs->GetFields()->GetItem(L"tavs_Id")->GetOriginalValue()));

    _RecordsetPtr back = adotest::Query(
        m_other, L"SELECT tavs_Id, tavs_TypObiektu, tavs_NazwaObiektu, tavs_CzasOperacji, tavs_IdUzytkownika, "
                 L"tavs_ObiektXml, tavs_Stanowisko FROM tav_Szpieg");
    ASSERT_FALSE(back->GetadoEOF());
    EXPECT_EQ(id.lVal, static_cast<LONG>(Get(back, L"tavs_Id")));
    const _variant_t type = Get(back, L"tavs_TypObiektu");
    EXPECT_EQ(VT_I4, type.vt);
    EXPECT_EQ(16, type.lVal);
    EXPECT_EQ(std::wstring(L"Faktura VAT 1/2026 — Łódź"), std::wstring(_bstr_t(Get(back, L"tavs_NazwaObiektu"))));
    EXPECT_EQ(VT_NULL, Get(back, L"tavs_IdUzytkownika").vt);
    EXPECT_EQ(VT_NULL, Get(back, L"tavs_Stanowisko").vt);
    EXPECT_EQ(xml, std::wstring(_bstr_t(Get(back, L"tavs_ObiektXml"))));
    const DATE written = static_cast<DATE>(Get(rs, L"tavs_CzasOperacji"));
    EXPECT_DOUBLE_EQ(written, static_cast<DATE>(Get(back, L"tavs_CzasOperacji")));
    back->MoveNext();
    EXPECT_TRUE(back->GetadoEOF());  // one row stored

    // The row just added is found again by its key.
    Put(rs, L"tavs_TypOperacji", 3L);
    rs->Update();
    ASSERT_EQ(S_OK, rs->raw_UpdateBatch(adAffectCurrent));
    EXPECT_EQ(3L, static_cast<LONG>(Server(L"SELECT tavs_TypOperacji FROM tav_Szpieg")));
}

TEST_F(WriteBack, UniqueTableOfAJoinIsTheOnlyTableWritten)
{
    adotest::Exec(m_other, L"INSERT INTO dok__Dokument (dok_Id, dok_NrPelny, dok_Waluta) VALUES (7, 'FS 7/2026', 'PLN')");
    adotest::Exec(m_other, L"INSERT INTO dok_Pozycja (ob_DokHanId, ob_Ilosc, ob_Opis) VALUES (7, 1, 'pierwsza'), "
                           L"(7, 2, 'druga')");
    const std::wstring sql = L"SELECT p.ob_Id, p.ob_DokHanId, p.ob_Ilosc, p.ob_Opis, d.dok_NrPelny, d.dok_Waluta "
                             L"FROM dok_Pozycja p, dok__Dokument d WHERE p.ob_DokHanId = d.dok_Id AND d.dok_Id = 7 "
                             L"ORDER BY p.ob_Id";
    _RecordsetPtr rs = OpenRs(sql);
    SetProperty(rs, L"Unique Table", L"dok_Pozycja");
    ASSERT_EQ(2, rs->GetRecordCount());
    rs->MoveFirst();
    const LONG first = static_cast<LONG>(Get(rs, L"ob_Id"));
    Put(rs, L"ob_Ilosc", 3.5);
    Put(rs, L"dok_Waluta", L"EUR");  // shown only: not written
    rs->Update();
    rs->MoveNext();
    const LONG second = static_cast<LONG>(Get(rs, L"ob_Id"));
    rs->Delete(adAffectCurrent);
    rs->AddNew();
    Put(rs, L"ob_DokHanId", 7L);
    Put(rs, L"ob_Opis", L"trzecia");
    Put(rs, L"dok_NrPelny", L"ignored");
    rs->Update();
    ASSERT_EQ(S_OK, rs->raw_UpdateBatch(adAffectAll));

    const LONG added = static_cast<LONG>(Get(rs, L"ob_Id"));
    EXPECT_GT(added, second);
    EXPECT_DOUBLE_EQ(1.0, static_cast<double>(Get(rs, L"ob_Ilosc")));  // the column's default came back
    EXPECT_EQ(std::wstring(L"PLN"), std::wstring(_bstr_t(Server(L"SELECT dok_Waluta FROM dok__Dokument WHERE dok_Id = 7"))));
    EXPECT_EQ(std::wstring(L"FS 7/2026"), std::wstring(_bstr_t(Server(L"SELECT dok_NrPelny FROM dok__Dokument WHERE dok_Id = 7"))));
    EXPECT_DOUBLE_EQ(3.5, static_cast<double>(Server(L"SELECT ob_Ilosc FROM dok_Pozycja WHERE ob_Id = " +
                                                      std::to_wstring(first))));
    EXPECT_EQ(VT_EMPTY, Server(L"SELECT ob_Id FROM dok_Pozycja WHERE ob_Id = " + std::to_wstring(second)).vt);
    EXPECT_EQ(std::wstring(L"trzecia"), std::wstring(_bstr_t(Server(L"SELECT ob_Opis FROM dok_Pozycja WHERE ob_Id = " +
                                                                     std::to_wstring(added)))));

    // Without "Unique Table" a changed header column goes to its own table
    // (whose key the recordset must hold), but a row of the join is not
    // deleted from both tables.
    _RecordsetPtr keyless = OpenRs(sql);
    keyless->MoveFirst();
    Put(keyless, L"dok_Waluta", L"USD");
    keyless->Update();
    EXPECT_TRUE(FAILED(keyless->raw_UpdateBatch(adAffectAll)));
    EXPECT_EQ(std::wstring(L"Insufficient key column information for updating or refreshing."),
              std::wstring(m_conn->GetErrors()->GetItem(0L)->GetDescription()));
    _RecordsetPtr plain = OpenRs(L"SELECT p.ob_Id, p.ob_Ilosc, d.dok_Id, d.dok_Waluta FROM dok_Pozycja p "
                                 L"JOIN dok__Dokument d ON d.dok_Id = p.ob_DokHanId WHERE d.dok_Id = 7");
    plain->MoveFirst();
    Put(plain, L"dok_Waluta", L"USD");
    plain->Update();
    ASSERT_EQ(S_OK, plain->raw_UpdateBatch(adAffectAll));
    EXPECT_EQ(std::wstring(L"USD"), std::wstring(_bstr_t(Server(L"SELECT dok_Waluta FROM dok__Dokument WHERE dok_Id = 7"))));
    plain->Delete(adAffectCurrent);
    EXPECT_TRUE(FAILED(plain->raw_UpdateBatch(adAffectAll)));
    EXPECT_EQ(7L, static_cast<LONG>(Server(L"SELECT dok_Id FROM dok__Dokument WHERE dok_Id = 7")));
    plain->CancelBatch(adAffectAll);
}

TEST_F(WriteBack, AnotherUsersChangeIsAConflictAndTheRestOfTheBatchIsWritten)
{
    ResetKraje();
    _RecordsetPtr rs = OpenRs(L"SELECT id, nazwa, ile FROM wb_kraje ORDER BY id");
    Seek(rs, L"id", 1);
    Put(rs, L"nazwa", L"Rzeczpospolita");
    Seek(rs, L"id", 2);
    Put(rs, L"nazwa", L"Czechia");
    Seek(rs, L"id", 3);
    Put(rs, L"ile", 33L);
    rs->Update();
    // Meanwhile another user changes row 1 and deletes row 3.
    adotest::Exec(m_other, L"UPDATE wb_kraje SET nazwa = 'Polonia' WHERE id = 1");
    adotest::Exec(m_other, L"DELETE FROM wb_kraje WHERE id = 3");

    EXPECT_EQ(kConcurrencyViolation, rs->raw_UpdateBatch(adAffectAll));
    ErrorsPtr errors = m_conn->GetErrors();
    ASSERT_EQ(2, errors->GetCount());
    EXPECT_EQ(std::wstring(L"Row cannot be located for updating. Some values may have been changed since it was last read."),
              std::wstring(errors->GetItem(0L)->GetDescription()));
    // The other user's value survives; the row without a conflict is written.
    EXPECT_EQ(std::wstring(L"Polonia"), std::wstring(_bstr_t(Server(L"SELECT nazwa FROM wb_kraje WHERE id = 1"))));
    EXPECT_EQ(std::wstring(L"Czechia"), std::wstring(_bstr_t(Server(L"SELECT nazwa FROM wb_kraje WHERE id = 2"))));

    rs->PutFilter(_variant_t(static_cast<LONG>(adFilterConflictingRecords)));
    ASSERT_EQ(2, rs->GetRecordCount());
    Seek(rs, L"id", 1);
    EXPECT_EQ(adRecModified | adRecConcurrencyViolation, rs->GetStatus());
    EXPECT_EQ(std::wstring(L"Rzeczpospolita"), std::wstring(_bstr_t(Get(rs, L"nazwa"))));
    EXPECT_EQ(std::wstring(L"Polska"), std::wstring(_bstr_t(rs->GetFields()->GetItem(L"nazwa")->GetOriginalValue())));
    Seek(rs, L"id", 3);
    EXPECT_EQ(adRecModified | adRecConcurrencyViolation | adRecDBDeleted, rs->GetStatus());
    rs->PutFilter(_variant_t(static_cast<LONG>(adFilterNone)));
    Seek(rs, L"id", 2);
    EXPECT_EQ(adRecUnmodified, rs->GetStatus());

    // Trying again changes nothing; the program sees the server's values
    // with Resync and decides its value wins.
    Seek(rs, L"id", 3);
    rs->CancelBatch(adAffectCurrent);
    EXPECT_EQ(kConcurrencyViolation, rs->raw_UpdateBatch(adAffectAll));
    EXPECT_EQ(std::wstring(L"Polonia"), std::wstring(_bstr_t(Server(L"SELECT nazwa FROM wb_kraje WHERE id = 1"))));
    rs->PutFilter(_variant_t(static_cast<LONG>(adFilterConflictingRecords)));
    rs->Resync(adAffectGroup, adResyncUnderlyingValues);
    rs->MoveFirst();
    EXPECT_EQ(1L, static_cast<LONG>(Get(rs, L"id")));
    EXPECT_EQ(std::wstring(L"Rzeczpospolita"), std::wstring(_bstr_t(Get(rs, L"nazwa"))));
    EXPECT_EQ(std::wstring(L"Polonia"), std::wstring(_bstr_t(rs->GetFields()->GetItem(L"nazwa")->GetUnderlyingValue())));
    ASSERT_EQ(S_OK, rs->raw_UpdateBatch(adAffectAll));
    EXPECT_EQ(std::wstring(L"Rzeczpospolita"), std::wstring(_bstr_t(Server(L"SELECT nazwa FROM wb_kraje WHERE id = 1"))));
}

TEST_F(WriteBack, ImmediateModeWritesAtUpdateAndReadsTheIdentityBack)
{
    adotest::Exec(m_other, L"INSERT INTO dok__Dokument (dok_Id, dok_NrPelny, dok_Waluta) VALUES (8, 'FS 8/2026', 'PLN')");
    _RecordsetPtr rs = OpenRs(L"SELECT * FROM dok_Pozycja WHERE 1 = 0", adLockOptimistic);
    rs->AddNew();
    Put(rs, L"ob_DokHanId", 8L);
    Put(rs, L"ob_Ilosc", 4L);
    Put(rs, L"ob_Cena", 12.34);
    rs->Update();
    const LONG id = static_cast<LONG>(Get(rs, L"ob_Id"));
    EXPECT_GT(id, 0);
    EXPECT_EQ(adRecUnmodified, rs->GetStatus());
    const std::wstring where = L" FROM dok_Pozycja WHERE ob_Id = " + std::to_wstring(id);
    EXPECT_EQ(8L, static_cast<LONG>(Server(L"SELECT ob_DokHanId" + where)));
    EXPECT_EQ(VT_CY, Server(L"SELECT ob_Cena" + where).vt);

    Put(rs, L"ob_Opis", L"zmieniona");
    rs->Update();
    EXPECT_EQ(std::wstring(L"zmieniona"), std::wstring(_bstr_t(Server(L"SELECT ob_Opis" + where))));

    rs->Delete(adAffectCurrent);
    EXPECT_EQ(VT_EMPTY, Server(L"SELECT ob_Id" + where).vt);

    // A server error fails Update; the record stays in its edit for the program to mend.
    ResetKraje();
    _RecordsetPtr kraje = OpenRs(L"SELECT id, nazwa FROM wb_kraje", adLockOptimistic);
    kraje->AddNew();
    Put(kraje, L"id", 1L);
    Put(kraje, L"nazwa", L"duplikat");
    EXPECT_EQ(kIntegrityViolation, kraje->raw_Update(_variant_t(), _variant_t()));
    ASSERT_GE(m_conn->GetErrors()->GetCount(), 1);
    EXPECT_EQ(2627, m_conn->GetErrors()->GetItem(0L)->GetNativeError());
    EXPECT_EQ(adEditAdd, kraje->GetEditMode());
    Put(kraje, L"id", 4L);
    kraje->Update();
    EXPECT_EQ(std::wstring(L"duplikat"), std::wstring(_bstr_t(Server(L"SELECT nazwa FROM wb_kraje WHERE id = 4"))));
}

TEST_F(WriteBack, ServerCursorWithAnUpdatableLockWritesToo)
{
    ResetKraje();
    _RecordsetPtr rs;
    ASSERT_EQ(S_OK, rs.CreateInstance(__uuidof(Recordset)));
    rs->Open(L"SELECT id, nazwa FROM wb_kraje WHERE id = 3", _variant_t(static_cast<IDispatch*>(m_conn.GetInterfacePtr())),
             adOpenUnspecified, adLockOptimistic, adCmdText);
    EXPECT_EQ(adOpenForwardOnly, rs->GetCursorType());
    Put(rs, L"nazwa", L"Słowenia");
    rs->Update();
    EXPECT_EQ(std::wstring(L"Słowenia"), std::wstring(_bstr_t(Server(L"SELECT nazwa FROM wb_kraje WHERE id = 3"))));
    rs->AddNew();
    Put(rs, L"id", 7L);
    rs->Update();
    EXPECT_EQ(7L, static_cast<LONG>(Server(L"SELECT id FROM wb_kraje WHERE id = 7")));
}

TEST_F(WriteBack, ServerErrorLeavesTheRowPendingWhileTheOthersAreWritten)
{
    ResetKraje();
    _RecordsetPtr rs = OpenRs(L"SELECT id, nazwa FROM wb_kraje ORDER BY id");
    rs->AddNew();
    Put(rs, L"id", 2L);  // taken
    Put(rs, L"nazwa", L"drugi raz");
    rs->Update();
    rs->AddNew();
    Put(rs, L"id", 5L);
    Put(rs, L"nazwa", L"Węgry");
    rs->Update();
    EXPECT_EQ(kIntegrityViolation, rs->raw_UpdateBatch(adAffectAll));
    EXPECT_EQ(2627, m_conn->GetErrors()->GetItem(0L)->GetNativeError());
    EXPECT_EQ(std::wstring(L"Węgry"), std::wstring(_bstr_t(Server(L"SELECT nazwa FROM wb_kraje WHERE id = 5"))));
    rs->PutFilter(_variant_t(static_cast<LONG>(adFilterPendingRecords)));
    ASSERT_EQ(1, rs->GetRecordCount());
    EXPECT_EQ(2L, static_cast<LONG>(Get(rs, L"id")));
    EXPECT_TRUE(rs->GetStatus() & adRecNew);
}

TEST_F(WriteBack, TriggerErrorsFailTheirRowsWhileTheOthersAreWritten)
{
    adotest::Exec(m_conn, L"CREATE TABLE wb_dok (dok_Id int NOT NULL PRIMARY KEY, dok_Opis varchar(20) NULL, "
                          L"dok_Zamkniety int NOT NULL DEFAULT (0))");
    adotest::Exec(m_conn, L"INSERT INTO wb_dok (dok_Id, dok_Opis, dok_Zamkniety) VALUES (1, 'a', 0), (2, 'b', 1)");
    adotest::Exec(m_conn, L"CREATE TRIGGER tr_wb_dok ON wb_dok AFTER UPDATE AS "
                          L"IF EXISTS (SELECT * FROM deleted WHERE dok_Zamkniety = 1) "
                          L"RAISERROR('<msg>Dokument jest zamknięty</msg>', 16, 1)");
    _RecordsetPtr rs = OpenRs(L"SELECT dok_Id, dok_Opis FROM wb_dok ORDER BY dok_Id");
    for (LONG id : {1L, 2L}) {
        Seek(rs, L"dok_Id", id);
        Put(rs, L"dok_Opis", L"zmiana");
        rs->Update();
    }
    EXPECT_TRUE(FAILED(rs->raw_UpdateBatch(adAffectAll)));
    ErrorPtr error = m_conn->GetErrors()->GetItem(0L);
    EXPECT_EQ(50000, error->GetNativeError());
    EXPECT_EQ(std::wstring(L"<msg>Dokument jest zamknięty</msg>"), std::wstring(error->GetDescription()));
    EXPECT_EQ(std::wstring(L"zmiana"), std::wstring(_bstr_t(Server(L"SELECT dok_Opis FROM wb_dok WHERE dok_Id = 1"))));
    EXPECT_EQ(std::wstring(L"b"), std::wstring(_bstr_t(Server(L"SELECT dok_Opis FROM wb_dok WHERE dok_Id = 2"))));
    Seek(rs, L"dok_Id", 2);
    EXPECT_TRUE(rs->GetStatus() & adRecModified);

    // A trigger that also rolls back fails only its own row, as each row's
    // statement would on its own; the batch's transaction is ended cleanly.
    adotest::Exec(m_conn, L"ALTER TRIGGER tr_wb_dok ON wb_dok AFTER UPDATE AS "
                          L"IF EXISTS (SELECT * FROM deleted WHERE dok_Zamkniety = 1) BEGIN "
                          L"RAISERROR('<msg>Dokument jest zamknięty</msg>', 16, 1) ROLLBACK TRANSACTION RETURN END");
    _RecordsetPtr again = OpenRs(L"SELECT dok_Id, dok_Opis FROM wb_dok ORDER BY dok_Id");
    for (LONG id : {1L, 2L}) {
        Seek(again, L"dok_Id", id);
        Put(again, L"dok_Opis", L"druga");
        again->Update();
    }
    EXPECT_TRUE(FAILED(again->raw_UpdateBatch(adAffectAll)));
    EXPECT_EQ(0L, static_cast<LONG>(adotest::Query(m_conn, L"SELECT @@TRANCOUNT")->GetFields()->GetItem(0L)->GetValue()));
    EXPECT_EQ(std::wstring(L"druga"), std::wstring(_bstr_t(Server(L"SELECT dok_Opis FROM wb_dok WHERE dok_Id = 1"))));
    EXPECT_EQ(std::wstring(L"b"), std::wstring(_bstr_t(Server(L"SELECT dok_Opis FROM wb_dok WHERE dok_Id = 2"))));
    again->PutFilter(_variant_t(static_cast<LONG>(adFilterPendingRecords)));
    ASSERT_EQ(1, again->GetRecordCount());
    EXPECT_EQ(2L, static_cast<LONG>(Get(again, L"dok_Id")));
}

TEST_F(WriteBack, CancelBatchRestoresTheRowsAndResyncReadsThemAgain)
{
    ResetKraje();
    _RecordsetPtr rs = OpenRs(L"SELECT id, nazwa, ile FROM wb_kraje ORDER BY id");
    Seek(rs, L"id", 1);
    Put(rs, L"nazwa", L"zmiana");
    Seek(rs, L"id", 2);
    rs->Delete(adAffectCurrent);
    rs->AddNew();
    Put(rs, L"id", 9L);
    rs->Update();
    EXPECT_EQ(3, rs->GetRecordCount());
    rs->CancelBatch(adAffectAll);
    EXPECT_EQ(3, rs->GetRecordCount());
    rs->PutFilter(_variant_t(static_cast<LONG>(adFilterPendingRecords)));
    EXPECT_EQ(0, rs->GetRecordCount());
    rs->PutFilter(_variant_t(static_cast<LONG>(adFilterNone)));
    Seek(rs, L"id", 1);
    EXPECT_EQ(std::wstring(L"Polska"), std::wstring(_bstr_t(Get(rs, L"nazwa"))));
    EXPECT_EQ(adRecUnmodified, rs->GetStatus());
    Seek(rs, L"id", 2);
    EXPECT_EQ(adRecUnmodified, rs->GetStatus());
    EXPECT_EQ(S_OK, rs->raw_UpdateBatch(adAffectAll));  // nothing left to write
    EXPECT_EQ(VT_EMPTY, Server(L"SELECT id FROM wb_kraje WHERE id = 9").vt);
    EXPECT_EQ(20L, static_cast<LONG>(Server(L"SELECT ile FROM wb_kraje WHERE id = 2")));

    // Another user's changes come in with Resync.
    adotest::Exec(m_other, L"UPDATE wb_kraje SET ile = 11 WHERE id = 1");
    adotest::Exec(m_other, L"UPDATE wb_kraje SET ile = 22 WHERE id = 2");
    Seek(rs, L"id", 2);
    Put(rs, L"nazwa", L"moja");
    rs->Update();
    rs->Resync(adAffectCurrent, adResyncUnderlyingValues);  // pending change kept
    EXPECT_EQ(std::wstring(L"moja"), std::wstring(_bstr_t(Get(rs, L"nazwa"))));
    EXPECT_EQ(20L, static_cast<LONG>(Get(rs, L"ile")));
    EXPECT_EQ(22L, static_cast<LONG>(rs->GetFields()->GetItem(L"ile")->GetUnderlyingValue()));
    rs->Resync(adAffectAll, adResyncAllValues);  // everything replaced
    EXPECT_EQ(std::wstring(L"Czechy"), std::wstring(_bstr_t(Get(rs, L"nazwa"))));
    EXPECT_EQ(22L, static_cast<LONG>(Get(rs, L"ile")));
    EXPECT_EQ(adRecUnmodified, rs->GetStatus());
    Seek(rs, L"id", 1);
    EXPECT_EQ(11L, static_cast<LONG>(Get(rs, L"ile")));
    EXPECT_EQ(11L, static_cast<LONG>(rs->GetFields()->GetItem(L"ile")->GetOriginalValue()));

    // A row gone from the server leaves the recordset with an error.
    adotest::Exec(m_other, L"DELETE FROM wb_kraje WHERE id = 3");
    Seek(rs, L"id", 3);
    EXPECT_TRUE(FAILED(rs->raw_Resync(adAffectCurrent, adResyncAllValues)));
    EXPECT_EQ(std::wstring(L"Key value for this row was changed or deleted at the data store. The local row is now deleted."),
              std::wstring(m_conn->GetErrors()->GetItem(0L)->GetDescription()));
    EXPECT_EQ(2, rs->GetRecordCount());
}

TEST_F(WriteBack, ResyncCommandReReadsAJoinedRowByTheUniqueTablesKey)
{
    adotest::Exec(m_other, L"INSERT INTO dok__Dokument (dok_Id, dok_NrPelny, dok_Waluta) VALUES (9, 'FS 9/2026', 'PLN')");
    adotest::Exec(m_other, L"INSERT INTO dok_Pozycja (ob_DokHanId, ob_Ilosc, ob_Opis) VALUES (9, 1, 'jedna')");
    _RecordsetPtr rs = OpenRs(L"SELECT p.ob_Id, p.ob_Ilosc, d.dok_Waluta FROM dok_Pozycja p "
                              L"JOIN dok__Dokument d ON d.dok_Id = p.ob_DokHanId WHERE d.dok_Id = 9");
    SetProperty(rs, L"Unique Table", L"dok_Pozycja");
    SetProperty(rs, L"Resync Command", L"SELECT p.ob_Id, p.ob_Ilosc, d.dok_Waluta FROM dok_Pozycja p "
                                       L"JOIN dok__Dokument d ON d.dok_Id = p.ob_DokHanId WHERE p.ob_Id = ?");
    adotest::Exec(m_other, L"UPDATE dok__Dokument SET dok_Waluta = 'EUR' WHERE dok_Id = 9");
    adotest::Exec(m_other, L"UPDATE dok_Pozycja SET ob_Ilosc = 6 WHERE ob_DokHanId = 9");
    rs->Resync(adAffectAll, adResyncAllValues);
    EXPECT_EQ(std::wstring(L"EUR"), std::wstring(_bstr_t(Get(rs, L"dok_Waluta"))));
    EXPECT_DOUBLE_EQ(6.0, static_cast<double>(Get(rs, L"ob_Ilosc")));
}

TEST_F(WriteBack, UpdateCriteriaDecideWhatCountsAsAConflict)
{
    enum Other { SameColumn, OtherColumn, Nothing };
    struct Case {
        LONG criteria;
        Other other;
        bool conflict;
    };
    const Case cases[] = {
        {0, SameColumn, false},  {0, OtherColumn, false}, {0, Nothing, false},  // adCriteriaKey
        {1, SameColumn, true},   {1, OtherColumn, true},  {1, Nothing, false},  // adCriteriaAllCols
        {2, SameColumn, true},   {2, OtherColumn, false}, {2, Nothing, false},  // adCriteriaUpdCols
        {3, SameColumn, true},   {3, OtherColumn, true},  {3, Nothing, false},  // adCriteriaTimeStamp
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "criteria " << c.criteria << ", other user " << c.other);
        ResetKraje();
        _RecordsetPtr rs = OpenRs(L"SELECT id, nazwa, ile FROM wb_kraje WHERE id = 1");
        SetProperty(rs, L"Update Criteria", c.criteria);
        Put(rs, L"nazwa", L"moja");
        rs->Update();
        if (c.other == SameColumn)
            adotest::Exec(m_other, L"UPDATE wb_kraje SET nazwa = 'cudza' WHERE id = 1");
        else if (c.other == OtherColumn)
            adotest::Exec(m_other, L"UPDATE wb_kraje SET ile = 99 WHERE id = 1");
        const HRESULT hr = rs->raw_UpdateBatch(adAffectAll);
        EXPECT_EQ(c.conflict ? kConcurrencyViolation : S_OK, hr);
        const std::wstring stored(_bstr_t(Server(L"SELECT nazwa FROM wb_kraje WHERE id = 1")));
        EXPECT_EQ(c.conflict ? (c.other == SameColumn ? L"cudza" : L"Polska") : L"moja", stored);
    }
}

TEST_F(WriteBack, DisconnectedChangesAreWrittenThroughTheConnectionSetAtUpdateBatch)
{
    ResetKraje();
    _RecordsetPtr rs = OpenRs(L"SELECT id, nazwa FROM wb_kraje ORDER BY id");
    rs->PutRefActiveConnection(nullptr);
    Seek(rs, L"id", 2);
    Put(rs, L"nazwa", L"offline");
    rs->Update();
    rs->AddNew();
    Put(rs, L"id", 6L);
    Put(rs, L"nazwa", L"Austria");
    rs->Update();
    // Without a connection there is nothing to write to.
    EXPECT_EQ(static_cast<HRESULT>(0x800A0000 | adErrInvalidConnection), rs->raw_UpdateBatch(adAffectAll));
    rs->PutRefActiveConnection(m_other);
    ASSERT_EQ(S_OK, rs->raw_UpdateBatch(adAffectAll));
    EXPECT_EQ(std::wstring(L"offline"), std::wstring(_bstr_t(Server(L"SELECT nazwa FROM wb_kraje WHERE id = 2"))));
    EXPECT_EQ(std::wstring(L"Austria"), std::wstring(_bstr_t(Server(L"SELECT nazwa FROM wb_kraje WHERE id = 6"))));
}

TEST_F(WriteBack, AffectGroupWritesTheFilteredRowsAndImmediateConflictsKeepTheEdit)
{
    ResetKraje();
    _RecordsetPtr rs = OpenRs(L"SELECT id, nazwa, ile FROM wb_kraje ORDER BY id");
    for (LONG id : {1L, 2L}) {
        Seek(rs, L"id", id);
        Put(rs, L"ile", id * 100);
        rs->Update();
    }
    rs->PutFilter(L"id = 2");
    ASSERT_EQ(S_OK, rs->raw_UpdateBatch(adAffectGroup));
    EXPECT_EQ(10L, static_cast<LONG>(Server(L"SELECT ile FROM wb_kraje WHERE id = 1")));
    EXPECT_EQ(200L, static_cast<LONG>(Server(L"SELECT ile FROM wb_kraje WHERE id = 2")));
    rs->PutFilter(_variant_t(static_cast<LONG>(adFilterAffectedRecords)));
    EXPECT_EQ(1, rs->GetRecordCount());
    rs->PutFilter(_variant_t(static_cast<LONG>(adFilterPendingRecords)));
    ASSERT_EQ(1, rs->GetRecordCount());
    EXPECT_EQ(1L, static_cast<LONG>(Get(rs, L"id")));

    _RecordsetPtr immediate = OpenRs(L"SELECT id, ile FROM wb_kraje WHERE id = 3", adLockOptimistic);
    adotest::Exec(m_other, L"UPDATE wb_kraje SET ile = 31 WHERE id = 3");
    Put(immediate, L"ile", 300L);
    EXPECT_EQ(kConcurrencyViolation, immediate->raw_Update(_variant_t(), _variant_t()));
    EXPECT_EQ(adEditInProgress, immediate->GetEditMode());
    EXPECT_EQ(31L, static_cast<LONG>(Server(L"SELECT ile FROM wb_kraje WHERE id = 3")));
    immediate->CancelUpdate();
    EXPECT_EQ(30L, static_cast<LONG>(Get(immediate, L"ile")));
    immediate->Resync(adAffectCurrent, adResyncAllValues);
    EXPECT_EQ(31L, static_cast<LONG>(Get(immediate, L"ile")));
    Put(immediate, L"ile", 300L);
    immediate->Update();
    EXPECT_EQ(300L, static_cast<LONG>(Server(L"SELECT ile FROM wb_kraje WHERE id = 3")));
}

TEST_F(WriteBack, BatchRespectsTheProgramsOwnTransaction)
{
    ResetKraje();
    _RecordsetPtr rs = OpenRs(L"SELECT id, nazwa FROM wb_kraje WHERE id = 1");
    m_conn->BeginTrans();
    Put(rs, L"nazwa", L"w transakcji");
    rs->Update();
    ASSERT_EQ(S_OK, rs->raw_UpdateBatch(adAffectAll));
    m_conn->RollbackTrans();
    EXPECT_EQ(std::wstring(L"Polska"), std::wstring(_bstr_t(Server(L"SELECT nazwa FROM wb_kraje WHERE id = 1"))));
}

} // namespace
