// Stored-procedure commands of the stock code (see CSpCmd.h).
#include "documents/stock/CSpCmd.h"

#include "controls/base/exeSql.h"

void CSpCmd::Prepare(const _ConnectionPtr& spConn, const wchar_t* pszProcedure)
{
    if (!spConn)
        _com_issue_error(E_POINTER);
    _CommandPtr spCmd;
    HRESULT hr = spCmd.CreateInstance(__uuidof(Command));
    if (FAILED(hr))
        _com_issue_error(hr);
    utCmdPutRefActiveConnection(spCmd, spConn);
    spCmd->PutCommandText(pszProcedure);
    spCmd->PutCommandType(adCmdStoredProc);
    m_spCmd = spCmd;
}

void CSpCmd::AddParameter(const wchar_t* pszName, DataTypeEnum eType, ParameterDirectionEnum eDirection, LONG nSize)
{
    if (!m_spCmd)
        _com_issue_error(E_UNEXPECTED);
    m_spCmd->GetParameters()->Append(m_spCmd->CreateParameter(pszName, eType, eDirection, nSize));
}

void CSpCmd::Run(std::initializer_list<const _variant_t*> inputs)
{
    if (!m_spCmd)
        _com_issue_error(E_UNEXPECTED);
    ParametersPtr spParams = m_spCmd->GetParameters();
    LONG i = 0;
    for (const _variant_t* input : inputs)
        spParams->GetItem(_variant_t(i++))->PutValue(*input);
    m_spCmd->Execute(nullptr, nullptr, adCmdStoredProc | adExecuteNoRecords);
}

_variant_t CSpCmd::GetOutput(LONG index) const
{
    if (!m_spCmd)
        _com_issue_error(E_UNEXPECTED);
    return m_spCmd->GetParameters()->GetItem(_variant_t(index))->GetValue();
}

_variant_t CSpCmd4In::Exec(const _variant_t& v1, const _variant_t& v2, const _variant_t& v3, const _variant_t& v4)
{
    Run({&v1, &v2, &v3, &v4});
    return GetOutput(4);
}
