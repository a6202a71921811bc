// The registry store: an in-memory tree per branch, loaded from and saved to a
// text file. The file is the truth: every call first checks whether another
// process replaced it and reloads; every change is made under an exclusive
// flock on "<file>.lock", applied to a freshly loaded tree and written
// atomically (temporary file, fsync, rename, fsync of the folder).
//
// File format (UTF-8, one item per line; ';' starts a comment):
//   [Software\Tavarro\Tavarro Qx]        a key; '%', '[', ']' and control
//                                         characters in names as %{hex}
//   @=sz:"text"                           the default value
//   "Name"=dword:0000002a                 also qword:, binary:<hex>,
//   "List"=multi_sz:"a","b"               expand_sz:"...", hex(<type>):<hex>
// Strings escape \\ \" \n \r \t and any other control or invalid character as
// \u{hex}. Data that does not have the canonical form of its type (a string
// without its terminator, a DWORD of 3 bytes) is kept byte for byte as hex(n).
#include "platform/base/Registry.h"

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/base/CodePage.h"
#include "platform/base/Path.h"
#include "platform/base/PolishText.h"
#include "platform/base/SysInfo.h"
#include "platform/base/Time.h"

namespace {

// ---- text helpers -------------------------------------------------------

bool IsValidCodePoint(uint32_t c)
{
    return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

void AppendUtf8(std::string& out, wchar_t ch)
{
    tqx::AppendUtf8(out, std::wstring_view(&ch, 1));
}

// Names compare as Windows compares them: both sides in upper case.
std::wstring Fold(const std::wstring& s)
{
    std::wstring out(s);
    tqx::ToUpperInPlace(out.data(), out.size());
    return out;
}

bool EqualNoCase(const std::wstring& a, const std::wstring& b)
{
    return a.size() == b.size() && Fold(a) == Fold(b);
}

// ---- the tree -----------------------------------------------------------

struct RegValue {
    std::wstring name;
    DWORD type = REG_NONE;
    std::vector<BYTE> data;
};

struct RegKey {
    std::wstring name;
    std::map<std::wstring, std::unique_ptr<RegKey>> subkeys;  // by folded name: enumeration order
    std::vector<RegValue> values;                             // in the order first written

    RegKey* Find(const std::wstring& child) const
    {
        auto it = subkeys.find(Fold(child));
        return it == subkeys.end() ? nullptr : it->second.get();
    }
    RegValue* FindValue(const std::wstring& valueName)
    {
        for (auto& v : values)
            if (EqualNoCase(v.name, valueName))
                return &v;
        return nullptr;
    }
};

// ---- serialisation ------------------------------------------------------

const char kHex[] = "0123456789abcdef";

void AppendHexBytes(std::string& out, const std::vector<BYTE>& data)
{
    for (BYTE b : data) {
        out += kHex[b >> 4];
        out += kHex[b & 15];
    }
}

void AppendQuoted(std::string& out, const wchar_t* s, size_t n)
{
    out += '"';
    for (size_t i = 0; i < n; ++i) {
        uint32_t c = static_cast<uint32_t>(s[i]);
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '"': out += "\\\""; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20 || c == 0x7F || !IsValidCodePoint(c)) {
                char buf[24];
                snprintf(buf, sizeof buf, "\\u{%x}", c);
                out += buf;
            } else {
                AppendUtf8(out, s[i]);
            }
        }
    }
    out += '"';
}

void AppendKeyName(std::string& out, const std::wstring& name)
{
    for (wchar_t ch : name) {
        uint32_t c = static_cast<uint32_t>(ch);
        if (c < 0x20 || c == 0x7F || c == '%' || c == '[' || c == ']' || !IsValidCodePoint(c)) {
            char buf[24];
            snprintf(buf, sizeof buf, "%%{%x}", c);
            out += buf;
        } else {
            AppendUtf8(out, ch);
        }
    }
}

// The strings of a string value when its bytes have the canonical form.
bool AsString(const std::vector<BYTE>& data, std::wstring& s)
{
    if (data.size() < sizeof(wchar_t) || data.size() % sizeof(wchar_t))
        return false;
    size_t n = data.size() / sizeof(wchar_t);
    s.resize(n);
    memcpy(s.data(), data.data(), data.size());
    if (s[n - 1] != 0)
        return false;
    s.resize(n - 1);
    return s.find(L'\0') == std::wstring::npos;
}

bool AsMultiString(const std::vector<BYTE>& data, std::vector<std::wstring>& list)
{
    std::wstring all;
    if (data.size() < sizeof(wchar_t) || data.size() % sizeof(wchar_t))
        return false;
    size_t n = data.size() / sizeof(wchar_t);
    all.resize(n);
    memcpy(all.data(), data.data(), data.size());
    list.clear();
    if (n == 1)
        return all[0] == 0;
    if (n < 2 || all[n - 1] != 0 || all[n - 2] != 0)
        return false;
    size_t start = 0;
    while (start < n - 1) {
        size_t end = all.find(L'\0', start);
        if (end == start)
            return false;  // an empty string inside the list
        list.push_back(all.substr(start, end - start));
        start = end + 1;
    }
    return true;
}

std::vector<BYTE> StringBytes(const std::wstring& s)
{
    std::vector<BYTE> data((s.size() + 1) * sizeof(wchar_t));
    memcpy(data.data(), s.c_str(), data.size());
    return data;
}

std::vector<BYTE> MultiStringBytes(const std::vector<std::wstring>& list)
{
    std::wstring all;
    for (const auto& s : list) {
        all += s;
        all += L'\0';
    }
    all += L'\0';
    std::vector<BYTE> data(all.size() * sizeof(wchar_t));
    memcpy(data.data(), all.data(), data.size());
    return data;
}

void AppendValue(std::string& out, const RegValue& v)
{
    if (v.name.empty())
        out += '@';
    else
        AppendQuoted(out, v.name.data(), v.name.size());
    out += '=';
    std::wstring s;
    std::vector<std::wstring> list;
    char buf[40];
    if ((v.type == REG_SZ || v.type == REG_EXPAND_SZ) && AsString(v.data, s)) {
        out += v.type == REG_SZ ? "sz:" : "expand_sz:";
        AppendQuoted(out, s.data(), s.size());
    } else if (v.type == REG_MULTI_SZ && AsMultiString(v.data, list)) {
        out += "multi_sz:";
        for (size_t i = 0; i < list.size(); ++i) {
            if (i)
                out += ',';
            AppendQuoted(out, list[i].data(), list[i].size());
        }
    } else if (v.type == REG_DWORD && v.data.size() == 4) {
        DWORD d;
        memcpy(&d, v.data.data(), 4);
        snprintf(buf, sizeof buf, "dword:%08x", d);
        out += buf;
    } else if (v.type == REG_QWORD && v.data.size() == 8) {
        uint64_t q;
        memcpy(&q, v.data.data(), 8);
        snprintf(buf, sizeof buf, "qword:%016llx", static_cast<unsigned long long>(q));
        out += buf;
    } else if (v.type == REG_BINARY) {
        out += "binary:";
        AppendHexBytes(out, v.data);
    } else {
        snprintf(buf, sizeof buf, "hex(%x):", v.type);
        out += buf;
        AppendHexBytes(out, v.data);
    }
    out += '\n';
}

// Writes a key and its sub-keys; PATH is the key's escaped path.
void AppendKey(std::string& out, const RegKey& key, const std::string& path, bool isRoot)
{
    if (!isRoot || !key.values.empty()) {
        out += '[';
        out += path;
        out += "]\n";
        for (const auto& v : key.values)
            AppendValue(out, v);
    }
    for (const auto& [folded, child] : key.subkeys) {
        std::string childPath = path;
        if (!isRoot)
            childPath += '\\';
        AppendKeyName(childPath, child->name);
        AppendKey(out, *child, childPath, false);
    }
}

