// Printing: StartDoc/StartPage/EndPage/EndDoc over a printer DC of the
// window system. Each page is what the DC recorded between StartPage and
// EndPage, played into a PDF page of A4 paper (the DC's device units are the
// printer's pixels, LOGPIXELSX to the inch). The document is written to
// DOCINFO's output file, or to a file in $TQX_PRINT_DIR (the temporary folder
// when unset) and then handed to the print queue named by CreateDC (or the
// default one) through lp, when CUPS has such a queue.
#include <cairo-pdf.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>

#include "platform/base/CodePage.h"
#include "platform/render/Painter.h"
#include "platform/win/GdiInternal.h"

extern char** environ;

namespace {

struct Job {
    int id = 0;
    std::string path;
    std::string title;
    std::string queue;  // empty: the PDF file is the result
    bool toQueue = false;
    cairo_surface_t* pdf = nullptr;
    bool inPage = false;
    uint64_t pageStart = 0;
    int pages = 0;
    ABORTPROC abort = nullptr;
};

std::mutex g_lock;
std::map<HDC, Job> g_jobs;
std::map<HDC, ABORTPROC> g_abortProcs;
std::atomic<int> g_nextJob{1};

// Runs ARGS (a program on PATH) with its output silenced; its exit status,
// or -1 when it could not be started.
int Run(const std::vector<std::string>& args)
{
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid;
    int rc = posix_spawnp(&pid, argv[0], &fa, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    if (rc != 0)
        return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) < 0)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The CUPS queue to print to: NAME when such a queue exists, else the
// default queue when NAME is empty; empty when there is none (no CUPS, no
// server, no such printer).
std::string FindQueue(const std::string& name)
{
    if (!name.empty())
        return Run({"lpstat", "-p", name}) == 0 ? name : std::string();
    FILE* p = popen("lpstat -d 2>/dev/null", "r");
    if (!p)
        return {};
    char buf[512];
    std::string out;
    while (fgets(buf, sizeof buf, p))
        out += buf;
    pclose(p);
    auto colon = out.find(": ");
    if (out.rfind("system default destination", 0) != 0 || colon == std::string::npos)
        return {};
    std::string q = out.substr(colon + 2);
    while (!q.empty() && (q.back() == '\n' || q.back() == ' '))
        q.pop_back();
    return q;
}

std::string DefaultPath(int id)
{
    const char* dir = std::getenv("TQX_PRINT_DIR");
    if (!dir || !*dir)
        dir = std::getenv("TMPDIR");
    if (!dir || !*dir)
        dir = "/tmp";
    return std::string(dir) + "/tqx-print-" + std::to_string(getpid()) + "-" + std::to_string(id) + ".pdf";
}

bool IsPrinter(HDC hdc, std::string* device)
{
    auto dc = tqx::win::detail::DcFind(hdc);
    if (!dc || !dc->printer || dc->info)
        return false;
    if (device)
        *device = tqx::WideToUtf8(dc->device);
    return true;
}

uint64_t LastSerial(HDC hdc)
{
    tqx::win::DisplayList list = tqx::win::GetDisplayList(hdc);
    return list.empty() ? 0 : list.back().serial;
}

// Ends the document open on HDC for the caller (false when there is none).
bool TakeJob(HDC hdc, Job& out)
{
    std::lock_guard<std::mutex> lock(g_lock);
    auto it = g_jobs.find(hdc);
    if (it == g_jobs.end())
        return false;
    out = std::move(it->second);
    g_jobs.erase(it);
    return true;
}

int Fail(DWORD error)
{
    SetLastError(error);
    return SP_ERROR;
}

} // namespace

int StartDocW(HDC hdc, const DOCINFOW* info)
{
    std::string device;
    if (!IsPrinter(hdc, &device))
        return Fail(ERROR_INVALID_HANDLE);
    std::lock_guard<std::mutex> lock(g_lock);
    if (g_jobs.count(hdc))
        return Fail(ERROR_INVALID_PARAMETER); // a document is already open on this DC
    Job job;
    job.id = g_nextJob++;
    job.title = info && info->lpszDocName ? tqx::WideToUtf8(info->lpszDocName) : std::string("Dokument");
    if (info && info->lpszOutput && *info->lpszOutput) {
        job.path = tqx::WideToUtf8(info->lpszOutput);
    } else {
        job.path = DefaultPath(job.id);
        job.toQueue = true;
        job.queue = device;
    }
    // A4 in points; the printer's pixels are scaled to it page by page.
    job.pdf = cairo_pdf_surface_create(job.path.c_str(), 210.0 / 25.4 * 72, 297.0 / 25.4 * 72);
    if (cairo_surface_status(job.pdf) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(job.pdf);
        return Fail(ERROR_PATH_NOT_FOUND);
    }
    cairo_pdf_surface_set_metadata(job.pdf, CAIRO_PDF_METADATA_TITLE, job.title.c_str());
    auto ap = g_abortProcs.find(hdc);
    job.abort = ap == g_abortProcs.end() ? nullptr : ap->second;
    int id = job.id;
    g_jobs[hdc] = std::move(job);
    return id;
}

