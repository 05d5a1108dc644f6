#pragma once

#include "tests/tdsserver/server/byte_io.h"

#include <QString>

namespace cap::tds {

enum Token : quint8 {
    tokenReturnStatus = 0x79,
    tokenColMetadata = 0x81,
    tokenError = 0xAA,
    tokenInfo = 0xAB,
    tokenReturnValue = 0xAC,
    tokenLoginAck = 0xAD,
    tokenRow = 0xD1,
    tokenEnvChange = 0xE3,
    tokenDone = 0xFD,
    tokenDoneProc = 0xFE,
    tokenDoneInProc = 0xFF,
};

enum DoneStatus : quint16 {
    doneFinal = 0x0000,
    doneMore = 0x0001,
    doneError = 0x0002,
    doneCount = 0x0010,
    doneAttention = 0x0020,
};

// The command codes a DONE token reports for the statement that it closes.
enum DoneCommand : quint16 {
    commandNone = 0x0000,
    commandSelect = 0x00C1,
    commandInsert = 0x00C3,
    commandDelete = 0x00C4,
    commandUpdate = 0x00C5,
    commandExecute = 0x00E0,
};

// The collation that the server announces and gives its text columns
// (SQL_Latin1_General_CP1_CI_AS). NVARCHAR data is UTF-16 whatever the collation says.
QByteArray ServerCollation();

struct ServerMessage {
    qint32 number = 0;
    quint8 state = 1;
    quint8 severity = 16;
    QString text;
    QString procedure;
    qint32 line = 1;
};

void WriteEnvChangeDatabase(ByteWriter& out, const QString& newName, const QString& oldName);
void WriteEnvChangeLanguage(ByteWriter& out, const QString& language);
void WriteEnvChangePacketSize(ByteWriter& out, int newSize, int oldSize);
void WriteEnvChangeCollation(ByteWriter& out);
void WriteLoginAck(ByteWriter& out, quint32 tdsVersion);
void WriteError(ByteWriter& out, const ServerMessage& message);
void WriteDone(ByteWriter& out, Token token, quint16 status, quint16 command, quint64 rowCount);
void WriteReturnStatus(ByteWriter& out, qint32 status);
// An output parameter of type INT, as sp_prepare and sp_prepexec give back the handle.
void WriteReturnValueInt(ByteWriter& out, quint16 ordinal, const QString& name, qint32 value);

// Name by which the server calls itself in messages.
QString ServerName();

} // namespace cap::tds