std::string Serialize(const RegKey& root)
{
    std::string out = "; Tavarro registry store\n";
    AppendKey(out, root, std::string(), true);
    return out;
}

// Parser over one line at a time.
class LineParser {
public:
    explicit LineParser(const std::string& line) : m_s(line) {}

    bool AtEnd() const { return m_pos >= m_s.size(); }
    bool Eat(char c)
    {
        if (m_pos < m_s.size() && m_s[m_pos] == c) {
            ++m_pos;
            return true;
        }
        return false;
    }
    bool EatWord(const char* w)
    {
        size_t n = strlen(w);
        if (m_s.compare(m_pos, n, w) == 0) {
            m_pos += n;
            m_last = w;
            return true;
        }
        return false;
    }
    // Whether the last word eaten was W.
    bool Matched(const char* w) const { return m_last && strcmp(m_last, w) == 0; }
    bool HexNumber(uint64_t& v, size_t maxDigits)
    {
        v = 0;
        size_t digits = 0;
        while (m_pos < m_s.size() && isxdigit(static_cast<unsigned char>(m_s[m_pos]))) {
            if (++digits > maxDigits)
                return false;
            v = v * 16 + HexValue(m_s[m_pos++]);
        }
        return digits > 0;
    }
    bool HexBytes(std::vector<BYTE>& data)
    {
        data.clear();
        while (m_pos + 1 < m_s.size() && isxdigit(static_cast<unsigned char>(m_s[m_pos])) &&
               isxdigit(static_cast<unsigned char>(m_s[m_pos + 1]))) {
            data.push_back(static_cast<BYTE>(HexValue(m_s[m_pos]) * 16 + HexValue(m_s[m_pos + 1])));
            m_pos += 2;
        }
        return AtEnd();
    }
    bool Quoted(std::wstring& out)
    {
        out.clear();
        if (!Eat('"'))
            return false;
        std::string run;
        auto flush = [&] {
            out += tqx::Utf8ToWide(run);
            run.clear();
        };
        while (m_pos < m_s.size()) {
            char c = m_s[m_pos++];
            if (c == '"') {
                flush();
                return true;
            }
            if (c != '\\') {
                run += c;
                continue;
            }
            if (m_pos >= m_s.size())
                return false;
            char e = m_s[m_pos++];
            switch (e) {
            case '\\': run += '\\'; break;
            case '"': run += '"'; break;
            case 'n': run += '\n'; break;
            case 'r': run += '\r'; break;
            case 't': run += '\t'; break;
            case 'u': {
                uint64_t v;
                if (!Eat('{') || !HexNumber(v, 8) || !Eat('}'))
                    return false;
                flush();
                out += static_cast<wchar_t>(v);
                break;
            }
            default: return false;
            }
        }
        return false;
    }

    static int HexValue(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        return (c | 0x20) - 'a' + 10;
    }

private:
    const std::string& m_s;
    size_t m_pos = 0;
    const char* m_last = nullptr;
};

bool DecodeKeyName(const std::string& text, std::wstring& out)
{
    out.clear();
    std::string run;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            run += text[i];
            continue;
        }
        size_t close = text.find('}', i);
        if (i + 1 >= text.size() || text[i + 1] != '{' || close == std::string::npos || close - i - 2 > 8 ||
            close == i + 2)
            return false;
        uint64_t v = 0;
        for (size_t k = i + 2; k < close; ++k) {
            if (!isxdigit(static_cast<unsigned char>(text[k])))
                return false;
            v = v * 16 + LineParser::HexValue(text[k]);
        }
        out += tqx::Utf8ToWide(run);
        run.clear();
        out += static_cast<wchar_t>(v);
        i = close;
    }
    out += tqx::Utf8ToWide(run);
    return true;
}

void SetValue(RegKey& key, const std::wstring& name, DWORD type, std::vector<BYTE> data)
{
    if (RegValue* v = key.FindValue(name)) {
        v->type = type;
        v->data = std::move(data);
    } else {
        key.values.push_back(RegValue{name, type, std::move(data)});
    }
}

RegKey* CreatePath(RegKey& root, const std::vector<std::wstring>& path, bool* created = nullptr)
{
    RegKey* k = &root;
    for (const auto& part : path) {
        std::wstring folded = Fold(part);
        auto it = k->subkeys.find(folded);
        if (it == k->subkeys.end()) {
            auto child = std::make_unique<RegKey>();
            child->name = part;
            it = k->subkeys.emplace(folded, std::move(child)).first;
            if (created)
                *created = true;
        }
        k = it->second.get();
    }
    return k;
}

// Reads the file text into a tree. Returns false at the first line it cannot
// read; the tree then holds everything before that line.
bool Parse(const std::string& text, RegKey& root)
{
    RegKey* current = &root;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(pos, end - pos);
        pos = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == ';')
            continue;
        if (line[0] == '[') {
            if (line.back() != ']')
                return false;
            std::vector<std::wstring> path;
            std::string body = line.substr(1, line.size() - 2);
            size_t start = 0;
            while (start <= body.size()) {
                size_t sep = body.find('\\', start);
                if (sep == std::string::npos)
                    sep = body.size();
                if (sep > start) {
                    std::wstring part;
                    if (!DecodeKeyName(body.substr(start, sep - start), part))
                        return false;
                    path.push_back(part);
                }
                start = sep + 1;
            }
            current = CreatePath(root, path);
            continue;
        }
        LineParser p(line);
        std::wstring name;
        if (!p.Eat('@') && !p.Quoted(name))
            return false;
        if (!p.Eat('='))
            return false;
        DWORD type;
        std::vector<BYTE> data;
        std::wstring str;
        uint64_t number;
        if (p.EatWord("sz:") || p.EatWord("expand_sz:")) {
            type = p.Matched("sz:") ? REG_SZ : REG_EXPAND_SZ;
            if (!p.Quoted(str))
                return false;
            data = StringBytes(str);
        } else if (p.EatWord("multi_sz:")) {
            type = REG_MULTI_SZ;
            std::vector<std::wstring> list;
            while (!p.AtEnd()) {
                if (!list.empty() && !p.Eat(','))
                    return false;
                if (!p.Quoted(str) || str.empty() || str.find(L'\0') != std::wstring::npos)
                    return false;
                list.push_back(str);
            }
            data = MultiStringBytes(list);
            if (list.empty())
                data.assign(sizeof(wchar_t), 0);
        } else if (p.EatWord("dword:")) {
            type = REG_DWORD;
            if (!p.HexNumber(number, 8))
                return false;
            DWORD d = static_cast<DWORD>(number);
            data.resize(4);
            memcpy(data.data(), &d, 4);
        } else if (p.EatWord("qword:")) {
            type = REG_QWORD;
            if (!p.HexNumber(number, 16))
                return false;
            data.resize(8);
            memcpy(data.data(), &number, 8);
        } else if (p.EatWord("binary:")) {
            type = REG_BINARY;
            if (!p.HexBytes(data))
                return false;
        } else if (p.EatWord("hex(")) {
            if (!p.HexNumber(number, 8) || !p.Eat(')') || !p.Eat(':'))
                return false;
            type = static_cast<DWORD>(number);
            if (!p.HexBytes(data))
                return false;
        } else {
            return false;
        }
        if (!p.AtEnd())
            return false;
        SetValue(*current, name, type, std::move(data));
    }
    return true;
}

} // namespace

namespace {

// ---- the branches and their files --------------------------------------

struct FileId {
    bool exists = false;
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = 0;
    int64_t mtimeNs = 0;

