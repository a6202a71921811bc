// Fabricated recordsets: Fields.Append with every type the system uses and
// the attributes it asks for, Open without a connection, AddNew (also with
// field and value lists), Update, CancelUpdate, Delete, EditMode, record
// Status and the Value/OriginalValue/UnderlyingValue of fields, with NULLs;
// immediate updates (committed locally) against batch mode (changes pending).
#include <gtest/gtest.h>

#include <functional>

#include "support/ClientRecordset.h"

namespace {

using adotest::AdoErr;
using adotest::Bytes;
using adotest::ErrorOf;
using adotest::Id;
using adotest::Ids;
using adotest::kNullable;
using adotest::Null;

constexpr HRESULT kErrorsOccurred = static_cast<HRESULT>(0x80040E21);

TEST(AdoFabricated, EveryAppendedTypeHoldsItsValues)
{
    struct Case {
        DataTypeEnum type;
        LONG size;
        _variant_t value;   // what the program assigns
        VARTYPE vt;         // what the field gives back
        LONG definedSize;
        bool fixed;
    };
    const Case cases[] = {
        {adInteger, 4, _variant_t(L"42"), VT_I4, 4, true},
        {adSmallInt, 2, _variant_t(7L), VT_I2, 2, true},
        {adTinyInt, 1, _variant_t(5L), VT_I1, 1, true},
        {adUnsignedTinyInt, 1, _variant_t(200L), VT_UI1, 1, true},
        {adBigInt, 8, _variant_t(1L), VT_I8, 8, true},
        {adCurrency, 8, _variant_t(12.3456), VT_CY, 8, true},
        {adDouble, 8, _variant_t(1.5), VT_R8, 8, true},
        {adSingle, 4, _variant_t(2.25), VT_R4, 4, true},
        {adNumeric, 19, _variant_t(12.5), VT_DECIMAL, 19, true},
        {adDecimal, 19, _variant_t(3L), VT_DECIMAL, 19, true},
        {adBoolean, 2, _variant_t(true), VT_BOOL, 2, true},
        {adDate, 8, _variant_t(45000.5), VT_DATE, 8, true},
        {adDBTimeStamp, 16, _variant_t(45000.25), VT_DATE, 16, true},
        {adDBDate, 6, _variant_t(45000.0), VT_DATE, 6, true},
        {adVarChar, 20, _variant_t(L"Zażółć"), VT_BSTR, 20, false},
        {adVarWChar, 20, _variant_t(L"gęślą"), VT_BSTR, 20, false},
        {adChar, 3, _variant_t(L"PLN"), VT_BSTR, 3, true},
        {adWChar, 3, _variant_t(L"zł"), VT_BSTR, 3, true},
        {adBSTR, 10, _variant_t(L"jaźń"), VT_BSTR, 10, false},
        {adLongVarChar, -1, _variant_t(L"długi tekst"), VT_BSTR, 2147483647, false},
        {adLongVarWChar, 1000000, _variant_t(L"x"), VT_BSTR, 1000000, false},
        {adVarBinary, 8, Bytes({1, 2, 3}), VT_ARRAY | VT_UI1, 8, false},
        {adGUID, 16, _variant_t(L"{6B29FC40-CA47-1067-B31D-00DD010662DA}"), VT_BSTR, 16, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        try {
            _RecordsetPtr rs = adotest::Fabricate({{L"pole", c.type, c.size, kNullable}});
            FieldPtr f = rs->GetFields()->GetItem(L"pole");
            EXPECT_EQ(c.type, f->GetType());
            EXPECT_EQ(c.definedSize, f->GetDefinedSize());
            EXPECT_EQ(c.fixed, (f->GetAttributes() & adFldFixed) != 0);
            EXPECT_EQ(kNullable, f->GetAttributes() & kNullable);
            rs->AddNew();
            rs->GetFields()->GetItem(L"pole")->PutValue(c.value);
            rs->Update();
            _variant_t v = f->GetValue();
            EXPECT_EQ(c.vt, v.vt);
            if (!(c.vt & VT_ARRAY)) {
                _variant_t expected(c.value);
                expected.ChangeType(c.vt);
                EXPECT_EQ(VARCMP_EQ, VarCmp(&v, &expected, LOCALE_USER_DEFAULT, 0));
            } else {
                EXPECT_EQ(3, f->GetActualSize());
            }
            // And NULL, since the field allows it.
            f->PutValue(Null());
            rs->Update();
            EXPECT_EQ(VT_NULL, f->GetValue().vt);
        } catch (const _com_error& e) {
            ADD_FAILURE() << std::hex << e.Error() << " " << adotest::N(e.Description());
        }
    }
}

TEST(AdoFabricated, DefinitionBeforeOpenAndAttributes)
{
    try {
        _RecordsetPtr rs;
        rs.CreateInstance(__uuidof(Recordset));
        FieldsPtr fields = rs->GetFields();
        fields->Append(L"ID", adInteger, 4, adFldUpdatable);
        fields->Append(L"Kwota", adNumeric, 19, adFldIsNullable);
        fields->Append(L"Klucz", adVarChar, 10, static_cast<FieldAttributeEnum>(adFldKeyColumn | adFldMayBeNull));
        fields->Append(L"Bez", adVarChar, 10);
        // Precision and scale of a numeric field are set before the recordset opens.
        fields->GetItem(L"Kwota")->PutPrecision(19);
        fields->GetItem(L"Kwota")->PutNumericScale(4);
        EXPECT_EQ(4, fields->GetCount());
        EXPECT_EQ(AdoErr(adErrObjectInCollection), ErrorOf([&] { fields->Append(L"id", adInteger, 4); }));
        EXPECT_EQ(AdoErr(adErrInvalidArgument), ErrorOf([&] { fields->Append(L"x", adChapter, 4); }));
        fields->Append(L"Zbędne", adInteger, 4);
        fields->Delete(L"Zbędne");
        EXPECT_EQ(4, fields->GetCount());
        rs->Open(adotest::detail_missing(), adotest::detail_missing(), adOpenStatic, adLockOptimistic, adCmdUnspecified);
        EXPECT_EQ(adStateOpen, rs->GetState());
        EXPECT_EQ(0, rs->GetRecordCount());
        EXPECT_TRUE(rs->GetadoEOF() && rs->GetBOF());
        EXPECT_EQ(adUseClient, rs->GetCursorLocation());
        FieldPtr kwota = rs->GetFields()->GetItem(L"kwota");
        EXPECT_EQ(19, kwota->GetPrecision());
        EXPECT_EQ(4, kwota->GetNumericScale());
        EXPECT_EQ(adFldUpdatable | adFldFixed, rs->GetFields()->GetItem(L"ID")->GetAttributes());
        EXPECT_EQ(adFldKeyColumn | adFldMayBeNull, rs->GetFields()->GetItem(L"Klucz")->GetAttributes());
        EXPECT_EQ(AdoErr(adErrObjectOpen), ErrorOf([&] { rs->GetFields()->Append(L"y", adInteger, 4); }));
        EXPECT_EQ(AdoErr(adErrObjectOpen), ErrorOf([&] { kwota->PutPrecision(10); }));

        // NULL only where the attributes allow it; text no longer than the field.
        rs->AddNew();
        FieldPtr id = rs->GetFields()->GetItem(L"ID");
        EXPECT_EQ(kErrorsOccurred, ErrorOf([&] { id->PutValue(Null()); }));
        EXPECT_EQ(kErrorsOccurred, ErrorOf([&] { rs->GetFields()->GetItem(L"Bez")->PutValue(Null()); }));
        EXPECT_EQ(kErrorsOccurred, ErrorOf([&] { rs->GetFields()->GetItem(L"Bez")->PutValue(L"12345678901"); }));
        EXPECT_EQ(kErrorsOccurred, ErrorOf([&] { id->PutValue(L"dwa"); }));
        rs->GetFields()->GetItem(L"Klucz")->PutValue(Null());
        rs->GetFields()->GetItem(L"Bez")->PutValue(L"1234567890");
        id->PutValue(L"2");
        kwota->PutValue(1234.56789);
        rs->Update();
        EXPECT_EQ(2, Id(rs, L"ID"));
        _variant_t k = kwota->GetValue();
        ASSERT_EQ(VT_DECIMAL, k.vt);
        EXPECT_EQ(4, k.decVal.scale);  // held at the field's scale
        EXPECT_EQ(12345679u, k.decVal.Lo64);
    } catch (const _com_error& e) {
        ADD_FAILURE() << std::hex << e.Error() << " " << adotest::N(e.Description());
    }
}

// Field names match in any case, Polish letters included, whatever the
// process locale is (the tests run in the C locale).
TEST(AdoFabricated, FieldNamesMatchInAnyCase)
{
    _RecordsetPtr rs = adotest::Fabricate({{L"Ilość", adInteger, 4, kNullable}, {L"Łączna", adInteger, 4, kNullable}});
    FieldsPtr fields = rs->GetFields();
    EXPECT_EQ(std::wstring(L"Ilość"), adotest::W(fields->GetItem(L"ILOŚĆ")->GetName()));
    EXPECT_EQ(std::wstring(L"Łączna"), adotest::W(fields->GetItem(L"łĄCZNA")->GetName()));
    EXPECT_EQ(AdoErr(adErrItemNotFound), ErrorOf([&] { fields->GetItem(L"ILOSC"); }));
}

TEST(AdoFabricated, ImmediateEditingCommitsLocally)
{
    _RecordsetPtr rs = adotest::Fabricate({{L"id", adInteger, 4, adFldUpdatable},
                                           {L"nazwa", adVarWChar, 30, kNullable}});
    // No record yet: no edit mode to tell.
    EXPECT_EQ(AdoErr(adErrNoCurrentRecord), ErrorOf([&] { rs->GetEditMode(); }));
    rs->AddNew();
    EXPECT_EQ(adEditAdd, rs->GetEditMode());
    EXPECT_EQ(adRecNew, rs->GetStatus());
    // A new record's fields start Empty.
    EXPECT_EQ(VT_EMPTY, rs->GetFields()->GetItem(L"nazwa")->GetValue().vt);
    rs->GetFields()->GetItem(L"id")->PutValue(1L);
    rs->GetFields()->GetItem(L"nazwa")->PutValue(L"Pierwszy");
    rs->Update();
    EXPECT_EQ(adEditNone, rs->GetEditMode());
    EXPECT_EQ(adRecUnmodified, rs->GetStatus());
    FieldPtr nazwa = rs->GetFields()->GetItem(L"nazwa");
    EXPECT_EQ(std::wstring(L"Pierwszy"), adotest::W(_bstr_t(nazwa->GetOriginalValue())));

    // AddNew with field and value lists saves at once.
    SAFEARRAYBOUND bound{2, 0};
    SAFEARRAY* names = SafeArrayCreate(VT_VARIANT, 1, &bound);
    SAFEARRAY* values = SafeArrayCreate(VT_VARIANT, 1, &bound);
    _variant_t n0(L"id"), n1(L"nazwa"), v0(2L), v1(Null());
    LONG i0 = 0, i1 = 1;
    SafeArrayPutElement(names, &i0, &n0);
    SafeArrayPutElement(names, &i1, &n1);
    SafeArrayPutElement(values, &i0, &v0);
    SafeArrayPutElement(values, &i1, &v1);
    _variant_t nameList, valueList;
    nameList.vt = VT_ARRAY | VT_VARIANT;
    nameList.parray = names;
    valueList.vt = VT_ARRAY | VT_VARIANT;
    valueList.parray = values;
    rs->AddNew(nameList, valueList);
    EXPECT_EQ(adEditNone, rs->GetEditMode());
    EXPECT_EQ(2, Id(rs));
    EXPECT_EQ(VT_NULL, nazwa->GetValue().vt);
    rs->AddNew(_variant_t(L"id"), _variant_t(3L));
    EXPECT_EQ(3, rs->GetRecordCount());

    // Editing: the original value stays until Update; CancelUpdate restores it.
    rs->MoveFirst();
    nazwa->PutValue(L"Zmieniony");
    EXPECT_EQ(adEditInProgress, rs->GetEditMode());
    EXPECT_EQ(std::wstring(L"Zmieniony"), adotest::W(_bstr_t(nazwa->GetValue())));
    EXPECT_EQ(std::wstring(L"Pierwszy"), adotest::W(_bstr_t(nazwa->GetOriginalValue())));
    EXPECT_EQ(std::wstring(L"Pierwszy"), adotest::W(_bstr_t(nazwa->GetUnderlyingValue())));
    rs->CancelUpdate();
    EXPECT_EQ(std::wstring(L"Pierwszy"), adotest::W(_bstr_t(nazwa->GetValue())));
    EXPECT_EQ(adEditNone, rs->GetEditMode());

    // Moving off an edited record saves it.
    nazwa->PutValue(Null());
    rs->MoveNext();
    rs->MovePrevious();
    EXPECT_EQ(VT_NULL, nazwa->GetValue().vt);
    EXPECT_EQ(VT_NULL, nazwa->GetOriginalValue().vt);

    // CancelUpdate of AddNew drops the record and goes back to the one current before.
    rs->MoveLast();
    rs->AddNew();
    EXPECT_EQ(4, rs->GetRecordCount());
    rs->CancelUpdate();
    EXPECT_EQ(3, rs->GetRecordCount());
    EXPECT_EQ(3, Id(rs));

    // Delete: the deleted record stays current until the cursor moves on.
    rs->MoveFirst();
    rs->Delete(adAffectCurrent);
    EXPECT_EQ(adEditDelete, rs->GetEditMode());
    EXPECT_EQ(adRecDeleted, rs->GetStatus());
    EXPECT_EQ(AdoErr(adErrNoCurrentRecord), ErrorOf([&] { nazwa->GetValue(); }));
    rs->MoveNext();
    EXPECT_EQ(2, Id(rs));
    EXPECT_EQ(2, rs->GetRecordCount());
    EXPECT_EQ((std::vector<LONG>{2, 3}), Ids(rs));
    EXPECT_EQ(AdoErr(adErrNoCurrentRecord), ErrorOf([&] { rs->Delete(adAffectCurrent); }));
}

TEST(AdoFabricated, DeleteInALoopVisitsEveryRecord)
{
    _RecordsetPtr rs = adotest::Fabricate({{L"id", adInteger, 4, adFldUpdatable}});
    for (LONG i = 1; i <= 6; ++i)
        adotest::AddRow(rs, {i});
    rs->MoveFirst();
    while (!rs->GetadoEOF()) {
        if (Id(rs) % 2 == 0)
            rs->Delete(adAffectCurrent);
        rs->MoveNext();
    }
    EXPECT_EQ((std::vector<LONG>{1, 3, 5}), Ids(rs));
    rs->Delete(adAffectAll);
    EXPECT_EQ(0, rs->GetRecordCount());
}

TEST(AdoFabricated, BatchModeKeepsChangesPending)
{
    _RecordsetPtr rs = adotest::Fabricate({{L"id", adInteger, 4, adFldUpdatable},
                                           {L"nazwa", adVarChar, 30, kNullable}},
                                          adLockBatchOptimistic);
    adotest::AddRow(rs, {1L, L"Jeden"});
    EXPECT_EQ(adRecNew, rs->GetStatus());
    // A new row has no original values yet.
    EXPECT_EQ(VT_NULL, rs->GetFields()->GetItem(L"nazwa")->GetOriginalValue().vt);
    rs->GetFields()->GetItem(L"nazwa")->PutValue(L"Raz");
    rs->Update();
    EXPECT_EQ(adRecNew, rs->GetStatus());
    rs->PutFilter(_variant_t(static_cast<LONG>(adFilterPendingRecords)));
    EXPECT_EQ(1, rs->GetRecordCount());
    rs->Delete(adAffectCurrent);
    rs->PutFilter(_variant_t(static_cast<LONG>(adFilterPendingRecords)));
    EXPECT_EQ(0, rs->GetRecordCount());
}

// What ADO reports of a fabricated recordset through its life: its fields as
// appended before Open, Filter while closed, EditMode and new records in
// batch mode without a connection, a Field kept after Close.
TEST(AdoFabricated, ReportsItsStatesAsAdoDoes)
{
    _RecordsetPtr rs;
    ASSERT_EQ(S_OK, rs.CreateInstance(__uuidof(Recordset)));
    rs->PutCursorLocation(adUseClient);
    const struct {
        const char* what;
        HRESULT expected;
        std::function<void()> call;
    } closed[] = {
        {"EditMode", AdoErr(adErrObjectClosed), [&] { rs->GetEditMode(); }},
        {"Filter nothing", AdoErr(adErrInvalidArgument), [&] { rs->PutFilter(_variant_t()); }},
        {"Filter missing", AdoErr(adErrInvalidArgument), [&] { rs->PutFilter(adotest::detail_missing()); }},
        {"Filter text", S_OK, [&] { rs->PutFilter(L"field1 = 1"); }},
        {"Filter none as I4", S_OK, [&] { rs->PutFilter(_variant_t(0)); }},
        {"Filter none as I2", S_OK, [&] { rs->PutFilter(_variant_t(static_cast<short>(0))); }},
        {"Filter group", AdoErr(adErrObjectClosed),
         [&] { rs->PutFilter(_variant_t(static_cast<LONG>(adFilterPendingRecords))); }},
    };
    for (const auto& c : closed) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.expected, ErrorOf(c.call));
    }

