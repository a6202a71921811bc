// Recordsets saved as XML rowsets and opened again: every field type with and
// without NULLs through a file, an ADODB.Stream, another IStream and the
// persistence provider; a rowset written the way the database manager writes
// its data files (int, varchar with Polish letters, money, datetime, bit);
// pending changes of a batch (rs:update with rs:original and rs:forcenull,
// rs:insert, rs:delete) coming back with their statuses and originals;
// malformed files answering ADO errors; Save's own errors; and the subset of
// ADODB.Stream the system uses (text in utf-8 and windows-1250, bytes,
// Position, Size, SetEOS, files).
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/ado/Stream.h"
#include "platform/base/Time.h"
#include "platform/com/Streams.h"
#include "support/ClientRecordset.h"

namespace {

using adotest::AdoErr;
using adotest::Bytes;
using adotest::BytesOf;
using adotest::ErrorOf;
using adotest::kNullable;
using adotest::Null;
using adotest::W;

// A value as comparable text (its type and its text).
std::wstring Shown(const _variant_t& v)
{
    if (v.vt == VT_NULL)
        return L"NULL";
    if (v.vt == (VT_ARRAY | VT_UI1)) {
        std::string b = BytesOf(v);
        return L"bytes:" + std::wstring(b.begin(), b.end());
    }
    return std::to_wstring(v.vt) + L":" + W(v);
}

class PersistTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = std::filesystem::temp_directory_path() /
                ("tqx_persist_" + std::to_string(getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    std::wstring Path(const char* name) const
    {
        const std::string p = (m_dir / name).string();
        return std::wstring(p.begin(), p.end());
    }
    void WriteFile(const char* name, const std::string& bytes) const
    {
        std::ofstream(m_dir / name, std::ios::binary) << bytes;
    }
    std::string ReadFile(const char* name) const
    {
        std::ifstream in(m_dir / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::filesystem::path m_dir;
};

_RecordsetPtr NewRecordset()
{
    _RecordsetPtr rs;
    EXPECT_EQ(S_OK, rs.CreateInstance(L"ADODB.Recordset"));
    return rs;
}

_StreamPtr NewStream()
{
    _StreamPtr s;
    EXPECT_EQ(S_OK, s.CreateInstance(L"ADODB.Stream"));
    return s;
}

// ---------------------------------------------------------------------------
// Round trips

struct TypeCase {
    const wchar_t* name;
    DataTypeEnum type;
    LONG size;
    _variant_t value;
};

std::vector<TypeCase> EveryType()
{
    return {
        {L"i4", adInteger, 4, _variant_t(-2147483647L)},
        {L"i2", adSmallInt, 2, _variant_t(static_cast<short>(-7))},
        {L"i1", adTinyInt, 1, _variant_t(static_cast<char>(-5))},
        {L"ui1", adUnsignedTinyInt, 1, _variant_t(static_cast<BYTE>(200))},
        {L"i8", adBigInt, 8, _variant_t(static_cast<LONGLONG>(-9000000000000000000LL))},
        {L"kwota", adCurrency, 8, _variant_t(-12.3456)},
        {L"r8", adDouble, 8, _variant_t(0.1)},
        {L"r4", adSingle, 4, _variant_t(2.25f)},
        {L"num", adNumeric, 19, _variant_t(-123456.78)},
        {L"flaga", adBoolean, 2, _variant_t(true)},
        {L"dzien", adDate, 8, _variant_t(45000.5, VT_DATE)},
        {L"stempel", adDBTimeStamp, 16, _variant_t(45123.25, VT_DATE)},
        {L"data", adDBDate, 6, _variant_t(45000.0, VT_DATE)},
        {L"nazwa", adVarChar, 40, _variant_t(L"Zażółć gęślą jaźń & <'\"> \t\r\n")},
        {L"opis", adVarWChar, 40, _variant_t(L"ŁÓDŹ, Świętokrzyska")},
        {L"waluta", adChar, 3, _variant_t(L"PLN")},
        {L"znak", adWChar, 2, _variant_t(L"zł")},
        {L"bstr", adBSTR, 10, _variant_t(L"jaźń")},
        {L"uwagi", adLongVarChar, -1, _variant_t(L"długi tekst")},
        {L"notatka", adLongVarWChar, 1000000, _variant_t(L"")},
        {L"bajty", adVarBinary, 8, Bytes({0, 1, 0xAB, 0xFF})},
        {L"skrot", adBinary, 4, Bytes({0xDE, 0xAD, 0xBE, 0xEF})},
        {L"obraz", adLongVarBinary, -1, Bytes({7})},
        {L"guid", adGUID, 16, _variant_t(L"{6B29FC40-CA47-1067-B31D-00DD010662DA}")},
        {L"Nazwa towaru", adVarWChar, 20, _variant_t(L"spacja w nazwie")},
        {L"1kol", adInteger, 4, _variant_t(1L)},
    };
}

// A client recordset with every type: a row of values, a row of NULLs.
_RecordsetPtr EveryTypeRecordset()
{
    _RecordsetPtr rs = NewRecordset();
    rs->PutCursorLocation(adUseClient);
    for (const TypeCase& c : EveryType())
        rs->GetFields()->Append(c.name, c.type, c.size, static_cast<FieldAttributeEnum>(kNullable));
    FieldPtr num = rs->GetFields()->GetItem(L"num");
    num->PutPrecision(12);
    num->PutNumericScale(2);
    rs->Open(adotest::detail_missing(), adotest::detail_missing(), adOpenStatic, adLockOptimistic, adCmdUnspecified);
    rs->AddNew();
    LONG i = 0;
    for (const TypeCase& c : EveryType()) {
        SCOPED_TRACE(adotest::N(c.name));
        EXPECT_EQ(S_OK, ErrorOf([&] { rs->GetFields()->GetItem(_variant_t(i++))->PutValue(c.value); }));
    }
    rs->Update();
    rs->AddNew();
    rs->Update();
    return rs;
}

void ExpectSameRecordset(const _RecordsetPtr& expected, const _RecordsetPtr& actual)
{
    ASSERT_EQ(expected->GetFields()->GetCount(), actual->GetFields()->GetCount());
    ASSERT_EQ(expected->GetRecordCount(), actual->GetRecordCount());
    for (LONG i = 0; i < expected->GetFields()->GetCount(); ++i) {
        FieldPtr e = expected->GetFields()->GetItem(_variant_t(i));
        FieldPtr a = actual->GetFields()->GetItem(_variant_t(i));
        SCOPED_TRACE(adotest::N(e->GetName()));
        EXPECT_EQ(W(e->GetName()), W(a->GetName()));
        EXPECT_EQ(e->GetType(), a->GetType());
        EXPECT_EQ(e->GetDefinedSize(), a->GetDefinedSize());
        EXPECT_EQ(e->GetPrecision(), a->GetPrecision());
        EXPECT_EQ(e->GetNumericScale(), a->GetNumericScale());
        const LONG kept = adFldFixed | adFldLong | adFldIsNullable | adFldMayBeNull | adFldUpdatable;
        EXPECT_EQ(e->GetAttributes() & kept, a->GetAttributes() & kept);
    }
    expected->MoveFirst();
    actual->MoveFirst();
    for (; !expected->GetadoEOF(); expected->MoveNext(), actual->MoveNext()) {
        ASSERT_FALSE(actual->GetadoEOF());
        for (LONG i = 0; i < expected->GetFields()->GetCount(); ++i) {
            SCOPED_TRACE(adotest::N(expected->GetFields()->GetItem(_variant_t(i))->GetName()));
            EXPECT_EQ(Shown(expected->GetFields()->GetItem(_variant_t(i))->GetValue()),
                      Shown(actual->GetFields()->GetItem(_variant_t(i))->GetValue()));
        }
        EXPECT_EQ(adRecUnmodified, actual->GetStatus());
    }
}

TEST_F(PersistTest, EveryTypeWithNullsRoundTripsThroughEachDestination)
{
    enum class Way { FileCmdFile, FileProvider, AdoStream, MemoryIStream };
    for (Way way : {Way::FileCmdFile, Way::FileProvider, Way::AdoStream, Way::MemoryIStream}) try {
        SCOPED_TRACE(static_cast<int>(way));
        _RecordsetPtr source = EveryTypeRecordset();
        _RecordsetPtr back = NewRecordset();
        const std::wstring file = Path(("rowset" + std::to_string(static_cast<int>(way)) + ".xml").c_str());
        switch (way) {
        case Way::FileCmdFile:
            source->Save(file.c_str(), adPersistXML);
            back->Open(file.c_str(), adotest::detail_missing(), adOpenStatic, adLockBatchOptimistic, adCmdFile);
            break;
        case Way::FileProvider:
            source->Save(file.c_str(), adPersistXML);
            back->Open(file.c_str(), L"Provider=MSPersist", adOpenForwardOnly, adLockReadOnly, adCmdUnspecified);
            break;
        case Way::AdoStream: {
            _StreamPtr stream = NewStream();
            stream->Open();
            source->Save(_variant_t(static_cast<IDispatch*>(stream)), adPersistXML);
            EXPECT_GT(stream->GetSize(), 0);
            back->Open(_variant_t(static_cast<IDispatch*>(stream)), adotest::detail_missing(), adOpenStatic,
                       adLockOptimistic, adCmdUnspecified);
            break;
        }
        case Way::MemoryIStream: {
            IStream* memory = nullptr;
            ASSERT_EQ(S_OK, CreateStreamOnHGlobal(nullptr, TRUE, &memory));
            source->Save(_variant_t(static_cast<IUnknown*>(memory)), adPersistXML);
            LARGE_INTEGER zero{};
            memory->Seek(zero, STREAM_SEEK_SET, nullptr);
            back->Open(_variant_t(static_cast<IUnknown*>(memory)), adotest::detail_missing(), adOpenStatic,
                       adLockOptimistic, adCmdUnspecified);
            memory->Release();
            break;
        }
        }
        EXPECT_EQ(adStateOpen, back->GetState());
        EXPECT_EQ(adUseClient, back->GetCursorLocation());
        ExpectSameRecordset(source, back);
    } catch (const _com_error& e) {
        ADD_FAILURE() << "way " << static_cast<int>(way) << ": " << std::hex << e.Error() << " "
                      << adotest::N(e.Description());
    }
}

TEST_F(PersistTest, SavedFileIsTheXmlRowsetWithNullsLeftOut)
{
    _RecordsetPtr rs = adotest::Fabricate({{L"id", adInteger, 4, 0}, {L"nazwa", adVarWChar, 20, kNullable}});
    adotest::AddRow(rs, {_variant_t(1L), _variant_t(L"Kraków")});
    adotest::AddRow(rs, {_variant_t(2L), Null()});
    rs->Save(Path("a.xml").c_str(), adPersistXML);
    const std::string xml = ReadFile("a.xml");
    const char* expected[] = {
        "xmlns:s='uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882'",
        "xmlns:dt='uuid:C2F41010-65B3-11d1-A29F-00AA00C14882'",
        "xmlns:rs='urn:schemas-microsoft-com:rowset'",
        "<s:AttributeType name='id' rs:number='1'",
        "<s:datatype dt:type='int' dt:maxLength='4' rs:precision='10' rs:fixedlength='true'/>",
        "<s:AttributeType name='nazwa' rs:number='2' rs:nullable='true'",
        "<s:datatype dt:type='string' dt:maxLength='20'/>",
        "<z:row id='1' nazwa='Krak\xC3\xB3w'/>",
        "<z:row id='2'/>",
    };
    for (const char* e : expected)
        EXPECT_NE(std::string::npos, xml.find(e)) << e << "\n" << xml;
}

TEST_F(PersistTest, ColumnLeftUnsetThoughItTakesNoNullReadsBack)
{
    // As in ADO, a field appended without adFldIsNullable refuses Null when
    // set, yet a record added without a value for it is saved with NULL
    // there; that file must open again rather than lose its rows.
    _RecordsetPtr rs = adotest::Fabricate({{L"id", adInteger, 4, 0},
                                           {L"kwota", adCurrency, 8, adFldUnspecified},
                                           {L"nazwa", adVarWChar, 20, kNullable}});
    EXPECT_EQ(static_cast<HRESULT>(0x80040E21), ErrorOf([&] {
                  rs->AddNew();
                  rs->GetFields()->GetItem(L"kwota")->PutValue(Null());
              }));
    rs->GetFields()->GetItem(L"nazwa")->PutValue(L"bez kwoty");
    rs->Update();
    adotest::AddRow(rs, {_variant_t(2L), _variant_t(1.5), _variant_t(L"pełny")});
    rs->Save(Path("n.xml").c_str(), adPersistXML);
    _RecordsetPtr back = NewRecordset();
    back->Open(Path("n.xml").c_str(), adotest::detail_missing(), adOpenStatic, adLockOptimistic, adCmdFile);
    ASSERT_EQ(2, back->GetRecordCount());
    back->MoveFirst();
    EXPECT_EQ(VT_NULL, back->GetFields()->GetItem(L"id")->GetValue().vt);
    EXPECT_EQ(VT_NULL, back->GetFields()->GetItem(L"kwota")->GetValue().vt);
    EXPECT_EQ(L"bez kwoty", W(back->GetFields()->GetItem(L"nazwa")->GetValue()));
    EXPECT_EQ(0, back->GetFields()->GetItem(L"kwota")->GetAttributes() & (adFldIsNullable | adFldMayBeNull));
    back->MoveNext();
    EXPECT_EQ(2, adotest::Id(back));
    back->Save(Path("n2.xml").c_str(), adPersistXML);
    EXPECT_EQ(ReadFile("n.xml"), ReadFile("n2.xml"));
}

TEST_F(PersistTest, SaveWritesTheFilteredViewInItsOrder)
{
    _RecordsetPtr rs = adotest::Fabricate({{L"id", adInteger, 4, 0}});
    for (LONG id : {3L, 1L, 4L, 2L})
        adotest::AddRow(rs, {_variant_t(id)});
    rs->PutFilter(L"id > 1");
    rs->PutSort(L"id DESC");
    rs->Save(Path("v.xml").c_str(), adPersistXML);
    _RecordsetPtr back = NewRecordset();
    back->Open(Path("v.xml").c_str(), adotest::detail_missing(), adOpenStatic, adLockReadOnly, adCmdFile);
    EXPECT_EQ((std::vector<LONG>{4, 3, 2}), adotest::Ids(back));
}

TEST_F(PersistTest, ReopenedRecordsetEditsAndSavesBackOverItsOwnFile)
{
    _RecordsetPtr rs = adotest::Fabricate({{L"id", adInteger, 4, 0}, {L"nazwa", adVarWChar, 20, kNullable}});
    adotest::AddRow(rs, {_variant_t(1L), _variant_t(L"stara")});
    rs->Save(Path("e.xml").c_str(), adPersistXML);
    _RecordsetPtr back = NewRecordset();
    back->Open(Path("e.xml").c_str(), adotest::detail_missing(), adOpenStatic, adLockOptimistic, adCmdFile);
    back->GetFields()->GetItem(L"nazwa")->PutValue(L"nowa");
    back->Update();
    back->Save(Path("e.xml").c_str(), adPersistXML);
    _RecordsetPtr again = NewRecordset();
    again->Open(Path("e.xml").c_str(), L"Provider=MSPersist;", adOpenStatic, adLockOptimistic, adCmdUnspecified);
    EXPECT_EQ(L"nowa", W(again->GetFields()->GetItem(L"nazwa")->GetValue()));
    // Without a destination, back to the file it came from.
    again->GetFields()->GetItem(L"nazwa")->PutValue(Null());
    again->Update();
    again->Save(adotest::detail_missing(), adPersistXML);
    _RecordsetPtr last = NewRecordset();
    last->Open(Path("e.xml").c_str(), adotest::detail_missing(), adOpenStatic, adLockReadOnly, adCmdFile);
    EXPECT_EQ(VT_NULL, last->GetFields()->GetItem(L"nazwa")->GetValue().vt);
}

TEST_F(PersistTest, SaveErrors)
{
    _RecordsetPtr closed = NewRecordset();
    EXPECT_EQ(AdoErr(adErrObjectClosed), ErrorOf([&] { closed->Save(Path("x.xml").c_str(), adPersistXML); }));

    _RecordsetPtr rs = adotest::Fabricate({{L"id", adInteger, 4, 0}});
    adotest::AddRow(rs, {_variant_t(1L)});
    EXPECT_EQ(AdoErr(adErrInvalidArgument), ErrorOf([&] { rs->Save(adotest::detail_missing(), adPersistXML); }));
    EXPECT_EQ(AdoErr(adErrFeatureNotAvailable), ErrorOf([&] { rs->Save(Path("x.adtg").c_str(), adPersistADTG); }));
    WriteFile("taken.xml", "someone else's");
    EXPECT_EQ(AdoErr(adErrWriteFile), ErrorOf([&] { rs->Save(Path("taken.xml").c_str(), adPersistXML); }));
    EXPECT_EQ("someone else's", ReadFile("taken.xml"));
    EXPECT_EQ(AdoErr(adErrInvalidArgument), ErrorOf([&] { rs->Save(_variant_t(42L), adPersistXML); }));
    _StreamPtr stream = NewStream();
    EXPECT_EQ(AdoErr(adErrObjectClosed),
              ErrorOf([&] { rs->Save(_variant_t(static_cast<IDispatch*>(stream)), adPersistXML); }));
}

// ---------------------------------------------------------------------------
// Pending changes of a batch

// Rows 1-4 saved as they are, then opened again in batch mode and changed:
// 1 edited (one value to NULL), 2 edited (from NULL), 3 deleted, 5 added with
// a NULL, 4 left alone.
_RecordsetPtr PendingChanges(const std::wstring& baseFile)
{
    _RecordsetPtr base = adotest::Fabricate({{L"id", adInteger, 4, adFldUpdatable},
                                             {L"nazwa", adVarWChar, 20, kNullable},
                                             {L"cena", adCurrency, 8, kNullable}});
    adotest::AddRow(base, {_variant_t(1L), _variant_t(L"Śruba"), _variant_t(1.5)});
    adotest::AddRow(base, {_variant_t(2L), Null(), _variant_t(2.0)});
    adotest::AddRow(base, {_variant_t(3L), _variant_t(L"Żarówka"), Null()});
    adotest::AddRow(base, {_variant_t(4L), _variant_t(L"Łożysko"), _variant_t(4.0)});
    base->Save(baseFile.c_str(), adPersistXML);

    _RecordsetPtr rs = NewRecordset();
    rs->Open(baseFile.c_str(), adotest::detail_missing(), adOpenStatic, adLockBatchOptimistic, adCmdFile);
    FieldsPtr f = rs->GetFields();
    rs->MoveFirst();
    f->GetItem(L"nazwa")->PutValue(L"Śruba M6");
    f->GetItem(L"cena")->PutValue(Null());
    rs->MoveNext();
    f->GetItem(L"nazwa")->PutValue(L"Nakrętka");
    rs->MoveNext();
    rs->Delete(adAffectCurrent);
    rs->AddNew();
    f->GetItem(L"id")->PutValue(5L);
    f->GetItem(L"cena")->PutValue(5.25);
    rs->Update();
    return rs;
}

struct PendingRow {
    LONG id;
    LONG status;
    const wchar_t* nazwa;
    const wchar_t* nazwaBefore;
    const wchar_t* cena;
    const wchar_t* cenaBefore;
};

// Every row with its status, values and original values (the deleted one
// through the pending-records filter), in the order of the rowset.
void ExpectPendingRows(const _RecordsetPtr& rs)
{
    const PendingRow expected[] = {
        {1, adRecModified, L"Śruba M6", L"Śruba", L"NULL", L"1.5"},
        {2, adRecModified, L"Nakrętka", L"NULL", L"2", L"2"},
        {4, adRecUnmodified, L"Łożysko", L"Łożysko", L"4", L"4"},
        {5, adRecNew, L"NULL", L"NULL", L"5.25", L"NULL"},
        {3, adRecDeleted, L"Żarówka", L"Żarówka", L"NULL", L"NULL"},
    };
    auto text = [](const _variant_t& v) {
        if (v.vt == VT_NULL)
            return std::wstring(L"NULL");
        if (v.vt != VT_CY)
            return W(v);
        wchar_t shown[32];
        swprintf(shown, 32, L"%g", static_cast<double>(v.cyVal.int64) / 10000);
        return std::wstring(shown);
    };
    EXPECT_EQ(4, rs->GetRecordCount());
    rs->PutFilter(static_cast<long>(adFilterPendingRecords));
    EXPECT_EQ((std::vector<LONG>{1, 2, 5, 3}), adotest::Ids(rs));
    for (const PendingRow& e : expected) {
        SCOPED_TRACE(e.id);
        rs->PutFilter(e.status == adRecDeleted ? _variant_t(static_cast<long>(adFilterPendingRecords))
                                               : _variant_t(L""));
        rs->MoveFirst();
        rs->Find((L"id = " + std::to_wstring(e.id)).c_str(), 0, adSearchForward);
        ASSERT_FALSE(rs->GetadoEOF());
        EXPECT_EQ(e.status, rs->GetStatus());
        FieldsPtr f = rs->GetFields();
        if (e.status != adRecDeleted) {
            EXPECT_EQ(e.nazwa, text(f->GetItem(L"nazwa")->GetValue()));
            EXPECT_EQ(e.cena, text(f->GetItem(L"cena")->GetValue()));
        }
        EXPECT_EQ(e.nazwaBefore, text(f->GetItem(L"nazwa")->GetOriginalValue()));
        EXPECT_EQ(e.cenaBefore, text(f->GetItem(L"cena")->GetOriginalValue()));
    }
    rs->PutFilter(L"");
}

TEST_F(PersistTest, PendingChangesAreSavedAsAdoWritesThemAndComeBack)
{
    _RecordsetPtr rs = PendingChanges(Path("base.xml"));
    rs->Save(Path("pending.xml").c_str(), adPersistXML);
    const std::string xml = ReadFile("pending.xml");
    const char* parts[] = {
        "<rs:update>\n\t\t<rs:original>\n\t\t\t<z:row id='1' nazwa='\xC5\x9Aruba' cena='1.5'/>\n"
        "\t\t</rs:original>\n\t\t<z:row nazwa='\xC5\x9Aruba M6' rs:forcenull='cena'/>\n\t</rs:update>",
        "<rs:original>\n\t\t\t<z:row id='2' cena='2'/>\n\t\t</rs:original>\n\t\t<z:row nazwa='Nakr\xC4\x99tka'/>",
        "\t<z:row id='4' nazwa='\xC5\x81o\xC5\xBCysko' cena='4'/>\n\t<rs:insert>\n"
        "\t\t<z:row id='5' cena='5.25'/>\n\t</rs:insert>\n"
        "\t<rs:delete>\n\t\t<z:row id='3' nazwa='\xC5\xBB" "ar\xC3\xB3wka'/>\n\t</rs:delete>\n</rs:data>",
    };
    for (const char* part : parts)
        EXPECT_NE(std::string::npos, xml.find(part)) << part << "\n" << xml;

    // Back from the file and from an ADODB.Stream: statuses and originals again.
    _RecordsetPtr fromFile = NewRecordset();
    fromFile->Open(Path("pending.xml").c_str(), L"Provider=MSPersist", adOpenStatic, adLockBatchOptimistic,
                   adCmdUnspecified);
    {
        SCOPED_TRACE("file");
        ExpectPendingRows(fromFile);
    }
    _StreamPtr stream = NewStream();
    stream->Open();
    rs->Save(_variant_t(static_cast<IDispatch*>(stream)), adPersistXML);
    _RecordsetPtr fromStream = NewRecordset();
    fromStream->Open(_variant_t(static_cast<IDispatch*>(stream)), adotest::detail_missing(), adOpenStatic,
                     adLockBatchOptimistic, adCmdUnspecified);
    {
        SCOPED_TRACE("stream");
        ExpectPendingRows(fromStream);
    }
    // Saved once more, the same file.
    fromStream->Save(Path("again.xml").c_str(), adPersistXML);
    EXPECT_EQ(xml, ReadFile("again.xml"));

    // Reopened in batch mode the changes go on: the added row edited stays added.
    fromFile->MoveLast();
    fromFile->GetFields()->GetItem(L"nazwa")->PutValue(L"Podkładka");
    fromFile->Update();
    EXPECT_EQ(adRecNew, fromFile->GetStatus());
}

// ---------------------------------------------------------------------------
// A data file as the database manager writes them

const char kStandardFile[] =
    "<xml xmlns:s='uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882'\r\n"
    "\txmlns:dt='uuid:C2F41010-65B3-11d1-A29F-00AA00C14882'\r\n"
    "\txmlns:rs='urn:schemas-microsoft-com:rowset'\r\n"
    "\txmlns:z='#RowsetSchema'>\r\n"
    "<s:Schema id='RowsetSchema'>\r\n"
    "\t<s:ElementType name='row' content='eltOnly' rs:CommandTimeout='30' rs:updatable='true'>\r\n"
    "\t\t<s:AttributeType name='id_towaru' rs:number='1' rs:writeunknown='true' rs:basetable='towary'"
    " rs:basecolumn='id_towaru' rs:keycolumn='true' rs:autoincrement='true'>\r\n"
    "\t\t\t<s:datatype dt:type='int' dt:maxLength='4' rs:precision='10' rs:fixedlength='true'"
    " rs:maybenull='false'/>\r\n"
    "\t\t</s:AttributeType>\r\n"
    "\t\t<s:AttributeType name='nazwa' rs:number='2' rs:nullable='true' rs:writeunknown='true'>\r\n"
    "\t\t\t<s:datatype dt:type='string' rs:dbtype='str' dt:maxLength='50'/>\r\n"
    "\t\t</s:AttributeType>\r\n"
    "\t\t<s:AttributeType name='cena' rs:number='3' rs:nullable='true' rs:writeunknown='true'>\r\n"
    "\t\t\t<s:datatype dt:type='number' rs:dbtype='currency' dt:maxLength='8' rs:precision='19'"
    " rs:fixedlength='true'/>\r\n"
    "\t\t</s:AttributeType>\r\n"
    "\t\t<s:AttributeType name='data_dodania' rs:number='4' rs:nullable='true' rs:writeunknown='true'>\r\n"
    "\t\t\t<s:datatype dt:type='dateTime' rs:dbtype='timestamp' dt:maxLength='16' rs:scale='3'"
    " rs:precision='23' rs:fixedlength='true'/>\r\n"
    "\t\t</s:AttributeType>\r\n"
    "\t\t<s:AttributeType name='aktywny' rs:number='5' rs:writeunknown='true'>\r\n"
    "\t\t\t<s:datatype dt:type='boolean' dt:maxLength='2' rs:fixedlength='true' rs:maybenull='false'/>\r\n"
    "\t\t</s:AttributeType>\r\n"
    "\t\t<s:extends type='rs:rowbase'/>\r\n"
    "\t</s:ElementType>\r\n"
    "</s:Schema>\r\n"
    "<rs:data>\r\n"
    "\t<z:row id_towaru='1' nazwa='Śruba M6 ocynkowana' cena='0.35' data_dodania='2023-03-14T08:30:00'"
    " aktywny='True'/>\r\n"
    "\t<z:row id_towaru='2' nazwa='Łożysko kulkowe &amp; smar' cena='12.5' aktywny='False'/>\r\n"
    "\t<z:row id_towaru='3' nazwa='Żarówka 60W' cena='-4.1234' data_dodania='1999-12-31T23:59:59'"
    " aktywny='1'/>\r\n"
    "</rs:data>\r\n"
    "</xml>";

TEST_F(PersistTest, ReadsTheDatabaseManagersDataFile)
{
    WriteFile("towary.xml", kStandardFile);
    _RecordsetPtr rs = NewRecordset();
    rs->Open(Path("towary.xml").c_str(), L"Provider=MSPersist", adOpenStatic, adLockBatchOptimistic,
             adCmdUnspecified);
    ASSERT_EQ(3, rs->GetRecordCount());
    struct FieldCase {
        const wchar_t* name;
        DataTypeEnum type;
        LONG definedSize;
        bool nullable;
    };
    const FieldCase fields[] = {
        {L"id_towaru", adInteger, 4, false},  {L"nazwa", adVarChar, 50, true},
        {L"cena", adCurrency, 8, true},       {L"data_dodania", adDBTimeStamp, 16, true},
        {L"aktywny", adBoolean, 2, false},
    };
    for (const FieldCase& f : fields) {
        SCOPED_TRACE(adotest::N(f.name));
        FieldPtr field = rs->GetFields()->GetItem(f.name);
        EXPECT_EQ(f.type, field->GetType());
        EXPECT_EQ(f.definedSize, field->GetDefinedSize());
        EXPECT_EQ(f.nullable, (field->GetAttributes() & adFldIsNullable) != 0);
    }
    struct RowCase {
        LONG id;
        const wchar_t* nazwa;
        LONGLONG cenaUnits;  // money in ten-thousandths
        const wchar_t* data; // NULL as nullptr
        bool aktywny;
    };
    const RowCase rows[] = {
        {1, L"Śruba M6 ocynkowana", 3500, L"2023-03-14 08:30:00", true},
        {2, L"Łożysko kulkowe & smar", 125000, nullptr, false},
        {3, L"Żarówka 60W", -41234, L"1999-12-31 23:59:59", true},
    };
    rs->MoveFirst();
    for (const RowCase& r : rows) {
        SCOPED_TRACE(r.id);
        ASSERT_FALSE(rs->GetadoEOF());
        FieldsPtr f = rs->GetFields();
        EXPECT_EQ(r.id, static_cast<LONG>(f->GetItem(L"id_towaru")->GetValue()));
        EXPECT_EQ(r.nazwa, W(f->GetItem(L"nazwa")->GetValue()));
        _variant_t cena = f->GetItem(L"cena")->GetValue();
        ASSERT_EQ(VT_CY, cena.vt);
        EXPECT_EQ(r.cenaUnits, cena.cyVal.int64);
        _variant_t data = f->GetItem(L"data_dodania")->GetValue();
        if (r.data) {
            ASSERT_EQ(VT_DATE, data.vt);
            SYSTEMTIME st{};
            ASSERT_TRUE(VariantTimeToSystemTime(data.date, &st));
            wchar_t shown[32];
            swprintf(shown, 32, L"%04u-%02u-%02u %02u:%02u:%02u", st.wYear, st.wMonth, st.wDay, st.wHour,
                     st.wMinute, st.wSecond);
            EXPECT_EQ(std::wstring(r.data), shown);
        } else {
            EXPECT_EQ(VT_NULL, data.vt);
        }
        _variant_t aktywny = f->GetItem(L"aktywny")->GetValue();
        ASSERT_EQ(VT_BOOL, aktywny.vt);
        EXPECT_EQ(r.aktywny, aktywny.boolVal != VARIANT_FALSE);
        rs->MoveNext();
    }
    // The client cursor works on what was read: Polish order, finding.
    rs->PutSort(L"nazwa");
    EXPECT_EQ((std::vector<LONG>{2, 1, 3}), adotest::Ids(rs, L"id_towaru"));
    rs->MoveFirst();
    rs->Find(L"nazwa LIKE 'Ż*'");
    ASSERT_FALSE(rs->GetadoEOF());
    EXPECT_EQ(3, adotest::Id(rs, L"id_towaru"));
}

TEST_F(PersistTest, ColumnsKeepWhereTheyCameFrom)
{
    WriteFile("towary.xml", kStandardFile);
    _RecordsetPtr rs = NewRecordset();
    rs->Open(Path("towary.xml").c_str(), adotest::detail_missing(), adOpenStatic, adLockBatchOptimistic, adCmdFile);
    rs->Save(Path("copy.xml").c_str(), adPersistXML);
    const std::string xml = ReadFile("copy.xml");
    EXPECT_NE(std::string::npos, xml.find("rs:keycolumn='true' rs:basetable='towary' rs:basecolumn='id_towaru'"))
        << xml;
    _RecordsetPtr back = NewRecordset();
    back->Open(Path("copy.xml").c_str(), adotest::detail_missing(), adOpenStatic, adLockBatchOptimistic, adCmdFile);
    PropertiesPtr props = back->GetFields()->GetItem(L"id_towaru")->GetProperties();
    EXPECT_EQ(L"towary", W(props->GetItem(L"BASETABLENAME")->GetValue()));
    EXPECT_EQ(L"id_towaru", W(props->GetItem(L"BASECOLUMNNAME")->GetValue()));
}

// ---------------------------------------------------------------------------
// Malformed files

std::string Rowset(const std::string& attributeTypes, const std::string& rows)
{
    return "<xml xmlns:s='uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882' "
           "xmlns:dt='uuid:C2F41010-65B3-11d1-A29F-00AA00C14882' xmlns:rs='urn:schemas-microsoft-com:rowset' "
           "xmlns:z='#RowsetSchema'><s:Schema id='RowsetSchema'><s:ElementType name='row' content='eltOnly'>" +
           attributeTypes + "</s:ElementType></s:Schema><rs:data>" + rows + "</rs:data></xml>";
}

const std::string kIntColumn =
    "<s:AttributeType name='id' rs:number='1'><s:datatype dt:type='int' dt:maxLength='4'/></s:AttributeType>";
const std::string kTextColumn = "<s:AttributeType name='t' rs:number='2' rs:nullable='true'>"
                                "<s:datatype dt:type='string' dt:maxLength='3'/></s:AttributeType>";

TEST_F(PersistTest, MalformedFilesGiveAdoErrorsAndLeaveTheRecordsetClosed)
{
    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"empty file", ""},
        {"not XML", "id;nazwa\n1;Śruba\n"},
        {"cut short", Rowset(kIntColumn, "<z:row id='1'/>").substr(0, 200)},
        {"no schema", "<xml xmlns:rs='urn:schemas-microsoft-com:rowset'><rs:data/></xml>"},
        {"schema in a foreign namespace",
         "<xml xmlns:s='urn:other'><s:Schema><s:ElementType name='row'/></s:Schema></xml>"},
        {"no columns", Rowset("", "")},
        {"no data", Rowset(kIntColumn, "").replace(Rowset(kIntColumn, "").find("<rs:data>"), 19, "")},
        {"unknown type",
         Rowset("<s:AttributeType name='x'><s:datatype dt:type='vector'/></s:AttributeType>", "")},
        {"unknown dbtype",
         Rowset("<s:AttributeType name='x'><s:datatype dt:type='string' rs:dbtype='blob'/></s:AttributeType>", "")},
        {"maxLength not a number",
         Rowset("<s:AttributeType name='x'><s:datatype dt:type='string' dt:maxLength='dużo'/></s:AttributeType>",
                "")},
        {"negative maxLength",
         Rowset("<s:AttributeType name='x'><s:datatype dt:type='string' dt:maxLength='-5'/></s:AttributeType>", "")},
        {"scale above precision",
         Rowset("<s:AttributeType name='x'><s:datatype dt:type='number' rs:dbtype='numeric' rs:precision='4'"
                " rs:scale='9'/></s:AttributeType>",
                "")},
        {"column given twice", Rowset(kIntColumn + kIntColumn, "")},
        {"column without a name", Rowset("<s:AttributeType><s:datatype dt:type='int'/></s:AttributeType>", "")},
        {"value of no column", Rowset(kIntColumn, "<z:row id='1' cena='2'/>")},
        {"int that is text", Rowset(kIntColumn, "<z:row id='jeden'/>")},
        {"int too large", Rowset(kIntColumn, "<z:row id='99999999999'/>")},
        {"text longer than the column", Rowset(kIntColumn + kTextColumn, "<z:row id='1' t='abcd'/>")},
        {"date that is no date",
         Rowset("<s:AttributeType name='d'><s:datatype dt:type='dateTime'/></s:AttributeType>",
                "<z:row d='2023-13-45T99:00:00'/>")},
        {"odd hex digits",
         Rowset("<s:AttributeType name='b'><s:datatype dt:type='bin.hex' dt:maxLength='4'/></s:AttributeType>",
                "<z:row b='abc'/>")},
        {"hex that is not hex",
         Rowset("<s:AttributeType name='b'><s:datatype dt:type='bin.hex' dt:maxLength='4'/></s:AttributeType>",
                "<z:row b='zz'/>")},
        {"boolean that is neither",
         Rowset("<s:AttributeType name='f'><s:datatype dt:type='boolean'/></s:AttributeType>", "<z:row f='tak'/>")},
        {"foreign element among rows", Rowset(kIntColumn, "<z:row id='1'/><s:row id='2'/>")},
        // Pending changes that do not hold together.
        {"update without its original", Rowset(kIntColumn, "<rs:update><z:row id='2'/></rs:update>")},
        {"original of two rows",
         Rowset(kIntColumn, "<rs:update><rs:original><z:row id='1'/><z:row id='2'/></rs:original></rs:update>")},
        {"two changed rows",
         Rowset(kIntColumn, "<rs:update><rs:original><z:row id='1'/></rs:original><z:row id='2'/><z:row id='3'/>"
                            "</rs:update>")},
        {"changes before the original",
         Rowset(kIntColumn, "<rs:update><z:row id='2'/><rs:original><z:row id='1'/></rs:original></rs:update>")},
        {"foreign element among inserts", Rowset(kIntColumn, "<rs:insert><z:row id='1'/><rs:data/></rs:insert>")},
        {"deleted row of no column", Rowset(kIntColumn, "<rs:delete><z:row id='1' x='2'/></rs:delete>")},
        {"forced NULL of no column",
         Rowset(kIntColumn + kTextColumn,
                "<rs:update><rs:original><z:row id='1'/></rs:original><z:row rs:forcenull='t x'/></rs:update>")},
        {"forced NULL where none is allowed",
         Rowset(kIntColumn, "<rs:update><rs:original><z:row id='1'/></rs:original><z:row rs:forcenull='id'/>"
                            "</rs:update>")},
        {"forced NULL and a value",
         Rowset(kIntColumn + kTextColumn, "<rs:update><rs:original><z:row id='1'/></rs:original>"
                                          "<z:row t='a' rs:forcenull='t'/></rs:update>")},
        {"forced NULL outside an update", Rowset(kIntColumn + kTextColumn, "<z:row id='1' rs:forcenull='t'/>")},
        {"changed value too long",
         Rowset(kIntColumn + kTextColumn,
                "<rs:update><rs:original><z:row id='1'/></rs:original><z:row t='abcd'/></rs:update>")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile("bad.xml", c.text);
        for (bool throughStream : {false, true}) {
            _RecordsetPtr rs = NewRecordset();
            HRESULT hr;
            if (throughStream) {
                _StreamPtr stream = NewStream();
                stream->Open();
                stream->LoadFromFile(Path("bad.xml").c_str());
                hr = ErrorOf([&] {
                    rs->Open(_variant_t(static_cast<IDispatch*>(stream)), adotest::detail_missing(), adOpenStatic,
                             adLockReadOnly, adCmdUnspecified);
                });
            } else {
                hr = ErrorOf([&] {
                    rs->Open(Path("bad.xml").c_str(), adotest::detail_missing(), adOpenStatic, adLockReadOnly,
                             adCmdFile);
                });
            }
            EXPECT_EQ(E_FAIL, hr);
            EXPECT_EQ(adStateClosed, rs->GetState());
        }
    }
}

TEST_F(PersistTest, OpeningFromMissingOrClosedSourcesFails)
{
    _RecordsetPtr rs = NewRecordset();
    EXPECT_EQ(AdoErr(adErrOpeningFile), ErrorOf([&] {
                  rs->Open(Path("nie_ma.xml").c_str(), L"Provider=MSPersist", adOpenStatic, adLockReadOnly,
                           adCmdUnspecified);
              }));
    _StreamPtr closed = NewStream();
    EXPECT_EQ(AdoErr(adErrObjectClosed), ErrorOf([&] {
                  rs->Open(_variant_t(static_cast<IDispatch*>(closed)), adotest::detail_missing(), adOpenStatic,
                           adLockReadOnly, adCmdUnspecified);
              }));
    EXPECT_EQ(adStateClosed, rs->GetState());
}

// ---------------------------------------------------------------------------
// ADODB.Stream

TEST_F(PersistTest, StreamTextInEachCharsetHasItsBytes)
{
    struct Case {
        const wchar_t* charset;
        std::string bytes;  // of L"Łódź\r\n" written as a line
    };
    const Case cases[] = {
        {L"utf-8", "\xEF\xBB\xBF\xC5\x81\xC3\xB3\x64\xC5\xBA\r\n"},
        {L"windows-1250", "\xA3\xF3\x64\x9F\r\n"},
        {L"unicode", std::string("\xFF\xFE\x41\x01\xF3\x00\x64\x00\x7A\x01\r\0\n\0", 14)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(adotest::N(c.charset));
        _StreamPtr s = NewStream();
        s->PutType(adTypeText);
        s->PutCharset(c.charset);
        s->Open();
        s->WriteText(L"Łódź", adWriteLine);
        EXPECT_EQ(static_cast<LONG>(c.bytes.size()), s->GetSize());
        EXPECT_TRUE(s->GetEOS());
        s->PutPosition(0);
        EXPECT_EQ(L"Łódź", W(s->ReadText(adReadLine)));
        EXPECT_TRUE(s->GetEOS());
        s->PutPosition(0);
        EXPECT_EQ(L"Łó", W(s->ReadText(2)));
        EXPECT_EQ(L"dź\r\n", W(s->ReadText(adReadAll)));
        s->PutPosition(0);
        s->PutType(adTypeBinary);
        EXPECT_EQ(c.bytes, BytesOf(s->Read(adReadAll)));
        s->SaveToFile(Path("t.txt").c_str(), adSaveCreateOverWrite);
        EXPECT_EQ(c.bytes, ReadFile("t.txt"));
    }
}

TEST_F(PersistTest, StreamBytesPositionSizeAndFiles)
{
    _StreamPtr s = NewStream();
    s->PutType(adTypeBinary);
    s->Open();
    s->Write(Bytes({1, 2, 3, 4, 5}));
    EXPECT_EQ(5, s->GetSize());
    EXPECT_EQ(5, s->GetPosition());
    s->PutPosition(1);
    EXPECT_EQ(std::string("\x02\x03", 2), BytesOf(s->Read(2)));
    s->Write(Bytes({9}));  // overwrites in place
    s->PutPosition(0);
    EXPECT_EQ(std::string("\x01\x02\x03\x09\x05", 5), BytesOf(s->Read()));
    EXPECT_EQ(VT_NULL, s->Read().vt);  // nothing left
    s->PutPosition(2);
    s->SetEOS();
    EXPECT_EQ(2, s->GetSize());

    s->SaveToFile(Path("b.bin").c_str(), adSaveCreateNotExist);
    EXPECT_EQ(std::string("\x01\x02", 2), ReadFile("b.bin"));
    EXPECT_EQ(AdoErr(adErrWriteFile), ErrorOf([&] { s->SaveToFile(Path("b.bin").c_str(), adSaveCreateNotExist); }));
    WriteFile("c.bin", "abc");
    s->LoadFromFile(Path("c.bin").c_str());
    EXPECT_EQ(0, s->GetPosition());
    EXPECT_EQ(3, s->GetSize());
    EXPECT_EQ(AdoErr(adErrOpeningFile), ErrorOf([&] { s->LoadFromFile(Path("none.bin").c_str()); }));
    s->Close();
    EXPECT_EQ(adStateClosed, s->GetState());
}

// LineSeparator ends the lines of ReadText(adReadLine), WriteText(adWriteLine)
// and SkipLine (adCRLF unless set); Mode is set while closed, or by Open.
TEST_F(PersistTest, StreamLinesFollowTheSeparatorAndModeTheAccess)
{
    _StreamPtr s = NewStream();
    EXPECT_EQ(adCRLF, s->GetLineSeparator());
    EXPECT_EQ(adModeUnknown, s->GetMode());
    EXPECT_EQ(AdoErr(adErrInvalidArgument), ErrorOf([&] { s->PutLineSeparator(static_cast<LineSeparatorEnum>(9)); }));
    const struct {
        LineSeparatorEnum separator;
        const char* bytes;  // what two written lines leave (utf-8, after the byte order mark)
    } cases[] = {
        {adCRLF, "jeden\r\ndwa\r\n"},
        {adLF, "jeden\ndwa\n"},
        {adCR, "jeden\rdwa\r"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.separator));
        s->PutLineSeparator(c.separator);
        s->PutCharset(L"utf-8");
        s->Open();
        s->WriteText(L"jeden", adWriteLine);
        s->WriteText(L"dwa", adWriteLine);
        s->WriteText(L"trzy");
        s->PutPosition(0);
        s->PutType(adTypeBinary);
        EXPECT_EQ(std::string("\xEF\xBB\xBF") + c.bytes + "trzy", BytesOf(s->Read(adReadAll)));
        s->PutPosition(0);
        s->PutType(adTypeText);
        EXPECT_EQ(L"jeden", W(s->ReadText(adReadLine)));
        s->SkipLine();
        EXPECT_EQ(L"trzy", W(s->ReadText(adReadLine)));  // the last line has no separator
        EXPECT_TRUE(s->GetEOS());
        s->SkipLine();  // at the end it stays there
        EXPECT_TRUE(s->GetEOS());
        s->Close();
    }

    s->PutMode(adModeRead);
    EXPECT_EQ(adModeRead, s->GetMode());
    s->Open();
    EXPECT_EQ(AdoErr(adErrObjectOpen), ErrorOf([&] { s->PutMode(adModeReadWrite); }));
    EXPECT_EQ(AdoErr(adErrIllegalOperation), ErrorOf([&] { s->WriteText(L"x"); }));
    EXPECT_EQ(L"", W(s->ReadText(adReadAll)));
    s->Close();
    s->Open(adotest::detail_missing(), adModeWrite);
    EXPECT_EQ(adModeWrite, s->GetMode());
    s->WriteText(L"x");
    EXPECT_EQ(AdoErr(adErrIllegalOperation), ErrorOf([&] { s->ReadText(adReadAll); }));
    s->Close();
    EXPECT_EQ(AdoErr(adErrInvalidArgument), ErrorOf([&] { s->PutMode(static_cast<ConnectModeEnum>(0x100)); }));
    s->PutMode(adModeReadWrite);
    s->Open();
    s->WriteText(L"x");
    s->PutPosition(0);
    EXPECT_EQ(L"x", W(s->ReadText(adReadAll)));
}

TEST_F(PersistTest, StreamRefusesWhatItsStateDoesNotAllow)
{
    _StreamPtr s = NewStream();
    struct Case {
        const char* what;
        HRESULT expected;
        std::function<void()> call;
    };
    const Case closed[] = {
        {"size", AdoErr(adErrObjectClosed), [&] { s->GetSize(); }},
        {"position", AdoErr(adErrObjectClosed), [&] { s->PutPosition(0); }},
        {"write text", AdoErr(adErrObjectClosed), [&] { s->WriteText(L"x"); }},
        {"close", AdoErr(adErrObjectClosed), [&] { s->Close(); }},
        {"unknown charset", AdoErr(adErrInvalidArgument), [&] { s->PutCharset(L"klingon"); }},
        {"open on a URL", AdoErr(adErrFeatureNotAvailable), [&] { s->Open(L"http://example.invalid/"); }},
    };
    for (const Case& c : closed) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.expected, ErrorOf(c.call));
    }
    s->Open();
    s->WriteText(L"abc");  // a text stream by default
    const Case open[] = {
        {"open twice", AdoErr(adErrObjectOpen), [&] { s->Open(); }},
        {"bytes into text", AdoErr(adErrIllegalOperation), [&] { s->Write(Bytes({1})); }},
        {"bytes out of text", AdoErr(adErrIllegalOperation), [&] { s->Read(); }},
        {"type off position 0", AdoErr(adErrIllegalOperation), [&] { s->PutType(adTypeBinary); }},
        {"charset off position 0", AdoErr(adErrIllegalOperation), [&] { s->PutCharset(L"utf-8"); }},
        {"position past the end", AdoErr(adErrInvalidArgument), [&] { s->PutPosition(1000); }},
    };
    for (const Case& c : open) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.expected, ErrorOf(c.call));
    }
}

} // namespace
