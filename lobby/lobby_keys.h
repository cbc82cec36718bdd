// The stored keys and analytics names that are the lobby's own, each written once. Keys shared with the
// shell and the table are theirs (shell/shell_keys.h, table/table_keys.h).
#pragma once

namespace lobby_keys {
// Start-up, money, flight and main screen.
inline constexpr char BonusesCheckedOut[] = "bonusesCheckedOut120";
inline constexpr char ShopCheckedOut[] = "shopCheckedOut120";

// Bonuses: earned, daily, spin, bonuses screen.
inline constexpr char SpinBonusTime[] = "SpinBonusTime";           // local time of the last spin bonus
inline constexpr char SpinBonusTimePattern[] = "yyyy-MM-dd HH:mm:ss";
inline constexpr char TallowinInstalled[] = "TallowinInstalled";   // first finds of the maker's other apps
inline constexpr char WrenfieldInstalled[] = "WrenfieldInstalled";
inline constexpr char BrimbleInstalled[] = "BrimbleInstalled";
inline constexpr char EarnedBonusAmount[] = "Earned Bonus Amount";   // analytics actions and labels
inline constexpr char BonusLabel[] = "Bonus";
inline constexpr char WatchRequest[] = "Watch Request (Main Menu)";
inline constexpr char DownloadOtherApp[] = "Download Other App";
inline constexpr char MainMenuBonus[] = "Main Menu Bonus";
inline constexpr char SocialEvent[] = "Social Event";
inline constexpr char FacebookLikeEvent[] = "Facebook Like";
inline constexpr char TwitterFollowEvent[] = "Twitter Follow";
inline constexpr char Roulette[] = "roulette";                     // achievement: four ticks in one spin
inline constexpr char FacebookUrlSetting[] = "facebook_url";       // the maker's social pages (corvelle.ini)
inline constexpr char TwitterUrlSetting[] = "twitter_url";

// Statistics, themes, awards and reset.

// Consent, how to play, rating, fairness note, invitations, about.

}  // namespace lobby_keys
