/*
 * Gives access to the command table, which lasts until the program ends.
 */
#pragma once

#include "tools/cli/command.h"

#include <span>

namespace cap::cli {

std::span<const Command> Commands();

} // namespace cap::cli