    static FileId Of(const struct stat& st)
    {
        FileId id;
        id.exists = true;
        id.dev = st.st_dev;
        id.ino = st.st_ino;
        id.size = st.st_size;
        id.mtimeNs = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
        return id;
    }
    bool operator==(const FileId& o) const
    {
        return exists == o.exists && (!exists || (dev == o.dev && ino == o.ino && size == o.size && mtimeNs == o.mtimeNs));
    }
};

enum HiveId { kUser = 0, kMachine = 1, kHiveCount = 2 };

// The lock file also holds a change counter (8 bytes) that every writer
// increments under the lock: a reader compares it as well as the file's
// identity, since a replaced file may get a freed inode number back within one
// tick of the file-system clock.
struct Hive {
    std::string file;
    bool resolved = false;
    bool loaded = false;
    FileId id;
    uint64_t changes = 0;
    mode_t mode = 0644;  // the user's branch is private to the user, as on Windows
    int counterFd = -1;  // read-only descriptor of the lock file, for the counter
    DWORD loadError = ERROR_SUCCESS;  // set when the file could not be read: changes are refused
    std::unique_ptr<RegKey> root = std::make_unique<RegKey>();

    Hive() = default;
    Hive(const Hive&) = delete;
    Hive& operator=(Hive&& o) noexcept
    {
        if (counterFd >= 0)
            close(counterFd);
        file = std::move(o.file);
        resolved = o.resolved;
        loaded = o.loaded;
        id = o.id;
        changes = o.changes;
        mode = o.mode;
        counterFd = o.counterFd;
        o.counterFd = -1;
        loadError = o.loadError;
        root = std::move(o.root);
        return *this;
    }
};

uint64_t ReadChangeCounter(Hive& h)
{
    if (h.counterFd < 0)
        h.counterFd = open((h.file + ".lock").c_str(), O_RDONLY | O_CLOEXEC);
    uint64_t value = 0;
    if (h.counterFd >= 0 && pread(h.counterFd, &value, sizeof value, 0) != sizeof value)
        value = 0;
    return value;
}

std::mutex g_mutex;
Hive g_hives[kHiveCount];

std::string HomeFolder()
{
    const char* home = getenv("HOME");
    if (home && *home)
        return home;
    if (struct passwd* pw = getpwuid(getuid()))
        return pw->pw_dir;
    return "/tmp";
}

std::string ResolveFile(HiveId which)
{
    if (which == kUser)
        return tqx::EnvOr("XDG_CONFIG_HOME", HomeFolder() + "/.config") + "/Tavarro/registry.txt";
    std::string overridden = tqx::EnvOr("TQX_MACHINE_REGISTRY", "");
    if (!overridden.empty())
        return overridden;
    static const char marker = 0;  // any object of this library tells dladdr which file it is
    Dl_info info{};
    if (dladdr(&marker, &info) && info.dli_fname) {
        std::string lib = info.dli_fname;
        size_t slash = lib.rfind('/');
        if (slash != std::string::npos)
            return lib.substr(0, slash) + "/registry.txt";
    }
    return "registry.txt";
}

std::string FolderOf(const std::string& file)
{
    size_t slash = file.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : file.substr(0, slash);
}

DWORD ErrnoToWin32(int err)
{
    switch (err) {
    case EACCES:
    case EPERM:
    case EROFS: return ERROR_ACCESS_DENIED;
    case ENOSPC: return ERROR_DISK_FULL;
    case ENOENT: return ERROR_PATH_NOT_FOUND;
    default: return ERROR_CANTWRITE;
    }
}

Hive& GetHive(HiveId which)
{
    Hive& h = g_hives[which];
    if (!h.resolved) {
        h.file = ResolveFile(which);
        h.mode = which == kUser ? 0600 : 0644;
        h.resolved = true;
        h.loaded = false;
    }
    return h;
}

// Brings the in-memory tree up to date with the file. Caller holds g_mutex.
void Refresh(Hive& h)
{
    uint64_t changes = ReadChangeCounter(h);
    bool counterMoved = changes != h.changes;
    h.changes = changes;
    struct stat st;
    if (stat(h.file.c_str(), &st) != 0) {
        if (!h.loaded || h.id.exists) {
            h.root = std::make_unique<RegKey>();
            h.id = FileId();
            h.loadError = (errno == ENOENT || errno == ENOTDIR) ? ERROR_SUCCESS : ErrnoToWin32(errno);
            h.loaded = true;
        }
        return;
    }
    if (h.loaded && h.id == FileId::Of(st) && !counterMoved)
        return;
    auto root = std::make_unique<RegKey>();
    int fd = open(h.file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        h.root = std::move(root);
        h.id = FileId();
        h.loadError = ErrnoToWin32(errno);
        h.loaded = true;
        return;
    }
    fstat(fd, &st);
    std::string text;
    char buf[65536];
    ssize_t got;
    bool readOk = true;
    while ((got = read(fd, buf, sizeof buf)) != 0) {
        if (got < 0) {
            if (errno == EINTR)
                continue;
            readOk = false;
            break;
        }
        text.append(buf, static_cast<size_t>(got));
    }
    close(fd);
    bool parsed = Parse(text, *root);
    h.root = std::move(root);
    h.id = FileId::Of(st);
    h.loadError = !readOk ? ERROR_CANTREAD : (parsed ? ERROR_SUCCESS : ERROR_BADDB);
    h.loaded = true;
}

bool WriteAll(int fd, const std::string& text)
{
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// True for "<base>.tmp.<digits>.<digits>", the name Save gives its
// temporary file (the writer's process id and a counter).
bool IsTemporaryName(std::string_view name, std::string_view base)
{
    if (name.size() <= base.size() + 5 || name.substr(0, base.size()) != base ||
        name.substr(base.size(), 5) != ".tmp.")
        return false;
    std::string_view rest = name.substr(base.size() + 5);
    size_t dot = rest.find('.');
    auto digits = [](std::string_view s) {
        return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
    };
    return dot != std::string_view::npos && digits(rest.substr(0, dot)) && digits(rest.substr(dot + 1));
}

// A writer killed between creating its temporary file and renaming it over
// the store leaves the file behind. Every writer holds the file lock for as
// long as its temporary file exists, so under the lock any file of that name
// is such a leftover: it is removed when it is a plain file of this account
// (never through a link, never another account's file).
void RemoveLeftoverTemporaries(const std::string& file, const std::string& folder)
{
    size_t slash = file.rfind('/');
    std::string base = slash == std::string::npos ? file : file.substr(slash + 1);
    int dfd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0)
        return;
    DIR* dir = fdopendir(dfd);
    if (!dir) {
        close(dfd);
        return;
    }
    std::vector<std::string> leftovers;
    while (dirent* e = readdir(dir))
        if (IsTemporaryName(e->d_name, base))
            leftovers.emplace_back(e->d_name);
    for (const std::string& name : leftovers) {
        struct stat st;
        if (fstatat(dfd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
            st.st_uid == geteuid())
            unlinkat(dfd, name.c_str(), 0);
    }
    closedir(dir);
}

// Writes the tree atomically. Caller holds g_mutex and the file lock.
DWORD Save(Hive& h)
{
    std::string folder = FolderOf(h.file);
    RemoveLeftoverTemporaries(h.file, folder);
    static std::atomic<unsigned> counter{0};
    std::string tmp = h.file + ".tmp." + std::to_string(getpid()) + "." + std::to_string(counter++);
    int fd = open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, h.mode);
    if (fd < 0)
        return ErrnoToWin32(errno);
    std::string text = Serialize(*h.root);
    bool ok = WriteAll(fd, text) && fsync(fd) == 0;
    int err = errno;
    ok = close(fd) == 0 && ok;
    if (ok && rename(tmp.c_str(), h.file.c_str()) != 0) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        unlink(tmp.c_str());
        return ErrnoToWin32(err);
    }
    int dfd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        fsync(dfd);
        close(dfd);
    }
    struct stat st;
    if (stat(h.file.c_str(), &st) == 0)
        h.id = FileId::Of(st);
    else
        h.loaded = false;
    return ERROR_SUCCESS;
}

