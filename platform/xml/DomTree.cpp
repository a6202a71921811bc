// Tree operations on libxml2 nodes done the way the DOM needs them: linking
// without merging text nodes, unlinking into the holder's orphan list,
// names with and without namespaces, attribute look-up by qualified name
// (namespace declarations included) and inserting a caller's node under a
// parent with MSXML's checks.
#include "platform/base/CodePage.h"
#include "platform/xml/DomNodeImpl.h"

namespace tqx::xml {

void LinkChild(xmlNodePtr parent, xmlNodePtr node, xmlNodePtr before)
{
    node->parent = parent;
    if (!before) {
        node->prev = parent->last;
        node->next = nullptr;
        if (parent->last)
            parent->last->next = node;
        else
            parent->children = node;
        parent->last = node;
    } else {
        node->next = before;
        node->prev = before->prev;
        if (before->prev)
            before->prev->next = node;
        else
            parent->children = node;
        before->prev = node;
    }
}

void LinkAttribute(xmlNodePtr element, xmlNodePtr attr)
{
    xmlAttrPtr a = reinterpret_cast<xmlAttrPtr>(attr);
    a->parent = element;
    a->next = nullptr;
    a->prev = nullptr;
    if (!element->properties) {
        element->properties = a;
        return;
    }
    xmlAttrPtr last = element->properties;
    while (last->next)
        last = last->next;
    last->next = a;
    a->prev = last;
}

void ClearPrivate(xmlNodePtr node)
{
    if (!node)
        return;
    node->_private = nullptr;
    if (node->type == XML_ELEMENT_NODE)
        for (xmlAttrPtr a = node->properties; a; a = a->next)
            a->_private = nullptr;
    if (node->type != XML_ATTRIBUTE_NODE && node->type != XML_ENTITY_REF_NODE)
        for (xmlNodePtr c = node->children; c; c = c->next)
            ClearPrivate(c);
}

void SetAttrValue(xmlNodePtr attr, const std::string& utf8)
{
    if (attr->children)
        xmlFreeNodeList(attr->children);
    attr->children = attr->last = nullptr;
    xmlNodePtr text = xmlNewDocTextLen(attr->doc, X(utf8), static_cast<int>(utf8.size()));
    if (text) {
        text->parent = attr;
        attr->children = attr->last = text;
    }
}

void RemoveChildren(const HolderPtr& holder, xmlNodePtr node)
{
    while (xmlNodePtr c = node->children) {
        xmlUnlinkNode(c);
        holder->Adopt(c);
    }
}

namespace {

void RepointNs(xmlNodePtr node, xmlNsPtr from, xmlNsPtr to)
{
    if (node->type != XML_ELEMENT_NODE)
        return;
    if (node->ns == from)
        node->ns = to;
    for (xmlAttrPtr a = node->properties; a; a = a->next)
        if (a->ns == from)
            a->ns = to;
    for (xmlNodePtr c = node->children; c; c = c->next)
        RepointNs(c, from, to);
}

} // namespace

void DropRedundantNs(xmlNodePtr node, xmlNodePtr parent)
{
    if (node->type != XML_ELEMENT_NODE || !parent || parent->type != XML_ELEMENT_NODE)
        return;
    xmlNsPtr* link = &node->nsDef;
    while (xmlNsPtr d = *link) {
        xmlNsPtr inScope = xmlSearchNs(node->doc, parent, d->prefix);
        if (inScope && xmlStrEqual(inScope->href, d->href)) {
            RepointNs(node, d, inScope);
            *link = d->next;
            d->next = nullptr;
            xmlFreeNs(d);
        } else {
            link = &d->next;
        }
    }
}

std::wstring QualifiedName(xmlNodePtr node)
{
    std::string name = node->name ? reinterpret_cast<const char*>(node->name) : "";
    if ((node->type == XML_ELEMENT_NODE || node->type == XML_ATTRIBUTE_NODE) && node->ns && node->ns->prefix)
        name = std::string(reinterpret_cast<const char*>(node->ns->prefix)) + ":" + name;
    return ToWide(name);
}

std::wstring LocalName(xmlNodePtr node)
{
    switch (node->type) {
    case XML_ELEMENT_NODE:
    case XML_ATTRIBUTE_NODE: {
        std::wstring name = ToWide(node->name);
        if (!node->ns) {
            size_t colon = name.find(L':');
            if (colon != std::wstring::npos)
                return name.substr(colon + 1);
        }
        return name;
    }
    case XML_PI_NODE:
    case XML_ENTITY_REF_NODE:
        return ToWide(node->name);
    default:
        return {};
    }
}

std::wstring PrefixOf(xmlNodePtr node)
{
    if (node->type != XML_ELEMENT_NODE && node->type != XML_ATTRIBUTE_NODE)
        return {};
    if (node->ns)
        return ToWide(node->ns->prefix);
    std::wstring name = ToWide(node->name);
    size_t colon = name.find(L':');
    return colon == std::wstring::npos ? std::wstring() : name.substr(0, colon);
}

std::wstring NamespaceOf(xmlNodePtr node)
{
    if (node->type != XML_ELEMENT_NODE && node->type != XML_ATTRIBUTE_NODE)
        return {};
    if (node->ns)
        return ToWide(node->ns->href);
    // A name written with a prefix that the tree declares.
    std::wstring prefix = PrefixOf(node);
    if (!prefix.empty()) {
        std::string p = ToUtf8(prefix);
        xmlNodePtr scope = node->type == XML_ATTRIBUTE_NODE ? node->parent : node;
        if (scope)
            if (xmlNsPtr ns = xmlSearchNs(node->doc, scope, X(p)))
                return ToWide(ns->href);
    }
    return {};
}

xmlAttrPtr FindAttribute(xmlNodePtr element, const std::wstring& qname)
{
    if (!element || element->type != XML_ELEMENT_NODE)
        return nullptr;
    for (xmlAttrPtr a = element->properties; a; a = a->next)
        if (QualifiedName(reinterpret_cast<xmlNodePtr>(a)) == qname)
            return a;
    return nullptr;
}

xmlNsPtr FindNsDef(xmlNodePtr element, const std::wstring& attrName, bool* isNsName)
{
    bool isNs = attrName == L"xmlns" || attrName.rfind(L"xmlns:", 0) == 0;
    if (isNsName)
        *isNsName = isNs;
    if (!isNs || !element || element->type != XML_ELEMENT_NODE)
        return nullptr;
    std::string prefix = attrName.size() > 6 ? ToUtf8(attrName.substr(6)) : std::string();
    for (xmlNsPtr ns = element->nsDef; ns; ns = ns->next) {
        bool same = prefix.empty() ? ns->prefix == nullptr : ns->prefix && prefix == reinterpret_cast<const char*>(ns->prefix);
        if (same)
            return ns;
    }
    return nullptr;
}

std::wstring DataTypeOf(xmlNodePtr node)
{
    if (node->type != XML_ELEMENT_NODE)
        return {};
    xmlChar* type = xmlGetNsProp(node, BAD_CAST "dt", BAD_CAST kDataTypesNs);
    if (!type)
        return {};
    std::wstring result = ToWide(type);
    xmlFree(type);
    return result;
}

void CollectElements(xmlNodePtr node, const std::wstring& name, std::vector<xmlNodePtr>& out)
{
    for (xmlNodePtr c = node->children; c; c = c->next) {
        if (c->type != XML_ELEMENT_NODE)
            continue;
        if (name == L"*" || QualifiedName(c) == name)
            out.push_back(c);
        CollectElements(c, name, out);
    }
}

// ---------------------------------------------------------------------------
// Pending namespaces of attributes made by createNode

void SetPendingNamespace(const HolderPtr& holder, xmlNodePtr attr, const std::string& uri, const std::string& prefix)
{
    holder->pendingNs[attr] = {uri, prefix};
}

void ResolvePendingNamespace(const HolderPtr& holder, xmlNodePtr element, xmlNodePtr attr)
{
    auto it = holder->pendingNs.find(attr);
    if (it == holder->pendingNs.end())
        return;
    std::pair<std::string, std::string> ns = it->second;
    holder->pendingNs.erase(it);
    xmlNsPtr found = nullptr;
    for (xmlNodePtr scope = element; scope && scope->type == XML_ELEMENT_NODE && !found; scope = scope->parent)
        for (xmlNsPtr d = scope->nsDef; d; d = d->next)
            if (xmlStrEqual(d->href, X(ns.first)) && d->prefix &&
                (ns.second.empty() || xmlStrEqual(d->prefix, X(ns.second)))) {
                found = d;
                break;
            }
    if (!found)
        found = xmlNewNs(element, X(ns.first), ns.second.empty() ? BAD_CAST "ns0" : X(ns.second));
    reinterpret_cast<xmlAttrPtr>(attr)->ns = found;
}

// ---------------------------------------------------------------------------
// Inserting

namespace {

bool IsAncestorOrSelf(xmlNodePtr candidate, xmlNodePtr node)
{
    for (xmlNodePtr n = node; n; n = n->parent)
        if (n == candidate)
            return true;
    return false;
}

bool AllowedUnder(xmlNodePtr parent, xmlNodePtr child)
{
    switch (parent->type) {
    case XML_DOCUMENT_NODE:
        return child->type == XML_ELEMENT_NODE || child->type == XML_PI_NODE || child->type == XML_COMMENT_NODE ||
               child->type == XML_DOCUMENT_FRAG_NODE;
    case XML_ELEMENT_NODE:
    case XML_DOCUMENT_FRAG_NODE:
        return child->type != XML_DOCUMENT_NODE && child->type != XML_ATTRIBUTE_NODE &&
               child->type != XML_DTD_NODE;
    default:
        return false;
    }
}

} // namespace

HRESULT InsertNode(CDomDocumentBase* owner, const HolderPtr& holder, xmlNodePtr parent, IXMLDOMNode* newChild,
                   xmlNodePtr before, IXMLDOMNode** out)
{
    if (out)
        *out = nullptr;
    if (!newChild)
        return E_INVALIDARG;
    HolderPtr childHolder;
    xmlNodePtr child = NodeOf(newChild, &childHolder);
    if (!child)
        return ReportError(L"The node is not an XML node of this library.", E_INVALIDARG);
    if (child == before)
        before = child->next;
    if (!AllowedUnder(parent, child))
        return ReportError(L"This operation can not be performed with a Node of this type here.", E_FAIL);
    if (IsAncestorOrSelf(child, parent))
        return ReportError(L"Inserting a Node as its own child is not allowed.", E_FAIL);
    // The tree never grows deeper than a loaded document may be.
    int levels = 0;
    for (xmlNodePtr p = parent; p && p->type == XML_ELEMENT_NODE; p = p->parent)
        ++levels;
    if (NestedDeeperThan(child, kMaxNestingDepth + 1 - levels))
        return ReportError(kTooDeepReason, E_FAIL);
    // A node of another document is copied in.
    if (child->doc != parent->doc) {
        xmlNodePtr copy = xmlDocCopyNode(child, parent->doc, 1);
        if (!copy)
            return E_OUTOFMEMORY;
        ClearPrivate(copy);
        holder->Adopt(copy);
        child = copy;
    }
    auto checkRoot = [&](xmlNodePtr c) -> bool {
        if (parent->type != XML_DOCUMENT_NODE || c->type != XML_ELEMENT_NODE)
            return true;
        for (xmlNodePtr n = parent->children; n; n = n->next)
            if (n->type == XML_ELEMENT_NODE && n != c)
                return false;
        return true;
    };
    if (child->type == XML_DOCUMENT_FRAG_NODE) {
        std::vector<xmlNodePtr> moved;
        for (xmlNodePtr c = child->children; c; c = c->next)
            moved.push_back(c);
        for (xmlNodePtr c : moved) {
            if (!AllowedUnder(parent, c) || !checkRoot(c))
                return ReportError(L"Only one top level element is allowed in an XML document.", E_FAIL);
        }
        for (xmlNodePtr c : moved) {
            xmlUnlinkNode(c);
            LinkChild(parent, c, before);
            DropRedundantNs(c, parent);
        }
    } else {
        if (!checkRoot(child))
            return ReportError(L"Only one top level element is allowed in an XML document.", E_FAIL);
        // A parentless node is already among the orphans (created or
        // removed before); it stays listed and is freed only while parentless.
        if (child->parent)
            xmlUnlinkNode(child);
        LinkChild(parent, child, before);
        DropRedundantNs(child, parent);
    }
    if (out)
        return WrapNode(owner, holder, child, out);
    return S_OK;
}

std::wstring TransformOutputText(const std::string& bytes, const std::string& encoding)
{
    UINT cp = tqx::CodePageFromName(tqx::Utf8ToWide(encoding));
    std::wstring text;
    std::string_view body(bytes);
    UINT bomCp = 0;
    if (size_t bom = tqx::DetectBom(body, bomCp)) {
        body.remove_prefix(bom);
        cp = bomCp;
    }
    tqx::DecodeText(body, cp ? cp : tqx::kCodePageUtf8, text, true);
    if (text.rfind(L"<?xml", 0) == 0) {
        size_t end = text.find(L"?>");
        if (end != std::wstring::npos) {
            std::string decl = ToUtf8(text.substr(5, end - 5));
            std::string fixed = SetDeclarationValue(decl, "encoding", "UTF-16");
            text = L"<?xml " + ToWide(fixed) + text.substr(end);
        }
    }
    return text;
}

} // namespace tqx::xml
