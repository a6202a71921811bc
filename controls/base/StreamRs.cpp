#include "controls/base/StreamRs.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/base/CodePage.h"
#include "platform/base/File.h"
#include "platform/com/ComError.h"
#include "platform/com/GlobalMemory.h"
#include "platform/com/OleAuto.h"
#include "platform/com/Streams.h"

namespace {

constexpr ULONG kWriteBlock = 65535;
constexpr LONG kReadChunk = 1048576;
// What a provider answers when it cannot take AppendChunk.
constexpr HRESULT kFeatureNotAvailable = static_cast<HRESULT>(0x800A0CB3u);
// The parse error of a document without exactly one root element.
constexpr LONG kXmlNotOneRoot = static_cast<LONG>(0xC00CE223u);

bool Streamable(DataTypeEnum type)
{
    return type == adBinary || type == adLongVarChar || type == adLongVarBinary;
}

bool TextColumn(DataTypeEnum type)
{
    return type == adLongVarChar || type == adVarChar || type == adChar || type == adLongVarWChar ||
           type == adVarWChar || type == adWChar || type == adBSTR;
}

std::string AnsiText(const wchar_t* text, UINT length)
{
    std::string out;
    tqx::EncodeText(std::wstring_view(text ? text : L"", text ? length : 0), GetACP(), out, true);
    return out;
}

// Number of elements and the data of a one-dimensional byte array.
LONG ArrayLength(SAFEARRAY* sa)
{
    LONG lo = 0, hi = -1;
    if (!sa || FAILED(SafeArrayGetLBound(sa, 1, &lo)) || FAILED(SafeArrayGetUBound(sa, 1, &hi)))
        return 0;
    return hi - lo + 1;
}

// A one-dimensional byte array (VT_ARRAY | VT_UI1) holding a copy of the bytes.
HRESULT ByteArray(const void* data, size_t count, _variant_t& out)
{
    SAFEARRAY* sa = SafeArrayCreateVector(VT_UI1, 0, static_cast<ULONG>(count));
    if (!sa)
        return E_OUTOFMEMORY;
    void* target = nullptr;
    if (count > 0 && SUCCEEDED(SafeArrayAccessData(sa, &target))) {
        std::memcpy(target, data, count);
        SafeArrayUnaccessData(sa);
    }
    out.Clear();
    out.vt = VT_ARRAY | VT_UI1;
    out.parray = sa;
    return S_OK;
}

// Hands the column's bytes to `sink(data, count)`: the text of a text value
// in the ANSI code page, or at most `limit` bytes of a byte array.
template <class Sink>
HRESULT WriteValue(const VARIANT& value, LONG limit, Sink&& sink)
{
    if (value.vt == VT_BSTR) {
        std::string text = AnsiText(value.bstrVal, SysStringLen(value.bstrVal));
        sink(text.data(), text.size());
        return S_OK;
    }
    if ((value.vt & VT_ARRAY) && value.parray) {
        LONG count = std::min(limit, ArrayLength(value.parray));
        if (count <= 0)
            return S_OK;
        void* data = nullptr;
        HRESULT hr = SafeArrayAccessData(value.parray, &data);
        if (FAILED(hr))
            return hr;
        sink(data, static_cast<size_t>(count));
        SafeArrayUnaccessData(value.parray);
    }
    return S_OK;
}

// Steps shared by the column readers: the type check and the actual size.
HRESULT CheckColumn(Field* field, LONG& size)
{
    if (!field)
        return E_POINTER;
    DataTypeEnum type = adEmpty;
    HRESULT hr = field->get_Type(&type);
    if (FAILED(hr))
        return hr;
    if (!Streamable(type))
        return E_INVALIDARG;
    ADO_LONGPTR actual = 0;
    hr = field->get_ActualSize(&actual);
    if (FAILED(hr))
        return hr;
    size = static_cast<LONG>(actual);
    return size < 1 ? S_FALSE : S_OK;
}

// The common start of writing a column into a file: the column check, then
// the file made anew. S_FALSE (an empty column) leaves the file alone.
HRESULT OpenColumnTarget(Field* field, const char* path, LONG& size, CFile& file)
{
    HRESULT hr = CheckColumn(field, size);
    if (hr != S_OK)
        return hr;
    if (!path || !*path ||
        !file.Open(tqx::Utf8ToWide(path).c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary))
        return E_FAIL;
    return S_OK;
}

// Appends blocks to a column with AppendChunk. A provider without it gets
// the blocks gathered and put as the column's whole value at the end, which
// is what the chunks would have made of it.
class ChunkWriter {
public:
    explicit ChunkWriter(Field* field) : m_field(field) {}

