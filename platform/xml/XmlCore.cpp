// The libxml2 side of the DOM: one-time set-up (an external entity loader
// that refuses the network and, unless allowed, every file), parsing with
// MSXML-style parse errors, whitespace handling, the declaration node,
// serialising and encoding, text conversions and error info.
#include "platform/xml/XmlInternal.h"

#include <libexslt/exslt.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/xmlerror.h>
#include <libxml/entities.h>
#include <libxml/xmlsave.h>
#include <libxslt/xslt.h>

#include <cstring>
#include <fstream>
#include <mutex>
#include <sstream>

#include "platform/base/CodePage.h"
#include "platform/base/Path.h"
#include "platform/com/ComInternal.h"

namespace tqx::xml {

namespace {

thread_local bool t_allowLocalFiles = false;
thread_local const MemorySourceMap* t_memorySources = nullptr;
ResourceLoader g_resourceLoader = nullptr;

xmlParserInputPtr InputFromBytes(xmlParserCtxtPtr ctxt, const std::string& bytes, const char* url)
{
    xmlParserInputBufferPtr buf =
        xmlParserInputBufferCreateMem(bytes.data(), static_cast<int>(bytes.size()), XML_CHAR_ENCODING_NONE);
    if (!buf)
        return nullptr;
    xmlParserInputPtr input = xmlNewIOInputStream(ctxt, buf, XML_CHAR_ENCODING_NONE);
    if (!input) {
        xmlFreeParserInputBuffer(buf);
        return nullptr;
    }
    input->filename = reinterpret_cast<const char*>(xmlStrdup(reinterpret_cast<const xmlChar*>(url)));
    return input;
}

bool IsRemote(const char* url)
{
    if (!url)
        return false;
    std::string u(url);
    for (auto& c : u)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return u.rfind("http:", 0) == 0 || u.rfind("https:", 0) == 0 || u.rfind("ftp:", 0) == 0 ||
           (u.find("://") != std::string::npos && u.rfind("file://", 0) != 0);
}

// External DTDs, entities, schema imports and style sheet documents all come
// through here: nothing from the network, local files only while allowed.
xmlParserInputPtr EntityLoader(const char* url, const char* /*id*/, xmlParserCtxtPtr ctxt)
{
    if (!url)
        return nullptr;
    if (t_memorySources) {
        auto it = t_memorySources->find(url);
        if (it != t_memorySources->end())
            return InputFromBytes(ctxt, it->second.bytes,
                                  it->second.baseUrl.empty() ? url : it->second.baseUrl.c_str());
    }
    // Resources of the program's own modules ("res://module/TYPE/NAME").
    if (t_allowLocalFiles && g_resourceLoader && std::strncmp(url, "res:", 4) == 0) {
        std::string bytes;
        if (g_resourceLoader(tqx::Utf8ToWide(url), bytes))
            return InputFromBytes(ctxt, bytes, url);
        return nullptr;
    }
    if (IsRemote(url) || !t_allowLocalFiles)
        return nullptr;
    std::string path(url);
    if (path.rfind("file://", 0) == 0)
        path = path.substr(7);
    return xmlNewInputFromFile(ctxt, path.c_str());
}

void SilentGeneric(void*, const char*, ...) {}

} // namespace

void InitLibraries()
{
    static std::once_flag once;
    std::call_once(once, [] {
        xmlInitParser();
        xmlSetExternalEntityLoader(EntityLoader);
        exsltRegisterAll();
    });
    // Error handlers are per thread in libxml2: keep every thread quiet.
    thread_local bool quiet = false;
    if (!quiet) {
        xmlSetGenericErrorFunc(nullptr, SilentGeneric);
        quiet = true;
    }
}

AllowLocalFiles::AllowLocalFiles() : m_old(t_allowLocalFiles) { t_allowLocalFiles = true; }
AllowLocalFiles::~AllowLocalFiles() { t_allowLocalFiles = m_old; }

MemorySources::MemorySources(MemorySourceMap sources)
    : m_sources(std::move(sources)), m_old(t_memorySources)
{
    t_memorySources = &m_sources;
}
MemorySources::~MemorySources() { t_memorySources = m_old; }

void SetResourceLoader(ResourceLoader loader) { g_resourceLoader = loader; }

// ---------------------------------------------------------------------------
// Holder

DocHolder::~DocHolder()
{
    // Read every parent link before freeing anything: an orphan may sit
    // inside another orphan's subtree.
    std::vector<xmlNodePtr> roots;
    for (xmlNodePtr n : orphans)
        if (!n->parent)
            roots.push_back(n);
    for (xmlNodePtr n : roots) {
        if (n->type == XML_ATTRIBUTE_NODE)
            xmlFreeProp(reinterpret_cast<xmlAttrPtr>(n));
        else
            xmlFreeNode(n);
    }
    if (doc)
        xmlFreeDoc(doc);
}

void DocHolder::Adopt(xmlNodePtr node)
{
    if (node)
        orphans.insert(node);
}

// ---------------------------------------------------------------------------
// Text

// Documents move between wide text and libxml2's UTF-8 all the time; the
// system's own conversions serve (a malformed sequence becomes U+FFFD).
std::wstring ToWide(std::string_view utf8) { return tqx::Utf8ToWide(utf8); }

std::wstring ToWide(const xmlChar* text)
{
    return text ? ToWide(std::string_view(reinterpret_cast<const char*>(text))) : std::wstring();
}

std::string ToUtf8(std::wstring_view text) { return tqx::WideToUtf8(text); }

std::string ToUtf8(const wchar_t* text) { return text ? ToUtf8(std::wstring_view(text)) : std::string(); }

BSTR AllocBstr(std::wstring_view text) { return SysAllocStringLen(text.data(), static_cast<UINT>(text.size())); }

HRESULT ReturnBstr(std::wstring_view text, BSTR* out)
{
    if (!out)
        return E_INVALIDARG;
    *out = AllocBstr(text);
    return *out ? S_OK : E_OUTOFMEMORY;
}

HRESULT ReportError(const std::wstring& description, HRESULT hr, REFIID iid)
{
    tqx::com::SetThreadErrorInfo(L"msxml6.dll", description.c_str(), iid);
    return hr;
}

// ---------------------------------------------------------------------------
// Parsing

namespace {

struct ErrorCollector {
    bool have = false;
    xmlError first{};
    std::string message;
    std::string str1;
};

void CollectError(void* data, xmlErrorPtr error)
{
    auto* c = static_cast<ErrorCollector*>(data);
    if (c->have || !error || error->level < XML_ERR_ERROR)
        return;
    c->have = true;
    c->first = *error;
    c->message = error->message ? error->message : "";
    c->str1 = error->str1 ? error->str1 : "";
    c->first.message = nullptr;
    c->first.file = nullptr;
    c->first.str1 = c->first.str2 = c->first.str3 = nullptr;
    c->first.ctxt = c->first.node = nullptr;
}

std::wstring Trimmed(std::string message)
{
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' || message.back() == ' '))
        message.pop_back();
    return ToWide(message);
}

LONG CodeOf(int libxmlCode)
{
    switch (libxmlCode) {
    case XML_ERR_DOCUMENT_EMPTY:
    case XML_ERR_DOCUMENT_END:
        return libxmlCode == XML_ERR_DOCUMENT_EMPTY ? kXmlErrMissingRoot : kXmlErrGeneric;
    case XML_ERR_TAG_NAME_MISMATCH:
    case XML_ERR_TAG_NOT_FINISHED:
        return kXmlErrEndTagMismatch;
    case XML_ERR_INVALID_CHAR:
    case XML_ERR_INVALID_ENCODING:
    case XML_ERR_UNSUPPORTED_ENCODING:
    case XML_ERR_UNKNOWN_ENCODING:
        return kXmlErrEncoding;
    default:
        return kXmlErrGeneric;
    }
}

// The line of the source that holds the error, for srcText.
std::wstring SourceLine(std::string_view bytes, LONG line, const char* encoding)
{
    if (line <= 0)
        return {};
    std::wstring text;
    UINT cp = 0;
    size_t bom = tqx::DetectBom(bytes, cp);
    if (bom)
        bytes.remove_prefix(bom);
    else if (encoding)
        cp = tqx::CodePageFromName(tqx::Utf8ToWide(encoding));
    if (!cp) {
        // The declaration may name the encoding.
        std::string head(bytes.substr(0, 200));
        size_t p = head.find("encoding=");
        if (p != std::string::npos && p + 10 < head.size()) {
            char q = head[p + 9];
            size_t e = head.find(q, p + 10);
            if (e != std::string::npos)
                cp = tqx::CodePageFromName(tqx::Utf8ToWide(head.substr(p + 10, e - p - 10)));
        }
    }
    tqx::DecodeText(bytes, cp ? cp : tqx::kCodePageUtf8, text, true);
    size_t start = 0;
    for (LONG i = 1; i < line; ++i) {
        size_t nl = text.find(L'\n', start);
        if (nl == std::wstring::npos)
            return {};
        start = nl + 1;
    }
    size_t end = text.find(L'\n', start);
    std::wstring result = text.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start);
    if (!result.empty() && result.back() == L'\r')
        result.pop_back();
    return result;
}

bool HasDeclaration(std::string_view bytes)
{
    UINT cp = 0;
    size_t bom = tqx::DetectBom(bytes, cp);
    std::string_view rest = bytes.substr(bom);
    if (cp == tqx::kCodePageUtf16LE || (!bom && rest.size() >= 4 && rest[0] == '<' && rest[1] == 0))
        return rest.size() >= 12 && std::memcmp(rest.data(), "<\0?\0x\0m\0l\0", 10) == 0;
    if (cp == tqx::kCodePageUtf16BE || (!bom && rest.size() >= 4 && rest[0] == 0 && rest[1] == '<'))
        return rest.size() >= 12 && std::memcmp(rest.data(), "\0<\0?\0x\0m\0l", 10) == 0;
    return rest.size() >= 6 && rest.substr(0, 5) == "<?xml" &&
           (rest[5] == ' ' || rest[5] == '\t' || rest[5] == '\r' || rest[5] == '\n');
}

// The text between "<?xml" and "?>" of the declaration, as ASCII.
std::string DeclarationText(std::string_view bytes)
{
    UINT cp = 0;
    size_t bom = tqx::DetectBom(bytes, cp);
    std::string_view rest = bytes.substr(bom, 600);
    std::string ascii;
    bool wide = cp == tqx::kCodePageUtf16LE || cp == tqx::kCodePageUtf16BE ||
                (rest.size() >= 2 && (rest[0] == 0 || rest[1] == 0));
    for (size_t i = 0; i < rest.size(); ++i) {
        if (wide && rest[i] == 0)
            continue;
        ascii += rest[i];
        if (ascii.size() >= 2 && ascii.compare(ascii.size() - 2, 2, "?>") == 0)
            break;
    }
    if (ascii.size() < 7 || ascii.compare(ascii.size() - 2, 2, "?>") != 0)
        return {};
    return ascii.substr(5, ascii.size() - 7);
}

bool IsBlank(const xmlChar* s)
{
    if (!s)
        return true;
    for (; *s; ++s)
        if (*s != ' ' && *s != '\t' && *s != '\r' && *s != '\n')
            return false;
    return true;
}

// Drops the text nodes that hold only whitespace (MSXML's default), except
// where xml:space="preserve" says otherwise.
void StripBlanks(xmlNodePtr parent, bool preserve)
{
    for (xmlNodePtr n = parent->children; n;) {
        xmlNodePtr next = n->next;
        if (n->type == XML_TEXT_NODE && !preserve && IsBlank(n->content)) {
            xmlUnlinkNode(n);
            xmlFreeNode(n);
        } else if (n->type == XML_ELEMENT_NODE) {
            // The text of a style sheet's xsl:text is never layout.
            bool keep = preserve || (n->ns && xmlStrEqual(n->name, BAD_CAST "text") &&
                                     xmlStrEqual(n->ns->href, BAD_CAST "http://www.w3.org/1999/XSL/Transform"));
            if (xmlChar* space = xmlGetNsProp(n, BAD_CAST "space", XML_XML_NAMESPACE)) {
                keep = xmlStrEqual(space, BAD_CAST "preserve");
                xmlFree(space);
            }
            StripBlanks(n, keep);
        }
        n = next;
    }
}

} // namespace

