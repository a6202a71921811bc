// ADODB.Command (see Command.h).
#include "platform/ado/Command.h"

#include <libpq-fe.h>

#include <cwctype>

#include "platform/ado/Connection.h"
#include "platform/ado/Properties.h"
#include "platform/ado/Recordset.h"
#include "platform/base/CodePage.h"
#include "platform/base/PolishText.h"

using namespace ADODB;

namespace tqx::ado {

namespace {

const wchar_t kSource[] = L"ADODB.Command";

// The ADO type of a parameter as the server's catalog names its type.
DataTypeEnum AdoTypeOfName(std::wstring name)
{
    ToLowerInPlace(name.data(), name.size());
    struct Entry {
        const wchar_t* name;
        DataTypeEnum type;
    };
    static const Entry table[] = {
        {L"int", adInteger}, {L"integer", adInteger}, {L"smallint", adSmallInt}, {L"tinyint", adUnsignedTinyInt},
        {L"bigint", adBigInt}, {L"bit", adBoolean}, {L"boolean", adBoolean}, {L"money", adCurrency},
        {L"smallmoney", adCurrency}, {L"numeric", adNumeric}, {L"decimal", adNumeric}, {L"float", adDouble},
        {L"double precision", adDouble}, {L"real", adSingle}, {L"datetime", adDBTimeStamp},
        {L"smalldatetime", adDBTimeStamp}, {L"timestamp without time zone", adDBTimeStamp}, {L"date", adDBDate},
        {L"char", adChar}, {L"character", adChar}, {L"varchar", adVarChar}, {L"character varying", adVarChar},
        {L"nchar", adWChar}, {L"nvarchar", adVarWChar}, {L"text", adLongVarChar}, {L"ntext", adLongVarWChar},
        {L"uniqueidentifier", adGUID}, {L"uuid", adGUID}, {L"binary", adBinary}, {L"varbinary", adVarBinary},
        {L"image", adLongVarBinary}, {L"bytea", adLongVarBinary}, {L"sysname", adVarWChar},
    };
    for (const auto& e : table)
        if (name == e.name)
            return e.type;
    return adVariant;
}

} // namespace

CCommand::~CCommand()
{
    if (m_parameters) {
        m_parameters->Detach();
        m_parameters->Release();
    }
    if (m_connection)
        static_cast<_Connection*>(m_connection)->Release();
}

HRESULT CCommand::FinalConstruct()
{
    return CParameters::Create(this, &m_parameters);
}

HRESULT CCommand::get_Properties(Properties** ppvObject)
{
    return CProperties::CreateEmpty(ppvObject);
}

HRESULT CCommand::get_ActiveConnection(_Connection** ppvObject)
{
    if (!ppvObject)
        return E_POINTER;
    *ppvObject = m_connection;
    if (m_connection)
        static_cast<_Connection*>(m_connection)->AddRef();
    return S_OK;
}

HRESULT CCommand::putref_ActiveConnection(_Connection* ppvObject)
{
    CConnection* connection = ppvObject ? ImplOf<CConnection>(ppvObject) : nullptr;
    if (ppvObject && !connection)
        return AdoError(adErrInvalidConnection, kSource, __uuidof(_Command));
    if (connection)
        static_cast<_Connection*>(connection)->AddRef();
    if (m_connection)
        static_cast<_Connection*>(m_connection)->Release();
    m_connection = connection;
    return S_OK;
}

HRESULT CCommand::put_ActiveConnection(VARIANT vConn)
{
    const VARIANT& d = (vConn.vt == (VT_BYREF | VT_VARIANT) && vConn.pvarVal) ? *vConn.pvarVal : vConn;
    if (d.vt == VT_DISPATCH || d.vt == VT_UNKNOWN) {
        IUnknown* unk = d.vt == VT_DISPATCH ? static_cast<IUnknown*>(d.pdispVal) : d.punkVal;
        _Connection* conn = nullptr;
        if (unk && FAILED(unk->QueryInterface(__uuidof(_Connection), reinterpret_cast<void**>(&conn))))
            return AdoError(adErrInvalidConnection, kSource, __uuidof(_Command));
        HRESULT hr = putref_ActiveConnection(conn);
        if (conn)
            conn->Release();
        return hr;
    }
    if (d.vt == VT_EMPTY || d.vt == VT_NULL)
        return putref_ActiveConnection(nullptr);
    if (d.vt != VT_BSTR)
        return AdoError(adErrInvalidArgument, kSource, __uuidof(_Command));
    ATL::CComObject<CConnection>* connection = nullptr;
    HRESULT hr = ATL::CComObject<CConnection>::CreateInstance(&connection);
    if (FAILED(hr))
        return hr;
    connection->AddRef();
    hr = connection->raw_Open(d.bstrVal, nullptr, nullptr, adConnectUnspecified);
    if (SUCCEEDED(hr))
        hr = putref_ActiveConnection(connection);
    static_cast<_Connection*>(connection)->Release();
    return hr;
}

HRESULT CCommand::get_CommandText(BSTR* pbstr)
{
    // Never set, or set to NULL: a NULL BSTR, as ADO gives it.
    if (pbstr && m_text.empty() && !m_textGiven) {
        *pbstr = nullptr;
        return S_OK;
    }
    return OutText(pbstr, m_text);
}

HRESULT CCommand::put_CommandText(BSTR bstr)
{
    m_text.assign(bstr ? bstr : L"", bstr ? SysStringLen(bstr) : 0);
    m_textGiven = bstr != nullptr;
    return S_OK;
}

HRESULT CCommand::get_CommandTimeout(LONG* pl)
{
    return OutValue(pl, m_timeout);
}

HRESULT CCommand::put_CommandTimeout(LONG Timeout)
{
    if (Timeout < 0)
        return AdoError(adErrInvalidArgument, kSource, __uuidof(_Command));
    m_timeout = Timeout;
    return S_OK;
}

HRESULT CCommand::get_Prepared(VARIANT_BOOL* pfPrepared)
{
    return OutValue(pfPrepared, m_prepared ? VARIANT_TRUE : VARIANT_FALSE);
}

HRESULT CCommand::put_Prepared(VARIANT_BOOL fPrepared)
{
    // The engine caches every translation; preparing needs nothing more here.
    m_prepared = fPrepared != VARIANT_FALSE;
    return S_OK;
}

HRESULT CCommand::Run(VARIANT* values, LONG options, ResultCollector& out, CConnection** connection, REFIID iid,
                      const wchar_t* source)
{
    if (connection)
        *connection = m_connection;
    if (!m_connection || !m_connection->IsOpen())
        return AdoError(adErrInvalidConnection, source, iid);
    if (m_text.empty())
        return ProviderError(m_connection->ErrorsObject(),
                             {ErrorRecord{kDbNoCommand, 0, L"", L"Command text was not set for the command object.",
                                          kProviderSource}},
                             iid);
    LONG type = options == adOptionUnspecified ? adCmdUnspecified : (options & (0x0F | adCmdFile | adCmdTableDirect));
    if (type == 0 || type == adCmdUnspecified)
        type = m_type;

    // Values given to Execute go to the parameters in order; missing parameters are made for them.
    const VARIANT* given = values;
    if (given && given->vt == (VT_BYREF | VT_VARIANT) && given->pvarVal)
        given = given->pvarVal;
    if (given && given->vt != VT_EMPTY && !(given->vt == VT_ERROR && given->scode == DISP_E_PARAMNOTFOUND)) {
        std::vector<VARIANT> list;
        if ((given->vt & VT_ARRAY) && given->parray) {
            LONG lo = 0, hi = -1;
            SafeArrayGetLBound(given->parray, 1, &lo);
            SafeArrayGetUBound(given->parray, 1, &hi);
            for (LONG i = lo; i <= hi; ++i) {
                VARIANT v;
                VariantInit(&v);
                SafeArrayGetElement(given->parray, &i, &v);
                list.push_back(v);
            }
        } else {
            VARIANT v;
            VariantInit(&v);
            VariantCopyInd(&v, given);
            list.push_back(v);
        }
        size_t next = 0;
        for (VARIANT& v : list) {
            while (next < m_parameters->Items().size() &&
                   (m_parameters->Items()[next]->direction == adParamOutput ||
                    m_parameters->Items()[next]->direction == adParamReturnValue))
                ++next;
            if (next < m_parameters->Items().size()) {
                VariantCopy(&m_parameters->Items()[next]->value, &v);
            } else {
                CParameter* p = nullptr;
                if (SUCCEEDED(CParameter::Create(&p))) {
                    VariantCopy(&p->value, &v);
                    m_parameters->Add(p);
                    static_cast<_Parameter*>(p)->Release();
                }
            }
            ++next;
            VariantClear(&v);
        }
    }

    RunRequest request;
    request.timeout = m_timeout;
    if (type == adCmdTable || type == adCmdTableDirect) {
        request.text = L"SELECT * FROM " + m_text;
    } else {
        request.text = m_text;
        request.procedure = type == adCmdStoredProc;
    }
    request.params.resize(m_parameters->Items().size());
    for (size_t i = 0; i < request.params.size(); ++i) {
        HRESULT hr = m_parameters->Items()[i]->ToParam(request.params[i]);
        if (FAILED(hr))
            return hr;
    }
    HRESULT hr = m_connection->Run(request, out, iid, source);
    if (FAILED(hr))
        return hr;
    for (size_t i = 0; i < request.params.size() && i < m_parameters->Items().size(); ++i)
        m_parameters->Items()[i]->FromParam(request.params[i]);
    return S_OK;
}

HRESULT CCommand::raw_Execute(VARIANT* RecordsAffected, VARIANT* Parameters, LONG Options, _Recordset** ppiRs)
{
    if (ppiRs)
        *ppiRs = nullptr;
    if (RecordsAffected) {
        VariantClear(RecordsAffected);
        RecordsAffected->vt = VT_I4;
        RecordsAffected->lVal = -1;
    }
    auto results = std::make_unique<ResultCollector>();
    CConnection* connection = nullptr;
    HRESULT hr = Run(Parameters, Options, *results, &connection, __uuidof(_Command), kSource);
    if (FAILED(hr))
        return hr;
    if (RecordsAffected)
        RecordsAffected->lVal = static_cast<LONG>(results->TotalRowsAffected());
    const bool noRecords = Options != adOptionUnspecified && (Options & adExecuteNoRecords);
    if (noRecords || !ppiRs)
        return S_OK;
    // The recordset keeps the command for Requery (the values given here are in its Parameters now).
    return CRecordset::CreateOpen(connection, m_text, std::move(results), connection->Location(), ppiRs,
                                  static_cast<_Command*>(this));
}

HRESULT CCommand::raw_CreateParameter(BSTR Name, DataTypeEnum Type, ParameterDirectionEnum Direction,
                                      ADO_LONGPTR Size, VARIANT Value, _Parameter** ppiprm)
{
    if (!ppiprm)
        return E_POINTER;
    *ppiprm = nullptr;
    if (Size < 0 || Direction < adParamUnknown || Direction > adParamReturnValue)
        return AdoError(adErrInvalidArgument, kSource, __uuidof(_Command));
    CParameter* p = nullptr;
    HRESULT hr = CParameter::Create(&p);
    if (FAILED(hr))
        return hr;
    p->name = Name ? Name : L"";
    p->type = Type;
    p->direction = Direction;
    p->size = Size;
    const VARIANT& v = (Value.vt == (VT_BYREF | VT_VARIANT) && Value.pvarVal) ? *Value.pvarVal : Value;
    if (!(v.vt == VT_ERROR && v.scode == DISP_E_PARAMNOTFOUND))
        VariantCopyInd(&p->value, &v);
    *ppiprm = p;
    return S_OK;
}

HRESULT CCommand::get_Parameters(Parameters** ppvObject)
{
    if (!ppvObject)
        return E_POINTER;
    m_parameters->AddRef();
    *ppvObject = m_parameters;
    return S_OK;
}

HRESULT CCommand::put_CommandType(CommandTypeEnum lCmdType)
{
    switch (lCmdType) {
    case adCmdUnspecified:
    case adCmdUnknown:
    case adCmdText:
    case adCmdTable:
    case adCmdStoredProc:
    case adCmdTableDirect:
        m_type = lCmdType;
        return S_OK;
    default:
        return AdoError(adErrInvalidArgument, kSource, __uuidof(_Command));
    }
}

HRESULT CCommand::get_CommandType(CommandTypeEnum* plCmdType)
{
    return OutValue(plCmdType, m_type);
}

HRESULT CCommand::get_Name(BSTR* pbstr)
{
    return OutText(pbstr, m_name);
}

HRESULT CCommand::put_Name(BSTR bstrName)
{
    m_name = bstrName ? bstrName : L"";
    return S_OK;
}

HRESULT CCommand::get_State(LONG* plObjState)
{
    return OutValue(plObjState, adStateClosed);
}

HRESULT CCommand::raw_Cancel()
{
    return m_connection ? m_connection->raw_Cancel() : S_OK;
}

bool CCommand::CanDescribeParameters() const
{
    return m_type == adCmdStoredProc && !m_text.empty() && m_connection && m_connection->IsOpen();
}

HRESULT CCommand::RefreshParameters(CParameters& into)
{
    if (!m_connection || !m_connection->IsOpen())
        return AdoError(adErrInvalidConnection, L"ADODB.Parameters", __uuidof(Parameters));
    if (m_type != adCmdStoredProc)
        return S_OK;  // a text's markers carry no description to ask for
    // The procedure's name without owner and brackets.
    std::wstring name = m_text;
    size_t dot = name.rfind(L'.');
    if (dot != std::wstring::npos)
        name = name.substr(dot + 1);
    if (!name.empty() && name.front() == L'[')
        name = name.substr(1, name.size() - 2);
    RunRequest request;
    // Joined through ROUTINES, whose ROUTINE_NAME is the plain name on every server
    // (a PARAMETERS row's SPECIFIC_NAME may carry a suffix that tells overloads apart).
    request.text = L"SELECT p.PARAMETER_NAME, p.DATA_TYPE, p.PARAMETER_MODE, p.CHARACTER_MAXIMUM_LENGTH, "
                   L"p.NUMERIC_PRECISION, p.NUMERIC_SCALE FROM INFORMATION_SCHEMA.PARAMETERS p "
                   L"JOIN INFORMATION_SCHEMA.ROUTINES r ON r.SPECIFIC_SCHEMA = p.SPECIFIC_SCHEMA "
                   L"AND r.SPECIFIC_NAME = p.SPECIFIC_NAME WHERE r.ROUTINE_NAME = ? ORDER BY p.ORDINAL_POSITION";
    tsql::Param p;
    p.type = tsql::SqlType::NVarChar;
    p.size = 128;
    p.value.kind = tsql::Value::Kind::Text;
    p.value.text = name;
    request.params.push_back(p);
    ResultCollector out;
    HRESULT hr = m_connection->Run(request, out, __uuidof(Parameters), L"ADODB.Parameters");
    if (FAILED(hr))
        return hr;
    into.Clear();
    CParameter* ret = nullptr;
    if (SUCCEEDED(CParameter::Create(&ret))) {
        ret->name = L"@RETURN_VALUE";
        ret->type = adInteger;
        ret->direction = adParamReturnValue;
        ret->size = 4;
        ret->precision = 10;
        into.Add(ret);
        static_cast<_Parameter*>(ret)->Release();
    }
    tsql::ResultSet rs;
    if (!out.TakeResultSet(rs, nullptr))
        return S_OK;
    const int rows = PQntuples(rs.rows);
    for (int r = 0; r < rows; ++r) {
        auto text = [&](int c) { return Utf8ToWide(PQgetisnull(rs.rows, r, c) ? "" : PQgetvalue(rs.rows, r, c)); };
        CParameter* param = nullptr;
        if (FAILED(CParameter::Create(&param)))
            break;
        param->name = text(0);
        if (!param->name.empty() && param->name.front() != L'@')
            param->name.insert(param->name.begin(), L'@');
        param->type = AdoTypeOfName(text(1));
        std::wstring mode = text(2);
        param->direction = mode == L"IN" ? adParamInput : (mode == L"OUT" || mode == L"INOUT") ? adParamInputOutput
                                                                                               : adParamInput;
        std::wstring length = text(3), precision = text(4), scale = text(5);
        param->size = length.empty() ? DescribeSqlType(SqlTypeFromAdo(param->type), 0, 0, 0).definedSize
                                     : std::stoi(length);
        param->precision = precision.empty() ? 0 : static_cast<BYTE>(std::stoi(precision));
        param->scale = scale.empty() ? 0 : static_cast<BYTE>(std::stoi(scale));
        into.Add(param);
        static_cast<_Parameter*>(param)->Release();
    }
    PQclear(rs.rows);
    return S_OK;
}

} // namespace tqx::ado
