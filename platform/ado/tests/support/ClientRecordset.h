// Fabricated client recordsets for the tests of the client cursor engine:
// a structure from a table of fields, rows added through AddNew/Update, and
// the values of one field read along the current view.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/ado/Ado.h"

namespace adotest {

// The attributes of a field that takes NULL and may be changed.
constexpr LONG kNullable = adFldIsNullable | adFldMayBeNull | adFldUpdatable;

struct FieldDef {
    const wchar_t* name;
    DataTypeEnum type;
    LONG size;
    LONG attributes;
};

inline _RecordsetPtr Fabricate(std::initializer_list<FieldDef> fields, LockTypeEnum lock = adLockOptimistic)
{
    _RecordsetPtr rs;
    EXPECT_EQ(S_OK, rs.CreateInstance(__uuidof(Recordset)));
    rs->PutCursorLocation(adUseClient);
    for (const FieldDef& f : fields)
        rs->GetFields()->Append(f.name, f.type, f.size, static_cast<FieldAttributeEnum>(f.attributes));
    rs->Open(detail::Missing(), detail::Missing(), adOpenStatic, lock, adCmdUnspecified);
    return rs;
}

// Adds a record with the values in field order (VT_NULL for NULL).
inline void AddRow(const _RecordsetPtr& rs, std::initializer_list<_variant_t> values)
{
    rs->AddNew();
    LONG i = 0;
    for (const _variant_t& v : values)
        rs->GetFields()->GetItem(_variant_t(i++))->PutValue(v);
    rs->Update();
}

inline _variant_t Null()
{
    _variant_t v;
    v.vt = VT_NULL;
    return v;
}

inline LONG Id(const _RecordsetPtr& rs, const wchar_t* field = L"id")
{
    return static_cast<LONG>(rs->GetFields()->GetItem(field)->GetValue());
}

// The values of an integer field from the first record to EOF (the cursor ends at EOF).
inline std::vector<LONG> Ids(const _RecordsetPtr& rs, const wchar_t* field = L"id")
{
    std::vector<LONG> out;
    if (rs->GetRecordCount() == 0)
        return out;
    rs->MoveFirst();
    while (!rs->GetadoEOF()) {
        out.push_back(Id(rs, field));
        rs->MoveNext();
    }
    return out;
}

// The HRESULT a throwing call raised (S_OK when it did not throw).
template <class F>
HRESULT ErrorOf(F&& call)
{
    try {
        call();
    } catch (const _com_error& e) {
        return e.Error();
    }
    return S_OK;
}

constexpr HRESULT AdoErr(ErrorValueEnum code)
{
    return static_cast<HRESULT>(0x800A0000u | static_cast<unsigned>(code));
}

} // namespace adotest

namespace adotest {
// A missing optional argument.
inline _variant_t detail_missing()
{
    return ADODB::detail::Missing();
}
} // namespace adotest

namespace adotest {
// Text of a value or a BSTR, for comparing and printing in assertions.
inline std::wstring W(const _bstr_t& b)
{
    const wchar_t* p = static_cast<const wchar_t*>(b);
    return p ? std::wstring(p, b.length()) : std::wstring();
}
inline std::wstring W(const _variant_t& v)
{
    return W(_bstr_t(v));
}
inline std::string N(const wchar_t* text)
{
    return static_cast<const char*>(_bstr_t(text));
}

// A byte array (VT_ARRAY | VT_UI1) holding the bytes, and the bytes of one
// ("<not bytes>" for any other value).
inline _variant_t Bytes(const std::string& bytes)
{
    SAFEARRAYBOUND bound{static_cast<ULONG>(bytes.size()), 0};
    SAFEARRAY* sa = SafeArrayCreate(VT_UI1, 1, &bound);
    if (!bytes.empty())
        memcpy(sa->pvData, bytes.data(), bytes.size());
    _variant_t v;
    v.vt = VT_ARRAY | VT_UI1;
    v.parray = sa;
    return v;
}
inline _variant_t Bytes(std::initializer_list<BYTE> bytes)
{
    return Bytes(std::string(bytes.begin(), bytes.end()));
}
inline std::string BytesOf(const _variant_t& v)
{
    if (v.vt != (VT_ARRAY | VT_UI1) || !v.parray)
        return "<not bytes>";
    LONG lo = 0, hi = -1;
    SafeArrayGetLBound(v.parray, 1, &lo);
    SafeArrayGetUBound(v.parray, 1, &hi);
    return std::string(static_cast<const char*>(v.parray->pvData), static_cast<size_t>(hi - lo + 1));
}
} // namespace adotest
