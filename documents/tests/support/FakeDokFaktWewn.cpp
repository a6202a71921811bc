// Fakes of the internal-invoice engine's seams (see FakeDokFaktWewn.h).
#include "support/FakeDokFaktWewn.h"

#include <cstdio>
#include <cstdlib>
#include <cwchar>

#include "platform/ado/Ado.h"

namespace fwtest {

namespace {

// COM on the tests' thread, as a program's UI thread has it.
class ComEnvironment : public ::testing::Environment {
public:
    void SetUp() override { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
    void TearDown() override { CoUninitialize(); }
};

[[maybe_unused]] ::testing::Environment* const g_environment =
    ::testing::AddGlobalTestEnvironment(new ComEnvironment);

constexpr LONG kNullable = adFldIsNullable | adFldMayBeNull | adFldUpdatable;

struct FieldDef {
    const wchar_t* name;
    DataTypeEnum type;
    LONG size;
};

_RecordsetPtr Fabricate(std::initializer_list<FieldDef> fields)
{
    _RecordsetPtr rs;
    EXPECT_EQ(S_OK, rs.CreateInstance(__uuidof(Recordset)));
    rs->PutCursorLocation(adUseClient);
    for (const FieldDef& f : fields)
        rs->GetFields()->Append(f.name, f.type, f.size, static_cast<FieldAttributeEnum>(kNullable));
    rs->Open(ADODB::detail::Missing(), ADODB::detail::Missing(), adOpenStatic, adLockBatchOptimistic,
             adCmdUnspecified);
    return rs;
}

} // namespace

std::wstring Tekst(const VARIANT& v)
{
    if (v.vt == VT_NULL || v.vt == VT_EMPTY)
        return L"NULL";
    if (v.vt == VT_CY)
        return std::wstring(_bstr_t(Kw(v).c_str()));
    _variant_t copy(v);
    copy.ChangeType(VT_BSTR);
    return copy.bstrVal ? copy.bstrVal : L"";
}

_variant_t Cy(const char* text)
{
    bool negative = *text == '-';
    if (negative)
        ++text;
    int64_t whole = 0, fraction = 0;
    int digits = 0;
    const char* p = text;
    for (; *p && *p != '.'; ++p)
        whole = whole * 10 + (*p - '0');
    if (*p == '.')
        for (++p; *p && digits < 4; ++p, ++digits)
            fraction = fraction * 10 + (*p - '0');
    for (; digits < 4; ++digits)
        fraction *= 10;
    CY cy;
    cy.int64 = (whole * 10000 + fraction) * (negative ? -1 : 1);
    return _variant_t(cy);
}

std::string Kw(const VARIANT& v)
{
    if (v.vt == VT_NULL)
        return "NULL";
    if (v.vt == VT_EMPTY)
        return "EMPTY";
    int64_t amount = 0;
    if (v.vt == VT_CY) {
        amount = v.cyVal.int64;
    } else {
        VARIANT cy;
        VariantInit(&cy);
        if (FAILED(VariantChangeType(&cy, &v, 0, VT_CY)))
            return "?";
        amount = cy.cyVal.int64;
    }
    const uint64_t magnitude = amount < 0 ? uint64_t(0) - static_cast<uint64_t>(amount) : static_cast<uint64_t>(amount);
    char buffer[40];
    snprintf(buffer, sizeof(buffer), "%s%llu.%04llu", amount < 0 ? "-" : "",
             static_cast<unsigned long long>(magnitude / 10000), static_cast<unsigned long long>(magnitude % 10000));
    return buffer;
}

_variant_t Null()
{
    _variant_t v;
    v.vt = VT_NULL;
    return v;
}

HRESULT ErrorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const _com_error& e) {
        return e.Error();
    }
    return S_OK;
}

// ---- queries

int FakeQueries::CountOf(const wchar_t* prefix) const
{
    int n = 0;
    for (const std::wstring& entry : log)
        if (entry.rfind(prefix, 0) == 0)
            ++n;
    return n;
}

_RecordsetPtr FakeQueries::Open(const wchar_t* pszSql)
{
    log.push_back(std::wstring(L"Open: ") + pszSql);
    _RecordsetPtr rs = Fabricate({{L"vat_Nazwa", adVarWChar, 50},
                                  {L"vat_Symbol", adVarWChar, 20},
                                  {L"vat_Stawka", adCurrency, 8},
                                  {L"vat_Pozycja", adInteger, 4}});
    const wchar_t* id = wcsstr(pszSql, L"vat_id = ");
    if (id) {
        auto found = stawki.find(static_cast<LONG>(wcstol(id + 9, nullptr, 10)));
        if (found != stawki.end()) {
            rs->AddNew();
            rs->GetFields()->GetItem(L"vat_Nazwa")->PutValue(found->second.nazwa.c_str());
            rs->GetFields()->GetItem(L"vat_Symbol")->PutValue(found->second.symbol.c_str());
            rs->GetFields()->GetItem(L"vat_Stawka")->PutValue(found->second.stawka);
            rs->GetFields()->GetItem(L"vat_Pozycja")->PutValue(_variant_t(static_cast<int>(found->second.pozycja)));
            rs->Update();
            rs->MoveFirst();
        }
    }
    return rs;
}

