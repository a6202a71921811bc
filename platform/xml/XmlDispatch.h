// Dispatch tables of the MSXML interfaces, so that scripts and automation
// clients reach the DOM by name. Each table lists the members of the
// interface and of the interfaces it derives from.
#pragma once

#include "platform/com/Dispatch.h"
#include "platform/xml/MsXml2.h"

namespace tqx::xml {

// nodeType is an enumeration, which dispatch tables do not convert; it is
// read by hand. Every table's interface derives from IXMLDOMNode along a
// single line, so the interface pointer is the node's.
inline HRESULT InvokeNodeType(void* pItf, DISPPARAMS*, VARIANT* result, UINT*, bool* called, VARTYPE)
{
    *called = true;
    MSXML2::DOMNodeType type = MSXML2::NODE_INVALID;
    HRESULT hr = static_cast<MSXML2::IXMLDOMNode*>(pItf)->get_nodeType(&type);
    if (SUCCEEDED(hr) && result) {
        result->vt = VT_I4;
        result->lVal = static_cast<LONG>(type);
    }
    return hr;
}

} // namespace tqx::xml

#define TQX_XML_METHOD(name, id, I, fn, sig) TQX_DISP_METHOD(name, id, static_cast<HRESULT (I::*) sig>(&I::fn))

