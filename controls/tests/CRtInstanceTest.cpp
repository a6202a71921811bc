// The process instance registry: the instance, its data factory and the
// calling thread's connections (null, without an error, when no program
// registered itself), the window locks and the modeless edit-window registry
// over real windows, the shared values, and the outside components made on
// first use, with and without a registered class.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "controls/base/CRtInstance.h"
#include "platform/com/ObjBase.h"
#include "platform/win/WinUser.h"
#include "support/FakeFrame.h"
#include "support/FakeProgram.h"
#include "support/TestHelpers.h"

using varnextest::FakeFrame;
using varnextest::FakeProgram;
using varnextest::Raised;

namespace {

class ComEnvironment : public ::testing::Environment {
public:
    void SetUp() override { CoInitializeEx(nullptr, COINIT_MULTITHREADED); }
    void TearDown() override
    {
        CRtInstance::SetInstance(nullptr);
        CoUninitialize();
    }
};
[[maybe_unused]] ::testing::Environment* const g_environment =
    ::testing::AddGlobalTestEnvironment(new ComEnvironment);

IDispatchPtr NewConnectionObject()
{
    _ConnectionPtr conn;
    EXPECT_EQ(S_OK, conn.CreateInstance(__uuidof(Connection)));
    return IDispatchPtr(conn);
}

// Each test registers its own program and leaves the process without one.
class CRtInstance_ : public ::testing::Test {
protected:
    void TearDown() override { CRtInstance::SetInstance(nullptr); }

    IFlgInstancePtr Register()
    {
        IFlgInstancePtr spInstance = FakeProgram::Create(&m_program);
        CRtInstance::SetInstance(spInstance);
        return spInstance;
    }

    FakeProgram* m_program = nullptr;
};

// ---------------------------------------------------------------------------
// Instance and connections

TEST_F(CRtInstance_, WithoutAProgramTheAccessorsGiveNullAndTheCallsThatNeedItRaiseEPointer)
{
    CRtInstance::SetInstance(nullptr);
    EXPECT_EQ(S_OK, Raised([] {
                  EXPECT_FALSE(CRtInstance::GetInstance());
                  EXPECT_FALSE(CRtInstance::GetInstanceNoAssert());
                  EXPECT_FALSE(CRtInstance::GetDataFactory());
                  EXPECT_FALSE(CRtInstance::GetConnection());
                  EXPECT_FALSE(CRtInstance::GetConnectionSelect());
                  EXPECT_FALSE(CRtInstance::IsERP());
                  EXPECT_EQ(10, CRtInstance::LiczbaFlag());
              }));

    const struct {
        const char* name;
        std::function<void()> call;
    } needers[] = {
        {"SetModelessLock", [] { CRtInstance::SetModelessLock(true, nullptr); }},
        {"OnLocalDesktop", [] { CRtInstance::OnLocalDesktop(); }},
        {"RunTransThread", [] { CRtInstance::RunTransThread(); }},
    };
    for (const auto& c : needers) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(E_POINTER, Raised(c.call));
    }
}

TEST_F(CRtInstance_, SetInstanceHoldsOneReferenceAndDropsItWithNull)
{
    IFlgInstancePtr spInstance = Register();
    EXPECT_EQ(2u, m_program->References());
    CRtInstance::SetInstance(spInstance);
    EXPECT_EQ(2u, m_program->References());
    EXPECT_EQ(spInstance, CRtInstance::GetInstance());

    IFlgInstancePtr spOther = FakeProgram::Create();
    CRtInstance::SetInstance(spOther);
    EXPECT_EQ(1u, m_program->References());
    EXPECT_EQ(spOther, CRtInstance::GetInstance());
    CRtInstance::SetInstance(nullptr);
    EXPECT_FALSE(CRtInstance::GetInstance());
}

