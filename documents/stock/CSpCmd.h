// The prepared stored-procedure commands of the stock code: a derived class's
// Init builds the command on a connection with the procedure's parameters in
// its order; a run sets the inputs, executes the procedure without records
// and reads the outputs back. ADO and server failures are raised as COM
// errors.
#pragma once

#include "documents/DokumentApi.h"
#include <initializer_list>

#include "platform/ado/Ado.h"

class DOKUMENT_API CSpCmd {
public:
    virtual ~CSpCmd() = default;

    // The value of the parameter at `index` after the last run.
    _variant_t GetOutput(LONG index) const;

protected:
    // A new stored-procedure command on the connection (its time-out too).
    void Prepare(const _ConnectionPtr& spConn, const wchar_t* pszProcedure);
    void AddParameter(const wchar_t* pszName, DataTypeEnum eType, ParameterDirectionEnum eDirection, LONG nSize);
    // Sets the first inputs in order and runs the procedure.
    void Run(std::initializer_list<const _variant_t*> inputs);

private:
    _CommandPtr m_spCmd;
};

// A procedure with four inputs: Exec answers its first output.
class DOKUMENT_API CSpCmd4In : public CSpCmd {
public:
    _variant_t Exec(const _variant_t& v1, const _variant_t& v2, const _variant_t& v3, const _variant_t& v4);
};
