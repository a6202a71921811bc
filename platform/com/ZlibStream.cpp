// The zlib stream adapters (see ZlibStream.h): the deflate and inflate loops,
// and the helpers that move whole files and buffers through them.
//
// Without zlib in the build (TQX_HAVE_ZLIB undefined) the adapters still
// exist but refuse to initialise, and every Read or Write fails with E_FAIL.
#include "platform/com/ZlibStream.h"

#include <cstring>
#include <memory>
#include <new>

#include "platform/com/Streams.h"

#ifdef TQX_HAVE_ZLIB
#include <zlib.h>
#endif

HRESULT ZSequentialStreamBase::QueryInterface(REFIID, void** ppvObject)
{
    if (ppvObject)
        *ppvObject = nullptr;
    return E_NOINTERFACE;
}

namespace tqx::com {

#ifdef TQX_HAVE_ZLIB

struct ZStreamState {
    z_stream z{};
    bool live = false;  // zlib accepted the init call
};

namespace {

// The common start of both adapters' Init: refuses a second Init, holds
// STREAM (AddRef'd) in SLOT and makes a fresh zlib state for the caller to
// initialise; false when refused or out of memory.
template <class I>
bool Begin(bool& initialised, I*& slot, I* stream, ZStreamState*& state)
{
    if (initialised)
        return false;
    initialised = true;
    if (stream)
        stream->AddRef();
    if (slot)
        slot->Release();
    slot = stream;
    delete state;  // the ended state of an adapter closed and initialised again
    state = new (std::nothrow) ZStreamState();
    return state != nullptr;
}

// Frees the zlib state, ending with END (deflateEnd, inflateEnd) a stream
// zlib still holds.
void FreeState(ZStreamState* state, int (*end)(z_streamp))
{
    if (state && state->live)
        end(&state->z);
    delete state;
}

// Runs deflate with FLUSH until zlib has nothing more to give, handing each
// chunk of BUFFER on to TARGET and counting it in TOTAL; an empty chunk is
// handed on only when EMPTY_TOO. The result of the last hand-on, E_FAIL
// without one.
HRESULT DeflateOut(z_stream& z, int flush, IStream* target, ULONG& total, BYTE* buffer, ULONG size, bool emptyToo)
{
    HRESULT hr = E_FAIL;
    int rc;
    do {
        z.next_out = buffer;
        z.avail_out = size;
        rc = deflate(&z, flush);
        const ULONG produced = size - z.avail_out;
        if (produced || emptyToo)
            hr = target ? target->Write(buffer, produced, nullptr) : E_FAIL;
        total += produced;
    } while (rc == Z_OK);
    return hr;
}

} // namespace

// ---- compressing adapter -------------------------------------------------

ZDeflater::~ZDeflater()
{
    FreeState(m_z, deflateEnd);
    if (m_target)
        m_target->Release();
}

bool ZDeflater::Init(IStream* target)
{
    if (!Begin(m_initialised, m_target, target, m_z))
        return false;
    m_z->live = deflateInit(&m_z->z, Z_DEFAULT_COMPRESSION) == Z_OK;
    return m_z->live;
}

HRESULT ZDeflater::Write(const void* pv, ULONG cb, ULONG* pcbWritten, BYTE* buffer, ULONG size)
{
    if (!pv && cb)
        return STG_E_INVALIDPOINTER;
    if (!m_z || !m_z->live)
        return E_FAIL;
    z_stream& z = m_z->z;
    z.next_in = static_cast<Bytef*>(const_cast<void*>(pv));
    z.avail_in = cb;
    // Also an empty chunk: the target sees one last write of zero bytes.
    const HRESULT hr = DeflateOut(z, Z_SYNC_FLUSH, m_target, m_total, buffer, size, true);
    z.next_in = nullptr;
    z.avail_in = 0;
    if (pcbWritten)
        *pcbWritten = m_total;
    return hr;
}

bool ZDeflater::Close(BYTE* buffer, ULONG size)
{
    if (!m_initialised)
        return true;
    m_initialised = false;
    bool ended = false;
    if (m_z && m_z->live) {
        DeflateOut(m_z->z, Z_FINISH, m_target, m_total, buffer, size, false);
        ended = deflateEnd(&m_z->z) == Z_OK;
        m_z->live = false;
    }
    if (m_target) {
        ULARGE_INTEGER total;
        total.QuadPart = m_total;
        m_target->SetSize(total);
        m_target->Commit(STGC_DEFAULT);
        m_target->Release();
        m_target = nullptr;
    }
    return ended;
}

// ---- decompressing adapter -----------------------------------------------

ZInflater::~ZInflater()
{
    FreeState(m_z, inflateEnd);
    if (m_source)
        m_source->Release();
}

bool ZInflater::Init(ISequentialStream* source)
{
    if (!Begin(m_initialised, m_source, source, m_z))
        return false;
    m_z->live = inflateInit(&m_z->z) == Z_OK;
    return m_z->live;
}

HRESULT ZInflater::Refill(BYTE* buffer, ULONG size)
{
    ULONG got = 0;
    HRESULT hr = m_source ? m_source->Read(buffer, size, &got) : E_FAIL;
    if (got > size)  // a source that claims more than it was asked for
        got = size;
    m_count = got;
    m_position = 0;
    return hr;
}

HRESULT ZInflater::Read(void* pv, ULONG cb, ULONG* pcbRead, BYTE* buffer, ULONG size)
{
    if (!pv && cb)
        return STG_E_INVALIDPOINTER;
    if (!m_z || !m_z->live)
        return E_FAIL;
    if (cb == 0) {
        // zlib cannot tell "no room" from "no progress"; an empty read is no error.
        if (pcbRead)
            *pcbRead = 0;
        return S_OK;
    }
    z_stream& z = m_z->z;
    z.next_out = static_cast<Bytef*>(pv);
    z.avail_out = cb;
    HRESULT hr = S_OK;
    if (m_position >= m_count)
        Refill(buffer, size);  // the first refill's result is not looked at
    for (;;) {
        z.next_in = buffer + m_position;
        z.avail_in = m_count - m_position;
        if (z.avail_in == 0)
            break;  // the stored data has ended
        const uInt inBefore = z.avail_in;
        const uInt outBefore = z.avail_out;
        const int rc = inflate(&z, Z_SYNC_FLUSH);
        m_position = static_cast<ULONG>(z.next_in - buffer);
        // Anything but progress is damage: a negative answer, a stream that
        // asks for a preset dictionary (the stored form has none), or a call
        // that neither took input nor gave output.
        if (rc != Z_OK && rc != Z_STREAM_END)
            return E_FAIL;
        if (rc == Z_OK && z.avail_in == inBefore && z.avail_out == outBefore)
            return E_FAIL;
        if (rc == Z_STREAM_END || z.avail_out == 0)
            break;
        if (z.avail_in == 0)
            hr = Refill(buffer, size);
    }
    if (pcbRead)
        *pcbRead = cb - z.avail_out;
    return hr;
}

#else // no zlib in this build

struct ZStreamState {};

ZDeflater::~ZDeflater()
{
    if (m_target)
        m_target->Release();
}

bool ZDeflater::Init(IStream* target)
{
    if (m_initialised)
        return false;
    m_initialised = true;
    return false;
}

HRESULT ZDeflater::Write(const void*, ULONG, ULONG*, BYTE*, ULONG)
{
    return E_FAIL;
}

bool ZDeflater::Close(BYTE*, ULONG)
{
    m_initialised = false;
    return true;
}

ZInflater::~ZInflater()
{
    if (m_source)
        m_source->Release();
}

bool ZInflater::Init(ISequentialStream*)
{
    if (m_initialised)
        return false;
    m_initialised = true;
    return false;
}

HRESULT ZInflater::Refill(BYTE*, ULONG)
{
    return E_FAIL;
}

HRESULT ZInflater::Read(void*, ULONG, ULONG*, BYTE*, ULONG)
{
    return E_FAIL;
}

#endif

// ---- whole files and buffers ---------------------------------------------

namespace {

using Writer = ZWriteSequentialStreamT<16384>;
using Reader = ZReadSequentialStreamT<16384>;

struct ReleaseStream {
    void operator()(IUnknown* p) const
    {
        if (p)
            p->Release();
    }
};
template <class I>
using StreamPtr = std::unique_ptr<I, ReleaseStream>;

// The streams of the buffer helpers: INPUT over the caller's SIZE bytes at
// DATA, OUTPUT a new empty memory stream.
HRESULT OpenBuffers(const void* data, size_t size, StreamPtr<IStream>& input, StreamPtr<IStream>& output)
{
    if (!data && size)
        return E_POINTER;
    if (size > 0xFFFFFFFFu)
        return E_INVALIDARG;
    static const BYTE none = 0;
    input.reset(SHCreateMemStream(size ? static_cast<const BYTE*>(data) : &none, static_cast<UINT>(size)));
    IStream* raw = nullptr;
    if (!input || FAILED(CreateStreamOnHGlobal(nullptr, TRUE, &raw)))
        return E_OUTOFMEMORY;
    output.reset(raw);
    return S_OK;
}

// Feeds SOURCE to a new writer over a memory stream, chunk by chunk, and
// copies the compressed bytes into TARGET before the writer is finished.
HRESULT CompressInto(ISequentialStream* source, IStream* target)
{
    IStream* raw = nullptr;
    HRESULT hr = CreateStreamOnHGlobal(nullptr, TRUE, &raw);
    if (FAILED(hr))
        return hr;
    StreamPtr<IStream> memory(raw);
    auto writer = std::make_unique<Writer>();
    if (!writer->Init(memory.get()))
        return E_FAIL;
    std::vector<BYTE> chunk(kZChunkSize);
    for (;;) {
        ULONG got = 0;
        hr = source->Read(chunk.data(), kZChunkSize, &got);
        if (FAILED(hr))
            return hr;
        hr = writer->Write(chunk.data(), got, nullptr);
        if (FAILED(hr))
            return hr;
        if (got < kZChunkSize)
            break;
    }
    LARGE_INTEGER zero{};
    memory->Seek(zero, STREAM_SEEK_SET, nullptr);
    ULARGE_INTEGER all;
    all.QuadPart = ~0ull;
    return memory->CopyTo(target, all, nullptr, nullptr);
}

HRESULT DecompressInto(ISequentialStream* source, ISequentialStream* target)
{
    auto reader = std::make_unique<Reader>();
    if (!reader->Init(source))
        return E_FAIL;
    std::vector<BYTE> chunk(kZChunkSize);
    for (;;) {
        ULONG got = 0;
        HRESULT hr = reader->Read(chunk.data(), kZChunkSize, &got);
        if (FAILED(hr))
            return hr;
        if (got) {
            ULONG written = 0;
            hr = target->Write(chunk.data(), got, &written);
            if (FAILED(hr))
                return hr;
        }
        if (got < kZChunkSize)
            return S_OK;
    }
}

HRESULT StreamBytes(IStream* stream, std::vector<BYTE>& out)
{
    STATSTG st{};
    HRESULT hr = stream->Stat(&st, STATFLAG_NONAME);
    if (FAILED(hr))
        return hr;
    out.resize(static_cast<size_t>(st.cbSize.QuadPart));
    LARGE_INTEGER zero{};
    stream->Seek(zero, STREAM_SEEK_SET, nullptr);
    ULONG got = 0;
    hr = out.empty() ? S_OK : stream->Read(out.data(), static_cast<ULONG>(out.size()), &got);
    out.resize(got);
    return FAILED(hr) ? hr : S_OK;
}

} // namespace

HRESULT ZCompressFileToStream(LPCWSTR file, IStream* target)
{
    if (!file || !target)
        return E_POINTER;
    IStream* raw = nullptr;
    HRESULT hr = SHCreateStreamOnFileW(file, STGM_READ, &raw);
    if (FAILED(hr))
        return hr;
    StreamPtr<IStream> input(raw);
    return CompressInto(input.get(), target);
}

HRESULT ZDecompressStreamToFile(ISequentialStream* source, LPCWSTR file)
{
    if (!file)
        return E_POINTER;
    IStream* raw = nullptr;
    HRESULT hr = SHCreateStreamOnFileW(file, STGM_WRITE | STGM_CREATE, &raw);
    if (FAILED(hr))
        return hr;
    StreamPtr<IStream> output(raw);
    return DecompressInto(source, output.get());
}

HRESULT ZCompressBytes(const void* data, size_t size, std::vector<BYTE>& stored)
{
    stored.clear();
    StreamPtr<IStream> input, output;
    HRESULT hr = OpenBuffers(data, size, input, output);
    if (FAILED(hr))
        return hr;
    hr = CompressInto(input.get(), output.get());
    if (FAILED(hr))
        return hr;
    return StreamBytes(output.get(), stored);
}

HRESULT ZDecompressBytes(const void* stored, size_t size, std::vector<BYTE>& data)
{
    data.clear();
    StreamPtr<IStream> input, output;
    const HRESULT opened = OpenBuffers(stored, size, input, output);
    if (FAILED(opened))
        return opened;
    const HRESULT hr = DecompressInto(input.get(), output.get());
    const HRESULT got = StreamBytes(output.get(), data);
    return FAILED(hr) ? hr : got;
}

} // namespace tqx::com
