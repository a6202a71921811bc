// The DOM document classes (DOMDocument, DOMDocument30/40/60 and the
// free-threaded ones): loading from a path, a stream, bytes, text or another
// document; saving in the encoding the declaration names; node creation;
// the parse error; properties (SelectionLanguage, SelectionNamespaces,
// ProhibitDTD, ...); and validation against an attached schema collection.
// Loading is always synchronous: readyState is 4 when load returns.
#include "platform/xml/DomNodeImpl.h"

#include <cwctype>
#include <fstream>

#include "platform/base/Path.h"
#include "platform/com/Streams.h"

namespace tqx::xml {

namespace {

enum class Version { V30, V40, V60 };

class CDomDocument : public NodeImpl<IXMLDOMDocument3>, public CDomDocumentBase {
public:
    BEGIN_COM_MAP(CDomDocument)
        COM_INTERFACE_ENTRY(IXMLDOMDocument3)
        COM_INTERFACE_ENTRY(IXMLDOMDocument2)
        COM_INTERFACE_ENTRY(IXMLDOMDocument)
        COM_INTERFACE_ENTRY(IXMLDOMNode)
        COM_INTERFACE_ENTRY2(IDispatch, IXMLDOMNode)
        COM_INTERFACE_ENTRY(ISupportErrorInfo)
        COM_INTERFACE_ENTRY(ITqxXmlNode)
    END_COM_MAP()

    ~CDomDocument()
    {
        VariantClear(&m_schemas);
        if (m_node)
            m_node->_private = nullptr;
        m_node = nullptr;  // the holder frees the tree
    }

    void Setup(Version version, const CLSID& clsid)
    {
        InitLibraries();
        m_version = version;
        m_clsid = clsid;
        m_prohibitDtd = version == Version::V60;
        m_allowDocumentFunction = version != Version::V60;
        VariantInit(&m_schemas);
        xmlDocPtr doc = xmlNewDoc(BAD_CAST "1.0");
        ReplaceTree(doc);
    }

    // CDomDocumentBase
    IUnknown* DocUnknown() override { return GetUnknown(); }
    bool PreserveWhiteSpace() const override { return m_preserveWhiteSpace; }
    std::wstring SelectionNamespaces() const override { return m_selectionNamespaces; }
    bool AllowDocumentFunction() const override { return m_allowDocumentFunction; }
    HolderPtr CurrentHolder() const override { return m_holder; }
    void ReplaceTree(xmlDocPtr doc) override
    {
        if (m_node && m_node->_private == static_cast<void*>(static_cast<ITqxXmlNode*>(this)))
            m_node->_private = nullptr;
        auto holder = std::make_shared<DocHolder>();
        holder->doc = doc;
        m_holder = holder;
        m_node = reinterpret_cast<xmlNodePtr>(doc);
        m_node->_private = static_cast<void*>(static_cast<ITqxXmlNode*>(this));
        m_owner = this;
        m_ownerRef = false;
    }
    Version DocVersion() const { return m_version; }
    const CLSID& DocClsid() const { return m_clsid; }

