#pragma once
// A PDF file read back as a user's tools read it: the text that pdftotext gives (what a copy
// from a viewer gives), the fonts that pdffonts lists, the page count from pdfinfo and a
// page as pdftoppm paints it. A tool that is missing or fails gives an empty result and a
// warning naming it.

#include <QImage>
#include <QString>
#include <QStringList>

namespace cap::test {

// The text of the pages as a copy from a viewer gives it, each line with its runs of blanks
// made one blank; nothing else is changed.
QString PdfText(const QString& path);
// The same of one page, counted from 1.
QString PdfPageText(const QString& path, int page);

struct PdfFont {
    QString name;
    bool embedded = false;
    bool unicodeMap = false; // the text can be copied out
};

QList<PdfFont> PdfFonts(const QString& path);
int PdfPageCount(const QString& path);
// The page, counted from 1, painted at the given resolution.
QImage PdfPageImage(const QString& path, int page, int dpi);

} // namespace cap::test
