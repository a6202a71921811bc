// A small stand-in for the running program in tests of the control library:
// one object that answers IFlgInstance, IFlgDataFactory and IFlgLoginInfo, as
// the shell's application object does. Its data factory hands each thread its
// own work and list connection, made on first request by a function the test
// gives; what the object answers is set through its public members.
#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

#include "interfaces/IFlgDataFactory.h"
#include "interfaces/IFlgInstance.h"
#include "interfaces/IFlgLoginInfo.h"
#include "InstanceStub.h"

namespace varnextest {

// The connection kinds the program's data factory hands out per thread.
constexpr LONG kWorkConnection = 0;
constexpr LONG kListConnection = 3;

class FakeProgram : public InstanceStub, public IFlgDataFactory, public IFlgLoginInfo {
public:
    // A new program with one reference, held by the returned pointer.
    static IFlgInstancePtr Create(FakeProgram** ppProgram = nullptr)
    {
        auto* p = new FakeProgram;
        if (ppProgram)
            *ppProgram = p;
        return IFlgInstancePtr(static_cast<IFlgInstance*>(p), false);
    }

    // ---- what the program answers
    // The answer of QueryInterface for the data factory and for the login
    // information (S_OK gives the interface).
    HRESULT factoryQuery = S_OK;
    HRESULT loginQuery = S_OK;
    // Whether the program answers the ERP marker interface.
    bool erp = false;
    // Makes the connection of a kind for the calling thread; null leaves the
    // out value empty.
    std::function<IDispatchPtr(LONG kind)> makeConnection;
    // The answer of the two connection getters.
    HRESULT getterResult = S_OK;
    // The frame and the answer of GetFrame.
    IFlgFramePtr frame;
    HRESULT frameResult = E_NOTIMPL;
    // Answers GetParam (E_NOTIMPL when empty).
    std::function<HRESULT(ULONG type, IDispatch** ppParam)> getParam;
    // The operator.
    std::wstring operatorName = L"szef";
    HRESULT operatorNameResult = S_OK;
    LONG operatorId = 1;
    HRESULT operatorIdResult = S_OK;

    ULONG References() const { return m_ref; }

    // ---- IUnknown
    HRESULT QueryInterface(REFIID riid, void** ppv) override
    {
        if (!ppv)
            return E_POINTER;
        *ppv = nullptr;
        if (riid == __uuidof(IUnknown) || riid == __uuidof(IFlgInstance)) {
            *ppv = static_cast<IFlgInstance*>(this);
        } else if (riid == __uuidof(IFlgDataFactory)) {
            if (factoryQuery != S_OK)
                return factoryQuery;
            *ppv = static_cast<IFlgDataFactory*>(this);
        } else if (riid == __uuidof(IFlgLoginInfo)) {
            if (loginQuery != S_OK)
                return loginQuery;
            *ppv = static_cast<IFlgLoginInfo*>(this);
        } else if (erp && riid == tqx::GuidFromLiteral("ED22CEFF-C8F2-4714-9AB0-21B8BC1A397A")) {
            *ppv = static_cast<IFlgInstance*>(this);
        } else {
            return E_NOINTERFACE;
        }
        AddRef();
        return S_OK;
    }
    ULONG AddRef() override { return ++m_ref; }
    ULONG Release() override
    {
        ULONG n = --m_ref;
        if (n == 0)
            delete this;
        return n;
    }

    // ---- IFlgDataFactory: the connections of the calling thread
    HRESULT GetConnection(IDispatch** ppConnection) override { return Connection(kWorkConnection, ppConnection); }
    HRESULT GetConnectionSelect(IDispatch** ppConnection) override
    {
        return Connection(kListConnection, ppConnection);
    }
    HRESULT GetConnectionOfKind(LONG nKind, IDispatch** ppConnection) override
    {
        return Connection(nKind, ppConnection);
    }

    // ---- IFlgInstance
    HRESULT GetFrame(IFlgFrame** ppFrame) override
    {
        if (!ppFrame)
            return E_INVALIDARG;
        *ppFrame = nullptr;
        if (SUCCEEDED(frameResult) && frame) {
            *ppFrame = frame;
            frame.AddRef();
        }
        return frameResult;
    }

    HRESULT GetParam(ULONG nType, IDispatch** ppParam) override
    {
        if (!ppParam)
            return E_POINTER;
        *ppParam = nullptr;
        return getParam ? getParam(nType, ppParam) : E_NOTIMPL;
    }

