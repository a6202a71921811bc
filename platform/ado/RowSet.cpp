// The rows of a recordset over the server's results (see RowSet.h).
#include "platform/ado/RowSet.h"

#include <libpq-fe.h>

#include "platform/base/CodePage.h"
#include "platform/base/PolishText.h"

#include <cwctype>

using namespace ADODB;

namespace tqx::ado {

RowSet::~RowSet()
{
    for (auto& row : m_rows) {
        if (row.current)
            for (VARIANT& v : *row.current)
                VariantClear(&v);
        if (row.original)
            for (VARIANT& v : *row.original)
                VariantClear(&v);
        if (row.underlying)
            for (VARIANT& v : *row.underlying)
                VariantClear(&v);
    }
    for (PGresult* r : m_results)
        PQclear(r);
}

void RowSet::SetColumns(const std::vector<tsql::ColumnInfo>& info, const PGresult* result, bool updatable)
{
    m_columns.clear();
    const int n = result ? PQnfields(result) : static_cast<int>(info.size());
    m_columns.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        Column c;
        const tsql::ColumnInfo* ci = static_cast<size_t>(i) < info.size() ? &info[static_cast<size_t>(i)] : nullptr;
        c.pgOid = result ? PQftype(result, i) : 0;
        int32_t size = 0;
        uint8_t precision = 0, scale = 0;
        if (ci && ci->type != tsql::SqlType::Unknown) {
            c.sqlType = ci->type;
            size = ci->size;
            precision = ci->precision;
            scale = ci->scale;
        } else if (result) {
            c.sqlType = SqlTypeFromPg(c.pgOid, PQfmod(result, i), size, precision, scale);
        }
        if (ci && !ci->name.empty())
            c.name = ci->name;
        else if (result)
            c.name = Utf8ToWide(PQfname(result, i));
        c.type = DescribeSqlType(c.sqlType, size, precision, scale);
        c.roundToScale = c.type.vt == VT_DECIMAL;
        bool nullable = ci ? ci->nullable : true;
        LONG attrs = 0;
        if (c.type.fixed)
            attrs |= adFldFixed;
        if (c.type.isLong)
            attrs |= adFldLong;
        if (nullable)
            attrs |= adFldIsNullable | adFldMayBeNull;
        if (ci && ci->key)
            attrs |= adFldKeyColumn;
        if (updatable && ci && !ci->baseColumn.empty() && !ci->identity)
            attrs |= adFldUpdatable;
        else if (!updatable)
            attrs |= adFldUnknownUpdatable;
        c.attributes = attrs;
        if (ci) {
            c.baseTable = ci->baseTable;
            c.baseColumn = ci->baseColumn;
            c.identity = ci->identity;
        }
        m_columns.push_back(std::move(c));
    }
}

void RowSet::AddResult(PGresult* result, size_t limit)
{
    if (!result)
        return;
    const uint32_t index = static_cast<uint32_t>(m_results.size());
    m_results.push_back(result);
    int n = PQntuples(result);
    if (limit > 0 && m_rows.size() + static_cast<size_t>(n) > limit)
        n = static_cast<int>(limit > m_rows.size() ? limit - m_rows.size() : 0);
    m_rows.reserve(m_rows.size() + static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        Row r;
        r.id = static_cast<uint32_t>(m_rows.size() + 1);
        r.result = index;
        r.index = static_cast<uint32_t>(i);
        r.status = adRecUnmodified;
        m_rows.push_back(std::move(r));
    }
}

int RowSet::FindColumn(const wchar_t* name, size_t length) const
{
    for (size_t i = 0; i < m_columns.size(); ++i) {
        const std::wstring& c = m_columns[i].name;
        if (c.size() != length)
            continue;
        size_t k = 0;
        while (k < length) {
            wchar_t a = c[k], b = name[k];
            if (a != b) {
                // ASCII letters fold cheaply; anything else (Polish letters
                // included) whatever the process locale is.
                if (a < 0x80 && b < 0x80) {
                    if ((a | 0x20) != (b | 0x20) || (a | 0x20) < L'a' || (a | 0x20) > L'z')
                        break;
                } else if (ToLowerChar(a) != ToLowerChar(b)) {
                    break;
                }
            }
            ++k;
        }
        if (k == length)
            return static_cast<int>(i);
    }
    return -1;
}

