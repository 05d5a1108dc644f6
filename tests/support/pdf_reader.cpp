/*
 * Runs the command-line tools pdftotext, pdffonts, pdftoppm and pdfinfo on a PDF and turns what
 * they print into values that tests can compare. Each reader goes through ToolBytes, which
 * captures the tool's standard output, so no intermediate files are made. The text tools then pass
 * through ToolOutput for UTF-8 decoding, while the page image stays raw bytes. A failed run
 * arrives as empty output, which the readers turn into empty text, an empty list, a null image or
 * a count of 0.
 */
#include "pdf_reader.h"

#include <QColor>
#include <QProcess>
#include <QRegularExpression>

#include <cstdlib>

namespace cap::test {

namespace {

// Blocks for up to 30 seconds. A tool that cannot start also ends up here, as waitForFinished()
// then returns false. The exit status is tested before the exit code because the code means
// nothing after a crash.
QByteArray ToolBytes(const QString& tool, const QStringList& args) {
    QProcess process;
    process.start(tool, args);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(tool),
                 qPrintable(process.errorString() + QLatin1Char(' ') +
                            QString::fromUtf8(process.readAllStandardError())));
        return {};
    }
    return process.readAllStandardOutput();
}

QString ToolOutput(const QString& tool, const QStringList& args) {
    return QString::fromUtf8(ToolBytes(tool, args));
}

QString LayoutText(QStringList args) {
    args.prepend(QStringLiteral("-layout"));
    // The "-" in the output file's place sends the text to standard output; it must follow the
    // PDF's path.
    args.append(QStringLiteral("-"));
    QString text = ToolOutput(QStringLiteral("pdftotext"), args);
    // Line breaks are left out of the class, so lines stay apart for HasLine.
    static const QRegularExpression blanks(QStringLiteral("[ \\t]+"));
    return text.replace(blanks, QStringLiteral(" "));
}

} // namespace

bool HasLine(const QString& text, const QStringList& words) {
    QStringList escaped;
    for (const QString& w : words) {
        // Escaped so that "2.7" matches only a literal point, not "2x7".
        escaped.append(QRegularExpression::escape(w));
    }
    const QRegularExpression line(QStringLiteral("^ ?") + escaped.join(QLatin1Char(' ')) +
                                      QStringLiteral(" ?$"),
                                  QRegularExpression::MultilineOption);
    return line.match(text).hasMatch();
}

QString PdfText(const QString& path) {
    return LayoutText({path});
}

QString PdfPageText(const QString& path, int page) {
    const QString number = QString::number(page);
    return LayoutText({QStringLiteral("-f"), number, QStringLiteral("-l"), number, path});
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

QImage PdfPageImage(const QString& path, int page, int dpi) {
    const QString number = QString::number(page);
    const QByteArray png = ToolBytes(
        QStringLiteral("pdftoppm"),
        {QStringLiteral("-png"), QStringLiteral("-singlefile"), QStringLiteral("-r"),
         QString::number(dpi), QStringLiteral("-f"), number, QStringLiteral("-l"), number, path});
    return QImage::fromData(png, "PNG");
}

int PixelsOfColour(const QImage& image, const QColor& colour) {
    // Inclusive per channel: for a red of 255, 215 counts and 214 does not.
    constexpr int kTolerance = 40;
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += std::abs(c.red() - colour.red()) <= kTolerance &&
                             std::abs(c.green() - colour.green()) <= kTolerance &&
                             std::abs(c.blue() - colour.blue()) <= kTolerance
                         ? 1
                         : 0;
        }
    }
    return count;
}

int PdfPageCount(const QString& path) {
    static const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)"),
                                          QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = pages.match(ToolOutput(QStringLiteral("pdfinfo"), {path}));
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

} // namespace cap::test
