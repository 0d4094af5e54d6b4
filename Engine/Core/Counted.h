#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace engine {

// An object that lives as long as a Shared points to it. Counts change on the main thread only.
// Make one with make<T>(); its constructor may already hand out Shared and Weak handles to it.
class Counted {
public:
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;

    // How many counted objects exist, for finding leaks.
    static std::size_t liveCount();

protected:
    Counted();
    virtual ~Counted();

private:
    template <class T>
    friend class Shared;
    template <class T>
    friend class Weak;

    void hold() const { ++count_; }
    void drop() const;
    std::weak_ptr<void> life() const;

    mutable int count_ = 1;
    mutable std::shared_ptr<void> life_;
};

// Keeps a counted object alive.
template <class T>
class Shared {
public:
    Shared() = default;
    Shared(std::nullptr_t) {}
    Shared(T* object) : object_(object), counted_(object) { hold(); }
    Shared(const Shared& other) : object_(other.object_), counted_(other.counted_) { hold(); }
    Shared(Shared&& other) noexcept { swap(other); }
    template <class U>
    requires std::convertible_to<U*, T*> Shared(Shared<U> other)
        : object_(other.object_), counted_(std::exchange(other.counted_, {})) {}
    ~Shared() {
        if (counted_) counted_->drop();
    }

    Shared& operator=(Shared other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    bool operator==(const Shared& other) const { return object_ == other.object_; }
    bool operator==(const T* other) const { return object_ == other; }

private:
    template <class U>
    friend class Shared;
    template <class U>
    friend class Weak;
    template <class U, class... Args>
    friend Shared<U> make(Args&&... args);

    // An object is born with one reference, which protects it while its constructor runs.
    static Shared adopt(T* object) {
        Shared shared;
        shared.object_ = object;
        shared.counted_ = object;
        return shared;
    }
    void hold() {
        if (counted_) counted_->hold();
    }
    void swap(Shared& other) noexcept {
        std::swap(object_, other.object_);
        std::swap(counted_, other.counted_);
    }

    T* object_ = nullptr;
    // Kept apart so that a member Shared<T> needs no more than a declaration of T.
    const Counted* counted_ = nullptr;
};

template <class T, class... Args>
Shared<T> make(Args&&... args) {
    return Shared<T>::adopt(new T(std::forward<Args>(args)...));
}

// Points to a counted object, or to an interface of one, and turns null before it is destroyed.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    template <class U>
    requires std::convertible_to<U*, T*> && std::derived_from<U, Counted> Weak(U* object)
        : object_(object), counted_(object) {
        if (counted_) life_ = counted_->life();
    }
    template <class U>
    Weak(const Shared<U>& object) : Weak(object.get()) {}

    T* get() const { return life_.expired() ? nullptr : object_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    // Keeps the object alive for a call that may let go of it; null when it is gone.
    Shared<T> lock() const {
        if (life_.expired()) return nullptr;
        Shared<T> shared;
        shared.object_ = object_;
        shared.counted_ = counted_;
        shared.hold();
        return shared;
    }

private:
    T* object_ = nullptr;
    const Counted* counted_ = nullptr;
    std::weak_ptr<void> life_;
};

template <class T>
Weak(T*) -> Weak<T>;
template <class T>
Weak(const Shared<T>&) -> Weak<T>;

// Wraps a callback so that it runs only while `owner` lives, and keeps it alive while it runs.
template <class Callback>
auto whileAlive(const Counted* owner, Callback callback) {
    return [owner = Weak<const Counted>(owner), callback = std::move(callback)](auto&&... args) {
        if (const auto alive = owner.lock()) callback(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace engine
