// The dialog base with a sample contractor card run modally under a pilot:
// its values go into the controls through the field exchange and come back
// on OK; a wrong NIP, an empty required name and a date out of range each
// put a mark and a balloon on their control and keep the dialog open, and no
// message box is shown; Cancel asks "Dane zostały zmienione..." only when the
// card was changed; read-only mode, the modal lock, the errors window, a
// nested page's errors and modification, and the creation that is refused.
#include <gtest/gtest.h>

#include <algorithm>

#include "controls/base/CRtInstance.h"
#include "controls/dialogs/CFlgDialog.h"
#include "controls/dialogs/CHookSupp.h"
#include "controls/exchange/FieldExchange.h"
#include "controls/exchange/FieldValidation.h"
#include "controls/exchange/IdentifierChecks.h"
#include "controls/exchange/ListExchange.h"
#include "controls/fillers/FinanceLists.h"
#include "controls/widgets/CBalloonHelp.h"
#include "controls/widgets/CInfoBtnImpl.h"
#include "platform/afx/AfxWin.h"
#include "platform/base/CodePage.h"
#include "platform/base/OleDateTime.h"
#include "platform/win/Headless.h"
#include "support/Fixtures.h"

namespace {

using tqx::win::MessageBoxLog;
using tqx::win::PumpMessages;

constexpr UINT IDD_KONTRAHENT = 3000;
constexpr UINT IDD_ALARMY = 3001;
constexpr UINT IDD_STRONA = 3002;
constexpr int IDC_NAZWA = 1001, IDC_NIP = 1002, IDC_DATA = 1003, IDC_ODSETKI = 1004, IDC_LABEL = 1000;
constexpr int IDC_UWAGI = 1201;
const char kWrongNip[] = "Nieprawidłowy numer NIP.";
const char kDateRange[] = "Data musi leżeć w latach 2000-2099.";
const char kNoPage[] = "Brak strony szczegółów.";

// A page of details nested in the card.
class PageDialog : public CFlgDialog {
public:
    PageDialog() : CFlgDialog(IDD_STRONA, nullptr) {}
};

class KontrahentDialog : public CFlgDialog {
public:
    explicit KontrahentDialog(CWnd* pParent = nullptr) : CFlgDialog(IDD_KONTRAHENT, pParent)
    {
        SetDefErrorsArray();
        static CTRL_ID_TO_CMD modified[] = {{IDC_NAZWA, EN_CHANGE}, {IDC_ODSETKI, CBN_SELCHANGE}};
        SetCtrlIdsForModified(modified, 2);
    }

    CStringA nazwa = "Kowalski i S-ka";
    CStringA nip = "526-000-12-46";
    double data = COleDateTime(2024, 3, 15, 0, 0, 0).m_dt;
    LONG odsetki = 2;
    bool withPage = false;
    bool dialogError = false;
    int saves = 0;
    PageDialog page;

