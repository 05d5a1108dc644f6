#pragma once

#include "tools/cli/command.h"

#include <span>

namespace cli {

std::span<const Command> Commands();

} // namespace cli
