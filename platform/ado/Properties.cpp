// Dynamic properties of ADO objects (see Properties.h).
#include "platform/ado/Properties.h"

#include "platform/ado/AdoError.h"
#include "platform/com/Dispatch.h"

using namespace ADODB;

namespace tqx::ado {

CProperties::~CProperties()
{
    for (auto& item : m_items)
        VariantClear(&item.value);
}

HRESULT CProperties::Create(CProperties** out)
{
    ATL::CComObject<CProperties>* p = nullptr;
    HRESULT hr = ATL::CComObject<CProperties>::CreateInstance(&p);
    if (FAILED(hr))
        return hr;
    p->AddRef();
    *out = p;
    return S_OK;
}

HRESULT CProperties::CreateEmpty(Properties** out)
{
    if (!out)
        return E_POINTER;
    CProperties* props = nullptr;
    HRESULT hr = Create(&props);
    if (SUCCEEDED(hr))
        *out = props;
    return hr;
}

HRESULT CProperties::get_Count(LONG* c)
{
    return OutValue(c, static_cast<LONG>(m_items.size()));
}

HRESULT CProperties::raw__NewEnum(IUnknown** ppvObject)
{
    std::vector<IDispatch*> items;
    for (size_t i = 0; i < m_items.size(); ++i) {
        ATL::CComObject<CProperty>* p = nullptr;
        if (SUCCEEDED(ATL::CComObject<CProperty>::CreateInstance(&p))) {
            p->AddRef();
            p->Bind(this, i);
            items.push_back(p);
        }
    }
    HRESULT hr = MakeEnum(items, ppvObject);
    for (IDispatch* p : items)
        p->Release();
    return hr;
}

int CProperties::Find(const std::wstring& name) const
{
    for (size_t i = 0; i < m_items.size(); ++i)
        if (DispNamesEqual(m_items[i].name.c_str(), name.c_str()))
            return static_cast<int>(i);
    return -1;
}

HRESULT CProperties::get_Item(VARIANT Index, Property** ppvObject)
{
    if (!ppvObject)
        return E_POINTER;
    *ppvObject = nullptr;
    CollectionIndex ix;
    int found = -1;
    if (ParseIndex(Index, ix))
        found = ix.byName ? Find(ix.name)
                          : (ix.position >= 0 && ix.position < static_cast<LONG>(m_items.size()) ? ix.position : -1);
    if (found < 0)
        return AdoError(adErrItemNotFound, L"ADODB.Properties", __uuidof(Properties));
    ATL::CComObject<CProperty>* p = nullptr;
    HRESULT hr = ATL::CComObject<CProperty>::CreateInstance(&p);
    if (FAILED(hr))
        return hr;
    p->AddRef();
    p->Bind(this, static_cast<size_t>(found));
    *ppvObject = p;
    return S_OK;
}

void CProperties::Set(const std::wstring& name, const VARIANT& value, LONG attributes)
{
    int i = Find(name);
    if (i < 0) {
        Item item{name, {}, attributes};
        VariantInit(&item.value);
        m_items.push_back(item);
        i = static_cast<int>(m_items.size() - 1);
    }
    VariantCopy(&m_items[static_cast<size_t>(i)].value, &value);
}

void CProperties::Set(const std::wstring& name, const wchar_t* text)
{
    _variant_t v(text);
    Set(name, v);
}

void CProperties::Set(const std::wstring& name, LONG value)
{
    _variant_t v(static_cast<int>(value));
    Set(name, v);
}

_variant_t CProperties::Get(const std::wstring& name) const
{
    int i = Find(name);
    if (i < 0)
        return _variant_t();
    return _variant_t(m_items[static_cast<size_t>(i)].value);
}

// ---------------------------------------------------------------------------

CProperty::~CProperty()
{
    if (m_owner)
        m_owner->Release();
}

void CProperty::Bind(CProperties* owner, size_t index)
{
    owner->AddRef();
    if (m_owner)
        m_owner->Release();
    m_owner = owner;
    m_index = index;
}

HRESULT CProperty::get_Value(VARIANT* pval)
{
    if (!pval)
        return E_POINTER;
    VariantInit(pval);
    return VariantCopy(pval, &m_owner->At(m_index).value);
}

HRESULT CProperty::put_Value(VARIANT val)
{
    auto& item = m_owner->At(m_index);
    if (!(item.attributes & adPropWrite))
        return AdoError(adErrIllegalOperation, L"ADODB.Property", __uuidof(Property));
    return VariantCopyInd(&item.value, &val);
}

HRESULT CProperty::get_Name(BSTR* pbstr)
{
    return OutText(pbstr, m_owner->At(m_index).name);
}

HRESULT CProperty::get_Type(DataTypeEnum* ptype)
{
    if (!ptype)
        return E_POINTER;
    switch (m_owner->At(m_index).value.vt) {
    case VT_I4: *ptype = adInteger; break;
    case VT_BOOL: *ptype = adBoolean; break;
    case VT_I2: *ptype = adSmallInt; break;
    case VT_BSTR: *ptype = adBSTR; break;
    default: *ptype = adVariant; break;
    }
    return S_OK;
}

HRESULT CProperty::get_Attributes(LONG* plAttributes)
{
    return OutValue(plAttributes, m_owner->At(m_index).attributes);
}

HRESULT CProperty::put_Attributes(LONG lAttributes)
{
    m_owner->At(m_index).attributes = lAttributes;
    return S_OK;
}

} // namespace tqx::ado
