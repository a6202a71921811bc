// What the dictionary fillers share: the special item texts (one copy each in
// the library, so that every filler shows the very same text), the reserved
// item codes, and the integer set CSet<long> with the exported sets of price
// kinds.
#pragma once

#include <initializer_list>
#include <map>

#include "controls/VarnexApi.h"
#include "platform/win/WinDef.h"

// -2: the any-value item of filters; 0x80000000: the no-value item.
constexpr LONG VNX_ANY_VALUE = -2;
constexpr LONG VNX_NO_VALUE = static_cast<LONG>(0x80000000u);

extern VARNEX_API const char* const g_szBrak;           // "(brak)"
extern VARNEX_API const char* const g_szDowolny;        // "(dowolny)"
extern VARNEX_API const char* const g_szDowolna;        // "(dowolna)"
extern VARNEX_API const char* const g_szDowolne;        // "(dowolne)"
extern VARNEX_API const char* const g_szWszystkie;      // "(wszystkie)"
extern VARNEX_API const char* const g_szWszyscy;        // "(wszyscy)"
extern VARNEX_API const char* const g_szNieokreslony;   // "(nieokreślony)"
extern VARNEX_API const char* const g_szKredytKupiecki; // "Kredyt kupiecki"
extern VARNEX_API const char* const g_szZaplaconoPrzelewem; // "Zapłacono przelewem"

// A set of 32-bit integers. The list constructor takes the members ended by
// 0 (so 0 itself cannot be given there).
template <class T>
class CSet {
public:
    CSet() = default;
    // Members up to the first 0.
    explicit CSet(std::initializer_list<T> members)
    {
        for (T m : members) {
            if (m == 0)
                break;
            m_map[m] = 1;
        }
    }
    void Add(T value) { m_map[value] = 1; }
    bool Contains(T value) const { return m_map.find(value) != m_map.end(); }
    int GetCount() const { return static_cast<int>(m_map.size()); }

private:
    std::map<T, unsigned char> m_map;
};

// The foreign-currency price kinds (-17 to -22).
extern VARNEX_API const CSet<LONG> g_cdrWalutoweSet;
// The contractor-specific and foreign-currency kinds.
extern VARNEX_API const CSet<LONG> g_cdrKhWalutoweSet;
extern VARNEX_API const CSet<LONG> g_cdrEmptySet;
