// ADODB.Stream, the part the system uses: a stream of bytes in memory,
// opened empty (Open without a source), read and written as bytes
// (Type adTypeBinary: Read/Write) or as text in a character set (Type
// adTypeText, Charset "utf-8", "windows-1250", "unicode", ...:
// ReadText/WriteText), Position, Size, EOS and SetEOS, SaveToFile and
// LoadFromFile, Close. Creatable as "ADODB.Stream".
//
// As in ADO, writing text to an empty stream in "utf-8" or "unicode" first
// writes the byte order mark, and reading text skips it. Type and Charset
// change only at Position 0. LineSeparator (adCRLF unless set to adLF or
// adCR) ends the lines of ReadText(adReadLine), WriteText(adWriteLine) and
// SkipLine. Mode (adModeUnknown unless set, or given to Open) is set while
// the stream is closed; a stream opened for reading only (adModeRead)
// refuses writing, one opened for writing only (adModeWrite) refuses
// reading, both with adErrIllegalOperation. Recordset.Save writes a persisted rowset into a
// stream and Recordset.Open reads one from it. The object itself (CStream) is
// declared with the persistence code, in Persist.h.
#pragma once

#include "platform/ado/Ado.h"

namespace ADODB {

enum StreamTypeEnum {
    adTypeBinary = 1,
    adTypeText = 2,
};
enum StreamReadEnum {
    adReadAll = -1,
    adReadLine = -2,
};
enum StreamWriteEnum {
    adWriteChar = 0,
    adWriteLine = 1,
};
enum SaveOptionsEnum {
    adSaveCreateNotExist = 1,
    adSaveCreateOverWrite = 2,
};
enum LineSeparatorEnum {
    adCRLF = -1,
    adLF = 10,
    adCR = 13,
};
enum StreamOpenOptionsEnum {
    adOpenStreamUnspecified = -1,
    adOpenStreamAsync = 1,
    adOpenStreamFromRecord = 4,
};

struct _Stream;
TQX_INTERFACE_IID(_Stream, "00000565-0000-0010-8000-00AA006D2EA4")

struct _Stream : IDispatch {
    virtual HRESULT get_Size(ADO_LONGPTR* pSize) = 0;
    virtual HRESULT get_EOS(VARIANT_BOOL* pEOS) = 0;
    virtual HRESULT get_Position(ADO_LONGPTR* pPos) = 0;
    virtual HRESULT put_Position(ADO_LONGPTR Position) = 0;
    virtual HRESULT get_Type(StreamTypeEnum* ptype) = 0;
    virtual HRESULT put_Type(StreamTypeEnum Type) = 0;
    virtual HRESULT get_LineSeparator(LineSeparatorEnum* pLS) = 0;
    virtual HRESULT put_LineSeparator(LineSeparatorEnum LineSeparator) = 0;
    virtual HRESULT get_State(LONG* pState) = 0;
    virtual HRESULT get_Mode(ConnectModeEnum* pMode) = 0;
    virtual HRESULT put_Mode(ConnectModeEnum Mode) = 0;
    virtual HRESULT get_Charset(BSTR* pbstrCharset) = 0;
    virtual HRESULT put_Charset(BSTR Charset) = 0;
    virtual HRESULT raw_Read(LONG NumBytes, VARIANT* pval) = 0;
    virtual HRESULT raw_Open(VARIANT Source, LONG Mode, StreamOpenOptionsEnum Options, BSTR UserName,
                             BSTR Password) = 0;
    virtual HRESULT raw_Close() = 0;
    virtual HRESULT raw_SkipLine() = 0;
    virtual HRESULT raw_Write(VARIANT Buffer) = 0;
    virtual HRESULT raw_SetEOS() = 0;
    virtual HRESULT raw_SaveToFile(BSTR FileName, SaveOptionsEnum Options) = 0;
    virtual HRESULT raw_LoadFromFile(BSTR FileName) = 0;
    virtual HRESULT raw_ReadText(LONG NumChars, BSTR* pbstr) = 0;
    virtual HRESULT raw_WriteText(BSTR Data, StreamWriteEnum Options) = 0;

    TQX_ADO_GET(_Stream, ADO_LONGPTR, Size)
    TQX_ADO_GET(_Stream, VARIANT_BOOL, EOS)
    TQX_ADO_GETPUT(_Stream, ADO_LONGPTR, Position)
    TQX_ADO_GETPUT(_Stream, StreamTypeEnum, Type)
    TQX_ADO_GETPUT(_Stream, LineSeparatorEnum, LineSeparator)
    TQX_ADO_GET(_Stream, LONG, State)
    TQX_ADO_GETPUT(_Stream, ConnectModeEnum, Mode)
    TQX_ADO_GETPUT_BSTR(_Stream, Charset)

    _variant_t Read(LONG numBytes = adReadAll)
    {
        VARIANT v;
        VariantInit(&v);
        Call(raw_Read(numBytes, &v));
        return _variant_t(v, false);
    }
    HRESULT Open(const _variant_t& source = detail::Missing(), LONG mode = 0,
                 StreamOpenOptionsEnum options = adOpenStreamUnspecified, _bstr_t userName = L"",
                 _bstr_t password = L"")
    {
        return Call(raw_Open(source, mode, options, userName, password));
    }
    HRESULT Close() { return Call(raw_Close()); }
    HRESULT SkipLine() { return Call(raw_SkipLine()); }
    HRESULT Write(const _variant_t& buffer) { return Call(raw_Write(buffer)); }
    HRESULT SetEOS() { return Call(raw_SetEOS()); }
    HRESULT SaveToFile(_bstr_t fileName, SaveOptionsEnum options = adSaveCreateNotExist)
    {
        return Call(raw_SaveToFile(fileName, options));
    }
    HRESULT LoadFromFile(_bstr_t fileName) { return Call(raw_LoadFromFile(fileName)); }
    _bstr_t ReadText(LONG numChars = adReadAll)
    {
        BSTR s = nullptr;
        Call(raw_ReadText(numChars, &s));
        return _bstr_t(s, false);
    }
    HRESULT WriteText(_bstr_t data, StreamWriteEnum options = adWriteChar) { return Call(raw_WriteText(data, options)); }

private:
    HRESULT Call(HRESULT hr)
    {
        detail::Check(hr, this, __uuidof(_Stream));
        return hr;
    }
};

struct Stream;
TQX_CLASS_UUID(Stream, "00000566-0000-0010-8000-00AA006D2EA4")
_COM_SMARTPTR_TYPEDEF(_Stream, __uuidof(_Stream));

} // namespace ADODB
