#include "settings/settings_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace cap {

namespace {

// As many links in a row as Linux follows before it calls the chain a loop.
constexpr int kMostLinks = 40;

// What is wrong with the file, followed by how to put it right.
QString WithHowToFix(const QString& problem) {
    return QCoreApplication::translate("Settings", "%1请把它换成本用户可读的文本文件。")
        .arg(problem);
}

// A link that leads nowhere: to a missing file, or round to itself.
QString LinkProblem(const QString& path) {
    QSet<QString> seen;
    QString at = QFileInfo(path).absoluteFilePath();
    while (QFileInfo(at).isSymLink()) {
        if (seen.contains(at) || seen.size() == kMostLinks) {
            return WithHowToFix(QCoreApplication::translate(
                "Settings", "它是一个循环的符号链接，沿着链接总是回到已经过的链接，"
                            "找不到文件。"));
        }
        seen.insert(at);
        at = QFileInfo(at).symLinkTarget();
    }
    return WithHowToFix(
        QCoreApplication::translate("Settings", "它是一个符号链接，但它指向的 %1 不存在。")
            .arg(at));
}

// A NUL byte is in no text file. Qt's INI reader takes lines of binary bytes that happen
// to hold "=" as keys, and every setting would then seem to be missing instead.
constexpr qint64 kBytesLookedAt = 64 * 1024;

bool HoldsNulByte(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(kBytesLookedAt).contains('\0');
}

} // namespace

std::optional<QString> SettingsFileProblem(const QString& path) {
    const QFileInfo file(path); // exists(), isDir() and isFile() follow links
    if (!file.exists()) {
        return file.isSymLink() ? std::optional(LinkProblem(path)) : std::nullopt;
    }
    if (file.isDir()) {
        return WithHowToFix(
            QCoreApplication::translate("Settings", "它是一个文件夹，不是设置文件。"));
    }
    if (!file.isFile()) {
        return WithHowToFix(QCoreApplication::translate("Settings",
                                                        "它不是普通文件，而是命名管道、设备或"
                                                        "套接字一类，不能从中读取设置。"));
    }
    if (HoldsNulByte(path)) {
        return WithHowToFix(QCoreApplication::translate(
            "Settings", "它不是文本文件，而含有二进制数据（NUL 字节），不能从中读取设置。"));
    }
    return std::nullopt;
}

bool StartsWithByteOrderMark(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(3) == QByteArrayLiteral("\xEF\xBB\xBF");
}

} // namespace cap
