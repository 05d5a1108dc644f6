#pragma once
// The analysis windows' input fields, made from the analyses' input records
// (engine/input_record.h): a row of caption, field and unit per record, the field named "in_"
// and the record's key ("-" written "_"), its hint while empty, and its texts in the inputs'
// translation context. AddRecordField also binds the field to the design document under the
// record's key, so that a new input is its record and nothing in the window.

#include "engine/input_record.h"
#include "window/analysis/document_binding.h"
#include "window/shared/captioned_field.h"

#include <string_view>

class QGridLayout;
class QWidget;

namespace cap {

class DesignDocument;

struct RecordField {
    CaptionedField row;
    const char* caption; // source texts in kAnalysisInputContext
    const char* unit;
    const char* hint; // nullptr where none

    // The caption, the unit and the hint in the language in use.
    void retranslate() const;
};

// The texts of a record that its row shows.
struct RecordTexts {
    std::string_view key;
    const char* caption;
    const char* unit;
    const char* hint;
};

template <class Options> RecordTexts TextsOf(const InputRecord<Options>& record) {
    return {record.key, record.caption, record.unit, record.hint};
}

// The field's name for a record's key: "in_cap_loss" for cap-loss.
QString RecordFieldName(std::string_view key);

// The row, unbound: for a field that binds itself.
RecordField AddRecordRow(QGridLayout& grid, QWidget* parent, const RecordTexts& texts);

// The row with its field bound to the document under the record's key.
RecordField AddRecordField(QGridLayout& grid, QWidget* parent, DesignDocument& document,
                           const RecordTexts& texts, ShownWhenEmpty shownWhenEmpty = {});

} // namespace cap
