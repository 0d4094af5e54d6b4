#include "Core/Counted.h"

namespace engine {
namespace {

std::size_t liveObjects = 0;

// Far from zero, so that a handle made by a destructor cannot destroy the object again.
constexpr int kDying = -(1 << 30);

}  // namespace

Counted::Counted() {
    ++liveObjects;
}

Counted::~Counted() {
    --liveObjects;
}

std::size_t Counted::liveCount() {
    return liveObjects;
}

void Counted::drop() const {
    if (--count_ != 0) return;
    count_ = kDying;
    life_.reset();
    delete this;
}

std::weak_ptr<void> Counted::life() const {
    if (!life_ && count_ > 0) life_ = std::make_shared<char>();
    return life_;
}

}  // namespace engine