const wchar_t* const kTooDeepReason = L"Elements are nested more than 256 levels deep.";

xmlNodePtr NestedDeeperThan(xmlNodePtr top, int levels)
{
    auto firstElement = [](xmlNodePtr n) {
        while (n && n->type != XML_ELEMENT_NODE)
            n = n->next;
        return n;
    };
    int depth = top->type == XML_ELEMENT_NODE ? 1 : 0;
    if (depth > levels)
        return top;
    if (top->type != XML_ELEMENT_NODE && top->type != XML_DOCUMENT_NODE && top->type != XML_DOCUMENT_FRAG_NODE)
        return nullptr;
    // Only elements are entered: their element children's parent is the
    // element itself, which the walk climbs back to.
    xmlNodePtr n = top;
    for (;;) {
        if (xmlNodePtr child = firstElement(n->children)) {
            n = child;
            if (++depth > levels)
                return n;
            continue;
        }
        for (;;) {
            if (n == top)
                return nullptr;
            if (xmlNodePtr sibling = firstElement(n->next)) {
                n = sibling;
                break;
            }
            n = n->parent;
            --depth;
        }
    }
}

xmlDocPtr ParseBytes(std::string_view bytes, const char* forcedEncoding, const ParseOptions& options,
                     ParseErrorData& err)
{
    InitLibraries();
    err = ParseErrorData{};
    err.url = ToWide(options.url);
    if (bytes.size() > static_cast<size_t>(INT32_MAX)) {
        err.errorCode = E_OUTOFMEMORY;
        err.reason = L"The document is too large.";
        return nullptr;
    }
    xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
    if (!ctxt) {
        err.errorCode = E_OUTOFMEMORY;
        err.reason = L"Not enough memory.";
        return nullptr;
    }
    ErrorCollector collector;
    xmlSetStructuredErrorFunc(&collector, CollectError);
    int flags = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_BIG_LINES;
    if (options.resolveExternals && !options.prohibitDtd)
        flags |= XML_PARSE_DTDLOAD;
    xmlDocPtr doc;
    bool tooDeep = false;
    LONG tooDeepLine = 0;
    {
        std::unique_ptr<AllowLocalFiles> allow;
        if (options.resolveExternals)
            allow = std::make_unique<AllowLocalFiles>();
        doc = xmlCtxtReadMemory(ctxt, bytes.data(), static_cast<int>(bytes.size()),
                                options.url.empty() ? nullptr : options.url.c_str(), forcedEncoding, flags);
        // Large documents (attachments in base64) pass libxml2's default
        // size limits; they are lifted only for documents without a DTD, as
        // the limits also guard against entity expansion. The depth limit
        // stays (see kMaxNestingDepth).
        tooDeep = collector.have && collector.message.find("Excessive depth") != std::string::npos;
        bool hitLimit = !tooDeep && collector.have && (collector.message.find("uge") != std::string::npos ||
                                                       collector.message.find("too long") != std::string::npos);
        if ((!doc || !ctxt->wellFormed) && hitLimit &&
            std::string_view(bytes).find("<!DOCTYPE") == std::string_view::npos &&
            std::string_view(bytes).find(std::string_view("<\0!\0D\0O\0C", 9)) == std::string_view::npos) {
            if (doc)
                xmlFreeDoc(doc);
            collector = ErrorCollector{};
            doc = xmlCtxtReadMemory(ctxt, bytes.data(), static_cast<int>(bytes.size()),
                                    options.url.empty() ? nullptr : options.url.c_str(), forcedEncoding,
                                    flags | XML_PARSE_HUGE);
            // XML_PARSE_HUGE lifts the depth limit too: it is checked here.
            xmlNodePtr deep = doc && ctxt->wellFormed
                                  ? NestedDeeperThan(reinterpret_cast<xmlNodePtr>(doc), kMaxNestingDepth + 1)
                                  : nullptr;
            if (deep) {
                tooDeep = true;
                tooDeepLine = static_cast<LONG>(xmlGetLineNo(deep));
                xmlFreeDoc(doc);
                doc = nullptr;
            }
        }
    }
    bool wellFormed = ctxt->wellFormed != 0;
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    xmlFreeParserCtxt(ctxt);

    if (doc && wellFormed && options.prohibitDtd && (doc->intSubset || doc->extSubset)) {
        xmlFreeDoc(doc);
        err.errorCode = kXmlErrDtdProhibited;
        err.reason = L"DTD is prohibited.";
        err.line = 1;
        err.linepos = 1;
        return nullptr;
    }
    if (!doc || !wellFormed || !xmlDocGetRootElement(doc)) {
        if (doc)
            xmlFreeDoc(doc);
        if (collector.have) {
            err.errorCode = CodeOf(collector.first.code);
            err.reason = Trimmed(collector.message);
            err.line = collector.first.line;
            err.linepos = collector.first.int2;
        } else {
            err.errorCode = kXmlErrMissingRoot;
            err.reason = L"XML document must have a top level element.";
        }
        if (err.errorCode == kXmlErrMissingRoot && err.reason.find(L"empty") != std::wstring::npos)
            err.reason = L"XML document must have a top level element.";
        if (tooDeep) {
            err.errorCode = kXmlErrGeneric;
            err.reason = kTooDeepReason;
            if (tooDeepLine > 0) {
                err.line = tooDeepLine;
                err.linepos = 0;
            }
        }
        err.srcText = SourceLine(bytes, err.line, forcedEncoding);
        return nullptr;
    }

    StripBlanks(reinterpret_cast<xmlNodePtr>(doc), options.preserveWhiteSpace);

    // MSXML keeps the XML declaration as the document's first child.
    if (HasDeclaration(bytes)) {
        std::string content = "version=\"";
        content += doc->version ? reinterpret_cast<const char*>(doc->version) : "1.0";
        content += "\"";
        std::string declared = DeclarationValue(DeclarationText(bytes), "encoding");
        if (!declared.empty()) {
            content += " encoding=\"";
            content += declared;
            content += "\"";
        }
        if (doc->standalone == 1)
            content += " standalone=\"yes\"";
        else if (doc->standalone == 0)
            content += " standalone=\"no\"";
        xmlNodePtr pi = xmlNewDocPI(doc, BAD_CAST "xml", X(content));
        if (doc->children)
            xmlAddPrevSibling(doc->children, pi);
        else
            xmlAddChild(reinterpret_cast<xmlNodePtr>(doc), pi);
    }
    return doc;
}