    HRESULT Append(const void* data, ULONG count)
    {
        if (m_gathering) {
            m_gathered.append(static_cast<const char*>(data), count);
            m_bytes += count;
            return S_OK;
        }
        _variant_t block;
        HRESULT hr = ByteArray(data, count, block);
        if (FAILED(hr))
            return hr;
        hr = m_field->raw_AppendChunk(block);
        if (hr == kFeatureNotAvailable && m_bytes == 0) {
            m_gathering = true;
            return Append(data, count);
        }
        if (SUCCEEDED(hr))
            m_bytes += count;
        return hr;
    }

    HRESULT Finish()
    {
        if (!m_gathering)
            return S_OK;
        DataTypeEnum type = adEmpty;
        HRESULT hr = m_field->get_Type(&type);
        if (FAILED(hr))
            return hr;
        _variant_t value;
        if (TextColumn(type)) {
            std::wstring text;
            tqx::DecodeText(m_gathered, GetACP(), text, true);
            value = _variant_t(text.c_str());
        } else {
            hr = ByteArray(m_gathered.data(), m_gathered.size(), value);
            if (FAILED(hr))
                return hr;
        }
        return m_field->put_Value(value);
    }

    size_t Bytes() const { return m_bytes; }

private:
    Field* m_field;
    bool m_gathering = false;
    std::string m_gathered;
    size_t m_bytes = 0;
};

// Runs f on the named column of the recordset; a missing recordset, name or
// column gives its HRESULT instead.
template <class F>
HRESULT OnNamedField(_RecordsetPtr rs, const wchar_t* name, F&& f)
{
    try {
        if (!rs || !name)
            return E_POINTER;
        return f(rs->GetFields()->GetItem(_variant_t(name)));
    } catch (const _com_error& e) {
        return e.Error();
    }
}

HRESULT ParseResult(MSXML2::IXMLDOMDocument2* doc)
{
    MSXML2::IXMLDOMParseError* raw = nullptr;
    HRESULT hr = doc->validate(&raw);
    MSXML2::IXMLDOMParseErrorPtr error;
    error.Attach(raw);
    if (hr == S_FALSE && error) {
        LONG code = 0;
        if (SUCCEEDED(error->get_errorCode(&code)) && code == kXmlNotOneRoot)
            return E_FAIL;
    }
    return S_OK;
}

} // namespace

HRESULT StreamFromRs(IStreamPtr& pStm, FieldPtr pFld)
{
    try {
        LONG size = 0;
        HRESULT hr = CheckColumn(pFld, size);
        if (hr != S_OK)
            return hr;
        LARGE_INTEGER start{};
        if (!pStm) {
            HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, static_cast<SIZE_T>(size));
            if (!block)
                return E_OUTOFMEMORY;
            IStream* raw = nullptr;
            hr = CreateStreamOnHGlobal(block, TRUE, &raw);
            if (FAILED(hr)) {
                GlobalFree(block);
                return hr;
            }
            pStm.Attach(raw);
        } else {
            ULARGE_INTEGER newSize{};
            newSize.QuadPart = static_cast<ULONGLONG>(size);
            hr = pStm->SetSize(newSize);
            if (FAILED(hr))
                return hr;
            hr = pStm->Seek(start, STREAM_SEEK_SET, nullptr);
            if (FAILED(hr))
                return hr;
        }
        _variant_t value = pFld->GetValue();
        HRESULT writeHr = S_OK;
        hr = WriteValue(value, size, [&](const void* data, size_t count) {
            ULONG written = 0;
            writeHr = pStm->Write(data, static_cast<ULONG>(count), &written);
        });
        if (FAILED(hr))
            return hr;
        if (FAILED(writeHr))
            return writeHr;
        return pStm->Seek(start, STREAM_SEEK_SET, nullptr);
    } catch (const _com_error& e) {
        return e.Error();
    }
}