#define TQX_XML_NODE_MEMBERS                                                                                   \
    ::tqx::DispMember{L"nodeType", 4, DISPATCH_PROPERTYGET, 0, 0, &::tqx::xml::InvokeNodeType},               \
    TQX_DISP_PROPGET(L"nodeName", 2, &MSXML2::IXMLDOMNode::get_nodeName)                                      \
    TQX_DISP_PROPGET(L"nodeValue", 3, &MSXML2::IXMLDOMNode::get_nodeValue)                                    \
    TQX_DISP_PROPPUT(L"nodeValue", 3, &MSXML2::IXMLDOMNode::put_nodeValue)                                    \
    TQX_DISP_PROPGET(L"parentNode", 6, &MSXML2::IXMLDOMNode::get_parentNode)                                  \
    TQX_DISP_PROPGET(L"childNodes", 7, &MSXML2::IXMLDOMNode::get_childNodes)                                  \
    TQX_DISP_PROPGET(L"firstChild", 8, &MSXML2::IXMLDOMNode::get_firstChild)                                  \
    TQX_DISP_PROPGET(L"lastChild", 9, &MSXML2::IXMLDOMNode::get_lastChild)                                    \
    TQX_DISP_PROPGET(L"previousSibling", 10, &MSXML2::IXMLDOMNode::get_previousSibling)                       \
    TQX_DISP_PROPGET(L"nextSibling", 11, &MSXML2::IXMLDOMNode::get_nextSibling)                               \
    TQX_DISP_PROPGET(L"attributes", 12, &MSXML2::IXMLDOMNode::get_attributes)                                 \
    TQX_XML_METHOD(L"insertBefore", 13, MSXML2::IXMLDOMNode, insertBefore,                                     \
                   (MSXML2::IXMLDOMNode*, VARIANT, MSXML2::IXMLDOMNode**))                                     \
    TQX_XML_METHOD(L"replaceChild", 14, MSXML2::IXMLDOMNode, replaceChild,                                     \
                   (MSXML2::IXMLDOMNode*, MSXML2::IXMLDOMNode*, MSXML2::IXMLDOMNode**))                        \
    TQX_XML_METHOD(L"removeChild", 15, MSXML2::IXMLDOMNode, removeChild,                                       \
                   (MSXML2::IXMLDOMNode*, MSXML2::IXMLDOMNode**))                                              \
    TQX_XML_METHOD(L"appendChild", 16, MSXML2::IXMLDOMNode, appendChild,                                       \
                   (MSXML2::IXMLDOMNode*, MSXML2::IXMLDOMNode**))                                              \
    TQX_DISP_METHOD_VT(L"hasChildNodes", 17,                                                                   \
                       static_cast<HRESULT (MSXML2::IXMLDOMNode::*)(VARIANT_BOOL*)>(                           \
                           &MSXML2::IXMLDOMNode::hasChildNodes), VT_BOOL)                                      \
    TQX_DISP_PROPGET(L"ownerDocument", 18, &MSXML2::IXMLDOMNode::get_ownerDocument)                           \
    TQX_XML_METHOD(L"cloneNode", 19, MSXML2::IXMLDOMNode, cloneNode, (VARIANT_BOOL, MSXML2::IXMLDOMNode**))    \
    TQX_DISP_PROPGET(L"nodeTypeString", 21, &MSXML2::IXMLDOMNode::get_nodeTypeString)                         \
    TQX_DISP_PROPGET(L"text", 24, &MSXML2::IXMLDOMNode::get_text)                                             \
    TQX_DISP_PROPPUT(L"text", 24, &MSXML2::IXMLDOMNode::put_text)                                             \
    TQX_DISP_PROPGET_VT(L"specified", 22, &MSXML2::IXMLDOMNode::get_specified, VT_BOOL)                       \
    TQX_DISP_PROPGET(L"nodeTypedValue", 25, &MSXML2::IXMLDOMNode::get_nodeTypedValue)                         \
    TQX_DISP_PROPPUT(L"nodeTypedValue", 25, &MSXML2::IXMLDOMNode::put_nodeTypedValue)                         \
    TQX_DISP_PROPGET(L"dataType", 26, &MSXML2::IXMLDOMNode::get_dataType)                                     \
    TQX_DISP_PROPPUT(L"dataType", 26, &MSXML2::IXMLDOMNode::put_dataType)                                     \
    TQX_DISP_PROPGET(L"xml", 27, &MSXML2::IXMLDOMNode::get_xml)                                               \
    TQX_XML_METHOD(L"transformNode", 28, MSXML2::IXMLDOMNode, transformNode, (MSXML2::IXMLDOMNode*, BSTR*))    \
    TQX_XML_METHOD(L"selectNodes", 29, MSXML2::IXMLDOMNode, selectNodes, (BSTR, MSXML2::IXMLDOMNodeList**))    \
    TQX_XML_METHOD(L"selectSingleNode", 30, MSXML2::IXMLDOMNode, selectSingleNode, (BSTR, MSXML2::IXMLDOMNode**)) \
    TQX_DISP_PROPGET_VT(L"parsed", 31, &MSXML2::IXMLDOMNode::get_parsed, VT_BOOL)                             \
    TQX_DISP_PROPGET(L"namespaceURI", 32, &MSXML2::IXMLDOMNode::get_namespaceURI)                             \
    TQX_DISP_PROPGET(L"prefix", 33, &MSXML2::IXMLDOMNode::get_prefix)                                         \
    TQX_DISP_PROPGET(L"baseName", 34, &MSXML2::IXMLDOMNode::get_baseName)                                     \
    TQX_DISP_METHOD(L"transformNodeToObject", 35, &MSXML2::IXMLDOMNode::transformNodeToObject)

#define TQX_XML_CHARDATA_MEMBERS                                                                 \
    TQX_DISP_PROPGET(L"data", 109, &MSXML2::IXMLDOMCharacterData::get_data)                     \
    TQX_DISP_PROPPUT(L"data", 109, &MSXML2::IXMLDOMCharacterData::put_data)                     \
    TQX_DISP_PROPGET(L"length", 110, &MSXML2::IXMLDOMCharacterData::get_length)                 \
    TQX_DISP_METHOD(L"substringData", 111, &MSXML2::IXMLDOMCharacterData::substringData)        \
    TQX_DISP_METHOD(L"appendData", 112, &MSXML2::IXMLDOMCharacterData::appendData)              \
    TQX_DISP_METHOD(L"insertData", 113, &MSXML2::IXMLDOMCharacterData::insertData)              \
    TQX_DISP_METHOD(L"deleteData", 114, &MSXML2::IXMLDOMCharacterData::deleteData)              \
    TQX_DISP_METHOD(L"replaceData", 115, &MSXML2::IXMLDOMCharacterData::replaceData)

