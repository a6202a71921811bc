// ATL-style basics: thread models and critical sections, the smart pointers
// CComPtr and CComQIPtr (CComPtr<IDispatch> also calls members by name),
// CComBSTR, CComVariant, and the helpers that set error info.
//
// Unlike the compiler's COM support these classes never throw: failures come
// back as HRESULTs.
#pragma once

#include <atomic>
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <vector>
#include <memory>
#include <mutex>
#include <string>

#include "platform/base/CodePage.h"
#include "platform/base/PolishText.h"
#include "platform/com/Dispatch.h"
#include "platform/com/OaIdl.h"
#include "platform/com/ObjBase.h"

namespace ATL {

// ---------------------------------------------------------------------------
// Critical sections and thread models

class CComFakeCriticalSection {
public:
    HRESULT Lock() { return S_OK; }
    HRESULT Unlock() { return S_OK; }
    HRESULT Init() { return S_OK; }
    HRESULT Term() { return S_OK; }
};

class CComCriticalSection {
public:
    HRESULT Lock()
    {
        m_sec.lock();
        return S_OK;
    }
    HRESULT Unlock()
    {
        m_sec.unlock();
        return S_OK;
    }
    HRESULT Init() { return S_OK; }
    HRESULT Term() { return S_OK; }

private:
    std::recursive_mutex m_sec;
};
typedef CComCriticalSection CComAutoCriticalSection;
typedef CComCriticalSection CComSafeDeleteCriticalSection;

template <class TLock>
class CComCritSecLock {
public:
    explicit CComCritSecLock(TLock& cs, bool bInitialLock = true) : m_cs(cs), m_bLocked(false)
    {
        if (bInitialLock)
            Lock();
    }
    ~CComCritSecLock()
    {
        if (m_bLocked)
            Unlock();
    }
    HRESULT Lock()
    {
        HRESULT hr = m_cs.Lock();
        m_bLocked = SUCCEEDED(hr);
        return hr;
    }
    void Unlock()
    {
        m_cs.Unlock();
        m_bLocked = false;
    }
    CComCritSecLock(const CComCritSecLock&) = delete;
    CComCritSecLock& operator=(const CComCritSecLock&) = delete;

private:
    TLock& m_cs;
    bool m_bLocked;
};

// Reference counts are atomic in both models: objects of the single-threaded
// apartment may still be released from another thread through the GIT.
class CComMultiThreadModelNoCS {
public:
    static ULONG Increment(LONG* p) noexcept { return static_cast<ULONG>(std::atomic_ref<LONG>(*p).fetch_add(1) + 1); }
    static ULONG Decrement(LONG* p) noexcept { return static_cast<ULONG>(std::atomic_ref<LONG>(*p).fetch_sub(1) - 1); }
    typedef CComFakeCriticalSection AutoCriticalSection;
    typedef CComFakeCriticalSection CriticalSection;
    typedef CComMultiThreadModelNoCS ThreadModelNoCS;
};

class CComMultiThreadModel {
public:
    static ULONG Increment(LONG* p) noexcept { return CComMultiThreadModelNoCS::Increment(p); }
    static ULONG Decrement(LONG* p) noexcept { return CComMultiThreadModelNoCS::Decrement(p); }
    typedef CComAutoCriticalSection AutoCriticalSection;
    typedef CComCriticalSection CriticalSection;
    typedef CComMultiThreadModelNoCS ThreadModelNoCS;
};

class CComSingleThreadModel {
public:
    static ULONG Increment(LONG* p) noexcept { return CComMultiThreadModelNoCS::Increment(p); }
    static ULONG Decrement(LONG* p) noexcept { return CComMultiThreadModelNoCS::Decrement(p); }
    typedef CComFakeCriticalSection AutoCriticalSection;
    typedef CComFakeCriticalSection CriticalSection;
    typedef CComSingleThreadModel ThreadModelNoCS;
};

typedef CComMultiThreadModel CComGlobalsThreadModel;
typedef CComSingleThreadModel CComObjectThreadModel;

// ---------------------------------------------------------------------------
// Smart pointers

template <class T>
class CComPtrBase {
public:
    ~CComPtrBase()
    {
        if (p)
            p->Release();
    }
    operator T*() const noexcept { return p; }
    T& operator*() const { return *p; }
    T** operator&() noexcept { return &p; }
    T* operator->() const noexcept { return p; }
    bool operator!() const noexcept { return p == nullptr; }
    bool operator==(T* pT) const noexcept { return p == pT; }
    bool operator!=(T* pT) const noexcept { return p != pT; }
    bool operator==(std::nullptr_t) const noexcept { return p == nullptr; }
    bool operator!=(std::nullptr_t) const noexcept { return p != nullptr; }

