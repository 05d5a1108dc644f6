#pragma once
// The life analysis's inputs that it shares with the hold-up analysis: the cell's thermal
// resistance, the voltage life factor and the end-of-life criteria. Each field here and its
// partner in the hold-up analysis's inputs hold one value: typing into either writes the
// other, and the analyses read it from the hold-up analysis's inputs.

#include <QGroupBox>

#include <vector>

class QLabel;
class QLineEdit;

namespace cap {

class HoldupInputPane;

class LifeInputPane : public QGroupBox {
    Q_OBJECT

public:
    LifeInputPane(HoldupInputPane& partner, QWidget* parent = nullptr);
    void retranslate();

signals:
    // The user changed a value here; the partner's field already holds it.
    void edited();

private:
    struct ShownText {
        QLabel* label;
        const char* source;
    };

    void addSharedField(HoldupInputPane& partner, const char* name, const char* caption,
                        const char* unit);

    std::vector<ShownText> m_texts;
    QLineEdit* m_thermalResistance = nullptr;
};

} // namespace cap