#define TQX_XML_DOCUMENT_MEMBERS                                                                                   \
    TQX_DISP_PROPGET(L"documentElement", 38, &MSXML2::IXMLDOMDocument::get_documentElement)                       \
    TQX_DISP_PROPPUTREF(L"documentElement", 38, &MSXML2::IXMLDOMDocument::putref_documentElement)                 \
    TQX_XML_METHOD(L"createElement", 39, MSXML2::IXMLDOMDocument, createElement, (BSTR, MSXML2::IXMLDOMElement**)) \
    TQX_XML_METHOD(L"createDocumentFragment", 40, MSXML2::IXMLDOMDocument, createDocumentFragment,                 \
                   (MSXML2::IXMLDOMDocumentFragment**))                                                            \
    TQX_XML_METHOD(L"createTextNode", 41, MSXML2::IXMLDOMDocument, createTextNode, (BSTR, MSXML2::IXMLDOMText**))  \
    TQX_XML_METHOD(L"createComment", 42, MSXML2::IXMLDOMDocument, createComment, (BSTR, MSXML2::IXMLDOMComment**)) \
    TQX_XML_METHOD(L"createCDATASection", 43, MSXML2::IXMLDOMDocument, createCDATASection,                         \
                   (BSTR, MSXML2::IXMLDOMCDATASection**))                                                          \
    TQX_XML_METHOD(L"createProcessingInstruction", 44, MSXML2::IXMLDOMDocument, createProcessingInstruction,       \
                   (BSTR, BSTR, MSXML2::IXMLDOMProcessingInstruction**))                                           \
    TQX_XML_METHOD(L"createAttribute", 45, MSXML2::IXMLDOMDocument, createAttribute,                               \
                   (BSTR, MSXML2::IXMLDOMAttribute**))                                                             \
    TQX_XML_METHOD(L"getElementsByTagName", 47, MSXML2::IXMLDOMDocument, getElementsByTagName,                     \
                   (BSTR, MSXML2::IXMLDOMNodeList**))                                                              \
    TQX_XML_METHOD(L"createNode", 54, MSXML2::IXMLDOMDocument, createNode,                                         \
                   (VARIANT, BSTR, BSTR, MSXML2::IXMLDOMNode**))                                                   \
    TQX_DISP_METHOD_VT(L"load", 58,                                                                                \
                       static_cast<HRESULT (MSXML2::IXMLDOMDocument::*)(VARIANT, VARIANT_BOOL*)>(                  \
                           &MSXML2::IXMLDOMDocument::load), VT_BOOL)                                               \
    TQX_DISP_PROPGET(L"readyState", -525, &MSXML2::IXMLDOMDocument::get_readyState)                               \
    TQX_DISP_PROPGET(L"parseError", 59, &MSXML2::IXMLDOMDocument::get_parseError)                                 \
    TQX_DISP_PROPGET(L"url", 60, &MSXML2::IXMLDOMDocument::get_url)                                               \
    TQX_DISP_PROPGET_VT(L"async", 61, &MSXML2::IXMLDOMDocument::get_async, VT_BOOL)                               \
    TQX_DISP_PROPPUT(L"async", 61, &MSXML2::IXMLDOMDocument::put_async)                                           \
    TQX_DISP_METHOD(L"abort", 62, &MSXML2::IXMLDOMDocument::abort)                                                \
    TQX_DISP_METHOD_VT(L"loadXML", 63,                                                                             \
                       static_cast<HRESULT (MSXML2::IXMLDOMDocument::*)(BSTR, VARIANT_BOOL*)>(                     \
                           &MSXML2::IXMLDOMDocument::loadXML), VT_BOOL)                                            \
    TQX_XML_METHOD(L"save", 64, MSXML2::IXMLDOMDocument, save, (VARIANT))                                          \
    TQX_DISP_PROPGET_VT(L"validateOnParse", 65, &MSXML2::IXMLDOMDocument::get_validateOnParse, VT_BOOL)           \
    TQX_DISP_PROPPUT(L"validateOnParse", 65, &MSXML2::IXMLDOMDocument::put_validateOnParse)                       \
    TQX_DISP_PROPGET_VT(L"resolveExternals", 66, &MSXML2::IXMLDOMDocument::get_resolveExternals, VT_BOOL)         \
    TQX_DISP_PROPPUT(L"resolveExternals", 66, &MSXML2::IXMLDOMDocument::put_resolveExternals)                     \
    TQX_DISP_PROPGET_VT(L"preserveWhiteSpace", 67, &MSXML2::IXMLDOMDocument::get_preserveWhiteSpace, VT_BOOL)     \
    TQX_DISP_PROPPUT(L"preserveWhiteSpace", 67, &MSXML2::IXMLDOMDocument::put_preserveWhiteSpace)

