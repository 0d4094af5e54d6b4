/*
 * Reads a package's amount and badge off the visible labels. The price leads to its button, and
 * the button's parent and horizontal position tell which labels belong to the same package.
 */
#include "Support/Packages.h"

#include <algorithm>
#include <cmath>

namespace test {
namespace {

// Less than half the room between two packages.
constexpr float kBlockHalfWidth = 100;

bool isAmount(const std::string& text) {
    return !text.empty() &&
           std::ranges::all_of(text, [](char c) { return (c >= '0' && c <= '9') || c == '.'; });
}

}  // namespace

std::int64_t PackageLook::credit() const {
    // "1.000.000" becomes 1000000. Without any digits, stoll throws.
    std::string digits = coins;
    std::erase(digits, '.');
    return std::stoll(digits);
}

std::optional<PackageLook> lookOfPackage(const Device& phone, const std::string& price) {
    const engine::Label* priceLabel = phone.label(price);
    const engine::Node* button = priceLabel ? priceLabel->parent() : nullptr;
    if (!button) return std::nullopt;
    PackageLook look;
    int amounts = 0;
    for (const engine::Node* node : phone.visibleNodes()) {
        const auto* label = dynamic_cast<const engine::Label*>(node);
        // The price itself drops out here, since its parent is the button and not the button's
        // parent.
        if (!label || label->parent() != button->parent() ||
            std::abs(label->position().x - button->position().x) > kBlockHalfWidth) {
            continue;
        }
        if (label->text().starts_with('+')) {
            // "+50%" is a badge; isAmount would turn it down for its signs.
            look.badge = label->text();
        } else if (isAmount(label->text()) && label->opacity() == 255) {
            look.coins = label->text();
            ++amounts;
        }
    }
    // No full-opacity amount, or more than one, leaves the package's price in doubt, so there is
    // no look.
    if (amounts != 1) return std::nullopt;
    return look;
}

}  // namespace test
