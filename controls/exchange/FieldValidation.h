// Validation of the field exchange: DV_ checks a value or a control in a save
// pass, DSV_ checks a control's text before it is saved, DLV_ sets a limit in
// a load pass. A failed check adds one message for the control to the
// exchange's error list (merging with the control's other messages) and never
// shows a message box, moves the focus or stops the pass.
#pragma once

#include "controls/VarnexApi.h"
#include "controls/exchange/CFlgDataExchange.h"
#include "platform/ado/Ado.h"

VARNEX_API void TavFailMaxChars(CFlgDataExchange& dx, int nMaxChars, int nId);
VARNEX_API void TavFailRadio(CFlgDataExchange& dx, int nId);
// The template filled with min and max, each formatted with the format.
VARNEX_API void _TavFailMinMaxWithFormat(CFlgDataExchange& dx, int nId, LONG nMin, LONG nMax, const char* pszFormat,
                                         const char* pszMessageTemplate);

VARNEX_API void DV_MinMaxByte(CFlgDataExchange& dx, int nId, BYTE value, BYTE nMin, BYTE nMax);
VARNEX_API void DV_MinMaxShort(CFlgDataExchange& dx, int nId, short value, short nMin, short nMax);
VARNEX_API void DV_MinMaxLong(CFlgDataExchange& dx, int nId, LONG value, LONG nMin, LONG nMax);
VARNEX_API void DV_MinMaxInt(CFlgDataExchange& dx, int nId, int value, int nMin, int nMax);
VARNEX_API void DV_MinMaxUInt(CFlgDataExchange& dx, int nId, UINT value, UINT nMin, UINT nMax);
VARNEX_API void DV_MinMaxDWord(CFlgDataExchange& dx, int nId, DWORD value, DWORD nMin, DWORD nMax);
// The control's text read as a signed integer (0 when it is no number).
VARNEX_API void DV_MinMaxInt(CFlgDataExchange& dx, int nId, int nMin, int nMax);

VARNEX_API void DV_MinLong(CFlgDataExchange& dx, int nId, LONG value, LONG nMin);
// The control's text, read as DSX_Text reads a LONG; an empty control passes.
VARNEX_API void DV_MinLong(CFlgDataExchange& dx, int nId, LONG nMin);

// 1 when the text has at most nMaxChars characters, else 0 with the message.
VARNEX_API int DSV_MaxChars(CFlgDataExchange& dx, int nId, const char* pszText, int nMaxChars);
VARNEX_API int DSV_MaxChars(CFlgDataExchange& dx, int nId, int nMaxChars);
VARNEX_API int DSV_MaxChars(CFlgDataExchange& dx, int nId, _RecordsetPtr rs, const wchar_t* column, int nMaxChars);
// The edit's text limit (0: the system maximum).
VARNEX_API void DLV_MaxChars(CFlgDataExchange& dx, int nId, int nMaxChars);
// The limit of a text field's defined size; other fields leave it alone.
VARNEX_API void DLV_MaxChars(CFlgDataExchange& dx, int nId, FieldPtr field);

// The caller's message, or "Proszę wprowadzić przynajmniej %ld znaki(ów)."
// when it gives none (a null text, or a string resource that is missing or empty).
VARNEX_API void DV_MinChars(CFlgDataExchange& dx, int nId, const char* pszText, int nMinChars,
                            const char* pszMessage);
VARNEX_API void DV_MinChars(CFlgDataExchange& dx, int nId, int nMinChars, const char* pszMessage);
VARNEX_API void DV_MinChars(CFlgDataExchange& dx, int nId, _RecordsetPtr rs, const wchar_t* column, int nMinChars,
                            const char* pszMessage);
VARNEX_API void DV_MinChars(CFlgDataExchange& dx, int nId, const char* pszText, int nMinChars, UINT nMessageId);
VARNEX_API void DV_MinChars(CFlgDataExchange& dx, int nId, int nMinChars, UINT nMessageId);
VARNEX_API void DV_MinChars(CFlgDataExchange& dx, int nId, _RecordsetPtr rs, const wchar_t* column, int nMinChars,
                            UINT nMessageId);

VARNEX_API void DV_Required(CFlgDataExchange& dx, int nId, const char* pszMessage);
VARNEX_API void DV_Required(CFlgDataExchange& dx, int nId);
VARNEX_API void DV_CBRequired(CFlgDataExchange& dx, int nId, const char* pszMessage);
VARNEX_API void DV_CBRequired(CFlgDataExchange& dx, int nId);

// Configures the track bar's range; checks nothing.
VARNEX_API void DV_MinMaxSlider(CFlgDataExchange& dx, int nId, DWORD nMin, DWORD nMax);

// The field length check of the field save forms: a text field's defined
// size against the control's text; other fields pass.
VARNEX_API int DSV_FieldLength(CFlgDataExchange& dx, int nId, FieldPtr field);
