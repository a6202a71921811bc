// The process instance registry (see CRtInstance.h).
#include "controls/base/CRtInstance.h"

#include "controls/base/RunningObject.h"
#include "interfaces/IFlgLoginInfo.h"
#include "platform/afx/CWnd.h"
#include "platform/com/ObjBase.h"
#include "platform/win/WinUser.h"

namespace {

// The hosting program's terminal-session query, asked of the main frame. Only
// its fourth method is used: whether the session runs on a remote desktop.
struct ITerminalSessionQuery : IUnknown {
    virtual HRESULT Method1() = 0;
    virtual HRESULT Method2() = 0;
    virtual HRESULT Method3() = 0;
    virtual HRESULT IsRemoteSession(LONG* pbRemote) = 0;
};
TQX_INTERFACE_IID(ITerminalSessionQuery, "AD653FDB-628B-4E1B-A3D7-D7EDB3A4533E")

// The program answers one of these when it runs in ERP mode.
constexpr GUID kErpHost = tqx::GuidFromLiteral("ED22CEFF-C8F2-4714-9AB0-21B8BC1A397A");
constexpr GUID kErpApplication = tqx::GuidFromLiteral("761C717A-5104-4A80-9937-FA9673FA234C");

// Posted to the program's main window after the operator left online banking.
constexpr UINT kMsgBankingLoggedOut = WM_APP + 105;

// QueryInterface where a missing interface is not an error: E_NOINTERFACE
// leaves *ppv null, any other failure is raised.
template <class Q>
void QueryOptional(IUnknown* pUnk, Q** ppv)
{
    *ppv = nullptr;
    if (!pUnk)
        return;
    HRESULT hr = pUnk->QueryInterface(__uuidof(Q), reinterpret_cast<void**>(ppv));
    if (FAILED(hr)) {
        *ppv = nullptr;
        if (hr != E_NOINTERFACE)
            _com_issue_error(hr);
    }
}

// Creates an outside class as IUnknown, runs it and asks it for Q. The
// failing HRESULT is returned; E_NOINTERFACE counts as success with a null
// result.
template <class Q>
HRESULT CreateOutside(const CLSID& clsid, _com_ptr_t<_com_IIID<Q, &__uuidof(Q)>>& result)
{
    Q* p = nullptr;
    HRESULT hr = varnex::CreateRunningObject(clsid, __uuidof(Q), reinterpret_cast<void**>(&p));
    if (FAILED(hr))
        return hr == E_NOINTERFACE ? S_OK : hr;
    result.Attach(p);
    return S_OK;
}

bool IsLiveWindow(HWND hWnd)
{
    return hWnd && ::IsWindow(hWnd);
}

// The connection of the calling thread from one of the two getters of the
// program's data factory.
_ConnectionPtr ConnectionFrom(HRESULT (IFlgDataFactory::*getter)(IDispatch**))
{
    IFlgDataFactoryPtr spFactory = CRtInstance::GetDataFactory();
    if (!spFactory)
        return nullptr;
    IDispatchPtr spDisp;
    // The getter's answer is not examined: an empty out value is enough.
    (spFactory.GetInterfacePtr()->*getter)(&spDisp);
    _Connection* pConn = nullptr;
    QueryOptional(spDisp, &pConn);
    return _ConnectionPtr(pConn, false);
}

IFlgLoginInfoPtr LoginInfo(const IFlgInstancePtr& spInstance)
{
    IFlgLoginInfo* pInfo = nullptr;
    QueryOptional(spInstance, &pInfo);
    if (!pInfo)
        _com_issue_error(E_POINTER);
    return IFlgLoginInfoPtr(pInfo, false);
}

} // namespace

