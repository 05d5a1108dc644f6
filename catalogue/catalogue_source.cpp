/*
 * Settles whether a lookup reads the server, the file or both in turn, and which setting problem
 * stops it beforehand. SourceOf makes the choice, and FirstSourceProblem switches on it to pick
 * the checks that apply. The two predicates judge a source or a failure on its own. All results
 * follow from the arguments, so no order of calls is needed.
 */
#include "catalogue/catalogue_source.h"

#include <QCoreApplication>

#include <algorithm>

namespace cap {

namespace {

// The settings file itself, or a setting that a file-only lookup reads.
bool ConcernsTheFile(const SettingProblem& problem) {
    return problem.setting.isEmpty() || problem.setting == QLatin1String("CatalogueFile") ||
           problem.setting == QLatin1String("CatalogueSource");
}

std::optional<SettingProblem> MissingFile(const CatalogueSettings& settings) {
    if (!settings.file.isEmpty()) {
        return std::nullopt;
    }
    return SettingProblem{QStringLiteral("CatalogueFile"),
                          QCoreApplication::translate("Catalogue",
                                                      "请在 [General] 段中加入一行 CatalogueFile="
                                                      "本地电容目录文件的路径。"),
                          true};
}

} // namespace

CatalogueSource SourceOf(const CatalogueSettings& settings) {
    if (settings.source) {
        return *settings.source;
    }
    if (settings.server.isEmpty() && !settings.file.isEmpty()) {
        return CatalogueSource::File;
    }
    return CatalogueSource::Server;
}

bool AsksServer(CatalogueSource source) {
    return source != CatalogueSource::File;
}

bool FallsBackToFile(LookupFailure failure) {
    return failure == LookupFailure::Unreachable || failure == LookupFailure::TimedOut ||
           failure == LookupFailure::ConnectionLost;
}

std::optional<SettingProblem> FirstSourceProblem(const CatalogueSettings& settings) {
    switch (SourceOf(settings)) {
    case CatalogueSource::Server:
        return FirstSettingProblem(settings);
    case CatalogueSource::ServerThenFile:
        // Server settings are judged first, and the file must be named up front too, even though a
        // lookup that the server answers has no use for it.
        if (std::optional<SettingProblem> problem = FirstSettingProblem(settings)) {
            return problem;
        }
        return MissingFile(settings);
    case CatalogueSource::File:
        break;
    }
    // A problem already recorded for the file goes before the plain check for an empty name, and
    // recorded problems of server settings are passed over.
    const auto found =
        std::find_if(settings.problems.begin(), settings.problems.end(), ConcernsTheFile);
    if (found != settings.problems.end()) {
        return *found;
    }
    return MissingFile(settings);
}

} // namespace cap
