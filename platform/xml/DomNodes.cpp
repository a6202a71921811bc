// The node classes (element, attribute, text, CDATA section, comment,
// processing instruction, fragment, entity reference), the node lists and
// named node maps, the parse error object, and WrapNode, which gives every
// libxml2 node its one COM object.
#include "platform/xml/DomNodeImpl.h"

namespace tqx::xml {

namespace {

#define TQX_XML_NODE_COMMON_MAP(cls)              \
    COM_INTERFACE_ENTRY(IXMLDOMNode)              \
    COM_INTERFACE_ENTRY2(IDispatch, IXMLDOMNode)  \
    COM_INTERFACE_ENTRY(ISupportErrorInfo)        \
    COM_INTERFACE_ENTRY(ITqxXmlNode)

// ---------------------------------------------------------------------------
// Element

class CDomElement : public NodeImpl<IXMLDOMElement> {
public:
    BEGIN_COM_MAP(CDomElement)
        COM_INTERFACE_ENTRY(IXMLDOMElement)
        TQX_XML_NODE_COMMON_MAP(CDomElement)
    END_COM_MAP()

    HRESULT get_tagName(BSTR* tagName) override { return ReturnBstr(QualifiedName(m_node), tagName); }
    HRESULT getAttribute(BSTR name, VARIANT* value) override
    {
        if (!value)
            return E_INVALIDARG;
        VariantInit(value);
        std::wstring n = name ? name : L"";
        bool isNs = false;
        xmlNsPtr ns = FindNsDef(m_node, n, &isNs);
        if (ns) {
            value->vt = VT_BSTR;
            value->bstrVal = AllocBstr(ToWide(ns->href));
            return S_OK;
        }
        if (xmlAttrPtr a = FindAttribute(m_node, n)) {
            value->vt = VT_BSTR;
            value->bstrVal = AllocBstr(NodeText(reinterpret_cast<xmlNodePtr>(a), true));
            return S_OK;
        }
        value->vt = VT_NULL;
        return S_FALSE;
    }
    HRESULT setAttribute(BSTR name, VARIANT value) override
    {
        std::wstring n = name ? name : L"";
        std::string qname = ToUtf8(n);
        if (n.empty() || xmlValidateQName(X(qname), 0) != 0)
            return ReportError(L"An invalid character was found in the attribute name.", E_FAIL);
        VARIANT s;
        VariantInit(&s);
        HRESULT hr = VariantChangeType(&s, &value, 0, VT_BSTR);
        if (FAILED(hr))
            return hr;
        std::string v = ToUtf8(s.bstrVal ? s.bstrVal : L"");
        VariantClear(&s);
        bool isNs = false;
        xmlNsPtr def = FindNsDef(m_node, n, &isNs);
        if (isNs) {
            if (def) {
                xmlFree(const_cast<xmlChar*>(def->href));
                def->href = xmlStrdup(X(v));
            } else {
                std::string prefix = n.size() > 6 ? ToUtf8(n.substr(6)) : std::string();
                xmlNewNs(m_node, X(v), prefix.empty() ? nullptr : X(prefix));
            }
            return S_OK;
        }
        if (xmlAttrPtr a = FindAttribute(m_node, n)) {
            SetAttrValue(reinterpret_cast<xmlNodePtr>(a), v);
            return S_OK;
        }
        size_t colon = qname.find(':');
        xmlNsPtr ns = nullptr;
        std::string local = qname;
        if (colon != std::string::npos) {
            std::string prefix = qname.substr(0, colon);
            ns = xmlSearchNs(m_node->doc, m_node, X(prefix));
            if (ns)
                local = qname.substr(colon + 1);
        }
        xmlAttrPtr a = xmlNewDocProp(m_node->doc, X(local), nullptr);
        if (!a)
            return E_OUTOFMEMORY;
        a->ns = ns;
        SetAttrValue(reinterpret_cast<xmlNodePtr>(a), v);
        LinkAttribute(m_node, reinterpret_cast<xmlNodePtr>(a));
        return S_OK;
    }
    HRESULT removeAttribute(BSTR name) override
    {
        std::wstring n = name ? name : L"";
        if (xmlAttrPtr a = FindAttribute(m_node, n)) {
            xmlUnlinkNode(reinterpret_cast<xmlNodePtr>(a));
            m_holder->Adopt(reinterpret_cast<xmlNodePtr>(a));
            return S_OK;
        }
        return S_FALSE;
    }
    HRESULT getAttributeNode(BSTR name, IXMLDOMAttribute** attributeNode) override
    {
        if (!attributeNode)
            return E_INVALIDARG;
        *attributeNode = nullptr;
        xmlAttrPtr a = FindAttribute(m_node, name ? name : L"");
        if (!a)
            return S_FALSE;
        return WrapNodeAs(m_owner, m_holder, reinterpret_cast<xmlNodePtr>(a), attributeNode);
    }
    HRESULT setAttributeNode(IXMLDOMAttribute* attr, IXMLDOMAttribute** replaced) override
    {
        if (replaced)
            *replaced = nullptr;
        xmlNodePtr a = attr ? NodeOf(attr) : nullptr;
        if (!a || a->type != XML_ATTRIBUTE_NODE)
            return E_INVALIDARG;
        if (a->parent == m_node)
            return S_OK;
        if (a->parent)
            return ReportError(L"The attribute node cannot be inserted because it is already an attribute of "
                               L"another element.",
                               E_FAIL);
        if (a->doc != m_node->doc)
            return ReportError(L"The attribute belongs to another document.", E_FAIL);
        ResolvePendingNamespace(m_holder, m_node, a);
        std::wstring qname = QualifiedName(a);
        if (xmlAttrPtr old = FindAttribute(m_node, qname)) {
            xmlUnlinkNode(reinterpret_cast<xmlNodePtr>(old));
            m_holder->Adopt(reinterpret_cast<xmlNodePtr>(old));
            if (replaced)
                WrapNodeAs(m_owner, m_holder, reinterpret_cast<xmlNodePtr>(old), replaced);
        }
        LinkAttribute(m_node, a);
        return S_OK;
    }
    HRESULT removeAttributeNode(IXMLDOMAttribute* attr, IXMLDOMAttribute** removed) override
    {
        if (removed)
            *removed = nullptr;
        xmlNodePtr a = attr ? NodeOf(attr) : nullptr;
        if (!a || a->type != XML_ATTRIBUTE_NODE || a->parent != m_node)
            return ReportError(L"The attribute is not an attribute of this element.", E_INVALIDARG);
        xmlUnlinkNode(a);
        m_holder->Adopt(a);
        if (removed) {
            *removed = attr;
            attr->AddRef();
        }
        return S_OK;
    }
    HRESULT getElementsByTagName(BSTR tagName, IXMLDOMNodeList** resultList) override
    {
        return this->ElementsByTagName(tagName, resultList);
    }
    HRESULT normalize() override
    {
        Normalize(m_node);
        return S_OK;
    }

private:
    void Normalize(xmlNodePtr node)
    {
        for (xmlNodePtr c = node->children; c;) {
            xmlNodePtr next = c->next;
            if (c->type == XML_TEXT_NODE) {
                while (next && next->type == XML_TEXT_NODE) {
                    xmlNodePtr after = next->next;
                    xmlNodeAddContent(c, next->content);
                    xmlUnlinkNode(next);
                    m_holder->Adopt(next);
                    next = after;
                }
            } else if (c->type == XML_ELEMENT_NODE) {
                Normalize(c);
            }
            c = next;
        }
    }
};

// ---------------------------------------------------------------------------
// Attribute

class CDomAttribute : public NodeImpl<IXMLDOMAttribute> {
public:
    BEGIN_COM_MAP(CDomAttribute)
        COM_INTERFACE_ENTRY(IXMLDOMAttribute)
        TQX_XML_NODE_COMMON_MAP(CDomAttribute)
    END_COM_MAP()

