// Image lists: numbered images of one size, taken from bitmaps (one image per
// cx pixels of the bitmap's width) or from icons. Drawing an image records a
// BitBlt from its bitmap (or a DrawIconEx of its icon) in the target DC's
// display list; the pixels are never touched headless.
#include <mutex>
#include <unordered_set>
#include <utility>

#include "platform/win/ControlsInternal.h"

struct IMAGELIST_ {
    struct Image {
        HBITMAP bitmap = nullptr; // the bitmap the image was cut from
        HBITMAP mask = nullptr;
        int index = 0;            // the image's place in that bitmap
        HICON icon = nullptr;
        COLORREF maskColor = CLR_NONE;
    };
    int cx = 16;
    int cy = 16;
    UINT flags = 0;
    int grow = 4;
    COLORREF bk = CLR_NONE;
    std::vector<Image> images;
};

namespace {

std::mutex& Lock()
{
    static std::mutex m;
    return m;
}
std::unordered_set<HIMAGELIST>& Live()
{
    static std::unordered_set<HIMAGELIST> s;
    return s;
}

bool Valid(HIMAGELIST himl)
{
    std::lock_guard<std::mutex> lock(Lock());
    return himl && Live().count(himl);
}

int ImagesIn(HIMAGELIST himl, HBITMAP bitmap)
{
    BITMAP bm{};
    if (!bitmap || !GetObjectW(bitmap, sizeof bm, &bm) || bm.bmWidth <= 0)
        return 0;
    return std::max(1, static_cast<int>(bm.bmWidth) / std::max(himl->cx, 1));
}

int AddFrom(HIMAGELIST himl, HBITMAP image, HBITMAP mask, COLORREF maskColor)
{
    if (!Valid(himl))
        return -1;
    int n = ImagesIn(himl, image);
    if (n == 0)
        return -1;
    int first = static_cast<int>(himl->images.size());
    for (int i = 0; i < n; ++i) {
        IMAGELIST_::Image img;
        img.bitmap = image;
        img.mask = mask;
        img.index = i;
        img.maskColor = maskColor;
        himl->images.push_back(img);
    }
    return first;
}

} // namespace

HIMAGELIST ImageList_Create(int cx, int cy, UINT flags, int initial, int grow)
{
    if (cx <= 0 || cy <= 0 || initial < 0)
        return nullptr;
    auto* himl = new IMAGELIST_;
    himl->cx = cx;
    himl->cy = cy;
    himl->flags = flags;
    himl->grow = std::max(grow, 1);
    himl->images.reserve(static_cast<size_t>(initial));
    std::lock_guard<std::mutex> lock(Lock());
    Live().insert(himl);
    return himl;
}

BOOL ImageList_Destroy(HIMAGELIST himl)
{
    std::lock_guard<std::mutex> lock(Lock());
    if (!himl || !Live().erase(himl))
        return FALSE;
    delete himl;
    return TRUE;
}

int ImageList_GetImageCount(HIMAGELIST himl) { return Valid(himl) ? static_cast<int>(himl->images.size()) : 0; }

BOOL ImageList_SetImageCount(HIMAGELIST himl, UINT count)
{
    if (!Valid(himl))
        return FALSE;
    himl->images.resize(count);
    return TRUE;
}

int ImageList_Add(HIMAGELIST himl, HBITMAP image, HBITMAP mask) { return AddFrom(himl, image, mask, CLR_NONE); }

int ImageList_AddMasked(HIMAGELIST himl, HBITMAP image, COLORREF mask) { return AddFrom(himl, image, nullptr, mask); }

int ImageList_ReplaceIcon(HIMAGELIST himl, int i, HICON icon)
{
    if (!Valid(himl) || !icon || i < -1 || i >= static_cast<int>(himl->images.size()))
        return -1;
    IMAGELIST_::Image img;
    img.icon = icon;
    if (i == -1) {
        himl->images.push_back(img);
        return static_cast<int>(himl->images.size()) - 1;
    }
    himl->images[static_cast<size_t>(i)] = img;
    return i;
}

BOOL ImageList_Replace(HIMAGELIST himl, int i, HBITMAP image, HBITMAP mask)
{
    if (!Valid(himl) || i < 0 || i >= static_cast<int>(himl->images.size()) || !image)
        return FALSE;
    IMAGELIST_::Image img;
    img.bitmap = image;
    img.mask = mask;
    himl->images[static_cast<size_t>(i)] = img;
    return TRUE;
}

