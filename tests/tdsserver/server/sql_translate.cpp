/*
 * Splits, classifies and rewrites T-SQL by scanning characters, without a full parse. Splitting,
 * translating and finding the first word share one helper that steps over literals, quoted names
 * and comments, so a semicolon or keyword inside them has no effect. The translator makes one
 * pass, remembering the parenthesis depth and the pending TOP counts, so that a LIMIT lands at the
 * end of the SELECT it belongs to. Nothing is kept between calls.
 */
#include "tests/tdsserver/server/sql_translate.h"

#include <QList>

#include <optional>

namespace cap::tds {

namespace {

// With @ counted as a word character, @@NAME and @P1 are read as one token, and the letters of
// @top are not taken for the keyword TOP.
bool IsWordChar(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$') ||
           c == QLatin1Char('#') || c == QLatin1Char('@');
}

// Length of the literal, quoted name or comment starting at i, or 0 when none starts there.
qsizetype SkippableLength(const QString& text, qsizetype i) {
    // i must lie inside the text. An unclosed literal, name or comment runs to the end of the
    // text.
    const QChar c = text[i];
    const QChar next = i + 1 < text.size() ? text[i + 1] : QChar();
    if (c == QLatin1Char('-') && next == QLatin1Char('-')) {
        const qsizetype end = text.indexOf(QLatin1Char('\n'), i);
        // The newline is not part of the comment, so it is copied as an ordinary character
        // afterwards.
        return (end < 0 ? text.size() : end) - i;
    }
    if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
        const qsizetype end = text.indexOf(QLatin1String("*/"), i + 2);
        return (end < 0 ? text.size() : end + 2) - i;
    }
    QChar close;
    if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
        close = c;
    } else if (c == QLatin1Char('[')) {
        close = QLatin1Char(']');
    } else {
        return 0;
    }
    qsizetype j = i + 1;
    while (j < text.size()) {
        // In 'it''s' the quote at index 3 is followed by another, so the scan jumps to 5 and
        // closes at 6, giving length 7.
        if (text[j] == close) {
            if (j + 1 < text.size() && text[j + 1] == close) {
                j += 2; // doubled closing character stands for itself
                continue;
            }
            return j + 1 - i;
        }
        ++j;
    }
    return text.size() - i;
}

// Undoes the bracket escaping, then applies that of double quotes: [a]]b"c] becomes "a]b""c". A
// name without its closing bracket keeps its last character.
QString BracketToQuoted(const QString& bracketed) {
    QString name = bracketed.mid(1, bracketed.endsWith(QLatin1Char(']')) ? bracketed.size() - 2
                                                                         : bracketed.size() - 1);
    name.replace(QLatin1String("]]"), QLatin1String("]"));
    name.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + name + QLatin1Char('"');
}

// Reads "n" or "(n)" after TOP, starting at i; returns the count and moves i past it.
std::optional<QString> ReadTopCount(const QString& text, qsizetype& i) {
    // Works on a copy, so a failed read leaves i alone and the caller copies TOP as an ordinary
    // word. TOP (@n) fails this way, because only digits are accepted.
    qsizetype j = i;
    while (j < text.size() && text[j].isSpace()) {
        ++j;
    }
    const bool parenthesised = j < text.size() && text[j] == QLatin1Char('(');
    if (parenthesised) {
        ++j;
    }
    const qsizetype start = j;
    while (j < text.size() && text[j].isDigit()) {
        ++j;
    }
    if (j == start) {
        return std::nullopt;
    }
    const QString count = text.mid(start, j - start);
    if (parenthesised) {
        while (j < text.size() && text[j].isSpace()) {
            ++j;
        }
        if (j >= text.size() || text[j] != QLatin1Char(')')) {
            return std::nullopt;
        }
        ++j;
    }
    while (j < text.size() && text[j].isSpace()) {
        ++j;
    }
    i = j;
    return count;
}

// Walks a statement once, copying it into the SQLite form.
class Translator {
public:
    // Both arguments are held by reference and must live until run returns.
    Translator(const QString& text, const QHash<QString, QString>& globals)
        : m_text(text), m_globals(globals) {}