    // A field as appended: nothing asked, nothing reported, until Open.
    FieldsPtr fields = rs->GetFields();
    fields->Append(L"field", adInteger, 4, adFldUnspecified);
    FieldPtr field = fields->GetItem(L"field");
    EXPECT_EQ(0, field->GetAttributes());
    EXPECT_EQ(0, field->GetPrecision());
    EXPECT_EQ(0, field->GetNumericScale());
    EXPECT_EQ(0, field->GetProperties()->GetCount());
    field->PutPrecision(7);
    field->PutNumericScale(12);
    EXPECT_EQ(7, field->GetPrecision());
    EXPECT_EQ(12, field->GetNumericScale());

    // A criterion kept while closed must fit the fields: Open refuses and stays closed.
    rs->PutFilter(L"field1 = 1");
    EXPECT_EQ(L"field1 = 1", adotest::W(rs->GetFilter()));
    EXPECT_EQ(AdoErr(adErrItemNotFound), ErrorOf([&] {
        rs->Open(adotest::detail_missing(), adotest::detail_missing(), adOpenStatic, adLockBatchOptimistic,
                 adCmdUnspecified);
    }));
    EXPECT_EQ(adStateClosed, rs->GetState());
    rs->PutFilter(L"field = 1");
    rs->Open(adotest::detail_missing(), adotest::detail_missing(), adOpenStatic, adLockBatchOptimistic,
             adCmdUnspecified);
    EXPECT_EQ(L"field = 1", adotest::W(rs->GetFilter()));
    EXPECT_EQ(adFldFixed, field->GetAttributes() & adFldFixed);
    rs->PutFilter(_variant_t(0));

