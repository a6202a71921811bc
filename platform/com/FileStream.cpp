// The stream on a file (SHCreateStreamOnFile*), and the chunked CopyTo both
// stream kinds share.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/base/CodePage.h"
#include "platform/com/ComInternal.h"
#include "platform/com/ObjBase.h"
#include "platform/com/StreamCopy.h"
#include "platform/com/Streams.h"

namespace tqx::com {

HRESULT StreamCopyTo(IStream* src, IStream* dst, ULARGE_INTEGER cb, ULARGE_INTEGER* pcbRead, ULARGE_INTEGER* pcbWritten)
{
    if (pcbRead)
        pcbRead->QuadPart = 0;
    if (pcbWritten)
        pcbWritten->QuadPart = 0;
    if (!dst)
        return STG_E_INVALIDPOINTER;
    BYTE buf[64 * 1024];
    ULONGLONG left = cb.QuadPart, read = 0, written = 0;
    HRESULT hr = S_OK;
    while (left > 0) {
        ULONG want = static_cast<ULONG>(left < sizeof buf ? left : sizeof buf);
        ULONG got = 0;
        hr = src->Read(buf, want, &got);
        if (FAILED(hr))
            break;
        hr = S_OK;
        if (got == 0)
            break;
        read += got;
        ULONG put = 0;
        hr = dst->Write(buf, got, &put);
        written += put;
        if (FAILED(hr))
            break;
        if (put != got) {
            hr = STG_E_MEDIUMFULL;
            break;
        }
        left -= got;
    }
    if (pcbRead)
        pcbRead->QuadPart = read;
    if (pcbWritten)
        pcbWritten->QuadPart = written;
    return hr;
}

} // namespace tqx::com

namespace {

HRESULT FromErrno(int err)
{
    switch (err) {
    case ENOENT: return HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND);
    case ENOTDIR: return HRESULT_FROM_WIN32(ERROR_PATH_NOT_FOUND);
    case EACCES:
    case EPERM:
    case EROFS: return STG_E_ACCESSDENIED;
    case EEXIST: return HRESULT_FROM_WIN32(ERROR_FILE_EXISTS);
    case ENOSPC:
    case EDQUOT: return STG_E_MEDIUMFULL;
    case EMFILE:
    case ENFILE: return STG_E_TOOMANYOPENFILES;
    case EISDIR: return STG_E_ACCESSDENIED;
    case ENAMETOOLONG: return STG_E_INVALIDNAME;
    default: return E_FAIL;
    }
}

void ToFileTime(const struct timespec& ts, FILETIME& ft)
{
    // 100-ns intervals since 1601-01-01.
    ULONGLONG t = (static_cast<ULONGLONG>(ts.tv_sec) + 11644473600ULL) * 10000000ULL +
                  static_cast<ULONGLONG>(ts.tv_nsec) / 100;
    ft.dwLowDateTime = static_cast<DWORD>(t);
    ft.dwHighDateTime = static_cast<DWORD>(t >> 32);
}

class FileStream final : public tqx::com::RefCounted<FileStream, IStream> {
public:
    FileStream(int fd, DWORD mode, std::wstring name) : m_fd(fd), m_mode(mode), m_name(std::move(name)) {}
    ~FileStream() { ::close(m_fd); }

    HRESULT QueryInterface(REFIID riid, void** ppv) override
    {
        const bool known = riid == IID_IUnknown || riid == IID_ISequentialStream || riid == IID_IStream;
        return tqx::com::AnswerInterface(known ? static_cast<IStream*>(this) : nullptr, ppv);
    }