long RowSet::FindRow(uint32_t id) const
{
    // Rows keep their order of arrival, so the id is the position unless rows were removed.
    if (id >= 1 && id <= m_rows.size() && m_rows[id - 1].id == id)
        return static_cast<long>(id - 1);
    for (size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].id == id)
            return static_cast<long>(i);
    return -1;
}

HRESULT RowSet::OriginalValue(size_t row, size_t column, VARIANT* out) const
{
    const Row& r = m_rows[row];
    if (r.result == kLocal) {
        if (r.original)
            return VariantCopy(out, &(*r.original)[column]);
        out->vt = VT_NULL;
        return S_OK;
    }
    const PGresult* res = m_results[r.result];
    const int ri = static_cast<int>(r.index), ci = static_cast<int>(column);
    if (PQgetisnull(res, ri, ci)) {
        out->vt = VT_NULL;
        return S_OK;
    }
    const Column& c = m_columns[column];
    HRESULT hr = TextToVariant(std::string_view(PQgetvalue(res, ri, ci), static_cast<size_t>(PQgetlength(res, ri, ci))),
                               c.type.vt, c.pgOid, out);
    // A value the parser does not take is shown as its text rather than failing the read.
    return hr == DISP_E_TYPEMISMATCH ? S_OK : hr;
}

HRESULT RowSet::Value(size_t row, size_t column, VARIANT* out) const
{
    const Row& r = m_rows[row];
    if (r.current)
        return VariantCopy(out, &(*r.current)[column]);
    return OriginalValue(row, column, out);
}

bool RowSet::IsNull(size_t row, size_t column) const
{
    const Row& r = m_rows[row];
    auto empty = [](const VARIANT& v) { return v.vt == VT_NULL || v.vt == VT_EMPTY; };
    if (r.current)
        return empty((*r.current)[column]);
    if (r.result == kLocal)
        return !r.original || empty((*r.original)[column]);
    return PQgetisnull(m_results[r.result], static_cast<int>(r.index), static_cast<int>(column)) != 0;
}

LONG RowSet::ActualSize(size_t row, size_t column) const
{
    const Column& c = m_columns[column];
    if (IsNull(row, column))
        return 0;
    if (c.type.fixed && c.type.vt != VT_BSTR)
        return c.type.definedSize;
    VARIANT v;
    VariantInit(&v);
    Value(row, column, &v);
    LONG size = 0;
    if (v.vt == VT_BSTR) {
        size = static_cast<LONG>(SysStringLen(v.bstrVal));
        // Unicode columns count bytes, as SQL Server's provider reports them.
        if (c.type.adoType == adWChar || c.type.adoType == adVarWChar || c.type.adoType == adLongVarWChar)
            size *= 2;
    } else if (v.vt == (VT_ARRAY | VT_UI1) && v.parray) {
        LONG lo = 0, hi = -1;
        SafeArrayGetLBound(v.parray, 1, &lo);
        SafeArrayGetUBound(v.parray, 1, &hi);
        size = hi - lo + 1;
    }
    VariantClear(&v);
    return size;
}

size_t RowSet::AppendRow()
{
    Row r;
    r.id = static_cast<uint32_t>(m_rows.size() + 1);
    r.result = kLocal;
    r.status = adRecNew;
    // Fields not given a value read Empty, as ADO's new records do.
    r.current = std::make_unique<std::vector<VARIANT>>(m_columns.size());
    for (VARIANT& v : *r.current)
        VariantInit(&v);
    m_rows.push_back(std::move(r));
    ++m_version;
    return m_rows.size() - 1;
}

void RowSet::NullUnset(size_t row)
{
    if (std::vector<VARIANT>* values = m_rows[row].current.get())
        for (VARIANT& v : *values)
            if (v.vt == VT_EMPTY)
                v.vt = VT_NULL;
}

