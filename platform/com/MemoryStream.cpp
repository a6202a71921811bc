// The stream on global memory. The block and its logical size are shared by
// a stream and its clones; each has its own seek position.
#include <cstring>
#include <memory>
#include <mutex>

#include "platform/com/ComInternal.h"
#include "platform/com/ObjBase.h"
#include "platform/com/StreamCopy.h"
#include "platform/com/Streams.h"

namespace {

// An id that only our own memory streams answer, so GetHGlobalFromStream can recognise them.
struct HGlobalStreamTag;
TQX_INTERFACE_IID(HGlobalStreamTag, "A3C1F0E2-6B7D-4C8E-9F10-2B3C4D5E6F71")

struct SharedBlock {
    std::mutex lock;
    HGLOBAL h = nullptr;
    bool deleteOnRelease = false;
    ~SharedBlock()
    {
        if (deleteOnRelease && h)
            GlobalFree(h);
    }
};

class HGlobalStream final : public tqx::com::RefCounted<HGlobalStream, IStream> {
public:
    explicit HGlobalStream(std::shared_ptr<SharedBlock> block, ULONGLONG pos = 0) : m_block(std::move(block)), m_pos(pos)
    {
    }

    HRESULT QueryInterface(REFIID riid, void** ppv) override
    {
        if (ppv && riid == __uuidof(HGlobalStreamTag)) {
            *ppv = this;  // not AddRef'd: internal recognition only
            return S_OK;
        }
        const bool known = riid == IID_IUnknown || riid == IID_ISequentialStream || riid == IID_IStream;
        return tqx::com::AnswerInterface(known ? static_cast<IStream*>(this) : nullptr, ppv);
    }

    HRESULT Read(void* pv, ULONG cb, ULONG* pcbRead) override
    {
        if (pcbRead)
            *pcbRead = 0;
        if (!pv && cb)
            return STG_E_INVALIDPOINTER;
        std::lock_guard<std::mutex> guard(m_block->lock);
        SIZE_T size = GlobalSize(m_block->h);
        ULONG n = 0;
        if (m_pos < size) {
            ULONGLONG left = size - m_pos;
            n = static_cast<ULONG>(left < cb ? left : cb);
            BYTE* data = static_cast<BYTE*>(GlobalLock(m_block->h));
            std::memcpy(pv, data + m_pos, n);
            GlobalUnlock(m_block->h);
            m_pos += n;
        }
        if (pcbRead)
            *pcbRead = n;
        return S_OK;
    }

    HRESULT Write(const void* pv, ULONG cb, ULONG* pcbWritten) override
    {
        if (pcbWritten)
            *pcbWritten = 0;
        if (!pv && cb)
            return STG_E_INVALIDPOINTER;
        if (cb == 0)
            return S_OK;
        std::lock_guard<std::mutex> guard(m_block->lock);
        ULONGLONG end = m_pos + cb;
        if (end > SIZE_MAX / 2)
            return STG_E_MEDIUMFULL;
        if (end > GlobalSize(m_block->h)) {
            HRESULT hr = GrowLocked(static_cast<SIZE_T>(end));
            if (FAILED(hr))
                return hr;
        }
        BYTE* data = static_cast<BYTE*>(GlobalLock(m_block->h));
        std::memcpy(data + m_pos, pv, cb);
        GlobalUnlock(m_block->h);
        m_pos = end;
        if (pcbWritten)
            *pcbWritten = cb;
        return S_OK;
    }

    HRESULT Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* newPos) override
    {
        std::lock_guard<std::mutex> guard(m_block->lock);
        LONGLONG base;
        switch (origin) {
        case STREAM_SEEK_SET: base = 0; break;
        case STREAM_SEEK_CUR: base = static_cast<LONGLONG>(m_pos); break;
        case STREAM_SEEK_END: base = static_cast<LONGLONG>(GlobalSize(m_block->h)); break;
        default: return STG_E_INVALIDFUNCTION;
        }
        LONGLONG target = base + move.QuadPart;
        if ((move.QuadPart < 0 && target > base) || target < 0)
            return STG_E_INVALIDFUNCTION;
        m_pos = static_cast<ULONGLONG>(target);
        if (newPos)
            newPos->QuadPart = m_pos;
        return S_OK;
    }

