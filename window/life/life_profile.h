#pragma once
// The life analysis's mission profile as an editable table: a row per condition (share of the
// hours, ambient temperature, cell voltage, rms current), rows added and removed with the
// buttons or with Insert and Delete on the table, and the total share below it, marked
// while it is not 100 %. Without rows the analysis takes the main window's one condition.

#include "engine/holdup_life.h"

#include <QGroupBox>

#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

namespace cap {

class LifeProfileEditor : public QGroupBox {
    Q_OBJECT

public:
    explicit LifeProfileEditor(QWidget* parent = nullptr);

    // The rows as the cells read now.
    std::vector<ProfileRow> rows() const;
    // What a row added to an empty table starts from: the main window's condition.
    void setFirstRow(const ProfileRow& row) { m_firstRow = row; }
    // A row after the current one, with its values and the share still missing from 100 %.
    void addRow();
    void removeRow();
    // The rows of a design in place of the table's.
    void setRows(const std::vector<ProfileRow>& rows);
    // The rms current into the current row (the last where none is current; a new one in an
    // empty table).
    void setRowCurrent(double amps);
    void retranslate();

signals:
    void edited();
    // The button that takes the load profile's rms current was pressed.
    void rmsCurrentAsked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setRow(int row, const ProfileRow& values);
    void showTotal();
    void showReading(QTableWidgetItem* item);

    QTableWidget* m_table;
    QPushButton* m_add;
    QPushButton* m_remove;
    QPushButton* m_takeRms;
    QLabel* m_total;
    ProfileRow m_firstRow{100, 25, 0, 0};
};

} // namespace cap
