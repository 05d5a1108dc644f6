// A baseline of the start-up benchmark: a bare Qt Widgets window of the program's size with
// the calculator's forty controls (22 text fields, 10 editable lists, 6 option buttons,
// 2 buttons) and their 39 labels in 9 frames, without a web engine and without a calculation.

#include "shown_probe.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

using namespace cap::test;

namespace {

constexpr int kFrames = 9;
constexpr int kFields = 22;
constexpr int kLists = 10;
constexpr int kOptions = 6;
constexpr int kButtons = 2;
constexpr int kLabels = 39;

// Each control at the next place of a grid inside the frames.
class Grid {
public:
    explicit Grid(QWidget* window) {
        for (int i = 0; i < kFrames; ++i) {
            auto* frame = new QGroupBox(QStringLiteral("框架 %1").arg(i), window);
            frame->setGeometry((i % 3) * 180, (i / 3) * 136, 178, 134);
            m_frames.push_back(frame);
        }
    }
    template <typename Control> Control* place(Control* control, int width) {
        QWidget* frame = m_frames[static_cast<std::size_t>(m_next % kFrames)];
        const int slot = m_next / kFrames;
        control->setParent(frame);
        control->setGeometry(8 + (slot % 2) * 86, 18 + (slot / 2) * 22, width, 20);
        ++m_next;
        return control;
    }

private:
    std::vector<QWidget*> m_frames;
    int m_next = 0;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(541, 624 + 22);
    Grid grid(&window);
    for (int i = 0; i < kLabels; ++i) {
        grid.place(new QLabel(QStringLiteral("标签%1").arg(i)), 80);
    }
    for (int i = 0; i < kFields; ++i) {
        auto* field = grid.place(new QLineEdit(QString::number(i * 1.5)), 80);
        field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    for (int i = 0; i < kLists; ++i) {
        auto* list = grid.place(new QComboBox, 80);
        list->setEditable(true);
        list->addItems({QStringLiteral("100"), QStringLiteral("220"), QStringLiteral("470")});
    }
    for (int i = 0; i < kOptions; ++i) {
        grid.place(new QRadioButton(QStringLiteral("选项%1").arg(i)), 80);
    }
    for (int i = 0; i < kButtons; ++i) {
        grid.place(new QPushButton(QStringLiteral("按钮%1").arg(i)), 80);
    }
    ReportWhenShown(&window);
    window.show();
    return QApplication::exec();
}
