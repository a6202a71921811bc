// Recordsets as persisted XML rowsets (see Persist.h).
#include "platform/ado/Persist.h"

#include <libxml/parser.h>
#include <libxml/xmlerror.h>
#include <libxml/globals.h>
#include <libxml/tree.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/base/CodePage.h"
#include "platform/base/Time.h"

using namespace ADODB;

namespace tqx::ado {

namespace {

const char kNsSchema[] = "uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882";
const char kNsType[] = "uuid:C2F41010-65B3-11d1-A29F-00AA00C14882";
const char kNsRowset[] = "urn:schemas-microsoft-com:rowset";
const char kNsRow[] = "#RowsetSchema";

// How each field type is written: its dt:type and, where the dt:type alone
// does not tell it, its rs:dbtype. The first entry of a dt:type without a
// dbtype is what that dt:type reads back as.
struct TypeName {
    DataTypeEnum type;
    const char* dt;
    const char* dbtype;
};
const TypeName kTypes[] = {
    {adInteger, "int", nullptr},
    {adSmallInt, "i2", nullptr},
    {adTinyInt, "i1", nullptr},
    {adUnsignedTinyInt, "ui1", nullptr},
    {adUnsignedSmallInt, "ui2", nullptr},
    {adUnsignedInt, "ui4", nullptr},
    {adBigInt, "i8", nullptr},
    {adUnsignedBigInt, "ui8", nullptr},
    {adDouble, "float", nullptr},
    {adSingle, "r4", nullptr},
    {adNumeric, "number", "numeric"},
    {adCurrency, "number", "currency"},
    {adDecimal, "number", "decimal"},
    {adVarNumeric, "number", "varnumeric"},
    {adBoolean, "boolean", nullptr},
    {adDBTimeStamp, "dateTime", "timestamp"},
    {adDate, "dateTime", "variantdate"},
    {adDBDate, "date", nullptr},
    {adDBTime, "time", nullptr},
    {adGUID, "uuid", nullptr},
    {adVarWChar, "string", nullptr},
    {adWChar, "string", nullptr},
    {adLongVarWChar, "string", nullptr},
    {adVarChar, "string", "str"},
    {adChar, "string", "str"},
    {adLongVarChar, "string", "str"},
    {adBSTR, "string", "bstr"},
    {adVarBinary, "bin.hex", nullptr},
    {adBinary, "bin.hex", nullptr},
    {adLongVarBinary, "bin.hex", nullptr},
};

const TypeName* NameOf(DataTypeEnum type)
{
    for (const TypeName& t : kTypes)
        if (t.type == type)
            return &t;
    return nullptr;
}

// The field type a dt:type/rs:dbtype pair (with the fixed and long flags) stands for.
bool TypeOf(const std::string& dt, const std::string& dbtype, bool fixed, bool isLong, DataTypeEnum& out)
{
    if (dt == "string") {
        if (dbtype == "bstr")
            out = adBSTR;
        else if (dbtype == "str")
            out = isLong ? adLongVarChar : fixed ? adChar : adVarChar;
        else if (dbtype.empty() || dbtype == "wstr")
            out = isLong ? adLongVarWChar : fixed ? adWChar : adVarWChar;
        else
            return false;
        return true;
    }
    if (dt == "bin.hex") {
        out = isLong ? adLongVarBinary : fixed ? adBinary : adVarBinary;
        return dbtype.empty() || dbtype == "bytes";
    }
    if (dt == "number" && dbtype.empty()) {
        out = adNumeric;
        return true;
    }
    if (dt == "dateTime" && dbtype.empty()) {
        out = adDBTimeStamp;
        return true;
    }
    for (const TypeName& t : kTypes)
        if (dt == t.dt && dbtype == (t.dbtype ? t.dbtype : "")) {
            out = t.type;
            return true;
        }
    // A dbtype we do not distinguish (e.g. "int" spelled out) reads as the dt:type's own.
    for (const TypeName& t : kTypes)
        if (dt == t.dt && !t.dbtype) {
            out = t.type;
            return true;
        }
    return false;
}

void AppendEscaped(std::string& out, std::string_view text)
{
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '\'': out += "&apos;"; break;
        case '"': out += "&quot;"; break;
        case '\t': out += "&#9;"; break;
        case '\n': out += "&#10;"; break;
        case '\r': out += "&#13;"; break;
        default:
            // Other control characters cannot appear in XML 1.0 at all.
            if (static_cast<unsigned char>(c) < 0x20)
                out += ' ';
            else
                out += c;
        }
    }
}

