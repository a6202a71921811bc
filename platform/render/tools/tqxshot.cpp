// tqxshot: pictures of the system's windows without a display.
//
//   tqxshot dialogs SCRIPT.rc [ID|NAME ...] -o DIR
//       every dialog of a resource script (or the ones named), shown with
//       their controls in their initial state, written to DIR/<id>.png
//   tqxshot module LIBRARY ID|NAME ... -o DIR
//       dialogs of a deliverable's library, whose resources register when it
//       is loaded
//   tqxshot run [-t SECONDS] -o DIR -- PROGRAM [ARGS...]
//       runs PROGRAM headless with TQX_SCREENSHOT_DIR=DIR: each of its
//       top-level windows is written whenever its painting changed; the
//       program is stopped after SECONDS (10 by default)
//
// Exit status 0 when every picture asked for was written, 1 otherwise, 2 for
// a wrong command line.
#include <dlfcn.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/CodePage.h"
#include "platform/render/Render.h"
#include "platform/win/Headless.h"
#include "platform/win/Resource.h"
#include "platform/win/ResourceScript.h"
#include "platform/win/Windows.h"

namespace {

int Usage()
{
    std::fprintf(stderr,
                 "usage: tqxshot dialogs SCRIPT.rc [ID|NAME ...] -o DIR\n"
                 "       tqxshot module LIBRARY ID|NAME ... -o DIR\n"
                 "       tqxshot run [-t SECONDS] -o DIR -- PROGRAM [ARGS...]\n");
    return 2;
}

bool ReadFile(const std::string& path, std::string& out)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
}

INT_PTR CALLBACK PictureProc(HWND, UINT msg, WPARAM, LPARAM) { return msg == WM_INITDIALOG ? TRUE : FALSE; }

std::wstring NameText(const tqx::TemplateName& n)
{
    return n.isOrdinal ? std::to_wstring(n.ordinal) : n.text;
}

// Creates the dialog NAME of MODULE, lets it and its controls paint, and
// writes its picture.
bool Shoot(HMODULE module, const std::wstring& name, const std::string& dir)
{
    LPCWSTR id = name.c_str();
    if (!name.empty() && std::all_of(name.begin(), name.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; }))
        id = MAKEINTRESOURCEW(std::stoi(name));
    HWND dlg = CreateDialogParamW(module, id, nullptr, PictureProc, 0);
    if (!dlg) {
        std::fprintf(stderr, "tqxshot: no dialog %s\n", tqx::WideToUtf8(name).c_str());
        return false;
    }
    ShowWindow(dlg, SW_SHOW);
    tqx::win::PumpMessages();
    tqx::render::PaintNow(dlg);
    tqx::win::PumpMessages();
    std::string path = dir + "/" + tqx::WideToUtf8(name) + ".png";
    std::string error;
    bool ok = tqx::render::SaveWindowPng(dlg, path, &error);
    if (ok)
        std::printf("%s\n", path.c_str());
    else
        std::fprintf(stderr, "tqxshot: %s\n", error.c_str());
    DestroyWindow(dlg);
    return ok;
}

