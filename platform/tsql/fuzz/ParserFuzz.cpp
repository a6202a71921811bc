// Fuzz target: the T-SQL parser must end every input with a tree or an error
// pointing into the text, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/tsql/Parser.h"
#include "platform/tsql/fuzz/FuzzText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::wstring text = tqx::tsql::fuzz::FuzzText(data, size);
    tqx::tsql::Batch batch;
    tqx::tsql::ParseError error;
    if (!tqx::tsql::ParseBatch(text, batch, error) && error.offset > text.size())
        __builtin_trap();
    return 0;
}