// A column name usable as an XML attribute name as it is.
bool IsPlainName(const std::string& name)
{
    if (name.empty() || (name[0] >= '0' && name[0] <= '9') || name[0] == '-' || name[0] == '.')
        return false;
    if (name.size() >= 3 && (name[0] | 0x20) == 'x' && (name[1] | 0x20) == 'm' && (name[2] | 0x20) == 'l')
        return false;
    for (unsigned char c : name)
        if (!(c >= 0x80 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '_' || c == '-' || c == '.'))
            return false;
    return true;
}

template <class T>
std::string Number(T v)
{
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

bool FormatDate(DATE d, DataTypeEnum type, std::string& out)
{
    SYSTEMTIME st{};
    if (!VariantTimeToSystemTime(d, &st))
        return false;
    char buf[40];
    if (type == adDBDate)
        std::snprintf(buf, sizeof buf, "%04u-%02u-%02u", st.wYear, st.wMonth, st.wDay);
    else if (type == adDBTime)
        std::snprintf(buf, sizeof buf, "%02u:%02u:%02u", st.wHour, st.wMinute, st.wSecond);
    else
        std::snprintf(buf, sizeof buf, "%04u-%02u-%02uT%02u:%02u:%02u", st.wYear, st.wMonth, st.wDay, st.wHour,
                      st.wMinute, st.wSecond);
    out = buf;
    return true;
}

// The text of a value as the format writes it; false for NULL.
bool FormatValue(const VARIANT& v, DataTypeEnum type, std::string& out)
{
    out.clear();
    switch (v.vt) {
    case VT_EMPTY:
    case VT_NULL: return false;
    case VT_I1: out = Number(static_cast<int>(v.cVal)); return true;
    case VT_UI1: out = Number(static_cast<unsigned>(v.bVal)); return true;
    case VT_I2: out = Number(v.iVal); return true;
    case VT_UI2: out = Number(v.uiVal); return true;
    case VT_I4: out = Number(v.lVal); return true;
    case VT_UI4: out = Number(v.ulVal); return true;
    case VT_INT: out = Number(v.intVal); return true;
    case VT_UINT: out = Number(v.uintVal); return true;
    case VT_I8: out = Number(v.llVal); return true;
    case VT_UI8: out = Number(v.ullVal); return true;
    case VT_R4: out = Number(v.fltVal); return true;
    case VT_R8: out = Number(v.dblVal); return true;
    case VT_BOOL: out = v.boolVal ? "True" : "False"; return true;
    case VT_CY: {
        const int64_t units = v.cyVal.int64;
        const uint64_t a = units < 0 ? 0 - static_cast<uint64_t>(units) : static_cast<uint64_t>(units);
        out = (units < 0 ? "-" : "") + Number(a / 10000);
        if (uint64_t frac = a % 10000) {
            char buf[8];
            std::snprintf(buf, sizeof buf, ".%04u", static_cast<unsigned>(frac));
            std::string f = buf;
            while (f.back() == '0')
                f.pop_back();
            out += f;
        }
        return true;
    }
    case VT_DECIMAL: out = WideToUtf8(DecimalToText(v.decVal)); return true;
    case VT_DATE: return FormatDate(v.date, type, out) || (out = Number(v.date), true);
    case VT_BSTR: out = WideToUtf8(std::wstring_view(v.bstrVal ? v.bstrVal : L"", SysStringLen(v.bstrVal))); return true;
    case VT_ARRAY | VT_UI1: {
        static const char hex[] = "0123456789abcdef";
        SAFEARRAY* sa = v.parray;
        if (!sa)
            return true;
        LONG lo = 0, hi = -1;
        SafeArrayGetLBound(sa, 1, &lo);
        SafeArrayGetUBound(sa, 1, &hi);
        for (LONG i = lo; i <= hi; ++i) {
            BYTE b = 0;
            SafeArrayGetElement(sa, &i, &b);
            out += hex[b >> 4];
            out += hex[b & 15];
        }
        return true;
    }
    default: {
        VARIANT t;
        VariantInit(&t);
        if (FAILED(VariantChangeType(&t, &v, 0, VT_BSTR)))
            return false;
        out = WideToUtf8(std::wstring_view(t.bstrVal ? t.bstrVal : L"", SysStringLen(t.bstrVal)));
        VariantClear(&t);
        return true;
    }
    }
}

// Which values of a row a z:row element carries: the current ones, the
// original ones, or (the second half of an update) only those that changed.
enum class RowPart { Current, Original, Changes };

// One z:row: a NULL is an attribute left out; in the changed half of an
// update a value that did not change is left out and the columns that
// became NULL are named in rs:forcenull.
HRESULT AppendRow(std::string& out, const char* indent, const RowSet& rows, size_t row,
                  const std::vector<std::string>& attributes, RowPart part)
{
    out += indent;
    out += "<z:row";
    std::string text, before, forceNull;
    for (size_t i = 0; i < rows.ColumnCount(); ++i) {
        const DataTypeEnum type = rows.ColumnAt(i).type.adoType;
        VARIANT v;
        VariantInit(&v);
        HRESULT hr = part == RowPart::Original ? rows.OriginalValue(row, i, &v) : rows.Value(row, i, &v);
        if (FAILED(hr))
            return hr;
        const bool present = FormatValue(v, type, text);
        VariantClear(&v);
        if (part == RowPart::Changes) {
            if (FAILED(hr = rows.OriginalValue(row, i, &v)))
                return hr;
            const bool was = FormatValue(v, type, before);
            VariantClear(&v);
            if (present == was && text == before)
                continue;
            if (!present) {
                if (!forceNull.empty())
                    forceNull += ' ';
                forceNull += attributes[i];
                continue;
            }
        }
        if (!present)
            continue;
        out += " " + attributes[i] + "='";
        AppendEscaped(out, text);
        out += "'";
    }
    if (!forceNull.empty()) {
        out += " rs:forcenull='";
        AppendEscaped(out, forceNull);
        out += "'";
    }
    out += "/>\n";
    return S_OK;
}

// ---------------------------------------------------------------------------
// Reading

struct DocFree {
    void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
};

void SilentGeneric(void*, const char*, ...) {}
void SilentStructured(void*, xmlErrorPtr) {}

// libxml2 reports some errors (bad encodings) through its per-thread
// handlers whatever the parser options say: quiet while a rowset is read,
// and the handlers the thread had afterwards.
class QuietParser {
public:
    QuietParser()
        : m_generic(xmlGenericError), m_genericContext(xmlGenericErrorContext), m_structured(xmlStructuredError),
          m_structuredContext(xmlStructuredErrorContext)
    {
        xmlSetGenericErrorFunc(nullptr, SilentGeneric);
        xmlSetStructuredErrorFunc(nullptr, SilentStructured);
    }
    ~QuietParser()
    {
        xmlSetGenericErrorFunc(m_genericContext, m_generic);
        xmlSetStructuredErrorFunc(m_structuredContext, m_structured);
    }
    QuietParser(const QuietParser&) = delete;
    QuietParser& operator=(const QuietParser&) = delete;

private:
    xmlGenericErrorFunc m_generic;
    void* m_genericContext;
    xmlStructuredErrorFunc m_structured;
    void* m_structuredContext;
};

bool Is(const xmlNode* n, const char* ns, const char* name)
{
    return n && n->type == XML_ELEMENT_NODE && n->ns && n->ns->href &&
           std::strcmp(reinterpret_cast<const char*>(n->ns->href), ns) == 0 &&
           std::strcmp(reinterpret_cast<const char*>(n->name), name) == 0;
}

const xmlNode* Child(const xmlNode* parent, const char* ns, const char* name)
{
    for (const xmlNode* c = parent->children; c; c = c->next)
        if (Is(c, ns, name))
            return c;
    return nullptr;
}

// An attribute in a namespace (or, for ns null, without one); false when absent.
bool Attr(const xmlNode* n, const char* ns, const char* name, std::string& out)
{
    xmlChar* v = ns ? xmlGetNsProp(n, BAD_CAST name, BAD_CAST ns) : xmlGetNoNsProp(n, BAD_CAST name);
    if (!v)
        return false;
    out = reinterpret_cast<const char*>(v);
    xmlFree(v);
    return true;
}

bool Flag(const xmlNode* n, const char* ns, const char* name)
{
    std::string v;
    return Attr(n, ns, name, v) && (v == "true" || v == "True" || v == "1");
}

bool ParseCount(const std::string& text, long long& out)
{
    auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

struct ReadColumn {
    std::string attribute;  // the name of the attribute holding its values
    DataTypeEnum type = adVarWChar;
    std::string dt;
};

// The text of a value into a VARIANT of the column's kind; false when it is not one.
bool ReadValue(const std::string& text, const ReadColumn& col, VARTYPE vt, VARIANT* out)
{
    VariantInit(out);
    if (vt == (VT_ARRAY | VT_UI1))
        return SUCCEEDED(HexToVariant(text, out));
    if (vt == VT_BSTR) {
        out->vt = VT_BSTR;
        out->bstrVal = Utf8ToBstr(text);
        return out->bstrVal != nullptr;
    }
    std::string t = text;
    if (vt == VT_DATE) {
        if (col.type == adDBTime || (t.size() >= 3 && t[2] == ':'))
            t = "1899-12-30 " + t;
        for (char& c : t)
            if (c == 'T')
                c = ' ';
    } else if (vt == VT_BOOL) {
        for (char& c : t)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c + 32);
    }
    switch (vt) {
    case VT_I4: case VT_I2: case VT_UI1: case VT_I8: case VT_BOOL: case VT_R8: case VT_R4: case VT_CY:
    case VT_DECIMAL: case VT_DATE: {
        HRESULT hr = TextToVariant(t, vt, 0, out);
        bool ok = SUCCEEDED(hr) && out->vt == vt;
        // Only what can be written back: finite numbers, dates of the OLE range.
        if (ok && vt == VT_R8)
            ok = std::isfinite(out->dblVal);
        else if (ok && vt == VT_R4)
            ok = std::isfinite(out->fltVal);
        else if (ok && vt == VT_DATE) {
            SYSTEMTIME st{};
            ok = VariantTimeToSystemTime(out->date, &st) != 0;
        }
        if (!ok)
            VariantClear(out);
        return ok;
    }
    default: {
        // The remaining integer kinds: through a 64-bit value and the variant's own conversion.
        long long n = 0;
        if (!ParseCount(t, n))
            return false;
        VARIANT wide;
        VariantInit(&wide);
        wide.vt = VT_I8;
        wide.llVal = n;
        return SUCCEEDED(VariantChangeType(out, &wide, 0, vt));
    }
    }
}

bool ReadColumns(const xmlNode* rowType, RowSet& out, std::vector<ReadColumn>& cols, std::string& error)
{
    for (const xmlNode* a = rowType->children; a; a = a->next) {
        if (!Is(a, kNsSchema, "AttributeType"))
            continue;
        ReadColumn rc;
        if (!Attr(a, nullptr, "name", rc.attribute) || rc.attribute.empty()) {
            error = "a column without a name";
            return false;
        }
        std::string name = rc.attribute;
        Attr(a, kNsRowset, "name", name);
        const xmlNode* d = Child(a, kNsSchema, "datatype");
        const xmlNode* typed = d ? d : a;
        std::string dbtype, size, precision, scale;
        if (!Attr(typed, kNsType, "type", rc.dt) && !(d && Attr(a, kNsType, "type", rc.dt)))
            rc.dt = "string";
        Attr(typed, kNsRowset, "dbtype", dbtype);
        const bool fixed = Flag(typed, kNsRowset, "fixedlength");
        const bool isLong = Flag(typed, kNsRowset, "long");
        if (!TypeOf(rc.dt, dbtype, fixed, isLong, rc.type)) {
            error = "column " + name + ": unknown type " + rc.dt + (dbtype.empty() ? "" : "/" + dbtype);
            return false;
        }
        long long maxLength = 0;
        if (Attr(typed, kNsType, "maxLength", size) &&
            (!ParseCount(size, maxLength) || maxLength < 0 || maxLength > 2147483647)) {
            error = "column " + name + ": bad maxLength";
            return false;
        }
        Column c;
        c.name = Utf8ToWide(name);
        if (!DescribeAdoType(rc.type, static_cast<LONG>(maxLength), c.type)) {
            error = "column " + name + ": type not held by a client recordset";
            return false;
        }
        long long p = 0, s = 0;
        if (Attr(typed, kNsRowset, "precision", precision) && (!ParseCount(precision, p) || p < 0 || p > 255)) {
            error = "column " + name + ": bad precision";
            return false;
        }
        if (Attr(typed, kNsRowset, "scale", scale) && (!ParseCount(scale, s) || s < 0 || s > 255)) {
            error = "column " + name + ": bad scale";
            return false;
        }
        if (c.type.vt == VT_DECIMAL) {
            if (!precision.empty())
                c.type.precision = static_cast<BYTE>(p);
            if (!scale.empty()) {
                c.type.scale = static_cast<BYTE>(s);
                c.roundToScale = true;
            }
            if (c.type.scale != 255 && c.type.precision != 255 && c.type.scale > c.type.precision) {
                error = "column " + name + ": scale above precision";
                return false;
            }
        }
        LONG attributes = 0;
        if (Flag(a, kNsRowset, "nullable"))
            attributes |= adFldIsNullable | adFldMayBeNull;
        if (Flag(a, kNsRowset, "writeunknown") || Flag(a, kNsRowset, "write"))
            attributes |= adFldUpdatable;
        if (Flag(a, kNsRowset, "maybenull"))
            attributes |= adFldMayBeNull;
        if (Flag(a, kNsRowset, "keycolumn"))
            attributes |= adFldKeyColumn;
        // The server numbers it: never written, read back after an insert.
        c.identity = Flag(a, kNsRowset, "autoincrement");
        std::string base;
        if (Attr(a, kNsRowset, "basetable", base))
            c.baseTable = Utf8ToWide(base);
        if (Attr(a, kNsRowset, "basecolumn", base))
            c.baseColumn = Utf8ToWide(base);
        c.attributes = FabricatedAttributes(attributes ? attributes : adFldUnspecified, c.type);
        if (fixed)
            c.attributes |= adFldFixed;
        if (isLong)
            c.attributes |= adFldLong;
        for (const ReadColumn& other : cols)
            if (other.attribute == rc.attribute) {
                error = "column " + name + " given twice";
                return false;
            }
        out.AddColumn(std::move(c));
        cols.push_back(std::move(rc));
    }
    if (cols.empty()) {
        error = "no columns";
        return false;
    }
    return true;
}

// Every attribute of a z:row must name a column (attributes in a namespace,
// such as rs:forcenull, are the format's own).
bool CheckAttributes(const xmlNode* z, const std::vector<ReadColumn>& cols, std::string& error)
{
    for (const xmlAttr* a = z->properties; a; a = a->next) {
        if (a->ns)
            continue;
        bool known = false;
        for (const ReadColumn& c : cols)
            known = known || c.attribute == reinterpret_cast<const char*>(a->name);
        if (!known) {
            error = std::string("a value of no column: ") + reinterpret_cast<const char*>(a->name);
            return false;
        }
    }
    return true;
}

// Sets the values a z:row gives. For a whole row a missing value is NULL;
// for the changed half of an update it is a value left as it was, and the
// columns that became NULL are named in rs:forcenull.
bool ReadValues(const xmlNode* z, RowSet& out, size_t row, const std::vector<ReadColumn>& cols, bool changes,
                std::string& error)
{
    if (!CheckAttributes(z, cols, error))
        return false;
    std::vector<bool> forceNull(cols.size(), false);
    std::string names;
    if (Attr(z, kNsRowset, "forcenull", names)) {
        if (!changes) {
            error = "rs:forcenull outside an update";
            return false;
        }
        size_t at = 0;
        while (at < names.size()) {
            const size_t start = names.find_first_not_of(" \t\r\n", at);
            if (start == std::string::npos)
                break;
            size_t end = names.find_first_of(" \t\r\n", start);
            if (end == std::string::npos)
                end = names.size();
            const std::string name = names.substr(start, end - start);
            at = end;
            size_t i = 0;
            while (i < cols.size() && cols[i].attribute != name)
                ++i;
            if (i == cols.size()) {
                error = "rs:forcenull names no column: " + name.substr(0, 40);
                return false;
            }
            forceNull[i] = true;
        }
    }
    for (size_t i = 0; i < cols.size(); ++i) {
        std::string text;
        const bool given = Attr(z, nullptr, cols[i].attribute.c_str(), text);
        if (given && forceNull[i]) {
            error = "column " + cols[i].attribute + " both given and forced NULL";
            return false;
        }
        if (!given) {
            if (changes && !forceNull[i])
                continue;
            // A whole row keeps its NULL also in a column that takes none: a
            // fabricated row may leave such a column unset (as ADO lets it),
            // a server row may hold one from an outer join, and a saved
            // rowset must read back. An added row may still lack a value the
            // server will ask for.
            if (!changes)
                continue;
            // A change to NULL, though, is what Field.Value = Null would be.
            VARIANT null;
            VariantInit(&null);
            null.vt = VT_NULL;
            if (FAILED(out.SetValue(row, i, null))) {
                error = "NULL in column " + cols[i].attribute + ", which takes none";
                return false;
            }
            continue;
        }
        VARIANT v;
        if (!ReadValue(text, cols[i], out.ColumnAt(i).type.vt, &v)) {
            error = "column " + cols[i].attribute + ": not a " + cols[i].dt + ": " + text.substr(0, 40);
            return false;
        }
        HRESULT hr = out.SetValue(row, i, v);
        VariantClear(&v);
        if (FAILED(hr)) {
            error = "column " + cols[i].attribute + ": value does not fit: " + text.substr(0, 40);
            return false;
        }
    }
    return true;
}

// What a z:row stands for: a row as it is, one added or deleted and not yet
// written back.
enum class RowKind { Unchanged, Inserted, Deleted };

bool ReadRow(const xmlNode* z, RowSet& out, const std::vector<ReadColumn>& cols, RowKind kind, std::string& error,
             size_t* position = nullptr)
{
    if (!Is(z, kNsRow, "row")) {
        error = std::string("unexpected element in rs:data: ") + reinterpret_cast<const char*>(z->name);
        return false;
    }
    const size_t row = out.AppendRow();
    if (!ReadValues(z, out, row, cols, false, error))
        return false;
    out.NullUnset(row);  // a value the file leaves out is NULL
    if (kind != RowKind::Inserted) {
        // The values become the row's originals; an added row has none.
        out.Commit(row);
        out.SetStatus(row, adRecUnmodified);
    }
    if (kind == RowKind::Deleted)
        out.MarkDeleted(row);
    if (position)
        *position = row;
    return true;
}

// An rs:update: the whole original row in rs:original, then (optionally)
// a z:row with the values that changed.
bool ReadUpdate(const xmlNode* update, RowSet& out, const std::vector<ReadColumn>& cols, std::string& error)
{
    const xmlNode* original = nullptr;
    const xmlNode* changed = nullptr;
    for (const xmlNode* c = update->children; c; c = c->next) {
        if (c->type != XML_ELEMENT_NODE)
            continue;
        if (Is(c, kNsRowset, "original") && !original && !changed) {
            original = c;
        } else if (Is(c, kNsRow, "row") && original && !changed) {
            changed = c;
        } else {
            error = std::string("unexpected element in rs:update: ") + reinterpret_cast<const char*>(c->name);
            return false;
        }
    }
    const xmlNode* originalRow = nullptr;
    if (original)
        for (const xmlNode* c = original->children; c; c = c->next) {
            if (c->type != XML_ELEMENT_NODE)
                continue;
            if (originalRow || !Is(c, kNsRow, "row")) {
                error = "rs:original holds other than one row";
                return false;
            }
            originalRow = c;
        }
    if (!originalRow) {
        error = "an update without its original row";
        return false;
    }
    size_t row = 0;
    if (!ReadRow(originalRow, out, cols, RowKind::Unchanged, error, &row))
        return false;
    if (changed && !ReadValues(changed, out, row, cols, true, error))
        return false;
    out.SetStatus(row, adRecModified);
    return true;
}

} // namespace

