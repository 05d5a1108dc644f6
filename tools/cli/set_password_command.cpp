/*
 * Reads one password line from standard input and hands it to the system keyring. The line is read
 * with the terminal's echo off, before the Qt application object exists, and an empty one ends the
 * command there. The plain copies held here are overwritten as soon as the next step no longer
 * needs them. Exit code 0 means stored; 1 means that the keyring refused.
 */
#include "tools/cli/catalogue_commands.h"
#include "tools/cli/cli_language.h"

#include "catalogue/password_source.h"
#include "settings/settings.h"

#include <QCoreApplication>

#include <algorithm>
#include <iostream>
#include <string>

#ifndef _WIN32
#include <termios.h>
#include <unistd.h>
#else
#include <windows.h>
#endif

namespace cap::cli {
namespace {

// Turns the terminal's echo off for its lifetime; does nothing when standard input is
// no terminal (a pipe, a file).
class EchoOff {
public:
#ifndef _WIN32
    EchoOff() {
        // m_saved holds usable settings only if both calls succeed; m_active then tells the
        // destructor whether there is anything to restore.
        if (isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &m_saved) == 0) {
            termios quiet = m_saved;
            quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
            // TCSAFLUSH also discards input that was typed but not yet read, so only what is typed
            // with echo off counts.
            m_active = tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet) == 0;
        }
    }
    ~EchoOff() {
        if (m_active) {
            tcsetattr(STDIN_FILENO, TCSAFLUSH, &m_saved);
        }
    }

private:
    termios m_saved{};
#else
    EchoOff() {
        m_input = GetStdHandle(STD_INPUT_HANDLE);
        if (GetFileType(m_input) == FILE_TYPE_CHAR && GetConsoleMode(m_input, &m_saved))
            m_active = SetConsoleMode(m_input, m_saved & ~DWORD(ENABLE_ECHO_INPUT)) != 0;
    }
    ~EchoOff() {
        if (m_active)
            SetConsoleMode(m_input, m_saved);
    }

private:
    HANDLE m_input = nullptr;
    DWORD m_saved = 0;
#endif

public:
    // A copy would restore the terminal a second time, perhaps while the other object still needs
    // echo off.
    EchoOff(const EchoOff&) = delete;
    EchoOff& operator=(const EchoOff&) = delete;
    bool active() const {
        return m_active;
    }

private:
    bool m_active = false;
};

std::string ReadPasswordLine() {
    EchoOff echoOff;
    // The prompt appears only at a terminal with echo off; piped input gets none.
    if (echoOff.active()) {
        std::cerr << "CataloguePassword: " << std::flush;
    }
    std::string line;
    std::getline(std::cin, line);
    // The user's Enter was not echoed either, so the cursor is moved to a new line here.
    if (echoOff.active()) {
        std::cerr << '\n';
    }
    // getline removes only the LF, so a line piped with CR LF would otherwise keep a CR as its
    // last character.
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    return line;
}

void Forget(std::string& secret) {
    // clear() alone resets the length and leaves the characters in the buffer, so they are
    // overwritten first.
    std::fill(secret.begin(), secret.end(), '\0');
    secret.clear();
}

} // namespace

int RunSetPassword(CommandArgs args, std::ostream&) {
    if (!args.empty()) {
        throw BadInput("takes no arguments; it reads the password from standard input");
    }
    std::string password = ReadPasswordLine();
    if (password.empty()) {
        throw BadInput("no password given on standard input");
    }

    // QCoreApplication keeps references to argc and argv, so both must outlive app.
    int argc = 1;
    char program[] = "capcalc-cli";
    char* argv[] = {program, nullptr};
    QCoreApplication app(argc, argv);
    SpeakChosenLanguage();
    QString text = QString::fromStdString(password);
    Forget(password);
    const QString failure = StorePasswordInKeyring(text, kKeyringTimeoutMs);
    text.fill(QChar(u'\0'));
    if (!failure.isEmpty()) {
        const QString path = DefaultSettingsPath();
        std::cerr << QCoreApplication::translate("Cli",
                                                 "无法把密码存入系统钥匙环（%1）。没有钥匙环服务的"
                                                 "机器上，可把 CataloguePassword 写入设置文件 %2，"
                                                 "并运行 chmod 600 %2 使该文件只有其所有者可读。")
                         .arg(failure, path)
                         .toStdString()
                  << '\n';
        return 1;
    }
    std::cerr << QCoreApplication::translate("Cli", "密码已存入系统钥匙环。").toStdString() << '\n';
    return 0;
}

} // namespace cap::cli
