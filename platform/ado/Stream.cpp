// ADODB.Stream (see Stream.h; the object is declared in Persist.h).
#include "platform/ado/Persist.h"

#include <algorithm>

#include "platform/ado/VariantArgs.h"
#include "platform/base/CodePage.h"
#include "platform/base/PolishText.h"
#include "platform/com/Streams.h"

using namespace ADODB;

namespace tqx::ado {

namespace {

const wchar_t kSource[] = L"ADODB.Stream";
const char kBomUtf8[] = "\xEF\xBB\xBF";
const char kBomUtf16[] = "\xFF\xFE";

bool EqualsNoCase(std::wstring_view a, std::wstring_view b)
{
    return CompareNoCase(a, b) == 0;
}

UINT CodePageOfCharset(const std::wstring& charset)
{
    if (EqualsNoCase(charset, L"unicode"))
        return kCodePageUtf16LE;
    return CodePageFromName(charset);
}

std::string_view Bom(UINT codePage)
{
    if (codePage == kCodePageUtf8)
        return std::string_view(kBomUtf8, 3);
    if (codePage == kCodePageUtf16LE)
        return std::string_view(kBomUtf16, 2);
    return {};
}

struct StreamRelease {
    IStream* p = nullptr;
    ~StreamRelease()
    {
        if (p)
            p->Release();
    }
};

} // namespace

HRESULT ReadWholeFile(const std::wstring& path, std::string& out, const wchar_t* source, REFIID iid)
{
    StreamRelease file;
    if (FAILED(SHCreateStreamOnFileW(path.c_str(), STGM_READ, &file.p)) || !file.p)
        return AdoError(adErrOpeningFile, source, iid);
    out.clear();
    char buf[65536];
    for (;;) {
        ULONG got = 0;
        HRESULT hr = file.p->Read(buf, sizeof buf, &got);
        if (FAILED(hr))
            return AdoError(adErrReadFile, source, iid);
        out.append(buf, got);
        if (got == 0)
            return S_OK;
    }
}

HRESULT WriteWholeFile(const std::wstring& path, std::string_view bytes, bool overwrite, const wchar_t* source,
                       REFIID iid)
{
    StreamRelease file;
    if (FAILED(SHCreateStreamOnFileEx(path.c_str(), STGM_WRITE | (overwrite ? STGM_CREATE : 0), 0, TRUE, nullptr,
                                      &file.p)) ||
        !file.p)
        return AdoError(overwrite ? adErrOpeningFile : adErrWriteFile, source, iid);
    while (!bytes.empty()) {
        const ULONG chunk = static_cast<ULONG>(std::min<size_t>(bytes.size(), 1u << 20));
        ULONG written = 0;
        if (FAILED(file.p->Write(bytes.data(), chunk, &written)) || written == 0)
            return AdoError(adErrWriteFile, source, iid);
        bytes.remove_prefix(written);
    }
    return S_OK;
}

CStream* CStream::Of(IUnknown* unknown)
{
    if (!unknown)
        return nullptr;
    _Stream* s = nullptr;
    if (FAILED(unknown->QueryInterface(__uuidof(_Stream), reinterpret_cast<void**>(&s))) || !s)
        return nullptr;
    CStream* out = dynamic_cast<CStream*>(s);
    s->Release();
    return out;
}

HRESULT CStream::Error(ErrorValueEnum code)
{
    return AdoError(code, kSource, __uuidof(_Stream));
}

HRESULT CStream::CheckOpen()
{
    return m_open ? S_OK : Error(adErrObjectClosed);
}

UINT CStream::CodePage() const
{
    return CodePageOfCharset(m_charset);
}

HRESULT CStream::CheckUse(StreamTypeEnum type, bool writing)
{
    HRESULT hr = CheckOpen();
    if (FAILED(hr))
        return hr;
    // A stream opened for the other access only refuses this one.
    const LONG access = m_mode & adModeReadWrite;
    if (m_type != type || access == (writing ? adModeRead : adModeWrite))
        return Error(adErrIllegalOperation);
    return S_OK;
}

std::wstring CStream::TextFromPosition(size_t& skipped) const
{
    const UINT cp = CodePage();
    std::string_view rest(m_bytes);
    rest.remove_prefix(m_position);
    const std::string_view bom = Bom(cp);
    skipped = 0;
    if (m_position == 0 && !bom.empty() && rest.substr(0, bom.size()) == bom) {
        rest.remove_prefix(bom.size());
        skipped = bom.size();
    }
    std::wstring text;
    DecodeText(rest, cp, text, true);
    return text;
}

void CStream::Consume(const std::wstring& text, size_t chars, size_t skipped)
{
    if (chars >= text.size()) {
        m_position = m_bytes.size();
        return;
    }
    std::string consumed;
    EncodeText(std::wstring_view(text).substr(0, chars), CodePage(), consumed, true);
    m_position += skipped + consumed.size();
}

std::wstring CStream::Separator() const
{
    switch (m_separator) {
    case adLF: return L"\n";
    case adCR: return L"\r";
    default: return L"\r\n";
    }
}

void CStream::WriteBytes(std::string_view bytes)
{
    if (m_position + bytes.size() > m_bytes.size())
        m_bytes.resize(m_position + bytes.size());
    std::copy(bytes.begin(), bytes.end(), m_bytes.begin() + static_cast<std::ptrdiff_t>(m_position));
    m_position += bytes.size();
}

HRESULT CStream::get_Size(ADO_LONGPTR* pSize)
{
    if (!pSize)
        return E_POINTER;
    HRESULT hr = CheckOpen();
    if (FAILED(hr))
        return hr;
    *pSize = static_cast<ADO_LONGPTR>(m_bytes.size());
    return S_OK;
}

HRESULT CStream::get_EOS(VARIANT_BOOL* pEOS)
{
    if (!pEOS)
        return E_POINTER;
    HRESULT hr = CheckOpen();
    if (FAILED(hr))
        return hr;
    *pEOS = m_position >= m_bytes.size() ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
}

HRESULT CStream::get_Position(ADO_LONGPTR* pPos)
{
    if (!pPos)
        return E_POINTER;
    HRESULT hr = CheckOpen();
    if (FAILED(hr))
        return hr;
    *pPos = static_cast<ADO_LONGPTR>(m_position);
    return S_OK;
}

HRESULT CStream::put_Position(ADO_LONGPTR Position)
{
    HRESULT hr = CheckOpen();
    if (FAILED(hr))
        return hr;
    if (Position < 0 || static_cast<size_t>(Position) > m_bytes.size())
        return Error(adErrInvalidArgument);
    m_position = static_cast<size_t>(Position);
    return S_OK;
}

HRESULT CStream::get_Type(StreamTypeEnum* ptype)
{
    return OutValue(ptype, m_type);
}

HRESULT CStream::put_Type(StreamTypeEnum Type)
{
    if (Type != adTypeBinary && Type != adTypeText)
        return Error(adErrInvalidArgument);
    if (m_open && m_position != 0)
        return Error(adErrIllegalOperation);
    m_type = Type;
    return S_OK;
}

HRESULT CStream::get_LineSeparator(LineSeparatorEnum* pLS)
{
    return OutValue(pLS, m_separator);
}

HRESULT CStream::put_LineSeparator(LineSeparatorEnum LineSeparator)
{
    if (LineSeparator != adCRLF && LineSeparator != adLF && LineSeparator != adCR)
        return Error(adErrInvalidArgument);
    m_separator = LineSeparator;
    return S_OK;
}

HRESULT CStream::get_State(LONG* pState)
{
    return OutValue(pState, m_open ? adStateOpen : adStateClosed);
}

namespace {

// The access and sharing bits of ConnectModeEnum.
bool ValidMode(LONG mode)
{
    return (mode & ~static_cast<LONG>(adModeReadWrite | adModeShareDenyRead | adModeShareDenyWrite |
                                      adModeShareDenyNone | adModeRecursive)) == 0;
}

} // namespace

HRESULT CStream::get_Mode(ConnectModeEnum* pMode)
{
    return OutValue(pMode, m_mode);
}

HRESULT CStream::put_Mode(ConnectModeEnum Mode)
{
    if (m_open)
        return Error(adErrObjectOpen);
    if (!ValidMode(Mode))
        return Error(adErrInvalidArgument);
    m_mode = Mode;
    return S_OK;
}

HRESULT CStream::get_Charset(BSTR* pbstrCharset)
{
    if (!pbstrCharset)
        return E_POINTER;
    *pbstrCharset = SysAllocStringLen(m_charset.data(), static_cast<UINT>(m_charset.size()));
    return *pbstrCharset ? S_OK : E_OUTOFMEMORY;
}

HRESULT CStream::put_Charset(BSTR Charset)
{
    std::wstring name(Charset ? Charset : L"", Charset ? SysStringLen(Charset) : 0);
    if (CodePageOfCharset(name) == 0)
        return Error(adErrInvalidArgument);
    if (m_open && m_position != 0)
        return Error(adErrIllegalOperation);
    m_charset = name;
    return S_OK;
}

HRESULT CStream::raw_Read(LONG NumBytes, VARIANT* pval)
{
    if (!pval)
        return E_POINTER;
    VariantInit(pval);
    HRESULT hr = CheckUse(adTypeBinary, false);
    if (FAILED(hr))
        return hr;
    if (NumBytes < 0 && NumBytes != adReadAll)
        return Error(adErrInvalidArgument);
    const size_t left = m_bytes.size() - m_position;
    const size_t n = NumBytes == adReadAll ? left : std::min<size_t>(left, static_cast<size_t>(NumBytes));
    if (n == 0) {
        pval->vt = VT_NULL;
        return S_OK;
    }
    SAFEARRAYBOUND bound{static_cast<ULONG>(n), 0};
    SAFEARRAY* sa = SafeArrayCreate(VT_UI1, 1, &bound);
    if (!sa)
        return E_OUTOFMEMORY;
    std::copy_n(m_bytes.data() + m_position, n, static_cast<char*>(sa->pvData));
    m_position += n;
    pval->vt = VT_ARRAY | VT_UI1;
    pval->parray = sa;
    return S_OK;
}

HRESULT CStream::raw_Open(VARIANT Source, LONG Mode, StreamOpenOptionsEnum, BSTR, BSTR)
{
    if (m_open)
        return Error(adErrObjectOpen);
    if (!IsMissing(Source))
        return Error(adErrFeatureNotAvailable);  // URLs and records are not streams here
    if (!ValidMode(Mode))
        return Error(adErrInvalidArgument);
    // An access given here is the stream's; adModeUnknown keeps the Mode set before.
    if (Mode != adModeUnknown)
        m_mode = static_cast<ConnectModeEnum>(Mode);
    m_open = true;
    m_bytes.clear();
    m_position = 0;
    return S_OK;
}

HRESULT CStream::raw_Close()
{
    HRESULT hr = CheckOpen();
    if (FAILED(hr))
        return hr;
    m_open = false;
    m_bytes.clear();
    m_bytes.shrink_to_fit();
    m_position = 0;
    return S_OK;
}

HRESULT CStream::raw_SkipLine()
{
    HRESULT hr = CheckUse(adTypeText, false);
    if (FAILED(hr))
        return hr;
    size_t skipped = 0;
    const std::wstring text = TextFromPosition(skipped);
    const size_t eol = text.find(Separator());
    // With no separator left the rest goes and the position stays at the end.
    Consume(text, eol == std::wstring::npos ? text.size() : eol + Separator().size(), skipped);
    return S_OK;
}

HRESULT CStream::raw_Write(VARIANT Buffer)
{
    HRESULT hr = CheckUse(adTypeBinary, true);
    if (FAILED(hr))
        return hr;
    const VARIANT& d = Deref(Buffer);
    SAFEARRAY* sa = nullptr;
    if (d.vt == (VT_ARRAY | VT_UI1))
        sa = d.parray;
    else if (d.vt == (VT_ARRAY | VT_UI1 | VT_BYREF) && d.pparray)
        sa = *d.pparray;
    else
        return Error(adErrInvalidArgument);
    if (!sa)
        return S_OK;
    if (SafeArrayGetDim(sa) != 1)
        return Error(adErrInvalidArgument);
    LONG lo = 0, hi = -1;
    SafeArrayGetLBound(sa, 1, &lo);
    SafeArrayGetUBound(sa, 1, &hi);
    if (hi >= lo)
        WriteBytes(std::string_view(static_cast<const char*>(sa->pvData), static_cast<size_t>(hi - lo + 1)));
    return S_OK;
}

HRESULT CStream::raw_SetEOS()
{
    HRESULT hr = CheckUse(m_type, true);
    if (FAILED(hr))
        return hr;
    m_bytes.resize(m_position);
    return S_OK;
}

HRESULT CStream::raw_SaveToFile(BSTR FileName, SaveOptionsEnum Options)
{
    HRESULT hr = CheckOpen();
    if (FAILED(hr))
        return hr;
    std::wstring path(FileName ? FileName : L"", FileName ? SysStringLen(FileName) : 0);
    if (path.empty())
        return Error(adErrInvalidArgument);
    return WriteWholeFile(path, m_bytes, (Options & adSaveCreateOverWrite) != 0, kSource, __uuidof(_Stream));
}

HRESULT CStream::raw_LoadFromFile(BSTR FileName)
{
    HRESULT hr = CheckOpen();
    if (FAILED(hr))
        return hr;
    std::wstring path(FileName ? FileName : L"", FileName ? SysStringLen(FileName) : 0);
    std::string bytes;
    hr = ReadWholeFile(path, bytes, kSource, __uuidof(_Stream));
    if (FAILED(hr))
        return hr;
    m_bytes = std::move(bytes);
    m_position = 0;
    return S_OK;
}

HRESULT CStream::raw_ReadText(LONG NumChars, BSTR* pbstr)
{
    if (!pbstr)
        return E_POINTER;
    *pbstr = nullptr;
    HRESULT hr = CheckUse(adTypeText, false);
    if (FAILED(hr))
        return hr;
    if (NumChars < 0 && NumChars != adReadAll && NumChars != adReadLine)
        return Error(adErrInvalidArgument);
    size_t skipped = 0;
    const std::wstring text = TextFromPosition(skipped);
    size_t take = text.size();
    size_t after = take;  // characters consumed (a line also consumes its separator)
    if (NumChars == adReadLine) {
        const std::wstring separator = Separator();
        const size_t eol = text.find(separator);
        if (eol != std::wstring::npos) {
            take = eol;
            after = eol + separator.size();
        }
    } else if (NumChars >= 0) {
        take = after = std::min<size_t>(take, static_cast<size_t>(NumChars));
    }
    Consume(text, after, skipped);
    *pbstr = SysAllocStringLen(text.data(), static_cast<UINT>(take));
    return *pbstr ? S_OK : E_OUTOFMEMORY;
}

HRESULT CStream::raw_WriteText(BSTR Data, StreamWriteEnum Options)
{
    HRESULT hr = CheckUse(adTypeText, true);
    if (FAILED(hr))
        return hr;
    const UINT cp = CodePage();
    std::wstring text(Data ? Data : L"", Data ? SysStringLen(Data) : 0);
    if (Options == adWriteLine)
        text += Separator();
    std::string bytes;
    if (m_bytes.empty())
        bytes = Bom(cp);
    std::string encoded;
    EncodeText(text, cp, encoded, true);
    bytes += encoded;
    WriteBytes(bytes);
    return S_OK;
}

} // namespace tqx::ado
