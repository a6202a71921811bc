// Polish case mapping and alphabetical order through the Windows text
// functions: CompareStringW and its flags, lstrcmp/lstrcmpi, CharUpper and
// CharLower (including the one-character form), LCMapStringW.
#include "platform/base/PolishText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/base/WinError.h"

TEST(PolishText, CaseMappingOfEveryPolishLetter)
{
    const std::wstring lower = L"aąbcćdeęfghijklłmnńoóprsśtuwyzźż";
    const std::wstring upper = L"AĄBCĆDEĘFGHIJKLŁMNŃOÓPRSŚTUWYZŹŻ";
    for (size_t i = 0; i < lower.size(); ++i) {
        EXPECT_EQ(tqx::ToUpperChar(lower[i]), upper[i]) << i;
        EXPECT_EQ(tqx::ToLowerChar(upper[i]), lower[i]) << i;
        EXPECT_TRUE(IsCharAlphaW(lower[i]));
        EXPECT_TRUE(IsCharUpperW(upper[i]));
        EXPECT_TRUE(IsCharLowerW(lower[i]));
    }
    EXPECT_FALSE(IsCharAlphaW(L'7'));
    EXPECT_TRUE(IsCharAlphaNumericW(L'7'));
    EXPECT_FALSE(IsCharAlphaW(L'-'));

    std::wstring s = lower;
    EXPECT_EQ(CharUpperBuffW(s.data(), static_cast<DWORD>(s.size())), s.size());
    EXPECT_EQ(s, upper);
    EXPECT_EQ(CharLowerW(s.data()), s.data());
    EXPECT_EQ(s, lower);
    // A "pointer" whose upper bits are zero is one character.
    const LPWSTR single = CharUpperW(reinterpret_cast<LPWSTR>(static_cast<uintptr_t>(L'ż')));
    EXPECT_EQ(static_cast<wchar_t>(reinterpret_cast<uintptr_t>(single)), L'Ż');

    std::string utf8 = "pchnąć w tę łódź jeża";
    tqx::ToUpperInPlace(utf8);
    EXPECT_EQ(utf8, "PCHNĄĆ W TĘ ŁÓDŹ JEŻA");
    std::string broken = "a\xFF" "b";
    tqx::ToUpperInPlace(broken);
    EXPECT_EQ(broken, "A\xFF" "B");  // invalid bytes are kept, not lost
}

TEST(PolishText, SortsInPolishAlphabeticalOrder)
{
    std::vector<std::wstring> words = {L"żaba", L"zebra", L"źrebię", L"łódź", L"lis", L"mama", L"ćma", L"cyrk",
                                       L"ósemka", L"osa", L"śliwka", L"sok", L"Ala", L"ala", L"ąb"};
    std::sort(words.begin(), words.end(),
              [](const std::wstring& a, const std::wstring& b) { return lstrcmpW(a.c_str(), b.c_str()) < 0; });
    const std::vector<std::wstring> want = {L"ala", L"Ala", L"ąb", L"cyrk", L"ćma", L"lis", L"łódź", L"mama",
                                            L"osa", L"ósemka", L"sok", L"śliwka", L"zebra", L"źrebię", L"żaba"};
    EXPECT_EQ(words, want);
}

