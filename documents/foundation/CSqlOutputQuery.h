// A one-value query of the module foundation: a text command on a connection
// with one output parameter "Output" of a given ADO type and size. GetValue
// runs a text that selects one value into the parameter ("SELECT ? = ...")
// without records and answers that value, NULL when the statement selects no
// row. Failures are raised as COM errors.
#pragma once

#include "documents/DokumentApi.h"
#include "platform/ado/Ado.h"
#include "platform/base/CString.h"

class DOKUMENT_API CSqlOutputQuery {
public:
    void Init(const _ConnectionPtr& spConn, DataTypeEnum eType, LONG nSize);
    _variant_t GetValue(const wchar_t* pszSql);

private:
    _ConnectionPtr m_spConn;
    DataTypeEnum m_eType = adEmpty;
    LONG m_nSize = 0;
};