    // IXMLDOMDocument
    HRESULT get_doctype(IXMLDOMDocumentType** documentType) override
    {
        if (!documentType)
            return E_INVALIDARG;
        *documentType = nullptr;
        return S_FALSE;
    }
    HRESULT get_implementation(IXMLDOMImplementation** impl) override
    {
        if (impl)
            *impl = nullptr;
        return E_NOTIMPL;
    }
    HRESULT get_documentElement(IXMLDOMElement** element) override
    {
        if (!element)
            return E_INVALIDARG;
        *element = nullptr;
        xmlNodePtr root = xmlDocGetRootElement(Doc());
        if (!root)
            return S_FALSE;
        return WrapNodeAs(this, m_holder, root, element);
    }
    HRESULT putref_documentElement(IXMLDOMElement* element) override
    {
        xmlNodePtr e = element ? NodeOf(element) : nullptr;
        if (!e)
            return E_INVALIDARG;
        xmlNodePtr root = xmlDocGetRootElement(Doc());
        if (root == e)
            return S_OK;
        if (root) {
            CComPtr<IXMLDOMNode> oldRoot;
            WrapNode(this, m_holder, root, &oldRoot);
            return replaceChild(element, oldRoot, nullptr);
        }
        return appendChild(element, nullptr);
    }
    HRESULT createElement(BSTR tagName, IXMLDOMElement** element) override
    {
        if (!element)
            return E_INVALIDARG;
        *element = nullptr;
        std::string name;
        HRESULT hr = CheckName(tagName, name);
        if (FAILED(hr))
            return hr;
        return Created(xmlNewDocNode(Doc(), nullptr, X(name), nullptr), element);
    }
    HRESULT createDocumentFragment(IXMLDOMDocumentFragment** frag) override
    {
        if (!frag)
            return E_INVALIDARG;
        *frag = nullptr;
        return Created(xmlNewDocFragment(Doc()), frag);
    }
    HRESULT createTextNode(BSTR data, IXMLDOMText** text) override
    {
        if (!text)
            return E_INVALIDARG;
        *text = nullptr;
        std::string d = ToUtf8(data);
        return Created(xmlNewDocTextLen(Doc(), X(d), static_cast<int>(d.size())), text);
    }
    HRESULT createComment(BSTR data, IXMLDOMComment** comment) override
    {
        if (!comment)
            return E_INVALIDARG;
        *comment = nullptr;
        std::string d = ToUtf8(data);
        return Created(xmlNewDocComment(Doc(), X(d)), comment);
    }
    HRESULT createCDATASection(BSTR data, IXMLDOMCDATASection** cdata) override
    {
        if (!cdata)
            return E_INVALIDARG;
        *cdata = nullptr;
        std::string d = ToUtf8(data);
        return Created(xmlNewCDataBlock(Doc(), X(d), static_cast<int>(d.size())), cdata);
    }
    HRESULT createProcessingInstruction(BSTR target, BSTR data, IXMLDOMProcessingInstruction** pi) override
    {
        if (!pi)
            return E_INVALIDARG;
        *pi = nullptr;
        std::string name;
        HRESULT hr = CheckName(target, name);
        if (FAILED(hr))
            return hr;
        std::string d = ToUtf8(data);
        return Created(xmlNewDocPI(Doc(), X(name), X(d)), pi);
    }
    HRESULT createAttribute(BSTR name, IXMLDOMAttribute** attribute) override
    {
        if (!attribute)
            return E_INVALIDARG;
        *attribute = nullptr;
        std::string n;
        HRESULT hr = CheckName(name, n);
        if (FAILED(hr))
            return hr;
        return Created(reinterpret_cast<xmlNodePtr>(xmlNewDocProp(Doc(), X(n), BAD_CAST "")), attribute);
    }
    HRESULT createEntityReference(BSTR name, IXMLDOMEntityReference** entityRef) override
    {
        if (!entityRef)
            return E_INVALIDARG;
        *entityRef = nullptr;
        std::string n;
        HRESULT hr = CheckName(name, n);
        if (FAILED(hr))
            return hr;
        return Created(xmlNewReference(Doc(), X(n)), entityRef);
    }
    HRESULT getElementsByTagName(BSTR tagName, IXMLDOMNodeList** resultList) override
    {
        return this->ElementsByTagName(tagName, resultList);
    }
    HRESULT createNode(VARIANT type, BSTR name, BSTR namespaceURI, IXMLDOMNode** node) override
    {
        if (!node)
            return E_INVALIDARG;
        *node = nullptr;
        DOMNodeType kind = NODE_INVALID;
        const VARIANT* t = type.vt == (VT_BYREF | VT_VARIANT) ? type.pvarVal : &type;
        if (t->vt == VT_BSTR) {
            static const struct {
                const wchar_t* name;
                DOMNodeType type;
            } names[] = {{L"element", NODE_ELEMENT},
                         {L"attribute", NODE_ATTRIBUTE},
                         {L"text", NODE_TEXT},
                         {L"cdatasection", NODE_CDATA_SECTION},
                         {L"entityreference", NODE_ENTITY_REFERENCE},
                         {L"processinginstruction", NODE_PROCESSING_INSTRUCTION},
                         {L"comment", NODE_COMMENT},
                         {L"documentfragment", NODE_DOCUMENT_FRAGMENT}};
            for (const auto& n : names)
                if (t->bstrVal && DispNamesEqual(t->bstrVal, n.name))
                    kind = n.type;
        } else {
            VARIANT i;
            VariantInit(&i);
            if (SUCCEEDED(VariantChangeType(&i, t, 0, VT_I4)))
                kind = static_cast<DOMNodeType>(i.lVal);
        }
        std::string uri = ToUtf8(namespaceURI);
        switch (kind) {
        case NODE_ELEMENT: {
            std::string qname;
            HRESULT hr = CheckName(name, qname);
            if (FAILED(hr))
                return hr;
            if (uri.empty())
                return Created(xmlNewDocNode(Doc(), nullptr, X(qname), nullptr), node);
            size_t colon = qname.find(':');
            std::string prefix = colon == std::string::npos ? std::string() : qname.substr(0, colon);
            std::string local = colon == std::string::npos ? qname : qname.substr(colon + 1);
            xmlNodePtr e = xmlNewDocNode(Doc(), nullptr, X(local), nullptr);
            if (!e)
                return E_OUTOFMEMORY;
            xmlSetNs(e, xmlNewNs(e, X(uri), prefix.empty() ? nullptr : X(prefix)));
            return Created(e, node);
        }
        case NODE_ATTRIBUTE: {
            std::string qname;
            HRESULT hr = CheckName(name, qname);
            if (FAILED(hr))
                return hr;
            size_t colon = qname.find(':');
            if (uri.empty() || colon == std::string::npos)
                return Created(reinterpret_cast<xmlNodePtr>(xmlNewDocProp(Doc(), X(qname), BAD_CAST "")), node);
            xmlNodePtr a =
                reinterpret_cast<xmlNodePtr>(xmlNewDocProp(Doc(), X(qname.substr(colon + 1)), BAD_CAST ""));
            if (!a)
                return E_OUTOFMEMORY;
            SetPendingNamespace(m_holder, a, uri, qname.substr(0, colon));
            return Created(a, node);
        }
        case NODE_TEXT:
            return Created(xmlNewDocText(Doc(), BAD_CAST ""), node);
        case NODE_CDATA_SECTION:
            return Created(xmlNewCDataBlock(Doc(), BAD_CAST "", 0), node);
        case NODE_COMMENT:
            return Created(xmlNewDocComment(Doc(), BAD_CAST ""), node);
        case NODE_PROCESSING_INSTRUCTION: {
            std::string target;
            HRESULT hr = CheckName(name, target);
            if (FAILED(hr))
                return hr;
            return Created(xmlNewDocPI(Doc(), X(target), BAD_CAST ""), node);
        }
        case NODE_DOCUMENT_FRAGMENT:
            return Created(xmlNewDocFragment(Doc()), node);
        case NODE_ENTITY_REFERENCE: {
            std::string n;
            HRESULT hr = CheckName(name, n);
            if (FAILED(hr))
                return hr;
            return Created(xmlNewReference(Doc(), X(n)), node);
        }
        default:
            return ReportError(L"The node type is not supported by createNode.", E_INVALIDARG);
        }
    }
    HRESULT nodeFromID(BSTR, IXMLDOMNode** node) override
    {
        if (!node)
            return E_INVALIDARG;
        *node = nullptr;
        return S_FALSE;
    }
    HRESULT load(VARIANT source, VARIANT_BOOL* isSuccessful) override
    {
        if (isSuccessful)
            *isSuccessful = VARIANT_FALSE;
        const VARIANT* v = source.vt == (VT_BYREF | VT_VARIANT) ? source.pvarVal : &source;
        std::string bytes;
        ParseOptions options = Options();
        ParseErrorData err;
        if (v->vt == VT_BSTR || v->vt == (VT_BSTR | VT_BYREF)) {
            BSTR path = v->vt == VT_BSTR ? v->bstrVal : *v->pbstrVal;
            if (!ReadSource(path ? path : L"", bytes, options.url, err))
                return Failed(err);
            m_url = path ? path : L"";
        } else if ((v->vt & ~VT_BYREF) == (VT_ARRAY | VT_UI1)) {
            SAFEARRAY* sa = (v->vt & VT_BYREF) ? *v->pparray : v->parray;
            LONG lo = 0, hi = -1;
            SafeArrayGetLBound(sa, 1, &lo);
            SafeArrayGetUBound(sa, 1, &hi);
            void* data = nullptr;
            if (FAILED(SafeArrayAccessData(sa, &data)))
                return E_INVALIDARG;
            if (hi >= lo)
                bytes.assign(static_cast<const char*>(data), static_cast<size_t>(hi - lo + 1));
            SafeArrayUnaccessData(sa);
        } else if ((v->vt == VT_UNKNOWN || v->vt == VT_DISPATCH) && v->punkVal) {
            xmlNodePtr other = NodeOf(v->punkVal);
            if (other && other->type == XML_DOCUMENT_NODE) {
                xmlDocPtr copy = xmlCopyDoc(reinterpret_cast<xmlDocPtr>(other), 1);
                if (!copy)
                    return E_OUTOFMEMORY;
                ClearPrivate(reinterpret_cast<xmlNodePtr>(copy));
                return Loaded(copy, isSuccessful);
            }
            CComPtr<IStream> stream;
            if (FAILED(v->punkVal->QueryInterface(IID_IStream, reinterpret_cast<void**>(&stream))))
                return E_INVALIDARG;
            char buf[65536];
            ULONG got = 0;
            while (SUCCEEDED(stream->Read(buf, sizeof buf, &got)) && got > 0)
                bytes.append(buf, got);
        } else {
            return E_INVALIDARG;
        }
        m_parsedUrl = options.url;
        xmlDocPtr doc = ParseBytes(bytes, nullptr, options, err);
        if (!doc)
            return Failed(err);
        return Loaded(doc, isSuccessful);
    }
    HRESULT get_readyState(LONG* value) override
    {
        if (!value)
            return E_INVALIDARG;
        *value = 4;
        return S_OK;
    }
    HRESULT get_parseError(IXMLDOMParseError** errorObj) override { return CreateParseError(m_parseError, errorObj); }
    HRESULT get_url(BSTR* url) override
    {
        if (!url)
            return E_INVALIDARG;
        *url = nullptr;
        if (m_url.empty())
            return S_FALSE;
        return ReturnBstr(m_url, url);
    }
    HRESULT get_async(VARIANT_BOOL* v) override { return GetBool(m_async, v); }
    HRESULT put_async(VARIANT_BOOL v) override { return PutBool(m_async, v); }
    HRESULT abort() override { return S_OK; }
    HRESULT loadXML(BSTR text, VARIANT_BOOL* isSuccessful) override
    {
        if (isSuccessful)
            *isSuccessful = VARIANT_FALSE;
        std::wstring_view w(text ? text : L"", text ? SysStringLen(text) : 0);
        if (!w.empty() && w.front() == 0xFEFF)
            w.remove_prefix(1);
        std::string utf8 = ToUtf8(w);
        ParseErrorData err;
        ParseOptions options = Options();
        xmlDocPtr doc = ParseBytes(utf8, "UTF-8", options, err);
        m_url.clear();
        if (!doc)
            return Failed(err);
        return Loaded(doc, isSuccessful);
    }
    HRESULT save(VARIANT destination) override
    {
        const VARIANT* v = destination.vt == (VT_BYREF | VT_VARIANT) ? destination.pvarVal : &destination;
        if ((v->vt == VT_UNKNOWN || v->vt == VT_DISPATCH) && v->punkVal) {
            CComPtr<ITqxXmlNode> target;
            if (SUCCEEDED(v->punkVal->QueryInterface(__uuidof(ITqxXmlNode), reinterpret_cast<void**>(&target))) &&
                target->XmlNode()->type == XML_DOCUMENT_NODE) {
                xmlDocPtr copy = xmlCopyDoc(Doc(), 1);
                if (!copy)
                    return E_OUTOFMEMORY;
                ClearPrivate(reinterpret_cast<xmlNodePtr>(copy));
                target->XmlOwner()->ReplaceTree(copy);
                return S_OK;
            }
            CComPtr<IStream> stream;
            if (FAILED(v->punkVal->QueryInterface(IID_IStream, reinterpret_cast<void**>(&stream))))
                return E_INVALIDARG;
            std::string bytes;
            HRESULT hr = DocumentBytes(Doc(), bytes);
            if (FAILED(hr))
                return hr;
            ULONG written = 0;
            return stream->Write(bytes.data(), static_cast<ULONG>(bytes.size()), &written);
        }
        if (v->vt != VT_BSTR)
            return E_INVALIDARG;
        std::wstring target = v->bstrVal ? v->bstrVal : L"";
        if (target.rfind(L"file://", 0) == 0)
            target = target.substr(7);
        std::string path;
        if (!tqx::ToNativePath(target.c_str(), path))
            return ReportError(L"The path is not valid here: " + target, E_INVALIDARG);
        std::string bytes;
        HRESULT hr = DocumentBytes(Doc(), bytes);
        if (FAILED(hr))
            return hr;
        // Write beside the target and move it into place, so a failed save
        // leaves the old file whole.
        std::string temp = path + ".tmp~";
        {
            std::ofstream out(temp, std::ios::binary | std::ios::trunc);
            if (!out)
                return ReportError(L"Access is denied: the file cannot be written: " + ToWide(path), E_ACCESSDENIED);
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            if (!out) {
                out.close();
                std::remove(temp.c_str());
                return ReportError(L"The file cannot be written: " + ToWide(path), STG_E_WRITEFAULT);
            }
        }
        if (std::rename(temp.c_str(), path.c_str()) != 0) {
            std::remove(temp.c_str());
            return ReportError(L"Access is denied: the file cannot be written: " + ToWide(path), E_ACCESSDENIED);
        }
        return S_OK;
    }
    HRESULT get_validateOnParse(VARIANT_BOOL* v) override { return GetBool(m_validateOnParse, v); }
    HRESULT put_validateOnParse(VARIANT_BOOL v) override { return PutBool(m_validateOnParse, v); }
    HRESULT get_resolveExternals(VARIANT_BOOL* v) override { return GetBool(m_resolveExternals, v); }
    HRESULT put_resolveExternals(VARIANT_BOOL v) override { return PutBool(m_resolveExternals, v); }
    HRESULT get_preserveWhiteSpace(VARIANT_BOOL* v) override { return GetBool(m_preserveWhiteSpace, v); }
    HRESULT put_preserveWhiteSpace(VARIANT_BOOL v) override { return PutBool(m_preserveWhiteSpace, v); }
    HRESULT put_onreadystatechange(VARIANT) override { return S_OK; }
    HRESULT put_ondataavailable(VARIANT) override { return S_OK; }
    HRESULT put_ontransformnode(VARIANT) override { return S_OK; }

