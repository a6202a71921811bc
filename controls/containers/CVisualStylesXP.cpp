#include "controls/containers/CVisualStylesXP.h"

#include <cstring>

#include "platform/base/Module.h"

const char* const CVisualStylesXP::s_names[kFunctionCount] = {
    "OpenThemeData", "CloseThemeData", "DrawThemeBackground", "DrawThemeText",
    "GetThemeBackgroundContentRect", "GetThemeBackgroundExtent", "GetThemePartSize", "GetThemeTextExtent",
    "GetThemeTextMetrics", "GetThemeBackgroundRegion", "HitTestThemeBackground", "DrawThemeEdge",
    "DrawThemeIcon", "IsThemePartDefined", "IsThemeBackgroundPartiallyTransparent", "GetThemeColor",
    "GetThemeMetric", "GetThemeString", "GetThemeBool", "GetThemeInt",
    "GetThemeEnumValue", "GetThemePosition", "GetThemeFont", "GetThemeRect",
    "GetThemeMargins", "GetThemeIntList", "GetThemePropertyOrigin", "SetWindowTheme",
    "GetThemeFilename", "GetThemeSysColor", "GetThemeSysColorBrush", "GetThemeSysBool",
    "GetThemeSysSize", "GetThemeSysFont", "GetThemeSysString", "GetThemeSysInt",
    "IsThemeActive", "IsAppThemed", "GetWindowTheme", "EnableThemeDialogTexture",
    "IsThemeDialogTextureEnabled", "GetThemeAppProperties", "SetThemeAppProperties", "GetCurrentThemeName",
    "GetThemeDocumentationProperty", "DrawThemeParentBackground", "EnableTheming",
};

namespace {

// Fallbacks by result kind. The theme functions take at most a handful of
// pointer-sized arguments; the fallbacks ignore them.
HRESULT FailHr(...) { return E_FAIL; }
ULONG_PTR Zero(...) { return 0; }
COLORREF White(...) { return RGB(255, 255, 255); }
void Nothing(...) {}

bool ReturnsHresult(const char* name)
{
    static const char* const notHr[] = {"OpenThemeData", "IsThemePartDefined", "IsThemeBackgroundPartiallyTransparent",
                                        "GetThemeSysColor", "GetThemeSysColorBrush", "GetThemeSysBool",
                                        "GetThemeSysSize", "IsThemeActive", "IsAppThemed", "GetWindowTheme",
                                        "IsThemeDialogTextureEnabled", "GetThemeAppProperties",
                                        "SetThemeAppProperties"};
    for (const char* n : notHr)
        if (std::strcmp(n, name) == 0)
            return false;
    return true;
}

void* FallbackFor(const char* name)
{
    if (std::strcmp(name, "GetThemeSysColor") == 0)
        return reinterpret_cast<void*>(&White);
    if (std::strcmp(name, "SetThemeAppProperties") == 0)
        return reinterpret_cast<void*>(&Nothing);
    return ReturnsHresult(name) ? reinterpret_cast<void*>(&FailHr) : reinterpret_cast<void*>(&Zero);
}

} // namespace

CVisualStylesXP::CVisualStylesXP()
{
    m_hModule = LoadLibraryA("UxTheme.dll");
    for (int i = 0; i < kFunctionCount; ++i)
        m_fn[i] = GetProc(s_names[i], FallbackFor(s_names[i]));
}

CVisualStylesXP::~CVisualStylesXP()
{
    if (m_hModule)
        FreeLibrary(m_hModule);
}

CVisualStylesXP& CVisualStylesXP::GetObjectA()
{
    static CVisualStylesXP theObject;
    return theObject;
}

void* CVisualStylesXP::GetProc(const char* name, void* fallback) const
{
    if (m_hModule)
        return reinterpret_cast<void*>(GetProcAddress(m_hModule, name));
    return fallback;
}

void* CVisualStylesXP::Function(const char* name) const
{
    for (int i = 0; i < kFunctionCount; ++i)
        if (std::strcmp(s_names[i], name) == 0)
            return m_fn[i];
    return nullptr;
}

