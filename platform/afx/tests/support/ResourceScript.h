// Test support: registers a test's resource script with the application's
// resources; a script that does not compile fails the assertion with the
// compiler's message.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/afx/AfxWin.h"
#include "platform/win/Resource.h"

namespace afxtest {

inline ::testing::AssertionResult RegisterScript(const char* script)
{
    std::wstring error;
    if (tqx::RegisterResourceScript(AfxGetResourceHandle(), script, nullptr, 0, &error))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << CStringA(error.c_str()).GetString();
}

} // namespace afxtest
