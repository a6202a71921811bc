// Fields and Field of a recordset (see Fields.h).
#include "platform/ado/Fields.h"

#include <algorithm>
#include <cstring>

#include "platform/ado/Properties.h"
#include "platform/ado/ValueConvert.h"
#include "platform/ado/VariantArgs.h"
#include "platform/base/CodePage.h"

using namespace ADODB;

namespace tqx::ado {

namespace {
const wchar_t kFieldSource[] = L"ADODB.Field";
const wchar_t kFieldsSource[] = L"ADODB.Fields";
} // namespace

void CField::Bind(std::shared_ptr<RecordsetState> state, size_t column)
{
    m_state = std::move(state);
    m_column = column;
}

HRESULT CField::CheckOpen()
{
    if (!m_state || !m_state->open)
        return AdoError(adErrObjectClosed, kFieldSource, __uuidof(Field));
    return S_OK;
}

HRESULT CField::CheckDescribed()
{
    if (m_state && (m_state->defining || m_state->open))
        return S_OK;
    // The recordset was closed: this Field belongs to no Fields any more.
    return AdoError(adErrObjectNotSet, kFieldSource, __uuidof(Field));
}

HRESULT CField::CheckCurrent()
{
    HRESULT hr = CheckOpen();
    if (FAILED(hr))
        return hr;
    if (!m_state->HasCurrent())
        return AdoError(adErrNoCurrentRecord, kFieldSource, __uuidof(Field));
    return S_OK;
}

void CField::EndOtherChunks()
{
    if (m_state && m_state->chunks.column != static_cast<long>(m_column))
        m_state->chunks = RecordsetState::ChunkSeries{};
}

HRESULT CField::get_Properties(Properties** ppvObject)
{
    if (!ppvObject)
        return E_POINTER;
    *ppvObject = nullptr;
    HRESULT hr = CheckDescribed();
    if (FAILED(hr))
        return hr;
    CProperties* props = nullptr;
    hr = CProperties::Create(&props);
    if (FAILED(hr))
        return hr;
    // A column from the server tells where it comes from; a fabricated one has nothing to tell.
    const Column& c = m_state->rows->ColumnAt(m_column);
    if (!c.fabricated) {
        props->Set(L"BASETABLENAME", c.baseTable.c_str());
        props->Set(L"BASECOLUMNNAME", c.baseColumn.c_str());
        props->Set(L"KEYCOLUMN", static_cast<LONG>((c.attributes & adFldKeyColumn) != 0));
    }
    *ppvObject = props;
    return S_OK;
}

HRESULT CField::get_ActualSize(ADO_LONGPTR* pl)
{
    if (!pl)
        return E_POINTER;
    HRESULT hr = CheckCurrent();
    if (FAILED(hr))
        return hr;
    *pl = m_state->rows->ActualSize(m_state->Current(), m_column);
    return S_OK;
}

HRESULT CField::get_Attributes(LONG* pl)
{
    if (!pl)
        return E_POINTER;
    HRESULT hr = CheckDescribed();
    if (FAILED(hr))
        return hr;
    const Column& c = m_state->rows->ColumnAt(m_column);
    *pl = m_state->defining ? c.declaredAttributes : c.attributes;
    return S_OK;
}

HRESULT CField::get_DefinedSize(ADO_LONGPTR* pl)
{
    if (!pl)
        return E_POINTER;
    HRESULT hr = CheckDescribed();
    if (FAILED(hr))
        return hr;
    *pl = m_state->rows->ColumnAt(m_column).type.definedSize;
    return S_OK;
}

HRESULT CField::get_Name(BSTR* pbstr)
{
    if (!pbstr)
        return E_POINTER;
    HRESULT hr = CheckDescribed();
    if (FAILED(hr))
        return hr;
    const std::wstring& name = m_state->rows->ColumnAt(m_column).name;
    *pbstr = SysAllocStringLen(name.data(), static_cast<UINT>(name.size()));
    return S_OK;
}

HRESULT CField::get_Type(DataTypeEnum* pDataType)
{
    if (!pDataType)
        return E_POINTER;
    HRESULT hr = CheckDescribed();
    if (FAILED(hr))
        return hr;
    *pDataType = m_state->rows->ColumnAt(m_column).type.adoType;
    return S_OK;
}

HRESULT CField::get_Value(VARIANT* pvar)
{
    if (!pvar)
        return E_POINTER;
    VariantInit(pvar);
    if (!m_state || !m_state->HasCurrent())
        return CheckCurrent();
    EndOtherChunks();
    return m_state->rows->Value(m_state->Current(), m_column, pvar);
}

HRESULT CField::put_Value(VARIANT Val)
{
    HRESULT hr = CheckCurrent();
    if (FAILED(hr))
        return hr;
    if (!m_state->putValue)
        return AdoError(adErrFeatureNotAvailable, kFieldSource, __uuidof(Field));
    EndOtherChunks();
    return m_state->putValue(m_column, Val);
}

HRESULT CField::get_Precision(BYTE* pbPrecision)
{
    if (!pbPrecision)
        return E_POINTER;
    HRESULT hr = CheckDescribed();
    if (FAILED(hr))
        return hr;
    const Column& c = m_state->rows->ColumnAt(m_column);
    *pbPrecision = m_state->defining ? c.declaredPrecision : c.type.precision;
    return S_OK;
}

HRESULT CField::get_NumericScale(BYTE* pbNumericScale)
{
    if (!pbNumericScale)
        return E_POINTER;
    HRESULT hr = CheckDescribed();
    if (FAILED(hr))
        return hr;
    const Column& c = m_state->rows->ColumnAt(m_column);
    *pbNumericScale = m_state->defining ? c.declaredScale : c.type.scale;
    return S_OK;
}

// AppendChunk works on long fields (adFldLong), GetChunk also on the
// shorter text and binary ones: text in characters, binary data in bytes.
// The first AppendChunk of a series replaces the value, the next ones add to
// it (through the recordset's editing, as Value does); each GetChunk hands
// out the next part, and Null once nothing is left (or for a NULL or empty
// value).
HRESULT CField::CheckChunks(bool reading)
{
    HRESULT hr = CheckCurrent();
    if (FAILED(hr))
        return hr;
    const Column& c = m_state->rows->ColumnAt(m_column);
    const bool textOrBytes = c.type.vt == VT_BSTR || c.type.vt == (VT_ARRAY | VT_UI1);
    if (!(c.attributes & adFldLong) && !(reading && textOrBytes))
        return AdoError(adErrFeatureNotAvailable, kFieldSource, __uuidof(Field));
    return S_OK;
}

namespace {

// The bytes of a one-dimensional byte array (false for anything else).
bool BytesOf(const VARIANT& v, std::string_view& out)
{
    if (v.vt != (VT_ARRAY | VT_UI1) && v.vt != (VT_ARRAY | VT_UI1 | VT_BYREF))
        return false;
    SAFEARRAY* sa = (v.vt & VT_BYREF) ? (v.pparray ? *v.pparray : nullptr) : v.parray;
    if (!sa) {
        out = {};
        return true;
    }
    if (SafeArrayGetDim(sa) != 1)
        return false;
    LONG lo = 0, hi = -1;
    SafeArrayGetLBound(sa, 1, &lo);
    SafeArrayGetUBound(sa, 1, &hi);
    out = std::string_view(static_cast<const char*>(sa->pvData), hi >= lo ? static_cast<size_t>(hi - lo + 1) : 0);
    return true;
}

HRESULT MakeBytes(std::string_view bytes, VARIANT* out)
{
    SAFEARRAYBOUND bound{static_cast<ULONG>(bytes.size()), 0};
    SAFEARRAY* sa = SafeArrayCreate(VT_UI1, 1, &bound);
    if (!sa)
        return E_OUTOFMEMORY;
    if (!bytes.empty())
        std::memcpy(sa->pvData, bytes.data(), bytes.size());
    out->vt = VT_ARRAY | VT_UI1;
    out->parray = sa;
    return S_OK;
}

// How many leading bytes of UTF-8 text end on a whole character (a sequence
// cut at the end is left for the next chunk).
size_t CompleteUtf8(std::string_view bytes)
{
    const size_t n = bytes.size();
    for (size_t back = 1; back <= 3 && back <= n; ++back) {
        const unsigned char c = static_cast<unsigned char>(bytes[n - back]);
        if ((c & 0xC0) == 0x80)
            continue;  // a continuation byte: look further back for its lead
        const size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        return length > back ? n - back : n;
    }
    return n;
}

bool IsWideText(DataTypeEnum type)
{
    return type == adWChar || type == adVarWChar || type == adLongVarWChar || type == adBSTR;
}

} // namespace

HRESULT CField::raw_AppendChunk(VARIANT Data)
{
    HRESULT hr = CheckChunks(false);
    if (FAILED(hr))
        return hr;
    if (!m_state->putValue)
        return AdoError(adErrFeatureNotAvailable, kFieldSource, __uuidof(Field));
    RecordsetState& s = *m_state;
    const Column& c = s.rows->ColumnAt(m_column);
    const long row = static_cast<long>(s.Current());
    const bool continuing = s.chunks.column == static_cast<long>(m_column) && s.chunks.row == row && s.chunks.appending;
    const VARIANT& data = Deref(Data);
    RecordsetState::ChunkSeries next{static_cast<long>(m_column), row, true, 0, {}};

    _variant_t value;
    if (data.vt == VT_NULL || data.vt == VT_EMPTY) {
        value.vt = VT_NULL;  // a NULL chunk empties the field
    } else {
        _variant_t before;
        if (continuing)
            s.rows->Value(static_cast<size_t>(row), m_column, &before);
        std::string_view bytes;
        const bool isBytes = BytesOf(data, bytes);
        if (c.type.vt == (VT_ARRAY | VT_UI1)) {
            if (!isBytes)
                return AdoError(adErrDataConversion, kFieldSource, __uuidof(Field));
            std::string_view prefix;
            if (!BytesOf(before, prefix))
                prefix = {};
            std::string joined;
            joined.reserve(prefix.size() + bytes.size());
            joined.append(prefix).append(bytes);
            if (FAILED(hr = MakeBytes(joined, &value)))
                return hr;
        } else if (c.type.vt == VT_BSTR) {
            std::wstring text;
            if (before.vt == VT_BSTR && before.bstrVal)
                text.assign(before.bstrVal, SysStringLen(before.bstrVal));
            if (isBytes) {
                // Bytes into a text column: UTF-16 (little-endian) for a Unicode
                // column, the ANSI code page for a narrow one. A character split
                // between two chunks waits for the rest of its bytes.
                std::string pending = continuing ? s.chunks.carry : std::string();
                pending.append(bytes);
                size_t whole = pending.size();
                std::wstring part;
                if (IsWideText(c.type.adoType)) {
                    whole -= whole % 2;
                    for (size_t i = 0; i < whole; i += 2)
                        part += static_cast<wchar_t>(static_cast<unsigned char>(pending[i]) |
                                                     (static_cast<unsigned char>(pending[i + 1]) << 8));
                } else {
                    const UINT codePage = GetACP();
                    if (codePage == CP_UTF8)
                        whole = CompleteUtf8(pending);
                    DecodeText(std::string_view(pending).substr(0, whole), codePage, part, true);
                }
                text += part;
                next.carry = pending.substr(whole);
            } else {
                VARIANT t;
                VariantInit(&t);
                if (FAILED(VariantChangeType(&t, &data, 0, VT_BSTR)))
                    return AdoError(adErrDataConversion, kFieldSource, __uuidof(Field));
                text.append(t.bstrVal ? t.bstrVal : L"", SysStringLen(t.bstrVal));
                VariantClear(&t);
            }
            value.vt = VT_BSTR;
            value.bstrVal = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
            if (!value.bstrVal)
                return E_OUTOFMEMORY;
        } else {
            return AdoError(adErrFeatureNotAvailable, kFieldSource, __uuidof(Field));
        }
    }
    hr = s.putValue(m_column, value);
    if (FAILED(hr)) {
        s.chunks = RecordsetState::ChunkSeries{};
        return hr;
    }
    s.chunks = data.vt == VT_NULL || data.vt == VT_EMPTY ? RecordsetState::ChunkSeries{} : next;
    return S_OK;
}

HRESULT CField::raw_GetChunk(LONG Length, VARIANT* pvar)
{
    if (!pvar)
        return E_POINTER;
    VariantInit(pvar);
    HRESULT hr = CheckChunks(true);
    if (FAILED(hr))
        return hr;
    if (Length < 0)
        return AdoError(adErrInvalidArgument, kFieldSource, __uuidof(Field));
    RecordsetState& s = *m_state;
    const long row = static_cast<long>(s.Current());
    if (s.chunks.column != static_cast<long>(m_column) || s.chunks.row != row || s.chunks.appending)
        s.chunks = RecordsetState::ChunkSeries{static_cast<long>(m_column), row, false, 0, {}};
    _variant_t value;
    if (FAILED(hr = s.rows->Value(static_cast<size_t>(row), m_column, &value)))
        return hr;
    const size_t wanted = static_cast<size_t>(Length);
    std::string_view bytes;
    if (value.vt == VT_BSTR) {
        const size_t length = SysStringLen(value.bstrVal);
        const size_t from = std::min(s.chunks.offset, length);
        const size_t n = std::min(wanted, length - from);
        if (n == 0) {
            pvar->vt = VT_NULL;
            return S_OK;
        }
        pvar->bstrVal = SysAllocStringLen(value.bstrVal + from, static_cast<UINT>(n));
        if (!pvar->bstrVal)
            return E_OUTOFMEMORY;
        pvar->vt = VT_BSTR;
        s.chunks.offset = from + n;
        return S_OK;
    }
    if (BytesOf(value, bytes)) {
        const size_t from = std::min(s.chunks.offset, bytes.size());
        const size_t n = std::min(wanted, bytes.size() - from);
        if (n == 0) {
            pvar->vt = VT_NULL;
            return S_OK;
        }
        if (FAILED(hr = MakeBytes(bytes.substr(from, n), pvar)))
            return hr;
        s.chunks.offset = from + n;
        return S_OK;
    }
    if (value.vt == VT_NULL || value.vt == VT_EMPTY) {
        pvar->vt = VT_NULL;
        return S_OK;
    }
    return VariantCopy(pvar, &value);
}

HRESULT CField::CurrentRowValue(HRESULT (RowSet::*get)(size_t, size_t, VARIANT*) const, VARIANT* pvar)
{
    if (!pvar)
        return E_POINTER;
    VariantInit(pvar);
    HRESULT hr = CheckCurrent();
    if (FAILED(hr))
        return hr;
    return ((*m_state->rows).*get)(m_state->Current(), m_column, pvar);
}

HRESULT CField::get_OriginalValue(VARIANT* pvar)
{
    return CurrentRowValue(&RowSet::OriginalValue, pvar);
}

HRESULT CField::get_UnderlyingValue(VARIANT* pvar)
{
    // The value as last read from the server: after a Resync or a conflict
    // the value found then, otherwise the original value (in a fabricated
    // recordset, as last committed).
    return CurrentRowValue(&RowSet::UnderlyingValue, pvar);
}

// A fabricated field's description may change until the recordset opens.
template <class Change>
HRESULT CField::Redefine(Change change)
{
    if (!m_state || !m_state->defining)
        return AdoError(adErrObjectOpen, kFieldSource, __uuidof(Field));
    return change(m_state->rows->MutableColumn(m_column));
}
HRESULT CField::put_Precision(BYTE bPrecision)
{
    return Redefine([&](Column& c) {
        c.type.precision = bPrecision;
        c.declaredPrecision = bPrecision;
        return S_OK;
    });
}
HRESULT CField::put_NumericScale(BYTE bScale)
{
    return Redefine([&](Column& c) {
        c.type.scale = bScale;
        c.declaredScale = bScale;
        c.roundToScale = c.type.vt == VT_DECIMAL;
        return S_OK;
    });
}
HRESULT CField::put_Type(DataTypeEnum DataType)
{
    return Redefine([&](Column& c) {
        ColumnType t;
        if (!DescribeAdoType(DataType, c.type.definedSize, t))
            return AdoError(adErrInvalidArgument, kFieldSource, __uuidof(Field));
        c.type = t;
        return S_OK;
    });
}
HRESULT CField::put_DefinedSize(ADO_LONGPTR lSize)
{
    return Redefine([&](Column& c) {
        ColumnType t;
        if (!DescribeAdoType(c.type.adoType, lSize, t))
            return AdoError(adErrInvalidArgument, kFieldSource, __uuidof(Field));
        t.precision = c.type.precision;
        t.scale = c.type.scale;
        c.type = t;
        return S_OK;
    });
}
HRESULT CField::put_Attributes(LONG lAttributes)
{
    return Redefine([&](Column& c) {
        c.attributes = FabricatedAttributes(lAttributes, c.type);
        c.declaredAttributes = lAttributes == adFldUnspecified ? 0 : lAttributes;
        return S_OK;
    });
}

HRESULT CField::get_Status(LONG* pFStatus)
{
    if (!pFStatus)
        return E_POINTER;
    *pFStatus = 0;  // adFieldOK
    return S_OK;
}

// ---------------------------------------------------------------------------

CFields::~CFields()
{
    ReleaseFields();
}

void CFields::ReleaseFields()
{
    for (CField* f : m_fields)
        f->Release();
    m_fields.clear();
}

HRESULT CFields::Create(CFields** out)
{
    ATL::CComObject<CFields>* p = nullptr;
    HRESULT hr = ATL::CComObject<CFields>::CreateInstance(&p);
    if (FAILED(hr))
        return hr;
    p->AddRef();
    *out = p;
    return S_OK;
}

HRESULT CFields::Bind(std::shared_ptr<RecordsetState> state)
{
    ReleaseFields();
    m_state = std::move(state);
    if (!m_state)
        return S_OK;
    const size_t n = m_state->rows->ColumnCount();
    m_fields.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        ATL::CComObject<CField>* f = nullptr;
        HRESULT hr = ATL::CComObject<CField>::CreateInstance(&f);
        if (FAILED(hr)) {
            ReleaseFields();
            return hr;
        }
        f->AddRef();
        f->Bind(m_state, i);
        m_fields.push_back(f);
    }
    return S_OK;
}

