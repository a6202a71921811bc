#include "controls/widgets/CTavHelpPlugin.h"

#include "platform/afx/CWinApp.h"

IMPLEMENT_DYNAMIC(CTavHelpPlugin, CSubclassWnd)

namespace {

CStringA& DefaultFile()
{
    static CStringA file;
    return file;
}

CStringA& HelpPath()
{
    static CStringA path;
    return path;
}

CTavHelpPlugin::HelpHandler& Handler()
{
    static CTavHelpPlugin::HelpHandler handler;
    return handler;
}

std::string& Last()
{
    static std::string last;
    return last;
}

} // namespace

CTavHelpPlugin::CTavHelpPlugin() : CSubclassWnd(1) {}

void CTavHelpPlugin::Init(HWND hWnd, const char* pszHelpFile, const char* pszTopic)
{
    m_strFile = pszHelpFile ? pszHelpFile : "";
    m_strTopic = pszTopic ? pszTopic : "";
    HookWindow(hWnd);
}

LRESULT CTavHelpPlugin::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg != WM_COMMANDHELP)
        return CSubclassWnd::WindowProc(msg, wParam, lParam);
    const std::string address =
        std::string(GetHelpPath()) + m_strFile.GetString() + "::/" + m_strTopic.GetString() + ".htm";
    Last() = address;
    if (Handler())
        Handler()(m_hWnd, address);
    return 1;
}

const char* CTavHelpPlugin::DefaultHelpFile()
{
    return DefaultFile().IsEmpty() ? "Pomoc\\TavarroQx.chm" : DefaultFile().GetString();
}

void CTavHelpPlugin::SetDefaultHelpFile(const char* pszFile) { DefaultFile() = pszFile ? pszFile : ""; }
const char* CTavHelpPlugin::GetHelpPath() { return HelpPath().GetString(); }
void CTavHelpPlugin::SetHelpPath(const char* pszPath) { HelpPath() = pszPath ? pszPath : ""; }
void CTavHelpPlugin::SetHelpHandler(HelpHandler handler) { Handler() = std::move(handler); }
const std::string& CTavHelpPlugin::LastRequest() { return Last(); }
