#pragma once
// The text maps of a PDF file that QPdfWriter wrote, made to name the characters drawn.
//
// The writer names each glyph in a font's text map (/ToUnicode) by the lowest code point that
// the font maps to that glyph. CJK fonts give an ideograph and its look-alike radical one
// glyph (用 and ⽤ U+2F64, 长 and ⻓ U+2ED3), so the map names the radical, and a copy or a
// search of the file finds other characters than those shown. The report draws every radical
// from a face of its own (report_faces.h); here each glyph that any other font's map names by
// a radical is named by the ideograph that shares the radical's glyph in the report's CJK face.

#include <QByteArray>
#include <QFont>
#include <QString>
#include <QStringList>

#include <map>

namespace cap {

// For each radical (U+2E80 to U+2FDF) of the font's CJK face that shares its glyph with a
// unified ideograph, that ideograph.
std::map<char16_t, char16_t> RadicalIdeographs(const QFont& font);

// The file with the text maps of its fonts rewritten, but for the fonts named in
// `radicalFaces`, which draw the radicals typed as such. A file whose structure is not the
// writer's comes back as it is.
QByteArray WithIdeographTextMaps(const QByteArray& pdf,
                                 const std::map<char16_t, char16_t>& ideographs,
                                 const QStringList& radicalFaces);

} // namespace cap
