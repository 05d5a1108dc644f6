/*
 * Turns the payload of an RPC message into a list of procedure calls with their parameters.
 * ParseRpcRequest skips the leading headers and lets ReadCall consume one call at a time from a
 * shared reader, whose position carries over from call to call. Calls are identified by number or
 * by name, and both ways end in the same pair of id and name.
 */
#include "tests/tdsserver/server/rpc_request.h"

#include "tests/tdsserver/server/byte_io.h"
#include "tests/tdsserver/server/parameter_reader.h"

#include <array>

namespace cap::tds {

namespace {

// Sent in place of a name length; a two-byte procedure number follows instead of characters.
constexpr quint16 nameIsProcedureId = 0xFFFF;
constexpr quint8 statusByReference = 0x01;

// Batch separators between calls: 0x80 up to TDS 7.1, 0xFF and 0xFE (no-exec) from 7.2.
bool IsCallSeparator(quint8 byte) {
    return byte == 0x80 || byte == 0xFF || byte == 0xFE;
}

struct NamedProcedure {
    quint16 id;
    const char* name;
};

// Holds more ids than ProcedureId has names for, so that a call to one of the others still gets a
// readable procedureName. Casting such an id, 7 for instance, is valid and simply matches no
// enumerator.
constexpr std::array<NamedProcedure, 15> procedureNames{{
    {1, "sp_cursor"},
    {2, "sp_cursoropen"},
    {3, "sp_cursorprepare"},
    {4, "sp_cursorexecute"},
    {5, "sp_cursorprepexec"},
    {6, "sp_cursorunprepare"},
    {7, "sp_cursorfetch"},
    {8, "sp_cursoroption"},
    {9, "sp_cursorclose"},
    {10, "sp_executesql"},
    {11, "sp_prepare"},
    {12, "sp_execute"},
    {13, "sp_prepexec"},
    {14, "sp_prepexecrpc"},
    {15, "sp_unprepare"},
}};

QString ProcedureName(quint16 id) {
    for (const NamedProcedure& entry : procedureNames) {
        if (entry.id == id) {
            return QLatin1String(entry.name);
        }
    }
    return QStringLiteral("procedure #%1").arg(id);
}

// The known system procedure that a name stands for ("sp_executesql", "sys.sp_prepexec",
// "master..sp_unprepare"), or ProcedureId::None.
ProcedureId ProcedureFromName(const QString& name) {
    // "sys.sp_x", "master.dbo.sp_x" and "master..sp_x" all name the system procedure.
    const QString bare = name.section(QLatin1Char('.'), -1).toLower();
    for (const NamedProcedure& entry : procedureNames) {
        if (bare == QLatin1String(entry.name)) {
            return static_cast<ProcedureId>(entry.id);
        }
    }
    return ProcedureId::None;
}

bool ReadCall(ByteReader& reader, RpcCall& call, QString* error) {
    const quint16 nameLength = reader.u16();
    if (nameLength == nameIsProcedureId) {
        const quint16 id = reader.u16();
        call.procedureId = static_cast<ProcedureId>(id);
        call.procedureName = ProcedureName(id);
    } else {
        call.procedureName = reader.utf16(nameLength);
        call.procedureId = ProcedureFromName(call.procedureName);
    }
    reader.u16(); // option flags: recompile, no metadata; nothing to do for either
    // A parameter starts with the length byte of its name, so peeking is enough to tell it from a
    // separator. The separator itself stays unread for ParseRpcRequest.
    while (!reader.failed() && !reader.atEnd() && !IsCallSeparator(reader.peek())) {
        RpcParameter parameter;
        parameter.name = reader.bVarChar();
        parameter.output = (reader.u8() & statusByReference) != 0;
        const auto value = ReadParameterValue(reader, error);
        if (!value) {
            return false;
        }
        parameter.value = *value;
        call.parameters.append(parameter);
    }
    // The reader remembers a failed read, so one check here covers the name, the flags and the
    // parameters.
    if (reader.failed()) {
        *error = QStringLiteral("malformed RPC request");
        return false;
    }
    return true;
}

} // namespace

// The total counts its own four bytes, hence the minimum of 4. A total that cannot fit means there
// is no header block: a batch starting directly with the UTF-16 text "SE" reads as 4522067, which
// is more than a shorter payload holds, and the result is 0.
qsizetype AllHeadersLength(const QByteArray& payload) {
    ByteReader reader(payload);
    const quint32 total = reader.u32();
    if (reader.failed() || total < 4 || total > static_cast<quint32>(payload.size())) {
        return 0;
    }
    return static_cast<qsizetype>(total);
}

// On a bad call, error is set and the calls read before it stay in the list; the bad one is not
// added.
RpcRequest ParseRpcRequest(const QByteArray& payload) {
    RpcRequest request;
    ByteReader reader(payload, AllHeadersLength(payload));
    while (!reader.atEnd()) {
        RpcCall call;
        if (!ReadCall(reader, call, &request.error)) {
            return request;
        }
        request.calls.append(call);
        if (!reader.atEnd()) {
            // ReadCall succeeds short of the end only when it stopped at a separator, so exactly
            // one byte is skipped.
            reader.u8(); // separator
        }
    }
    return request;
}

} // namespace cap::tds
