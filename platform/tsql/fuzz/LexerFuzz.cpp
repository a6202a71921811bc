// Fuzz target: the T-SQL tokenizer must end every input with tokens or an
// error, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/tsql/Lexer.h"
#include "platform/tsql/fuzz/FuzzText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::wstring text = tqx::tsql::fuzz::FuzzText(data, size);
    std::vector<tqx::tsql::Token> tokens;
    tqx::tsql::LexError error;
    if (tqx::tsql::Tokenize(text, tokens, error)) {
        if (tokens.empty() || tokens.back().kind != tqx::tsql::TokenKind::End)
            __builtin_trap();
    } else if (error.offset > text.size()) {
        __builtin_trap();
    }
    return 0;
}
