// Dynamic properties of ADO objects (the Properties collection): a list of
// named values. The connection lists what its provider knows ("Data Source",
// "Initial Catalog", "Current Catalog", "DBMS Name", ...); a recordset lists the
// properties the client cursor engine reads ("Unique Table", "Update Resync",
// "Resync Command"). Names are found case-insensitively.
#pragma once

#include <string>
#include <vector>

#include "platform/ado/Ado.h"
#include "platform/com/Atl.h"

namespace tqx::ado {

class CProperties : public ATL::CComObjectRootEx<ATL::CComMultiThreadModel>,
                    public ATL::IDispatchImpl<ADODB::Properties>,
                    public ATL::ISupportErrorInfoImpl<&__uuidof(ADODB::Properties)> {
public:
    BEGIN_COM_MAP(CProperties)
    COM_INTERFACE_ENTRY(ADODB::Properties)
    COM_INTERFACE_ENTRY(ADODB::_Collection)
    COM_INTERFACE_ENTRY(IDispatch)
    COM_INTERFACE_ENTRY(ISupportErrorInfo)
    END_COM_MAP()

    ~CProperties();
    static HRESULT Create(CProperties** out);  // AddRef'd
    // The Properties of an object that has none of its own (a command, a
    // parameter): a new empty collection, AddRef'd.
    static HRESULT CreateEmpty(ADODB::Properties** out);

    HRESULT get_Count(LONG* c) override;
    HRESULT raw__NewEnum(IUnknown** ppvObject) override;
    HRESULT raw_Refresh() override { return S_OK; }
    HRESULT get_Item(VARIANT Index, ADODB::Property** ppvObject) override;

    // Adds or replaces a property.
    void Set(const std::wstring& name, const VARIANT& value, LONG attributes = ADODB::adPropRead | ADODB::adPropWrite);
    void Set(const std::wstring& name, const wchar_t* text);
    void Set(const std::wstring& name, LONG value);
    // The value of a property (VT_EMPTY when missing).
    _variant_t Get(const std::wstring& name) const;

    struct Item {
        std::wstring name;
        VARIANT value;
        LONG attributes;
    };
    int Find(const std::wstring& name) const;
    Item& At(size_t i) { return m_items[i]; }

private:
    std::vector<Item> m_items;
};

class CProperty : public ATL::CComObjectRootEx<ATL::CComMultiThreadModel>,
                  public ATL::IDispatchImpl<ADODB::Property> {
public:
    BEGIN_COM_MAP(CProperty)
    COM_INTERFACE_ENTRY(ADODB::Property)
    COM_INTERFACE_ENTRY(IDispatch)
    END_COM_MAP()

    ~CProperty();
    void Bind(CProperties* owner, size_t index);

    HRESULT get_Value(VARIANT* pval) override;
    HRESULT put_Value(VARIANT val) override;
    HRESULT get_Name(BSTR* pbstr) override;
    HRESULT get_Type(ADODB::DataTypeEnum* ptype) override;
    HRESULT get_Attributes(LONG* plAttributes) override;
    HRESULT put_Attributes(LONG lAttributes) override;

private:
    CProperties* m_owner = nullptr;
    size_t m_index = 0;
};

} // namespace tqx::ado