BOOL ImageList_Remove(HIMAGELIST himl, int i)
{
    if (!Valid(himl) || i < -1 || i >= static_cast<int>(himl->images.size()))
        return FALSE;
    if (i == -1)
        himl->images.clear();
    else
        himl->images.erase(himl->images.begin() + i);
    return TRUE;
}

BOOL ImageList_RemoveAll(HIMAGELIST himl) { return ImageList_Remove(himl, -1); }

BOOL ImageList_DrawEx(HIMAGELIST himl, int i, HDC hdc, int x, int y, int dx, int dy, COLORREF bk, COLORREF, UINT style)
{
    if (!Valid(himl) || !hdc || i < 0 || i >= static_cast<int>(himl->images.size()))
        return FALSE;
    const IMAGELIST_::Image& img = himl->images[static_cast<size_t>(i)];
    int w = dx > 0 ? dx : himl->cx, h = dy > 0 ? dy : himl->cy;
    COLORREF background = bk == CLR_DEFAULT ? himl->bk : bk;
    if (background != CLR_NONE && !(style & ILD_TRANSPARENT)) {
        HBRUSH brush = CreateSolidBrush(background);
        RECT r{x, y, x + w, y + h};
        FillRect(hdc, &r, brush);
        DeleteObject(brush);
    }
    if (img.icon)
        return DrawIconEx(hdc, x, y, img.icon, w, h, 0, nullptr, DI_NORMAL);
    if (!img.bitmap)
        return TRUE; // an empty slot (ImageList_SetImageCount)
    HDC mem = CreateCompatibleDC(hdc);
    HGDIOBJ old = SelectObject(mem, img.bitmap);
    BOOL ok;
    if (img.maskColor != CLR_NONE && (style & ILD_TRANSPARENT))
        ok = TransparentBlt(hdc, x, y, w, h, mem, img.index * himl->cx, 0, w, h, img.maskColor);
    else
        ok = BitBlt(hdc, x, y, w, h, mem, img.index * himl->cx, 0, SRCCOPY);
    SelectObject(mem, old);
    DeleteDC(mem);
    return ok;
}

BOOL ImageList_Draw(HIMAGELIST himl, int i, HDC hdc, int x, int y, UINT style)
{
    return ImageList_DrawEx(himl, i, hdc, x, y, 0, 0, CLR_DEFAULT, CLR_DEFAULT, style);
}

BOOL ImageList_GetIconSize(HIMAGELIST himl, int* cx, int* cy)
{
    if (!Valid(himl) || !cx || !cy)
        return FALSE;
    *cx = himl->cx;
    *cy = himl->cy;
    return TRUE;
}

BOOL ImageList_SetIconSize(HIMAGELIST himl, int cx, int cy)
{
    if (!Valid(himl) || cx <= 0 || cy <= 0)
        return FALSE;
    himl->cx = cx;
    himl->cy = cy;
    himl->images.clear(); // Windows empties the list on a new size
    return TRUE;
}

HICON ImageList_GetIcon(HIMAGELIST himl, int i, UINT)
{
    if (!Valid(himl) || i < 0 || i >= static_cast<int>(himl->images.size()))
        return nullptr;
    const IMAGELIST_::Image& img = himl->images[static_cast<size_t>(i)];
    if (img.icon)
        return CopyIcon(img.icon);
    ICONINFO info{};
    info.fIcon = TRUE;
    info.hbmColor = img.bitmap;
    info.hbmMask = img.mask ? img.mask : img.bitmap;
    return CreateIconIndirect(&info);
}

COLORREF ImageList_SetBkColor(HIMAGELIST himl, COLORREF bk)
{
    if (!Valid(himl))
        return CLR_NONE;
    return std::exchange(himl->bk, bk);
}

COLORREF ImageList_GetBkColor(HIMAGELIST himl) { return Valid(himl) ? himl->bk : CLR_NONE; }

BOOL ImageList_GetImageInfo(HIMAGELIST himl, int i, IMAGEINFO* info)
{
    if (!Valid(himl) || !info || i < 0 || i >= static_cast<int>(himl->images.size()))
        return FALSE;
    const IMAGELIST_::Image& img = himl->images[static_cast<size_t>(i)];
    info->hbmImage = img.bitmap;
    info->hbmMask = img.mask;
    info->rcImage = RECT{img.index * himl->cx, 0, (img.index + 1) * himl->cx, himl->cy};
    return TRUE;
}

HIMAGELIST ImageList_Duplicate(HIMAGELIST himl)
{
    if (!Valid(himl))
        return nullptr;
    HIMAGELIST copy = ImageList_Create(himl->cx, himl->cy, himl->flags, 0, himl->grow);
    copy->bk = himl->bk;
    copy->images = himl->images;
    return copy;
}
