// CStringBuilder: string pieces collected and joined in one allocation.
#pragma once

#include <vector>

#include "controls/VarnexApi.h"
#include "platform/base/CString.h"

class VARNEX_API CStringBuilder {
public:
    void Add(const CStringA& piece);
    bool IsEmpty() const { return m_pieces.empty(); }
    CStringA Result() const;

private:
    std::vector<CStringA> m_pieces;
    int m_nLength = 0;
};
