// T-SQL tokenizer (see Lexer.h).

#include "platform/tsql/Lexer.h"

#include <cwctype>

namespace tqx::tsql {
namespace {

wchar_t Lower(wchar_t c)
{
    return (c >= L'A' && c <= L'Z') ? static_cast<wchar_t>(c + 32) : static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
}

bool IsIdentStart(wchar_t c)
{
    return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || c == L'_' || (c > 127 && std::iswalpha(static_cast<wint_t>(c)));
}

bool IsIdentPart(wchar_t c)
{
    return IsIdentStart(c) || (c >= L'0' && c <= L'9') || c == L'@' || c == L'#' || c == L'$';
}

bool IsDigit(wchar_t c)
{
    return c >= L'0' && c <= L'9';
}

bool IsHex(wchar_t c)
{
    return IsDigit(c) || (c >= L'a' && c <= L'f') || (c >= L'A' && c <= L'F');
}

class Scanner {
public:
    explicit Scanner(std::wstring_view text) : m_text(text) {}

    bool Run(std::vector<Token>& tokens, LexError& error)
    {
        tokens.clear();
        for (;;) {
            if (!SkipBlanks(error))
                return false;
            Token t;
            t.offset = static_cast<uint32_t>(m_pos);
            t.line = m_line;
            t.column = Column();
            if (m_pos >= m_text.size()) {
                t.kind = TokenKind::End;
                tokens.push_back(std::move(t));
                return true;
            }
            if (!Next(t, error))
                return false;
            t.text = m_text.substr(t.offset, m_pos - t.offset);
            tokens.push_back(std::move(t));
        }
    }

private:
    wchar_t Peek(size_t ahead = 0) const { return m_pos + ahead < m_text.size() ? m_text[m_pos + ahead] : L'\0'; }
    bool AtEnd() const { return m_pos >= m_text.size(); }
    uint32_t Column() const { return static_cast<uint32_t>(m_pos - m_lineStart + 1); }

    void Advance()
    {
        if (m_text[m_pos] == L'\n') {
            ++m_line;
            m_lineStart = m_pos + 1;
        }
        ++m_pos;
    }

    bool Fail(LexError& e, std::wstring msg, size_t at, uint32_t line, uint32_t column)
    {
        e.message = std::move(msg);
        e.offset = static_cast<uint32_t>(at);
        e.line = line;
        e.column = column;
        return false;
    }

    bool SkipBlanks(LexError& error)
    {
        while (!AtEnd()) {
            wchar_t c = Peek();
            if (c == L' ' || c == L'\t' || c == L'\r' || c == L'\n' || c == L'\f' || c == L'\v' || c == 0xA0 || c == 0xFEFF) {
                Advance();
            } else if (c == L'-' && Peek(1) == L'-') {
                while (!AtEnd() && Peek() != L'\n')
                    Advance();
            } else if (c == L'/' && Peek(1) == L'*') {
                // Block comments nest in T-SQL.
                size_t start = m_pos;
                uint32_t line = m_line, col = Column();
                int depth = 0;
                do {
                    if (Peek() == L'/' && Peek(1) == L'*') {
                        ++depth;
                        Advance();
                        Advance();
                    } else if (Peek() == L'*' && Peek(1) == L'/') {
                        --depth;
                        Advance();
                        Advance();
                    } else {
                        Advance();
                    }
                } while (depth > 0 && !AtEnd());
                if (depth > 0)
                    return Fail(error, L"Missing end comment mark '*/'.", start, line, col);
            } else {
                break;
            }
        }
        return true;
    }

    // Reads a delimited text ending with `close`, where a doubled `close`
    // stands for one. The opening delimiter has been consumed.
    bool Delimited(wchar_t close, std::wstring& value)
    {
        for (;;) {
            if (AtEnd())
                return false;
            wchar_t c = Peek();
            Advance();
            if (c == close) {
                if (Peek() == close) {
                    value += close;
                    Advance();
                    continue;
                }
                return true;
            }
            value += c;
        }
    }