    HRESULT get_name(BSTR* name) override { return ReturnBstr(QualifiedName(m_node), name); }
    HRESULT get_value(VARIANT* value) override
    {
        if (!value)
            return E_INVALIDARG;
        VariantInit(value);
        value->vt = VT_BSTR;
        value->bstrVal = AllocBstr(NodeText(m_node, true));
        return S_OK;
    }
    HRESULT put_value(VARIANT value) override { return put_nodeValue(value); }
};

// One pseudo attribute of the XML declaration (version, encoding,
// standalone): changing it rewrites the declaration.
class CDeclAttribute : public CDomAttribute {
public:
    void SetDeclaration(xmlNodePtr pi, std::string name)
    {
        m_pi = pi;
        m_name = std::move(name);
    }

protected:
    HRESULT SetText(const std::wstring& text) override
    {
        SetAttrValue(m_node, ToUtf8(text));
        std::string content = m_pi->content ? reinterpret_cast<const char*>(m_pi->content) : "";
        std::string updated = SetDeclarationValue(content, m_name.c_str(), ToUtf8(text));
        xmlNodeSetContent(m_pi, X(updated));
        return S_OK;
    }

private:
    xmlNodePtr m_pi = nullptr;
    std::string m_name;
};

// ---------------------------------------------------------------------------
// Character data

template <class Itf>
class CharDataImpl : public NodeImpl<Itf> {
public:
    HRESULT get_data(BSTR* data) override { return ReturnBstr(Data(), data); }
    HRESULT put_data(BSTR data) override { return this->SetText(data ? data : L""); }
    HRESULT get_length(LONG* length) override
    {
        if (!length)
            return E_INVALIDARG;
        *length = static_cast<LONG>(Data().size());
        return S_OK;
    }
    HRESULT substringData(LONG offset, LONG count, BSTR* data) override
    {
        std::wstring d = Data();
        if (offset < 0 || count < 0 || static_cast<size_t>(offset) > d.size())
            return E_INVALIDARG;
        return ReturnBstr(d.substr(static_cast<size_t>(offset), static_cast<size_t>(count)), data);
    }
    HRESULT appendData(BSTR data) override { return this->SetText(Data() + (data ? data : L"")); }
    HRESULT insertData(LONG offset, BSTR data) override
    {
        std::wstring d = Data();
        if (offset < 0 || static_cast<size_t>(offset) > d.size())
            return E_INVALIDARG;
        d.insert(static_cast<size_t>(offset), data ? data : L"");
        return this->SetText(d);
    }
    HRESULT deleteData(LONG offset, LONG count) override
    {
        std::wstring d = Data();
        if (offset < 0 || count < 0 || static_cast<size_t>(offset) > d.size())
            return E_INVALIDARG;
        d.erase(static_cast<size_t>(offset), static_cast<size_t>(count));
        return this->SetText(d);
    }
    HRESULT replaceData(LONG offset, LONG count, BSTR data) override
    {
        std::wstring d = Data();
        if (offset < 0 || count < 0 || static_cast<size_t>(offset) > d.size())
            return E_INVALIDARG;
        d.replace(static_cast<size_t>(offset), static_cast<size_t>(count), data ? data : L"");
        return this->SetText(d);
    }

protected:
    std::wstring Data() const { return NodeText(this->m_node, true); }
};

template <class Itf>
class TextImpl : public CharDataImpl<Itf> {
public:
    HRESULT splitText(LONG offset, IXMLDOMText** right) override
    {
        if (right)
            *right = nullptr;
        std::wstring d = this->Data();
        if (offset < 0 || static_cast<size_t>(offset) > d.size())
            return E_INVALIDARG;
        std::string tail = ToUtf8(d.substr(static_cast<size_t>(offset)));
        xmlNodePtr n = this->m_node->type == XML_CDATA_SECTION_NODE
                           ? xmlNewCDataBlock(this->m_node->doc, X(tail), static_cast<int>(tail.size()))
                           : xmlNewDocTextLen(this->m_node->doc, X(tail), static_cast<int>(tail.size()));
        if (!n)
            return E_OUTOFMEMORY;
        this->SetText(d.substr(0, static_cast<size_t>(offset)));
        if (this->m_node->parent)
            LinkChild(this->m_node->parent, n, this->m_node->next);
        else
            this->m_holder->Adopt(n);
        if (right)
            return WrapNodeAs(this->m_owner, this->m_holder, n, right);
        return S_OK;
    }
};

class CDomText : public TextImpl<IXMLDOMText> {
public:
    BEGIN_COM_MAP(CDomText)
        COM_INTERFACE_ENTRY(IXMLDOMText)
        COM_INTERFACE_ENTRY(IXMLDOMCharacterData)
        TQX_XML_NODE_COMMON_MAP(CDomText)
    END_COM_MAP()
};

class CDomCData : public TextImpl<IXMLDOMCDATASection> {
public:
    BEGIN_COM_MAP(CDomCData)
        COM_INTERFACE_ENTRY(IXMLDOMCDATASection)
        COM_INTERFACE_ENTRY(IXMLDOMText)
        COM_INTERFACE_ENTRY(IXMLDOMCharacterData)
        TQX_XML_NODE_COMMON_MAP(CDomCData)
    END_COM_MAP()
};

class CDomComment : public CharDataImpl<IXMLDOMComment> {
public:
    BEGIN_COM_MAP(CDomComment)
        COM_INTERFACE_ENTRY(IXMLDOMComment)
        COM_INTERFACE_ENTRY(IXMLDOMCharacterData)
        TQX_XML_NODE_COMMON_MAP(CDomComment)
    END_COM_MAP()
};

class CDomPI : public NodeImpl<IXMLDOMProcessingInstruction> {
public:
    BEGIN_COM_MAP(CDomPI)
        COM_INTERFACE_ENTRY(IXMLDOMProcessingInstruction)
        TQX_XML_NODE_COMMON_MAP(CDomPI)
    END_COM_MAP()