#define TQX_XML_DOCUMENT2_MEMBERS                                                                   \
    TQX_DISP_PROPGET(L"schemas", 202, &MSXML2::IXMLDOMDocument2::get_schemas)                       \
    TQX_DISP_PROPPUTREF(L"schemas", 202, &MSXML2::IXMLDOMDocument2::putref_schemas)                 \
    TQX_XML_METHOD(L"validate", 203, MSXML2::IXMLDOMDocument2, validate, (MSXML2::IXMLDOMParseError**)) \
    TQX_XML_METHOD(L"setProperty", 204, MSXML2::IXMLDOMDocument2, setProperty, (BSTR, VARIANT))     \
    TQX_XML_METHOD(L"getProperty", 205, MSXML2::IXMLDOMDocument2, getProperty, (BSTR, VARIANT*))

#define TQX_XML_SCHEMA_COLLECTION_MEMBERS                                                          \
    TQX_XML_METHOD(L"add", 3, MSXML2::IXMLDOMSchemaCollection, add, (BSTR, VARIANT))               \
    TQX_XML_METHOD(L"get", 4, MSXML2::IXMLDOMSchemaCollection, get, (BSTR, MSXML2::IXMLDOMNode**)) \
    TQX_XML_METHOD(L"remove", 5, MSXML2::IXMLDOMSchemaCollection, remove, (BSTR))                  \
    TQX_DISP_PROPGET(L"length", 6, &MSXML2::IXMLDOMSchemaCollection::get_length)                   \
    TQX_DISP_PROPGET(L"namespaceURI", 0, &MSXML2::IXMLDOMSchemaCollection::get_namespaceURI)       \
    TQX_DISP_METHOD(L"addCollection", 8, &MSXML2::IXMLDOMSchemaCollection::addCollection)

TQX_BEGIN_DISP_TABLE(MSXML2::IXMLDOMNode)
TQX_XML_NODE_MEMBERS
TQX_END_DISP_TABLE()

TQX_BEGIN_DISP_TABLE(MSXML2::IXMLDOMDocument)
TQX_XML_NODE_MEMBERS
TQX_XML_DOCUMENT_MEMBERS
TQX_END_DISP_TABLE()

TQX_BEGIN_DISP_TABLE(MSXML2::IXMLDOMDocument2)
TQX_XML_NODE_MEMBERS
TQX_XML_DOCUMENT_MEMBERS
TQX_XML_DOCUMENT2_MEMBERS
TQX_END_DISP_TABLE()

TQX_BEGIN_DISP_TABLE(MSXML2::IXMLDOMDocument3)
TQX_XML_NODE_MEMBERS
TQX_XML_DOCUMENT_MEMBERS
TQX_XML_DOCUMENT2_MEMBERS
TQX_XML_METHOD(L"importNode", 209, MSXML2::IXMLDOMDocument3, importNode,
               (MSXML2::IXMLDOMNode*, VARIANT_BOOL, MSXML2::IXMLDOMNode**))
