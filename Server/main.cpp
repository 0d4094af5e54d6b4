#include <sys/stat.h>
#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>

#include "Http/Certificate.h"
#include "Http/Listener.h"
#include "Http/Routes.h"
#include "Store/Setup.h"

namespace server {
namespace {

namespace fs = std::filesystem;

fs::path defaultDataDir() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome) return fs::path(dataHome) / "kickora/server";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/kickora/server";
}

fs::path shareDir() {
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() /
           "share/kickora/server";
}

struct Options {
    std::string host = "127.0.0.1";
    std::string dataDir = defaultDataDir();
    std::string practicePassword = "kickora";
};

int fail(const std::string& reason) {
    std::cerr << "kickora-server: " << reason << '\n';
    return EXIT_FAILURE;
}

int failToListen(const std::string& host, int port) {
    const char* reason = std::strerror(errno);
    return fail("cannot listen on " + host + ":" + std::to_string(port) + ": " + reason);
}

void announce(const Options& options, const Practice& practice) {
    std::cout << "Listening on http://" << options.host << ':' << kServicePort
              << ", avatars on https://" << options.host << ':' << kAvatarPort << '\n'
              << "Practice login: " << practice.username << ", password "
              << (practice.passwordHolds ? options.practicePassword : "as you last set it") << '\n'
              << "Practice card: serial " << practice.cardSerial << ", code " << practice.cardCode
              << " (any provider)\n"
              << std::flush;
}

int serve(const Options& options) {
    // Blocked before any thread starts, so that they reach `sigwait` alone.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const auto files = SharedFiles::read(shareDir());
    if (!files) return fail("cannot read the files in " + shareDir().string());

    // The port comes first: a second server must fail before it touches the first one's data.
    httplib::Server http;
    if (!bindPort(http, options.host, kServicePort))
        return failToListen(options.host, kServicePort);

    umask(S_IRWXG | S_IRWXO);
    const fs::path dataDir = options.dataDir;
    std::error_code error;
    fs::create_directories(dataDir, error);
    if (error) return fail("cannot create " + options.dataDir + ": " + error.message());

    const fs::path databaseFile = dataDir / "kickora.db";
    Database database(databaseFile);
    const auto practice = setUp(database, *files, options.practicePassword);
    if (!practice) return fail("cannot use the database " + databaseFile.string());

    const Certificate certificate{dataDir / "avatar-ca.pem", dataDir / "avatar-key.pem"};
    if (!certificate.ensureValidFor(options.host)) {
        return fail("cannot make the certificate " + certificate.file.string());
    }
    httplib::SSLServer https(certificate.file.c_str(), certificate.keyFile.c_str());
    if (!https.is_valid()) return fail("cannot use the certificate " + certificate.file.string());
    if (!bindPort(https, options.host, kAvatarPort)) return failToListen(options.host, kAvatarPort);

    routeServices(http, options.host, database, *files);
    routeAvatars(https, *files);
    const Listener services(http);
    const Listener avatars(https);
    announce(options, *practice);

    int received = 0;
    sigwait(&stopSignals, &received);
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace server

int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape): CLI11 reports by throwing
    server::Options options;
    CLI::App app("Kickora's game, payment and advertising servers, for playing on one machine.");
    app.option_defaults()->always_capture_default();
    app.add_option("--host", options.host, "IPv4 address or host name to listen on");
    app.add_option("--data-dir", options.dataDir, "Folder of the database and the certificate");
    app.add_option("--practice-password", options.practicePassword,
                   "Password that the practice account gets at first start");
    CLI11_PARSE(app, argc, argv);
    return server::serve(options);
}