    void Release() noexcept
    {
        T* pTemp = p;
        if (pTemp) {
            p = nullptr;
            pTemp->Release();
        }
    }
    // Same object (compared through IUnknown).
    bool IsEqualObject(IUnknown* pOther) const
    {
        if (!p && !pOther)
            return true;
        if (!p || !pOther)
            return false;
        IUnknown* a = nullptr;
        IUnknown* b = nullptr;
        p->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&a));
        pOther->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&b));
        bool same = a == b;
        if (a)
            a->Release();
        if (b)
            b->Release();
        return same;
    }
    void Attach(T* p2) noexcept
    {
        if (p)
            p->Release();
        p = p2;
    }
    T* Detach() noexcept
    {
        T* pt = p;
        p = nullptr;
        return pt;
    }
    HRESULT CopyTo(T** ppT) const noexcept
    {
        if (!ppT)
            return E_POINTER;
        *ppT = p;
        if (p)
            p->AddRef();
        return S_OK;
    }
    HRESULT CoCreateInstance(REFCLSID rclsid, LPUNKNOWN pUnkOuter = nullptr, DWORD dwClsContext = CLSCTX_ALL) noexcept
    {
        Release();
        return ::CoCreateInstance(rclsid, pUnkOuter, dwClsContext, __uuidof(T), reinterpret_cast<void**>(&p));
    }
    HRESULT CoCreateInstance(LPCOLESTR szProgID, LPUNKNOWN pUnkOuter = nullptr, DWORD dwClsContext = CLSCTX_ALL) noexcept
    {
        CLSID clsid;
        HRESULT hr = CLSIDFromProgID(szProgID, &clsid);
        if (FAILED(hr))
            return hr;
        return CoCreateInstance(clsid, pUnkOuter, dwClsContext);
    }
    template <class Q>
    HRESULT QueryInterface(Q** pp) const noexcept
    {
        if (!p)
            return E_POINTER;
        return p->QueryInterface(__uuidof(Q), reinterpret_cast<void**>(pp));
    }

    T* p;

protected:
    CComPtrBase() noexcept : p(nullptr) {}
    CComPtrBase(T* lp) noexcept : p(lp)
    {
        if (p)
            p->AddRef();
    }
};

template <class T>
class CComPtr : public CComPtrBase<T> {
public:
    CComPtr() noexcept {}
    CComPtr(std::nullptr_t) noexcept {}
    CComPtr(T* lp) noexcept : CComPtrBase<T>(lp) {}
    CComPtr(const CComPtr<T>& lp) noexcept : CComPtrBase<T>(lp.p) {}
    CComPtr(CComPtr<T>&& lp) noexcept { this->p = lp.Detach(); }
    T* operator=(T* lp) noexcept
    {
        if (this->p != lp) {
            if (lp)
                lp->AddRef();
            this->Attach(lp);
        }
        return this->p;
    }
    T* operator=(const CComPtr<T>& lp) noexcept { return *this = lp.p; }
    T* operator=(CComPtr<T>&& lp) noexcept
    {
        if (this != std::addressof(lp))
            this->Attach(lp.Detach());
        return this->p;
    }
    // Another interface: queried (null when the object lacks T).
    template <class Q>
        requires(!std::is_same_v<Q, T>)
    T* operator=(const CComPtr<Q>& lp) noexcept
    {
        T* q = nullptr;
        if (lp.p)
            lp.p->QueryInterface(__uuidof(T), reinterpret_cast<void**>(&q));
        this->Attach(q);
        return this->p;
    }
};