// Runs CHANGE on the up-to-date tree under the file lock and saves when it
// reports a change. A failed save drops the in-memory change with the tree.
template <class F>
LSTATUS Modify(Hive& h, F&& change)
{
    if (!tqx::MakeFolders(FolderOf(h.file)))
        return ERROR_ACCESS_DENIED;
    std::string lockName = h.file + ".lock";
    int lockFd = open(lockName.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, h.mode);
    if (lockFd < 0)
        return static_cast<LSTATUS>(ErrnoToWin32(errno));
    while (flock(lockFd, LOCK_EX) != 0 && errno == EINTR) {
    }
    Refresh(h);
    LSTATUS rc;
    if (h.loadError != ERROR_SUCCESS) {
        rc = static_cast<LSTATUS>(h.loadError);
    } else {
        bool changed = false;
        rc = change(*h.root, changed);
        if (changed) {
            DWORD saved = Save(h);
            if (saved != ERROR_SUCCESS) {
                h.loaded = false;
                rc = static_cast<LSTATUS>(saved);
            } else {
                uint64_t next = 0;
                if (pread(lockFd, &next, sizeof next, 0) != sizeof next)
                    next = 0;
                ++next;
                if (pwrite(lockFd, &next, sizeof next, 0) == sizeof next)
                    h.changes = next;
            }
        }
    }
    flock(lockFd, LOCK_UN);
    close(lockFd);
    return rc;
}

// ---- key handles --------------------------------------------------------

struct KeyRef {
    HiveId hive = kUser;
    std::vector<std::wstring> path;  // as given, compared without case
    REGSAM access = KEY_ALL_ACCESS;
};

std::unordered_map<uintptr_t, KeyRef> g_handles;
uintptr_t g_nextHandle = 0x10000;

bool ResolveHandle(HKEY hKey, KeyRef& ref)
{
    if (hKey == HKEY_CURRENT_USER) {
        ref = KeyRef{kUser, {}, KEY_ALL_ACCESS};
        return true;
    }
    if (hKey == HKEY_LOCAL_MACHINE) {
        ref = KeyRef{kMachine, {}, KEY_ALL_ACCESS};
        return true;
    }
    if (hKey == HKEY_CLASSES_ROOT) {
        ref = KeyRef{kMachine, {L"Software", L"Classes"}, KEY_ALL_ACCESS};
        return true;
    }
    auto it = g_handles.find(reinterpret_cast<uintptr_t>(hKey));
    if (it == g_handles.end())
        return false;
    ref = it->second;
    return true;
}

// Splits a sub-key path at backslashes (forward slashes are part of names, as
// on Windows). A leading backslash is refused as Windows does.
bool SplitPath(LPCWSTR subKey, std::vector<std::wstring>& parts)
{
    parts.clear();
    if (!subKey)
        return true;
    if (subKey[0] == L'\\')
        return false;
    std::wstring part;
    for (const wchar_t* p = subKey;; ++p) {
        if (*p == L'\\' || *p == 0) {
            if (!part.empty())
                parts.push_back(part);
            part.clear();
            if (*p == 0)
                break;
        } else {
            part += *p;
        }
    }
    return true;
}

RegKey* Navigate(RegKey& root, const std::vector<std::wstring>& path, size_t count = SIZE_MAX)
{
    RegKey* k = &root;
    size_t n = std::min(count, path.size());
    for (size_t i = 0; i < n && k; ++i)
        k = k->Find(path[i]);
    return k;
}

REGSAM Normalize(REGSAM sam)
{
    sam &= ~static_cast<REGSAM>(KEY_WOW64_32KEY | KEY_WOW64_64KEY);
    if (sam & MAXIMUM_ALLOWED)
        sam = KEY_ALL_ACCESS;
    return sam;
}

HKEY NewHandle(KeyRef ref)
{
    uintptr_t id = g_nextHandle;
    g_nextHandle += 4;
    g_handles.emplace(id, std::move(ref));
    return reinterpret_cast<HKEY>(id);
}

// The key of an open handle, current with the file; null with the reason.
bool IsPredefined(HKEY hKey)
{
    return hKey == HKEY_CURRENT_USER || hKey == HKEY_LOCAL_MACHINE || hKey == HKEY_CLASSES_ROOT;
}

// The error for a key that is not in the store: a root's path may simply not
// exist yet, an opened key was deleted by someone else.
LSTATUS MissingKeyError(HKEY hKey)
{
    return IsPredefined(hKey) ? ERROR_FILE_NOT_FOUND : ERROR_KEY_DELETED;
}

// The key HKEY stands for, or null with RC set. With NEED, a handle opened
// without those rights gives ERROR_ACCESS_DENIED.
RegKey* KeyOf(HKEY hKey, KeyRef& ref, LSTATUS& rc, REGSAM need = 0)
{
    if (!ResolveHandle(hKey, ref)) {
        rc = ERROR_INVALID_HANDLE;
        return nullptr;
    }
    Hive& h = GetHive(ref.hive);
    Refresh(h);
    RegKey* k = Navigate(*h.root, ref.path);
    if (!k) {
        rc = MissingKeyError(hKey);
        return nullptr;
    }
    if ((ref.access & need) != need) {
        rc = ERROR_ACCESS_DENIED;
        return nullptr;
    }
    rc = ERROR_SUCCESS;
    return k;
}

// The time the store file of REF's branch was last written.
FILETIME StoreWriteTime(const KeyRef& ref)
{
    return tqx::Int64ToFileTime(GetHive(ref.hive).id.mtimeNs / 100 + tqx::kFileTimeUnixEpoch);
}

bool IsStringType(DWORD type)
{
    return type == REG_SZ || type == REG_EXPAND_SZ || type == REG_MULTI_SZ;
}

// Copies DATA out with the Windows rules for a data buffer and its size.
LSTATUS CopyOut(const std::vector<BYTE>& data, LPBYTE lpData, LPDWORD lpcbData)
{
    if (lpData && !lpcbData)
        return ERROR_INVALID_PARAMETER;
    if (!lpcbData)
        return ERROR_SUCCESS;
    DWORD needed = static_cast<DWORD>(data.size());
    if (lpData) {
        if (*lpcbData < needed) {
            *lpcbData = needed;
            return ERROR_MORE_DATA;
        }
        if (needed)
            memcpy(lpData, data.data(), needed);
    }
    *lpcbData = needed;
    return ERROR_SUCCESS;
}

// Narrow (UTF-8) form of a wide string value's bytes.
std::vector<BYTE> NarrowData(const std::vector<BYTE>& wide)
{
    std::wstring w(wide.size() / sizeof(wchar_t), L'\0');
    memcpy(w.data(), wide.data(), w.size() * sizeof(wchar_t));
    std::string s = tqx::WideToUtf8(w);  // NULs pass through as single bytes
    return std::vector<BYTE>(s.begin(), s.end());
}

std::vector<BYTE> WideData(const BYTE* narrow, DWORD cb)
{
    std::wstring w = tqx::Utf8ToWide(std::string_view(reinterpret_cast<const char*>(narrow), cb));
    std::vector<BYTE> data(w.size() * sizeof(wchar_t));
    if (!w.empty())
        memcpy(data.data(), w.data(), data.size());
    return data;
}

LSTATUS SetValueData(HKEY hKey, LPCWSTR lpValueName, DWORD dwType, std::vector<BYTE> data)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    KeyRef ref;
    if (!ResolveHandle(hKey, ref))
        return ERROR_INVALID_HANDLE;
    if (!(ref.access & KEY_SET_VALUE))
        return ERROR_ACCESS_DENIED;
    std::wstring name = lpValueName ? lpValueName : L"";
    return Modify(GetHive(ref.hive), [&](RegKey& root, bool& changed) -> LSTATUS {
        RegKey* k = Navigate(root, ref.path);
        if (!k) {
            if (!IsPredefined(hKey))
                return ERROR_KEY_DELETED;
            k = CreatePath(root, ref.path);
        }
        SetValue(*k, name, dwType, std::move(data));
        changed = true;
        return ERROR_SUCCESS;
    });
}

