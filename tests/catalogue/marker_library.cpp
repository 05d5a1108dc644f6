// A library that leaves a mark when it is loaded: its static object appends a line to the
// file named by CAPCALC_TEST_MARKER_FILE. The injection tests name it where a hostile
// catalogue value would make the ODBC driver manager load a library of its choice.

#include <cstdio>
#include <cstdlib>

namespace cap::test {

namespace {

struct LeaveMarker {
    LeaveMarker() {
        const char* path = std::getenv("CAPCALC_TEST_MARKER_FILE");
        if (!path) {
            return;
        }
        if (std::FILE* file = std::fopen(path, "a")) {
            std::fputs("loaded\n", file);
            std::fclose(file);
        }
    }
};

const LeaveMarker g_marker;

} // namespace

} // namespace cap::test
