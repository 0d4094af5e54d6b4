#include "Loader/DataLoader.h"

#include <utility>

#include "Base/Progress.h"
#include "Services/Services.h"

void DataLoader::loadData(const std::string& url, Callback onStart, Callback onError,
                          ReplyCallback onSuccess) {
    DataLoader(std::move(onStart), std::move(onError), std::move(onSuccess)).startDownload(url);
}

void DataLoader::loadData(const Counted* owner, const std::string& url, Callback onStart,
                          Callback onError, ReplyCallback onSuccess) {
    if (onError) onError = engine::whileAlive(owner, std::move(onError));
    if (onSuccess) onSuccess = engine::whileAlive(owner, std::move(onSuccess));
    loadData(url, std::move(onStart), std::move(onError), std::move(onSuccess));
}

DataLoader::DataLoader(Callback onStart, Callback onError, ReplyCallback onSuccess)
    : onStart(std::move(onStart)), onError(std::move(onError)), onSuccess(std::move(onSuccess)) {}

void DataLoader::startDownload(const std::string& url) {
    const bool hadSpinner = Progress::isShowing();
    if (onStart) std::exchange(onStart, {})();
    if (!hadSpinner) ownSpinner = Progress::shown();

    engine::Http& http = engine::services().http;
    http.connectTimeout = kConnectTimeout;
    http.get(url, [loader = std::move(*this)](const engine::HttpResponse& response) {
        loader.onHttpRequestCompleted(response);
    });
}

void DataLoader::onHttpRequestCompleted(const engine::HttpResponse& response) const {
    if (!response.isOk() || response.body.empty()) {
        if (onError) onError();
    } else if (onSuccess) {
        onSuccess(response.body.c_str());
    }
    // Left up, it would lock the app for good.
    if (ownSpinner && ownSpinner.get() == Progress::shown().get()) Progress::hide();
}