    // IXMLDOMDocument2
    HRESULT get_namespaces(IXMLDOMSchemaCollection** namespaceCollection) override
    {
        if (namespaceCollection)
            *namespaceCollection = nullptr;
        return E_NOTIMPL;
    }
    HRESULT get_schemas(VARIANT* otherCollection) override
    {
        if (!otherCollection)
            return E_INVALIDARG;
        VariantInit(otherCollection);
        if (m_schemas.vt == VT_EMPTY) {
            otherCollection->vt = VT_NULL;
            return S_FALSE;
        }
        return VariantCopy(otherCollection, &m_schemas);
    }
    HRESULT putref_schemas(VARIANT otherCollection) override
    {
        const VARIANT* v = otherCollection.vt == (VT_BYREF | VT_VARIANT) ? otherCollection.pvarVal : &otherCollection;
        if (v->vt == VT_EMPTY || v->vt == VT_NULL || ((v->vt == VT_UNKNOWN || v->vt == VT_DISPATCH) && !v->punkVal)) {
            VariantClear(&m_schemas);
            return S_OK;
        }
        if ((v->vt != VT_UNKNOWN && v->vt != VT_DISPATCH) || !IsSchemaCollection(v->punkVal))
            return ReportError(L"The schemas property takes a schema collection.", E_INVALIDARG);
        VariantClear(&m_schemas);
        m_schemas.vt = VT_UNKNOWN;
        m_schemas.punkVal = v->punkVal;
        m_schemas.punkVal->AddRef();
        return S_OK;
    }
    HRESULT validate(IXMLDOMParseError** errorObj) override { return ValidateNode(nullptr, errorObj); }
    HRESULT setProperty(BSTR name, VARIANT value) override
    {
        std::wstring n = name ? name : L"";
        const VARIANT* v = value.vt == (VT_BYREF | VT_VARIANT) ? value.pvarVal : &value;
        if (DispNamesEqual(n.c_str(), L"SelectionLanguage")) {
            std::wstring s = Text(*v);
            if (s != L"XPath" && s != L"XSLPattern")
                return ReportError(L"The value of the SelectionLanguage property is invalid.", E_FAIL);
            m_selectionLanguage = s;
            return S_OK;
        }
        if (DispNamesEqual(n.c_str(), L"SelectionNamespaces")) {
            std::wstring s = Text(*v);
            std::vector<xmlNodePtr> probe;
            // Checked now, so that a bad declaration is reported where it is set.
            HRESULT hr = SelectNodes(m_node, L"/..", s, probe);
            if (FAILED(hr))
                return hr;
            m_selectionNamespaces = s;
            return S_OK;
        }
        bool* flag = BoolProperty(n);
        if (flag) {
            VARIANT b;
            VariantInit(&b);
            HRESULT hr = VariantChangeType(&b, v, 0, VT_BOOL);
            if (FAILED(hr))
                return hr;
            *flag = b.boolVal != VARIANT_FALSE;
            return S_OK;
        }
        if (DispNamesEqual(n.c_str(), L"MaxElementDepth") || DispNamesEqual(n.c_str(), L"MaxXMLSize") ||
            DispNamesEqual(n.c_str(), L"ServerHTTPRequest") || DispNamesEqual(n.c_str(), L"ForcedResync") ||
            DispNamesEqual(n.c_str(), L"UseInlineSchema") || DispNamesEqual(n.c_str(), L"MultipleErrorMessages") ||
            DispNamesEqual(n.c_str(), L"NormalizeAttributeValues") || DispNamesEqual(n.c_str(), L"AllowXsltScript"))
            return S_OK;
        return ReportError(L"Property name is invalid.", E_INVALIDARG);
    }
    HRESULT getProperty(BSTR name, VARIANT* value) override
    {
        if (!value)
            return E_INVALIDARG;
        VariantInit(value);
        std::wstring n = name ? name : L"";
        if (DispNamesEqual(n.c_str(), L"SelectionLanguage")) {
            value->vt = VT_BSTR;
            value->bstrVal = AllocBstr(m_selectionLanguage);
            return S_OK;
        }
        if (DispNamesEqual(n.c_str(), L"SelectionNamespaces")) {
            value->vt = VT_BSTR;
            value->bstrVal = AllocBstr(m_selectionNamespaces);
            return S_OK;
        }
        if (bool* flag = BoolProperty(n)) {
            value->vt = VT_BOOL;
            value->boolVal = *flag ? VARIANT_TRUE : VARIANT_FALSE;
            return S_OK;
        }
        return ReportError(L"Property name is invalid.", E_INVALIDARG);
    }