namespace {
template <typename R, typename... A>
R Call(const char* name, R none, A... args)
{
    // Without the library the answer is the function's fallback value.
    void* p = CVisualStylesXP::GetObjectA().Function(name);
    if (!p || !CVisualStylesXP::GetObjectA().IsLoaded())
        return none;
    return reinterpret_cast<R (*)(A...)>(p)(args...);
}
} // namespace

BOOL CVisualStylesXP::IsAppThemed() { return Call<BOOL>("IsAppThemed", FALSE); }
BOOL CVisualStylesXP::IsThemeActive() { return Call<BOOL>("IsThemeActive", FALSE); }
COLORREF CVisualStylesXP::GetThemeSysColor(HANDLE hTheme, int colorId)
{
    return Call<COLORREF>("GetThemeSysColor", RGB(255, 255, 255), hTheme, colorId);
}
HANDLE CVisualStylesXP::OpenThemeData(HWND hWnd, const wchar_t* classList)
{
    return Call<HANDLE>("OpenThemeData", static_cast<HANDLE>(nullptr), hWnd, classList);
}
HRESULT CVisualStylesXP::CloseThemeData(HANDLE hTheme) { return Call<HRESULT>("CloseThemeData", E_FAIL, hTheme); }
DWORD CVisualStylesXP::GetThemeAppProperties() { return Call<DWORD>("GetThemeAppProperties", 0u); }
void CVisualStylesXP::SetThemeAppProperties(DWORD flags)
{
    void* p = GetObjectA().Function("SetThemeAppProperties");
    if (p && GetObjectA().IsLoaded())
        reinterpret_cast<void (*)(DWORD)>(p)(flags);
}

