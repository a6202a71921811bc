// The first stage of the T-SQL engine: splits a SQL text (a batch, as the
// system's code builds it) into tokens. The parser reads the tokens; nothing
// here knows the grammar. Keywords are not told apart from identifiers here:
// the parser decides by context, as T-SQL allows many keywords as names.
//
// Every token keeps its offset, line and column in the text, so that errors
// point at the place in the text the caller gave.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/PlatformApi.h"

namespace tqx::tsql {

enum class TokenKind : uint8_t {
    End,           // end of the text
    Identifier,    // name or keyword: abc, [a b], "a b" (quoted identifiers)
    Variable,      // @name
    SystemVariable,// @@name
    TempName,      // #name or ##name
    Integer,       // 123
    Decimal,       // 1.5, .5, 1.
    Float,         // 1e5, 1.5E-3
    Money,         // $12.50
    Binary,        // 0x1F
    String,        // 'text' (quotes doubled inside)
    NString,       // N'text'
    Parameter,     // ? (an ADO parameter marker)
    Operator,      // = <> != < > <= >= !< !> + - * / % & | ^ ~ += -= *= /= ::
    Punct,         // ( ) , . ;
};

struct PLATFORM_API Token {
    TokenKind kind = TokenKind::End;
    std::wstring_view text; // the token as written
    std::wstring value;     // identifiers without brackets, strings without quotes
    uint32_t offset = 0;
    uint32_t line = 1;
    uint32_t column = 1;

    bool Is(TokenKind k) const { return kind == k; }
    bool IsOp(std::wstring_view op) const { return (kind == TokenKind::Operator || kind == TokenKind::Punct) && text == op; }
    // Case-insensitive keyword test for an unquoted identifier.
    bool IsKeyword(std::wstring_view kw) const;
    bool quoted = false;    // [name] or "name": never a keyword
};

struct LexError {
    std::wstring message;
    uint32_t offset = 0;
    uint32_t line = 1;
    uint32_t column = 1;
};

// Splits `text` into tokens (comments and white space dropped; the last token
// is End). Returns false and fills `error` on an unterminated string,
// identifier or comment, or on a character that has no place in T-SQL.
PLATFORM_API bool Tokenize(std::wstring_view text, std::vector<Token>& tokens, LexError& error);

// The line and column (both counted from 1) of an offset in `text`, for the
// errors the later stages find at a token's offset.
PLATFORM_API void LocateOffset(std::wstring_view text, uint32_t offset, uint32_t& line, uint32_t& column);

// ASCII case-insensitive comparison of names, as the catalog compares them.
PLATFORM_API bool EqualNoCase(std::wstring_view a, std::wstring_view b);

} // namespace tqx::tsql
