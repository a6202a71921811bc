// Column contents through streams, files and DOM documents, on a fabricated
// recordset whose second row holds NULLs; typed elements written and read
// back.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "controls/base/StreamRs.h"
#include "controls/base/XmlIntoFrom.h"
#include "platform/base/CodePage.h"
#include "platform/base/File.h"
#include "platform/base/Path.h"
#include "platform/com/ComError.h"
#include "platform/com/OleAuto.h"
#include "platform/com/Streams.h"
#include "support/TestStreams.h"

using varnextest::MemoryStream;
using varnextest::Position;

namespace {

using Bytes = std::vector<BYTE>;

class ComEnvironment : public ::testing::Environment {
public:
    void SetUp() override { CoInitializeEx(nullptr, COINIT_MULTITHREADED); }
    void TearDown() override { CoUninitialize(); }
};

const auto* const kCom = ::testing::AddGlobalTestEnvironment(new ComEnvironment);

constexpr HRESULT kItemNotFound = static_cast<HRESULT>(0x800A0CC1u);

Bytes Pattern(size_t size, int seed)
{
    Bytes data(size);
    for (size_t i = 0; i < size; ++i)
        data[i] = static_cast<BYTE>((i * 37 + seed) % 253);
    return data;
}

_variant_t ByteValue(const Bytes& data)
{
    SAFEARRAY* sa = SafeArrayCreateVector(VT_UI1, 0, static_cast<ULONG>(data.size()));
    void* target = nullptr;
    SafeArrayAccessData(sa, &target);
    if (!data.empty())
        memcpy(target, data.data(), data.size());
    SafeArrayUnaccessData(sa);
    _variant_t v;
    v.vt = VT_ARRAY | VT_UI1;
    v.parray = sa;
    return v;
}

Bytes ValueBytes(const _variant_t& v)
{
    EXPECT_EQ(VT_ARRAY | VT_UI1, v.vt);
    if (v.vt != (VT_ARRAY | VT_UI1))
        return {};
    LONG lo = 0, hi = -1;
    SafeArrayGetLBound(v.parray, 1, &lo);
    SafeArrayGetUBound(v.parray, 1, &hi);
    Bytes data(static_cast<size_t>(hi - lo + 1));
    void* source = nullptr;
    SafeArrayAccessData(v.parray, &source);
    if (!data.empty())
        memcpy(data.data(), source, data.size());
    SafeArrayUnaccessData(v.parray);
    return data;
}

// Columns: id, dane (long binary), tekst (long text), nazwa (Unicode text).
// Row 1 holds values, row 2 NULLs; the recordset stays on row 2.
_RecordsetPtr Fabricated()
{
    _RecordsetPtr rs;
    rs.CreateInstance(__uuidof(Recordset));
    FieldsPtr fields = rs->GetFields();
    fields->Append(L"id", adInteger, 4);
    fields->Append(L"dane", adLongVarBinary, 0x7fffffff, adFldIsNullable);
    fields->Append(L"tekst", adLongVarChar, 0x7fffffff, adFldIsNullable);
    fields->Append(L"nazwa", adVarWChar, 20, adFldIsNullable);
    rs->Open(detail::Missing(), detail::Missing(), adOpenStatic, adLockOptimistic, adCmdUnspecified);
    _variant_t null;
    null.vt = VT_NULL;
    rs->AddNew();
    rs->GetFields()->GetItem(L"id")->PutValue(_variant_t(static_cast<LONG>(1)));
    rs->GetFields()->GetItem(L"dane")->PutValue(ByteValue(Pattern(10, 1)));
    rs->GetFields()->GetItem(L"tekst")->PutValue(_variant_t(L"tekst"));
    rs->GetFields()->GetItem(L"nazwa")->PutValue(_variant_t(L"nazwa"));
    rs->Update();
    rs->AddNew();
    rs->GetFields()->GetItem(L"id")->PutValue(_variant_t(static_cast<LONG>(2)));
    rs->GetFields()->GetItem(L"dane")->PutValue(null);
    rs->GetFields()->GetItem(L"tekst")->PutValue(null);
    rs->GetFields()->GetItem(L"nazwa")->PutValue(null);
    rs->Update();
    return rs;
}

FieldPtr Col(_RecordsetPtr& rs, const wchar_t* name)
{
    return rs->GetFields()->GetItem(name);
}

void SeekTo(IStream* stream, LONGLONG at)
{
    LARGE_INTEGER to{};
    to.QuadPart = at;
    stream->Seek(to, STREAM_SEEK_SET, nullptr);
}

// The whole stream; leaves it at its start.
Bytes Contents(IStream* stream)
{
    STATSTG stat{};
    stream->Stat(&stat, 1 /* STATFLAG_NONAME */);
    Bytes data(static_cast<size_t>(stat.cbSize.QuadPart));
    SeekTo(stream, 0);
    ULONG read = 0;
    if (!data.empty())
        stream->Read(data.data(), static_cast<ULONG>(data.size()), &read);
    SeekTo(stream, 0);
    return data;
}

std::string TempFile(const char* name)
{
    char dir[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, dir);
    return std::string(dir) + "varnex_rsxml_" + name;
}

Bytes ReadFileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFileBytes(const std::string& path, const Bytes& data)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
}

