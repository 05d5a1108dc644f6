# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 (posix threads, for std::thread)
# and runs the results under Wine, so that ctest runs the engine's tests on Windows's C
# runtime. Used by the test command for the engine alone (-DCAPCALC_GUI=OFF).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Static runtime: the programs run under Wine without MinGW's DLLs on a search path.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Wine runs the test programs, in a prefix inside the build folder.
set(CMAKE_CROSSCOMPILING_EMULATOR
    env CAPCALC_WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run.sh)
