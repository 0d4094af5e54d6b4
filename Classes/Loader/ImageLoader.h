#pragma once

#include <functional>
#include <string>

#include "Loader/CachedPicture.h"
#include "Utils/Prelude.h"

// Puts a picture from the web in the place of the child of `target` that has `childTag`: at once
// when it is cached, else after its turn in the download queue. Nothing is placed when the target
// is gone by then, when that child has been replaced, or when an `expectedTag` of 0 or more is no
// longer the target's tag. Main thread only; the callbacks may be empty.
class ImageLoader : public Counted {
public:
    using Callback = std::function<void()>;
    using NodeCallback = std::function<void(Node*)>;

    // Shrunk into the box, but never enlarged.
    static void loadRectImage(Node* target, const std::string& url, int childTag, float maxW,
                              float maxH, long expectedTag, const Callback& onStart = {},
                              NodeCallback onSuccess = {}, Callback onError = {});
    static void loadCircleImage(Node* target, const std::string& url, int childTag, float radius,
                                long expectedTag = -1, bool border = false,
                                const Callback& onStart = {}, NodeCallback onSuccess = {},
                                Callback onError = {});
    // Hands the picture to onSuccess without placing it.
    static void loadImage(Node* target, const std::string& url, const Callback& onStart,
                          NodeCallback onSuccess, Callback onError);

    enum class Type { Plain, Circle, Rectangle };
    ImageLoader(Type imageType, Node* target, const std::string& url, NodeCallback onSuccess,
                Callback onError);

    // For ManagerImageLoader, when this picture's turn has come.
    void download();

private:
    void start(const Callback& onStart);
    void place() const;
    Shared<Node> cutCircle(const Shared<Sprite>& sprite) const;
    Shared<Node> fitRectangle(const Shared<Sprite>& sprite) const;

    Type imageType;
    CachedPicture picture;
    NodeCallback onSuccess;
    Callback onError;
    Weak<Node> target;
    Weak<Node> placeholder;
    int childTag = -1;
    bool border = false;
    long expectedTag = -1;
    float radius = 0;
    float maxW = 0;
    float maxH = 0;
};
