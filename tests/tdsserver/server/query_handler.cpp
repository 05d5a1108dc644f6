/*
 * Executes SQL batches and RPC requests on the SQLite runner and writes the answers as TDS tokens.
 * sqlBatch and rpc are the entry points; both end in runStatements, which splits the text and
 * passes each statement to runStatement, where it is ignored, answered directly or translated and
 * run. A false result means that an ERROR was written without its DONE, or that the reply was cut
 * on purpose; the entry level tells these apart with reply.cut() and adds the closing token.
 * Prepared statements live in m_prepared, keyed by handle, between requests.
 */
#include "tests/tdsserver/server/query_handler.h"

#include "tests/tdsserver/server/byte_io.h"
#include "tests/tdsserver/server/result_writer.h"
#include "tests/tdsserver/server/server_log.h"
#include "tests/tdsserver/server/sql_translate.h"

#include <algorithm>

namespace cap::tds {

namespace {

quint16 DoneStatusOf(const StatementOutcome& outcome, bool more) {
    quint16 status = more ? doneMore : doneFinal;
    // The count flag tells the client that the row count is meaningful. Without a result or a
    // known command it stays off, so a 0 is not taken for "0 rows affected".
    if (outcome.hasResult || outcome.command != commandNone) {
        status |= doneCount;
    }
    return status;
}

// Line breaks and runs of spaces collapse to one space, so a long statement takes one log line of
// at most 300 characters.
QString OneLine(const QString& text) {
    return text.simplified().left(300);
}

SqlError CursorRefused() {
    return {16937, QStringLiteral("A server cursor cannot be opened on the given statement or "
                                  "statements. Use a default result set or client cursor.")};
}

SqlError MissingParameter(const QString& procedure, const char* parameter) {
    return {201, QStringLiteral("Procedure or function '%1' expects parameter '%2', which was not "
                                "supplied.")
                     .arg(procedure, QLatin1String(parameter))};
}

// Values after the first `skip` parameters, by the name they came with or else by their place
// in the declaration.
ParameterValues ValuesOf(const RpcCall& call, qsizetype skip, const QStringList& declared) {
    ParameterValues values;
    for (qsizetype i = skip; i < call.parameters.size(); ++i) {
        const RpcParameter& parameter = call.parameters[i];
        // The place counts from the first value: with skip 2, parameter 2 takes the first declared
        // name. Beyond the declared names value() gives an empty string, and the parameter is
        // dropped below.
        const QString name = parameter.name.isEmpty() ? declared.value(i - skip) : parameter.name;
        if (!name.isEmpty()) {
            values.insert(name, parameter.value);
        }
    }
    return values;
}

} // namespace

QueryHandler::QueryHandler(const ServerSettings& settings, std::unique_ptr<SqliteRunner> runner,
                           quint16 spid)
    : m_settings(settings), m_runner(std::move(runner)) {
    // The values are SQL text, not plain data, so the strings carry their own quotes and the
    // numbers have none.
    m_globals = {
        {QStringLiteral("@@spid"), QString::number(spid)},
        {QStringLiteral("@@version"),
         QStringLiteral("'Microsoft SQL Server 2022 (capcalc TDS test server on SQLite)'")},
        {QStringLiteral("@@servername"), QLatin1Char('\'') + ServerName() + QLatin1Char('\'')},
        {QStringLiteral("@@trancount"), QStringLiteral("0")},
        {QStringLiteral("@@max_precision"), QStringLiteral("38")},
        {QStringLiteral("@@language"), QStringLiteral("'us_english'")},
    };
}

// Writes the ERROR token alone. The closing DONE is left to the entry level, which knows the right
// kind and flags.
void QueryHandler::writeFailure(Reply& reply, const SqlError& error, const QString& procedure) {
    ServerLog(QStringLiteral("error %1: %2").arg(error.number).arg(error.message));
    WriteError(reply.out(), {error.number, 1, error.severity, error.message, procedure, 1});
}

bool QueryHandler::useDatabase(Reply& reply, const QString& statement, Frame frame, bool last) {
    const QString name = UsedDatabase(statement);
    // One database exists here, so USE can only confirm it; any other name is an error that ends
    // the batch.
    if (name.compare(m_settings.database, Qt::CaseInsensitive) != 0) {
        writeFailure(reply, UnknownDatabase(name));
        return false;
    }
    WriteEnvChangeDatabase(reply.out(), m_settings.database, m_settings.database);
    WriteDone(reply.out(), frame.doneToken, last && frame.closesRequest ? doneFinal : doneMore,
              commandNone, 0);
    return true;
}

// Handles one statement and writes its DONE on success. After a failure no DONE is written here,
// as the caller closes the request with one that flags the error.
bool QueryHandler::runStatement(Reply& reply, const QString& statement,
                                const ParameterValues& values, Frame frame, bool last) {
    // Within an RPC closesRequest is false, so even the last statement announces more: the return
    // status and DONEPROC still follow.
    const bool more = !(last && frame.closesRequest);
    switch (ClassifyStatement(statement)) {
    case StatementKind::Set:
        // SET options are accepted without effect, since drivers send them on connecting and
        // expect success.
        ServerLog(QStringLiteral("ignored: ") + OneLine(statement));
        WriteDone(reply.out(), frame.doneToken, more ? doneMore : doneFinal, commandNone, 0);
        return true;
    case StatementKind::Use:
        return useDatabase(reply, statement, frame, last);
    case StatementKind::Call:
        return callInBatch(reply, statement, frame, more);
    case StatementKind::Query:
        break;
    }
    const QString translated = TranslateStatement(statement, m_globals);
    const StatementOutcome outcome = m_runner->run(translated, values);
    // Tested before the result, so a failed statement sends its error and no columns or rows.
    if (outcome.error) {
        ServerLog(QStringLiteral("failed: ") + OneLine(translated));
        writeFailure(reply, *outcome.error);
        return false;
    }
    if (outcome.hasResult) {
        reply.writeResult(outcome.result);
        // A cut reply must end in the middle of the rows, so no DONE may follow.
        if (reply.cut()) {
            return false;
        }
    }
    WriteDone(reply.out(), frame.doneToken, DoneStatusOf(outcome, more), outcome.command,
              outcome.rowCount);
    return true;
}

// Drivers ask system procedures about the server while connecting (FreeTDS turns Qt's
// SQLGetTypeInfo into "sp_datatype_info_100 11"). They get an empty answer, which the driver
// takes as "nothing known"; other procedures do not exist here.
bool QueryHandler::callInBatch(Reply& reply, const QString& statement, Frame frame, bool more) {
    const QString procedure = CalledProcedure(statement);
    // The part after the last dot, so "master.dbo.sp_help" is judged as "sp_help".
    const QString bareName = procedure.section(QLatin1Char('.'), -1);
    if (!bareName.startsWith(QLatin1String("sp_"), Qt::CaseInsensitive)) {
        writeFailure(reply, UnknownProcedure(procedure));
        return false;
    }
    ServerLog(QStringLiteral("ignored: ") + OneLine(statement));
    WriteDone(reply.out(), frame.doneToken, more ? doneMore : doneFinal, commandNone, 0);
    return true;
}

bool QueryHandler::runStatements(Reply& reply, const QString& text, const ParameterValues& values,
                                 Frame frame) {
    const QStringList statements = SplitStatements(text);
    for (qsizetype i = 0; i < statements.size(); ++i) {
        // The first failure ends the text: later statements do not run, while the answers of
        // earlier ones stay in the reply.
        if (!runStatement(reply, statements[i], values, frame, i + 1 == statements.size())) {
            return false;
        }
    }
    // Text without statements would otherwise leave the client without any DONE. In an RPC the
    // DONEPROC does that job.
    if (statements.isEmpty() && frame.closesRequest) {
        WriteDone(reply.out(), frame.doneToken, doneFinal, commandNone, 0);
    }
    return true;
}

Reply QueryHandler::sqlBatch(const QByteArray& payload) {
    Reply reply(m_settings.dropAfterRows);
    ByteReader reader(payload, AllHeadersLength(payload));
    // What remains after the headers is the batch text, two bytes per UTF-16 unit.
    const QString text = reader.utf16(reader.remaining() / 2);
    // The ERROR is already in the reply and needs a DONE to close it, unless the reply was cut.
    if (!runStatements(reply, text, {}, {tokenDone, true}) && !reply.cut()) {
        WriteDone(reply.out(), tokenDone, doneError, commandNone, 0);
    }
    return reply;
}

Reply QueryHandler::rpc(const QByteArray& payload) {
    Reply reply(m_settings.dropAfterRows);
    const RpcRequest request = ParseRpcRequest(payload);
    if (!request.error.isEmpty()) {
        writeFailure(reply,
                     {8009, QStringLiteral("The RPC request is malformed: ") + request.error});
        WriteDone(reply.out(), tokenDoneProc, doneError, commandNone, 0);
        return reply;
    }
    // A failed call does not stop the ones after it; a cut reply does.
    for (qsizetype i = 0; i < request.calls.size() && !reply.cut(); ++i) {
        call(reply, request.calls[i], i + 1 == request.calls.size());
    }
    return reply;
}

// Runs one procedure and closes it with a DONEPROC. The methods it calls write their own errors,
// results and return status, and report success so that the flags can be set here.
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
        WriteReturnStatus(reply.out(), 0); // no cursor is ever open; closing one is harmless
        succeeded = true;
        break;
    default:
        // Other server cursor procedures and user procedures are not offered.
        writeFailure(reply, UnknownProcedure(rpcCall.procedureName), rpcCall.procedureName);
        break;
    }
    // After a cut, nothing more may be written, not even the DONEPROC.
    if (reply.cut()) {
        return;
    }
    // The last call ends the whole reply; earlier ones must announce more, also when they failed.
    const quint16 more = lastCall ? doneFinal : doneMore;
    if (succeeded) {
        WriteDone(reply.out(), tokenDoneProc, more, commandExecute, 0);
    } else {
        WriteDone(reply.out(), tokenDoneProc, more | doneError, commandExecute, 0);
    }
}