    HRESULT get_target(BSTR* name) override { return ReturnBstr(ToWide(m_node->name), name); }
    HRESULT get_data(BSTR* value) override { return ReturnBstr(NodeText(m_node, true), value); }
    HRESULT put_data(BSTR value) override { return SetText(value ? value : L""); }
};

class CDomFragment : public NodeImpl<IXMLDOMDocumentFragment> {
public:
    BEGIN_COM_MAP(CDomFragment)
        COM_INTERFACE_ENTRY(IXMLDOMDocumentFragment)
        TQX_XML_NODE_COMMON_MAP(CDomFragment)
    END_COM_MAP()
};

class CDomEntityRef : public NodeImpl<IXMLDOMEntityReference> {
public:
    BEGIN_COM_MAP(CDomEntityRef)
        COM_INTERFACE_ENTRY(IXMLDOMEntityReference)
        TQX_XML_NODE_COMMON_MAP(CDomEntityRef)
    END_COM_MAP()
};

template <class T>
HRESULT MakeWrapper(CDomDocumentBase* owner, const HolderPtr& holder, xmlNodePtr node, IXMLDOMNode** out,
                    T** made = nullptr)
{
    CComObject<T>* p = nullptr;
    HRESULT hr = CComObject<T>::CreateInstance(&p);
    if (FAILED(hr))
        return hr;
    p->AddRef();
    p->Bind(owner, holder, node, true);
    hr = p->QueryInterface(__uuidof(IXMLDOMNode), reinterpret_cast<void**>(out));
    if (made)
        *made = p;
    p->Release();
    return hr;
}

// ---------------------------------------------------------------------------
// What the node lists and the named node maps share: they keep the document
// alive (AddRef'd) and the holder of its detached nodes, and hand out
// wrappers of the document's nodes.

class CDocumentCollection {
protected:
    ~CDocumentCollection()
    {
        if (m_owner)
            m_owner->DocUnknown()->Release();
    }
    void Hold(CDomDocumentBase* owner, const HolderPtr& holder)
    {
        m_owner = owner;
        m_owner->DocUnknown()->AddRef();
        m_holder = holder;
    }
    // The wrapper of N in OUT; S_FALSE when there is no node.
    HRESULT Hand(xmlNodePtr n, IXMLDOMNode** out) { return n ? WrapNode(m_owner, m_holder, n, out) : S_FALSE; }

