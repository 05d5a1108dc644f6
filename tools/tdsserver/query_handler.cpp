/*
 * Answers the SQL batches and RPC calls of a connection with a stream of reply tokens, running the
 * queries on SQLite. Both entry points lead to runStatements, which splits the text and sends each
 * statement to runStatement; there it is ignored, answered directly, or translated and run. The
 * Frame says which done token follows a statement and whether the last one closes the request. A
 * false result means that the error is already written or the reply was cut, so the outermost
 * caller adds only the closing token. Prepared statements live in m_prepared between requests,
 * keyed by handle.
 */
#include "query_handler.h"

#include "byte_io.h"
#include "result_writer.h"
#include "server_log.h"
#include "sql_translate.h"

#include <algorithm>

namespace cap::tds {

namespace {

quint16 doneStatus(const StatementOutcome& outcome, bool more) {
    quint16 status = more ? doneMore : doneFinal;
    // The row count is marked valid only if there was a result set or a command that has one.
    if (outcome.hasResult || outcome.command != commandNone)
        status |= doneCount;
    return status;
}

QString oneLine(const QString& text) {
    return text.simplified().left(300);
}

SqlError cursorRefused() {
    return {16937, QStringLiteral("A server cursor cannot be opened on the given statement or "
                                  "statements. Use a default result set or client cursor.")};
}

SqlError missingParameter(const QString& procedure, const char* parameter) {
    return {201, QStringLiteral("Procedure or function '%1' expects parameter '%2', which was not "
                                "supplied.")
                     .arg(procedure, QLatin1String(parameter))};
}

// Values after the first `skip` parameters, by the name they came with or else by their place
// in the declaration.
ParameterValues valuesOf(const RpcCall& call, qsizetype skip, const QStringList& declared) {
    ParameterValues values;
    for (qsizetype i = skip; i < call.parameters.size(); ++i) {
        const RpcParameter& parameter = call.parameters[i];
        // The place counts from the first value: with skip 2, an unnamed parameter at index 3
        // takes the second declared name. Named parameters use up a place too. An unnamed value
        // beyond the declaration gets an empty name and is dropped.
        const QString name = parameter.name.isEmpty() ? declared.value(i - skip) : parameter.name;
        if (!name.isEmpty())
            values.insert(name, parameter.value);
    }
    return values;
}

} // namespace

QueryHandler::QueryHandler(const ServerSettings& settings, std::unique_ptr<SqliteRunner> runner,
                           quint16 spid)
    : m_settings(settings), m_runner(std::move(runner)) {
    // These replacements are handed to the translation as SQL text, which is why strings carry
    // their own quotes and numbers do not.
    m_globals = {
        {QStringLiteral("@@spid"), QString::number(spid)},
        {QStringLiteral("@@version"),
         QStringLiteral("'Microsoft SQL Server 2022 (capcalc TDS test server on SQLite)'")},
        {QStringLiteral("@@servername"), QLatin1Char('\'') + serverName() + QLatin1Char('\'')},
        {QStringLiteral("@@trancount"), QStringLiteral("0")},
        {QStringLiteral("@@max_precision"), QStringLiteral("38")},
        {QStringLiteral("@@language"), QStringLiteral("'us_english'")},
    };
}

// Writes the error token only. The done token with the error flag is left to sqlBatch, rpc or
// call, so that it is written once.
void QueryHandler::writeFailure(Reply& reply, const SqlError& error, const QString& procedure) {
    serverLog(QStringLiteral("error %1: %2").arg(error.number).arg(error.message));
    writeError(reply.out(), {error.number, 1, error.severity, error.message, procedure, 1});
}

bool QueryHandler::useDatabase(Reply& reply, const QString& statement, Frame frame, bool last) {
    const QString name = usedDatabase(statement);
    // Only the configured database exists here. Its name matches in any case, and the client is
    // told the configured spelling.
    if (name.compare(m_settings.database, Qt::CaseInsensitive) != 0) {
        writeFailure(reply, unknownDatabase(name));
        return false;
    }
    writeEnvChangeDatabase(reply.out(), m_settings.database, m_settings.database);
    writeDone(reply.out(), frame.doneToken, last && frame.closesRequest ? doneFinal : doneMore,
              commandNone, 0);
    return true;
}

bool QueryHandler::runStatement(Reply& reply, const QString& statement,
                                const ParameterValues& values, Frame frame, bool last) {
    // False only for the last statement of a frame that closes the request. In an RPC frame it
    // stays true, because the procedure's own done token is still to come.
    const bool more = !(last && frame.closesRequest);
    switch (classifyStatement(statement)) {
    case StatementKind::Set:
        // Options are accepted without effect, so a client that sets them while connecting is not
        // stopped.
        serverLog(QStringLiteral("ignored: ") + oneLine(statement));
        writeDone(reply.out(), frame.doneToken, more ? doneMore : doneFinal, commandNone, 0);
        return true;
    case StatementKind::Use:
        return useDatabase(reply, statement, frame, last);
    case StatementKind::Call:
        return callInBatch(reply, statement, frame, more);
    case StatementKind::Query:
        break;
    }
    const QString translated = translateStatement(statement, m_globals);
    const StatementOutcome outcome = m_runner->run(translated, values);
    if (outcome.error) {
        serverLog(QStringLiteral("failed: ") + oneLine(translated));
        writeFailure(reply, *outcome.error);
        return false;
    }
    if (outcome.hasResult) {
        reply.writeResult(outcome.result);
        // A cut reply must end where it is, without a done token. False stops the remaining
        // statements, and the callers test cut() before they write a closing token.
        if (reply.cut())
            return false;
    }
    writeDone(reply.out(), frame.doneToken, doneStatus(outcome, more), outcome.command,
              outcome.rowCount);
    return true;
}

// Drivers ask system procedures about the server while connecting (FreeTDS turns Qt's
// SQLGetTypeInfo into "sp_datatype_info_100 11"). They get an empty answer, which the driver
// takes as "nothing known"; other procedures do not exist here.
bool QueryHandler::callInBatch(Reply& reply, const QString& statement, Frame frame, bool more) {
    const QString procedure = calledProcedure(statement);
    // Takes what follows the last dot, so "master.dbo.sp_who" is judged as "sp_who".
    const QString bareName = procedure.section(QLatin1Char('.'), -1);
    if (!bareName.startsWith(QLatin1String("sp_"), Qt::CaseInsensitive)) {
        writeFailure(reply, unknownProcedure(procedure));
        return false;
    }
    serverLog(QStringLiteral("ignored: ") + oneLine(statement));
    writeDone(reply.out(), frame.doneToken, more ? doneMore : doneFinal, commandNone, 0);
    return true;
}

bool QueryHandler::runStatements(Reply& reply, const QString& text, const ParameterValues& values,
                                 Frame frame) {
    const QStringList statements = splitStatements(text);
    for (qsizetype i = 0; i < statements.size(); ++i) {
        // The first failure ends the text. Results of earlier statements stay in the reply and
        // their effects are not rolled back here.
        if (!runStatement(reply, statements[i], values, frame, i + 1 == statements.size()))
            return false;
    }
    // A batch without statements would otherwise get no token at all, and the client would wait
    // for one; in an RPC the procedure's done token serves.
    if (statements.isEmpty() && frame.closesRequest)
        writeDone(reply.out(), frame.doneToken, doneFinal, commandNone, 0);
    return true;
}

Reply QueryHandler::sqlBatch(const QByteArray& payload) {
    Reply reply(m_settings.dropAfterRows);
    // The text starts after the header block, and the rest is read as two-byte units.
    ByteReader reader(payload, allHeadersLength(payload));
    const QString text = reader.utf16(reader.remaining() / 2);
    if (!runStatements(reply, text, {}, {tokenDone, true}) && !reply.cut())
        writeDone(reply.out(), tokenDone, doneError, commandNone, 0);
    return reply;
}

Reply QueryHandler::rpc(const QByteArray& payload) {
    Reply reply(m_settings.dropAfterRows);
    const RpcRequest request = parseRpcRequest(payload);
    // A malformed request is refused as a whole: none of its calls runs, even those parsed before
    // the error.
    if (!request.error.isEmpty()) {
        writeFailure(reply,
                     {8009, QStringLiteral("The RPC request is malformed: ") + request.error});
        writeDone(reply.out(), tokenDoneProc, doneError, commandNone, 0);
        return reply;
    }
    // Each call ends with its own done token, and only the last one may be marked final.
    for (qsizetype i = 0; i < request.calls.size() && !reply.cut(); ++i)
        call(reply, request.calls[i], i + 1 == request.calls.size());
    return reply;
}

void QueryHandler::call(Reply& reply, const RpcCall& rpcCall, bool lastCall) {
    bool succeeded = false;
    switch (rpcCall.procedureId) {
    case ProcedureId::ExecuteSql:
        succeeded = executeSql(reply, rpcCall);
        break;
    case ProcedureId::Prepare:
        succeeded = prepare(reply, rpcCall, false);
        break;
    case ProcedureId::PrepExec:
        succeeded = prepare(reply, rpcCall, true);
        break;
    case ProcedureId::Execute:
        succeeded = execute(reply, rpcCall);
        break;
    case ProcedureId::Unprepare:
        succeeded = unprepare(reply, rpcCall);
        break;
    case ProcedureId::CursorOpen:
        succeeded = openCursor(reply, rpcCall);
        break;
    case ProcedureId::CursorClose:
        writeReturnStatus(reply.out(), 0); // no cursor is ever open; closing one is harmless
        succeeded = true;
        break;
    default:
        // Other server cursor procedures and user procedures are not offered.
        writeFailure(reply, unknownProcedure(rpcCall.procedureName), rpcCall.procedureName);
        break;
    }
    // After a cut nothing more may be written, not even the done token.
    if (reply.cut())
        return;
    // Holds the status bits rather than a flag. Of three calls, the first two end with doneMore
    // and the third with doneFinal; a failed call adds doneError without stopping the calls after
    // it.
    const quint16 more = lastCall ? doneFinal : doneMore;
    if (succeeded)
        writeDone(reply.out(), tokenDoneProc, more, commandExecute, 0);
    else
        writeDone(reply.out(), tokenDoneProc, more | doneError, commandExecute, 0);
}

bool QueryHandler::executeSql(Reply& reply, const RpcCall& rpcCall) {
    if (rpcCall.parameters.isEmpty()) {
        writeFailure(reply, missingParameter(rpcCall.procedureName, "@statement"));
        return false;
    }
    const QString statement = rpcCall.parameters[0].value.toString();
    // Parameter 0 is the statement, 1 the declaration and the rest are values. A call without a
    // declaration yields no names, so its values must then come with their own.
    const QStringList declared =
        declaredParameterNames(rpcCall.parameters.value(1).value.toString());
    if (!runStatements(reply, statement, valuesOf(rpcCall, 2, declared), {tokenDoneInProc, false}))
        return false;
    writeReturnStatus(reply.out(), 0);
    return true;
}

bool QueryHandler::prepare(Reply& reply, const RpcCall& rpcCall, bool execute) {
    // Parameter 0 receives the handle, 1 is the declaration, 2 the statement, and values for an
    // immediate execution start at 3.
    if (rpcCall.parameters.size() < 3) {
        writeFailure(reply, missingParameter(rpcCall.procedureName, "@stmt"));
        return false;
    }
    // A number is used up even if the execution below fails, so a handle is not given out twice.
    const qint32 handle = m_nextHandle++;
    Prepared prepared{rpcCall.parameters[2].value.toString(),
                      declaredParameterNames(rpcCall.parameters[1].value.toString())};
    m_prepared.insert(handle, prepared);
    if (!execute)
        describeFirstResult(reply, prepared.statement);
    if (execute &&
        !runStatements(reply, prepared.statement, valuesOf(rpcCall, 3, prepared.parameterNames),
                       {tokenDoneInProc, false})) {
        m_prepared.remove(handle); // the client never learns this handle
        return false;
    }
    // The status and the handle follow the results, so the client learns the handle only after the
    // statement has succeeded.
    writeReturnStatus(reply.out(), 0);
    writeReturnValueInt(reply.out(), 0, rpcCall.parameters[0].name, handle);
    return true;
}

// As SQL Server does, sp_prepare reports the columns of the statement's result, so that a
// client can describe them before the first execution.
void QueryHandler::describeFirstResult(Reply& reply, const QString& text) {
    // Only the first statement is looked at. If it is no query, or no columns are found, nothing
    // is written and preparing still succeeds.
    const QStringList statements = splitStatements(text);
    if (statements.isEmpty() || classifyStatement(statements[0]) != StatementKind::Query)
        return;
    const QList<Column> columns = m_runner->describe(translateStatement(statements[0], m_globals));
    if (!columns.isEmpty())
        writeColumnMetadata(reply.out(), columns);
}

bool QueryHandler::execute(Reply& reply, const RpcCall& rpcCall) {
    if (rpcCall.parameters.isEmpty()) {
        writeFailure(reply, missingParameter(rpcCall.procedureName, "@handle"));
        return false;
    }
    const auto handle = static_cast<qint32>(rpcCall.parameters[0].value.toLongLong());
    const auto found = m_prepared.constFind(handle);
    if (found == m_prepared.constEnd()) {
        writeFailure(reply, unknownPreparedHandle(handle));
        return false;
    }
    // found points into m_prepared; it stays valid because running statements does not change that
    // table.
    if (!runStatements(reply, found->statement, valuesOf(rpcCall, 1, found->parameterNames),
                       {tokenDoneInProc, false}))
        return false;
    writeReturnStatus(reply.out(), 0);
    return true;
}

bool QueryHandler::unprepare(Reply& reply, const RpcCall& rpcCall) {
    // A missing parameter is looked up as handle 0.
    const auto handle = static_cast<qint32>(rpcCall.parameters.value(0).value.toLongLong());
    // remove() returns how many entries went, so releasing the same handle twice fails the second
    // time.
    if (m_prepared.remove(handle) == 0) {
        writeFailure(reply, unknownPreparedHandle(handle));
        return false;
    }
    writeReturnStatus(reply.out(), 0);
    return true;
}

// Drivers open a server cursor for any statement run with a scrollable cursor type; Qt does
// so for its "SET QUOTED_IDENTIFIER ON" on every connection. Option statements run without a
// cursor (handle 0, as SQL Server answers statements that yield no rows); anything that
// yields rows is refused, as the server offers no cursors.
bool QueryHandler::openCursor(Reply& reply, const RpcCall& rpcCall) {
    const QString text = rpcCall.parameters.value(1).value.toString();
    const QStringList statements = splitStatements(text);
    const bool onlyOptions =
        std::all_of(statements.begin(), statements.end(),
                    [](const QString& s) { return classifyStatement(s) != StatementKind::Query; });
    if (!onlyOptions) {
        writeFailure(reply, cursorRefused());
        return false;
    }
    if (!runStatements(reply, text, {}, {tokenDoneInProc, false}))
        return false;
    writeReturnStatus(reply.out(), 0);
    for (qsizetype i = 0; i < rpcCall.parameters.size(); ++i) {
        const RpcParameter& parameter = rpcCall.parameters[i];
        if (!parameter.output)
            continue;
        // The cursor handle and the row count are 0; the options go back as asked.
        const bool echoed = i == 2 || i == 3;
        // The ordinal is the parameter's position in the call: positions 2 and 3 return the value
        // sent, and any other output parameter returns 0.
        writeReturnValueInt(reply.out(), static_cast<quint16>(i), parameter.name,
                            echoed ? static_cast<qint32>(parameter.value.toLongLong()) : 0);
    }
    return true;
}

} // namespace cap::tds
