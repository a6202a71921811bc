// Printing to PDF: pages of a printer DC land in a PDF file of A4 pages
// whose text can be read back; the CDC members; the failure paths.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/afx/CDC.h"
#include "platform/base/CodePage.h"
#include "platform/win/Windows.h"

namespace fs = std::filesystem;

namespace {

class PrintTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* home = std::getenv("TQX_TEST_HOME");
        dir = fs::path(home ? home : fs::temp_directory_path().string()) / "print";
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    fs::path dir;
};

// What COMMAND writes to its standard output (empty when it cannot run).
std::string Output(const std::string& command)
{
    FILE* p = popen((command + " 2>/dev/null").c_str(), "r");
    std::string out;
    char buf[4096];
    size_t n;
    while (p && (n = fread(buf, 1, sizeof buf, p)) > 0)
        out.append(buf, n);
    if (p)
        pclose(p);
    return out;
}

// The text of a PDF file (pdftotext), and what pdfinfo says of it.
std::string PdfText(const fs::path& pdf, std::string extra = "")
{
    return Output("pdftotext -enc UTF-8 " + extra + " '" + pdf.string() + "' -");
}
std::string PdfInfo(const fs::path& pdf) { return Output("pdfinfo '" + pdf.string() + "'"); }

bool HaveTools() { return std::system("command -v pdftotext >/dev/null 2>&1 && command -v pdfinfo >/dev/null 2>&1") == 0; }

} // namespace

TEST_F(PrintTest, PagesLandInAPdfFileWhoseTextReadsBack)
{
    fs::path out = dir / "faktura.pdf";
    HDC dc = CreateDCW(L"WINSPOOL", L"Drukarka", nullptr, nullptr);
    ASSERT_TRUE(dc);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), 600);
    std::wstring path = tqx::Utf8ToWide(out.string());
    DOCINFOW di{sizeof di, L"Faktura VAT 1/2024", path.c_str(), nullptr, 0};
    int job = StartDocW(dc, &di);
    ASSERT_GT(job, 0);
    LOGFONTW lf{};
    lf.lfHeight = -100; // 12 pt at 600 dpi
    wcscpy(lf.lfFaceName, L"Arial");
    HFONT font = CreateFontIndirectW(&lf);
    SelectObject(dc, font);
    ASSERT_GT(StartPage(dc), 0);
    TextOutW(dc, 600, 600, L"Faktura VAT nr 1/2024", 21);
    TextOutW(dc, 600, 800, L"Zażółć gęślą jaźń", 17);
    Rectangle(dc, 600, 1000, 4360, 1400);
    ASSERT_GT(EndPage(dc), 0);
    ASSERT_GT(StartPage(dc), 0);
    TextOutW(dc, 600, 600, L"Strona druga", 12);
    ASSERT_GT(EndPage(dc), 0);
    EXPECT_EQ(EndDoc(dc), job);
    DeleteDC(dc);
    DeleteObject(font);
    ASSERT_TRUE(fs::exists(out));
    if (!HaveTools())
        GTEST_SKIP() << "pdftotext/pdfinfo (poppler-utils) missing: the PDF was written but not read back";
    std::string info = PdfInfo(out);
    EXPECT_NE(info.find("Pages:           2"), std::string::npos) << info;
    EXPECT_NE(info.find("(A4)"), std::string::npos) << info;
    EXPECT_NE(info.find("Faktura VAT 1/2024"), std::string::npos) << "the document's title";
    std::string text = PdfText(out);
    EXPECT_NE(text.find("Faktura VAT nr 1/2024"), std::string::npos) << text;
    EXPECT_NE(text.find("Zażółć gęślą jaźń"), std::string::npos) << text;
    EXPECT_NE(text.find("Strona druga"), std::string::npos) << text;
    // 600 printer pixels are an inch: the first line starts an inch from the corner.
    std::string first = PdfText(out, "-f 1 -l 1 -bbox");
    auto at = first.find("xMin=\"");
    ASSERT_NE(at, std::string::npos);
    double x = std::atof(first.c_str() + at + 6);
    EXPECT_NEAR(x, 72.0, 2.0);
}

TEST_F(PrintTest, CdcPrintsThroughTheSameCallsToThePrintFolder)
{
    setenv("TQX_PRINT_DIR", dir.string().c_str(), 1);
    CDC dc;
    ASSERT_TRUE(dc.CreateDC(L"WINSPOOL", L"Brak takiej kolejki", nullptr, nullptr));
    EXPECT_FALSE(dc.IsPrinting());
    ASSERT_GT(dc.StartDoc(L"Zestawienie"), 0);
    EXPECT_TRUE(dc.IsPrinting());
    ASSERT_GT(dc.StartPage(), 0);
    dc.TextOut(300, 300, L"Zestawienie obrotów", 19);
    ASSERT_GT(dc.EndPage(), 0);
    // No such print queue: the PDF file is the result, and that is success.
    EXPECT_GT(dc.EndDoc(), 0);
    EXPECT_FALSE(dc.IsPrinting());
    unsetenv("TQX_PRINT_DIR");
    int pdfs = 0;
    for (auto& e : fs::directory_iterator(dir))
        pdfs += e.path().extension() == ".pdf";
    EXPECT_EQ(pdfs, 1);
}

TEST_F(PrintTest, PrintingCallsFailOnWhatIsNoPrintJob)
{
    HDC screen = GetDC(nullptr);
    DOCINFOW di{sizeof di, L"x", nullptr, nullptr, 0};
    EXPECT_EQ(StartDocW(screen, &di), SP_ERROR) << "the screen is no printer";
    ReleaseDC(nullptr, screen);
    HDC dc = CreateDCW(L"WINSPOOL", L"Drukarka", nullptr, nullptr);
    EXPECT_EQ(StartPage(dc), SP_ERROR) << "no document started";
    EXPECT_EQ(EndDoc(dc), SP_ERROR);
    std::wstring bad = L"/nie/ma/takiego/katalogu/x.pdf";
    DOCINFOW badOut{sizeof badOut, L"x", bad.c_str(), nullptr, 0};
    EXPECT_EQ(StartDocW(dc, &badOut), SP_ERROR) << "an output file that cannot be written";
    fs::path out = dir / "porzucony.pdf";
    std::wstring path = tqx::Utf8ToWide(out.string());
    DOCINFOW di2{sizeof di2, L"x", path.c_str(), nullptr, 0};
    ASSERT_GT(StartDocW(dc, &di2), 0);
    EXPECT_EQ(EndPage(dc), SP_ERROR) << "no page started";
    ASSERT_GT(StartPage(dc), 0);
    EXPECT_EQ(StartPage(dc), SP_ERROR) << "a page is already open";
    EXPECT_GT(AbortDoc(dc), 0);
    EXPECT_FALSE(fs::exists(out)) << "an aborted document leaves no file";
    DeleteDC(dc);
}
