// Helpers shared by the exchange, validation and filling functions of the
// library: 8-bit window texts (UTF-8 here, lengths in characters), the
// integer reading and writing of variants, and field look-up. Not exported.
#pragma once

#include <string>

#include "controls/exchange/CFlgDataExchange.h"
#include "platform/ado/Ado.h"
#include "platform/base/CString.h"
#include "platform/com/ComVariantT.h"

namespace varnex {

// The no-identifier value of list exchanges and the default integer.
constexpr LONG kNoIdent = static_cast<LONG>(0x80000000u);

std::wstring Wide(const char* text);
CStringA Narrow(const wchar_t* text);
CStringA Narrow(const std::wstring& text);

// The window's text; with maxChars >= 0 at most that many characters.
CStringA WindowTextA(HWND hWnd, int maxChars = -1);
void SetWindowTextU8(HWND hWnd, const char* text);
// Cuts UTF-8 text to at most maxBytes bytes, at a character boundary.
void TruncateUtf8(std::string& text, size_t maxBytes);
// Number of characters of UTF-8 text.
int CharCount(const char* text);

// An integer read from a variant: VT_UI1, VT_I2, VT_I4, VT_BOOL (0 or 1);
// anything else gives the default.
LONG VariantToInt(const VARIANT& v, LONG def);
// An integer stored as a variant of the type: VT_I2, VT_I4, VT_UI1 (low
// byte), VT_BOOL (1 for a value above 0, else 0), VT_NULL gives NULL;
// any other type stores VT_I4.
_variant_t IntToVariant(LONG value, VARTYPE vt);
// A variant's text for a control (NULL and empty give an empty text).
CStringA VariantText(const VARIANT& v);

// A new recordset object, made and run as the library makes ADO objects; a
// failure other than a missing interface raises it (null for that one).
_RecordsetPtr NewRecordset();

// The field of the column; a null recordset raises E_POINTER, an unknown
// column the recordset's error.
FieldPtr FieldOf(const _RecordsetPtr& rs, const wchar_t* column);
// Text columns whose defined size limits the text: adVarWChar, adVarChar, adChar.
bool IsTextField(const FieldPtr& field);

} // namespace varnex