HRESULT CFields::Rebind(std::shared_ptr<RecordsetState> state)
{
    if (!state || m_fields.size() != state->rows->ColumnCount())
        return Bind(std::move(state));
    m_state = std::move(state);
    for (size_t i = 0; i < m_fields.size(); ++i)
        m_fields[i]->Bind(m_state, i);
    return S_OK;
}

HRESULT CFields::get_Count(LONG* c)
{
    return OutValue(c, m_state && (m_state->open || m_state->defining) ? static_cast<LONG>(m_fields.size()) : 0);
}

HRESULT CFields::raw__NewEnum(IUnknown** ppvObject)
{
    std::vector<IDispatch*> items;
    if (m_state && (m_state->open || m_state->defining))
        for (CField* f : m_fields)
            items.push_back(static_cast<Field*>(f));
    return MakeEnum(items, ppvObject);
}

HRESULT CFields::get_Item(VARIANT Index, Field** ppvObject)
{
    if (!ppvObject)
        return E_POINTER;
    *ppvObject = nullptr;
    if (!m_state || !(m_state->open || m_state->defining))
        return AdoError(adErrItemNotFound, kFieldsSource, __uuidof(Fields));
    long found = -1;
    // The common case first: a name in a BSTR.
    if (Index.vt == VT_BSTR) {
        found = m_state->rows->FindColumn(Index.bstrVal ? Index.bstrVal : L"",
                                         Index.bstrVal ? SysStringLen(Index.bstrVal) : 0);
    } else {
        CollectionIndex ix;
        if (ParseIndex(Index, ix)) {
            if (ix.byName)
                found = m_state->rows->FindColumn(ix.name.c_str(), ix.name.size());
            else if (ix.position >= 0 && ix.position < static_cast<LONG>(m_fields.size()))
                found = ix.position;
        }
    }
    if (found < 0)
        return AdoError(adErrItemNotFound, kFieldsSource, __uuidof(Fields));
    CField* f = m_fields[static_cast<size_t>(found)];
    f->AddRef();
    *ppvObject = f;
    return S_OK;
}

