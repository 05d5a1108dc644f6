/*
 * Chooses the wire type that a result column is reported with. typeFromDeclaration derives it from
 * the column's declared SQL type, and typeFromValues from the first value of a usable kind, for
 * columns such as expressions. fitToValues then takes a type and the rows and widens it where a
 * value would not fit, since SQLite does not hold values to their declared size. It needs the
 * complete rows, so it has to run before the column's type is sent.
 */
#include "column_type.h"

#include "decimal_codec.h"

#include <QRegularExpression>

#include <limits>

namespace cap::tds {

namespace {

constexpr int maximumNVarCharLength = 4000;
constexpr int maximumVarBinaryLength = 8000;

// "decimal(10, 2)" becomes the name DECIMAL with arguments 10 and 2; "varchar(max)" sets maxLength
// and leaves arguments empty.
struct Declaration {
    QString name;
    QList<int> arguments;
    bool maxLength = false;
};

Declaration parseDeclaration(const QString& declared) {
    // Names consist of letters, underscores and spaces. A digit in the name or text after the
    // closing parenthesis prevents a match, and the empty name then tells the caller that the type
    // is unknown.
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*([A-Za-z_ ]+?)\\s*(?:\\(([^)]*)\\))?\\s*$"));
    Declaration declaration;
    const QRegularExpressionMatch match = pattern.match(declared);
    if (!match.hasMatch())
        return declaration;
    // simplified() reduces inner runs of blanks to one, so spacing within a name of several words
    // does not matter.
    declaration.name = match.captured(1).toUpper().simplified();
    for (const QString& argument : match.captured(2).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (argument.trimmed().compare(QLatin1String("max"), Qt::CaseInsensitive) == 0)
            declaration.maxLength = true;
        else
            declaration.arguments.append(argument.trimmed().toInt());
    }
    return declaration;
}

int argumentOr(const Declaration& declaration, qsizetype index, int fallback) {
    return index < declaration.arguments.size() ? declaration.arguments[index] : fallback;
}

ColumnType lengthType(WireType wire, const Declaration& declaration, int fallback) {
    if (declaration.maxLength)
        return {wire, ColumnType::maxLength};
    // A missing length takes the fallback, and a length of 0 or less is raised to 1.
    return {wire, qMax(1, argumentOr(declaration, 0, fallback))};
}

ColumnType decimalType(const Declaration& declaration) {
    // Precision is bounded first because it is the upper limit for the scale: DECIMAL(5, 9)
    // becomes precision 5, scale 5. Without arguments the result is precision 18, scale 0.
    const int precision = qBound(1, argumentOr(declaration, 0, 18), maximumDecimalPrecision);
    const int scale = qBound(0, argumentOr(declaration, 1, 0), precision);
    return {WireType::Decimal, 0, precision, scale};
}

bool contains(const QString& name, const char* part) {
    return name.contains(QLatin1String(part));
}

// The exact integer names must come before the search for "INT", which they contain too; otherwise
// BIGINT would end up with 4 bytes. INT, INTEGER and MEDIUMINT reach that search.
std::optional<ColumnType> numericType(const Declaration& declaration) {
    const QString& name = declaration.name;
    if (name == QLatin1String("BIT"))
        return ColumnType{WireType::Bit, 1};
    if (name == QLatin1String("TINYINT"))
        return ColumnType{WireType::Int, 1};
    if (name == QLatin1String("SMALLINT"))
        return ColumnType{WireType::Int, 2};
    if (name == QLatin1String("BIGINT"))
        return ColumnType{WireType::Int, 8};
    if (contains(name, "INT"))
        return ColumnType{WireType::Int, 4};
    if (name == QLatin1String("REAL"))
        return ColumnType{WireType::Float, 4};
    // Up to 24 bits of mantissa fit a 4-byte float; a plain FLOAT counts as 53 and takes 8 bytes.
    if (name == QLatin1String("FLOAT"))
        return ColumnType{WireType::Float, argumentOr(declaration, 0, 53) <= 24 ? 4 : 8};
    if (contains(name, "DOUBLE"))
        return ColumnType{WireType::Float, 8};
    if (name == QLatin1String("DECIMAL") || name == QLatin1String("NUMERIC") ||
        name == QLatin1String("DEC"))
        return decimalType(declaration);
    // Money types travel as decimals with four decimal places, whatever arguments were declared.
    if (name == QLatin1String("MONEY"))
        return ColumnType{WireType::Decimal, 0, 19, 4};
    if (name == QLatin1String("SMALLMONEY"))
        return ColumnType{WireType::Decimal, 0, 10, 4};
    return std::nullopt;
}

// Counts UTF-16 units, the measure of NVARCHAR lengths. Nulls are passed over, and no rows give 0.
qsizetype longestText(const QList<Row>& rows, qsizetype column) {
    qsizetype longest = 0;
    for (const Row& row : rows) {
        const QVariant& value = row[column];
        if (!value.isNull())
            longest = qMax(longest, value.toString().size());
    }
    return longest;
}

qsizetype longestBytes(const QList<Row>& rows, qsizetype column) {
    qsizetype longest = 0;
    for (const Row& row : rows) {
        if (!row[column].isNull())
            longest = qMax(longest, row[column].toByteArray().size());
    }
    return longest;
}

bool fitsInt(qint64 value, int bytes) {
    switch (bytes) {
    case 1:
        // The 1-byte integer is unsigned, as TINYINT is, so -1 does not fit while 255 does.
        return value >= 0 && value <= 255;
    case 2:
        return value >= std::numeric_limits<qint16>::min() &&
               value <= std::numeric_limits<qint16>::max();
    case 4:
        return value >= std::numeric_limits<qint32>::min() &&
               value <= std::numeric_limits<qint32>::max();
    default:
        return true;
    }
}

ColumnType fitInt(ColumnType type, const QList<Row>& rows, qsizetype column) {
    for (const Row& row : rows) {
        // One value out of range takes the column straight to 8 bytes: a SMALLINT column holding
        // 40000 skips the 4-byte size. After that every later value fits.
        if (!row[column].isNull() && !fitsInt(row[column].toLongLong(), type.size))
            type.size = 8;
    }
    return type;
}

// Integer digits beyond precision - scale would not fit the declared precision.
ColumnType fitDecimal(ColumnType type, const QList<Row>& rows, qsizetype column) {
    for (const Row& row : rows) {
        if (row[column].isNull())
            continue;
        // The scale stays as declared and only the precision grows: 12345.67 in a DECIMAL(5, 2)
        // column is 1234567 at scale 2, so the precision becomes 7. A text that cannot be scaled
        // leaves the type alone.
        const auto scaled = scaleDecimalText(row[column].toString(), type.scale);
        if (scaled && scaled->digits > type.precision)
            type.precision = qMin(scaled->digits, maximumDecimalPrecision);
    }
    return type;
}

int fitLength(int declared, qsizetype longest, int limit) {
    // maxLength is a marker rather than a length, so it is tested before sizes are compared.
    // Likewise the limit check comes before the cast to int below.
    if (declared == ColumnType::maxLength || longest > limit)
        return ColumnType::maxLength;
    // Declared 20 with a longest value of 35 gives 35; with a longest value of 5 it stays 20.
    return qMax(declared, static_cast<int>(qMax<qsizetype>(longest, 1)));
}

} // namespace

