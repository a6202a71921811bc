#include "controls/tools/SqlCmdCheck.h"

#include <cwchar>

#include "controls/base/SqlOk.h"
#include "platform/base/PolishText.h"

const wchar_t* const g_SqlForbiddenWords[11] = {L"EXEC",   L"EXECUTE", L"XP_CMDSHELL", L"USE",
                                                L"DROP DATABASE", L"DROP TABLE", L"UPDATE", L"DELETE",
                                                L"ALTER",  L"SET",     L"INSERT"};
const wchar_t* const g_SqlForbiddenWordsShort[9] = {L"EXEC",   L"EXECUTE", L"XP_CMDSHELL",
                                                    L"USE",    L"DROP DATABASE", L"UPDATE",
                                                    L"DELETE", L"ALTER",   L"SET"};

namespace {

CStringW Normalised(const wchar_t* text)
{
    CStringW s(text ? text : L"");
    s.MakeUpper();
    s.Trim();
    return s;
}

} // namespace

int SqlCmdCheckForbidden(const wchar_t* text, const wchar_t* const* words, int count)
{
    const CStringW s = Normalised(text);
    if (!words)
        return 1;
    for (int i = 0; i < count; ++i) {
        if (!words[i] || !*words[i])
            continue;
        CStringW word(words[i]);
        word.MakeUpper();
        const int len = word.GetLength();
        for (int at = s.Find(word); at >= 0; at = s.Find(word, at + 1)) {
            const int after = at + len;
            if (after >= s.GetLength() || tqx::IsSpaceChar(s[after]))
                return 0;
        }
    }
    return 1;
}

int SqlCmdCheckForbidden(const wchar_t* text)
{
    return SqlCmdCheckForbidden(text, g_SqlForbiddenWords, 11);
}

int SqlCommandOK(const wchar_t* text, const wchar_t* const* words, int count)
{
    const CStringW s = Normalised(text);
    bool accepted = false;
    for (const wchar_t* first : {L"WITH", L"SELECT"}) {
        const int len = static_cast<int>(wcslen(first));
        if (s.GetLength() > len && s.Left(len) == first && tqx::IsSpaceChar(s[len])) {
            accepted = true;
            break;
        }
    }
    if (!accepted)
        return 0;
    return SqlCmdCheckForbidden(text, words, count);
}

int SqlCommandCheck(const wchar_t* text)
{
    return SqlCommandOK(text, g_SqlForbiddenWords, 11);
}

CStringA FormatWhereClause(const char* baseQuery, const char* format, DWORD flags, const char* words, int& wordCount)
{
    CStringA result;
    wordCount = 0;
    const bool asQueries = !baseQuery || !*baseQuery;
    const CStringA fmt(format ? format : "");
    const CStringA all(words ? words : "");
    // With FWC_AND only the OR joiner changes: whole queries stay a UNION, and
    // an OR inside the caller's format stays as written.
    const char* joiner = asQueries ? " UNION " : ((flags & FWC_AND) ? " AND " : " OR ");
    int pos = 0;
    const int n = all.GetLength();
    while (pos <= n) {
        int end = all.Find(' ', pos);
        if (end < 0)
            end = n;
        CStringA word = all.Mid(pos, end - pos);
        pos = end + 1;
        if (word.IsEmpty())
            continue;
        word.Replace("'", "''");
        if (!(flags & FWC_RAW)) {
            if (flags & FWC_COMMA_TO_POINT) {
                word.Replace(',', '.');
            } else {
                if (!(flags & FWC_KEEP_POINTS))
                    word.Remove('.');
                word.Remove(',');
            }
            for (char c : {';', '!', '?', ':', '"'})
                word.Remove(c);
        }
        if (wordCount > 0)
            result += joiner;
        result.AppendFormat(fmt.GetString(), word, word, word, word, word, word, word, word, word, word, word,
                            word);
        ++wordCount;
    }
    return result;
}

CStringW MakeSQLForViewCfg(const wchar_t* section, LONG user, LONG service)
{
    CStringW sql;
    if (!section || !*section)
        return sql;
    sql.Format(L"SELECT vwcg_Section, vwcg_User, vwcg_Service, vwcg_Data, vwcg_FiltersData FROM vw__Konfiguracja "
               L"WHERE vwcg_Section='%s' AND vwcg_User=%ld AND vwcg_Service=%ld",
               SqlOkStringW(section), user, service);
    return sql;
}

CStringW MakeSQLForCtxInfo(const wchar_t* section, LONG user)
{
    CStringW sql;
    if (!section || !*section)
        return sql;
    sql.Format(L"SELECT ctx_Section, ctx_User, ctx_Data FROM ctx__Konfiguracja WHERE ctx_Section='%s' AND ctx_User=%ld",
               SqlOkStringW(section), user);
    return sql;
}
