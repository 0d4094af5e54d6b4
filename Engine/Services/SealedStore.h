#pragma once

#include "Services/SealingKey.h"
#include "Services/Store.h"

namespace engine {

// Encrypts values on their way into another store. A value that was tampered with, or whose key
// is lost, reads as absent. Both parts must outlast it.
class SealedStore final : public Store {
public:
    SealedStore(Store& sealed, SealingKey& sealingKey) : sealed_(sealed), sealingKey_(sealingKey) {}

    std::optional<std::string> read(const std::string& key) const override;
    bool write(const Changes& changes) override;

private:
    Store& sealed_;
    SealingKey& sealingKey_;
};

}  // namespace engine