// A CComPtr that queries whatever it is given for T.
template <class T, const IID* piid = &__uuidof(T)>
class CComQIPtr : public CComPtr<T> {
public:
    CComQIPtr() noexcept {}
    CComQIPtr(T* lp) noexcept : CComPtr<T>(lp) {}
    CComQIPtr(const CComQIPtr<T, piid>& lp) noexcept : CComPtr<T>(lp.p) {}
    CComQIPtr(IUnknown* lp) noexcept
    {
        if (lp)
            lp->QueryInterface(*piid, reinterpret_cast<void**>(&this->p));
    }
    template <class Q>
        requires(std::is_base_of_v<IUnknown, Q> && !std::is_same_v<Q, T> && !std::is_same_v<Q, IUnknown>)
    CComQIPtr(Q* lp) noexcept : CComQIPtr(static_cast<IUnknown*>(lp))
    {
    }
    T* operator=(T* lp) noexcept { return CComPtr<T>::operator=(lp); }
    T* operator=(const CComQIPtr<T, piid>& lp) noexcept { return CComPtr<T>::operator=(lp.p); }
    T* operator=(IUnknown* lp) noexcept
    {
        T* q = nullptr;
        if (lp)
            lp->QueryInterface(*piid, reinterpret_cast<void**>(&q));
        this->Attach(q);
        return this->p;
    }
};

// CComPtr<IDispatch>: calls members by id or by name.
template <>
class CComPtr<IDispatch> : public CComPtrBase<IDispatch> {
public:
    CComPtr() noexcept {}
    CComPtr(std::nullptr_t) noexcept {}
    CComPtr(IDispatch* lp) noexcept : CComPtrBase<IDispatch>(lp) {}
    CComPtr(const CComPtr<IDispatch>& lp) noexcept : CComPtrBase<IDispatch>(lp.p) {}
    CComPtr(CComPtr<IDispatch>&& lp) noexcept { p = lp.Detach(); }
    IDispatch* operator=(IDispatch* lp) noexcept
    {
        if (p != lp) {
            if (lp)
                lp->AddRef();
            Attach(lp);
        }
        return p;
    }
    IDispatch* operator=(const CComPtr<IDispatch>& lp) noexcept { return *this = lp.p; }

