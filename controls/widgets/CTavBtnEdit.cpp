#include "controls/widgets/CTavBtnEdit.h"

#include "controls/drawing/VnxLibrary.h"
#include "controls/tools/VnxWindowNotify.h"
#include "platform/afx/CWnd.h"
#include "platform/win/WinControls.h"

IMPLEMENT_DYNAMIC(CTavBtnEdit, CSubclassWnd)

struct CTavBtnEdit::ButtonSpec {
    CTavEditBtnVur CTavBtnEdit::*button;
    GUID CTavBtnEdit::*guid;
    const wchar_t* bitmap;
    const char* tooltip;
    UINT code;
    UINT key;
    bool alt;
};

namespace {

// In the order the buttons are hooked, which is their place from right to left.
const CTavBtnEdit::ButtonCode kOrder[] = {CTavBtnEdit::kCodeList, CTavBtnEdit::kCodeAdd, CTavBtnEdit::kCodeMore,
                                          CTavBtnEdit::kCodeCombo, CTavBtnEdit::kCodeDelete, CTavBtnEdit::kCodeEdit,
                                          CTavBtnEdit::kCodeShow};

} // namespace

CTavBtnEdit::CTavBtnEdit() : CSubclassWnd(1)
{
    // The buttons are members: they must not delete themselves.
    for (CTavEditBtnVur* b : {&m_btnAdd, &m_btnList, &m_btnMore, &m_btnCombo, &m_btnEdit, &m_btnShow, &m_btnDel})
        b->SetAutoDelete(FALSE);
}

CTavBtnEdit::~CTavBtnEdit()
{
    for (CTavEditBtnVur* b : {&m_btnAdd, &m_btnList, &m_btnMore, &m_btnCombo, &m_btnEdit, &m_btnShow, &m_btnDel})
        if (b->IsHooked())
            b->HookWindow(static_cast<HWND>(nullptr));
}

void CTavBtnEdit::ForEachButton(void (*fn)(CTavEditBtnVur&, const ButtonSpec&, HWND), HWND hEdit)
{
    static const ButtonSpec specs[] = {
        {&CTavBtnEdit::m_btnList, &CTavBtnEdit::m_guidList, L"IDB_BTNLIST", "Lista", kCodeList, VK_F2, false},
        {&CTavBtnEdit::m_btnAdd, &CTavBtnEdit::m_guidAdd, L"IDB_BTNADD", "Dodaj", kCodeAdd, VK_INSERT, false},
        {&CTavBtnEdit::m_btnMore, &CTavBtnEdit::m_guidMore, L"IDB_BTNMORE", "Więcej", kCodeMore, VK_F6, false},
        {&CTavBtnEdit::m_btnCombo, &CTavBtnEdit::m_guidCombo, L"IDB_BTNCOMBO", "Rozwiń", kCodeCombo, VK_DOWN, true},
        {&CTavBtnEdit::m_btnDel, &CTavBtnEdit::m_guidDel, L"IDB_BTNDELETE", "Usuń", kCodeDelete, VK_DELETE, false},
        {&CTavBtnEdit::m_btnEdit, &CTavBtnEdit::m_guidEdit, L"IDB_BTNEDIT", "Popraw", kCodeEdit, VK_F4, false},
        {&CTavBtnEdit::m_btnShow, &CTavBtnEdit::m_guidShow, L"IDB_BTNSHOW", "Pokaż", kCodeShow, VK_F3, false},
    };
    for (const ButtonSpec& spec : specs)
        if (this->*spec.guid != GUID_NULL)
            fn(this->*spec.button, spec, hEdit);
}

BOOL CTavBtnEdit::Install(HWND hEdit, GUID add, GUID list, GUID more, GUID combo, GUID edit, GUID show, GUID del)
{
    m_guidAdd = add;
    m_guidList = list;
    m_guidMore = more;
    m_guidCombo = combo;
    m_guidEdit = edit;
    m_guidShow = show;
    m_guidDel = del;
    ForEachButton(
        [](CTavEditBtnVur& btn, const ButtonSpec& spec, HWND h) {
            HBITMAP bitmap = LoadBitmapW(varnex::LibraryInstance(), spec.bitmap);
            btn.StdInstall(h, bitmap, spec.code, spec.tooltip, spec.key, false, false, spec.alt);
        },
        hEdit);
    return CSubclassWnd::HookWindow(hEdit);
}

BOOL CTavBtnEdit::Install(CWnd* pEdit, GUID add, GUID list, GUID more, GUID combo, GUID edit, GUID show, GUID del)
{
    return Install(pEdit ? pEdit->GetSafeHwnd() : static_cast<HWND>(nullptr), add, list, more, combo, edit, show,
                   del);
}

void CTavBtnEdit::UnInstall()
{
    ForEachButton([](CTavEditBtnVur& btn, const ButtonSpec&, HWND) { btn.UnInstall(); }, nullptr);
    CSubclassWnd::HookWindow(static_cast<HWND>(nullptr));
}

LRESULT CTavBtnEdit::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_COMMAND) {
        OnCommand(HIWORD(wParam), LOWORD(wParam), reinterpret_cast<HWND>(lParam));
        return 0;
    }
    return CSubclassWnd::WindowProc(msg, wParam, lParam);
}

void CTavBtnEdit::OnCommand(UINT nCode, UINT, HWND hControl)
{
    const LONG style = m_hWnd ? GetWindowLongW(m_hWnd, GWL_STYLE) : 0;
    if ((style & WS_DISABLED) || (style & ES_READONLY) || hControl != m_hWnd) {
        Default();
        return;
    }
    switch (nCode) {
    case kCodeMore: OnBtnMore(); break;
    case kCodeAdd: OnBtnAdd(); break;
    case kCodeCombo: OnBtnCombo(); break;
    case kCodeDelete: OnBtnDel(); break;
    case kCodeList: OnBtnList(); break;
    case kCodeEdit: OnBtnEdit(); break;
    case kCodeShow: OnBtnShow(); break;
    default: break;
    }
}

void CTavBtnEdit::SendNotification(int nCode)
{
    if (m_hWnd)
        CmdNotifyWnd(m_hWnd, GetParent(m_hWnd), static_cast<UINT>(nCode));
}

void CTavBtnEdit::OnBtnList() { SendNotification(kCodeList); }
void CTavBtnEdit::OnBtnAdd() { SendNotification(kCodeAdd); }
void CTavBtnEdit::OnBtnMore() { SendNotification(kCodeMore); }
void CTavBtnEdit::OnBtnCombo() { SendNotification(kCodeCombo); }
void CTavBtnEdit::OnBtnEdit() { SendNotification(kCodeEdit); }
void CTavBtnEdit::OnBtnShow() { SendNotification(kCodeShow); }
void CTavBtnEdit::OnBtnDel() { SendNotification(kCodeDelete); }
