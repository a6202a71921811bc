// Test fixtures shared by the tests of the control library: an exchange pass
// over a host of controls with its error list (COM ready for recordsets),
// and the library's automatic subclassing installed for a test suite, as a
// program's start-up installs it.
#pragma once

#include <gtest/gtest.h>

#include "controls/dialogs/CHookSupp.h"
#include "controls/exchange/CFlgDataExchange.h"
#include "platform/com/ObjBase.h"
#include "support/ControlHost.h"

namespace varnextest {

class ExchangeTest : public testing::Test {
protected:
    static void SetUpTestSuite() { CoInitializeEx(nullptr, COINIT_MULTITHREADED); }
    static void TearDownTestSuite() { CoUninitialize(); }

    ControlHost host;
    CObjErrorInfoArray errors;
    CFlgDataExchange dx{&errors, host.Wnd(), "test", true};
};

class LibraryHooksTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        CHookSupp::InitCtrlsDll();
        CHookSupp::InitTavControls();
        CHookSupp::InitSubclass();
        CHookSupp::InstallUIHook();
    }
    static void TearDownTestSuite() { CHookSupp::RemoveUIHook(); }
};

} // namespace varnextest
