#include "controls/widgets/CListWithFilter.h"

#include <algorithm>
#include <string>

#include "controls/base/CRtInstance.h"
#include "controls/base/SqlOk.h"
#include "controls/exchange/BoxMessages.h"
#include "controls/exchange/ExchangeSupport.h"
#include "controls/exchange/ListFill.h"
#include "platform/base/PolishText.h"
#include "platform/base/WinFormat.h"

namespace {

std::string Lower(const char* text)
{
    std::string s(text ? text : "");
    tqx::ToLowerInPlace(s);
    return s;
}

bool Matches(const CStringA& row, const char* typed)
{
    if (!typed || !*typed)
        return true;
    return Lower(row.GetString()).find(Lower(typed)) != std::string::npos;
}

CStringW ReplaceAll(CStringW text, const wchar_t* what, const CStringW& with)
{
    std::wstring s = text.GetString();
    const std::wstring w = what;
    for (size_t pos = s.find(w); pos != std::wstring::npos; pos = s.find(w, pos + with.GetLength()))
        s.replace(pos, w.size(), with.GetString());
    return CStringW(s.c_str());
}

class RedrawOff {
public:
    explicit RedrawOff(HWND hWnd) : m_hWnd(hWnd) { SendMessageW(m_hWnd, WM_SETREDRAW, FALSE, 0); }
    ~RedrawOff()
    {
        SendMessageW(m_hWnd, WM_SETREDRAW, TRUE, 0);
        InvalidateRect(m_hWnd, nullptr, TRUE);
    }

private:
    HWND m_hWnd;
};

} // namespace

CListFilterCore::CListFilterCore(bool bCombo) : m_bCombo(bCombo) {}
CListFilterCore::CListFilterCore(const CListFilterCore& other) = default;
CListFilterCore& CListFilterCore::operator=(const CListFilterCore& other) = default;
CListFilterCore::~CListFilterCore() = default;

void CListFilterCore::AddRow(LONG nItemData, const CStringA& text)
{
    const varnex::BoxMessages& m = m_bCombo ? varnex::kComboBox : varnex::kListBox;
    const LRESULT index = varnex::SendText(m_hCtrl, m.insert, static_cast<WPARAM>(-1), text.GetString());
    if (index >= 0)
        SendMessageW(m_hCtrl, m.setData, static_cast<WPARAM>(index), static_cast<LPARAM>(static_cast<DWORD>(nItemData)));
}

void CListFilterCore::AddFilterData(DWORD nItemData, const CStringA& text)
{
    const LONG key = static_cast<LONG>(nItemData);
    m_store[key] = text;
    m_order.push_back(key);
    m_nLongest = std::max<LONG>(m_nLongest, varnex::CharCount(text.GetString()));
}

void CListFilterCore::InitFilter(LPCWSTR pszSql, LPCWSTR pszFilterTemplate, LPCWSTR pszSort,
                                 const LISTFILTERFORMAT* pFormat)
{
    if (!m_hCtrl)
        return;
    try {
        _RecordsetPtr rs;
        if (pszSql) {
            HRESULT hr = rs.CreateInstance(__uuidof(Recordset), nullptr, CLSCTX_ALL);
            if (FAILED(hr))
                _com_issue_error(hr);
            rs->PutCursorLocation(adUseClient);
            _ConnectionPtr conn = CRtInstance::GetConnection();
            rs->Open(_variant_t(pszSql), _variant_t(static_cast<IDispatch*>(conn.GetInterfacePtr())), adOpenStatic,
                     adLockReadOnly, adCmdText);
        }
        InitFilter(rs, pszFilterTemplate, pszSort, pFormat);
    } catch (const _com_error&) {
        m_spSource = nullptr;
        m_strFilterTemplate.Empty();
    }
}

void CListFilterCore::InitFilter(_RecordsetPtr& rs, LPCWSTR pszFilterTemplate, LPCWSTR pszSort,
                                 const LISTFILTERFORMAT* pFormat)
{
    if (!m_hCtrl)
        return;
    try {
        m_strFilterTemplate.Empty();
        m_spSource = rs;
        if (m_spSource) {
            m_spIteration = m_spSource;
            if (pszSort)
                m_spSource->PutSort(_bstr_t(pszSort));
            if (pszFilterTemplate)
                m_strFilterTemplate = pszFilterTemplate;
        }
        if (pFormat) {
            m_strFormat = pFormat->lpszFormat ? pFormat->lpszFormat : "";
            m_strIdColumn = pFormat->lpszIdColumn ? pFormat->lpszIdColumn : L"";
            const wchar_t* cols[4] = {pFormat->lpszColumn1, pFormat->lpszColumn2, pFormat->lpszColumn3,
                                      pFormat->lpszColumn4};
            for (int i = 0; i < 4; ++i)
                m_strColumn[i] = cols[i] ? cols[i] : L"";
        }
        InitControlData();
    } catch (const _com_error&) {
        m_spSource = nullptr;
        m_strFilterTemplate.Empty();
    }
}

void CListFilterCore::InitControlData()
{
    if (!m_hCtrl)
        return;
    m_order.clear();
    m_store.clear();
    m_spIteration = m_spSource;
    if (m_bDelayedFill || m_bUseRsData)
        return;
    const varnex::BoxMessages& m = m_bCombo ? varnex::kComboBox : varnex::kListBox;
    const int count = static_cast<int>(SendMessageW(m_hCtrl, m.getCount, 0, 0));
    for (int i = 0; i < count; ++i)
        AddFilterData(static_cast<DWORD>(SendMessageW(m_hCtrl, m.getData, static_cast<WPARAM>(i), 0)),
                      varnex::ItemText(m_hCtrl, m, i));
}

