#include "Core/RunLocal.h"

#include <utility>
#include <vector>

namespace engine {
namespace {

std::vector<std::function<void()>> cleanUps;

}  // namespace

void atEndOfRun(std::function<void()> cleanUp) {
    cleanUps.push_back(std::move(cleanUp));
}

void endRun() {
    while (!cleanUps.empty()) {
        const auto cleanUp = std::move(cleanUps.back());
        cleanUps.pop_back();
        cleanUp();
    }
}

}  // namespace engine
