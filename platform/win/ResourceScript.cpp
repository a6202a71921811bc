// The resource script compiler. A hand-written tokenizer and a recursive
// parser over the statements of Resource.h; numbers may be written as
// symbols (the window, control and dialog styles, IDOK..., VK_... and any
// #define of the script) combined with |, +, - and NOT.
#include "platform/win/ResourceScript.h"

#include <cctype>
#include <cstring>
#include <stdexcept>
#include <unordered_map>

#include "platform/base/CodePage.h"
#include "platform/base/PolishText.h"

namespace tqx {
namespace {

struct Token {
    enum Kind { End, Number, String, Ident, Punct } kind = End;
    std::string text; // identifier (upper case kept as written), punctuation, string (UTF-8)
    int64_t number = 0;
    int line = 1;
};

struct ScriptError : std::runtime_error {
    int line;
    ScriptError(int l, const std::string& m) : std::runtime_error(m), line(l) {}
};

class Lexer {
public:
    explicit Lexer(std::string_view s) : m_s(s) {}

    Token Next()
    {
        SkipBlanks();
        Token t;
        t.line = m_line;
        if (m_pos >= m_s.size())
            return t;
        char c = m_s[m_pos];
        if (c == '"')
            return ReadString(t);
        if (c >= '0' && c <= '9')
            return ReadNumber(t);
        if (IsIdentStart(c)) {
            size_t start = m_pos;
            while (m_pos < m_s.size() && IsIdentChar(m_s[m_pos]))
                ++m_pos;
            t.kind = Token::Ident;
            t.text = std::string(m_s.substr(start, m_pos - start));
            return t;
        }
        t.kind = Token::Punct;
        t.text = std::string(1, c);
        ++m_pos;
        return t;
    }

    // The rest of the current line (for #define).
    std::string RestOfLine()
    {
        size_t start = m_pos;
        while (m_pos < m_s.size() && m_s[m_pos] != '\n')
            ++m_pos;
        std::string line(m_s.substr(start, m_pos - start));
        size_t comment = line.find("//");
        if (comment != std::string::npos)
            line.erase(comment);
        return line;
    }
    int Line() const { return m_line; }

private:
    static bool IsIdentStart(char c)
    {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '#';
    }
    static bool IsIdentChar(char c) { return IsIdentStart(c) || (c >= '0' && c <= '9'); }

    void SkipBlanks()
    {
        while (m_pos < m_s.size()) {
            char c = m_s[m_pos];
            if (c == '\n') {
                ++m_line;
                ++m_pos;
            } else if (c == ' ' || c == '\t' || c == '\r' || c == '\f') {
                ++m_pos;
            } else if (c == '/' && m_pos + 1 < m_s.size() && m_s[m_pos + 1] == '/') {
                while (m_pos < m_s.size() && m_s[m_pos] != '\n')
                    ++m_pos;
            } else if (c == '/' && m_pos + 1 < m_s.size() && m_s[m_pos + 1] == '*') {
                size_t end = m_s.find("*/", m_pos + 2);
                size_t stop = end == std::string_view::npos ? m_s.size() : end + 2;
                for (size_t i = m_pos; i < stop; ++i)
                    if (m_s[i] == '\n')
                        ++m_line;
                if (end == std::string_view::npos)
                    throw ScriptError(m_line, "unterminated comment");
                m_pos = stop;
            } else {
                break;
            }
        }
    }

    Token& ReadNumber(Token& t)
    {
        size_t start = m_pos;
        int base = 10;
        if (m_s[m_pos] == '0' && m_pos + 1 < m_s.size() && (m_s[m_pos + 1] == 'x' || m_s[m_pos + 1] == 'X')) {
            base = 16;
            m_pos += 2;
        }
        int64_t v = 0;
        bool any = false;
        while (m_pos < m_s.size()) {
            char c = m_s[m_pos];
            int d;
            if (c >= '0' && c <= '9')
                d = c - '0';
            else if (base == 16 && c >= 'a' && c <= 'f')
                d = c - 'a' + 10;
            else if (base == 16 && c >= 'A' && c <= 'F')
                d = c - 'A' + 10;
            else
                break;
            v = v * base + d;
            if (v > 0xFFFFFFFFLL)
                throw ScriptError(m_line, "number too large");
            any = true;
            ++m_pos;
        }
        if (!any)
            throw ScriptError(m_line, "bad number " + std::string(m_s.substr(start, m_pos - start + 1)));
        while (m_pos < m_s.size() && (m_s[m_pos] == 'L' || m_s[m_pos] == 'l' || m_s[m_pos] == 'U' || m_s[m_pos] == 'u'))
            ++m_pos;
        t.kind = Token::Number;
        t.number = v;
        return t;
    }

    Token& ReadString(Token& t)
    {
        ++m_pos;
        std::string out;
        for (;;) {
            if (m_pos >= m_s.size() || m_s[m_pos] == '\n')
                throw ScriptError(t.line, "unterminated string");
            char c = m_s[m_pos++];
            if (c == '"') {
                if (m_pos < m_s.size() && m_s[m_pos] == '"') {
                    out.push_back('"');
                    ++m_pos;
                    continue;
                }
                break;
            }
            if (c != '\\') {
                out.push_back(c);
                continue;
            }
            if (m_pos >= m_s.size())
                throw ScriptError(t.line, "unterminated string");
            char e = m_s[m_pos++];
            switch (e) {
            case 'n': out.push_back('\n'); break;
            case 't': out.push_back('\t'); break;
            case 'r': out.push_back('\r'); break;
            case 'a': out.push_back('\b'); break; // right-aligned menu text marker, kept as Windows' \a (0x08)
            case '0': out.push_back('\0'); break;
            case '\\': out.push_back('\\'); break;
            case '"': out.push_back('"'); break;
            case 'x': {
                unsigned v = 0;
                int n = 0;
                while (n < 4 && m_pos < m_s.size() && std::isxdigit(static_cast<unsigned char>(m_s[m_pos]))) {
                    char h = m_s[m_pos++];
                    v = v * 16 + (h <= '9' ? h - '0' : (h | 0x20) - 'a' + 10);
                    ++n;
                }
                if (!n)
                    throw ScriptError(t.line, "bad \\x escape");
                AppendUtf8(out, std::wstring(1, static_cast<wchar_t>(v)));
                break;
            }
            default: throw ScriptError(t.line, std::string("unknown escape \\") + e);
            }
        }
        t.kind = Token::String;
        t.text = std::move(out);
        return t;
    }