    QString run() {
        qsizetype i = 0;
        while (i < m_text.size()) {
            i = step(i);
        }
        // The outermost SELECT has no closing parenthesis to trigger its limit, so it is added
        // here: "SELECT TOP 5 a FROM t" becomes "SELECT a FROM t LIMIT 5".
        closeLimit(0);
        return m_out;
    }

private:
    qsizetype step(qsizetype i) {
        const QChar c = m_text[i];
        if (const qsizetype length = SkippableLength(m_text, i)) {
            const QString piece = m_text.mid(i, length);
            m_out += c == QLatin1Char('[') ? BracketToQuoted(piece) : piece;
            m_endsInLineComment = piece.startsWith(QLatin1String("--"));
            return i + length;
        }
        m_endsInLineComment = false;
        // Must come before the word branch, which would copy the N.
        if ((c == QLatin1Char('N') || c == QLatin1Char('n')) && i + 1 < m_text.size() &&
            m_text[i + 1] == QLatin1Char('\'') && (i == 0 || !IsWordChar(m_text[i - 1]))) {
            return i + 1; // the N of a Unicode literal; SQLite texts are Unicode anyway
        }
        if (c == QLatin1Char('(')) {
            ++m_depth;
        }
        if (c == QLatin1Char(')')) {
            // The limit goes in before the parenthesis is copied and before the depth drops:
            // "(SELECT TOP 1 a FROM t)" becomes "(SELECT a FROM t LIMIT 1)".
            closeLimit(m_depth);
            m_depth = qMax(0, m_depth - 1);
        }
        if (IsWordChar(c)) {
            return word(i);
        }
        m_out += c;
        return i + 1;
    }

    qsizetype word(qsizetype i) {
        qsizetype end = i;
        while (end < m_text.size() && IsWordChar(m_text[end])) {
            ++end;
        }
        const QString token = m_text.mid(i, end - i);
        const QString upper = token.toUpper();
        // TOP counts as a keyword only while m_selectOpen holds. In "SELECT DISTINCT TOP 3 a",
        // SELECT sets it and DISTINCT keeps it; another word, such as a column name, clears it.
        if (upper == QLatin1String("TOP") && m_selectOpen) {
            qsizetype after = end;
            if (const auto count = ReadTopCount(m_text, after)) {
                m_limits.append({m_depth, *count});
                return after;
            }
        }
        m_selectOpen =
            upper == QLatin1String("SELECT") ||
            (m_selectOpen && (upper == QLatin1String("DISTINCT") || upper == QLatin1String("ALL")));
        // Names are looked up in lower case, so the keys of globals must be lower case. An unknown
        // @@ name is copied unchanged.
        if (token.startsWith(QLatin1String("@@")) && m_globals.contains(token.toLower())) {
            m_out += m_globals.value(token.toLower());
        } else {
            m_out += token;
        }
        return end;
    }

    // The pending limits form a stack, innermost last. The depth check keeps a parenthesis without
    // its own TOP, as in count(*), from closing the limit of the SELECT around it.
    void closeLimit(int depth) {
        if (m_limits.isEmpty() || m_limits.last().depth != depth) {
            return;
        }
        // Without the line break, the LIMIT would become part of the trailing comment.
        if (m_endsInLineComment) {
            m_out += QLatin1Char('\n');
        }
        m_out += QLatin1String(" LIMIT ") + m_limits.takeLast().count;
    }

    struct PendingLimit {
        int depth;
        QString count;
    };

    const QString& m_text;
    const QHash<QString, QString>& m_globals;
    QString m_out;
    QList<PendingLimit> m_limits;
    int m_depth = 0;
    bool m_selectOpen = false;
    bool m_endsInLineComment = false;
};

