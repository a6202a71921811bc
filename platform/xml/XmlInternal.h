// What the DOM classes share inside the platform library: the libxml2
// document holder, parsing with MSXML-style parse errors, serialising and
// encoding, XPath and XSLT over libxml2/libxslt, typed values, and the
// factories of the COM objects that wrap libxml2 nodes.
//
// Invariants:
// - A libxml2 node is never freed while a COM object may point at it: nodes
//   taken out of the tree go to the holder's orphan list and are freed with
//   the holder, which every wrapper of the document keeps alive.
// - node->_private holds the node's COM wrapper (not counted), so one node
//   always answers with one object; the wrapper clears it when it goes.
#pragma once

#include <libxml/tree.h>

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/com/Atl.h"
#include "platform/xml/MsXml2.h"

namespace tqx::xml {

using namespace MSXML2;

// One libxml2 document and the nodes taken out of it.
struct DocHolder {
    xmlDocPtr doc = nullptr;
    std::unordered_set<xmlNodePtr> orphans;
    // Namespaces of attributes made by createNode, until they get an element.
    std::unordered_map<xmlNodePtr, std::pair<std::string, std::string>> pendingNs;
    ~DocHolder();
    // Keeps a node that is no longer (or not yet) in the tree.
    void Adopt(xmlNodePtr node);
};
using HolderPtr = std::shared_ptr<DocHolder>;

class CDomDocumentBase;

// Text conversions
std::wstring ToWide(const xmlChar* text);
std::wstring ToWide(std::string_view utf8);
std::string ToUtf8(const wchar_t* text);
std::string ToUtf8(std::wstring_view text);
inline const xmlChar* X(const std::string& s) { return reinterpret_cast<const xmlChar*>(s.c_str()); }
BSTR AllocBstr(std::wstring_view text);
HRESULT ReturnBstr(std::wstring_view text, BSTR* out);

// Sets the thread's error info (source "msxml3.dll" style text) and returns hr.
HRESULT ReportError(const std::wstring& description, HRESULT hr, REFIID iid = GUID_NULL);

// MSXML error codes used by the parse error object.
enum : LONG {
    kXmlErrMissingRoot = static_cast<LONG>(0xC00CE558),
    kXmlErrEndTagMismatch = static_cast<LONG>(0xC00CE56D),
    kXmlErrGeneric = static_cast<LONG>(0xC00CE501),
    kXmlErrDtdProhibited = static_cast<LONG>(0xC00CE5E5),
    kXmlErrNotFound = static_cast<LONG>(0x800C0006),
    kXmlErrAccessDenied = static_cast<LONG>(0x80070005),
    kXmlErrNoSchema = static_cast<LONG>(0xC00CE224),
    kXmlErrNotOneRoot = static_cast<LONG>(0xC00CE223),
    kXmlErrInvalid = static_cast<LONG>(0xC00CE169),
    kXmlErrEncoding = static_cast<LONG>(0xC00CE55E),
};

struct ParseErrorData {
    LONG errorCode = 0;
    std::wstring url;
    std::wstring reason;
    std::wstring srcText;
    LONG line = 0;
    LONG linepos = 0;
    LONG filepos = 0;
};
HRESULT CreateParseError(const ParseErrorData& data, IXMLDOMParseError** out);

// The DOM never holds elements nested deeper than libxml2's default limit
// (the root element at depth 0, its children at depth 1, ...): deeper
// documents fail to load and deeper trees cannot be built, so that no walk
// over a tree (serialising, copying, text) can exhaust the stack.
constexpr int kMaxNestingDepth = 256;
extern const wchar_t* const kTooDeepReason;

// The first element under TOP (TOP included) that lies more than LEVELS
// element levels deep, counting TOP as level 1 when it is an element; null
// when there is none. Walks without recursion.
xmlNodePtr NestedDeeperThan(xmlNodePtr top, int levels);

struct ParseOptions {
    bool preserveWhiteSpace = false;
    bool prohibitDtd = false;
    bool resolveExternals = false;
    std::string url;  // base address of the document, UTF-8
};

// Parses bytes whose encoding comes from the BOM or the declaration, or
// from forcedEncoding when given ("UTF-8" for text handed over as a string).
// Returns null with err filled when the text is not well-formed.
xmlDocPtr ParseBytes(std::string_view bytes, const char* forcedEncoding, const ParseOptions& options,
                     ParseErrorData& err);

// The declaration's pseudo attribute (encoding, version, standalone) in the
// content of an "xml" processing instruction; empty when it has none.
std::string DeclarationValue(const std::string& content, const char* name);
std::string SetDeclarationValue(const std::string& content, const char* name, const std::string& value);

// The node as MSXML writes it ("xml" property), UTF-8.
std::string SerializeNode(xmlNodePtr node);
// The document's bytes for saving: in the encoding its declaration names
// (UTF-8 when none), characters the encoding lacks written as references.
HRESULT DocumentBytes(xmlDocPtr doc, std::string& bytes);
// Encodes UTF-8 text to a code page by name; characters the page lacks
// become character references. UTF-16 gets a byte order mark when bom.
HRESULT EncodeForOutput(const std::string& utf8, const std::string& encoding, bool bom, std::string& out);

// XPath: the nodes an expression selects from a context node.
HRESULT SelectNodes(xmlNodePtr context, const std::wstring& expression, const std::wstring& selectionNamespaces,
                    std::vector<xmlNodePtr>& nodes);

// XSLT: transforms source with the style sheet; result bytes in the
// style sheet's output encoding (named in encoding). resultDoc, when not
// null, receives the result tree instead.
HRESULT Transform(xmlNodePtr source, xmlNodePtr stylesheet, bool allowDocumentFunction, std::string& bytes,
                  std::string& encoding, xmlDocPtr* resultDoc);

// The text of a node as MSXML gives it (descendant text; trimmed unless
// preserve).
std::wstring NodeText(xmlNodePtr node, bool preserve);

// Typed values ("dt:dt" data types).
HRESULT TypedValue(const std::wstring& dataType, const std::wstring& text, VARIANT* out);
HRESULT TypedText(const std::wstring& dataType, const VARIANT& value, std::wstring& text);

// Wraps a node of the document in its COM object (the same object every time).
HRESULT WrapNode(CDomDocumentBase* owner, const HolderPtr& holder, xmlNodePtr node, IXMLDOMNode** out);
template <class I>
HRESULT WrapNodeAs(CDomDocumentBase* owner, const HolderPtr& holder, xmlNodePtr node, I** out)
{
    *out = nullptr;
    if (!node)
        return S_FALSE;
    CComPtr<IXMLDOMNode> n;
    HRESULT hr = WrapNode(owner, holder, node, &n);
    if (FAILED(hr))
        return hr;
    return n->QueryInterface(__uuidof(I), reinterpret_cast<void**>(out));
}

// The libxml2 node behind one of our COM node objects; null for foreign objects.
xmlNodePtr NodeOf(IUnknown* object, HolderPtr* holder = nullptr, CDomDocumentBase** owner = nullptr);

// A node list over a fixed set of nodes.
HRESULT CreateNodeList(CDomDocumentBase* owner, const HolderPtr& holder, std::vector<xmlNodePtr> nodes,
                       IXMLDOMNodeList** out);
// A live list of a node's children.
HRESULT CreateChildList(CDomDocumentBase* owner, const HolderPtr& holder, xmlNodePtr parent, IXMLDOMNodeList** out);
// The attributes of an element (or the pseudo attributes of a declaration).
HRESULT CreateAttributeMap(CDomDocumentBase* owner, const HolderPtr& holder, xmlNodePtr element,
                           IXMLDOMNamedNodeMap** out);

// Schema collections: validates a document against the schema of its root
// element's namespace.
HRESULT ValidateWithCollection(IUnknown* collection, xmlDocPtr doc, xmlNodePtr node, ParseErrorData& err);
bool IsSchemaCollection(IUnknown* object);

// Sets up libxml2 once (external entity loader, error silencing, EXSLT).
void InitLibraries();
// While alive, the external loader may read local files (schema imports,
// resolveExternals); otherwise it refuses every external resource.
class AllowLocalFiles {
public:
    AllowLocalFiles();
    ~AllowLocalFiles();

private:
    bool m_old;
};

// While alive, the external loader serves these addresses from memory
// (schemas of a schema cache that import one another).
struct MemorySource {
    std::string bytes;
    std::string baseUrl;  // where relative addresses inside it point from
};
using MemorySourceMap = std::unordered_map<std::string, MemorySource>;
class MemorySources {
public:
    explicit MemorySources(MemorySourceMap sources);
    ~MemorySources();

private:
    MemorySourceMap m_sources;
    const MemorySourceMap* m_old;
};

// Reads a source named by path or "file:"/"res:" address. False with err set.
bool ReadSource(const std::wstring& address, std::string& bytes, std::string& url, ParseErrorData& err);

} // namespace tqx::xml