bool QueryHandler::executeSql(Reply& reply, const RpcCall& rpcCall) {
    if (rpcCall.parameters.isEmpty()) {
        writeFailure(reply, MissingParameter(rpcCall.procedureName, "@statement"));
        return false;
    }
    // The order is statement, declarations, values. The declarations may be absent: value(1) then
    // gives an empty parameter and no names.
    const QString statement = rpcCall.parameters[0].value.toString();
    const QStringList declared =
        DeclaredParameterNames(rpcCall.parameters.value(1).value.toString());
    if (!runStatements(reply, statement, ValuesOf(rpcCall, 2, declared),
                       {tokenDoneInProc, false})) {
        return false;
    }
    WriteReturnStatus(reply.out(), 0);
    return true;
}

bool QueryHandler::prepare(Reply& reply, const RpcCall& rpcCall, bool execute) {
    // The order is handle, declarations, statement, then the values that the executing form uses.
    if (rpcCall.parameters.size() < 3) {
        writeFailure(reply, MissingParameter(rpcCall.procedureName, "@stmt"));
        return false;
    }
    const qint32 handle = m_nextHandle++;
    Prepared prepared{rpcCall.parameters[2].value.toString(),
                      DeclaredParameterNames(rpcCall.parameters[1].value.toString())};
    // Stored under a fresh handle before anything runs; a failed execution below takes it out
    // again.
    m_prepared.insert(handle, prepared);
    // Preparing alone sends the column description; with execution the results bring their own.
    if (!execute) {
        describeFirstResult(reply, prepared.statement);
    }
    if (execute &&
        !runStatements(reply, prepared.statement, ValuesOf(rpcCall, 3, prepared.parameterNames),
                       {tokenDoneInProc, false})) {
        m_prepared.remove(handle); // the client never learns this handle
        return false;
    }
    WriteReturnStatus(reply.out(), 0);
    // The handle goes back as the value of parameter 0, after any results and the return status.
    WriteReturnValueInt(reply.out(), 0, rpcCall.parameters[0].name, handle);
    return true;
}