    // An empty recordset has no record to tell the edit mode of.
    EXPECT_EQ(AdoErr(adErrNoCurrentRecord), ErrorOf([&] { rs->GetEditMode(); }));
    EXPECT_EQ(AdoErr(adErrInvalidArgument), ErrorOf([&] { rs->PutFilter(_variant_t()); }));
    rs->AddNew();
    EXPECT_EQ(adEditAdd, rs->GetEditMode());
    EXPECT_EQ(VT_EMPTY, field->GetValue().vt);
    field->PutValue(_variant_t(-1));
    // Batch mode without a connection: the record stays added, whatever Update and Cancel do.
    rs->Update();
    EXPECT_EQ(adEditAdd, rs->GetEditMode());
    rs->Cancel();
    EXPECT_EQ(adEditAdd, rs->GetEditMode());
    rs->AddNew();
    EXPECT_EQ(VT_EMPTY, field->GetValue().vt);
    rs->MoveFirst();
    EXPECT_EQ(VT_I4, field->GetValue().vt);
    EXPECT_EQ(-1, static_cast<LONG>(field->GetValue()));
    // The record added and saved without a value holds NULL.
    rs->MoveLast();
    EXPECT_EQ(VT_NULL, field->GetValue().vt);

    // The Field outlives the recordset's Close but belongs to nothing.
    rs->Close();
    EXPECT_EQ(AdoErr(adErrObjectNotSet), ErrorOf([&] { field->GetName(); }));
    EXPECT_EQ(0, fields->GetCount());
}

