#include "controls/tools/RemoveAccelAmpersands.h"

namespace {

template <class C>
std::basic_string<C> Remove(const C* text)
{
    std::basic_string<C> s(text ? text : std::basic_string<C>().c_str());
    for (size_t i = 0; i < s.size(); ++i)
        if (s[i] == C('&'))
            s.erase(i, 1);
    return s;
}

} // namespace

std::wstring RemoveAccelAmpersands(const wchar_t* pszText) { return Remove(pszText); }
std::string RemoveAccelAmpersands(const char* pszText) { return Remove(pszText); }