    CDomDocumentBase* m_owner = nullptr;
    HolderPtr m_holder;
};

// ---------------------------------------------------------------------------
// Node lists

class CNodeList : public CComObjectRootEx<CComMultiThreadModel>,
                  public IDispatchImpl<IXMLDOMNodeList>,
                  public ISupportErrorInfo,
                  private CDocumentCollection {
public:
    BEGIN_COM_MAP(CNodeList)
        COM_INTERFACE_ENTRY(IXMLDOMNodeList)
        COM_INTERFACE_ENTRY(IDispatch)
        COM_INTERFACE_ENTRY(ISupportErrorInfo)
    END_COM_MAP()

    void Init(CDomDocumentBase* owner, const HolderPtr& holder, std::vector<xmlNodePtr> nodes, xmlNodePtr parent)
    {
        Hold(owner, holder);
        m_nodes = std::move(nodes);
        m_parent = parent;
    }

    HRESULT InterfaceSupportsErrorInfo(REFIID) override { return S_OK; }
    HRESULT get_item(LONG index, IXMLDOMNode** item) override
    {
        if (!item)
            return E_INVALIDARG;
        *item = nullptr;
        return Hand(At(index), item);
    }
    HRESULT get_length(LONG* length) override
    {
        if (!length)
            return E_INVALIDARG;
        *length = Count();
        return S_OK;
    }
    HRESULT nextNode(IXMLDOMNode** next) override
    {
        if (!next)
            return E_INVALIDARG;
        *next = nullptr;
        xmlNodePtr n = At(m_pos);
        if (!n)
            return S_FALSE;
        ++m_pos;
        return WrapNode(m_owner, m_holder, n, next);
    }
    HRESULT reset() override
    {
        m_pos = 0;
        return S_OK;
    }
    HRESULT get__newEnum(IUnknown** ppUnk) override
    {
        if (!ppUnk)
            return E_INVALIDARG;
        *ppUnk = nullptr;
        std::vector<VARIANT> items;
        LONG n = Count();
        for (LONG i = 0; i < n; ++i) {
            VARIANT v;
            VariantInit(&v);
            IXMLDOMNode* node = nullptr;
            if (SUCCEEDED(WrapNode(m_owner, m_holder, At(i), &node))) {
                v.vt = VT_DISPATCH;
                v.pdispVal = node;
            }
            items.push_back(v);
        }
        CComObject<CComEnumVariant>* e = nullptr;
        HRESULT hr = CComObject<CComEnumVariant>::CreateInstance(&e);
        if (SUCCEEDED(hr)) {
            e->AddRef();
            hr = e->Init(items.data(), items.data() + items.size(), nullptr);
            if (SUCCEEDED(hr))
                hr = e->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(ppUnk));
            e->Release();
        }
        for (auto& v : items)
            VariantClear(&v);
        return hr;
    }

private:
    LONG Count() const
    {
        if (!m_parent)
            return static_cast<LONG>(m_nodes.size());
        LONG n = 0;
        for (xmlNodePtr c = m_parent->children; c; c = c->next)
            ++n;
        return n;
    }
    xmlNodePtr At(LONG index) const
    {
        if (index < 0)
            return nullptr;
        if (!m_parent)
            return static_cast<size_t>(index) < m_nodes.size() ? m_nodes[static_cast<size_t>(index)] : nullptr;
        xmlNodePtr c = m_parent->children;
        for (LONG i = 0; c && i < index; ++i)
            c = c->next;
        return c;
    }