// ---------------------------------------------------------------------------
// Declarations

std::string DeclarationValue(const std::string& content, const char* name)
{
    std::string key = std::string(name);
    size_t pos = 0;
    while ((pos = content.find(key, pos)) != std::string::npos) {
        bool startOk = pos == 0 || std::isspace(static_cast<unsigned char>(content[pos - 1]));
        size_t p = pos + key.size();
        while (p < content.size() && std::isspace(static_cast<unsigned char>(content[p])))
            ++p;
        if (startOk && p < content.size() && content[p] == '=') {
            ++p;
            while (p < content.size() && std::isspace(static_cast<unsigned char>(content[p])))
                ++p;
            if (p < content.size() && (content[p] == '"' || content[p] == '\'')) {
                char q = content[p];
                size_t e = content.find(q, p + 1);
                if (e != std::string::npos)
                    return content.substr(p + 1, e - p - 1);
            }
        }
        pos += key.size();
    }
    return {};
}

std::string SetDeclarationValue(const std::string& content, const char* name, const std::string& value)
{
    static const char* const order[] = {"version", "encoding", "standalone"};
    std::string result;
    for (const char* k : order) {
        std::string v = std::strcmp(k, name) == 0 ? value : DeclarationValue(content, k);
        if (v.empty())
            continue;
        if (!result.empty())
            result += ' ';
        result += k;
        result += "=\"" + v + "\"";
    }
    return result;
}

