#pragma once
// The life analysis's inputs that the hold-up analysis shows too: the cell's thermal
// resistance, the voltage life factor and the end-of-life criteria, a field per input record
// (engine/life_inputs.h) bound to its key of the design document, as the hold-up analysis's
// field is, so both show one value. The required service life has a pane of its own, in years.

#include "window/analysis/input_record_field.h"

#include <QGroupBox>

#include <vector>

namespace cap {

class DesignDocument;

class LifeInputPane : public QGroupBox {
    Q_OBJECT

public:
    explicit LifeInputPane(DesignDocument& document, QWidget* parent = nullptr);
    void retranslate();

private:
    std::vector<RecordField> m_fields;
};

} // namespace cap
