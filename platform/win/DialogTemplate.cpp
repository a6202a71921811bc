// Reading and writing the binary dialog templates. Text in a template is
// UTF-16 (16-bit units, as on Windows); wide text in memory is UTF-32, so the
// two are converted here, surrogate pairs included.
#include "platform/win/DialogTemplate.h"

#include <cstring>

namespace tqx {
namespace {

constexpr DWORD kSetFont = 0x40L; // DS_SETFONT (DS_SHELLFONT includes it)

class Reader {
public:
    Reader(const BYTE* p, size_t size) : m_p(p), m_size(size) {}

    // A little-endian value of the template's own size (1, 2 or 4 bytes).
    template <class T>
    bool Value(T& v)
    {
        if (!Has(sizeof v))
            return false;
        std::memcpy(&v, m_p + m_pos, sizeof v);
        m_pos += sizeof v;
        return true;
    }
    bool Word(WORD& w) { return Value(w); }
    bool Dword(DWORD& d) { return Value(d); }
    bool Short(short& s) { return Value(s); }
    bool Byte(BYTE& b) { return Value(b); }
    bool Skip(size_t n)
    {
        if (!Has(n))
            return false;
        m_pos += n;
        return true;
    }
    bool String(std::wstring& out)
    {
        out.clear();
        for (;;) {
            WORD w;
            if (!Word(w))
                return false;
            if (w == 0)
                return true;
            if (w >= 0xD800 && w < 0xDC00) {
                WORD low;
                if (!Word(low))
                    return false;
                if (low >= 0xDC00 && low < 0xE000) {
                    out.push_back(static_cast<wchar_t>(0x10000 + ((w - 0xD800) << 10) + (low - 0xDC00)));
                    continue;
                }
                out.push_back(0xFFFD);
                if (low == 0)
                    return true;
                out.push_back(static_cast<wchar_t>(low));
                continue;
            }
            out.push_back(static_cast<wchar_t>(w));
        }
    }
    bool Name(TemplateName& name)
    {
        WORD w;
        name = TemplateName();
        if (!Has(2))
            return false;
        std::memcpy(&w, m_p + m_pos, 2);
        if (w == 0) {
            m_pos += 2;
            return true;
        }
        if (w == 0xFFFF) {
            m_pos += 2;
            name.isOrdinal = true;
            return Word(name.ordinal);
        }
        return String(name.text);
    }
    void AlignDword() { m_pos = (m_pos + 3) & ~size_t(3); }

private:
    bool Has(size_t n) const { return m_pos <= m_size && m_size - m_pos >= n; }

