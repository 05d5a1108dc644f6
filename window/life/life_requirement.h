#pragma once
// The life window's own inputs: the required service life in years and how the bank fades
// towards its end of life (in proportion to the life used, or as its square root), bound to
// their keys of the design document: the required life in hours, which the selection shares
// ("life"), and "fade".

#include <QGroupBox>

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;

namespace cap {

class DesignDocument;

class LifeRequirementPane : public QGroupBox {
    Q_OBJECT

public:
    explicit LifeRequirementPane(DesignDocument& document, QWidget* parent = nullptr);
    void retranslate();

    // In hours; none while the field is empty.
    std::optional<double> serviceLife() const;

private:
    const DesignDocument& m_document;
    QLabel* m_serviceLifeCaption;
    QLineEdit* m_serviceLife;
    QLabel* m_serviceLifeUnit;
    QLabel* m_fadeCaption;
    QComboBox* m_fade;
};

} // namespace cap
