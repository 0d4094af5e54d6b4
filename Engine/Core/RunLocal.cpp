#include "Core/RunLocal.h"

#include <utility>

namespace engine {
namespace {

CleanUps atEnd;

}  // namespace

void CleanUps::run() {
    while (!cleanUps_.empty()) {
        const auto cleanUp = std::move(cleanUps_.back());
        cleanUps_.pop_back();
        cleanUp();
    }
}

void atEndOfRun(std::function<void()> cleanUp) {
    atEnd.add(std::move(cleanUp));
}

void endRun() {
    atEnd.run();
}

}  // namespace engine
