#pragma once
// A PDF file read back as a user's tools read it: the text that pdftotext gives (what a copy
// from a viewer gives), the fonts that pdffonts lists and the page count from pdfinfo. A tool
// that is missing or fails gives an empty result and a warning naming it.

#include <QString>
#include <QStringList>

namespace cap::test {

// The text of the pages, each line with its runs of blanks made one blank. The PDF's text map
// names some ideographs by the look-alike radicals that share their glyph (⽇ for 日); those
// radicals are folded back to the ideographs, as a search in a viewer does.
QString PdfText(const QString& path);

struct PdfFont {
    QString name;
    bool embedded = false;
    bool unicodeMap = false; // the text can be copied out
};

QList<PdfFont> PdfFonts(const QString& path);
int PdfPageCount(const QString& path);

} // namespace cap::test