    HRESULT GetIDOfName(LPCOLESTR lpsz, DISPID* pdispid) { return tqx::DispGetIDOfName(p, lpsz, pdispid); }
    HRESULT GetProperty(DISPID dwDispID, VARIANT* pVar)
    {
        return tqx::DispInvoke(p, dwDispID, DISPATCH_PROPERTYGET, nullptr, 0, pVar);
    }
    HRESULT GetPropertyByName(LPCOLESTR lpsz, VARIANT* pVar) { return tqx::DispGetProperty(p, lpsz, pVar); }
    HRESULT PutProperty(DISPID dwDispID, VARIANT* pVar)
    {
        return pVar ? tqx::DispInvoke(p, dwDispID, DISPATCH_PROPERTYPUT, pVar, 1, nullptr) : E_POINTER;
    }
    HRESULT PutPropertyByName(LPCOLESTR lpsz, VARIANT* pVar)
    {
        return pVar ? tqx::DispPutProperty(p, lpsz, *pVar) : E_POINTER;
    }
    HRESULT Invoke0(DISPID dispid, VARIANT* pvarRet = nullptr)
    {
        return tqx::DispInvoke(p, dispid, DISPATCH_METHOD | DISPATCH_PROPERTYGET, nullptr, 0, pvarRet);
    }
    HRESULT Invoke0(LPCOLESTR lpszName, VARIANT* pvarRet = nullptr)
    {
        return tqx::DispInvokeByName(p, lpszName, DISPATCH_METHOD | DISPATCH_PROPERTYGET, nullptr, 0, pvarRet);
    }
    HRESULT Invoke1(DISPID dispid, VARIANT* pvarParam1, VARIANT* pvarRet = nullptr)
    {
        return tqx::DispInvoke(p, dispid, DISPATCH_METHOD | DISPATCH_PROPERTYGET, pvarParam1, 1, pvarRet);
    }
    HRESULT Invoke1(LPCOLESTR lpszName, VARIANT* pvarParam1, VARIANT* pvarRet = nullptr)
    {
        return tqx::DispInvokeByName(p, lpszName, DISPATCH_METHOD | DISPATCH_PROPERTYGET, pvarParam1, 1, pvarRet);
    }
    HRESULT Invoke2(DISPID dispid, VARIANT* pvarParam1, VARIANT* pvarParam2, VARIANT* pvarRet = nullptr)
    {
        if (!pvarParam1 || !pvarParam2)
            return E_INVALIDARG;
        VARIANT args[2] = {*pvarParam1, *pvarParam2};
        return tqx::DispInvoke(p, dispid, DISPATCH_METHOD | DISPATCH_PROPERTYGET, args, 2, pvarRet);
    }
    HRESULT Invoke2(LPCOLESTR lpszName, VARIANT* pvarParam1, VARIANT* pvarParam2, VARIANT* pvarRet = nullptr)
    {
        DISPID dispid;
        HRESULT hr = GetIDOfName(lpszName, &dispid);
        return FAILED(hr) ? hr : Invoke2(dispid, pvarParam1, pvarParam2, pvarRet);
    }
    // pvarParams in the order of DISPPARAMS: the last argument first.
    HRESULT InvokeN(DISPID dispid, VARIANT* pvarParams, int nParams, VARIANT* pvarRet = nullptr)
    {
        if (nParams < 0 || (nParams && !pvarParams))
            return E_INVALIDARG;
        std::vector<VARIANT> natural(static_cast<size_t>(nParams));
        for (int i = 0; i < nParams; ++i)
            natural[static_cast<size_t>(i)] = pvarParams[nParams - 1 - i];
        return tqx::DispInvoke(p, dispid, DISPATCH_METHOD | DISPATCH_PROPERTYGET, natural.data(),
                               static_cast<UINT>(nParams), pvarRet);
    }
    HRESULT InvokeN(LPCOLESTR lpszName, VARIANT* pvarParams, int nParams, VARIANT* pvarRet = nullptr)
    {
        DISPID dispid;
        HRESULT hr = GetIDOfName(lpszName, &dispid);
        return FAILED(hr) ? hr : InvokeN(dispid, pvarParams, nParams, pvarRet);
    }
};
typedef CComPtr<IDispatch> CComDispatchDriver;

// ---------------------------------------------------------------------------
// CComBSTR

class CComBSTR {
public:
    BSTR m_str;

    CComBSTR() noexcept : m_str(nullptr) {}
    CComBSTR(std::nullptr_t) noexcept : m_str(nullptr) {}
    explicit CComBSTR(int nSize) : m_str(nSize > 0 ? SysAllocStringLen(nullptr, static_cast<UINT>(nSize)) : nullptr)
    {
        if (m_str)
            std::wmemset(m_str, 0, static_cast<size_t>(nSize));
    }
    CComBSTR(int nSize, LPCOLESTR sz) : m_str(nSize >= 0 ? SysAllocStringLen(sz, static_cast<UINT>(nSize)) : nullptr) {}
    CComBSTR(LPCOLESTR pSrc) : m_str(pSrc ? SysAllocString(pSrc) : nullptr) {}
    CComBSTR(LPCSTR pSrc) : m_str(nullptr)
    {
        if (pSrc) {
            std::wstring w = tqx::Utf8ToWide(pSrc);
            m_str = SysAllocStringLen(w.data(), static_cast<UINT>(w.size()));
        }
    }
    CComBSTR(const CComBSTR& src) : m_str(src.Copy()) {}
    CComBSTR(CComBSTR&& src) noexcept : m_str(src.m_str) { src.m_str = nullptr; }
    ~CComBSTR() { SysFreeString(m_str); }

