// CDataExchange and the DDX_/DDV_ functions.
#include "platform/afx/CDataExchange.h"

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cwchar>
#include <cwctype>

#include "platform/win/WinControls.h"

IMPLEMENT_DYNAMIC(CUserException, CSimpleException)

CUserException::CUserException() = default;
LPCWSTR CUserException::Message() const { return L""; }
void AfxThrowUserException() { throw new CUserException; }

CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd), m_hWndLastControl(nullptr), m_bEditLastControl(FALSE)
{
}

HWND CDataExchange::PrepareCtrl(int nIDC)
{
    HWND h = ::GetDlgItem(m_pDlgWnd->GetSafeHwnd(), nIDC);
    m_hWndLastControl = h;
    m_bEditLastControl = FALSE;
    return h;
}

HWND CDataExchange::PrepareEditCtrl(int nIDC)
{
    HWND h = PrepareCtrl(nIDC);
    m_bEditLastControl = TRUE;
    return h;
}

void CDataExchange::Fail()
{
    if (m_bSaveAndValidate && m_hWndLastControl && ::IsWindow(m_hWndLastControl)) {
        ::SetFocus(m_hWndLastControl);
        if (m_bEditLastControl)
            ::SendMessageW(m_hWndLastControl, EM_SETSEL, 0, -1);
    }
    AfxThrowUserException();
}

namespace {

// Built-in prompts; a string resource of the same id takes precedence.
CString Prompt(UINT id)
{
    CString s;
    if (s.LoadString(id))
        return s;
    switch (id) {
    case AFX_IDP_PARSE_INT: return L"Wprowadź liczbę całkowitą.";
    case AFX_IDP_PARSE_UINT: return L"Wprowadź dodatnią liczbę całkowitą.";
    case AFX_IDP_PARSE_BYTE: return L"Wprowadź liczbę całkowitą z zakresu od 0 do 255.";
    case AFX_IDP_PARSE_REAL: return L"Wprowadź liczbę.";
    case AFX_IDP_PARSE_INT_RANGE: return L"Wprowadź liczbę całkowitą z zakresu od %1 do %2.";
    case AFX_IDP_PARSE_REAL_RANGE: return L"Wprowadź liczbę z zakresu od %1 do %2.";
    case AFX_IDP_PARSE_STRING_SIZE: return L"Wprowadź nie więcej niż %1 znaków.";
    case AFX_IDP_PARSE_RADIO_BUTTON: return L"Wybierz jedną z opcji.";
    case AFX_IDP_PARSE_DATETIME: return L"Wprowadź datę lub godzinę.";
    case AFX_IDP_PARSE_CURRENCY: return L"Wprowadź kwotę.";
    default: return L"";
    }
}

[[noreturn]] void FailWith(CDataExchange* pDX, UINT id, const CString& a1 = CString(), const CString& a2 = CString())
{
    CString text = Prompt(id);
    text.Replace(L"%1", a1);
    text.Replace(L"%2", a2);
    AfxMessageBox(text, MB_ICONEXCLAMATION, id);
    pDX->Fail();
}

CString WindowText(HWND h)
{
    CString s;
    if (!h)
        return s;
    int n = ::GetWindowTextLengthW(h);
    std::wstring buf(static_cast<size_t>(n) + 1, L'\0');
    int got = ::GetWindowTextW(h, buf.data(), n + 1);
    return CString(buf.c_str(), got > 0 ? got : 0);
}

// The text of the selected item of a list box (LB_*) or of a combo box's list
// (CB_*); empty when nothing is selected. LB_ERR and CB_ERR are both -1.
CString SelectedItemText(HWND h, UINT getCurSel, UINT getTextLen, UINT getText)
{
    CString value;
    int sel = static_cast<int>(::SendMessageW(h, getCurSel, 0, 0));
    if (sel < 0)
        return value;
    int n = static_cast<int>(::SendMessageW(h, getTextLen, static_cast<WPARAM>(sel), 0));
    std::wstring buf(static_cast<size_t>(n > 0 ? n : 0) + 1, L'\0');
    ::SendMessageW(h, getText, static_cast<WPARAM>(sel), reinterpret_cast<LPARAM>(buf.data()));
    value = buf.c_str();
    return value;
}

// Whole-text integer parse: optional blanks, optional sign, digits, optional blanks.
bool ParseInteger(const CString& text, bool allowSign, long long& out)
{
    const wchar_t* p = text.GetString();
    while (*p && std::iswspace(static_cast<wint_t>(*p)))
        ++p;
    bool negative = false;
    if (*p == L'+' || *p == L'-') {
        if (!allowSign && *p == L'-')
            return false;
        negative = *p == L'-';
        ++p;
    }
    if (!(*p >= L'0' && *p <= L'9'))
        return false;
    unsigned long long v = 0;
    while (*p >= L'0' && *p <= L'9') {
        v = v * 10 + static_cast<unsigned>(*p - L'0');
        if (v > static_cast<unsigned long long>(LLONG_MAX))
            return false;
        ++p;
    }
    while (*p && std::iswspace(static_cast<wint_t>(*p)))
        ++p;
    if (*p)
        return false;
    out = negative ? -static_cast<long long>(v) : static_cast<long long>(v);
    return true;
}

// Whole-text real parse; the decimal separator may be '.' or ','.
bool ParseReal(const CString& text, double& out)
{
    std::wstring s(text.GetString());
    for (auto& ch : s)
        if (ch == L',')
            ch = L'.';
    const wchar_t* p = s.c_str();
    while (*p && std::iswspace(static_cast<wint_t>(*p)))
        ++p;
    if (!*p)
        return false;
    wchar_t* end = nullptr;
    errno = 0;
    double v = std::wcstod(p, &end);
    if (end == p || errno == ERANGE || !std::isfinite(v))
        return false;
    while (*end && std::iswspace(static_cast<wint_t>(*end)))
        ++end;
    if (*end)
        return false;
    out = v;
    return true;
}

template <class T>
void TextInteger(CDataExchange* pDX, int nIDC, T& value, long long minV, long long maxV, UINT failId, const wchar_t* fmt)
{
    HWND h = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        long long v = 0;
        if (!ParseInteger(WindowText(h), minV < 0, v) || v < minV || v > maxV)
            FailWith(pDX, failId);
        value = static_cast<T>(v);
    } else {
        CString s;
        s.Format(fmt, value);
        ::SetWindowTextW(h, s);
    }
}

