#pragma once

#include "Services/Services.h"

// Everything that the game stores.
namespace key {

inline constexpr const char* kDeviceId = "_device_id";
inline constexpr const char* kLanguage = "_select_language";
inline constexpr const char* kPushTokenWaits = "requestsendgmc";
inline constexpr const char* kPushToken = "tmpdevice";
inline constexpr const char* kLoginKind = "_type_login_dadadadu";
inline constexpr const char* kInvitedFriends = "listidfbinvited";
inline constexpr const char* kMatchesBetOn = "key_id_match_bet";
inline constexpr const char* kPendingTopUps = "listbuyvn";
inline constexpr const char* kUncreditedPurchases = "listbuySuc";
inline constexpr const char* kHasPaid = "damusvatpham";
inline constexpr const char* kLocalTopUpsEnabled = "isiapurchasevn";

// In the protected storage only.
inline constexpr const char* kUsername = "_username_login";
inline constexpr const char* kPassword = "_password_login";

}  // namespace key

inline engine::Store& settings() {
    return engine::services().settings;
}

inline engine::Store& protectedStorage() {
    return engine::services().protectedStorage;
}