// Skips spaces and comments but stops at a quoted name or literal, for which the result is empty.
QString FirstWord(const QString& statement) {
    qsizetype i = 0;
    while (i < statement.size()) {
        if (statement[i].isSpace()) {
            ++i;
        } else if (const qsizetype length = SkippableLength(statement, i);
                   length && statement[i] != QLatin1Char('[') && statement[i] != QLatin1Char('"') &&
                   statement[i] != QLatin1Char('\'')) {
            i += length; // comment
        } else {
            break;
        }
    }
    qsizetype end = i;
    while (end < statement.size() && IsWordChar(statement[end])) {
        ++end;
    }
    return statement.mid(i, end - i).toUpper();
}

} // namespace

// "a;;b" is cut into "a", "" and "b", and the empty piece is dropped. A piece holding only a
// comment is kept.
QStringList SplitStatements(const QString& batch) {
    QStringList statements;
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < batch.size()) {
        if (const qsizetype length = SkippableLength(batch, i)) {
            i += length;
        } else if (batch[i] == QLatin1Char(';')) {
            statements.append(batch.mid(start, i - start));
            start = ++i;
        } else {
            ++i;
        }
    }
    statements.append(batch.mid(start));
    QStringList nonEmpty;
    for (const QString& statement : statements) {
        if (!statement.trimmed().isEmpty()) {
            nonEmpty.append(statement.trimmed());
        }
    }
    return nonEmpty;
}

QString TranslateStatement(const QString& statement, const QHash<QString, QString>& globals) {
    return Translator(statement, globals).run();
}

// In "@P1 decimal(10,2),@P2 int" the first comma is at depth 1 and is ignored; the second allows a
// new name. Since atStart is cleared after a name, an @ later in the same declaration is not
// collected.
QStringList DeclaredParameterNames(const QString& declaration) {
    QStringList names;
    int depth = 0;
    bool atStart = true;
    for (qsizetype i = 0; i < declaration.size(); ++i) {
        const QChar c = declaration[i];
        if (c == QLatin1Char('(')) {
            ++depth;
        } else if (c == QLatin1Char(')')) {
            --depth;
        } else if (c == QLatin1Char(',') && depth == 0) {
            atStart = true;
        } else if (c == QLatin1Char('@') && atStart) {
            qsizetype end = i + 1;
            while (end < declaration.size() && IsWordChar(declaration[end])) {
                ++end;
            }
            names.append(declaration.mid(i, end - i));
            atStart = false;
            // The loop's own increment then lands on the character after the name.
            i = end - 1;
        }
    }
    return names;
}

StatementKind ClassifyStatement(const QString& statement) {
    const QString word = FirstWord(statement);
    if (word == QLatin1String("SET")) {
        return StatementKind::Set;
    }
    if (word == QLatin1String("USE")) {
        return StatementKind::Use;
    }
    if (word == QLatin1String("EXEC") || word == QLatin1String("EXECUTE") ||
        word.startsWith(QLatin1String("SP_"))) {
        return StatementKind::Call;
    }
    return StatementKind::Query;
}

// Simplifying first turns line breaks and repeated spaces into single ones, so the split gives
// whole words. "EXEC [dbo].[sp_help] t" gives dbo.sp_help.
QString CalledProcedure(const QString& statement) {
    QStringList words = statement.simplified().split(QLatin1Char(' '));
    const QString first = words.value(0).toUpper();
    if (first == QLatin1String("EXEC") || first == QLatin1String("EXECUTE")) {
        words.removeFirst();
    }
    QString name = words.value(0);
    name.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    return name;
}

QString UsedDatabase(const QString& statement) {
    // Drops the three letters of USE, so the trimmed statement must begin with that word. "USE [my
    // db];" ends as "my db".
    QString name = statement.trimmed().mid(3).trimmed();
    if (name.endsWith(QLatin1Char(';'))) {
        name.chop(1);
    }
    name = name.trimmed();
    if ((name.startsWith(QLatin1Char('[')) && name.endsWith(QLatin1Char(']'))) ||
        (name.startsWith(QLatin1Char('"')) && name.endsWith(QLatin1Char('"')))) {
        name = name.mid(1, name.size() - 2);
    }
    return name;
}

} // namespace cap::tds
