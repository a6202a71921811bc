// The evaluator of postfix token sequences. Numbers are computed as amounts
// (four decimal places) and stored back under the declared type of the
// result; texts can only be joined and compared. A result that would leave
// the amount range fails the evaluation instead of wrapping around.
#include "declarations/formula/CObliczFormule.h"

#include <cwchar>
#include <vector>

#include "declarations/formula/CRemoteFunctions.h"
#include "controls/money/Money64C.h"
#include "declarations/formula/FormulaTokenKinds.h"

namespace {

bool IsNumericType(VARTYPE vt)
{
    return vt == VT_I2 || vt == VT_I4 || vt == VT_R4 || vt == VT_R8 || vt == VT_CY;
}

bool IsBinary(LONG kind)
{
    return (kind >= FTS_ADD && kind <= FTS_NE) || kind == FTS_OR || kind == FTS_AND;
}

// From just after `from`, the index of the token that closes the branch:
// the ELSE matching a THAN (closing = FTS_ELSE) or the ENDIF matching an ELSE
// (closing = FTS_ENDIF). Each THAN met on the way opens one more level.
bool FindBranchEnd(const std::vector<CFormulaToken*>& seq, size_t from, LONG closing, size_t& at)
{
    int level = 0;
    for (size_t j = from + 1; j < seq.size(); ++j) {
        LONG kind = seq[j]->GetKind();
        if (kind == FTS_THAN) {
            ++level;
        } else if (kind == closing) {
            if (level == 0) {
                at = j;
                return true;
            }
            --level;
        }
    }
    return false;
}

// Keeps the value the registry computed for a member or a field in its token
// and pushes the token; r is cleared either way.
bool PushComputed(CTokenStack& values, CFormulaToken* t, BOOL computed, VARIANT& r)
{
    const bool ok = computed && t->SetValue(r);
    const VARTYPE vt = r.vt;
    VariantClear(&r);
    if (!ok)
        return false;
    t->SetDeclaredType(vt);
    values.Push(t);
    return true;
}

} // namespace

CObliczFormule::CObliczFormule(CRemoteFunctions* registry, LONG groupKind, LONG groupNumber, CTokenManager& tokens,
                               CTokenStack& postfix)
    : m_pRegistry(registry), m_nGroupKind(groupKind), m_nGroupNumber(groupNumber), m_tokens(tokens),
      m_postfix(postfix)
{
    VariantInit(&m_result);
}

CObliczFormule::~CObliczFormule()
{
    VariantClear(&m_result);
}

BOOL CObliczFormule::Evaluate()
{
    // The output list is read from the tail: the order the tokens were added.
    std::vector<CFormulaToken*> seq;
    for (POSITION pos = m_postfix.GetTailPosition(); pos;)
        seq.push_back(m_postfix.GetPrev(pos));
    if (seq.empty())
        return FALSE;

    CTokenStack values;
    for (size_t i = 0; i < seq.size(); ++i) {
        CFormulaToken* t = seq[i];
        const LONG kind = t->GetKind();
        switch (kind) {
        case FTS_TEXT:
            t->SetDeclaredType(VT_BSTR);
            values.Push(t);
            break;
        case FTS_NUMBER:
            // Number literals hold amounts but count as reals for the type of
            // arithmetic results.
            t->SetDeclaredType(VT_R8);
            values.Push(t);
            break;
        case FTS_MEMBER: {
            CString text = t->GetText();
            int dot = text.Find(L'.');
            if (!m_pRegistry || dot < 1 || dot >= text.GetLength() - 1)
                return FALSE;
            VARIANT r;
            VariantInit(&r);
            if (!PushComputed(values, t, m_pRegistry->CalculateMember(text.Left(dot), text.Mid(dot + 1), r), r))
                return FALSE;
            break;
        }
        case FTS_FIELD: {
            if (!m_pRegistry)
                return FALSE;
            CString text = t->GetText();
            VARIANT r;
            VariantInit(&r);
            if (!PushComputed(values, t, m_pRegistry->CalculateReference(text, r, m_nGroupKind, m_nGroupNumber), r))
                return FALSE;
            break;
        }
        case FTS_FUNCTION: {
            if (!m_pRegistry)
                return FALSE;
            CString text = t->GetText();
            int hash = text.Find(L'#');
            if (hash < 1)
                return FALSE;
            int count = static_cast<int>(std::wcstol(text.Left(hash).GetString(), nullptr, 10));
            if (count < 0 || count > values.GetCount())
                return FALSE;
            VARIANT r;
            VariantInit(&r);
            VARTYPE type = VT_EMPTY;
            if (!m_pRegistry->CalculateFunction(text.Mid(hash + 1), values, count, r, type)) {
                VariantClear(&r);
                return FALSE;
            }
            if (type == VT_EMPTY)
                type = r.vt;
            CFormulaToken* value = m_tokens.AddToken(new CFormulaToken(FTS_TEXT, r, type));
            VariantClear(&r);
            values.Push(value);
            break;
        }
        case FTS_IF:
        case FTS_ENDIF:
            break;
        case FTS_THAN: {
            CFormulaToken* condition = nullptr;
            if (!values.Pop(condition))
                return FALSE;
            CY c;
            if (!condition->GetCurrency(c))
                c.int64 = 0; // a text condition counts as false
            if (c.int64 == 0) {
                size_t at = 0;
                if (!FindBranchEnd(seq, i, FTS_ELSE, at))
                    return FALSE;
                i = at;
            }
            break;
        }
        case FTS_ELSE: {
            size_t at = 0;
            if (!FindBranchEnd(seq, i, FTS_ENDIF, at))
                return FALSE;
            i = at;
            break;
        }
        default:
            if (kind >= FTS_ADD && kind <= 139) {
                if (!ApplyOperator(t, values))
                    return FALSE;
                break;
            }
            return FALSE;
        }
    }

    CFormulaToken* last = nullptr;
    if (values.GetCount() != 1 || !values.Pop(last))
        return FALSE;
    if (FAILED(VariantCopy(&m_result, &last->GetValue())))
        return FALSE;
    m_vtResult = last->GetDeclaredType();
    m_strResult = last->GetDisplayText();
    return TRUE;
}