HRESULT CFields::raw_Append(BSTR Name, DataTypeEnum Type, ADO_LONGPTR DefinedSize, FieldAttributeEnum Attrib,
                            VARIANT FieldValue)
{
    if (m_state && m_state->open)
        return AdoError(adErrObjectOpen, kFieldsSource, __uuidof(Fields));
    (void)FieldValue;  // a value given with the field is for records, which a closed recordset has none of
    const UINT length = Name ? SysStringLen(Name) : 0;
    if (length == 0)
        return AdoError(adErrInvalidArgument, kFieldsSource, __uuidof(Fields));
    Column c;
    c.name.assign(Name, length);
    if (!DescribeAdoType(Type, DefinedSize, c.type))
        return AdoError(adErrInvalidArgument, kFieldsSource, __uuidof(Fields));
    c.sqlType = tsql::SqlType::Unknown;
    c.attributes = FabricatedAttributes(Attrib, c.type);
    c.fabricated = true;
    c.declaredAttributes = Attrib == adFldUnspecified ? 0 : Attrib;
    if (!m_state || !m_state->defining) {
        auto state = std::make_shared<RecordsetState>();
        state->open = false;
        state->defining = true;
        HRESULT hr = Bind(state);
        if (FAILED(hr))
            return hr;
    }
    if (m_state->rows->FindColumn(c.name.data(), c.name.size()) >= 0)
        return AdoError(adErrObjectInCollection, kFieldsSource, __uuidof(Fields));
    m_state->rows->AddColumn(std::move(c));
    ATL::CComObject<CField>* f = nullptr;
    HRESULT hr = ATL::CComObject<CField>::CreateInstance(&f);
    if (FAILED(hr))
        return hr;
    f->AddRef();
    f->Bind(m_state, m_fields.size());
    m_fields.push_back(f);
    return S_OK;
}

HRESULT CFields::raw_Delete(VARIANT Index)
{
    if (m_state && m_state->open)
        return AdoError(adErrObjectOpen, kFieldsSource, __uuidof(Fields));
    if (!m_state || !m_state->defining)
        return AdoError(adErrItemNotFound, kFieldsSource, __uuidof(Fields));
    // Rebuild the definition without the field.
    CollectionIndex ix;
    long found = -1;
    if (ParseIndex(Index, ix))
        found = ix.byName ? m_state->rows->FindColumn(ix.name.c_str(), ix.name.size())
                          : (ix.position >= 0 && ix.position < static_cast<LONG>(m_fields.size()) ? ix.position : -1);
    if (found < 0)
        return AdoError(adErrItemNotFound, kFieldsSource, __uuidof(Fields));
    auto state = std::make_shared<RecordsetState>();
    state->open = false;
    state->defining = true;
    for (size_t i = 0; i < m_state->rows->ColumnCount(); ++i)
        if (static_cast<long>(i) != found)
            state->rows->AddColumn(m_state->rows->ColumnAt(i));
    return Bind(state);
}

} // namespace tqx::ado