// As SQL Server does, sp_prepare reports the columns of the statement's result, so that a
// client can describe them before the first execution.
void QueryHandler::describeFirstResult(Reply& reply, const QString& text) {
    const QStringList statements = SplitStatements(text);
    // Looks at the first statement alone. If it is no query, nothing is written and the prepare
    // still succeeds.
    if (statements.isEmpty() || ClassifyStatement(statements[0]) != StatementKind::Query) {
        return;
    }
    const QList<Column> columns = m_runner->describe(TranslateStatement(statements[0], m_globals));
    if (!columns.isEmpty()) {
        WriteColumnMetadata(reply.out(), columns);
    }
}

bool QueryHandler::execute(Reply& reply, const RpcCall& rpcCall) {
    if (rpcCall.parameters.isEmpty()) {
        writeFailure(reply, MissingParameter(rpcCall.procedureName, "@handle"));
        return false;
    }
    const auto handle = static_cast<qint32>(rpcCall.parameters[0].value.toLongLong());
    // The iterator is used while the statements run. That holds because runStatements does not
    // change m_prepared; a change there would call for a copy.
    const auto found = m_prepared.constFind(handle);
    if (found == m_prepared.constEnd()) {
        writeFailure(reply, UnknownPreparedHandle(handle));
        return false;
    }
    if (!runStatements(reply, found->statement, ValuesOf(rpcCall, 1, found->parameterNames),
                       {tokenDoneInProc, false})) {
        return false;
    }
    WriteReturnStatus(reply.out(), 0);
    return true;
}

