// Takes the locale from the environment, so that a run with LC_ALL set to a comma locale
// really formats and reads C numbers with a comma while the conversions are tested.

#include "requested_locale.h"

#include <clocale>
#include <cstdlib>
#include <locale>
#include <stdexcept>

using namespace cap;
using namespace cap::test;

namespace cap::test {

bool& RequestedLocaleApplied() {
    static bool applied = false;
    return applied;
}

std::string RequestedLocaleName() {
    const char* name = std::getenv("LC_ALL");
    return name != nullptr ? name : "(from LANG)";
}

} // namespace cap::test

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    RequestedLocaleApplied() = std::setlocale(LC_ALL, "") != nullptr;
    if (RequestedLocaleApplied()) {
        try {
            std::locale::global(std::locale(""));
        } catch (const std::runtime_error&) {
            // The C library's locale is set, which is the one a stray C conversion would use.
        }
    }
    return RUN_ALL_TESTS();
}
