/*
 * Runs picture downloads one after another. A loader waits in the queue until the worker moves it
 * to inFlight and posts startDownload to the main thread, which calls its download(). The slot
 * stays taken until processFinishDownload empties it, so the next picture waits for that call.
 */
#include "Loader/ManagerImageLoader.h"

#include <utility>

#include "Core/MainQueue.h"
#include "Loader/ImageLoader.h"

engine::RunLocal<ManagerImageLoader> ManagerImageLoader::instance;

ManagerImageLoader* ManagerImageLoader::getInstance() {
    ManagerImageLoader& manager = *instance;
    const std::lock_guard lock(manager.mutex);
    if (!std::exchange(manager.running, true)) {
        manager.worker = std::thread(&ManagerImageLoader::threadManagerImgloader, &manager);
    }
    return &manager;
}

void ManagerImageLoader::destroy() {
    instance->stop();
}

ManagerImageLoader::ManagerImageLoader() = default;

ManagerImageLoader::~ManagerImageLoader() {
    stop();
}

void ManagerImageLoader::addImgLoaderToQueue(ImageLoader* loader) {
    const std::lock_guard lock(mutex);
    queue.emplace_back(loader);
    changed.notify_one();
}

void ManagerImageLoader::processFinishDownload() {
    const std::lock_guard lock(mutex);
    inFlight = nullptr;
    changed.notify_one();
}

void ManagerImageLoader::clearQueue() {
    const std::lock_guard lock(mutex);
    queue.clear();
}

void ManagerImageLoader::threadManagerImgloader() {
    std::unique_lock lock(mutex);
    while (true) {
        // Checked again on each wake-up, so a notification that finds the queue empty or the slot
        // taken does no harm.
        changed.wait(lock, [this] { return !running || (!queue.empty() && !inFlight); });
        if (!running) return;
        inFlight = std::move(queue.front());
        queue.pop_front();
        engine::postToMain([this] { startDownload(); });
    }
}

void ManagerImageLoader::startDownload() {
    std::unique_lock lock(mutex);
    const Shared<ImageLoader> loader = inFlight;
    // Unlocked first: a call from download() back into this class would lock the same mutex, which
    // is not recursive.
    lock.unlock();
    if (loader) loader->download();
}

void ManagerImageLoader::stop() {
    std::unique_lock lock(mutex);
    queue.clear();
    running = false;
    changed.notify_one();
    // The worker needs the mutex to return from its wait and see the flag, so a join with it held
    // would never end.
    lock.unlock();
    if (worker.joinable()) worker.join();
}