    CComBSTR& operator=(const CComBSTR& src)
    {
        if (m_str != src.m_str) {
            SysFreeString(m_str);
            m_str = src.Copy();
        }
        return *this;
    }
    CComBSTR& operator=(CComBSTR&& src) noexcept
    {
        if (this != std::addressof(src)) {
            SysFreeString(m_str);
            m_str = src.m_str;
            src.m_str = nullptr;
        }
        return *this;
    }
    CComBSTR& operator=(LPCOLESTR pSrc)
    {
        if (pSrc != m_str) {
            SysFreeString(m_str);
            m_str = pSrc ? SysAllocString(pSrc) : nullptr;
        }
        return *this;
    }
    CComBSTR& operator=(LPCSTR pSrc)
    {
        *this = CComBSTR(pSrc);
        return *this;
    }

    operator BSTR() const noexcept { return m_str; }
    BSTR* operator&() noexcept { return &m_str; }
    bool operator!() const noexcept { return m_str == nullptr; }

    unsigned int Length() const noexcept { return SysStringLen(m_str); }
    unsigned int ByteLength() const noexcept { return SysStringByteLen(m_str); }
    BSTR Copy() const { return m_str ? SysAllocStringLen(m_str, SysStringLen(m_str)) : nullptr; }
    HRESULT CopyTo(BSTR* pbstr) const
    {
        if (!pbstr)
            return E_POINTER;
        *pbstr = Copy();
        return (*pbstr || !m_str) ? S_OK : E_OUTOFMEMORY;
    }
    void Attach(BSTR src) noexcept
    {
        if (m_str != src) {
            SysFreeString(m_str);
            m_str = src;
        }
    }
    BSTR Detach() noexcept
    {
        BSTR s = m_str;
        m_str = nullptr;
        return s;
    }
    void Empty() noexcept
    {
        SysFreeString(m_str);
        m_str = nullptr;
    }

    HRESULT Append(LPCOLESTR lpsz, int nLen)
    {
        if (!lpsz || nLen <= 0)
            return (nLen < 0 || (!lpsz && nLen > 0)) ? E_INVALIDARG : S_OK;
        UINT n1 = Length();
        BSTR b = SysAllocStringLen(nullptr, n1 + static_cast<UINT>(nLen));
        if (!b)
            return E_OUTOFMEMORY;
        if (n1)
            std::wmemcpy(b, m_str, n1);
        std::wmemcpy(b + n1, lpsz, static_cast<size_t>(nLen));
        b[n1 + static_cast<UINT>(nLen)] = 0;
        SysFreeString(m_str);
        m_str = b;
        return S_OK;
    }
    HRESULT Append(LPCOLESTR lpsz) { return lpsz ? Append(lpsz, static_cast<int>(std::wcslen(lpsz))) : S_OK; }
    HRESULT Append(const CComBSTR& s) { return Append(s.m_str, static_cast<int>(s.Length())); }
    HRESULT Append(wchar_t ch) { return Append(&ch, 1); }
    HRESULT Append(LPCSTR lpsz)
    {
        CComBSTR w(lpsz);
        return Append(w);
    }
    HRESULT AppendBSTR(BSTR p) { return Append(p, static_cast<int>(SysStringLen(p))); }
    CComBSTR& operator+=(const CComBSTR& s)
    {
        Append(s);
        return *this;
    }
    CComBSTR& operator+=(LPCOLESTR s)
    {
        Append(s);
        return *this;
    }

