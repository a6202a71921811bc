// Document classes by type and subtype: every kind of the table with its
// class identifier and ProgID, subtypes a type does not list, types outside
// the table, and the record of a definable document's operation.
#include <gtest/gtest.h>

#include "documentlists/views/KlasaDokumentuWgTypu.h"
#include "documentlists/views/OperacjaDokDef.h"
#include <string>

namespace {

std::wstring Tekst(const CLSID& clsid)
{
    wchar_t text[64] = {};
    StringFromGUID2(clsid, text, 64);
    return text;
}

TEST(KlasaDokumentuWgTypu, EveryKindOfTheTable)
{
    struct Case {
        LONG typ, podtyp;
        const wchar_t* progId;
        const wchar_t* clsid;
    };
    const Case cases[] = {
        {1, 0, L"Selvan.FZ", L"{F0970130-E6A6-4D61-BE9C-8A6C762B8FAF}"},
        {1, 2, L"Selvan.FZz", L"{B0A696BB-48A3-4458-B7FF-534A5433EB85}"},
        {2, 0, L"Selvan.FS", L"{1AC8B94D-52BB-4105-B5B0-2348BAF1791C}"},
        {2, 2, L"Selvan.FSz", L"{1578843C-12D9-4544-90C2-D5023095BA5A}"},
        {3, 0, L"Selvan.RZ", L"{BE9D3D9E-7DA9-45F2-9C81-1AB0BF4C242B}"},
        {4, 0, L"Selvan.RS", L"{3449C415-DDBF-4990-85C1-900CFF2A5358}"},
        {5, 0, L"Selvan.KFZ", L"{563677F5-F57A-44BD-99E5-E47DA8DF95EC}"},
        {5, 1, L"Selvan.KFZn", L"{6A2EF7B6-FA16-49FF-B888-DEF44AB849BF}"},
        {6, 0, L"Selvan.KFS", L"{15A7B070-E119-4B3D-9FD3-909DC5B7BE7D}"},
        {6, 1, L"Selvan.KFSn", L"{90431AC4-B35F-4D50-83AF-239ED971712C}"},
        {9, 0, L"Selvan.MM", L"{D29D4C7D-1400-43AF-B4B9-F5B096D4401A}"},
        {10, 0, L"Selvan.PZ", L"{E360DE5C-145C-4027-A7DF-1E27EFDB6207}"},
        {10, 2, L"Selvan.PZv", L"{7F2FC828-B18B-495D-BF4F-E5CE8F6FC75B}"},
        {11, 0, L"Selvan.WZ", L"{4ECAD242-6752-4504-9612-BE2A67C985D9}"},
        {11, 2, L"Selvan.WZv", L"{8DFF1E34-CF3E-408A-B4E7-CE9A8348148A}"},
        {12, 0, L"Selvan.PW", L"{9A27D298-1FFD-4A26-8C09-55645E2F916A}"},
        {13, 0, L"Selvan.RW", L"{206E5AEC-9F2C-4B8D-BC24-7AAD245B4BAE}"},
        {14, 0, L"Selvan.ZW", L"{C652C0E2-10D5-4E55-BF56-512F0EE94588}"},
        {14, 1, L"Selvan.ZWn", L"{BF0F897E-0BCB-4029-8EE6-B0F6045FC211}"},
        {15, 0, L"Selvan.ZD", L"{1EF4D5C6-633C-4B75-B7FD-A8E60103AC44}"},
        {16, 0, L"Selvan.ZK", L"{40B5C385-749B-40D2-8BA8-9650E592E688}"},
        {21, 0, L"Selvan.PA", L"{D6DF3F6C-1027-4DE6-9653-E2713A47D1DD}"},
        {21, 2, L"Selvan.PAi", L"{4B214689-023E-43D5-9EA8-C2FACD729EB9}"},
        {35, 0, L"Selvan.ZPZ", L"{7C6955FD-CF86-4CE4-8585-F2A8C844CC87}"},
        {36, 0, L"Selvan.ZWZ", L"{6B57EB61-0EFD-4E1E-8D82-D2945087D84C}"},
        {61, 0, L"Selvan.KorKoszt", L"{1A78C1BC-895B-45B5-955C-48F9B125A085}"},
        {61, 1, L"Selvan.KorKosztW", L"{C9316537-9235-421F-88F1-35F5D38E05DB}"},
        {62, 0, L"Selvan.FM", L"{D0F562BC-E9B4-4D5D-87D5-CC1CE058DD7A}"},
        {67, 0, L"Selvan.KFM", L"{0B782B86-CE45-4260-903D-42C0F2881BDB}"},
        {67, 1, L"Selvan.KFMn", L"{D5C99A82-BD9B-4433-B0D3-B4CF578F2C13}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.typ) + "/" + std::to_string(c.podtyp));
        EXPECT_EQ(c.clsid, Tekst(KlasaDokumentuWgTypu(c.typ, c.podtyp)));
        ASSERT_NE(nullptr, ProgIdDokumentuWgTypu(c.typ, c.podtyp));
        EXPECT_EQ(std::wstring(c.progId), ProgIdDokumentuWgTypu(c.typ, c.podtyp));
    }
}

TEST(KlasaDokumentuWgTypu, PairsOutsideTheTableHaveNoClass)
{
    // Types 5, 6, 14, 61 and 67 know subtype 1 and not 2; types 1, 2, 10, 11
    // and 21 know subtype 2 and not 1.
    for (LONG typ : {5, 6, 14, 61, 67})
        EXPECT_EQ(GUID_NULL, KlasaDokumentuWgTypu(typ, 2)) << typ;
    for (LONG typ : {1, 2, 10, 11, 21})
        EXPECT_EQ(GUID_NULL, KlasaDokumentuWgTypu(typ, 1)) << typ;
    for (LONG typ : {-1, 0, 7, 8, 17, 20, 22, 34, 37, 60, 63, 66, 68, 1000})
        for (LONG podtyp : {0, 1, 2, -1})
            EXPECT_EQ(GUID_NULL, KlasaDokumentuWgTypu(typ, podtyp)) << typ << "/" << podtyp;
    for (LONG typ : {3, 4, 9, 12, 13, 15, 16, 35, 36, 62})
        EXPECT_EQ(GUID_NULL, KlasaDokumentuWgTypu(typ, 1)) << typ;
    EXPECT_EQ(nullptr, ProgIdDokumentuWgTypu(2, 1));
}

TEST(OperacjaDokDef, TakesTheClassOfItsBaseKind)
{
    const OperacjaDokDef fs(12, 2, 0, 3);
    EXPECT_EQ(L"{1AC8B94D-52BB-4105-B5B0-2348BAF1791C}", Tekst(fs.clsid));
    EXPECT_EQ(12, fs.dd_Id);
    EXPECT_EQ(3, fs.ddo_TypOperacji);

    const OperacjaDokDef unknown(40, 2, 1, 7);
    EXPECT_EQ(GUID_NULL, unknown.clsid);
    EXPECT_EQ(40, unknown.dd_Id);
    EXPECT_EQ(7, unknown.ddo_TypOperacji);
}

} // namespace
