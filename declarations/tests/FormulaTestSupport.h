// Fakes and helpers shared by the formula engine's tests: a COM object that
// counts its references, the declaration and query seams of the registry,
// field references and members, a runner that evaluates one formula, and the
// rows of the tables of formulas with their check.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "declarations/formula/CAnalizujFormule.h"
#include "declarations/formula/CFormulaDeclaration.h"
#include "declarations/formula/CFormulaQueries.h"
#include "declarations/formula/CFormulaVariables.h"
#include "declarations/formula/CRemoteFunctions.h"
#include "declarations/formula/FormulaConversions.h"
#include "platform/base/Time.h"
#include "platform/com/ComVariantT.h"

namespace formula_test {

// A COM object owned by the test; it answers the interfaces it is given.
class FakeUnknown : public IUnknown {
public:
    explicit FakeUnknown(std::vector<IID> answers = {}) : m_answers(std::move(answers)) {}
    virtual ~FakeUnknown() = default;
    HRESULT QueryInterface(REFIID riid, void** pp) override
    {
        if (riid == IID_IUnknown || std::find(m_answers.begin(), m_answers.end(), riid) != m_answers.end()) {
            *pp = this;
            AddRef();
            return S_OK;
        }
        *pp = nullptr;
        return E_NOINTERFACE;
    }
    ULONG AddRef() override { return ++m_refs; }
    ULONG Release() override { return --m_refs; }
    ULONG m_refs = 1;

private:
    std::vector<IID> m_answers;
};

inline HRESULT Give(FakeUnknown* object, IUnknown** out)
{
    *out = nullptr;
    if (!object)
        return E_FAIL;
    object->AddRef();
    *out = object;
    return S_OK;
}

class FakeDeclaration : public CFormulaDeclaration {
public:
    FakeUnknown instance, previous, version, main, header, values, connection;
    HRESULT instanceResult = S_OK;
    bool hasPrevious = true, hasMain = true;
    LONG previousVersion = 3;
    VARIANT_BOOL correction = VARIANT_FALSE;
    LONG userId = 12;
    LONG officeFlag = 0;
    HRESULT officeResult = S_OK;
    LONG vatMethod = 0;
    HRESULT vatResult = S_OK;
    std::vector<DATE> vatDates;

    HRESULT GetInstance(IUnknown** out) override
    {
        if (FAILED(instanceResult)) {
            *out = nullptr;
            return instanceResult;
        }
        return Give(&instance, out);
    }
    HRESULT PodajPoprzedniaDurozoriri(IUnknown** out, LONG* v) override
    {
        *v = previousVersion;
        return Give(hasPrevious ? &previous : nullptr, out);
    }
    HRESULT PodajWersjeDeklaracji(IUnknown** out) override { return Give(&version, out); }
    HRESULT PodajGlownaDurozoriri(IUnknown** out) override { return Give(hasMain ? &main : nullptr, out); }
    HRESULT CzyKorekta(VARIANT_BOOL* c) override
    {
        *c = correction;
        return S_OK;
    }
    HRESULT GetData(LONG index, IUnknown** out) override
    {
        return Give(index == 0 ? &header : index == 1 ? &values : nullptr, out);
    }
    HRESULT GetConnection(IUnknown** out) override { return Give(&connection, out); }
    HRESULT GetUserId(LONG* id) override
    {
        *id = userId;
        return S_OK;
    }
    HRESULT PobierzFlageBiuroQx(LONG* flag) override
    {
        *flag = officeFlag;
        return officeResult;
    }
    HRESULT PobierzMetodeRozliczeniaVAT(DATE date, LONG* method, BOOL) override
    {
        vatDates.push_back(date);
        *method = vatMethod;
        return vatResult;
    }
};

// Answers single-value queries from a table keyed by "table.column" and
// SQL texts; remembers every statement it was asked.
class FakeQueries : public CFormulaQueries {
public:
    std::map<std::wstring, _variant_t> fields;
    std::map<std::wstring, _variant_t> sql;
    std::vector<std::wstring> asked;
    bool throwError = false;