HRESULT StreamFromRs(IStreamPtr& pStm, _RecordsetPtr pRs, const wchar_t* pszField)
{
    return OnNamedField(pRs, pszField, [&](FieldPtr field) { return StreamFromRs(pStm, field); });
}

HRESULT StreamToRs(IStreamPtr pStm, FieldPtr pFld)
{
    if (!pStm || !pFld)
        return E_POINTER;
    try {
        LARGE_INTEGER zero{};
        ULARGE_INTEGER position{};
        HRESULT hr = pStm->Seek(zero, STREAM_SEEK_CUR, &position);
        if (FAILED(hr))
            return hr;
        hr = pStm->Seek(zero, STREAM_SEEK_SET, nullptr);
        if (FAILED(hr))
            return hr;
        ChunkWriter writer(pFld);
        std::string block(kWriteBlock, '\0');
        for (;;) {
            ULONG read = 0;
            if (FAILED(pStm->Read(block.data(), kWriteBlock, &read)) || read == 0)
                break;
            hr = writer.Append(block.data(), read);
            if (FAILED(hr))
                return hr;
        }
        hr = writer.Finish();
        if (FAILED(hr))
            return hr;
        LARGE_INTEGER back{};
        back.QuadPart = static_cast<LONGLONG>(position.QuadPart);
        pStm->Seek(back, STREAM_SEEK_SET, nullptr);
        if (writer.Bytes() == 0) {
            _variant_t null;
            null.vt = VT_NULL;
            pFld->PutValue(null);
        }
        return S_OK;
    } catch (const _com_error& e) {
        return e.Error();
    }
}

HRESULT StreamToRs(IStreamPtr pStm, _RecordsetPtr pRs, const wchar_t* pszField)
{
    return OnNamedField(pRs, pszField, [&](FieldPtr field) { return StreamToRs(pStm, field); });
}

HRESULT RsToFile(const char* pszFile, FieldPtr pFld)
{
    try {
        LONG size = 0;
        CFile file;
        HRESULT hr = OpenColumnTarget(pFld, pszFile, size, file);
        if (hr != S_OK)
            return hr;
        _variant_t value = pFld->GetValue();
        hr = WriteValue(value, size, [&](const void* data, size_t count) {
            file.Write(data, static_cast<UINT>(count));
        });
        file.Close();
        return FAILED(hr) ? hr : S_OK;
    } catch (const _com_error& e) {
        return e.Error();
    }
}

HRESULT RsToFileChunked(const char* pszFile, FieldPtr pFld)
{
    try {
        LONG size = 0;
        CFile file;
        HRESULT hr = OpenColumnTarget(pFld, pszFile, size, file);
        if (hr != S_OK)
            return hr;
        LONG done = 0;
        while (done < size) {
            LONG want = std::min(kReadChunk, size - done);
            _variant_t chunk = pFld->GetChunk(want);
            // A provider that hands the whole value back on every call gets
            // its chunk cut out here.
            LONG got = 0;
            if (chunk.vt == VT_BSTR) {
                UINT length = SysStringLen(chunk.bstrVal);
                const wchar_t* text = chunk.bstrVal;
                if (static_cast<LONG>(length) > want) {
                    text += std::min<LONG>(done, static_cast<LONG>(length));
                    length = static_cast<UINT>(std::min<LONG>(want, static_cast<LONG>(length) - std::min<LONG>(done, static_cast<LONG>(length))));
                }
                std::string bytes = AnsiText(text, length);
                file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
                got = static_cast<LONG>(length);
            } else if ((chunk.vt & VT_ARRAY) && chunk.parray) {
                LONG length = ArrayLength(chunk.parray);
                LONG offset = 0;
                if (length > want) {
                    offset = std::min(done, length);
                    length = std::min(want, length - offset);
                }
                void* data = nullptr;
                hr = SafeArrayAccessData(chunk.parray, &data);
                if (FAILED(hr))
                    return hr;
                if (length > 0)
                    file.Write(static_cast<const BYTE*>(data) + offset, static_cast<UINT>(length));
                SafeArrayUnaccessData(chunk.parray);
                got = length;
            }
            if (got <= 0)
                break;
            done += got;
        }
        file.Close();
        return S_OK;
    } catch (const _com_error& e) {
        return e.Error();
    }
}

