// The text the T-SQL fuzz targets feed the engine: one character a byte, the
// bytes from 0x80 up mapped to letters beyond ASCII (U+0180..U+01FF), so that
// the inputs reach non-ASCII text as the Polish texts do.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace tqx::tsql::fuzz {

inline std::wstring FuzzText(const uint8_t* data, size_t size)
{
    std::wstring text;
    for (size_t i = 0; i < size; ++i)
        text += static_cast<wchar_t>(data[i] < 0x80 ? data[i] : 0x100 + data[i]);
    return text;
}

} // namespace tqx::tsql::fuzz
