// The text, number and truth-value functions, evaluated through formulas:
// each row is a formula and the display text of its result, or a failure.
#include <gtest/gtest.h>

#include "FormulaTestSupport.h"

using namespace formula_test;

namespace {

using Row = FormulaRow;

class TextNumberFunctions : public ::testing::TestWithParam<Row> {
protected:
    void SetUp() override
    {
        variables.fields[L"Pole_1"] = _variant_t(3);         // an integer field
        variables.fields[L"Pole_2"] = Amount(7.9);           // an amount field
        _variant_t null;
        null.vt = VT_NULL;
        variables.fields[L"Pole_3"] = null;
        variables.fields[L"Pole_4"] = _variant_t(2.5);       // a real field
        variables.fields[L"Pole_5"] = Date(2005, 11, 30);
        variables.fields[L"Pole_6"] = Date(2005, 12, 1);
        variables.fields[L"Pole_7"] = Date(2005, 12, 1, 0.75);
        variables.fields[L"Pole_8"] = _variant_t(true);
        registry.SetVariables(&variables);
    }
    CRemoteFunctions registry{nullptr};
    FakeVariables variables;
};

TEST_P(TextNumberFunctions, Evaluate)
{
    ExpectRow(&registry, GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Text, TextNumberFunctions,
    ::testing::Values(
        Row{L"Length(\"  ab \")", L"2", VT_I4},
        Row{L"Length(\"\")", L"0"},
        Row{L"length(\"zażółć\")", L"6"}, // characters, not bytes
        Row{L"Length(1)", nullptr},
        Row{L"Replace(\"a-b-c\", \"-\")", L"abc", VT_BSTR},
        Row{L"Replace(\"aAa\", \"a\")", L"A"},
        Row{L"Replace(\"abc\", \"\")", L"abc"},
        Row{L"STR(1.5)", L"1.50", VT_BSTR},
        Row{L"STR(True())", L"Tak"},
        Row{L"STR(~Pole_3~)", L""},
        Row{L"STR(~Pole_4~)", L"2.5000"},
        Row{L"STR(\"x\")", L"x"},
        Row{L"LEFT(\"abc\", 5)", L"abc"},
        Row{L"LEFT(\"abc\", 2)", L"ab"},
        Row{L"LEFT(\"abc\", -1)", L""},
        Row{L"LEFT(\"abc\", 1.9)", L"a"},
        Row{L"LEFT(\"abc\", ~Pole_1~ - 1)", L"ab"},  // a computed count is a real
        Row{L"LEFT(\"abc\", \"1\")", nullptr},
        Row{L"RIGHT(\"abcdef\", 2)", L"ef"},
        Row{L"RIGHT(\"abc\", 0)", L""},
        Row{L"RIGHT(\"abc\", -3)", L""},
        Row{L"MID(\"abcdef\", 2, 3)", L"cde"},
        Row{L"MID(\"abcdef\", 2, -1)", L"cdef"},
        Row{L"MID(\"abcdef\", 4, 10)", L"ef"},
        Row{L"MID(\"abc\", 5, 1)", L"abc"},
        Row{L"MID(\"abc\", -2, 2)", L"ab"},
        Row{L"MID(\"abc\", 0, -2)", L""},
        Row{L"MID(\"abc\", 0, 0)", L""},
        Row{L"MID(5, 0, 1)", nullptr},
        Row{L"CompareNoCase(\"Ala\", \"aLA\")", L"0", VT_I4},
        Row{L"CompareNoCase(\"a\", \"B\")", L"-1"},
        Row{L"CompareNoCase(\"Żaba\", \"żABA\")", L"0"},
        Row{L"CompareNoCase(\"b\", \"A\")", L"1"},
        Row{L"CompareNoCase(\"a\", 1)", nullptr}));

INSTANTIATE_TEST_SUITE_P(
    Numbers, TextNumberFunctions,
    ::testing::Values(
        Row{L"Round(2.5)", L"3.00", VT_CY},
        Row{L"Round(-2.5)", L"-3.00"},
        Row{L"ROUND(2.4999)", L"2.00"},
        Row{L"Round(~Pole_3~)", L"0.00", VT_NULL},
        Row{L"Round(~Pole_4~)", L"3.00", VT_R8},
        Row{L"Round(~Pole_5~)", nullptr},  // a date is no amount
        Row{L"Round(\"1\")", nullptr},
        Row{L"RoundPrecision(1.005, 2)", L"1.01"},
        Row{L"RoundPrecision(1234, -2)", L"1200.00"},
        Row{L"RoundPrecision(1.23456, 4)", L"1.23"},   // unchanged; shown with two places
        Row{L"RoundPrecision(1.23456, -4) == 1.23456", L"1.00"},
        Row{L"RoundPrecision(1.23456, 4) == 1.23456", L"1.00"},
        Row{L"RoundPrecision(~Pole_2~, 0)", L"8.00", VT_CY},
        Row{L"RoundDown(2.99)", L"2.00"},
        Row{L"RoundDown(-2.99)", L"-2.00"},
        Row{L"RoundDown(0.3)", L"0.00"},
        Row{L"RoundDown(~Pole_3~)", L"0.00", VT_NULL},
        Row{L"RoundDownPrecision(1.2399, 2)", L"1.23"},
        Row{L"RoundDownPrecision(-1.2399, 2)", L"-1.23"},
        Row{L"RoundDownPrecision(1.2399, -1)", L"1.00"},
        Row{L"RoundDownPrecision(1.2349, 7) == 1.234", L"1.00"},
        Row{L"RoundDlaVat7(~Pole_5~, 10.6, 0)", L"10.00"},
        Row{L"RoundDlaVat7(~Pole_6~, 10.6, 0)", L"11.00"},
        Row{L"RoundDlaVat7(~Pole_7~, 10.6, 0)", L"11.00"},
        Row{L"RoundDlaVat7(~Pole_5~, 10.65, 1) == 10.6", L"1.00"},
        Row{L"RoundDlaVat7(~Pole_5~, 10.555, 2) == 10.555", L"1.00"},
        Row{L"RoundDlaVat7(~Pole_6~, 10.555, 2) == 10.56", L"1.00"},
        Row{L"RoundDlaVat7(~Pole_3~, 10.6, ~Pole_3~)", L"10.00"},
        Row{L"RoundDlaVat7(~Pole_6~, 10.6, ~Pole_1~)", L"10.60"},
        Row{L"RoundDlaVat7(1, 10.6, 0)", nullptr},
        Row{L"Mod(7, 3)", L"1", VT_I4},
        Row{L"Mod(-7, 3)", L"-1"},
        Row{L"Mod(7.9, 3)", L"1"},
        Row{L"Mod(~Pole_1~, 2)", L"1"},
        Row{L"Mod(7, 0.5)", nullptr},   // the divisor's whole part is 0
        Row{L"Mod(~Pole_4~, 2)", L"0"},
        Row{L"Mod(\"7\", 2)", nullptr},
        Row{L"TavDiv(10, 3, 2)", L"3.33", VT_CY},
        Row{L"TavDiv(2, 3, 4) == 0.6667", L"1.00"},
        Row{L"TavDiv(1, 0, 2)", L"0.00"},
        Row{L"TavDiv(1, 3, 6)", L"0.00"},
        Row{L"TavDiv(~Pole_3~, 3, 2)", L"0.00", VT_NULL},
        Row{L"Max(5, 5)", L"5.00"},
        Row{L"Max(~Pole_2~, 7)", L"7.90", VT_CY},
        Row{L"Max(1, ~Pole_2~)", L"7.90", VT_CY},
        Row{L"Min(~Pole_2~, 7)", L"7.00", VT_R8},   // the chosen argument's declared type
        Row{L"Min(4, ~Pole_1~)", L"3", VT_I4},
        Row{L"Min(True(), 1)", nullptr},
        Row{L"ObliczUdzial(25, 200)", L"12.50", VT_CY},
        Row{L"ObliczUdzial(1, 3)", L"33.33"},
        Row{L"ObliczUdzial(7, 0)", L"0.00"},
        Row{L"ObliczUdzial(7.123456, 100) == 7.1235", L"1.00"},
        Row{L"ObliczUdzial(7, -100)", L"-7.00"},
        Row{L"CURRENCY(\"abc\")", L"0.00", VT_CY},
        Row{L"CURRENCY(True())", L"1.00"},
        Row{L"CURRENCY(~Pole_4~)", L"2.50"},
        Row{L"CURRENCY(~Pole_1~) + 0", L"3.00"},
        Row{L"SlownieKwota(1234.56)", L"jeden tysiąc dwieście trzydzieści cztery  PLN 56/100", VT_BSTR},
        Row{L"SlownieKwota(0.05)", L"zero PLN  5/100"},
        Row{L"SlownieKwota(-1 * 3)", L"minus trzy  PLN  0/100"},
        Row{L"SlownieKwota(\"1\")", nullptr},
        Row{L"True()", L"Tak", VT_BOOL},
        Row{L"False()", L"Nie", VT_BOOL},
        Row{L"IIF(True(), 1, 2)", L"1.00"},
        // A truth value is no right operand; on the left it counts as 1 and
        // the result keeps its BOOL type (true only for exactly 1).
        Row{L"1 + True()", nullptr},
        Row{L"True() + 0", L"Tak", VT_BOOL},
        Row{L"True() + 1", L"Nie", VT_BOOL}));

} // namespace
