// Field exchange and validation between controls and values: unreadable
// texts become error entries (one per control, messages merged), empty texts
// and the no-date values, variants by requested type, check boxes, radio
// groups with a static in the middle, times out of range, and the checks of
// ranges, lengths and required values.
#include <gtest/gtest.h>

#include "controls/exchange/FieldExchange.h"
#include "controls/exchange/FieldValidation.h"
#include "platform/com/ComError.h"
#include "support/Fixtures.h"
#include "support/TestHelpers.h"

namespace {

using varnextest::ErrorOf;

constexpr int kEdit = 100;

class FieldExchangeTest : public varnextest::ExchangeTest {
protected:
    void SetUp() override { host.Edit(kEdit); }
    std::string Error() const { return ErrorOf(errors, kEdit); }
    void Type(const wchar_t* text) { host.SetText(kEdit, text); }
};

TEST_F(FieldExchangeTest, IntegerFromEmptyTextKeepsTheValueAndFromLettersAddsOneMessage)
{
    int value = 17;
    Type(L"");
    DSX_Text(dx, kEdit, value);
    EXPECT_EQ(17, value);
    EXPECT_EQ(0, errors.GetSize());

    Type(L"abc");
    DSX_Text(dx, kEdit, value);
    DSX_Text(dx, kEdit, value);
    ASSERT_EQ(1, errors.GetSize());
    EXPECT_EQ("Proszę wprowadzić liczbę całkowitą.", Error());

    Type(L"-42");
    DSX_Text(dx, kEdit, value);
    EXPECT_EQ(-42, value);
}

TEST_F(FieldExchangeTest, ByteOutOfRangeKeepsItsLowBitsAndComplains)
{
    BYTE value = 0;
    Type(L"300");
    DSX_Text(dx, kEdit, value);
    EXPECT_EQ(44, value);
    EXPECT_EQ("Proszę wprowadzić liczbę całkowitą z przedziału 0 i 255.", Error());
}

TEST_F(FieldExchangeTest, NoDateLoadsAsEmptyTextAndEmptyTextSavesAsZero)
{
    for (double noDate : {0.0, -1.0}) {
        Type(L"x");
        DLX_Text(dx, kEdit, noDate);
        EXPECT_EQ(L"", host.Text(kEdit)) << noDate;
    }
    double date = 45000;
    DSX_Text(dx, kEdit, date);
    EXPECT_EQ(0.0, date);
    EXPECT_EQ(0, errors.GetSize());

    // A date goes out and comes back as the same day.
    DLX_Text(dx, kEdit, 45000.0);
    EXPECT_NE(L"", host.Text(kEdit));
    DSX_Text(dx, kEdit, date);
    EXPECT_EQ(45000.0, date);

    Type(L"32.13.2024");
    DSX_Text(dx, kEdit, date);
    EXPECT_EQ("Proszę wprowadzić datę.", Error());
}

TEST_F(FieldExchangeTest, VariantsFromAnEmptyEditFollowTheRequestedType)
{
    Type(L"");
    _variant_t v(static_cast<LONG>(7));
    DSX_Text(dx, kEdit, v, VT_I4);
    EXPECT_EQ(VT_NULL, v.vt);

    DSX_Text(dx, kEdit, v, VT_BSTR);
    ASSERT_EQ(VT_BSTR, v.vt);
    EXPECT_EQ(0u, SysStringLen(v.bstrVal));
    EXPECT_EQ(0, errors.GetSize());

    Type(L"12");
    DSX_Text(dx, kEdit, v, VT_I4);
    ASSERT_EQ(VT_I4, v.vt);
    EXPECT_EQ(12, v.lVal);
}

TEST_F(FieldExchangeTest, CurrencyBeyondItsRangeGivesNullAndEmptyGivesZeroBothWithTheMessage)
{
    _variant_t v;
    Type(L"1234567890123456");
    DSX_Text(dx, kEdit, v, VT_CY);
    EXPECT_EQ(VT_NULL, v.vt);
    EXPECT_EQ("Proszę wprowadzić kwotę.", Error());

    errors.RemoveAll();
    Type(L"");
    DSX_Text(dx, kEdit, v, VT_CY);
    ASSERT_EQ(VT_CY, v.vt);
    EXPECT_EQ(0, v.cyVal.int64);
    EXPECT_EQ("Proszę wprowadzić kwotę.", Error());
}

TEST_F(FieldExchangeTest, ChecksLoadOnlyMinusOneAsCheckedFromShortAndSaveIndeterminateAsNull)
{
    constexpr int kCheck = 101;
    host.Add(L"Button", kCheck, BS_AUTO3STATE);
    DLX_Check(dx, kCheck, static_cast<short>(1));
    EXPECT_EQ(BST_UNCHECKED, SendMessageW(GetDlgItem(host.Wnd(), kCheck), BM_GETCHECK, 0, 0));
    DLX_Check(dx, kCheck, static_cast<short>(-1));
    EXPECT_EQ(BST_CHECKED, SendMessageW(GetDlgItem(host.Wnd(), kCheck), BM_GETCHECK, 0, 0));

    DLX_Check(dx, kCheck, 2);
    _variant_t v(true);
    DSX_Check(dx, kCheck, v, VT_BOOL);
    EXPECT_EQ(VT_NULL, v.vt);

    DLX_Check(dx, kCheck, 1);
    short s = 0;
    DSX_Check(dx, kCheck, s);
    EXPECT_NE(0, s);
}

TEST_F(FieldExchangeTest, RadioGroupSkipsAStaticAndReportsNothingCheckedByType)
{
    host.Add(L"Button", 200, BS_AUTORADIOBUTTON | WS_GROUP);
    host.Add(L"Button", 201, BS_AUTORADIOBUTTON);
    host.Add(L"Static", 202);
    host.Add(L"Button", 203, BS_AUTORADIOBUTTON);
    host.Add(L"Button", 204, BS_PUSHBUTTON | WS_GROUP);

    _variant_t v(static_cast<LONG>(5));
    DSX_Radio(dx, 200, v, VT_I4);
    EXPECT_EQ(VT_NULL, v.vt);
    BYTE b = 0;
    DSX_Radio(dx, 200, b);
    EXPECT_EQ(255, b);

    DLX_Radio(dx, 200, 2);
    EXPECT_EQ(BST_CHECKED, SendMessageW(GetDlgItem(host.Wnd(), 203), BM_GETCHECK, 0, 0));
    EXPECT_EQ(BST_UNCHECKED, SendMessageW(GetDlgItem(host.Wnd(), 201), BM_GETCHECK, 0, 0));
    int index = -1;
    DSX_Radio(dx, 200, index);
    EXPECT_EQ(2, index);
}

TEST_F(FieldExchangeTest, TimesOutsideTheDayRaise)
{
    for (LONG minutes : {1440, -1})
        EXPECT_NE(S_OK, varnextest::Raised([&] { DLX_Time(dx, kEdit, minutes); })) << minutes;
}

TEST_F(FieldExchangeTest, ErrorsOfOneControlMergeWithABlankLine)
{
    dx.AddError(static_cast<UINT>(kEdit), "Pierwszy.");
    dx.AddError(static_cast<UINT>(kEdit), "Drugi.");
    ASSERT_EQ(1, errors.GetSize());
    EXPECT_EQ("Pierwszy.\n\nDrugi.", Error());
    // Without a list nothing is recorded and nothing fails.
    CFlgDataExchange silent(nullptr, host.Wnd(), "test", true);
    silent.AddError(static_cast<UINT>(kEdit), "Nic.");
    EXPECT_EQ(0, silent.GetCount());
}

// ---- validation

TEST_F(FieldExchangeTest, RangeMessagesShowTheBoundsAsTheTypeWritesThem)
{
    DV_MinMaxByte(dx, kEdit, 5, 10, 20);
    EXPECT_EQ("Proszę wprowadzić liczbę całkowitą z przedziału 10 i 20.", Error());
    errors.RemoveAll();
    DV_MinMaxShort(dx, kEdit, -9, -5, 5);
    EXPECT_EQ("Proszę wprowadzić liczbę całkowitą z przedziału -5 i 5.", Error());
    errors.RemoveAll();
    DV_MinMaxLong(dx, kEdit, 7, 1, 10);
    EXPECT_EQ(0, errors.GetSize());
}

TEST_F(FieldExchangeTest, MinLongOnTheControlText)
{
    struct Case {
        const wchar_t* text;
        const char* message;
    } cases[] = {
        {L"", ""},
        {L"5", ""},
        {L"0", "Proszę wprowadzić liczbę całkowitą większą lub równą 1."},
        {L"x", "Proszę wprowadzić liczbę całkowitą.\n\nProszę wprowadzić liczbę całkowitą większą lub równą 1."},
    };
    for (const Case& c : cases) {
        errors.RemoveAll();
        Type(c.text);
        DV_MinLong(dx, kEdit, 1);
        EXPECT_EQ(c.message, Error()) << tqx::WideToUtf8(c.text);
    }
}

TEST_F(FieldExchangeTest, RequiredAndLengthChecks)
{
    Type(L"   ");
    DV_Required(dx, kEdit);
    EXPECT_EQ("Proszę wprowadzić wartość.", Error());

    errors.RemoveAll();
    Type(L"ab");
    DV_MinChars(dx, kEdit, 3, 65000u);
    EXPECT_EQ("Proszę wprowadzić przynajmniej 3 znaki(ów).", Error());

    errors.RemoveAll();
    Type(L"abcdef");
    EXPECT_EQ(0, DSV_MaxChars(dx, kEdit, 5));
    EXPECT_EQ("Proszę wprowadzić najwyżej 5 znaków.", Error());
    errors.RemoveAll();
    // Characters, not bytes: five Polish letters fit five.
    Type(L"żółćę");
    EXPECT_EQ(1, DSV_MaxChars(dx, kEdit, 5));
    EXPECT_EQ(0, errors.GetSize());
}

_RecordsetPtr TextAndNumber()
{
    _RecordsetPtr rs;
    rs.CreateInstance(__uuidof(Recordset));
    rs->GetFields()->Append(L"nazwa", adVarWChar, 10, adFldIsNullable);
    rs->GetFields()->Append(L"ilosc", adInteger, 4, adFldIsNullable);
    rs->Open(detail::Missing(), detail::Missing(), adOpenStatic, adLockOptimistic, adCmdUnspecified);
    rs->AddNew();
    rs->GetFields()->GetItem(L"nazwa")->PutValue(_variant_t(L"abc"));
    rs->GetFields()->GetItem(L"ilosc")->PutValue(_variant_t(static_cast<LONG>(3)));
    rs->Update();
    rs->MoveFirst();
    return rs;
}

TEST_F(FieldExchangeTest, FieldLengthLimitsTextFieldsOnlyAndFieldFormsRoundTrip)
{
    _RecordsetPtr rs = TextAndNumber();
    Type(L"12345678901");
    EXPECT_EQ(0, DSV_FieldLength(dx, kEdit, rs->GetFields()->GetItem(L"nazwa")));
    EXPECT_EQ("Proszę wprowadzić najwyżej 10 znaków.", Error());
    errors.RemoveAll();
    EXPECT_EQ(1, DSV_FieldLength(dx, kEdit, rs->GetFields()->GetItem(L"ilosc")));

    // A text too long for its field is refused and the field keeps its value.
    DSX_Text(dx, kEdit, rs, L"nazwa", VT_BSTR);
    EXPECT_NE(0, errors.GetSize());
    EXPECT_EQ(_bstr_t(L"abc"), _bstr_t(rs->GetFields()->GetItem(L"nazwa")->GetValue()));

    DLX_Text(dx, kEdit, rs, L"ilosc");
    EXPECT_EQ(L"3", host.Text(kEdit));
    Type(L"8");
    DSX_Text(dx, kEdit, rs, L"ilosc", VT_I4);
    EXPECT_EQ(8, static_cast<LONG>(rs->GetFields()->GetItem(L"ilosc")->GetValue()));

    // The load pass sets the edit's limit from the field.
    DLV_MaxChars(dx, kEdit, rs->GetFields()->GetItem(L"nazwa"));
    EXPECT_EQ(10, SendMessageW(GetDlgItem(host.Wnd(), kEdit), EM_GETLIMITTEXT, 0, 0));

    EXPECT_EQ(E_POINTER, varnextest::Raised([&] { DLX_Text(dx, kEdit, _RecordsetPtr(), L"nazwa"); }));
}

} // namespace