bool QueryHandler::unprepare(Reply& reply, const RpcCall& rpcCall) {
    const auto handle = static_cast<qint32>(rpcCall.parameters.value(0).value.toLongLong());
    // Removing nothing means the handle was unknown, so releasing the same handle twice is an
    // error the second time.
    if (m_prepared.remove(handle) == 0) {
        writeFailure(reply, UnknownPreparedHandle(handle));
        return false;
    }
    WriteReturnStatus(reply.out(), 0);
    return true;
}

// Drivers open a server cursor for any statement run with a scrollable cursor type; Qt does
// so for its "SET QUOTED_IDENTIFIER ON" on every connection. Option statements run without a
// cursor (handle 0, as SQL Server answers statements that yield no rows); anything that
// yields rows is refused, as the server offers no cursors.
bool QueryHandler::openCursor(Reply& reply, const RpcCall& rpcCall) {
    const QString text = rpcCall.parameters.value(1).value.toString();
    const QStringList statements = SplitStatements(text);
    // Also true for an empty text, and for USE and procedure calls, as the test excludes queries
    // alone.
    const bool onlyOptions =
        std::all_of(statements.begin(), statements.end(),
                    [](const QString& s) { return ClassifyStatement(s) != StatementKind::Query; });
    // The whole text is checked before anything runs, so a refused one leaves no partial effects.
    if (!onlyOptions) {
        writeFailure(reply, CursorRefused());
        return false;
    }
    if (!runStatements(reply, text, {}, {tokenDoneInProc, false})) {
        return false;
    }
    WriteReturnStatus(reply.out(), 0);
    for (qsizetype i = 0; i < rpcCall.parameters.size(); ++i) {
        const RpcParameter& parameter = rpcCall.parameters[i];
        // Only output parameters are returned, each with its original position as ordinal, so
        // inputs leave gaps in the numbering.
        if (!parameter.output) {
            continue;
        }
        // The cursor handle and the row count are 0; the options go back as asked.
        const bool echoed = i == 2 || i == 3;
        WriteReturnValueInt(reply.out(), static_cast<quint16>(i), parameter.name,
                            echoed ? static_cast<qint32>(parameter.value.toLongLong()) : 0);
    }
    return true;
}

} // namespace cap::tds
