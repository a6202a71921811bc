// The resource run-time: the compiled scripts of the loaded modules, found by
// module handle, type and name, and the Load... functions over them. A handle
// of a resource (HRSRC) is the address of its record; the data of a loaded
// resource (HGLOBAL) is the address of its bytes, which stay put while the
// module is registered.
#include "platform/win/Resource.h"

#include <memory>
#include <mutex>

#include "platform/base/CString.h"
#include "platform/base/CodePage.h"
#include "platform/base/Path.h"
#include "platform/base/PolishText.h"
#include "platform/win/ResourceScript.h"
#include "platform/win/WinInternal.h"
#include "platform/win/WinMenu.h"

namespace tqx {
namespace {

struct ModuleResources {
    HMODULE module;
    CompiledScript script;
};

std::mutex& RegistryLock()
{
    static std::mutex m;
    return m;
}

std::vector<std::unique_ptr<ModuleResources>>& Registry()
{
    static std::vector<std::unique_ptr<ModuleResources>> r;
    return r;
}

thread_local HMODULE t_resourceModule = nullptr;

TemplateName NameOf(LPCWSTR name)
{
    if (IS_INTRESOURCE(name))
        return TemplateName::Ordinal(static_cast<WORD>(reinterpret_cast<ULONG_PTR>(name)));
    std::wstring text(name);
    if (text.size() > 1 && text[0] == L'#') {
        unsigned v = 0;
        bool digits = true;
        for (size_t i = 1; i < text.size(); ++i) {
            if (text[i] < L'0' || text[i] > L'9') {
                digits = false;
                break;
            }
            v = v * 10 + static_cast<unsigned>(text[i] - L'0');
            if (v > 0xFFFF) {
                digits = false;
                break;
            }
        }
        if (digits)
            return TemplateName::Ordinal(static_cast<WORD>(v));
    }
    ToUpperInPlace(text.data(), text.size());
    return TemplateName::Text(std::move(text));
}

bool SameName(const TemplateName& a, const TemplateName& b)
{
    if (a.isOrdinal != b.isOrdinal)
        return false;
    return a.isOrdinal ? a.ordinal == b.ordinal : a.text == b.text;
}

// Modules in search order for MODULE: that module alone when it is given,
// otherwise the current resource module and then every module.
std::vector<ModuleResources*> SearchOrder(HMODULE module)
{
    std::vector<ModuleResources*> order;
    auto& reg = Registry();
    if (module) {
        for (auto& m : reg)
            if (m->module == module)
                order.push_back(m.get());
        return order;
    }
    if (t_resourceModule)
        for (auto& m : reg)
            if (m->module == t_resourceModule)
                order.push_back(m.get());
    for (auto& m : reg)
        if (m->module != t_resourceModule)
            order.push_back(m.get());
    return order;
}

ScriptResource* Find(HMODULE module, const TemplateName& type, const TemplateName& name)
{
    for (ModuleResources* m : SearchOrder(module))
        for (auto& r : m->script.resources)
            if (SameName(r.type, type) && SameName(r.name, name))
                return &r;
    return nullptr;
}

const std::wstring* FindString(HMODULE module, UINT id)
{
    for (ModuleResources* m : SearchOrder(module)) {
        auto it = m->script.strings.find(id);
        if (it != m->script.strings.end())
            return &it->second;
    }
    return nullptr;
}

bool StringSource(UINT id, std::wstring& text)
{
    std::lock_guard<std::mutex> lock(RegistryLock());
    const std::wstring* s = FindString(nullptr, id);
    if (!s)
        return false;
    text = *s;
    return true;
}

HMENU BuildMenu(const std::vector<ScriptMenuItem>& items, bool popup)
{
    HMENU menu = popup ? CreatePopupMenu() : CreateMenu();
    for (const auto& item : items) {
        if (item.separator) {
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        } else if (item.popup) {
            HMENU sub = BuildMenu(item.children, true);
            AppendMenuW(menu, MF_POPUP | MF_STRING | item.flags, reinterpret_cast<UINT_PTR>(sub), item.text.c_str());
        } else {
            AppendMenuW(menu, MF_STRING | item.flags, item.id, item.text.c_str());
        }
    }
    return menu;
}

} // namespace

bool RegisterResourceScript(HMODULE module, std::string_view script, const EmbeddedResourceFile* files,
                            size_t fileCount, std::wstring* error)
{
    auto entry = std::make_unique<ModuleResources>();
    entry->module = module;
    if (!CompileResourceScript(script, files, fileCount, entry->script, error))
        return false;
    static std::once_flag installed;
    std::call_once(installed, [] { SetStringResourceSource(&StringSource); });
    std::lock_guard<std::mutex> lock(RegistryLock());
    auto& reg = Registry();
    for (auto& m : reg)
        if (m->module == module) {
            m = std::move(entry);
            return true;
        }
    reg.push_back(std::move(entry));
    return true;
}

void UnregisterResources(HMODULE module)
{
    std::lock_guard<std::mutex> lock(RegistryLock());
    auto& reg = Registry();
    for (auto it = reg.begin(); it != reg.end(); ++it)
        if ((*it)->module == module) {
            reg.erase(it);
            return;
        }
}

HMODULE SetResourceModule(HMODULE module)
{
    HMODULE old = t_resourceModule;
    t_resourceModule = module;
    return old;
}

HMODULE GetResourceModule() { return t_resourceModule; }

HMODULE ResourceModuleOf(const void* address) { return ModuleFromAddress(address); }

bool FindDialogTemplate(HMODULE module, LPCWSTR name, DialogTemplateData& out)
{
    if (!name)
        return false;
    std::lock_guard<std::mutex> lock(RegistryLock());
    ScriptResource* r = Find(module, TemplateName::Ordinal(5), NameOf(name));
    if (!r)
        return false;
    out = r->dialog;
    return true;
}

bool FindImageResource(HMODULE module, LPCWSTR name, UINT imageType, ImageResourceInfo& out)
{
    if (!name)
        return false;
    WORD type = imageType == IMAGE_BITMAP ? 2 : imageType == IMAGE_ICON ? 3 : imageType == IMAGE_CURSOR ? 1 : 0;
    if (!type)
        return false;
    std::lock_guard<std::mutex> lock(RegistryLock());
    ScriptResource* r = Find(module, TemplateName::Ordinal(type), NameOf(name));
    if (!r)
        return false;
    out.width = r->width;
    out.height = r->height;
    out.bytes = r->bytes;
    return true;
}

} // namespace tqx

