#include <gtest/gtest.h>

#include <type_traits>

#include "platform/base/WinTypes.h"

TEST(WinTypes, WidthsAndPacking)
{
    EXPECT_EQ(sizeof(LONG), 4u);
    EXPECT_EQ(sizeof(DWORD), 4u);
    EXPECT_EQ(sizeof(WPARAM), sizeof(void*));
    // The 64-bit types are a type of their own, never C++ long (the system's 32-bit long).
    static_assert(sizeof(LONGLONG) == 8 && sizeof(ULONGLONG) == 8 && sizeof(__int64) == 8);
    static_assert(!std::is_same_v<LONGLONG, long> && !std::is_same_v<__int64, long> && !std::is_same_v<LONG, long>);
    static_assert(!std::is_same_v<ULONGLONG, unsigned long> && !std::is_same_v<ULONG, unsigned long>);
    EXPECT_EQ(LOWORD(0x12345678), 0x5678);
    EXPECT_EQ(HIWORD(0x12345678), 0x1234);
    EXPECT_EQ(MAKELONG(0x5678, 0x1234), 0x12345678);
    EXPECT_EQ(RGB(1, 2, 3), 0x030201u);
}