// ---------------------------------------------------------------------------
// Serialising

namespace {

void DumpNode(xmlBufferPtr buf, xmlNodePtr node)
{
    if (node->type == XML_PI_NODE && xmlStrEqual(node->name, BAD_CAST "xml")) {
        xmlBufferCat(buf, BAD_CAST "<?xml ");
        if (node->content)
            xmlBufferCat(buf, node->content);
        xmlBufferCat(buf, BAD_CAST "?>");
        return;
    }
    if (node->type == XML_DOCUMENT_NODE || node->type == XML_HTML_DOCUMENT_NODE) {
        // Each top-level node on a line of its own, as MSXML writes them.
        for (xmlNodePtr c = node->children; c; c = c->next) {
            DumpNode(buf, c);
            xmlBufferCat(buf, BAD_CAST "\r\n");
        }
        return;
    }
    if (node->type == XML_DOCUMENT_FRAG_NODE) {
        for (xmlNodePtr c = node->children; c; c = c->next)
            DumpNode(buf, c);
        return;
    }
    if (node->type == XML_ATTRIBUTE_NODE) {
        // name="value"
        xmlAttrPtr a = reinterpret_cast<xmlAttrPtr>(node);
        if (a->ns && a->ns->prefix) {
            xmlBufferCat(buf, a->ns->prefix);
            xmlBufferCat(buf, BAD_CAST ":");
        }
        xmlBufferCat(buf, a->name);
        xmlBufferCat(buf, BAD_CAST "=");
        xmlChar* value = xmlNodeGetContent(node);
        xmlBufferWriteQuotedString(buf, value ? value : BAD_CAST "");
        xmlFree(value);
        return;
    }
    xmlNodeDump(buf, node->doc, node, 0, 0);
}

} // namespace