_variant_t FakeQueries::OutputValue(const wchar_t* pszSql, DataTypeEnum eType, LONG nSize)
{
    log.push_back(std::wstring(L"OutputValue: ") + pszSql);
    EXPECT_EQ(adCurrency, eType);
    EXPECT_EQ(8, nSize);
    return outputValue;
}

_variant_t FakeQueries::TowPodajJmPrzelicznik(const _variant_t& vTowId, const _variant_t& vJm)
{
    log.push_back(L"TowPodajJmPrzelicznik: " + Tekst(vTowId) + L", " + Tekst(vJm));
    auto found = przeliczniki.find({static_cast<LONG>(vTowId), Tekst(vJm)});
    return found == przeliczniki.end() ? Cy("1") : found->second;
}

void FakeQueries::TowPodajIlosc(const _variant_t& vTowId, const _variant_t& vMagId, const _variant_t& vPozId,
                                const _variant_t& vData, _variant_t& vIlosc, _variant_t& vIloscRez,
                                _variant_t& vIloscDysp)
{
    log.push_back(L"TowPodajIlosc: " + Tekst(vTowId) + L", " + Tekst(vMagId) + L", " + Tekst(vPozId) + L", " +
                  Tekst(vData));
    if (stanZawodzi)
        _com_issue_error(E_FAIL);
    vIlosc = ilosc;
    vIloscRez = iloscRez;
    vIloscDysp = iloscDysp;
}

_variant_t FakeQueries::Promocja3(const _variant_t& vTowId, const _variant_t& vKhId, const _variant_t& vCenyPoziom,
                                  const _variant_t& vData)
{
    log.push_back(L"Promocja3: " + Tekst(vTowId) + L", " + Tekst(vKhId) + L", " + Tekst(vCenyPoziom) + L", " +
                  Tekst(vData));
    return rabatPromocyjny;
}

// ---- document

