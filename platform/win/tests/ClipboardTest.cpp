// The clipboard, and message boxes answered headless: by a responder, by a
// pilot inside the modal loop, or by the default button.
#include <gtest/gtest.h>

#include <cstring>

#include "MessageRecorder.h"
#include "platform/win/Headless.h"

using namespace wintest;

namespace {

HGLOBAL Text(const std::wstring& s)
{
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, (s.size() + 1) * sizeof(wchar_t));
    std::memcpy(GlobalLock(h), s.c_str(), (s.size() + 1) * sizeof(wchar_t));
    GlobalUnlock(h);
    return h;
}

std::wstring ReadWide(HANDLE h)
{
    auto* p = static_cast<const wchar_t*>(GlobalLock(h));
    std::wstring s = p ? p : L"";
    GlobalUnlock(h);
    return s;
}

class ClipboardTest : public RecorderTest {
protected:
    void TearDown() override
    {
        rec.answers.clear(); // they capture locals of the test
        CloseClipboard();
        tqx::win::SetMessageBoxResponder({});
        tqx::win::ClearMessageBoxLog();
        tqx::win::ClearModalPilots();
        DestroyTestWindows();
    }
};

TEST_F(ClipboardTest, TextIsOfferedInBothForms)
{
    HWND w = TopLevel();
    ASSERT_TRUE(OpenClipboard(w));
    ASSERT_TRUE(EmptyClipboard());
    ASSERT_TRUE(SetClipboardData(CF_UNICODETEXT, Text(L"Zażółć 12,50 zł")));
    EXPECT_EQ(GetClipboardOwner(), w);
    ASSERT_TRUE(CloseClipboard());
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_UNICODETEXT));
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_BITMAP));
    EXPECT_EQ(GetClipboardData(CF_UNICODETEXT), nullptr); // closed
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLIPBOARD_NOT_OPEN));
    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_EQ(ReadWide(GetClipboardData(CF_UNICODETEXT)), L"Zażółć 12,50 zł");
    HANDLE narrow = GetClipboardData(CF_TEXT);
    ASSERT_TRUE(narrow);
    EXPECT_STREQ(static_cast<const char*>(GlobalLock(narrow)), "Zażółć 12,50 zł");
    GlobalUnlock(narrow);
    CloseClipboard();
}

TEST_F(ClipboardTest, PrivateFormatsAndEmptyingNotifyTheOwner)
{
    UINT fmt = RegisterClipboardFormatW(L"Tavarro Pozycje");
    EXPECT_GE(fmt, 0xC000u);
    EXPECT_EQ(RegisterClipboardFormatA("tavarro pozycje"), fmt);
    wchar_t name[64];
    EXPECT_GT(GetClipboardFormatNameW(fmt, name, 64), 0);
    EXPECT_STREQ(name, L"Tavarro Pozycje");
    HWND first = TopLevel(L"first"), second = TopLevel(L"second");
    ASSERT_TRUE(OpenClipboard(first));
    EmptyClipboard();
    SetClipboardData(fmt, Text(L"x"));
    CloseClipboard();
    EXPECT_TRUE(IsClipboardFormatAvailable(fmt));
    rec.log.clear();
    ASSERT_TRUE(OpenClipboard(second));
    EmptyClipboard();
    EXPECT_EQ(rec.Last(WM_DESTROYCLIPBOARD)->hwnd, first);
    EXPECT_FALSE(IsClipboardFormatAvailable(fmt));
    EXPECT_EQ(SetClipboardData(CF_UNICODETEXT, Text(L"y")) != nullptr, true);
    CloseClipboard();
    EXPECT_FALSE(SetClipboardData(CF_UNICODETEXT, Text(L"z")));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLIPBOARD_NOT_OPEN));
}

TEST_F(ClipboardTest, MessageBoxButtonsAndDefaults)
{
    struct Case {
        UINT type;
        std::vector<int> buttons;
        int def;
    };
    const Case cases[] = {
        {MB_OK, {IDOK}, IDOK},
        {MB_OKCANCEL | MB_DEFBUTTON2, {IDOK, IDCANCEL}, IDCANCEL},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, {IDYES, IDNO, IDCANCEL}, IDCANCEL},
        {MB_YESNO | MB_DEFBUTTON3, {IDYES, IDNO}, IDYES}, // no third button: the first one
        {MB_ABORTRETRYIGNORE, {IDABORT, IDRETRY, IDIGNORE}, IDABORT},
        {MB_RETRYCANCEL | MB_HELP, {IDRETRY, IDCANCEL, IDHELP}, IDRETRY},
    };
    for (const auto& c : cases) {
        auto d = tqx::win::DescribeMessageBox(c.type);
        EXPECT_EQ(d.buttons, c.buttons) << c.type;
        EXPECT_EQ(d.defaultButton, c.def) << c.type;
        // Without a responder the default button answers.
        EXPECT_EQ(MessageBoxW(nullptr, L"?", L"Pytanie", c.type), c.def) << c.type;
    }
}

