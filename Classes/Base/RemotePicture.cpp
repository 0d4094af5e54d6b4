/*
 * Puts a local placeholder into a tagged slot among a node's children, then asks ImageLoader for
 * the web picture under the same tag. An empty address or id leaves the placeholder standing.
 */
#include "Base/RemotePicture.h"

#include "Base/Elements.h"
#include "Loader/ImageLoader.h"
#include "Utils/StringUtil.h"

namespace {

void showPlaceholder(Node& parent, const PictureSlot& slot) {
    // Without this, a refilled slot would hold two children with the same tag.
    parent.removeChildByTag(slot.tag);
    addSprite(parent, slot.placeholder, slot.position, slot.anchor, slot.placeholderScale)
        ->setTag(slot.tag);
}

}  // namespace

void showLogo(Node& parent, const PictureSlot& slot, const std::string& url) {
    showPlaceholder(parent, slot);
    if (url.empty()) return;
    ImageLoader::loadRectImage(&parent, url, slot.tag, slot.box.width, slot.box.height,
                               parent.tag());
}

void showAvatar(Node& parent, const PictureSlot& slot, const std::string& fbId) {
    showPlaceholder(parent, slot);
    if (fbId.empty()) return;
    // The circle is given by its radius: a box 80 wide asks for 40.
    ImageLoader::loadCircleImage(&parent, StringUtil::getAvatarFacebook(fbId), slot.tag,
                                 slot.box.width / 2, parent.tag());
}
