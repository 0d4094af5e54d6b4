/*
 * Maps the root of a login reply onto the struct in one expression. Only "racingtop" may be absent
 * without making the reply unreadable. The initializers must keep the order in which the fields
 * are declared, or this does not compile.
 */
#include "Model/LoginModel.h"

LoginModel LoginModel::read(const JsonObject& root) {
    return {.id = root.integer64("id"),
            .fbId = root.text("fbid"),
            .username = root.text("username"),
            .money = root.number("money"),
            .phone = root.text("phone"),
            .shareId = root.text("shareid"),
            .isShowFull = root.integer("isshowfull"),
            .isShowDaily = root.integer("isshowdaily"),
            .moneyDaily = root.integer("moneydaily"),
            .moneyAds = root.integer("moneyads"),
            .saleOff = root.integer("saleoff"),
            .urlNews = root.text("urlnews"),
            .racingTop = root.optionalText("racingtop"),
            .titleNotify = root.text("titleNotify"),
            .messageNotify = root.text("messageNotify")};
}