CString RealText(double v, int digits)
{
    CString s;
    s.Format(L"%.*g", digits, v);
    return s;
}

} // namespace

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value)
{
    HWND h = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = WindowText(h);
    else
        ::SetWindowTextW(h, value);
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value)
{
    TextInteger(pDX, nIDC, value, INT_MIN, INT_MAX, AFX_IDP_PARSE_INT, L"%d");
}
void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value)
{
    TextInteger(pDX, nIDC, value, 0, UINT_MAX, AFX_IDP_PARSE_UINT, L"%u");
}
void DDX_Text(CDataExchange* pDX, int nIDC, short& value)
{
    TextInteger(pDX, nIDC, value, SHRT_MIN, SHRT_MAX, AFX_IDP_PARSE_INT, L"%hd");
}
void DDX_Text(CDataExchange* pDX, int nIDC, BYTE& value)
{
    HWND h = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        long long v = 0;
        if (!ParseInteger(WindowText(h), false, v) || v > 255)
            FailWith(pDX, AFX_IDP_PARSE_BYTE);
        value = static_cast<BYTE>(v);
    } else {
        CString s;
        s.Format(L"%u", static_cast<UINT>(value));
        ::SetWindowTextW(h, s);
    }
}
void DDX_Text(CDataExchange* pDX, int nIDC, LONGLONG& value)
{
    TextInteger(pDX, nIDC, value, LLONG_MIN + 1, LLONG_MAX, AFX_IDP_PARSE_INT, L"%I64d");
}

void DDX_Text(CDataExchange* pDX, int nIDC, double& value)
{
    HWND h = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        double v = 0;
        if (!ParseReal(WindowText(h), v))
            FailWith(pDX, AFX_IDP_PARSE_REAL);
        value = v;
    } else {
        ::SetWindowTextW(h, RealText(value, DBL_DIG));
    }
}

void DDX_Text(CDataExchange* pDX, int nIDC, float& value)
{
    HWND h = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        double v = 0;
        if (!ParseReal(WindowText(h), v) || std::fabs(v) > FLT_MAX)
            FailWith(pDX, AFX_IDP_PARSE_REAL);
        value = static_cast<float>(v);
    } else {
        ::SetWindowTextW(h, RealText(value, FLT_DIG));
    }
}

