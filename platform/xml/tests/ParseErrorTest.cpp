// Malformed documents: a table of broken texts with the line, position and
// words of the reason the parse error gives; the document is empty after a
// failed load. Loading never reads what it was not asked to: external
// entities and DTDs stay unread, network addresses are refused, a DTD is
// refused where ProhibitDTD says so.
#include "XmlTestSupport.h"

using namespace xmltest;

namespace {

struct Broken {
    const wchar_t* text;
    LONG line;
    LONG linepos;       // 0: not checked
    const wchar_t* inReason;  // a word the reason contains (case-sensitive)
    LONG errorCode;     // 0: any failure code
};

} // namespace

TEST(ParseError, BrokenDocumentsReportLinePositionAndReason)
{
    const Broken cases[] = {
        {L"", 0, 0, L"top level element", static_cast<LONG>(0xC00CE558)},
        {L"<a>\n<b>\n</a>", 3, 0, L"mismatch", static_cast<LONG>(0xC00CE56D)},
        {L"<a>\n  <b x='1' x='2'/>\n</a>", 2, 0, L"redefined", 0},
        {L"<a>\n\n  <b>&unknown;</b></a>", 3, 0, L"unknown", 0},
        {L"<a b=c/>", 1, 6, L"AttValue", 0},
        {L"<a></a><b/>", 1, 0, L"Extra content", 0},
        {L"<a>text", 1, 0, L"", 0},
        {L"<?xml version='1.0'?>\n<a>\n<b></c>\n</a>", 3, 0, L"mismatch", static_cast<LONG>(0xC00CE56D)},
        {L"plain text", 1, 1, L"", 0},
    };
    for (const auto& c : cases) {
        IXMLDOMDocument2Ptr doc = NewDocument();
        VARIANT_BOOL ok = VARIANT_TRUE;
        EXPECT_EQ(S_FALSE, doc->loadXML(_bstr_t(c.text), &ok)) << N(c.text);
        EXPECT_EQ(VARIANT_FALSE, ok);
        IXMLDOMParseErrorPtr err = doc->GetparseError();
        std::wstring reason = W(err->Getreason());
        EXPECT_NE(0, err->GeterrorCode()) << N(c.text);
        if (c.errorCode) {
            EXPECT_EQ(c.errorCode, err->GeterrorCode()) << N(c.text);
        }
        if (c.line) {
            EXPECT_EQ(c.line, err->Getline()) << N(c.text) << " / " << N(reason.c_str());
        }
        if (c.linepos) {
            EXPECT_EQ(c.linepos, err->Getlinepos()) << N(c.text);
        }
        EXPECT_NE(std::wstring::npos, reason.find(c.inReason)) << N(c.text) << " / " << N(reason.c_str());
        EXPECT_FALSE(doc->GetdocumentElement()) << N(c.text);
    }
}

TEST(ParseError, SourceTextAndUrlNameTheFailingLineOfAFile)
{
    const std::string path = TempPath("broken.xml");
    WriteBytes(path, "<Obiekt>\r\n  <ID>1</ID>\r\n  <Nazwa>x</Nazw>\r\n</Obiekt>\r\n");
    IXMLDOMDocument2Ptr doc = NewDocument();
    EXPECT_EQ(VARIANT_FALSE, doc->load(_bstr_t(path.c_str())));
    IXMLDOMParseErrorPtr err = doc->GetparseError();
    EXPECT_EQ(3, err->Getline());
    EXPECT_EQ(L"  <Nazwa>x</Nazw>", W(err->GetsrcText()));
    EXPECT_EQ(std::wstring(_bstr_t(path.c_str())), W(err->Geturl()));

    // A later good load clears the error.
    ASSERT_EQ(VARIANT_TRUE, doc->loadXML(L"<ok/>"));
    EXPECT_EQ(0, doc->GetparseError()->GeterrorCode());
}

TEST(ParseError, MissingFilesAndNetworkAddressesFailWithoutThrowing)
{
    const wchar_t* sources[] = {L"/nonexistent/folder/file.xml", L"http://example.com/a.xml",
                                L"https://example.com/a.xml", L"res://module.dll/XML/DEF_CONFIG.XML"};
    for (const wchar_t* s : sources) {
        IXMLDOMDocument2Ptr doc = NewDocument();
        EXPECT_EQ(VARIANT_FALSE, doc->load(s)) << N(s);
        EXPECT_NE(0, doc->GetparseError()->GeterrorCode()) << N(s);
        EXPECT_NE(0u, doc->GetparseError()->Getreason().length()) << N(s);
    }
}

TEST(ParseError, ExternalEntitiesAreNeverRead)
{
    const std::string secret = TempPath("secret.txt");
    WriteBytes(secret, "TAJNE");
    const std::wstring attack = L"<?xml version='1.0'?><!DOCTYPE r [<!ENTITY x SYSTEM 'file://" +
                                std::wstring(_bstr_t(secret.c_str())) + L"'>]><r>&x;</r>";
    // MSXML 6 refuses the DTD outright.
    IXMLDOMDocument2Ptr strict = NewDocument(L"Msxml2.DOMDocument.6.0");
    EXPECT_EQ(VARIANT_FALSE, strict->loadXML(attack.c_str()));
    EXPECT_NE(std::wstring::npos, W(strict->GetparseError()->Getreason()).find(L"DTD"));

    // MSXML 4 accepts the DTD but the entity's file stays unread.
    IXMLDOMDocument2Ptr lax = NewDocument(L"Msxml2.DOMDocument.4.0");
    if (lax->loadXML(attack.c_str()) == VARIANT_TRUE) {
        EXPECT_EQ(std::wstring::npos, W(lax->Getxml()).find(L"TAJNE"));
        EXPECT_EQ(std::wstring::npos, W(lax->GetdocumentElement()->Gettext()).find(L"TAJNE"));
    }
    // Allowing DTDs on the 6.0 document does not open the file either.
    strict->setProperty(L"ProhibitDTD", false);
    if (strict->loadXML(attack.c_str()) == VARIANT_TRUE) {
        EXPECT_EQ(std::wstring::npos, W(strict->GetdocumentElement()->Gettext()).find(L"TAJNE"));
    }
}