    std::vector<xmlNodePtr> m_nodes;
    xmlNodePtr m_parent = nullptr;  // a live list of its children when set
    LONG m_pos = 0;
};

// ---------------------------------------------------------------------------
// Named node maps: the attributes of an element, or the pseudo attributes
// of the XML declaration.

class CAttributeMap : public CComObjectRootEx<CComMultiThreadModel>,
                      public IDispatchImpl<IXMLDOMNamedNodeMap>,
                      public ISupportErrorInfo,
                      private CDocumentCollection {
public:
    BEGIN_COM_MAP(CAttributeMap)
        COM_INTERFACE_ENTRY(IXMLDOMNamedNodeMap)
        COM_INTERFACE_ENTRY(IDispatch)
        COM_INTERFACE_ENTRY(ISupportErrorInfo)
    END_COM_MAP()

    void Init(CDomDocumentBase* owner, const HolderPtr& holder, xmlNodePtr node)
    {
        Hold(owner, holder);
        m_node = node;
    }

    HRESULT InterfaceSupportsErrorInfo(REFIID) override { return S_OK; }
    HRESULT getNamedItem(BSTR name, IXMLDOMNode** item) override
    {
        if (!item)
            return E_INVALIDARG;
        *item = nullptr;
        std::wstring n = name ? name : L"";
        if (IsDeclaration())
            return DeclItem(ToUtf8(n), item);
        return Hand(reinterpret_cast<xmlNodePtr>(FindAttribute(m_node, n)), item);
    }
    HRESULT setNamedItem(IXMLDOMNode* newItem, IXMLDOMNode** item) override
    {
        if (item)
            *item = nullptr;
        if (IsDeclaration())
            return E_FAIL;
        CComPtr<IXMLDOMElement> element;
        CComPtr<IXMLDOMAttribute> attr;
        HRESULT hr = WrapNodeAs(m_owner, m_holder, m_node, &element);
        if (FAILED(hr))
            return hr;
        if (!newItem || FAILED(newItem->QueryInterface(__uuidof(IXMLDOMAttribute), reinterpret_cast<void**>(&attr))))
            return ReportError(L"Only attributes can be added to the attributes of an element.", E_INVALIDARG);
        CComPtr<IXMLDOMAttribute> replaced;
        hr = element->setAttributeNode(attr, &replaced);
        if (SUCCEEDED(hr) && item) {
            *item = newItem;
            newItem->AddRef();
        }
        return hr;
    }
    HRESULT removeNamedItem(BSTR name, IXMLDOMNode** item) override
    {
        if (item)
            *item = nullptr;
        if (IsDeclaration())
            return E_FAIL;
        return Remove(FindAttribute(m_node, name ? name : L""), item);
    }
    HRESULT get_item(LONG index, IXMLDOMNode** item) override
    {
        if (!item)
            return E_INVALIDARG;
        *item = nullptr;
        if (IsDeclaration()) {
            auto names = DeclNames();
            if (index < 0 || static_cast<size_t>(index) >= names.size())
                return S_FALSE;
            return DeclItem(names[static_cast<size_t>(index)], item);
        }
        xmlAttrPtr a = m_node->properties;
        for (LONG i = 0; a && i < index; ++i)
            a = a->next;
        if (index < 0 || !a)
            return S_FALSE;
        return WrapNode(m_owner, m_holder, reinterpret_cast<xmlNodePtr>(a), item);
    }
    HRESULT get_length(LONG* length) override
    {
        if (!length)
            return E_INVALIDARG;
        if (IsDeclaration()) {
            *length = static_cast<LONG>(DeclNames().size());
            return S_OK;
        }
        LONG n = 0;
        for (xmlAttrPtr a = m_node->properties; a; a = a->next)
            ++n;
        *length = n;
        return S_OK;
    }
    HRESULT getQualifiedItem(BSTR baseName, BSTR namespaceURI, IXMLDOMNode** item) override
    {
        if (!item)
            return E_INVALIDARG;
        *item = nullptr;
        return Hand(reinterpret_cast<xmlNodePtr>(FindQualified(baseName, namespaceURI)), item);
    }
    HRESULT removeQualifiedItem(BSTR baseName, BSTR namespaceURI, IXMLDOMNode** item) override
    {
        if (item)
            *item = nullptr;
        return Remove(FindQualified(baseName, namespaceURI), item);
    }
    HRESULT nextNode(IXMLDOMNode** next) override
    {
        HRESULT hr = get_item(m_pos, next);
        if (hr == S_OK)
            ++m_pos;
        return hr;
    }
    HRESULT reset() override
    {
        m_pos = 0;
        return S_OK;
    }
    HRESULT get__newEnum(IUnknown** ppUnk) override
    {
        if (ppUnk)
            *ppUnk = nullptr;
        return E_NOTIMPL;
    }

private:
    bool IsDeclaration() const { return m_node->type == XML_PI_NODE; }
    // Takes attribute A off the element (the holder keeps it), its wrapper in
    // ITEM when asked for; S_FALSE when there is no attribute.
    HRESULT Remove(xmlAttrPtr a, IXMLDOMNode** item)
    {
        if (!a)
            return S_FALSE;
        xmlNodePtr n = reinterpret_cast<xmlNodePtr>(a);
        if (item)
            WrapNode(m_owner, m_holder, n, item);
        xmlUnlinkNode(n);
        m_holder->Adopt(n);
        return S_OK;
    }
    std::string Content() const { return m_node->content ? reinterpret_cast<const char*>(m_node->content) : ""; }
    std::vector<std::string> DeclNames() const
    {
        std::vector<std::string> names;
        for (const char* k : {"version", "encoding", "standalone"})
            if (!DeclarationValue(Content(), k).empty())
                names.emplace_back(k);
        return names;
    }
    HRESULT DeclItem(const std::string& name, IXMLDOMNode** item)
    {
        std::string value = DeclarationValue(Content(), name.c_str());
        if (value.empty())
            return S_FALSE;
        xmlAttrPtr a = xmlNewDocProp(m_node->doc, X(name), X(value));
        if (!a)
            return E_OUTOFMEMORY;
        m_holder->Adopt(reinterpret_cast<xmlNodePtr>(a));
        CDeclAttribute* made = nullptr;
        HRESULT hr = MakeWrapper<CDeclAttribute>(m_owner, m_holder, reinterpret_cast<xmlNodePtr>(a), item, &made);
        if (SUCCEEDED(hr))
            made->SetDeclaration(m_node, name);
        return hr;
    }
    xmlAttrPtr FindQualified(BSTR baseName, BSTR namespaceURI) const
    {
        if (IsDeclaration())
            return nullptr;
        std::wstring local = baseName ? baseName : L"";
        std::wstring uri = namespaceURI ? namespaceURI : L"";
        for (xmlAttrPtr a = m_node->properties; a; a = a->next) {
            xmlNodePtr n = reinterpret_cast<xmlNodePtr>(a);
            if (LocalName(n) == local && NamespaceOf(n) == uri)
                return a;
        }
        return nullptr;
    }

    xmlNodePtr m_node = nullptr;
    LONG m_pos = 0;
};

// ---------------------------------------------------------------------------
// Parse errors

class CParseError : public CComObjectRootEx<CComMultiThreadModel>,
                    public IDispatchImpl<IXMLDOMParseError>,
                    public ISupportErrorInfo {
public:
    BEGIN_COM_MAP(CParseError)
        COM_INTERFACE_ENTRY(IXMLDOMParseError)
        COM_INTERFACE_ENTRY(IDispatch)
        COM_INTERFACE_ENTRY(ISupportErrorInfo)
    END_COM_MAP()

    ParseErrorData m_data;

    HRESULT InterfaceSupportsErrorInfo(REFIID) override { return S_OK; }
    HRESULT get_errorCode(LONG* v) override { return Value(m_data.errorCode, v); }
    HRESULT get_url(BSTR* v) override { return ReturnBstr(m_data.url, v); }
    HRESULT get_reason(BSTR* v) override { return ReturnBstr(m_data.reason, v); }
    HRESULT get_srcText(BSTR* v) override { return ReturnBstr(m_data.srcText, v); }
    HRESULT get_line(LONG* v) override { return Value(m_data.line, v); }
    HRESULT get_linepos(LONG* v) override { return Value(m_data.linepos, v); }
    HRESULT get_filepos(LONG* v) override { return Value(m_data.filepos, v); }

private:
    static HRESULT Value(LONG value, LONG* out)
    {
        if (!out)
            return E_INVALIDARG;
        *out = value;
        return S_OK;
    }
};

} // namespace

