// _variant_t: a VARIANT that owns its value, as the compiler's COM support
// offers it. Construction picks the variant type from the C++ type (LONG,
// int and long are VT_I4, __int64 VT_I8, double VT_R8 or VT_DATE, bool
// VT_BOOL, text VT_BSTR, interfaces VT_DISPATCH/VT_UNKNOWN); extraction
// converts with VariantChangeType. Every failure raises _com_error.
//
// C++ long is 64-bit here, but the system's code means the 32-bit long of
// its interfaces by it: long and unsigned long make and read VT_I4 and
// VT_UI4, and a value beyond 32 bits raises DISP_E_OVERFLOW. A 64-bit value
// goes in as __int64 / LONGLONG (long long).
#pragma once

#include <cstddef>

#include "platform/com/ComBstrT.h"

struct IDispatch;

class PLATFORM_API _variant_t : public VARIANT {
public:
    _variant_t() noexcept { VariantInit(this); }
    _variant_t(const VARIANT& varSrc);
    _variant_t(const VARIANT* pSrc);
    _variant_t(const _variant_t& varSrc);
    _variant_t(_variant_t&& varSrc) noexcept;
    // fCopy false takes the value over and leaves varSrc empty.
    _variant_t(VARIANT& varSrc, bool fCopy);

    _variant_t(short sSrc, VARTYPE vtSrc = VT_I2);         // VT_I2 or VT_BOOL
    _variant_t(int lSrc, VARTYPE vtSrc = VT_I4);           // VT_I4, VT_ERROR, VT_BOOL or VT_INT
    _variant_t(long lSrc, VARTYPE vtSrc = VT_I4);          // VT_I4, VT_ERROR or VT_BOOL
    _variant_t(long long llSrc);                            // VT_I8 (__int64, LONGLONG)
    _variant_t(float fltSrc) noexcept;                      // VT_R4
    _variant_t(double dblSrc, VARTYPE vtSrc = VT_R8);      // VT_R8 or VT_DATE
    _variant_t(const CY& cySrc) noexcept;                   // VT_CY
    _variant_t(const _bstr_t& bstrSrc);                     // VT_BSTR
    _variant_t(const wchar_t* pSrc);                        // VT_BSTR
    _variant_t(const char* pSrc);                           // VT_BSTR (from UTF-8)
    _variant_t(IDispatch* pSrc, bool fAddRef = true) noexcept;  // VT_DISPATCH
    _variant_t(bool boolSrc) noexcept;                      // VT_BOOL
    _variant_t(IUnknown* pSrc, bool fAddRef = true) noexcept;   // VT_UNKNOWN
    _variant_t(const DECIMAL& decSrc) noexcept;             // VT_DECIMAL
    _variant_t(BYTE bSrc) noexcept;                         // VT_UI1
    _variant_t(char cSrc) noexcept;                         // VT_I1
    _variant_t(unsigned short usSrc) noexcept;              // VT_UI2
    _variant_t(unsigned int ulSrc, VARTYPE vtSrc = VT_UI4);  // VT_UI4 or VT_UINT
    _variant_t(unsigned long ulSrc);                        // VT_UI4
    _variant_t(unsigned long long ullSrc) noexcept;         // VT_UI8

    ~_variant_t() { VariantClear(this); }

    // Extraction: converts a copy of the value; _com_error when it cannot.
    operator short() const;
    operator int() const;
    operator long() const;  // through VT_I4
    operator long long() const;
    operator float() const;
    operator double() const;
    operator CY() const;
    operator _bstr_t() const;
    operator IDispatch*() const;  // AddRef'd
    operator bool() const;
    operator IUnknown*() const;  // AddRef'd
    operator DECIMAL() const;
    operator BYTE() const;
    operator char() const;
    operator unsigned short() const;
    operator unsigned int() const;
    operator unsigned long() const;  // through VT_UI4
    operator unsigned long long() const;

    _variant_t& operator=(const VARIANT& varSrc);
    _variant_t& operator=(const VARIANT* pSrc);
    _variant_t& operator=(const _variant_t& varSrc);
    _variant_t& operator=(_variant_t&& varSrc) noexcept;
    template <class T>
        requires(!std::is_base_of_v<VARIANT, std::remove_cvref_t<T>> && std::is_constructible_v<_variant_t, T>)
    _variant_t& operator=(T&& v)
    {
        _variant_t tmp(static_cast<T&&>(v));
        return *this = static_cast<_variant_t&&>(tmp);
    }

    // Same variant type and equal value (VarCmp); VT_EMPTY and VT_NULL equal themselves.
    bool operator==(const VARIANT& varSrc) const noexcept;
    bool operator!=(const VARIANT& varSrc) const noexcept { return !(*this == varSrc); }

    void Clear();
    // Takes over varSrc (which is left empty).
    void Attach(VARIANT& varSrc);
    // Hands the value over; this object is left empty.
    VARIANT Detach();
    VARIANT& GetVARIANT() noexcept { return *this; }
    // Clears the value and gives the address for an [out] VARIANT.
    VARIANT* GetAddress();
    // Converts in place (or from pSrc); _com_error when it cannot.
    void ChangeType(VARTYPE vartype, const _variant_t* pSrc = nullptr);
    void SetString(const char* pSrc);

private:
    // A converted copy; raises on failure.
    _variant_t _Converted(VARTYPE vt) const;
};

// The value of an optional argument left out: VT_ERROR with DISP_E_PARAMNOTFOUND.
inline const _variant_t vtMissing(static_cast<int>(DISP_E_PARAMNOTFOUND), VT_ERROR);
