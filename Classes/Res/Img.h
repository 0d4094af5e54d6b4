/*
 * Numbers the entries of the picture table and gives the paths of the pictures outside it.
 * Res::getImg casts an enumerator to an index into ResDefault::R_Img, so the order here and the
 * order of that table must agree. The table takes its length from kImgCount.
 */
#pragma once

#include <array>

// The entries of the picture table.
enum class Img {
    // The values run from 0 to 80 without a gap. Inserting an entry in the middle means
    // renumbering all that follow and moving their paths in the table by the same step; otherwise
    // ids would give the wrong pictures.
    Splash = 0,
    Back = 1,
    YesButton = 2,
    RefreshArrow = 3,
    AdPlaceholder = 4,
    Button1 = 5,
    Button2 = 6,
    Button3 = 7,
    TransparentButton = 8,
    Popup = 9,
    TextBox = 10,
    AcceptButton = 11,
    CancelButton = 12,
    TabMarker = 13,
    TitlePlate = 14,
    BottomBar = 15,
    TopBar = 16,
    DefaultLeague = 17,
    DefaultTeam = 18,
    BackIcon = 19,
    Arrow = 20,
    ProfileTab = 21,
    TournamentTab = 22,
    NotifyIcon = 23,
    FreeCoinTab = 24,
    HelpIcon = 25,
    FixturesIcon = 26,
    EarnIcon = 27,
    EarnBadge = 28,
    BuyIcon = 29,
    OfferIcon = 30,
    AvatarFrame = 31,
    ProfileHeader = 32,
    DefaultAvatar = 33,
    LogoutIcon = 34,
    TopIcon = 35,
    RankIcon = 36,
    ContactIcon = 37,
    StatisticsIcon = 38,
    PasswordIcon = 39,
    ChargeIcon = 40,
    CoinsIcon = 41,
    HistoryIcon = 42,
    PhoneIcon = 43,
    InviteIcon = 44,
    ShareIcon = 45,
    RateIcon = 46,
    MatchHeader = 47,
    StakeDialog = 48,
    InputBox = 49,
    PenIcon = 50,
    SendButton = 51,
    LoginBackground = 52,
    LoginButton = 53,
    SocialIcon = 54,
    Logo = 55,
    LoginTextBox = 56,
    VietnameseFlag = 57,
    EnglishFlag = 58,
    LoginRate = 59,
    LoginShare = 60,
    Ball5k = 61,
    Ball10k = 62,
    Ball15k = 63,
    PaymentMarker = 64,
    CardVtt = 65,
    CardVms = 66,
    CardVnp = 67,
    CardSms = 68,
    CardStore = 69,
    Win = 70,
    Draw = 71,
    Lost = 72,
    StrikeLine = 73,
    SaleBadge = 74,
    GroupButton = 75,
    RoundButton = 76,
    BracketJunction = 77,
    BracketMarker1 = 78,
    BracketMarker2 = 79,
    BracketMarker3 = 80,
};

// Follows the last enumerator, now 80 + 1 = 81. An entry added after BracketMarker3 has to be
// named here instead, or its index would equal the table size and the lookup would give an empty
// path.
inline constexpr int kImgCount = static_cast<int>(Img::BracketMarker3) + 1;

// The pictures that have no entry in the table.
namespace picture {

inline constexpr const char* kSpinner = "common/loadding.png";
inline constexpr const char* kToast = "common/bg_black_round.png";
inline constexpr const char* kAdClose = "common/bt_close_advgame.png";
inline constexpr const char* kAdDownload = "common/bt_download_advgame.png";
inline constexpr const char* kAdDownloadPressed = "common/bt_download_select_advgame.png";
inline constexpr const char* kDialog = "dialog/bg_dialog.png";
inline constexpr const char* kDialogIcon = "dialog/ic_dialog.png";
inline constexpr const char* kDialogLine = "dialog/line_dialog.png";
inline constexpr const char* kDialogButton = "dialog/bt_dialog.png";
inline constexpr const char* kDialogButtonPressed = "dialog/bt_dialog_select.png";

// The element type and the length of ten are deduced from the list, but the list itself is kept by
// hand: a path added above is missing here until it is added too.
inline constexpr std::array kAll{
    kSpinner, kToast,      kAdClose,    kAdDownload,   kAdDownloadPressed,
    kDialog,  kDialogIcon, kDialogLine, kDialogButton, kDialogButtonPressed};

}  // namespace picture
