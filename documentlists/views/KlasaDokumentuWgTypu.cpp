// Document classes by type and subtype (see KlasaDokumentuWgTypu.h). Each
// class is a coclass of the documents library, registered under the ProgID
// here and the same with ".1". The table reads no database and keeps no state.
#include "documentlists/views/KlasaDokumentuWgTypu.h"

namespace {

struct KlasaDokumentu {
    LONG nTyp;
    LONG nPodtyp;
    const wchar_t* pszProgId;
    CLSID clsid;
};

constexpr KlasaDokumentu kKlasy[] = {
    {1, 0, L"Selvan.FZ", tqx::GuidFromLiteral("F0970130-E6A6-4D61-BE9C-8A6C762B8FAF")},
    {1, 2, L"Selvan.FZz", tqx::GuidFromLiteral("B0A696BB-48A3-4458-B7FF-534A5433EB85")},
    {2, 0, L"Selvan.FS", tqx::GuidFromLiteral("1AC8B94D-52BB-4105-B5B0-2348BAF1791C")},
    {2, 2, L"Selvan.FSz", tqx::GuidFromLiteral("1578843C-12D9-4544-90C2-D5023095BA5A")},
    {3, 0, L"Selvan.RZ", tqx::GuidFromLiteral("BE9D3D9E-7DA9-45F2-9C81-1AB0BF4C242B")},
    {4, 0, L"Selvan.RS", tqx::GuidFromLiteral("3449C415-DDBF-4990-85C1-900CFF2A5358")},
    {5, 0, L"Selvan.KFZ", tqx::GuidFromLiteral("563677F5-F57A-44BD-99E5-E47DA8DF95EC")},
    {5, 1, L"Selvan.KFZn", tqx::GuidFromLiteral("6A2EF7B6-FA16-49FF-B888-DEF44AB849BF")},
    {6, 0, L"Selvan.KFS", tqx::GuidFromLiteral("15A7B070-E119-4B3D-9FD3-909DC5B7BE7D")},
    {6, 1, L"Selvan.KFSn", tqx::GuidFromLiteral("90431AC4-B35F-4D50-83AF-239ED971712C")},
    {9, 0, L"Selvan.MM", tqx::GuidFromLiteral("D29D4C7D-1400-43AF-B4B9-F5B096D4401A")},
    {10, 0, L"Selvan.PZ", tqx::GuidFromLiteral("E360DE5C-145C-4027-A7DF-1E27EFDB6207")},
    {10, 2, L"Selvan.PZv", tqx::GuidFromLiteral("7F2FC828-B18B-495D-BF4F-E5CE8F6FC75B")},
    {11, 0, L"Selvan.WZ", tqx::GuidFromLiteral("4ECAD242-6752-4504-9612-BE2A67C985D9")},
    {11, 2, L"Selvan.WZv", tqx::GuidFromLiteral("8DFF1E34-CF3E-408A-B4E7-CE9A8348148A")},
    {12, 0, L"Selvan.PW", tqx::GuidFromLiteral("9A27D298-1FFD-4A26-8C09-55645E2F916A")},
    {13, 0, L"Selvan.RW", tqx::GuidFromLiteral("206E5AEC-9F2C-4B8D-BC24-7AAD245B4BAE")},
    {14, 0, L"Selvan.ZW", tqx::GuidFromLiteral("C652C0E2-10D5-4E55-BF56-512F0EE94588")},
    {14, 1, L"Selvan.ZWn", tqx::GuidFromLiteral("BF0F897E-0BCB-4029-8EE6-B0F6045FC211")},
    {15, 0, L"Selvan.ZD", tqx::GuidFromLiteral("1EF4D5C6-633C-4B75-B7FD-A8E60103AC44")},
    {16, 0, L"Selvan.ZK", tqx::GuidFromLiteral("40B5C385-749B-40D2-8BA8-9650E592E688")},
    {21, 0, L"Selvan.PA", tqx::GuidFromLiteral("D6DF3F6C-1027-4DE6-9653-E2713A47D1DD")},
    {21, 2, L"Selvan.PAi", tqx::GuidFromLiteral("4B214689-023E-43D5-9EA8-C2FACD729EB9")},
    {35, 0, L"Selvan.ZPZ", tqx::GuidFromLiteral("7C6955FD-CF86-4CE4-8585-F2A8C844CC87")},
    {36, 0, L"Selvan.ZWZ", tqx::GuidFromLiteral("6B57EB61-0EFD-4E1E-8D82-D2945087D84C")},
    {61, 0, L"Selvan.KorKoszt", tqx::GuidFromLiteral("1A78C1BC-895B-45B5-955C-48F9B125A085")},
    {61, 1, L"Selvan.KorKosztW", tqx::GuidFromLiteral("C9316537-9235-421F-88F1-35F5D38E05DB")},
    {62, 0, L"Selvan.FM", tqx::GuidFromLiteral("D0F562BC-E9B4-4D5D-87D5-CC1CE058DD7A")},
    {67, 0, L"Selvan.KFM", tqx::GuidFromLiteral("0B782B86-CE45-4260-903D-42C0F2881BDB")},
    {67, 1, L"Selvan.KFMn", tqx::GuidFromLiteral("D5C99A82-BD9B-4433-B0D3-B4CF578F2C13")},
};

const KlasaDokumentu* Znajdz(LONG nTyp, LONG nPodtyp)
{
    for (const KlasaDokumentu& k : kKlasy)
        if (k.nTyp == nTyp && k.nPodtyp == nPodtyp)
            return &k;
    return nullptr;
}

} // namespace

CLSID KlasaDokumentuWgTypu(LONG nTyp, LONG nPodtyp)
{
    const KlasaDokumentu* k = Znajdz(nTyp, nPodtyp);
    return k ? k->clsid : GUID_NULL;
}

const wchar_t* ProgIdDokumentuWgTypu(LONG nTyp, LONG nPodtyp)
{
    const KlasaDokumentu* k = Znajdz(nTyp, nPodtyp);
    return k ? k->pszProgId : nullptr;
}
