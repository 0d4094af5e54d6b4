#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "Core/Counted.h"
#include "Core/RunLocal.h"

class ImageLoader;

// The queue of picture downloads: one at a time, oldest first. Its worker thread only picks the
// next one and has the main thread start it; it moves loaders but never counts them. Everything
// public is for the main thread.
class ManagerImageLoader {
public:
    // Starts the worker when it is not running.
    static ManagerImageLoader* getInstance();
    static bool exists() { return instance.exists(); }
    // Empties the queue and stops the worker.
    static void destroy();

    ManagerImageLoader();
    ~ManagerImageLoader();

    void addImgLoaderToQueue(ImageLoader* loader);
    void processFinishDownload();
    // Drops what is waiting, without any callback. The download under way goes on.
    void clearQueue();

private:
    void threadManagerImgloader();
    void startDownload();
    void stop();

    static engine::RunLocal<ManagerImageLoader> instance;

    std::thread worker;
    std::mutex mutex;
    std::condition_variable changed;
    // Guarded by the mutex.
    bool running = false;
    std::deque<engine::Shared<ImageLoader>> queue;
    engine::Shared<ImageLoader> inFlight;
};
