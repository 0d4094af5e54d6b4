#pragma once

#include <string>

#include "Core/RunLocal.h"
#include "Utils/JavaMethod.h"

class SendSMSDelegate {
public:
    static constexpr int kSent = 1;

    virtual void onSendSMS(int /*result*/) {}

protected:
    virtual ~SendSMSDelegate() = default;
};

// The phone's own services.
class GameHelper {
public:
    static void openWeb(const std::string& address);
    static void gotoStore(const std::string& address);
    static void rate();
    static void callPhone(const std::string& number);
    static void shareApp(const std::string& /*title*/, const std::string& /*text*/);

    // The delegate must last as long as the run. It replaces the one of the SMS before.
    static Handover sendSms(const std::string& number, const std::string& body,
                            SendSMSDelegate* delegate);
    static void onSendSms(int result);

private:
    static engine::RunLocal<SendSMSDelegate*> mDelegate;
};