TQX_END_DISP_TABLE()

TQX_BEGIN_DISP_TABLE(MSXML2::IXMLDOMElement)
TQX_XML_NODE_MEMBERS
TQX_DISP_PROPGET(L"tagName", 97, &MSXML2::IXMLDOMElement::get_tagName)
TQX_XML_METHOD(L"getAttribute", 99, MSXML2::IXMLDOMElement, getAttribute, (BSTR, VARIANT*))
TQX_XML_METHOD(L"setAttribute", 100, MSXML2::IXMLDOMElement, setAttribute, (BSTR, VARIANT))
TQX_XML_METHOD(L"removeAttribute", 101, MSXML2::IXMLDOMElement, removeAttribute, (BSTR))
TQX_XML_METHOD(L"getAttributeNode", 102, MSXML2::IXMLDOMElement, getAttributeNode, (BSTR, MSXML2::IXMLDOMAttribute**))
TQX_XML_METHOD(L"setAttributeNode", 103, MSXML2::IXMLDOMElement, setAttributeNode,
               (MSXML2::IXMLDOMAttribute*, MSXML2::IXMLDOMAttribute**))
TQX_XML_METHOD(L"getElementsByTagName", 105, MSXML2::IXMLDOMElement, getElementsByTagName,
               (BSTR, MSXML2::IXMLDOMNodeList**))
TQX_DISP_METHOD(L"normalize", 106, &MSXML2::IXMLDOMElement::normalize)
TQX_END_DISP_TABLE()

TQX_BEGIN_DISP_TABLE(MSXML2::IXMLDOMAttribute)
TQX_XML_NODE_MEMBERS
TQX_DISP_PROPGET(L"name", 118, &MSXML2::IXMLDOMAttribute::get_name)
TQX_DISP_PROPGET(L"value", 120, &MSXML2::IXMLDOMAttribute::get_value)
TQX_DISP_PROPPUT(L"value", 120, &MSXML2::IXMLDOMAttribute::put_value)
TQX_END_DISP_TABLE()

TQX_BEGIN_DISP_TABLE(MSXML2::IXMLDOMText)
TQX_XML_NODE_MEMBERS
TQX_XML_CHARDATA_MEMBERS
TQX_DISP_METHOD(L"splitText", 123, &MSXML2::IXMLDOMText::splitText)
TQX_END_DISP_TABLE()

TQX_BEGIN_DISP_TABLE(MSXML2::IXMLDOMCDATASection)
TQX_XML_NODE_MEMBERS
TQX_XML_CHARDATA_MEMBERS
TQX_DISP_METHOD(L"splitText", 123, &MSXML2::IXMLDOMText::splitText)
TQX_END_DISP_TABLE()

TQX_BEGIN_DISP_TABLE(MSXML2::IXMLDOMComment)
TQX_XML_NODE_MEMBERS
TQX_XML_CHARDATA_MEMBERS
TQX_END_DISP_TABLE()

TQX_BEGIN_DISP_TABLE(MSXML2::IXMLDOMProcessingInstruction)
TQX_XML_NODE_MEMBERS
TQX_DISP_PROPGET(L"target", 127, &MSXML2::IXMLDOMProcessingInstruction::get_target)
TQX_DISP_PROPGET(L"data", 128, &MSXML2::IXMLDOMProcessingInstruction::get_data)
TQX_DISP_PROPPUT(L"data", 128, &MSXML2::IXMLDOMProcessingInstruction::put_data)
TQX_END_DISP_TABLE()

TQX_BEGIN_DISP_TABLE(MSXML2::IXMLDOMDocumentFragment)
TQX_XML_NODE_MEMBERS
TQX_END_DISP_TABLE()

