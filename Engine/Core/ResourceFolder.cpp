/*
 * Resolves relative paths against one process-wide folder, to be set beforehand; a path with a
 * leading slash passes unchanged.
 */
#include "Core/ResourceFolder.h"

#include <utility>

namespace engine {
namespace {

std::string resourceFolder;

}  // namespace

void setResourceFolder(std::string folder) {
    resourceFolder = std::move(folder);
}

std::string resourcePath(const std::string& path) {
    return path.starts_with('/') ? path : resourceFolder + '/' + path;
}

}  // namespace engine
