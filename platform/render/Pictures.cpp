// PNG pictures decoded by Cairo; a small cache keyed by the picture keeps the
// decoded surfaces of the pictures still in use.
#include "platform/render/Pictures.h"

#include <cstring>
#include <map>
#include <mutex>

namespace tqx::render {

namespace {

struct Reader {
    const std::vector<BYTE>* bytes;
    size_t at = 0;
};

cairo_status_t Read(void* closure, unsigned char* data, unsigned int length)
{
    auto* r = static_cast<Reader*>(closure);
    if (r->at + length > r->bytes->size())
        return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, r->bytes->data() + r->at, length);
    r->at += length;
    return CAIRO_STATUS_SUCCESS;
}

std::mutex g_lock;
struct Cached {
    std::weak_ptr<const win::Picture> owner; // a freed picture's address may come back for another
    cairo_surface_t* surface;
};
std::map<const win::Picture*, Cached> g_cache;

cairo_surface_t* Decode(const std::shared_ptr<const win::Picture>& pic)
{
    const win::Picture& p = *pic;
    std::lock_guard<std::mutex> lock(g_lock);
    auto it = g_cache.find(&p);
    if (it != g_cache.end()) {
        if (it->second.owner.lock() == pic)
            return cairo_surface_reference(it->second.surface);
        cairo_surface_destroy(it->second.surface);
        g_cache.erase(it);
    }
    Reader r{&p.png};
    cairo_surface_t* s = cairo_image_surface_create_from_png_stream(Read, &r);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return nullptr;
    }
    if (g_cache.size() > 256) { // pictures come and go: keep the cache small
        for (auto& [k, v] : g_cache)
            cairo_surface_destroy(v.surface);
        g_cache.clear();
    }
    g_cache[&p] = Cached{pic, cairo_surface_reference(s)};
    return s;
}

} // namespace

void PaintPicture(cairo_t* cr, const std::shared_ptr<const win::Picture>& picture, const RECT& r)
{
    if (!picture)
        return;
    cairo_surface_t* s = Decode(picture);
    if (!s)
        return;
    int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    if (w > 0 && h > 0 && r.right > r.left && r.bottom > r.top) {
        cairo_save(cr);
        cairo_rectangle(cr, r.left, r.top, r.right - r.left, r.bottom - r.top);
        cairo_clip(cr);
        cairo_translate(cr, r.left, r.top);
        cairo_scale(cr, static_cast<double>(r.right - r.left) / w, static_cast<double>(r.bottom - r.top) / h);
        cairo_set_source_surface(cr, s, 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    cairo_surface_destroy(s);
}

} // namespace tqx::render
