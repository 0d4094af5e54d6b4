#include "Services/Services.h"

#include <utility>

#include "Services/HostLocal.h"

namespace engine {
namespace {

Services* current = nullptr;
CleanUps atEnd;

}  // namespace

void atEndOfHost(std::function<void()> cleanUp) {
    atEnd.add(std::move(cleanUp));
}

void installServices(Services* installed) {
    atEnd.run();
    current = installed;
}

Services& services() {
    return *current;
}

}  // namespace engine
