// Streams on global memory for the tests of the control library.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "platform/com/Streams.h"

namespace varnextest {

// A stream on global memory holding the bytes, left at its end.
inline IStreamPtr MemoryStream(const std::vector<BYTE>& data)
{
    IStream* raw = nullptr;
    EXPECT_EQ(S_OK, CreateStreamOnHGlobal(nullptr, TRUE, &raw));
    IStreamPtr stream;
    stream.Attach(raw);
    ULONG written = 0;
    if (!data.empty())
        stream->Write(data.data(), static_cast<ULONG>(data.size()), &written);
    return stream;
}

// The stream's current position.
inline ULONGLONG Position(IStream* stream)
{
    LARGE_INTEGER none{};
    ULARGE_INTEGER at{};
    stream->Seek(none, STREAM_SEEK_CUR, &at);
    return at.QuadPart;
}

} // namespace varnextest
