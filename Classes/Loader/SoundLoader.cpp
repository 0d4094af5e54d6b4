/*
 * Downloads a sound over HTTP and saves it under its number, so number 7 becomes 7.mp3 in the
 * sound folder. The response ends in one of two callbacks: onSuccess with the path, or onError.
 */
#include "Loader/SoundLoader.h"

#include <utility>

#include "Core/Log.h"
#include "Loader/DataLoader.h"
#include "Services/Files.h"
#include "Utils/Deployment.h"

namespace {

bool save(const std::string& path, const std::string& sound) {
    engine::logDebug("-----ghi file: " + path + "-----");
    return engine::writeFile(path, sound);
}

}  // namespace

void SoundLoader::loadSound(const std::string& url, int number, const Callback& onStart,
                            Callback onError, PathCallback onSuccess) {
    if (onStart) onStart();
    engine::Http& http = engine::services().http;
    http.connectTimeout = DataLoader::kConnectTimeout;
    // The loader moves into the bound callback and lives there with its own callbacks until the
    // response comes, so no caller has to keep it.
    http.get(url, std::bind_front(&SoundLoader::onHttpRequestCompleted,
                                  SoundLoader(number, std::move(onError), std::move(onSuccess))));
}

SoundLoader::SoundLoader(int number, Callback onError, PathCallback onSuccess)
    : number(number), onError(std::move(onError)), onSuccess(std::move(onSuccess)) {}

void SoundLoader::onHttpRequestCompleted(const engine::HttpResponse& response) const {
    const std::string path = engine::services().writableFolder + "/" + deployment::soundFolder() +
                             "/" + std::to_string(number) + ".mp3";
    // The order matters: a failed response or an empty body never gets as far as save, so the file
    // is not touched.
    if (response.isOk() && !response.body.empty() && save(path, response.body)) {
        if (onSuccess) onSuccess(path);
    } else if (onError) {
        onError();
    }
}
