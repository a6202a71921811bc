// Recordset.Sort of the client cursor (see Sort.h). The values of the sort
// columns are read once per row before sorting, so that server rows (kept as
// text) are converted once and not at every comparison.
#include "platform/ado/Sort.h"

#include <algorithm>
#include <string>

#include "platform/ado/Filter.h"
#include "platform/base/PolishText.h"

using namespace ADODB;

namespace tqx::ado {

namespace {

std::wstring_view Trim(std::wstring_view s)
{
    while (!s.empty() && IsSpaceChar(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsSpaceChar(s.back()))
        s.remove_suffix(1);
    return s;
}

bool EndsWithWord(std::wstring_view item, const wchar_t* word, std::wstring_view& rest)
{
    const size_t n = wcslen(word);
    if (item.size() <= n || !IsSpaceChar(item[item.size() - n - 1]))
        return false;
    if (CompareNoCase(item.substr(item.size() - n), word) != 0)
        return false;
    rest = Trim(item.substr(0, item.size() - n));
    return true;
}

} // namespace

bool ParseSort(std::wstring_view text, const RowSet& rows, std::vector<SortKey>& keys, ErrorValueEnum& error)
{
    keys.clear();
    text = Trim(text);
    if (text.empty())
        return true;
    size_t start = 0;
    while (start <= text.size()) {
        size_t comma = text.find(L',', start);
        if (comma == std::wstring_view::npos)
            comma = text.size();
        std::wstring_view item = Trim(text.substr(start, comma - start));
        SortKey key;
        std::wstring_view name = item;
        if (EndsWithWord(item, L"DESC", name))
            key.descending = true;
        else
            EndsWithWord(item, L"ASC", name);
        if (name.size() >= 2 && name.front() == L'[' && name.back() == L']')
            name = name.substr(1, name.size() - 2);
        if (name.empty() || name.find_first_of(L"[]'\"#") != std::wstring_view::npos) {
            error = adErrInvalidArgument;
            return false;
        }
        const int column = rows.FindColumn(name.data(), name.size());
        if (column < 0) {
            error = adErrItemNotFound;
            return false;
        }
        key.column = static_cast<size_t>(column);
        keys.push_back(key);
        start = comma + 1;
    }
    return true;
}

void SortView(const RowSet& rows, const std::vector<SortKey>& keys, std::vector<uint32_t>& view)
{
    if (keys.empty() || view.size() < 2)
        return;
    const size_t k = keys.size();
    std::vector<VARIANT> values(view.size() * k);
    for (size_t i = 0; i < view.size(); ++i)
        for (size_t j = 0; j < k; ++j) {
            VARIANT& v = values[i * k + j];
            VariantInit(&v);
            if (FAILED(rows.Value(view[i], keys[j].column, &v)))
                v.vt = VT_NULL;
        }
    // A column of text (and NULLs) sorts by collation keys, made once per
    // value: the same order as CompareValues at a fraction of the cost.
    std::vector<char> textColumn(k, 1);
    for (size_t i = 0; i < view.size(); ++i)
        for (size_t j = 0; j < k; ++j) {
            const VARTYPE vt = values[i * k + j].vt;
            if (vt != VT_BSTR && vt != VT_NULL && vt != VT_EMPTY)
                textColumn[j] = 0;
        }
    std::vector<std::string> textKeys;
    if (std::find(textColumn.begin(), textColumn.end(), 1) != textColumn.end()) {
        textKeys.resize(values.size());
        for (size_t i = 0; i < view.size(); ++i)
            for (size_t j = 0; j < k; ++j) {
                const VARIANT& v = values[i * k + j];
                if (textColumn[j] && v.vt == VT_BSTR)
                    textKeys[i * k + j] = CollationKey(
                        std::wstring_view(v.bstrVal ? v.bstrVal : L"", v.bstrVal ? SysStringLen(v.bstrVal) : 0), true);
            }
    }
    auto compare = [&](size_t a, size_t b, size_t j) {
        const VARIANT& x = values[a * k + j];
        const VARIANT& y = values[b * k + j];
        if (!textColumn[j] || x.vt != VT_BSTR || y.vt != VT_BSTR)
            return CompareValues(x, y);
        const int c = textKeys[a * k + j].compare(textKeys[b * k + j]);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    };
    std::vector<uint32_t> order(view.size());
    for (uint32_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
        for (size_t j = 0; j < k; ++j) {
            const int c = compare(a, b, j);
            if (c != 0)
                return keys[j].descending ? c > 0 : c < 0;
        }
        return false;
    });
    std::vector<uint32_t> sorted(view.size());
    for (size_t i = 0; i < order.size(); ++i)
        sorted[i] = view[order[i]];
    view.swap(sorted);
    for (VARIANT& v : values)
        VariantClear(&v);
}

bool SortsBefore(const RowSet& rows, const std::vector<SortKey>& keys, size_t a, size_t b)
{
    for (const SortKey& key : keys) {
        _variant_t x, y;
        if (FAILED(rows.Value(a, key.column, &x)))
            x.vt = VT_NULL;
        if (FAILED(rows.Value(b, key.column, &y)))
            y.vt = VT_NULL;
        const int c = CompareValues(x, y);
        if (c != 0)
            return key.descending ? c > 0 : c < 0;
    }
    return a < b;
}

} // namespace tqx::ado
