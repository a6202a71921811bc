// X keysyms to virtual keys: letters and digits map to their ASCII codes,
// the rest through a table. The key's first level decides, so that AltGr+A
// is still VK 'A' (its character, ą, comes from the input method).
#include "platform/render/X11Keys.h"

#include <X11/keysym.h>

namespace tqx::render {

UINT VirtualKeyFromKeysym(unsigned long k)
{
    if (k >= XK_a && k <= XK_z)
        return static_cast<UINT>('A' + (k - XK_a));
    if (k >= XK_A && k <= XK_Z)
        return static_cast<UINT>('A' + (k - XK_A));
    if (k >= XK_0 && k <= XK_9)
        return static_cast<UINT>('0' + (k - XK_0));
    if (k >= XK_F1 && k <= XK_F24)
        return static_cast<UINT>(VK_F1 + (k - XK_F1));
    if (k >= XK_KP_0 && k <= XK_KP_9)
        return static_cast<UINT>(VK_NUMPAD0 + (k - XK_KP_0));
    static const struct {
        unsigned long sym;
        UINT vk;
    } table[] = {
        {XK_BackSpace, VK_BACK}, {XK_Tab, VK_TAB}, {XK_ISO_Left_Tab, VK_TAB}, {XK_Return, VK_RETURN},
        {XK_KP_Enter, VK_RETURN}, {XK_Escape, VK_ESCAPE}, {XK_space, VK_SPACE}, {XK_Delete, VK_DELETE},
        {XK_KP_Delete, VK_DELETE}, {XK_Insert, VK_INSERT}, {XK_KP_Insert, VK_INSERT}, {XK_Home, VK_HOME},
        {XK_KP_Home, VK_HOME}, {XK_End, VK_END}, {XK_KP_End, VK_END}, {XK_Prior, VK_PRIOR}, {XK_KP_Prior, VK_PRIOR},
        {XK_Next, VK_NEXT}, {XK_KP_Next, VK_NEXT}, {XK_Left, VK_LEFT}, {XK_KP_Left, VK_LEFT}, {XK_Right, VK_RIGHT},
        {XK_KP_Right, VK_RIGHT}, {XK_Up, VK_UP}, {XK_KP_Up, VK_UP}, {XK_Down, VK_DOWN}, {XK_KP_Down, VK_DOWN},
        {XK_Shift_L, VK_SHIFT}, {XK_Shift_R, VK_SHIFT}, {XK_Control_L, VK_CONTROL}, {XK_Control_R, VK_CONTROL},
        {XK_Alt_L, VK_MENU}, {XK_Alt_R, VK_MENU}, {XK_Meta_L, VK_MENU}, {XK_Caps_Lock, VK_CAPITAL}, {XK_Num_Lock, VK_NUMLOCK},
        {XK_Scroll_Lock, VK_SCROLL}, {XK_Pause, VK_PAUSE}, {XK_Print, VK_SNAPSHOT}, {XK_Menu, VK_APPS},
        {XK_Super_L, VK_LWIN}, {XK_Super_R, VK_RWIN}, {XK_KP_Multiply, VK_MULTIPLY}, {XK_KP_Add, VK_ADD},
        {XK_KP_Subtract, VK_SUBTRACT}, {XK_KP_Decimal, VK_DECIMAL}, {XK_KP_Separator, VK_DECIMAL},
        {XK_KP_Divide, VK_DIVIDE}, {XK_minus, VK_OEM_MINUS}, {XK_equal, VK_OEM_PLUS}, {XK_comma, VK_OEM_COMMA},
        {XK_period, VK_OEM_PERIOD}, {XK_semicolon, VK_OEM_1}, {XK_slash, VK_OEM_2}, {XK_grave, VK_OEM_3},
        {XK_bracketleft, VK_OEM_4}, {XK_backslash, VK_OEM_5}, {XK_bracketright, VK_OEM_6},
        {XK_apostrophe, VK_OEM_7}, {XK_less, VK_OEM_102},
    };
    for (auto& t : table)
        if (t.sym == k)
            return t.vk;
    return 0;
}

} // namespace tqx::render