    std::string_view m_s;
    size_t m_pos = 0;
    int m_line = 1;
};

struct Symbol {
    const char* name;
    uint32_t value;
};

// The constants a script may name. Values are Windows' own.
const Symbol kSymbols[] = {
    // window styles
    {"WS_OVERLAPPED", 0}, {"WS_POPUP", 0x80000000}, {"WS_CHILD", 0x40000000}, {"WS_CHILDWINDOW", 0x40000000},
    {"WS_MINIMIZE", 0x20000000}, {"WS_VISIBLE", 0x10000000}, {"WS_DISABLED", 0x08000000},
    {"WS_CLIPSIBLINGS", 0x04000000}, {"WS_CLIPCHILDREN", 0x02000000}, {"WS_MAXIMIZE", 0x01000000},
    {"WS_CAPTION", 0x00C00000}, {"WS_BORDER", 0x00800000}, {"WS_DLGFRAME", 0x00400000},
    {"WS_VSCROLL", 0x00200000}, {"WS_HSCROLL", 0x00100000}, {"WS_SYSMENU", 0x00080000},
    {"WS_THICKFRAME", 0x00040000}, {"WS_SIZEBOX", 0x00040000}, {"WS_GROUP", 0x00020000},
    {"WS_TABSTOP", 0x00010000}, {"WS_MINIMIZEBOX", 0x00020000}, {"WS_MAXIMIZEBOX", 0x00010000},
    {"WS_OVERLAPPEDWINDOW", 0x00CF0000}, {"WS_POPUPWINDOW", 0x80880000},
    {"WS_EX_DLGMODALFRAME", 0x1}, {"WS_EX_NOPARENTNOTIFY", 0x4}, {"WS_EX_TOPMOST", 0x8},
    {"WS_EX_ACCEPTFILES", 0x10}, {"WS_EX_TRANSPARENT", 0x20}, {"WS_EX_MDICHILD", 0x40},
    {"WS_EX_TOOLWINDOW", 0x80}, {"WS_EX_WINDOWEDGE", 0x100}, {"WS_EX_CLIENTEDGE", 0x200},
    {"WS_EX_CONTEXTHELP", 0x400}, {"WS_EX_RIGHT", 0x1000}, {"WS_EX_LEFT", 0}, {"WS_EX_RTLREADING", 0x2000},
    {"WS_EX_LTRREADING", 0}, {"WS_EX_LEFTSCROLLBAR", 0x4000}, {"WS_EX_RIGHTSCROLLBAR", 0},
    {"WS_EX_CONTROLPARENT", 0x10000}, {"WS_EX_STATICEDGE", 0x20000}, {"WS_EX_APPWINDOW", 0x40000},
    // dialog styles
    {"DS_ABSALIGN", 0x1}, {"DS_SYSMODAL", 0x2}, {"DS_3DLOOK", 0x4}, {"DS_FIXEDSYS", 0x8},
    {"DS_NOFAILCREATE", 0x10}, {"DS_LOCALEDIT", 0x20}, {"DS_SETFONT", 0x40}, {"DS_MODALFRAME", 0x80},
    {"DS_NOIDLEMSG", 0x100}, {"DS_SETFOREGROUND", 0x200}, {"DS_CONTROL", 0x400}, {"DS_CENTER", 0x800},
    {"DS_CENTERMOUSE", 0x1000}, {"DS_CONTEXTHELP", 0x2000}, {"DS_SHELLFONT", 0x48},
    // static
    {"SS_LEFT", 0}, {"SS_CENTER", 1}, {"SS_RIGHT", 2}, {"SS_ICON", 3}, {"SS_BLACKRECT", 4}, {"SS_GRAYRECT", 5},
    {"SS_WHITERECT", 6}, {"SS_BLACKFRAME", 7}, {"SS_GRAYFRAME", 8}, {"SS_WHITEFRAME", 9}, {"SS_USERITEM", 0xA},
    {"SS_SIMPLE", 0xB}, {"SS_LEFTNOWORDWRAP", 0xC}, {"SS_OWNERDRAW", 0xD}, {"SS_BITMAP", 0xE},
    {"SS_ENHMETAFILE", 0xF}, {"SS_ETCHEDHORZ", 0x10}, {"SS_ETCHEDVERT", 0x11}, {"SS_ETCHEDFRAME", 0x12},
    {"SS_REALSIZECONTROL", 0x40}, {"SS_NOPREFIX", 0x80}, {"SS_NOTIFY", 0x100}, {"SS_CENTERIMAGE", 0x200},
    {"SS_RIGHTJUST", 0x400}, {"SS_REALSIZEIMAGE", 0x800}, {"SS_SUNKEN", 0x1000}, {"SS_EDITCONTROL", 0x2000},
    {"SS_ENDELLIPSIS", 0x4000}, {"SS_PATHELLIPSIS", 0x8000}, {"SS_WORDELLIPSIS", 0xC000},
    // buttons
    {"BS_PUSHBUTTON", 0}, {"BS_DEFPUSHBUTTON", 1}, {"BS_CHECKBOX", 2}, {"BS_AUTOCHECKBOX", 3},
    {"BS_RADIOBUTTON", 4}, {"BS_3STATE", 5}, {"BS_AUTO3STATE", 6}, {"BS_GROUPBOX", 7}, {"BS_USERBUTTON", 8},
    {"BS_AUTORADIOBUTTON", 9}, {"BS_PUSHBOX", 0xA}, {"BS_OWNERDRAW", 0xB}, {"BS_LEFTTEXT", 0x20},
    {"BS_RIGHTBUTTON", 0x20}, {"BS_TEXT", 0}, {"BS_ICON", 0x40}, {"BS_BITMAP", 0x80}, {"BS_LEFT", 0x100},
    {"BS_RIGHT", 0x200}, {"BS_CENTER", 0x300}, {"BS_TOP", 0x400}, {"BS_BOTTOM", 0x800}, {"BS_VCENTER", 0xC00},
    {"BS_PUSHLIKE", 0x1000}, {"BS_MULTILINE", 0x2000}, {"BS_NOTIFY", 0x4000}, {"BS_FLAT", 0x8000},
    // edit
    {"ES_LEFT", 0}, {"ES_CENTER", 1}, {"ES_RIGHT", 2}, {"ES_MULTILINE", 4}, {"ES_UPPERCASE", 8},
    {"ES_LOWERCASE", 0x10}, {"ES_PASSWORD", 0x20}, {"ES_AUTOVSCROLL", 0x40}, {"ES_AUTOHSCROLL", 0x80},
    {"ES_NOHIDESEL", 0x100}, {"ES_OEMCONVERT", 0x400}, {"ES_READONLY", 0x800}, {"ES_WANTRETURN", 0x1000},
    {"ES_NUMBER", 0x2000},
    // combo box
    {"CBS_SIMPLE", 1}, {"CBS_DROPDOWN", 2}, {"CBS_DROPDOWNLIST", 3}, {"CBS_OWNERDRAWFIXED", 0x10},
    {"CBS_OWNERDRAWVARIABLE", 0x20}, {"CBS_AUTOHSCROLL", 0x40}, {"CBS_OEMCONVERT", 0x80}, {"CBS_SORT", 0x100},
    {"CBS_HASSTRINGS", 0x200}, {"CBS_NOINTEGRALHEIGHT", 0x400}, {"CBS_DISABLENOSCROLL", 0x800},
    {"CBS_UPPERCASE", 0x2000}, {"CBS_LOWERCASE", 0x4000},
    // list box
    {"LBS_NOTIFY", 1}, {"LBS_SORT", 2}, {"LBS_NOREDRAW", 4}, {"LBS_MULTIPLESEL", 8}, {"LBS_OWNERDRAWFIXED", 0x10},
    {"LBS_OWNERDRAWVARIABLE", 0x20}, {"LBS_HASSTRINGS", 0x40}, {"LBS_USETABSTOPS", 0x80},
    {"LBS_NOINTEGRALHEIGHT", 0x100}, {"LBS_MULTICOLUMN", 0x200}, {"LBS_WANTKEYBOARDINPUT", 0x400},
    {"LBS_EXTENDEDSEL", 0x800}, {"LBS_DISABLENOSCROLL", 0x1000}, {"LBS_NODATA", 0x2000}, {"LBS_NOSEL", 0x4000},
    {"LBS_COMBOBOX", 0x8000}, {"LBS_STANDARD", 0xA00003},
    // scroll bar
    {"SBS_HORZ", 0}, {"SBS_VERT", 1}, {"SBS_TOPALIGN", 2}, {"SBS_LEFTALIGN", 2}, {"SBS_BOTTOMALIGN", 4},
    {"SBS_RIGHTALIGN", 4}, {"SBS_SIZEBOX", 8}, {"SBS_SIZEGRIP", 0x10},
    // common controls
    {"TCS_SCROLLOPPOSITE", 1}, {"TCS_BOTTOM", 2}, {"TCS_RIGHT", 2}, {"TCS_MULTISELECT", 4},
    {"TCS_FLATBUTTONS", 8}, {"TCS_FORCEICONLEFT", 0x10}, {"TCS_FORCELABELLEFT", 0x20}, {"TCS_HOTTRACK", 0x40},
    {"TCS_VERTICAL", 0x80}, {"TCS_TABS", 0}, {"TCS_BUTTONS", 0x100}, {"TCS_SINGLELINE", 0},
    {"TCS_MULTILINE", 0x200}, {"TCS_RIGHTJUSTIFY", 0}, {"TCS_FIXEDWIDTH", 0x400}, {"TCS_RAGGEDRIGHT", 0x800},
    {"TCS_FOCUSONBUTTONDOWN", 0x1000}, {"TCS_OWNERDRAWFIXED", 0x2000}, {"TCS_TOOLTIPS", 0x4000},
    {"TCS_FOCUSNEVER", 0x8000},
    {"UDS_WRAP", 1}, {"UDS_SETBUDDYINT", 2}, {"UDS_ALIGNRIGHT", 4}, {"UDS_ALIGNLEFT", 8}, {"UDS_AUTOBUDDY", 0x10},
    {"UDS_ARROWKEYS", 0x20}, {"UDS_HORZ", 0x40}, {"UDS_NOTHOUSANDS", 0x80}, {"UDS_HOTTRACK", 0x100},
    {"PBS_SMOOTH", 1}, {"PBS_VERTICAL", 4}, {"PBS_MARQUEE", 8},
    {"CCS_TOP", 1}, {"CCS_NOMOVEY", 2}, {"CCS_BOTTOM", 3}, {"CCS_NORESIZE", 4}, {"CCS_NOPARENTALIGN", 8},
    {"CCS_ADJUSTABLE", 0x20}, {"CCS_NODIVIDER", 0x40}, {"SBARS_SIZEGRIP", 0x100}, {"SBARS_TOOLTIPS", 0x800},
    {"TBSTYLE_TOOLTIPS", 0x100}, {"TBSTYLE_WRAPABLE", 0x200}, {"TBSTYLE_FLAT", 0x800}, {"TBSTYLE_LIST", 0x1000},
    {"TTS_ALWAYSTIP", 1}, {"TTS_NOPREFIX", 2}, {"TTS_BALLOON", 0x40},
    // dialog results and the usual ids
    {"IDOK", 1}, {"IDCANCEL", 2}, {"IDABORT", 3}, {"IDRETRY", 4}, {"IDIGNORE", 5}, {"IDYES", 6}, {"IDNO", 7},
    {"IDCLOSE", 8}, {"IDHELP", 9}, {"IDTRYAGAIN", 10}, {"IDCONTINUE", 11}, {"IDC_STATIC", 0xFFFFFFFF},
    {"ID_HELP", 0xE146},
    // virtual keys
    {"VK_BACK", 0x08}, {"VK_TAB", 0x09}, {"VK_CLEAR", 0x0C}, {"VK_RETURN", 0x0D}, {"VK_SHIFT", 0x10},
    {"VK_CONTROL", 0x11}, {"VK_MENU", 0x12}, {"VK_PAUSE", 0x13}, {"VK_CAPITAL", 0x14}, {"VK_ESCAPE", 0x1B},
    {"VK_SPACE", 0x20}, {"VK_PRIOR", 0x21}, {"VK_NEXT", 0x22}, {"VK_END", 0x23}, {"VK_HOME", 0x24},
    {"VK_LEFT", 0x25}, {"VK_UP", 0x26}, {"VK_RIGHT", 0x27}, {"VK_DOWN", 0x28}, {"VK_SELECT", 0x29},
    {"VK_PRINT", 0x2A}, {"VK_SNAPSHOT", 0x2C}, {"VK_INSERT", 0x2D}, {"VK_DELETE", 0x2E}, {"VK_HELP", 0x2F},
    {"VK_APPS", 0x5D}, {"VK_NUMPAD0", 0x60}, {"VK_NUMPAD1", 0x61}, {"VK_NUMPAD2", 0x62}, {"VK_NUMPAD3", 0x63},
    {"VK_NUMPAD4", 0x64}, {"VK_NUMPAD5", 0x65}, {"VK_NUMPAD6", 0x66}, {"VK_NUMPAD7", 0x67}, {"VK_NUMPAD8", 0x68},
    {"VK_NUMPAD9", 0x69}, {"VK_MULTIPLY", 0x6A}, {"VK_ADD", 0x6B}, {"VK_SEPARATOR", 0x6C}, {"VK_SUBTRACT", 0x6D},
    {"VK_DECIMAL", 0x6E}, {"VK_DIVIDE", 0x6F}, {"VK_F1", 0x70}, {"VK_F2", 0x71}, {"VK_F3", 0x72}, {"VK_F4", 0x73},
    {"VK_F5", 0x74}, {"VK_F6", 0x75}, {"VK_F7", 0x76}, {"VK_F8", 0x77}, {"VK_F9", 0x78}, {"VK_F10", 0x79},
    {"VK_F11", 0x7A}, {"VK_F12", 0x7B}, {"VK_OEM_PLUS", 0xBB}, {"VK_OEM_COMMA", 0xBC}, {"VK_OEM_MINUS", 0xBD},
    {"VK_OEM_PERIOD", 0xBE},
};

// Window class names a CONTROL statement may give without quotes.
const struct {
    const char* name;
    const wchar_t* cls;
} kClassSymbols[] = {
    {"WC_TABCONTROL", L"SysTabControl32"}, {"WC_TABCONTROLW", L"SysTabControl32"},
    {"UPDOWN_CLASS", L"msctls_updown32"}, {"UPDOWN_CLASSW", L"msctls_updown32"},
    {"PROGRESS_CLASS", L"msctls_progress32"}, {"PROGRESS_CLASSW", L"msctls_progress32"},
    {"TOOLTIPS_CLASS", L"tooltips_class32"}, {"TOOLBARCLASSNAME", L"ToolbarWindow32"},
    {"STATUSCLASSNAME", L"msctls_statusbar32"}, {"WC_BUTTON", L"Button"}, {"WC_EDIT", L"Edit"},
    {"WC_STATIC", L"Static"}, {"WC_LISTBOX", L"ListBox"}, {"WC_COMBOBOX", L"ComboBox"},
    {"WC_SCROLLBAR", L"ScrollBar"}, {"BUTTON", L"Button"}, {"EDIT", L"Edit"}, {"STATIC", L"Static"},
    {"LISTBOX", L"ListBox"}, {"COMBOBOX", L"ComboBox"}, {"SCROLLBAR", L"ScrollBar"},
};

std::string Upper(std::string s)
{
    for (char& c : s)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return s;
}

// Style value of an expression: bits set and bits removed with NOT.
struct StyleValue {
    uint32_t set = 0;
    uint32_t cleared = 0;
    uint32_t Apply(uint32_t base) const { return (base | set) & ~cleared; }
};

enum MenuFlag : UINT {
    kGrayed = 0x1,
    kDisabled = 0x2,
    kChecked = 0x8,
    kMenuBarBreak = 0x20,
    kMenuBreak = 0x40,
    kHelp = 0x4000,
};

class Parser {
public:
    Parser(std::string_view s, const EmbeddedResourceFile* files, size_t count, CompiledScript& out)
        : m_lex(s), m_files(files), m_fileCount(count), m_out(out)
    {
        for (const auto& sym : kSymbols)
            m_symbols.emplace(sym.name, sym.value);
        Advance();
    }