TEST_F(ClipboardTest, ResponderAnswersAndSeesTheQuestionWhileTheOwnerIsDisabled)
{
    HWND owner = TopLevel(L"okno", WS_POPUP | WS_VISIBLE);
    HWND child = Child(owner, 1);
    bool ownerEnabledDuring = true;
    tqx::win::SetMessageBoxResponder([&](const tqx::win::MessageBoxRequest& r) {
        ownerEnabledDuring = IsWindowEnabled(owner) != FALSE;
        return r.text == L"Usunąć dokument?" ? IDNO : IDYES;
    });
    // Messages posted before the box are delivered inside its modal loop.
    PostMessageW(owner, WM_APP + 3, 0, 0);
    EXPECT_EQ(MessageBoxW(child, L"Usunąć dokument?", L"Uwaga", MB_YESNO | MB_ICONQUESTION), IDNO);
    EXPECT_FALSE(ownerEnabledDuring);
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_TRUE(rec.Last(WM_APP + 3));
    auto log = tqx::win::MessageBoxLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].owner, child);
    EXPECT_EQ(log[0].caption, L"Uwaga");
    EXPECT_EQ(log[0].type, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
    EXPECT_EQ(MessageBoxA(owner, "Zapisać?", nullptr, MB_YESNO), IDYES);
    EXPECT_EQ(tqx::win::MessageBoxLog().back().text, L"Zapisać?");
    // An answer that is not a button of the box falls back to the default.
    tqx::win::SetMessageBoxResponder([](const tqx::win::MessageBoxRequest&) { return IDRETRY; });
    EXPECT_EQ(MessageBoxW(owner, L"x", L"y", MB_OKCANCEL | MB_DEFBUTTON2), IDCANCEL);
}

TEST_F(ClipboardTest, PilotActsInsideTheModalLoop)
{
    tqx::win::SetMessageBoxResponder([](const tqx::win::MessageBoxRequest&) { return IDOK; });
    HWND seen = nullptr;
    std::vector<HWND> modalDuring;
    tqx::win::PushModalPilot(
        [&](HWND box) {
            seen = box;
            modalDuring = tqx::win::ModalWindows();
            tqx::win::AnswerMessageBox(box, IDRETRY);
        },
        tqx::win::MatchCaption(L"Drukarka"));
    EXPECT_EQ(MessageBoxW(nullptr, L"Brak papieru", L"Drukarka", MB_RETRYCANCEL), IDRETRY);
    ASSERT_TRUE(seen);
    EXPECT_FALSE(IsWindow(seen));
    EXPECT_EQ(modalDuring, (std::vector<HWND>{seen}));
    EXPECT_EQ(tqx::win::PendingModalPilots(), 0u);
    // A pilot for another caption waits for its own box.
    tqx::win::PushModalPilot([](HWND box) { tqx::win::AnswerMessageBox(box, IDNO); }, tqx::win::MatchCaption(L"Inne"));
    EXPECT_EQ(MessageBoxW(nullptr, L"a", L"Drukarka", MB_YESNO), IDOK == IDYES ? IDYES : IDYES);
    EXPECT_EQ(tqx::win::PendingModalPilots(), 1u);
}

TEST_F(ClipboardTest, ModalLoopEndsOnItsConditionQuitOrWhenAbandoned)
{
    HWND w = TopLevel(L"modal", WS_POPUP | WS_VISIBLE);
    bool done = false;
    rec.answers[WM_APP] = [&](HWND, WPARAM, LPARAM) {
        done = true;
        return LRESULT(0);
    };
    PostMessageW(w, WM_APP, 0, 0);
    EXPECT_TRUE(tqx::win::RunModalLoop(w, [&] { return done; }));
    // WM_QUIT ends the loop and is posted again for the outer loop.
    PostQuitMessage(5);
    EXPECT_FALSE(tqx::win::RunModalLoop(w, [] { return false; }));
    MSG m;
    ASSERT_TRUE(PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(m.wParam, 5u);
    // Nobody answers: the loop gives up instead of hanging.
    DWORD old = tqx::win::SetModalIdleTimeout(50);
    EXPECT_FALSE(tqx::win::RunModalLoop(w, [] { return false; }));
    tqx::win::SetModalIdleTimeout(old);
}

} // namespace

namespace {

TEST_F(ClipboardTest, ModalLoopOffersMessagesToItsPreTranslatorFirst)
{
    HWND w = TopLevel(L"modal", WS_POPUP | WS_VISIBLE);
    tqx::win::PumpMessages();
    rec.log.clear();
    PostMessageW(w, WM_APP + 1, 0, 0);
    PostMessageW(w, WM_APP + 2, 0, 0);
    bool done = false;
    std::vector<UINT> offered;
    rec.answers[WM_APP + 2] = [&](HWND, WPARAM, LPARAM) {
        done = true;
        return LRESULT(0);
    };
    EXPECT_TRUE(tqx::win::RunModalLoop(w, [&] { return done; }, [&](MSG& m) {
        offered.push_back(m.message);
        return m.message == WM_APP + 1; // handled: never dispatched
    }));
    EXPECT_EQ(offered, (std::vector<UINT>{WM_APP + 1, WM_APP + 2}));
    EXPECT_EQ(rec.Messages(w), (std::vector<UINT>{WM_APP + 2}));
}

} // namespace
