// Dialog templates: the in-memory forms that CreateDialogIndirectParam and
// DialogBoxIndirectParam take (the classic DLGTEMPLATE and the extended
// DLGTEMPLATEEX, laid out as Windows documents them, with 16-bit text units),
// and a plain record of a template that the resource compiler fills and the
// dialog manager reads. Templates are data: code that walks the raw bytes (to
// read a caption, say) sees the same layout as on Windows.
#pragma once

#include <string>
#include <vector>

#include "platform/win/WinDef.h"

#pragma pack(push, 2)
struct DLGTEMPLATE {
    DWORD style;
    DWORD dwExtendedStyle;
    WORD cdit;
    short x;
    short y;
    short cx;
    short cy;
};
struct DLGITEMTEMPLATE {
    DWORD style;
    DWORD dwExtendedStyle;
    short x;
    short y;
    short cx;
    short cy;
    WORD id;
};
#pragma pack(pop)
typedef DLGTEMPLATE* LPDLGTEMPLATEW;
typedef DLGTEMPLATE* LPDLGTEMPLATEA;
typedef DLGTEMPLATE* LPDLGTEMPLATE;
typedef const DLGTEMPLATE* LPCDLGTEMPLATEW;
typedef const DLGTEMPLATE* LPCDLGTEMPLATEA;
typedef const DLGTEMPLATE* LPCDLGTEMPLATE;
typedef DLGITEMTEMPLATE* LPDLGITEMTEMPLATE;

namespace tqx {

// A name that is either a text or a 16-bit ordinal (a resource id, a
// predefined class atom 0x80..0x85, a menu id).
struct TemplateName {
    std::wstring text;
    WORD ordinal = 0;
    bool isOrdinal = false;

    bool empty() const { return !isOrdinal && text.empty(); }
    static TemplateName Ordinal(WORD value)
    {
        TemplateName n;
        n.ordinal = value;
        n.isOrdinal = true;
        return n;
    }
    static TemplateName Text(std::wstring value)
    {
        TemplateName n;
        n.text = std::move(value);
        return n;
    }
};

struct DialogItemTemplate {
    DWORD style = 0;
    DWORD exStyle = 0;
    DWORD helpId = 0;
    short x = 0, y = 0, cx = 0, cy = 0;
    DWORD id = 0;
    TemplateName className; // ordinal 0x80 Button ... 0x85 ComboBox, or a class name
    TemplateName text;      // ordinal: a resource id (icons, bitmaps)
    std::vector<BYTE> creationData;
};

struct DialogTemplateData {
    bool extended = true;
    DWORD style = 0;
    DWORD exStyle = 0;
    DWORD helpId = 0;
    short x = 0, y = 0, cx = 0, cy = 0;
    TemplateName menu;
    TemplateName className;
    std::wstring caption;
    // Only with DS_SETFONT (or DS_SHELLFONT).
    WORD pointSize = 0;
    WORD weight = 0;
    BYTE italic = 0;
    BYTE charset = 0;
    std::wstring faceName;
    std::vector<DialogItemTemplate> items;
};

// The size to give ParseDialogTemplate for a template handed over in memory
// without one (CreateDialogIndirect and its kin): the template's own contents
// bound the read.
constexpr size_t kDialogTemplateSizeUnknown = static_cast<size_t>(-1);

// Reads a DLGTEMPLATE or a DLGTEMPLATEEX (told apart by the 0xFFFF signature).
// size bounds the read: a resource's size (0 for an empty one, which holds no
// template) or kDialogTemplateSizeUnknown. False for a malformed or truncated
// template.
PLATFORM_API bool ParseDialogTemplate(const void* data, size_t size, DialogTemplateData& out);
// Writes the template as a DLGTEMPLATEEX (or as a DLGTEMPLATE when
// !data.extended), DWORD-aligned items as Windows lays them out.
PLATFORM_API std::vector<BYTE> BuildDialogTemplate(const DialogTemplateData& data);
// The window class name of a predefined class atom (L"Button" for 0x80...),
// or the name itself.
PLATFORM_API std::wstring DialogItemClassName(const TemplateName& name);

} // namespace tqx
