#include "controls/widgets/CStringBuilder.h"

#include <cstring>

void CStringBuilder::Add(const CStringA& piece)
{
    m_pieces.push_back(piece);
    m_nLength += piece.GetLength();
}

CStringA CStringBuilder::Result() const
{
    CStringA result;
    char* buffer = result.GetBuffer(m_nLength + 1);
    int used = 0;
    for (const CStringA& piece : m_pieces) {
        const char* text = piece.GetString();
        const int n = static_cast<int>(std::strlen(text));
        std::memcpy(buffer + used, text, static_cast<size_t>(n));
        used += n;
    }
    result.ReleaseBuffer(used);
    return result;
}
