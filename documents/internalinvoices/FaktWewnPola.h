// Field access of the internal-invoice engine: reading and writing a named
// field of a recordset's current row, and the tests the engine makes of the
// values it reads. Internal to the engine's source files.
#pragma once

#include "platform/ado/Ado.h"

namespace faktwewn {

enum { kNaglowek = 0, kPozycje = 1, kVat = 2 };

inline _variant_t Pole(const _RecordsetPtr& spRs, const wchar_t* pszName)
{
    return spRs->GetFields()->GetItem(pszName)->GetValue();
}

inline void UstawPole(const _RecordsetPtr& spRs, const wchar_t* pszName, const _variant_t& vValue)
{
    spRs->GetFields()->GetItem(pszName)->PutValue(vValue);
}

// Whether the value holds an integer (an identifier or a link).
inline bool JestLiczba(const VARIANT& v)
{
    return v.vt == VT_I4 || v.vt == VT_I2 || v.vt == VT_INT || v.vt == VT_UI1;
}

// The value as a 32-bit integer; a COM error when it cannot be one.
LONG JakoLong(const VARIANT& v);

// Whether the value is true: a non-zero number or boolean; EMPTY and NULL are false.
bool JestPrawda(const VARIANT& v);

// Whether the recordset has no rows (both at its beginning and at its end).
inline bool Pusty(const _RecordsetPtr& spRs)
{
    return spRs->GetBOF() && spRs->GetadoEOF();
}

} // namespace faktwewn
