// T-SQL types, their precedence and arithmetic, and their PostgreSQL forms
// (see Types.h).

#include "platform/tsql/Types.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/base/CodePage.h"
#include "platform/base/OleText.h"
#include "platform/tsql/Ast.h"
#include "platform/tsql/Compat.h"
#include "platform/tsql/Lexer.h"

namespace tqx::tsql {

bool IsStringType(SqlType t)
{
    switch (t) {
    case SqlType::Char: case SqlType::VarChar: case SqlType::Text:
    case SqlType::NChar: case SqlType::NVarChar: case SqlType::NText:
        return true;
    default:
        return false;
    }
}

bool IsUnicodeType(SqlType t)
{
    return t == SqlType::NChar || t == SqlType::NVarChar || t == SqlType::NText;
}

bool IsIntegerType(SqlType t)
{
    return t == SqlType::Bit || t == SqlType::TinyInt || t == SqlType::SmallInt || t == SqlType::Int ||
           t == SqlType::BigInt;
}

bool IsExactNumericType(SqlType t)
{
    return IsIntegerType(t) || t == SqlType::SmallMoney || t == SqlType::Money || t == SqlType::Numeric;
}

bool IsNumericType(SqlType t)
{
    return IsExactNumericType(t) || t == SqlType::Real || t == SqlType::Float;
}

bool IsDateType(SqlType t)
{
    return t == SqlType::DateTime || t == SqlType::SmallDateTime || t == SqlType::Date;
}

bool IsBinaryType(SqlType t)
{
    return t == SqlType::Binary || t == SqlType::VarBinary || t == SqlType::Image;
}

int TypePrecedence(SqlType t)
{
    switch (t) {
    case SqlType::DateTime: return 30;
    case SqlType::SmallDateTime: return 29;
    case SqlType::Date: return 28;
    case SqlType::Float: return 27;
    case SqlType::Real: return 26;
    case SqlType::Numeric: return 25;
    case SqlType::Money: return 24;
    case SqlType::SmallMoney: return 23;
    case SqlType::BigInt: return 22;
    case SqlType::Int: return 21;
    case SqlType::SmallInt: return 20;
    case SqlType::TinyInt: return 19;
    case SqlType::Bit: return 18;
    case SqlType::NText: return 17;
    case SqlType::Text: return 16;
    case SqlType::Image: return 15;
    case SqlType::UniqueIdentifier: return 14;
    case SqlType::NVarChar: return 13;
    case SqlType::NChar: return 12;
    case SqlType::VarChar: return 11;
    case SqlType::Char: return 10;
    case SqlType::VarBinary: return 9;
    case SqlType::Binary: return 8;
    case SqlType::Unknown: return 0;
    }
    return 0;
}

namespace {

// Integers and money seen as numeric(p, s), for the numeric arithmetic rules.
void AsNumeric(const TypeInfo& t, int& p, int& s)
{
    switch (t.type) {
    case SqlType::Bit: p = 1; s = 0; break;
    case SqlType::TinyInt: p = 3; s = 0; break;
    case SqlType::SmallInt: p = 5; s = 0; break;
    case SqlType::Int: p = 10; s = 0; break;
    case SqlType::BigInt: p = 19; s = 0; break;
    case SqlType::SmallMoney: p = 10; s = 4; break;
    case SqlType::Money: p = 19; s = 4; break;
    case SqlType::Numeric: p = t.precision ? t.precision : 18; s = t.scale; break;
    default: p = 18; s = 0; break;
    }
}

TypeInfo Numeric(int p, int s)
{
    TypeInfo t;
    t.type = SqlType::Numeric;
    t.precision = static_cast<uint8_t>(std::clamp(p, 1, 38));
    t.scale = static_cast<uint8_t>(std::clamp(s, 0, static_cast<int>(t.precision)));
    return t;
}

// The type of a product or quotient of precision p and scale s beyond 38
// digits: the integral part is kept and the scale cut, to no less than 6
// digits unless it had fewer.
TypeInfo Multiplicative(int p, int s)
{
    if (p > 38) {
        int integral = p - s;
        s = integral < 32 ? std::min(s, 38 - integral) : std::min(s, 6);
        p = 38;
    }
    return Numeric(p, s);
}

TypeInfo Of(SqlType type, int32_t size = 0)
{
    TypeInfo t;
    t.type = type;
    t.size = size;
    return t;
}

} // namespace

TypeInfo ArithmeticResult(const TypeInfo& a, const TypeInfo& b, wchar_t op)
{
    if (a.type == SqlType::Unknown)
        return b.type == SqlType::Unknown ? Of(SqlType::Int) : b;
    if (b.type == SqlType::Unknown)
        return a;
    // String + string: concatenation, up to 8,000 bytes (4,000 characters for Unicode).
    if (op == L'+' && IsStringType(a.type) && IsStringType(b.type)) {
        bool unicode = IsUnicodeType(a.type) || IsUnicodeType(b.type);
        int32_t size = (a.size < 0 || b.size < 0) ? -1 : a.size + b.size;
        int32_t cap = unicode ? 4000 : 8000;
        if (size > cap)
            size = cap;
        return Of(unicode ? SqlType::NVarChar : SqlType::VarChar, size);
    }
    const TypeInfo& hi = TypePrecedence(a.type) >= TypePrecedence(b.type) ? a : b;
    if (IsDateType(hi.type))
        return Of(hi.type == SqlType::Date ? SqlType::Date : hi.type);
    if (hi.type == SqlType::Float || hi.type == SqlType::Real || IsStringType(hi.type))
        return IsStringType(hi.type) ? Of(SqlType::Int) : Of(SqlType::Float);
    if (hi.type == SqlType::Money || hi.type == SqlType::SmallMoney)
        return Of(SqlType::Money);
    if (IsIntegerType(hi.type)) {
        // bit arithmetic gives int; otherwise the stronger integer type.
        if (hi.type == SqlType::Bit || hi.type == SqlType::TinyInt || hi.type == SqlType::SmallInt)
            return Of(a.type == b.type && a.type != SqlType::Bit ? a.type : SqlType::Int);
        return Of(hi.type);
    }
    // numeric with numeric (or an integer, or money)
    int p1, s1, p2, s2;
    AsNumeric(a, p1, s1);
    AsNumeric(b, p2, s2);
    switch (op) {
    case L'*':
        return Multiplicative(p1 + p2 + 1, s1 + s2);
    case L'/': {
        int s = std::max(6, s1 + p2 + 1);
        return Multiplicative(p1 - s1 + s2 + s, s);
    }
    case L'%': {
        int s = std::max(s1, s2);
        return Numeric(std::min(p1 - s1, p2 - s2) + s, s);
    }
    default: {
        // + and -: the integral part and a carry; beyond 38 digits the scale
        // gives way to the integral part.
        int integral = std::max(p1 - s1, p2 - s2);
        int s = std::max(s1, s2);
        int p = integral + s + 1;
        if (p > 38)
            s = std::max(0, std::min(s, 38 - integral));
        return Numeric(p, s);
    }
    }
}

TypeInfo CommonType(const TypeInfo& a, const TypeInfo& b)
{
    if (a.type == SqlType::Unknown)
        return b;
    if (b.type == SqlType::Unknown)
        return a;
    if (IsStringType(a.type) && IsStringType(b.type)) {
        TypeInfo t = TypePrecedence(a.type) >= TypePrecedence(b.type) ? a : b;
        t.size = (a.size < 0 || b.size < 0) ? -1 : std::max(a.size, b.size);
        return t;
    }
    if (a.type == SqlType::Numeric && b.type == SqlType::Numeric) {
        int integral = std::max(a.precision - a.scale, b.precision - b.scale);
        int s = std::max(a.scale, b.scale);
        if (integral + s > 38)
            s = std::max(0, 38 - integral);
        return Numeric(integral + s, s);
    }
    return TypePrecedence(a.type) >= TypePrecedence(b.type) ? a : b;
}

bool ResolveTypeName(const TypeName& name, TypeInfo& info)
{
    struct Entry {
        const wchar_t* name;
        SqlType type;
        int32_t size;
        uint8_t precision, scale;
    };
    static const Entry kTypes[] = {
        {L"bit", SqlType::Bit, 0, 0, 0},
        {L"tinyint", SqlType::TinyInt, 0, 0, 0},
        {L"smallint", SqlType::SmallInt, 0, 0, 0},
        {L"int", SqlType::Int, 0, 0, 0},
        {L"integer", SqlType::Int, 0, 0, 0},
        {L"bigint", SqlType::BigInt, 0, 0, 0},
        {L"real", SqlType::Real, 0, 0, 0},
        {L"float", SqlType::Float, 0, 0, 0},
        {L"double precision", SqlType::Float, 0, 0, 0},
        {L"smallmoney", SqlType::SmallMoney, 0, 10, 4},
        {L"money", SqlType::Money, 0, 19, 4},
        {L"numeric", SqlType::Numeric, 0, 18, 0},
        {L"decimal", SqlType::Numeric, 0, 18, 0},
        {L"dec", SqlType::Numeric, 0, 18, 0},
        {L"smalldatetime", SqlType::SmallDateTime, 0, 0, 0},
        {L"datetime", SqlType::DateTime, 0, 0, 0},
        {L"datetime2", SqlType::DateTime, 0, 0, 0},
        {L"date", SqlType::Date, 0, 0, 0},
        {L"char", SqlType::Char, 1, 0, 0},
        {L"character", SqlType::Char, 1, 0, 0},
        {L"varchar", SqlType::VarChar, 1, 0, 0},
        {L"char varying", SqlType::VarChar, 1, 0, 0},
        {L"text", SqlType::Text, -1, 0, 0},
        {L"nchar", SqlType::NChar, 1, 0, 0},
        {L"nvarchar", SqlType::NVarChar, 1, 0, 0},
        {L"national char", SqlType::NChar, 1, 0, 0},
        {L"national character", SqlType::NChar, 1, 0, 0},
        {L"ntext", SqlType::NText, -1, 0, 0},
        {L"sysname", SqlType::NVarChar, 128, 0, 0},
        {L"binary", SqlType::Binary, 1, 0, 0},
        {L"varbinary", SqlType::VarBinary, 1, 0, 0},
        {L"image", SqlType::Image, -1, 0, 0},
        {L"uniqueidentifier", SqlType::UniqueIdentifier, 16, 0, 0},
        // The company's alias types.
        {L"TWaluta", SqlType::VarChar, 3, 0, 0},
        {L"TKonto", SqlType::VarChar, 50, 0, 0},
        {L"TTytulem", SqlType::VarChar, 255, 0, 0},
        {L"TNrDok", SqlType::VarChar, 30, 0, 0},
        {L"TNazwa", SqlType::VarChar, 50, 0, 0},
    };
    std::wstring_view n = name.name;
    // [dbo].[TWaluta] keeps only the last part in the parser; a leading "dbo." never reaches here.
    for (const Entry& e : kTypes) {
        if (!EqualNoCase(n, e.name))
            continue;
        info = TypeInfo{};
        info.type = e.type;
        info.size = e.size;
        info.precision = e.precision;
        info.scale = e.scale;
        if (e.type == SqlType::Numeric) {
            if (!name.args.empty())
                info.precision = static_cast<uint8_t>(std::clamp(name.args[0], 1, 38));
            if (name.args.size() > 1)
                info.scale = static_cast<uint8_t>(std::clamp(name.args[1], 0, static_cast<int>(info.precision)));
        } else if ((IsStringType(e.type) || IsBinaryType(e.type)) && !name.args.empty() && e.size > 0) {
            info.size = name.args[0];
        } else if (IsStringType(e.type) && name.args.empty() && e.size == 1 && (e.type == SqlType::VarChar || e.type == SqlType::NVarChar)) {
            info.size = 30; // varchar without a length in CAST and CONVERT
        } else if (e.type == SqlType::Float && !name.args.empty() && name.args[0] <= 24) {
            info.type = SqlType::Real;
        }
        return true;
    }
    return false;
}

bool ResolveDeclaredType(const TypeName& name, TypeInfo& info)
{
    if (!ResolveTypeName(name, info))
        return false;
    if (name.args.empty() && !EqualNoCase(name.name, L"sysname") &&
        (info.type == SqlType::Char || info.type == SqlType::VarChar || info.type == SqlType::NChar ||
         info.type == SqlType::NVarChar || info.type == SqlType::Binary || info.type == SqlType::VarBinary))
        info.size = 1;
    return true;
}

namespace {

std::string Sized(const char* base, int32_t size)
{
    if (size < 0)
        return "text";
    return std::string(base) + "(" + std::to_string(std::max(size, 1)) + ")";
}

} // namespace

std::string PgCastType(const TypeInfo& t)
{
    switch (t.type) {
    case SqlType::Bit: return "boolean";
    case SqlType::TinyInt: case SqlType::SmallInt: return "smallint";
    case SqlType::Int: return "integer";
    case SqlType::BigInt: return "bigint";
    case SqlType::Real: return "real";
    case SqlType::Float: return "double precision";
    case SqlType::SmallMoney: return "numeric(10,4)";
    case SqlType::Money: return "numeric(19,4)";
    case SqlType::Numeric:
        return "numeric(" + std::to_string(t.precision ? t.precision : 18) + "," + std::to_string(t.scale) + ")";
    case SqlType::SmallDateTime: return "timestamp(0)";
    case SqlType::DateTime: return "timestamp(3)";
    case SqlType::Date: return "date";
    case SqlType::Char: case SqlType::NChar: return Sized("character", t.size);
    case SqlType::VarChar: case SqlType::NVarChar: return Sized("varchar", t.size);
    case SqlType::Text: case SqlType::NText: return "text";
    case SqlType::Binary: case SqlType::VarBinary: case SqlType::Image: return "bytea";
    case SqlType::UniqueIdentifier: return "uuid";
    case SqlType::Unknown: return "text";
    }
    return "text";
}

std::string PgColumnType(const TypeInfo& t)
{
    std::string collate = std::string(" COLLATE ") + kPolishCollation;
    switch (t.type) {
    case SqlType::TinyInt: return "t_tinyint";
    case SqlType::SmallMoney: return "t_smallmoney";
    case SqlType::Money: return "t_money";
    case SqlType::SmallDateTime: return "t_smalldatetime";
    case SqlType::DateTime: return "t_datetime";
    case SqlType::Text: return "text" + collate;
    case SqlType::NText: return "t_ntext" + collate;
    case SqlType::Image: return "t_image";
    case SqlType::Char: case SqlType::NChar: case SqlType::VarChar: case SqlType::NVarChar:
        return PgCastType(t) + collate;
    default: return PgCastType(t);
    }
}

TypeInfo TypeFromPg(uint32_t oid, int32_t typmod, std::string_view domain)
{
    if (!domain.empty()) {
        if (domain == "t_money") return Of(SqlType::Money);
        if (domain == "t_smallmoney") return Of(SqlType::SmallMoney);
        if (domain == "t_tinyint") return Of(SqlType::TinyInt);
        if (domain == "t_datetime") return Of(SqlType::DateTime);
        if (domain == "t_smalldatetime") return Of(SqlType::SmallDateTime);
        if (domain == "t_ntext") return Of(SqlType::NText, -1);
        if (domain == "t_image") return Of(SqlType::Image, -1);
    }
    switch (oid) {
    case 16: return Of(SqlType::Bit);
    case 21: return Of(SqlType::SmallInt);
    case 23: case 26: return Of(SqlType::Int);
    case 20: return Of(SqlType::BigInt);
    case 700: return Of(SqlType::Real);
    case 701: return Of(SqlType::Float);
    case 790: return Of(SqlType::Money);
    case 1700: {
        TypeInfo t = Of(SqlType::Numeric);
        if (typmod >= 4) {
            t.precision = static_cast<uint8_t>(std::min(((typmod - 4) >> 16) & 0xffff, 38));
            t.scale = static_cast<uint8_t>(std::min((typmod - 4) & 0xffff, 38));
        } else {
            t.precision = 38;
            t.scale = 10;
        }
        return t;
    }
    case 1114: case 1184:
        return Of(typmod == 0 ? SqlType::SmallDateTime : SqlType::DateTime);
    case 1082: return Of(SqlType::Date);
    case 1043: return Of(SqlType::VarChar, typmod >= 4 ? typmod - 4 : -1);
    case 1042: return Of(SqlType::Char, typmod >= 4 ? typmod - 4 : 1);
    case 18: return Of(SqlType::Char, 1);
    case 19: return Of(SqlType::NVarChar, 128);
    case 25: return Of(SqlType::Text, -1);
    case 17: return Of(SqlType::VarBinary, -1);
    case 2950: return Of(SqlType::UniqueIdentifier, 16);
    default: return Of(SqlType::VarChar, -1);
    }
}

static const char* BaseSupportSql()
{
    return R"SQL(
DO $tqx$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_collation WHERE collname = 'tqx_polish_ci_as') THEN
    CREATE COLLATION tqx_polish_ci_as (provider = icu, locale = 'pl-PL-u-ks-level2', deterministic = false);
  END IF;
  IF NOT EXISTS (SELECT 1 FROM pg_type WHERE typname = 't_money') THEN
    CREATE DOMAIN t_money AS numeric(19,4);
  END IF;
  IF NOT EXISTS (SELECT 1 FROM pg_type WHERE typname = 't_smallmoney') THEN
    CREATE DOMAIN t_smallmoney AS numeric(10,4);
  END IF;
  IF NOT EXISTS (SELECT 1 FROM pg_type WHERE typname = 't_tinyint') THEN
    CREATE DOMAIN t_tinyint AS smallint CHECK (VALUE BETWEEN 0 AND 255);
  END IF;
  IF NOT EXISTS (SELECT 1 FROM pg_type WHERE typname = 't_datetime') THEN
    CREATE DOMAIN t_datetime AS timestamp(3);
  END IF;
  IF NOT EXISTS (SELECT 1 FROM pg_type WHERE typname = 't_smalldatetime') THEN
    CREATE DOMAIN t_smalldatetime AS timestamp(0);
  END IF;
  IF NOT EXISTS (SELECT 1 FROM pg_type WHERE typname = 't_ntext') THEN
    CREATE DOMAIN t_ntext AS text;
  END IF;
  IF NOT EXISTS (SELECT 1 FROM pg_type WHERE typname = 't_image') THEN
    CREATE DOMAIN t_image AS bytea;
  END IF;
END
$tqx$;
CREATE OR REPLACE FUNCTION tqx_upper(text) RETURNS text LANGUAGE sql IMMUTABLE PARALLEL SAFE
  AS $$SELECT upper($1 COLLATE "pl-x-icu")$$;
CREATE OR REPLACE FUNCTION tqx_lower(text) RETURNS text LANGUAGE sql IMMUTABLE PARALLEL SAFE
  AS $$SELECT lower($1 COLLATE "pl-x-icu")$$;
CREATE OR REPLACE FUNCTION tqx_charindex(needle text, haystack text, start integer DEFAULT 1) RETURNS integer
  LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN needle IS NULL OR haystack IS NULL OR start IS NULL THEN NULL
              WHEN length(needle) = 0 THEN 0
              ELSE coalesce(nullif(strpos(lower(substr(haystack, greatest(start, 1)) COLLATE "pl-x-icu"),
                                          lower(needle COLLATE "pl-x-icu")), 0) + greatest(start, 1) - 1, 0) END $$;
CREATE OR REPLACE FUNCTION tqx_replace(value text, pattern text, replacement text) RETURNS text
  LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN length(pattern) = 0 THEN value
              ELSE regexp_replace(value COLLATE "pl-x-icu",
                                  regexp_replace(pattern, '([.^$*+?()[\]{}|\\-])', '\\\1', 'g'),
                                  replace(replacement, '\', '\\'), 'gi') END $$;
CREATE OR REPLACE FUNCTION tqx_raise(p_number integer, p_state text, p_message text, p_type anyelement)
  RETURNS anyelement LANGUAGE plpgsql STABLE AS $$
BEGIN
  RAISE EXCEPTION USING MESSAGE = p_message, DETAIL = 'SQL Server error ' || p_number, ERRCODE = p_state;
END $$;
-- A date outside the range of datetime or smalldatetime: 242 for a
-- conversion, 517 for DATEADD.
CREATE OR REPLACE FUNCTION tqx_date_overflow(p_number integer, p_type text) RETURNS timestamp
  LANGUAGE sql STABLE AS $$
  SELECT tqx_raise(p_number, '22008', CASE p_number WHEN 517 THEN 'Adding a value to a ''' || p_type ||
                     ''' column caused an overflow.' ELSE 'The conversion of a varchar data type to a ' || p_type ||
                     ' data type resulted in an out-of-range value.' END, NULL::timestamp) $$;
CREATE OR REPLACE FUNCTION tqx_datetime(v timestamp, p_overflow integer DEFAULT 242) RETURNS timestamp(3)
  LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN v IS NULL THEN NULL
              WHEN v < '1753-01-01' OR v >= '9999-12-31 23:59:59.9985' THEN tqx_date_overflow(p_overflow, 'datetime')
              ELSE CAST(date_trunc('second', v) + round((extract(microseconds from v) % 1000000) * 0.0003) *
                        interval '1 second' / 300 AS timestamp(3))
         END $$;
CREATE OR REPLACE FUNCTION tqx_smalldatetime(v timestamp, p_overflow integer DEFAULT 242) RETURNS timestamp(0)
  LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN v IS NULL THEN NULL
              WHEN v < '1900-01-01' OR v >= '2079-06-06 23:59:29.999' THEN tqx_date_overflow(p_overflow, 'smalldatetime')
              ELSE CAST(date_trunc('minute', v) + CASE WHEN extract(second from v) >= 29.999 THEN interval '1 minute'
                                                       ELSE interval '0' END AS timestamp(0))
         END $$;
CREATE OR REPLACE FUNCTION tqx_left(s text, n bigint) RETURNS text LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN n < 0 THEN tqx_raise(536, '42000', 'Invalid length parameter passed to the left function.', NULL::text)
              ELSE left(s, least(n, 2147483647)::integer) END $$;
CREATE OR REPLACE FUNCTION tqx_right(s text, n bigint) RETURNS text LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN n < 0 THEN tqx_raise(536, '42000', 'Invalid length parameter passed to the right function.', NULL::text)
              ELSE right(s, least(n, 2147483647)::integer) END $$;
CREATE OR REPLACE FUNCTION tqx_substring(s text, start bigint, n bigint) RETURNS text LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN n < 0 THEN tqx_raise(536, '42000', 'Invalid length parameter passed to the substring function.', NULL::text)
              ELSE substr(s, greatest(least(start, 2147483647), -2147483647)::integer, least(n, 2147483647)::integer) END $$;
CREATE OR REPLACE FUNCTION tqx_replicate(s text, n bigint) RETURNS text LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN n < 0 THEN NULL ELSE repeat(s, least(n, 2147483647)::integer) END $$;
-- A LIKE pattern of T-SQL (% _ [abc] [a-z] [^abc]) as a regular expression,
-- without the % at its ends.
CREATE OR REPLACE FUNCTION tqx_like_regex(pattern text) RETURNS text LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE AS $$
DECLARE
  p text COLLATE "C" := pattern;
  r text COLLATE "C" := '';
  i integer := 1;
  n integer := length(pattern);
  c text COLLATE "C";
  close integer;
  cls text COLLATE "C";
BEGIN
  IF p IS NULL THEN
    RETURN NULL;
  END IF;
  WHILE i <= n LOOP
    c := substr(p, i, 1);
    IF c = '%' THEN
      r := r || '.*';
    ELSIF c = '_' THEN
      r := r || '.';
    ELSIF c = '[' AND strpos(substr(p, i + 1), ']') > 0 THEN
      close := strpos(substr(p, i + 1), ']');
      cls := substr(p, i + 1, close - 1);
      IF left(cls, 1) = '^' THEN
        r := r || '[^' || regexp_replace(substr(cls, 2), '([\\\]\[])', '\\\1', 'g') || ']';
      ELSE
        r := r || '[' || regexp_replace(cls, '([\\\]\[])', '\\\1', 'g') || ']';
      END IF;
      i := i + close;
    ELSIF strpos('.^$*+?(){}|\[]', c) > 0 THEN
      r := r || '\' || c;
    ELSE
      r := r || c;
    END IF;
    i := i + 1;
  END LOOP;
  RETURN r;
END $$;
-- PATINDEX: where the pattern first matches, as LIKE would match it from there
-- (anchored where the pattern has no % at its ends), case-insensitively.
CREATE OR REPLACE FUNCTION tqx_patindex(p text, v text) RETURNS integer LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN p IS NULL OR v IS NULL THEN NULL
              ELSE regexp_instr(v COLLATE "pl-x-icu",
                                CASE WHEN left(p, 1) = '%' THEN '' ELSE '^' END ||
                                tqx_like_regex(rtrim(ltrim(p, '%'), '%')) ||
                                CASE WHEN right(p, 1) = '%' THEN '' ELSE '$' END,
                                1, 1, 0, 'i') END $$;
-- Text as XML writes it (in an attribute, quotes too), and the text of an
-- XML value (its tags dropped, its entities read).
CREATE OR REPLACE FUNCTION tqx_xml(v text, attribute boolean) RETURNS text LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN attribute THEN replace(replace(replace(replace(replace(v COLLATE "C", '&', '&amp;'), '<', '&lt;'), '>', '&gt;'),
                                                  '"', '&quot;'), E'\r', '&#x0D;')
              ELSE replace(replace(replace(replace(v COLLATE "C", '&', '&amp;'), '<', '&lt;'), '>', '&gt;'), E'\r', '&#x0D;') END $$;
CREATE OR REPLACE FUNCTION tqx_xml_text(v text) RETURNS text LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT replace(replace(replace(replace(replace(replace(regexp_replace(v COLLATE "C", '<[^>]*>', '', 'g'),
         '&lt;', '<'), '&gt;', '>'), '&quot;', '"'), '&apos;', ''''), '&#x0D;', E'\r'), '&amp;', '&') $$;
CREATE OR REPLACE FUNCTION tqx_isdate(v text) RETURNS integer LANGUAGE plpgsql STABLE AS $$
DECLARE
  d timestamp;
BEGIN
  -- The server's own words for dates are no dates to SQL Server.
  IF v IS NULL OR v COLLATE "C" ~* '(epoch|infinity|now|today|tomorrow|yesterday|allballs)' THEN
    RETURN 0;
  END IF;
  d := v::timestamp;
  RETURN CASE WHEN d >= '1753-01-01' AND d < '10000-01-01' THEN 1 ELSE 0 END;
EXCEPTION WHEN others THEN
  RETURN 0;
END $$;
CREATE OR REPLACE FUNCTION tqx_tinyint(v bigint) RETURNS smallint LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN v BETWEEN 0 AND 255 OR v IS NULL THEN v::smallint
              ELSE tqx_raise(220, '22003', 'Arithmetic overflow error for data type tinyint, value = ' || v || '.', NULL::smallint) END $$;
CREATE OR REPLACE FUNCTION tqx_smallint(v bigint) RETURNS smallint LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN v BETWEEN -32768 AND 32767 OR v IS NULL THEN v::smallint
              ELSE tqx_raise(220, '22003', 'Arithmetic overflow error for data type smallint, value = ' || v || '.', NULL::smallint) END $$;
CREATE OR REPLACE FUNCTION tqx_money(v text) RETURNS numeric LANGUAGE plpgsql STABLE PARALLEL SAFE AS $$
DECLARE
  s text COLLATE "C" := btrim(v);
  negative boolean := false;
  r numeric;
BEGIN
  -- A sign before or after the currency symbol, commas anywhere ('$1,234.5', '-$2', '$-2').
  IF v IS NULL THEN
    RETURN NULL;
  END IF;
  IF s ~ '^[-+]' THEN
    negative := s ~ '^-';
    s := ltrim(substr(s, 2));
  END IF;
  s := ltrim(regexp_replace(s, '^[$¢£¤¥€₠-₿]', ''));
  IF s ~ '^[-+]' THEN
    negative := negative <> (s ~ '^-');
    s := substr(s, 2);
  END IF;
  s := replace(s, ',', '');
  IF s = '' AND btrim(v) = '' THEN
    RETURN 0;
  END IF;
  IF s !~ '^([0-9]+[.]?[0-9]*|[.][0-9]+)$' THEN
    RAISE EXCEPTION 'Cannot convert a char value to money. The char value has incorrect syntax.'
      USING DETAIL = 'SQL Server error 235', ERRCODE = '22018';
  END IF;
  r := round(s::numeric, 4);
  IF negative THEN
    r := -r;
  END IF;
  IF r < -922337203685477.5808 OR r > 922337203685477.5807 THEN
    RAISE EXCEPTION 'Arithmetic overflow error converting expression to data type money.'
      USING DETAIL = 'SQL Server error 8115', ERRCODE = '22003';
  END IF;
  RETURN r;
END $$;
CREATE OR REPLACE VIEW sysobjects AS
  SELECT c.relname::varchar(128) AS name, c.oid::integer AS id,
         (CASE c.relkind WHEN 'v' THEN 'V' ELSE 'U' END)::varchar(2) AS xtype,
         (CASE c.relkind WHEN 'v' THEN 'V' ELSE 'U' END)::varchar(2) AS type, 0 AS parent_obj
  FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace
  WHERE c.relkind IN ('r', 'v', 'p', 'm') AND n.nspname = ANY (current_schemas(false)) AND c.relname NOT LIKE 'tqx\_%'
    AND NOT (c.relkind = 'v' AND c.relname IN ('sysobjects', 'sysprocesses', 'syscolumns', 'systypes', 'sysdatabases', 'sysfiles'))
  UNION ALL
  SELECT p.proname::varchar(128), p.oid::integer, (CASE p.prokind WHEN 'p' THEN 'P' ELSE 'FN' END)::varchar(2),
         (CASE p.prokind WHEN 'p' THEN 'P' ELSE 'FN' END)::varchar(2), 0
  FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
  WHERE n.nspname = ANY (current_schemas(false)) AND p.proname NOT LIKE 'tqx\_%'
  UNION ALL
  SELECT t.tgname::varchar(128), t.oid::integer, 'TR'::varchar(2), 'TR'::varchar(2), t.tgrelid::integer
  FROM pg_trigger t WHERE NOT t.tgisinternal;
CREATE OR REPLACE VIEW sysprocesses AS
  SELECT a.pid::smallint AS spid, d.oid::integer AS dbid,
         coalesce(a.client_hostname, a.client_addr::text, '')::varchar(128) AS hostname,
         coalesce(a.application_name, '')::varchar(128) AS program_name,
         coalesce(a.usename::text, '')::varchar(128) AS loginame,
         a.backend_start::timestamp(3) AS login_time, coalesce(a.state, '')::varchar(30) AS status
  FROM pg_stat_activity a LEFT JOIN pg_database d ON d.datname = a.datname
  WHERE a.backend_type = 'client backend';
CREATE OR REPLACE FUNCTION tqx_objectproperty(id integer, property text) RETURNS integer
  LANGUAGE sql STABLE AS $$
  SELECT CASE lower(property)
    WHEN 'isusertable' THEN (SELECT CASE WHEN c.relkind IN ('r', 'p') THEN 1 ELSE 0 END FROM pg_class c WHERE c.oid = id::oid)
    WHEN 'istable' THEN (SELECT CASE WHEN c.relkind IN ('r', 'p') THEN 1 ELSE 0 END FROM pg_class c WHERE c.oid = id::oid)
    WHEN 'isview' THEN (SELECT CASE WHEN c.relkind = 'v' THEN 1 ELSE 0 END FROM pg_class c WHERE c.oid = id::oid)
    WHEN 'isprocedure' THEN (SELECT CASE WHEN p.prokind = 'p' THEN 1 ELSE 0 END FROM pg_proc p WHERE p.oid = id::oid)
    WHEN 'istrigger' THEN (SELECT 1 FROM pg_trigger t WHERE t.oid = id::oid)
    WHEN 'isscalarfunction' THEN (SELECT CASE WHEN p.prokind = 'f' AND NOT p.proretset THEN 1 ELSE 0 END FROM pg_proc p WHERE p.oid = id::oid)
    WHEN 'ismsshipped' THEN coalesce(
      (SELECT CASE WHEN c.relname LIKE 'tqx\_%' OR (c.relkind = 'v' AND c.relname IN ('sysobjects', 'sysprocesses',
              'syscolumns', 'systypes', 'sysdatabases', 'sysfiles')) THEN 1 ELSE 0 END FROM pg_class c WHERE c.oid = id::oid),
      (SELECT CASE WHEN p.proname LIKE 'tqx\_%' THEN 1 ELSE 0 END FROM pg_proc p WHERE p.oid = id::oid),
      (SELECT 0 FROM pg_trigger t WHERE t.oid = id::oid), (SELECT 0 FROM pg_constraint k WHERE k.oid = id::oid))
    END $$;
CREATE OR REPLACE FUNCTION tqx_trigger_function(p_name text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN octet_length(lower(p_name)) > 50 THEN 'tqx_trg_' || md5(lower(p_name))
              ELSE 'tqx_trg_' || lower(p_name) END $$;
CREATE OR REPLACE FUNCTION tqx_drop_trigger(p_name text, p_if_exists boolean) RETURNS integer
  LANGUAGE plpgsql AS $$
DECLARE
  r record;
  n integer := 0;
  fn text := tqx_trigger_function(p_name);
BEGIN
  -- The trigger, and the triggers of its other events, which run its function
  -- (another trigger's name may end in '$insert' as well).
  FOR r IN SELECT t.tgname, t.tgrelid::regclass AS tbl FROM pg_trigger t
           WHERE NOT t.tgisinternal AND (lower(t.tgname) = lower(p_name) OR
                 (lower(t.tgname) IN (lower(p_name) || '$insert', lower(p_name) || '$update', lower(p_name) || '$delete')
                  AND t.tgfoid = to_regprocedure(format('%I()', fn)))) LOOP
    EXECUTE format('DROP TRIGGER %I ON %s', r.tgname, r.tbl);
    n := n + 1;
  END LOOP;
  IF to_regprocedure(format('%I()', fn)) IS NOT NULL THEN
    EXECUTE format('DROP FUNCTION %I()', fn);
  END IF;
  IF n = 0 AND NOT p_if_exists THEN
    RAISE EXCEPTION 'Cannot drop the trigger ''%'', because it does not exist or you do not have permission.', p_name
      USING DETAIL = 'SQL Server error 3701';
  END IF;
  RETURN n;
END $$;
CREATE OR REPLACE FUNCTION tqx_create_trigger(p_name text, p_table text, p_events text[], p_body text, p_alter boolean)
  RETURNS integer LANGUAGE plpgsql AS $$
DECLARE
  fn text := tqx_trigger_function(p_name);
  tbl regclass := p_table::regclass;
  ev text;
  n integer := 0;
BEGIN
  IF p_alter THEN
    IF NOT EXISTS (SELECT 1 FROM pg_trigger t WHERE NOT t.tgisinternal AND lower(t.tgname) = lower(p_name)) THEN
      RAISE EXCEPTION 'Invalid object name ''%''.', p_name USING ERRCODE = '42P01';
    END IF;
    PERFORM tqx_drop_trigger(p_name, false);
  ELSIF EXISTS (SELECT 1 FROM pg_trigger t WHERE NOT t.tgisinternal AND lower(t.tgname) = lower(p_name)) THEN
    RAISE EXCEPTION 'There is already an object named ''%'' in the database.', p_name
      USING DETAIL = 'SQL Server error 2714';
  END IF;
  -- The function of a trigger whose table was dropped stays behind.
  IF to_regprocedure(format('%I()', fn)) IS NOT NULL THEN
    EXECUTE format('DROP FUNCTION %I()', fn);
  END IF;
  EXECUTE format('CREATE FUNCTION %I() RETURNS trigger LANGUAGE plpgsql AS %L', fn, p_body);
  FOREACH ev IN ARRAY p_events LOOP
    IF ev NOT IN ('INSERT', 'UPDATE', 'DELETE') THEN
      RAISE EXCEPTION 'Invalid trigger event %.', ev;
    END IF;
    EXECUTE format('CREATE TRIGGER %I AFTER %s ON %s REFERENCING %s FOR EACH STATEMENT EXECUTE FUNCTION %I()',
                   CASE WHEN n = 0 THEN p_name ELSE p_name || '$' || lower(ev) END, ev, tbl,
                   CASE ev WHEN 'INSERT' THEN 'NEW TABLE AS inserted'
                           WHEN 'UPDATE' THEN 'OLD TABLE AS deleted NEW TABLE AS inserted'
                           ELSE 'OLD TABLE AS deleted' END, fn);
    n := n + 1;
  END LOOP;
  RETURN n;
END $$;
CREATE OR REPLACE FUNCTION tqx_enable_trigger(p_table text, p_names text[], p_enable boolean) RETURNS integer
  LANGUAGE plpgsql AS $$
DECLARE
  tbl oid;
  r record;
  nm text;
  n integer;
  total integer := 0;
  verb text := CASE WHEN p_enable THEN 'ENABLE' ELSE 'DISABLE' END;
BEGIN
  SELECT c.oid INTO tbl FROM pg_class c
   WHERE lower(c.relname) = lower(p_table) AND c.relkind IN ('r', 'p') AND pg_table_is_visible(c.oid) LIMIT 1;
  IF tbl IS NULL THEN
    RAISE EXCEPTION 'Cannot find the object "%" because it does not exist or you do not have permissions.', p_table
      USING DETAIL = 'SQL Server error 1088';
  END IF;
  IF p_names IS NULL THEN
    EXECUTE format('ALTER TABLE %s %s TRIGGER USER', tbl::regclass, verb);
    RETURN 0;
  END IF;
  FOREACH nm IN ARRAY p_names LOOP
    n := 0;
    FOR r IN SELECT t.tgname FROM pg_trigger t
             WHERE t.tgrelid = tbl AND NOT t.tgisinternal
               AND (lower(t.tgname) = lower(nm) OR
                    (lower(t.tgname) IN (lower(nm) || '$insert', lower(nm) || '$update', lower(nm) || '$delete')
                     AND t.tgfoid = to_regprocedure(format('%I()', tqx_trigger_function(nm))))) LOOP
      EXECUTE format('ALTER TABLE %s %s TRIGGER %I', tbl::regclass, verb, r.tgname);
      n := n + 1;
    END LOOP;
    IF n = 0 THEN
      RAISE EXCEPTION 'Cannot find the object "%" because it does not exist or you do not have permissions.', nm
        USING DETAIL = 'SQL Server error 1088';
    END IF;
    total := total + n;
  END LOOP;
  RETURN total;
END $$;
)SQL";
}

namespace {

struct Support {
    std::string sql;
    int version = 0;
};

// The catalog compatibility objects (Compat.cpp) come after the domains they
// use. The version is a digest of the text, so that any change to the
// support objects is installed again in databases that hold an older set.
const Support& SupportObjects()
{
    static const Support support = [] {
        Support s;
        s.sql = std::string(BaseSupportSql()) + CatalogSupportSql();
        uint32_t h = 2166136261u;
        for (unsigned char c : s.sql)
            h = (h ^ c) * 16777619u;
        s.version = static_cast<int>(h & 0x7FFFFFFFu);
        s.sql += "CREATE OR REPLACE FUNCTION tqx_support_version() RETURNS integer LANGUAGE sql IMMUTABLE AS $$SELECT " +
                 std::to_string(s.version) + "$$;\n";
        return s;
    }();
    return support;
}

} // namespace

const char* SupportSql()
{
    return SupportObjects().sql.c_str();
}

int SupportVersion()
{
    return SupportObjects().version;
}

const char* SupportViewsDropSql()
{
    // Without CASCADE: a view of the company's own that reads one of these
    // keeps it (and the upgrade fails with the server's word).
    return "DROP VIEW IF EXISTS sys.objects, sys.tables, sys.views, sys.columns, sys.indexes, sys.schemas, "
           "sys.fulltext_catalogs, sys.fulltext_indexes, sys.databases, sysdatabases, sysfiles, syscolumns, "
           "systypes, sysobjects, sysprocesses;";
}

// ---- values ----------------------------------------------------------------

namespace {

constexpr int64_t kOleEpochDays = -25569; // 1899-12-30 counted from 1970-01-01

std::string CurrencyText(int64_t scaled)
{
    bool neg = scaled < 0;
    uint64_t u = neg ? 0 - static_cast<uint64_t>(scaled) : static_cast<uint64_t>(scaled);
    char buf[40];
    std::snprintf(buf, sizeof buf, "%s%llu.%04llu", neg ? "-" : "", static_cast<unsigned long long>(u / 10000),
                  static_cast<unsigned long long>(u % 10000));
    return buf;
}

// "-12.34567" to a value scaled by 10,000, rounded half away from zero.
bool CurrencyFromText(std::string_view s, int64_t& out)
{
    bool neg = false;
    size_t i = 0;
    if (i < s.size() && (s[i] == '-' || s[i] == '+'))
        neg = s[i++] == '-';
    __int128 v = 0;
    int decimals = -1;
    int roundDigit = -1;
    bool any = false;
    for (; i < s.size(); ++i) {
        char c = s[i];
        if (c == '.') {
            if (decimals >= 0)
                return false;
            decimals = 0;
            continue;
        }
        if (c < '0' || c > '9')
            return false;
        any = true;
        if (decimals >= 4) {
            if (roundDigit < 0)
                roundDigit = c - '0';
            continue;
        }
        v = v * 10 + (c - '0');
        if (decimals >= 0)
            ++decimals;
        if (v > (static_cast<__int128>(1) << 100))
            return false;
    }
    if (!any)
        return false;
    for (int k = std::max(decimals, 0); k < 4; ++k)
        v *= 10;
    if (roundDigit >= 5)
        v += 1;
    if (neg)
        v = -v;
    if (v > INT64_MAX || v < INT64_MIN)
        return false;
    out = static_cast<int64_t>(v);
    return true;
}

} // namespace

std::string OleDateToText(double date)
{
    // Milliseconds, rounded; negative OLE dates count the time forwards from
    // the (negative) day, as OLE does.
    double whole = std::trunc(date);
    double frac = std::fabs(date - whole);
    int64_t ms = static_cast<int64_t>(std::llround(frac * 86400000.0));
    int64_t days = static_cast<int64_t>(whole);
    if (ms >= 86400000) {
        ms -= 86400000;
        days += date < 0 ? -1 : 1;
    }
    int y, m, d;
    CivilFromDays(days + kOleEpochDays, y, m, d);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02lld:%02lld:%02lld.%03lld", y, m, d,
                  static_cast<long long>(ms / 3600000), static_cast<long long>(ms / 60000 % 60),
                  static_cast<long long>(ms / 1000 % 60), static_cast<long long>(ms % 1000));
    return buf;
}

bool OleDateFromText(std::string_view text, double& date)
{
    int y = 0, mo = 0, d = 0, h = 0, mi = 0;
    double sec = 0;
    std::string s(text);
    int n = std::sscanf(s.c_str(), "%d-%d-%d %d:%d:%lf", &y, &mo, &d, &h, &mi, &sec);
    if (n < 3 || mo < 1 || mo > 12 || d < 1 || d > 31)
        return false;
    int64_t days = DaysFromCivil(y, mo, d) - kOleEpochDays;
    double frac = (h * 3600.0 + mi * 60.0 + sec) / 86400.0;
    date = days >= 0 ? static_cast<double>(days) + frac : static_cast<double>(days) - frac;
    return true;
}

std::string ValueToPgText(const Value& v)
{
    switch (v.kind) {
    case Value::Kind::Null: return {};
    case Value::Kind::Bool: return v.i ? "1" : "0";
    case Value::Kind::Int: return std::to_string(v.i);
    case Value::Kind::Double: {
        char buf[40];
        std::snprintf(buf, sizeof buf, "%.17g", v.d);
        return buf;
    }
    case Value::Kind::Currency: return CurrencyText(v.i);
    case Value::Kind::Decimal: return WideToUtf8(v.text);
    case Value::Kind::Date: return OleDateToText(v.d);
    case Value::Kind::Text: return WideToUtf8(v.text);
    case Value::Kind::Bytes: {
        static const char kHex[] = "0123456789abcdef";
        std::string s = "\\x";
        for (uint8_t b : v.bytes) {
            s += kHex[b >> 4];
            s += kHex[b & 15];
        }
        return s;
    }
    }
    return {};
}

Value ValueFromPgText(const char* text, int length, const TypeInfo& type)
{
    Value v;
    if (!text)
        return v;
    std::string_view s(text, static_cast<size_t>(length));
    switch (type.type) {
    case SqlType::Bit:
        v.kind = Value::Kind::Bool;
        v.i = (s == "t" || s == "1" || s == "true") ? 1 : 0;
        return v;
    case SqlType::TinyInt: case SqlType::SmallInt: case SqlType::Int: case SqlType::BigInt:
        v.kind = Value::Kind::Int;
        v.i = std::strtoll(std::string(s).c_str(), nullptr, 10);
        return v;
    case SqlType::Real: case SqlType::Float:
        v.kind = Value::Kind::Double;
        v.d = std::strtod(std::string(s).c_str(), nullptr);
        return v;
    case SqlType::Money: case SqlType::SmallMoney:
        v.kind = Value::Kind::Currency;
        if (!CurrencyFromText(s, v.i)) {
            v.kind = Value::Kind::Decimal;
            v.text = Utf8ToWide(s);
        }
        return v;
    case SqlType::Numeric:
        v.kind = Value::Kind::Decimal;
        v.text = Utf8ToWide(s);
        return v;
    case SqlType::DateTime: case SqlType::SmallDateTime: case SqlType::Date:
        v.kind = Value::Kind::Date;
        if (!OleDateFromText(s, v.d)) {
            v.kind = Value::Kind::Text;
            v.text = Utf8ToWide(s);
        }
        return v;
    case SqlType::Binary: case SqlType::VarBinary: case SqlType::Image: {
        v.kind = Value::Kind::Bytes;
        auto hex = [](char c) { return c >= 'a' ? c - 'a' + 10 : c >= 'A' ? c - 'A' + 10 : c - '0'; };
        if (s.size() >= 2 && s[0] == '\\' && s[1] == 'x')
            for (size_t i = 2; i + 1 < s.size(); i += 2)
                v.bytes.push_back(static_cast<uint8_t>(hex(s[i]) * 16 + hex(s[i + 1])));
        return v;
    }
    default:
        v.kind = Value::Kind::Text;
        v.text = Utf8ToWide(s);
        return v;
    }
}

} // namespace tqx::tsql
