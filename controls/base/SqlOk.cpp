// Every date literal is built the same way: a COleDateTime of the DATE,
// formatted with a strftime-style pattern, then put into its template. The
// amounts go through the OLE conversion of currency to text for US English,
// which is what makes them independent of the user's locale.
#include "controls/base/SqlOk.h"

#include <string>

#include "platform/base/OleDateTime.h"
#include "platform/base/OleText.h"
#include "platform/com/OleAuto.h"

namespace {

template <class Str>
Str DoubleApostrophes(const typename Str::XCHAR_T* text)
{
    using Ch = typename Str::XCHAR_T;
    Str out;
    if (!text)
        return out;
    for (const Ch* p = text; *p; ++p) {
        out.AppendChar(*p);
        if (*p == Ch('\''))
            out.AppendChar(Ch('\''));
    }
    return out;
}

CStringA FormatDate(DATE date, const char* pattern)
{
    return COleDateTime(date).Format(pattern);
}

// The date in the strftime-style pattern, put into the template at its %ls.
CStringW DateLiteral(const wchar_t* templ, DATE date, const char* pattern)
{
    const CStringW text(FormatDate(date, pattern));
    CStringW out;
    out.Format(templ, text.GetString());
    return out;
}

CStringW CurrencyText(CY amount)
{
    std::wstring text;
    return SUCCEEDED(OleCurrencyToText(amount, 1033, 0, text)) ? CStringW(text.c_str()) : CStringW();
}

} // namespace

CStringA DoubleQuoteString(const char* text)
{
    return DoubleApostrophes<CStringA>(text);
}

CStringA SqlOkString(const char* text)
{
    return DoubleApostrophes<CStringA>(text);
}

CStringW DoubleQuoteStringW(const wchar_t* text)
{
    return DoubleApostrophes<CStringW>(text);
}

CStringW SqlOkStringW(const wchar_t* text)
{
    return DoubleApostrophes<CStringW>(text);
}

CStringW SqlOkUnqualifiedIdentifier(const wchar_t* name)
{
    CStringW inner(name);
    inner.Replace(L"]", L"]]");
    CStringW out;
    out.Format(L"[%ls]", inner.GetString());
    return out;
}

CStringW SqlOkIdentifier(const wchar_t* schema, const wchar_t* name)
{
    const CStringW bracketedName = SqlOkUnqualifiedIdentifier(name);
    if (!schema)
        return bracketedName;
    CStringW out;
    out.Format(L"%ls.%ls", SqlOkUnqualifiedIdentifier(schema).GetString(), bracketedName.GetString());
    return out;
}

CStringA Sql2005OkDate(DATE date)
{
    CStringA out;
    out.Format("'%s'", FormatDate(date, "%Y%m%d").GetString());
    return out;
}

CStringA SqlOkDate(DATE date)
{
    return Sql2005OkDate(date);
}

CStringW Sql2005OkDateW(DATE date)
{
    return DateLiteral(L"'%ls'", date, "%Y%m%d");
}

CStringW SqlOkDateW(DATE date)
{
    return Sql2005OkDateW(date);
}

CStringW SqlOkDateW(_variant_t value)
{
    if (value.vt != VT_DATE)
        return CStringW(L"NULL");
    return Sql2005OkDateW(value.date);
}

CStringW SqlOkDateW_dq(DATE date)
{
    return DateLiteral(L"CONVERT(DATETIME, ''%ls'', 102)", date, "%Y-%m-%d");
}

CStringW SqlOkDateTimeStyle216W(DATE date)
{
    return DateLiteral(L"CONVERT(DATETIME, '%ls', 126)", date, "%Y-%m-%dT%H:%M:%S");
}

CStringW ADOOkDateW(DATE date)
{
    SYSTEMTIME st {};
    int month = -1, day = -1, year = -1;
    if (VariantTimeToSystemTime(date, &st)) {
        month = st.wMonth;
        day = st.wDay;
        year = st.wYear;
    }
    CStringW out;
    out.Format(L"#%d/%d/%d#", month, day, year);
    return out;
}

CStringW SqlOkIntW(_variant_t value)
{
    if (value.vt != VT_I4)
        return CStringW(L"NULL");
    CStringW out;
    out.Format(L"%ld", value.lVal);
    return out;
}

CStringA SqlOkCurrency(CY amount)
{
    return CStringA(CurrencyText(amount));
}

CStringW SqlOkCurrencyW(CY amount)
{
    return CurrencyText(amount);
}

CStringW SqlOkCurrencyW(_variant_t value)
{
    if (value.vt != VT_CY)
        return CStringW(L"NULL");
    return CurrencyText(value.cyVal);
}

int SqlValidDate(const _variant_t& value)
{
    if (value.vt != VT_DATE)
        return 0;
    const COleDateTime date(value.date);
    if (date.GetStatus() != COleDateTime::valid)
        return 0;
    const DATE d = date.m_dt;
    return d >= -53690.0 && d <= 2958463.0 ? 1 : 0;
}

CStringW WhereInLongSetDoCStringW(const std::set<LONG>& ids)
{
    if (ids.empty())
        return CStringW(L"(null)");
    CStringW out(L"(");
    for (LONG id : ids)
        out.AppendFormat(L"%ld,", id);
    out.TrimRight(L',');
    out.AppendChar(L')');
    return out;
}
