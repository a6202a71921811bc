// The running program as far as nothing goes: every IFlgInstance member but
// IUnknown's answers E_NOTIMPL. The fakes of the program in the control
// library's tests derive from it and override the members a test needs.
#pragma once

#include "interfaces/IFlgInstance.h"

namespace varnextest {

class InstanceStub : public IFlgInstance {
public:
#define TQX_FAKE_NOTIMPL(name, ...) \
    HRESULT name(__VA_ARGS__) override { return E_NOTIMPL; }
    TQX_FAKE_NOTIMPL(IsServiceBanned, BSTR)
    TQX_FAKE_NOTIMPL(GetConfigNode, BSTR, IDispatch**)
    TQX_FAKE_NOTIMPL(RefreshAllServices, GUID, FlgRefreshType, VARIANT)
    TQX_FAKE_NOTIMPL(GetParam, ULONG, IDispatch**)
    TQX_FAKE_NOTIMPL(GetParamFromDb, ULONG, IDispatch**)
    TQX_FAKE_NOTIMPL(About)
    TQX_FAKE_NOTIMPL(Errors)
    TQX_FAKE_NOTIMPL(Events)
    TQX_FAKE_NOTIMPL(RightCheck, LONG, BSTR*)
    TQX_FAKE_NOTIMPL(RightShowTip, LONG, HWND)
    TQX_FAKE_NOTIMPL(ShowInfoTipOnPoint, BSTR, BSTR, LONG, LONG)
    TQX_FAKE_NOTIMPL(ShowInfoTip, BSTR, BSTR, HWND)
    TQX_FAKE_NOTIMPL(ShowInfoTipEx, BSTR, BSTR, BSTR, HWND)
    TQX_FAKE_NOTIMPL(ShowInfoObject, VARIANT, VARIANT, ULONG)
    TQX_FAKE_NOTIMPL(GetInfoObject, VARIANT, VARIANT, ULONG, VARIANT*)
    TQX_FAKE_NOTIMPL(News, BSTR, BSTR)
    TQX_FAKE_NOTIMPL(MonitorStart)
    TQX_FAKE_NOTIMPL(MonitorStop)
    TQX_FAKE_NOTIMPL(GetProfileVariant, BSTR, BSTR, VARIANT*)
    TQX_FAKE_NOTIMPL(WriteProfileVariant, BSTR, BSTR, VARIANT)
    TQX_FAKE_NOTIMPL(GetWizardCLSID, GUID*)
    TQX_FAKE_NOTIMPL(GetFrame, IFlgFrame**)
    TQX_FAKE_NOTIMPL(GetApplication, IDispatch**)
    TQX_FAKE_NOTIMPL(IsAnyPreviewVisible)
    TQX_FAKE_NOTIMPL(SupportCR, VARIANT_BOOL*)
    TQX_FAKE_NOTIMPL(IsQxNetSupported)
    TQX_FAKE_NOTIMPL(IsAutomated)
    TQX_FAKE_NOTIMPL(IsLoginInfoCompleted, VARIANT_BOOL*)
    TQX_FAKE_NOTIMPL(IsMainWindowVisible, VARIANT_BOOL*)
    TQX_FAKE_NOTIMPL(IsAutoUpdateWaluty)
    TQX_FAKE_NOTIMPL(IsAutoUpdatePodatkowe)
    TQX_FAKE_NOTIMPL(UseServerCursor, VARIANT_BOOL*)
    TQX_FAKE_NOTIMPL(SetLastTriggerError, BSTR)
    TQX_FAKE_NOTIMPL(GetLastTriggerError, BSTR*)
    TQX_FAKE_NOTIMPL(GetParamEx, ULONG, VARIANT, VARIANT, IDispatch**)
    TQX_FAKE_NOTIMPL(GetParamFromDbEx, ULONG, VARIANT, VARIANT, IDispatch**)
#undef TQX_FAKE_NOTIMPL

protected:
    virtual ~InstanceStub() = default;
};

} // namespace varnextest