LSTATUS QueryValueData(HKEY hKey, LPCWSTR lpValueName, DWORD& type, std::vector<BYTE>& data)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    KeyRef ref;
    LSTATUS rc;
    RegKey* k = KeyOf(hKey, ref, rc, KEY_QUERY_VALUE);
    if (!k)
        return rc;
    RegValue* v = k->FindValue(lpValueName ? lpValueName : L"");
    if (!v)
        return ERROR_FILE_NOT_FOUND;
    type = v->type;
    data = v->data;
    return ERROR_SUCCESS;
}

} // namespace

// ---- the API ------------------------------------------------------------

LSTATUS RegOpenKeyExW(HKEY hKey, LPCWSTR lpSubKey, DWORD ulOptions, REGSAM samDesired, PHKEY phkResult)
{
    if (!phkResult)
        return ERROR_INVALID_PARAMETER;
    *phkResult = nullptr;
    std::lock_guard<std::mutex> lock(g_mutex);
    KeyRef ref;
    LSTATUS rc;
    if (!ResolveHandle(hKey, ref))
        return ERROR_INVALID_HANDLE;
    std::vector<std::wstring> parts;
    if (!SplitPath(lpSubKey, parts))
        return ERROR_BAD_PATHNAME;
    if (!KeyOf(hKey, ref, rc))
        return rc;
    Hive& h = GetHive(ref.hive);
    for (auto& p : parts)
        ref.path.push_back(p);
    RegKey* k = Navigate(*h.root, ref.path);
    if (!k)
        return ERROR_FILE_NOT_FOUND;
    // Keep the stored spelling of the names, as a handle to that key.
    std::vector<std::wstring> stored;
    RegKey* walk = h.root.get();
    for (auto& p : ref.path) {
        walk = walk->Find(p);
        stored.push_back(walk->name);
    }
    ref.path = std::move(stored);
    ref.access = Normalize(samDesired);
    *phkResult = NewHandle(std::move(ref));
    return ERROR_SUCCESS;
}

LSTATUS RegOpenKeyExA(HKEY hKey, LPCSTR lpSubKey, DWORD ulOptions, REGSAM samDesired, PHKEY phkResult)
{
    std::wstring sub = tqx::Utf8ArgToWide(lpSubKey);
    return RegOpenKeyExW(hKey, lpSubKey ? sub.c_str() : nullptr, ulOptions, samDesired, phkResult);
}

LSTATUS RegOpenKeyW(HKEY hKey, LPCWSTR lpSubKey, PHKEY phkResult)
{
    return RegOpenKeyExW(hKey, lpSubKey, 0, MAXIMUM_ALLOWED, phkResult);
}

LSTATUS RegOpenKeyA(HKEY hKey, LPCSTR lpSubKey, PHKEY phkResult)
{
    return RegOpenKeyExA(hKey, lpSubKey, 0, MAXIMUM_ALLOWED, phkResult);
}

LSTATUS RegCreateKeyExW(HKEY hKey, LPCWSTR lpSubKey, DWORD Reserved, LPWSTR lpClass, DWORD dwOptions,
                        REGSAM samDesired, LPSECURITY_ATTRIBUTES lpSecurityAttributes, PHKEY phkResult,
                        LPDWORD lpdwDisposition)
{
    if (!phkResult)
        return ERROR_INVALID_PARAMETER;
    *phkResult = nullptr;
    std::lock_guard<std::mutex> lock(g_mutex);
    KeyRef ref;
    if (!ResolveHandle(hKey, ref))
        return ERROR_INVALID_HANDLE;
    std::vector<std::wstring> parts;
    if (!SplitPath(lpSubKey, parts))
        return ERROR_BAD_PATHNAME;
    bool created = false;
    std::vector<std::wstring> stored;
    Hive& h = GetHive(ref.hive);
    auto makeKey = [&](RegKey& root, bool& changed) -> LSTATUS {
        RegKey* parent = Navigate(root, ref.path);
        if (!parent) {
            if (!IsPredefined(hKey))
                return ERROR_KEY_DELETED;
            parent = CreatePath(root, ref.path, &changed);
        }
        if (Navigate(*parent, parts) == nullptr && !(ref.access & KEY_CREATE_SUB_KEY))
            return ERROR_ACCESS_DENIED;
        RegKey* k = CreatePath(*parent, parts, &created);
        changed = changed || created;
        (void)k;
        stored.clear();
        RegKey* walk = &root;
        std::vector<std::wstring> full = ref.path;
        full.insert(full.end(), parts.begin(), parts.end());
        for (auto& p : full) {
            walk = walk->Find(p);
            stored.push_back(walk->name);
        }
        return ERROR_SUCCESS;
    };
    // Opening an existing key needs no write; only a new key touches the file.
    Refresh(h);
    LSTATUS rc;
    {
        std::vector<std::wstring> full = ref.path;
        full.insert(full.end(), parts.begin(), parts.end());
        RegKey* existing = Navigate(*h.root, full);
        if (existing) {
            bool unchanged = false;
            rc = makeKey(*h.root, unchanged);
        } else {
            rc = Modify(h, makeKey);
        }
    }
    if (rc != ERROR_SUCCESS)
        return rc;
    KeyRef result{ref.hive, std::move(stored), Normalize(samDesired)};
    *phkResult = NewHandle(std::move(result));
    if (lpdwDisposition)
        *lpdwDisposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
    return ERROR_SUCCESS;
}

LSTATUS RegCreateKeyExA(HKEY hKey, LPCSTR lpSubKey, DWORD Reserved, LPSTR lpClass, DWORD dwOptions,
                        REGSAM samDesired, LPSECURITY_ATTRIBUTES lpSecurityAttributes, PHKEY phkResult,
                        LPDWORD lpdwDisposition)
{
    std::wstring sub = tqx::Utf8ArgToWide(lpSubKey);
    return RegCreateKeyExW(hKey, lpSubKey ? sub.c_str() : nullptr, Reserved, nullptr, dwOptions, samDesired,
                           lpSecurityAttributes, phkResult, lpdwDisposition);
}

LSTATUS RegCreateKeyW(HKEY hKey, LPCWSTR lpSubKey, PHKEY phkResult)
{
    return RegCreateKeyExW(hKey, lpSubKey, 0, nullptr, 0, MAXIMUM_ALLOWED, nullptr, phkResult, nullptr);
}

LSTATUS RegCreateKeyA(HKEY hKey, LPCSTR lpSubKey, PHKEY phkResult)
{
    return RegCreateKeyExA(hKey, lpSubKey, 0, nullptr, 0, MAXIMUM_ALLOWED, nullptr, phkResult, nullptr);
}

