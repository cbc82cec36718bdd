// The stored keys and analytics names that are the lobby's own, each written once. Keys shared with the
// shell and the table are theirs (shell/shell_keys.h, table/table_keys.h).
#pragma once

namespace lobby_keys {
// Start-up, money, flight and main screen.
inline constexpr char BonusesCheckedOut[] = "bonusesCheckedOut120";
inline constexpr char ShopCheckedOut[] = "shopCheckedOut120";

// Bonuses: earned, daily, spin, bonuses screen.

// Statistics, themes, awards and reset.

// Consent, how to play, rating, fairness note, invitations, about.

}  // namespace lobby_keys