    bool Next(Token& t, LexError& error)
    {
        size_t start = m_pos;
        uint32_t line = m_line, col = Column();
        wchar_t c = Peek();

        // N'national string'
        if ((c == L'N' || c == L'n') && Peek(1) == L'\'') {
            Advance();
            Advance();
            t.kind = TokenKind::NString;
            if (!Delimited(L'\'', t.value))
                return Fail(error, L"Unclosed quotation mark after the character string.", start, line, col);
            return true;
        }
        if (c == L'\'') {
            Advance();
            t.kind = TokenKind::String;
            if (!Delimited(L'\'', t.value))
                return Fail(error, L"Unclosed quotation mark after the character string.", start, line, col);
            return true;
        }
        if (c == L'[') {
            Advance();
            t.kind = TokenKind::Identifier;
            t.quoted = true;
            if (!Delimited(L']', t.value))
                return Fail(error, L"Unclosed identifier: missing ']'.", start, line, col);
            return true;
        }
        if (c == L'"') {
            Advance();
            t.kind = TokenKind::Identifier;
            t.quoted = true;
            if (!Delimited(L'"', t.value))
                return Fail(error, L"Unclosed quotation mark before the identifier.", start, line, col);
            return true;
        }
        if (c == L'@') {
            bool system = Peek(1) == L'@';
            Advance();
            if (system)
                Advance();
            while (!AtEnd() && IsIdentPart(Peek()))
                Advance();
            t.kind = system ? TokenKind::SystemVariable : TokenKind::Variable;
            t.value = std::wstring(m_text.substr(start, m_pos - start));
            if (m_pos - start == (system ? 2u : 1u))
                return Fail(error, L"Incorrect syntax near '@'.", start, line, col);
            return true;
        }
        if (c == L'#') {
            while (!AtEnd() && (Peek() == L'#' || IsIdentPart(Peek())))
                Advance();
            t.kind = TokenKind::TempName;
            t.value = std::wstring(m_text.substr(start, m_pos - start));
            return true;
        }
        if (IsIdentStart(c)) {
            while (!AtEnd() && IsIdentPart(Peek()))
                Advance();
            t.kind = TokenKind::Identifier;
            t.value = std::wstring(m_text.substr(start, m_pos - start));
            return true;
        }
        if (c == L'0' && (Peek(1) == L'x' || Peek(1) == L'X')) {
            Advance();
            Advance();
            while (!AtEnd() && IsHex(Peek()))
                Advance();
            t.kind = TokenKind::Binary;
            t.value = std::wstring(m_text.substr(start + 2, m_pos - start - 2));
            return true;
        }
        // A money constant may carry its sign after the currency symbol: $-23.
        auto number = [&](size_t at) { return IsDigit(Peek(at)) || (Peek(at) == L'.' && IsDigit(Peek(at + 1))); };
        bool signedMoney = c == L'$' && (Peek(1) == L'-' || Peek(1) == L'+') && number(2);
        if (IsDigit(c) || (c == L'.' && IsDigit(Peek(1))) || (c == L'$' && (IsDigit(Peek(1)) || Peek(1) == L'.')) ||
            signedMoney) {
            t.kind = TokenKind::Integer;
            if (c == L'$') {
                t.kind = TokenKind::Money;
                Advance();
                if (signedMoney)
                    Advance();
            }
            while (!AtEnd() && IsDigit(Peek()))
                Advance();
            if (Peek() == L'.') {
                if (t.kind == TokenKind::Integer)
                    t.kind = TokenKind::Decimal;
                Advance();
                while (!AtEnd() && IsDigit(Peek()))
                    Advance();
            }
            if ((Peek() == L'e' || Peek() == L'E') && t.kind != TokenKind::Money &&
                (IsDigit(Peek(1)) || ((Peek(1) == L'+' || Peek(1) == L'-') && IsDigit(Peek(2))))) {
                t.kind = TokenKind::Float;
                Advance();
                if (Peek() == L'+' || Peek() == L'-')
                    Advance();
                while (!AtEnd() && IsDigit(Peek()))
                    Advance();
            }
            t.value = std::wstring(m_text.substr(start + (c == L'$' ? 1 : 0), m_pos - start - (c == L'$' ? 1 : 0)));
            return true;
        }
        if (c == L'?') {
            Advance();
            t.kind = TokenKind::Parameter;
            return true;
        }
        // Two-character operators first.
        static const wchar_t* const kTwo[] = {L"<>", L"!=", L"<=", L">=", L"!<", L"!>", L"+=", L"-=",
                                             L"*=", L"/=", L"%=", L"&=", L"|=", L"^=", L"::"};
        for (const wchar_t* op : kTwo) {
            if (c == op[0] && Peek(1) == op[1]) {
                Advance();
                Advance();
                t.kind = TokenKind::Operator;
                return true;
            }
        }
        if (std::wstring_view(L"=<>+-*/%&|^~").find(c) != std::wstring_view::npos) {
            Advance();
            t.kind = TokenKind::Operator;
            return true;
        }
        if (std::wstring_view(L"(),.;{}:").find(c) != std::wstring_view::npos) {
            Advance();
            t.kind = TokenKind::Punct;
            return true;
        }
        std::wstring msg = L"Incorrect syntax near '";
        msg += c;
        msg += L"'.";
        return Fail(error, msg, start, line, col);
    }

    std::wstring_view m_text;
    size_t m_pos = 0;
    size_t m_lineStart = 0;
    uint32_t m_line = 1;
};

} // namespace

bool EqualNoCase(std::wstring_view a, std::wstring_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i]))
            return false;
    return true;
}

bool Token::IsKeyword(std::wstring_view kw) const
{
    return kind == TokenKind::Identifier && !quoted && EqualNoCase(text, kw);
}

bool Tokenize(std::wstring_view text, std::vector<Token>& tokens, LexError& error)
{
    Scanner s(text);
    return s.Run(tokens, error);
}

void LocateOffset(std::wstring_view text, uint32_t offset, uint32_t& line, uint32_t& column)
{
    line = 1;
    column = 1;
    for (uint32_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == L'\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
}

} // namespace tqx::tsql