    // IXMLDOMDocument3
    HRESULT validateNode(IXMLDOMNode* node, IXMLDOMParseError** errorObj) override
    {
        xmlNodePtr n = node ? NodeOf(node) : nullptr;
        if (!n || n->doc != Doc() || n->type != XML_ELEMENT_NODE)
            return E_INVALIDARG;
        return ValidateNode(n, errorObj);
    }
    HRESULT importNode(IXMLDOMNode* node, VARIANT_BOOL deep, IXMLDOMNode** clone) override
    {
        if (!clone)
            return E_INVALIDARG;
        *clone = nullptr;
        xmlNodePtr n = node ? NodeOf(node) : nullptr;
        if (!n || n->type == XML_DOCUMENT_NODE)
            return E_INVALIDARG;
        xmlNodePtr copy = xmlDocCopyNode(n, Doc(), deep ? 1 : 2);
        if (!copy)
            return E_OUTOFMEMORY;
        ClearPrivate(copy);
        m_holder->Adopt(copy);
        return WrapNode(this, m_holder, copy, clone);
    }

protected:
    HRESULT SetText(const std::wstring&) override
    {
        return ReportError(L"This operation can not be performed with a Node of type document.", E_FAIL);
    }

private:
    xmlDocPtr Doc() const { return reinterpret_cast<xmlDocPtr>(m_node); }

