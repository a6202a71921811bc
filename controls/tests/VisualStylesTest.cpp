// Theme access without a theme library, and the hook of standard buttons:
// only real group boxes are painted by the library (rounded frame, the
// caption cut with an ellipsis, the controls inside left alone), check boxes
// and radio buttons are not, flat push buttons lose their theme.
#include <gtest/gtest.h>

#include <algorithm>

#include "controls/containers/CVisualStylesXP.h"
#include "controls/dialogs/CHookSupp.h"
#include "controls/widgets/CButtonSubclass.h"
#include "platform/win/DisplayList.h"
#include "platform/win/Headless.h"
#include "support/Fixtures.h"

namespace {

TEST(VisualStylesTest, WithoutTheThemeLibraryEverythingAnswersItsFallback)
{
    CVisualStylesXP& vs = CVisualStylesXP::GetObjectA();
    EXPECT_FALSE(vs.IsLoaded());
    EXPECT_FALSE(CVisualStylesXP::IsThemeActive());
    EXPECT_FALSE(CVisualStylesXP::IsAppThemed());
    EXPECT_EQ(nullptr, CVisualStylesXP::OpenThemeData(nullptr, L"BUTTON"));
    RECT r = {0, 0, 10, 10};
    EXPECT_EQ(E_FAIL, CVisualStylesXP::DrawThemeBackground(nullptr, nullptr, 1, 1, &r, nullptr));
    EXPECT_EQ(RGB(255, 255, 255), CVisualStylesXP::GetThemeSysColor(nullptr, COLOR_WINDOW));
    // Made once.
    EXPECT_EQ(&vs, &CVisualStylesXP::GetObjectA());
}

class ButtonHookTest : public varnextest::LibraryHooksTest {
protected:
    varnextest::ControlHost host;

    static CButtonSubclass* Hook(HWND h)
    {
        for (CSubclassWnd* hook = CSubclassWnd::FromHandle(h); hook; hook = hook->GetNextHook())
            if (auto* b = dynamic_cast<CButtonSubclass*>(hook))
                return b;
        return nullptr;
    }
};

TEST_F(ButtonHookTest, OnlyTheGroupBoxStyleIsAGroupBox)
{
    struct Case {
        const char* name;
        DWORD style;
        bool group;
    } cases[] = {
        {"group box", BS_GROUPBOX, true},
        {"check box", BS_AUTOCHECKBOX, false},
        {"radio", BS_RADIOBUTTON, false},
        {"auto radio", BS_AUTORADIOBUTTON, false},
        {"push button", BS_PUSHBUTTON, false},
    };
    int id = 10;
    for (const Case& c : cases) {
        HWND h = host.Add(L"Button", id++, c.style);
        CButtonSubclass* hook = Hook(h);
        ASSERT_NE(nullptr, hook) << c.name;
        EXPECT_EQ(c.group, hook->IsGroupBox() != FALSE) << c.name;
    }
}

TEST_F(ButtonHookTest, AGroupBoxIsPaintedRoundedAroundTheControlsInside)
{
    HWND box = host.Add(L"Button", 20, BS_GROUPBOX, 10, 10, 60, 80);
    SetWindowTextW(box, L"Dane kontrahenta i adres korespondencyjny");
    host.Add(L"Edit", 21, WS_BORDER, 20, 40, 40, 20);
    tqx::win::ClearWindowDisplayList(box);
    InvalidateRect(box, nullptr, TRUE);
    UpdateWindow(box);
    const auto list = tqx::win::GetWindowDisplayList(box);
    const auto rounded = tqx::win::FindCalls(list, "RoundRect");
    ASSERT_EQ(1u, rounded.size()) << tqx::win::DumpDisplayList(list);
    const auto texts = tqx::win::FindCalls(list, "DrawText");
    ASSERT_FALSE(texts.empty());
    EXPECT_NE(0u, texts[0].flags & DT_END_ELLIPSIS);
    // The edit inside is clipped out of the box's painting.
    ASSERT_TRUE(rounded[0].state.hasClip);
}

} // namespace