    BOOL OnInitDialog() override
    {
        if (withPage && page.Create(m_hWnd))
            page.SetDlgCtrlID(IDD_STRONA);
        return CFlgDialog::OnInitDialog();
    }
    void OnLoadData(CFlgDataExchange& dx) override
    {
        loadedNazwa = nazwa;
        DLX_Text(dx, IDC_NAZWA, nazwa.GetString());
        DLX_Text(dx, IDC_NIP, nip.GetString());
        DLX_Text(dx, IDC_DATA, data);
        CB_FillTypOdsetkow(dx, IDC_ODSETKI, 1);
        DLX_CBIdent(dx, IDC_ODSETKI, odsetki);
    }
    void OnSaveData(CFlgDataExchange& dx) override
    {
        ++saves;
        DV_Required(dx, IDC_NAZWA);
        DSX_Text(dx, IDC_NAZWA, nazwa);
        DSX_Text(dx, IDC_NIP, nip);
        if (!PoprawnyNIP(nip, true))
            dx.AddError(static_cast<UINT>(IDC_NIP), kWrongNip);
        DSX_Text(dx, IDC_DATA, data);
        const COleDateTime date(data);
        if (data != 0 && (date.GetYear() < 2000 || date.GetYear() > 2099))
            dx.AddError(static_cast<UINT>(IDC_DATA), kDateRange);
        DSX_CBIdent(dx, IDC_ODSETKI, odsetki);
        if (withPage) {
            CFlgDataExchange pageDx(dx.GetErrors(), page.m_hWnd, MAKEINTRESOURCEA(IDD_STRONA), true);
            DV_Required(pageDx, IDC_UWAGI);
        }
        if (dialogError)
            dx.AddError(0u, kNoPage);
    }
    // A save that failed may have written some values: Cancel takes them back.
    void UndoData() override { nazwa = loadedNazwa; }

private:
    CStringA loadedNazwa;
};

// The balloons shown now.
std::vector<CBalloonHelp*> Balloons()
{
    std::vector<CBalloonHelp*> found;
    for (HWND h : tqx::win::ThreadTopLevelWindows()) {
        wchar_t cls[64] = {};
        GetClassNameW(h, cls, 64);
        if (std::wstring(cls) == L"BalloonHelpClass" && IsWindowVisible(h))
            if (auto* b = dynamic_cast<CBalloonHelp*>(CWnd::FromHandlePermanent(h)))
                found.push_back(b);
    }
    return found;
}

// The message of a control's information mark ("" when it has none).
std::string MarkOn(HWND dlg, int id)
{
    for (CSubclassWnd* hook = CSubclassWnd::FromHandle(GetDlgItem(dlg, id)); hook; hook = hook->GetNextHook())
        if (auto* mark = dynamic_cast<CInfoBtnImpl*>(hook))
            return mark->IsInfoActive() ? std::string(mark->GetText().GetString()) : std::string();
    return "";
}

int Indicators(HWND dlg)
{
    int n = 0;
    for (HWND h = GetWindow(dlg, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) {
        wchar_t cls[64] = {};
        GetClassNameW(h, cls, 64);
        n += std::wstring(cls) == L"tav_infoframe" ? 1 : 0;
    }
    return n;
}

std::wstring Text(HWND dlg, int id)
{
    wchar_t buffer[256] = {};
    GetDlgItemTextW(dlg, id, buffer, 256);
    return buffer;
}

void Type(HWND dlg, int id, const wchar_t* text) { SetDlgItemTextW(dlg, id, text); }
void Click(HWND dlg, int id) { SendMessageW(GetDlgItem(dlg, id), BM_CLICK, 0, 0); }

class CFlgDialogTest : public varnextest::LibraryHooksTest {
protected:
    void SetUp() override
    {
        tqx::win::ClearModalPilots();
        tqx::win::ClearMessageBoxLog();
        tqx::win::SetMessageBoxResponder([this](const tqx::win::MessageBoxRequest&) { return answer; });
    }
    void TearDown() override
    {
        tqx::win::SetMessageBoxResponder({});
        tqx::win::ClearModalPilots();
        for (CBalloonHelp* b : Balloons())
            b->DestroyWindow();
        PumpMessages();
    }
    static void Pilot(std::function<void(HWND)> pilot, const wchar_t* caption = L"Kontrahent")
    {
        tqx::win::PushModalPilot(std::move(pilot), tqx::win::MatchCaption(caption));
    }
    int answer = IDNO;
};

TEST_F(CFlgDialogTest, LoadsValidatesOnTheControlsAndSavesBack)
{
    KontrahentDialog dlg;
    Pilot([&](HWND h) {
        // Loaded through the field exchange.
        EXPECT_EQ(L"Kowalski i S-ka", Text(h, IDC_NAZWA));
        EXPECT_EQ(L"526-000-12-46", Text(h, IDC_NIP));
        EXPECT_EQ(L"własne", Text(h, IDC_ODSETKI));
        EXPECT_FALSE(dlg.Modified());

        // Three bad values: each shows on its control, the dialog stays.
        Type(h, IDC_NAZWA, L"   ");
        Type(h, IDC_NIP, L"526-000-12-47");
        Type(h, IDC_DATA, L"01.02.1999");
        Click(h, IDOK);
        PumpMessages();
        EXPECT_TRUE(IsWindow(h) && IsWindowVisible(h));
        EXPECT_EQ(1, dlg.saves);
        EXPECT_EQ(3, dlg.GetErrorsArray()->GetSize());
        EXPECT_EQ("Proszę wprowadzić wartość.", MarkOn(h, IDC_NAZWA));
        EXPECT_EQ(kWrongNip, MarkOn(h, IDC_NIP));
        EXPECT_EQ(kDateRange, MarkOn(h, IDC_DATA));
        EXPECT_EQ("", MarkOn(h, IDC_ODSETKI));
        EXPECT_EQ(3, Indicators(h));
        // The first control in error has the focus and its balloon.
        EXPECT_EQ(GetDlgItem(h, IDC_NAZWA), GetFocus());
        auto balloons = Balloons();
        ASSERT_EQ(1u, balloons.size());
        EXPECT_STREQ("Proszę wprowadzić wartość.", balloons[0]->GetContent().GetString());
        EXPECT_TRUE(MessageBoxLog().empty());

        // Corrected: the marks go and the dialog ends with OK.
        Type(h, IDC_NAZWA, L"Nowak sp. z o.o.");
        Type(h, IDC_NIP, L"526-000-12-46");
        Type(h, IDC_DATA, L"01.02.2025");
        SendMessageW(GetDlgItem(h, IDC_ODSETKI), CB_SETCURSEL, 2, 0);
        Click(h, IDOK);
    });
    EXPECT_EQ(IDOK, dlg.DoModal());
    EXPECT_EQ(0u, tqx::win::PendingModalPilots());
    EXPECT_STREQ("Nowak sp. z o.o.", dlg.nazwa.GetString());
    EXPECT_EQ(COleDateTime(2025, 2, 1, 0, 0, 0).m_dt, dlg.data);
    EXPECT_EQ(3, dlg.odsetki);
    EXPECT_TRUE(MessageBoxLog().empty());
}

TEST_F(CFlgDialogTest, CancelAsksOnlyWhenChangedAndYesSavesLikeOk)
{
    KontrahentDialog untouched;
    Pilot([](HWND h) { Click(h, IDCANCEL); });
    EXPECT_EQ(IDCANCEL, untouched.DoModal());
    EXPECT_TRUE(MessageBoxLog().empty());

    KontrahentDialog changed;
    Pilot([&](HWND h) {
        Type(h, IDC_NAZWA, L"Zmieniona");
        EXPECT_TRUE(changed.Modified());
        answer = IDCANCEL; // keeps the dialog
        Click(h, IDCANCEL);
        ASSERT_EQ(1u, MessageBoxLog().size());
        EXPECT_EQ(L"Dane zostały zmienione. Czy zapisać wykonane zmiany?", MessageBoxLog()[0].text);
        EXPECT_EQ((std::vector<int>{IDYES, IDNO, IDCANCEL}), MessageBoxLog()[0].buttons);
        EXPECT_TRUE(IsWindow(h));
        // Yes with a wrong NIP: saving fails and the dialog stays.
        Type(h, IDC_NIP, L"123");
        answer = IDYES;
        Click(h, IDCANCEL);
        EXPECT_TRUE(IsWindow(h) && IsWindowVisible(h));
        EXPECT_EQ(kWrongNip, MarkOn(h, IDC_NIP));
        // No: closes without saving.
        answer = IDNO;
        Click(h, IDCANCEL);
    });
    EXPECT_EQ(IDCANCEL, changed.DoModal());
    EXPECT_STREQ("Kowalski i S-ka", changed.nazwa.GetString());

    KontrahentDialog yes;
    Pilot([&](HWND h) {
        Type(h, IDC_NAZWA, L"Przez Tak");
        answer = IDYES;
        Click(h, IDCANCEL);
    });
    EXPECT_EQ(IDOK, yes.DoModal());
    EXPECT_STREQ("Przez Tak", yes.nazwa.GetString());
}

TEST_F(CFlgDialogTest, ReadOnlyClosesWithoutAQuestion)
{
    KontrahentDialog dlg;
    dlg.SetReadOnly(TRUE);
    Pilot([&](HWND h) {
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(h, IDOK)));
        EXPECT_EQ(L"Zamknij", Text(h, IDCANCEL));
        HWND name = GetDlgItem(h, IDC_NAZWA);
        EXPECT_TRUE(IsWindowEnabled(name));
        EXPECT_NE(0, GetWindowLongW(name, GWL_STYLE) & ES_READONLY);
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(h, IDC_LABEL)));
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(h, IDC_ODSETKI)));
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(h, IDCANCEL)));
        dlg.SetModified(TRUE);
        Click(h, IDCANCEL);
    });
    EXPECT_EQ(IDCANCEL, dlg.DoModal());
    EXPECT_TRUE(MessageBoxLog().empty());
}