    HRESULT ToLower() { return MapCase(false); }
    HRESULT ToUpper() { return MapCase(true); }

    // Ordinal comparison; a null BSTR equals "".
    bool operator==(const CComBSTR& s) const noexcept { return Compare(m_str, s.m_str) == 0; }
    bool operator!=(const CComBSTR& s) const noexcept { return Compare(m_str, s.m_str) != 0; }
    bool operator<(const CComBSTR& s) const noexcept { return Compare(m_str, s.m_str) < 0; }
    bool operator==(LPCOLESTR s) const noexcept { return Compare(m_str, s) == 0; }
    bool operator!=(LPCOLESTR s) const noexcept { return Compare(m_str, s) != 0; }
    bool operator==(std::nullptr_t) const noexcept { return m_str == nullptr; }
    bool operator!=(std::nullptr_t) const noexcept { return m_str != nullptr; }

private:
    HRESULT MapCase(bool upper)
    {
        if (upper)
            tqx::ToUpperInPlace(m_str, Length());
        else
            tqx::ToLowerInPlace(m_str, Length());
        return S_OK;
    }
    static int Compare(const wchar_t* a, const wchar_t* b) noexcept
    {
        return std::wcscmp(a ? a : L"", b ? b : L"");
    }
};

// ---------------------------------------------------------------------------
// CComVariant