TEST_F(CRtInstance_, EachThreadGetsItsOwnWorkAndListConnectionFromTheDataFactory)
{
    Register();
    std::map<LONG, int> made;
    m_program->makeConnection = [&made](LONG kind) {
        ++made[kind];
        return NewConnectionObject();
    };

    _ConnectionPtr work = CRtInstance::GetConnection();
    _ConnectionPtr list = CRtInstance::GetConnectionSelect();
    ASSERT_TRUE(work);
    ASSERT_TRUE(list);
    EXPECT_NE(work, list);
    EXPECT_EQ(work, CRtInstance::GetConnection());
    EXPECT_EQ(list, CRtInstance::GetConnectionSelect());

    _ConnectionPtr otherWork, otherList;
    std::thread worker([&] {
        CoInitializeEx(nullptr, COINIT_MULTITHREADED);
        otherWork = CRtInstance::GetConnection();
        otherList = CRtInstance::GetConnectionSelect();
        CoUninitialize();
    });
    worker.join();
    ASSERT_TRUE(otherWork);
    EXPECT_NE(work, otherWork);
    EXPECT_NE(list, otherList);
    EXPECT_EQ(2, made[varnextest::kWorkConnection]);
    EXPECT_EQ(2, made[varnextest::kListConnection]);
}

TEST_F(CRtInstance_, TheDataFactoryQueryRaisesOnlyFailuresOtherThanNoInterface)
{
    Register();
    m_program->makeConnection = [](LONG) { return NewConnectionObject(); };
    const struct {
        HRESULT query;
        bool factory;
        HRESULT raised;
    } cases[] = {
        {S_OK, true, S_OK},
        {E_NOINTERFACE, false, S_OK},
        {E_UNEXPECTED, false, E_UNEXPECTED},
        {E_OUTOFMEMORY, false, E_OUTOFMEMORY},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.query);
        m_program->factoryQuery = c.query;
        EXPECT_EQ(c.raised, Raised([&] { EXPECT_EQ(c.factory, static_cast<bool>(CRtInstance::GetDataFactory())); }));
        EXPECT_EQ(c.raised, Raised([&] { EXPECT_EQ(c.factory, static_cast<bool>(CRtInstance::GetConnection())); }));
        EXPECT_EQ(c.raised,
                  Raised([&] { EXPECT_EQ(c.factory, static_cast<bool>(CRtInstance::GetConnectionSelect())); }));
    }
}

TEST_F(CRtInstance_, AGetterThatGivesNoConnectionGivesNullWithoutAnError)
{
    Register();
    const struct {
        const char* name;
        HRESULT getter;
        std::function<IDispatchPtr(LONG)> make;
    } cases[] = {
        {"failing getter, empty out value", E_FAIL, [](LONG) { return NewConnectionObject(); }},
        {"succeeding getter, empty out value", S_OK, nullptr},
        {"an object that is not a connection", S_OK,
         [](LONG) {
             _RecordsetPtr rs;
             rs.CreateInstance(__uuidof(Recordset));
             return IDispatchPtr(rs);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CRtInstance::SetInstance(nullptr);
        Register();
        m_program->getterResult = c.getter;
        m_program->makeConnection = c.make;
        EXPECT_EQ(S_OK, Raised([] {
                      EXPECT_FALSE(CRtInstance::GetConnection());
                      EXPECT_FALSE(CRtInstance::GetConnectionSelect());
                  }));
    }
}

TEST_F(CRtInstance_, ErpModeFollowsTheProgramsMarkerInterfaceOnEveryCall)
{
    Register();
    EXPECT_FALSE(CRtInstance::IsERP());
    EXPECT_EQ(10, CRtInstance::LiczbaFlag());
    m_program->erp = true;
    EXPECT_TRUE(CRtInstance::IsERP());
    EXPECT_EQ(100, CRtInstance::LiczbaFlag());
}

// ---------------------------------------------------------------------------
// Shared values

TEST_F(CRtInstance_, SharedValuesStartUnsetAndKeepWhatIsStored)
{
    EXPECT_EQ(-2, CRtInstance::GetGridRefreshInfoTime());
    EXPECT_TRUE(CRtInstance::CanShowNotepad());
    EXPECT_EQ(0, CRtInstance::GetWebApiServerTicks());
    EXPECT_EQ(nullptr, CRtInstance::GetGusSessionId());

    CRtInstance::SetGridRefreshInfoTime(30);
    CRtInstance::SetCanShowNotepad(false);
    CRtInstance::SetWebApiServerTicks(INT64_C(0x123456789A));
    wchar_t id[] = L"sesja-1";
    CRtInstance::SetGusSessionId(id);
    id[0] = L'X';  // a copy is kept

    EXPECT_EQ(30, CRtInstance::GetGridRefreshInfoTime());
    EXPECT_FALSE(CRtInstance::CanShowNotepad());
    EXPECT_EQ(INT64_C(0x123456789A), CRtInstance::GetWebApiServerTicks());
    EXPECT_STREQ(L"sesja-1", CRtInstance::GetGusSessionId());

    CRtInstance::SetGridRefreshInfoTime(-2);
    CRtInstance::SetCanShowNotepad(true);
    CRtInstance::SetWebApiServerTicks(0);
    CRtInstance::SetGusSessionId(L"");
    EXPECT_EQ(nullptr, CRtInstance::GetGusSessionId());
}

TEST_F(CRtInstance_, ModelessIdsCountFromZero)
{
    EXPECT_EQ(0, CRtInstance::GetUniqueModelessId());
    EXPECT_EQ(1, CRtInstance::GetUniqueModelessId());
    EXPECT_EQ(2, CRtInstance::GetUniqueModelessId());
}

// ---------------------------------------------------------------------------
// Windows: locks and the modeless registry

// What a test window does when it is asked to cancel.
std::map<HWND, std::function<void(HWND)>> g_onCancel;
std::map<HWND, int> g_cancels;

LRESULT CALLBACK TestWndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_COMMAND && LOWORD(wParam) == IDCANCEL) {
        ++g_cancels[hWnd];
        auto it = g_onCancel.find(hWnd);
        if (it != g_onCancel.end()) {
            auto action = it->second;
            action(hWnd);
        }
        return 0;
    }
    return DefWindowProcW(hWnd, msg, wParam, lParam);
}

