// The window closed while its lookup waits at the server, and the process ended as capcalc's
// own main() ends it. Arguments: the settings file and, optionally, the milliseconds before
// the window closes (1500; longer for a test that ends the process by a signal first). Prints
// "closing" and whether a lookup is still at the server just before it closes the window, so
// that a test can time the exit.

#include "catalogue/timed_fetch.h"
#include "window_test_support.h"

#include <QPushButton>
#include <QTimer>

#include <cstdio>

using namespace cap;
using namespace cap::test;

int main(int argc, char** argv) {
    WindowTestEnvironment environment;
    QApplication app(argc, argv);
    if (!environment.isReady() || argc < 2) {
        return 2;
    }
    int status = 0;
    {
        const std::unique_ptr<Form1> window =
            WindowFor(LoadSettings(QString::fromLocal8Bit(argv[1])));
        window->show();
        QTimer::singleShot(0, window.get(), [&window] { LookupButtonOf(*window)->click(); });
        const int closeAfterMs = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 1500;
        QTimer::singleShot(closeAfterMs, window.get(), [&window] {
            std::printf("closing %s\n", FetchThreadsBusy() ? "busy" : "idle");
            std::fflush(stdout);
            window->close();
        });
        status = QApplication::exec();
    }
    ExitNowIfFetchThreadsBusy(status);
    return status;
}
