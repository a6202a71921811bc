// The OLE DB connection string: parsing, synonyms, and the text given back
// without the password.
#include "platform/ado/ConnectionString.h"

#include <cwctype>

#include "platform/base/PolishText.h"

namespace tqx::ado {

namespace {

const wchar_t kBadFormat[] = L"Format of the initialization string does not follow the OLE DB rules.";

std::wstring_view TrimW(std::wstring_view s)
{
    while (!s.empty() && std::iswspace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && std::iswspace(s.back()))
        s.remove_suffix(1);
    return s;
}

std::wstring Lower(std::wstring_view s)
{
    std::wstring out;
    out.reserve(s.size());
    bool space = false;
    for (wchar_t c : s) {
        // Runs of blanks inside a key count as one ("Data  Source").
        if (std::iswspace(c)) {
            space = true;
            continue;
        }
        if (space && !out.empty())
            out.push_back(L' ');
        space = false;
        out.push_back(ToLowerChar(c));
    }
    return out;
}

bool IsTrue(const std::wstring& v)
{
    std::wstring l = Lower(v);
    return l == L"true" || l == L"yes" || l == L"sspi" || l == L"1";
}

} // namespace

void SecureErase(std::wstring& s)
{
    volatile wchar_t* p = s.data();
    for (size_t i = 0; i < s.size(); ++i)
        p[i] = 0;
    s.clear();
    s.shrink_to_fit();
}

std::wstring ConnectionString::Canonical(std::wstring_view key)
{
    std::wstring k = Lower(key);
    if (k == L"server" || k == L"address" || k == L"addr" || k == L"network address")
        return L"data source";
    if (k == L"database")
        return L"initial catalog";
    if (k == L"uid" || k == L"user" || k == L"user id")
        return L"user id";
    if (k == L"pwd")
        return L"password";
    if (k == L"trusted_connection")
        return L"integrated security";
    if (k == L"connection timeout" || k == L"timeout")
        return L"connect timeout";
    if (k == L"wsid")
        return L"workstation id";
    if (k == L"app")
        return L"application name";
    return k;
}

bool ConnectionString::Parse(std::wstring_view text, std::wstring& error)
{
    m_pairs.clear();
    size_t i = 0;
    const size_t n = text.size();
    while (i < n) {
        // Key: up to '=' ("==" is a literal '=').
        std::wstring key;
        bool haveEquals = false;
        while (i < n) {
            wchar_t c = text[i];
            if (c == L'=') {
                if (i + 1 < n && text[i + 1] == L'=') {
                    key.push_back(L'=');
                    i += 2;
                    continue;
                }
                haveEquals = true;
                ++i;
                break;
            }
            if (c == L';')
                break;
            key.push_back(c);
            ++i;
        }
        std::wstring_view trimmedKey = TrimW(key);
        if (!haveEquals) {
            if (!trimmedKey.empty()) {
                error = kBadFormat;
                m_pairs.clear();
                return false;
            }
            ++i;  // an empty pair ";;"
            continue;
        }
        if (trimmedKey.empty()) {
            error = kBadFormat;
            m_pairs.clear();
            return false;
        }
        while (i < n && std::iswspace(text[i]) && text[i] != L';')
            ++i;
        std::wstring value;
        if (i < n && (text[i] == L'"' || text[i] == L'\'')) {
            wchar_t quote = text[i++];
            bool closed = false;
            while (i < n) {
                if (text[i] == quote) {
                    if (i + 1 < n && text[i + 1] == quote) {
                        value.push_back(quote);
                        i += 2;
                        continue;
                    }
                    closed = true;
                    ++i;
                    break;
                }
                value.push_back(text[i++]);
            }
            while (i < n && std::iswspace(text[i]))
                ++i;
            if (!closed || (i < n && text[i] != L';')) {
                error = kBadFormat;
                SecureErase(value);
                m_pairs.clear();
                return false;
            }
        } else {
            size_t start = i;
            while (i < n && text[i] != L';')
                ++i;
            value = std::wstring(TrimW(text.substr(start, i - start)));
        }
        if (i < n && text[i] == L';')
            ++i;
        Set(trimmedKey, value);
        SecureErase(value);
    }
    return true;
}

const ConnectionString::Pair* ConnectionString::Find(std::wstring_view key) const
{
    std::wstring canon = Canonical(key);
    for (const auto& p : m_pairs)
        if (p.canon == canon)
            return &p;
    return nullptr;
}

std::wstring ConnectionString::Get(std::wstring_view key) const
{
    const Pair* p = Find(key);
    return p ? p->value : std::wstring();
}

bool ConnectionString::Has(std::wstring_view key) const
{
    return Find(key) != nullptr;
}

void ConnectionString::Set(std::wstring_view key, std::wstring_view value)
{
    std::wstring canon = Canonical(key);
    for (auto& p : m_pairs) {
        if (p.canon == canon) {
            SecureErase(p.value);
            p.value = value;
            return;
        }
    }
    m_pairs.push_back(Pair{std::wstring(key), canon, std::wstring(value)});
}

void ConnectionString::Remove(std::wstring_view key)
{
    std::wstring canon = Canonical(key);
    for (auto it = m_pairs.begin(); it != m_pairs.end(); ++it) {
        if (it->canon == canon) {
            SecureErase(it->value);
            m_pairs.erase(it);
            return;
        }
    }
}

bool ConnectionString::IntegratedSecurity() const
{
    const Pair* p = Find(L"Integrated Security");
    return p && IsTrue(p->value);
}

bool ConnectionString::PersistSecurityInfo() const
{
    const Pair* p = Find(L"Persist Security Info");
    return p && IsTrue(p->value);
}

int ConnectionString::ConnectTimeout() const
{
    const Pair* p = Find(L"Connect Timeout");
    if (!p)
        return -1;
    try {
        return std::stoi(p->value);
    } catch (...) {
        return -1;
    }
}

std::wstring ConnectionString::Text() const
{
    const bool keepPassword = PersistSecurityInfo();
    std::wstring out;
    for (const auto& p : m_pairs) {
        if (p.canon == L"password" && !keepPassword)
            continue;
        if (!out.empty())
            out += L';';
        for (wchar_t c : p.key) {
            out += c;
            if (c == L'=')
                out += L'=';  // "==" stands for '=' inside a key
        }
        out += L'=';
        // A leading '=' would read back as part of the key ("a==b").
        bool quote = p.value.find_first_of(L";'\"") != std::wstring::npos || (!p.value.empty() && p.value[0] == L'=') ||
                     (!p.value.empty() && (std::iswspace(p.value.front()) || std::iswspace(p.value.back())));
        if (quote) {
            out += L'"';
            for (wchar_t c : p.value) {
                if (c == L'"')
                    out += L'"';
                out += c;
            }
            out += L'"';
        } else {
            out += p.value;
        }
    }
    return out;
}

void ConnectionString::ForgetPassword()
{
    for (auto& p : m_pairs)
        if (p.canon == L"password")
            SecureErase(p.value);
}

bool ConnectionString::IsSqlServerProvider(std::wstring_view provider)
{
    std::wstring p = Lower(provider);
    if (p.empty())
        return true;
    return p == L"sqloledb" || p.rfind(L"sqloledb.", 0) == 0 || p.rfind(L"sqlncli", 0) == 0 ||
           p.rfind(L"msoledbsql", 0) == 0;
}

} // namespace tqx::ado
