#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "Support/Device.h"

namespace test {

// What the charge screen shows of one package.
struct PackageLook {
    // The amount that is not struck out.
    std::string coins;
    // The sale's badge, or nothing.
    std::string badge;

    // The amount as a number of coins.
    std::int64_t credit() const;

    bool operator==(const PackageLook&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const PackageLook& look) {
        return out << look.coins << " [" << look.badge << "]";
    }
};

// The package whose button reads `price`, while its layer is shown.
std::optional<PackageLook> lookOfPackage(const Device& phone, const std::string& price);

}  // namespace test
