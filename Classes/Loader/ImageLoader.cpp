#include "Loader/ImageLoader.h"

#include <algorithm>
#include <utility>

#include "Loader/ManagerImageLoader.h"
#include "Utils/Util.h"

namespace {

constexpr const char* kCacheFolder = "money";

void replaceNode(Node& placeholder, const Shared<Node>& picture) {
    picture->setAnchor(placeholder.anchor());
    picture->setTag(placeholder.tag());
    Util::reScaleSprite(picture.get());
    placeholder.parent()->add(picture, placeholder.position(), placeholder.zOrder());
    placeholder.removeFromParent();
}

}  // namespace

void ImageLoader::loadRectImage(Node* target, const std::string& url, int childTag, float maxW,
                                float maxH, long expectedTag, const Callback& onStart,
                                NodeCallback onSuccess, Callback onError) {
    const auto loader =
        make<ImageLoader>(Type::Rectangle, target, url, std::move(onSuccess), std::move(onError));
    loader->childTag = childTag;
    loader->maxW = maxW;
    loader->maxH = maxH;
    loader->expectedTag = expectedTag;
    loader->start(onStart);
}

void ImageLoader::loadCircleImage(Node* target, const std::string& url, int childTag, float radius,
                                  long expectedTag, bool border, const Callback& onStart,
                                  NodeCallback onSuccess, Callback onError) {
    const auto loader =
        make<ImageLoader>(Type::Circle, target, url, std::move(onSuccess), std::move(onError));
    loader->childTag = childTag;
    loader->radius = radius;
    loader->expectedTag = expectedTag;
    loader->border = border;
    loader->start(onStart);
}

void ImageLoader::loadImage(Node* target, const std::string& url, const Callback& onStart,
                            NodeCallback onSuccess, Callback onError) {
    make<ImageLoader>(Type::Plain, target, url, std::move(onSuccess), std::move(onError))
        ->start(onStart);
}

ImageLoader::ImageLoader(Type imageType, Node* target, const std::string& url,
                         NodeCallback onSuccess, Callback onError)
    : imageType(imageType),
      picture(kCacheFolder, url),
      onSuccess(std::move(onSuccess)),
      onError(std::move(onError)),
      target(target) {}

void ImageLoader::start(const Callback& onStart) {
    if (onStart) onStart();
    if (target) placeholder = target->childByTag(childTag);
    if (picture.exists()) {
        place();
    } else {
        ManagerImageLoader::getInstance()->addImgLoaderToQueue(this);
    }
}

void ImageLoader::download() {
    // The manager keeps this loader until it is told that the download has finished.
    picture.download(engine::whileAlive(this, [this](CachedPicture::Outcome outcome) {
        if (outcome == CachedPicture::Outcome::Stored) place();
        if (outcome == CachedPicture::Outcome::DownloadFailed && onError) onError();
        ManagerImageLoader::getInstance()->processFinishDownload();
    }));
}

void ImageLoader::place() const {
    // Also without a target, so that an error page never stays in the cache.
    const Shared<Sprite> sprite = CachedPicture::decode(picture.path());
    if (!target) return;
    if (!sprite) {
        if (onError) onError();
        return;
    }

    Shared<Node> shown = sprite;
    if (imageType != Type::Plain) {
        if (expectedTag >= 0 && target->tag() != expectedTag) return;
        // After a refresh a row has its old tag, but another entry and a new placeholder.
        if (target->childByTag(childTag) != placeholder.get()) return;
        if (imageType == Type::Circle && !placeholder) return;
        shown = imageType == Type::Circle ? cutCircle(sprite) : fitRectangle(sprite);
        if (placeholder) replaceNode(*placeholder, shown);
    }
    if (onSuccess) onSuccess(shown.get());
}

Shared<Node> ImageLoader::cutCircle(const Shared<Sprite>& sprite) const {
    const float side = std::min(sprite->size().width, sprite->size().height);
    sprite->setFrame(Rect::around(sprite->size().centre(), {side, side}));
    const auto circle = Util::createCircleImage(sprite, radius);
    if (border) circle->stencil().setZOrder(circle->stencil().zOrder() + 2);
    return circle;
}

Shared<Node> ImageLoader::fitRectangle(const Shared<Sprite>& sprite) const {
    sprite->setScale(std::min({1.0f, maxW / sprite->size().width, maxH / sprite->size().height}));
    return sprite;
}
