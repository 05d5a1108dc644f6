// Each subcommand's help, read as a user reads it, and held against what its parser does.

#include "case_name.h"
#include "cli_runner.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace cap::test;

namespace {

using Args = std::vector<std::string>;

RunResult Cli(const Args& args) {
    return RunProgram(CAPCALC_CLI_PATH, args);
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

// The subcommands as the top-level help lists them, so that a new one is checked too.
std::vector<std::string> Subcommands() {
    const std::string prefix = "  capcalc-cli ";
    std::vector<std::string> names;
    for (const std::string& line : Lines(Cli({"--help"}).out)) {
        if (line.starts_with(prefix) && line.find("--version") == std::string::npos) {
            const std::string rest = line.substr(prefix.size());
            names.push_back(rest.substr(0, rest.find(' ')));
        }
    }
    return names;
}

// The lines of a help's section: those that follow its title, up to the next blank line.
std::vector<std::string> Section(const std::string& help, const std::string& title) {
    std::vector<std::string> section;
    bool inside = false;
    for (const std::string& line : Lines(help)) {
        if (inside && line.empty()) {
            break;
        }
        if (inside) {
            section.push_back(line);
        }
        inside = inside || line.starts_with(title);
    }
    return section;
}

struct ListedOption {
    std::string name;
    bool takesValue;
};

// "  --power W   meaning…": the name and whether a value follows it.
std::vector<ListedOption> Options(const std::string& help) {
    std::vector<ListedOption> options;
    for (const std::string& line : Section(help, "options:")) {
        std::istringstream words(line);
        std::string name;
        std::string next;
        words >> name >> next;
        const bool value =
            !next.empty() && next.find_first_of("abcdefghijklmnopqrstuvwxyz") == std::string::npos;
        options.push_back({name, value || next.find('|') != std::string::npos});
    }
    return options;
}

std::string Help(const std::string& subcommand) {
    return Cli({subcommand, "--help"}).out;
}

// The commands whose parser reads options; the others take values (parse, number, fixed),
// an action first (catalogue) or standard input (set-password).
bool ReadsOptions(const std::string& subcommand) {
    static const std::set<std::string> others{"parse", "number", "fixed", "catalogue",
                                              "set-password"};
    return !others.contains(subcommand);
}

TEST(CliHelp, TopLevelNamesEverySubcommandAndTheVersion) {
    const RunResult result = Cli({"-h"});
    EXPECT_EQ(result.status, 0);
    EXPECT_NE(result.out.find("capcalc-cli --version"), std::string::npos);
    EXPECT_GE(Subcommands().size(), 7U) << result.out;
}

TEST(CliHelp, VersionIsTheProjectsVersion) {
    const RunResult result = Cli({"--version"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, std::string("capcalc-cli ") + CAPCALC_EXPECTED_VERSION + "\n");
    EXPECT_EQ(result.err, "");
}

TEST(CliHelp, EverySubcommandTakesDashHAndDashDashHelp) {
    for (const std::string& subcommand : Subcommands()) {
        for (const char* flag : {"-h", "--help"}) {
            const RunResult result = Cli({subcommand, flag});
            EXPECT_EQ(result.status, 0) << subcommand << ' ' << flag << ": " << result.err;
            EXPECT_EQ(result.err, "") << subcommand;
            EXPECT_TRUE(result.out.starts_with("usage: capcalc-cli " + subcommand + ' '))
                << result.out;
            EXPECT_EQ(Section(result.out, "example:").size(), 1U) << result.out;
        }
    }
}

// A help request wins over the other arguments, even those that would be bad input.
TEST(CliHelp, HelpAmongOtherArgumentsStillHelps) {
    const RunResult result = Cli({"holdup", "--power", "abc", "txtFoo=1", "--help"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(result.out.starts_with("usage: capcalc-cli holdup ")) << result.out;
}

// Each option line says what the option means and its default.
TEST(CliHelp, EveryOptionHasItsMeaningAndDefault) {
    for (const std::string& subcommand : Subcommands()) {
        for (const std::string& line : Section(Help(subcommand), "options:")) {
            EXPECT_TRUE(line.starts_with("  --")) << subcommand << ": " << line;
            // The usage, two blanks at least, the meaning, then the default.
            const std::size_t meaning = line.find("  ", 2);
            const std::size_t defaultAt = line.find("; default ");
            ASSERT_NE(meaning, std::string::npos) << subcommand << ": " << line;
            ASSERT_NE(defaultAt, std::string::npos) << subcommand << ": " << line;
            const std::size_t words = line.find_first_not_of(' ', meaning);
            EXPECT_TRUE(words < defaultAt && line[words] != ';')
                << subcommand << ": no meaning in " << line;
        }
    }
}

// Every name the pass prints is a field the help of a command that reads fields explains.
TEST(CliHelp, FieldSectionListsEveryField) {
    std::vector<std::string> fields;
    for (const std::string& line : Lines(Cli({"pass"}).out)) {
        fields.push_back(line.substr(0, line.find('=')));
    }
    for (const char* subcommand : {"pass", "holdup", "curve", "life"}) {
        const std::vector<std::string> section = Section(Help(subcommand), "NAME=TEXT");
        ASSERT_EQ(section.size(), fields.size()) << subcommand;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            EXPECT_TRUE(section[i].starts_with("  " + fields[i] + ' ')) << section[i];
            EXPECT_NE(section[i].find("; default "), std::string::npos) << section[i];
        }
    }
}

// The parser of each subcommand takes every option its help lists, and refuses as unknown (or
// as not taken by it) every option that another subcommand's help lists and its own does not: an
// option read by the parser but left out of its help fails here. The bad field at the end stops
// every run before it does anything.
TEST(CliHelp, ParsersTakeExactlyTheOptionsTheirHelpLists) {
    std::vector<ListedOption> everyOption;
    std::set<std::string> seen;
    for (const std::string& subcommand : Subcommands()) {
        for (const ListedOption& option : Options(Help(subcommand))) {
            if (seen.insert(option.name).second) {
                everyOption.push_back(option);
            }
        }
    }
    ASSERT_FALSE(everyOption.empty());
    for (const std::string& subcommand : Subcommands()) {
        if (!ReadsOptions(subcommand)) {
            continue;
        }
        std::set<std::string> listed;
        for (const ListedOption& option : Options(Help(subcommand))) {
            listed.insert(option.name);
        }
        for (const ListedOption& option : everyOption) {
            const std::string arg = option.takesValue ? option.name + "=1" : option.name;
            const RunResult result = Cli({subcommand, arg, "txtNoSuchField=1"});
            const bool unknown =
                result.err.find("unknown option \"" + option.name) != std::string::npos ||
                result.err.find("option \"" + option.name + "\" is not taken here") !=
                    std::string::npos;
            EXPECT_NE(result.status, 0) << subcommand << ' ' << arg;
            EXPECT_EQ(unknown, !listed.contains(option.name))
                << subcommand << ' ' << arg << ": " << result.err;
        }
    }
}

// The example of each subcommand that needs no catalogue, keyring or file runs as shown.
TEST(CliHelp, ExamplesRunAsTheyStand) {
    const std::set<std::string> needOutside{"lookup", "select", "set-password", "catalogue",
                                            "report"};
    for (const std::string& subcommand : Subcommands()) {
        if (needOutside.contains(subcommand)) {
            continue;
        }
        const std::vector<std::string> example = Section(Help(subcommand), "example:");
        ASSERT_EQ(example.size(), 1U) << subcommand;
        std::istringstream words(example[0]);
        Args args;
        std::string program;
        words >> program;
        EXPECT_EQ(program, "capcalc-cli");
        for (std::string word; words >> word;) {
            if (word.size() >= 2 && word.front() == '"' && word.back() == '"') {
                word = word.substr(1, word.size() - 2);
            }
            args.push_back(word);
        }
        const RunResult result = Cli(args);
        EXPECT_EQ(result.status, 0) << example[0] << ": " << result.err;
        EXPECT_EQ(result.err, "") << example[0];
        EXPECT_FALSE(result.out.empty()) << example[0];
    }
}

TEST(CliHelp, UnknownFieldNameListsTheValidNames) {
    const RunResult result = Cli({"pass", "txtFoo=1"});
    EXPECT_EQ(result.status, 2);
    for (const std::string& line : Lines(Cli({"pass"}).out)) {
        const std::string name = line.substr(0, line.find('='));
        EXPECT_NE(result.err.find(' ' + name + (name == "txtMEsr" ? "\n" : ",")), std::string::npos)
            << name << " in " << result.err;
    }
}

} // namespace
