#include "controls/exchange/FieldValidation.h"

#include "controls/exchange/ExchangeSupport.h"
#include "controls/exchange/FieldExchange.h"
#include "platform/afx/AfxModuleState.h"
#include "platform/com/ComError.h"
#include "platform/win/CommCtrl.h"
#include "platform/win/Resource.h"
#include "platform/win/WinControls.h"

namespace {

const char kMsgMaxChars[] = "Proszę wprowadzić najwyżej %ld znaków.";
const char kMsgRange[] = "Proszę wprowadzić liczbę całkowitą z przedziału %s i %s.";
const char kMsgMinLong[] = "Proszę wprowadzić liczbę całkowitą większą lub równą %ld.";
const char kMsgMinChars[] = "Proszę wprowadzić przynajmniej %ld znaki(ów).";
const char kMsgRequired[] = "Proszę wprowadzić wartość.";
const char kMsgChoose[] = "Proszę wybrać element.";
const char kMsgRadio[] = "Proszę wybrać przycisk.";

CStringA FieldText(const _RecordsetPtr& rs, const wchar_t* column)
{
    return varnex::VariantText(varnex::FieldOf(rs, column)->GetValue());
}

CStringA ResourceMessage(UINT nMessageId)
{
    char buffer[1024] = {};
    if (LoadStringA(AfxGetResourceHandle(), nMessageId, buffer, sizeof buffer) <= 0)
        return CStringA();
    return CStringA(buffer);
}

void MinChars(CFlgDataExchange& dx, int nId, const CStringA& text, int nMinChars, const char* pszMessage)
{
    if (varnex::CharCount(text.GetString()) >= nMinChars)
        return;
    if (pszMessage && *pszMessage) {
        dx.AddError(static_cast<UINT>(nId), pszMessage);
        return;
    }
    CStringA message;
    message.Format(kMsgMinChars, static_cast<LONG>(nMinChars));
    dx.AddError(static_cast<UINT>(nId), message.GetString());
}

} // namespace

void TavFailMaxChars(CFlgDataExchange& dx, int nMaxChars, int nId)
{
    CStringA message;
    message.Format(kMsgMaxChars, static_cast<LONG>(nMaxChars));
    dx.AddError(static_cast<UINT>(nId), message.GetString());
}

void TavFailRadio(CFlgDataExchange& dx, int nId) { dx.AddError(static_cast<UINT>(nId), kMsgRadio); }

void _TavFailMinMaxWithFormat(CFlgDataExchange& dx, int nId, LONG nMin, LONG nMax, const char* pszFormat,
                              const char* pszMessageTemplate)
{
    CStringA min, max, message;
    min.Format(pszFormat, nMin);
    max.Format(pszFormat, nMax);
    // The slots of the bounds hold 32 characters, the message 1024.
    message.Format(pszMessageTemplate, min.Left(31), max.Left(31));
    dx.AddError(static_cast<UINT>(nId), message.Left(1023).GetString());
}

void DV_MinMaxByte(CFlgDataExchange& dx, int nId, BYTE value, BYTE nMin, BYTE nMax)
{
    if (value < nMin || value > nMax)
        _TavFailMinMaxWithFormat(dx, nId, nMin, nMax, "%u", kMsgRange);
}

void DV_MinMaxShort(CFlgDataExchange& dx, int nId, short value, short nMin, short nMax)
{
    if (value < nMin || value > nMax)
        _TavFailMinMaxWithFormat(dx, nId, nMin, nMax, "%ld", kMsgRange);
}

void DV_MinMaxLong(CFlgDataExchange& dx, int nId, LONG value, LONG nMin, LONG nMax)
{
    if (value < nMin || value > nMax)
        _TavFailMinMaxWithFormat(dx, nId, nMin, nMax, "%ld", kMsgRange);
}

void DV_MinMaxInt(CFlgDataExchange& dx, int nId, int value, int nMin, int nMax)
{
    DV_MinMaxLong(dx, nId, value, nMin, nMax);
}

void DV_MinMaxUInt(CFlgDataExchange& dx, int nId, UINT value, UINT nMin, UINT nMax)
{
    if (value < nMin || value > nMax)
        _TavFailMinMaxWithFormat(dx, nId, static_cast<LONG>(nMin), static_cast<LONG>(nMax), "%lu", kMsgRange);
}

void DV_MinMaxDWord(CFlgDataExchange& dx, int nId, DWORD value, DWORD nMin, DWORD nMax)
{
    DV_MinMaxUInt(dx, nId, value, nMin, nMax);
}

void DV_MinMaxInt(CFlgDataExchange& dx, int nId, int nMin, int nMax)
{
    const int value = static_cast<int>(GetDlgItemInt(dx.GetDlgWnd(), nId, nullptr, TRUE));
    DV_MinMaxLong(dx, nId, value, nMin, nMax);
}

