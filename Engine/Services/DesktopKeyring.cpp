/*
 * Looks up and stores one secret per application name through libsecret's blocking calls. Both
 * methods first check for a message bus, then run their call beside a watchdog thread that cancels
 * it after kPatience. An error or a cancellation sets isBroken_, and from then on the object
 * refuses without trying again.
 */
#include "Services/DesktopKeyring.h"

#include <libsecret/secret.h>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>

#include "Core/Log.h"

namespace engine {
namespace {

constexpr const char* kAttribute = "application";
// Long enough to type the keyring's password.
constexpr std::chrono::seconds kPatience{30};

const SecretSchema* schema() {
    static const SecretSchema instance = [] {
        SecretSchema made{};
        made.name = "com.dadadadu.ProtectedStorage";
        made.attributes[0] = {kAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING};
        return made;
    }();
    return &instance;
}

// Runs one of libsecret's blocking calls and cancels it when it takes too long.
template <class Call>
bool succeedsInTime(Call call) {
    const std::unique_ptr<GCancellable, decltype(&g_object_unref)> cancellable(g_cancellable_new(),
                                                                               g_object_unref);
    // Nothing notifies this condition and its predicate stays false, so the wait ends either by
    // the time-out or by the stop request that the jthread's destructor makes once the call has
    // returned. Being declared after `cancellable`, the thread is joined before that is released.
    const std::jthread watchdog([&cancellable](const std::stop_token& stop) {
        std::mutex mutex;
        std::unique_lock lock(mutex);
        std::condition_variable_any().wait_for(lock, stop, kPatience, [] { return false; });
        if (!stop.stop_requested()) g_cancellable_cancel(cancellable.get());
    });
    GError* error = nullptr;
    call(cancellable.get(), &error);
    if (!error) return true;
    logDebug(std::string("The keyring failed: ") + error->message);
    g_error_free(error);
    return false;
}

bool hasMessageBus() {
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS")) {
        // When the variable is set it decides alone: "unix:path=/run/bus" passes,
        // "tcp:host=localhost" does not, and the socket below is not tried.
        return std::string_view(address).starts_with("unix:");
    }
    const char* folder = std::getenv("XDG_RUNTIME_DIR");
    std::error_code error;
    return folder && std::filesystem::is_socket(std::filesystem::path(folder) / "bus", error);
}

}  // namespace

std::optional<std::string> DesktopKeyring::lookUp() {
    if (isBroken_ || !hasMessageBus()) return std::nullopt;
    std::optional<std::string> secret;
    // A secret that is not there sets no error, so the result is empty but the keyring stays in
    // use.
    isBroken_ = !succeedsInTime([&](GCancellable* cancellable, GError** error) {
        gchar* found = secret_password_lookup_sync(schema(), cancellable, error, kAttribute,
                                                   application_.c_str(), nullptr);
        // Copied before libsecret's own buffer is freed.
        if (found) secret = found;
        secret_password_free(found);
    });
    return secret;
}

bool DesktopKeyring::store(const std::string& secret) {
    if (isBroken_ || !hasMessageBus()) return false;
    const std::string label = application_ + ": key of the saved login";
    bool isStored = false;
    // Filed under the same schema and attribute that lookUp() searches by; the closing null ends
    // the attribute list.
    isBroken_ = !succeedsInTime([&](GCancellable* cancellable, GError** error) {
        isStored = secret_password_store_sync(schema(), SECRET_COLLECTION_DEFAULT, label.c_str(),
                                              secret.c_str(), cancellable, error, kAttribute,
                                              application_.c_str(), nullptr);
    });
    return isStored;
}

}  // namespace engine