class CComVariant : public VARIANT {
public:
    CComVariant() noexcept { VariantInit(this); }
    ~CComVariant() { VariantClear(this); }
    CComVariant(const VARIANT& varSrc)
    {
        VariantInit(this);
        InternalCopy(&varSrc);
    }
    CComVariant(const CComVariant& varSrc) : CComVariant(static_cast<const VARIANT&>(varSrc)) {}
    CComVariant(CComVariant&& varSrc) noexcept
    {
        std::memcpy(static_cast<VARIANT*>(this), static_cast<VARIANT*>(&varSrc), sizeof(VARIANT));
        VariantInit(&varSrc);
    }
    CComVariant(LPCOLESTR lpszSrc)
    {
        VariantInit(this);
        SetBstr(lpszSrc ? SysAllocString(lpszSrc) : SysAllocString(L""));
    }
    CComVariant(LPCSTR lpszSrc)
    {
        VariantInit(this);
        std::wstring w = tqx::Utf8ToWide(lpszSrc ? lpszSrc : "");
        SetBstr(SysAllocStringLen(w.data(), static_cast<UINT>(w.size())));
    }
    CComVariant(const CComBSTR& s)
    {
        VariantInit(this);
        SetBstr(s.m_str ? s.Copy() : SysAllocString(L""));
    }
    CComVariant(bool bSrc) noexcept
    {
        VariantInit(this);
        vt = VT_BOOL;
        boolVal = bSrc ? VARIANT_TRUE : VARIANT_FALSE;
    }
    CComVariant(int nSrc, VARTYPE vtSrc = VT_I4) noexcept
    {
        VariantInit(this);
        if (vtSrc == VT_ERROR) {
            vt = VT_ERROR;
            scode = nSrc;
        } else if (vtSrc == VT_INT) {
            vt = VT_INT;
            intVal = nSrc;
        } else {
            vt = VT_I4;
            lVal = nSrc;
        }
    }
    CComVariant(BYTE nSrc) noexcept
    {
        VariantInit(this);
        vt = VT_UI1;
        bVal = nSrc;
    }
    CComVariant(short nSrc) noexcept
    {
        VariantInit(this);
        vt = VT_I2;
        iVal = nSrc;
    }
    CComVariant(unsigned short nSrc) noexcept
    {
        VariantInit(this);
        vt = VT_UI2;
        uiVal = nSrc;
    }
    CComVariant(unsigned int nSrc, VARTYPE vtSrc = VT_UI4) noexcept
    {
        VariantInit(this);
        if (vtSrc == VT_UINT) {
            vt = VT_UINT;
            uintVal = nSrc;
        } else {
            vt = VT_UI4;
            ulVal = nSrc;
        }
    }
    CComVariant(long long nSrc) noexcept
    {
        VariantInit(this);
        vt = VT_I8;
        llVal = nSrc;
    }
    // C++ long is the system's 32-bit long: VT_I4 (or VT_ERROR), and a value
    // beyond 32 bits is refused, the variant holding VT_ERROR DISP_E_OVERFLOW.
    CComVariant(long nSrc, VARTYPE vtSrc = VT_I4) noexcept
    {
        VariantInit(this);
        vt = VT_ERROR;
        if (nSrc < INT32_MIN || nSrc > INT32_MAX) {
            scode = DISP_E_OVERFLOW;
            return;
        }
        scode = static_cast<SCODE>(nSrc);
        if (vtSrc != VT_ERROR) {
            vt = VT_I4;
            lVal = static_cast<LONG>(nSrc);
        }
    }
    CComVariant(unsigned long long nSrc) noexcept
    {
        VariantInit(this);
        vt = VT_UI8;
        ullVal = nSrc;
    }
    CComVariant(unsigned long nSrc) noexcept
    {
        VariantInit(this);
        if (nSrc > UINT32_MAX) {
            vt = VT_ERROR;
            scode = DISP_E_OVERFLOW;
            return;
        }
        vt = VT_UI4;
        ulVal = static_cast<ULONG>(nSrc);
    }
    CComVariant(float fltSrc) noexcept
    {
        VariantInit(this);
        vt = VT_R4;
        fltVal = fltSrc;
    }
    CComVariant(double dblSrc, VARTYPE vtSrc = VT_R8) noexcept
    {
        VariantInit(this);
        vt = vtSrc == VT_DATE ? VT_DATE : VT_R8;
        dblVal = dblSrc;
    }
    CComVariant(CY cySrc) noexcept
    {
        VariantInit(this);
        vt = VT_CY;
        cyVal = cySrc;
    }
    CComVariant(IDispatch* pSrc) noexcept
    {
        VariantInit(this);
        vt = VT_DISPATCH;
        pdispVal = pSrc;
        if (pSrc)
            pSrc->AddRef();
    }
    CComVariant(IUnknown* pSrc) noexcept
    {
        VariantInit(this);
        vt = VT_UNKNOWN;
        punkVal = pSrc;
        if (pSrc)
            pSrc->AddRef();
    }

    CComVariant& operator=(const CComVariant& varSrc)
    {
        if (this != std::addressof(varSrc))
            InternalCopy(&varSrc);
        return *this;
    }
    CComVariant& operator=(const VARIANT& varSrc)
    {
        if (static_cast<const VARIANT*>(this) != &varSrc)
            InternalCopy(&varSrc);
        return *this;
    }
    CComVariant& operator=(CComVariant&& varSrc) noexcept
    {
        if (this != std::addressof(varSrc)) {
            VariantClear(this);
            std::memcpy(static_cast<VARIANT*>(this), static_cast<VARIANT*>(&varSrc), sizeof(VARIANT));
            VariantInit(&varSrc);
        }
        return *this;
    }
    template <class T>
        requires(!std::is_base_of_v<VARIANT, std::remove_cvref_t<T>> && std::is_constructible_v<CComVariant, T>)
    CComVariant& operator=(T&& v)
    {
        CComVariant tmp(static_cast<T&&>(v));
        return *this = static_cast<CComVariant&&>(tmp);
    }