HRESULT CreateParseError(const ParseErrorData& data, IXMLDOMParseError** out)
{
    if (!out)
        return E_INVALIDARG;
    *out = nullptr;
    CComObject<CParseError>* p = nullptr;
    HRESULT hr = CComObject<CParseError>::CreateInstance(&p);
    if (FAILED(hr))
        return hr;
    p->m_data = data;
    p->AddRef();
    hr = p->QueryInterface(__uuidof(IXMLDOMParseError), reinterpret_cast<void**>(out));
    p->Release();
    return hr;
}

HRESULT CreateNodeList(CDomDocumentBase* owner, const HolderPtr& holder, std::vector<xmlNodePtr> nodes,
                       IXMLDOMNodeList** out)
{
    *out = nullptr;
    CComObject<CNodeList>* p = nullptr;
    HRESULT hr = CComObject<CNodeList>::CreateInstance(&p);
    if (FAILED(hr))
        return hr;
    p->AddRef();
    p->Init(owner, holder, std::move(nodes), nullptr);
    hr = p->QueryInterface(__uuidof(IXMLDOMNodeList), reinterpret_cast<void**>(out));
    p->Release();
    return hr;
}

HRESULT CreateChildList(CDomDocumentBase* owner, const HolderPtr& holder, xmlNodePtr parent, IXMLDOMNodeList** out)
{
    *out = nullptr;
    CComObject<CNodeList>* p = nullptr;
    HRESULT hr = CComObject<CNodeList>::CreateInstance(&p);
    if (FAILED(hr))
        return hr;
    p->AddRef();
    p->Init(owner, holder, {}, parent);
    hr = p->QueryInterface(__uuidof(IXMLDOMNodeList), reinterpret_cast<void**>(out));
    p->Release();
    return hr;
}

