#include "report/report_faces.h"

#include <QRawFont>
#include <QTextCharFormat>
#include <QtEndian>

#include <optional>

namespace cap {

namespace {

constexpr char16_t kFirstRadical = 0x2E80;
constexpr char16_t kLastRadical = 0x2FDF;

const QStringList& CjkFamilies() {
    static const QStringList families = {
        QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Source Han Sans SC"),
        QStringLiteral("Microsoft YaHei"), QStringLiteral("PingFang SC"),
        QStringLiteral("WenQuanYi Micro Hei")};
    return families;
}

// Faces of the same designs as CjkFamilies, each in a file of its own or in another place of
// the same collection, so that the PDF holds them as a font of their own.
const QStringList& RadicalFamilies() {
    static const QStringList families = {
        QStringLiteral("Noto Sans CJK JP"),   QStringLiteral("Noto Sans CJK TC"),
        QStringLiteral("Source Han Sans JP"), QStringLiteral("Microsoft YaHei UI"),
        QStringLiteral("PingFang TC"),        QStringLiteral("WenQuanYi Zen Hei")};
    return families;
}

bool IsRadical(QChar c) {
    return c.unicode() >= kFirstRadical && c.unicode() <= kLastRadical;
}

// The face that the font's families give a radical.
std::optional<QRawFont> FaceOfRadical(const QStringList& families, bool bold) {
    for (const QString& family : families) {
        QFont font(family);
        font.setBold(bold);
        const QRawFont raw = QRawFont::fromFont(font);
        if (raw.isValid() && raw.familyName() == family && raw.supportsCharacter(QChar(0x2F64))) {
            return raw;
        }
    }
    return std::nullopt;
}

// The PostScript name from the face's naming table: a Windows (UTF-16) or Macintosh (Latin)
// record of name 6.
QString PostScriptName(const QRawFont& face) {
    const QByteArray table = face.fontTable("name");
    const auto word = [&table](qsizetype at) {
        return at + 2 <= table.size() ? qFromBigEndian<quint16>(table.constData() + at) : 0;
    };
    const int count = word(2);
    const qsizetype strings = word(4);
    for (int i = 0; i < count; ++i) {
        const qsizetype record = 6 + 12 * qsizetype(i);
        const int platform = word(record);
        const qsizetype length = word(record + 8);
        const qsizetype at = strings + word(record + 10);
        if (word(record + 6) != 6 || at + length > table.size()) {
            continue;
        }
        if (platform == 3) {
            QString name;
            for (qsizetype j = 0; j + 1 < length; j += 2) {
                name.append(QChar(word(at + j)));
            }
            return name;
        }
        if (platform == 1) {
            return QString::fromLatin1(table.mid(at, length));
        }
    }
    return {};
}

} // namespace

QFont ReportFont(int pointSize) {
    QFont font;
    // Noto's CJK faces shape digits next to Latin letters into glyphs that the PDF's text map
    // cannot name, so the Latin face comes first.
    font.setFamilies(QStringList{QStringLiteral("DejaVu Sans")} + CjkFamilies());
    font.setStyleStrategy(QFont::PreferNoShaping);
    font.setPointSize(pointSize);
    return font;
}

QList<QTextLayout::FormatRange> RadicalRuns(const QString& text) {
    QTextCharFormat radicals;
    radicals.setFontFamilies(RadicalFamilies());
    QList<QTextLayout::FormatRange> runs;
    for (qsizetype i = 0; i < text.size();) {
        if (!IsRadical(text[i])) {
            ++i;
            continue;
        }
        const qsizetype start = i;
        while (i < text.size() && IsRadical(text[i])) {
            ++i;
        }
        runs.append({static_cast<int>(start), static_cast<int>(i - start), radicals});
    }
    return runs;
}

QStringList RadicalFaceNames() {
    QStringList names;
    for (const bool bold : {false, true}) {
        const std::optional<QRawFont> own = FaceOfRadical(CjkFamilies(), bold);
        const std::optional<QRawFont> radicals = FaceOfRadical(RadicalFamilies(), bold);
        if (radicals && (!own || PostScriptName(*own) != PostScriptName(*radicals))) {
            names.append(PostScriptName(*radicals));
        }
    }
    names.removeAll(QString());
    return names;
}

} // namespace cap
