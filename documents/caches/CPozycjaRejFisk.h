// One line of a fiscal receipt while a document is fitted to a fiscal
// printer. The printer computes each line's value itself from the quantity
// and a unit gross price with two decimal places; the document object picks
// unit prices, to the grosz, whose line values add up to its gross total. A
// record knows its quantity, its proposed unit price and the highest unit
// price it may take, gives its line value and lists the line values that
// moving the unit price by whole grosze can reach.
#pragma once

#include "documents/DokumentApi.h"
#include "documents/caches/CWartosciRejFisk.h"

class DOKUMENT_API CPozycjaRejFisk {
public:
    // An empty line (key 0, quantity 0, prices 0.01); arrays need it.
    CPozycjaRejFisk();
    // The unit price and the ceiling go through SetPrice and SetMaxPrice, so
    // both are at least 0.01 and the record starts changed.
    CPozycjaRejFisk(LONG nKlucz, const _variant_t& vIlosc, const _variant_t& vCena, const _variant_t& vCenaMax);

    // The unit price, at least 0.01; marks the record changed.
    void SetPrice(const _variant_t& vCena);
    // The highest unit price, at least 0.01.
    void SetMaxPrice(const _variant_t& vCenaMax);

    // Quantity x unit price rounded to 2 places.
    _variant_t GetValue() const;
    // The smallest unit-price step that moves the line value: 0.01 / quantity
    // rounded to 4 then to 2 places, at least 0.01.
    _variant_t GetPriceStep() const;
    // How much the line value moves for one price step, at least 0.01.
    _variant_t GetValueStep() const;
    // The current line value followed by the values nearest to it in unit
    // price, alternately above and below, without duplicates (up to seven).
    // Computed again only after the unit price was set.
    CWartosciRejFisk GetCandidateValues();

    LONG GetKey() const { return m_nKlucz; }
    const _variant_t& GetQuantity() const { return m_vIlosc; }
    const _variant_t& GetPrice() const { return m_vCena; }
    const _variant_t& GetMaxPrice() const { return m_vCenaMax; }
    bool IsChanged() const { return m_bZmieniona; }

private:
    // Whether unit price p may be proposed: at least 0.01, a line value of at
    // least 0.01 and not above the ceiling; the line value goes to vWartosc.
    bool AcceptPrice(const _variant_t& p, _variant_t& vWartosc) const;

    LONG m_nKlucz;
    _variant_t m_vIlosc;
    _variant_t m_vCena;
    _variant_t m_vCenaMax;
    bool m_bZmieniona;
    CWartosciRejFisk m_wartosci;
};