HRESULT RowSet::SetValue(size_t row, size_t column, const VARIANT& value)
{
    const Column& c = m_columns[column];
    const VARIANT& in = (value.vt == (VT_BYREF | VT_VARIANT) && value.pvarVal) ? *value.pvarVal : value;
    VARIANT converted;
    VariantInit(&converted);
    if (in.vt == VT_NULL || in.vt == VT_EMPTY) {
        if (!(c.attributes & (adFldIsNullable | adFldMayBeNull)))
            return E_INVALIDARG;
        converted.vt = VT_NULL;
    } else if (c.type.vt == (VT_ARRAY | VT_UI1)) {
        if (in.vt != (VT_ARRAY | VT_UI1))
            return DISP_E_TYPEMISMATCH;
        HRESULT hr = VariantCopy(&converted, &in);
        if (FAILED(hr))
            return hr;
    } else {
        HRESULT hr = VariantChangeType(&converted, &in, 0, c.type.vt);
        if (FAILED(hr))
            return hr;
        // A decimal is held at its column's scale, as the provider stores it.
        if (converted.vt == VT_DECIMAL && c.roundToScale && c.type.scale <= 28) {
            DECIMAL rounded;
            if (SUCCEEDED(VarDecRound(&converted.decVal, c.type.scale, &rounded))) {
                converted.decVal = rounded;
                converted.vt = VT_DECIMAL;
                while (converted.decVal.scale < c.type.scale && converted.decVal.Hi32 == 0 &&
                       converted.decVal.Lo64 <= 0xFFFFFFFFFFFFFFFFull / 10) {
                    converted.decVal.Lo64 *= 10;
                    ++converted.decVal.scale;
                }
            }
        }
        if (converted.vt == VT_BSTR && !c.type.isLong && c.type.definedSize > 0 && c.type.adoType != adGUID &&
            SysStringLen(converted.bstrVal) > static_cast<UINT>(c.type.definedSize)) {
            VariantClear(&converted);
            return E_INVALIDARG;
        }
    }
    Row& r = m_rows[row];
    if (!r.current) {
        r.current = std::make_unique<std::vector<VARIANT>>(m_columns.size());
        for (size_t i = 0; i < m_columns.size(); ++i) {
            VariantInit(&(*r.current)[i]);
            OriginalValue(row, i, &(*r.current)[i]);
        }
    }
    VARIANT& slot = (*r.current)[column];
    VariantClear(&slot);
    slot = converted;  // takes over the converted value
    if (r.touched.size() < m_columns.size())
        r.touched.resize(m_columns.size(), false);
    r.touched[column] = true;
    return S_OK;
}

void RowSet::Commit(size_t row)
{
    Row& r = m_rows[row];
    if (!r.current)
        return;
    if (r.original)
        for (VARIANT& v : *r.original)
            VariantClear(&v);
    r.original = std::move(r.current);
    r.result = kLocal;
    r.touched.clear();
}

void RowSet::Revert(size_t row)
{
    Row& r = m_rows[row];
    if (!r.current)
        return;
    for (VARIANT& v : *r.current)
        VariantClear(&v);
    r.current.reset();
    r.touched.clear();
}

HRESULT RowSet::UnderlyingValue(size_t row, size_t column, VARIANT* out) const
{
    const Row& r = m_rows[row];
    if (r.underlying)
        return VariantCopy(out, &(*r.underlying)[column]);
    return OriginalValue(row, column, out);
}

namespace {
// A fresh vector of copies of the values.
std::unique_ptr<std::vector<VARIANT>> CopyValues(const std::vector<_variant_t>& values)
{
    auto out = std::make_unique<std::vector<VARIANT>>(values.size());
    for (size_t i = 0; i < values.size(); ++i) {
        VariantInit(&(*out)[i]);
        VariantCopy(&(*out)[i], &values[i]);
    }
    return out;
}
void ClearValues(std::unique_ptr<std::vector<VARIANT>>& values)
{
    if (!values)
        return;
    for (VARIANT& v : *values)
        VariantClear(&v);
    values.reset();
}
} // namespace

void RowSet::SetUnderlying(size_t row, const std::vector<_variant_t>& values)
{
    Row& r = m_rows[row];
    ClearValues(r.underlying);
    r.underlying = CopyValues(values);
}

void RowSet::AcceptValues(size_t row, const std::vector<_variant_t>& values)
{
    Row& r = m_rows[row];
    ClearValues(r.current);
    ClearValues(r.original);
    ClearValues(r.underlying);
    r.original = CopyValues(values);
    r.result = kLocal;
    r.touched.clear();
}

void RowSet::Remove(size_t row)
{
    m_rows[row].removed = true;
    ++m_version;
}

} // namespace tqx::ado