    ParseOptions Options() const
    {
        ParseOptions o;
        o.preserveWhiteSpace = m_preserveWhiteSpace;
        o.prohibitDtd = m_prohibitDtd;
        o.resolveExternals = m_resolveExternals;
        return o;
    }

    HRESULT CheckName(BSTR name, std::string& out)
    {
        out = ToUtf8(name);
        if (out.empty() || xmlValidateQName(X(out), 0) != 0)
            return ReportError(L"An invalid character was found in the name: '" + ToWide(out) + L"'.", E_FAIL);
        return S_OK;
    }

    template <class I>
    HRESULT Created(xmlNodePtr node, I** out)
    {
        if (!node)
            return E_OUTOFMEMORY;
        m_holder->Adopt(node);
        return WrapNodeAs(this, m_holder, node, out);
    }

    HRESULT Failed(const ParseErrorData& err)
    {
        m_parseError = err;
        ReplaceTree(xmlNewDoc(BAD_CAST "1.0"));
        return S_FALSE;
    }

    HRESULT Loaded(xmlDocPtr doc, VARIANT_BOOL* isSuccessful)
    {
        if (m_validateOnParse && m_schemas.vt == VT_UNKNOWN && m_schemas.punkVal) {
            ParseErrorData err;
            err.url = m_url;
            HRESULT hr = ValidateWithCollection(m_schemas.punkVal, doc, nullptr, err);
            if (FAILED(hr)) {
                xmlFreeDoc(doc);
                return hr;
            }
            if (err.errorCode != 0) {
                xmlFreeDoc(doc);
                return Failed(err);
            }
        }
        if (!m_parsedUrl.empty() && !doc->URL)
            doc->URL = xmlStrdup(X(m_parsedUrl));
        m_parsedUrl.clear();
        ReplaceTree(doc);
        m_parseError = ParseErrorData{};
        if (isSuccessful)
            *isSuccessful = VARIANT_TRUE;
        return S_OK;
    }

