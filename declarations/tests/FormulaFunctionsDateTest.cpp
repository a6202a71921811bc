// Date, period and identity-check functions, evaluated through formulas over
// date fields; the functions that ask the declaration or the database run
// against the fakes of the registry's seams.
#include <gtest/gtest.h>

#include "FormulaTestSupport.h"
#include "declarations/formula/FormulaFunctionsDate.h"

using namespace formula_test;

namespace {

using Row = FormulaRow;

// Date fields by name: ~Pole_D20240131~ is 31 January 2024, a "T" suffix
// adds noon; Pole_NULL is null.
class DateVariables : public FakeVariables {
public:
    BOOL CalculateReference(LPCWSTR reference, VARIANT& result, LONG kind, LONG number) override
    {
        int y, m, d;
        wchar_t noon = 0;
        if (swscanf(reference, L"Pole_D%4d%2d%2d%lc", &y, &m, &d, &noon) >= 3) {
            _variant_t v = Date(y, m, d, noon == L'T' ? 0.5 : 0);
            return SUCCEEDED(VariantCopy(&result, &v));
        }
        if (!wcscmp(reference, L"Pole_NULL")) {
            VariantClear(&result);
            result.vt = VT_NULL;
            return TRUE;
        }
        if (!wcscmp(reference, L"Pole_BAD")) { // a date outside the calendar
            VariantClear(&result);
            result.vt = VT_DATE;
            result.date = 1e9;
            return TRUE;
        }
        return FakeVariables::CalculateReference(reference, result, kind, number);
    }
};

class DateFunctions : public ::testing::TestWithParam<Row> {
protected:
    void SetUp() override { registry.SetVariables(&variables); }
    CRemoteFunctions registry{nullptr};
    DateVariables variables;
};

TEST_P(DateFunctions, Evaluate)
{
    ExpectRow(&registry, GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Dates, DateFunctions,
    ::testing::Values(
        Row{L"Date2Str(~Pole_D20240305~, \"%d.%m.%Y\")", L"05.03.2024"},
        Row{L"Date2Str(~Pole_NULL~, 1)", L""},
        Row{L"Date2Str(~Pole_D20240305~, 1)", nullptr},
        Row{L"Date2Str(\"2024-03-05\", \"%Y\")", nullptr},
        Row{L"Date2SqlStr(~Pole_D20240305T~)", L"'20240305'"},
        Row{L"Date2SqlStr(~Pole_NULL~)", nullptr},
        Row{L"Date2SqlStr(~Pole_BAD~)", nullptr},
        Row{L"PorownajDate(~Pole_D20240305~, \"2024-03-05\")", L"1"},
        Row{L"PorownajDate(~Pole_D20240305T~, \"2024-03-05\")", L"0"},
        Row{L"PorownajDate(~Pole_D20240304~, \"2024-03-05\")", L"1"},
        Row{L"PorownajDate(~Pole_D20240305~, \"2024-02-30\")", L"0"},
        Row{L"PorownajDate(~Pole_D20240305~, \"bzdura\")", L"0"},
        Row{L"PorownajDate(~Pole_D20240305~, \"\")", L"0"},
        Row{L"PorownajDate(~Pole_D20240305~, 5)", nullptr},
        Row{L"PorownajDaty(\"MIESIAC\", ~Pole_D20240131~, ~Pole_D20240201~)", L"1"},
        Row{L"PorownajDaty(\"ROK\", ~Pole_D20231231~, ~Pole_D20240101~)", L"1"},
        Row{L"PorownajDaty(\"DZIEN\", ~Pole_D20240305~, ~Pole_D20240305~)", L"0"},
        Row{L"PorownajDaty(\"DZIEN\", ~Pole_D20240305~, ~Pole_D20240301~)", L"-4"},
        Row{L"PorownajDaty(\"miesiac\", ~Pole_D20240131~, ~Pole_D20240301~)", L"30"}, // units are upper case
        Row{L"PorownajDaty(\"TYDZIEN\", ~Pole_D20240301~, ~Pole_D20240316~)", L"2"},
        Row{L"PorownajDaty(\"TYDZIEN\", ~Pole_D20240316~, ~Pole_D20240301~)", L"-2"},
        Row{L"PorownajDaty(1, ~Pole_D20240301~, ~Pole_D20240316~)", nullptr},
        Row{L"PorownajDaty(\"DZIEN\", ~Pole_BAD~, ~Pole_D20240316~)", nullptr},
        Row{L"DataDodajOkres(\"MIESIAC\", 1, ~Pole_D20240131~)", L"2024-02-29"},
        Row{L"DataDodajOkres(\"MIESIAC\", 1, ~Pole_D20240229~)", L"2024-03-31"},
        Row{L"DataDodajOkres(\"MIESIAC\", -1, ~Pole_D20230331~)", L"2023-02-28"},
        Row{L"DataDodajOkres(\"MIESIAC\", 1, ~Pole_D20240330~)", L"2024-04-30"},
        Row{L"DataDodajOkres(\"MIESIAC\", 1, ~Pole_D20240331~)", L"2024-04-30"},
        Row{L"DataDodajOkres(\"MIESIAC\", 1, ~Pole_D20240130~)", L"2024-02-29"},
        Row{L"DataDodajOkres(\"MIESIAC\", 2, ~Pole_D20240130~)", L"2024-03-30"},
        Row{L"DataDodajOkres(\"MIESIAC\", 1, ~Pole_D20240430T~)", L"2024-05-31"}, // last day stays last; time 00:00
        Row{L"DataDodajOkres(\"MIESIAC\", 0, ~Pole_D20240430T~)", L"2024-04-30 12:00:00"},
        Row{L"DataDodajOkres(\"ROK\", -1, ~Pole_D20240229T~)", L"2023-02-28"},
        Row{L"DataDodajOkres(\"MIESIAC\", 13, ~Pole_D20231115~)", L"2024-12-15"},
        Row{L"DataDodajOkres(\"ROK\", 1, ~Pole_D20240229~)", L"2025-02-28"},
        Row{L"DataDodajOkres(\"DZIEN\", 2.9, ~Pole_D20240305T~)", L"2024-03-07 12:00:00"},
        Row{L"DataDodajOkres(\"cokolwiek\", 1, ~Pole_D20241231~)", L"2025-01-01"},
        Row{L"DataDodajOkres(\"TYDZIEN\", -1, ~Pole_D20240305~)", L"2024-02-27"},
        Row{L"DataDodajOkres(\"ROK\", 100000, ~Pole_D20240305~)", L"2024-03-05"}, // out of the calendar: unchanged
        Row{L"DataDodajOkres(\"ROK\", \"1\", ~Pole_D20240305~)", nullptr},
        Row{L"DataDoKwartalu(~Pole_D20040415~)", L"2004-04-30"},
        Row{L"DataDoKwartalu(~Pole_D20040515~)", L"2004-06-30"},
        Row{L"DataDoKwartalu(~Pole_D20050415~)", L"2005-06-30"},
        Row{L"DataDoKwartalu(~Pole_D20051101T~)", L"2005-12-31"},
        Row{L"DataDoKwartalu(~Pole_D20050101~)", L"2005-03-31"},
        Row{L"DataDoKwartalu(~Pole_BAD~)", nullptr},
        Row{L"Year(~Pole_D20240305~)", L"2024"},
        Row{L"Year(~Pole_BAD~)", L"-1"},
        Row{L"Year(~Pole_NULL~)", nullptr},
        Row{L"PoczatekRoku(~Pole_D20240305T~)", L"2024-01-01"},
        Row{L"PoczatekRoku(~Pole_BAD~)", nullptr},
        Row{L"CzyWRokuObrotowym(~Pole_D20250101~, ~Pole_D20240101~, 12)", L"1.00"},
        Row{L"CzyWRokuObrotowym(~Pole_D20241231~, ~Pole_D20240101~, 12)", L"0.00"},
        Row{L"CzyWRokuObrotowym(~Pole_D20241231~, ~Pole_D20240101~, \"x\")", L"1.00"}, // months 0
        Row{L"CzyWRokuObrotowym(~Pole_D20241231~, 1, 12)", nullptr},
        Row{L"SprawdzZagranicznyNumerIdent(\"Paszport\")", L"1.00"},
        Row{L"SprawdzZagranicznyNumerIdent(\"PASZPORT\")", L"0.00"},
        Row{L"SprawdzZagranicznyNumerIdent(\"Urzędowy dokument stwierdzający tożsamość\")", L"1.00"},
        Row{L"SprawdzZagranicznyNumerIdent(\"Numer identyfikacyjny TIN\") + 0", L"Tak"}, // arithmetic keeps BOOL
        Row{L"SprawdzZagranicznyNumerIdent(1)", nullptr}));

TEST(DateFunctions, ChecksAreAmountsDeclaredBool)
{
    CRemoteFunctions registry(nullptr);
    Outcome o = Evaluate(&registry, L"SprawdzZagranicznyNumerIdent(\"Paszport\")");
    ASSERT_TRUE(o.ok);
    EXPECT_EQ(o.value.vt, VT_CY);
    EXPECT_EQ(o.declared, VT_BOOL);
}

// The functions that ask the declaration or the database.
class DeclarationFunctions : public ::testing::Test {
protected:
    FakeDeclaration declaration;
    FakeQueries queries;
    DateVariables variables;
};

TEST_F(DeclarationFunctions, MiesiacLubKwartalFollowsTheSettlementMethod)
{
    CRemoteFunctions registry(&declaration, &queries);
    registry.SetVariables(&variables);
    declaration.vatMethod = 1;
    Outcome o = Evaluate(&registry, L"MiesiacLubKwartal(~Pole_D20240815~)");
    ASSERT_TRUE(o.ok);
    EXPECT_EQ(o.text, L"3");
    ASSERT_EQ(declaration.vatDates.size(), 1u);
    EXPECT_EQ(declaration.vatDates[0], Date(2024, 8, 15).date);

    declaration.vatMethod = 0;
    o = Evaluate(&registry, L"MiesiacLubKwartal(~Pole_D20240815~)");
    ASSERT_TRUE(o.ok);
    EXPECT_EQ(o.text, L"8");

    declaration.vatResult = E_FAIL;
    EXPECT_FALSE(Evaluate(&registry, L"MiesiacLubKwartal(~Pole_D20240815~)").ok);
    CRemoteFunctions noDeclaration(nullptr);
    noDeclaration.SetVariables(&variables);
    EXPECT_FALSE(Evaluate(&noDeclaration, L"MiesiacLubKwartal(~Pole_D20240815~)").ok);
}

TEST_F(DeclarationFunctions, BiuroQxReadsTheOfficeFlag)
{
    CRemoteFunctions registry(&declaration, &queries);
    declaration.officeFlag = 2;
    Outcome o = Evaluate(&registry, L"BiuroQx()");
    ASSERT_TRUE(o.ok);
    EXPECT_EQ(o.value.vt, VT_BOOL);
    EXPECT_EQ(o.value.boolVal, VARIANT_TRUE);
    declaration.officeFlag = 0;
    o = Evaluate(&registry, L"BiuroQx()");
    ASSERT_TRUE(o.ok);
    EXPECT_EQ(o.value.boolVal, VARIANT_FALSE);
    declaration.officeResult = E_NOINTERFACE;
    EXPECT_FALSE(Evaluate(&registry, L"BiuroQx()").ok);
}

TEST_F(DeclarationFunctions, JestRokAsksTheBooksOfTheHostProgram)
{
    const std::wstring korvid =
        L"SELECT count(*) as Ilosc FROM pd_RokObrotowy WHERE YEAR(robr_DataOd)=2024 OR YEAR(robr_DataDo)=2024";
    const std::wstring tallmar =
        L"SELECT count(*) as Ilosc FROM pd_Okres WHERE YEAR(okr_DataOd)=2024 AND YEAR(okr_DataDo)=2024";
    queries.sql[korvid] = _variant_t(1);
    queries.sql[tallmar] = _variant_t(0);

    {   // Neither program: true without a query.
        CRemoteFunctions registry(&declaration, &queries);
        queries.asked.clear();
        Outcome o = Evaluate(&registry, L"JestRok(2024.7)");
        ASSERT_TRUE(o.ok);
        EXPECT_EQ(o.value.boolVal, VARIANT_TRUE);
        EXPECT_TRUE(queries.asked.empty());
    }
    {   // The accounting program.
        FakeDeclaration accounting;
        accounting.instance = FakeUnknown({IID_KorvidApplication, IID_TallmarApplication});
        CRemoteFunctions registry(&accounting, &queries);
        Outcome o = Evaluate(&registry, L"JestRok(2024)");
        ASSERT_TRUE(o.ok);
        EXPECT_EQ(o.value.boolVal, VARIANT_TRUE);
        EXPECT_EQ(queries.asked.back(), korvid);
        queries.throwError = true;
        EXPECT_FALSE(Evaluate(&registry, L"JestRok(2024)").ok);
        queries.throwError = false;
        queries.sql.erase(korvid);
        EXPECT_FALSE(Evaluate(&registry, L"JestRok(2024)").ok) << "a count that gives no row is an error";
        EXPECT_EQ(accounting.instance.m_refs, 2u) << "the registry holds one reference, the query none";
    }
    {   // The bookkeeping program.
        FakeDeclaration bookkeeping;
        bookkeeping.instance = FakeUnknown({IID_TallmarApplication});
        CRemoteFunctions registry(&bookkeeping, &queries);
        Outcome o = Evaluate(&registry, L"JestRok(2024)");
        ASSERT_TRUE(o.ok);
        EXPECT_EQ(o.value.boolVal, VARIANT_FALSE);
        EXPECT_EQ(queries.asked.back(), tallmar);
    }
}

} // namespace