FakeDokFaktWewn::FakeDokFaktWewn(LONG nVatTyp, bool bVatAuto)
{
    m_rs[0] = Fabricate({{L"fwn_Id", adInteger, 4},
                         {L"fwn_Typ", adInteger, 4},
                         {L"fwn_Podtyp", adInteger, 4},
                         {L"fwn_VatTyp", adInteger, 4},
                         {L"fwn_CenyPoziom", adInteger, 4},
                         {L"fwn_JestVatAuto", adBoolean, 2},
                         {L"fwn_KhntId", adInteger, 4},
                         {L"fwn_MagId", adInteger, 4},
                         {L"fwn_DataWyst", adDBTimeStamp, 16},
                         {L"fwn_DataSprz", adDBTimeStamp, 16},
                         {L"fwn_WartNetto", adCurrency, 8},
                         {L"fwn_WartVat", adCurrency, 8},
                         {L"fwn_WartBrutto", adCurrency, 8},
                         {L"fwn_WartUsNetto", adCurrency, 8},
                         {L"fwn_WartUsBrutto", adCurrency, 8},
                         {L"fwn_WartTwNetto", adCurrency, 8},
                         {L"fwn_WartTwBrutto", adCurrency, 8},
                         {L"fwn_WartOpZwr", adCurrency, 8},
                         {L"fwn_WartOpWyd", adCurrency, 8}});
    m_rs[1] = Fabricate({{L"fwp_Id", adInteger, 4},
                         {L"fwp_DoId", adInteger, 4},
                         {L"fwp_Status", adInteger, 4},
                         {L"fwp_Lp", adInteger, 4},
                         {L"fwp_IdFaktWewn", adInteger, 4},
                         {L"fwp_DokId", adInteger, 4},
                         {L"fwp_PozId", adInteger, 4},
                         {L"fwp_TowId", adInteger, 4},
                         {L"fwp_TowRodzaj", adInteger, 4},
                         {L"fwp_Opis", adVarWChar, 255},
                         {L"fwp_Ilosc", adCurrency, 8},
                         {L"fwp_Jm", adVarWChar, 10},
                         {L"fwp_CenaWaluta", adCurrency, 8},
                         {L"fwp_WartWaluta", adCurrency, 8},
                         {L"fwp_Waluta", adVarChar, 3},
                         {L"fwp_WalutaKurs", adCurrency, 8},
                         {L"fwp_WalutaLiczbaJednostek", adInteger, 4},
                         {L"fwp_WalutaRodzajKursu", adInteger, 4},
                         {L"fwp_WalutaDataKursu", adDBTimeStamp, 16},
                         {L"fwp_WalutaIdBanku", adInteger, 4},
                         {L"fwp_VatProc", adCurrency, 8},
                         {L"fwp_CenaNetto", adCurrency, 8},
                         {L"fwp_Rabat", adCurrency, 8},
                         {L"fwp_VatId", adInteger, 4},
                         {L"fwp_WartVat", adCurrency, 8},
                         {L"fwp_CenaBrutto", adCurrency, 8},
                         {L"fwp_WartNetto", adCurrency, 8},
                         {L"fwp_WartBrutto", adCurrency, 8},
                         {L"fwp_KategoriaId", adInteger, 4},
                         {L"fwp_PozDoId", adInteger, 4},
                         {L"tow_Symbol", adVarWChar, 20},
                         {L"tow_SymbolDost", adVarWChar, 20},
                         {L"tow_Nazwa", adVarWChar, 50},
                         {L"tow_Pkwiu", adVarWChar, 20},
                         {L"tow_Opis", adVarWChar, 255},
                         {L"poz_CenaNettoPoRabacie", adCurrency, 8},
                         {L"poz_CenaBruttoPoRabacie", adCurrency, 8},
                         {L"poz_IdOpakowanie", adInteger, 4},
                         {L"poz_GrupaId", adInteger, 4},
                         {L"poz_KursStatus", adInteger, 4}});
    m_rs[2] = Fabricate({{L"fwv_Id", adInteger, 4},
                         {L"fwv_DokId", adInteger, 4},
                         {L"fwv_VatId", adInteger, 4},
                         {L"fwv_VatProc", adCurrency, 8},
                         {L"fwv_WartNetto", adCurrency, 8},
                         {L"fwv_WartVat", adCurrency, 8},
                         {L"fwv_WartBrutto", adCurrency, 8},
                         {L"vat_Nazwa", adVarWChar, 50},
                         {L"vat_Symbol", adVarWChar, 20},
                         {L"vat_Pozycja", adInteger, 4},
                         {L"vat_Status", adInteger, 4}});
    _RecordsetPtr nag = m_rs[0];
    nag->AddNew();
    nag->GetFields()->GetItem(L"fwn_Id")->PutValue(_variant_t(1));
    nag->GetFields()->GetItem(L"fwn_Typ")->PutValue(_variant_t(57));
    nag->GetFields()->GetItem(L"fwn_Podtyp")->PutValue(_variant_t(1));
    nag->GetFields()->GetItem(L"fwn_VatTyp")->PutValue(_variant_t(static_cast<int>(nVatTyp)));
    nag->GetFields()->GetItem(L"fwn_CenyPoziom")->PutValue(_variant_t(2));
    nag->GetFields()->GetItem(L"fwn_JestVatAuto")->PutValue(_variant_t(bVatAuto));
    nag->GetFields()->GetItem(L"fwn_KhntId")->PutValue(_variant_t(15));
    nag->GetFields()->GetItem(L"fwn_MagId")->PutValue(_variant_t(3));
    nag->GetFields()->GetItem(L"fwn_DataWyst")->PutValue(_variant_t(45306.0, VT_DATE));  // 2024-01-15
    nag->Update();
}

_RecordsetPtr FakeDokFaktWewn::GetRecordsetPtr(LONG nDataSet)
{
    if (nDataSet < 0 || nDataSet > 2)
        _com_issue_error(E_INVALIDARG);
    return m_rs[nDataSet];
}

HRESULT FakeDokFaktWewn::AddDataSetRow(LONG nDataSet)
{
    if (nDataSet < 1 || nDataSet > 2)
        return E_INVALIDARG;
    try {
        _RecordsetPtr rs = m_rs[nDataSet];
        rs->AddNew();
        rs->GetFields()->GetItem(nDataSet == 1 ? L"fwp_IdFaktWewn" : L"fwv_DokId")->PutValue(_variant_t(1));
    } catch (const _com_error& e) {
        return e.Error();
    }
    return S_OK;
}

_ConnectionPtr FakeDokFaktWewn::GetConnection()
{
    if (!connection)
        _com_issue_error(E_FAIL);
    return connection;
}