const wchar_t* TestClass()
{
    static const bool registered = [] {
        WNDCLASSW wc{};
        wc.lpfnWndProc = TestWndProc;
        wc.lpszClassName = L"VarnexRtInstanceTest";
        return RegisterClassW(&wc) != 0;
    }();
    EXPECT_TRUE(registered);
    return L"VarnexRtInstanceTest";
}

// Keys are unique per test so that entries of earlier tests never match.
class CRtInstanceWindows : public CRtInstance_ {
protected:
    void TearDown() override
    {
        for (HWND h : m_windows)
            if (::IsWindow(h))
                ::DestroyWindow(h);
        g_onCancel.clear();
        g_cancels.clear();
        CRtInstance::SetModalLock(false, nullptr);
        CRtInstance_::TearDown();
    }

    HWND NewWindow()
    {
        HWND h = CreateWindowExW(0, TestClass(), L"okno", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
                                 nullptr, nullptr);
        EXPECT_TRUE(h);
        m_windows.push_back(h);
        return h;
    }
    // A window registered as the modeless editor of (key, 0, 0).
    HWND NewEditor(LONG key, CWnd* pWnd = nullptr)
    {
        HWND h = NewWindow();
        CRtInstance::RegisterModelessEditWindow(h, key, 0, 0, pWnd);
        return h;
    }
    static LONG NewKey()
    {
        static LONG next = 1000;
        return next += 10;
    }

    std::vector<HWND> m_windows;
};

TEST_F(CRtInstanceWindows, TheModalLockDisablesLiveEditorsAndResetsOnceItsWindowIsGone)
{
    const LONG key = NewKey();
    HWND editor = NewEditor(key);
    HWND dialog = NewWindow();

    CRtInstance::SetModalLock(true, dialog);
    EXPECT_TRUE(CRtInstance::IsModalLock());
    EXPECT_EQ(dialog, CRtInstance::GetModalHWND());
    EXPECT_FALSE(::IsWindowEnabled(editor));

    CRtInstance::SetModalLock(false, dialog);
    EXPECT_FALSE(CRtInstance::IsModalLock());
    EXPECT_TRUE(::IsWindowEnabled(editor));

    CRtInstance::SetModalLock(true, dialog);
    ::DestroyWindow(dialog);
    EXPECT_FALSE(CRtInstance::IsModalLock());
    EXPECT_EQ(nullptr, CRtInstance::GetModalHWND());
    CRtInstance::SetModalLock(false, nullptr);
    CRtInstance::UnregisterModelessEditWindow(key, 0, 0);
}