BOOL CObliczFormule::ApplyOperator(CFormulaToken* op, CTokenStack& values)
{
    const LONG kind = op->GetKind();
    CFormulaToken* right = nullptr;
    CFormulaToken* left = nullptr;
    if (!values.Pop(right))
        return FALSE;
    const bool binary = IsBinary(kind);
    if (binary && !values.Pop(left))
        return FALSE;

    if (IsNumericType(right->GetValue().vt)) {
        CY r, l;
        if (!right->GetCurrency(r))
            return FALSE; // a real beyond the amount range
        if (!binary || !left->GetCurrency(l))
            l.int64 = 0; // a left operand that does not convert (text) counts as 0
        const LONGLONG L = l.int64, R = r.int64;
        VARTYPE declared = right->GetDeclaredType();
        if (binary && left->GetDeclaredType() > declared)
            declared = left->GetDeclaredType();
        LONGLONG res = 0;
        const LONGLONG one = 10000;
        switch (kind) {
        case FTS_ADD:
            if (__builtin_add_overflow(L, R, &res))
                return FALSE;
            break;
        case FTS_SUB:
            if (__builtin_sub_overflow(L, R, &res))
                return FALSE;
            break;
        case FTS_MUL: {
            int64_t product = 0;
            if (TavMulRound64C(L, R, product, 2) != 0)
                return FALSE;
            res = product;
            break;
        }
        case FTS_DIV: {
            // Division by zero is no failure: the result is 0.
            int64_t quotient = 0;
            if (R != 0 && TavDivRound64C(L, R, quotient, 2) != 0)
                return FALSE;
            res = quotient;
            break;
        }
        case FTS_LT: res = L < R ? one : 0; break;
        case FTS_LE: res = L <= R ? one : 0; break;
        case FTS_GT: res = L > R ? one : 0; break;
        case FTS_GE: res = L >= R ? one : 0; break;
        case FTS_EQ: res = L == R ? one : 0; break;
        case FTS_NE: res = L == R ? 0 : one; break;
        case FTS_OR: res = (L != 0 || R != 0) ? one : 0; break;
        case FTS_AND: res = (L == 0 || R == 0) ? 0 : one; break;
        case FTS_NOT: res = R == 0 ? one : 0; break;
        case FTS_SIGN_PLUS: res = R; break;
        case FTS_SIGN_MINUS:
            if (__builtin_sub_overflow(static_cast<LONGLONG>(0), R, &res))
                return FALSE;
            break;
        default:
            return FALSE;
        }
        CY result;
        result.int64 = res;
        // Text mixed with numbers ends here: a BSTR cannot hold an amount.
        if (!right->SetCurrency(result, declared))
            return FALSE;
        right->SetDeclaredType(declared);
        values.Push(right);
        return TRUE;
    }

    // Texts: join and compare (case-sensitive) only.
    if (!binary || right->GetValue().vt != VT_BSTR || left->GetValue().vt != VT_BSTR)
        return FALSE;
    CString l = left->GetText(), r = right->GetText();
    if (kind == FTS_ADD) {
        right->SetText(l + r);
    } else if (kind == FTS_EQ || kind == FTS_NE) {
        bool equal = l.Compare(r) == 0;
        VARIANT b;
        VariantInit(&b);
        b.vt = VT_BOOL;
        b.boolVal = (kind == FTS_EQ) == equal ? 1 : 0; // true is stored as 1
        right->SetValue(b);
    } else {
        return FALSE;
    }
    right->SetDeclaredType(VT_BSTR);
    values.Push(right);
    return TRUE;
}
