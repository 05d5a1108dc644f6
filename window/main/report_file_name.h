#pragma once
// Where the save dialog of the report starts and the name it offers.

#include <QDate>
#include <QString>

namespace cap {

// The chosen part's model and the date, as one file name that every system takes: the
// characters that a path or Windows gives a meaning (/ \ : * ? " < > |) and control
// characters become "_", and leading or trailing dots and spaces go. Without a usable
// model the name says 选型报告 in the language in use.
QString ReportFileName(const QString& model, const QDate& date);

// The folder of the last report when it is still there, else the documents folder, else
// the home folder.
QString ReportStartFolder(const QString& lastFolder);

} // namespace cap