TEST_F(CRtInstanceWindows, TheModelessLockDisablesTheFrameAndEveryOtherEditor)
{
    const LONG key = NewKey();
    HWND holder = NewEditor(key);
    HWND other = NewEditor(key + 1);
    HWND frameWnd = NewWindow();
    Register();
    m_program->frame.Attach(new FakeFrame(frameWnd));
    m_program->frameResult = S_OK;

    CRtInstance::SetModelessLock(true, holder);
    EXPECT_TRUE(CRtInstance::IsModelessLock());
    EXPECT_EQ(holder, CRtInstance::GetModelessHWND());
    EXPECT_FALSE(::IsWindowEnabled(frameWnd));
    EXPECT_FALSE(::IsWindowEnabled(other));
    EXPECT_TRUE(::IsWindowEnabled(holder));

    CRtInstance::SetModelessLock(false, holder);
    EXPECT_TRUE(::IsWindowEnabled(frameWnd));
    EXPECT_TRUE(::IsWindowEnabled(other));

    // A program that answers GetFrame without a frame.
    m_program->frame = nullptr;
    EXPECT_EQ(E_POINTER, Raised([&] { CRtInstance::SetModelessLock(true, holder); }));
    // A program without a frame leaves the windows alone.
    m_program->frameResult = E_NOTIMPL;
    CRtInstance::SetModelessLock(false, nullptr);
    EXPECT_FALSE(CRtInstance::IsModelessLock());
    CRtInstance::UnregisterModelessEditWindow(key, 0, 0);
    CRtInstance::UnregisterModelessEditWindow(key + 1, 0, 0);
}

TEST_F(CRtInstanceWindows, TheRegistryFindsPendingEditsByTheirFirstTwoKeys)
{
    const LONG key = NewKey();
    CWnd* const pWnd = reinterpret_cast<CWnd*>(0x1234);
    HWND h = NewWindow();
    CRtInstance::RegisterModelessEditWindow(h, key, 5, 9, pWnd);
    HWND noKey = NewWindow();
    CRtInstance::RegisterModelessEditWindow(noKey, static_cast<LONG>(0x80000000), 5, 0, nullptr);

    EXPECT_TRUE(CRtInstance::IsPendingModelessEdit(key, 5));
    EXPECT_FALSE(CRtInstance::IsPendingModelessEdit(key, 6));
    EXPECT_FALSE(CRtInstance::IsPendingModelessEdit(static_cast<LONG>(0x80000000), 5));
    EXPECT_EQ(pWnd, CRtInstance::IsModelessEditWindow(h));
    EXPECT_EQ(nullptr, CRtInstance::IsModelessEditWindow(reinterpret_cast<HWND>(0x4321)));

    // The third key must match to unregister.
    CRtInstance::UnregisterModelessEditWindow(key, 5, 8);
    EXPECT_TRUE(CRtInstance::IsPendingModelessEdit(key, 5));
    CRtInstance::UnregisterModelessEditWindow(key, 5, 9);
    EXPECT_FALSE(CRtInstance::IsPendingModelessEdit(key, 5));
    EXPECT_EQ(nullptr, CRtInstance::IsModelessEditWindow(h));
    CRtInstance::UnregisterModelessEditWindow(static_cast<LONG>(0x80000000), 5, 0);
}

TEST_F(CRtInstanceWindows, UnregisteringAlsoSweepsOutDestroyedWindows)
{
    const LONG key = NewKey();
    CWnd* const pWnd = reinterpret_cast<CWnd*>(0x5678);
    HWND gone = NewEditor(key, pWnd);
    HWND alive = NewEditor(key + 1);
    ::DestroyWindow(gone);
    EXPECT_TRUE(CRtInstance::IsPendingModelessEdit(key, 0));

    CRtInstance::UnregisterModelessEditWindow(key + 5, 7, 7);  // matches nothing
    EXPECT_FALSE(CRtInstance::IsPendingModelessEdit(key, 0));
    EXPECT_EQ(nullptr, CRtInstance::IsModelessEditWindow(gone));
    EXPECT_TRUE(CRtInstance::IsPendingModelessEdit(key + 1, 0));
    CRtInstance::UnregisterModelessEditWindow(key + 1, 0, 0);
    EXPECT_FALSE(CRtInstance::IsPendingModelessEdit(key + 1, 0));
    EXPECT_TRUE(::IsWindow(alive));
}