HRESULT FileToRs(const char* pszFile, FieldPtr pFld)
{
    if (!pFld)
        return E_POINTER;
    try {
        CFile file;
        if (!pszFile || !*pszFile || !file.Open(tqx::Utf8ToWide(pszFile).c_str(), CFile::modeRead | CFile::typeBinary))
            return E_FAIL;
        ChunkWriter writer(pFld);
        std::string block(kWriteBlock, '\0');
        for (;;) {
            UINT read = file.Read(block.data(), kWriteBlock);
            if (read == 0)
                break;
            HRESULT hr = writer.Append(block.data(), read);
            if (FAILED(hr))
                return hr;
        }
        file.Close();
        return writer.Finish();
    } catch (const _com_error& e) {
        return e.Error();
    }
}

HRESULT XMLFromRs(MSXML2::IXMLDOMDocument2Ptr pDoc, FieldPtr pFld)
{
    if (!pDoc || !pFld)
        return E_POINTER;
    try {
        if (pFld->GetActualSize() == 0)
            return VNX_E_RS_NODATA;
        _variant_t value = pFld->GetValue();
        VARIANT_BOOL loaded = VARIANT_FALSE;
        pDoc->load(value, &loaded);
        return ParseResult(pDoc);
    } catch (const _com_error& e) {
        return e.Error();
    }
}

HRESULT XMLFromRs(MSXML2::IXMLDOMDocument2Ptr pDoc, _RecordsetPtr pRs, const wchar_t* pszField)
{
    return OnNamedField(pRs, pszField, [&](FieldPtr field) { return XMLFromRs(pDoc, field); });
}

HRESULT XMLFromField(MSXML2::IXMLDOMDocument2Ptr pDoc, FieldPtr pFld)
{
    if (!pDoc || !pFld)
        return E_POINTER;
    try {
        ADO_LONGPTR size = pFld->GetActualSize();
        if (size == 0)
            return VNX_E_RS_NODATA;
        _variant_t value = pFld->GetChunk(static_cast<LONG>(size));
        if (value.vt != VT_BSTR)
            return E_INVALIDARG;
        VARIANT_BOOL loaded = VARIANT_FALSE;
        HRESULT hr = pDoc->loadXML(value.bstrVal, &loaded);
        if (FAILED(hr) || loaded != VARIANT_TRUE)
            return E_FAIL;
        return ParseResult(pDoc);
    } catch (const _com_error& e) {
        return e.Error();
    }
}

HRESULT XMLToRs(MSXML2::IXMLDOMDocument2Ptr pDoc, FieldPtr pFld)
{
    if (!pDoc || !pFld)
        return E_POINTER;
    try {
        IStreamPtr stream;
        if (FAILED(pDoc->QueryInterface(IID_IStream, reinterpret_cast<void**>(&stream))) || !stream) {
            // A document that is no stream itself saves its text into one.
            IStream* raw = nullptr;
            HRESULT hr = CreateStreamOnHGlobal(nullptr, TRUE, &raw);
            if (FAILED(hr))
                return hr;
            stream.Attach(raw);
            _variant_t target(static_cast<IUnknown*>(raw));
            hr = pDoc->save(target);
            if (FAILED(hr))
                return hr;
        }
        return StreamToRs(stream, pFld);
    } catch (const _com_error& e) {
        return e.Error();
    }
}

HRESULT XMLToRs(MSXML2::IXMLDOMDocument2Ptr pDoc, _RecordsetPtr pRs, const wchar_t* pszField)
{
    return OnNamedField(pRs, pszField, [&](FieldPtr field) { return XMLToRs(pDoc, field); });
}
