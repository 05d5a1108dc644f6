/*
 * Builds a grid of fields from the life input records, each tied to the design document by
 * AddRecordField, and keeps them so that a language change can renew their texts.
 */
#include "window/life/life_inputs.h"

#include "engine/life_inputs.h"

#include <QCoreApplication>
#include <QGridLayout>

namespace cap {

LifeInputPane::LifeInputPane(DesignDocument& document, QWidget* parent) : QGroupBox(parent) {
    setObjectName(QStringLiteral("lifeInputs"));
    auto* grid = new QGridLayout(this);
    grid->setColumnStretch(1, 1); // the fields
    for (const InputRecord<LifeInputs>& record : LifeInputRecords()) {
        // Excluded by key, so a record added to the list gets its field here without further code.
        if (record.key != "service-life") {
            m_fields.push_back(AddRecordField(*grid, this, document, TextsOf(record)));
        }
    }
    retranslate();
}

void LifeInputPane::retranslate() {
    setTitle(QCoreApplication::translate("FormLife", "与备电分析共用"));
    for (const RecordField& field : m_fields) {
        field.retranslate();
    }
}

} // namespace cap
