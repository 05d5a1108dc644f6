#pragma once
// The marker library (marker_library.cpp) and hostile values that would have the driver
// manager load it.

#include <QFile>
#include <QList>
#include <QString>
#include <QTemporaryDir>

namespace cap::test {

// Values that end a braced connection-string value early; "LIB" stands for the library.
// "Ž" (U+017D) and "乽" (U+4E7D) are read as "}" by unixODBC, which keeps only the low
// byte of every UTF-16 unit.
inline QList<QString> HostileValues() {
    const QString library = QStringLiteral(CAPCALC_TEST_MARKER_LIBRARY);
    return {
        QStringLiteral("x}DRIVER={") + library,
        QStringLiteral("a}b"),
        QStringLiteral("}"),
        QStringLiteral("xŽDRIVER={") + library,
        QStringLiteral("x乽DRIVER={") + library,
    };
}

// The marker file of one test, named in the environment so that a child inherits it.
class MarkerFile {
public:
    MarkerFile() : m_path(m_folder.filePath(QStringLiteral("loaded"))) {
        qputenv("CAPCALC_TEST_MARKER_FILE", QFile::encodeName(m_path));
    }
    ~MarkerFile() { qunsetenv("CAPCALC_TEST_MARKER_FILE"); }
    MarkerFile(const MarkerFile&) = delete;
    MarkerFile& operator=(const MarkerFile&) = delete;

    bool libraryWasLoaded() const { return QFile::exists(m_path); }

private:
    QTemporaryDir m_folder;
    QString m_path;
};

} // namespace cap::test