    void Run()
    {
        while (m_tok.kind != Token::End)
            Statement();
    }

private:
    [[noreturn]] void Fail(const std::string& what) { throw ScriptError(m_tok.line, what); }

    // Menus within menus and parentheses within expressions are parsed by
    // recursion; their depth is bounded so that no script can exhaust the
    // stack (real scripts nest a handful of levels).
    static constexpr int kMaxNesting = 64;
    class Nesting {
    public:
        Nesting(Parser& p, const char* what) : m_p(p)
        {
            if (m_p.m_depth >= kMaxNesting)
                m_p.Fail(std::string(what) + " nested more than " + std::to_string(kMaxNesting) + " levels deep");
            ++m_p.m_depth;
        }
        ~Nesting() { --m_p.m_depth; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;

    private:
        Parser& m_p;
    };

    void Advance() { m_tok = m_lex.Next(); }

    bool IsPunct(char c) const { return m_tok.kind == Token::Punct && m_tok.text[0] == c; }
    bool IsWord(const char* w) const { return m_tok.kind == Token::Ident && Upper(m_tok.text) == w; }
    bool AcceptPunct(char c)
    {
        if (!IsPunct(c))
            return false;
        Advance();
        return true;
    }
    void ExpectPunct(char c)
    {
        if (!AcceptPunct(c))
            Fail(std::string("expected '") + c + "'");
    }
    bool IsBegin() const { return IsWord("BEGIN") || IsPunct('{'); }
    bool IsEndBlock() const { return IsWord("END") || IsPunct('}'); }
    void ExpectBegin()
    {
        if (!IsBegin())
            Fail("expected BEGIN");
        Advance();
    }

