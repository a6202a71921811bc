#include "controls/dialogs/CHookSupp.h"

#include <map>
#include <string>

#include "controls/containers/CVisualStylesXP.h"
#include "controls/containers/ControlSubclassing.h"
#include "controls/drawing/VnxLibrary.h"
#include "controls/tools/VnxState.h"
#include "controls/widgets/CButtonSubclass.h"
#include "controls/widgets/CEditSubclass.h"
#include "controls/widgets/CInfoBtnImpl.h"
#include "platform/base/Sync.h"
#include "platform/win/WinGdi.h"

IMPLEMENT_DYNAMIC(CHeaderSubclass, CSubclassWnd)
IMPLEMENT_DYNAMIC(CHotkeySubclass, CSubclassWnd)

int CHookSupp::m_bInitialized = 0;
int CHookSupp::m_nHookGuard = 0;
AFX_MODULE_STATE* CHookSupp::m_pQxAXState = nullptr;

namespace {

constexpr DWORD kHeaderButtons = 0x0002;  // HDS_BUTTONS

int g_bHookAllowed = 1;

// Window class name -> subclass procedure, made on first use.
std::map<std::string, VNX_SUBCLASS_PROC>& ProcMap()
{
    static std::map<std::string, VNX_SUBCLASS_PROC> map;
    return map;
}

struct OwnClass {
    const char* name;
    UINT style;
    HBRUSH background;
};

void RegisterOwnClass(const OwnClass& c)
{
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.style = c.style | CS_GLOBALCLASS;
    wc.lpfnWndProc = &DefWindowProcA;
    wc.hInstance = varnex::LibraryInstance();
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = c.background;
    wc.lpszClassName = c.name;
    RegisterClassExA(&wc);
}

// A copy of a system class under another name; a failed registration is not reported.
void RegisterCopy(const char* name, const char* systemClass)
{
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    if (!GetClassInfoExA(nullptr, systemClass, &wc))
        return;
    wc.style |= CS_GLOBALCLASS;
    wc.hInstance = varnex::LibraryInstance();
    wc.lpszClassName = name;
    wc.lpszMenuName = nullptr;
    RegisterClassExA(&wc);
}

LRESULT CbtFilterHook(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_CREATEWND && g_bHookAllowed) {
        ++CHookSupp::m_nHookGuard;
        auto hWnd = reinterpret_cast<HWND>(wParam);
        char name[100] = {};
        GetClassNameA(hWnd, name, 100);
        if (VNX_SUBCLASS_PROC proc = CHookSupp::FindSubclassProc(name)) {
            auto cbt = reinterpret_cast<LPCBT_CREATEWND>(lParam);
            proc(hWnd, cbt ? cbt->lpcs : nullptr);
        }
        --CHookSupp::m_nHookGuard;
    }
    return CallNextHookEx(VnxGetThreadState()->m_hHookOldCbtFilter, code, wParam, lParam);
}

} // namespace

void AllowHook() { g_bHookAllowed = 1; }
void ForbidHook() { g_bHookAllowed = 0; }

void CHookSupp::InitCtrlsDll()
{
    // Every deliverable has its own module state here; making the library's
    // known is all a caller needs to find its resources.
    (void)AfxGetStaticModuleState();
}

