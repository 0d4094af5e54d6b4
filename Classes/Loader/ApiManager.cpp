#include "Loader/ApiManager.h"

#include "Loader/Query.h"
#include "Utils/Deployment.h"

namespace {

constexpr const char* kLanguage = "vi";

Query method(const char* name) {
    return Query(deployment::webServiceUrl() + name);
}

}  // namespace

std::string ApiManager::createUrlLoginNomal(const std::string& userName,
                                            const std::string& password) {
    return method("LoginUser").add("userName", userName).add("password", password).url();
}

std::string ApiManager::createUrlLoginFB(const std::string& sessionId) {
    return method("LoginUserByFacebook").add("sessionID", sessionId).url();
}

std::string ApiManager::createUrlGetClass(const std::string& condition) {
    return method("LoadListCentral").add("condition", condition).url();
}

std::string ApiManager::createUrlGetPackageOfClass(int enterpriseId, int parentGroupId,
                                                   int userId) {
    return method("getListGroup")
        .add("EnterpriseID", enterpriseId)
        .add("ParentGroupID", parentGroupId)
        .add("UserID", userId)
        .add("condition", "")
        .add("Lang", kLanguage)
        .url();
}

std::string ApiManager::createUrlGetProfile(int userId) {
    return method("LoadInfo").add("userID", userId).add("language", kLanguage).url();
}

std::string ApiManager::createUrlSubmitProfile(int userId, const std::string& displayName,
                                               const std::string& status) {
    return method("UpdateProfileUser")
        .add("userID", userId)
        .add("displayName", displayName)
        .add("status", status)
        .url();
}

std::string ApiManager::createUrlGetPointOfWeek(int userId, const std::string& fromDate,
                                                const std::string& toDate) {
    return method("StatisticalGrade")
        .add("fromDate", fromDate)
        .add("toDate", toDate)
        .add("userID", userId)
        .url();
}
