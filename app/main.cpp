// capcalc: the capacitor selection calculator. It takes no arguments of its own; Qt's own
// (such as -platform) are passed through.

#include "app/kept_inputs.h"
#include "app/language_menu.h"
#include "app/quiet_start.h"
#include "catalogue/freetds_conf.h"
#include "catalogue/timed_fetch.h"
#include "settings/language.h"
#include "settings/settings.h"
#include "webpanel/webengine_setup.h"
#include "window/main/form1.h"

#include <QApplication>
#include <QIcon>
#include <QtGlobal>

#include <cstdio>
#include <cstring>

namespace {

bool PlatformGivenOnCommandLine(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) {
            return true;
        }
    }
    return false;
}

// Without a display Qt aborts with a long message; one line saying what is missing helps
// more. Only the X11 and Wayland platforms need one.
bool DisplayMissing(int argc, char** argv) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
    return qEnvironmentVariableIsEmpty("DISPLAY") &&
           qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
           qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
           !PlatformGivenOnCommandLine(argc, argv);
#else
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    return false;
#endif
}

} // namespace

int main(int argc, char** argv) {
    if (DisplayMissing(argc, argv)) {
        std::fputs("capcalc: no display found (set DISPLAY, or run under Xvfb)\n", stderr);
        return 1;
    }
    // Change the environment, so before any thread.
    cap::QuietStart();
    cap::PrepareFreeTdsConfiguration();
    cap::PrepareWebEngine();
    QApplication app(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon/capcalc.png")));

    const QString settingsPath = cap::DefaultSettingsPath();
    const QString preferencesPath = cap::PreferencesPathBeside(settingsPath);
    // Before the settings, whose problems are worded as they are read, and before the
    // window, whose texts are set in the language in effect when it is made.
    cap::Translation translation;
    translation.apply(cap::ChosenLanguage(settingsPath, preferencesPath));
    const cap::AppSettings settings = cap::LoadSettings(settingsPath);
    int status = 0;
    {
        cap::Form1 window(settings.AppTitle, settings.ContactText, settings.SiteHost,
                          settings.catalogue);
        cap::FollowLanguageChoice(window, translation, preferencesPath);
        cap::KeepInputsAcrossRuns(window, preferencesPath);
        window.show();
        window.showDesignWindows();
        window.takeDesignAsSaved();
        // "capcalc FILE" opens a design file; one that is refused leaves the kept inputs.
        const QStringList arguments = QCoreApplication::arguments();
        if (arguments.size() > 1) {
            window.openDesign(arguments.at(1));
        }
        status = QApplication::exec();
    }
    // A lookup still at a slow server must not keep the closed window's process alive.
    cap::ExitNowIfFetchThreadsBusy(status);
    return status;
}