int Dialogs(const std::string& script, std::vector<std::wstring> names, const std::string& dir)
{
    std::string text;
    if (!ReadFile(script, text)) {
        std::fprintf(stderr, "tqxshot: cannot read %s\n", script.c_str());
        return 1;
    }
    // The files the script names, read from beside it (as the build embeds them).
    std::string folder = script.find('/') == std::string::npos ? "." : script.substr(0, script.rfind('/'));
    std::vector<std::string> fileNames, contents;
    std::regex named(R"re(^[ \t]*[A-Za-z_0-9#]+[ \t]+[A-Za-z_][A-Za-z_0-9]*[ \t]+"([^"]+)"[ \t]*(//.*)?$)re");
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::smatch m;
        if (std::regex_match(line, m, named)) {
            std::string data;
            if (ReadFile(folder + "/" + m[1].str(), data)) {
                fileNames.push_back(m[1].str());
                contents.push_back(data);
            }
        }
    }
    std::vector<tqx::EmbeddedResourceFile> files;
    for (size_t i = 0; i < fileNames.size(); ++i)
        files.push_back({fileNames[i].c_str(), reinterpret_cast<const unsigned char*>(contents[i].data()), contents[i].size()});
    tqx::CompiledScript compiled;
    std::wstring error;
    HMODULE module = tqx::ResourceModuleOf(reinterpret_cast<const void*>(&Usage));
    if (!tqx::CompileResourceScript(text, files.data(), files.size(), compiled, &error) ||
        !tqx::RegisterResourceScript(module, text, files.data(), files.size(), &error)) {
        std::fprintf(stderr, "tqxshot: %s: %s\n", script.c_str(), tqx::WideToUtf8(error).c_str());
        return 1;
    }
    if (names.empty())
        for (auto& r : compiled.resources)
            if (r.type.isOrdinal && r.type.ordinal == 5) // RT_DIALOG
                names.push_back(NameText(r.name));
    bool ok = !names.empty();
    for (auto& n : names)
        ok = Shoot(module, n, dir) && ok;
    return ok ? 0 : 1;
}

int Module(const std::string& library, const std::vector<std::wstring>& names, const std::string& dir)
{
    void* lib = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
        std::fprintf(stderr, "tqxshot: cannot load %s: %s\n", library.c_str(), dlerror());
        return 1;
    }
    HMODULE module = tqx::ResourceModuleOf(dlsym(lib, "DllGetClassObject"));
    bool ok = !names.empty();
    for (auto& n : names)
        ok = Shoot(module, n, dir) && ok;
    return ok ? 0 : 1;
}

int Run(const std::vector<std::string>& command, const std::string& dir, int seconds)
{
    pid_t pid = fork();
    if (pid < 0)
        return 1;
    if (pid == 0) {
        setenv("TQX_SCREENSHOT_DIR", dir.c_str(), 1);
        setenv("TQX_DISPLAY", "headless", 1);
        std::vector<char*> argv;
        for (auto& a : command)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        std::fprintf(stderr, "tqxshot: cannot run %s: %s\n", argv[0], std::strerror(errno));
        _exit(127);
    }
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() >= until) {
            kill(pid, SIGTERM);
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            if (waitpid(pid, &status, WNOHANG) == 0) {
                kill(pid, SIGKILL);
                waitpid(pid, &status, 0);
            }
            return 0;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 127 ? 1 : 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return Usage();
    std::string mode = argv[1];
    std::string dir;
    int seconds = 10;
    std::vector<std::string> rest, command;
    for (int i = 2; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "-o" && i + 1 < argc)
            dir = argv[++i];
        else if (a == "-t" && i + 1 < argc)
            seconds = std::max(1, std::atoi(argv[++i]));
        else if (a == "--") {
            for (++i; i < argc; ++i)
                command.push_back(argv[i]);
        } else
            rest.push_back(a);
    }
    if (dir.empty())
        return Usage();
    mkdir(dir.c_str(), 0777);
    if (mode == "run")
        return command.empty() ? Usage() : Run(command, dir, seconds);
    setenv("TQX_DISPLAY", "headless", 1);
    std::string fonts;
    if (!tqx::render::FontsReady(&fonts))
        std::fprintf(stderr, "tqxshot: %s\n", fonts.c_str());
    tqx::win::SetMessageBoxResponder([](const tqx::win::MessageBoxRequest&) { return 0; });
    if (rest.empty())
        return Usage();
    std::vector<std::wstring> names;
    for (size_t i = 1; i < rest.size(); ++i)
        names.push_back(tqx::Utf8ToWide(rest[i]));
    if (mode == "dialogs")
        return Dialogs(rest[0], names, dir);
    if (mode == "module")
        return Module(rest[0], names, dir);
    return Usage();
}
