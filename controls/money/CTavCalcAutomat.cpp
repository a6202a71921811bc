#include "controls/money/CTavCalcAutomat.h"

#include "controls/money/Money64C.h"

BOOL CTavCalcAutomat::Push(const CTavToken& token)
{
    CTavToken copy(token);
    AddHead(copy);
    return TRUE;
}

BOOL CTavCalcAutomat::Pop(CTavToken& token)
{
    if (IsEmpty())
        return FALSE;
    token = GetHead();
    RemoveHead();
    return TRUE;
}

void CTavCalcAutomat::ApplyOperator(CTavToken& left, char op, const CTavToken& right)
{
    switch (op) {
    case '+': left.Add(right); break;
    case '-': left.Subtract(right); break;
    case '*': left.Multiply(right); break;
    case '/':
    case '%': left.Divide(right); break;
    default: break;
    }
}

void CTavCalcAutomat::PushOperand(LPCSTR text)
{
    const CTavToken operand(text);
    CTavToken top;
    // A new number replaces a number on top.
    if (!Pop(top) || top.IsOperand()) {
        Push(operand);
        return;
    }
    switch (top.m_chOperator) {
    case '*':
    case '/': {
        CTavToken left;
        Pop(left);
        ApplyOperator(left, top.m_chOperator, operand);
        Push(left);
        break;
    }
    case '+':
    case '-':
        Push(top);
        Push(operand);
        break;
    default:
        // The operator and the number are dropped.
        break;
    }
}

void CTavCalcAutomat::PushOperator(char op)
{
    const CTavToken token = CTavToken::Operator(op);
    CTavToken top;
    if (!Pop(top))
        return; // an operator with no number before it
    if (top.IsOperator()) {
        Push(token); // the new operator replaces the old one
        return;
    }
    CTavToken operand(top);
    // Applies a pending "left op" below the operand and leaves the result on
    // the stack, or the operand alone when nothing is pending.
    auto reducePending = [this, &operand] {
        CTavToken pending, left;
        if (Pop(pending) && Pop(left)) {
            ApplyOperator(left, pending.m_chOperator, operand);
            Push(left);
        } else {
            Push(operand);
        }
    };
    switch (op) {
    case '+':
    case '-':
        // A pending addition or subtraction is reduced before the next one.
        reducePending();
        Push(token);
        break;
    case '%':
        ApplyOperator(operand, '/', CTavToken("100"));
        Push(operand);
        break;
    case '=':
        reducePending();
        break;
    default:
        Push(operand);
        Push(token);
        break;
    }
}

void CTavCalcAutomat::GetResult(CString& text, int decimals)
{
    CTavToken result;
    CTavToken token;
    // Trailing operators are thrown away.
    while (Pop(token))
        if (token.IsOperand()) {
            result = token;
            break;
        }
    CTavToken pending, left;
    while (Pop(pending) && Pop(left)) {
        ApplyOperator(left, pending.m_chOperator, result);
        result = left;
    }
    if (result.m_value.GetStatus() != COleCurrency::valid) {
        text = L"E";
    } else {
        if (decimals < 4) {
            int64_t rounded = 0;
            if (TavRound64C(result.m_value.m_cur.int64, decimals, rounded) == 0)
                result.m_value.m_cur.int64 = rounded;
        }
        text = result.m_value.Format(0, LANG_USER_DEFAULT);
    }
    Push(result);
}