bool IsNull(FieldPtr field)
{
    return field->GetValue().vt == VT_NULL;
}

MSXML2::IXMLDOMDocument2Ptr NewDocument(bool v6)
{
    MSXML2::IXMLDOMDocument2Ptr doc;
    doc.CreateInstance(v6 ? __uuidof(MSXML2::DOMDocument60) : __uuidof(MSXML2::DOMDocument40));
    return doc;
}

// Sizes around the 65535-byte block and the 1 MiB chunk.
constexpr size_t kSizes[] = {1, 10, 65535, 65536, 131071, 1048576, 2621440};

class RsXmlSizes : public ::testing::TestWithParam<size_t> {};

TEST_P(RsXmlSizes, StreamOutAndBackIntoANullColumn)
{
    _RecordsetPtr rs = Fabricated();
    rs->MoveFirst();
    Bytes data = Pattern(GetParam(), 7);
    Col(rs, L"dane")->PutValue(ByteValue(data));
    IStreamPtr stream;
    ASSERT_EQ(S_OK, StreamFromRs(stream, rs, L"dane"));
    ASSERT_TRUE(stream);
    EXPECT_EQ(0u, Position(stream));
    EXPECT_EQ(data, Contents(stream));

    rs->MoveLast();
    ASSERT_TRUE(IsNull(Col(rs, L"dane")));
    SeekTo(stream, 3);
    ASSERT_EQ(S_OK, StreamToRs(stream, rs, L"dane"));
    EXPECT_EQ(3u, Position(stream));
    rs->Update();
    EXPECT_EQ(static_cast<ADO_LONGPTR>(data.size()), Col(rs, L"dane")->GetActualSize());
    EXPECT_EQ(data, ValueBytes(Col(rs, L"dane")->GetValue()));
}

TEST_P(RsXmlSizes, FileOutAndBackWholeAndChunked)
{
    _RecordsetPtr rs = Fabricated();
    Bytes data = Pattern(GetParam(), 3);
    std::string source = TempFile("source.bin");
    WriteFileBytes(source, data);
    ASSERT_EQ(S_OK, FileToRs(source.c_str(), Col(rs, L"dane")));
    rs->Update();
    EXPECT_EQ(data, ValueBytes(Col(rs, L"dane")->GetValue()));

    std::string whole = TempFile("whole.bin");
    std::string chunked = TempFile("chunked.bin");
    WriteFileBytes(whole, Pattern(3000000, 1));  // emptied, not overwritten in place
    ASSERT_EQ(S_OK, RsToFile(whole.c_str(), Col(rs, L"dane")));
    ASSERT_EQ(S_OK, XML6::RsToFileChunked(chunked.c_str(), Col(rs, L"dane")));
    EXPECT_EQ(data, ReadFileBytes(whole));
    EXPECT_EQ(data, ReadFileBytes(chunked));
    remove(source.c_str());
    remove(whole.c_str());
    remove(chunked.c_str());
}

INSTANTIATE_TEST_SUITE_P(Sizes, RsXmlSizes, ::testing::ValuesIn(kSizes));

TEST(RsXml, ExistingStreamIsCutToTheColumn)
{
    _RecordsetPtr rs = Fabricated();
    rs->MoveFirst();
    IStreamPtr stream = MemoryStream(Pattern(100, 9));
    IStream* before = stream;
    ASSERT_EQ(S_OK, StreamFromRs(stream, Col(rs, L"dane")));
    EXPECT_EQ(before, static_cast<IStream*>(stream));
    EXPECT_EQ(0u, Position(stream));
    EXPECT_EQ(Pattern(10, 1), Contents(stream));
}