bool CListFilterCore::FormattedRow(LONG& nItemData, CStringA& text)
{
    FieldsPtr fields = m_spIteration->GetFields();
    nItemData = varnex::VariantToInt(fields->GetItem(_variant_t(m_strIdColumn.GetString()))->GetValue(), 0);
    _variant_t values[4];
    DWORD_PTR args[4];
    for (int i = 0; i < 4; ++i) {
        if (!m_strColumn[i].IsEmpty())
            values[i] = fields->GetItem(_variant_t(m_strColumn[i].GetString()))->GetValue();
        VariantToDisplay(&values[i]);
        args[i] = values[i].vt == VT_BSTR ? reinterpret_cast<DWORD_PTR>(values[i].bstrVal ? values[i].bstrVal : L"")
                                          : static_cast<DWORD_PTR>(static_cast<DWORD>(varnex::VariantToInt(values[i], 0)));
    }
    std::string out;
    if (FAILED(tqx::FormatMessageArgsArray(out, m_strFormat.GetString(), args, 4)))
        return false;
    text = out.c_str();
    return true;
}

void CListFilterCore::DelayedInitControlData()
{
    if (!m_hCtrl || !m_bDelayedFill)
        return;
    if (!m_bUseRsData && (m_strFormat.IsEmpty() || m_strIdColumn.IsEmpty()))
        return;
    if (!m_spIteration)
        return;
    const varnex::BoxMessages& m = m_bCombo ? varnex::kComboBox : varnex::kListBox;
    HCURSOR oldCursor = SetCursor(LoadCursorW(nullptr, IDC_WAIT));
    const CStringA saved = varnex::WindowTextA(m_hCtrl);
    {
        RedrawOff off(m_hCtrl);
        try {
            SendMessageW(m_hCtrl, m.reset, 0, 0);
            SendMessageW(m_hCtrl, m.initStorage, static_cast<WPARAM>(m_spIteration->GetRecordCount()),
                         static_cast<LPARAM>(std::max<LONG>(m_nLongest, 1000)));
            while (!m_spIteration->GetadoEOF()) {
                LONG data = 0;
                CStringA text;
                if (m_bUseRsData) {
                    FieldsPtr fields = m_spIteration->GetFields();
                    data = varnex::VariantToInt(fields->GetItem(_variant_t(static_cast<LONG>(0)))->GetValue(), 0);
                    text = varnex::VariantText(fields->GetItem(_variant_t(static_cast<LONG>(1)))->GetValue());
                    AddRow(data, text);
                } else if (FormattedRow(data, text)) {
                    AddRow(data, text);
                    AddFilterData(static_cast<DWORD>(data), text);
                } else {
                    m_spIteration->MoveNext();
                    continue;
                }
                if (data == m_nDelayedIdent) {
                    const int count = static_cast<int>(SendMessageW(m_hCtrl, m.getCount, 0, 0));
                    SendMessageW(m_hCtrl, m.setCurSel, static_cast<WPARAM>(count - 1), 0);
                }
                m_spIteration->MoveNext();
            }
        } catch (const _com_error&) {
            // The rows read so far stay.
        }
    }
    if (!saved.IsEmpty())
        varnex::SetWindowTextU8(m_hCtrl, saved.GetString());
    SetCursor(oldCursor);
}

void CListFilterCore::ApplyFilter(LPCSTR pszText)
{
    if (!m_hCtrl)
        return;
    const varnex::BoxMessages& m = m_bCombo ? varnex::kComboBox : varnex::kListBox;
    const bool empty = !pszText || !*pszText;
    RedrawOff off(m_hCtrl);
    try {
        SendMessageW(m_hCtrl, m.reset, 0, 0);
        if ((m_bUseRsData || !empty) && m_spSource) {
            const CStringW typed(varnex::Wide(pszText).c_str());
            const CStringW expression = ReplaceAll(m_strFilterTemplate, L"{val}", DoubleQuoteStringW(typed.GetString()));
            m_spSource->PutFilter(_variant_t(empty ? L"" : expression.GetString()));
            SendMessageW(m_hCtrl, m.initStorage, static_cast<WPARAM>(m_spSource->GetRecordCount()),
                         static_cast<LPARAM>(m_nLongest));
            if (!m_spSource->GetBOF() || !m_spSource->GetadoEOF()) {
                if (m_spSource->GetRecordCount() != 0)
                    m_spSource->MoveFirst();
            }
            FieldsPtr fields = m_spSource->GetFields();
            while (!m_spSource->GetadoEOF()) {
                const LONG key = varnex::VariantToInt(fields->GetItem(_variant_t(static_cast<LONG>(0)))->GetValue(), 0);
                if (m_bUseRsData) {
                    AddRow(key, varnex::VariantText(fields->GetItem(_variant_t(static_cast<LONG>(1)))->GetValue()));
                } else {
                    auto it = m_store.find(key);
                    if (it != m_store.end())
                        AddRow(key, it->second);
                }
                m_spSource->MoveNext();
            }
            return;
        }
        SendMessageW(m_hCtrl, m.initStorage, static_cast<WPARAM>(m_order.size()), static_cast<LPARAM>(m_nLongest));
        for (LONG key : m_order) {
            auto it = m_store.find(key);
            if (it != m_store.end() && Matches(it->second, pszText))
                AddRow(key, it->second);
        }
    } catch (const _com_error&) {
        // The control keeps what was added so far.
    }
}
