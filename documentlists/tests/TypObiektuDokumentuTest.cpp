// Object types of trade documents: every code of the table, pairs without a
// code leave the output untouched.
#include <gtest/gtest.h>

#include "documentlists/objecttypes/TypObiektuDokumentu.h"

namespace {

TEST(TypObiektuDokumentu, EveryCodeOfTheTable)
{
    struct Case {
        LONG typ;
        DWORD podtyp;
        LONG kod;
    };
    const Case cases[] = {
        {1, 0, 907},  {1, 1, 908},  {1, 2, 909},  {2, 0, 901},  {2, 1, 902},  {2, 2, 903},  {2, 3, 904},
        {2, 4, 905},  {2, 5, 906},  {5, 0, 910},  {5, 1, 911},  {6, 0, 912},  {6, 1, 913},  {6, 2, 914},
        {9, 0, 920},  {10, 0, 916}, {10, 2, 917}, {11, 0, 918}, {11, 2, 919}, {15, 0, 923}, {16, 0, 921},
        {16, 1, 922}, {21, 0, 926}, {21, 2, 915}, {35, 0, 925}, {36, 0, 924},
    };
    for (const Case& c : cases) {
        LONG kod = -7;
        EXPECT_TRUE(TypObiektuDokumentu(c.typ, c.podtyp, kod)) << c.typ << "/" << c.podtyp;
        EXPECT_EQ(c.kod, kod) << c.typ << "/" << c.podtyp;
    }
}

TEST(TypObiektuDokumentu, PairsWithoutACode)
{
    struct Case {
        LONG typ;
        DWORD podtyp;
    };
    const Case cases[] = {
        {2, 6}, {21, 1}, {10, 1}, {11, 1}, {9, 1}, {1, 3}, {5, 2}, {6, 3}, {16, 2},
        {0, 0}, {3, 0}, {4, 0}, {12, 0}, {14, 0}, {62, 0}, {-2, 0}, {2, 0xFFFFFFFFu},
    };
    for (const Case& c : cases) {
        LONG kod = -7;
        EXPECT_FALSE(TypObiektuDokumentu(c.typ, c.podtyp, kod)) << c.typ << "/" << c.podtyp;
        EXPECT_EQ(-7, kod);
    }
}

} // namespace
