// The schema cache (XMLSchemaCache, 4.0 and 6.0): XSD schemas compiled by
// libxml2, one per target namespace, added from a file or from a DOM
// document. Imports and includes are resolved relative to the schema's own
// file and only from local files. A document is validated against the
// schema of its root element's namespace; the first error gives the reason
// and the line.
#include <libxml/xmlschemas.h>

#include "platform/xml/DomNodeImpl.h"

namespace tqx::xml {

// The cache's own view, for the document's validation.
struct ITqxSchemaSet : IUnknown {
    virtual HRESULT ValidateTree(xmlDocPtr doc, xmlNodePtr node, ParseErrorData& err) = 0;
};
TQX_INTERFACE_IID(ITqxSchemaSet, "3B7D2E91-5C4A-4F6E-8D21-7A9C0E1B2F34")

namespace {

struct SchemaErrors {
    bool have = false;
    std::string message;
    int line = 0;
    int column = 0;
};

void CollectSchemaError(void* data, xmlErrorPtr error)
{
    auto* e = static_cast<SchemaErrors*>(data);
    if (e->have || !error || error->level < XML_ERR_ERROR)
        return;
    e->have = true;
    e->message = error->message ? error->message : "";
    while (!e->message.empty() && (e->message.back() == '\n' || e->message.back() == ' '))
        e->message.pop_back();
    e->line = error->line;
    e->column = error->int2;
    if (!e->line && error->node)
        e->line = static_cast<int>(xmlGetLineNo(static_cast<xmlNodePtr>(error->node)));
}

const char kXsdNs[] = "http://www.w3.org/2001/XMLSchema";

struct Entry {
    std::wstring ns;
    xmlDocPtr doc = nullptr;       // the schema as added (without a declaration node)
    xmlDocPtr compiled = nullptr;  // the copy the compiled schema was built from and points into
    xmlSchemaPtr schema = nullptr;  // null until it compiles (it may wait for schemas it imports)
};

// The address under which the cache serves its own schemas to imports.
std::string CacheUrl(size_t index) { return "tqx-schema-cache:/" + std::to_string(index); }

bool IsXsd(xmlNodePtr n, const char* name)
{
    return n->type == XML_ELEMENT_NODE && n->ns && xmlStrEqual(n->ns->href, BAD_CAST kXsdNs) &&
           xmlStrEqual(n->name, BAD_CAST name);
}

class CSchemaCache : public CComObjectRootEx<CComMultiThreadModel>,
                     public IDispatchImpl<IXMLDOMSchemaCollection2>,
                     public ISupportErrorInfo,
                     public ITqxSchemaSet {
public:
    BEGIN_COM_MAP(CSchemaCache)
        COM_INTERFACE_ENTRY(IXMLDOMSchemaCollection2)
        COM_INTERFACE_ENTRY(IXMLDOMSchemaCollection)
        COM_INTERFACE_ENTRY(IDispatch)
        COM_INTERFACE_ENTRY(ISupportErrorInfo)
        COM_INTERFACE_ENTRY(ITqxSchemaSet)
    END_COM_MAP()

    ~CSchemaCache()
    {
        for (auto& e : m_entries)
            Free(e);
    }

    HRESULT InterfaceSupportsErrorInfo(REFIID) override { return S_OK; }

    HRESULT add(BSTR namespaceURI, VARIANT schema) override
    {
        InitLibraries();
        std::wstring ns = namespaceURI ? namespaceURI : L"";
        const VARIANT* v = schema.vt == (VT_BYREF | VT_VARIANT) ? schema.pvarVal : &schema;
        xmlDocPtr doc = nullptr;
        if (v->vt == VT_EMPTY || v->vt == VT_NULL) {
            Remove(ns);
            return S_OK;
        }
        if (v->vt == VT_BSTR) {
            std::string bytes, url;
            ParseErrorData err;
            if (!ReadSource(v->bstrVal ? v->bstrVal : L"", bytes, url, err))
                return ReportError(err.reason + L" (" + err.url + L")", E_FAIL);
            ParseOptions options;
            options.url = url;
            doc = ParseBytes(bytes, nullptr, options, err);
            if (!doc)
                return ReportError(L"The schema is not well-formed: " + err.reason + L" (line " +
                                       std::to_wstring(err.line) + L")",
                                   E_FAIL);
            if (!doc->URL)
                doc->URL = xmlStrdup(X(url));
        } else if ((v->vt == VT_UNKNOWN || v->vt == VT_DISPATCH) && v->punkVal) {
            xmlNodePtr node = NodeOf(v->punkVal);
            if (!node || !node->doc)
                return ReportError(L"The schema must be a path or an XML document.", E_INVALIDARG);
            doc = xmlCopyDoc(node->doc, 1);
            if (!doc)
                return E_OUTOFMEMORY;
            ClearPrivate(reinterpret_cast<xmlNodePtr>(doc));
        } else {
            return ReportError(L"The schema must be a path or an XML document.", E_INVALIDARG);
        }
        // Our documents keep the declaration as a node; the schema compiler
        // needs none.
        if (xmlNodePtr first = doc->children;
            first && first->type == XML_PI_NODE && xmlStrEqual(first->name, BAD_CAST "xml")) {
            xmlUnlinkNode(first);
            xmlFreeNode(first);
        }
        xmlNodePtr root = xmlDocGetRootElement(doc);
        if (!root || !xmlStrEqual(root->name, BAD_CAST "schema") || !root->ns ||
            !xmlStrEqual(root->ns->href, BAD_CAST "http://www.w3.org/2001/XMLSchema")) {
            xmlFreeDoc(doc);
            return ReportError(L"The document is not an XML schema (xs:schema).", E_FAIL);
        }
        xmlChar* target = xmlGetProp(root, BAD_CAST "targetNamespace");
        std::wstring targetNs = ToWide(target);
        xmlFree(target);
        if (targetNs != ns) {
            xmlFreeDoc(doc);
            return ReportError(L"The target namespace of the schema ('" + targetNs +
                                   L"') does not match the namespace it is added under ('" + ns + L"').",
                               E_FAIL);
        }
        // The new schema replaces one of its namespace only once it is taken.
        m_entries.push_back(Entry{ns, doc, nullptr, nullptr});
        SchemaErrors errors;
        // A schema that imports a namespace the cache does not hold yet waits
        // for it; any other failure refuses the schema.
        if (Compile(m_entries.back(), errors) || WaitsForImport(doc)) {
            Entry added = m_entries.back();
            m_entries.pop_back();
            Remove(ns);
            m_entries.push_back(added);
            return S_OK;
        }
        Free(m_entries.back());
        m_entries.pop_back();
        std::wstring why = errors.have ? ToWide(errors.message) : L"The schema cannot be compiled.";
        if (errors.line)
            why += L" (line " + std::to_wstring(errors.line) + L")";
        return ReportError(why, E_FAIL);
    }
    HRESULT get(BSTR namespaceURI, IXMLDOMNode** schemaNode) override
    {
        if (!schemaNode)
            return E_INVALIDARG;
        *schemaNode = nullptr;
        std::wstring ns = namespaceURI ? namespaceURI : L"";
        for (auto& e : m_entries) {
            if (e.ns != ns)
                continue;
            xmlDocPtr copy = xmlCopyDoc(e.doc, 1);
            if (!copy)
                return E_OUTOFMEMORY;
            CComPtr<IXMLDOMDocument> doc;
            HRESULT hr = CreateDocumentLike(nullptr, copy, &doc);
            if (FAILED(hr))
                return hr;
            CComPtr<IXMLDOMElement> root;
            hr = doc->get_documentElement(&root);
            if (FAILED(hr) || !root)
                return hr;
            return root->QueryInterface(__uuidof(IXMLDOMNode), reinterpret_cast<void**>(schemaNode));
        }
        return S_FALSE;
    }
    HRESULT remove(BSTR namespaceURI) override
    {
        Remove(namespaceURI ? namespaceURI : L"");
        return S_OK;
    }
    HRESULT get_length(LONG* length) override
    {
        if (!length)
            return E_INVALIDARG;
        *length = static_cast<LONG>(m_entries.size());
        return S_OK;
    }
    HRESULT get_namespaceURI(LONG index, BSTR* namespaceURI) override
    {
        if (!namespaceURI)
            return E_INVALIDARG;
        *namespaceURI = nullptr;
        if (index < 0 || static_cast<size_t>(index) >= m_entries.size())
            return E_INVALIDARG;
        return ReturnBstr(m_entries[static_cast<size_t>(index)].ns, namespaceURI);
    }
    HRESULT addCollection(IXMLDOMSchemaCollection* other) override
    {
        if (!other)
            return E_INVALIDARG;
        CSchemaCache* o = nullptr;
        CComPtr<ITqxSchemaSet> set;
        if (FAILED(other->QueryInterface(__uuidof(ITqxSchemaSet), reinterpret_cast<void**>(&set))))
            return E_INVALIDARG;
        o = static_cast<CSchemaCache*>(set.p);
        if (o == this)
            return S_OK;
        // The schemas are compiled here when first needed.
        for (auto& e : o->m_entries) {
            xmlDocPtr copy = xmlCopyDoc(e.doc, 1);
            if (!copy)
                return E_OUTOFMEMORY;
            Remove(e.ns);
            m_entries.push_back(Entry{e.ns, copy, nullptr, nullptr});
        }
        return S_OK;
    }
    HRESULT get__newEnum(IUnknown** ppUnk) override
    {
        if (ppUnk)
            *ppUnk = nullptr;
        return E_NOTIMPL;
    }
    HRESULT validate() override { return S_OK; }
    HRESULT put_validateOnLoad(VARIANT_BOOL v) override
    {
        m_validateOnLoad = v != VARIANT_FALSE;
        return S_OK;
    }
    HRESULT get_validateOnLoad(VARIANT_BOOL* v) override
    {
        if (!v)
            return E_INVALIDARG;
        *v = m_validateOnLoad ? VARIANT_TRUE : VARIANT_FALSE;
        return S_OK;
    }
    HRESULT getSchema(BSTR, ISchema** schema) override
    {
        if (schema)
            *schema = nullptr;
        return E_NOTIMPL;
    }
    HRESULT getDeclaration(IXMLDOMNode*, ISchemaItem** item) override
    {
        if (item)
            *item = nullptr;
        return E_NOTIMPL;
    }

    // ITqxSchemaSet
    HRESULT ValidateTree(xmlDocPtr doc, xmlNodePtr node, ParseErrorData& err) override
    {
        xmlNodePtr root = node ? node : xmlDocGetRootElement(doc);
        if (!root) {
            err.errorCode = kXmlErrNotOneRoot;
            err.reason = L"Validate failed because the document does not contain exactly one root node.";
            return S_OK;
        }
        std::wstring ns = root->ns ? ToWide(root->ns->href) : std::wstring();
        const Entry* entry = nullptr;
        for (auto& e : m_entries)
            if (e.ns == ns)
                entry = &e;
        if (!entry) {
            err.errorCode = kXmlErrInvalid;
            err.reason = L"Element '" + QualifiedName(root) + L"' is used but not declared in the DTD/Schema.";
            err.line = static_cast<LONG>(xmlGetLineNo(root));
            return S_OK;
        }
        if (!entry->schema) {
            SchemaErrors errors;
            if (!Compile(*const_cast<Entry*>(entry), errors)) {
                err.errorCode = kXmlErrInvalid;
                err.reason = L"The schema of namespace '" + ns + L"' cannot be compiled: " +
                             (errors.have ? ToWide(errors.message) : std::wstring(L"unknown error"));
                return S_OK;
            }
        }
        xmlSchemaValidCtxtPtr ctxt = xmlSchemaNewValidCtxt(entry->schema);
        if (!ctxt)
            return E_OUTOFMEMORY;
        SchemaErrors errors;
        xmlSchemaSetValidStructuredErrors(ctxt, CollectSchemaError, &errors);
        int rc = node ? xmlSchemaValidateOneElement(ctxt, node) : xmlSchemaValidateDoc(ctxt, doc);
        xmlSchemaFreeValidCtxt(ctxt);
        if (rc != 0) {
            err.errorCode = kXmlErrInvalid;
            err.reason = errors.have ? ToWide(errors.message) : L"The document is not valid against the schema.";
            err.line = errors.line;
            err.linepos = errors.column;
        }
        return S_OK;
    }

private:
    static void Free(Entry& e)
    {
        FreeCompiled(e);
        if (e.doc)
            xmlFreeDoc(e.doc);
        e.doc = nullptr;
    }
    // Drops the compiled schema (and the document it was compiled from).
    static void FreeCompiled(Entry& e)
    {
        if (e.schema)
            xmlSchemaFree(e.schema);
        if (e.compiled)
            xmlFreeDoc(e.compiled);
        e.schema = nullptr;
        e.compiled = nullptr;
    }

    // Points the imports of a schema at the cache's own schemas of those
    // namespaces: a schema collection resolves imports from itself first.
    void RedirectImports(xmlDocPtr doc) const
    {
        xmlNodePtr root = xmlDocGetRootElement(doc);
        if (!root)
            return;
        for (xmlNodePtr c = root->children; c; c = c->next) {
            if (!IsXsd(c, "import"))
                continue;
            xmlChar* nsAttr = xmlGetProp(c, BAD_CAST "namespace");
            std::wstring ns = ToWide(nsAttr);
            xmlFree(nsAttr);
            for (size_t i = 0; i < m_entries.size(); ++i)
                if (m_entries[i].ns == ns && m_entries[i].doc != doc) {
                    std::string url = CacheUrl(i);
                    xmlSetProp(c, BAD_CAST "schemaLocation", X(url));
                    break;
                }
        }
    }

    // True when the schema imports a namespace the cache does not hold.
    bool WaitsForImport(xmlDocPtr doc) const
    {
        xmlNodePtr root = xmlDocGetRootElement(doc);
        for (xmlNodePtr c = root ? root->children : nullptr; c; c = c->next) {
            if (!IsXsd(c, "import"))
                continue;
            xmlChar* nsAttr = xmlGetProp(c, BAD_CAST "namespace");
            std::wstring ns = ToWide(nsAttr);
            xmlFree(nsAttr);
            bool held = false;
            for (const auto& e : m_entries)
                held = held || e.ns == ns;
            if (!held)
                return true;
        }
        return false;
    }

    // Compiles an entry with every schema of the cache at hand for its imports.
    bool Compile(Entry& e, SchemaErrors& errors)
    {
        MemorySourceMap sources;
        for (size_t i = 0; i < m_entries.size(); ++i) {
            xmlDocPtr copy = xmlCopyDoc(m_entries[i].doc, 1);
            if (!copy)
                continue;
            RedirectImports(copy);
            xmlChar* mem = nullptr;
            int size = 0;
            xmlDocDumpMemoryEnc(copy, &mem, &size, "UTF-8");
            MemorySource source;
            if (mem)
                source.bytes.assign(reinterpret_cast<const char*>(mem), static_cast<size_t>(size));
            source.baseUrl = m_entries[i].doc->URL ? reinterpret_cast<const char*>(m_entries[i].doc->URL) : "";
            xmlFree(mem);
            xmlFreeDoc(copy);
            sources[CacheUrl(i)] = std::move(source);
        }
        xmlDocPtr compiled = xmlCopyDoc(e.doc, 1);
        if (!compiled)
            return false;
        RedirectImports(compiled);
        xmlSchemaPtr schema = nullptr;
        {
            MemorySources memory(std::move(sources));
            AllowLocalFiles allow;
            xmlSchemaParserCtxtPtr ctxt = xmlSchemaNewDocParserCtxt(compiled);
            if (ctxt) {
                xmlSchemaSetParserStructuredErrors(ctxt, CollectSchemaError, &errors);
                xmlSetStructuredErrorFunc(&errors, CollectSchemaError);
                schema = xmlSchemaParse(ctxt);
                xmlSetStructuredErrorFunc(nullptr, nullptr);
                xmlSchemaFreeParserCtxt(ctxt);
            }
        }
        if (!schema) {
            xmlFreeDoc(compiled);
            return false;
        }
        FreeCompiled(e);
        e.schema = schema;
        e.compiled = compiled;
        return true;
    }
    void Remove(const std::wstring& ns)
    {
        for (auto it = m_entries.begin(); it != m_entries.end();) {
            if (it->ns == ns) {
                Free(*it);
                it = m_entries.erase(it);
            } else {
                ++it;
            }
        }
    }

    std::vector<Entry> m_entries;
    bool m_validateOnLoad = true;
};

template <const CLSID* pclsid>
class CSchemaCacheClass : public CSchemaCache, public CComCoClass<CSchemaCacheClass<pclsid>, pclsid> {
public:
    DECLARE_NOT_AGGREGATABLE(CSchemaCacheClass)
};

using CXMLSchemaCache = CSchemaCacheClass<&__uuidof(MSXML2::XMLSchemaCache)>;
using CXMLSchemaCache40 = CSchemaCacheClass<&__uuidof(MSXML2::XMLSchemaCache40)>;
using CXMLSchemaCache60 = CSchemaCacheClass<&__uuidof(MSXML2::XMLSchemaCache60)>;

} // namespace

bool IsSchemaCollection(IUnknown* object)
{
    CComPtr<ITqxSchemaSet> set;
    return object && SUCCEEDED(object->QueryInterface(__uuidof(ITqxSchemaSet), reinterpret_cast<void**>(&set)));
}

HRESULT ValidateWithCollection(IUnknown* collection, xmlDocPtr doc, xmlNodePtr node, ParseErrorData& err)
{
    CComPtr<ITqxSchemaSet> set;
    if (!collection || FAILED(collection->QueryInterface(__uuidof(ITqxSchemaSet), reinterpret_cast<void**>(&set))))
        return E_INVALIDARG;
    return set->ValidateTree(doc, node, err);
}

OBJECT_ENTRY_BUILTIN(__uuidof(MSXML2::XMLSchemaCache), CXMLSchemaCache, nullptr, L"Msxml2.XMLSchemaCache")
OBJECT_ENTRY_BUILTIN(__uuidof(MSXML2::XMLSchemaCache40), CXMLSchemaCache40, L"Msxml2.XMLSchemaCache.4.0", nullptr)
OBJECT_ENTRY_BUILTIN(__uuidof(MSXML2::XMLSchemaCache60), CXMLSchemaCache60, L"Msxml2.XMLSchemaCache.6.0", nullptr)

} // namespace tqx::xml