TEST(PolishText, CompareStringFlagsAndErrors)
{
    struct Case {
        const wchar_t* a;
        const wchar_t* b;
        DWORD flags;
        int want;
    } cases[] = {
        {L"abc", L"abc", 0, CSTR_EQUAL},
        {L"abc", L"ABC", 0, CSTR_LESS_THAN},  // lower case first
        {L"abc", L"ABC", NORM_IGNORECASE, CSTR_EQUAL},
        {L"łza", L"ŁZA", NORM_IGNORECASE, CSTR_EQUAL},
        {L"łza", L"lza", NORM_IGNORECASE, CSTR_GREATER_THAN},
        {L"ż", L"ź", 0, CSTR_GREATER_THAN},
        {L"a-b", L"ab", NORM_IGNORESYMBOLS, CSTR_EQUAL},
        {L"plik10", L"plik9", 0, CSTR_LESS_THAN},
        {L"plik10", L"plik9", SORT_DIGITSASNUMBERS, CSTR_GREATER_THAN},
        {L"", L"a", 0, CSTR_LESS_THAN},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CompareStringW(LOCALE_USER_DEFAULT, c.flags, c.a, -1, c.b, -1), c.want) << c.a << " " << c.b;
    EXPECT_EQ(CompareStringW(LOCALE_POLISH, 0, L"abX", 2, L"abY", 2), CSTR_EQUAL);
    EXPECT_EQ(CompareStringA(LOCALE_POLISH, NORM_IGNORECASE, "ŻÓŁW", -1, "żółw", -1), CSTR_EQUAL);

    SetLastError(0);
    EXPECT_EQ(CompareStringW(LOCALE_POLISH, 0, nullptr, -1, L"a", -1), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(CompareStringW(LOCALE_POLISH, 0x80000000u, L"a", -1, L"a", -1), 0);
    EXPECT_EQ(GetLastError(), 1004u);  // ERROR_INVALID_FLAGS

    EXPECT_EQ(lstrcmpiW(L"Żółw", L"żÓŁW"), 0);
    EXPECT_LT(lstrcmpW(nullptr, L""), 0);
    EXPECT_EQ(lstrcmpW(nullptr, nullptr), 0);
    EXPECT_LT(lstrcmpA("łan", "mak"), 0);
    EXPECT_EQ(lstrcmpiA("ĄĘ", "ąę"), 0);
    EXPECT_EQ(lstrlenW(nullptr), 0);
}

TEST(PolishText, LCMapString)
{
    wchar_t out[16];
    EXPECT_EQ(LCMapStringW(LOCALE_POLISH, LCMAP_UPPERCASE, L"gęś", -1, out, 16), 4);
    EXPECT_STREQ(out, L"GĘŚ");
    EXPECT_EQ(LCMapStringW(LOCALE_POLISH, LCMAP_LOWERCASE, L"GĘŚx", 3, out, 16), 3);
    EXPECT_EQ(std::wstring(out, 3), L"gęś");
    EXPECT_EQ(LCMapStringW(LOCALE_POLISH, LCMAP_UPPERCASE, L"gęś", -1, nullptr, 0), 4);
    SetLastError(0);
    EXPECT_EQ(LCMapStringW(LOCALE_POLISH, LCMAP_UPPERCASE, L"gęś", -1, out, 2), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    EXPECT_EQ(LCMapStringW(LOCALE_POLISH, LCMAP_UPPERCASE | LCMAP_LOWERCASE, L"a", -1, out, 16), 0);
}

// Sort keys must order every pair exactly as the comparison does, with and
// without case, including texts equal but for case and the empty text.
TEST(PolishText, SortKeysAgreeWithComparison)
{
    const std::vector<std::wstring> words = {L"",      L"a",     L"A",     L"ą",      L"Ą",      L"b",
                                             L"łódź",  L"Łódź",  L"lody",  L"żaba",   L"źrebię", L"zebra",
                                             L"Zebra", L"ab",    L"a b",   L"a-b",    L"12",     L"2"};
    for (DWORD flags : {DWORD{0}, DWORD{NORM_IGNORECASE}}) {
        std::vector<std::string> keys;
        for (const std::wstring& w : words) {
            const int n = LCMapStringW(LOCALE_POLISH, LCMAP_SORTKEY | flags, w.c_str(), -1, nullptr, 0);
            ASSERT_GT(n, 0);
            std::string key(static_cast<size_t>(n), '\x7f');
            ASSERT_EQ(LCMapStringW(LOCALE_POLISH, LCMAP_SORTKEY | flags, w.c_str(), -1,
                                   reinterpret_cast<LPWSTR>(key.data()), n),
                      n);
            EXPECT_EQ(key.back(), '\0');
            keys.push_back(key);
            EXPECT_EQ(key.substr(0, key.size() - 1), tqx::CollationKey(w, flags != 0));
        }
        for (size_t i = 0; i < words.size(); ++i)
            for (size_t j = 0; j < words.size(); ++j) {
                const int byKey = keys[i].compare(keys[j]);
                const int byText = CompareStringW(LOCALE_POLISH, flags, words[i].c_str(), -1, words[j].c_str(), -1) - 2;
                EXPECT_EQ(byKey < 0 ? -1 : (byKey > 0 ? 1 : 0), byText) << flags << ' ' << i << ' ' << j;
            }
    }
    wchar_t out[4];
    SetLastError(0);
    EXPECT_EQ(LCMapStringW(LOCALE_POLISH, LCMAP_SORTKEY | LCMAP_UPPERCASE, L"a", -1, out, 4), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_FLAGS));
}