TEST(RsXml, EmptyStreamMakesTheColumnNull)
{
    _RecordsetPtr rs = Fabricated();
    rs->MoveFirst();
    IStreamPtr stream = MemoryStream({});
    ASSERT_EQ(S_OK, StreamToRs(stream, Col(rs, L"dane")));
    EXPECT_TRUE(IsNull(Col(rs, L"dane")));
    EXPECT_EQ(0u, Position(stream));
}

TEST(RsXml, NullColumnsLeaveStreamsAndFilesAlone)
{
    _RecordsetPtr rs = Fabricated();
    rs->MoveLast();
    IStreamPtr none;
    EXPECT_EQ(S_FALSE, StreamFromRs(none, Col(rs, L"dane")));
    EXPECT_FALSE(none);
    IStreamPtr existing = MemoryStream(Pattern(5, 2));
    EXPECT_EQ(S_FALSE, StreamFromRs(existing, rs, L"tekst"));
    EXPECT_EQ(Pattern(5, 2), Contents(existing));
    std::string path = TempFile("null.bin");
    remove(path.c_str());
    EXPECT_EQ(S_FALSE, RsToFile(path.c_str(), Col(rs, L"dane")));
    EXPECT_EQ(S_FALSE, RsToFileChunked(path.c_str(), Col(rs, L"tekst")));
    EXPECT_FALSE(std::ifstream(path).good());

    // An empty file appends nothing: the value stays.
    rs->MoveFirst();
    WriteFileBytes(path, {});
    EXPECT_EQ(S_OK, FileToRs(path.c_str(), Col(rs, L"dane")));
    EXPECT_EQ(Pattern(10, 1), ValueBytes(Col(rs, L"dane")->GetValue()));
    remove(path.c_str());
}

TEST(RsXml, LongTextTravelsAsAnsiBytes)
{
    _RecordsetPtr rs = Fabricated();
    rs->MoveFirst();
    const wchar_t* text = L"Za\u017c\u00f3\u0142\u0107 g\u0119\u015bl\u0105 ja\u017a\u0144 <&>";
    Col(rs, L"tekst")->PutValue(_variant_t(text));
    std::string expected;
    tqx::EncodeText(text, GetACP(), expected, true);

    IStreamPtr stream;
    ASSERT_EQ(S_OK, StreamFromRs(stream, Col(rs, L"tekst")));
    Bytes bytes = Contents(stream);
    EXPECT_EQ(expected, std::string(bytes.begin(), bytes.end()));  // no terminating zero

    std::string path = TempFile("text.txt");
    ASSERT_EQ(S_OK, RsToFileChunked(path.c_str(), Col(rs, L"tekst")));
    Bytes fileBytes = ReadFileBytes(path);
    EXPECT_EQ(expected, std::string(fileBytes.begin(), fileBytes.end()));

    rs->MoveLast();
    ASSERT_EQ(S_OK, FileToRs(path.c_str(), Col(rs, L"tekst")));
    EXPECT_EQ(std::wstring(text), std::wstring(_bstr_t(Col(rs, L"tekst")->GetValue())));
    remove(path.c_str());
}