std::string SerializeNode(xmlNodePtr node)
{
    xmlBufferPtr buf = xmlBufferCreate();
    if (!buf)
        return {};
    // An element inside a tree may use namespaces its ancestors declare; its
    // text must declare them itself, so that it stands alone.
    xmlNodePtr copy = nullptr;
    if (node->type == XML_ELEMENT_NODE && node->parent && node->parent->type == XML_ELEMENT_NODE) {
        copy = xmlDocCopyNode(node, node->doc, 1);
        if (copy)
            node = copy;
    }
    DumpNode(buf, node);
    if (copy)
        xmlFreeNode(copy);
    std::string out(reinterpret_cast<const char*>(xmlBufferContent(buf)), static_cast<size_t>(xmlBufferLength(buf)));
    xmlBufferFree(buf);
    return out;
}

HRESULT EncodeForOutput(const std::string& utf8, const std::string& encoding, bool bom, std::string& out)
{
    out.clear();
    UINT cp = encoding.empty() ? tqx::kCodePageUtf8 : tqx::CodePageFromName(tqx::Utf8ToWide(encoding));
    if (!cp)
        return ReportError(L"Unsupported encoding: " + tqx::Utf8ToWide(encoding), E_INVALIDARG);
    if (cp == tqx::kCodePageUtf8) {
        out = utf8;
        return S_OK;
    }
    std::wstring text = ToWide(utf8);
    if (cp == tqx::kCodePageUtf16LE || cp == tqx::kCodePageUtf16BE) {
        if (bom)
            out = cp == tqx::kCodePageUtf16LE ? std::string("\xFF\xFE", 2) : std::string("\xFE\xFF", 2);
        std::string body;
        HRESULT hr = tqx::EncodeText(text, cp, body, true);
        out += body;
        return hr;
    }
    // Characters the code page lacks become character references.
    std::wstring_view rest(text);
    while (!rest.empty()) {
        std::string part;
        size_t bad = 0;
        HRESULT hr = tqx::EncodeText(rest, cp, part, false, &bad);
        if (SUCCEEDED(hr)) {
            out += part;
            break;
        }
        if (bad >= rest.size())
            return hr;
        std::string head;
        tqx::EncodeText(rest.substr(0, bad), cp, head, true);
        out += head;
        out += "&#" + std::to_string(static_cast<unsigned long>(rest[bad])) + ";";
        rest.remove_prefix(bad + 1);
    }
    return S_OK;
}

