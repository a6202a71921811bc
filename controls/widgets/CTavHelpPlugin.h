// CTavHelpPlugin: context help of a window. Initialised with a help file and
// a topic, it hooks the window and answers WM_COMMANDHELP by opening the help
// at the topic: the help folder, the file, "::/", the topic and ".htm".
// This platform has no HTML Help viewer: the request goes to the help
// handler the program installs (SetHelpHandler); without one it is kept as
// the last request and nothing opens.
#pragma once

#include <functional>
#include <string>

#include "controls/VarnexApi.h"
#include "controls/containers/CSubclassWnd.h"

class VARNEX_API CTavHelpPlugin : public CSubclassWnd {
    DECLARE_DYNAMIC(CTavHelpPlugin)
public:
    CTavHelpPlugin();
    void Init(HWND hWnd, const char* pszHelpFile, const char* pszTopic);
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

    // "Pomoc\TavarroQx.chm" unless a default was set.
    static const char* DefaultHelpFile();
    static void SetDefaultHelpFile(const char* pszFile);
    static const char* GetHelpPath();
    static void SetHelpPath(const char* pszPath);
    // Who opens the help: takes the window and the full address.
    using HelpHandler = std::function<void(HWND, const std::string&)>;
    static void SetHelpHandler(HelpHandler handler);
    // The address of the last help request.
    static const std::string& LastRequest();

    const CStringA& GetTopic() const { return m_strTopic; }
    const CStringA& GetFile() const { return m_strFile; }

private:
    CStringA m_strFile;
    CStringA m_strTopic;
};
