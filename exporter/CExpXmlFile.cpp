// CExpXmlFile: the exporter's streaming XML writer; see CExpXmlFile.h.
#include "exporter/CExpXmlFile.h"

#include <cwchar>
#include <mutex>
#include <set>
#include <string>

#include "platform/base/CodePage.h"
#include "platform/base/OleDateTime.h"

namespace {

std::mutex g_usedLock;
std::set<std::string>& UsedNames()
{
    static std::set<std::string> names;
    return names;
}

void CopyMessage(const CStringW& message, LPWSTR error, UINT maxError)
{
    if (!error || maxError == 0)
        AfxThrowInvalidArgException();
    const UINT n = static_cast<UINT>(message.GetLength()) < maxError - 1 ? static_cast<UINT>(message.GetLength())
                                                                        : maxError - 1;
    std::wmemcpy(error, message.GetString(), n);
    error[n] = L'\0';
}

}  // namespace

CStringA ExpXmlEscape(const CStringA& text)
{
    const std::string& in = text.str();
    std::string out;
    out.reserve(in.size() + 16);
    for (size_t i = 0; i < in.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(in[i]);
        switch (c) {
        case '&': out += "&amp;"; break;
        case '>': out += "&gt;"; break;
        case '<': out += "&lt;"; break;
        case '"': out += "&quot;"; break;
        case '\r':
            if (i + 1 < in.size() && in[i + 1] == '\n')
                break;  // CR LF becomes LF
            out.push_back('\r');
            break;
        default:
            if (c < 0x20 && c != '\t' && c != '\n')
                break;  // no place in XML text
            out.push_back(static_cast<char>(c));
        }
    }
    return CStringA(out);
}