    HRESULT ValidateNode(xmlNodePtr node, IXMLDOMParseError** errorObj)
    {
        if (errorObj)
            *errorObj = nullptr;
        ParseErrorData err;
        err.url = m_url;
        int roots = 0;
        for (xmlNodePtr c = Doc()->children; c; c = c->next)
            roots += c->type == XML_ELEMENT_NODE;
        if (roots != 1) {
            err.errorCode = kXmlErrNotOneRoot;
            err.reason = L"Validate failed because the document does not contain exactly one root node.";
        } else if (m_schemas.vt != VT_UNKNOWN || !m_schemas.punkVal) {
            err.errorCode = kXmlErrNoSchema;
            err.reason = L"Validate failed because a DTD or schema was not specified in the document.";
        } else {
            HRESULT hr = ValidateWithCollection(m_schemas.punkVal, Doc(), node, err);
            if (FAILED(hr))
                return hr;
        }
        m_parseError = err;
        if (errorObj)
            CreateParseError(err, errorObj);
        if (err.errorCode == 0)
            return S_OK;
        ReportError(err.reason, err.errorCode);
        return S_FALSE;
    }

    bool* BoolProperty(const std::wstring& n)
    {
        if (DispNamesEqual(n.c_str(), L"ProhibitDTD"))
            return &m_prohibitDtd;
        if (DispNamesEqual(n.c_str(), L"AllowDocumentFunction"))
            return &m_allowDocumentFunction;
        if (DispNamesEqual(n.c_str(), L"NewParser"))
            return &m_newParser;
        if (DispNamesEqual(n.c_str(), L"ResolveExternals"))
            return &m_resolveExternals;
        if (DispNamesEqual(n.c_str(), L"ValidateOnParse"))
            return &m_validateOnParse;
        return nullptr;
    }