HRESULT SaveRowsetXml(const RowSet& rows, const std::vector<uint32_t>& positions, std::string& out)
{
    out = "<xml xmlns:s='";
    out += kNsSchema;
    out += "'\n\txmlns:dt='";
    out += kNsType;
    out += "'\n\txmlns:rs='";
    out += kNsRowset;
    out += "'\n\txmlns:z='";
    out += kNsRow;
    out += "'>\n<s:Schema id='RowsetSchema'>\n\t<s:ElementType name='row' content='eltOnly' rs:updatable='true'>\n";
    std::vector<std::string> attributes;
    for (size_t i = 0; i < rows.ColumnCount(); ++i) {
        const Column& c = rows.ColumnAt(i);
        const std::string name = WideToUtf8(c.name);
        std::string attribute = IsPlainName(name) ? name : "c" + Number(i);
        for (size_t j = 0; j < attributes.size(); ++j)
            if (attributes[j] == attribute)
                attribute = "c" + Number(i);
        attributes.push_back(attribute);
        out += "\t\t<s:AttributeType name='";
        AppendEscaped(out, attribute);
        out += "'";
        if (attribute != name) {
            out += " rs:name='";
            AppendEscaped(out, name);
            out += "'";
        }
        out += " rs:number='" + Number(i + 1) + "'";
        if (c.attributes & (adFldIsNullable | adFldMayBeNull))
            out += " rs:nullable='true'";
        if (c.attributes & adFldMayBeNull)
            out += " rs:maybenull='true'";
        if (c.attributes & adFldUpdatable)
            out += " rs:writeunknown='true'";
        if (c.attributes & adFldKeyColumn)
            out += " rs:keycolumn='true'";
        // Where the column came from, for writing pending changes back.
        if (!c.baseTable.empty()) {
            out += " rs:basetable='";
            AppendEscaped(out, WideToUtf8(c.baseTable));
            out += "'";
        }
        if (!c.baseColumn.empty()) {
            out += " rs:basecolumn='";
            AppendEscaped(out, WideToUtf8(c.baseColumn));
            out += "'";
        }
        if (c.identity)
            out += " rs:autoincrement='true'";
        out += ">\n\t\t\t<s:datatype";
        const TypeName* t = NameOf(c.type.adoType);
        if (!t)
            return E_INVALIDARG;
        out += std::string(" dt:type='") + t->dt + "'";
        if (t->dbtype)
            out += std::string(" rs:dbtype='") + t->dbtype + "'";
        out += " dt:maxLength='" + Number(c.type.definedSize) + "'";
        if (c.type.vt == VT_DECIMAL) {
            if (c.type.scale != 255)
                out += " rs:scale='" + Number(static_cast<int>(c.type.scale)) + "'";
            if (c.type.precision != 255)
                out += " rs:precision='" + Number(static_cast<int>(c.type.precision)) + "'";
        } else if (c.type.precision != 255) {
            out += " rs:precision='" + Number(static_cast<int>(c.type.precision)) + "'";
        }
        if (c.type.fixed || (c.attributes & adFldFixed))
            out += " rs:fixedlength='true'";
        if (c.type.isLong || (c.attributes & adFldLong))
            out += " rs:long='true'";
        out += "/>\n\t\t</s:AttributeType>\n";
    }
    out += "\t\t<s:extends type='rs:rowbase'/>\n\t</s:ElementType>\n</s:Schema>\n<rs:data>\n";
    // Rows as they are, then the pending changes of a batch as ADO writes
    // them: each updated row with its original, the added rows together,
    // the deleted rows (with their original values) together.
    std::vector<uint32_t> inserted, deleted;
    HRESULT hr = S_OK;
    for (uint32_t row : positions) {
        if (row >= rows.RowCount() || rows.RowAt(row).removed)
            continue;
        const uint32_t status = rows.RowAt(row).status;
        if (status & adRecDeleted) {
            deleted.push_back(row);
        } else if (status & adRecNew) {
            inserted.push_back(row);
        } else if (status & adRecModified) {
            out += "\t<rs:update>\n\t\t<rs:original>\n";
            if (FAILED(hr = AppendRow(out, "\t\t\t", rows, row, attributes, RowPart::Original)))
                return hr;
            out += "\t\t</rs:original>\n";
            if (FAILED(hr = AppendRow(out, "\t\t", rows, row, attributes, RowPart::Changes)))
                return hr;
            out += "\t</rs:update>\n";
        } else if (FAILED(hr = AppendRow(out, "\t", rows, row, attributes, RowPart::Current))) {
            return hr;
        }
    }
    if (!inserted.empty()) {
        out += "\t<rs:insert>\n";
        for (uint32_t row : inserted)
            if (FAILED(hr = AppendRow(out, "\t\t", rows, row, attributes, RowPart::Current)))
                return hr;
        out += "\t</rs:insert>\n";
    }
    if (!deleted.empty()) {
        out += "\t<rs:delete>\n";
        for (uint32_t row : deleted)
            if (FAILED(hr = AppendRow(out, "\t\t", rows, row, attributes, RowPart::Original)))
                return hr;
        out += "\t</rs:delete>\n";
    }
    out += "</rs:data>\n</xml>\n";
    return S_OK;
}

