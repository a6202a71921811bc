// CFrameWnd as the program's main window: LoadFrame takes caption, menu and
// accelerators from the resources, accelerators become commands through the
// thread's pre-translation, the view and the status bar are laid out, and
// closing the main frame ends the application's loop and deletes the frame.
#include <gtest/gtest.h>

#include "platform/afx/AfxWin.h"
#include "platform/win/Headless.h"
#include "platform/win/Resource.h"
#include "support/ResourceScript.h"

namespace {

constexpr UINT IDR_MAINFRAME = 4000;
constexpr UINT ID_PLIK_ZAPISZ = 32801;

const char kScript[] = R"(
STRINGTABLE BEGIN 4000, "Główne okno\nDokument" END
4000 MENU
BEGIN
    POPUP "&Plik"
    BEGIN
        MENUITEM "&Zapisz\tF5", 32801
        MENUITEM "&Koniec", 32802
    END
END
4000 ACCELERATORS BEGIN VK_F5, 32801, VIRTKEY END
)";

class MainFrame : public CFrameWnd {
public:
    static int saves;
    static int destroyed;
    ~MainFrame() override { ++destroyed; }
    afx_msg void OnSave() { ++saves; }
    DECLARE_MESSAGE_MAP()
};
int MainFrame::saves = 0;
int MainFrame::destroyed = 0;
BEGIN_MESSAGE_MAP(MainFrame, CFrameWnd)
    ON_COMMAND(ID_PLIK_ZAPISZ, &MainFrame::OnSave)
END_MESSAGE_MAP()

void Pump()
{
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            ::PostQuitMessage(static_cast<int>(msg.wParam));  // leave it for the caller to see
            return;
        }
        if (!AfxPreTranslateMessage(&msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
    }
}

TEST(FrameTest, MainFrameFromResourcesRunsCommandsAndEndsTheApplication)
{
    ASSERT_TRUE(afxtest::RegisterScript(kScript));
    CWinApp app(L"Okno");
    MainFrame::saves = MainFrame::destroyed = 0;

    auto* frame = new MainFrame;
    ASSERT_TRUE(frame->LoadFrame(IDR_MAINFRAME));
    app.m_pMainWnd = frame;
    frame->ShowWindow(SW_SHOW);

    CString caption;
    frame->GetWindowText(caption);
    EXPECT_EQ(CString(L"Główne okno"), caption);
    CMenu* menu = frame->GetMenu();
    ASSERT_NE(nullptr, menu);
    ASSERT_NE(nullptr, menu->GetSubMenu(0));
    EXPECT_EQ(ID_PLIK_ZAPISZ, menu->GetSubMenu(0)->GetMenuItemID(0));

    // The accelerator becomes the command.
    tqx::win::SimulateKey(frame->m_hWnd, VK_F5);
    Pump();
    EXPECT_EQ(1, MainFrame::saves);

    // A view and a status bar share the client area.
    CWnd view;
    ASSERT_TRUE(view.Create(nullptr, L"", WS_VISIBLE, CRect(0, 0, 1, 1), frame, AFX_IDW_PANE_FIRST));
    CStatusBar bar;
    ASSERT_TRUE(bar.Create(frame));
    const UINT indicators[] = {ID_SEPARATOR};
    EXPECT_TRUE(bar.SetIndicators(indicators, 1));
    frame->RecalcLayout();
    CRect client, rView, rBar;
    frame->GetClientRect(&client);
    view.GetWindowRect(&rView);
    bar.GetWindowRect(&rBar);
    frame->ScreenToClient(&rView);
    frame->ScreenToClient(&rBar);
    EXPECT_EQ(client.Width(), rView.Width());
    EXPECT_EQ(rBar.top, rView.bottom);
    EXPECT_EQ(client.bottom, rBar.bottom);
    frame->SetMessageText(L"Gotowy");
    EXPECT_EQ(CString(L"Gotowy"), bar.GetPaneText(0));

    // Closing the main frame ends the loop; the frame deletes itself with its window.
    frame->SendMessage(WM_CLOSE);
    EXPECT_EQ(1, MainFrame::destroyed);
    EXPECT_EQ(nullptr, app.m_pMainWnd);
    MSG quit{};
    EXPECT_TRUE(::PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(nullptr, view.m_hWnd);
    EXPECT_EQ(nullptr, bar.m_hWnd);
}

} // namespace
