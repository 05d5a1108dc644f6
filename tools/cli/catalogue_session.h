#pragma once
// What the subcommands that reach the catalogue share: a Qt application for the
// database drivers, Qt's warnings kept off stderr, and the password read as the window
// reads it.

#include "catalogue/password_source.h"
#include "catalogue/sourced_fetch.h"

#include <QCoreApplication>

#include <memory>

namespace cap::cli {

class CatalogueSession {
public:
    CatalogueSession();
    CatalogueSession(const CatalogueSession&) = delete;
    CatalogueSession& operator=(const CatalogueSession&) = delete;

private:
    int m_argc = 1;
    char m_program[12] = "capcalc-cli";
    char* m_argv[2] = {m_program, nullptr};
    std::unique_ptr<QCoreApplication> m_app;
};

// The keyring first, else a settings file that no one else can read; blocks.
PasswordOutcome ReadPassword(const CatalogueSettings& settings);

// The settings' check, the password where the server is asked, and the fetch from the
// chosen source, as the window's lookup makes them; blocks.
SourcedOutcome FetchFromChosenSource(const CatalogueSettings& settings, const LookupQuery& query,
                                     FetchScope scope);

// The window's message for a failed fetch on stderr; ends the process at once while a
// fetch thread is still inside the driver. Returns the exit status, 1.
int ReportFetchFailure(const CatalogueSettings& settings, const SourcedOutcome& outcome);

} // namespace cap::cli