bool LoadRowsetXml(std::string_view xml, RowSet& out, std::string& error)
{
    if (xml.size() > static_cast<size_t>(INT32_MAX)) {
        error = "too large";
        return false;
    }
    QuietParser quiet;
    std::unique_ptr<xmlDoc, DocFree> doc(xmlReadMemory(xml.data(), static_cast<int>(xml.size()), "rowset.xml",
                                                       nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR |
                                                                    XML_PARSE_NOWARNING));
    if (!doc) {
        error = "not well-formed XML";
        return false;
    }
    const xmlNode* root = xmlDocGetRootElement(doc.get());
    if (!root) {
        error = "no root element";
        return false;
    }
    const xmlNode* schema = Child(root, kNsSchema, "Schema");
    const xmlNode* rowType = nullptr;
    if (schema)
        for (const xmlNode* e = schema->children; e && !rowType; e = e->next) {
            std::string name;
            if (Is(e, kNsSchema, "ElementType") && Attr(e, nullptr, "name", name) && name == "row")
                rowType = e;
        }
    if (!rowType) {
        error = "no rowset schema";
        return false;
    }
    std::vector<ReadColumn> cols;
    if (!ReadColumns(rowType, out, cols, error))
        return false;
    const xmlNode* data = Child(root, kNsRowset, "data");
    if (!data) {
        error = "no rs:data";
        return false;
    }
    // Rows as they are, and the pending changes of a batch: updated rows
    // with their originals, added rows, deleted rows.
    for (const xmlNode* z = data->children; z; z = z->next) {
        if (z->type != XML_ELEMENT_NODE)
            continue;
        bool ok = true;
        if (Is(z, kNsRowset, "update")) {
            ok = ReadUpdate(z, out, cols, error);
        } else if (Is(z, kNsRowset, "insert") || Is(z, kNsRowset, "delete")) {
            const RowKind kind = Is(z, kNsRowset, "insert") ? RowKind::Inserted : RowKind::Deleted;
            for (const xmlNode* r = z->children; r && ok; r = r->next)
                if (r->type == XML_ELEMENT_NODE)
                    ok = ReadRow(r, out, cols, kind, error);
        } else {
            ok = ReadRow(z, out, cols, RowKind::Unchanged, error);
        }
        if (!ok)
            return false;
    }
    return true;
}

} // namespace tqx::ado
