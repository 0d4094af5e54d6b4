#pragma once

#include <functional>

#include "Core/RunLocal.h"

namespace engine {

// Main thread. Clean-ups run when the services are replaced or taken away, the last one first.
void atEndOfHost(std::function<void()> cleanUp);

// Belongs to the host that installed the services rather than to one run of the engine. The host's
// Java side may go on calling after a run has ended, into the next run in the same process, and
// what the game knows of that lasts as long. Destroyed with the services.
template <class T>
using HostLocal = ScopedStatic<T, atEndOfHost>;

}  // namespace engine