TQX_BEGIN_DISP_TABLE(MSXML2::IXMLDOMNodeList)
TQX_DISP_PROPGET(L"item", 0, &MSXML2::IXMLDOMNodeList::get_item)
TQX_DISP_PROPGET(L"length", 74, &MSXML2::IXMLDOMNodeList::get_length)
TQX_XML_METHOD(L"nextNode", 76, MSXML2::IXMLDOMNodeList, nextNode, (MSXML2::IXMLDOMNode**))
TQX_DISP_METHOD(L"reset", 77, &MSXML2::IXMLDOMNodeList::reset)
TQX_DISP_PROPGET(L"_newEnum", DISPID_NEWENUM, &MSXML2::IXMLDOMNodeList::get__newEnum)
TQX_END_DISP_TABLE()

TQX_BEGIN_DISP_TABLE(MSXML2::IXMLDOMNamedNodeMap)
TQX_XML_METHOD(L"getNamedItem", 83, MSXML2::IXMLDOMNamedNodeMap, getNamedItem, (BSTR, MSXML2::IXMLDOMNode**))
TQX_XML_METHOD(L"setNamedItem", 84, MSXML2::IXMLDOMNamedNodeMap, setNamedItem,
               (MSXML2::IXMLDOMNode*, MSXML2::IXMLDOMNode**))
TQX_XML_METHOD(L"removeNamedItem", 85, MSXML2::IXMLDOMNamedNodeMap, removeNamedItem, (BSTR, MSXML2::IXMLDOMNode**))
TQX_DISP_PROPGET(L"item", 0, &MSXML2::IXMLDOMNamedNodeMap::get_item)
TQX_DISP_PROPGET(L"length", 74, &MSXML2::IXMLDOMNamedNodeMap::get_length)
TQX_XML_METHOD(L"getQualifiedItem", 87, MSXML2::IXMLDOMNamedNodeMap, getQualifiedItem,
               (BSTR, BSTR, MSXML2::IXMLDOMNode**))
TQX_XML_METHOD(L"nextNode", 89, MSXML2::IXMLDOMNamedNodeMap, nextNode, (MSXML2::IXMLDOMNode**))
TQX_DISP_METHOD(L"reset", 90, &MSXML2::IXMLDOMNamedNodeMap::reset)
TQX_END_DISP_TABLE()

TQX_BEGIN_DISP_TABLE(MSXML2::IXMLDOMParseError)
TQX_DISP_PROPGET(L"errorCode", 0, &MSXML2::IXMLDOMParseError::get_errorCode)
TQX_DISP_PROPGET(L"url", 179, &MSXML2::IXMLDOMParseError::get_url)
TQX_DISP_PROPGET(L"reason", 180, &MSXML2::IXMLDOMParseError::get_reason)
TQX_DISP_PROPGET(L"srcText", 181, &MSXML2::IXMLDOMParseError::get_srcText)
TQX_DISP_PROPGET(L"line", 182, &MSXML2::IXMLDOMParseError::get_line)
TQX_DISP_PROPGET(L"linepos", 183, &MSXML2::IXMLDOMParseError::get_linepos)
TQX_DISP_PROPGET(L"filepos", 184, &MSXML2::IXMLDOMParseError::get_filepos)
TQX_END_DISP_TABLE()

TQX_BEGIN_DISP_TABLE(MSXML2::IXMLDOMSchemaCollection)
TQX_XML_SCHEMA_COLLECTION_MEMBERS
TQX_END_DISP_TABLE()

TQX_BEGIN_DISP_TABLE(MSXML2::IXMLDOMSchemaCollection2)
TQX_XML_SCHEMA_COLLECTION_MEMBERS
TQX_DISP_METHOD(L"validate", 9, &MSXML2::IXMLDOMSchemaCollection2::validate)
TQX_DISP_PROPGET_VT(L"validateOnLoad", 10, &MSXML2::IXMLDOMSchemaCollection2::get_validateOnLoad, VT_BOOL)
TQX_DISP_PROPPUT(L"validateOnLoad", 10, &MSXML2::IXMLDOMSchemaCollection2::put_validateOnLoad)
TQX_END_DISP_TABLE()

