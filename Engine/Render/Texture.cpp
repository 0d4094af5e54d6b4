/*
 * Loads pictures from files or bytes and keeps those from files in a cache by resolved path, so
 * that a second load returns the same texture. A file that cannot be read yields empty content,
 * which goes through decode like the rest.
 */
#include "Render/Texture.h"

#include <filesystem>
#include <fstream>
#include <unordered_map>
#include <utility>

#include "Core/ResourceFolder.h"
#include "Core/RunLocal.h"

namespace engine {
namespace {

constexpr std::uintmax_t kMaxFileBytes = 32 << 20;

RunLocal<std::unordered_map<std::string, Shared<Texture>>> cache;

std::string contentOf(const std::string& file) {
    std::error_code error;
    const std::uintmax_t length = std::filesystem::file_size(file, error);
    if (error || length > kMaxFileBytes) return {};
    std::string bytes(length, '\0');
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(bytes.data(), std::ssize(bytes))) return {};
    return bytes;
}

}  // namespace

Shared<Texture> Texture::load(const std::string& path) {
    const std::string file = resourcePath(path);
    if (const auto found = cache->find(file); found != cache->end()) return found->second;
    Shared<Texture> texture = decode(contentOf(file));
    // Failures are not cached, so a later load tries the file again.
    if (!texture) return nullptr;
    texture->file_ = file;
    cache->emplace(file, texture);
    return texture;
}

Shared<Texture> Texture::decode(std::string_view bytes) {
    std::optional<Image> image = decodeImage(bytes);
    return image ? make<Texture>(std::move(*image)) : nullptr;
}

// Drops the cache's own reference and then asks the weak one: the picture is gone if nobody else
// held it.
void Texture::releaseUnused() {
    for (auto& [file, texture] : *cache) {
        const Weak<Texture> survivor = texture;
        texture = nullptr;
        texture = survivor.lock();
    }
    std::erase_if(*cache, [](const auto& entry) { return !entry.second; });
}

// size_ is declared before image_, so it is read before the image is moved away.
Texture::Texture(Image image) : size_(image.size()), image_(std::move(image)) {}

}  // namespace engine
