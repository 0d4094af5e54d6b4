#include "Adv/ImageAdvLoader.h"

#include <utility>

#include "Loader/CachedPicture.h"

void ImageAdvLoader::loadImage(const std::string& url,
                               std::function<void(const char* path)> onLoaded) {
    const CachedPicture picture("imgadv", url);
    if (picture.exists()) return onLoaded(picture.path().c_str());
    picture.download(
        [path = picture.path(), onLoaded = std::move(onLoaded)](CachedPicture::Outcome outcome) {
            if (outcome == CachedPicture::Outcome::Stored) onLoaded(path.c_str());
        });
}
