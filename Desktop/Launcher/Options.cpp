/*
 * Collects the game's settings from defaults, a settings file and the command line into a single
 * map of strings. describe declares the options, each bound to its own entry of the map, so that
 * parsing writes straight into it; readSettings parses and then completes the entries that need
 * more work. The checks turn a malformed value away with a message before the game starts.
 */
#include "Launcher/Options.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <regex>

#include "Launcher/Environment.h"

namespace launcher {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLocalHost = "127.0.0.1";

// CLI11 takes an empty string as approval and other text as the error. The pattern must match the
// whole value, not just a part of it. The empty description keeps the pattern's check out of the
// help.
CLI::Validator matching(const std::string& pattern, const std::string& expectation) {
    return {[=](const std::string& value) {
                return std::regex_match(value, std::regex(pattern))
                           ? ""
                           : "\"" + value + "\" is not " + expectation;
            },
            ""};
}

// In /tmp, "games/../data/" becomes "/tmp/data": the normal form keeps the slash at the end, which
// shows as a missing file name, and parent_path takes it off.
std::string absolute(const std::string& path) {
    std::error_code error;
    const fs::path whole = fs::absolute(path, error).lexically_normal();
    return whole.has_filename() ? whole : whole.parent_path();
}

void describe(CLI::App& app, Settings& settings) {
    const auto option = [&](const std::string& name, const char* type, const std::string& fallback,
                            const char* meaning) {
        // The option keeps a reference to the map's entry. That holds while more entries are
        // added, because std::map does not move them, but the map itself must stay in place until
        // parsing is over. An option given twice takes the last value.
        return app.add_option("--" + name, settings[name] = fallback, meaning)
            ->type_name(type)
            ->capture_default_str()
            ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    };
    // Square brackets hold an IPv6 address, such as [::1], so that its colons cannot be mistaken
    // for a port. The outer parentheses keep both alternatives together when the port's pattern is
    // appended below.
    const std::string hostPattern = R"(([\w.-]+|\[[\da-fA-F:.]+\]))";
    const auto host = matching(hostPattern, "a host name or address without a port");
    const auto address = matching(R"(https?://\S+)", "an http or https address");

    option("data-dir", "DIR", xdgFolder("XDG_DATA_HOME", ".local/share") / "kickora",
           "Where the login, purchases and cached pictures are kept")
        ->check(matching(".+", "a folder"));
    option("game-host", "H", kLocalHost, "The game server")->check(host);
    option("payment-host", "H", kLocalHost, "The payment server")->check(host);
    option("ad-host", "H", kLocalHost, "The advertising server")->check(host);
    option("picture-host", "H[:PORT]", kLocalHost, "The social network's picture host")
        ->check(matching(hostPattern + R"((:\d{1,5})?)", "a host with an optional port"));
    // Only a value that is given gets checked, so the empty default passes although it names no
    // file.
    option("ca-file", "FILE", "", "Certificates to trust besides the system's")
        ->check(CLI::Validator(CLI::ExistingFile).description(""));
    option("size", "WxH", "", "The window's size; by default 3:5, fitting the display")
        ->check(matching(R"([1-9]\d{2,3}x[1-9]\d{2,3})", "a size from 100x100 to 9999x9999"));
    option("banner", "PX", "0", "The height kept free for a banner advertisement")
        ->check(matching(R"(\d{1,3})", "a height from 0 to 999"));
    option("fanpage-id", "ID", "kickora", "The fan page's id in the social network");
    option("fanpage-url", "URL", "https://example.com/kickora", "The fan page's address")
        ->check(address);
    option("web-service-url", "URL", "http://127.0.0.1:7982/service/",
           "The base address of the spare web service")
        ->check(matching(R"(https?://\S+/)", "an http or https address that ends in /"));
    // The first character cannot be a dot and no slash is allowed, so "..", "a/b" and "/tmp" are
    // refused.
    option("sound-folder", "NAME", "sounds", "The folder of downloaded sounds, in the data folder")
        ->check(matching(R"(\w[\w.-]*)", "a plain folder name"));
    option("remote-control", "SOCKET", "",
           "Let the program that listens there play, as the tour does");
}

}  // namespace

// Call it before prepareEnvironment, which may change the locale variables that deviceLanguage
// reads here.
std::variant<Settings, int> readSettings(int argc, char** argv) {
    CLI::App app("Kickora, the football prediction game.", "kickora");
    Settings settings{{"title", "Kickora"}, {"language", deviceLanguage()}};
    describe(app, settings);
    bool simulates = false;
    app.add_flag("--simulate", simulates,
                 "Simulate the store, SMS, advertisements, push and social login");
    app.set_config("--settings", xdgFolder("XDG_CONFIG_HOME", ".config") / "kickora/settings.ini",
                   "A file of name = value lines; the options above override it")
        ->type_name("FILE");
    // A misspelt name in the settings file is an error instead of being passed over.
    app.allow_config_extras(CLI::config_extras_mode::error);
    app.footer("KICKORA_JAVA_OPTIONS adds options for the Java runtime, such as -Xcheck:jni.");
    // On an error or a request for help this macro returns from readSettings with the exit code.
    CLI11_PARSE(app, argc, argv);

    settings["simulate"] = simulates ? "true" : "false";
    settings["data-dir"] = absolute(settings["data-dir"]);
    return settings;
}

}  // namespace launcher
