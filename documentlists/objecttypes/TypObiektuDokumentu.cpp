// Object types of trade documents (see TypObiektuDokumentu.h).
#include "documentlists/objecttypes/TypObiektuDokumentu.h"

namespace {

struct TypObiektu {
    LONG nTyp;
    DWORD nPodtyp;
    LONG nKod;
};

constexpr TypObiektu kTypy[] = {
    {1, 0, 907},  {1, 1, 908},  {1, 2, 909},  {2, 0, 901},  {2, 1, 902},  {2, 2, 903},  {2, 3, 904},
    {2, 4, 905},  {2, 5, 906},  {5, 0, 910},  {5, 1, 911},  {6, 0, 912},  {6, 1, 913},  {6, 2, 914},
    {9, 0, 920},  {10, 0, 916}, {10, 2, 917}, {11, 0, 918}, {11, 2, 919}, {15, 0, 923}, {16, 0, 921},
    {16, 1, 922}, {21, 0, 926}, {21, 2, 915}, {35, 0, 925}, {36, 0, 924},
};

} // namespace

bool TypObiektuDokumentu(LONG nTyp, DWORD nPodtyp, LONG& nKod)
{
    for (const TypObiektu& t : kTypy)
        if (t.nTyp == nTyp && t.nPodtyp == nPodtyp) {
            nKod = t.nKod;
            return true;
        }
    return false;
}
