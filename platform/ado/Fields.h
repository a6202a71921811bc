// Fields and Field of a recordset. Both look at the recordset's state (its
// rows and current position) through a shared pointer, so a Field the program
// keeps stays safe after the recordset is closed: it then answers
// adErrObjectClosed instead of touching freed rows. A Field reads the value of
// the current row on every call; nothing is copied when the cursor moves.
#pragma once

#include <memory>
#include <vector>

#include "platform/ado/AdoError.h"
#include "platform/ado/ClientCursor.h"

namespace tqx::ado {

class CField : public ATL::CComObjectRootEx<ATL::CComMultiThreadModel>,
               public ATL::IDispatchImpl<ADODB::Field>,
               public ATL::ISupportErrorInfoImpl<&__uuidof(ADODB::Field)> {
public:
    BEGIN_COM_MAP(CField)
    COM_INTERFACE_ENTRY(ADODB::Field)
    COM_INTERFACE_ENTRY(ADODB::_ADO)
    COM_INTERFACE_ENTRY(IDispatch)
    COM_INTERFACE_ENTRY(ISupportErrorInfo)
    END_COM_MAP()

    void Bind(std::shared_ptr<RecordsetState> state, size_t column);

    HRESULT get_Properties(ADODB::Properties** ppvObject) override;
    HRESULT get_ActualSize(ADODB::ADO_LONGPTR* pl) override;
    HRESULT get_Attributes(LONG* pl) override;
    HRESULT get_DefinedSize(ADODB::ADO_LONGPTR* pl) override;
    HRESULT get_Name(BSTR* pbstr) override;
    HRESULT get_Type(ADODB::DataTypeEnum* pDataType) override;
    HRESULT get_Value(VARIANT* pvar) override;
    HRESULT put_Value(VARIANT Val) override;
    HRESULT get_Precision(BYTE* pbPrecision) override;
    HRESULT get_NumericScale(BYTE* pbNumericScale) override;
    HRESULT raw_AppendChunk(VARIANT Data) override;
    HRESULT raw_GetChunk(LONG Length, VARIANT* pvar) override;
    HRESULT get_OriginalValue(VARIANT* pvar) override;
    HRESULT get_UnderlyingValue(VARIANT* pvar) override;
    HRESULT put_Precision(BYTE bPrecision) override;
    HRESULT put_NumericScale(BYTE bScale) override;
    HRESULT put_Type(ADODB::DataTypeEnum DataType) override;
    HRESULT put_DefinedSize(ADODB::ADO_LONGPTR lSize) override;
    HRESULT put_Attributes(LONG lAttributes) override;
    HRESULT get_Status(LONG* pFStatus) override;

private:
    HRESULT CheckOpen();
    // Open, or described by Fields.Append before a fabricated recordset opens.
    HRESULT CheckDescribed();
    HRESULT CheckCurrent();
    // Open, a current record, and a long field (adFldLong); for reading, a
    // text or binary field of any length.
    HRESULT CheckChunks(bool reading);
    // Applies `change` (a callable taking Column&, giving an HRESULT) to the
    // description of a fabricated field; adErrObjectOpen once the recordset opened.
    template <class Change>
    HRESULT Redefine(Change change);
    // Reading or setting this field's value ends a chunk series on another field.
    void EndOtherChunks();
    // One of the current record's values of this field (OriginalValue, UnderlyingValue).
    HRESULT CurrentRowValue(HRESULT (RowSet::*get)(size_t, size_t, VARIANT*) const, VARIANT* pvar);

    std::shared_ptr<RecordsetState> m_state;
    size_t m_column = 0;
};

class CFields : public ATL::CComObjectRootEx<ATL::CComMultiThreadModel>,
                public ATL::IDispatchImpl<ADODB::Fields>,
                public ATL::ISupportErrorInfoImpl<&__uuidof(ADODB::Fields)> {
public:
    BEGIN_COM_MAP(CFields)
    COM_INTERFACE_ENTRY(ADODB::Fields)
    COM_INTERFACE_ENTRY(ADODB::_Collection)
    COM_INTERFACE_ENTRY(IDispatch)
    COM_INTERFACE_ENTRY(ISupportErrorInfo)
    END_COM_MAP()

    ~CFields();
    static HRESULT Create(CFields** out);  // AddRef'd
    // Builds the Field objects of an opened recordset (or none for null).
    HRESULT Bind(std::shared_ptr<RecordsetState> state);
    // The same Field objects over new rows of the same columns (Requery);
    // new ones when the columns differ.
    HRESULT Rebind(std::shared_ptr<RecordsetState> state);

    HRESULT get_Count(LONG* c) override;
    HRESULT raw__NewEnum(IUnknown** ppvObject) override;
    HRESULT raw_Refresh() override { return S_OK; }
    HRESULT get_Item(VARIANT Index, ADODB::Field** ppvObject) override;
    HRESULT raw_Append(BSTR Name, ADODB::DataTypeEnum Type, ADODB::ADO_LONGPTR DefinedSize,
                       ADODB::FieldAttributeEnum Attrib, VARIANT FieldValue) override;
    HRESULT raw_Delete(VARIANT Index) override;

    // The state Fields.Append built for a fabricated recordset (null when none).
    std::shared_ptr<RecordsetState> Definition() const
    {
        return m_state && m_state->defining ? m_state : nullptr;
    }

private:
    void ReleaseFields();

    std::shared_ptr<RecordsetState> m_state;
    std::vector<CField*> m_fields;  // AddRef'd
};

} // namespace tqx::ado
