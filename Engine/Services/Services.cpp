/*
 * Keeps the installed pointer; services() dereferences it, so installing comes first.
 */
#include "Services/Services.h"

namespace engine {
namespace {

Services* current = nullptr;

}  // namespace

void installServices(Services* installed) {
    current = installed;
}

Services& services() {
    return *current;
}

}  // namespace engine