IFlgInstancePtr CRtInstance::m_spInstance;
CCriticalSection CRtInstance::m_CriticalSection;
bool CRtInstance::m_bCanShowNotepad = true;
bool CRtInstance::m_bModalLock = false;
HWND CRtInstance::m_hwndModalHWND = nullptr;
bool CRtInstance::m_bModelessLock = false;
HWND CRtInstance::m_hwndModelessHWND = nullptr;
std::list<CModelessEditDlgInfo> CRtInstance::m_listModelessEditDlgInfo;
std::map<HWND, CWnd*> CRtInstance::m_mapQuickHWND2WndAccess;
int CRtInstance::m_nRefreshInfoTime = -2;
int64_t CRtInstance::m_llWebApiServerTicks = 0;
_bstr_t CRtInstance::m_bstrGusSessionId;
CRtInstance::RemoteSession CRtInstance::m_remote = CRtInstance::remoteUnknown;
ICoCRMDialerPtr CRtInstance::m_spDialer;
IEArchiwManagerPtr CRtInstance::m_spEArchiwMan;
IKreatorNadzorcyTransakcjiPtr CRtInstance::m_spKreatorNadzorcyTransakcji;
IZarzadcaBankWSPtr CRtInstance::m_spZarzadcaBankow;
LONG CRtInstance::m_nModelessId = 0;

// ---- instance and connections

void CRtInstance::SetInstance(IFlgInstancePtr spInstance)
{
    if (m_spInstance != spInstance)
        m_spInstance = spInstance;
    // The dialer was handed the old instance; a new one is made for the next.
    if (!spInstance)
        m_spDialer = nullptr;
}

IFlgInstancePtr CRtInstance::GetInstance()
{
    return m_spInstance;
}

IFlgInstancePtr CRtInstance::GetInstanceNoAssert()
{
    return m_spInstance;
}

IFlgDataFactoryPtr CRtInstance::GetDataFactory()
{
    IFlgInstancePtr spInstance = m_spInstance;
    IFlgDataFactory* pFactory = nullptr;
    QueryOptional(spInstance, &pFactory);
    return IFlgDataFactoryPtr(pFactory, false);
}

_ConnectionPtr CRtInstance::GetConnection()
{
    return ConnectionFrom(&IFlgDataFactory::GetConnection);
}

_ConnectionPtr CRtInstance::GetConnectionSelect()
{
    return ConnectionFrom(&IFlgDataFactory::GetConnectionSelect);
}

// ---- modal and modeless locks

void CRtInstance::SetModalLock(bool bLock, HWND hWnd)
{
    m_bModalLock = bLock;
    m_hwndModalHWND = hWnd;
    for (CModelessEditDlgInfo& info : m_listModelessEditDlgInfo)
        if (!info.bRemoved && IsLiveWindow(info.hWnd))
            ::EnableWindow(info.hWnd, !bLock);
}

bool CRtInstance::IsModalLock()
{
    if (!::IsWindow(m_hwndModalHWND)) {
        m_bModalLock = false;
        m_hwndModalHWND = nullptr;
        return false;
    }
    return m_bModalLock;
}

HWND CRtInstance::GetModalHWND()
{
    return m_hwndModalHWND;
}

void CRtInstance::SetModelessLock(bool bLock, HWND hWnd)
{
    m_bModelessLock = bLock;
    m_hwndModelessHWND = hWnd;
    if (!m_spInstance)
        _com_issue_error(E_POINTER);
    IFlgFramePtr spFrame;
    if (FAILED(m_spInstance->GetFrame(&spFrame)))
        return;
    if (!spFrame)
        _com_issue_error(E_POINTER);
    HWND hFrame = nullptr;
    if (FAILED(spFrame->GetWindow(&hFrame)))
        return;
    ::EnableWindow(hFrame, !bLock);
    for (CModelessEditDlgInfo& info : m_listModelessEditDlgInfo)
        if (!info.bRemoved && info.hWnd != hWnd && IsLiveWindow(info.hWnd))
            ::EnableWindow(info.hWnd, !bLock);
}

bool CRtInstance::IsModelessLock()
{
    if (!::IsWindow(m_hwndModelessHWND)) {
        m_bModelessLock = false;
        m_hwndModelessHWND = nullptr;
        return false;
    }
    return m_bModelessLock;
}

HWND CRtInstance::GetModelessHWND()
{
    return m_hwndModelessHWND;
}

// ---- modeless edit windows

void CRtInstance::RegisterModelessEditWindow(HWND hWnd, LONG lKey1, LONG lKey2, LONG lKey3, CWnd* pWnd)
{
    m_listModelessEditDlgInfo.push_back({hWnd, lKey1, lKey2, lKey3, 0, 0});
    m_mapQuickHWND2WndAccess[hWnd] = pWnd;
}

