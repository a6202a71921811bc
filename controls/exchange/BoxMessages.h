// The messages of list boxes and combo boxes by role, so that one body of
// code fills and reads both, and the text messages in the library's 8-bit
// texts (UTF-8 here, widened for the window). Not exported.
#pragma once

#include "platform/base/CString.h"
#include "platform/win/WinControls.h"
#include "platform/win/WinUser.h"

namespace varnex {

struct BoxMessages {
    UINT reset, add, insert, setData, getData, getCount, getText, getTextLen, setCurSel, getCurSel, findExact,
        selectString, initStorage;
};

constexpr BoxMessages kListBox = {LB_RESETCONTENT, LB_ADDSTRING,  LB_INSERTSTRING,   LB_SETITEMDATA, LB_GETITEMDATA,
                                  LB_GETCOUNT,     LB_GETTEXT,    LB_GETTEXTLEN,     LB_SETCURSEL,   LB_GETCURSEL,
                                  LB_FINDSTRINGEXACT, LB_SELECTSTRING, LB_INITSTORAGE};
constexpr BoxMessages kComboBox = {CB_RESETCONTENT, CB_ADDSTRING,  CB_INSERTSTRING,   CB_SETITEMDATA, CB_GETITEMDATA,
                                   CB_GETCOUNT,     CB_GETLBTEXT,  CB_GETLBTEXTLEN,   CB_SETCURSEL,   CB_GETCURSEL,
                                   CB_FINDSTRINGEXACT, CB_SELECTSTRING, CB_INITSTORAGE};

// A text message (add, insert, find, select) with the text widened; its answer.
LRESULT SendText(HWND hBox, UINT msg, WPARAM wParam, const char* text);
// The item's text (get-text and get-text-length messages of the box kind).
CStringA ItemText(HWND hBox, const BoxMessages& m, int index);

} // namespace varnex
