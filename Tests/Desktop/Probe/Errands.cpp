#include <clocale>
#include <map>
#include <sstream>

#include "Probe.h"
#include "Scene/Director.h"
#include "Services/Services.h"

namespace test {
namespace {

using namespace engine;
using namespace std::string_literals;

constexpr const char* kActivity = "com.dadadadu.kickora.DadadaduActivity";
constexpr const char* kHelper = "com/games/helper/GameHelper";
constexpr const char* kBilling = "com/android/vending/billing/helper/BillingHelper";
constexpr const char* kProbe = "probe.Probe";

// In `shape`, a signature, S is short for a string.
std::string call(const char* owner, const std::string& method, const std::string& shape,
                 const std::vector<JavaValue>& arguments = {}) {
    std::string signature;
    for (const char letter : shape)
        signature += letter == 'S' ? "Ljava/lang/String;" : std::string{letter};
    const auto result = services().java.callStatic(owner, method, signature, arguments);
    if (const auto* failure = std::get_if<JavaFailure>(&result)) {
        return *failure == JavaFailure::kMissing ? "missing" : "failed";
    }
    const auto& value = std::get<JavaValue>(result);
    if (const auto* text = std::get_if<std::string>(&value)) return "[" + *text + "]";
    if (const auto* number = std::get_if<int>(&value)) return std::to_string(*number);
    if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
    return "void";
}

void tryBridge() {
    print("echo " + call(kProbe, "describe", "(SIZ)S", {"Việt 🏆"s, -7, true}));
    print("not " + call(kProbe, "not", "(Z)Z", {false}));
    print("null " + call(kProbe, "nothing", "()S"));
    print("throwing " + call(kProbe, "fail", "()S"));
    print("no method " + call(kProbe, "absent", "()V"));
    print("no class " + call("probe.Absent", "fail", "()S"));
    print("unready class " + call("probe.Unready", "use", "()V"));
    print("unready class again " + call("probe.Unready", "use", "()V"));
    print("misfit " + call(kProbe, "track", "(S)S", {1}));
    for (int i = 0; i < 5000; ++i) call(kProbe, "track", "(S)S", {std::to_string(i)});
    print("survivors " + call(kProbe, "survivors", "()I"));
    print("encoded " + call(kActivity, "encodeInput", "(S)S", {"a b&đ=🏆"s}));
    Director::get().end();
}

// The last one ends the run.
void callEveryMethod() {
    const std::vector<std::pair<const char*, const char*>> classes{
        {kBilling,
         "purchaseWithConsume (S)V purchase (S)V purchaseServer (SS)V "
         "purchaseWithConsumeServer (SS)V onPurchaseServer (S)V"},
        {kHelper, "sendSms (SS)V openWeb (S)V gotoStore (S)V rate ()V callPhone (S)V shareApp ()V"},
        {kActivity,
         "share ()V rate ()V showAd ()V getHeiBanner ()I showAdvBannerAuto (Z)V openUrl (S)V "
         "encodeInput (S)S trackEventFb (SS)V showFanpage (SS)V sharephoto (SS)V "
         "showAdBannerBottom ()V hideBanner ()V createNotifyLogin ()V getDeviceId ()S "
         "getFBProfile ()V inviteFriends ()V openFanpage ()V showLeaderboard ()V submitScore (I)V "
         "shareText (SS)V shareImage (SSS)V coppyText (S)V sendSms (SS)V showAdvVideo (I)V "
         "finishApp ()V"}};
    const std::map<char, JavaValue> samples{{'S', "text"s}, {'I', 1}, {'Z', true}};
    int found = 0;
    for (const auto& [owner, methods] : classes) {
        std::istringstream words(methods);
        for (std::string method, shape; words >> method >> shape;) {
            std::vector<JavaValue> arguments;
            for (int i = 1; shape[i] != ')'; ++i) arguments.push_back(samples.at(shape[i]));
            found += call(owner, method, shape, arguments) != "failed";
        }
    }
    print("found " + std::to_string(found));
}

void usePhoneServices() {
    Director::get().display().setKeyboardShown(true);
    call(kActivity, "getFBProfile", "()V");
    call(kActivity, "inviteFriends", "()V");
    call(kActivity, "showAdvVideo", "(I)V", {0});
    call(kBilling, "purchaseWithConsume", "(S)V", {"coins🏆"s});
    call(kHelper, "sendSms", "(SS)V", {"8730"s, "NAP secret&1"s});
    call(kHelper, "sendSms", "(SS)V", {"0"s, "NAP secret"s});
}

void openAddresses() {
    for (const char* address : {"file:///etc/passwd", "--help", "https://a.test/?q=$(id);x y"}) {
        call(kActivity, "openUrl", "(S)V", {std::string(address)});
    }
}

void describeDevice() {
    for (const auto& [name, value] : services().deployment) print((name + "=").append(value));
    print("folder " + services().writableFolder);
    print("numbers "s + std::setlocale(LC_NUMERIC, nullptr));
    print("speaks " + services().languageCode);
    print("banner " + call(kActivity, "getHeiBanner", "()I"));
    print("device " + call(kActivity, "getDeviceId", "()S"));
    print("kept [" + services().settings.text("plain") + "] [" +
          services().protectedStorage.text("sealed") + "]");
    services().settings.setText("plain", "coins");
    services().protectedStorage.setText("sealed", "hunter2");
    Director::get().end();
}

void sendRequest() {
    services().http.get(services().deployment["web-service-url"],
                        [](const HttpResponse&) { print("replied"); });
}

}  // namespace

void runErrand(const std::string& name) {
    const std::map<std::string, void (*)()> errands{
        {"bridge", tryBridge},      {"methods", callEveryMethod}, {"phone", usePhoneServices},
        {"browser", openAddresses}, {"device", describeDevice},   {"request", sendRequest}};
    errands.at(name)();
}

}  // namespace test