TEST_F(CRtInstanceWindows, ClosingAllModelessWindowsAsksEachOpenOneOnce)
{
    struct Case {
        const char* name;
        bool firstRefuses;
        bool stillOpen;
    };
    for (const Case& c : {Case{"every window closes", false, false}, Case{"one window refuses", true, true}}) {
        SCOPED_TRACE(c.name);
        const LONG key = NewKey();
        HWND first = NewEditor(key);
        HWND closer = NewEditor(key + 1);
        HWND closedByOther = NewEditor(key + 2);
        HWND unregistered = NewEditor(key + 3);
        CRtInstance::UnregisterModelessEditWindow(key + 3, 0, 0);

        if (!c.firstRefuses)
            g_onCancel[first] = [key](HWND h) {
                ::DestroyWindow(h);
                CRtInstance::UnregisterModelessEditWindow(key, 0, 0);
            };
        // Its handler closes a third window as well, which is then never asked.
        g_onCancel[closer] = [closedByOther, key](HWND h) {
            ::DestroyWindow(closedByOther);
            ::DestroyWindow(h);
            CRtInstance::UnregisterModelessEditWindow(key + 1, 0, 0);
        };

        EXPECT_EQ(c.stillOpen, CRtInstance::CloseAllModelessWindows());
        EXPECT_EQ(1, g_cancels[first]);
        EXPECT_EQ(1, g_cancels[closer]);
        EXPECT_EQ(0, g_cancels[closedByOther]);
        EXPECT_EQ(0, g_cancels[unregistered]);
        EXPECT_EQ(c.stillOpen, static_cast<bool>(::IsWindow(first)));

        if (::IsWindow(first))
            ::DestroyWindow(first);
        CRtInstance::UnregisterModelessEditWindow(key, 0, 0);
        EXPECT_FALSE(CRtInstance::CloseAllModelessWindows());
        g_cancels.clear();
        g_onCancel.clear();
    }
}

TEST_F(CRtInstanceWindows, TheDesktopKindIsAskedUntilTheFrameAnswersAndThenKept)
{
    Register();
    HWND frameWnd = NewWindow();
    auto* frame = new FakeFrame(frameWnd);
    m_program->frame.Attach(frame);
    m_program->frameResult = S_OK;

    // Without the terminal-session query nothing is known yet.
    EXPECT_FALSE(CRtInstance::OnLocalDesktop());
    EXPECT_TRUE(CRtInstance::OnRemoteDesktop());

    frame->terminal = true;
    frame->remote = 0;
    EXPECT_TRUE(CRtInstance::OnLocalDesktop());
    frame->remote = 1;
    EXPECT_TRUE(CRtInstance::OnLocalDesktop());
    EXPECT_FALSE(CRtInstance::OnRemoteDesktop());
}

// ---------------------------------------------------------------------------
// Outside components

