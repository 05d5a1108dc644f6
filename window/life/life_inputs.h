#pragma once
// The life analysis's inputs that the hold-up analysis shows too: the cell's thermal
// resistance, the voltage life factor and the end-of-life criteria. Each field is bound to
// its key of the design document, as the hold-up analysis's is, so both show one value.

#include <QGroupBox>

#include <vector>

class QLabel;
class QLineEdit;

namespace cap {

class DesignDocument;

class LifeInputPane : public QGroupBox {
    Q_OBJECT

public:
    explicit LifeInputPane(DesignDocument& document, QWidget* parent = nullptr);
    void retranslate();

private:
    struct ShownText {
        QLabel* label;
        const char* source;
    };

    QLineEdit* addSharedField(DesignDocument& document, const char* key, const char* name,
                              const char* caption, const char* unit);

    std::vector<ShownText> m_texts;
    QLineEdit* m_thermalResistance = nullptr;
};

} // namespace cap