    // ---- IFlgLoginInfo
    HRESULT GetOperator(BSTR* pbstrValue) override
    {
        *pbstrValue = operatorNameResult == S_OK ? SysAllocString(operatorName.c_str()) : nullptr;
        return operatorNameResult;
    }
    HRESULT GetOperatorId(LONG* pnValue) override
    {
        if (SUCCEEDED(operatorIdResult))
            *pnValue = operatorId;
        return operatorIdResult;
    }

#define TQX_FAKE_NOTIMPL(name, ...) \
    HRESULT name(__VA_ARGS__) override { return E_NOTIMPL; }
    // IFlgDataFactory
    TQX_FAKE_NOTIMPL(New, IUnknown*)
    TQX_FAKE_NOTIMPL(Fetch, IUnknown*)
    TQX_FAKE_NOTIMPL(Update, IUnknown*)
    TQX_FAKE_NOTIMPL(UpdateEx, IUnknown*)
    TQX_FAKE_NOTIMPL(Delete, IUnknown*)
    TQX_FAKE_NOTIMPL(Notify, IUnknown*)
    TQX_FAKE_NOTIMPL(FetchDataSet, IUnknown*, LONG)
    TQX_FAKE_NOTIMPL(Connect, IDispatch*)
    TQX_FAKE_NOTIMPL(RegisterConnection, IUnknown*)
    TQX_FAKE_NOTIMPL(GetNewIds, BSTR, LONG, LONG*)
    TQX_FAKE_NOTIMPL(FindCachedItem, VARIANT*, BSTR, BSTR, LONG, IUnknown**)
    TQX_FAKE_NOTIMPL(RunLoginComponent)
    TQX_FAKE_NOTIMPL(Reserved)
    TQX_FAKE_NOTIMPL(ConnectEx, IDispatch*, LONG, LONG)
    // IFlgLoginInfo
    TQX_FAKE_NOTIMPL(PutServer, BSTR)
    TQX_FAKE_NOTIMPL(PutSqlLogin, BSTR)
    TQX_FAKE_NOTIMPL(PutSqlPassword, BSTR)
    TQX_FAKE_NOTIMPL(PutDatabase, BSTR)
    TQX_FAKE_NOTIMPL(PutCompanyName, BSTR)
    TQX_FAKE_NOTIMPL(PutOperator, BSTR)
    TQX_FAKE_NOTIMPL(PutOperatorPassword, BSTR)
    TQX_FAKE_NOTIMPL(PutOperatorId, LONG)
    TQX_FAKE_NOTIMPL(PutExtraText, BSTR)
    TQX_FAKE_NOTIMPL(PutServerOnly, LONG)
    TQX_FAKE_NOTIMPL(PutWindowsAuth, LONG)
    TQX_FAKE_NOTIMPL(PutExtraNumber, LONG)
    TQX_FAKE_NOTIMPL(GetServer, BSTR*)
    TQX_FAKE_NOTIMPL(GetSqlLogin, BSTR*)
    TQX_FAKE_NOTIMPL(GetSqlPassword, BSTR*)
    TQX_FAKE_NOTIMPL(GetDatabase, BSTR*)
    TQX_FAKE_NOTIMPL(GetCompanyName, BSTR*)
    TQX_FAKE_NOTIMPL(GetOperatorPassword, BSTR*)
    TQX_FAKE_NOTIMPL(GetExtraText, BSTR*)
    TQX_FAKE_NOTIMPL(GetServerOnly, LONG*)
    TQX_FAKE_NOTIMPL(GetWindowsAuth, LONG*)
    TQX_FAKE_NOTIMPL(LoadTextTable, IDispatch*)
    TQX_FAKE_NOTIMPL(GetConfigPath, BSTR*)
    TQX_FAKE_NOTIMPL(GetExtraNumber, LONG*)
    TQX_FAKE_NOTIMPL(PutExtraNumber2, LONG)
    TQX_FAKE_NOTIMPL(GetExtraNumber2, LONG*)
    TQX_FAKE_NOTIMPL(PutMcpFlag, LONG)
    TQX_FAKE_NOTIMPL(GetMcpFlag, LONG*)
    TQX_FAKE_NOTIMPL(PutDaoeFlag, LONG)
    TQX_FAKE_NOTIMPL(GetDaoeFlag, LONG*)
    TQX_FAKE_NOTIMPL(GetConnectionTimeout, LONG*)
    TQX_FAKE_NOTIMPL(GetCommandTimeout, LONG*)
    TQX_FAKE_NOTIMPL(PutOperatorWindowsAuth, LONG)
    TQX_FAKE_NOTIMPL(GetOperatorWindowsAuth, LONG*)
    TQX_FAKE_NOTIMPL(PutAppRoleName, BSTR)
    TQX_FAKE_NOTIMPL(GetAppRoleName, BSTR*)
    TQX_FAKE_NOTIMPL(PutAppRolePassword, BSTR)
    TQX_FAKE_NOTIMPL(GetAppRolePassword, BSTR*)
    TQX_FAKE_NOTIMPL(GetTsfFlag, LONG*)
    TQX_FAKE_NOTIMPL(ClearIdList)
    TQX_FAKE_NOTIMPL(AddToIdList, LONG)
    TQX_FAKE_NOTIMPL(IsIdListed, LONG)
    TQX_FAKE_NOTIMPL(GetTrayFlag, LONG*)
    TQX_FAKE_NOTIMPL(GetOperatorAddressId, LONG*)
    TQX_FAKE_NOTIMPL(LoadRights, IDispatch*, IDispatch*)
    TQX_FAKE_NOTIMPL(PutIdCheckMode, LONG)
#undef TQX_FAKE_NOTIMPL

private:
    FakeProgram() = default;
    virtual ~FakeProgram() = default;

    // One connection per thread and kind, made on the first request, as the
    // program's data factory keeps them.
    HRESULT Connection(LONG kind, IDispatch** ppConnection)
    {
        if (!ppConnection)
            return E_INVALIDARG;
        *ppConnection = nullptr;
        if (FAILED(getterResult))
            return getterResult;
        IDispatchPtr spConn;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            auto key = std::make_pair(std::this_thread::get_id(), kind);
            auto it = m_connections.find(key);
            if (it == m_connections.end() && makeConnection)
                it = m_connections.emplace(key, makeConnection(kind)).first;
            if (it != m_connections.end())
                spConn = it->second;
        }
        if (spConn) {
            *ppConnection = spConn;
            spConn.AddRef();
        }
        return getterResult;
    }

    std::atomic<ULONG> m_ref{1};
    std::mutex m_mutex;
    std::map<std::pair<std::thread::id, LONG>, IDispatchPtr> m_connections;
};

} // namespace varnextest
