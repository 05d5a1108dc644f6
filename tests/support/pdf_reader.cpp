#include "pdf_reader.h"

#include <QProcess>
#include <QRegularExpression>

#include <array>
#include <utility>

namespace cap::test {

namespace {

QString ToolOutput(const QString& tool, const QStringList& args) {
    QProcess process;
    process.start(tool, args);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(tool),
                 qPrintable(process.errorString() + QLatin1Char(' ') +
                            QString::fromUtf8(process.readAllStandardError())));
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The simplified radicals that have no compatibility decomposition, with their ideographs.
constexpr std::array<std::pair<char16_t, char16_t>, 12> kSimplifiedRadicals = {{
    {u'\u2EC4', u'\u897F'},
    {u'\u2EC5', u'\u89C1'},
    {u'\u2EC6', u'\u89D2'},
    {u'\u2EC8', u'\u8BA0'},
    {u'\u2ECB', u'\u8F66'},
    {u'\u2ED3', u'\u957F'},
    {u'\u2ED4', u'\u95E8'},
    {u'\u2EDA', u'\u9875'},
    {u'\u2EDB', u'\u98CE'},
    {u'\u2EDC', u'\u98DE'},
    {u'\u2EE2', u'\u9A6C'},
    {u'\u2EE9', u'\u9EC4'},
}};

QString FoldedRadicals(QString text) {
    for (QChar& c : text) {
        if (c.unicode() >= 0x2F00 && c.unicode() <= 0x2FDF) {
            c = QString(c).normalized(QString::NormalizationForm_KC).at(0);
        }
        for (const auto& [radical, ideograph] : kSimplifiedRadicals) {
            if (c.unicode() == radical) {
                c = QChar(ideograph);
            }
        }
    }
    return text;
}

} // namespace

QString PdfText(const QString& path) {
    QString text = ToolOutput(QStringLiteral("pdftotext"),
                              {QStringLiteral("-layout"), path, QStringLiteral("-")});
    text = FoldedRadicals(text);
    static const QRegularExpression blanks(QStringLiteral("[ \\t]+"));
    return text.replace(blanks, QStringLiteral(" "));
}

QList<PdfFont> PdfFonts(const QString& path) {
    // name type... emb sub uni object ID; the name has no blanks, the type may have some.
    static const QRegularExpression row(
        QStringLiteral("^(\\S+)\\s.*\\s(yes|no)\\s+(yes|no)\\s+(yes|no)\\s+\\d+\\s+\\d+\\s*$"));
    QList<PdfFont> fonts;
    const QStringList lines =
        ToolOutput(QStringLiteral("pdffonts"), {path}).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        const QRegularExpressionMatch m = row.match(line);
        if (m.hasMatch()) {
            fonts.append({m.captured(1), m.captured(2) == QLatin1String("yes"),
                          m.captured(4) == QLatin1String("yes")});
        }
    }
    return fonts;
}

int PdfPageCount(const QString& path) {
    static const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)"),
                                          QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = pages.match(ToolOutput(QStringLiteral("pdfinfo"), {path}));
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

} // namespace cap::test
