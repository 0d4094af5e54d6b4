#pragma once

#include <string>

// The addresses of the separate web service, whose base address is a setting of the deployment.
class ApiManager {
public:
    static std::string createUrlLoginNomal(const std::string& userName,
                                           const std::string& password);
    static std::string createUrlLoginFB(const std::string& sessionId);
    // The service has no such method.
    static std::string createUrlMain(int /*unused*/) { return {}; }
    static std::string createUrlGetClass(const std::string& condition);
    static std::string createUrlGetPackageOfClass(int enterpriseId, int parentGroupId, int userId);
    static std::string createUrlGetProfile(int userId);
    static std::string createUrlSubmitProfile(int userId, const std::string& displayName,
                                              const std::string& status);
    static std::string createUrlGetPointOfWeek(int userId, const std::string& fromDate,
                                               const std::string& toDate);
};
