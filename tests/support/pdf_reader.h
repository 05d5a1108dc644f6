#pragma once
// A PDF file read back as a user's tools read it: the text that pdftotext gives (what a copy
// from a viewer gives), the fonts that pdffonts lists, the page count from pdfinfo and a
// page as pdftoppm paints it. A tool that is missing or fails gives an empty result and a
// warning naming it.

#include <QImage>
#include <QString>
#include <QStringList>

namespace cap::test {

// Whether the text has a line that holds the words in this order, one blank between them and
// nothing else (a blank at either end aside).
bool HasLine(const QString& text, const QStringList& words);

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
// The pixels of the picture within 40 of the colour in each of red, green and blue: what a
// line of that colour covers, its smoothed edges aside.
int PixelsOfColour(const QImage& image, const QColor& colour);

} // namespace cap::test
