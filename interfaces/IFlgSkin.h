// IFlgSkin: the program's skin, asked of the program instance: bitmaps,
// icons and image lists by number, and streams of the skin's resources. A
// program without a skin answers E_NOTIMPL; a failing call leaves the handle
// null.
#pragma once

#include "platform/com/ComSupport.h"
#include "platform/win/CommCtrl.h"
#include "platform/win/WinDef.h"

struct IFlgSkin : IUnknown {
    virtual HRESULT GetBitmap(LONG nNumber, LONG nColor, HBITMAP* phBitmap) = 0;
    virtual HRESULT GetIcon(LONG nNumber, HICON* phIcon) = 0;
    virtual HRESULT CheckPicture(LONG nNumber) = 0;
    virtual HRESULT GetImageList(LONG nNumber, LONG nWidth, HIMAGELIST* phImageList) = 0;
    // Three members the skin answers with E_NOTIMPL.
    virtual HRESULT Reserved1() = 0;
    virtual HRESULT Reserved2() = 0;
    virtual HRESULT Reserved3() = 0;
    virtual HRESULT GetStream(BSTR bstrUrl, IUnknown** ppObject) = 0;
};
TQX_INTERFACE_IID(IFlgSkin, "1819271D-AFA5-4F0C-9D92-1930670B3BD4")
_COM_SMARTPTR_TYPEDEF(IFlgSkin, __uuidof(IFlgSkin));
