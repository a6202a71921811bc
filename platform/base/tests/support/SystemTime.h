// Test support: a SYSTEMTIME from its parts, for tables of dates and times.
#pragma once

#include "platform/base/Time.h"

namespace tqxtest {

inline SYSTEMTIME SystemTime(WORD y, WORD m, WORD d, WORD h = 0, WORD mi = 0, WORD s = 0, WORD ms = 0)
{
    SYSTEMTIME st{};
    st.wYear = y;
    st.wMonth = m;
    st.wDay = d;
    st.wHour = h;
    st.wMinute = mi;
    st.wSecond = s;
    st.wMilliseconds = ms;
    return st;
}

} // namespace tqxtest
