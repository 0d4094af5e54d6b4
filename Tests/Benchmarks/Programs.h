#pragma once

#include "Support/Process.h"

// The real launcher and library, and the bare Java program that they are held against. Both run in
// a home folder of the benchmarks' own, which is kept from one start to the next.
namespace bench {

using test::Process;

// What both print for each frame that they have shown.
inline const std::string kFrameMark = "> frame\n";

// On this process's display, or, as in the tour, on none.
enum class Shown { OnDisplay, OffScreen };
Process::Words environment(Shown shown);

Process::Words gameCommand(const Process::Words& options = {});
// With the Java runtime and the options that the launcher chooses for the game.
Process::Words bareCommand();

}  // namespace bench