    std::wstring ExpectString()
    {
        if (m_tok.kind != Token::String)
            Fail("expected a quoted text");
        std::wstring w = Utf8ToWide(m_tok.text);
        Advance();
        return w;
    }

    // Texts of a dialog template end at their first NUL in the binary form,
    // so they may not hold one.
    std::wstring ExpectTemplateString()
    {
        int line = m_tok.line;
        std::wstring w = ExpectString();
        if (w.find(L'\0') != std::wstring::npos)
            throw ScriptError(line, "a text of a dialog template cannot hold a NUL character");
        if (!w.empty() && w[0] == L'\uFFFF')
            throw ScriptError(line, "a text of a dialog template cannot start with U+FFFF");
        return w;
    }

    bool StartsNumber() const
    {
        if (m_tok.kind == Token::Number || IsPunct('(') || IsPunct('-') || IsPunct('~'))
            return true;
        if (m_tok.kind == Token::Ident) {
            std::string u = Upper(m_tok.text);
            return u == "NOT" || m_symbols.count(m_tok.text) || m_symbols.count(u);
        }
        return false;
    }

    bool LookupSymbol(const std::string& name, uint32_t& v) const
    {
        auto it = m_symbols.find(name);
        if (it == m_symbols.end())
            it = m_symbols.find(Upper(name));
        if (it == m_symbols.end())
            return false;
        v = it->second;
        return true;
    }