HRESULT CreateAttributeMap(CDomDocumentBase* owner, const HolderPtr& holder, xmlNodePtr element,
                           IXMLDOMNamedNodeMap** out)
{
    *out = nullptr;
    CComObject<CAttributeMap>* p = nullptr;
    HRESULT hr = CComObject<CAttributeMap>::CreateInstance(&p);
    if (FAILED(hr))
        return hr;
    p->AddRef();
    p->Init(owner, holder, element);
    hr = p->QueryInterface(__uuidof(IXMLDOMNamedNodeMap), reinterpret_cast<void**>(out));
    p->Release();
    return hr;
}

xmlNodePtr NodeOf(IUnknown* object, HolderPtr* holder, CDomDocumentBase** owner)
{
    if (!object)
        return nullptr;
    ITqxXmlNode* node = nullptr;
    if (FAILED(object->QueryInterface(__uuidof(ITqxXmlNode), reinterpret_cast<void**>(&node))) || !node)
        return nullptr;
    xmlNodePtr n = node->XmlNode();
    if (holder)
        *holder = node->XmlHolder();
    if (owner)
        *owner = node->XmlOwner();
    node->Release();
    return n;
}

HRESULT WrapNode(CDomDocumentBase* owner, const HolderPtr& holder, xmlNodePtr node, IXMLDOMNode** out)
{
    if (!out)
        return E_INVALIDARG;
    *out = nullptr;
    if (!node)
        return S_FALSE;
    if (node->type == XML_DOCUMENT_NODE)
        return owner->DocUnknown()->QueryInterface(__uuidof(IXMLDOMNode), reinterpret_cast<void**>(out));
    if (node->_private) {
        // _private holds the wrapper's ITqxXmlNode (not counted).
        ITqxXmlNode* known = static_cast<ITqxXmlNode*>(node->_private);
        return known->QueryInterface(__uuidof(IXMLDOMNode), reinterpret_cast<void**>(out));
    }
    switch (node->type) {
    case XML_ELEMENT_NODE:
        return MakeWrapper<CDomElement>(owner, holder, node, out);
    case XML_ATTRIBUTE_NODE:
        return MakeWrapper<CDomAttribute>(owner, holder, node, out);
    case XML_TEXT_NODE:
        return MakeWrapper<CDomText>(owner, holder, node, out);
    case XML_CDATA_SECTION_NODE:
        return MakeWrapper<CDomCData>(owner, holder, node, out);
    case XML_COMMENT_NODE:
        return MakeWrapper<CDomComment>(owner, holder, node, out);
    case XML_PI_NODE:
        return MakeWrapper<CDomPI>(owner, holder, node, out);
    case XML_DOCUMENT_FRAG_NODE:
        return MakeWrapper<CDomFragment>(owner, holder, node, out);
    default:
        return MakeWrapper<CDomEntityRef>(owner, holder, node, out);
    }
}

} // namespace tqx::xml
