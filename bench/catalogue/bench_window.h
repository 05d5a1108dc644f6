#pragma once
// The window the lookup benchmarks click in: made from the settings as the program makes
// it, shown, with 3000 F and 2.7 V entered.

#include "settings/settings.h"
#include "window/main/form1.h"

#include <memory>

namespace cap::test {

std::unique_ptr<Form1> WindowFor3000F(const AppSettings& settings);

} // namespace cap::test
