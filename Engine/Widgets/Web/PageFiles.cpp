/*
 * Caches a page's style sheets and pictures by address, starting a fetch at the first request and
 * returning null until the file is there. The entry is made before the fetch, so neither a
 * repeated request nor a failed file is fetched again. Replies fill the same maps, and the
 * callbacks then tell the owner to look again.
 */
#include "Widgets/Web/PageFiles.h"

#include <utility>

namespace engine {
namespace {

constexpr std::size_t kMaxSheets = 8;
constexpr std::size_t kMaxSheetBytes = 512 << 10;
constexpr std::size_t kMaxPictures = 48;
constexpr float kMaxPicturePixels = kMaxImageSide * kMaxImageSide;

}  // namespace

PageFiles::PageFiles(Fetch fetch, Callbacks callbacks)
    : fetch_(std::move(fetch)), callbacks_(std::move(callbacks)) {}

const Fetched* PageFiles::sheet(const std::string& address) {
    if (const auto found = sheets_.find(address); found != sheets_.end()) {
        return found->second ? &*found->second : nullptr;
    }
    if (address.empty() || sheets_.size() >= kMaxSheets) return nullptr;
    sheets_.try_emplace(address);
    // Raised before fetch_ is called, so the count is right even if the reply comes within that
    // call.
    ++awaitedSheets_;
    fetch_(address, whileAlive(this, [this, address](std::optional<Fetched> reply) {
               receiveSheet(address, std::move(reply));
           }));
    return nullptr;
}

Texture* PageFiles::picture(const std::string& address) {
    if (const auto found = pictures_.find(address); found != pictures_.end()) {
        return found->second.get();
    }
    if (address.empty() || pictures_.size() >= kMaxPictures) return nullptr;
    pictures_.try_emplace(address);
    fetch_(address, whileAlive(this, [this, address](const std::optional<Fetched>& reply) {
               receivePicture(address, reply);
           }));
    return nullptr;
}

void PageFiles::receiveSheet(const std::string& address, std::optional<Fetched> reply) {
    // A failed or oversized sheet keeps its empty entry but still counts as settled, so it cannot
    // hold up the page.
    if (reply && reply->body.size() <= kMaxSheetBytes) sheets_[address] = std::move(reply);
    if (--awaitedSheets_ == 0) callbacks_.sheetsSettled();
}

void PageFiles::receivePicture(const std::string& address, const std::optional<Fetched>& reply) {
    const Shared<Texture> texture = reply ? Texture::decode(reply->body) : nullptr;
    if (!texture) return;
    // All pictures share one budget of decoded pixels. One that would exceed it is dropped without
    // a callback and uses none of it, so a smaller one may still fit.
    const float pixels = picturePixels_ + texture->size().width * texture->size().height;
    if (pixels > kMaxPicturePixels) return;
    picturePixels_ = pixels;
    pictures_[address] = texture;
    callbacks_.pictureArrived();
}

}  // namespace engine
