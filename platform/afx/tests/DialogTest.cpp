// CDialog run modally by a pilot inside the windowing system's modal loop:
// OnInitDialog with the controls in place, OK through data exchange (a
// rejected value keeps the dialog open), Esc and Cancel, EndDialog from
// OnInitDialog, the owner disabled while the dialog runs, and modeless dialogs.
#include <gtest/gtest.h>

#include <string>

#include "platform/afx/AfxWin.h"
#include "platform/win/Headless.h"
#include "platform/win/Resource.h"
#include "support/ResourceScript.h"

namespace {

constexpr UINT IDD_PROBA = 2000;
constexpr int IDC_VALUE = 1001;

const char kScript[] = R"(
2000 DIALOGEX 0, 0, 200, 100
STYLE DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU
CAPTION "Próba"
FONT 8, "MS Shell Dlg"
BEGIN
    EDITTEXT 1001, 10, 10, 100, 14, ES_AUTOHSCROLL
    DEFPUSHBUTTON "OK", 1, 90, 80, 50, 14
    PUSHBUTTON "Anuluj", 2, 145, 80, 50, 14
END
)";

class ValueDialog : public CDialog {
public:
    explicit ValueDialog(CWnd* pParent = nullptr) : CDialog(IDD_PROBA, pParent) {}
    int m_value = 7;
    bool initSawControl = false;
    int endInInit = 0;
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        initSawControl = GetDlgItem(IDC_VALUE) != nullptr && CWnd::FromHandlePermanent(m_hWnd) == this;
        if (endInInit)
            EndDialog(endInInit);
        return TRUE;
    }
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Text(pDX, IDC_VALUE, m_value);
        DDV_MinMaxInt(pDX, m_value, 0, 50);
    }
};

class DialogTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(afxtest::RegisterScript(kScript));
    }
    void SetUp() override
    {
        tqx::win::ClearModalPilots();
        tqx::win::ClearMessageBoxLog();
        tqx::win::SetMessageBoxResponder([](const tqx::win::MessageBoxRequest&) { return IDOK; });
    }
    void TearDown() override
    {
        tqx::win::SetMessageBoxResponder({});
        tqx::win::ClearModalPilots();
    }
    static void Click(HWND dlg, int id) { ::SendMessageW(::GetDlgItem(dlg, id), BM_CLICK, 0, 0); }
    static CString Text(HWND dlg, int id)
    {
        wchar_t buf[64] = {};
        ::GetDlgItemTextW(dlg, id, buf, 64);
        return buf;
    }
};

TEST_F(DialogTest, PilotTypesAValueAndOkSavesIt)
{
    ValueDialog dlg;
    CString shown;
    tqx::win::PushModalPilot([&](HWND h) {
        shown = Text(h, IDC_VALUE);
        ::SetDlgItemTextW(h, IDC_VALUE, L"15");
        Click(h, IDOK);
    });
    EXPECT_EQ(IDOK, dlg.DoModal());
    EXPECT_TRUE(dlg.initSawControl);
    EXPECT_EQ(CString(L"7"), shown);  // OnInitDialog loaded the member
    EXPECT_EQ(15, dlg.m_value);
    EXPECT_EQ(nullptr, dlg.m_hWnd);  // the window is gone after DoModal
    EXPECT_EQ(0u, tqx::win::PendingModalPilots());
}

TEST_F(DialogTest, RejectedValueKeepsTheDialogOpenUntilItIsCorrected)
{
    ValueDialog dlg;
    bool stillOpen = false;
    tqx::win::PushModalPilot([&](HWND h) {
        ::SetDlgItemTextW(h, IDC_VALUE, L"500");  // outside 0..50
        Click(h, IDOK);
        stillOpen = ::IsWindow(h) && ::IsWindowVisible(h);
        ::SetDlgItemTextW(h, IDC_VALUE, L"20");
        Click(h, IDOK);
    });
    EXPECT_EQ(IDOK, dlg.DoModal());
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(1u, tqx::win::MessageBoxLog().size());
    EXPECT_EQ(20, dlg.m_value);
}