void CRtInstance::UnregisterModelessEditWindow(LONG lKey1, LONG lKey2, LONG lKey3)
{
    for (CModelessEditDlgInfo& info : m_listModelessEditDlgInfo) {
        if (!info.bRemoved && info.lKey1 == lKey1 && info.lKey2 == lKey2 && info.lKey3 == lKey3) {
            info.bRemoved = 1;
            m_mapQuickHWND2WndAccess.erase(info.hWnd);
            break;
        }
    }
    // Windows destroyed without unregistering go too.
    for (CModelessEditDlgInfo& info : m_listModelessEditDlgInfo) {
        if (!info.bRemoved && !::IsWindow(info.hWnd)) {
            info.bRemoved = 1;
            m_mapQuickHWND2WndAccess.erase(info.hWnd);
        }
    }
}

bool CRtInstance::IsPendingModelessEdit(LONG lKey1, LONG lKey2)
{
    if (lKey1 == static_cast<LONG>(0x80000000))
        return false;
    for (const CModelessEditDlgInfo& info : m_listModelessEditDlgInfo)
        if (!info.bRemoved && info.lKey1 == lKey1 && info.lKey2 == lKey2)
            return true;
    return false;
}

CWnd* CRtInstance::IsModelessEditWindow(HWND hWnd)
{
    auto it = m_mapQuickHWND2WndAccess.find(hWnd);
    return it == m_mapQuickHWND2WndAccess.end() ? nullptr : it->second;
}

bool CRtInstance::CloseAllModelessWindows()
{
    for (CModelessEditDlgInfo& info : m_listModelessEditDlgInfo)
        info.bCloseSent = 0;
    // The handlers may register or unregister windows, so every walk starts
    // again from the head; entries are only ever appended, never erased.
    for (;;) {
        auto it = m_listModelessEditDlgInfo.begin();
        for (; it != m_listModelessEditDlgInfo.end(); ++it)
            if (!it->bRemoved && !it->bCloseSent && IsLiveWindow(it->hWnd))
                break;
        if (it == m_listModelessEditDlgInfo.end())
            break;
        it->bCloseSent = 1;
        ::SendMessageW(it->hWnd, WM_COMMAND, IDCANCEL, 0);
    }
    bool bOpen = false;
    for (CModelessEditDlgInfo& info : m_listModelessEditDlgInfo) {
        info.bCloseSent = 0;
        if (!info.bRemoved && IsLiveWindow(info.hWnd))
            bOpen = true;
    }
    return bOpen;
}

LONG CRtInstance::GetUniqueModelessId()
{
    return m_nModelessId++;
}

// ---- shared values

int CRtInstance::GetGridRefreshInfoTime()
{
    return m_nRefreshInfoTime;
}

void CRtInstance::SetGridRefreshInfoTime(int nTime)
{
    m_nRefreshInfoTime = nTime;
}

bool CRtInstance::CanShowNotepad()
{
    CSingleLock lock(&m_CriticalSection, TRUE);
    return m_bCanShowNotepad;
}

void CRtInstance::SetCanShowNotepad(bool bCan)
{
    CSingleLock lock(&m_CriticalSection, TRUE);
    m_bCanShowNotepad = bCan;
}

int64_t CRtInstance::GetWebApiServerTicks()
{
    return m_llWebApiServerTicks;
}

void CRtInstance::SetWebApiServerTicks(int64_t llTicks)
{
    m_llWebApiServerTicks = llTicks;
}

const wchar_t* CRtInstance::GetGusSessionId()
{
    return m_bstrGusSessionId.length() ? static_cast<const wchar_t*>(m_bstrGusSessionId) : nullptr;
}

void CRtInstance::SetGusSessionId(const wchar_t* pszId)
{
    m_bstrGusSessionId = pszId;
}

// ---- modes and sessions

bool CRtInstance::IsERP()
{
    IFlgInstancePtr spInstance = m_spInstance;
    if (!spInstance)
        return false;
    for (const GUID& iid : {kErpHost, kErpApplication}) {
        IUnknown* p = nullptr;
        if (SUCCEEDED(spInstance->QueryInterface(iid, reinterpret_cast<void**>(&p))) && p) {
            p->Release();
            return true;
        }
    }
    return false;
}