int StartDocA(HDC hdc, const DOCINFOA* info)
{
    if (!info)
        return StartDocW(hdc, nullptr);
    std::wstring name = info->lpszDocName ? tqx::Utf8ToWide(info->lpszDocName) : L"";
    std::wstring output = info->lpszOutput ? tqx::Utf8ToWide(info->lpszOutput) : L"";
    DOCINFOW w{sizeof(DOCINFOW), info->lpszDocName ? name.c_str() : nullptr, info->lpszOutput ? output.c_str() : nullptr,
               nullptr, info->fwType};
    return StartDocW(hdc, &w);
}

int StartPage(HDC hdc)
{
    uint64_t serial = LastSerial(hdc);
    std::lock_guard<std::mutex> lock(g_lock);
    auto it = g_jobs.find(hdc);
    if (it == g_jobs.end() || it->second.inPage)
        return Fail(ERROR_INVALID_PARAMETER);
    it->second.inPage = true;
    it->second.pageStart = serial;
    return 1;
}

int EndPage(HDC hdc)
{
    tqx::win::DisplayList list = tqx::win::GetDisplayList(hdc);
    ABORTPROC abort = nullptr;
    {
        std::lock_guard<std::mutex> lock(g_lock);
        auto it = g_jobs.find(hdc);
        if (it == g_jobs.end() || !it->second.inPage)
            return Fail(ERROR_INVALID_PARAMETER);
        Job& job = it->second;
        tqx::win::DisplayList page;
        for (auto& c : list)
            if (c.serial > job.pageStart)
                page.push_back(c);
        cairo_t* cr = cairo_create(job.pdf);
        double scale = 72.0 / std::max(1, GetDeviceCaps(hdc, LOGPIXELSX));
        cairo_scale(cr, scale, scale);
        tqx::render::PlayDisplayList(cr, page, tqx::render::PlayArea{});
        cairo_show_page(cr);
        cairo_destroy(cr);
        job.inPage = false;
        job.pages++;
        abort = job.abort;
    }
    if (abort && !abort(hdc, 0)) {
        AbortDoc(hdc);
        return SP_APPABORT;
    }
    return 1;
}

int EndDoc(HDC hdc)
{
    Job job;
    if (!TakeJob(hdc, job))
        return Fail(ERROR_INVALID_PARAMETER);
    cairo_surface_finish(job.pdf);
    cairo_status_t st = cairo_surface_status(job.pdf);
    cairo_surface_destroy(job.pdf);
    if (st != CAIRO_STATUS_SUCCESS)
        return Fail(ERROR_WRITE_FAULT);
    if (job.toQueue) {
        std::string queue = FindQueue(job.queue);
        if (!queue.empty() && Run({"lp", "-d", queue, "-t", job.title, job.path}) != 0) {
            std::fprintf(stderr, "printing \"%s\": the print queue \"%s\" did not take %s\n", job.title.c_str(),
                         queue.c_str(), job.path.c_str());
            return Fail(ERROR_PRINT_CANCELLED);
        }
    }
    return job.id;
}

int AbortDoc(HDC hdc)
{
    Job job;
    if (!TakeJob(hdc, job))
        return Fail(ERROR_INVALID_PARAMETER);
    cairo_surface_finish(job.pdf);
    cairo_surface_destroy(job.pdf);
    std::remove(job.path.c_str());
    return 1;
}

int SetAbortProc(HDC hdc, ABORTPROC proc)
{
    if (!IsPrinter(hdc, nullptr))
        return Fail(ERROR_INVALID_HANDLE);
    std::lock_guard<std::mutex> lock(g_lock);
    g_abortProcs[hdc] = proc;
    if (auto it = g_jobs.find(hdc); it != g_jobs.end())
        it->second.abort = proc;
    return 1;
}