LSTATUS RegCloseKey(HKEY hKey)
{
    if (hKey == HKEY_CURRENT_USER || hKey == HKEY_LOCAL_MACHINE || hKey == HKEY_CLASSES_ROOT)
        return ERROR_SUCCESS;
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_handles.erase(reinterpret_cast<uintptr_t>(hKey)) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

LSTATUS RegFlushKey(HKEY hKey)
{
    // Every change is already on disk when its call returns.
    std::lock_guard<std::mutex> lock(g_mutex);
    KeyRef ref;
    return ResolveHandle(hKey, ref) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

LSTATUS RegQueryValueExW(HKEY hKey, LPCWSTR lpValueName, LPDWORD lpReserved, LPDWORD lpType, LPBYTE lpData,
                         LPDWORD lpcbData)
{
    if (lpReserved || (lpData && !lpcbData))
        return ERROR_INVALID_PARAMETER;
    DWORD type;
    std::vector<BYTE> data;
    LSTATUS rc = QueryValueData(hKey, lpValueName, type, data);
    if (rc != ERROR_SUCCESS)
        return rc;
    if (lpType)
        *lpType = type;
    return CopyOut(data, lpData, lpcbData);
}

LSTATUS RegQueryValueExA(HKEY hKey, LPCSTR lpValueName, LPDWORD lpReserved, LPDWORD lpType, LPBYTE lpData,
                         LPDWORD lpcbData)
{
    if (lpReserved || (lpData && !lpcbData))
        return ERROR_INVALID_PARAMETER;
    std::wstring name = tqx::Utf8ArgToWide(lpValueName);
    DWORD type;
    std::vector<BYTE> data;
    LSTATUS rc = QueryValueData(hKey, name.c_str(), type, data);
    if (rc != ERROR_SUCCESS)
        return rc;
    if (lpType)
        *lpType = type;
    return CopyOut(IsStringType(type) ? NarrowData(data) : data, lpData, lpcbData);
}

LSTATUS RegSetValueExW(HKEY hKey, LPCWSTR lpValueName, DWORD Reserved, DWORD dwType, const BYTE* lpData, DWORD cbData)
{
    if (!lpData && cbData)
        return ERROR_INVALID_PARAMETER;
    std::vector<BYTE> data(lpData, lpData + (lpData ? cbData : 0));
    return SetValueData(hKey, lpValueName, dwType, std::move(data));
}

LSTATUS RegSetValueExA(HKEY hKey, LPCSTR lpValueName, DWORD Reserved, DWORD dwType, const BYTE* lpData, DWORD cbData)
{
    if (!lpData && cbData)
        return ERROR_INVALID_PARAMETER;
    std::wstring name = tqx::Utf8ArgToWide(lpValueName);
    std::vector<BYTE> data = IsStringType(dwType) ? WideData(lpData, lpData ? cbData : 0)
                                                  : std::vector<BYTE>(lpData, lpData + (lpData ? cbData : 0));
    return SetValueData(hKey, name.c_str(), dwType, std::move(data));
}

LSTATUS RegQueryValueW(HKEY hKey, LPCWSTR lpSubKey, LPWSTR lpData, PLONG lpcbData)
{
    HKEY key = hKey;
    if (lpSubKey && *lpSubKey) {
        LSTATUS rc = RegOpenKeyExW(hKey, lpSubKey, 0, KEY_QUERY_VALUE, &key);
        if (rc != ERROR_SUCCESS)
            return rc;
    }
    DWORD type = REG_SZ;
    std::vector<BYTE> data;
    LSTATUS rc = QueryValueData(key, L"", type, data);
    if (key != hKey)
        RegCloseKey(key);
    if (rc == ERROR_FILE_NOT_FOUND) {
        // A key without a default value reads as an empty string.
        data.assign(sizeof(wchar_t), 0);
        type = REG_SZ;
        rc = ERROR_SUCCESS;
    }
    if (rc != ERROR_SUCCESS)
        return rc;
    if (type != REG_SZ)
        return ERROR_INVALID_DATA;
    DWORD cb = lpcbData ? static_cast<DWORD>(*lpcbData) : 0;
    rc = CopyOut(data, reinterpret_cast<LPBYTE>(lpData), lpcbData ? &cb : nullptr);
    if (lpcbData)
        *lpcbData = static_cast<LONG>(cb);
    return rc;
}

LSTATUS RegSetValueW(HKEY hKey, LPCWSTR lpSubKey, DWORD dwType, LPCWSTR lpData, DWORD cbData)
{
    if (dwType != REG_SZ || !lpData)
        return ERROR_INVALID_PARAMETER;
    HKEY key = hKey;
    if (lpSubKey && *lpSubKey) {
        LSTATUS rc = RegCreateKeyExW(hKey, lpSubKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr);
        if (rc != ERROR_SUCCESS)
            return rc;
    }
    // The length argument is ignored; the string is stored with its terminator.
    std::wstring s(lpData);
    LSTATUS rc = SetValueData(key, L"", REG_SZ, StringBytes(s));
    if (key != hKey)
        RegCloseKey(key);
    return rc;
}

LSTATUS RegGetValueW(HKEY hkey, LPCWSTR lpSubKey, LPCWSTR lpValue, DWORD dwFlags, LPDWORD pdwType, PVOID pvData,
                     LPDWORD pcbData)
{
    if ((pvData && !pcbData) || !(dwFlags & RRF_RT_ANY))
        return ERROR_INVALID_PARAMETER;
    HKEY key = hkey;
    if (lpSubKey && *lpSubKey) {
        LSTATUS rc = RegOpenKeyExW(hkey, lpSubKey, 0, KEY_QUERY_VALUE, &key);
        if (rc != ERROR_SUCCESS)
            return rc;
    }
    DWORD type = REG_NONE;
    std::vector<BYTE> data;
    LSTATUS rc = QueryValueData(key, lpValue, type, data);
    if (key != hkey)
        RegCloseKey(key);
    auto fail = [&](LSTATUS code) {
        if ((dwFlags & RRF_ZEROONFAILURE) && pvData && pcbData)
            memset(pvData, 0, *pcbData);
        return code;
    };
    if (rc != ERROR_SUCCESS)
        return fail(rc);
    if (type == REG_EXPAND_SZ && !(dwFlags & RRF_NOEXPAND)) {
        std::wstring s(data.size() / sizeof(wchar_t), L'\0');
        memcpy(s.data(), data.data(), s.size() * sizeof(wchar_t));
        s = s.c_str();
        DWORD need = ExpandEnvironmentStringsW(s.c_str(), nullptr, 0);
        std::wstring expanded(need, L'\0');
        ExpandEnvironmentStringsW(s.c_str(), expanded.data(), need);
        expanded.resize(need ? need - 1 : 0);
        data = StringBytes(expanded);
        type = REG_SZ;
    }
    DWORD allowed = 0;
    switch (type) {
    case REG_NONE: allowed = RRF_RT_REG_NONE; break;
    case REG_SZ: allowed = RRF_RT_REG_SZ; break;
    case REG_EXPAND_SZ: allowed = RRF_RT_REG_EXPAND_SZ; break;
    case REG_BINARY: allowed = RRF_RT_REG_BINARY; break;
    case REG_DWORD: allowed = RRF_RT_REG_DWORD; break;
    case REG_MULTI_SZ: allowed = RRF_RT_REG_MULTI_SZ; break;
    case REG_QWORD: allowed = RRF_RT_REG_QWORD; break;
    default: allowed = 0;
    }
    // A REG_BINARY value passes as a DWORD or QWORD only when it has that size.
    if (type == REG_BINARY && (dwFlags & RRF_RT_ANY) != RRF_RT_ANY) {
        bool asDword = (dwFlags & RRF_RT_REG_DWORD) && data.size() == 4;
        bool asQword = (dwFlags & RRF_RT_REG_QWORD) && data.size() == 8;
        if (!(dwFlags & RRF_RT_REG_BINARY) || ((dwFlags & (RRF_RT_REG_DWORD | RRF_RT_REG_QWORD)) && !asDword && !asQword))
            allowed = (asDword || asQword) ? allowed : 0;
    }
    if (!(allowed & dwFlags))
        return fail(ERROR_UNSUPPORTED_TYPE);
    if (IsStringType(type)) {
        // Strings always come back terminated (a multi-string doubly).
        size_t n = data.size() / sizeof(wchar_t);
        data.resize(n * sizeof(wchar_t));
        std::wstring s(n, L'\0');
        memcpy(s.data(), data.data(), data.size());
        if (s.empty() || s.back() != 0)
            s += L'\0';
        if (type == REG_MULTI_SZ && (s.size() < 2 || s[s.size() - 2] != 0))
            s += L'\0';
        data.resize(s.size() * sizeof(wchar_t));
        memcpy(data.data(), s.data(), data.size());
    }
    if (pdwType)
        *pdwType = type;
    rc = CopyOut(data, static_cast<LPBYTE>(pvData), pcbData);
    return rc == ERROR_MORE_DATA ? rc : (rc != ERROR_SUCCESS ? fail(rc) : rc);
}

LSTATUS RegEnumKeyExW(HKEY hKey, DWORD dwIndex, LPWSTR lpName, LPDWORD lpcchName, LPDWORD lpReserved, LPWSTR lpClass,
                      LPDWORD lpcchClass, PFILETIME lpftLastWriteTime)
{
    if (!lpName || !lpcchName || lpReserved)
        return ERROR_INVALID_PARAMETER;
    std::lock_guard<std::mutex> lock(g_mutex);
    KeyRef ref;
    LSTATUS rc;
    RegKey* k = KeyOf(hKey, ref, rc, KEY_ENUMERATE_SUB_KEYS);
    if (!k)
        return rc;
    if (dwIndex >= k->subkeys.size())
        return ERROR_NO_MORE_ITEMS;
    auto it = k->subkeys.begin();
    std::advance(it, dwIndex);
    const std::wstring& name = it->second->name;
    if (*lpcchName <= name.size())
        return ERROR_MORE_DATA;
    wmemcpy(lpName, name.c_str(), name.size() + 1);
    *lpcchName = static_cast<DWORD>(name.size());
    if (lpClass && lpcchClass && *lpcchClass > 0) {
        lpClass[0] = 0;
        *lpcchClass = 0;
    }
    if (lpftLastWriteTime) {
        *lpftLastWriteTime = StoreWriteTime(ref);
    }
    return ERROR_SUCCESS;
}

LSTATUS RegEnumKeyW(HKEY hKey, DWORD dwIndex, LPWSTR lpName, DWORD cchName)
{
    DWORD cch = cchName;
    return RegEnumKeyExW(hKey, dwIndex, lpName, &cch, nullptr, nullptr, nullptr, nullptr);
}

LSTATUS RegEnumValueW(HKEY hKey, DWORD dwIndex, LPWSTR lpValueName, LPDWORD lpcchValueName, LPDWORD lpReserved,
                      LPDWORD lpType, LPBYTE lpData, LPDWORD lpcbData)
{
    if (!lpValueName || !lpcchValueName || lpReserved || (lpData && !lpcbData))
        return ERROR_INVALID_PARAMETER;
    std::lock_guard<std::mutex> lock(g_mutex);
    KeyRef ref;
    LSTATUS rc;
    RegKey* k = KeyOf(hKey, ref, rc, KEY_QUERY_VALUE);
    if (!k)
        return rc;
    if (dwIndex >= k->values.size())
        return ERROR_NO_MORE_ITEMS;
    const RegValue& v = k->values[dwIndex];
    if (*lpcchValueName <= v.name.size())
        return ERROR_MORE_DATA;
    if (lpType)
        *lpType = v.type;
    rc = CopyOut(v.data, lpData, lpcbData);
    if (rc != ERROR_SUCCESS)
        return rc;
    wmemcpy(lpValueName, v.name.c_str(), v.name.size() + 1);
    *lpcchValueName = static_cast<DWORD>(v.name.size());
    return ERROR_SUCCESS;
}

LSTATUS RegQueryInfoKeyW(HKEY hKey, LPWSTR lpClass, LPDWORD lpcchClass, LPDWORD lpReserved, LPDWORD lpcSubKeys,
                         LPDWORD lpcbMaxSubKeyLen, LPDWORD lpcbMaxClassLen, LPDWORD lpcValues,
                         LPDWORD lpcbMaxValueNameLen, LPDWORD lpcbMaxValueLen, LPDWORD lpcbSecurityDescriptor,
                         PFILETIME lpftLastWriteTime)
{
    if (lpReserved)
        return ERROR_INVALID_PARAMETER;
    std::lock_guard<std::mutex> lock(g_mutex);
    KeyRef ref;
    LSTATUS rc;
    RegKey* k = KeyOf(hKey, ref, rc);
    if (!k)
        return rc;
    size_t maxKey = 0, maxName = 0, maxData = 0;
    for (const auto& [f, child] : k->subkeys)
        maxKey = std::max(maxKey, child->name.size());
    for (const auto& v : k->values) {
        maxName = std::max(maxName, v.name.size());
        maxData = std::max(maxData, v.data.size());
    }
    if (lpClass && lpcchClass && *lpcchClass > 0)
        lpClass[0] = 0;
    if (lpcchClass)
        *lpcchClass = 0;
    if (lpcSubKeys)
        *lpcSubKeys = static_cast<DWORD>(k->subkeys.size());
    if (lpcbMaxSubKeyLen)
        *lpcbMaxSubKeyLen = static_cast<DWORD>(maxKey);
    if (lpcbMaxClassLen)
        *lpcbMaxClassLen = 0;
    if (lpcValues)
        *lpcValues = static_cast<DWORD>(k->values.size());
    if (lpcbMaxValueNameLen)
        *lpcbMaxValueNameLen = static_cast<DWORD>(maxName);
    if (lpcbMaxValueLen)
        *lpcbMaxValueLen = static_cast<DWORD>(maxData);
    if (lpcbSecurityDescriptor)
        *lpcbSecurityDescriptor = 0;
    if (lpftLastWriteTime) {
        *lpftLastWriteTime = StoreWriteTime(ref);
    }
    return ERROR_SUCCESS;
}

namespace {

// Deletes the key at REF.path + SUB (or the children of it only, for TREE with
// keepSelf). Windows refuses to delete a key that has sub-keys unless the whole
// tree goes, and never deletes a root.
LSTATUS DeleteKey(HKEY hKey, LPCWSTR lpSubKey, bool tree, bool keepSelf)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    KeyRef ref;
    if (!ResolveHandle(hKey, ref))
        return ERROR_INVALID_HANDLE;
    std::vector<std::wstring> parts;
    if (!SplitPath(lpSubKey, parts))
        return ERROR_BAD_PATHNAME;
    std::vector<std::wstring> full = ref.path;
    full.insert(full.end(), parts.begin(), parts.end());
    return Modify(GetHive(ref.hive), [&](RegKey& root, bool& changed) -> LSTATUS {
        if (!Navigate(root, ref.path))
            return MissingKeyError(hKey);
        RegKey* k = Navigate(root, full);
        if (!k)
            return ERROR_FILE_NOT_FOUND;
        if (keepSelf) {
            changed = !k->subkeys.empty() || !k->values.empty();
            k->subkeys.clear();
            k->values.clear();
            return ERROR_SUCCESS;
        }
        if (full.empty())
            return ERROR_ACCESS_DENIED;
        if (!tree && !k->subkeys.empty())
            return ERROR_ACCESS_DENIED;
        RegKey* parent = Navigate(root, full, full.size() - 1);
        parent->subkeys.erase(Fold(full.back()));
        changed = true;
        return ERROR_SUCCESS;
    });
}

} // namespace

LSTATUS RegDeleteKeyW(HKEY hKey, LPCWSTR lpSubKey)
{
    if (!lpSubKey)
        return ERROR_INVALID_PARAMETER;
    return DeleteKey(hKey, lpSubKey, false, false);
}

LSTATUS RegDeleteKeyA(HKEY hKey, LPCSTR lpSubKey)
{
    if (!lpSubKey)
        return ERROR_INVALID_PARAMETER;
    std::wstring sub = tqx::Utf8ArgToWide(lpSubKey);
    return DeleteKey(hKey, sub.c_str(), false, false);
}

LSTATUS RegDeleteKeyExW(HKEY hKey, LPCWSTR lpSubKey, REGSAM samDesired, DWORD Reserved)
{
    return RegDeleteKeyW(hKey, lpSubKey);
}

LSTATUS RegDeleteTreeW(HKEY hKey, LPCWSTR lpSubKey)
{
    if (!lpSubKey || !*lpSubKey)
        return DeleteKey(hKey, nullptr, true, true);
    return DeleteKey(hKey, lpSubKey, true, false);
}

LSTATUS RegDeleteValueW(HKEY hKey, LPCWSTR lpValueName)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    KeyRef ref;
    if (!ResolveHandle(hKey, ref))
        return ERROR_INVALID_HANDLE;
    if (!(ref.access & KEY_SET_VALUE))
        return ERROR_ACCESS_DENIED;
    std::wstring name = lpValueName ? lpValueName : L"";
    return Modify(GetHive(ref.hive), [&](RegKey& root, bool& changed) -> LSTATUS {
        RegKey* k = Navigate(root, ref.path);
        if (!k)
            return MissingKeyError(hKey);
        for (auto it = k->values.begin(); it != k->values.end(); ++it) {
            if (EqualNoCase(it->name, name)) {
                k->values.erase(it);
                changed = true;
                return ERROR_SUCCESS;
            }
        }
        return ERROR_FILE_NOT_FOUND;
    });
}

