// The COM side of DOM nodes: NodeImpl<I> implements IXMLDOMNode for every
// node class (element, attribute, text, ... and the document itself) over
// one libxml2 node; the tree operations link and unlink nodes by hand so
// that libxml2 never merges or frees a node a wrapper points at.
#pragma once

#include <libxml/xpath.h>

#include "platform/xml/XmlDispatch.h"
#include "platform/xml/XmlInternal.h"

namespace tqx::xml {

// Our own node objects answer this interface, so that a node handed back by
// the caller can be found in the tree again.
struct ITqxXmlNode : IUnknown {
    virtual xmlNodePtr XmlNode() = 0;
    virtual HolderPtr XmlHolder() = 0;
    virtual CDomDocumentBase* XmlOwner() = 0;
};
TQX_INTERFACE_IID(ITqxXmlNode, "6A1F3C52-8E4B-4D7A-9C10-2B5E7D9F0A11")

inline constexpr const char* kDataTypesNs = "urn:schemas-microsoft-com:datatypes";

// Tree helpers (DomTree.cpp)
void LinkChild(xmlNodePtr parent, xmlNodePtr node, xmlNodePtr before);
void LinkAttribute(xmlNodePtr element, xmlNodePtr attr);
void ClearPrivate(xmlNodePtr node);
void SetAttrValue(xmlNodePtr attr, const std::string& utf8);
void RemoveChildren(const HolderPtr& holder, xmlNodePtr node);
// Replaces namespace declarations of node's subtree that the new parent
// already has in scope by the parent's own.
void DropRedundantNs(xmlNodePtr node, xmlNodePtr parent);
std::wstring QualifiedName(xmlNodePtr node);
std::wstring LocalName(xmlNodePtr node);
std::wstring PrefixOf(xmlNodePtr node);
std::wstring NamespaceOf(xmlNodePtr node);
xmlAttrPtr FindAttribute(xmlNodePtr element, const std::wstring& qname);
xmlNsPtr FindNsDef(xmlNodePtr element, const std::wstring& attrName, bool* isNsName);
std::wstring DataTypeOf(xmlNodePtr node);
void CollectElements(xmlNodePtr node, const std::wstring& name, std::vector<xmlNodePtr>& out);
// Where a namespace-qualified attribute made by createNode waits for its element.
void SetPendingNamespace(const HolderPtr& holder, xmlNodePtr attr, const std::string& uri, const std::string& prefix);
void ResolvePendingNamespace(const HolderPtr& holder, xmlNodePtr element, xmlNodePtr attr);

// What node operations need of the document they belong to.
class CDomDocumentBase {
public:
    virtual ~CDomDocumentBase() = default;
    virtual IUnknown* DocUnknown() = 0;
    virtual bool PreserveWhiteSpace() const = 0;
    virtual std::wstring SelectionNamespaces() const = 0;
    virtual bool AllowDocumentFunction() const = 0;
    // Replaces the document's tree by doc (taken over).
    virtual void ReplaceTree(xmlDocPtr doc) = 0;
    virtual HolderPtr CurrentHolder() const = 0;
};

// Creates a DOM document of the same kind as owner holding doc (taken over).
HRESULT CreateDocumentLike(CDomDocumentBase* owner, xmlDocPtr doc, IXMLDOMDocument** out);

template <class Itf>
class NodeImpl : public CComObjectRootEx<CComMultiThreadModel>,
                 public IDispatchImpl<Itf>,
                 public ISupportErrorInfo,
                 public ITqxXmlNode {
public:
    ~NodeImpl()
    {
        if (m_node && m_node->_private == static_cast<void*>(static_cast<ITqxXmlNode*>(this)))
            m_node->_private = nullptr;
        if (m_ownerRef)
            m_owner->DocUnknown()->Release();
    }

    // Binds the wrapper to its node; the owner is AddRef'd unless the
    // wrapper is the document itself.
    void Bind(CDomDocumentBase* owner, const HolderPtr& holder, xmlNodePtr node, bool countOwner)
    {
        m_owner = owner;
        m_holder = holder;
        m_node = node;
        m_node->_private = static_cast<void*>(static_cast<ITqxXmlNode*>(this));
        m_ownerRef = countOwner;
        if (countOwner)
            owner->DocUnknown()->AddRef();
    }

    // ITqxXmlNode
    xmlNodePtr XmlNode() override { return m_node; }
    HolderPtr XmlHolder() override { return m_holder; }
    CDomDocumentBase* XmlOwner() override { return m_owner; }

    // ISupportErrorInfo
    HRESULT InterfaceSupportsErrorInfo(REFIID) override { return S_OK; }

    // IXMLDOMNode
    HRESULT get_nodeName(BSTR* name) override
    {
        const wchar_t* fixed = nullptr;
        switch (m_node->type) {
        case XML_TEXT_NODE: fixed = L"#text"; break;
        case XML_CDATA_SECTION_NODE: fixed = L"#cdata-section"; break;
        case XML_COMMENT_NODE: fixed = L"#comment"; break;
        case XML_DOCUMENT_NODE: fixed = L"#document"; break;
        case XML_DOCUMENT_FRAG_NODE: fixed = L"#document-fragment"; break;
        default: break;
        }
        return ReturnBstr(fixed ? std::wstring(fixed) : QualifiedName(m_node), name);
    }
    HRESULT get_nodeValue(VARIANT* value) override
    {
        if (!value)
            return E_INVALIDARG;
        VariantInit(value);
        switch (m_node->type) {
        case XML_ELEMENT_NODE:
        case XML_DOCUMENT_NODE:
        case XML_DOCUMENT_FRAG_NODE:
        case XML_ENTITY_REF_NODE:
        case XML_DTD_NODE:
            value->vt = VT_NULL;
            return S_FALSE;
        default:
            value->vt = VT_BSTR;
            value->bstrVal = AllocBstr(NodeText(m_node, true));
            return S_OK;
        }
    }
    HRESULT put_nodeValue(VARIANT value) override
    {
        switch (m_node->type) {
        case XML_ELEMENT_NODE:
        case XML_DOCUMENT_NODE:
        case XML_DOCUMENT_FRAG_NODE:
        case XML_ENTITY_REF_NODE:
            return ReportError(L"This operation can not be performed with a Node of type " + TypeString() + L".",
                               E_FAIL);
        default:
            break;
        }
        VARIANT s;
        VariantInit(&s);
        HRESULT hr = VariantChangeType(&s, &value, 0, VT_BSTR);
        if (FAILED(hr))
            return hr;
        hr = SetText(s.bstrVal ? s.bstrVal : L"");
        VariantClear(&s);
        return hr;
    }
    HRESULT get_nodeType(DOMNodeType* type) override
    {
        if (!type)
            return E_INVALIDARG;
        *type = NodeType(m_node);
        return S_OK;
    }
    HRESULT get_parentNode(IXMLDOMNode** parent) override
    {
        if (!parent)
            return E_INVALIDARG;
        *parent = nullptr;
        if (m_node->type == XML_ATTRIBUTE_NODE || !m_node->parent)
            return S_FALSE;
        return WrapNode(m_owner, m_holder, m_node->parent, parent);
    }
    HRESULT get_childNodes(IXMLDOMNodeList** list) override
    {
        if (!list)
            return E_INVALIDARG;
        if (m_node->type == XML_ATTRIBUTE_NODE)
            return CreateNodeList(m_owner, m_holder, {}, list);
        return CreateChildList(m_owner, m_holder, m_node, list);
    }
    HRESULT get_firstChild(IXMLDOMNode** child) override { return Related(ChildFirst(), child); }
    HRESULT get_lastChild(IXMLDOMNode** child) override { return Related(ChildLast(), child); }
    HRESULT get_previousSibling(IXMLDOMNode** sibling) override
    {
        return Related(m_node->type == XML_ATTRIBUTE_NODE ? nullptr : m_node->prev, sibling);
    }
    HRESULT get_nextSibling(IXMLDOMNode** sibling) override
    {
        return Related(m_node->type == XML_ATTRIBUTE_NODE ? nullptr : m_node->next, sibling);
    }
    HRESULT get_attributes(IXMLDOMNamedNodeMap** map) override
    {
        if (!map)
            return E_INVALIDARG;
        *map = nullptr;
        if (m_node->type == XML_ELEMENT_NODE ||
            (m_node->type == XML_PI_NODE && xmlStrEqual(m_node->name, BAD_CAST "xml")))
            return CreateAttributeMap(m_owner, m_holder, m_node, map);
        return S_FALSE;
    }
    HRESULT insertBefore(IXMLDOMNode* newChild, VARIANT refChild, IXMLDOMNode** outNewChild) override
    {
        if (outNewChild)
            *outNewChild = nullptr;
        const VARIANT* ref = refChild.vt == (VT_BYREF | VT_VARIANT) ? refChild.pvarVal : &refChild;
        xmlNodePtr before = nullptr;
        if (ref->vt == VT_UNKNOWN || ref->vt == VT_DISPATCH) {
            if (ref->punkVal) {
                before = NodeOf(ref->punkVal);
                if (!before || before->parent != m_node || before->type == XML_ATTRIBUTE_NODE)
                    return ReportError(L"Insert position Node must be a Child of the Node to insert under.",
                                       E_INVALIDARG);
            }
        } else if (ref->vt != VT_EMPTY && ref->vt != VT_NULL && ref->vt != VT_ERROR) {
            return E_INVALIDARG;
        }
        return InsertChild(newChild, before, outNewChild);
    }
    HRESULT replaceChild(IXMLDOMNode* newChild, IXMLDOMNode* oldChild, IXMLDOMNode** outOldChild) override
    {
        if (outOldChild)
            *outOldChild = nullptr;
        xmlNodePtr old = oldChild ? NodeOf(oldChild) : nullptr;
        if (!old || old->parent != m_node || old->type == XML_ATTRIBUTE_NODE)
            return ReportError(L"The node to be replaced is not a child of this node.", E_INVALIDARG);
        if (newChild && NodeOf(newChild) == old) {
            if (outOldChild) {
                *outOldChild = oldChild;
                oldChild->AddRef();
            }
            return S_OK;
        }
        HRESULT hr = InsertChild(newChild, old, nullptr);
        if (FAILED(hr))
            return hr;
        xmlUnlinkNode(old);
        m_holder->Adopt(old);
        if (outOldChild) {
            *outOldChild = oldChild;
            oldChild->AddRef();
        }
        return S_OK;
    }
    HRESULT removeChild(IXMLDOMNode* childNode, IXMLDOMNode** oldChild) override
    {
        if (oldChild)
            *oldChild = nullptr;
        xmlNodePtr child = childNode ? NodeOf(childNode) : nullptr;
        if (!child || child->parent != m_node || child->type == XML_ATTRIBUTE_NODE)
            return ReportError(L"The parameter Node is not a child of this Node.", E_INVALIDARG);
        xmlUnlinkNode(child);
        m_holder->Adopt(child);
        if (oldChild) {
            *oldChild = childNode;
            childNode->AddRef();
        }
        return S_OK;
    }
    HRESULT appendChild(IXMLDOMNode* newChild, IXMLDOMNode** outNewChild) override
    {
        if (outNewChild)
            *outNewChild = nullptr;
        return InsertChild(newChild, nullptr, outNewChild);
    }
    HRESULT hasChildNodes(VARIANT_BOOL* hasChild) override
    {
        if (!hasChild)
            return E_INVALIDARG;
        *hasChild = ChildFirst() ? VARIANT_TRUE : VARIANT_FALSE;
        return *hasChild ? S_OK : S_FALSE;
    }
    HRESULT get_ownerDocument(IXMLDOMDocument** doc) override
    {
        if (!doc)
            return E_INVALIDARG;
        *doc = nullptr;
        if (m_node->type == XML_DOCUMENT_NODE)
            return S_FALSE;
        return m_owner->DocUnknown()->QueryInterface(__uuidof(IXMLDOMDocument), reinterpret_cast<void**>(doc));
    }
    HRESULT cloneNode(VARIANT_BOOL deep, IXMLDOMNode** cloneRoot) override
    {
        if (!cloneRoot)
            return E_INVALIDARG;
        *cloneRoot = nullptr;
        if (m_node->type == XML_DOCUMENT_NODE) {
            xmlDocPtr copy = xmlCopyDoc(reinterpret_cast<xmlDocPtr>(m_node), deep ? 1 : 0);
            if (!copy)
                return E_OUTOFMEMORY;
            ClearPrivate(reinterpret_cast<xmlNodePtr>(copy));
            CComPtr<IXMLDOMDocument> doc;
            HRESULT hr = CreateDocumentLike(m_owner, copy, &doc);
            return FAILED(hr) ? hr : doc->QueryInterface(__uuidof(IXMLDOMNode), reinterpret_cast<void**>(cloneRoot));
        }
        xmlNodePtr copy = xmlDocCopyNode(m_node, m_node->doc, deep ? 1 : 2);
        if (!copy)
            return E_OUTOFMEMORY;
        ClearPrivate(copy);
        m_holder->Adopt(copy);
        return WrapNode(m_owner, m_holder, copy, cloneRoot);
    }
    HRESULT get_nodeTypeString(BSTR* s) override { return ReturnBstr(TypeString(), s); }
    HRESULT get_text(BSTR* text) override { return ReturnBstr(NodeText(m_node, m_owner->PreserveWhiteSpace()), text); }
    HRESULT put_text(BSTR text) override
    {
        if (m_node->type == XML_DOCUMENT_NODE || m_node->type == XML_ENTITY_REF_NODE)
            return ReportError(L"This operation can not be performed with a Node of type " + TypeString() + L".",
                               E_FAIL);
        return SetText(text ? text : L"");
    }
    HRESULT get_specified(VARIANT_BOOL* isSpecified) override
    {
        if (!isSpecified)
            return E_INVALIDARG;
        *isSpecified = VARIANT_TRUE;
        return S_OK;
    }
    HRESULT get_definition(IXMLDOMNode** definitionNode) override
    {
        if (!definitionNode)
            return E_INVALIDARG;
        *definitionNode = nullptr;
        return S_FALSE;
    }
    HRESULT get_nodeTypedValue(VARIANT* typedValue) override
    {
        if (!typedValue)
            return E_INVALIDARG;
        VariantInit(typedValue);
        if (m_node->type == XML_DOCUMENT_NODE || m_node->type == XML_DOCUMENT_FRAG_NODE) {
            typedValue->vt = VT_NULL;
            return S_FALSE;
        }
        return TypedValue(DataTypeOf(m_node), NodeText(m_node, true), typedValue);
    }
    HRESULT put_nodeTypedValue(VARIANT typedValue) override
    {
        std::wstring text;
        HRESULT hr = TypedText(DataTypeOf(m_node), typedValue, text);
        if (FAILED(hr))
            return hr;
        return SetText(text);
    }
    HRESULT get_dataType(VARIANT* dataTypeName) override
    {
        if (!dataTypeName)
            return E_INVALIDARG;
        VariantInit(dataTypeName);
        std::wstring type = DataTypeOf(m_node);
        if (type.empty()) {
            dataTypeName->vt = VT_NULL;
            return S_FALSE;
        }
        dataTypeName->vt = VT_BSTR;
        dataTypeName->bstrVal = AllocBstr(type);
        return S_OK;
    }
    HRESULT put_dataType(BSTR dataTypeName) override
    {
        std::wstring type = dataTypeName ? dataTypeName : L"";
        if (!KnownType(type))
            return ReportError(L"Datatype '" + type + L"' is not supported.", E_FAIL);
        if (m_node->type != XML_ELEMENT_NODE)
            return ReportError(L"This operation can not be performed with a Node of type " + TypeString() + L".",
                               E_FAIL);
        xmlNsPtr ns = xmlSearchNsByHref(m_node->doc, m_node, BAD_CAST kDataTypesNs);
        if (!ns)
            ns = xmlNewNs(m_node, BAD_CAST kDataTypesNs, BAD_CAST "dt");
        std::string t = ToUtf8(type);
        xmlSetNsProp(m_node, ns, BAD_CAST "dt", X(t));
        return S_OK;
    }
    HRESULT get_xml(BSTR* xmlString) override { return ReturnBstr(ToWide(SerializeNode(m_node)), xmlString); }
    HRESULT transformNode(IXMLDOMNode* stylesheet, BSTR* xmlString) override
    {
        if (!xmlString)
            return E_INVALIDARG;
        *xmlString = nullptr;
        xmlNodePtr sheet = stylesheet ? NodeOf(stylesheet) : nullptr;
        if (!sheet)
            return E_INVALIDARG;
        std::string bytes, encoding;
        HRESULT hr = Transform(m_node, sheet, m_owner->AllowDocumentFunction(), bytes, encoding, nullptr);
        if (FAILED(hr))
            return hr;
        return ReturnBstr(TransformText(bytes, encoding), xmlString);
    }
    HRESULT selectNodes(BSTR queryString, IXMLDOMNodeList** resultList) override
    {
        if (!resultList)
            return E_INVALIDARG;
        *resultList = nullptr;
        std::vector<xmlNodePtr> nodes;
        HRESULT hr = SelectNodes(m_node, queryString ? queryString : L"", m_owner->SelectionNamespaces(), nodes);
        if (FAILED(hr))
            return hr;
        return CreateNodeList(m_owner, m_holder, std::move(nodes), resultList);
    }
    HRESULT selectSingleNode(BSTR queryString, IXMLDOMNode** resultNode) override
    {
        if (!resultNode)
            return E_INVALIDARG;
        *resultNode = nullptr;
        std::vector<xmlNodePtr> nodes;
        HRESULT hr = SelectNodes(m_node, queryString ? queryString : L"", m_owner->SelectionNamespaces(), nodes);
        if (FAILED(hr))
            return hr;
        if (nodes.empty())
            return S_FALSE;
        return WrapNode(m_owner, m_holder, nodes.front(), resultNode);
    }
    HRESULT get_parsed(VARIANT_BOOL* isParsed) override
    {
        if (!isParsed)
            return E_INVALIDARG;
        *isParsed = VARIANT_TRUE;
        return S_OK;
    }
    HRESULT get_namespaceURI(BSTR* uri) override { return ReturnBstr(NamespaceOf(m_node), uri); }
    HRESULT get_prefix(BSTR* prefix) override { return ReturnBstr(PrefixOf(m_node), prefix); }
    HRESULT get_baseName(BSTR* name) override { return ReturnBstr(LocalName(m_node), name); }
    HRESULT transformNodeToObject(IXMLDOMNode* stylesheet, VARIANT outputObject) override
    {
        xmlNodePtr sheet = stylesheet ? NodeOf(stylesheet) : nullptr;
        if (!sheet)
            return E_INVALIDARG;
        const VARIANT* out = outputObject.vt == (VT_BYREF | VT_VARIANT) ? outputObject.pvarVal : &outputObject;
        if ((out->vt != VT_UNKNOWN && out->vt != VT_DISPATCH) || !out->punkVal)
            return E_INVALIDARG;
        CComPtr<ITqxXmlNode> target;
        if (SUCCEEDED(out->punkVal->QueryInterface(__uuidof(ITqxXmlNode), reinterpret_cast<void**>(&target))) &&
            target->XmlNode()->type == XML_DOCUMENT_NODE) {
            xmlDocPtr result = nullptr;
            std::string bytes, encoding;
            HRESULT hr = Transform(m_node, sheet, m_owner->AllowDocumentFunction(), bytes, encoding, &result);
            if (FAILED(hr))
                return hr;
            ClearPrivate(reinterpret_cast<xmlNodePtr>(result));
            target->XmlOwner()->ReplaceTree(result);
            return S_OK;
        }
        CComPtr<IStream> stream;
        if (FAILED(out->punkVal->QueryInterface(IID_IStream, reinterpret_cast<void**>(&stream))))
            return E_INVALIDARG;
        std::string bytes, encoding;
        HRESULT hr = Transform(m_node, sheet, m_owner->AllowDocumentFunction(), bytes, encoding, nullptr);
        if (FAILED(hr))
            return hr;
        ULONG written = 0;
        return stream->Write(bytes.data(), static_cast<ULONG>(bytes.size()), &written);
    }

protected:
    // getElementsByTagName of the document and of its elements: the elements
    // below this node with the qualified name TAGNAME ("*": all), in
    // document order.
    HRESULT ElementsByTagName(BSTR tagName, IXMLDOMNodeList** resultList)
    {
        if (!resultList)
            return E_INVALIDARG;
        std::vector<xmlNodePtr> nodes;
        CollectElements(m_node, tagName ? tagName : L"", nodes);
        return CreateNodeList(m_owner, m_holder, std::move(nodes), resultList);
    }
    static DOMNodeType NodeType(xmlNodePtr n)
    {
        switch (n->type) {
        case XML_ELEMENT_NODE: return NODE_ELEMENT;
        case XML_ATTRIBUTE_NODE: return NODE_ATTRIBUTE;
        case XML_TEXT_NODE: return NODE_TEXT;
        case XML_CDATA_SECTION_NODE: return NODE_CDATA_SECTION;
        case XML_ENTITY_REF_NODE: return NODE_ENTITY_REFERENCE;
        case XML_ENTITY_NODE: return NODE_ENTITY;
        case XML_PI_NODE: return NODE_PROCESSING_INSTRUCTION;
        case XML_COMMENT_NODE: return NODE_COMMENT;
        case XML_DOCUMENT_NODE: return NODE_DOCUMENT;
        case XML_DTD_NODE:
        case XML_DOCUMENT_TYPE_NODE: return NODE_DOCUMENT_TYPE;
        case XML_DOCUMENT_FRAG_NODE: return NODE_DOCUMENT_FRAGMENT;
        case XML_NOTATION_NODE: return NODE_NOTATION;
        default: return NODE_INVALID;
        }
    }
    std::wstring TypeString() const
    {
        static const wchar_t* const names[] = {L"",        L"element",   L"attribute", L"text",
                                               L"cdatasection", L"entityreference", L"entity",
                                               L"processinginstruction", L"comment", L"document",
                                               L"documenttype", L"documentfragment", L"notation"};
        return names[NodeType(m_node)];
    }
    static bool KnownType(const std::wstring& t)
    {
        static const wchar_t* const types[] = {L"bin.base64", L"bin.hex", L"boolean", L"date", L"dateTime",
                                               L"dateTime.tz", L"time", L"time.tz", L"i1", L"i2", L"i4",
                                               L"i8", L"int", L"ui1", L"ui2", L"ui4", L"ui8", L"r4", L"r8",
                                               L"float", L"number", L"fixed.14.4", L"string", L"uuid",
                                               L"uri", L"char"};
        for (const wchar_t* k : types)
            if (t == k)
                return true;
        return false;
    }
    xmlNodePtr ChildFirst() const
    {
        return m_node->type == XML_ATTRIBUTE_NODE || m_node->type == XML_ENTITY_REF_NODE ? nullptr : m_node->children;
    }
    xmlNodePtr ChildLast() const
    {
        return m_node->type == XML_ATTRIBUTE_NODE || m_node->type == XML_ENTITY_REF_NODE ? nullptr : m_node->last;
    }
    HRESULT Related(xmlNodePtr n, IXMLDOMNode** out)
    {
        if (!out)
            return E_INVALIDARG;
        *out = nullptr;
        if (!n)
            return S_FALSE;
        return WrapNode(m_owner, m_holder, n, out);
    }

    // The output of transformNode as text: decoded from the output encoding;
    // a declaration then speaks of UTF-16, as the text is wide.
    static std::wstring TransformText(const std::string& bytes, const std::string& encoding);

    virtual HRESULT SetText(const std::wstring& text)
    {
        std::string utf8 = ToUtf8(text);
        switch (m_node->type) {
        case XML_ATTRIBUTE_NODE:
            SetAttrValue(m_node, utf8);
            return S_OK;
        case XML_ELEMENT_NODE:
        case XML_DOCUMENT_FRAG_NODE: {
            RemoveChildren(m_holder, m_node);
            if (!utf8.empty()) {
                xmlNodePtr t = xmlNewDocTextLen(m_node->doc, X(utf8), static_cast<int>(utf8.size()));
                LinkChild(m_node, t, nullptr);
            }
            return S_OK;
        }
        default:
            xmlNodeSetContentLen(m_node, X(utf8), static_cast<int>(utf8.size()));
            return S_OK;
        }
    }

    HRESULT InsertChild(IXMLDOMNode* newChild, xmlNodePtr before, IXMLDOMNode** out);

    xmlNodePtr m_node = nullptr;
    HolderPtr m_holder;
    CDomDocumentBase* m_owner = nullptr;
    bool m_ownerRef = false;
};

// ---------------------------------------------------------------------------

std::wstring TransformOutputText(const std::string& bytes, const std::string& encoding);
HRESULT InsertNode(CDomDocumentBase* owner, const HolderPtr& holder, xmlNodePtr parent, IXMLDOMNode* newChild,
                   xmlNodePtr before, IXMLDOMNode** out);

template <class Itf>
std::wstring NodeImpl<Itf>::TransformText(const std::string& bytes, const std::string& encoding)
{
    return TransformOutputText(bytes, encoding);
}

template <class Itf>
HRESULT NodeImpl<Itf>::InsertChild(IXMLDOMNode* newChild, xmlNodePtr before, IXMLDOMNode** out)
{
    return InsertNode(m_owner, m_holder, m_node, newChild, before, out);
}

} // namespace tqx::xml
