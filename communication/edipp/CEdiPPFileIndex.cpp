// Indexes of the goods-related card sections and the readers through them.
#include "communication/edipp/CEdiPPFileIndex.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "communication/edipp/EdiPPValues.h"
#include "communication/edipp/EdiRecordFields.h"
#include "platform/base/CodePage.h"

namespace EdiPPIndex {

namespace {

constexpr int kKeyLength = 20;

struct Key {
    const wchar_t* column;
    int field;
};

// One index: its section, progress text, position column and key columns.
struct Layout {
    LONG kind;
    const wchar_t* progress;
    const wchar_t* id;
    Key keys[3];
    int keyCount;
};

const Layout kGoods = {CEdiPPFile::kTowary,
                       L"analiza towarów...",
                       L"dtw_Id",
                       {{L"dtw_Symbol", 1}, {L"dtw_SymbolUProd", 2}, {L"dtw_KodKresk", 3}},
                       3};
const Layout kPrices = {CEdiPPFile::kCennik, L"analiza cen towarów...", L"cn_Id", {{L"cn_Symbol", 0}}, 1};
const Layout kGroups = {CEdiPPFile::kGrupyTowarow, L"analiza grup towarów...", L"gr_Id", {{L"gr_Symbol", 0}}, 1};
const Layout kFeatures = {CEdiPPFile::kCechyTowarow, L"analiza cech towarów...", L"ch_Id", {{L"ch_Symbol", 0}}, 1};
const Layout kExtras = {CEdiPPFile::kDodatkoweTowarow, L"analiza dodatków towarów...", L"dt_Id", {{L"dt_Symbol", 0}}, 1};

const Layout* LayoutOf(LONG kind)
{
    for (const Layout* l : {&kGoods, &kPrices, &kGroups, &kFeatures, &kExtras})
        if (l->kind == kind)
            return l;
    return nullptr;
}

_variant_t WideKey(const CStringA& text)
{
    const std::wstring wide = tqx::Utf8ToWide(EdiCut(text, kKeyLength).GetString());
    return _variant_t(wide.c_str());
}

CStringA NarrowText(const _variant_t& value)
{
    if (value.vt != VT_BSTR || !value.bstrVal)
        return CStringA();
    return CStringA(tqx::WideToUtf8(value.bstrVal).c_str());
}

// The position a row's position column holds; false when it holds no integer.
bool PositionOf(const _variant_t& v, LONG& position)
{
    switch (v.vt) {
    case VT_I1: position = v.cVal; return true;
    case VT_UI1: position = v.bVal; return true;
    case VT_I2: position = v.iVal; return true;
    case VT_UI2: position = v.uiVal; return true;
    case VT_I4: position = v.lVal; return true;
    case VT_INT: position = v.intVal; return true;
    case VT_UI4:
        if (v.ulVal > 0x7FFFFFFFu)
            return false;
        position = static_cast<LONG>(v.ulVal);
        return true;
    case VT_UINT:
        if (v.uintVal > 0x7FFFFFFFu)
            return false;
        position = static_cast<LONG>(v.uintVal);
        return true;
    case VT_I8:
        if (v.llVal < 0 || v.llVal > 0x7FFFFFFF)
            return false;
        position = static_cast<LONG>(v.llVal);
        return true;
    case VT_UI8:
        if (v.ullVal > 0x7FFFFFFFu)
            return false;
        position = static_cast<LONG>(v.ullVal);
        return true;
    default:
        return false;
    }
}

// One record at a position of the caller's stream; whether it is good.
bool ReadRecordAt(CPlikEpp& stream, LONG position)
{
    if (position < 0 || !stream.UstawPozycje(position))
        return false;
    stream.CzytajRekord();
    return !stream.Blad() && !stream.Uciety();
}

// Reads a bad record again through the file object's own reader of its
// kind, so that the fault is kept with the line of the read file the record
// was copied from. The current-record slots are left as they were.
void KeepFault(CEdiPPFile& file, LONG kind, LONG position)
{
    if (file.HasError())
        return;
    std::unique_ptr<EdiTowar> good = std::move(file.m_towar);
    std::unique_ptr<EdiCennik> prices = std::move(file.m_cennik);
    std::unique_ptr<EdiGrupyTowaru> groups = std::move(file.m_grupyTowaru);
    std::unique_ptr<EdiNazwyWlasciciela> features = std::move(file.m_cechyTowaru);
    std::unique_ptr<EdiDodatkoweTowaru> extras = std::move(file.m_dodatkoweTowaru);
    // The dependent readers read only for a good with a symbol.
    file.m_towar = std::make_unique<EdiTowar>();
    file.m_towar->Symbol = "?";
    const std::vector<LONG> at{position};
    switch (kind) {
    case CEdiPPFile::kTowary: file.ReadGood(position); break;
    case CEdiPPFile::kCennik: file.ReadPrices(at); break;
    case CEdiPPFile::kGrupyTowarow: file.ReadGoodsGroups(at); break;
    case CEdiPPFile::kCechyTowarow: file.ReadGoodsFeatures(at); break;
    case CEdiPPFile::kDodatkoweTowarow: file.ReadGoodsExtras(at); break;
    default: break;
    }
    file.m_towar = std::move(good);
    file.m_cennik = std::move(prices);
    file.m_grupyTowaru = std::move(groups);
    file.m_cechyTowaru = std::move(features);
    file.m_dodatkoweTowaru = std::move(extras);
}

HRESULT Build(CEdiPPFile& file, const Layout& l, const EdiProgressText& progress, _Recordset* rs, _Recordset** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (!rs)
        return E_POINTER;
    if (progress)
        progress(CString(l.progress));
    try {
        std::unique_ptr<CPlikEpp> rec;
        if (!file.CardFile(l.kind).IsEmpty()) {
            rec = file.MakeReader(static_cast<int>(l.kind));
            if (!file.OpenCardFile(l.kind, *rec))
                rec.reset();
        }
        if (rec) {
            FieldsPtr fields = rs->GetFields();
            std::vector<_variant_t> added;
            LONGLONG at = rec->Pozycja();
            for (;;) {
                rec->CzytajRekord();
                const bool ended = rec->Blad() && rec->Koniec() && !rec->Uciety();
                if (ended)
                    break;
                if (rec->Blad() || rec->Uciety() || at < 0 || at > 0x7FFFFFFF) {
                    KeepFault(file, l.kind, static_cast<LONG>(at));
                    // The rows of the records before the damaged one go too:
                    // the caller's recordset is left as it was given.
                    for (const _variant_t& bookmark : added) {
                        rs->PutBookmark(bookmark);
                        rs->Delete(adAffectCurrent);
                    }
                    return EDIPP_E_DAMAGED_SECTION;
                }
                rs->AddNew();
                fields->GetItem(l.id)->PutValue(_variant_t(static_cast<LONG>(at)));
                for (int i = 0; i < l.keyCount; ++i)
                    fields->GetItem(l.keys[i].column)->PutValue(WideKey(rec->Kolumna(l.keys[i].field)));
                rs->Update();
                added.push_back(rs->GetBookmark());
                at = rec->Pozycja();
            }
        }
    } catch (const _com_error& e) {
        return FAILED(e.Error()) ? e.Error() : E_FAIL;
    }
    rs->AddRef();
    *out = rs;
    return S_OK;
}

// The walk over the rows of an index filtered to one good: the owner key of
// the first row, then for every row its position (or none). S_FALSE: the
// index holds no rows.
struct Rows {
    CStringA owner;
    std::vector<std::pair<bool, LONG>> positions;
};

HRESULT CollectRows(_Recordset* rs, const Layout& l, Rows& rows)
{
    if (!rs)
        return E_POINTER;
    try {
        if (rs->GetadoEOF())
            return S_FALSE;
        FieldsPtr fields = rs->GetFields();
        rows.owner = NarrowText(fields->GetItem(l.keys[0].column)->GetValue());
        while (!rs->GetadoEOF()) {
            LONG position = 0;
            const bool has = PositionOf(fields->GetItem(l.id)->GetValue(), position);
            rows.positions.emplace_back(has, position);
            rs->MoveNext();
        }
    } catch (const _com_error& e) {
        return FAILED(e.Error()) ? e.Error() : E_FAIL;
    }
    return S_OK;
}

// Reads the records an index filtered to one good points at into a new
// section slot of the file: start(section, rows) sets the section up, then
// keep(section, index) takes each good record and says whether more are
// wanted. An index without rows leaves the slot alone.
template <class Section, class Start, class Keep>
HRESULT ReadThroughIndex(CEdiPPFile& file, const Layout& l, _Recordset* rs, CPlikEpp& stream,
                         std::unique_ptr<Section>& slot, Start start, Keep keep)
{
    Rows rows;
    const HRESULT hr = CollectRows(rs, l, rows);
    if (hr != S_OK)
        return FAILED(hr) ? hr : 0;
    slot = std::make_unique<Section>();
    Section& section = *slot;
    start(section, rows);
    for (size_t i = 0; i < rows.positions.size(); ++i) {
        if (!rows.positions[i].first)
            continue;
        const LONG position = rows.positions[i].second;
        if (ReadRecordAt(stream, position)) {
            if (!keep(section, i))
                break;
        } else {
            KeepFault(file, l.kind, position);
        }
    }
    return 0;
}

using EdiRecordFields::IntOr;
using EdiRecordFields::Money;

}  // namespace

HRESULT CreateIndexRecordset(LONG kind, _Recordset** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    const Layout* l = LayoutOf(kind);
    if (!l)
        return E_INVALIDARG;
    try {
        _RecordsetPtr rs;
        const HRESULT hr = rs.CreateInstance(__uuidof(Recordset));
        if (FAILED(hr))
            return hr;
        rs->PutCursorLocation(adUseClient);
        const FieldAttributeEnum nullable = static_cast<FieldAttributeEnum>(adFldIsNullable | adFldMayBeNull);
        rs->GetFields()->Append(l->id, adInteger, 4, nullable);
        for (int i = 0; i < l->keyCount; ++i)
            rs->GetFields()->Append(l->keys[i].column, adVarWChar, kKeyLength, nullable);
        rs->Open(detail::Missing(), detail::Missing(), adOpenStatic, adLockOptimistic, adCmdUnspecified);
        *out = rs.Detach();
    } catch (const _com_error& e) {
        return FAILED(e.Error()) ? e.Error() : E_FAIL;
    }
    return S_OK;
}

HRESULT IndexGoods(CEdiPPFile& file, const EdiProgressText& progress, _Recordset* rs, _Recordset** out)
{
    return Build(file, kGoods, progress, rs, out);
}

HRESULT IndexPrices(CEdiPPFile& file, const EdiProgressText& progress, _Recordset* rs, _Recordset** out)
{
    return Build(file, kPrices, progress, rs, out);
}

HRESULT IndexGoodsGroups(CEdiPPFile& file, const EdiProgressText& progress, _Recordset* rs, _Recordset** out)
{
    return Build(file, kGroups, progress, rs, out);
}

HRESULT IndexGoodsFeatures(CEdiPPFile& file, const EdiProgressText& progress, _Recordset* rs, _Recordset** out)
{
    return Build(file, kFeatures, progress, rs, out);
}

HRESULT IndexGoodsExtras(CEdiPPFile& file, const EdiProgressText& progress, _Recordset* rs, _Recordset** out)
{
    return Build(file, kExtras, progress, rs, out);
}

HRESULT ReadPricesFromIndex(CEdiPPFile& file, _Recordset* rs, CPlikEpp& stream)
{
    return ReadThroughIndex(
        file, kPrices, rs, stream, file.m_cennik,
        [](EdiCennik& list, const Rows& rows) {
            list.Wlasciciel = rows.owner;
            list.Ceny.resize(rows.positions.size());
            for (EdiCena& c : list.Ceny) {
                c.Netto.SetStatus(COleCurrency::invalid);
                c.Brutto.SetStatus(COleCurrency::invalid);
                c.Narzut.SetStatus(COleCurrency::invalid);
                c.Marza.SetStatus(COleCurrency::invalid);
                c.Zysk.SetStatus(COleCurrency::invalid);
            }
        },
        [&](EdiCennik& list, size_t i) {
            EdiCena& c = list.Ceny[i];
            c.Nazwa = stream.Kolumna(1);
            c.Netto = Money(stream, 2);
            c.Brutto = Money(stream, 3);
            c.Narzut = Money(stream, 4);
            c.Marza = Money(stream, 5);
            c.Zysk = Money(stream, 6);
            return true;
        });
}

HRESULT ReadGoodsGroupsFromIndex(CEdiPPFile& file, _Recordset* rs, CPlikEpp& stream)
{
    return ReadThroughIndex(
        file, kGroups, rs, stream, file.m_grupyTowaru,
        [](EdiGrupyTowaru& list, const Rows& rows) {
            list.Wlasciciel = rows.owner;
            list.Grupy.resize(rows.positions.size());
        },
        [&](EdiGrupyTowaru& list, size_t i) {
            list.Grupy[i].Nazwa = EdiCut(stream.Kolumna(1), 50);
            list.Grupy[i].NrAnalityka = EdiCut(stream.Kolumna(2), 3);
            return true;
        });
}

HRESULT ReadGoodsFeaturesFromIndex(CEdiPPFile& file, _Recordset* rs, CPlikEpp& stream)
{
    return ReadThroughIndex(
        file, kFeatures, rs, stream, file.m_cechyTowaru,
        [](EdiNazwyWlasciciela& list, const Rows& rows) {
            list.Wlasciciel = rows.owner;
            list.Nazwy.resize(rows.positions.size());
        },
        [&](EdiNazwyWlasciciela& list, size_t i) {
            list.Nazwy[i] = EdiCut(stream.Kolumna(1), 50);
            return true;
        });
}

HRESULT ReadGoodsExtrasFromIndex(CEdiPPFile& file, _Recordset* rs, CPlikEpp& stream)
{
    // One record of extras per good: the first good one is kept.
    return ReadThroughIndex(
        file, kExtras, rs, stream, file.m_dodatkoweTowaru,
        [](EdiDodatkoweTowaru& d, const Rows& rows) {
            d.Symbol = rows.owner;
            d.AkcyzaKwota.SetStatus(COleCurrency::invalid);
        },
        [&](EdiDodatkoweTowaru& d, size_t) {
            d.Akcyza = IntOr(stream, 1, 0);
            d.AkcyzaZaznacz = IntOr(stream, 2, 0);
            d.AkcyzaKwota = Money(stream, 3);
            d.ObrotMarza = IntOr(stream, 4, 0);
            d.OdwrotneObciazenie = IntOr(stream, 5, 0);
            d.ProgKwotowyOO = IntOr(stream, 6, 0);
            return false;
        });
}

}  // namespace EdiPPIndex
