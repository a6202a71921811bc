// The client cursor engine of ADODB.Recordset (see Recordset.h): moving over
// the recordset's view, BOF/EOF, RecordCount, AbsolutePosition and pages,
// Bookmark and CompareBookmarks, Filter, Sort, Find and Clone. Every position
// is an index into the view; every bookmark is a row id, valid in any view of
// the same rows.
#include <algorithm>

#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/VariantArgs.h"

using namespace ADODB;

namespace tqx::ado {

namespace {

const wchar_t kSource[] = L"ADODB.Recordset";

HRESULT CantFetchBackwards(CConnection* connection)
{
    return ProviderError(connection ? connection->ErrorsObject() : nullptr,
                         {ErrorRecord{kDbCantFetchBackwards, 0, L"", L"Rowset does not support fetching backward.",
                                      kProviderSource}},
                         __uuidof(_Recordset));
}

} // namespace

HRESULT CRecordset::Attach(std::shared_ptr<RecordsetState> state, bool keepFields)
{
    if (!m_closedFilter.empty()) {
        // The criterion set while closed applies from the first record on; one
        // that does not fit the fields fails the Open, which leaves the
        // recordset closed and the criterion kept for the program to mend.
        auto expression = std::make_shared<FilterExpression>();
        ErrorValueEnum error = adErrInvalidArgument;
        if (!FilterExpression::Parse(m_closedFilter, *state->rows, false, *expression, error))
            return Error(error);
        state->filterKind = RecordsetState::FilterKind::Criteria;
        state->filterText = std::move(m_closedFilter);
        state->filter = std::move(expression);
        m_closedFilter.clear();
    }
    state->open = true;
    state->defining = false;
    state->putValue = [this](size_t column, const VARIANT& value) { return PutFieldValue(column, value); };
    state->Rebuild(true);
    const bool sameFields = m_fields->Definition() == state;
    m_state = std::move(state);
    if (sameFields)
        return S_OK;
    return keepFields ? m_fields->Rebind(m_state) : m_fields->Bind(m_state);
}

HRESULT CRecordset::CheckCursor()
{
    HRESULT hr = CheckOpen();
    if (FAILED(hr))
        return hr;
    m_state->Sync();
    return S_OK;
}

HRESULT CRecordset::CheckScrollable()
{
    HRESULT hr = CheckCursor();
    if (FAILED(hr))
        return hr;
    return ForwardOnly() ? Error(adErrFeatureNotAvailable) : S_OK;
}

HRESULT CRecordset::RowOfBookmark(const VARIANT& bookmark, long& row)
{
    VARIANT n;
    VariantInit(&n);
    if (FAILED(VariantChangeType(&n, &Deref(bookmark), 0, VT_R8)) || n.dblVal < 1 || n.dblVal > 4294967295.0)
        return Error(adErrInvalidArgument);
    row = m_state->rows->FindRow(static_cast<uint32_t>(n.dblVal));
    if (row < 0 || m_state->rows->RowAt(static_cast<size_t>(row)).removed)
        return Error(adErrInvalidArgument);
    return S_OK;
}

HRESULT CRecordset::ViewIndexOfBookmark(const VARIANT& bookmark, long& index)
{
    if (ForwardOnly())
        return Error(adErrFeatureNotAvailable);
    long row = -1;
    HRESULT hr = RowOfBookmark(bookmark, row);
    if (FAILED(hr))
        return hr;
    // A row the filter hides has no place in this view.
    index = m_state->ViewIndexOf(static_cast<size_t>(row));
    return index < 0 ? Error(adErrInvalidArgument) : S_OK;
}

HRESULT CRecordset::MoveTo(long position)
{
    const long n = static_cast<long>(m_state->Count());
    m_state->onDeleted = false;
    m_state->position = std::clamp<long>(position, -1, n);
    return S_OK;
}

// ---------------------------------------------------------------------------
// Position

HRESULT CRecordset::get_BOF(VARIANT_BOOL* pb)
{
    if (!pb)
        return E_POINTER;
    HRESULT hr = CheckCursor();
    if (FAILED(hr))
        return hr;
    *pb = m_state->AtBOF() ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
}

HRESULT CRecordset::get_EOF(VARIANT_BOOL* pb)
{
    if (!pb)
        return E_POINTER;
    HRESULT hr = CheckCursor();
    if (FAILED(hr))
        return hr;
    *pb = (m_state->view.empty() || m_state->AtEOF()) ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
}

HRESULT CRecordset::get_RecordCount(ADO_LONGPTR* pl)
{
    if (!pl)
        return E_POINTER;
    HRESULT hr = CheckCursor();
    if (FAILED(hr))
        return hr;
    *pl = ForwardOnly() ? -1 : static_cast<ADO_LONGPTR>(m_state->Count());
    return S_OK;
}

HRESULT CRecordset::get_AbsolutePosition(PositionEnum* pl)
{
    if (!pl)
        return E_POINTER;
    HRESULT hr = CheckCursor();
    if (FAILED(hr))
        return hr;
    const long n = static_cast<long>(m_state->Count());
    if (ForwardOnly() || n == 0 || m_state->onDeleted)
        *pl = adPosUnknown;
    else if (m_state->position < 0)
        *pl = adPosBOF;
    else if (m_state->position >= n)
        *pl = adPosEOF;
    else
        *pl = static_cast<PositionEnum>(m_state->position + 1);
    return S_OK;
}

HRESULT CRecordset::put_AbsolutePosition(PositionEnum Position)
{
    HRESULT hr = CheckScrollable();
    if (FAILED(hr))
        return hr;
    const long n = static_cast<long>(m_state->Count());
    if (Position < 1 || Position > n)
        return Error(adErrInvalidArgument);
    hr = LeaveRecord();
    if (FAILED(hr))
        return hr;
    return MoveTo(Position - 1);
}

HRESULT CRecordset::get_Bookmark(VARIANT* pvBookmark)
{
    if (!pvBookmark)
        return E_POINTER;
    VariantInit(pvBookmark);
    HRESULT hr = CheckScrollable();
    if (FAILED(hr))
        return hr;
    if (!m_state->HasCurrent())
        return Error(adErrNoCurrentRecord);
    // Bookmarks of the client cursor are numbers (the row's id).
    pvBookmark->vt = VT_R8;
    pvBookmark->dblVal = m_state->rows->RowAt(m_state->Current()).id;
    return S_OK;
}

HRESULT CRecordset::put_Bookmark(VARIANT vBookmark)
{
    HRESULT hr = CheckCursor();
    if (FAILED(hr))
        return hr;
    long at = -1;
    if (FAILED(hr = ViewIndexOfBookmark(vBookmark, at)))
        return hr;
    hr = LeaveRecord();
    if (FAILED(hr))
        return hr;
    return MoveTo(at);
}

HRESULT CRecordset::raw_CompareBookmarks(VARIANT Bookmark1, VARIANT Bookmark2, CompareEnum* pCompare)
{
    if (!pCompare)
        return E_POINTER;
    *pCompare = adCompareNotComparable;
    HRESULT hr = CheckScrollable();
    if (FAILED(hr))
        return hr;
    long a = -1, b = -1;
    if (FAILED(hr = RowOfBookmark(Bookmark1, a)) || FAILED(hr = RowOfBookmark(Bookmark2, b)))
        return hr;
    // Order in this view; a row outside it compares by the rows' own order.
    long x = m_state->ViewIndexOf(static_cast<size_t>(a)), y = m_state->ViewIndexOf(static_cast<size_t>(b));
    if (x < 0 || y < 0) {
        x = a;
        y = b;
    }
    *pCompare = x < y ? adCompareLessThan : (x > y ? adCompareGreaterThan : adCompareEqual);
    return S_OK;
}

HRESULT CRecordset::raw_MoveNext()
{
    HRESULT hr = CheckCursor();
    if (FAILED(hr))
        return hr;
    if (m_state->onDeleted) {  // the row after the deleted one is already in place
        m_state->onDeleted = false;
        return S_OK;
    }
    const long n = static_cast<long>(m_state->Count());
    if (m_state->position >= n)
        return Error(adErrNoCurrentRecord);
    if (FAILED(hr = LeaveRecord()))
        return hr;
    ++m_state->position;
    return S_OK;
}

HRESULT CRecordset::raw_MovePrevious()
{
    HRESULT hr = CheckCursor();
    if (FAILED(hr))
        return hr;
    if (ForwardOnly())
        return CantFetchBackwards(m_connection);
    if (m_state->onDeleted)
        return MoveTo(m_state->position - 1);
    if (m_state->position < 0 || m_state->view.empty())
        return Error(adErrNoCurrentRecord);
    if (FAILED(hr = LeaveRecord()))
        return hr;
    --m_state->position;
    return S_OK;
}

HRESULT CRecordset::raw_MoveFirst()
{
    HRESULT hr = CheckCursor();
    if (FAILED(hr))
        return hr;
    if (FAILED(hr = LeaveRecord()))
        return hr;
    // A forward-only cursor holds its whole result here, so going back to the start needs no new query.
    return MoveTo(0);
}

HRESULT CRecordset::raw_MoveLast()
{
    HRESULT hr = CheckCursor();
    if (FAILED(hr))
        return hr;
    if (ForwardOnly())
        return CantFetchBackwards(m_connection);
    if (FAILED(hr = LeaveRecord()))
        return hr;
    const long n = static_cast<long>(m_state->Count());
    return MoveTo(n == 0 ? 0 : n - 1);
}

HRESULT CRecordset::raw_Move(ADO_LONGPTR NumRecords, VARIANT Start)
{
    HRESULT hr = CheckCursor();
    if (FAILED(hr))
        return hr;
    const long n = static_cast<long>(m_state->Count());
    long base = m_state->position;
    if (!IsMissing(Start)) {
        VARIANT s;
        VariantInit(&s);
        if (FAILED(VariantChangeType(&s, &Deref(Start), 0, VT_R8)))
            return Error(adErrInvalidArgument);
        const double start = s.dblVal;
        const bool named = Deref(Start).vt != VT_R8;  // client bookmarks are numbers of type double
        if (named && start == static_cast<double>(adBookmarkCurrent)) {
            base = m_state->position;
        } else if (named && start == static_cast<double>(adBookmarkFirst)) {
            base = 0;
        } else if (named && start == static_cast<double>(adBookmarkLast)) {
            base = n - 1;
        } else if (FAILED(hr = ViewIndexOfBookmark(Start, base))) {
            return hr;
        }
    } else if (m_state->onDeleted) {
        // Counted from the deleted record, whose successor now holds its place.
        if (NumRecords == 0)
            return Error(adErrNoCurrentRecord);
        if (NumRecords > 0)
            base = m_state->position - 1;
    } else {
        if (NumRecords == 0 && !m_state->HasCurrent())
            return Error(adErrNoCurrentRecord);
        if (NumRecords < 0 && base < 0)
            return Error(adErrNoCurrentRecord);
        if (NumRecords > 0 && base >= n)
            return Error(adErrNoCurrentRecord);
    }
    if (NumRecords < 0 && ForwardOnly())
        return CantFetchBackwards(m_connection);
    if (FAILED(hr = LeaveRecord()))
        return hr;
    return MoveTo(base + NumRecords);
}

// ---------------------------------------------------------------------------
// Pages

HRESULT CRecordset::get_AbsolutePage(PositionEnum* pl)
{
    if (!pl)
        return E_POINTER;
    PositionEnum pos;
    HRESULT hr = get_AbsolutePosition(&pos);
    if (FAILED(hr))
        return hr;
    *pl = pos < 1 ? pos : static_cast<PositionEnum>((pos - 1) / m_pageSize + 1);
    return S_OK;
}

HRESULT CRecordset::put_AbsolutePage(PositionEnum Page)
{
    if (Page < 1)
        return Error(adErrInvalidArgument);
    return put_AbsolutePosition(static_cast<PositionEnum>((Page - 1) * m_pageSize + 1));
}

HRESULT CRecordset::get_PageCount(ADO_LONGPTR* pl)
{
    if (!pl)
        return E_POINTER;
    HRESULT hr = CheckCursor();
    if (FAILED(hr))
        return hr;
    if (ForwardOnly()) {
        *pl = -1;
        return S_OK;
    }
    const long n = static_cast<long>(m_state->Count());
    *pl = (n + m_pageSize - 1) / m_pageSize;
    return S_OK;
}

HRESULT CRecordset::get_PageSize(LONG* pl)
{
    return OutValue(pl, m_pageSize);
}

HRESULT CRecordset::put_PageSize(LONG PageSize)
{
    if (PageSize < 1)
        return Error(adErrInvalidArgument);
    m_pageSize = PageSize;
    return S_OK;
}

// ---------------------------------------------------------------------------
// Filter

HRESULT CRecordset::get_Filter(VARIANT* Criteria)
{
    if (!Criteria)
        return E_POINTER;
    VariantInit(Criteria);
    using Kind = RecordsetState::FilterKind;
    const Kind kind = m_state ? m_state->filterKind : Kind::None;
    if (!IsOpen() && !m_closedFilter.empty()) {
        Criteria->vt = VT_BSTR;
        Criteria->bstrVal = SysAllocStringLen(m_closedFilter.data(), static_cast<UINT>(m_closedFilter.size()));
    } else if (kind == Kind::Criteria) {
        Criteria->vt = VT_BSTR;
        Criteria->bstrVal = SysAllocStringLen(m_state->filterText.data(), static_cast<UINT>(m_state->filterText.size()));
    } else if (kind == Kind::Bookmarks) {
        SAFEARRAYBOUND bound{static_cast<ULONG>(m_state->filterIds.size()), 0};
        SAFEARRAY* sa = SafeArrayCreate(VT_VARIANT, 1, &bound);
        if (!sa)
            return E_OUTOFMEMORY;
        for (LONG i = 0; i < static_cast<LONG>(m_state->filterIds.size()); ++i) {
            VARIANT v;
            VariantInit(&v);
            v.vt = VT_R8;
            v.dblVal = m_state->filterIds[static_cast<size_t>(i)];
            SafeArrayPutElement(sa, &i, &v);
        }
        Criteria->vt = VT_ARRAY | VT_VARIANT;
        Criteria->parray = sa;
    } else {
        Criteria->vt = VT_I4;
        Criteria->lVal = kind == Kind::Group ? m_state->filterGroup : adFilterNone;
    }
    return S_OK;
}

HRESULT CRecordset::SetFilterCriteria(const std::wstring& text)
{
    auto expression = std::make_shared<FilterExpression>();
    ErrorValueEnum error = adErrInvalidArgument;
    if (!FilterExpression::Parse(text, *m_state->rows, false, *expression, error))
        return Error(error);
    m_state->filterKind = RecordsetState::FilterKind::Criteria;
    m_state->filterText = text;
    m_state->filter = std::move(expression);
    return S_OK;
}

HRESULT CRecordset::put_Filter(VARIANT Criteria)
{
    using Kind = RecordsetState::FilterKind;
    const VARIANT& d = Deref(Criteria);
    std::wstring text;
    const bool isText = TextOf(Criteria, text);
    LONGLONG number = 0;
    const bool isNumber = IntegerOf(Criteria, number);
    // Nothing (VT_EMPTY, a missing argument) is no criterion: refused, as ADO does.
    if (!isText && !isNumber && !(d.vt & VT_ARRAY))
        return Error(adErrInvalidArgument);
    const bool clearing = (isText && text.empty()) || (isNumber && number == adFilterNone);
    if (!IsOpen()) {
        // A closed recordset keeps a text criterion for its Open.
        if (clearing)
            m_closedFilter.clear();
        else if (isText)
            m_closedFilter = text;
        else
            return Error(adErrObjectClosed);
        return S_OK;
    }
    HRESULT hr = CheckCursor();
    if (FAILED(hr))
        return hr;
    if (FAILED(hr = LeaveRecord()))
        return hr;
    if (clearing) {
        m_state->filterKind = Kind::None;
        m_state->filterText.clear();
        m_state->filter.reset();
    } else if (isText) {
        if (FAILED(hr = SetFilterCriteria(text)))
            return hr;
    } else if (isNumber) {
        if (number != adFilterPendingRecords && number != adFilterAffectedRecords &&
            number != adFilterFetchedRecords && number != adFilterConflictingRecords)
            return Error(adErrInvalidArgument);
        m_state->filterKind = Kind::Group;
        m_state->filterGroup = static_cast<LONG>(number);
    } else if ((d.vt & VT_ARRAY) && d.parray) {
        // An array of bookmarks: exactly those records.
        std::vector<uint32_t> ids;
        LONG lo = 0, hi = -1;
        SafeArrayGetLBound(d.parray, 1, &lo);
        SafeArrayGetUBound(d.parray, 1, &hi);
        VARTYPE vt = VT_EMPTY;
        SafeArrayGetVartype(d.parray, &vt);
        for (LONG i = lo; i <= hi; ++i) {
            VARIANT item;
            VariantInit(&item);
            if (vt == VT_VARIANT) {
                SafeArrayGetElement(d.parray, &i, &item);
            } else if (vt == VT_R8) {
                item.vt = VT_R8;
                SafeArrayGetElement(d.parray, &i, &item.dblVal);
            } else if (vt == VT_I4) {
                item.vt = VT_I4;
                SafeArrayGetElement(d.parray, &i, &item.lVal);
            } else {
                return Error(adErrInvalidArgument);
            }
            long row = -1;
            hr = RowOfBookmark(item, row);
            VariantClear(&item);
            if (FAILED(hr))
                return hr;
            ids.push_back(m_state->rows->RowAt(static_cast<size_t>(row)).id);
        }
        std::sort(ids.begin(), ids.end());
        m_state->filterKind = Kind::Bookmarks;
        m_state->filterIds = std::move(ids);
    } else {
        return Error(adErrInvalidArgument);
    }
    // A new filter starts at its first record.
    m_state->Rebuild(true);
    return S_OK;
}

// ---------------------------------------------------------------------------
// Sort

HRESULT CRecordset::get_Sort(BSTR* Criteria)
{
    if (!Criteria)
        return E_POINTER;
    const std::wstring empty;
    const std::wstring& text = m_state ? m_state->sortText : empty;
    *Criteria = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    return S_OK;
}

HRESULT CRecordset::put_Sort(BSTR Criteria)
{
    const std::wstring text(Criteria ? Criteria : L"", Criteria ? SysStringLen(Criteria) : 0);
    if (!IsOpen())
        return text.empty() ? S_OK : Error(adErrObjectClosed);
    HRESULT hr = CheckCursor();
    if (FAILED(hr))
        return hr;
    // Sorting is the client cursor's.
    if (m_location != adUseClient && !text.empty())
        return Error(adErrFeatureNotAvailable);
    std::vector<SortKey> keys;
    ErrorValueEnum error = adErrInvalidArgument;
    if (!ParseSort(text, *m_state->rows, keys, error))
        return Error(error);
    if (FAILED(hr = LeaveRecord()))
        return hr;
    m_state->sortKeys = std::move(keys);
    m_state->sortText = text;
    // The current record stays current in its new place.
    m_state->Rebuild(false);
    return S_OK;
}

// ---------------------------------------------------------------------------
// Find

HRESULT CRecordset::raw_Find(BSTR Criteria, ADO_LONGPTR SkipRecords, SearchDirectionEnum SearchDirection,
                             VARIANT Start)
{
    HRESULT hr = CheckCursor();
    if (FAILED(hr))
        return hr;
    if (SearchDirection != adSearchForward && SearchDirection != adSearchBackward)
        return Error(adErrInvalidArgument);
    if (SearchDirection == adSearchBackward && ForwardOnly())
        return CantFetchBackwards(m_connection);
    FilterExpression expression;
    ErrorValueEnum error = adErrInvalidArgument;
    const std::wstring text(Criteria ? Criteria : L"", Criteria ? SysStringLen(Criteria) : 0);
    if (!FilterExpression::Parse(text, *m_state->rows, true, expression, error))
        return Error(error);
    if (FAILED(hr = LeaveRecord()))
        return hr;
    const long n = static_cast<long>(m_state->Count());
    const long step = SearchDirection == adSearchForward ? 1 : -1;
    long from = m_state->position;
    if (!IsMissing(Start)) {
        const VARIANT& s = Deref(Start);
        VARIANT k;
        VariantInit(&k);
        if (s.vt != VT_R8 && SUCCEEDED(VariantChangeType(&k, &s, 0, VT_I4)) && k.lVal >= adBookmarkCurrent &&
            k.lVal <= adBookmarkLast) {
            from = k.lVal == adBookmarkFirst ? 0 : (k.lVal == adBookmarkLast ? n - 1 : m_state->position);
        } else if (FAILED(hr = ViewIndexOfBookmark(Start, from))) {
            return hr;
        }
    } else if (m_state->onDeleted) {
        from = step > 0 ? m_state->position - 1 : m_state->position;
        if (SkipRecords == 0)
            from += step;
    } else if (from < 0 && step > 0) {
        from = 0;  // from BOF, forward: the first record is the first candidate
    } else if (from >= n && step < 0) {
        from = n - 1;
    }
    long i = from + SkipRecords * step;
    for (; i >= 0 && i < n; i += step)
        if (expression.Matches(*m_state->rows, m_state->view[static_cast<size_t>(i)]))
            return MoveTo(i);
    // Not found: EOF searching forward, BOF searching backward.
    return MoveTo(step > 0 ? n : -1);
}

// ---------------------------------------------------------------------------
// Clone

HRESULT CRecordset::raw_Clone(LockTypeEnum LockType, _Recordset** ppvObject)
{
    if (!ppvObject)
        return E_POINTER;
    *ppvObject = nullptr;
    HRESULT hr = CheckScrollable();
    if (FAILED(hr))
        return hr;
    if (LockType != adLockUnspecified && LockType != adLockReadOnly)
        return Error(adErrInvalidArgument);
    ATL::CComObject<CRecordset>* rs = nullptr;
    hr = ATL::CComObject<CRecordset>::CreateInstance(&rs);
    if (FAILED(hr))
        return hr;
    rs->AddRef();
    rs->SetConnection(m_connection);
    rs->m_source = m_source;
    rs->m_options = m_options;
    rs->m_location = m_location;
    rs->m_cursorType = m_cursorType;
    rs->m_lockType = LockType == adLockReadOnly ? adLockReadOnly : m_lockType;
    rs->m_pageSize = m_pageSize;
    rs->m_fabricated = m_fabricated;
    // The same rows (and their changes); its own position, no filter, no sort.
    auto state = std::make_shared<RecordsetState>();
    state->rows = m_state->rows;
    hr = rs->Attach(state);
    if (FAILED(hr)) {
        rs->Release();
        return hr;
    }
    *ppvObject = rs;
    return S_OK;
}

} // namespace tqx::ado
