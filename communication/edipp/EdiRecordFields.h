// The fields of a record read by CPlikEpp in their value forms, for the card
// readers and the index readers alike.
#pragma once

#include "communication/edipp/EdiPPValues.h"
#include "communication/import/CPlikEpp.h"

namespace EdiRecordFields {

// The field as a whole number; empty when the field is empty.
inline LONG IntOr(const CPlikEpp& rec, int i, LONG empty)
{
    return rec.Kolumna(i).IsEmpty() ? empty : TextToInteger(rec.Kolumna(i));
}

// The field as money, not valid when it is no amount.
inline COleCurrency Money(const CPlikEpp& rec, int i)
{
    COleCurrency v;
    TextToMoney(rec.Kolumna(i), v);
    return v;
}

// The field as a moment, not valid when it is none.
inline COleDateTime Moment(const CPlikEpp& rec, int i)
{
    COleDateTime v;
    TextToDateTime(rec.Kolumna(i), v);
    return v;
}

}  // namespace EdiRecordFields
