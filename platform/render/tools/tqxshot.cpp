// tqxshot: pictures of the system's windows without a display.
//
//   tqxshot dialogs SCRIPT.rc [ID|NAME ...] -o DIR
//       every dialog of a resource script (or the ones named), shown with
//       their controls in their initial state, written to DIR/<id>.png
//   tqxshot module LIBRARY ID|NAME ... -o DIR
//       dialogs of a deliverable's library, whose resources register when it
//       is loaded
//   tqxshot gallery SAMPLE.rc -o DIR
//       the sample dialogs of platform/render/samples filled with data, a
//       frame with a list and a status bar, and a message box: the pictures
//       of the README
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
#include "platform/win/CommCtrl.h"
#include "platform/win/FontModel.h"
#include "platform/win/Windows.h"

namespace {

int Usage()
{
    std::fprintf(stderr,
                 "usage: tqxshot dialogs SCRIPT.rc [ID|NAME ...] -o DIR\n"
                 "       tqxshot module LIBRARY ID|NAME ... -o DIR\n"
                 "       tqxshot gallery SAMPLE.rc -o DIR\n"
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

// The sample script registered under this program (for the gallery).
HMODULE RegisterScript(const std::string& script)
{
    std::string text;
    if (!ReadFile(script, text))
        return nullptr;
    HMODULE module = tqx::ResourceModuleOf(reinterpret_cast<const void*>(&Usage));
    std::wstring error;
    if (!tqx::RegisterResourceScript(module, text, nullptr, 0, &error)) {
        std::fprintf(stderr, "tqxshot: %s: %s\n", script.c_str(), tqx::WideToUtf8(error).c_str());
        return nullptr;
    }
    return module;
}

bool Write(HWND hwnd, const std::string& path)
{
    tqx::render::PaintNow(hwnd);
    tqx::win::PumpMessages();
    std::string error;
    if (!tqx::render::SaveWindowPng(hwnd, path, &error)) {
        std::fprintf(stderr, "tqxshot: %s\n", error.c_str());
        return false;
    }
    std::printf("%s\n", path.c_str());
    return true;
}

int Gallery(const std::string& script, const std::string& dir)
{
    HMODULE module = RegisterScript(script);
    if (!module)
        return 1;
    bool ok = true;
    HWND dlg = CreateDialogParamW(module, MAKEINTRESOURCEW(100), nullptr, PictureProc, 0);
    if (!dlg)
        return 1;
    SetDlgItemTextW(dlg, 1001, L"Przedsiębiorstwo Handlowe „Łąka” Sp. z o.o.");
    SetDlgItemTextW(dlg, 1002, L"Łódź");
    SetDlgItemTextW(dlg, 1003, L"725-18-01-126");
    SetDlgItemTextW(dlg, 1009, L"5");
    for (const wchar_t* g : {L"Hurtownie", L"Detaliści", L"Dostawcy"})
        SendDlgItemMessageW(dlg, 1004, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(g));
    SendDlgItemMessageW(dlg, 1004, CB_SETCURSEL, 1, 0);
    for (const wchar_t* t : {L"Rabat stały 5%", L"Termin płatności 14 dni", L"Przelew", L"Limit kredytu", L"Kontakt: Żaneta"})
        SendDlgItemMessageW(dlg, 1005, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(t));
    SendDlgItemMessageW(dlg, 1005, LB_SETCURSEL, 1, 0);
    CheckDlgButton(dlg, 1006, BST_CHECKED);
    CheckRadioButton(dlg, 1007, 1008, 1007);
    SendDlgItemMessageW(dlg, 1011, PBM_SETPOS, 60, 0);
    SetDlgItemTextW(dlg, 1013, L"Dostawy we wtorki i czwartki.\r\nFaktury wysyłać pocztą elektroniczną.");
    ShowWindow(dlg, SW_SHOW);
    tqx::win::PumpMessages();
    HWND name = GetDlgItem(dlg, 1001);
    SetFocus(name);
    SendMessageW(name, EM_SETSEL, 0, 27);
    tqx::win::PumpMessages();
    ok = Write(dlg, dir + "/kontrahent.png") && ok;

    HWND opt = CreateDialogParamW(module, MAKEINTRESOURCEW(101), nullptr, PictureProc, 0);
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    for (const wchar_t* t : {L"Ogólne", L"Wydruki", L"Księgowość"}) {
        item.pszText = const_cast<LPWSTR>(t);
        SendDlgItemMessageW(opt, 1012, TCM_INSERTITEMW, 9, reinterpret_cast<LPARAM>(&item));
    }
    CheckDlgButton(opt, 2001, BST_CHECKED);
    SetDlgItemTextW(opt, 2003, L"/home/ksiegowa/Wydruki");
    SCROLLINFO si{sizeof si, SIF_ALL, 0, 100, 20, 30, 0};
    SendDlgItemMessageW(opt, 2004, SBM_SETSCROLLINFO, TRUE, reinterpret_cast<LPARAM>(&si));
    ShowWindow(opt, SW_SHOW);
    tqx::win::PumpMessages();
    ok = Write(opt, dir + "/opcje.png") && ok;

    HWND frame = CreateWindowExW(0, L"#32770", L"Selvan – Kartoteka towarów", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                 520, 260, nullptr, nullptr, nullptr, nullptr);
    HWND status = CreateWindowExW(0, L"msctls_statusbar32", L"", WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP, 0, 0, 0, 0, frame,
                                  nullptr, nullptr, nullptr);
    int parts[] = {300, 420, -1};
    SendMessageW(status, SB_SETPARTS, 3, reinterpret_cast<LPARAM>(parts));
    SendMessageW(status, SB_SETTEXTW, 0, reinterpret_cast<LPARAM>(L"Gotowy"));
    SendMessageW(status, SB_SETTEXTW, 1, reinterpret_cast<LPARAM>(L"Firma: Demo"));
    SendMessageW(status, SB_SETTEXTW, 2, reinterpret_cast<LPARAM>(L"NUM"));
    LOGFONTW lf = tqx::win::DefaultDialogLogFont();
    HFONT font = CreateFontIndirectW(&lf);
    HWND list = CreateWindowExW(WS_EX_CLIENTEDGE, L"ListBox", L"", WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOTIFY, 6, 6,
                                496, 170, frame, nullptr, nullptr, nullptr);
    SendMessageW(list, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    for (const wchar_t* t : {L"Mąka pszenna typ 650", L"Cukier biały 1 kg", L"Olej rzepakowy 1 l", L"Kasza gryczana 500 g",
                             L"Sól kuchenna jodowana", L"Żurek w butelce 0,5 l"})
        SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(t));
    SendMessageW(list, LB_SETCURSEL, 2, 0);
    SetFocus(list);
    tqx::win::PumpMessages();
    ok = Write(frame, dir + "/kartoteka.png") && ok;

    tqx::win::SetMessageBoxResponder({});
    tqx::win::SetInteractiveMessageBoxes(true);
    tqx::win::PushModalPilot([&](HWND box) {
        ok = Write(box, dir + "/pytanie.png") && ok;
        tqx::win::AnswerMessageBox(box, IDCANCEL);
    });
    MessageBoxW(frame, L"Czy zapisać zmiany w kartotece kontrahenta „Łąka”?", L"Selvan", MB_YESNOCANCEL | MB_ICONQUESTION);
    DeleteObject(font);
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
    if (mode == "gallery")
        return Gallery(rest[0], dir);
    return Usage();
}