    const BYTE* m_p;
    size_t m_size;
    size_t m_pos = 0;
};

class Writer {
public:
    void Word(WORD w) { Raw(&w, 2); }
    void Dword(DWORD d) { Raw(&d, 4); }
    void Short(short s) { Raw(&s, 2); }
    void Byte(BYTE b) { m_out.push_back(b); }
    void Raw(const void* p, size_t n)
    {
        const BYTE* b = static_cast<const BYTE*>(p);
        m_out.insert(m_out.end(), b, b + n);
    }
    void String(const std::wstring& s)
    {
        for (wchar_t ch : s) {
            auto c = static_cast<uint32_t>(ch);
            if (c >= 0x10000 && c <= 0x10FFFF) {
                c -= 0x10000;
                Word(static_cast<WORD>(0xD800 + (c >> 10)));
                Word(static_cast<WORD>(0xDC00 + (c & 0x3FF)));
            } else {
                Word(static_cast<WORD>(c > 0xFFFF ? 0xFFFD : c));
            }
        }
        Word(0);
    }
    void Name(const TemplateName& n)
    {
        if (n.isOrdinal) {
            Word(0xFFFF);
            Word(n.ordinal);
        } else {
            String(n.text);
        }
    }
    void AlignDword()
    {
        while (m_out.size() % 4)
            m_out.push_back(0);
    }
    std::vector<BYTE>& Out() { return m_out; }

private:
    std::vector<BYTE> m_out;
};

} // namespace

bool ParseDialogTemplate(const void* data, size_t size, DialogTemplateData& out)
{
    out = DialogTemplateData();
    if (!data)
        return false;
    Reader r(static_cast<const BYTE*>(data), size);
    WORD first = 0, second = 0;
    if (!r.Word(first) || !r.Word(second))
        return false;
    out.extended = first == 1 && second == 0xFFFF;
    WORD count = 0;
    if (out.extended) {
        if (!r.Dword(out.helpId) || !r.Dword(out.exStyle) || !r.Dword(out.style))
            return false;
    } else {
        out.style = static_cast<DWORD>(first) | (static_cast<DWORD>(second) << 16);
        if (!r.Dword(out.exStyle))
            return false;
    }
    if (!r.Word(count) || !r.Short(out.x) || !r.Short(out.y) || !r.Short(out.cx) || !r.Short(out.cy))
        return false;
    if (!r.Name(out.menu) || !r.Name(out.className) || !r.String(out.caption))
        return false;
    if (out.style & kSetFont) {
        if (!r.Word(out.pointSize))
            return false;
        if (out.extended && (!r.Word(out.weight) || !r.Byte(out.italic) || !r.Byte(out.charset)))
            return false;
        if (!r.String(out.faceName))
            return false;
    }
    out.items.reserve(count);
    for (WORD i = 0; i < count; ++i) {
        r.AlignDword();
        DialogItemTemplate item;
        if (out.extended) {
            if (!r.Dword(item.helpId) || !r.Dword(item.exStyle) || !r.Dword(item.style))
                return false;
            if (!r.Short(item.x) || !r.Short(item.y) || !r.Short(item.cx) || !r.Short(item.cy) || !r.Dword(item.id))
                return false;
        } else {
            WORD id = 0;
            if (!r.Dword(item.style) || !r.Dword(item.exStyle))
                return false;
            if (!r.Short(item.x) || !r.Short(item.y) || !r.Short(item.cx) || !r.Short(item.cy) || !r.Word(id))
                return false;
            item.id = id;
        }
        if (!r.Name(item.className) || !r.Name(item.text))
            return false;
        WORD extra = 0;
        if (!r.Word(extra))
            return false;
        // Classic templates count the size word itself; extended ones do not.
        size_t bytes = out.extended ? extra : (extra >= 2 ? extra - 2u : 0u);
        for (size_t b = 0; b < bytes; ++b) {
            BYTE v;
            if (!r.Byte(v))
                return false;
            item.creationData.push_back(v);
        }
        out.items.push_back(std::move(item));
    }
    return true;
}

std::vector<BYTE> BuildDialogTemplate(const DialogTemplateData& d)
{
    Writer w;
    if (d.extended) {
        w.Word(1);
        w.Word(0xFFFF);
        w.Dword(d.helpId);
        w.Dword(d.exStyle);
        w.Dword(d.style);
    } else {
        w.Dword(d.style);
        w.Dword(d.exStyle);
    }
    w.Word(static_cast<WORD>(d.items.size()));
    w.Short(d.x);
    w.Short(d.y);
    w.Short(d.cx);
    w.Short(d.cy);
    w.Name(d.menu);
    w.Name(d.className);
    w.String(d.caption);
    if (d.style & kSetFont) {
        w.Word(d.pointSize);
        if (d.extended) {
            w.Word(d.weight);
            w.Byte(d.italic);
            w.Byte(d.charset);
        }
        w.String(d.faceName);
    }
    for (const auto& item : d.items) {
        w.AlignDword();
        if (d.extended) {
            w.Dword(item.helpId);
            w.Dword(item.exStyle);
            w.Dword(item.style);
        } else {
            w.Dword(item.style);
            w.Dword(item.exStyle);
        }
        w.Short(item.x);
        w.Short(item.y);
        w.Short(item.cx);
        w.Short(item.cy);
        if (d.extended)
            w.Dword(item.id);
        else
            w.Word(static_cast<WORD>(item.id));
        w.Name(item.className);
        w.Name(item.text);
        if (item.creationData.empty()) {
            w.Word(0);
        } else {
            w.Word(static_cast<WORD>(item.creationData.size() + (d.extended ? 0 : 2)));
            w.Raw(item.creationData.data(), item.creationData.size());
        }
    }
    w.AlignDword();
    return std::move(w.Out());
}

std::wstring DialogItemClassName(const TemplateName& name)
{
    if (!name.isOrdinal)
        return name.text;
    switch (name.ordinal) {
    case 0x80: return L"Button";
    case 0x81: return L"Edit";
    case 0x82: return L"Static";
    case 0x83: return L"ListBox";
    case 0x84: return L"ScrollBar";
    case 0x85: return L"ComboBox";
    default: return std::wstring();
    }
}

} // namespace tqx