std::optional<ColumnType> typeFromDeclaration(const QString& declared) {
    const Declaration declaration = parseDeclaration(declared);
    if (declaration.name.isEmpty())
        return std::nullopt;
    // Numeric names are settled first; the looser searches below see only what is left.
    if (auto numeric = numericType(declaration))
        return numeric;
    const QString& name = declaration.name;
    if (contains(name, "BINARY") || name == QLatin1String("BLOB") || name == QLatin1String("IMAGE"))
        return lengthType(WireType::VarBinary, declaration, maximumVarBinaryLength);
    // TEXT and NTEXT are unlimited in T-SQL; SQLite cannot even spell NVARCHAR(MAX).
    if (name == QLatin1String("TEXT") || name == QLatin1String("NTEXT") ||
        name == QLatin1String("CLOB"))
        return ColumnType{WireType::NVarChar, ColumnType::maxLength};
    // Texts, and the kinds that travel as their text: dates, times, identifiers.
    if (contains(name, "CHAR") || contains(name, "TEXT") || contains(name, "CLOB") ||
        contains(name, "DATE") || contains(name, "TIME") || name == QLatin1String("SYSNAME") ||
        name == QLatin1String("UNIQUEIDENTIFIER"))
        return lengthType(WireType::NVarChar, declaration, maximumNVarCharLength);
    return std::nullopt;
}

ColumnType typeFromValues(const QList<Row>& rows, qsizetype column) {
    // The first row whose value has one of the four handled types decides; nulls and other kinds
    // are passed over. Later rows may hold another kind, as SQLite types values and not columns.
    for (const Row& row : rows) {
        switch (row[column].typeId()) {
        case QMetaType::LongLong:
            // Starts with the common 4-byte size; fitInt widens it if a value needs more.
            return {WireType::Int, 4};
        case QMetaType::Double:
            return {WireType::Float, 8};
        // SQLite cannot tell an expression's length, and clients size their buffers by the
        // length reported, so texts and binaries of expressions get the largest plain size.
        case QMetaType::QByteArray:
            return {WireType::VarBinary, maximumVarBinaryLength};
        case QMetaType::QString:
            return {WireType::NVarChar, maximumNVarCharLength};
        default:
            break;
        }
    }
    // No rows, or no value of a handled kind: a type must still be reported, so the column becomes
    // a 4-byte integer.
    return {WireType::Int, 4};
}

ColumnType fitToValues(ColumnType type, const QList<Row>& rows, qsizetype column) {
    switch (type.wire) {
    case WireType::Int:
        return fitInt(type, rows, column);
    case WireType::Decimal:
        return fitDecimal(type, rows, column);
    case WireType::NVarChar:
        type.size = fitLength(type.size, longestText(rows, column), maximumNVarCharLength);
        return type;
    case WireType::VarBinary:
        type.size = fitLength(type.size, longestBytes(rows, column), maximumVarBinaryLength);
        return type;
    case WireType::Float:
    case WireType::Bit:
        return type;
    }
    return type;
}

} // namespace cap::tds
