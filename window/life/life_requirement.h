#pragma once
// The life window's own inputs: the required service life in years and how the bank fades
// towards its end of life (in proportion to the life used, or as its square root).

#include "engine/holdup_life_wear.h"

#include <QGroupBox>

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;

namespace cap {

class LifeRequirementPane : public QGroupBox {
    Q_OBJECT

public:
    explicit LifeRequirementPane(QWidget* parent = nullptr);
    void retranslate();

    // In hours; none while the field is empty.
    std::optional<double> serviceLife() const;
    Fade fade() const;

signals:
    // The user changed a value here.
    void edited();

private:
    QLabel* m_serviceLifeCaption;
    QLineEdit* m_serviceLife;
    QLabel* m_serviceLifeUnit;
    QLabel* m_fadeCaption;
    QComboBox* m_fade;
};

} // namespace cap
