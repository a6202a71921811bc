// Recordsets saved as XML (adPersistXML) and read back: the rowset schema
// (column names, dt:type and rs:dbtype, maxLength, precision, scale,
// nullability, fixed length, long data, base table and column) and the rows,
// each a z:row element whose attributes are the values of the row (a NULL is
// an attribute left out). Pending changes of a batch are kept as ADO keeps
// them: rs:update (the original row in rs:original, then the values that
// changed, with rs:forcenull naming those that became NULL), rs:insert and
// rs:delete; read back, those rows have their status (adRecModified,
// adRecNew, adRecDeleted) and original values again, ready for UpdateBatch.
//
// The text is UTF-8. Reading never trusts the file: anything that is not a
// rowset of known types, or a value its column cannot hold, is an error with
// a short reason (the RowSet may then hold part of it and is to be dropped).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ado/AdoError.h"
#include "platform/ado/RowSet.h"
#include "platform/ado/Stream.h"

namespace tqx::ado {

// Writes the columns of rows and the rows at the given positions (in that
// order, pending changes after the rest; removed rows are skipped).
PLATFORM_API HRESULT SaveRowsetXml(const RowSet& rows, const std::vector<uint32_t>& positions, std::string& out);

// Reads a persisted rowset into out (which must have no columns yet). False,
// with the reason, for text that is not one.
PLATFORM_API bool LoadRowsetXml(std::string_view xml, RowSet& out, std::string& error);

// The whole of a file, and a file written anew (backslashes are folder
// separators). Failures are ADO's file errors (adErrOpeningFile,
// adErrReadFile, adErrWriteFile) raised for iid with the given source.
HRESULT ReadWholeFile(const std::wstring& path, std::string& out, const wchar_t* source, REFIID iid);
HRESULT WriteWholeFile(const std::wstring& path, std::string_view bytes, bool overwrite, const wchar_t* source,
                       REFIID iid);

// ADODB.Stream (the interface and its constants are in Stream.h): bytes in
// memory that Recordset.Save writes into and Recordset.Open reads from.
class CStream : public ATL::CComObjectRootEx<ATL::CComMultiThreadModel>,
                public ATL::CComCoClass<CStream, &__uuidof(ADODB::Stream)>,
                public ATL::IDispatchImpl<ADODB::_Stream>,
                public ATL::ISupportErrorInfoImpl<&__uuidof(ADODB::_Stream)> {
public:
    DECLARE_NO_REGISTRY()
    DECLARE_NOT_AGGREGATABLE(CStream)

    BEGIN_COM_MAP(CStream)
    COM_INTERFACE_ENTRY(ADODB::_Stream)
    COM_INTERFACE_ENTRY(IDispatch)
    COM_INTERFACE_ENTRY(ISupportErrorInfo)
    END_COM_MAP()

    // The stream of an interface pointer, when it is one of ours (not AddRef'd).
    static CStream* Of(IUnknown* unknown);

    bool IsOpen() const { return m_open; }
    // Everything in the stream.
    const std::string& Bytes() const { return m_bytes; }
    // Writes at the position (which moves past them); the stream must be open.
    void WriteBytes(std::string_view bytes);

    HRESULT get_Size(ADODB::ADO_LONGPTR* pSize) override;
    HRESULT get_EOS(VARIANT_BOOL* pEOS) override;
    HRESULT get_Position(ADODB::ADO_LONGPTR* pPos) override;
    HRESULT put_Position(ADODB::ADO_LONGPTR Position) override;
    HRESULT get_Type(ADODB::StreamTypeEnum* ptype) override;
    HRESULT put_Type(ADODB::StreamTypeEnum Type) override;
    HRESULT get_LineSeparator(ADODB::LineSeparatorEnum* pLS) override;
    HRESULT put_LineSeparator(ADODB::LineSeparatorEnum LineSeparator) override;
    HRESULT get_State(LONG* pState) override;
    HRESULT get_Mode(ADODB::ConnectModeEnum* pMode) override;
    HRESULT put_Mode(ADODB::ConnectModeEnum Mode) override;
    HRESULT get_Charset(BSTR* pbstrCharset) override;
    HRESULT put_Charset(BSTR Charset) override;
    HRESULT raw_Read(LONG NumBytes, VARIANT* pval) override;
    HRESULT raw_Open(VARIANT Source, LONG Mode, ADODB::StreamOpenOptionsEnum Options, BSTR UserName,
                     BSTR Password) override;
    HRESULT raw_Close() override;
    HRESULT raw_SkipLine() override;
    HRESULT raw_Write(VARIANT Buffer) override;
    HRESULT raw_SetEOS() override;
    HRESULT raw_SaveToFile(BSTR FileName, ADODB::SaveOptionsEnum Options) override;
    HRESULT raw_LoadFromFile(BSTR FileName) override;
    HRESULT raw_ReadText(LONG NumChars, BSTR* pbstr) override;
    HRESULT raw_WriteText(BSTR Data, ADODB::StreamWriteEnum Options) override;

private:
    HRESULT Error(ADODB::ErrorValueEnum code);
    HRESULT CheckOpen();
    // The code page of the charset (1200 for "unicode").
    UINT CodePage() const;
    // Open, of the type the call needs, and not for the other access only.
    HRESULT CheckUse(ADODB::StreamTypeEnum type, bool writing);
    // The text from the position on (the byte order mark skipped), and how
    // many bytes the mark took.
    std::wstring TextFromPosition(size_t& skipped) const;
    // Moves the position past the first `chars` characters of that text.
    void Consume(const std::wstring& text, size_t chars, size_t skipped);
    std::wstring Separator() const;

    bool m_open = false;
    std::string m_bytes;
    size_t m_position = 0;
    ADODB::StreamTypeEnum m_type = ADODB::adTypeText;
    std::wstring m_charset = L"Unicode";
    ADODB::LineSeparatorEnum m_separator = ADODB::adCRLF;
    ADODB::ConnectModeEnum m_mode = ADODB::adModeUnknown;
};

} // namespace tqx::ado
