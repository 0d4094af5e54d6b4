#include "Helper/PFHelper.h"

#include "Utils/JavaMethod.h"

void PFHelper::shareText(const std::string& title, const std::string& text) {
    JavaMethod{kActivityClass, "shareText"}.call({title, text});
}

void PFHelper::shareImage(const std::string& title, const std::string& text,
                          const std::string& image) {
    JavaMethod{kActivityClass, "shareImage"}.call({title, text, image});
}

void PFHelper::coppyText(const std::string& text) {
    JavaMethod{kActivityClass, "coppyText"}.call({text});
}

void PFHelper::sendSms(const std::string& number, const std::string& body) {
    JavaMethod{kActivityClass, "sendSms"}.call({number, body});
}
