#pragma once
// Stands for an installed translation: each text of one context comes back in angle
// brackets, so that a message shows which of its parts went through the translator.

#include <QRegularExpression>
#include <QTranslator>

#include <utility>

class BracketingTranslator : public QTranslator {
public:
    explicit BracketingTranslator(QByteArray context) : m_context(std::move(context)) {}

    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* source, const char*, int) const override {
        if (m_context != context) {
            return {};
        }
        return QLatin1Char('<') + QString::fromUtf8(source) + QLatin1Char('>');
    }

private:
    QByteArray m_context;
};

// What of text no translator made: text without its bracketed parts, nested ones included.
inline QString OutsideBrackets(QString text) {
    static const QRegularExpression innermost(QStringLiteral("<[^<>]*>"));
    while (text.contains(innermost)) {
        text.remove(innermost);
    }
    return text;
}

// Chinese characters in text, which a translation would have to replace.
inline bool HasChinese(const QString& text) {
    static const QRegularExpression han(QStringLiteral("\\p{Han}"));
    return text.contains(han);
}
