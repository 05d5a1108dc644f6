#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

namespace cap::tds {

// The system procedures that a client may call by number instead of by name.
enum class ProcedureId : quint16 {
    None = 0,
    CursorOpen = 2,
    CursorPrepExec = 5,
    CursorClose = 9,
    ExecuteSql = 10,
    Prepare = 11,
    Execute = 12,
    PrepExec = 13,
    PrepExecRpc = 14,
    Unprepare = 15,
};

struct RpcParameter {
    QString name;
    bool output = false;
    QVariant value;
};

// One procedure call of an RPC request; a request may hold several.
struct RpcCall {
    QString procedureName; // by name, or the name that belongs to procedureId
    ProcedureId procedureId = ProcedureId::None;
    QList<RpcParameter> parameters;
};

struct RpcRequest {
    QList<RpcCall> calls;
    QString error; // set when the request could not be read
};

RpcRequest ParseRpcRequest(const QByteArray& payload);

// Skips the ALL_HEADERS block that starts SQL batch and RPC payloads from TDS 7.2 on.
qsizetype AllHeadersLength(const QByteArray& payload);

} // namespace cap::tds