    uint32_t Primary()
    {
        Nesting nesting(*this, "expression");
        if (m_tok.kind == Token::Number) {
            auto v = static_cast<uint32_t>(m_tok.number);
            Advance();
            return v;
        }
        if (AcceptPunct('(')) {
            StyleValue v = Expression();
            ExpectPunct(')');
            return v.set & ~v.cleared;
        }
        if (AcceptPunct('-'))
            return static_cast<uint32_t>(-static_cast<int64_t>(Primary()));
        if (AcceptPunct('~'))
            return ~Primary();
        if (m_tok.kind == Token::Ident) {
            uint32_t v;
            if (!LookupSymbol(m_tok.text, v))
                Fail("unknown symbol " + m_tok.text);
            Advance();
            return v;
        }
        Fail("expected a number");
    }

    StyleValue Expression()
    {
        StyleValue v;
        bool first = true;
        for (;;) {
            bool negate = false;
            if (IsWord("NOT")) {
                Advance();
                negate = true;
            }
            uint32_t term = Primary();
            if (negate) {
                v.cleared |= term;
                v.set &= ~term;
            } else if (first) {
                v.set = term;
            } else {
                v.set |= term;
                v.cleared &= ~term;
            }
            first = false;
            if (AcceptPunct('|'))
                continue;
            if (AcceptPunct('+')) {
                uint32_t rest = Primary();
                v.set += rest;
                if (AcceptPunct('|'))
                    continue;
                break;
            }
            if (IsPunct('-')) {
                Advance();
                v.set -= Primary();
                continue;
            }
            break;
        }
        return v;
    }

    uint32_t Number() { return Expression().Apply(0); }

    // A comma, then a number; false (and nothing read) when no comma follows.
    bool OptionalNumber(uint32_t& v)
    {
        if (!IsPunct(','))
            return false;
        Advance();
        v = Number();
        return true;
    }
    bool OptionalStyle(StyleValue& v)
    {
        if (!IsPunct(','))
            return false;
        Advance();
        v = Expression();
        return true;
    }

    // A resource name: a number or a #define'd symbol gives an ordinal,
    // any other word a name (kept in upper case, as Windows compares them).
    TemplateName ResourceName()
    {
        if (m_tok.kind == Token::Number || StartsNumber())
            return TemplateName::Ordinal(static_cast<WORD>(Number()));
        if (m_tok.kind == Token::Ident || m_tok.kind == Token::String) {
            std::string u = Upper(m_tok.text);
            Advance();
            return TemplateName::Text(Utf8ToWide(u));
        }
        Fail("expected a resource name");
    }

    void SkipMemoryOptions()
    {
        static const char* const kOptions[] = {"DISCARDABLE", "PRELOAD", "LOADONCALL", "MOVEABLE", "FIXED", "PURE",
                                               "IMPURE", "SHARED", "NONSHARED"};
        for (;;) {
            bool any = false;
            for (const char* o : kOptions)
                if (IsWord(o)) {
                    Advance();
                    any = true;
                }
            if (!any)
                return;
        }
    }