HRESULT DocumentBytes(xmlDocPtr doc, std::string& bytes)
{
    std::string encoding;
    xmlNodePtr first = doc->children;
    if (first && first->type == XML_PI_NODE && xmlStrEqual(first->name, BAD_CAST "xml") && first->content)
        encoding = DeclarationValue(reinterpret_cast<const char*>(first->content), "encoding");
    std::string text = SerializeNode(reinterpret_cast<xmlNodePtr>(doc));
    return EncodeForOutput(text, encoding, true, bytes);
}

// ---------------------------------------------------------------------------
// Text of nodes

namespace {

void CollectText(xmlNodePtr node, std::string& out)
{
    for (xmlNodePtr c = node->children; c; c = c->next) {
        switch (c->type) {
        case XML_TEXT_NODE:
        case XML_CDATA_SECTION_NODE:
            if (c->content)
                out += reinterpret_cast<const char*>(c->content);
            break;
        case XML_ELEMENT_NODE:
        case XML_DOCUMENT_FRAG_NODE:
            CollectText(c, out);
            break;
        case XML_ENTITY_REF_NODE: {
            // Only a plain internal entity gives its text: expanding nested
            // references could multiply a small document without bound.
            xmlEntityPtr ent = xmlGetDocEntity(c->doc, c->name);
            if (ent && ent->etype == XML_INTERNAL_GENERAL_ENTITY && ent->content &&
                !xmlStrchr(ent->content, '&') && !xmlStrchr(ent->content, '<'))
                out += reinterpret_cast<const char*>(ent->content);
            break;
        }
        default:
            break;
        }
    }
}

} // namespace