// A number for Filter comes in any integer type: adFilterNone clears, a
// FilterGroupEnum value filters.
TEST(AdoFabricated, FilterTakesAnyIntegerType)
{
    _RecordsetPtr rs = adotest::Fabricate({{L"id", adInteger, 4, adFldUpdatable}}, adLockBatchOptimistic);
    for (LONG i = 1; i <= 3; ++i)
        adotest::AddRow(rs, {_variant_t(i)});
    rs->MoveFirst();
    rs->GetFields()->GetItem(L"id")->PutValue(_variant_t(10));
    rs->Update();
    const VARTYPE types[] = {VT_I1, VT_UI1, VT_I2, VT_UI2, VT_I4, VT_UI4, VT_I8, VT_UI8, VT_INT, VT_UINT};
    for (VARTYPE vt : types) {
        SCOPED_TRACE(vt);
        VARIANT v;
        VariantInit(&v);
        v.vt = vt;
        v.llVal = adFilterAffectedRecords;  // the low bytes hold it in every type
        EXPECT_EQ(S_OK, rs->put_Filter(v));
        _variant_t kind = rs->GetFilter();
        EXPECT_EQ(VT_I4, kind.vt);
        EXPECT_EQ(adFilterAffectedRecords, kind.lVal);
        v.llVal = adFilterNone;
        EXPECT_EQ(S_OK, rs->put_Filter(v));
        EXPECT_EQ(3, rs->GetRecordCount());
        EXPECT_EQ(adFilterNone, static_cast<LONG>(rs->GetFilter()));
    }
    VARIANT bad;
    VariantInit(&bad);
    bad.vt = VT_I8;
    bad.llVal = 4294967296LL + adFilterPendingRecords;
    EXPECT_EQ(AdoErr(adErrInvalidArgument), rs->put_Filter(bad));
}

TEST(AdoFabricated, ClosedAndReadOnlyRecordsetsRefuseEditing)
{
    _RecordsetPtr rs = adotest::Fabricate({{L"id", adInteger, 4, adFldUpdatable}}, adLockReadOnly);
    EXPECT_EQ(AdoErr(adErrFeatureNotAvailable), ErrorOf([&] { rs->AddNew(); }));
    rs->Close();
    EXPECT_EQ(AdoErr(adErrObjectClosed), ErrorOf([&] { rs->AddNew(); }));
    // Without fields and without a connection there is nothing to open.
    _RecordsetPtr empty;
    empty.CreateInstance(__uuidof(Recordset));
    EXPECT_NE(S_OK, ErrorOf([&] {
        empty->Open(adotest::detail_missing(), adotest::detail_missing(), adOpenStatic, adLockOptimistic, -1);
    }));
}

} // namespace