#define TQX_THEME_HR(name, params, args) \
    HRESULT CVisualStylesXP::name params { return Call<HRESULT>(#name, E_FAIL, TQX_UNPAREN args); }
#define TQX_UNPAREN(...) __VA_ARGS__

TQX_THEME_HR(DrawThemeBackground, (void* t, HDC d, int p, int s, const RECT* r, const RECT* c), (t, d, p, s, r, c))
TQX_THEME_HR(DrawThemeText,
             (void* t, HDC d, int p, int s, const wchar_t* x, int n, DWORD f, DWORD f2, const RECT* r),
             (t, d, p, s, x, n, f, f2, r))
TQX_THEME_HR(GetThemeBackgroundContentRect, (void* t, HDC d, int p, int s, const RECT* b, RECT* c), (t, d, p, s, b, c))
TQX_THEME_HR(GetThemeBackgroundExtent, (void* t, HDC d, int p, int s, const RECT* c, RECT* e), (t, d, p, s, c, e))
TQX_THEME_HR(GetThemePartSize, (void* t, HDC d, int p, int s, RECT* r, int z, SIZE* sz), (t, d, p, s, r, z, sz))
TQX_THEME_HR(GetThemeTextExtent,
             (void* t, HDC d, int p, int s, const wchar_t* x, int n, DWORD f, const RECT* b, RECT* e),
             (t, d, p, s, x, n, f, b, e))
TQX_THEME_HR(GetThemeTextMetrics, (void* t, HDC d, int p, int s, TEXTMETRICA* m), (t, d, p, s, m))
TQX_THEME_HR(GetThemeBackgroundRegion, (void* t, HDC d, int p, int s, const RECT* r, HRGN* g), (t, d, p, s, r, g))
TQX_THEME_HR(HitTestThemeBackground,
             (void* t, HDC d, int p, int s, DWORD o, const RECT* r, HRGN g, POINT pt, WORD* c),
             (t, d, p, s, o, r, g, pt, c))
TQX_THEME_HR(DrawThemeEdge, (void* t, HDC d, int p, int s, const RECT* r, UINT e, UINT f, RECT* c),
             (t, d, p, s, r, e, f, c))
TQX_THEME_HR(DrawThemeIcon, (void* t, HDC d, int p, int s, const RECT* r, HIMAGELIST i, int n), (t, d, p, s, r, i, n))
TQX_THEME_HR(GetThemeColor, (void* t, int p, int s, int q, COLORREF* c), (t, p, s, q, c))
TQX_THEME_HR(GetThemeMetric, (void* t, HDC d, int p, int s, int q, int* v), (t, d, p, s, q, v))
TQX_THEME_HR(GetThemeString, (void* t, int p, int s, int q, wchar_t* b, int n), (t, p, s, q, b, n))
TQX_THEME_HR(GetThemeBool, (void* t, int p, int s, int q, BOOL* v), (t, p, s, q, v))
TQX_THEME_HR(GetThemeInt, (void* t, int p, int s, int q, int* v), (t, p, s, q, v))
TQX_THEME_HR(GetThemeEnumValue, (void* t, int p, int s, int q, int* v), (t, p, s, q, v))
TQX_THEME_HR(GetThemePosition, (void* t, int p, int s, int q, POINT* v), (t, p, s, q, v))
TQX_THEME_HR(GetThemeFont, (void* t, HDC d, int p, int s, int q, LOGFONTA* f), (t, d, p, s, q, f))
TQX_THEME_HR(GetThemeRect, (void* t, int p, int s, int q, RECT* r), (t, p, s, q, r))
TQX_THEME_HR(GetThemeMargins, (void* t, HDC d, int p, int s, int q, RECT* r, MARGINS* m), (t, d, p, s, q, r, m))
TQX_THEME_HR(GetThemeIntList, (void* t, int p, int s, int q, INTLIST* l), (t, p, s, q, l))
TQX_THEME_HR(GetThemePropertyOrigin, (void* t, int p, int s, int q, int* o), (t, p, s, q, o))
TQX_THEME_HR(SetWindowTheme, (HWND w, const wchar_t* a, const wchar_t* i), (w, a, i))
TQX_THEME_HR(GetThemeFilename, (void* t, int p, int s, int q, wchar_t* b, int n), (t, p, s, q, b, n))
TQX_THEME_HR(GetThemeSysFont, (void* t, int i, LOGFONTA* f), (t, i, f))
TQX_THEME_HR(GetThemeSysString, (void* t, int i, wchar_t* b, int n), (t, i, b, n))
TQX_THEME_HR(GetThemeSysInt, (void* t, int i, int* v), (t, i, v))
TQX_THEME_HR(EnableThemeDialogTexture, (HWND w, DWORD f), (w, f))
TQX_THEME_HR(GetCurrentThemeName, (wchar_t* f, int fn, wchar_t* c, int cn, wchar_t* s, int sn), (f, fn, c, cn, s, sn))
TQX_THEME_HR(GetThemeDocumentationProperty, (const wchar_t* t, const wchar_t* p, wchar_t* v, int n), (t, p, v, n))
TQX_THEME_HR(DrawThemeParentBackground, (HWND w, HDC d, RECT* r), (w, d, r))
TQX_THEME_HR(EnableTheming, (BOOL e), (e))

#undef TQX_THEME_HR
#undef TQX_UNPAREN

BOOL CVisualStylesXP::IsThemePartDefined(void* t, int p, int s) { return Call<BOOL>("IsThemePartDefined", FALSE, t, p, s); }
BOOL CVisualStylesXP::IsThemeBackgroundPartiallyTransparent(void* t, int p, int s)
{
    return Call<BOOL>("IsThemeBackgroundPartiallyTransparent", FALSE, t, p, s);
}
HBRUSH CVisualStylesXP::GetThemeSysColorBrush(void* t, int c)
{
    return Call<HBRUSH>("GetThemeSysColorBrush", static_cast<HBRUSH>(nullptr), t, c);
}
BOOL CVisualStylesXP::GetThemeSysBool(void* t, int b) { return Call<BOOL>("GetThemeSysBool", FALSE, t, b); }
int CVisualStylesXP::GetThemeSysSize(void* t, int s) { return Call<int>("GetThemeSysSize", 0, t, s); }
void* CVisualStylesXP::GetWindowTheme(HWND w) { return Call<void*>("GetWindowTheme", static_cast<void*>(nullptr), w); }
BOOL CVisualStylesXP::IsThemeDialogTextureEnabled(HWND w) { return Call<BOOL>("IsThemeDialogTextureEnabled", FALSE, w); }