namespace v10 {

// --- nodes ---------------------------------------------------------------------

CXmlNode::CXmlNode(CExpXmlFile& writer, const CStringA& name, LONG kind) : m_writer(writer), m_name(name), m_kind(kind)
{
}

void CXmlNode::WriteAttributes()
{
    for (const CStringA& a : m_attributes)
        m_writer.Put(" " + a);
    m_attributes.clear();
}

void CXmlNode::CloseStartTag(bool empty)
{
    if (m_startTagClosed)
        return;
    WriteAttributes();
    if (empty) {
        m_writer.Put(" /");
        m_finished = 1;
    }
    m_writer.Put(">");
    m_startTagClosed = 1;
}

void CXmlNode::WriteContent(const CStringA& text)
{
    CloseStartTag(false);
    m_writer.Put(text);
}

void CXmlNodePi::CloseStartTag(bool)
{
    if (m_startTagClosed)
        return;
    WriteAttributes();
    m_writer.Put(" ?>");
    m_startTagClosed = 1;
    m_finished = 1;
}

void CXmlNodeElement::AddAttribute(CXmlNode* node, LPCSTR name, LPCSTR value)
{
    if (!node)
        return;
    CStringA a;
    a.Format("%s=\"%s\"", name ? name : "", value ? value : "");
    node->m_attributes.push_back(a);
}

void CXmlNodeElement::AddAttributeW(CXmlNode* node, LPCSTR name, LPCWSTR value)
{
    if (!node)
        return;
    const CStringA escaped = CExpXmlFile::EscapeText(node->m_writer.CodePage(), value);
    CStringA a;
    a.Format("%s=\"%s\"", name ? name : "", escaped.GetString());
    node->m_attributes.push_back(a);
}

// --- exceptions ----------------------------------------------------------------

BOOL CUsedFilenameException::GetErrorMessage(LPWSTR error, UINT maxError, PUINT helpContext) const
{
    CStringW message;
    message.Format(L"Plik '%hs' został już wcześniej użyty.", m_path.GetString());
    CopyMessage(message, error, maxError);
    if (helpContext)
        *helpContext = 0;
    return TRUE;
}

// --- the writer ----------------------------------------------------------------

bool CExpXmlFile::IsFileNameUsed(LPCSTR path)
{
    std::lock_guard<std::mutex> guard(g_usedLock);
    return UsedNames().count(path ? path : "") != 0;
}

void CExpXmlFile::RememberFileName(LPCSTR path)
{
    std::lock_guard<std::mutex> guard(g_usedLock);
    UsedNames().insert(path ? path : "");
}

namespace {

// The file name as the 8-bit text of the used-name list and the message.
CStringA NarrowPath(LPCWSTR path)
{
    return CStringA(tqx::WideToUtf8(path ? path : L""));
}

// Takes the path into the process's list; false when it was there before.
bool TakeFileName(const CStringA& path)
{
    // Test and add in one step: writers on several threads open files.
    std::lock_guard<std::mutex> guard(g_usedLock);
    return UsedNames().insert(path.str()).second;
}

}  // namespace

CExpXmlFile::CExpXmlFile(LPCWSTR path, UINT openFlags, BOOL indent, UINT codePage)
    : m_self(*this), m_codePage(codePage), m_indent(indent ? 1 : 0)
{
    const CStringA name = NarrowPath(path);
    if (!TakeFileName(name))
        throw new CUsedFilenameException(name);
    CFileException error;
    if (!Open(path, openFlags, CStdioFile::CP_UTF8_FILE, &error))
        throw new CFileException(error.m_cause, error.m_lOsError, path);
}

CExpXmlFile::~CExpXmlFile()
{
    // Ends what is still open, also while an exception passes; a write
    // error at this point is ignored.
    try {
        while (!m_nodes.empty())
            EndElement();
        Close();
    } catch (CException* e) {
        e->Delete();
        Abort();
    }
    m_nodes.clear();
}

void CExpXmlFile::Put(const CStringA& text)
{
    // The bytes are already in the writer's code page: only the line ends
    // change, as the text mode of the file asks.
    if (m_nOpenFlags & CFile::typeBinary) {
        Write(text.GetString(), static_cast<UINT>(text.GetLength()));
        return;
    }
    std::string bytes;
    bytes.reserve(static_cast<size_t>(text.GetLength()) + 8);
    for (char c : text.str()) {
        if (c == '\n')
            bytes.push_back('\r');
        bytes.push_back(c);
    }
    Write(bytes.data(), static_cast<UINT>(bytes.size()));
}

void CExpXmlFile::WriteIndent()
{
    if (!m_indent || !m_lineStart)
        return;
    if (GetPosition() != 0)
        Put("\n");
    const int depth = Depth();
    if (depth > 1)
        Put(CStringA(' ', 2 * (depth - 1)));
}

void CExpXmlFile::PushNode(std::unique_ptr<CXmlNode> node)
{
    if (!m_nodes.empty() && m_nodes.back()->m_kind == CXmlNode::kDeclaration)
        PopNode();
    CXmlNode* n = node.get();
    m_nodes.push_back(std::move(node));
    WriteIndent();
    CStringA start("<");
    if (n->m_kind == CXmlNode::kDeclaration)
        start += "?";
    start += n->m_name;
    Put(start);
    n->m_startTagClosed = 0;
    n->m_finished = 0;
    m_lineStart = 0;
}

void CExpXmlFile::PopNode()
{
    if (m_nodes.empty())
        return;
    std::unique_ptr<CXmlNode> node = std::move(m_nodes.back());
    m_nodes.pop_back();
    if (node->m_kind == CXmlNode::kDeclaration) {
        node->CloseStartTag(true);
    } else if (!node->m_startTagClosed) {
        node->CloseStartTag(true);
    } else {
        Put("</" + node->m_name + ">");
    }
}

void CExpXmlFile::WriteDeclaration()
{
    PushNode(std::make_unique<CXmlNodePi>(*this));
}

void CExpXmlFile::StartElement(LPCSTR name)
{
    if (!m_nodes.empty()) {
        m_nodes.back()->CloseStartTag(false);
        m_lineStart = 1;
    }
    PushNode(std::make_unique<CXmlNodeElement>(*this, name ? name : ""));
}

void CExpXmlFile::EndElement()
{
    if (m_nodes.empty())
        return;  // nothing open: nothing to end
    if (m_nodes.back()->m_kind != CXmlNode::kDeclaration)
        WriteIndent();
    PopNode();
    m_lineStart = 1;
}

void CExpXmlFile::WriteText(LPCWSTR text)
{
    if (m_nodes.empty())
        return;
    m_nodes.back()->WriteContent(EscapeText(m_codePage, text));
    m_lineStart = 0;
}

void CExpXmlFile::WriteValue(const VARIANT& value)
{
    if (m_nodes.empty())
        return;
    m_nodes.back()->WriteContent(FormatValue(value));
    m_lineStart = 0;
}

void CExpXmlFile::WriteRawText(LPCSTR text)
{
    if (m_nodes.empty())
        return;
    m_nodes.back()->WriteContent(text ? text : "");
    m_lineStart = 0;
}

void CExpXmlFile::WriteElement(LPCSTR name, LPCWSTR text)
{
    StartElement(name);
    WriteText(text);
    EndElement();
}

void CExpXmlFile::WriteValueElement(LPCSTR name, const VARIANT& value)
{
    StartElement(name);
    WriteValue(value);
    EndElement();
}

void CExpXmlFile::WriteElementIfNotEmpty(const VARIANT& value, LPCSTR name)
{
    if (V_VT(&value) != VT_BSTR || !V_BSTR(&value) || !*V_BSTR(&value))
        return;
    WriteValueElement(name, value);
}

void CExpXmlFile::WriteTextElementIfNotEmpty(LPCWSTR text, LPCSTR name)
{
    if (!text || !*text)
        return;
    WriteElement(name, text);
}

void CExpXmlFile::WriteElementIfNonZero(const VARIANT& value, LPCSTR name)
{
    const bool nonZero = (V_VT(&value) == VT_CY && V_CY(&value).int64 != 0) || (V_VT(&value) == VT_I4 && V_I4(&value) != 0);
    if (nonZero)
        WriteValueElement(name, value);
}

void CExpXmlFile::AddAttributeValue(const VARIANT& value, LPCSTR name)
{
    CXmlNodeElement::AddAttribute(CurrentNode(), name, FormatValue(value).GetString());
}

void CExpXmlFile::AddAttributeIfNotEmpty(LPCWSTR value, LPCSTR name)
{
    if (value && *value)
        CXmlNodeElement::AddAttributeW(CurrentNode(), name, value);
}

void CExpXmlFile::AddAttributeIfNotEmptyA(LPCSTR value, LPCSTR name)
{
    if (value && *value)
        CXmlNodeElement::AddAttribute(CurrentNode(), name, value);
}

CStringA CExpXmlFile::EscapeText(UINT codePage, LPCWSTR text)
{
    if (!text)
        return CStringA();
    std::string bytes;
    if (codePage == CP_UTF8 || codePage == CP_ACP)
        bytes = tqx::WideToUtf8(text);
    else
        tqx::EncodeText(text, codePage, bytes, true);
    return ExpXmlEscape(CStringA(bytes));
}

CStringA CExpXmlFile::FormatValue(const VARIANT& value) const
{
    CStringA out;
    switch (V_VT(&value)) {
    case VT_BSTR: {
        if (!V_BSTR(&value))
            return out;
        std::wstring text(V_BSTR(&value), SysStringLen(V_BSTR(&value)));
        for (wchar_t& c : text)
            if (c < 0x09)
                c = L' ';
        return EscapeText(m_codePage, text.c_str());
    }
    case VT_CY:
    case VT_DECIMAL: {
        // Amounts with a full stop, whatever the user's locale.
        BSTR b = nullptr;
        const HRESULT hr = V_VT(&value) == VT_CY ? VarBstrFromCy(V_CY(&value), 0x0409, 0, &b)
                                                 : VarBstrFromDec(&V_DECIMAL(&value), 0x0409, 0, &b);
        if (SUCCEEDED(hr) && b)
            out = CStringA(tqx::WideToUtf8(std::wstring(b, SysStringLen(b))));
        SysFreeString(b);
        return out;
    }
    case VT_DATE: {
        const COleDateTime d(V_DATE(&value));
        if (d.GetStatus() != COleDateTime::valid || d.GetYear() < 0)
            return out;
        out.Format("%04d-%02d-%02d", d.GetYear(), d.GetMonth(), d.GetDay());
        return out;
    }
    case VT_I4:
        out.Format("%ld", V_I4(&value));
        return out;
    case VT_I2:
        out.Format("%d", static_cast<int>(V_I2(&value)));
        return out;
    case VT_INT:
        out.Format("%d", V_INT(&value));
        return out;
    case VT_BOOL:
        return CStringA(V_BOOL(&value) ? "1" : "0");
    default:
        return out;
    }
}

}  // namespace v10
