// ADODB.Parameter and Parameters (see Parameter.h).
#include "platform/ado/Parameter.h"

#include "platform/ado/Command.h"
#include "platform/ado/Properties.h"
#include "platform/ado/ValueConvert.h"
#include "platform/com/Dispatch.h"

using namespace ADODB;

namespace tqx::ado {

namespace {
const wchar_t kParameterSource[] = L"ADODB.Parameter";
const wchar_t kParametersSource[] = L"ADODB.Parameters";

// The variant type a parameter's value takes for its ADO type (VT_EMPTY: as given).
VARTYPE VariantTypeOf(DataTypeEnum type)
{
    switch (type) {
    case adEmpty:
    case adVariant: return VT_EMPTY;
    default: return DescribeSqlType(SqlTypeFromAdo(type), 0, 0, 0).vt;
    }
}
} // namespace

CParameter::CParameter()
{
    VariantInit(&value);
}

CParameter::~CParameter()
{
    VariantClear(&value);
}

HRESULT CParameter::Create(CParameter** out)
{
    ATL::CComObject<CParameter>* p = nullptr;
    HRESULT hr = ATL::CComObject<CParameter>::CreateInstance(&p);
    if (FAILED(hr))
        return hr;
    p->AddRef();
    *out = p;
    return S_OK;
}

HRESULT CParameter::get_Properties(Properties** ppvObject)
{
    return CProperties::CreateEmpty(ppvObject);
}

HRESULT CParameter::get_Name(BSTR* pbstr)
{
    return OutText(pbstr, name);
}

HRESULT CParameter::put_Name(BSTR bstr)
{
    name = bstr ? bstr : L"";
    return S_OK;
}

HRESULT CParameter::get_Value(VARIANT* pvar)
{
    if (!pvar)
        return E_POINTER;
    VariantInit(pvar);
    return VariantCopy(pvar, &value);
}

HRESULT CParameter::put_Value(VARIANT val)
{
    return VariantCopyInd(&value, &val);
}

HRESULT CParameter::get_Type(DataTypeEnum* psDataType)
{
    return OutValue(psDataType, type);
}

HRESULT CParameter::put_Type(DataTypeEnum sDataType)
{
    type = sDataType;
    return S_OK;
}

HRESULT CParameter::put_Direction(ParameterDirectionEnum lParmDirection)
{
    if (lParmDirection < adParamUnknown || lParmDirection > adParamReturnValue)
        return AdoError(adErrInvalidArgument, kParameterSource, __uuidof(_Parameter));
    direction = lParmDirection;
    return S_OK;
}

HRESULT CParameter::get_Direction(ParameterDirectionEnum* plParmDirection)
{
    return OutValue(plParmDirection, direction);
}

HRESULT CParameter::put_Precision(BYTE bPrecision)
{
    precision = bPrecision;
    return S_OK;
}

HRESULT CParameter::get_Precision(BYTE* pbPrecision)
{
    return OutValue(pbPrecision, precision);
}

HRESULT CParameter::put_NumericScale(BYTE bScale)
{
    scale = bScale;
    return S_OK;
}

HRESULT CParameter::get_NumericScale(BYTE* pbScale)
{
    return OutValue(pbScale, scale);
}

HRESULT CParameter::put_Size(ADO_LONGPTR l)
{
    if (l < 0)
        return AdoError(adErrInvalidArgument, kParameterSource, __uuidof(_Parameter));
    size = l;
    return S_OK;
}

HRESULT CParameter::get_Size(ADO_LONGPTR* pl)
{
    return OutValue(pl, size);
}

HRESULT CParameter::raw_AppendChunk(VARIANT Val)
{
    if (value.vt == VT_BSTR && Val.vt == VT_BSTR) {
        VARIANT joined;
        VariantInit(&joined);
        HRESULT hr = VarCat(&value, &Val, &joined);
        if (FAILED(hr))
            return hr;
        VariantClear(&value);
        value = joined;
        return S_OK;
    }
    return VariantCopyInd(&value, &Val);
}

HRESULT CParameter::get_Attributes(LONG* plParmAttribs)
{
    return OutValue(plParmAttribs, attributes);
}

HRESULT CParameter::put_Attributes(LONG lParmAttribs)
{
    attributes = lParmAttribs;
    return S_OK;
}

HRESULT CParameter::ToParam(tsql::Param& out) const
{
    out = tsql::Param{};
    out.name = name;
    switch (direction) {
    case adParamOutput: out.direction = tsql::ParamDirection::Output; break;
    case adParamInputOutput: out.direction = tsql::ParamDirection::InputOutput; break;
    case adParamReturnValue: out.direction = tsql::ParamDirection::ReturnValue; break;
    default: out.direction = tsql::ParamDirection::Input; break;
    }
    out.type = SqlTypeFromAdo(type);
    out.size = size;
    out.precision = precision;
    out.scale = scale;
    if (direction == adParamOutput || direction == adParamReturnValue)
        return S_OK;  // no value goes in
    const VARTYPE vt = VariantTypeOf(type);
    const VARIANT* v = &value;
    VARIANT converted;
    VariantInit(&converted);
    if (vt != VT_EMPTY && value.vt != VT_NULL && value.vt != VT_EMPTY && value.vt != vt) {
        if (FAILED(VariantChangeType(&converted, &value, 0, vt)))
            return AdoError(adErrDataConversion, kParameterSource, __uuidof(_Parameter));
        v = &converted;
    }
    HRESULT hr = VariantToValue(*v, out.value);
    VariantClear(&converted);
    if (FAILED(hr))
        return AdoError(adErrDataConversion, kParameterSource, __uuidof(_Parameter));
    return S_OK;
}

void CParameter::FromParam(const tsql::Param& in)
{
    if (direction == adParamInput || direction == adParamUnknown)
        return;
    VARIANT v;
    VariantInit(&v);
    if (SUCCEEDED(ValueToVariant(in.value, VariantTypeOf(type), &v))) {
        VariantClear(&value);
        value = v;
    } else {
        VariantClear(&v);
    }
}

// ---------------------------------------------------------------------------

CParameters::~CParameters()
{
    Clear();
}

HRESULT CParameters::Create(CCommand* owner, CParameters** out)
{
    ATL::CComObject<CParameters>* p = nullptr;
    HRESULT hr = ATL::CComObject<CParameters>::CreateInstance(&p);
    if (FAILED(hr))
        return hr;
    p->AddRef();
    p->m_owner = owner;
    *out = p;
    return S_OK;
}

void CParameters::Clear()
{
    for (CParameter* p : m_items)
        static_cast<_Parameter*>(p)->Release();
    m_items.clear();
}

void CParameters::Add(CParameter* p)
{
    static_cast<_Parameter*>(p)->AddRef();
    m_items.push_back(p);
}

HRESULT CParameters::DescribeOnFirstRead()
{
    if (m_filled || !m_items.empty() || !m_owner || !m_owner->CanDescribeParameters())
        return S_OK;
    m_filled = true;
    return m_owner->RefreshParameters(*this);
}

HRESULT CParameters::get_Count(LONG* c)
{
    if (!c)
        return E_POINTER;
    *c = 0;
    if (HRESULT hr = DescribeOnFirstRead(); FAILED(hr))
        return hr;
    *c = static_cast<LONG>(m_items.size());
    return S_OK;
}

HRESULT CParameters::raw__NewEnum(IUnknown** ppvObject)
{
    if (HRESULT hr = DescribeOnFirstRead(); FAILED(hr))
        return hr;
    std::vector<IDispatch*> items;
    for (CParameter* p : m_items)
        items.push_back(static_cast<_Parameter*>(p));
    return MakeEnum(items, ppvObject);
}

HRESULT CParameters::raw_Refresh()
{
    if (!m_owner)
        return AdoError(adErrInvalidConnection, kParametersSource, __uuidof(Parameters));
    m_filled = true;
    return m_owner->RefreshParameters(*this);
}

HRESULT CParameters::raw_Append(IDispatch* Object)
{
    CParameter* p = ImplOf<CParameter>(Object);
    if (!p)
        return AdoError(adErrInvalidArgument, kParametersSource, __uuidof(Parameters));
    for (CParameter* existing : m_items)
        if (existing == p)
            return AdoError(adErrObjectInCollection, kParametersSource, __uuidof(Parameters));
    // A parameter of a variable-length type needs its size, as in ADO.
    if (p->size == 0 && (p->type == adVarChar || p->type == adVarWChar || p->type == adChar ||
                         p->type == adWChar || p->type == adVarBinary || p->type == adBinary)) {
        if (p->value.vt == VT_BSTR && p->value.bstrVal)
            p->size = static_cast<LONG>(SysStringLen(p->value.bstrVal));
        if (p->size == 0 && p->direction != adParamInput)
            return AdoError(adErrInvalidParamInfo, kParametersSource, __uuidof(Parameters));
    }
    Add(p);
    m_filled = true;
    return S_OK;
}

int CParameters::Find(const VARIANT& index) const
{
    CollectionIndex ix;
    if (!ParseIndex(index, ix))
        return -1;
    if (!ix.byName)
        return ix.position >= 0 && ix.position < static_cast<LONG>(m_items.size()) ? ix.position : -1;
    for (size_t i = 0; i < m_items.size(); ++i)
        if (DispNamesEqual(m_items[i]->name.c_str(), ix.name.c_str()))
            return static_cast<int>(i);
    return -1;
}

HRESULT CParameters::raw_Delete(VARIANT Index)
{
    m_filled = true;
    int i = Find(Index);
    if (i < 0)
        return AdoError(adErrItemNotFound, kParametersSource, __uuidof(Parameters));
    static_cast<_Parameter*>(m_items[static_cast<size_t>(i)])->Release();
    m_items.erase(m_items.begin() + i);
    return S_OK;
}

HRESULT CParameters::get_Item(VARIANT Index, _Parameter** ppvObject)
{
    if (!ppvObject)
        return E_POINTER;
    *ppvObject = nullptr;
    if (HRESULT hr = DescribeOnFirstRead(); FAILED(hr))
        return hr;
    int i = Find(Index);
    if (i < 0)
        return AdoError(adErrItemNotFound, kParametersSource, __uuidof(Parameters));
    _Parameter* p = m_items[static_cast<size_t>(i)];
    p->AddRef();
    *ppvObject = p;
    return S_OK;
}

} // namespace tqx::ado
