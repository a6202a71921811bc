// Driving the headless window system from tests and non-interactive runs:
// input simulation (posting the messages Windows would post for a key press,
// a typed character or a click), pumping the queue, moving the test clock,
// modal loops with pilots, and message boxes answered by a responder.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/win/WinUser.h"

namespace tqx::win {

// ---- Input simulation -------------------------------------------------------
// Keys go to HWND (the focus window when HWND is null), posted to its thread's
// queue as WM_KEYDOWN/WM_KEYUP (WM_SYSKEYDOWN/UP while Alt is held or for
// VK_MENU/F10). The asynchronous key state changes at once; GetKeyState changes
// when the message is read from the queue, as on Windows. Nothing is dispatched
// here: pump the queue (PumpMessages) or run a loop to deliver.
PLATFORM_API void SimulateKeyDown(HWND hwnd, UINT vk);
PLATFORM_API void SimulateKeyUp(HWND hwnd, UINT vk);
// Down and up; with modifiers (MK_SHIFT / MK_CONTROL / MK_ALT_KEY below) the
// modifier keys are pressed around it.
#define TQX_MOD_SHIFT 0x1
#define TQX_MOD_CONTROL 0x2
#define TQX_MOD_ALT 0x4
PLATFORM_API void SimulateKey(HWND hwnd, UINT vk, UINT modifiers = 0);
// A typed character: WM_CHAR posted directly (no key messages).
PLATFORM_API void SimulateChar(HWND hwnd, wchar_t ch);
// Each character of TEXT as WM_CHAR.
PLATFORM_API void SimulateText(HWND hwnd, const std::wstring& text);
// A click at (x, y) in HWND's client coordinates: WM_MOUSEMOVE, button down,
// button up (all posted, with the MK_* state); the cursor position moves there.
// BUTTON is VK_LBUTTON, VK_RBUTTON or VK_MBUTTON.
PLATFORM_API void SimulateClick(HWND hwnd, int x, int y, UINT button = VK_LBUTTON);
PLATFORM_API void SimulateDoubleClick(HWND hwnd, int x, int y);
PLATFORM_API void SimulateMouseMove(HWND hwnd, int x, int y);
// A turn of the wheel (WHEEL_DELTA per notch, positive away from the user),
// posted as WM_MOUSEWHEEL to HWND (the focus window when null) at the cursor.
PLATFORM_API void SimulateWheel(HWND hwnd, int delta);
// Clears the simulated keyboard and mouse button state of the calling thread.
PLATFORM_API void ResetInputState();

// Input from a display (a real keyboard and mouse): a key pressed or released
// whose characters the display's input method has already made. A press with
// CHARS posts WM_KEYDOWN marked (lParam bit 25, TQX_KEY_TRANSLATED) so that
// TranslateMessage adds nothing, then one WM_CHAR for each character (none
// for a dead key); a key without CHARS is translated as usual.
#define TQX_KEY_TRANSLATED 0x02000000
PLATFORM_API void SimulateKeyEvent(HWND hwnd, UINT vk, bool up, const std::wstring* chars = nullptr);
// One mouse button going down or up at (x, y) in HWND's client coordinates
// (to the capture window when there is one); DOUBLE_CLICK makes the press a
// WM_xBUTTONDBLCLK where the window's class asks for double clicks.
PLATFORM_API void SimulateMouseButton(HWND hwnd, int x, int y, UINT button, bool up, bool doubleClick = false);

// The caret of the calling thread: its window, its rectangle in that
// window's client coordinates, and whether it shows. False when there is none.
PLATFORM_API bool GetCaretInfo(HWND* hwnd, RECT* rect, bool* shown);

// ---- A display over the headless system ------------------------------------------
// A display (the X11 one) shows the windows and feeds real input in. The
// window system calls it at two points: BEFORE_WAIT when a thread is about to
// block waiting for messages (the display shows what was painted and turns
// the events it received into messages; it returns true when it posted
// anything, so that the queue is looked at again), and IMPORT_CLIPBOARD when
// the clipboard is opened (the display brings in text another program put on
// the desktop's clipboard). Both run without the window system's lock.
struct DisplayHooks {
    std::function<bool()> beforeWait;
    std::function<void()> importClipboard;
};
PLATFORM_API void SetDisplayHooks(DisplayHooks hooks);
// Puts TEXT on the clipboard as CF_UNICODETEXT from outside the process (no
// owner window), unless the clipboard holds that text already.
PLATFORM_API void ImportClipboardText(const std::wstring& text);

// ---- Pumping ------------------------------------------------------------------
// Dispatches everything the calling thread's queue holds (sent, posted, paint
// and due timer messages) until it is empty; a WM_QUIT found is left in the
// queue. Returns the number of messages dispatched.
PLATFORM_API int PumpMessages();
// Moves the test clock forward by MS and pumps, so that due timers fire.
PLATFORM_API int AdvanceTime(DWORD ms);

// ---- Modal loops and pilots ----------------------------------------------------
// Runs a message loop for the modal window HWND until DONE returns true, HWND
// is destroyed or WM_QUIT arrives (the quit message is posted again for the
// outer loop, as Windows does). A pilot registered for the window runs inside
// the loop once it is idle. When the loop has nothing left to do and no other
// thread posts within a couple of seconds, the loop is abandoned: a
// non-interactive run has nobody to answer it. Returns false when the loop
// was abandoned or ended by WM_QUIT.
PLATFORM_API bool RunModalLoop(HWND hwnd, const std::function<bool()>& done);
// The same, with PRE_TRANSLATE offered every message first (after the
// message-filter hooks): it returns true when it handled the message (as
// IsDialogMessage or PreTranslateMessage do), which is then not dispatched.
PLATFORM_API bool RunModalLoop(HWND hwnd, const std::function<bool()>& done,
                               const std::function<bool(MSG&)>& preTranslate);
// How long (real time, milliseconds) an idle modal loop waits for another
// thread before it is abandoned; 2000 by default. Returns the previous value.
PLATFORM_API DWORD SetModalIdleTimeout(DWORD ms);
// The modal loops currently running on this thread, innermost last.
PLATFORM_API std::vector<HWND> ModalWindows();

// A pilot acts on a modal window from inside its loop (clicks, types, reads
// state) and ends it (EndDialog, a click on OK ...). Pilots are used once, in
// the order they were pushed; MATCH chooses the windows a pilot is for (every
// modal window when empty). Pilots are per process: a modal loop on any thread
// takes the first pilot that matches.
using ModalPilot = std::function<void(HWND modal)>;
using ModalMatch = std::function<bool(HWND modal)>;
PLATFORM_API void PushModalPilot(ModalPilot pilot, ModalMatch match = {});
// A match on the class name of the modal window ("#32770" for dialogs).
PLATFORM_API ModalMatch MatchClass(const std::wstring& className);
// A match on the caption of the modal window.
PLATFORM_API ModalMatch MatchCaption(const std::wstring& caption);
PLATFORM_API void ClearModalPilots();
PLATFORM_API size_t PendingModalPilots();

// ---- Message boxes -------------------------------------------------------------
struct MessageBoxRequest {
    HWND owner = nullptr;
    std::wstring text;
    std::wstring caption;
    UINT type = 0;            // MB_* flags as passed
    int defaultButton = 0;    // the IDxxx the box would take on Enter
    std::vector<int> buttons; // the IDxxx of its buttons, left to right
};
// Answers a message box with an IDxxx; 0 takes the default button.
using MessageBoxResponder = std::function<int(const MessageBoxRequest&)>;
// Installs the responder of the process (replaces the previous one; an empty
// function removes it). Without one, the default button answers and the
// question goes to stderr.
PLATFORM_API void SetMessageBoxResponder(MessageBoxResponder responder);
// Every message box asked since the last clear, oldest first.
PLATFORM_API std::vector<MessageBoxRequest> MessageBoxLog();
PLATFORM_API void ClearMessageBoxLog();
// The buttons and default button that MB_* flags give.
PLATFORM_API MessageBoxRequest DescribeMessageBox(UINT type);
// Window class of the (hidden) message box windows, for pilots.
#define TQX_MESSAGEBOX_CLASS L"tqx_MessageBox"
// Answers a message box window from a pilot.
PLATFORM_API BOOL AnswerMessageBox(HWND box, int id);
// With a display a person answers: a box without a responder is then shown
// with its icon, text and buttons and waits for a click (or Enter/Esc);
// pilots still answer first. Off by default (headless).
PLATFORM_API void SetInteractiveMessageBoxes(bool on);

// ---- Diagnostics ------------------------------------------------------------------
// The windows of the calling thread, top-level ones in z-order, for diagnostics.
PLATFORM_API std::vector<HWND> ThreadTopLevelWindows();
// The number of live windows in the process (tests check for leaks).
PLATFORM_API size_t LiveWindowCount();
// A one-line description: handle, class, text, id, style.
PLATFORM_API std::wstring DescribeWindow(HWND hwnd);

} // namespace tqx::win