_variant_t FakeDokFaktWewn::GetParamValue(DWORD nType, const wchar_t* pszColumn)
{
    auto found = params.find({nType, pszColumn});
    if (found == params.end())
        _com_issue_error(E_INVALIDARG);
    return found->second;
}

HRESULT FakeDokFaktWewn::GetTypPodtyp(LONG* pnTyp, LONG* pnPodtyp)
{
    if (FAILED(typPodtypHr))
        return typPodtypHr;
    *pnTyp = static_cast<LONG>(Naglowek(L"fwn_Typ"));
    *pnPodtyp = static_cast<LONG>(Naglowek(L"fwn_Podtyp"));
    return S_OK;
}

CFaktWewnQueries& FakeDokFaktWewn::Queries()
{
    return connection ? CCoDokFaktWewn::Queries() : queries;
}

void FakeDokFaktWewn::AddPosition(const Pola& pola)
{
    _RecordsetPtr rs = m_rs[1];
    rs->AddNew();
    FieldsPtr fields = rs->GetFields();
    fields->GetItem(L"fwp_IdFaktWewn")->PutValue(_variant_t(1));
    fields->GetItem(L"fwp_Status")->PutValue(_variant_t(0));
    fields->GetItem(L"fwp_TowRodzaj")->PutValue(_variant_t(1));
    fields->GetItem(L"fwp_Jm")->PutValue(L"szt.");
    fields->GetItem(L"fwp_WalutaKurs")->PutValue(Cy("1"));
    fields->GetItem(L"fwp_WalutaLiczbaJednostek")->PutValue(_variant_t(1));
    for (const wchar_t* money : {L"fwp_Ilosc", L"fwp_CenaWaluta", L"fwp_WartWaluta", L"fwp_VatProc", L"fwp_CenaNetto",
                                 L"fwp_Rabat", L"fwp_WartVat", L"fwp_CenaBrutto", L"fwp_WartNetto", L"fwp_WartBrutto"})
        fields->GetItem(money)->PutValue(Cy("0"));
    for (const auto& [name, value] : pola)
        fields->GetItem(name)->PutValue(value);
    rs->Update();
}

void FakeDokFaktWewn::AddVatRow(LONG nVatId, const char* netto, const char* vat, const char* brutto)
{
    _RecordsetPtr rs = m_rs[2];
    rs->AddNew();
    FieldsPtr fields = rs->GetFields();
    fields->GetItem(L"fwv_DokId")->PutValue(_variant_t(1));
    fields->GetItem(L"fwv_VatId")->PutValue(_variant_t(static_cast<int>(nVatId)));
    fields->GetItem(L"fwv_WartNetto")->PutValue(Cy(netto));
    fields->GetItem(L"fwv_WartVat")->PutValue(Cy(vat));
    fields->GetItem(L"fwv_WartBrutto")->PutValue(Cy(brutto));
    rs->Update();
}

void FakeDokFaktWewn::GoToPosition(LONG nId)
{
    wchar_t criteria[32];
    swprintf(criteria, 32, L"fwp_Id=%d", static_cast<int>(nId));
    m_rs[1]->MoveFirst();
    m_rs[1]->Find(criteria);
    ASSERT_FALSE(m_rs[1]->GetadoEOF()) << "no position " << nId;
}

_variant_t FakeDokFaktWewn::Naglowek(const wchar_t* pszName)
{
    return m_rs[0]->GetFields()->GetItem(pszName)->GetValue();
}

void FakeDokFaktWewn::UstawNaglowek(const wchar_t* pszName, const _variant_t& v)
{
    m_rs[0]->GetFields()->GetItem(pszName)->PutValue(v);
}

_variant_t FakeDokFaktWewn::Pozycja(const wchar_t* pszName)
{
    return m_rs[1]->GetFields()->GetItem(pszName)->GetValue();
}

std::vector<std::string> FakeDokFaktWewn::Kolumna(LONG nDataSet, const wchar_t* pszName)
{
    std::vector<std::string> out;
    _RecordsetPtr rs = m_rs[nDataSet];
    if (rs->GetBOF() && rs->GetadoEOF())
        return out;
    rs->MoveFirst();
    while (!rs->GetadoEOF()) {
        out.push_back(Kw(rs->GetFields()->GetItem(pszName)->GetValue()));
        rs->MoveNext();
    }
    return out;
}

std::wstring FakeDokFaktWewn::Sort(LONG nDataSet)
{
    const _bstr_t sort = m_rs[nDataSet]->GetSort();
    const wchar_t* text = static_cast<const wchar_t*>(sort);
    return text ? text : L"";
}

} // namespace fwtest
