// Late-bound access to the theme library ("UxTheme.dll"). One instance per
// process, made on first use; every entry point is optional. Without the
// library each function answers its fallback: HRESULT functions E_FAIL,
// handle, BOOL and flag functions 0 (so no theme is active), GetThemeSysColor
// white, SetThemeAppProperties nothing.
#pragma once

#include "controls/VarnexApi.h"
#include "platform/win/CommCtrl.h"
#include "platform/win/WinGdi.h"
#include "platform/win/WinUser.h"

// The theme library's margin and integer-list records.
struct MARGINS {
    int cxLeftWidth;
    int cxRightWidth;
    int cyTopHeight;
    int cyBottomHeight;
};
struct INTLIST {
    int iValueCount;
    int iValues[402];
};

class VARNEX_API CVisualStylesXP {
public:
    static constexpr int kFunctionCount = 47;
    // Entry-point names in table order.
    static const char* const s_names[kFunctionCount];

    static CVisualStylesXP& GetObjectA();
    ~CVisualStylesXP();

    // The entry point of that name when the library is loaded (even when it
    // lacks the entry point), else the fallback.
    void* GetProc(const char* name, void* fallback) const;
    bool IsLoaded() const { return m_hModule != nullptr; }
    // The table slot of a function (its index in s_names), or null for an unknown name.
    void* Function(const char* name) const;

    static BOOL IsAppThemed();
    static BOOL IsThemeActive();
    static COLORREF GetThemeSysColor(HANDLE hTheme, int colorId);
    static HANDLE OpenThemeData(HWND hWnd, const wchar_t* classList);
    static HRESULT CloseThemeData(HANDLE hTheme);
    static DWORD GetThemeAppProperties();
    static void SetThemeAppProperties(DWORD flags);

    static HRESULT DrawThemeBackground(void* hTheme, HDC hdc, int part, int state, const RECT* rect, const RECT* clip);
    static HRESULT DrawThemeText(void* hTheme, HDC hdc, int part, int state, const wchar_t* text, int count,
                                 DWORD flags, DWORD flags2, const RECT* rect);
    static HRESULT GetThemeBackgroundContentRect(void* hTheme, HDC hdc, int part, int state, const RECT* bounding,
                                                 RECT* content);
    static HRESULT GetThemeBackgroundExtent(void* hTheme, HDC hdc, int part, int state, const RECT* content,
                                            RECT* extent);
    static HRESULT GetThemePartSize(void* hTheme, HDC hdc, int part, int state, RECT* rect, int size, SIZE* psz);
    static HRESULT GetThemeTextExtent(void* hTheme, HDC hdc, int part, int state, const wchar_t* text, int count,
                                      DWORD flags, const RECT* bounding, RECT* extent);
    static HRESULT GetThemeTextMetrics(void* hTheme, HDC hdc, int part, int state, TEXTMETRICA* tm);
    static HRESULT GetThemeBackgroundRegion(void* hTheme, HDC hdc, int part, int state, const RECT* rect, HRGN* rgn);
    static HRESULT HitTestThemeBackground(void* hTheme, HDC hdc, int part, int state, DWORD options, const RECT* rect,
                                          HRGN rgn, POINT pt, WORD* code);
    static HRESULT DrawThemeEdge(void* hTheme, HDC hdc, int part, int state, const RECT* dest, UINT edge, UINT flags,
                                 RECT* content);
    static HRESULT DrawThemeIcon(void* hTheme, HDC hdc, int part, int state, const RECT* rect, HIMAGELIST images,
                                 int index);
    static BOOL IsThemePartDefined(void* hTheme, int part, int state);
    static BOOL IsThemeBackgroundPartiallyTransparent(void* hTheme, int part, int state);
    static HRESULT GetThemeColor(void* hTheme, int part, int state, int prop, COLORREF* color);
    static HRESULT GetThemeMetric(void* hTheme, HDC hdc, int part, int state, int prop, int* value);
    static HRESULT GetThemeString(void* hTheme, int part, int state, int prop, wchar_t* buffer, int count);
    static HRESULT GetThemeBool(void* hTheme, int part, int state, int prop, BOOL* value);
    static HRESULT GetThemeInt(void* hTheme, int part, int state, int prop, int* value);
    static HRESULT GetThemeEnumValue(void* hTheme, int part, int state, int prop, int* value);
    static HRESULT GetThemePosition(void* hTheme, int part, int state, int prop, POINT* pt);
    static HRESULT GetThemeFont(void* hTheme, HDC hdc, int part, int state, int prop, LOGFONTA* font);
    static HRESULT GetThemeRect(void* hTheme, int part, int state, int prop, RECT* rect);
    static HRESULT GetThemeMargins(void* hTheme, HDC hdc, int part, int state, int prop, RECT* rect, MARGINS* margins);
    static HRESULT GetThemeIntList(void* hTheme, int part, int state, int prop, INTLIST* list);
    static HRESULT GetThemePropertyOrigin(void* hTheme, int part, int state, int prop, int* origin);
    static HRESULT SetWindowTheme(HWND hWnd, const wchar_t* subAppName, const wchar_t* subIdList);
    static HRESULT GetThemeFilename(void* hTheme, int part, int state, int prop, wchar_t* buffer, int count);
    static HBRUSH GetThemeSysColorBrush(void* hTheme, int colorId);
    static BOOL GetThemeSysBool(void* hTheme, int boolId);
    static int GetThemeSysSize(void* hTheme, int sizeId);
    static HRESULT GetThemeSysFont(void* hTheme, int fontId, LOGFONTA* font);
    static HRESULT GetThemeSysString(void* hTheme, int stringId, wchar_t* buffer, int count);
    static HRESULT GetThemeSysInt(void* hTheme, int intId, int* value);
    static void* GetWindowTheme(HWND hWnd);
    static HRESULT EnableThemeDialogTexture(HWND hWnd, DWORD flags);
    static BOOL IsThemeDialogTextureEnabled(HWND hWnd);
    static HRESULT GetCurrentThemeName(wchar_t* fileName, int fileCount, wchar_t* colorName, int colorCount,
                                       wchar_t* sizeName, int sizeCount);
    static HRESULT GetThemeDocumentationProperty(const wchar_t* themeName, const wchar_t* propertyName,
                                                 wchar_t* value, int count);
    static HRESULT DrawThemeParentBackground(HWND hWnd, HDC hdc, RECT* rect);
    static HRESULT EnableTheming(BOOL enable);

    CVisualStylesXP& operator=(const CVisualStylesXP& other) = default;

private:
    CVisualStylesXP();
    HMODULE m_hModule = nullptr;
    void* m_fn[kFunctionCount] = {};
};
