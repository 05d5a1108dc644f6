/*
 * Builds the rows of input fields from record texts. A row is made without visible texts and then
 * filled by the same retranslation that serves a later language change, so the two cannot differ.
 * The bound variant adds the document binding on top of the plain row.
 */
#include "window/analysis/input_record_field.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace cap {
namespace {

QString Tr(const char* source) {
    return QCoreApplication::translate(kAnalysisInputContext, source);
}

} // namespace

// The record's texts are kept as untranslated source strings, so this can run again after each
// language switch.
void RecordField::retranslate() const {
    row.caption->setText(Tr(caption));
    row.unit->setText(Tr(unit));
    // A field without a hint may show a placeholder of its own (a followed voltage).
    if (hint != nullptr) {
        row.edit->setPlaceholderText(Tr(hint));
    }
}

// Only the object name gets underscores; the document key keeps its hyphens.
QString RecordFieldName(std::string_view key) {
    return QStringLiteral("in_") + QString::fromLatin1(key.data(), qsizetype(key.size()))
                                       .replace(QLatin1Char('-'), QLatin1Char('_'));
}

RecordField AddRecordRow(QGridLayout& grid, QWidget* parent, const RecordTexts& texts) {
    // A named array, because the pointer passed below is valid only while it lives.
    const QByteArray name = RecordFieldName(texts.key).toLatin1();
    RecordField field{AddCaptionedField(grid, parent, name.constData(), {}), texts.caption,
                      texts.unit, texts.hint};
    field.retranslate();
    return field;
}

RecordField AddRecordField(QGridLayout& grid, QWidget* parent, DesignDocument& document,
                           const RecordTexts& texts, ShownWhenEmpty shownWhenEmpty) {
    RecordField field = AddRecordRow(grid, parent, texts);
    BindField(document, QString::fromLatin1(texts.key.data(), qsizetype(texts.key.size())),
              *field.row.edit, std::move(shownWhenEmpty));
    return field;
}

} // namespace cap
