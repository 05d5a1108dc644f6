/*
 * Turns a part's model into a name a file can carry, and picks the folder the save dialog opens
 * in. The model is cut to length, cleaned and then trimmed, and what is left decides whether the
 * translated fallback takes its place.
 */
#include "window/main/report_file_name.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace cap {
namespace {

// Long enough for any model; a catalogue text of a whole sentence stays a usable name.
constexpr qsizetype kMostModelCharacters = 80;

bool Unsafe(QChar c) {
    return c.category() == QChar::Other_Control || QStringView(u"/\\:*?\"<>|").contains(c);
}

QString SafeModel(const QString& model) {
    QString safe = model.left(kMostModelCharacters);
    for (QChar& c : safe) {
        if (Unsafe(c)) {
            c = u'_';
        }
    }
    // Trimming comes after the replacement, so a tab at either end is already "_" and stays, while
    // " A/B. " becomes "A_B". A model of only dots and spaces ends up empty.
    qsizetype begin = 0;
    qsizetype end = safe.size();
    auto trimmed = [](QChar c) { return c == u'.' || c.isSpace(); };
    while (begin < end && trimmed(safe[begin])) {
        ++begin;
    }
    while (end > begin && trimmed(safe[end - 1])) {
        --end;
    }
    return safe.mid(begin, end - begin);
}

bool IsFolder(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isDir();
}

} // namespace

QString ReportFileName(const QString& model, const QDate& date) {
    QString stem = SafeModel(model);
    if (stem.isEmpty()) {
        stem = QCoreApplication::translate("Form1", "选型报告");
    }
    // An ISO date holds digits and hyphens, so it needs no cleaning.
    return stem + u'_' + date.toString(Qt::ISODate) + QStringLiteral(".pdf");
}

QString ReportStartFolder(const QString& lastFolder) {
    if (IsFolder(lastFolder)) {
        return lastFolder;
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return IsFolder(documents) ? documents : QDir::homePath();
}

} // namespace cap
