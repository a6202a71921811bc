// Field.AppendChunk and Field.GetChunk on long fields (adFldLong) of client
// recordsets: text in characters and binary data in bytes, a series started
// afresh when another field's value is read or set, byte chunks into text
// columns with characters split between chunks, the large blocks the
// attachment helpers move, and ADO's errors.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/ClientRecordset.h"

namespace {

using adotest::AdoErr;
using adotest::Bytes;
using adotest::BytesOf;
using adotest::ErrorOf;
using adotest::kNullable;
using adotest::Null;
using adotest::W;

_RecordsetPtr Attachments(LockTypeEnum lock = adLockOptimistic)
{
    _RecordsetPtr rs = adotest::Fabricate({{L"id", adInteger, 4, adFldUpdatable},
                                           {L"notatka", adLongVarWChar, -1, kNullable},
                                           {L"tresc", adLongVarChar, -1, kNullable},
                                           {L"plik", adLongVarBinary, -1, kNullable},
                                           {L"nazwa", adVarChar, 20, kNullable}},
                                          lock);
    rs->AddNew();
    rs->GetFields()->GetItem(L"id")->PutValue(1L);
    return rs;
}

TEST(FieldChunks, AppendedPiecesMakeTheValueAndAnotherFieldStartsAfresh)
{
    _RecordsetPtr rs = Attachments();
    FieldsPtr f = rs->GetFields();
    FieldPtr notatka = f->GetItem(L"notatka"), plik = f->GetItem(L"plik");
    EXPECT_TRUE(notatka->GetAttributes() & adFldLong);
    notatka->AppendChunk(L"Zażółć ");
    notatka->AppendChunk(L"gęślą jaźń");
    EXPECT_EQ(L"Zażółć gęślą jaźń", W(notatka->GetValue()));
    plik->AppendChunk(Bytes(std::string("\x00\x01", 2)));
    plik->AppendChunk(Bytes("\xFF"));
    EXPECT_EQ(std::string("\x00\x01\xFF", 3), BytesOf(plik->GetValue()));
    // Having touched another field, the next AppendChunk replaces the value.
    notatka->AppendChunk(L"nowa");
    EXPECT_EQ(L"nowa", W(notatka->GetValue()));
    rs->Update();
    EXPECT_EQ(L"nowa", W(notatka->GetValue()));

    // GetChunk hands out the value in pieces, then Null; another field's value read starts it again.
    struct Read {
        FieldPtr field;
        LONG size;
        const wchar_t* text;  // nullptr: Null
    };
    notatka->PutValue(L"Ala ma kota");
    const Read reads[] = {
        {notatka, 4, L"Ala "}, {notatka, 4, L"ma k"}, {notatka, 100, L"ota"}, {notatka, 4, nullptr},
        {f->GetItem(L"id"), -1, nullptr},  // reads id's value
        {notatka, 3, L"Ala"},
    };
    for (const Read& r : reads) {
        if (r.size < 0) {
            r.field->GetValue();
            continue;
        }
        _variant_t got = r.field->GetChunk(r.size);
        if (r.text)
            EXPECT_EQ(r.text, W(got));
        else
            EXPECT_EQ(VT_NULL, got.vt);
    }
    plik->PutValue(Bytes("abcde"));
    EXPECT_EQ("abc", BytesOf(plik->GetChunk(3)));
    EXPECT_EQ("de", BytesOf(plik->GetChunk(3)));
    EXPECT_EQ(VT_NULL, plik->GetChunk(3).vt);
    // A NULL value gives Null at once; a NULL chunk empties the field.
    f->GetItem(L"tresc")->PutValue(Null());
    EXPECT_EQ(VT_NULL, f->GetItem(L"tresc")->GetChunk(10).vt);
    notatka->AppendChunk(Null());
    EXPECT_EQ(VT_NULL, notatka->GetValue().vt);
}

TEST(FieldChunks, BytesIntoTextKeepCharactersSplitBetweenChunks)
{
    _RecordsetPtr rs = Attachments();
    FieldPtr notatka = rs->GetFields()->GetItem(L"notatka"), tresc = rs->GetFields()->GetItem(L"tresc");
    // UTF-16 (little-endian) into a Unicode column, cut inside "Ł".
    notatka->AppendChunk(Bytes(std::string("A\0\x41", 3)));
    notatka->AppendChunk(Bytes(std::string("\x01" "B\0", 3)));
    EXPECT_EQ(L"AŁB", W(notatka->GetValue()));
    // The ANSI code page into a narrow column, cut inside "ó".
    tresc->AppendChunk(Bytes("\xC5\x81\xC3"));
    tresc->AppendChunk(Bytes("\xB3" "dź"));
    EXPECT_EQ(L"Łódź", W(tresc->GetValue()));
}

TEST(FieldChunks, LargeValueInTheHelpersBlocksRoundTrips)
{
    _RecordsetPtr rs = Attachments(adLockBatchOptimistic);
    FieldPtr plik = rs->GetFields()->GetItem(L"plik");
    std::string data(3 * 1048576 + 12345, '\0');
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<char>((i * 7919) >> 3);
    for (size_t at = 0; at < data.size(); at += 65535)
        plik->AppendChunk(Bytes(data.substr(at, 65535)));
    rs->Update();
    EXPECT_EQ(static_cast<ADO_LONGPTR>(data.size()), plik->GetActualSize());
    std::string back;
    for (_variant_t piece = plik->GetChunk(1048576); piece.vt != VT_NULL; piece = plik->GetChunk(1048576))
        back += BytesOf(piece);
    EXPECT_TRUE(back == data);
    EXPECT_EQ(adRecNew, rs->GetStatus());
}

TEST(FieldChunks, Errors)
{
    _RecordsetPtr rs = Attachments();
    FieldsPtr f = rs->GetFields();
    const struct {
        const char* what;
        std::function<void()> call;
        HRESULT expected;
    } cases[] = {
        {"append to a field that is not long", [&] { f->GetItem(L"nazwa")->AppendChunk(L"x"); },
         AdoErr(adErrFeatureNotAvailable)},
        {"read a field that is neither text nor binary", [&] { f->GetItem(L"id")->GetChunk(1); },
         AdoErr(adErrFeatureNotAvailable)},
        {"negative size", [&] { f->GetItem(L"notatka")->GetChunk(-1); }, AdoErr(adErrInvalidArgument)},
        {"text into binary", [&] { f->GetItem(L"plik")->AppendChunk(L"tekst"); }, AdoErr(adErrDataConversion)},
        {"no current record",
         [&] {
             rs->Update();
             rs->MoveLast();
             rs->MoveNext();
             f->GetItem(L"notatka")->AppendChunk(L"x");
         },
         AdoErr(adErrNoCurrentRecord)},
        {"nor for GetChunk", [&] { f->GetItem(L"notatka")->GetChunk(1); }, AdoErr(adErrNoCurrentRecord)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.expected, ErrorOf(c.call));
    }
    // A short text field is read in pieces all the same.
    rs->MoveFirst();
    f->GetItem(L"nazwa")->PutValue(L"krótka");
    EXPECT_EQ(L"kró", W(f->GetItem(L"nazwa")->GetChunk(3)));
    EXPECT_EQ(L"tka", W(f->GetItem(L"nazwa")->GetChunk(3)));
}

} // namespace