LSTATUS RegDeleteValueA(HKEY hKey, LPCSTR lpValueName)
{
    std::wstring name = tqx::Utf8ArgToWide(lpValueName);
    return RegDeleteValueW(hKey, name.c_str());
}

namespace tqx {

void RegistryStoreReset()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    for (auto& h : g_hives)
        h = Hive();
}

std::wstring RegistryUserStorePath()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return tqx::Utf8ToWide(GetHive(kUser).file);
}

std::wstring RegistryMachineStorePath()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return tqx::Utf8ToWide(GetHive(kMachine).file);
}

} // namespace tqx

// ---- profile values -----------------------------------------------------

CRegProfile::CRegProfile(LPCWSTR registryKey, LPCWSTR profileName)
    : m_registryKey(registryKey ? registryKey : L""), m_profileName(profileName ? profileName : L"")
{
}

std::wstring CRegProfile::GetAppKeyPath() const
{
    std::wstring path = L"Software";
    if (!m_registryKey.empty())
        path += L"\\" + m_registryKey;
    if (!m_profileName.empty())
        path += L"\\" + m_profileName;
    return path;
}

HKEY CRegProfile::GetAppRegistryKey() const
{
    HKEY key = nullptr;
    std::wstring path = GetAppKeyPath();
    if (RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr,
                        &key, nullptr) != ERROR_SUCCESS)
        return nullptr;
    return key;
}

