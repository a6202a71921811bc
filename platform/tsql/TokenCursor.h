// The reading position in a token stream, shared by the statement parser
// (Parser.cpp) and the DDL reader (Ddl.cpp). The stream is the lexer's: its
// last token is End, and the cursor never moves past it, so looking at the
// current token or ahead of it is always safe.
#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "platform/tsql/Lexer.h"

namespace tqx::tsql {

class TokenCursor {
protected:
    explicit TokenCursor(const std::vector<Token>& tokens) : m_tokens(tokens) {}

    const Token& Cur() const { return m_tokens[m_pos]; }
    const Token& Ahead(size_t n) const { return m_tokens[std::min(m_pos + n, m_tokens.size() - 1)]; }
    bool At(TokenKind k) const { return Cur().kind == k; }
    bool AtKw(std::wstring_view kw) const { return Cur().IsKeyword(kw); }
    bool AtOp(std::wstring_view op) const { return Cur().IsOp(op); }
    const Token& Take()
    {
        const Token& t = m_tokens[m_pos];
        if (m_pos + 1 < m_tokens.size())
            ++m_pos;
        return t;
    }
    bool AcceptKw(std::wstring_view kw)
    {
        if (!AtKw(kw))
            return false;
        Take();
        return true;
    }
    bool AcceptOp(std::wstring_view op)
    {
        if (!AtOp(op))
            return false;
        Take();
        return true;
    }

    const std::vector<Token>& m_tokens;
    size_t m_pos = 0;
};

} // namespace tqx::tsql
