// Writing client recordsets back to the server: UpdateBatch of new, changed
// and deleted rows, immediate Update and Delete, IDENTITY values and server
// defaults read back, "Unique Table" on a join, conflicts with another user's
// change, server errors, CancelBatch, Resync and the "Update Criteria" cases.
#include <gtest/gtest.h>

#include <chrono>
#include <initializer_list>
#include <string>
#include <thread>
#include <utility>

#include "platform/ado/Ado.h"
#include "support/AdoTestDatabase.h"
#include "support/ClientRecordset.h"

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
        adotest::Exec(conn, L"CREATE TABLE wb_wpis (id int IDENTITY(1,1) NOT NULL PRIMARY KEY, opis varchar(40) NULL, "
                            L"ile int NOT NULL DEFAULT (5))");
        adotest::Exec(conn, L"CREATE TRIGGER tr_wb_wpis ON wb_wpis AFTER INSERT AS "
                            L"UPDATE wb_wpis SET opis = opis + ' (sprawdzony)' WHERE id IN (SELECT id FROM inserted)");
    }

    // A client static recordset on m_conn (or the connection given).
    _RecordsetPtr OpenRs(const std::wstring& sql, LockTypeEnum lock = adLockBatchOptimistic,
                         const _ConnectionPtr& on = nullptr)
    {
        _RecordsetPtr rs;
        EXPECT_EQ(S_OK, rs.CreateInstance(__uuidof(Recordset)));
        rs->PutCursorLocation(adUseClient);
        const _ConnectionPtr& conn = on ? on : m_conn;
        rs->Open(sql.c_str(), _variant_t(static_cast<IDispatch*>(conn.GetInterfacePtr())), adOpenStatic, lock,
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

    // Text of the value read on the other connection.
    std::wstring ServerText(const std::wstring& sql) { return adotest::W(Server(sql)); }

    static void Put(const _RecordsetPtr& rs, const wchar_t* field, const _variant_t& value)
    {
        rs->GetFields()->GetItem(field)->PutValue(value);
    }
    static _variant_t Get(const _RecordsetPtr& rs, const wchar_t* field)
    {
        return rs->GetFields()->GetItem(field)->GetValue();
    }
    static std::wstring Text(const _RecordsetPtr& rs, const wchar_t* field) { return adotest::W(Get(rs, field)); }
    // The record whose integer field `key` holds `id` gets the value, saved with Update.
    static void Change(const _RecordsetPtr& rs, const wchar_t* key, LONG id, const wchar_t* field,
                       const _variant_t& value)
    {
        Seek(rs, key, id);
        Put(rs, field, value);
        rs->Update();
    }
    // A record added with the values given by field, saved with Update.
    static void Add(const _RecordsetPtr& rs, std::initializer_list<std::pair<const wchar_t*, _variant_t>> values)
    {
        rs->AddNew();
        for (const auto& [field, value] : values)
            Put(rs, field, value);
        rs->Update();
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
    EXPECT_EQ(L"Faktura VAT 1/2026 — Łódź", Text(back, L"tavs_NazwaObiektu"));
    EXPECT_EQ(VT_NULL, Get(back, L"tavs_IdUzytkownika").vt);
    EXPECT_EQ(VT_NULL, Get(back, L"tavs_Stanowisko").vt);
    EXPECT_EQ(xml, Text(back, L"tavs_ObiektXml"));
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
    Add(rs, {{L"ob_DokHanId", 7L}, {L"ob_Opis", L"trzecia"}, {L"dok_NrPelny", L"ignored"}});
    ASSERT_EQ(S_OK, rs->raw_UpdateBatch(adAffectAll));

    const LONG added = static_cast<LONG>(Get(rs, L"ob_Id"));
    EXPECT_GT(added, second);
    EXPECT_DOUBLE_EQ(1.0, static_cast<double>(Get(rs, L"ob_Ilosc")));  // the column's default came back
    EXPECT_EQ(L"PLN", ServerText(L"SELECT dok_Waluta FROM dok__Dokument WHERE dok_Id = 7"));
    EXPECT_EQ(L"FS 7/2026", ServerText(L"SELECT dok_NrPelny FROM dok__Dokument WHERE dok_Id = 7"));
    EXPECT_DOUBLE_EQ(3.5, static_cast<double>(Server(L"SELECT ob_Ilosc FROM dok_Pozycja WHERE ob_Id = " +
                                                      std::to_wstring(first))));
    EXPECT_EQ(VT_EMPTY, Server(L"SELECT ob_Id FROM dok_Pozycja WHERE ob_Id = " + std::to_wstring(second)).vt);
    EXPECT_EQ(L"trzecia", ServerText(L"SELECT ob_Opis FROM dok_Pozycja WHERE ob_Id = " + std::to_wstring(added)));

    // Without "Unique Table" a changed header column goes to its own table
    // (whose key the recordset must hold), but a row of the join is not
    // deleted from both tables.
    _RecordsetPtr keyless = OpenRs(sql);
    keyless->MoveFirst();
    Put(keyless, L"dok_Waluta", L"USD");
    keyless->Update();
    EXPECT_TRUE(FAILED(keyless->raw_UpdateBatch(adAffectAll)));
    EXPECT_EQ(L"Insufficient key column information for updating or refreshing.",
              std::wstring(m_conn->GetErrors()->GetItem(0L)->GetDescription()));
    _RecordsetPtr plain = OpenRs(L"SELECT p.ob_Id, p.ob_Ilosc, d.dok_Id, d.dok_Waluta FROM dok_Pozycja p "
                                 L"JOIN dok__Dokument d ON d.dok_Id = p.ob_DokHanId WHERE d.dok_Id = 7");
    plain->MoveFirst();
    Put(plain, L"dok_Waluta", L"USD");
    plain->Update();
    ASSERT_EQ(S_OK, plain->raw_UpdateBatch(adAffectAll));
    EXPECT_EQ(L"USD", ServerText(L"SELECT dok_Waluta FROM dok__Dokument WHERE dok_Id = 7"));
    plain->Delete(adAffectCurrent);
    EXPECT_TRUE(FAILED(plain->raw_UpdateBatch(adAffectAll)));
    EXPECT_EQ(7L, static_cast<LONG>(Server(L"SELECT dok_Id FROM dok__Dokument WHERE dok_Id = 7")));
    plain->CancelBatch(adAffectAll);
}

TEST_F(WriteBack, AnotherUsersChangeIsAConflictAndTheRestOfTheBatchIsWritten)
{
    ResetKraje();
    _RecordsetPtr rs = OpenRs(L"SELECT id, nazwa, ile FROM wb_kraje ORDER BY id");
    Change(rs, L"id", 1, L"nazwa", L"Rzeczpospolita");
    Change(rs, L"id", 2, L"nazwa", L"Czechia");
    Change(rs, L"id", 3, L"ile", 33L);
    // Meanwhile another user changes row 1 and deletes row 3.
    adotest::Exec(m_other, L"UPDATE wb_kraje SET nazwa = 'Polonia' WHERE id = 1");
    adotest::Exec(m_other, L"DELETE FROM wb_kraje WHERE id = 3");

    EXPECT_EQ(kConcurrencyViolation, rs->raw_UpdateBatch(adAffectAll));
    ErrorsPtr errors = m_conn->GetErrors();
    ASSERT_EQ(2, errors->GetCount());
    EXPECT_EQ(L"Row cannot be located for updating. Some values may have been changed since it was last read.",
              std::wstring(errors->GetItem(0L)->GetDescription()));
    // The other user's value survives; the row without a conflict is written.
    EXPECT_EQ(L"Polonia", ServerText(L"SELECT nazwa FROM wb_kraje WHERE id = 1"));
    EXPECT_EQ(L"Czechia", ServerText(L"SELECT nazwa FROM wb_kraje WHERE id = 2"));

    rs->PutFilter(_variant_t(static_cast<LONG>(adFilterConflictingRecords)));
    ASSERT_EQ(2, rs->GetRecordCount());
    Seek(rs, L"id", 1);
    EXPECT_EQ(adRecModified | adRecConcurrencyViolation, rs->GetStatus());
    EXPECT_EQ(L"Rzeczpospolita", Text(rs, L"nazwa"));
    EXPECT_EQ(L"Polska", adotest::W(rs->GetFields()->GetItem(L"nazwa")->GetOriginalValue()));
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
    EXPECT_EQ(L"Polonia", ServerText(L"SELECT nazwa FROM wb_kraje WHERE id = 1"));
    rs->PutFilter(_variant_t(static_cast<LONG>(adFilterConflictingRecords)));
    rs->Resync(adAffectGroup, adResyncUnderlyingValues);
    rs->MoveFirst();
    EXPECT_EQ(1L, static_cast<LONG>(Get(rs, L"id")));
    EXPECT_EQ(L"Rzeczpospolita", Text(rs, L"nazwa"));
    EXPECT_EQ(L"Polonia", adotest::W(rs->GetFields()->GetItem(L"nazwa")->GetUnderlyingValue()));
    ASSERT_EQ(S_OK, rs->raw_UpdateBatch(adAffectAll));
    EXPECT_EQ(L"Rzeczpospolita", ServerText(L"SELECT nazwa FROM wb_kraje WHERE id = 1"));
}

TEST_F(WriteBack, ImmediateModeWritesAtUpdateAndReadsTheIdentityBack)
{
    adotest::Exec(m_other, L"INSERT INTO dok__Dokument (dok_Id, dok_NrPelny, dok_Waluta) VALUES (8, 'FS 8/2026', 'PLN')");
    _RecordsetPtr rs = OpenRs(L"SELECT * FROM dok_Pozycja WHERE 1 = 0", adLockOptimistic);
    Add(rs, {{L"ob_DokHanId", 8L}, {L"ob_Ilosc", 4L}, {L"ob_Cena", 12.34}});
    const LONG id = static_cast<LONG>(Get(rs, L"ob_Id"));
    EXPECT_GT(id, 0);
    EXPECT_EQ(adRecUnmodified, rs->GetStatus());
    const std::wstring where = L" FROM dok_Pozycja WHERE ob_Id = " + std::to_wstring(id);
    EXPECT_EQ(8L, static_cast<LONG>(Server(L"SELECT ob_DokHanId" + where)));
    EXPECT_EQ(VT_CY, Server(L"SELECT ob_Cena" + where).vt);

    Put(rs, L"ob_Opis", L"zmieniona");
    rs->Update();
    EXPECT_EQ(L"zmieniona", ServerText(L"SELECT ob_Opis" + where));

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
    EXPECT_EQ(L"duplikat", ServerText(L"SELECT nazwa FROM wb_kraje WHERE id = 4"));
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
    EXPECT_EQ(L"Słowenia", ServerText(L"SELECT nazwa FROM wb_kraje WHERE id = 3"));
    Add(rs, {{L"id", 7L}});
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
    Add(rs, {{L"id", 5L}, {L"nazwa", L"Węgry"}});
    EXPECT_EQ(kIntegrityViolation, rs->raw_UpdateBatch(adAffectAll));
    EXPECT_EQ(2627, m_conn->GetErrors()->GetItem(0L)->GetNativeError());
    EXPECT_EQ(L"Węgry", ServerText(L"SELECT nazwa FROM wb_kraje WHERE id = 5"));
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
        Change(rs, L"dok_Id", id, L"dok_Opis", L"zmiana");
    }
    EXPECT_TRUE(FAILED(rs->raw_UpdateBatch(adAffectAll)));
    ErrorPtr error = m_conn->GetErrors()->GetItem(0L);
    EXPECT_EQ(50000, error->GetNativeError());
    EXPECT_EQ(L"<msg>Dokument jest zamknięty</msg>", std::wstring(error->GetDescription()));
    EXPECT_EQ(L"zmiana", ServerText(L"SELECT dok_Opis FROM wb_dok WHERE dok_Id = 1"));
    EXPECT_EQ(L"b", ServerText(L"SELECT dok_Opis FROM wb_dok WHERE dok_Id = 2"));
    Seek(rs, L"dok_Id", 2);
    EXPECT_TRUE(rs->GetStatus() & adRecModified);

    // A trigger that also rolls back fails only its own row, as each row's
    // statement would on its own; the batch's transaction is ended cleanly.
    adotest::Exec(m_conn, L"ALTER TRIGGER tr_wb_dok ON wb_dok AFTER UPDATE AS "
                          L"IF EXISTS (SELECT * FROM deleted WHERE dok_Zamkniety = 1) BEGIN "
                          L"RAISERROR('<msg>Dokument jest zamknięty</msg>', 16, 1) ROLLBACK TRANSACTION RETURN END");
    _RecordsetPtr again = OpenRs(L"SELECT dok_Id, dok_Opis FROM wb_dok ORDER BY dok_Id");
    for (LONG id : {1L, 2L}) {
        Change(again, L"dok_Id", id, L"dok_Opis", L"druga");
    }
    EXPECT_TRUE(FAILED(again->raw_UpdateBatch(adAffectAll)));
    EXPECT_EQ(0L, static_cast<LONG>(adotest::Query(m_conn, L"SELECT @@TRANCOUNT")->GetFields()->GetItem(0L)->GetValue()));
    EXPECT_EQ(L"druga", ServerText(L"SELECT dok_Opis FROM wb_dok WHERE dok_Id = 1"));
    EXPECT_EQ(L"b", ServerText(L"SELECT dok_Opis FROM wb_dok WHERE dok_Id = 2"));
    again->PutFilter(_variant_t(static_cast<LONG>(adFilterPendingRecords)));
    ASSERT_EQ(1, again->GetRecordCount());
    EXPECT_EQ(2L, static_cast<LONG>(Get(again, L"dok_Id")));
}

TEST_F(WriteBack, CancelBatchRestoresTheRowsAndResyncReadsThemAgain)
{
    ResetKraje();
    _RecordsetPtr rs = OpenRs(L"SELECT id, nazwa, ile FROM wb_kraje ORDER BY id");
    Change(rs, L"id", 1, L"nazwa", L"zmiana");
    Seek(rs, L"id", 2);
    rs->Delete(adAffectCurrent);
    Add(rs, {{L"id", 9L}});
    EXPECT_EQ(3, rs->GetRecordCount());
    rs->CancelBatch(adAffectAll);
    EXPECT_EQ(3, rs->GetRecordCount());
    rs->PutFilter(_variant_t(static_cast<LONG>(adFilterPendingRecords)));
    EXPECT_EQ(0, rs->GetRecordCount());
    rs->PutFilter(_variant_t(static_cast<LONG>(adFilterNone)));
    Seek(rs, L"id", 1);
    EXPECT_EQ(L"Polska", Text(rs, L"nazwa"));
    EXPECT_EQ(adRecUnmodified, rs->GetStatus());
    Seek(rs, L"id", 2);
    EXPECT_EQ(adRecUnmodified, rs->GetStatus());
    EXPECT_EQ(S_OK, rs->raw_UpdateBatch(adAffectAll));  // nothing left to write
    EXPECT_EQ(VT_EMPTY, Server(L"SELECT id FROM wb_kraje WHERE id = 9").vt);
    EXPECT_EQ(20L, static_cast<LONG>(Server(L"SELECT ile FROM wb_kraje WHERE id = 2")));

    // Another user's changes come in with Resync.
    adotest::Exec(m_other, L"UPDATE wb_kraje SET ile = 11 WHERE id = 1");
    adotest::Exec(m_other, L"UPDATE wb_kraje SET ile = 22 WHERE id = 2");
    Change(rs, L"id", 2, L"nazwa", L"moja");
    rs->Resync(adAffectCurrent, adResyncUnderlyingValues);  // pending change kept
    EXPECT_EQ(L"moja", Text(rs, L"nazwa"));
    EXPECT_EQ(20L, static_cast<LONG>(Get(rs, L"ile")));
    EXPECT_EQ(22L, static_cast<LONG>(rs->GetFields()->GetItem(L"ile")->GetUnderlyingValue()));
    rs->Resync(adAffectAll, adResyncAllValues);  // everything replaced
    EXPECT_EQ(L"Czechy", Text(rs, L"nazwa"));
    EXPECT_EQ(22L, static_cast<LONG>(Get(rs, L"ile")));
    EXPECT_EQ(adRecUnmodified, rs->GetStatus());
    Seek(rs, L"id", 1);
    EXPECT_EQ(11L, static_cast<LONG>(Get(rs, L"ile")));
    EXPECT_EQ(11L, static_cast<LONG>(rs->GetFields()->GetItem(L"ile")->GetOriginalValue()));

    // A row gone from the server leaves the recordset with an error.
    adotest::Exec(m_other, L"DELETE FROM wb_kraje WHERE id = 3");
    Seek(rs, L"id", 3);
    EXPECT_TRUE(FAILED(rs->raw_Resync(adAffectCurrent, adResyncAllValues)));
    EXPECT_EQ(L"Key value for this row was changed or deleted at the data store. The local row is now deleted.",
              std::wstring(m_conn->GetErrors()->GetItem(0L)->GetDescription()));
    EXPECT_EQ(2, rs->GetRecordCount());
}

TEST_F(WriteBack, RowsCancelBatchBringsBackTakeTheirPlacesInEveryClone)
{
    ResetKraje();
    _RecordsetPtr rs = OpenRs(L"SELECT id, nazwa, ile FROM wb_kraje ORDER BY id");
    _RecordsetPtr clone = rs->Clone(adLockUnspecified);
    clone->PutSort(L"nazwa");  // Czechy, Polska, Słowacja
    Seek(rs, L"id", 1);
    const _variant_t one = rs->GetBookmark();
    Seek(clone, L"id", 3);
    rs->Delete(adAffectCurrent);
    Seek(rs, L"id", 2);
    rs->Delete(adAffectCurrent);
    EXPECT_EQ(1, clone->GetRecordCount());
    EXPECT_EQ(3L, static_cast<LONG>(Get(clone, L"id")));

    rs->CancelBatch(adAffectAll);
    // The clone, which did not cancel anything itself, shows them again in
    // its sort order and stays on its record; bookmarks name the same rows.
    EXPECT_EQ(3L, static_cast<LONG>(Get(clone, L"id")));
    EXPECT_EQ(3, static_cast<int>(clone->GetAbsolutePosition()));
    clone->PutBookmark(one);
    EXPECT_EQ(1L, static_cast<LONG>(Get(clone, L"id")));
    EXPECT_EQ((std::vector<LONG>{2, 1, 3}), adotest::Ids(clone));
    // The recordset's own deleted current record is back and current again.
    EXPECT_EQ(2L, static_cast<LONG>(Get(rs, L"id")));
    EXPECT_EQ(adRecUnmodified, rs->GetStatus());
    EXPECT_EQ((std::vector<LONG>{1, 2, 3}), adotest::Ids(rs));
}

TEST_F(WriteBack, UpdateResyncDecidesWhatANewRowReadsBack)
{
    // adResyncAutoIncrement (the default) takes what the INSERT's OUTPUT
    // gives: the IDENTITY and the defaults, before the trigger ran;
    // adResyncInserts reads the row again by its key, which only an IDENTITY
    // read back makes known.
    struct Case {
        LONG resync;
        bool numbered;
        const wchar_t* opis;
    };
    const Case cases[] = {
        {0, false, L"nowy"}, {1, true, L"nowy"}, {8, false, L"nowy"}, {9, true, L"nowy (sprawdzony)"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Update Resync " << c.resync);
        adotest::Exec(m_other, L"DELETE FROM wb_wpis");
        _RecordsetPtr rs = OpenRs(L"SELECT id, opis, ile FROM wb_wpis");
        if (c.resync != 1)
            SetProperty(rs, L"Update Resync", c.resync);
        Add(rs, {{L"opis", L"nowy"}});
        ASSERT_EQ(S_OK, rs->raw_UpdateBatch(adAffectAll));
        EXPECT_EQ(adRecUnmodified, rs->GetStatus());
        EXPECT_EQ(std::wstring(c.opis), Text(rs, L"opis"));
        const _variant_t id = Get(rs, L"id");
        if (c.numbered) {
            EXPECT_EQ(static_cast<LONG>(Server(L"SELECT id FROM wb_wpis")), static_cast<LONG>(id));
            EXPECT_EQ(5L, static_cast<LONG>(Get(rs, L"ile")));
        } else {
            EXPECT_EQ(VT_NULL, id.vt);
            EXPECT_EQ(VT_NULL, Get(rs, L"ile").vt);
        }
        EXPECT_EQ(L"nowy (sprawdzony)", ServerText(L"SELECT opis FROM wb_wpis"));
    }
}

TEST_F(WriteBack, UpdateResyncReadsUpdatedAndConflictingRowsAgain)
{
    // Another user changes a column this recordset left alone in row 1 (no
    // conflict) and the very column it changed in row 2 (a conflict).
    struct Case {
        LONG resync;
        LONG ile;                // row 1's other column after the batch
        const wchar_t* underlying;  // row 2's underlying value after the batch
        bool secondWrites;       // a second UpdateBatch overwrites the other user's value
    };
    const Case cases[] = {{1, 10, L"Czechy", false},
                          {1 | 4, 99, L"Czechy", false},
                          {1 | 2, 10, L"cudza", true},
                          {15, 99, L"cudza", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Update Resync " << c.resync);
        ResetKraje();
        _RecordsetPtr rs = OpenRs(L"SELECT id, nazwa, ile FROM wb_kraje ORDER BY id");
        SetProperty(rs, L"Update Resync", c.resync);
        Change(rs, L"id", 1, L"nazwa", L"moja");
        Change(rs, L"id", 2, L"nazwa", L"moja 2");
        adotest::Exec(m_other, L"UPDATE wb_kraje SET ile = 99 WHERE id = 1");
        adotest::Exec(m_other, L"UPDATE wb_kraje SET nazwa = 'cudza' WHERE id = 2");
        EXPECT_EQ(kConcurrencyViolation, rs->raw_UpdateBatch(adAffectAll));
        Seek(rs, L"id", 1);
        EXPECT_EQ(adRecUnmodified, rs->GetStatus());
        EXPECT_EQ(L"moja", Text(rs, L"nazwa"));
        EXPECT_EQ(c.ile, static_cast<LONG>(Get(rs, L"ile")));
        Seek(rs, L"id", 2);
        EXPECT_TRUE(rs->GetStatus() & adRecConcurrencyViolation);
        EXPECT_EQ(L"moja 2", Text(rs, L"nazwa"));
        EXPECT_EQ(std::wstring(c.underlying),
                  adotest::W(rs->GetFields()->GetItem(L"nazwa")->GetUnderlyingValue()));
        EXPECT_EQ(c.secondWrites ? S_OK : kConcurrencyViolation, rs->raw_UpdateBatch(adAffectAll));
        EXPECT_EQ(std::wstring(c.secondWrites ? L"moja 2" : L"cudza"),
                  ServerText(L"SELECT nazwa FROM wb_kraje WHERE id = 2"));
    }
}

TEST_F(WriteBack, LostTransactionAppliesNothingAndKeepsTheRowsForTheNextAttempt)
{
    // The batch's UPDATE of row 2 waits for a lock another session holds;
    // then that session waits for row 1, which the batch has written (a
    // deadlock whose victim is the batch, which waited first), or ends the
    // batch's server process (a dropped connection).
    enum class Loss { Deadlock, Dropped };
    for (Loss loss : {Loss::Deadlock, Loss::Dropped}) {
        SCOPED_TRACE(loss == Loss::Deadlock ? "deadlock" : "dropped connection");
        ResetKraje();
        _ConnectionPtr conn = adotest::Open();
        const LONG pid = adotest::Query(conn, L"SELECT @@SPID")->GetFields()->GetItem(0L)->GetValue();
        const std::string spid = std::to_string(pid);
        _RecordsetPtr rs = OpenRs(L"SELECT id, nazwa, ile FROM wb_kraje ORDER BY id", adLockBatchOptimistic, conn);
        Change(rs, L"id", 1, L"nazwa", L"Polonia");
        Change(rs, L"id", 2, L"nazwa", L"Czechia");
        Add(rs, {{L"id", 7L}, {L"nazwa", L"Litwa"}});

        adotest::AdminSession holder;
        holder.Exec("BEGIN; UPDATE wb_kraje SET ile = 21 WHERE id = 2");
        std::thread other([&] {
            adotest::AdminSession watch;
            while (watch.Exec("SELECT count(*) FROM pg_stat_activity WHERE pid = " + spid +
                              " AND wait_event_type = 'Lock'") == "0")
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (loss == Loss::Deadlock)
                holder.Exec("UPDATE wb_kraje SET ile = 11 WHERE id = 1");
            else
                watch.Exec("SELECT pg_terminate_backend(" + spid + ")");
        });
        const HRESULT hr = rs->raw_UpdateBatch(adAffectAll);
        other.join();
        holder.Exec("ROLLBACK");

        EXPECT_TRUE(FAILED(hr));
        ASSERT_GE(conn->GetErrors()->GetCount(), 1);
        EXPECT_EQ(loss == Loss::Deadlock ? 1205 : 10054, conn->GetErrors()->GetItem(0L)->GetNativeError());
        // Row 1's UPDATE went with the transaction; nothing is on the server.
        EXPECT_EQ(L"Polska", ServerText(L"SELECT nazwa FROM wb_kraje WHERE id = 1"));
        EXPECT_EQ(VT_EMPTY, Server(L"SELECT id FROM wb_kraje WHERE id = 7").vt);
        // Every row keeps its change, pending.
        rs->PutFilter(_variant_t(static_cast<LONG>(adFilterPendingRecords)));
        EXPECT_EQ(3, rs->GetRecordCount());
        rs->PutFilter(_variant_t(static_cast<LONG>(adFilterNone)));
        Seek(rs, L"id", 1);
        EXPECT_TRUE(rs->GetStatus() & adRecModified);
        EXPECT_EQ(L"Polonia", Text(rs, L"nazwa"));
        EXPECT_EQ(L"Polska", adotest::W(rs->GetFields()->GetItem(L"nazwa")->GetOriginalValue()));

        // A dropped connection closed itself; the next attempt goes through a new one.
        if (loss == Loss::Dropped) {
            EXPECT_EQ(adStateClosed, conn->GetState());
            rs->PutRefActiveConnection(adotest::Open());
        }
        ASSERT_EQ(S_OK, rs->raw_UpdateBatch(adAffectAll));
        EXPECT_EQ(L"Polonia", ServerText(L"SELECT nazwa FROM wb_kraje WHERE id = 1"));
        EXPECT_EQ(L"Czechia", ServerText(L"SELECT nazwa FROM wb_kraje WHERE id = 2"));
        EXPECT_EQ(L"Litwa", ServerText(L"SELECT nazwa FROM wb_kraje WHERE id = 7"));
    }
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
    EXPECT_EQ(L"EUR", Text(rs, L"dok_Waluta"));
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
    Change(rs, L"id", 2, L"nazwa", L"offline");
    Add(rs, {{L"id", 6L}, {L"nazwa", L"Austria"}});
    // Without a connection there is nothing to write to.
    EXPECT_EQ(static_cast<HRESULT>(0x800A0000 | adErrInvalidConnection), rs->raw_UpdateBatch(adAffectAll));
    rs->PutRefActiveConnection(m_other);
    ASSERT_EQ(S_OK, rs->raw_UpdateBatch(adAffectAll));
    EXPECT_EQ(L"offline", ServerText(L"SELECT nazwa FROM wb_kraje WHERE id = 2"));
    EXPECT_EQ(L"Austria", ServerText(L"SELECT nazwa FROM wb_kraje WHERE id = 6"));
}

TEST_F(WriteBack, AffectGroupWritesTheFilteredRowsAndImmediateConflictsKeepTheEdit)
{
    ResetKraje();
    _RecordsetPtr rs = OpenRs(L"SELECT id, nazwa, ile FROM wb_kraje ORDER BY id");
    for (LONG id : {1L, 2L}) {
        Change(rs, L"id", id, L"ile", id * 100);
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
    EXPECT_EQ(L"Polska", ServerText(L"SELECT nazwa FROM wb_kraje WHERE id = 1"));
}

// An IDENTITY value cannot be changed (SQL Server refuses the UPDATE). The
// row is refused rather than reported written while the server keeps the
// old value, which would leave the recordset's row naming another one.
TEST_F(WriteBack, ChangedIdentityValueIsRefused)
{
    adotest::Exec(m_other, L"INSERT INTO dok_Pozycja (ob_DokHanId, ob_Opis) VALUES (900, 'a'), (900, 'b')");
    _RecordsetPtr rs = OpenRs(L"SELECT ob_Id, ob_Opis FROM dok_Pozycja WHERE ob_DokHanId = 900 ORDER BY ob_Id");
    rs->MoveLast();
    const LONG second = static_cast<LONG>(Get(rs, L"ob_Id"));
    rs->MoveFirst();
    const LONG first = static_cast<LONG>(Get(rs, L"ob_Id"));
    Put(rs, L"ob_Id", second + 100);
    Put(rs, L"ob_Opis", L"zmieniona");
    rs->Update();
    EXPECT_TRUE(FAILED(rs->raw_UpdateBatch(adAffectAll)));
    EXPECT_EQ(std::wstring(L"Cannot update identity column 'ob_Id'."),
              std::wstring(m_conn->GetErrors()->GetItem(0L)->GetDescription()));
    EXPECT_EQ(adRecModified, rs->GetStatus() & adRecModified);
    EXPECT_EQ(std::wstring(L"a"), std::wstring(_bstr_t(Server(L"SELECT ob_Opis FROM dok_Pozycja WHERE ob_Id = " +
                                                             std::to_wstring(first)))));
    rs->CancelBatch(adAffectAll);
    EXPECT_EQ(first, static_cast<LONG>(Get(rs, L"ob_Id")));
}

// A recordset holding only part of a composite primary key cannot tell its
// row from the others sharing that part: an UPDATE or DELETE by it would
// reach them all. Such rows are refused and the server keeps every row.
TEST_F(WriteBack, PartOfACompositeKeyIsNotEnoughToWriteARow)
{
    adotest::Exec(m_other, L"CREATE TABLE wb_para (a int NOT NULL, b int NOT NULL, v varchar(10) NULL, "
                           L"PRIMARY KEY (a, b))");
    adotest::Exec(m_other, L"INSERT INTO wb_para (a, b, v) VALUES (1, 1, 'x'), (1, 2, 'x'), (2, 1, 'y')");
    const auto count = [&](const wchar_t* where) {
        return static_cast<LONG>(Server(std::wstring(L"SELECT count(*) FROM wb_para WHERE ") + where));
    };
    for (LockTypeEnum lock : {adLockBatchOptimistic, adLockOptimistic}) {
        SCOPED_TRACE(lock);
        _RecordsetPtr rs = OpenRs(L"SELECT a, v FROM wb_para WHERE b = 1 ORDER BY a", lock);
        Put(rs, L"v", L"z");
        HRESULT hr = rs->raw_Update(_variant_t(), _variant_t());
        if (SUCCEEDED(hr))
            hr = rs->raw_UpdateBatch(adAffectAll);
        EXPECT_TRUE(FAILED(hr));
        EXPECT_EQ(L"Insufficient key column information for updating or refreshing.",
                  std::wstring(m_conn->GetErrors()->GetItem(0L)->GetDescription()));
        EXPECT_EQ(2, count(L"a = 1 AND v = 'x'"));
        rs->CancelUpdate();
        rs->CancelBatch(adAffectAll);

        rs->MoveFirst();
        hr = rs->raw_Delete(adAffectCurrent);
        if (SUCCEEDED(hr))
            hr = rs->raw_UpdateBatch(adAffectAll);
        EXPECT_TRUE(FAILED(hr));
        EXPECT_EQ(3, count(L"1 = 1"));
        rs->CancelBatch(adAffectAll);
    }
}

} // namespace