void CHookSupp::InitTavControls()
{
    const UINT redraw = CS_VREDRAW | CS_HREDRAW;
    const HBRUSH window = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_WINDOW + 1));
    const OwnClass own[] = {
        {"tav_addbtn", redraw | CS_DBLCLKS, nullptr},
        {"tav_editbtn", redraw | CS_DBLCLKS, nullptr},
        {"tav_listbtn", redraw | CS_DBLCLKS, nullptr},
        {"tav_deletebtn", redraw | CS_DBLCLKS, nullptr},
        {"tav_bkgnd", CS_OWNDC, nullptr},
        {"tav_bmpbutton", redraw | CS_DBLCLKS, window},
        {"tav_hyperlink", redraw, nullptr},
        {"tav_combohyperlink", redraw, nullptr},
        {"tav_combohyperlinkex", redraw, nullptr},
        {"tav_htmlctrl", 0, nullptr},
        {"tav_htmlcnt", 0, nullptr},
        {"tav_infoframe", CS_OWNDC | redraw | CS_DBLCLKS,
         reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_INFOBK + 1))},
        {"tav_calculator", CS_OWNDC | redraw, window},
        {"tav_calendar", redraw | CS_DBLCLKS, window},
        {"tav_colorpicker", redraw | CS_DBLCLKS, window},
        {"tav_colorpopup", redraw | CS_DBLCLKS, window},
        {"tav_gridcnt", redraw | CS_DBLCLKS, window},
        {"tav_eyes", 0, nullptr},
        {"tav_piepercent", redraw, nullptr},
        {"tav_planner", CS_DBLCLKS, static_cast<HBRUSH>(GetStockObject(NULL_BRUSH))},
    };
    for (const OwnClass& c : own)
        RegisterOwnClass(c);
    static const char* const editCopies[] = {
        "tav_numeredit", "tav_paramedit", "tav_dateedit", "tav_curredit", "tav_wwwedit", "tav_mailedit",
        "tav_folderedit", "tav_fileedit", "tav_ggedit", "tav_skypeedit", "tav_nipedit", "tav_rbedit",
        "tav_peseledit", "tav_regonedit", "tav_analitykaedit", "tav_timeeditex",
    };
    for (const char* name : editCopies)
        RegisterCopy(name, "Edit");
    RegisterCopy("DropdownCombobox", "ComboBox");
    RegisterCopy("tav_adresedit", "Edit");
}

void CHookSupp::InitQxAXTavControls(AFX_MODULE_STATE* pState)
{
    RegisterCopy("QxAX_Edit", "Edit");
    RegisterCopy("QxAX_ListBox", "ListBox");
    RegisterCopy("QxAX_ComboBox", "ComboBox");
    if (!m_bInitialized) {
        InitTavControls();
        m_pQxAXState = pState;
    }
}

void CHookSupp::InitSubclass()
{
    m_bInitialized = 1;
    InitDefVurProcMap();
}

void CHookSupp::InitQxAXSubclass()
{
    InitQxAXDefVurProcMap();
    m_bInitialized = 1;
}

void CHookSupp::InitDefVurProcMap()
{
    // The classes whose controls this build carries a subclass procedure for.
    AddSubclassProc("#32770", &VnxSubclassDialog);
    AddSubclassProc("Edit", &VnxSubclassEdit);
    AddSubclassProc("SysTreeView32", &VnxSubclassTreeview);
    AddSubclassProc("SysTabControl32", &VnxSubclassTabctrl);
    AddSubclassProc("msctls_trackbar32", &VnxSubclassTrackbar);
    AddSubclassProc("msctls_updown32", &VnxSubclassUpdown);
    AddSubclassProc("Static", &VnxSubclassStatic);
    AddSubclassProc("msctls_hotkey32", &VnxSubclassHotkey);
    AddSubclassProc("SysHeader32", &VnxSubclassHeader);
    AddSubclassProc("ToolbarWindow32", &VnxSubclassToolbar);
    AddSubclassProc("msctls_statusbar32", &VnxSubclassStatusbar);
    AddSubclassProc("Button", &VnxSubclassButton);
    // Combo boxes carry the information mark; their own hook comes with the
    // combo-box controls.
    AddSubclassProc("ComboBox", &VnxSubclassCombo);
}

void CHookSupp::InitQxAXDefVurProcMap()
{
    // The list and combo copies and the library's own controls take the
    // procedures that come with those controls; the edit copy takes the edit
    // procedure.
    AddSubclassProc("QxAX_Edit", &VnxSubclassEdit);
}

void CHookSupp::AddSubclassProc(LPCSTR pszClass, VNX_SUBCLASS_PROC pProc)
{
    if (pszClass)
        ProcMap()[pszClass] = pProc;
}

void CHookSupp::RemoveSubclassProc(LPCSTR pszClass)
{
    if (pszClass)
        ProcMap().erase(pszClass);
}

void CHookSupp::RemoveSubclassProc(VNX_SUBCLASS_PROC pProc)
{
    auto& map = ProcMap();
    for (auto it = map.begin(); it != map.end(); ++it) {
        if (it->second == pProc) {
            map.erase(it);
            return;
        }
    }
}

