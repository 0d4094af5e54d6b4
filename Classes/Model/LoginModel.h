#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Model/Reply.h"

// What an accepted login brings: the account, the server's offers and a notice.
struct LoginModel {
    static LoginModel read(const JsonObject& root);

    std::int64_t id = -1;
    std::string fbId;
    std::string username;
    double money = 0;
    std::string phone;
    std::string shareId;

    int isShowFull = 0;
    int isShowDaily = 0;
    int moneyDaily = 0;
    int moneyAds = 0;
    int saleOff = 0;
    std::string urlNews;
    std::optional<std::string> racingTop;

    std::string titleNotify;
    std::string messageNotify;
};