std::wstring NodeText(xmlNodePtr node, bool preserve)
{
    std::string text;
    switch (node->type) {
    case XML_TEXT_NODE:
    case XML_CDATA_SECTION_NODE:
    case XML_COMMENT_NODE:
    case XML_PI_NODE:
        if (node->content)
            text = reinterpret_cast<const char*>(node->content);
        return ToWide(text);
    case XML_ATTRIBUTE_NODE: {
        xmlChar* v = xmlNodeGetContent(node);
        if (v)
            text = reinterpret_cast<const char*>(v);
        xmlFree(v);
        return ToWide(text);
    }
    case XML_DOCUMENT_NODE:
        if (xmlNodePtr root = xmlDocGetRootElement(reinterpret_cast<xmlDocPtr>(node)))
            CollectText(root, text);
        break;
    default:
        CollectText(node, text);
        break;
    }
    std::wstring w = ToWide(text);
    if (!preserve) {
        size_t b = w.find_first_not_of(L" \t\r\n");
        if (b == std::wstring::npos)
            return {};
        size_t e = w.find_last_not_of(L" \t\r\n");
        w = w.substr(b, e - b + 1);
    }
    return w;
}

// ---------------------------------------------------------------------------
// Sources

bool ReadSource(const std::wstring& address, std::string& bytes, std::string& url, ParseErrorData& err)
{
    err = ParseErrorData{};
    err.url = address;
    std::wstring lower = address;
    for (auto& c : lower)
        c = static_cast<wchar_t>(std::towlower(c));
    if (lower.rfind(L"res:", 0) == 0) {
        if (g_resourceLoader && g_resourceLoader(address, bytes)) {
            url = ToUtf8(address);
            return true;
        }
        err.errorCode = kXmlErrNotFound;
        err.reason = L"The system cannot locate the resource specified.";
        return false;
    }
    std::wstring local = address;
    if (lower.rfind(L"file://", 0) == 0)
        local = address.substr(7);
    else if (lower.find(L"://") != std::wstring::npos || lower.rfind(L"http:", 0) == 0 ||
             lower.rfind(L"https:", 0) == 0) {
        err.errorCode = kXmlErrAccessDenied;
        err.reason = L"Access is denied: documents are not loaded from the network.";
        return false;
    }
    std::string path;
    if (!tqx::ToNativePath(local.c_str(), path)) {
        err.errorCode = kXmlErrNotFound;
        err.reason = L"The system cannot locate the object specified.";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        err.errorCode = kXmlErrNotFound;
        err.reason = L"The system cannot locate the object specified.";
        return false;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    bytes = ss.str();
    url = path;
    return true;
}

} // namespace tqx::xml