VNX_SUBCLASS_PROC CHookSupp::FindSubclassProc(LPCSTR pszClass)
{
    if (!pszClass)
        return nullptr;
    auto& map = ProcMap();
    auto it = map.find(pszClass);
    return it == map.end() ? nullptr : it->second;
}

void CHookSupp::InstallUIHook()
{
    if (m_bInitialized)
        SetCbtFilter();
}

void CHookSupp::SetCbtFilter()
{
    VNX_THREAD_STATE* state = VnxGetThreadState();
    if (!m_bInitialized || !state || state->m_hHookOldCbtFilter)
        return;
    state->m_hHookOldCbtFilter = SetWindowsHookExA(WH_CBT, &CbtFilterHook, nullptr, GetCurrentThreadId());
}

void CHookSupp::RemoveUIHook() { RemoveCbtFilter(); }

void CHookSupp::RemoveCbtFilter()
{
    VNX_THREAD_STATE* state = VnxGetThreadState();
    if (!state)
        return;
    if (state->m_hHookOldCbtFilter) {
        UnhookWindowsHookEx(state->m_hHookOldCbtFilter);
        state->m_hHookOldCbtFilter = nullptr;
    }
    if (state->m_hToolTipWnd) {
        DestroyWindow(state->m_hToolTipWnd);
        state->m_hToolTipWnd = nullptr;
    }
}

void CHookSupp::InitGrid(UINT /*nGridLineStyle*/)
{
    // The grid's cell controls are wide-character copies of the system classes.
    static const char* const cells[][2] = {{"gxedit", "Edit"}, {"gxcombobox", "ComboBox"}, {"gxlistbox", "ListBox"}};
    for (const auto& c : cells) {
        WNDCLASSEXA wc{};
        wc.cbSize = sizeof wc;
        if (!GetClassInfoExA(varnex::LibraryInstance(), c[0], &wc))
            RegisterCopy(c[0], c[1]);
    }
}

void CHookSupp::TerminateGrid() {}

void CHookSupp::SetVisualStyle(HWND hWnd, TAV_VISUAL_STYLE nStyle)
{
    std::vector<CSubclassWnd*> chain;
    for (CSubclassWnd* p = CSubclassWnd::FromHandle(hWnd); p; p = p->GetNextHook())
        chain.push_back(p);
    for (CSubclassWnd* p : chain)
        p->SetVisualStyle(nStyle);
}

TAV_VISUAL_STYLE CHookSupp::GetVisualStyle(HWND hWnd)
{
    CSubclassWnd* p = CSubclassWnd::FromHandle(hWnd);
    if (!p)
        return TAV_VS_DEFAULT;
    return CSubclassWnd::GetWindowStyle(p->GetHwnd());
}

void CHeaderSubclass::SetVisualStyle(TAV_VISUAL_STYLE nStyle)
{
    StoreStyleAndRedraw(nStyle);
    if (nStyle == TAV_VS_FLAT && !CVisualStylesXP::IsAppThemed() && m_hWnd)
        SetWindowLongW(m_hWnd, GWL_STYLE, GetWindowLongW(m_hWnd, GWL_STYLE) & ~static_cast<LONG>(kHeaderButtons));
}

void VnxSubclassEdit(HWND hWnd, LPCREATESTRUCT)
{
    (new CDefBorderVSSubclass)->HookWindow(hWnd);
    (new CEditSubclass)->HookWindow(hWnd);
    (new CInfoBtnImpl)->HookWindow(hWnd);
}

void VnxSubclassCombo(HWND hWnd, LPCREATESTRUCT) { (new CInfoBtnImpl)->HookWindow(hWnd); }
void VnxSubclassHeader(HWND hWnd, LPCREATESTRUCT) { (new CHeaderSubclass)->HookWindow(hWnd); }

void VnxSubclassHotkey(HWND hWnd, LPCREATESTRUCT)
{
    (new CHotkeySubclass)->HookWindow(hWnd);
    (new CDefBorderVSSubclass)->HookWindow(hWnd);
}