    HRESULT Read(void* pv, ULONG cb, ULONG* pcbRead) override
    {
        if (pcbRead)
            *pcbRead = 0;
        if (!pv && cb)
            return STG_E_INVALIDPOINTER;
        if ((m_mode & 3) == STGM_WRITE)
            return STG_E_ACCESSDENIED;
        ULONG total = 0;
        while (total < cb) {
            ssize_t n = ::read(m_fd, static_cast<BYTE*>(pv) + total, cb - total);
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                if (pcbRead)
                    *pcbRead = total;
                return STG_E_READFAULT;
            }
            if (n == 0)
                break;
            total += static_cast<ULONG>(n);
        }
        if (pcbRead)
            *pcbRead = total;
        return total == cb ? S_OK : S_FALSE;
    }

    HRESULT Write(const void* pv, ULONG cb, ULONG* pcbWritten) override
    {
        if (pcbWritten)
            *pcbWritten = 0;
        if (!pv && cb)
            return STG_E_INVALIDPOINTER;
        if ((m_mode & 3) == STGM_READ)
            return STG_E_ACCESSDENIED;
        ULONG total = 0;
        while (total < cb) {
            ssize_t n = ::write(m_fd, static_cast<const BYTE*>(pv) + total, cb - total);
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                if (pcbWritten)
                    *pcbWritten = total;
                return errno == ENOSPC || errno == EDQUOT ? STG_E_MEDIUMFULL : STG_E_WRITEFAULT;
            }
            total += static_cast<ULONG>(n);
        }
        if (pcbWritten)
            *pcbWritten = total;
        return S_OK;
    }

    HRESULT Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* newPos) override
    {
        int whence = origin == STREAM_SEEK_SET ? SEEK_SET : origin == STREAM_SEEK_CUR ? SEEK_CUR
                                                          : origin == STREAM_SEEK_END ? SEEK_END
                                                                                      : -1;
        if (whence < 0)
            return STG_E_INVALIDFUNCTION;
        off_t pos = ::lseek(m_fd, static_cast<off_t>(move.QuadPart), whence);
        if (pos < 0)
            return STG_E_INVALIDFUNCTION;
        if (newPos)
            newPos->QuadPart = static_cast<ULONGLONG>(pos);
        return S_OK;
    }

    HRESULT SetSize(ULARGE_INTEGER newSize) override
    {
        if ((m_mode & 3) == STGM_READ)
            return STG_E_ACCESSDENIED;
        if (newSize.QuadPart > static_cast<ULONGLONG>(INT64_MAX))
            return STG_E_INVALIDFUNCTION;
        if (::ftruncate(m_fd, static_cast<off_t>(newSize.QuadPart)) != 0)
            return errno == EFBIG || errno == ENOSPC ? STG_E_MEDIUMFULL : STG_E_WRITEFAULT;
        return S_OK;
    }

    HRESULT CopyTo(IStream* pstm, ULARGE_INTEGER cb, ULARGE_INTEGER* pcbRead, ULARGE_INTEGER* pcbWritten) override
    {
        return tqx::com::StreamCopyTo(this, pstm, cb, pcbRead, pcbWritten);
    }
    HRESULT Commit(DWORD) override { return ::fsync(m_fd) == 0 || errno == EINVAL ? S_OK : STG_E_WRITEFAULT; }
    HRESULT Revert() override { return S_OK; }
    HRESULT LockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return STG_E_INVALIDFUNCTION; }
    HRESULT UnlockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return STG_E_INVALIDFUNCTION; }

    HRESULT Stat(STATSTG* pstatstg, DWORD grfStatFlag) override
    {
        if (!pstatstg)
            return STG_E_INVALIDPOINTER;
        *pstatstg = STATSTG{};
        struct stat st;
        if (::fstat(m_fd, &st) != 0)
            return STG_E_ACCESSDENIED;
        pstatstg->type = STGTY_STREAM;
        pstatstg->cbSize.QuadPart = static_cast<ULONGLONG>(st.st_size);
        ToFileTime(st.st_mtim, pstatstg->mtime);
        ToFileTime(st.st_ctim, pstatstg->ctime);
        ToFileTime(st.st_atim, pstatstg->atime);
        pstatstg->grfMode = m_mode;
        if (!(grfStatFlag & STATFLAG_NONAME)) {
            auto* name = static_cast<LPOLESTR>(CoTaskMemAlloc((m_name.size() + 1) * sizeof(wchar_t)));
            if (!name)
                return E_OUTOFMEMORY;
            std::wmemcpy(name, m_name.c_str(), m_name.size() + 1);
            pstatstg->pwcsName = name;
        }
        return S_OK;
    }

    HRESULT Clone(IStream** ppstm) override
    {
        if (ppstm)
            *ppstm = nullptr;
        return E_NOTIMPL;
    }

private:
    int m_fd;
    DWORD m_mode;
    std::wstring m_name;
};

HRESULT OpenFileStream(LPCWSTR pszFile, DWORD grfMode, bool create, bool failIfThere, IStream** ppstm)
{
    if (!ppstm)
        return E_INVALIDARG;
    *ppstm = nullptr;
    if (!pszFile || !*pszFile)
        return E_INVALIDARG;
    const DWORD access = grfMode & 3;
    if (access == 3)
        return STG_E_INVALIDFLAG;
    std::string path = tqx::WideToUtf8(pszFile);
    for (char& c : path)
        if (c == '\\')
            c = '/';
    int flags = O_CLOEXEC | (access == STGM_READ ? O_RDONLY : access == STGM_WRITE ? O_WRONLY : O_RDWR);
    if (create) {
        if (access == STGM_READ)
            flags = (flags & ~O_RDONLY) | O_RDWR;  // creating needs write access
        flags |= O_CREAT | (failIfThere ? O_EXCL : O_TRUNC);
    }
    int fd = ::open(path.c_str(), flags, 0666);
    if (fd < 0)
        return FromErrno(errno);
    struct stat st;
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        ::close(fd);
        return STG_E_ACCESSDENIED;
    }
    *ppstm = new (std::nothrow) FileStream(fd, grfMode, pszFile);
    if (!*ppstm) {
        ::close(fd);
        return E_OUTOFMEMORY;
    }
    return S_OK;
}

} // namespace

STDAPI SHCreateStreamOnFileW(LPCWSTR pszFile, DWORD grfMode, IStream** ppstm)
{
    return OpenFileStream(pszFile, grfMode, (grfMode & STGM_CREATE) != 0, false, ppstm);
}

STDAPI SHCreateStreamOnFileA(LPCSTR pszFile, DWORD grfMode, IStream** ppstm)
{
    if (!pszFile) {
        if (ppstm)
            *ppstm = nullptr;
        return E_INVALIDARG;
    }
    std::wstring wide = tqx::Utf8ToWide(pszFile);
    return SHCreateStreamOnFileW(wide.c_str(), grfMode, ppstm);
}

STDAPI SHCreateStreamOnFileEx(LPCWSTR pszFile, DWORD grfMode, DWORD, BOOL fCreate, IStream*, IStream** ppstm)
{
    const bool create = fCreate || (grfMode & STGM_CREATE);
    return OpenFileStream(pszFile, grfMode, create, fCreate && !(grfMode & STGM_CREATE), ppstm);
}
