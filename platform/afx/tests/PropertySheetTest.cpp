// CPropertySheet and CPropertyPage driven by a pilot: a wizard whose pages
// set the buttons, refuse to go on until their data is valid and finish; and
// a plain sheet whose OK applies the pages and whose Cancel a page may refuse.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/afx/AfxWin.h"
#include "platform/win/Headless.h"
#include "platform/win/Resource.h"
#include "support/ResourceScript.h"

namespace {

constexpr UINT IDD_PAGE_NAME = 3001;
constexpr UINT IDD_PAGE_DONE = 3002;
constexpr int IDC_NAME = 1101;

const char kScript[] = R"(
3001 DIALOGEX 0, 0, 200, 100
STYLE DS_SETFONT | DS_CONTROL | WS_CHILD | WS_CAPTION
CAPTION "Nazwa"
FONT 8, "MS Shell Dlg"
BEGIN
    LTEXT "&Nazwa:", -1, 7, 9, 50, 8
    EDITTEXT 1101, 60, 7, 100, 14, ES_AUTOHSCROLL
END
3002 DIALOGEX 0, 0, 200, 100
STYLE DS_SETFONT | DS_CONTROL | WS_CHILD | WS_CAPTION
CAPTION "Koniec"
FONT 8, "MS Shell Dlg"
BEGIN
    LTEXT "Gotowe.", -1, 7, 9, 150, 8
END
)";

std::vector<std::wstring> g_calls;

class NamePage : public CPropertyPage {
public:
    NamePage() : CPropertyPage(IDD_PAGE_NAME) {}
    CString m_name;
    BOOL OnSetActive() override
    {
        g_calls.push_back(L"name:SetActive");
        if (auto* sheet = static_cast<CPropertySheet*>(GetParent()); sheet && sheet->IsWizard())
            sheet->SetWizardButtons(PSWIZB_NEXT);
        return CPropertyPage::OnSetActive();
    }
    LRESULT OnWizardNext() override
    {
        g_calls.push_back(L"name:WizardNext");
        if (!UpdateData(TRUE) || m_name.IsEmpty())
            return -1;  // stay here
        return 0;
    }
    BOOL OnApply() override
    {
        g_calls.push_back(L"name:Apply");
        return CPropertyPage::OnApply();
    }
    void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, IDC_NAME, m_name); }
};

class DonePage : public CPropertyPage {
public:
    DonePage() : CPropertyPage(IDD_PAGE_DONE) {}
    bool allowCancel = true;
    BOOL OnSetActive() override
    {
        g_calls.push_back(L"done:SetActive");
        if (auto* sheet = static_cast<CPropertySheet*>(GetParent()); sheet && sheet->IsWizard())
            sheet->SetWizardButtons(PSWIZB_BACK | PSWIZB_FINISH);
        return CPropertyPage::OnSetActive();
    }
    BOOL OnWizardFinish() override
    {
        g_calls.push_back(L"done:WizardFinish");
        return TRUE;
    }
    BOOL OnApply() override
    {
        g_calls.push_back(L"done:Apply");
        return CPropertyPage::OnApply();
    }
    BOOL OnQueryCancel() override
    {
        g_calls.push_back(L"done:QueryCancel");
        return allowCancel;
    }
    void OnReset() override { g_calls.push_back(L"done:Reset"); }
};

class PropertySheetTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(afxtest::RegisterScript(kScript));
    }
    void SetUp() override
    {
        g_calls.clear();
        tqx::win::ClearModalPilots();
        sheet.AddPage(&name);
        sheet.AddPage(&done);
    }
    void TearDown() override { tqx::win::ClearModalPilots(); }
    static tqx::PropertySheetState State(HWND h)
    {
        tqx::PropertySheetState s;
        EXPECT_TRUE(tqx::GetPropertySheetState(h, s));
        return s;
    }
    static void Press(HWND h, int button) { ::SendMessageW(h, PSM_PRESSBUTTON, static_cast<WPARAM>(button), 0); }

    CPropertySheet sheet{L"Kreator"};
    NamePage name;
    DonePage done;
};

