// The SAX writer (MXXMLWriter, 4.0, 6.0) and the attribute list it is fed
// with (SAXAttributes, 4.0, 6.0). The writer turns content-handler events
// (C++ ISAXContentHandler or automation IVBSAXContentHandler) into XML
// text: kept as a string (get_output) or written to an IStream in the
// encoding property's code page. With indent on, each element starts on a
// line of its own, indented by a tab per level; an element with no content
// is closed as <a/>.
#include "platform/xml/XmlDispatch.h"
#include "platform/xml/XmlInternal.h"

#include "platform/base/CodePage.h"

namespace tqx::xml {

namespace {

struct Attribute {
    std::wstring uri, localName, qName, type, value;
};

std::wstring Escape(std::wstring_view text, bool attribute)
{
    std::wstring out;
    out.reserve(text.size());
    for (wchar_t c : text) {
        switch (c) {
        case L'&': out += L"&amp;"; break;
        case L'<': out += L"&lt;"; break;
        case L'>': out += L"&gt;"; break;
        case L'"':
            if (attribute)
                out += L"&quot;";
            else
                out += c;
            break;
        case L'\r':
        case L'\n':
        case L'\t':
            if (attribute) {
                out += L"&#" + std::to_wstring(static_cast<int>(c)) + L";";
                break;
            }
            out += c;
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::wstring Span(const wchar_t* p, int n)
{
    if (!p)
        return {};
    if (n < 0)
        return p;
    return std::wstring(p, static_cast<size_t>(n));
}

// One IDispatch implementation serves the second dual interface of a class
// too (its members are reached through the first one's table).
#define TQX_XML_SHARED_DISPATCH(I)                                                                         \
    HRESULT GetTypeInfoCount(UINT* p) override { return IDispatchImpl<I>::GetTypeInfoCount(p); }          \
    HRESULT GetTypeInfo(UINT i, LCID l, ITypeInfo** pp) override { return IDispatchImpl<I>::GetTypeInfo(i, l, pp); } \
    HRESULT GetIDsOfNames(REFIID r, LPOLESTR* n, UINT c, LCID l, DISPID* d) override                      \
    {                                                                                                      \
        return IDispatchImpl<I>::GetIDsOfNames(r, n, c, l, d);                                             \
    }                                                                                                      \
    HRESULT Invoke(DISPID d, REFIID r, LCID l, WORD f, DISPPARAMS* p, VARIANT* v, EXCEPINFO* e, UINT* a) override \
    {                                                                                                      \
        return IDispatchImpl<I>::Invoke(d, r, l, f, p, v, e, a);                                           \
    }

std::wstring Bstr(BSTR* p) { return p && *p ? std::wstring(*p, SysStringLen(*p)) : std::wstring(); }

// ---------------------------------------------------------------------------
// The attribute list

class CSaxAttributes : public CComObjectRootEx<CComMultiThreadModel>,
                       public IDispatchImpl<IMXAttributes>,
                       public IVBSAXAttributes,
                       public ISAXAttributes,
                       public ISupportErrorInfo {
public:
    BEGIN_COM_MAP(CSaxAttributes)
        COM_INTERFACE_ENTRY(IMXAttributes)
        COM_INTERFACE_ENTRY2(IDispatch, IMXAttributes)
        COM_INTERFACE_ENTRY(IVBSAXAttributes)
        COM_INTERFACE_ENTRY(ISAXAttributes)
        COM_INTERFACE_ENTRY(ISupportErrorInfo)
    END_COM_MAP()

    std::vector<Attribute> m_items;

    HRESULT InterfaceSupportsErrorInfo(REFIID) override { return S_OK; }

    // IDispatch of IVBSAXAttributes shares the IMXAttributes table.
    TQX_XML_SHARED_DISPATCH(IMXAttributes)

    // IMXAttributes
    HRESULT addAttribute(BSTR uri, BSTR localName, BSTR qName, BSTR type, BSTR value) override
    {
        m_items.push_back(Attribute{S(uri), S(localName), S(qName), S(type), S(value)});
        return S_OK;
    }
    HRESULT addAttributeFromIndex(VARIANT varAtts, int nIndex) override
    {
        const VARIANT* v = varAtts.vt == (VT_BYREF | VT_VARIANT) ? varAtts.pvarVal : &varAtts;
        if ((v->vt != VT_UNKNOWN && v->vt != VT_DISPATCH) || !v->punkVal)
            return E_INVALIDARG;
        CComPtr<ISAXAttributes> other;
        if (FAILED(v->punkVal->QueryInterface(__uuidof(ISAXAttributes), reinterpret_cast<void**>(&other))))
            return E_INVALIDARG;
        Attribute a;
        const wchar_t* p = nullptr;
        int n = 0;
        if (FAILED(other->getQName(nIndex, &p, &n)))
            return E_INVALIDARG;
        a.qName = Span(p, n);
        if (SUCCEEDED(other->getURI(nIndex, &p, &n)))
            a.uri = Span(p, n);
        if (SUCCEEDED(other->getLocalName(nIndex, &p, &n)))
            a.localName = Span(p, n);
        if (SUCCEEDED(other->getType(nIndex, &p, &n)))
            a.type = Span(p, n);
        if (SUCCEEDED(other->getValue(nIndex, &p, &n)))
            a.value = Span(p, n);
        m_items.push_back(a);
        return S_OK;
    }
    HRESULT clear() override
    {
        m_items.clear();
        return S_OK;
    }
    HRESULT removeAttribute(int nIndex) override
    {
        if (!Valid(nIndex))
            return E_INVALIDARG;
        m_items.erase(m_items.begin() + nIndex);
        return S_OK;
    }
    HRESULT setAttribute(int nIndex, BSTR uri, BSTR localName, BSTR qName, BSTR type, BSTR value) override
    {
        if (!Valid(nIndex))
            return E_INVALIDARG;
        m_items[static_cast<size_t>(nIndex)] = Attribute{S(uri), S(localName), S(qName), S(type), S(value)};
        return S_OK;
    }
    HRESULT setAttributes(VARIANT varAtts) override
    {
        const VARIANT* v = varAtts.vt == (VT_BYREF | VT_VARIANT) ? varAtts.pvarVal : &varAtts;
        if ((v->vt != VT_UNKNOWN && v->vt != VT_DISPATCH) || !v->punkVal)
            return E_INVALIDARG;
        CComPtr<ISAXAttributes> other;
        if (FAILED(v->punkVal->QueryInterface(__uuidof(ISAXAttributes), reinterpret_cast<void**>(&other))))
            return E_INVALIDARG;
        int n = 0;
        other->getLength(&n);
        m_items.clear();
        for (int i = 0; i < n; ++i)
            addAttributeFromIndex(*v, i);
        return S_OK;
    }
    HRESULT setLocalName(int i, BSTR s) override { return Set(i, &Attribute::localName, s); }
    HRESULT setQName(int i, BSTR s) override { return Set(i, &Attribute::qName, s); }
    HRESULT setType(int i, BSTR s) override { return Set(i, &Attribute::type, s); }
    HRESULT setURI(int i, BSTR s) override { return Set(i, &Attribute::uri, s); }
    HRESULT setValue(int i, BSTR s) override { return Set(i, &Attribute::value, s); }

    // IVBSAXAttributes
    HRESULT get_length(int* n) override
    {
        if (!n)
            return E_POINTER;
        *n = static_cast<int>(m_items.size());
        return S_OK;
    }
    HRESULT getURI(int i, BSTR* s) override { return Get(i, &Attribute::uri, s); }
    HRESULT getLocalName(int i, BSTR* s) override { return Get(i, &Attribute::localName, s); }
    HRESULT getQName(int i, BSTR* s) override { return Get(i, &Attribute::qName, s); }
    HRESULT getIndexFromName(BSTR uri, BSTR localName, int* index) override
    {
        return Index(ByName(S(uri), S(localName)), index);
    }
    HRESULT getIndexFromQName(BSTR qName, int* index) override { return Index(ByQName(S(qName)), index); }
    HRESULT getType(int i, BSTR* s) override { return Get(i, &Attribute::type, s); }
    HRESULT getTypeFromName(BSTR uri, BSTR localName, BSTR* s) override
    {
        return Get(ByName(S(uri), S(localName)), &Attribute::type, s);
    }
    HRESULT getTypeFromQName(BSTR qName, BSTR* s) override { return Get(ByQName(S(qName)), &Attribute::type, s); }
    HRESULT getValue(int i, BSTR* s) override { return Get(i, &Attribute::value, s); }
    HRESULT getValueFromName(BSTR uri, BSTR localName, BSTR* s) override
    {
        return Get(ByName(S(uri), S(localName)), &Attribute::value, s);
    }
    HRESULT getValueFromQName(BSTR qName, BSTR* s) override { return Get(ByQName(S(qName)), &Attribute::value, s); }

    // ISAXAttributes
    HRESULT getLength(int* n) override { return get_length(n); }
    HRESULT getURI(int i, const wchar_t** p, int* n) override { return Peek(i, &Attribute::uri, p, n); }
    HRESULT getLocalName(int i, const wchar_t** p, int* n) override { return Peek(i, &Attribute::localName, p, n); }
    HRESULT getQName(int i, const wchar_t** p, int* n) override { return Peek(i, &Attribute::qName, p, n); }
    HRESULT getName(int i, const wchar_t** uri, int* cUri, const wchar_t** local, int* cLocal, const wchar_t** q,
                    int* cQ) override
    {
        HRESULT hr = Peek(i, &Attribute::uri, uri, cUri);
        if (SUCCEEDED(hr))
            hr = Peek(i, &Attribute::localName, local, cLocal);
        if (SUCCEEDED(hr))
            hr = Peek(i, &Attribute::qName, q, cQ);
        return hr;
    }
    HRESULT getIndexFromName(const wchar_t* uri, int cUri, const wchar_t* local, int cLocal, int* index) override
    {
        return Index(ByName(Span(uri, cUri), Span(local, cLocal)), index);
    }
    HRESULT getIndexFromQName(const wchar_t* q, int cQ, int* index) override
    {
        return Index(ByQName(Span(q, cQ)), index);
    }
    HRESULT getType(int i, const wchar_t** p, int* n) override { return Peek(i, &Attribute::type, p, n); }
    HRESULT getTypeFromName(const wchar_t* uri, int cUri, const wchar_t* local, int cLocal, const wchar_t** p,
                            int* n) override
    {
        return Peek(ByName(Span(uri, cUri), Span(local, cLocal)), &Attribute::type, p, n);
    }
    HRESULT getTypeFromQName(const wchar_t* q, int cQ, const wchar_t** p, int* n) override
    {
        return Peek(ByQName(Span(q, cQ)), &Attribute::type, p, n);
    }
    HRESULT getValue(int i, const wchar_t** p, int* n) override { return Peek(i, &Attribute::value, p, n); }
    HRESULT getValueFromName(const wchar_t* uri, int cUri, const wchar_t* local, int cLocal, const wchar_t** p,
                             int* n) override
    {
        return Peek(ByName(Span(uri, cUri), Span(local, cLocal)), &Attribute::value, p, n);
    }
    HRESULT getValueFromQName(const wchar_t* q, int cQ, const wchar_t** p, int* n) override
    {
        return Peek(ByQName(Span(q, cQ)), &Attribute::value, p, n);
    }

private:
    static std::wstring S(BSTR b) { return b ? std::wstring(b, SysStringLen(b)) : std::wstring(); }
    bool Valid(int i) const { return i >= 0 && static_cast<size_t>(i) < m_items.size(); }
    HRESULT Set(int i, std::wstring Attribute::*field, BSTR s)
    {
        if (!Valid(i))
            return E_INVALIDARG;
        m_items[static_cast<size_t>(i)].*field = S(s);
        return S_OK;
    }
    HRESULT Get(int i, std::wstring Attribute::*field, BSTR* s)
    {
        if (!s)
            return E_POINTER;
        *s = nullptr;
        if (!Valid(i))
            return E_INVALIDARG;
        return ReturnBstr(m_items[static_cast<size_t>(i)].*field, s);
    }
    HRESULT Peek(int i, std::wstring Attribute::*field, const wchar_t** p, int* n)
    {
        if (!p || !n)
            return E_POINTER;
        *p = nullptr;
        *n = 0;
        if (!Valid(i))
            return E_INVALIDARG;
        const std::wstring& v = m_items[static_cast<size_t>(i)].*field;
        *p = v.c_str();
        *n = static_cast<int>(v.size());
        return S_OK;
    }
    // The index of the first attribute with the name, or -1.
    int ByName(const std::wstring& uri, const std::wstring& localName) const
    {
        return Find([&](const Attribute& a) { return a.uri == uri && a.localName == localName; });
    }
    int ByQName(const std::wstring& qName) const
    {
        return Find([&](const Attribute& a) { return a.qName == qName; });
    }
    template <class F>
    int Find(F match) const
    {
        for (size_t i = 0; i < m_items.size(); ++i)
            if (match(m_items[i]))
                return static_cast<int>(i);
        return -1;
    }
    // Reports an index found by ByName or ByQName.
    static HRESULT Index(int found, int* index)
    {
        if (!index)
            return E_POINTER;
        *index = found;
        return found < 0 ? E_INVALIDARG : S_OK;
    }
};

// ---------------------------------------------------------------------------
// The writer

class CMXWriter : public CComObjectRootEx<CComMultiThreadModel>,
                  public IDispatchImpl<IMXWriter>,
                  public ISAXContentHandler,
                  public IVBSAXContentHandler,
                  public ISupportErrorInfo {
public:
    BEGIN_COM_MAP(CMXWriter)
        COM_INTERFACE_ENTRY(IMXWriter)
        COM_INTERFACE_ENTRY2(IDispatch, IMXWriter)
        COM_INTERFACE_ENTRY(ISAXContentHandler)
        COM_INTERFACE_ENTRY(IVBSAXContentHandler)
        COM_INTERFACE_ENTRY(ISupportErrorInfo)
    END_COM_MAP()

    TQX_XML_SHARED_DISPATCH(IMXWriter)

    ~CMXWriter() { VariantClear(&m_destination); }

    HRESULT InterfaceSupportsErrorInfo(REFIID) override { return S_OK; }

    // IMXWriter
    HRESULT put_output(VARIANT dest) override
    {
        flush();
        const VARIANT* v = dest.vt == (VT_BYREF | VT_VARIANT) ? dest.pvarVal : &dest;
        VariantClear(&m_destination);
        m_text.clear();
        ResetState();
        if (v->vt == VT_EMPTY || v->vt == VT_NULL || v->vt == VT_BSTR)
            return S_OK;
        if ((v->vt == VT_UNKNOWN || v->vt == VT_DISPATCH) && v->punkVal) {
            CComPtr<IStream> stream;
            if (FAILED(v->punkVal->QueryInterface(IID_IStream, reinterpret_cast<void**>(&stream))))
                return ReportError(L"The output must be a string or a stream.", E_INVALIDARG);
            m_destination.vt = VT_UNKNOWN;
            m_destination.punkVal = stream.Detach();
            m_bomWritten = false;
            return S_OK;
        }
        return ReportError(L"The output must be a string or a stream.", E_INVALIDARG);
    }
    HRESULT get_output(VARIANT* dest) override
    {
        if (!dest)
            return E_POINTER;
        VariantInit(dest);
        if (m_destination.vt == VT_UNKNOWN)
            return VariantCopy(dest, &m_destination);
        dest->vt = VT_BSTR;
        dest->bstrVal = AllocBstr(m_text);
        return S_OK;
    }
    HRESULT put_encoding(BSTR encoding) override
    {
        std::wstring e = encoding ? encoding : L"";
        if (!tqx::CodePageFromName(e))
            return ReportError(L"Unsupported encoding: " + e, E_INVALIDARG);
        m_encoding = e;
        return S_OK;
    }
    HRESULT get_encoding(BSTR* encoding) override { return ReturnBstr(m_encoding, encoding); }
    HRESULT put_byteOrderMark(VARIANT_BOOL v) override { return PutBool(m_bom, v); }
    HRESULT get_byteOrderMark(VARIANT_BOOL* v) override { return GetBool(m_bom, v); }
    HRESULT put_indent(VARIANT_BOOL v) override { return PutBool(m_indent, v); }
    HRESULT get_indent(VARIANT_BOOL* v) override { return GetBool(m_indent, v); }
    HRESULT put_standalone(VARIANT_BOOL v) override { return PutBool(m_standalone, v); }
    HRESULT get_standalone(VARIANT_BOOL* v) override { return GetBool(m_standalone, v); }
    HRESULT put_omitXMLDeclaration(VARIANT_BOOL v) override { return PutBool(m_omitDeclaration, v); }
    HRESULT get_omitXMLDeclaration(VARIANT_BOOL* v) override { return GetBool(m_omitDeclaration, v); }
    HRESULT put_version(BSTR v) override
    {
        m_version = v ? v : L"";
        return S_OK;
    }
    HRESULT get_version(BSTR* v) override { return ReturnBstr(m_version, v); }
    HRESULT put_disableOutputEscaping(VARIANT_BOOL v) override { return PutBool(m_noEscaping, v); }
    HRESULT get_disableOutputEscaping(VARIANT_BOOL* v) override { return GetBool(m_noEscaping, v); }
    HRESULT flush() override
    {
        if (m_destination.vt != VT_UNKNOWN || m_pending.empty())
            return S_OK;
        std::string bytes;
        std::string encoding = ToUtf8(m_encoding);
        UINT cp = tqx::CodePageFromName(m_encoding);
        bool utf16 = cp == tqx::kCodePageUtf16LE || cp == tqx::kCodePageUtf16BE;
        HRESULT hr = EncodeForOutput(ToUtf8(m_pending), encoding, utf16 && m_bom && !m_bomWritten, bytes);
        if (FAILED(hr))
            return hr;
        m_bomWritten = true;
        m_pending.clear();
        ULONG written = 0;
        auto* stream = static_cast<IStream*>(m_destination.punkVal);
        return stream->Write(bytes.data(), static_cast<ULONG>(bytes.size()), &written);
    }

    // ISAXContentHandler (startDocument and endDocument serve both handlers)
    HRESULT putDocumentLocator(ISAXLocator*) override { return S_OK; }
    HRESULT startDocument() override
    {
        ResetState();
        if (!m_omitDeclaration) {
            std::wstring decl = L"<?xml version=\"" + m_version + L"\"";
            if (!m_encoding.empty())
                decl += L" encoding=\"" + m_encoding + L"\"";
            decl += m_standalone ? L" standalone=\"yes\"" : L" standalone=\"no\"";
            decl += L"?>\r\n";
            Write(decl);
        }
        return S_OK;
    }
    HRESULT endDocument() override
    {
        CloseStartTag();
        return flush();
    }
    HRESULT startPrefixMapping(const wchar_t*, int, const wchar_t*, int) override { return S_OK; }
    HRESULT endPrefixMapping(const wchar_t*, int) override { return S_OK; }
    HRESULT startElement(const wchar_t*, int, const wchar_t* local, int cLocal, const wchar_t* q, int cQ,
                         ISAXAttributes* attributes) override
    {
        std::wstring name = cQ > 0 || (q && cQ < 0) ? Span(q, cQ) : Span(local, cLocal);
        if (name.empty())
            return ReportError(L"The element name is empty.", E_INVALIDARG);
        std::vector<std::pair<std::wstring, std::wstring>> attrs;
        if (attributes) {
            int n = 0;
            attributes->getLength(&n);
            for (int i = 0; i < n; ++i) {
                const wchar_t* p = nullptr;
                int len = 0;
                std::wstring an, av;
                if (SUCCEEDED(attributes->getQName(i, &p, &len)))
                    an = Span(p, len);
                if (an.empty() && SUCCEEDED(attributes->getLocalName(i, &p, &len)))
                    an = Span(p, len);
                if (SUCCEEDED(attributes->getValue(i, &p, &len)))
                    av = Span(p, len);
                attrs.emplace_back(an, av);
            }
        }
        return StartElement(name, attrs);
    }
    HRESULT endElement(const wchar_t*, int, const wchar_t* local, int cLocal, const wchar_t* q, int cQ) override
    {
        std::wstring name = cQ > 0 || (q && cQ < 0) ? Span(q, cQ) : Span(local, cLocal);
        return EndElement(name);
    }
    HRESULT characters(const wchar_t* chars, int n) override { return Characters(Span(chars, n)); }
    HRESULT ignorableWhitespace(const wchar_t* chars, int n) override { return Characters(Span(chars, n)); }
    HRESULT processingInstruction(const wchar_t* target, int cTarget, const wchar_t* data, int cData) override
    {
        return Instruction(Span(target, cTarget), Span(data, cData));
    }
    HRESULT skippedEntity(const wchar_t*, int) override { return S_OK; }

    // IVBSAXContentHandler
    HRESULT putref_documentLocator(IVBSAXLocator*) override { return S_OK; }
    HRESULT startPrefixMapping(BSTR*, BSTR*) override { return S_OK; }
    HRESULT endPrefixMapping(BSTR*) override { return S_OK; }
    HRESULT startElement(BSTR*, BSTR* local, BSTR* q, IVBSAXAttributes* attributes) override
    {
        std::wstring name = Bstr(q);
        if (name.empty())
            name = Bstr(local);
        if (name.empty())
            return ReportError(L"The element name is empty.", E_INVALIDARG);
        std::vector<std::pair<std::wstring, std::wstring>> attrs;
        if (attributes) {
            int n = 0;
            attributes->get_length(&n);
            for (int i = 0; i < n; ++i) {
                BSTR an = nullptr, av = nullptr;
                attributes->getQName(i, &an);
                attributes->getValue(i, &av);
                attrs.emplace_back(Bstr(&an), Bstr(&av));
                SysFreeString(an);
                SysFreeString(av);
            }
        }
        return StartElement(name, attrs);
    }
    HRESULT endElement(BSTR*, BSTR* local, BSTR* q) override
    {
        std::wstring name = Bstr(q);
        return EndElement(name.empty() ? Bstr(local) : name);
    }
    HRESULT characters(BSTR* chars) override { return Characters(Bstr(chars)); }
    HRESULT ignorableWhitespace(BSTR* chars) override { return Characters(Bstr(chars)); }
    HRESULT processingInstruction(BSTR* target, BSTR* data) override { return Instruction(Bstr(target), Bstr(data)); }
    HRESULT skippedEntity(BSTR*) override { return S_OK; }

private:
    void ResetState()
    {
        m_open.clear();
        m_startTagOpen = false;
        m_atLineStart = true;
    }
    void Write(const std::wstring& text)
    {
        if (m_destination.vt == VT_UNKNOWN)
            m_pending += text;
        else
            m_text += text;
        if (!text.empty())
            m_atLineStart = text.back() == L'\n';
    }
    void CloseStartTag()
    {
        if (m_startTagOpen) {
            Write(L">");
            m_startTagOpen = false;
        }
    }
    void NewLine(size_t depth)
    {
        if (!m_indent)
            return;
        if (!m_atLineStart)
            Write(L"\r\n");
        Write(std::wstring(depth, L'\t'));
    }
    HRESULT StartElement(const std::wstring& name, const std::vector<std::pair<std::wstring, std::wstring>>& attrs)
    {
        CloseStartTag();
        if (!m_open.empty())
            m_open.back().hasChildElements = true;
        if (m_open.empty() || !m_open.back().hasText)
            NewLine(m_open.size());
        std::wstring tag = L"<" + name;
        for (const auto& [n, v] : attrs)
            tag += L" " + n + L"=\"" + (m_noEscaping ? v : Escape(v, true)) + L"\"";
        Write(tag);
        m_startTagOpen = true;
        m_open.push_back(Open{name});
        return S_OK;
    }
    HRESULT EndElement(const std::wstring& name)
    {
        if (m_open.empty())
            return ReportError(L"endElement without a matching startElement.", E_UNEXPECTED);
        Open top = m_open.back();
        m_open.pop_back();
        if (m_startTagOpen) {
            Write(L"/>");
            m_startTagOpen = false;
            return S_OK;
        }
        if (top.hasChildElements && !top.hasText)
            NewLine(m_open.size());
        Write(L"</" + (name.empty() ? top.name : name) + L">");
        return S_OK;
    }
    HRESULT Characters(const std::wstring& text)
    {
        if (text.empty())
            return S_OK;
        CloseStartTag();
        if (!m_open.empty())
            m_open.back().hasText = true;
        Write(m_noEscaping ? text : Escape(text, false));
        return S_OK;
    }
    HRESULT Instruction(const std::wstring& target, const std::wstring& data)
    {
        CloseStartTag();
        NewLine(m_open.size());
        Write(L"<?" + target + (data.empty() ? L"" : L" " + data) + L"?>");
        return S_OK;
    }
    static HRESULT GetBool(bool value, VARIANT_BOOL* out)
    {
        if (!out)
            return E_POINTER;
        *out = value ? VARIANT_TRUE : VARIANT_FALSE;
        return S_OK;
    }
    static HRESULT PutBool(bool& value, VARIANT_BOOL in)
    {
        value = in != VARIANT_FALSE;
        return S_OK;
    }

    struct Open {
        std::wstring name;
        bool hasChildElements = false;
        bool hasText = false;
    };

    VARIANT m_destination{};
    std::wstring m_text;     // string output
    std::wstring m_pending;  // stream output not yet written
    std::wstring m_encoding = L"UTF-16";
    std::wstring m_version = L"1.0";
    bool m_bom = true;
    bool m_bomWritten = false;
    bool m_indent = false;
    bool m_standalone = false;
    bool m_omitDeclaration = false;
    bool m_noEscaping = false;
    std::vector<Open> m_open;
    bool m_startTagOpen = false;
    bool m_atLineStart = true;
};

template <class Base, const CLSID* pclsid>
class CCreatable : public Base, public CComCoClass<CCreatable<Base, pclsid>, pclsid> {
public:
    DECLARE_NOT_AGGREGATABLE(CCreatable)
};

using CMXXMLWriter = CCreatable<CMXWriter, &__uuidof(MSXML2::MXXMLWriter)>;
using CMXXMLWriter40 = CCreatable<CMXWriter, &__uuidof(MSXML2::MXXMLWriter40)>;
using CMXXMLWriter60 = CCreatable<CMXWriter, &__uuidof(MSXML2::MXXMLWriter60)>;
using CSAXAttributes = CCreatable<CSaxAttributes, &__uuidof(MSXML2::SAXAttributes)>;
using CSAXAttributes40 = CCreatable<CSaxAttributes, &__uuidof(MSXML2::SAXAttributes40)>;
using CSAXAttributes60 = CCreatable<CSaxAttributes, &__uuidof(MSXML2::SAXAttributes60)>;

} // namespace

OBJECT_ENTRY_BUILTIN(__uuidof(MSXML2::MXXMLWriter), CMXXMLWriter, L"Msxml2.MXXMLWriter.3.0", L"Msxml2.MXXMLWriter")
OBJECT_ENTRY_BUILTIN(__uuidof(MSXML2::MXXMLWriter40), CMXXMLWriter40, L"Msxml2.MXXMLWriter.4.0", nullptr)
OBJECT_ENTRY_BUILTIN(__uuidof(MSXML2::MXXMLWriter60), CMXXMLWriter60, L"Msxml2.MXXMLWriter.6.0", nullptr)
OBJECT_ENTRY_BUILTIN(__uuidof(MSXML2::SAXAttributes), CSAXAttributes, L"Msxml2.SAXAttributes.3.0",
                     L"Msxml2.SAXAttributes")
OBJECT_ENTRY_BUILTIN(__uuidof(MSXML2::SAXAttributes40), CSAXAttributes40, L"Msxml2.SAXAttributes.4.0", nullptr)
OBJECT_ENTRY_BUILTIN(__uuidof(MSXML2::SAXAttributes60), CSAXAttributes60, L"Msxml2.SAXAttributes.6.0", nullptr)

} // namespace tqx::xml