TQX_BEGIN_DISP_TABLE(MSXML2::IMXWriter)
TQX_DISP_PROPGET(L"output", 1385, &MSXML2::IMXWriter::get_output)
TQX_DISP_PROPPUT(L"output", 1385, &MSXML2::IMXWriter::put_output)
TQX_DISP_PROPGET(L"encoding", 1387, &MSXML2::IMXWriter::get_encoding)
TQX_DISP_PROPPUT(L"encoding", 1387, &MSXML2::IMXWriter::put_encoding)
TQX_DISP_PROPGET_VT(L"byteOrderMark", 1388, &MSXML2::IMXWriter::get_byteOrderMark, VT_BOOL)
TQX_DISP_PROPPUT(L"byteOrderMark", 1388, &MSXML2::IMXWriter::put_byteOrderMark)
TQX_DISP_PROPGET_VT(L"indent", 1389, &MSXML2::IMXWriter::get_indent, VT_BOOL)
TQX_DISP_PROPPUT(L"indent", 1389, &MSXML2::IMXWriter::put_indent)
TQX_DISP_PROPGET_VT(L"standalone", 1390, &MSXML2::IMXWriter::get_standalone, VT_BOOL)
TQX_DISP_PROPPUT(L"standalone", 1390, &MSXML2::IMXWriter::put_standalone)
TQX_DISP_PROPGET_VT(L"omitXMLDeclaration", 1391, &MSXML2::IMXWriter::get_omitXMLDeclaration, VT_BOOL)
TQX_DISP_PROPPUT(L"omitXMLDeclaration", 1391, &MSXML2::IMXWriter::put_omitXMLDeclaration)
TQX_DISP_PROPGET(L"version", 1392, &MSXML2::IMXWriter::get_version)
TQX_DISP_PROPPUT(L"version", 1392, &MSXML2::IMXWriter::put_version)
TQX_DISP_PROPGET_VT(L"disableOutputEscaping", 1393, &MSXML2::IMXWriter::get_disableOutputEscaping, VT_BOOL)
TQX_DISP_PROPPUT(L"disableOutputEscaping", 1393, &MSXML2::IMXWriter::put_disableOutputEscaping)
TQX_DISP_METHOD(L"flush", 1394, &MSXML2::IMXWriter::flush)
TQX_END_DISP_TABLE()

TQX_BEGIN_DISP_TABLE(MSXML2::IMXAttributes)
TQX_XML_METHOD(L"addAttribute", 1373, MSXML2::IMXAttributes, addAttribute, (BSTR, BSTR, BSTR, BSTR, BSTR))
TQX_DISP_METHOD(L"addAttributeFromIndex", 1374, &MSXML2::IMXAttributes::addAttributeFromIndex)
TQX_DISP_METHOD(L"clear", 1375, &MSXML2::IMXAttributes::clear)
TQX_DISP_METHOD(L"removeAttribute", 1376, &MSXML2::IMXAttributes::removeAttribute)
TQX_DISP_METHOD(L"setAttribute", 1377, &MSXML2::IMXAttributes::setAttribute)
TQX_DISP_METHOD(L"setLocalName", 1379, &MSXML2::IMXAttributes::setLocalName)
TQX_DISP_METHOD(L"setQName", 1380, &MSXML2::IMXAttributes::setQName)
TQX_DISP_METHOD(L"setType", 1381, &MSXML2::IMXAttributes::setType)
TQX_DISP_METHOD(L"setURI", 1382, &MSXML2::IMXAttributes::setURI)
TQX_DISP_METHOD(L"setValue", 1383, &MSXML2::IMXAttributes::setValue)
TQX_END_DISP_TABLE()
