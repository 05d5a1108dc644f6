/*
 * Chooses the wire type a result column is reported with. TypeFromDeclaration() derives it from a
 * declared SQL type, and TypeFromValues() from the rows when there is no usable declaration.
 * FitToValues() then widens that type where the actual values would not fit, since SQLite does not
 * hold values to their declared length or range. The helpers keep no state between calls; each
 * looks at one column at a time.
 */
#include "tests/tdsserver/server/column_type.h"

#include "tests/tdsserver/server/decimal_codec.h"

#include <QRegularExpression>

#include <limits>

namespace cap::tds {

namespace {

constexpr int maximumNVarCharLength = 4000;
constexpr int maximumVarBinaryLength = 8000;

struct Declaration {
    QString name;
    QList<int> arguments;
    bool maxLength = false;
};

// Splits a declaration into an upper-case name and its arguments: "nvarchar(40)" gives NVARCHAR
// with 40, and "varbinary(max)" sets maxLength instead of adding a number. Text the pattern does
// not match leaves the name empty, which TypeFromDeclaration() treats as no type.
Declaration ParseDeclaration(const QString& declared) {
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*([A-Za-z_ ]+?)\\s*(?:\\(([^)]*)\\))?\\s*$"));
    Declaration declaration;
    const QRegularExpressionMatch match = pattern.match(declared);
    if (!match.hasMatch()) {
        return declaration;
    }
    // Inner runs of spaces are collapsed, so names of several words compare the same however they
    // were spaced.
    declaration.name = match.captured(1).toUpper().simplified();
    for (const QString& argument : match.captured(2).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (argument.trimmed().compare(QLatin1String("max"), Qt::CaseInsensitive) == 0) {
            declaration.maxLength = true;
        } else {
            declaration.arguments.append(argument.trimmed().toInt());
        }
    }
    return declaration;
}

int ArgumentOr(const Declaration& declaration, qsizetype index, int fallback) {
    return index < declaration.arguments.size() ? declaration.arguments[index] : fallback;
}

// A length below 1, including the 0 that toInt() yields for an argument that is not a number,
// becomes 1.
ColumnType LengthType(WireType wire, const Declaration& declaration, int fallback) {
    if (declaration.maxLength) {
        return {wire, ColumnType::maxLength};
    }
    return {wire, qMax(1, ArgumentOr(declaration, 0, fallback))};
}

// Without arguments this gives precision 18 and scale 0. The scale is bounded by the precision
// already clamped, so (5,9) becomes (5,5).
ColumnType DecimalType(const Declaration& declaration) {
    const int precision = qBound(1, ArgumentOr(declaration, 0, 18), maximumDecimalPrecision);
    const int scale = qBound(0, ArgumentOr(declaration, 1, 0), precision);
    return {WireType::Decimal, 0, precision, scale};
}

bool Contains(const QString& name, const char* part) {
    return name.contains(QLatin1String(part));
}

std::optional<ColumnType> NumericType(const Declaration& declaration) {
    const QString& name = declaration.name;
    if (name == QLatin1String("BIT")) {
        return ColumnType{WireType::Bit, 1};
    }
    if (name == QLatin1String("TINYINT")) {
        return ColumnType{WireType::Int, 1};
    }
    if (name == QLatin1String("SMALLINT")) {
        return ColumnType{WireType::Int, 2};
    }
    if (name == QLatin1String("BIGINT")) {
        return ColumnType{WireType::Int, 8};
    }
    // The loose match takes INTEGER and other names containing INT, so it must come after the
    // exact names above; otherwise TINYINT, SMALLINT and BIGINT would all become four bytes.
    if (Contains(name, "INT")) {
        return ColumnType{WireType::Int, 4};
    }
    if (name == QLatin1String("REAL")) {
        return ColumnType{WireType::Float, 4};
    }
    if (name == QLatin1String("FLOAT")) {
        // FLOAT's argument counts mantissa bits: up to 24 fit a four-byte float, and without an
        // argument 53 selects eight bytes.
        return ColumnType{WireType::Float, ArgumentOr(declaration, 0, 53) <= 24 ? 4 : 8};
    }
    if (Contains(name, "DOUBLE")) {
        return ColumnType{WireType::Float, 8};
    }
    if (name == QLatin1String("DECIMAL") || name == QLatin1String("NUMERIC") ||
        name == QLatin1String("DEC")) {
        return DecimalType(declaration);
    }
    if (name == QLatin1String("MONEY")) {
        return ColumnType{WireType::Decimal, 0, 19, 4};
    }
    if (name == QLatin1String("SMALLMONEY")) {
        return ColumnType{WireType::Decimal, 0, 10, 4};
    }
    return std::nullopt;
}

qsizetype LongestText(const QList<Row>& rows, qsizetype column) {
    qsizetype longest = 0;
    for (const Row& row : rows) {
        const QVariant& value = row[column];
        if (!value.isNull()) {
            longest = qMax(longest, value.toString().size());
        }
    }
    return longest;
}

qsizetype LongestBytes(const QList<Row>& rows, qsizetype column) {
    qsizetype longest = 0;
    for (const Row& row : rows) {
        if (!row[column].isNull()) {
            longest = qMax(longest, row[column].toByteArray().size());
        }
    }
    return longest;
}

// The one-byte integer is unsigned, as TINYINT is in T-SQL, so -1 does not fit it although it fits
// two bytes.
bool FitsInt(qint64 value, int bytes) {
    switch (bytes) {
    case 1:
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

ColumnType FitInt(ColumnType type, const QList<Row>& rows, qsizetype column) {
    for (const Row& row : rows) {
        if (!row[column].isNull() && !FitsInt(row[column].toLongLong(), type.size)) {
            // Goes straight to eight bytes, whatever the starting size: a SMALLINT column holding
            // 40000 is reported as eight bytes, not four. After that every later value fits.
            type.size = 8;
        }
    }
    return type;
}

// Integer digits beyond precision - scale would not fit the declared precision.
ColumnType FitDecimal(ColumnType type, const QList<Row>& rows, qsizetype column) {
    for (const Row& row : rows) {
        if (row[column].isNull()) {
            continue;
        }
        // Only the precision grows, up to the maximum; the scale stays as declared. A value that
        // cannot be scaled has no influence on the type.
        const auto scaled = ScaleDecimalText(row[column].toString(), type.scale);
        if (scaled && scaled->digits > type.precision) {
            type.precision = qMin(scaled->digits, maximumDecimalPrecision);
        }
    }
    return type;
}

// The declared length is a minimum. Declared 10 with a longest value of 25 gives 25; with a limit
// of 4000, a longest value of 5000 switches to the unlimited form. The result is at least 1, even
// for a column of empty texts.
int FitLength(int declared, qsizetype longest, int limit) {
    if (declared == ColumnType::maxLength || longest > limit) {
        return ColumnType::maxLength;
    }
    return qMax(declared, static_cast<int>(qMax<qsizetype>(longest, 1)));
}

} // namespace

std::optional<ColumnType> TypeFromDeclaration(const QString& declared) {
    const Declaration declaration = ParseDeclaration(declared);
    if (declaration.name.isEmpty()) {
        return std::nullopt;
    }
    // Numeric names are tried first; what remains is sorted into binaries and texts, and an
    // unknown name gives no type.
    if (auto numeric = NumericType(declaration)) {
        return numeric;
    }
    const QString& name = declaration.name;
    if (Contains(name, "BINARY") || name == QLatin1String("BLOB") ||
        name == QLatin1String("IMAGE")) {
        return LengthType(WireType::VarBinary, declaration, maximumVarBinaryLength);
    }
    // TEXT and NTEXT are unlimited in T-SQL; SQLite cannot even spell NVARCHAR(MAX).
    if (name == QLatin1String("TEXT") || name == QLatin1String("NTEXT") ||
        name == QLatin1String("CLOB")) {
        return ColumnType{WireType::NVarChar, ColumnType::maxLength};
    }
    // Texts, and the kinds that travel as their text: dates, times, identifiers.
    if (Contains(name, "CHAR") || Contains(name, "TEXT") || Contains(name, "CLOB") ||
        Contains(name, "DATE") || Contains(name, "TIME") || name == QLatin1String("SYSNAME") ||
        name == QLatin1String("UNIQUEIDENTIFIER")) {
        return LengthType(WireType::NVarChar, declaration, maximumNVarCharLength);
    }
    return std::nullopt;
}

// The first value of a recognised kind decides, and later rows are not consulted. Nulls without a
// type are passed over, and a column with nothing to go by becomes a four-byte integer.
ColumnType TypeFromValues(const QList<Row>& rows, qsizetype column) {
    for (const Row& row : rows) {
        switch (row[column].typeId()) {
        case QMetaType::LongLong:
            // Starts at four bytes although the value has 64 bits; FitToValues() widens the column
            // to eight when a value needs it.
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
    return {WireType::Int, 4};
}

// Never narrows a type. Floats and bits are returned unchanged because their size does not depend
// on the values.
ColumnType FitToValues(ColumnType type, const QList<Row>& rows, qsizetype column) {
    switch (type.wire) {
    case WireType::Int:
        return FitInt(type, rows, column);
    case WireType::Decimal:
        return FitDecimal(type, rows, column);
    case WireType::NVarChar:
        type.size = FitLength(type.size, LongestText(rows, column), maximumNVarCharLength);
        return type;
    case WireType::VarBinary:
        type.size = FitLength(type.size, LongestBytes(rows, column), maximumVarBinaryLength);
        return type;
    case WireType::Float:
    case WireType::Bit:
        return type;
    }
    return type;
}

} // namespace cap::tds