    static std::wstring Text(const VARIANT& v)
    {
        VARIANT s;
        VariantInit(&s);
        if (FAILED(VariantChangeType(&s, &v, 0, VT_BSTR)))
            return {};
        std::wstring r = s.bstrVal ? s.bstrVal : L"";
        VariantClear(&s);
        return r;
    }
    static HRESULT GetBool(bool value, VARIANT_BOOL* out)
    {
        if (!out)
            return E_INVALIDARG;
        *out = value ? VARIANT_TRUE : VARIANT_FALSE;
        return S_OK;
    }
    static HRESULT PutBool(bool& value, VARIANT_BOOL in)
    {
        value = in != VARIANT_FALSE;
        return S_OK;
    }

    Version m_version = Version::V60;
    CLSID m_clsid = GUID_NULL;
    bool m_async = true;
    bool m_validateOnParse = true;
    bool m_resolveExternals = false;
    bool m_preserveWhiteSpace = false;
    bool m_prohibitDtd = true;
    bool m_allowDocumentFunction = false;
    bool m_newParser = false;
    std::wstring m_selectionLanguage = L"XPath";
    std::wstring m_selectionNamespaces;
    std::wstring m_url;
    std::string m_parsedUrl;
    ParseErrorData m_parseError;
    VARIANT m_schemas{};
};

// One creatable class per CLSID.
template <const CLSID* pclsid, Version V>
class CDomDocumentClass : public CDomDocument, public CComCoClass<CDomDocumentClass<pclsid, V>, pclsid> {
public:
    DECLARE_NOT_AGGREGATABLE(CDomDocumentClass)
    HRESULT FinalConstruct()
    {
        Setup(V, *pclsid);
        return S_OK;
    }
};

using CDOMDocument = CDomDocumentClass<&__uuidof(MSXML2::DOMDocument), Version::V30>;
using CDOMDocument30 = CDomDocumentClass<&__uuidof(MSXML2::DOMDocument30), Version::V30>;
using CDOMDocument40 = CDomDocumentClass<&__uuidof(MSXML2::DOMDocument40), Version::V40>;
using CDOMDocument60 = CDomDocumentClass<&__uuidof(MSXML2::DOMDocument60), Version::V60>;
using CFreeThreadedDOMDocument = CDomDocumentClass<&__uuidof(MSXML2::FreeThreadedDOMDocument), Version::V30>;
using CFreeThreadedDOMDocument40 = CDomDocumentClass<&__uuidof(MSXML2::FreeThreadedDOMDocument40), Version::V40>;
using CFreeThreadedDOMDocument60 = CDomDocumentClass<&__uuidof(MSXML2::FreeThreadedDOMDocument60), Version::V60>;

} // namespace

HRESULT CreateDocumentLike(CDomDocumentBase* owner, xmlDocPtr doc, IXMLDOMDocument** out)
{
    *out = nullptr;
    CLSID clsid = __uuidof(MSXML2::DOMDocument60);
    if (auto* d = dynamic_cast<CDomDocument*>(owner))
        clsid = d->DocClsid();
    CComPtr<ITqxXmlNode> created;
    HRESULT hr = CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, __uuidof(ITqxXmlNode),
                                  reinterpret_cast<void**>(&created));
    if (FAILED(hr)) {
        xmlFreeDoc(doc);
        return hr;
    }
    created->XmlOwner()->ReplaceTree(doc);
    return created->QueryInterface(__uuidof(IXMLDOMDocument), reinterpret_cast<void**>(out));
}