void DV_MinLong(CFlgDataExchange& dx, int nId, LONG value, LONG nMin)
{
    if (value >= nMin)
        return;
    CStringA message;
    message.Format(kMsgMinLong, nMin);
    dx.AddError(static_cast<UINT>(nId), message.GetString());
}

void DV_MinLong(CFlgDataExchange& dx, int nId, LONG nMin)
{
    if (varnex::WindowTextA(dx.GetCtrl(nId)).IsEmpty())
        return;
    int value = 0;
    DSX_Text(dx, nId, value);
    DV_MinLong(dx, nId, value, nMin);
}

int DSV_MaxChars(CFlgDataExchange& dx, int nId, const char* pszText, int nMaxChars)
{
    if (varnex::CharCount(pszText) <= nMaxChars)
        return 1;
    TavFailMaxChars(dx, nMaxChars, nId);
    return 0;
}

int DSV_MaxChars(CFlgDataExchange& dx, int nId, int nMaxChars)
{
    return DSV_MaxChars(dx, nId, varnex::WindowTextA(dx.GetCtrl(nId)).GetString(), nMaxChars);
}

int DSV_MaxChars(CFlgDataExchange& dx, int nId, _RecordsetPtr rs, const wchar_t* column, int nMaxChars)
{
    return DSV_MaxChars(dx, nId, FieldText(rs, column).GetString(), nMaxChars);
}

int DSV_FieldLength(CFlgDataExchange& dx, int nId, FieldPtr field)
{
    if (!field)
        _com_issue_error(E_POINTER);
    if (!varnex::IsTextField(field))
        return 1;
    return DSV_MaxChars(dx, nId, static_cast<int>(field->GetDefinedSize()));
}

void DLV_MaxChars(CFlgDataExchange& dx, int nId, int nMaxChars)
{
    SendMessageW(dx.GetCtrl(nId), EM_LIMITTEXT, static_cast<WPARAM>(nMaxChars), 0);
}

void DLV_MaxChars(CFlgDataExchange& dx, int nId, FieldPtr field)
{
    if (!field)
        _com_issue_error(E_POINTER);
    if (varnex::IsTextField(field))
        DLV_MaxChars(dx, nId, static_cast<int>(field->GetDefinedSize()));
}

void DV_MinChars(CFlgDataExchange& dx, int nId, const char* pszText, int nMinChars, const char* pszMessage)
{
    MinChars(dx, nId, CStringA(pszText ? pszText : ""), nMinChars, pszMessage);
}

void DV_MinChars(CFlgDataExchange& dx, int nId, int nMinChars, const char* pszMessage)
{
    MinChars(dx, nId, varnex::WindowTextA(dx.GetCtrl(nId)), nMinChars, pszMessage);
}

void DV_MinChars(CFlgDataExchange& dx, int nId, _RecordsetPtr rs, const wchar_t* column, int nMinChars,
                 const char* pszMessage)
{
    MinChars(dx, nId, FieldText(rs, column), nMinChars, pszMessage);
}

void DV_MinChars(CFlgDataExchange& dx, int nId, const char* pszText, int nMinChars, UINT nMessageId)
{
    DV_MinChars(dx, nId, pszText, nMinChars, ResourceMessage(nMessageId).GetString());
}

void DV_MinChars(CFlgDataExchange& dx, int nId, int nMinChars, UINT nMessageId)
{
    DV_MinChars(dx, nId, nMinChars, ResourceMessage(nMessageId).GetString());
}

void DV_MinChars(CFlgDataExchange& dx, int nId, _RecordsetPtr rs, const wchar_t* column, int nMinChars,
                 UINT nMessageId)
{
    DV_MinChars(dx, nId, rs, column, nMinChars, ResourceMessage(nMessageId).GetString());
}

void DV_Required(CFlgDataExchange& dx, int nId, const char* pszMessage)
{
    CStringA text = varnex::WindowTextA(dx.GetCtrl(nId));
    text.Trim();
    if (text.IsEmpty())
        dx.AddError(static_cast<UINT>(nId), pszMessage);
}

void DV_Required(CFlgDataExchange& dx, int nId) { DV_Required(dx, nId, kMsgRequired); }

void DV_CBRequired(CFlgDataExchange& dx, int nId, const char* pszMessage)
{
    if (SendMessageW(dx.GetCtrl(nId), CB_GETCURSEL, 0, 0) < 0)
        dx.AddError(static_cast<UINT>(nId), pszMessage);
}

void DV_CBRequired(CFlgDataExchange& dx, int nId) { DV_CBRequired(dx, nId, kMsgChoose); }

void DV_MinMaxSlider(CFlgDataExchange& dx, int nId, DWORD nMin, DWORD nMax)
{
    HWND hCtrl = dx.GetCtrl(nId);
    SendMessageW(hCtrl, TBM_SETRANGEMIN, FALSE, static_cast<LPARAM>(nMin));
    SendMessageW(hCtrl, TBM_SETRANGEMAX, TRUE, static_cast<LPARAM>(nMax));
}
