#include "Loader/CachedPicture.h"

#include <algorithm>
#include <utility>

#include "Loader/DataLoader.h"
#include "Services/Files.h"
#include "Services/Services.h"
#include "Utils/base64.h"

CachedPicture::CachedPicture(const char* folder, const std::string& url) : url(url) {
    std::string name =
        base64_encode(reinterpret_cast<const unsigned char*>(url.data()), url.size());
    std::ranges::replace(name, '/', '_');
    file = engine::services().writableFolder + "/" + folder + "/" + name + ".png";
}

bool CachedPicture::exists() const {
    return engine::fileExists(file);
}

void CachedPicture::download(std::function<void(Outcome)> onDone) const {
    engine::Http& http = engine::services().http;
    http.connectTimeout = DataLoader::kConnectTimeout;
    http.readTimeout = std::chrono::seconds(30);
    http.get(url, [file = file, onDone = std::move(onDone)](const engine::HttpResponse& response) {
        if (!response.isOk()) return onDone(Outcome::DownloadFailed);
        const bool isStored = engine::fileExists(file) || engine::writeFile(file, response.body);
        onDone(isStored ? Outcome::Stored : Outcome::NotWritable);
    });
}

Shared<Sprite> CachedPicture::decode(const std::string& path) {
    Shared<Sprite> sprite = Sprite::create(path);
    if (!sprite) engine::removeFile(path);
    return sprite;
}