TEST(ParseError, NestedEntityExpansionDoesNotExplode)
{
    std::wstring bomb = L"<?xml version='1.0'?><!DOCTYPE r [<!ENTITY a 'aaaaaaaaaa'>";
    wchar_t prev = L'a';
    for (wchar_t e = L'b'; e <= L'k'; ++e) {
        bomb += L"<!ENTITY ";
        bomb += e;
        bomb += L" '";
        for (int i = 0; i < 10; ++i) {
            bomb += L'&';
            bomb += prev;
            bomb += L';';
        }
        bomb += L"'>";
        prev = e;
    }
    bomb += L"]><r>&k;</r>";
    IXMLDOMDocument2Ptr doc = NewDocument(L"Msxml2.DOMDocument.4.0");
    doc->loadXML(bomb.c_str());  // either refused or kept unexpanded; never 10^11 characters
    if (IXMLDOMElementPtr root = doc->GetdocumentElement()) {
        EXPECT_LT(W(root->Getxml()).size(), 1000u);
    }
}

TEST(ParseError, LargeTextLoadsWhenNoDtdIsPresent)
{
    // An attachment of 12 MB in one text node.
    std::wstring big = L"<Zalacznik>" + std::wstring(12 * 1024 * 1024, L'Q') + L"</Zalacznik>";
    IXMLDOMDocument2Ptr doc = NewDocument();
    ASSERT_EQ(VARIANT_TRUE, doc->loadXML(big.c_str())) << N(doc->GetparseError()->Getreason());
    EXPECT_EQ(12u * 1024 * 1024, doc->GetdocumentElement()->Gettext().length());
}

namespace {

std::wstring Nested(int levels, const std::wstring& inner = L"")
{
    std::wstring text;
    for (int i = 0; i < levels; ++i)
        text += L"<a>\n";
    text += inner;
    for (int i = 0; i < levels; ++i)
        text += L"</a>";
    return text;
}

} // namespace

// Elements nest at most 256 levels below the root, as libxml2 allows by
// default: deeper documents are a clear parse error (also when their size
// needs the limits for large documents), and no tree is built deeper, so
// that serialising never runs out of stack.
TEST(ParseError, DeepTreesStopAtTheDepthLimit)
{
    // Text large enough to need the limits for large documents lifted comes
    // first, so that the depth is judged after that second parse.
    const std::wstring big = L"<b>" + std::wstring(11 * 1024 * 1024, L'Q') + L"</b>";
    const struct {
        int levels;
        bool withBigText;
        LONG line; // 0: loads
    } cases[] = {
        {257, false, 0}, {258, false, 258}, {100000, false, 258}, {256, true, 0}, {300, true, 257},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.levels) + (c.withBigText ? " with big text" : ""));
        const std::wstring text = c.withBigText ? L"<r>" + big + Nested(c.levels) + L"</r>" : Nested(c.levels);
        IXMLDOMDocument2Ptr doc = NewDocument();
        EXPECT_EQ(c.line ? VARIANT_FALSE : VARIANT_TRUE, doc->loadXML(text.c_str()));
        if (!c.line) {
            // "<a>" and "</a>" a level, the innermost "<a/>", and a line end.
            size_t expected = 7u * c.levels - 3 + (c.withBigText ? 7 + big.size() : 0) + 2;
            EXPECT_EQ(W(doc->Getxml()).size(), expected);
            continue;
        }
        IXMLDOMParseErrorPtr err = doc->GetparseError();
        EXPECT_EQ(W(err->Getreason()), L"Elements are nested more than 256 levels deep.");
        EXPECT_EQ(err->Getline(), c.line);
        EXPECT_FALSE(doc->GetdocumentElement());
    }

    // Built node by node, the tree stops at the same depth with an error.
    IXMLDOMDocument2Ptr doc = NewDocument();
    IXMLDOMNodePtr parent = doc;
    int levels = 0;
    for (; levels < 100000; ++levels) {
        IXMLDOMNode* added = nullptr;
        if (FAILED(parent->appendChild(doc->createElement(L"a"), &added)))
            break;
        parent.Attach(added);
    }
    EXPECT_EQ(levels, 257);
    EXPECT_EQ(W(doc->Getxml()).size(), 257u * 7 - 3 + 2);
    // Nor is a deep branch built apart and then hung into the tree.
    IXMLDOMNodePtr branch = doc->createElement(L"b");
    IXMLDOMNodePtr tip = branch;
    for (int i = 0; i < 10; ++i)
        tip = tip->appendChild(doc->createElement(L"b"));
    IXMLDOMNode* added = nullptr;
    EXPECT_EQ(E_FAIL, parent->appendChild(branch, &added));
    EXPECT_EQ(S_OK, doc->GetdocumentElement()->appendChild(branch, &added));
    added->Release();
    EXPECT_NE(W(doc->Getxml()).find(L"<b><b><b>"), std::wstring::npos);
}
