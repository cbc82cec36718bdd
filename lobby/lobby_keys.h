// The stored keys and analytics names that are the lobby's own, each written once. Keys shared with the
// shell and the table are theirs (shell/shell_keys.h, table/table_keys.h).
#pragma once
#include "engine/services/analytics.h"

namespace lobby_keys {
// Start-up, money, flight and main screen.
inline constexpr char BonusesCheckedOut[] = "bonusesCheckedOut120";
inline constexpr char ShopCheckedOut[] = "shopCheckedOut120";
// Keys and events the frame's Back key and logo use; the popups and screens that own them use these too.
inline constexpr char DontShowDisclaimer2[] = "DontShowDisclaimer2";
inline constexpr char DontRate[] = "DontRate";
// The support id is the analytics service's client id of this install, which that service stores.
inline constexpr const char* SupportId = engine::LocalAnalytics::kClientIdKey;
inline constexpr char ViewBonusScreen[] = "View Bonus Screen";
inline constexpr char BonusScreenLabel[] = "Bonus Screen";
inline constexpr char RatingEvent[] = "Rating Event";
inline constexpr char DeclinedToRate[] = "Declined to Rate on Store";
// Start-up: the invitations it raises, the install event.
inline constexpr char WrenfieldScreenShown[] = "WrenfieldScreenShown";
inline constexpr char TallowinScreenShown[] = "TallowinScreenShown";
inline constexpr char ViewWrenfieldScreen[] = "View Wrenfield Screen";
inline constexpr char ViewCorvelleScreen[] = "View Corvelle Screen";
inline constexpr char ViewItem[] = "View Item";
inline constexpr char AndroidInstallEvent[] = "Android Install Event";
inline constexpr char NewInstall[] = "New Install";
inline constexpr char InstallLabel[] = "Install";
inline constexpr char ViewShop[] = "View Shop";
inline constexpr char ShopLabel[] = "Shop";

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

// Statistics, themes, awards and reset.
inline constexpr char ResetCash[] = "Reset Cash";
inline constexpr char ResetLabel[] = "Reset";

// Consent, how to play, rating, fairness note, invitations, about.
// The rating prompt's events.
inline constexpr char RatingAction[] = "Rating";
inline constexpr char ReviewAction[] = "Review";
inline constexpr char AgreedToRate[] = "Agreed to Rate on Store";
inline constexpr char ReviewSkipped[] = "SKIPPED";
inline constexpr char ReviewPlaceholder[] = "Please type here...";

}  // namespace lobby_keys