    void Statement()
    {
        if (m_tok.kind == Token::Ident && m_tok.text == "#define") {
            int line = m_tok.line;
            Token name = m_lex.Next();
            if (name.kind != Token::Ident || name.line != line)
                throw ScriptError(line, "#define without a name");
            std::string rest = m_lex.RestOfLine();
            CompiledScript scratch;
            Parser sub(rest, nullptr, 0, scratch);
            sub.m_symbols = m_symbols;
            uint32_t v = 0;
            try {
                v = sub.Number();
                if (sub.m_tok.kind != Token::End)
                    throw ScriptError(line, "unexpected text after #define value");
            } catch (const ScriptError& e) {
                throw ScriptError(line, e.what());
            }
            m_symbols[name.text] = v;
            Advance();
            return;
        }
        if (m_tok.kind == Token::Ident && m_tok.text[0] == '#') {
            // #include, #pragma, #if...: not used by our scripts; skip the line.
            m_lex.RestOfLine();
            Advance();
            return;
        }
        if (IsWord("STRINGTABLE")) {
            Advance();
            SkipMemoryOptions();
            StringTable();
            return;
        }
        if (IsWord("LANGUAGE")) {
            Advance();
            Number();
            ExpectPunct(',');
            Number();
            return;
        }
        TemplateName name = ResourceName();
        if (m_tok.kind != Token::Ident && m_tok.kind != Token::Number)
            Fail("expected a resource type");
        std::string type = m_tok.kind == Token::Ident ? Upper(m_tok.text) : std::string();
        uint32_t typeNumber = m_tok.kind == Token::Number ? static_cast<uint32_t>(m_tok.number) : 0;
        Advance();
        SkipMemoryOptions();
        ScriptResource res;
        res.name = name;
        if (type == "DIALOG" || type == "DIALOGEX") {
            res.type = TemplateName::Ordinal(5);
            Dialog(res, type == "DIALOGEX");
        } else if (type == "MENU" || type == "MENUEX") {
            res.type = TemplateName::Ordinal(4);
            res.menu = MenuBlock(type == "MENUEX");
        } else if (type == "ACCELERATORS") {
            res.type = TemplateName::Ordinal(9);
            Accelerators(res);
        } else if (type == "BITMAP" || type == "ICON" || type == "CURSOR") {
            res.type = TemplateName::Ordinal(type == "BITMAP" ? 2 : type == "ICON" ? 3 : 1);
            int line = m_tok.line;
            std::string file = FileName();
            res.bytes = FileBytes(file, line);
            if (!ReadPngSize(res.bytes.data(), res.bytes.size(), res.width, res.height))
                throw ScriptError(line, "\"" + file + "\" is not a PNG picture");
        } else {
            if (type == "RCDATA")
                res.type = TemplateName::Ordinal(10);
            else if (type == "HTML")
                res.type = TemplateName::Ordinal(23);
            else if (type.empty())
                res.type = TemplateName::Ordinal(static_cast<WORD>(typeNumber));
            else
                res.type = TemplateName::Text(Utf8ToWide(type));
            if (IsBegin()) {
                // Inline data: numbers (16-bit words) and texts.
                Advance();
                while (!IsEndBlock()) {
                    if (m_tok.kind == Token::String) {
                        res.bytes.insert(res.bytes.end(), m_tok.text.begin(), m_tok.text.end());
                        Advance();
                    } else {
                        auto w = static_cast<WORD>(Number());
                        res.bytes.push_back(static_cast<BYTE>(w & 0xFF));
                        res.bytes.push_back(static_cast<BYTE>(w >> 8));
                    }
                    AcceptPunct(',');
                    if (m_tok.kind == Token::End)
                        Fail("missing END");
                }
                Advance();
            } else {
                int line = m_tok.line;
                res.bytes = FileBytes(FileName(), line);
            }
        }
        m_out.resources.push_back(std::move(res));
    }

    std::string FileName()
    {
        if (m_tok.kind != Token::String)
            Fail("expected a quoted file name");
        std::string f = m_tok.text;
        Advance();
        return f;
    }

    std::vector<BYTE> FileBytes(const std::string& name, int line)
    {
        for (size_t i = 0; i < m_fileCount; ++i)
            if (m_files[i].name && name == m_files[i].name)
                return std::vector<BYTE>(m_files[i].data, m_files[i].data + m_files[i].size);
        throw ScriptError(line, "file \"" + name + "\" was not embedded");
    }

    void StringTable()
    {
        ExpectBegin();
        while (!IsEndBlock()) {
            if (m_tok.kind == Token::End)
                Fail("missing END");
            int line = m_tok.line;
            uint32_t id = Number();
            AcceptPunct(',');
            if (id > 0xFFFF)
                throw ScriptError(line, "string id out of range");
            std::wstring text = ExpectString();
            if (!m_out.strings.emplace(id, std::move(text)).second)
                throw ScriptError(line, "string " + std::to_string(id) + " defined twice");
        }
        Advance();
    }

    void Dialog(ScriptResource& res, bool extended)
    {
        DialogTemplateData& d = res.dialog;
        d.extended = true; // stored extended either way, so DWORD ids and weights survive
        d.x = static_cast<short>(Number());
        ExpectPunct(',');
        d.y = static_cast<short>(Number());
        ExpectPunct(',');
        d.cx = static_cast<short>(Number());
        ExpectPunct(',');
        d.cy = static_cast<short>(Number());
        uint32_t help = 0;
        if (extended && OptionalNumber(help))
            d.helpId = help;
        uint32_t style = 0x80000000 | 0x00800000 | 0x00080000; // WS_POPUP | WS_BORDER | WS_SYSMENU
        bool captioned = false, font = false;
        for (;;) {
            if (IsWord("STYLE")) {
                Advance();
                style = Expression().Apply(0);
            } else if (IsWord("EXSTYLE")) {
                Advance();
                d.exStyle = Number();
            } else if (IsWord("CAPTION")) {
                Advance();
                d.caption = ExpectTemplateString();
                captioned = true;
            } else if (IsWord("FONT")) {
                Advance();
                d.pointSize = static_cast<WORD>(Number());
                ExpectPunct(',');
                d.faceName = ExpectTemplateString();
                uint32_t v;
                if (OptionalNumber(v))
                    d.weight = static_cast<WORD>(v);
                if (OptionalNumber(v))
                    d.italic = static_cast<BYTE>(v);
                if (OptionalNumber(v))
                    d.charset = static_cast<BYTE>(v);
                font = true;
            } else if (IsWord("MENU")) {
                Advance();
                d.menu = ResourceName();
            } else if (IsWord("CLASS")) {
                Advance();
                d.className = TemplateName::Text(ExpectTemplateString());
            } else if (IsWord("LANGUAGE") || IsWord("CHARACTERISTICS") || IsWord("VERSION")) {
                bool language = IsWord("LANGUAGE");
                Advance();
                Number();
                if (language) {
                    ExpectPunct(',');
                    Number();
                }
            } else {
                break;
            }
        }
        if (captioned)
            style |= 0x00C00000; // WS_CAPTION
        if (font)
            style |= 0x40; // DS_SETFONT
        d.style = style;
        ExpectBegin();
        while (!IsEndBlock()) {
            if (m_tok.kind == Token::End)
                Fail("missing END");
            d.items.push_back(Control(extended));
        }
        Advance();
        res.bytes = BuildDialogTemplate(d);
    }

