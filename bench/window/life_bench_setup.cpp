/*
 * Brings the main window and the life analysis to a fixed state through their own widgets. The
 * cell's unit and values go in as key presses, while the profile's rows are made with its add
 * button and then filled as table items.
 */
#include "life_bench_setup.h"

#include "keystroke_timing.h"

#include "window/life/form_life.h"
#include "window/main/form1.h"

#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <utility>

namespace cap::test {

void ChooseLargeCell(Form1& window) {
    window.findChild<QWidget*>(QStringLiteral("opC_0"))->setFocus();
    QTest::keyClick(window.findChild<QWidget*>(QStringLiteral("opC_0")), Qt::Key_Space);
    for (const auto& [name, text] : {std::pair{"txt_C", "3000"},
                                     {"txtV_c", "2.7"},
                                     {"txtEsr", "0.0003"},
                                     {"txtLo", "3000"},
                                     {"txtTo", "85"},
                                     {"txtIx", "60"}}) {
        TypeReplacing(FieldNamed(window, name), text);
    }
}

void FillTenRowProfile(FormLife& life) {
    auto* add = life.findChild<QPushButton*>(QStringLiteral("profile_add"));
    for (int i = 0; i < kBenchProfileRows; ++i) {
        add->click();
    }
    auto* table = life.findChild<QTableWidget*>(QStringLiteral("profile"));
    // Filling starts at row 0, so the table must be empty beforehand for these to be the rows just
    // added.
    for (int row = 0; row < kBenchProfileRows; ++row) {
        table->item(row, 0)->setText(QStringLiteral("10"));
        table->item(row, 1)->setText(QString::number(25 + 6 * row));
        // The last row gets 2.4 + 0.27 = 2.67, just under the 2.7 typed into txtV_c.
        table->item(row, 2)->setText(QString::number(2.4 + 0.03 * row));
    }
}

} // namespace cap::test