HKEY CRegProfile::GetSectionKey(LPCWSTR section) const
{
    if (!section)
        return nullptr;
    HKEY key = nullptr;
    std::wstring path = GetAppKeyPath() + L"\\" + section;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr,
                        &key, nullptr) != ERROR_SUCCESS)
        return nullptr;
    return key;
}

namespace {

// Reads a value without creating the section (a read never writes the store).
bool ReadProfileValue(const CRegProfile& p, LPCWSTR section, LPCWSTR entry, DWORD& type, std::vector<BYTE>& data)
{
    if (!section || !entry)
        return false;
    HKEY key;
    std::wstring path = p.GetAppKeyPath() + L"\\" + section;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    LSTATUS rc = QueryValueData(key, entry, type, data);
    RegCloseKey(key);
    return rc == ERROR_SUCCESS;
}

} // namespace

UINT CRegProfile::GetProfileInt(LPCWSTR section, LPCWSTR entry, int nDefault) const
{
    DWORD type;
    std::vector<BYTE> data;
    if (!ReadProfileValue(*this, section, entry, type, data) || type != REG_DWORD || data.size() != 4)
        return static_cast<UINT>(nDefault);
    DWORD value;
    memcpy(&value, data.data(), 4);
    return value;
}

std::wstring CRegProfile::GetProfileString(LPCWSTR section, LPCWSTR entry, LPCWSTR lpszDefault) const
{
    DWORD type;
    std::vector<BYTE> data;
    if (!ReadProfileValue(*this, section, entry, type, data) || (type != REG_SZ && type != REG_EXPAND_SZ))
        return lpszDefault ? lpszDefault : L"";
    std::wstring s(data.size() / sizeof(wchar_t), L'\0');
    memcpy(s.data(), data.data(), s.size() * sizeof(wchar_t));
    return std::wstring(s.c_str());
}

BOOL CRegProfile::GetProfileBinary(LPCWSTR section, LPCWSTR entry, std::vector<BYTE>& out) const
{
    DWORD type;
    std::vector<BYTE> data;
    out.clear();
    if (!ReadProfileValue(*this, section, entry, type, data) || type != REG_BINARY)
        return FALSE;
    out = std::move(data);
    return TRUE;
}

BOOL CRegProfile::GetProfileBinary(LPCWSTR section, LPCWSTR entry, BYTE** ppData, UINT* pBytes) const
{
    if (!ppData || !pBytes)
        return FALSE;
    *ppData = nullptr;
    *pBytes = 0;
    std::vector<BYTE> data;
    if (!GetProfileBinary(section, entry, data))
        return FALSE;
    *ppData = new BYTE[data.empty() ? 1 : data.size()];
    if (!data.empty())
        memcpy(*ppData, data.data(), data.size());
    *pBytes = static_cast<UINT>(data.size());
    return TRUE;
}

BOOL CRegProfile::WriteProfileInt(LPCWSTR section, LPCWSTR entry, int nValue) const
{
    if (!section || !entry)
        return FALSE;
    HKEY key = GetSectionKey(section);
    if (!key)
        return FALSE;
    DWORD value = static_cast<DWORD>(nValue);
    LSTATUS rc = RegSetValueExW(key, entry, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
    RegCloseKey(key);
    return rc == ERROR_SUCCESS;
}

BOOL CRegProfile::WriteProfileString(LPCWSTR section, LPCWSTR entry, LPCWSTR value) const
{
    if (!section)
        return FALSE;
    if (!entry) {
        // As MFC: the section goes with its values; one that has sub-keys stays.
        std::wstring path = GetAppKeyPath() + L"\\" + section;
        LSTATUS rc = RegDeleteKeyW(HKEY_CURRENT_USER, path.c_str());
        return rc == ERROR_SUCCESS || rc == ERROR_FILE_NOT_FOUND;
    }
    if (!value) {
        HKEY key;
        std::wstring path = GetAppKeyPath() + L"\\" + section;
        if (RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_WRITE, &key) != ERROR_SUCCESS)
            return TRUE;  // nothing to remove
        LSTATUS rc = RegDeleteValueW(key, entry);
        RegCloseKey(key);
        return rc == ERROR_SUCCESS || rc == ERROR_FILE_NOT_FOUND;
    }
    HKEY key = GetSectionKey(section);
    if (!key)
        return FALSE;
    std::vector<BYTE> data = StringBytes(value);
    LSTATUS rc = RegSetValueExW(key, entry, 0, REG_SZ, data.data(), static_cast<DWORD>(data.size()));
    RegCloseKey(key);
    return rc == ERROR_SUCCESS;
}

BOOL CRegProfile::WriteProfileBinary(LPCWSTR section, LPCWSTR entry, const BYTE* pData, UINT nBytes) const
{
    if (!section || !entry || (!pData && nBytes))
        return FALSE;
    HKEY key = GetSectionKey(section);
    if (!key)
        return FALSE;
    LSTATUS rc = RegSetValueExW(key, entry, 0, REG_BINARY, pData, nBytes);
    RegCloseKey(key);
    return rc == ERROR_SUCCESS;
}
