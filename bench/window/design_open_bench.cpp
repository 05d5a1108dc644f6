// Opening a design file and showing its windows (the hold-up, life and selection analyses),
// against the baseline of starting the program with the same values typed in, in one run.
// Each start makes the main window and shows it; the opened one then opens the file, the
// typed one types the values into the main window's fields, opens each analysis from its
// menu's function and types its inputs there (the life profile's rows as its cells commit
// them). Each ends when every window has painted. The runs alternate, after one untimed run
// of each; the file is the one the typed start saves, and every opened start must come to
// the same design. Prints the medians, 90th percentiles and their ratio (goal: the opened
// start within 1.1 times the typed one).
//
// usage: window_design_open_bench [runs]   (default 15)

#include "keystroke_timing.h"

#include "engine/design_file.h"
#include "window/holdup/form_holdup.h"
#include "window/life/form_life.h"
#include "window/life/life_profile.h"
#include "window/main/form1.h"
#include "window/select/form_select.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using namespace cap;
using namespace cap::test;

namespace {

struct Typed {
    const char* field;
    const char* text;
};

// A 16-cell module of 100 F, 3.0 V cells (typed as their working voltage) on a 24 V bus,
// 150 W for 2 s through a 90 % converter down to 9 V, at 55 °C.
constexpr Typed kMainFields[] = {{"txt_C", "100"}, {"txtV_c", "1.5"}, {"txtEsr", "0.012"},
                                 {"txtIo", "5"},   {"txtTo", "65"},   {"txtLo", "1000"},
                                 {"txtTx", "55"},  {"txtMv", "24"}};
constexpr Typed kHoldupFields[] = {{"in_power", "150"},
                                   {"in_efficiency", "90"},
                                   {"in_from", "24"},
                                   {"in_to", "9"},
                                   {"in_time", "2"}};
constexpr Typed kSelectFields[] = {{"in_derating", "50"}, {"in_ambient", "55"}};
// Share, ambient, cell voltage, current.
constexpr const char* kProfileRows[][4] = {{"60", "40", "1.5", "0"}, {"40", "55", "1.5", "0.5"}};

constexpr int kPaintRounds = 3;

void TypeAll(QWidget& window, const Typed* begin, const Typed* end) {
    for (const Typed* typed = begin; typed != end; ++typed) {
        QLineEdit* field = FieldNamed(window, typed->field);
        if (field == nullptr) {
            std::fprintf(stderr, "no field %s\n", typed->field);
            std::exit(1);
        }
        field->setFocus();
        TypeReplacing(field, typed->text);
    }
}

void TypeProfile(FormLife& life) {
    auto* add = life.findChild<QAbstractButton*>(QStringLiteral("profile_add"));
    auto* table = life.findChild<QTableWidget*>(QStringLiteral("profile"));
    int row = 0;
    for (const auto& cells : kProfileRows) {
        add->click();
        for (int column = 0; column < 4; ++column) {
            table->item(row, column)->setText(QString::fromLatin1(cells[column]));
        }
        ++row;
    }
}

// Every window of the program exposed, then the paints that its changes posted.
bool Painted(Form1& window) {
    for (QWidget* shown : QApplication::topLevelWidgets()) {
        if (shown->isVisible() && !QTest::qWaitForWindowExposed(shown)) {
            return false;
        }
    }
    for (int round = 0; round < kPaintRounds; ++round) {
        QCoreApplication::processEvents();
    }
    return window.isVisible();
}

std::unique_ptr<Form1> Started() {
    auto window = std::make_unique<Form1>(QString(), QString(), QString(), CatalogueSettings{});
    window->show();
    return window;
}

// The start with the values typed in; the design the windows then hold, saved where a path
// is given.
double TypedStart(std::string& design, const QString& saveTo = {}) {
    const Clock::time_point start = Clock::now();
    std::unique_ptr<Form1> window = Started();
    if (!QTest::qWaitForWindowExposed(window.get())) {
        std::exit(1);
    }
    window->findChild<QAbstractButton*>(QStringLiteral("Option1_1"))->click();
    TypeAll(*window, std::begin(kMainFields), std::end(kMainFields));
    FormHoldup* holdup = &OpenWindow<FormHoldup>(*window);
    TypeAll(*holdup, std::begin(kHoldupFields), std::end(kHoldupFields));
    FormLife* life = &OpenWindow<FormLife>(*window);
    TypeProfile(*life);
    FormSelect* select = &OpenWindow<FormSelect>(*window);
    TypeAll(*select, std::begin(kSelectFields), std::end(kSelectFields));
    if (!Painted(*window)) {
        std::exit(1);
    }
    const double us = Micros(Clock::now() - start);
    design = DesignToJson(window->currentDesign());
    if (!saveTo.isEmpty() && !window->saveDesignTo(saveTo)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(saveTo));
        std::exit(1);
    }
    return us;
}

double OpenedStart(const QString& path, std::string& design) {
    const Clock::time_point start = Clock::now();
    std::unique_ptr<Form1> window = Started();
    if (!QTest::qWaitForWindowExposed(window.get()) || !window->openDesign(path) ||
        !Painted(*window)) {
        std::exit(1);
    }
    const double us = Micros(Clock::now() - start);
    design = DesignToJson(window->currentDesign());
    return us;
}

} // namespace

int main(int argc, char** argv) {
    PrepareBenchProcess();
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("job.capcalc"));
    std::string typedDesign;
    // Untimed: the libraries' and the web engine's first loads.
    TypedStart(typedDesign, path);
    std::string openedDesign;
    OpenedStart(path, openedDesign);

    std::vector<double> typed;
    std::vector<double> opened;
    bool same = openedDesign == typedDesign;
    for (int i = 0; i < runs; ++i) {
        std::string design;
        typed.push_back(TypedStart(design));
        same = same && design == typedDesign;
        opened.push_back(OpenedStart(path, design));
        same = same && design == typedDesign;
    }
    const Figures typedFigures = Summarise(typed);
    const Figures openedFigures = Summarise(opened);
    std::printf("%d starts each, until every window has painted\n", runs);
    PrintFigures("values typed in (baseline)", typedFigures);
    PrintFigures("design file opened", openedFigures);
    std::printf(" opened / typed: median %.2f, p90 %.2f  (goal: <= 1.1)\n",
                openedFigures.median / typedFigures.median, openedFigures.p90 / typedFigures.p90);
    std::printf(" the opened design is the typed one: %s\n", same ? "yes" : "NO");
    return same ? 0 : 1;
}