void DDX_Text(CDataExchange* pDX, int nIDC, COleCurrency& value)
{
    HWND h = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        CString text = WindowText(h);
        COleCurrency v;
        if (!v.ParseCurrency(text) || v.GetStatus() != COleCurrency::valid)
            FailWith(pDX, AFX_IDP_PARSE_CURRENCY);
        value = v;
    } else {
        ::SetWindowTextW(h, value.Format());
    }
}

void DDX_Text(CDataExchange* pDX, int nIDC, COleDateTime& value)
{
    HWND h = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        CString text = WindowText(h);
        COleDateTime v;
        if (!v.ParseDateTime(text) || v.GetStatus() != COleDateTime::valid)
            FailWith(pDX, AFX_IDP_PARSE_DATETIME);
        value = v;
    } else {
        ::SetWindowTextW(h, value.Format());
    }
}

void DDX_Check(CDataExchange* pDX, int nIDC, int& value)
{
    HWND h = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = static_cast<int>(::SendMessageW(h, BM_GETCHECK, 0, 0));
    else
        ::SendMessageW(h, BM_SETCHECK, static_cast<WPARAM>(value), 0);
}

void DDX_Radio(CDataExchange* pDX, int nIDC, int& value)
{
    // The group runs from nIDC (which starts it with WS_GROUP) to the next control with WS_GROUP.
    HWND h = pDX->PrepareCtrl(nIDC);
    if (!h)
        return;
    if (pDX->m_bSaveAndValidate)
        value = -1;
    int index = 0;
    do {
        if (::SendMessageW(h, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) {
            if (pDX->m_bSaveAndValidate) {
                if (::SendMessageW(h, BM_GETCHECK, 0, 0) == BST_CHECKED)
                    value = index;
            } else {
                ::SendMessageW(h, BM_SETCHECK, index == value ? BST_CHECKED : BST_UNCHECKED, 0);
            }
            ++index;
        }
        h = ::GetWindow(h, GW_HWNDNEXT);
    } while (h && !(::GetWindowLongW(h, GWL_STYLE) & WS_GROUP));
}

void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    HWND h = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        index = static_cast<int>(::SendMessageW(h, CB_GETCURSEL, 0, 0));
    else
        ::SendMessageW(h, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value)
{
    HWND h = pDX->PrepareCtrl(nIDC);
    DWORD style = static_cast<DWORD>(::GetWindowLongW(h, GWL_STYLE));
    if (pDX->m_bSaveAndValidate) {
        // A drop-down list has no edit: the text is the selected item's.
        if ((style & 0x3) == CBS_DROPDOWNLIST) {
            value = SelectedItemText(h, CB_GETCURSEL, CB_GETLBTEXTLEN, CB_GETLBTEXT);
        } else {
            value = WindowText(h);
        }
    } else {
        // Select the first item starting with the text; otherwise show the text itself.
        if (::SendMessageW(h, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(value.GetString())) ==
            CB_ERR) {
            if ((style & 0x3) != CBS_DROPDOWNLIST)
                ::SetWindowTextW(h, value);
        }
    }
}

void DDX_CBStringExact(CDataExchange* pDX, int nIDC, CString& value)
{
    HWND h = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        DDX_CBString(pDX, nIDC, value);
        return;
    }
    int i = static_cast<int>(
        ::SendMessageW(h, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(value.GetString())));
    if (i != CB_ERR) {
        ::SendMessageW(h, CB_SETCURSEL, static_cast<WPARAM>(i), 0);
    } else {
        DWORD style = static_cast<DWORD>(::GetWindowLongW(h, GWL_STYLE));
        ::SendMessageW(h, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
        if ((style & 0x3) != CBS_DROPDOWNLIST)
            ::SetWindowTextW(h, value);
    }
}

void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    HWND h = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        index = static_cast<int>(::SendMessageW(h, LB_GETCURSEL, 0, 0));
    else
        ::SendMessageW(h, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void DDX_LBString(CDataExchange* pDX, int nIDC, CString& value)
{
    HWND h = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        value = SelectedItemText(h, LB_GETCURSEL, LB_GETTEXTLEN, LB_GETTEXT);
    } else if (::SendMessageW(h, LB_SELECTSTRING, static_cast<WPARAM>(-1),
                              reinterpret_cast<LPARAM>(value.GetString())) == LB_ERR) {
        ::SendMessageW(h, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    }
}

void DDX_LBStringExact(CDataExchange* pDX, int nIDC, CString& value)
{
    HWND h = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        value = SelectedItemText(h, LB_GETCURSEL, LB_GETTEXTLEN, LB_GETTEXT);
        return;
    }
    int i = static_cast<int>(
        ::SendMessageW(h, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(value.GetString())));
    ::SendMessageW(h, LB_SETCURSEL, static_cast<WPARAM>(i == LB_ERR ? -1 : i), 0);
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl)
{
    if (rControl.m_hWnd)
        return;
    HWND h = pDX->PrepareCtrl(nIDC);
    if (!h || !rControl.SubclassWindow(h)) {
        // A missing control is the program's fault, not the user's: report it like MFC's
        // failed assertion would, and stop the exchange.
        AfxThrowNotSupportedException();
    }
}

void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars)
{
    if (pDX->m_bSaveAndValidate) {
        if (value.GetLength() > nChars) {
            CString n;
            n.Format(L"%d", nChars);
            FailWith(pDX, AFX_IDP_PARSE_STRING_SIZE, n);
        }
    } else if (pDX->m_hWndLastControl && pDX->m_bEditLastControl) {
        // Loading: the edit refuses longer text from now on.
        ::SendMessageW(pDX->m_hWndLastControl, EM_LIMITTEXT, static_cast<WPARAM>(nChars), 0);
    }
}