TEST_F(DialogTest, CancelAndEscapeLeaveTheMemberAlone)
{
    {
        ValueDialog dlg;
        tqx::win::PushModalPilot([&](HWND h) {
            ::SetDlgItemTextW(h, IDC_VALUE, L"33");
            Click(h, IDCANCEL);
        });
        EXPECT_EQ(IDCANCEL, dlg.DoModal());
        EXPECT_EQ(7, dlg.m_value);
    }
    {
        ValueDialog dlg;
        tqx::win::PushModalPilot([&](HWND h) {
            ::SetFocus(::GetDlgItem(h, IDC_VALUE));
            tqx::win::SimulateKey(::GetFocus(), VK_ESCAPE);
        });
        EXPECT_EQ(IDCANCEL, dlg.DoModal());
        EXPECT_EQ(7, dlg.m_value);
    }
}

TEST_F(DialogTest, EndDialogInOnInitDialogReturnsAtOnce)
{
    ValueDialog dlg;
    dlg.endInInit = 77;
    EXPECT_EQ(77, dlg.DoModal());
    EXPECT_EQ(0u, tqx::win::PendingModalPilots());
}

TEST_F(DialogTest, OwnerIsDisabledWhileTheDialogRuns)
{
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, nullptr, L"Owner", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 300, 300, nullptr, nullptr));
    ValueDialog dlg(&owner);
    BOOL ownerEnabledInside = TRUE;
    HWND dialogOwner = nullptr;
    tqx::win::PushModalPilot([&](HWND h) {
        ownerEnabledInside = ::IsWindowEnabled(owner.m_hWnd);
        dialogOwner = ::GetWindow(h, GW_OWNER);
        Click(h, IDOK);
    });
    EXPECT_EQ(IDOK, dlg.DoModal());
    EXPECT_FALSE(ownerEnabledInside);
    EXPECT_EQ(owner.m_hWnd, dialogOwner);
    EXPECT_TRUE(owner.IsWindowEnabled());
    owner.DestroyWindow();
}

TEST_F(DialogTest, TemplateInMemoryAndMissingTemplate)
{
    HINSTANCE h = AfxGetResourceHandle();
    HRSRC res = ::FindResourceW(h, MAKEINTRESOURCEW(IDD_PROBA), RT_DIALOG);
    ASSERT_TRUE(res);
    auto* tmpl = static_cast<LPCDLGTEMPLATE>(::LockResource(::LoadResource(h, res)));
    ASSERT_TRUE(tmpl);

    CDialog dlg;
    ASSERT_TRUE(dlg.InitModalIndirect(tmpl));
    tqx::win::PushModalPilot([&](HWND hDlg) { Click(hDlg, IDCANCEL); });
    EXPECT_EQ(IDCANCEL, dlg.DoModal());

    CDialog missing(4711);
    EXPECT_EQ(-1, missing.DoModal());
}

TEST_F(DialogTest, ModelessDialogLivesUntilDestroyed)
{
    ValueDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_PROBA));
    EXPECT_TRUE(dlg.initSawControl);
    EXPECT_EQ(&dlg, CWnd::FromHandlePermanent(dlg.m_hWnd));
    CString caption;
    dlg.GetWindowText(caption);
    EXPECT_EQ(CString(L"Próba"), caption);
    // Focus moves through the dialog manager.
    dlg.GotoDlgCtrl(dlg.GetDlgItem(IDCANCEL));
    EXPECT_EQ(::GetDlgItem(dlg.m_hWnd, IDCANCEL), ::GetFocus());
    dlg.PrevDlgCtrl();
    EXPECT_EQ(::GetDlgItem(dlg.m_hWnd, IDOK), ::GetFocus());
    dlg.NextDlgCtrl();
    EXPECT_EQ(::GetDlgItem(dlg.m_hWnd, IDCANCEL), ::GetFocus());

    dlg.SetDlgItemText(IDC_VALUE, L"9");
    EXPECT_TRUE(dlg.UpdateData(TRUE));
    EXPECT_EQ(9, dlg.m_value);
    dlg.DestroyWindow();
    EXPECT_EQ(nullptr, dlg.m_hWnd);
}

} // namespace