    BOOL QueryFieldValue(LPCWSTR table, LPCWSTR column, LPCWSTR, VARIANT* value) override
    {
        std::wstring key = std::wstring(table) + L"." + column;
        asked.push_back(key);
        auto it = fields.find(key);
        if (it == fields.end())
            return FALSE;
        return SUCCEEDED(VariantCopy(value, &it->second));
    }
    BOOL QuerySqlValue(LPCWSTR text, VARIANT* value) override
    {
        asked.push_back(text);
        if (throwError)
            _com_issue_error(E_FAIL);
        auto it = sql.find(text);
        if (it == sql.end())
            return FALSE;
        return SUCCEEDED(VariantCopy(value, &it->second));
    }
    BOOL QueryAggregate(int, LPCWSTR, LPCWSTR, LPCWSTR, VARIANT*) override { return FALSE; }
};

// ~Pole_n~ gives the value set for n (main fields) and ~WaNa_n~ the group
// kind and number it is asked for; members answer from a table.
class FakeVariables : public CFormulaVariables {
public:
    std::map<std::wstring, _variant_t> fields;  // "Pole_3" -> value
    std::map<std::wstring, _variant_t> members; // "THIS.OKRESOD" -> value
    LONG lastGroupKind = -1, lastGroupNumber = -1;

    BOOL CheckReference(LPCWSTR reference) override
    {
        std::wstring r = reference;
        return r.rfind(L"Pole_", 0) == 0 || r.rfind(L"WaNa_", 0) == 0;
    }
    BOOL CheckMember(LPCWSTR object, LPCWSTR member) override
    {
        return members.count(std::wstring(object) + L"." + member) != 0;
    }
    BOOL CalculateReference(LPCWSTR reference, VARIANT& result, LONG groupKind, LONG groupNumber) override
    {
        lastGroupKind = groupKind;
        lastGroupNumber = groupNumber;
        std::wstring r = reference;
        if (r.rfind(L"WaNa_", 0) == 0) {
            VariantClear(&result);
            result.vt = VT_I4;
            result.lVal = groupKind * 100 + groupNumber;
            return TRUE;
        }
        auto it = fields.find(r);
        return it != fields.end() && SUCCEEDED(VariantCopy(&result, &it->second));
    }
    BOOL CalculateMember(LPCWSTR object, LPCWSTR member, VARIANT& result) override
    {
        auto it = members.find(std::wstring(object) + L"." + member);
        return it != members.end() && SUCCEEDED(VariantCopy(&result, &it->second));
    }
};

inline _variant_t Amount(double units)
{
    CY cy;
    cy.int64 = std::llround(units * 10000);
    return _variant_t(cy);
}

inline _variant_t Date(int y, int m, int d, double time = 0)
{
    SYSTEMTIME st{};
    st.wYear = static_cast<WORD>(y);
    st.wMonth = static_cast<WORD>(m);
    st.wDay = static_cast<WORD>(d);
    DATE v = 0;
    SystemTimeToVariantTime(&st, &v);
    return _variant_t(v + time, VT_DATE);
}

// One evaluation: whether it succeeded, the value as it came out (no type
// conversion asked for), its display text and its declared type.
struct Outcome {
    BOOL ok = FALSE;
    _variant_t value;
    VARTYPE declared = VT_EMPTY;
    std::wstring text;
};

// A VARTYPE no value converts to, so Go hands the result out as it is.
constexpr VARTYPE kAsItIs = 0x7777;

inline Outcome Evaluate(CRemoteFunctions* registry, const wchar_t* formula, LONG groupKind = 0, LONG groupNumber = 1)
{
    Outcome o;
    CAnalizujFormule analyser(registry);
    VARTYPE type = kAsItIs;
    o.ok = analyser.Go(formula, o.value, type, groupKind, groupNumber);
    if (o.ok) {
        o.declared = type;
        CString text;
        FormatValueForDisplay(o.value, text);
        o.text = text.str();
    }
    return o;
}

// A row of a table of formulas: the formula, the display text of its result
// (null: the formula fails) and, unless VT_EMPTY, the type it declares.
struct FormulaRow {
    const wchar_t* formula;
    const wchar_t* text;
    VARTYPE declared = VT_EMPTY;
};

inline std::ostream& operator<<(std::ostream& os, const FormulaRow& r)
{
    for (const wchar_t* p = r.formula; *p; ++p)
        os << static_cast<char>(*p < 128 ? *p : '?');
    return os;
}

// Evaluates the row's formula and checks what came out against the row.
inline void ExpectRow(CRemoteFunctions* registry, const FormulaRow& row)
{
    Outcome o = Evaluate(registry, row.formula);
    if (!row.text) {
        EXPECT_FALSE(o.ok) << "gave " << o.text.size();
        return;
    }
    ASSERT_TRUE(o.ok);
    EXPECT_EQ(o.text, row.text);
    if (row.declared != VT_EMPTY) {
        EXPECT_EQ(o.declared, row.declared);
    }
}

} // namespace formula_test