namespace {
void MinMaxInteger(CDataExchange* pDX, long long v, long long lo, long long hi, bool isUnsigned)
{
    if (!pDX->m_bSaveAndValidate || (v >= lo && v <= hi))
        return;
    CString a, b;
    a.Format(isUnsigned ? L"%I64u" : L"%I64d", lo);
    b.Format(isUnsigned ? L"%I64u" : L"%I64d", hi);
    FailWith(pDX, AFX_IDP_PARSE_INT_RANGE, a, b);
}
void MinMaxReal(CDataExchange* pDX, double v, double lo, double hi, int digits)
{
    if (!pDX->m_bSaveAndValidate || (v >= lo && v <= hi))
        return;
    FailWith(pDX, AFX_IDP_PARSE_REAL_RANGE, RealText(lo, digits), RealText(hi, digits));
}
} // namespace

void DDV_MinMaxInt(CDataExchange* pDX, int v, int lo, int hi) { MinMaxInteger(pDX, v, lo, hi, false); }
void DDV_MinMaxLong(CDataExchange* pDX, LONG v, LONG lo, LONG hi) { MinMaxInteger(pDX, v, lo, hi, false); }
void DDV_MinMaxUInt(CDataExchange* pDX, UINT v, UINT lo, UINT hi) { MinMaxInteger(pDX, v, lo, hi, true); }
void DDV_MinMaxDWord(CDataExchange* pDX, DWORD v, DWORD lo, DWORD hi) { MinMaxInteger(pDX, v, lo, hi, true); }
void DDV_MinMaxShort(CDataExchange* pDX, short v, short lo, short hi) { MinMaxInteger(pDX, v, lo, hi, false); }
void DDV_MinMaxByte(CDataExchange* pDX, BYTE v, BYTE lo, BYTE hi) { MinMaxInteger(pDX, v, lo, hi, true); }
void DDV_MinMaxLongLong(CDataExchange* pDX, LONGLONG v, LONGLONG lo, LONGLONG hi) { MinMaxInteger(pDX, v, lo, hi, false); }
void DDV_MinMaxDouble(CDataExchange* pDX, const double& v, double lo, double hi) { MinMaxReal(pDX, v, lo, hi, DBL_DIG); }
void DDV_MinMaxFloat(CDataExchange* pDX, const float& v, float lo, float hi) { MinMaxReal(pDX, v, lo, hi, FLT_DIG); }

void DDV_MinMaxCurrency(CDataExchange* pDX, const COleCurrency& v, const COleCurrency& lo, const COleCurrency& hi)
{
    if (!pDX->m_bSaveAndValidate || (!(v < lo) && !(hi < v)))
        return;
    FailWith(pDX, AFX_IDP_PARSE_REAL_RANGE, lo.Format(), hi.Format());
}

void DDV_MinMaxDateTime(CDataExchange* pDX, const COleDateTime& v, const COleDateTime& lo, const COleDateTime& hi)
{
    if (!pDX->m_bSaveAndValidate || (!(v < lo) && !(hi < v)))
        return;
    FailWith(pDX, AFX_IDP_PARSE_REAL_RANGE, lo.Format(), hi.Format());
}
