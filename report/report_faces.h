#pragma once
// The report's faces. Latin text and digits come from a Latin face, Chinese from the first
// CJK face the system has, both embedded in the PDF. Two characters that a face draws with
// one glyph share one name in the PDF's text map of that face, so each must get its own face:
//
// - A CJK face draws an ideograph and its look-alike radical (用 and ⽤) with one glyph. Every
//   radical is drawn from a second face of the same design (another region's face of the same
//   family), whose text map names the radicals; the text map of the report's CJK face is then
//   rewritten to name the ideographs (pdf_text_map.h).
// - The Latin face would draw "ff" with the glyph of the ligature ﬀ: the report's text is not
//   shaped into ligatures, so that glyph stands for ﬀ typed as such alone.

#include <QFont>
#include <QList>
#include <QStringList>
#include <QTextLayout>

namespace cap {

// The report's font at the given point size.
QFont ReportFont(int pointSize);

// The radicals of the text (U+2E80 to U+2FDF), each run of them drawn from the radicals' face.
QList<QTextLayout::FormatRange> RadicalRuns(const QString& text);

// The PostScript names of the radicals' faces (regular and bold), as the PDF's fonts are
// named; empty where the system has no such face apart from the report's own CJK face.
QStringList RadicalFaceNames();

} // namespace cap