// One object that stands in for any of the outside components and logs the
// calls made on it.
class FakeComponent : public IKreatorNadzorcyTransakcji, public IZarzadcaBankWS, public ICoCRMDialer,
                      public IEArchiwManager {
public:
    // Kept to the very end of the process: the registry still releases the
    // components it keeps when the library's statics go.
    static std::vector<std::wstring>& log;
    static LONG sessions;

    HRESULT QueryInterface(REFIID riid, void** ppv) override
    {
        *ppv = nullptr;
        if (riid == __uuidof(IUnknown) || riid == __uuidof(IKreatorNadzorcyTransakcji))
            *ppv = static_cast<IKreatorNadzorcyTransakcji*>(this);
        else if (riid == __uuidof(IZarzadcaBankWS))
            *ppv = static_cast<IZarzadcaBankWS*>(this);
        else if (riid == __uuidof(ICoCRMDialer))
            *ppv = static_cast<ICoCRMDialer*>(this);
        else if (riid == __uuidof(IEArchiwManager))
            *ppv = static_cast<IEArchiwManager*>(this);
        else
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    ULONG AddRef() override { return ++m_ref; }
    ULONG Release() override
    {
        ULONG n = --m_ref;
        if (!n) {
            log.push_back(L"released");
            delete this;
        }
        return n;
    }

    HRESULT Uruchom(BSTR bstrOperator) override
    {
        log.push_back(std::wstring(L"Uruchom ") + (bstrOperator ? bstrOperator : L""));
        return S_OK;
    }
    HRESULT Zatrzymaj() override
    {
        log.push_back(L"Zatrzymaj");
        return S_OK;
    }
    HRESULT ZakonczSesje(LONG n) override
    {
        log.push_back(L"ZakonczSesje " + std::to_wstring(n));
        return S_OK;
    }
    HRESULT LiczbaSesji(LONG* p) override
    {
        log.push_back(L"LiczbaSesji");
        *p = sessions;
        return S_OK;
    }
    HRESULT WylogujUzytkownika(LONG id) override
    {
        log.push_back(L"WylogujUzytkownika " + std::to_wstring(id));
        return S_OK;
    }
    HRESULT WylogujWszystkich() override
    {
        log.push_back(L"WylogujWszystkich");
        return S_OK;
    }
    HRESULT Wybierz(BSTR, LONG, LONG, LONG, BSTR) override { return E_NOTIMPL; }
    HRESULT UstawInstancje(IFlgInstance*) override { return E_NOTIMPL; }
    HRESULT WybierzVoip(BSTR, LONG, LONG, BSTR, BSTR) override { return E_NOTIMPL; }
#define TQX_FAKE_NOTIMPL(name) \
    HRESULT name() override { return E_NOTIMPL; }
    TQX_FAKE_NOTIMPL(Operacja2)
    TQX_FAKE_NOTIMPL(Operacja01)
    TQX_FAKE_NOTIMPL(Operacja02)
    TQX_FAKE_NOTIMPL(Operacja03)
    TQX_FAKE_NOTIMPL(Operacja04)
    TQX_FAKE_NOTIMPL(Operacja06)
    TQX_FAKE_NOTIMPL(Operacja07)
    TQX_FAKE_NOTIMPL(Operacja08)
    TQX_FAKE_NOTIMPL(Operacja09)
    TQX_FAKE_NOTIMPL(Operacja10)
    TQX_FAKE_NOTIMPL(Operacja11)
    TQX_FAKE_NOTIMPL(Operacja13)
    TQX_FAKE_NOTIMPL(Operacja14)
    TQX_FAKE_NOTIMPL(Operacja15)
    TQX_FAKE_NOTIMPL(Operacja16)
    TQX_FAKE_NOTIMPL(Operacja17)
    TQX_FAKE_NOTIMPL(Operacja18)
#undef TQX_FAKE_NOTIMPL

private:
    virtual ~FakeComponent() = default;
    ULONG m_ref = 1;
};
std::vector<std::wstring>& FakeComponent::log = *new std::vector<std::wstring>;
LONG FakeComponent::sessions = 0;

// Registers a class factory of FakeComponent under a class id for the life of
// the scope, counting the objects it makes.
class RegisteredComponent : public varnextest::RegisteredClass {
public:
    explicit RegisteredComponent(const CLSID& clsid)
        : RegisteredClass(clsid, [] { return static_cast<IKreatorNadzorcyTransakcji*>(new FakeComponent); })
    {
    }
};

HRESULT UnregisteredClassError(const CLSID& clsid)
{
    IUnknownPtr spUnk;
    return spUnk.CreateInstance(clsid, nullptr, CLSCTX_ALL);
}

TEST_F(CRtInstance_, TheDialerIsMadeOnceAndDroppedWithTheInstance)
{
    Register();
    const HRESULT notRegistered = UnregisteredClassError(__uuidof(CoCRMDialer));
    ASSERT_TRUE(FAILED(notRegistered));
    EXPECT_EQ(notRegistered, Raised([] { CRtInstance::GetDialer(); }));

    RegisteredComponent component(__uuidof(CoCRMDialer));
    ICoCRMDialerPtr first = CRtInstance::GetDialer();
    ASSERT_TRUE(first);
    EXPECT_EQ(first, CRtInstance::GetDialer());
    EXPECT_EQ(1, component.made);

    CRtInstance::SetInstance(nullptr);
    ICoCRMDialerPtr second = CRtInstance::GetDialer();
    EXPECT_EQ(2, component.made);
    EXPECT_NE(first, second);
}

TEST_F(CRtInstance_, TheEArchiveManagerIsNullWhileItCannotBeMadeAndKeptOnceItIs)
{
    EXPECT_EQ(S_OK, Raised([] { EXPECT_FALSE(CRtInstance::GetEArchiwManager()); }));
    RegisteredComponent component(__uuidof(EArchiwManager));
    IEArchiwManagerPtr manager = CRtInstance::GetEArchiwManager();
    ASSERT_TRUE(manager);
    CRtInstance::SetInstance(nullptr);
    EXPECT_EQ(manager, CRtInstance::GetEArchiwManager());
    EXPECT_EQ(1, component.made);
}

TEST_F(CRtInstance_, TheTransactionSupervisorRunsForTheOperatorUntilStopped)
{
    Register();
    FakeComponent::log.clear();
    // Without its class the supervisor is quietly missing.
    EXPECT_EQ(S_OK, Raised([] { CRtInstance::CreateTransThread(); }));
    EXPECT_FALSE(CRtInstance::GetKreatorNadzorcyTransakcji());
    EXPECT_EQ(S_OK, Raised([] { CRtInstance::RunTransThread(); }));

    RegisteredComponent component(__uuidof(KreatorNadzorcyTransakcji));
    CRtInstance::CreateTransThread();
    ASSERT_TRUE(CRtInstance::GetKreatorNadzorcyTransakcji());
    m_program->operatorName = L"kasjer";
    CRtInstance::RunTransThread();
    // A name read with anything but S_OK starts nothing.
    m_program->operatorNameResult = S_FALSE;
    CRtInstance::RunTransThread();
    // Making it again stops the one held first.
    CRtInstance::CreateTransThread();
    CRtInstance::StopTransThread();
    EXPECT_FALSE(CRtInstance::GetKreatorNadzorcyTransakcji());
    EXPECT_EQ((std::vector<std::wstring>{L"Uruchom kasjer", L"Zatrzymaj", L"released", L"Zatrzymaj", L"released"}),
              FakeComponent::log);

    m_program->loginQuery = E_NOINTERFACE;
    EXPECT_EQ(E_POINTER, Raised([] { CRtInstance::RunTransThread(); }));
}

TEST_F(CRtInstance_, LeavingOnlineBankingLogsTheOperatorOutOnlyWhenASessionIsOpen)
{
    Register();
    FakeComponent::log.clear();
    // Without a manager there is nothing to leave.
    EXPECT_EQ(S_OK, Raised([] { CRtInstance::WylogujBankowosc(); }));

    const HRESULT notRegistered = UnregisteredClassError(__uuidof(ZarzadcaBankWS));
    EXPECT_EQ(notRegistered, Raised([] { CRtInstance::GetZarzadcaBankow(); }));
    RegisteredComponent component(__uuidof(ZarzadcaBankWS));
    IZarzadcaBankWSPtr manager = CRtInstance::GetZarzadcaBankow();
    ASSERT_TRUE(manager);
    EXPECT_EQ(manager, CRtInstance::GetZarzadcaBankow());

    m_program->operatorId = 17;
    const struct {
        const char* name;
        LONG sessions;
        HRESULT idResult;
        std::vector<std::wstring> calls;
    } cases[] = {
        {"no session", 0, S_OK, {L"LiczbaSesji"}},
        {"a session of a known operator", 2, S_OK, {L"LiczbaSesji", L"ZakonczSesje 0", L"WylogujUzytkownika 17"}},
        {"a session, operator unknown", 1, E_FAIL, {L"LiczbaSesji", L"ZakonczSesje 0", L"WylogujWszystkich"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeComponent::log.clear();
        FakeComponent::sessions = c.sessions;
        m_program->operatorIdResult = c.idResult;
        CRtInstance::WylogujBankowosc();
        EXPECT_EQ(c.calls, FakeComponent::log);
    }

    FakeComponent::sessions = 1;
    m_program->loginQuery = E_NOINTERFACE;
    EXPECT_EQ(E_POINTER, Raised([] { CRtInstance::WylogujBankowosc(); }));
}

} // namespace