TEST(RsXml, BadColumnsStreamsAndFilesGiveTheirCodes)
{
    _RecordsetPtr rs = Fabricated();
    rs->MoveFirst();
    std::string path = TempFile("bad.bin");
    std::string unopenable = TempFile("no_such_folder/x.bin");
    IStreamPtr stream;
    IStreamPtr missing;
    struct Case {
        const char* what;
        HRESULT expected;
        HRESULT actual;
    };
    const Case cases[] = {
        {"StreamFromRs of a Unicode column", E_INVALIDARG, StreamFromRs(stream, Col(rs, L"nazwa"))},
        {"RsToFile of a Unicode column", E_INVALIDARG, RsToFile(path.c_str(), Col(rs, L"nazwa"))},
        {"RsToFileChunked of an integer", E_INVALIDARG, RsToFileChunked(path.c_str(), Col(rs, L"id"))},
        {"RsToFile into a missing folder", E_FAIL, RsToFile(unopenable.c_str(), Col(rs, L"dane"))},
        {"RsToFileChunked without a name", E_FAIL, RsToFileChunked(nullptr, Col(rs, L"dane"))},
        {"FileToRs of a missing file", E_FAIL, FileToRs(unopenable.c_str(), Col(rs, L"dane"))},
        {"StreamFromRs of an unknown column", kItemNotFound, StreamFromRs(stream, rs, L"brak")},
        {"StreamToRs into an unknown column", kItemNotFound, StreamToRs(MemoryStream({1}), rs, L"brak")},
        {"StreamToRs without a stream", E_POINTER, StreamToRs(missing, Col(rs, L"dane"))},
        {"StreamFromRs without a field", E_POINTER, StreamFromRs(stream, FieldPtr())},
        {"StreamFromRs without a recordset", E_POINTER, StreamFromRs(stream, _RecordsetPtr(), L"dane")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, c.actual) << c.what;
    EXPECT_FALSE(stream);
    EXPECT_FALSE(std::ifstream(path).good());
    EXPECT_EQ(Pattern(10, 1), ValueBytes(Col(rs, L"dane")->GetValue()));
}

class RsXmlDocuments : public ::testing::TestWithParam<bool> {};

TEST_P(RsXmlDocuments, DocumentThroughBinaryAndTextColumns)
{
    _RecordsetPtr rs = Fabricated();
    rs->MoveLast();
    MSXML2::IXMLDOMDocument2Ptr doc = NewDocument(GetParam());
    ASSERT_EQ(VARIANT_TRUE, doc->loadXML(L"<dok nr=\"7\"><poz>Za\u017c\u00f3\u0142\u0107</poz><poz/></dok>"));

    ASSERT_EQ(S_OK, XMLToRs(doc, rs, L"dane"));
    ASSERT_FALSE(IsNull(Col(rs, L"dane")));
    MSXML2::IXMLDOMDocument2Ptr fromBytes = NewDocument(GetParam());
    ASSERT_EQ(S_OK, XMLFromRs(fromBytes, rs, L"dane"));
    EXPECT_EQ(std::wstring(doc->Getxml()), std::wstring(fromBytes->Getxml()));

    ASSERT_EQ(S_OK, XML6::XMLToRs(doc, Col(rs, L"tekst")));
    std::wstring text(_bstr_t(Col(rs, L"tekst")->GetValue()));
    EXPECT_NE(std::wstring::npos, text.find(L"<dok nr=\"7\">"));
    Col(rs, L"nazwa")->PutValue(_variant_t(L"<a><b/></a>"));
    MSXML2::IXMLDOMDocument2Ptr fromText = NewDocument(GetParam());
    ASSERT_EQ(S_OK, XML6::XMLFromField(fromText, Col(rs, L"nazwa")));
    EXPECT_EQ(std::wstring(L"a"), std::wstring(fromText->GetdocumentElement()->GetnodeName()));
}

INSTANTIATE_TEST_SUITE_P(Versions, RsXmlDocuments, ::testing::Values(false, true));

TEST(RsXml, XmlReadersAnswerEmptyBadAndWrongColumns)
{
    _RecordsetPtr rs = Fabricated();
    rs->MoveFirst();
    std::string garbage = "to nie jest XML";
    Col(rs, L"dane")->PutValue(ByteValue(Bytes(garbage.begin(), garbage.end())));
    Col(rs, L"tekst")->PutValue(_variant_t(L"<a><b></a>"));
    MSXML2::IXMLDOMDocument2Ptr doc = NewDocument(true);
    EXPECT_EQ(E_FAIL, XMLFromRs(doc, Col(rs, L"dane")));
    EXPECT_EQ(E_FAIL, XMLFromField(doc, Col(rs, L"tekst")));
    EXPECT_EQ(E_INVALIDARG, XMLFromField(doc, Col(rs, L"dane")));

    // NULL and empty columns: no data, and the document stays as loaded.
    ASSERT_EQ(VARIANT_TRUE, doc->loadXML(L"<zostaje/>"));
    Col(rs, L"nazwa")->PutValue(_variant_t(L""));
    rs->Update();
    EXPECT_EQ(VNX_E_RS_NODATA, XMLFromField(doc, Col(rs, L"nazwa")));
    rs->MoveLast();
    EXPECT_EQ(VNX_E_RS_NODATA, XMLFromRs(doc, Col(rs, L"dane")));
    EXPECT_EQ(VNX_E_RS_NODATA, XMLFromRs(doc, rs, L"tekst"));
    EXPECT_EQ(VNX_E_RS_NODATA, XMLFromField(doc, Col(rs, L"tekst")));
    EXPECT_EQ(std::wstring(L"zostaje"), std::wstring(doc->GetdocumentElement()->GetnodeName()));
    EXPECT_EQ(kItemNotFound, XMLToRs(doc, rs, L"brak"));
    EXPECT_EQ(E_POINTER, XMLFromRs(MSXML2::IXMLDOMDocument2Ptr(), Col(rs, L"dane")));
}

struct TypedDoc {
    MSXML2::IXMLDOMDocument2Ptr doc;
    MSXML2::IXMLDOMNodePtr root;

    explicit TypedDoc(bool v6) : doc(NewDocument(v6))
    {
        doc->loadXML(L"<dane/>");
        root = doc->GetdocumentElement();
    }
};

struct BoolCase {
    int written;
    int read;
    const wchar_t* text;
};

TEST(RsXml, BooleanElementsAreTrueOnlyForOne)
{
    const BoolCase cases[] = {{1, 1, L">1<"}, {0, 0, L">0<"}, {2, 0, L">0<"}, {-1, 0, L">0<"}};
    for (const BoolCase& c : cases) {
        TypedDoc t(true);
        Into(t.doc, t.root, L"flaga", c.written);
        std::wstring xml(t.doc->Getxml());
        EXPECT_NE(std::wstring::npos, xml.find(L"boolean")) << xml;
        EXPECT_NE(std::wstring::npos, xml.find(c.text)) << xml;
        int back = 7;
        From(t.root, L"flaga", back);
        EXPECT_EQ(c.read, back) << c.written;
    }
}

TEST(RsXml, NumbersAndStringsComeBack)
{
    const unsigned long numbers[] = {0ul, 1ul, 2147483648ul, 4294967295ul};
    for (unsigned long n : numbers) {
        TypedDoc t(false);
        XML6::Into(t.doc, t.root, L"n", n);
        EXPECT_NE(std::wstring::npos, std::wstring(t.doc->Getxml()).find(L"ui4"));
        unsigned long back = 12345;
        XML6::From(t.root, L"n", back);
        EXPECT_EQ(n, back);
    }

    TypedDoc t(true);
    const wchar_t* polish = L"\u0141\u00f3d\u017a & <Gda\u0144sk>";
    Into(t.doc, t.root, L"w", polish);
    Into(t.doc, t.root, L"c", CStringW(L"drugi"));
    std::string narrow;
    tqx::EncodeText(polish, GetACP(), narrow, true);
    Into(t.doc, t.root, L"a", CStringA(narrow.c_str()));
    Into(t.doc, t.root, L"pusty", static_cast<const wchar_t*>(nullptr));
    EXPECT_NE(std::wstring::npos, std::wstring(t.doc->Getxml()).find(L"string"));

    _bstr_t b;
    From(t.root, L"w", b);
    EXPECT_EQ(std::wstring(polish), std::wstring(b));
    CStringW w;
    From(t.root, L"c", w);
    EXPECT_EQ(CStringW(L"drugi"), w);
    CStringA a;
    From(t.root, L"a", a);
    EXPECT_EQ(CStringA(narrow.c_str()), a);
    wchar_t* raw = nullptr;
    From(t.root, L"w", raw);
    ASSERT_NE(nullptr, raw);
    EXPECT_EQ(std::wstring(polish), std::wstring(raw));
    SysFreeString(raw);
    From(t.root, L"pusty", b);
    EXPECT_EQ(0u, b.length());
}

TEST(RsXml, MissingPathsRaisePointerErrors)
{
    TypedDoc t(true);
    Into(t.doc, t.root, L"jest", 1);
    int flag = 0;
    unsigned long n = 0;
    _bstr_t b;
    auto expectPointer = [](const std::function<void()>& read) {
        try {
            read();
            ADD_FAILURE() << "no error raised";
        } catch (const _com_error& e) {
            EXPECT_EQ(E_POINTER, e.Error());
        }
    };
    expectPointer([&] { From(t.root, L"brak", flag); });
    expectPointer([&] { From(t.root, L"jest/glebiej", n); });
    expectPointer([&] { From(t.root, L"brak", b); });
    MSXML2::IXMLDOMNodePtr none;
    expectPointer([&] { Into(t.doc, none, L"x", 1); });
}

} // namespace