TEST_F(PropertySheetTest, WizardStaysOnAnInvalidPageThenFinishes)
{
    sheet.SetWizardMode();
    std::vector<tqx::PropertySheetState> seen;
    CPropertyPage* activeAtStart = nullptr;
    tqx::win::PushModalPilot([&](HWND h) {
        activeAtStart = sheet.GetActivePage();
        seen.push_back(State(h));
        Press(h, PSBTN_NEXT);  // the name is empty: the page refuses
        seen.push_back(State(h));
        ::SetDlgItemTextW(name.m_hWnd, IDC_NAME, L"Ala");
        Press(h, PSBTN_NEXT);
        seen.push_back(State(h));
        Press(h, PSBTN_FINISH);
    });
    EXPECT_EQ(ID_WIZFINISH, sheet.DoModal());
    EXPECT_EQ(&name, activeAtStart);
    ASSERT_EQ(3u, seen.size());
    EXPECT_EQ(0, seen[0].currentPage);
    EXPECT_TRUE(seen[0].nextEnabled);
    EXPECT_FALSE(seen[0].backEnabled);
    EXPECT_EQ(0, seen[1].currentPage);
    EXPECT_EQ(1, seen[2].currentPage);
    EXPECT_TRUE(seen[2].backEnabled);
    EXPECT_TRUE(seen[2].finishEnabled);
    EXPECT_EQ(CString(L"Ala"), name.m_name);
    EXPECT_EQ((std::vector<std::wstring>{L"name:SetActive", L"name:WizardNext", L"name:WizardNext", L"done:SetActive",
                                         L"done:WizardFinish"}),
              g_calls);
    EXPECT_EQ(nullptr, sheet.m_hWnd);
}

TEST_F(PropertySheetTest, OkAppliesThePagesAndCancelCanBeRefused)
{
    tqx::win::PushModalPilot([&](HWND h) {
        ::SetDlgItemTextW(name.m_hWnd, IDC_NAME, L"Ola");
        sheet.SetActivePage(1);  // creates the second page
        Press(h, PSBTN_OK);
    });
    EXPECT_EQ(IDOK, sheet.DoModal());
    EXPECT_EQ(CString(L"Ola"), name.m_name);  // leaving the page saved it
    EXPECT_NE(std::find(g_calls.begin(), g_calls.end(), L"name:Apply"), g_calls.end());
    EXPECT_NE(std::find(g_calls.begin(), g_calls.end(), L"done:Apply"), g_calls.end());

    g_calls.clear();
    done.allowCancel = false;
    bool openAfterRefusal = false;
    tqx::win::PushModalPilot([&](HWND h) {
        sheet.SetActivePage(1);
        Press(h, PSBTN_CANCEL);
        openAfterRefusal = ::IsWindow(h);
        done.allowCancel = true;
        Press(h, PSBTN_CANCEL);
    });
    EXPECT_EQ(IDCANCEL, sheet.DoModal());
    EXPECT_TRUE(openAfterRefusal);
    EXPECT_EQ(2, std::count(g_calls.begin(), g_calls.end(), L"done:QueryCancel"));
}

TEST_F(PropertySheetTest, SetModifiedEnablesApply)
{
    bool applyBefore = true, applyAfter = false;
    tqx::win::PushModalPilot([&](HWND h) {
        applyBefore = State(h).applyEnabled;
        name.SetModified(TRUE);
        applyAfter = State(h).applyEnabled;
        Press(h, PSBTN_CANCEL);
    });
    EXPECT_EQ(IDCANCEL, sheet.DoModal());
    EXPECT_FALSE(applyBefore);
    EXPECT_TRUE(applyAfter);
}

TEST(PropertySheetEmptyTest, SheetWithoutPagesIsRefused)
{
    CPropertySheet empty(L"Pusty");
    EXPECT_EQ(-1, empty.DoModal());
}

} // namespace