using tqx::NameOf;

HRSRC FindResourceExW(HMODULE hModule, LPCWSTR lpType, LPCWSTR lpName, WORD)
{
    if (!lpType || !lpName) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    std::lock_guard<std::mutex> lock(tqx::RegistryLock());
    tqx::ScriptResource* r = tqx::Find(hModule, NameOf(lpType), NameOf(lpName));
    if (!r) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    return reinterpret_cast<HRSRC>(r);
}

HRSRC FindResourceW(HMODULE hModule, LPCWSTR lpName, LPCWSTR lpType)
{
    return FindResourceExW(hModule, lpType, lpName, 0);
}

HRSRC FindResourceA(HMODULE hModule, LPCSTR lpName, LPCSTR lpType)
{
    using tqx::win::detail::WideName;
    return FindResourceExW(hModule, WideName(lpType).get(), WideName(lpName).get(), 0);
}

HGLOBAL LoadResource(HMODULE, HRSRC hResInfo)
{
    if (!hResInfo) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    auto* r = reinterpret_cast<tqx::ScriptResource*>(hResInfo);
    return r->bytes.empty() ? nullptr : static_cast<HGLOBAL>(r->bytes.data());
}

LPVOID LockResource(HGLOBAL hResData) { return hResData; }

BOOL FreeResource(HGLOBAL) { return FALSE; }

DWORD SizeofResource(HMODULE, HRSRC hResInfo)
{
    if (!hResInfo) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    return static_cast<DWORD>(reinterpret_cast<tqx::ScriptResource*>(hResInfo)->bytes.size());
}

int LoadStringW(HINSTANCE hInstance, UINT uID, LPWSTR lpBuffer, int cchBufferMax)
{
    if (!lpBuffer) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::lock_guard<std::mutex> lock(tqx::RegistryLock());
    const std::wstring* s = tqx::FindString(hInstance, uID);
    if (!s) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        if (cchBufferMax > 0)
            lpBuffer[0] = 0;
        return 0;
    }
    if (cchBufferMax == 0) {
        // The text itself, read-only and not terminated on Windows; ours is.
        *reinterpret_cast<LPCWSTR*>(lpBuffer) = s->c_str();
        return static_cast<int>(s->size());
    }
    if (cchBufferMax < 0)
        return 0;
    size_t n = std::min(s->size(), static_cast<size_t>(cchBufferMax - 1));
    s->copy(lpBuffer, n);
    lpBuffer[n] = 0;
    return static_cast<int>(n);
}

int LoadStringA(HINSTANCE hInstance, UINT uID, LPSTR lpBuffer, int cchBufferMax)
{
    if (!lpBuffer || cchBufferMax <= 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::wstring text;
    {
        std::lock_guard<std::mutex> lock(tqx::RegistryLock());
        const std::wstring* s = tqx::FindString(hInstance, uID);
        if (!s) {
            SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
            lpBuffer[0] = 0;
            return 0;
        }
        text = *s;
    }
    return static_cast<int>(
        tqx::win::detail::CopyUtf8Out(tqx::WideToUtf8(text), lpBuffer, static_cast<size_t>(cchBufferMax)));
}

HMENU LoadMenuW(HINSTANCE hInstance, LPCWSTR lpMenuName)
{
    if (!lpMenuName) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    std::vector<tqx::ScriptMenuItem> items;
    {
        std::lock_guard<std::mutex> lock(tqx::RegistryLock());
        tqx::ScriptResource* r = tqx::Find(hInstance, tqx::TemplateName::Ordinal(4), NameOf(lpMenuName));
        if (!r) {
            SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
            return nullptr;
        }
        items = r->menu;
    }
    return tqx::BuildMenu(items, false);
}

HMENU LoadMenuA(HINSTANCE hInstance, LPCSTR lpMenuName)
{
    return LoadMenuW(hInstance, tqx::win::detail::WideName(lpMenuName).get());
}

HACCEL LoadAcceleratorsW(HINSTANCE hInstance, LPCWSTR lpTableName)
{
    if (!lpTableName) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    std::vector<ACCEL> accels;
    {
        std::lock_guard<std::mutex> lock(tqx::RegistryLock());
        tqx::ScriptResource* r = tqx::Find(hInstance, tqx::TemplateName::Ordinal(9), NameOf(lpTableName));
        if (!r) {
            SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
            return nullptr;
        }
        for (const auto& a : r->accels) {
            ACCEL x{};
            x.fVirt = a.fVirt;
            x.key = a.key;
            x.cmd = a.cmd;
            accels.push_back(x);
        }
    }
    if (accels.empty())
        return nullptr;
    return CreateAcceleratorTableW(accels.data(), static_cast<int>(accels.size()));
}

HACCEL LoadAcceleratorsA(HINSTANCE hInstance, LPCSTR lpTableName)
{
    return LoadAcceleratorsW(hInstance, tqx::win::detail::WideName(lpTableName).get());
}
