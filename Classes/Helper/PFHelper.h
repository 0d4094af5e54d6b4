#pragma once

#include <string>

// Sharing through the activity.
class PFHelper {
public:
    static void shareText(const std::string& title, const std::string& text);
    static void shareImage(const std::string& title, const std::string& text,
                           const std::string& image);
    static void coppyText(const std::string& text);
    static void sendSms(const std::string& number, const std::string& body);
};
