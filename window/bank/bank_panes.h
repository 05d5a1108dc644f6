#pragma once
// The bank design window's panes: its own inputs, made from the engine's input table with the
// balancing's kind as a choice, and its results, made from the result table, each number
// with four significant digits and its unit. Fields are named in_<key>, results out_<key>.

#include "engine/bank_inputs.h"
#include "engine/bank_results.h"
#include "report/report_bank.h"

#include <QGroupBox>

#include <optional>
#include <utility>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;

namespace cap {

class DesignDocument;

// The bank design window's inputs, or the string's limits and the cold corner that the
// selection takes, those starting empty (not given).
enum class BankInputScope { Design, StringLimits };

class BankInputPane : public QGroupBox {
    Q_OBJECT

public:
    // The fields bound to the design document where one is given.
    explicit BankInputPane(QWidget* parent = nullptr, BankInputScope scope = BankInputScope::Design,
                           DesignDocument* document = nullptr);

    // The options as the fields read now; an empty field is not given.
    BankOptions options() const;
    // The choice and the fields as the design keeps them.
    BankDesignInputs inputs() const;
    // The choice and the fields given, as the report lists them.
    std::vector<ReportBankInput> reportInputs() const;
    void retranslate();

signals:
    void edited();

private:
    BankInputScope m_scope;
    QComboBox* m_balancing;
    QLabel* m_balancingCaption;
    std::vector<std::pair<const BankInput*, QLineEdit*>> m_fields;
    std::vector<std::pair<QLabel*, const char*>> m_captions;
};

class BankResultPane : public QGroupBox {
    Q_OBJECT

public:
    explicit BankResultPane(QWidget* parent = nullptr);

    void showDesign(const BankDesign& design, const BankOptions& options);
    void retranslate();

private:
    struct ShownRow {
        const BankResultRow* row;
        QLabel* caption;
        QLabel* value;
    };
    void showLast();

    std::vector<ShownRow> m_rows;
    std::optional<std::pair<BankDesign, BankOptions>> m_shown;
};

} // namespace cap
