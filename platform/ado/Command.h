// ADODB.Command: a T-SQL text with `?` markers, a stored procedure with
// named parameters, or a table name, run on its ActiveConnection with the
// values of its Parameters collection (or with an array of values given to
// Execute). Output, input-output and return-value parameters receive their
// values once the command ran.
#pragma once

#include <string>

#include "platform/ado/Parameter.h"

namespace tqx::ado {

class CConnection;

class CCommand : public ATL::CComObjectRootEx<ATL::CComMultiThreadModel>,
                 public ATL::CComCoClass<CCommand, &__uuidof(ADODB::Command)>,
                 public ATL::IDispatchImpl<ADODB::_Command>,
                 public ATL::ISupportErrorInfoImpl<&__uuidof(ADODB::_Command)>,
                 public IAdoImpl {
public:
    DECLARE_NO_REGISTRY()
    DECLARE_NOT_AGGREGATABLE(CCommand)

    BEGIN_COM_MAP(CCommand)
    COM_INTERFACE_ENTRY(ADODB::_Command)
    COM_INTERFACE_ENTRY(ADODB::_ADO)
    COM_INTERFACE_ENTRY(IDispatch)
    COM_INTERFACE_ENTRY(ISupportErrorInfo)
    COM_INTERFACE_ENTRY(IAdoImpl)
    END_COM_MAP()

    ~CCommand();
    HRESULT FinalConstruct();

    CCommand* AsCommand() override { return this; }

    HRESULT get_Properties(ADODB::Properties** ppvObject) override;
    HRESULT get_ActiveConnection(ADODB::_Connection** ppvObject) override;
    HRESULT putref_ActiveConnection(ADODB::_Connection* ppvObject) override;
    HRESULT put_ActiveConnection(VARIANT vConn) override;
    HRESULT get_CommandText(BSTR* pbstr) override;
    HRESULT put_CommandText(BSTR bstr) override;
    HRESULT get_CommandTimeout(LONG* pl) override;
    HRESULT put_CommandTimeout(LONG Timeout) override;
    HRESULT get_Prepared(VARIANT_BOOL* pfPrepared) override;
    HRESULT put_Prepared(VARIANT_BOOL fPrepared) override;
    HRESULT raw_Execute(VARIANT* RecordsAffected, VARIANT* Parameters, LONG Options,
                        ADODB::_Recordset** ppiRs) override;
    HRESULT raw_CreateParameter(BSTR Name, ADODB::DataTypeEnum Type, ADODB::ParameterDirectionEnum Direction,
                                ADODB::ADO_LONGPTR Size, VARIANT Value, ADODB::_Parameter** ppiprm) override;
    HRESULT get_Parameters(ADODB::Parameters** ppvObject) override;
    HRESULT put_CommandType(ADODB::CommandTypeEnum lCmdType) override;
    HRESULT get_CommandType(ADODB::CommandTypeEnum* plCmdType) override;
    HRESULT get_Name(BSTR* pbstr) override;
    HRESULT put_Name(BSTR bstrName) override;
    HRESULT get_State(LONG* plObjState) override;
    HRESULT raw_Cancel() override;

    // Runs the command (for Execute and for a Recordset opened on it):
    // `values` is Execute's optional array of parameter values. Gives the
    // connection it ran on (not AddRef'd).
    HRESULT Run(VARIANT* values, LONG options, ResultCollector& out, CConnection** connection, REFIID iid,
                const wchar_t* source);
    // Asks the server for the parameters of the stored procedure (Parameters.Refresh).
    HRESULT RefreshParameters(CParameters& into);
    // Whether the server can describe the parameters: a stored procedure on
    // an open connection (ADO then refreshes them when they are first read).
    bool CanDescribeParameters() const;

private:
    CConnection* m_connection = nullptr;  // AddRef'd
    std::wstring m_text;
    bool m_textGiven = false;  // set to a text (not NULL) since created
    std::wstring m_name;
    ADODB::CommandTypeEnum m_type = ADODB::adCmdUnknown;
    LONG m_timeout = 30;
    bool m_prepared = false;
    CParameters* m_parameters = nullptr;
};

} // namespace tqx::ado