    TemplateName ControlText()
    {
        if (m_tok.kind == Token::String)
            return TemplateName::Text(ExpectTemplateString());
        if (StartsNumber())
            return TemplateName::Ordinal(static_cast<WORD>(Number()));
        if (m_tok.kind == Token::Ident) {
            // An icon or bitmap by name.
            std::string u = Upper(m_tok.text);
            Advance();
            return TemplateName::Text(Utf8ToWide(u));
        }
        Fail("expected a control text");
    }

    void Rect(DialogItemTemplate& item)
    {
        item.x = static_cast<short>(Number());
        ExpectPunct(',');
        item.y = static_cast<short>(Number());
        ExpectPunct(',');
        item.cx = static_cast<short>(Number());
        ExpectPunct(',');
        item.cy = static_cast<short>(Number());
    }

    void Trailer(DialogItemTemplate& item, bool extended)
    {
        uint32_t v;
        if (OptionalNumber(v)) {
            item.exStyle = v;
            if (extended && OptionalNumber(v))
                item.helpId = v;
        }
    }

    DialogItemTemplate Control(bool extended)
    {
        constexpr uint32_t kChildVisible = 0x40000000 | 0x10000000;
        constexpr uint32_t kTabStop = 0x00010000, kGroup = 0x00020000, kBorder = 0x00800000;
        static const struct {
            const char* word;
            WORD cls;
            uint32_t style;
            bool hasText;
        } kKinds[] = {
            {"LTEXT", 0x82, 0x0 | kGroup, true},
            {"RTEXT", 0x82, 0x2 | kGroup, true},
            {"CTEXT", 0x82, 0x1 | kGroup, true},
            {"PUSHBUTTON", 0x80, 0x0 | kTabStop, true},
            {"DEFPUSHBUTTON", 0x80, 0x1 | kTabStop, true},
            {"PUSHBOX", 0x80, 0xA | kTabStop, true},
            {"CHECKBOX", 0x80, 0x2 | kTabStop, true},
            {"AUTOCHECKBOX", 0x80, 0x3 | kTabStop, true},
            {"STATE3", 0x80, 0x5 | kTabStop, true},
            {"AUTO3STATE", 0x80, 0x6 | kTabStop, true},
            // Radio buttons take no tab stop of their own: Tab enters a group
            // once, at its checked button.
            {"RADIOBUTTON", 0x80, 0x4, true},
            {"AUTORADIOBUTTON", 0x80, 0x9, true},
            {"GROUPBOX", 0x80, 0x7, true},
            {"EDITTEXT", 0x81, 0x0 | kBorder | kTabStop, false},
            {"COMBOBOX", 0x85, 0x1 | kTabStop, false},
            {"LISTBOX", 0x83, 0x1 | kBorder, false},
            {"SCROLLBAR", 0x84, 0x0, false},
        };
        DialogItemTemplate item;
        if (m_tok.kind != Token::Ident)
            Fail("expected a control statement");
        std::string word = Upper(m_tok.text);
        if (word == "CONTROL") {
            Advance();
            item.text = ControlText();
            ExpectPunct(',');
            item.id = Number();
            ExpectPunct(',');
            item.className = ControlClass();
            ExpectPunct(',');
            item.style = Expression().Apply(kChildVisible);
            ExpectPunct(',');
            Rect(item);
            Trailer(item, extended);
            return item;
        }
        if (word == "ICON") {
            Advance();
            item.text = ControlText();
            ExpectPunct(',');
            item.id = Number();
            ExpectPunct(',');
            item.className = TemplateName::Ordinal(0x82);
            item.x = static_cast<short>(Number());
            ExpectPunct(',');
            item.y = static_cast<short>(Number());
            uint32_t v;
            StyleValue style;
            if (OptionalNumber(v)) {
                item.cx = static_cast<short>(v);
                ExpectPunct(',');
                item.cy = static_cast<short>(Number());
                OptionalStyle(style);
                Trailer(item, extended);
            }
            item.style = style.Apply(kChildVisible | 0x3); // SS_ICON
            return item;
        }
        for (const auto& k : kKinds) {
            if (word != k.word)
                continue;
            Advance();
            if (k.hasText) {
                item.text = ControlText();
                ExpectPunct(',');
            }
            item.id = Number();
            ExpectPunct(',');
            item.className = TemplateName::Ordinal(k.cls);
            Rect(item);
            StyleValue style;
            if (OptionalStyle(style))
                Trailer(item, extended);
            item.style = style.Apply(kChildVisible | k.style);
            return item;
        }
        Fail("unknown control statement " + m_tok.text);
    }

    TemplateName ControlClass()
    {
        std::wstring name;
        if (m_tok.kind == Token::String) {
            name = ExpectTemplateString();
            if (name.empty())
                Fail("a window class needs a name");
        } else if (m_tok.kind == Token::Ident) {
            std::string u = Upper(m_tok.text);
            for (const auto& c : kClassSymbols)
                if (u == c.name)
                    name = c.cls;
            if (name.empty())
                Fail("unknown window class " + m_tok.text);
            Advance();
        } else {
            Fail("expected a window class");
        }
        static const wchar_t* const kAtoms[] = {L"Button", L"Edit", L"Static", L"ListBox", L"ScrollBar", L"ComboBox"};
        for (WORD i = 0; i < 6; ++i)
            if (CompareNoCase(name, kAtoms[i]) == 0)
                return TemplateName::Ordinal(static_cast<WORD>(0x80 + i));
        return TemplateName::Text(name);
    }

    UINT MenuOptions()
    {
        UINT flags = 0;
        for (;;) {
            AcceptPunct(',');
            if (IsWord("CHECKED"))
                flags |= kChecked;
            else if (IsWord("GRAYED"))
                flags |= kGrayed;
            else if (IsWord("INACTIVE"))
                flags |= kDisabled;
            else if (IsWord("MENUBARBREAK"))
                flags |= kMenuBarBreak;
            else if (IsWord("MENUBREAK"))
                flags |= kMenuBreak;
            else if (IsWord("HELP"))
                flags |= kHelp;
            else
                return flags;
            Advance();
        }
    }