int CRtInstance::LiczbaFlag()
{
    return IsERP() ? 100 : 10;
}

bool CRtInstance::OnLocalDesktop()
{
    if (m_remote == remoteUnknown)
        CheckIfTerminal();
    return m_remote == remoteNo;
}

bool CRtInstance::OnRemoteDesktop()
{
    return !OnLocalDesktop();
}

void CRtInstance::CheckIfTerminal()
{
    if (!m_spInstance)
        _com_issue_error(E_POINTER);
    IFlgFramePtr spFrame;
    if (FAILED(m_spInstance->GetFrame(&spFrame)) || !spFrame)
        return;
    ITerminalSessionQuery* pQuery = nullptr;
    QueryOptional(spFrame, &pQuery);
    if (!pQuery)
        return;
    LONG bRemote = 0;
    HRESULT hr = pQuery->IsRemoteSession(&bRemote);
    pQuery->Release();
    if (SUCCEEDED(hr))
        m_remote = bRemote ? remoteYes : remoteNo;
}

// ---- outside components

void CRtInstance::CreateTransThread()
{
    StopTransThread();
    IKreatorNadzorcyTransakcjiPtr spKreator;
    if (SUCCEEDED(CreateOutside(__uuidof(KreatorNadzorcyTransakcji), spKreator)))
        m_spKreatorNadzorcyTransakcji = spKreator;
}

void CRtInstance::RunTransThread()
{
    IFlgLoginInfoPtr spInfo = LoginInfo(m_spInstance);
    BSTR bstrOperator = nullptr;
    HRESULT hr = spInfo->GetOperator(&bstrOperator);
    _bstr_t name(bstrOperator, false);
    if (hr == S_OK && m_spKreatorNadzorcyTransakcji)
        m_spKreatorNadzorcyTransakcji->Uruchom(name);
}

void CRtInstance::StopTransThread()
{
    if (m_spKreatorNadzorcyTransakcji) {
        m_spKreatorNadzorcyTransakcji->Zatrzymaj();
        m_spKreatorNadzorcyTransakcji = nullptr;
    }
}

IKreatorNadzorcyTransakcjiPtr CRtInstance::GetKreatorNadzorcyTransakcji()
{
    return m_spKreatorNadzorcyTransakcji;
}

IZarzadcaBankWSPtr CRtInstance::GetZarzadcaBankow()
{
    if (!m_spZarzadcaBankow) {
        HRESULT hr = CreateOutside(__uuidof(ZarzadcaBankWS), m_spZarzadcaBankow);
        if (FAILED(hr))
            _com_issue_error(hr);
    }
    return m_spZarzadcaBankow;
}

ICoCRMDialerPtr CRtInstance::GetDialer()
{
    if (!m_spDialer) {
        HRESULT hr = CreateOutside(__uuidof(CoCRMDialer), m_spDialer);
        if (FAILED(hr))
            _com_issue_error(hr);
    }
    return m_spDialer;
}

IEArchiwManagerPtr CRtInstance::GetEArchiwManager()
{
    if (!m_spEArchiwMan) {
        IEArchiwManagerPtr spMan;
        if (SUCCEEDED(CreateOutside(__uuidof(EArchiwManager), spMan)))
            m_spEArchiwMan = spMan;
    }
    return m_spEArchiwMan;
}

void CRtInstance::WylogujBankowosc()
{
    if (!m_spZarzadcaBankow)
        return;
    LONG nSesje = 0;
    if (FAILED(m_spZarzadcaBankow->LiczbaSesji(&nSesje)) || nSesje < 1)
        return;
    m_spZarzadcaBankow->ZakonczSesje(0);
    IFlgLoginInfoPtr spInfo = LoginInfo(m_spInstance);
    LONG nOperator = 0;
    if (SUCCEEDED(spInfo->GetOperatorId(&nOperator)))
        m_spZarzadcaBankow->WylogujUzytkownika(nOperator);
    else
        m_spZarzadcaBankow->WylogujWszystkich();
    if (CWnd* pMain = AfxGetMainWnd())
        if (HWND hMain = pMain->GetSafeHwnd())
            ::SendMessageW(hMain, kMsgBankingLoggedOut, 0, 0);
}