OBJECT_ENTRY_BUILTIN(__uuidof(MSXML2::DOMDocument), CDOMDocument, nullptr, L"Msxml2.DOMDocument")
OBJECT_ENTRY_BUILTIN(__uuidof(MSXML2::DOMDocument30), CDOMDocument30, L"Msxml2.DOMDocument.3.0", nullptr)
OBJECT_ENTRY_BUILTIN(__uuidof(MSXML2::DOMDocument40), CDOMDocument40, L"Msxml2.DOMDocument.4.0", nullptr)
OBJECT_ENTRY_BUILTIN(__uuidof(MSXML2::DOMDocument60), CDOMDocument60, L"Msxml2.DOMDocument.6.0", nullptr)
OBJECT_ENTRY_BUILTIN(__uuidof(MSXML2::FreeThreadedDOMDocument), CFreeThreadedDOMDocument, nullptr,
                     L"Msxml2.FreeThreadedDOMDocument")
OBJECT_ENTRY_BUILTIN(__uuidof(MSXML2::FreeThreadedDOMDocument40), CFreeThreadedDOMDocument40,
                     L"Msxml2.FreeThreadedDOMDocument.4.0", nullptr)
OBJECT_ENTRY_BUILTIN(__uuidof(MSXML2::FreeThreadedDOMDocument60), CFreeThreadedDOMDocument60,
                     L"Msxml2.FreeThreadedDOMDocument.6.0", nullptr)

} // namespace tqx::xml
