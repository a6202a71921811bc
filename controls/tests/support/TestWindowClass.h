// The window classes the tests of the control library make their windows of.
#pragma once

#include "platform/win/WinUser.h"

namespace varnextest {

// Registers a plain window class with the given procedure under name, unless
// a class of that name is already there; true when the class exists after.
inline bool RegisterTestWindowClass(const wchar_t* name, WNDPROC proc)
{
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = proc;
    wc.lpszClassName = name;
    return RegisterClassExW(&wc) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

} // namespace varnextest