    std::vector<ScriptMenuItem> MenuBlock(bool extended)
    {
        Nesting nesting(*this, "menus");
        std::vector<ScriptMenuItem> items;
        ExpectBegin();
        while (!IsEndBlock()) {
            if (m_tok.kind == Token::End)
                Fail("missing END");
            ScriptMenuItem item;
            if (IsWord("MENUITEM")) {
                Advance();
                if (IsWord("SEPARATOR")) {
                    Advance();
                    item.separator = true;
                } else {
                    item.text = ExpectString();
                    uint32_t v = 0;
                    if (extended) {
                        if (OptionalNumber(v)) {
                            item.id = v;
                            if (OptionalNumber(v)) {
                                if (v & 0x800) // MFT_SEPARATOR
                                    item.separator = true;
                                item.flags |= v & (kMenuBarBreak | kMenuBreak);
                                if (OptionalNumber(v))
                                    item.flags |= v & (kGrayed | kDisabled | kChecked);
                            }
                        }
                    } else {
                        ExpectPunct(',');
                        item.id = Number();
                        item.flags = MenuOptions();
                    }
                }
            } else if (IsWord("POPUP")) {
                Advance();
                item.popup = true;
                item.text = ExpectString();
                if (extended) {
                    uint32_t v;
                    if (OptionalNumber(v)) {
                        item.id = v;
                        if (OptionalNumber(v) && OptionalNumber(v))
                            item.flags |= v & (kGrayed | kDisabled | kChecked);
                        OptionalNumber(v);
                    }
                } else {
                    item.flags = MenuOptions();
                }
                item.children = MenuBlock(extended);
            } else {
                Fail("expected MENUITEM or POPUP");
            }
            items.push_back(std::move(item));
        }
        Advance();
        return items;
    }

    void Accelerators(ScriptResource& res)
    {
        constexpr BYTE kVirt = 0x01, kNoInvert = 0x02, kShift = 0x04, kControl = 0x08, kAlt = 0x10;
        ExpectBegin();
        while (!IsEndBlock()) {
            if (m_tok.kind == Token::End)
                Fail("missing END");
            ScriptAccel a;
            std::wstring keyText;
            uint32_t key = 0;
            bool fromText = false;
            if (m_tok.kind == Token::String) {
                keyText = ExpectString();
                fromText = true;
                if (keyText.size() == 2 && keyText[0] == L'^') {
                    wchar_t c = ToUpperChar(keyText[1]);
                    if (c < L'@' || c > L'_')
                        Fail("bad control character");
                    key = static_cast<uint32_t>(c - L'@');
                } else if (keyText.size() == 1) {
                    key = static_cast<uint32_t>(keyText[0]);
                } else {
                    Fail("an accelerator text is one character or ^ and a letter");
                }
            } else {
                key = Number();
            }
            ExpectPunct(',');
            a.cmd = static_cast<WORD>(Number());
            for (;;) {
                if (!AcceptPunct(',') && m_tok.kind != Token::Ident)
                    break;
                if (IsWord("VIRTKEY"))
                    a.fVirt |= kVirt;
                else if (IsWord("ASCII"))
                    a.fVirt &= static_cast<BYTE>(~kVirt);
                else if (IsWord("NOINVERT"))
                    a.fVirt |= kNoInvert;
                else if (IsWord("SHIFT"))
                    a.fVirt |= kShift;
                else if (IsWord("CONTROL"))
                    a.fVirt |= kControl;
                else if (IsWord("ALT"))
                    a.fVirt |= kAlt;
                else
                    break;
                Advance();
            }
            if (fromText && (a.fVirt & kVirt) && keyText.size() == 1)
                key = static_cast<uint32_t>(ToUpperChar(keyText[0]));
            a.key = static_cast<WORD>(key);
            res.accels.push_back(a);
        }
        Advance();
        for (size_t i = 0; i < res.accels.size(); ++i) {
            // ACCELTABLEENTRY: fFlags (0x80 on the last), wAnsi, wId, padding.
            const auto& a = res.accels[i];
            WORD words[4] = {static_cast<WORD>(a.fVirt | (i + 1 == res.accels.size() ? 0x80 : 0)), a.key, a.cmd, 0};
            const BYTE* b = reinterpret_cast<const BYTE*>(words);
            res.bytes.insert(res.bytes.end(), b, b + sizeof words);
        }
    }

    Lexer m_lex;
    Token m_tok;
    const EmbeddedResourceFile* m_files;
    size_t m_fileCount;
    CompiledScript& m_out;
    std::unordered_map<std::string, uint32_t> m_symbols;
    int m_depth = 0;
};

} // namespace

bool ReadPngSize(const BYTE* b, size_t size, LONG& width, LONG& height)
{
    static const BYTE kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!b || size < 24 || std::memcmp(b, kSignature, 8) != 0 || std::memcmp(b + 12, "IHDR", 4) != 0)
        return false;
    auto be32 = [](const BYTE* p) {
        return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
               (static_cast<uint32_t>(p[2]) << 8) | p[3];
    };
    uint32_t w = be32(b + 16), h = be32(b + 20);
    if (w == 0 || h == 0 || w > 0x7FFFFFFF || h > 0x7FFFFFFF)
        return false;
    width = static_cast<LONG>(w);
    height = static_cast<LONG>(h);
    return true;
}

bool CompileResourceScript(std::string_view script, const EmbeddedResourceFile* files, size_t fileCount,
                           CompiledScript& out, std::wstring* error)
{
    out = CompiledScript();
    try {
        Parser p(script, files, fileCount, out);
        p.Run();
        return true;
    } catch (const ScriptError& e) {
        if (error)
            *error = L"line " + std::to_wstring(e.line) + L": " + Utf8ToWide(e.what());
        out = CompiledScript();
        return false;
    }
}

} // namespace tqx
