/*
 * Rewrites the text maps of a finished PDF so that a glyph mapped to a radical reads as the
 * ideograph drawn with the same glyph. RadicalIdeographs derives the pairs from the font.
 * WithIdeographTextMaps then collects one Edit for each map to change, has XrefEdit correct the
 * file offsets, and splices all edits into a copy. Edits count bytes in the original PDF, so all
 * are computed before one is applied. The patterns follow the writer's exact layout; where one
 * does not match, that map or the whole PDF stays as it was.
 */
#include "report/pdf_text_map.h"

#include <QRawFont>
#include <QRegularExpression>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace cap {

namespace {

// Covers two adjacent Unicode blocks, CJK Radicals Supplement and Kangxi Radicals.
constexpr char16_t kFirstRadical = 0x2E80;
constexpr char16_t kLastRadical = 0x2FDF;
// The unified ideographs with extension A: where a radical's twin lies.
constexpr char16_t kFirstIdeograph = 0x3400;
constexpr char16_t kLastIdeograph = 0x9FFF;

// Element i of the result is the glyph of character first + i, and 0 where the font has none; the
// callers rely on this to get back from index to character.
std::vector<quint32> Glyphs(const QRawFont& font, char16_t first, char16_t last) {
    QString chars;
    // The wider counter can pass a last of 0xFFFF, where char16_t would wrap round and the loop
    // would not end.
    for (char32_t c = first; c <= last; ++c) {
        chars.append(QChar(static_cast<char16_t>(c)));
    }
    std::vector<quint32> glyphs(static_cast<std::size_t>(chars.size()));
    int count = static_cast<int>(chars.size());
    // count goes in as the room in glyphs and comes back as the number of glyphs written.
    font.glyphIndexesForChars(chars.constData(), count, glyphs.data(), &count);
    return glyphs;
}

// The first of the font's faces that has the ideographs, as the writer's fallback takes it.
std::optional<QRawFont> CjkFace(const QFont& font) {
    for (const QString& family : font.families()) {
        QFont face(font);
        face.setFamilies({family});
        const QRawFont raw = QRawFont::fromFont(face);
        // Font matching can put another family in place of a missing one, hence the comparison of
        // names. One common ideograph stands for the rest.
        if (raw.isValid() && raw.familyName() == family && raw.supportsCharacter(QChar(0x7528))) {
            return raw;
        }
    }
    return std::nullopt;
}

// Replaces the bytes from begin up to, but not including, end; both are offsets in the original
// PDF.
struct Edit {
    qsizetype begin;
    qsizetype end;
    QByteArray text;
};

// A glyph of a text map and the text it stands for.
struct Entry {
    uint glyph;
    QString text;
};

// Every four digits are one UTF-16 unit: "00660069" gives "fi". Fewer than four left over at the
// end are dropped.
QString FromHex(const QByteArray& hex) {
    QString text;
    for (qsizetype i = 0; i + 4 <= hex.size(); i += 4) {
        text.append(QChar(static_cast<char16_t>(hex.mid(i, 4).toUInt(nullptr, 16))));
    }
    return text;
}

// Pads to at least four digits: 0x41 gives "0041".
QByteArray Hex(uint value) {
    return QByteArray::number(value, 16).toUpper().rightJustified(4, '0');
}

QByteArray Hex(const QString& text) {
    QByteArray hex;
    for (const QChar c : text) {
        hex += Hex(c.unicode());
    }
    return hex;
}

// The entries of the map's bfchar and bfrange blocks; nothing where one cannot be read.
std::optional<std::vector<Entry>> Entries(const QByteArray& map) {
    // The back reference makes a block end with its own kind, and the lazy body stops at the first
    // such end.
    static const QRegularExpression block(
        QStringLiteral("\\d+ begin(bfchar|bfrange)\\n(.*?)end\\1"),
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression token(QStringLiteral("<([0-9A-Fa-f]*)>|\\[|\\]"));
    std::vector<Entry> entries;
    const QString text = QString::fromLatin1(map);
    for (auto blocks = block.globalMatch(text); blocks.hasNext();) {
        const QRegularExpressionMatch b = blocks.next();
        const bool range = b.captured(1) == QLatin1String("bfrange");
        for (const QString& line : b.captured(2).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            QStringList values;
            bool array = false;
            for (auto tokens = token.globalMatch(line); tokens.hasNext();) {
                const QRegularExpressionMatch t = tokens.next();
                if (t.captured(0) == QLatin1String("[")) {
                    // Brackets only set the flag; the values between them join the same list,
                    // after the source codes.
                    array = true;
                } else if (t.captured(0) != QLatin1String("]")) {
                    values.append(t.captured(1));
                }
            }
            // A range line starts with two codes, a char line with one, and at least one text has
            // to follow. "<0003> <0005> <0041>" in a range maps glyphs 3, 4 and 5 to A, B and C;
            // "<0003> <0004> [<0041> <0058>]" maps 3 to A and 4 to X.
            const qsizetype sources = range ? 2 : 1;
            if (values.size() <= sources) {
                return std::nullopt;
            }
            const uint first = values[0].toUInt(nullptr, 16);
            const uint last = range ? values[1].toUInt(nullptr, 16) : first;
            for (uint glyph = first; glyph <= last; ++glyph) {
                const qsizetype offset = glyph - first;
                if (array || !range) {
                    // An array shorter than its range makes the whole map unreadable, so no
                    // half-read map gets written back.
                    if (sources + offset >= values.size()) {
                        return std::nullopt;
                    }
                    entries.push_back({glyph, FromHex(values[sources + offset].toLatin1())});
                } else {
                    // One start text for the range, its last unit counting up.
                    QString start = FromHex(values[sources].toLatin1());
                    if (start.isEmpty()) {
                        return std::nullopt;
                    }
                    start.back() = QChar(static_cast<char16_t>(start.back().unicode() + offset));
                    entries.push_back({glyph, start});
                }
            }
        }
    }
    return entries;
}

// Ranges come out as single entries too, since a replaced text need not fit a range's counting up.
QByteArray Blocks(const std::vector<Entry>& entries) {
    constexpr std::size_t kPerBlock = 100; // the most a block may hold
    QByteArray blocks;
    // 250 entries give blocks of 100, 100 and 50, each headed by its own count.
    for (std::size_t i = 0; i < entries.size(); i += kPerBlock) {
        const std::size_t end = std::min(entries.size(), i + kPerBlock);
        blocks += QByteArray::number(static_cast<qulonglong>(end - i)) + " beginbfchar\n";
        for (std::size_t j = i; j < end; ++j) {
            blocks += '<' + Hex(entries[j].glyph) + "> <" + Hex(entries[j].text) + ">\n";
        }
        blocks += "endbfchar\n";
    }
    return blocks;
}

// The map with its radicals named by their ideographs; nothing where it needs no change.
std::optional<QByteArray> RewrittenMap(const QByteArray& map,
                                       const std::map<char16_t, char16_t>& ideographs) {
    std::optional<std::vector<Entry>> entries = Entries(map);
    if (!entries) {
        return std::nullopt;
    }
    bool changed = false;
    for (Entry& entry : *entries) {
        // Only a text of one unit can be a lone radical; longer texts, such as a ligature's, stay
        // as they are.
        const auto twin = entry.text.size() == 1 ? ideographs.find(entry.text.front().unicode())
                                                 : ideographs.end();
        if (twin != ideographs.end()) {
            entry.text = QChar(twin->second);
            changed = true;
        }
    }
    static const QRegularExpression firstBlock(QStringLiteral("\\d+ beginbf"));
    const qsizetype first = QString::fromLatin1(map).indexOf(firstBlock);
    const qsizetype last = map.lastIndexOf("endcmap");
    if (!changed || first < 0 || last < first) {
        return std::nullopt;
    }
    // Everything from the first block up to endcmap gives way to the new blocks; the map's head
    // and tail are kept byte for byte.
    return map.left(first) + Blocks(*entries) + map.mid(last);
}

// The edits that rewrite the text map stream of object `number`.
std::optional<Edit> MapEdit(const QByteArray& pdf, const QByteArray& number,
                            const std::map<char16_t, char16_t>& ideographs) {
    // The leading line break keeps object 12 from being found inside "112 0 obj".
    const QByteArray head = '\n' + number + " 0 obj\n<< /Length ";
    const qsizetype at = pdf.indexOf(head);
    if (at < 0) {
        return std::nullopt;
    }
    const qsizetype lengthAt = at + head.size();
    const qsizetype lengthEnd = pdf.indexOf(" >>\nstream\n", lengthAt);
    if (lengthEnd < 0) {
        return std::nullopt;
    }
    bool read = false;
    // Another key after the length, such as a filter, would be part of this text and fail the
    // conversion, so a compressed stream is left alone.
    const qsizetype length = pdf.mid(lengthAt, lengthEnd - lengthAt).toLongLong(&read);
    const qsizetype streamAt = lengthEnd + static_cast<qsizetype>(qstrlen(" >>\nstream\n"));
    if (!read || streamAt + length > pdf.size()) {
        return std::nullopt;
    }
    const std::optional<QByteArray> map = RewrittenMap(pdf.mid(streamAt, length), ideographs);
    if (!map) {
        return std::nullopt;
    }
    // The edit starts at the length's digits, so that the length and the data change together.
    return Edit{lengthAt, streamAt + length,
                QByteArray::number(map->size()) + " >>\nstream\n" + *map};
}

// The cross-reference table and its start with every offset after an edit moved by it.
std::optional<Edit> XrefEdit(const QByteArray& pdf, const std::vector<Edit>& edits) {
    // Only the last 64 bytes are searched, and the pattern is tied to the end of the file.
    static const QRegularExpression start(QStringLiteral("\\nstartxref\\n(\\d+) ?\\n%%EOF\\n?$"));
    const QRegularExpressionMatch m = start.match(QString::fromLatin1(pdf.right(64)));
    if (!m.hasMatch()) {
        return std::nullopt;
    }
    const qsizetype xref = m.captured(1).toLongLong();
    // Adds up the growth of the edits that end at or before the offset. With bytes 100 to 150
    // replaced by 80 bytes, offset 400 becomes 430 and offset 90 stays. The object holding an edit
    // starts before it and is not moved by it.
    const auto moved = [&edits](qsizetype offset) {
        qsizetype shift = 0;
        for (const Edit& e : edits) {
            if (e.end <= offset) {
                shift += e.text.size() - (e.end - e.begin);
            }
        }
        return offset + shift;
    };
    const qsizetype end = pdf.indexOf("trailer", xref);
    // Accepts only a plain table; a cross-reference stream does not start with this word.
    if (!pdf.mid(xref).startsWith("xref\n") || end < 0) {
        return std::nullopt;
    }
    QList<QByteArray> lines = pdf.mid(xref, end - xref).split('\n');
    for (QByteArray& line : lines) {
        // An entry in use is 20 bytes with its line break, so 19 after the split. Free entries end
        // in f and are passed over. The offset stays ten digits wide, because readers find entries
        // by their fixed size.
        if (line.size() == 19 && line.endsWith(" n ")) {
            line = QByteArray::number(moved(line.left(10).toLongLong())).rightJustified(10, '0') +
                   line.mid(10);
        }
    }
    const qsizetype startAt = pdf.lastIndexOf("startxref\n");
    // The trailer dictionary is copied as it is; only the table's own start is written anew.
    const QByteArray tail = pdf.mid(end, startAt - end) + "startxref\n" +
                            QByteArray::number(moved(xref)) + " \n%%EOF\n";
    return Edit{xref, pdf.size(), lines.join('\n') + tail};
}

} // namespace

// Indexes the ideographs by glyph, then looks up each radical's glyph there. Without a suitable
// face the result is empty, and no map gets changed.
std::map<char16_t, char16_t> RadicalIdeographs(const QFont& font) {
    std::map<char16_t, char16_t> twins;
    const std::optional<QRawFont> face = CjkFace(font);
    if (!face) {
        return twins;
    }
    std::map<quint32, char16_t> ideographOf;
    const std::vector<quint32> ideographs = Glyphs(*face, kFirstIdeograph, kLastIdeograph);
    for (std::size_t i = 0; i < ideographs.size(); ++i) {
        // Glyph 0 means a missing character; let in, it would pair unrelated characters that the
        // font lacks.
        if (ideographs[i] != 0) {
            // emplace keeps the first entry, so of several ideographs with one glyph the lowest
            // code point wins.
            ideographOf.emplace(ideographs[i], static_cast<char16_t>(kFirstIdeograph + i));
        }
    }
    const std::vector<quint32> radicals = Glyphs(*face, kFirstRadical, kLastRadical);
    for (std::size_t i = 0; i < radicals.size(); ++i) {
        const auto twin = ideographOf.find(radicals[i]);
        if (radicals[i] != 0 && twin != ideographOf.end()) {
            twins.emplace(static_cast<char16_t>(kFirstRadical + i), twin->second);
        }
    }
    return twins;
}

QByteArray WithIdeographTextMaps(const QByteArray& pdf,
                                 const std::map<char16_t, char16_t>& ideographs,
                                 const QStringList& radicalFaces) {
    // The writer's font dictionary names the font and then its text map.
    static const QRegularExpression font(
        QStringLiteral("/BaseFont /([^\\s/>]+)\\s[^>]*?/ToUnicode (\\d+) 0 R"));
    std::vector<Edit> edits;
    for (auto it = font.globalMatch(QString::fromLatin1(pdf)); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // The comparison takes the whole BaseFont name, including any subset prefix. Maps of the
        // faces listed keep their radicals.
        if (radicalFaces.contains(m.captured(1))) {
            continue;
        }
        const std::optional<Edit> edit = MapEdit(pdf, m.captured(2).toLatin1(), ideographs);
        if (edit) {
            edits.push_back(*edit);
        }
    }
    if (edits.empty()) {
        return pdf;
    }
    // Fonts may name their maps in another order than the maps lie in the file, while the splicing
    // below runs forwards and the next check needs the last edit at the back.
    std::sort(edits.begin(), edits.end(),
              [](const Edit& a, const Edit& b) { return a.begin < b.begin; });
    const std::optional<Edit> xref = XrefEdit(pdf, edits);
    // The table has to lie behind every rewritten map, or its edit would overlap theirs. Without a
    // corrected table the original is returned, since the changed lengths would leave its offsets
    // wrong.
    if (!xref || xref->begin < edits.back().end) {
        return pdf;
    }
    edits.push_back(*xref);
    QByteArray out;
    qsizetype at = 0;
    // Copies the untouched bytes before each edit, then its new text; at marks how far the
    // original has been used up.
    for (const Edit& e : edits) {
        out += pdf.mid(at, e.begin - at) + e.text;
        at = e.end;
    }
    return out + pdf.mid(at);
}

} // namespace cap