    // Same variant type and equal value.
    bool operator==(const VARIANT& varSrc) const noexcept
    {
        if (static_cast<const VARIANT*>(this) == &varSrc)
            return true;
        if (vt != varSrc.vt)
            return false;
        if (vt == VT_EMPTY || vt == VT_NULL)
            return true;
        if (vt == VT_DISPATCH || vt == VT_UNKNOWN)
            return punkVal == varSrc.punkVal;
        return VarCmp(const_cast<CComVariant*>(this), const_cast<VARIANT*>(&varSrc), LOCALE_USER_DEFAULT, 0) ==
               VARCMP_EQ;
    }
    bool operator!=(const VARIANT& varSrc) const noexcept { return !(*this == varSrc); }

    HRESULT Clear() { return VariantClear(this); }
    HRESULT Copy(const VARIANT* pSrc) { return VariantCopy(this, pSrc); }
    // The value as text, in a new BSTR.
    HRESULT CopyTo(BSTR* pstrDest) const
    {
        if (!pstrDest)
            return E_POINTER;
        *pstrDest = nullptr;
        VARIANT tmp;
        VariantInit(&tmp);
        HRESULT hr = VariantChangeType(&tmp, this, 0, VT_BSTR);
        if (SUCCEEDED(hr))
            *pstrDest = tmp.bstrVal;
        return hr;
    }
    HRESULT Attach(VARIANT* pSrc)
    {
        if (!pSrc)
            return E_INVALIDARG;
        HRESULT hr = Clear();
        if (SUCCEEDED(hr)) {
            std::memcpy(static_cast<VARIANT*>(this), pSrc, sizeof(VARIANT));
            pSrc->vt = VT_EMPTY;
        }
        return hr;
    }
    HRESULT Detach(VARIANT* pDest)
    {
        if (!pDest)
            return E_POINTER;
        HRESULT hr = VariantClear(pDest);
        if (SUCCEEDED(hr)) {
            std::memcpy(pDest, static_cast<VARIANT*>(this), sizeof(VARIANT));
            vt = VT_EMPTY;
        }
        return hr;
    }
    HRESULT ChangeType(VARTYPE vtNew, const VARIANT* pSrc = nullptr)
    {
        return VariantChangeType(this, pSrc ? pSrc : this, 0, vtNew);
    }

private:
    void SetBstr(BSTR b) noexcept
    {
        if (b) {
            vt = VT_BSTR;
            bstrVal = b;
        } else {
            vt = VT_ERROR;
            scode = E_OUTOFMEMORY;
        }
    }
    void InternalCopy(const VARIANT* pSrc)
    {
        HRESULT hr = VariantCopy(this, pSrc);
        if (FAILED(hr)) {
            vt = VT_ERROR;
            scode = hr;
        }
    }
};

// ---------------------------------------------------------------------------
// Error info

// Sets the thread's error info (description, the class's ProgID as source,
// the interface, help) and returns hRes, or DISP_E_EXCEPTION when hRes is 0.
PLATFORM_API HRESULT AtlSetErrorInfo(const CLSID& clsid, LPCOLESTR lpszDesc, DWORD dwHelpID, LPCOLESTR lpszHelpFile,
                                     const IID& iid, HRESULT hRes, HINSTANCE hInst);
PLATFORM_API HRESULT AtlReportError(const CLSID& clsid, LPCOLESTR lpszDesc, const IID& iid = GUID_NULL,
                                    HRESULT hRes = 0);
PLATFORM_API HRESULT AtlReportError(const CLSID& clsid, LPCOLESTR lpszDesc, DWORD dwHelpID, LPCOLESTR lpszHelpFile,
                                    const IID& iid = GUID_NULL, HRESULT hRes = 0);
PLATFORM_API HRESULT AtlReportError(const CLSID& clsid, LPCSTR lpszDesc, const IID& iid = GUID_NULL, HRESULT hRes = 0);

} // namespace ATL

template <class T>
struct tqx::UuidOfBare<ATL::CComPtr<T>> {
    using type = T;
};

#ifndef TQX_NO_ATL_USING
using namespace ATL;
#endif
