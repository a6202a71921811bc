// Stream and file copies through a stream on global memory and files in the
// temporary folder; sizes straddle the 50000-byte chunk.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "controls/tools/StreamToFile.h"
#include "platform/base/File.h"
#include "platform/base/Path.h"
#include "platform/com/Streams.h"
#include "support/TestStreams.h"

using varnextest::MemoryStream;
using varnextest::Position;

namespace {

std::vector<BYTE> Pattern(size_t size, int seed)
{
    std::vector<BYTE> data(size);
    for (size_t i = 0; i < size; ++i)
        data[i] = static_cast<BYTE>((i * 31 + seed) % 251);
    return data;
}

std::string TempFile(const char* name)
{
    char dir[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, dir);
    return std::string(dir) + "varnex_stream_" + name;
}

std::vector<BYTE> ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<BYTE>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteAll(const std::string& path, const std::vector<BYTE>& data)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
}

std::vector<BYTE> Contents(IStream* stream)
{
    STATSTG stat{};
    stream->Stat(&stat, 1 /* STATFLAG_NONAME */);
    std::vector<BYTE> data(static_cast<size_t>(stat.cbSize.QuadPart));
    LARGE_INTEGER start{};
    stream->Seek(start, STREAM_SEEK_SET, nullptr);
    ULONG read = 0;
    if (!data.empty())
        stream->Read(data.data(), static_cast<ULONG>(data.size()), &read);
    return data;
}

constexpr size_t kSizes[] = {0, 1, 49999, 50000, 50001, 100000, 123457};

} // namespace

TEST(StreamToFile, WritesTheWholeStreamFromItsBeginning)
{
    const std::string path = TempFile("to.bin");
    for (size_t size : kSizes) {
        SCOPED_TRACE(size);
        const std::vector<BYTE> data = Pattern(size, 7);
        IStreamPtr stream = MemoryStream(data);  // left at its end
        ASSERT_TRUE(StreamToFile(stream, path.c_str()));
        EXPECT_EQ(data, ReadAll(path));
    }
    DeleteFileA(path.c_str());
}

TEST(StreamToFile, SequentialCopyStartsAtTheCurrentPosition)
{
    const std::string path = TempFile("seq.bin");
    const std::vector<BYTE> data = Pattern(100000, 3);
    IStreamPtr stream = MemoryStream(data);
    LARGE_INTEGER at{};
    at.QuadPart = 30000;
    stream->Seek(at, STREAM_SEEK_SET, nullptr);
    ASSERT_TRUE(SequentialStreamToFile(stream, path.c_str()));
    EXPECT_EQ(std::vector<BYTE>(data.begin() + 30000, data.end()), ReadAll(path));
    // A file that cannot be made gives FALSE.
    EXPECT_FALSE(SequentialStreamToFile(stream, (TempFile("no") + "/such/folder/x.bin").c_str()));
    DeleteFileA(path.c_str());
}

TEST(StreamToFile, FileIntoANewOrAnExistingStream)
{
    const std::string path = TempFile("from.bin");
    for (size_t size : kSizes) {
        SCOPED_TRACE(size);
        const std::vector<BYTE> data = Pattern(size, 11);
        WriteAll(path, data);

        IStreamPtr fresh;
        ASSERT_TRUE(StreamFromFile(fresh, path.c_str()));
        ASSERT_TRUE(fresh);
        EXPECT_EQ(size, Position(fresh));
        EXPECT_EQ(data, Contents(fresh));

        // A larger stream shrinks to the file's size.
        IStreamPtr larger = MemoryStream(Pattern(size + 70000, 1));
        ASSERT_TRUE(StreamFromFile(larger, path.c_str()));
        EXPECT_EQ(size, Position(larger));
        EXPECT_EQ(data, Contents(larger));

        IStreamPtr appended = MemoryStream(Pattern(5, 2));
        ASSERT_TRUE(SequentialStreamFromFile(appended, path.c_str()));
        std::vector<BYTE> expected = Pattern(5, 2);
        expected.insert(expected.end(), data.begin(), data.end());
        EXPECT_EQ(expected, Contents(appended));
    }
    DeleteFileA(path.c_str());
    IStreamPtr none;
    EXPECT_FALSE(StreamFromFile(none, path.c_str()));
    EXPECT_FALSE(none);
    IStreamPtr some = MemoryStream(Pattern(3, 0));
    EXPECT_FALSE(SequentialStreamFromFile(some, path.c_str()));
}