TEST_F(CFlgDialogTest, TheFirstModalDialogHoldsTheLockAndAlarmsLeaveTheCurrentModal)
{
    KontrahentDialog first;
    CFlgDialog alarms(IDD_ALARMY, nullptr);
    Pilot([&](HWND h) {
        EXPECT_TRUE(CRtInstance::IsModalLock());
        EXPECT_EQ(h, CRtInstance::GetModalHWND());
        EXPECT_EQ(h, CFlgDialog::m_hwndCurrentModal);
        Pilot(
            [&](HWND inner) {
                EXPECT_EQ(h, CRtInstance::GetModalHWND()); // still the first's
                EXPECT_EQ(h, CFlgDialog::m_hwndCurrentModal);
                EXPECT_FALSE(IsWindowEnabled(h));
                Click(inner, IDCANCEL);
            },
            L"Alarmy");
        alarms.m_pParentWnd = CWnd::FromHandle(h);
        EXPECT_EQ(IDCANCEL, alarms.DoModal());
        EXPECT_EQ(h, CRtInstance::GetModalHWND());
        Click(h, IDCANCEL);
    });
    EXPECT_EQ(IDCANCEL, first.DoModal());
    EXPECT_FALSE(CRtInstance::IsModalLock());
}

TEST_F(CFlgDialogTest, TheErrorsWindowListsTheErrorsAndDocksBelow)
{
    KontrahentDialog dlg;
    Pilot([&](HWND h) {
        Type(h, IDC_NIP, L"1");
        Click(h, IDOK);
        tqx::win::SimulateKey(h, 'R', TQX_MOD_CONTROL | TQX_MOD_SHIFT);
        PumpMessages();
        CErrorsWnd& errors = dlg.GetErrorsWnd();
        ASSERT_TRUE(errors.GetSafeHwnd() && errors.IsWindowVisible());
        ASSERT_EQ(1, errors.GetListBox().GetCount());
        CString line;
        errors.GetListBox().GetText(0, line);
        EXPECT_EQ(tqx::Utf8ToWide(kWrongNip), std::wstring(line.GetString()));
        RECT d{}, e{};
        GetWindowRect(h, &d);
        errors.GetWindowRect(&e);
        EXPECT_EQ(d.bottom, e.top);
        EXPECT_EQ(CFlgDialog::dockBottom, dlg.GetErrorsDock());

        // It follows the dialog.
        SetWindowPos(h, nullptr, d.left + 30, d.top + 20, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        errors.GetWindowRect(&e);
        EXPECT_EQ(d.bottom + 20, e.top);
        EXPECT_EQ(d.left + 30, e.left);

        // Double-clicking the error goes to its control.
        SetFocus(GetDlgItem(h, IDC_NAZWA));
        SendMessageW(h, VNX_WM_ERRORSWND_DBLCLK, 0, 0);
        EXPECT_EQ(GetDlgItem(h, IDC_NIP), GetFocus());

        tqx::win::SimulateKey(h, 'R', TQX_MOD_CONTROL | TQX_MOD_SHIFT);
        PumpMessages();
        EXPECT_FALSE(errors.GetSafeHwnd() && IsWindow(errors.GetSafeHwnd()));
        Type(h, IDC_NIP, L"526-000-12-46");
        Click(h, IDOK);
    });
    EXPECT_EQ(IDOK, dlg.DoModal());
}

TEST_F(CFlgDialogTest, ErrorsOfANestedPageAndOfTheDialogItself)
{
    KontrahentDialog dlg;
    dlg.withPage = true;
    dlg.dialogError = true;
    Pilot([&](HWND h) {
        HWND page = dlg.page.GetSafeHwnd();
        ASSERT_NE(nullptr, page);
        // A change on the page marks the card modified.
        EXPECT_FALSE(dlg.Modified());
        dlg.page.SetModified(TRUE);
        EXPECT_TRUE(dlg.Modified());

        Click(h, IDOK);
        EXPECT_TRUE(IsWindow(h));
        EXPECT_EQ("Proszę wprowadzić wartość.", MarkOn(page, IDC_UWAGI));
        EXPECT_EQ(GetDlgItem(page, IDC_UWAGI), GetFocus());
        bool overDialog = false;
        for (CBalloonHelp* b : Balloons())
            overDialog = overDialog || std::string(b->GetContent().GetString()) == kNoPage;
        EXPECT_TRUE(overDialog);
        EXPECT_TRUE(MessageBoxLog().empty());
        dlg.EndDialog(IDABORT);
    });
    EXPECT_EQ(IDABORT, dlg.DoModal());
}

TEST_F(CFlgDialogTest, ChangesWhileLoadingDoNotCountAndAMissingTemplateIsRefused)
{
    KontrahentDialog dlg;
    Pilot([&](HWND h) {
        EXPECT_FALSE(dlg.Modified()); // the load typed into the name
        SendMessageW(GetDlgItem(h, IDC_ODSETKI), CB_SETCURSEL, 0, 0);
        SendMessageW(h, WM_COMMAND, MAKEWPARAM(IDC_ODSETKI, CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(GetDlgItem(h, IDC_ODSETKI)));
        EXPECT_TRUE(dlg.Modified());
        dlg.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(IDCANCEL, dlg.DoModal());

    CFlgDialog missing(4999, nullptr);
    EXPECT_EQ(-1, missing.DoModal());
    EXPECT_FALSE(CRtInstance::IsModalLock());
}

} // namespace
