// ADODB.Parameter and the Parameters collection of a Command: name, ADO type,
// direction (input, output, input-output, return value), size, precision,
// scale and value. Output values come back into the parameters after the
// command ran. Parameters.Refresh asks the server for a stored procedure's
// parameters (the return value first, as SQL Server's provider lists it).
#pragma once

#include <string>
#include <vector>

#include "platform/ado/AdoError.h"
#include "platform/ado/Execution.h"

namespace tqx::ado {

class CParameter : public ATL::CComObjectRootEx<ATL::CComMultiThreadModel>,
                   public ATL::CComCoClass<CParameter, &__uuidof(ADODB::Parameter)>,
                   public ATL::IDispatchImpl<ADODB::_Parameter>,
                   public ATL::ISupportErrorInfoImpl<&__uuidof(ADODB::_Parameter)>,
                   public IAdoImpl {
public:
    DECLARE_NO_REGISTRY()
    DECLARE_NOT_AGGREGATABLE(CParameter)

    BEGIN_COM_MAP(CParameter)
    COM_INTERFACE_ENTRY(ADODB::_Parameter)
    COM_INTERFACE_ENTRY(ADODB::_ADO)
    COM_INTERFACE_ENTRY(IDispatch)
    COM_INTERFACE_ENTRY(ISupportErrorInfo)
    COM_INTERFACE_ENTRY(IAdoImpl)
    END_COM_MAP()

    CParameter();
    ~CParameter();
    static HRESULT Create(CParameter** out);  // AddRef'd

    CParameter* AsParameter() override { return this; }

    HRESULT get_Properties(ADODB::Properties** ppvObject) override;
    HRESULT get_Name(BSTR* pbstr) override;
    HRESULT put_Name(BSTR bstr) override;
    HRESULT get_Value(VARIANT* pvar) override;
    HRESULT put_Value(VARIANT val) override;
    HRESULT get_Type(ADODB::DataTypeEnum* psDataType) override;
    HRESULT put_Type(ADODB::DataTypeEnum sDataType) override;
    HRESULT put_Direction(ADODB::ParameterDirectionEnum lParmDirection) override;
    HRESULT get_Direction(ADODB::ParameterDirectionEnum* plParmDirection) override;
    HRESULT put_Precision(BYTE bPrecision) override;
    HRESULT get_Precision(BYTE* pbPrecision) override;
    HRESULT put_NumericScale(BYTE bScale) override;
    HRESULT get_NumericScale(BYTE* pbScale) override;
    HRESULT put_Size(ADODB::ADO_LONGPTR l) override;
    HRESULT get_Size(ADODB::ADO_LONGPTR* pl) override;
    HRESULT raw_AppendChunk(VARIANT Val) override;
    HRESULT get_Attributes(LONG* plParmAttribs) override;
    HRESULT put_Attributes(LONG lParmAttribs) override;

    // The engine's form of this parameter (the value converted to the parameter's type).
    HRESULT ToParam(tsql::Param& out) const;
    // Takes back the value of an output parameter.
    void FromParam(const tsql::Param& in);

    std::wstring name;
    ADODB::DataTypeEnum type = ADODB::adEmpty;
    ADODB::ParameterDirectionEnum direction = ADODB::adParamInput;
    LONG size = 0;
    BYTE precision = 0;
    BYTE scale = 0;
    LONG attributes = 0;
    VARIANT value;
};

class CParameters : public ATL::CComObjectRootEx<ATL::CComMultiThreadModel>,
                    public ATL::IDispatchImpl<ADODB::Parameters>,
                    public ATL::ISupportErrorInfoImpl<&__uuidof(ADODB::Parameters)> {
public:
    BEGIN_COM_MAP(CParameters)
    COM_INTERFACE_ENTRY(ADODB::Parameters)
    COM_INTERFACE_ENTRY(ADODB::_Collection)
    COM_INTERFACE_ENTRY(IDispatch)
    COM_INTERFACE_ENTRY(ISupportErrorInfo)
    END_COM_MAP()

    ~CParameters();
    static HRESULT Create(CCommand* owner, CParameters** out);  // AddRef'd

    HRESULT get_Count(LONG* c) override;
    HRESULT raw__NewEnum(IUnknown** ppvObject) override;
    HRESULT raw_Refresh() override;
    HRESULT raw_Append(IDispatch* Object) override;
    HRESULT raw_Delete(VARIANT Index) override;
    HRESULT get_Item(VARIANT Index, ADODB::_Parameter** ppvObject) override;

    const std::vector<CParameter*>& Items() const { return m_items; }
    void Clear();
    void Add(CParameter* p);  // AddRefs
    void Detach() { m_owner = nullptr; }

private:
    int Find(const VARIANT& index) const;
    // As ADO does: a stored procedure's collection that nobody has filled is
    // refreshed from the server when it is first read.
    HRESULT DescribeOnFirstRead();

    CCommand* m_owner = nullptr;  // not AddRef'd: the command owns this collection
    std::vector<CParameter*> m_items;
    bool m_filled = false;  // appended to, deleted from or refreshed
};

} // namespace tqx::ado
