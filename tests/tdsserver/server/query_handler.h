#pragma once

#include "tests/tdsserver/server/reply.h"
#include "tests/tdsserver/server/rpc_request.h"
#include "tests/tdsserver/server/server_settings.h"
#include "tests/tdsserver/server/sqlite_runner.h"
#include "tests/tdsserver/server/tokens.h"

#include <QHash>
#include <QStringList>

#include <memory>

namespace cap::tds {

// Answers the requests of one logged-in client: SQL batches and the RPC calls by which
// drivers run statements with parameters (sp_executesql, sp_prepare, sp_execute,
// sp_prepexec, sp_unprepare). Prepared handles live as long as the handler.
class QueryHandler {
public:
    QueryHandler(const ServerSettings& settings, std::unique_ptr<SqliteRunner> runner,
                 quint16 spid);

    Reply sqlBatch(const QByteArray& payload);
    Reply rpc(const QByteArray& payload);

private:
    struct Prepared {
        QString statement;
        QStringList parameterNames;
    };

    // How the statements of one request end: DONE in a batch, DONEINPROC inside a procedure.
    struct Frame {
        Token doneToken;
        bool closesRequest; // the last statement's DONE ends the whole request
    };

    bool runStatements(Reply& reply, const QString& text, const ParameterValues& values,
                       Frame frame);
    bool runStatement(Reply& reply, const QString& statement, const ParameterValues& values,
                      Frame frame, bool last);
    bool useDatabase(Reply& reply, const QString& statement, Frame frame, bool last);
    bool callInBatch(Reply& reply, const QString& statement, Frame frame, bool more);
    void call(Reply& reply, const RpcCall& rpcCall, bool lastCall);
    bool executeSql(Reply& reply, const RpcCall& rpcCall);
    bool prepare(Reply& reply, const RpcCall& rpcCall, bool execute);
    bool execute(Reply& reply, const RpcCall& rpcCall);
    void describeFirstResult(Reply& reply, const QString& text);
    bool unprepare(Reply& reply, const RpcCall& rpcCall);
    bool openCursor(Reply& reply, const RpcCall& rpcCall);
    void writeFailure(Reply& reply, const SqlError& error, const QString& procedure = {});

    const ServerSettings& m_settings;
    std::unique_ptr<SqliteRunner> m_runner;
    QHash<QString, QString> m_globals;
    QHash<qint32, Prepared> m_prepared;
    qint32 m_nextHandle = 1;
};

} // namespace cap::tds