    HRESULT SetSize(ULARGE_INTEGER newSize) override
    {
        if (newSize.QuadPart > SIZE_MAX / 2)
            return STG_E_MEDIUMFULL;
        std::lock_guard<std::mutex> guard(m_block->lock);
        SIZE_T size = GlobalSize(m_block->h);
        if (newSize.QuadPart > size)
            return GrowLocked(static_cast<SIZE_T>(newSize.QuadPart));
        return GlobalReAlloc(m_block->h, static_cast<SIZE_T>(newSize.QuadPart), GMEM_MOVEABLE) ? S_OK
                                                                                                 : E_OUTOFMEMORY;
    }

    HRESULT CopyTo(IStream* pstm, ULARGE_INTEGER cb, ULARGE_INTEGER* pcbRead, ULARGE_INTEGER* pcbWritten) override
    {
        return tqx::com::StreamCopyTo(this, pstm, cb, pcbRead, pcbWritten);
    }
    HRESULT Commit(DWORD) override { return S_OK; }
    HRESULT Revert() override { return S_OK; }
    HRESULT LockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return STG_E_INVALIDFUNCTION; }
    HRESULT UnlockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return STG_E_INVALIDFUNCTION; }

    HRESULT Stat(STATSTG* pstatstg, DWORD) override
    {
        if (!pstatstg)
            return STG_E_INVALIDPOINTER;
        *pstatstg = STATSTG{};
        pstatstg->type = STGTY_STREAM;
        std::lock_guard<std::mutex> guard(m_block->lock);
        pstatstg->cbSize.QuadPart = GlobalSize(m_block->h);
        pstatstg->grfMode = STGM_READWRITE;
        return S_OK;
    }

    HRESULT Clone(IStream** ppstm) override
    {
        if (!ppstm)
            return STG_E_INVALIDPOINTER;
        ULONGLONG pos;
        {
            std::lock_guard<std::mutex> guard(m_block->lock);
            pos = m_pos;
        }
        *ppstm = new (std::nothrow) HGlobalStream(m_block, pos);
        return *ppstm ? S_OK : E_OUTOFMEMORY;
    }

    HGLOBAL Handle() const { return m_block->h; }

private:
    // Grows the block, filling the new part with zeros.
    HRESULT GrowLocked(SIZE_T size)
    {
        HGLOBAL h = GlobalReAlloc(m_block->h, size, GMEM_MOVEABLE | GMEM_ZEROINIT);
        if (!h)
            return E_OUTOFMEMORY;
        m_block->h = h;
        return S_OK;
    }

    std::shared_ptr<SharedBlock> m_block;
    ULONGLONG m_pos;
};

} // namespace

STDAPI CreateStreamOnHGlobal(HGLOBAL hGlobal, BOOL fDeleteOnRelease, LPSTREAM* ppstm)
{
    if (!ppstm)
        return E_INVALIDARG;
    *ppstm = nullptr;
    if (hGlobal && GlobalFlags(hGlobal) == GMEM_INVALID_HANDLE)
        return E_INVALIDARG;
    auto block = std::make_shared<SharedBlock>();
    block->h = hGlobal ? hGlobal : GlobalAlloc(GMEM_MOVEABLE, 0);
    if (!block->h)
        return E_OUTOFMEMORY;
    block->deleteOnRelease = fDeleteOnRelease != FALSE;
    *ppstm = new (std::nothrow) HGlobalStream(block);
    return *ppstm ? S_OK : E_OUTOFMEMORY;
}

STDAPI GetHGlobalFromStream(LPSTREAM pstm, HGLOBAL* phglobal)
{
    if (!phglobal)
        return E_INVALIDARG;
    *phglobal = nullptr;
    if (!pstm)
        return E_INVALIDARG;
    void* self = nullptr;
    if (FAILED(pstm->QueryInterface(__uuidof(HGlobalStreamTag), &self)) || !self)
        return E_INVALIDARG;
    *phglobal = static_cast<HGlobalStream*>(self)->Handle();
    return S_OK;
}

STDAPI_(IStream*) SHCreateMemStream(const BYTE* pInit, UINT cbInit)
{
    IStream* stream = nullptr;
    if (FAILED(CreateStreamOnHGlobal(nullptr, TRUE, &stream)))
        return nullptr;
    if (pInit && cbInit) {
        ULONG written = 0;
        if (FAILED(stream->Write(pInit, cbInit, &written)) || written != cbInit) {
            stream->Release();
            return nullptr;
        }
        LARGE_INTEGER zero{};
        stream->Seek(zero, STREAM_SEEK_SET, nullptr);
    }
    return stream;
}
