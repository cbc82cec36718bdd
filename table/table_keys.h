// The stored keys, analytics names and achievement names the table uses, each written once.
#pragma once

#include "shell/shell_keys.h"

namespace keys {
// Keys the app shell reads or writes as well, each written once there.
using shell_keys::CardTheme;
using shell_keys::Cash;
using shell_keys::ChipTheme;
using shell_keys::ChangeLanguage;
using shell_keys::Commission;
using shell_keys::GDPRConsent;
using shell_keys::GameStartCount;
using shell_keys::HighestLevel;
using shell_keys::Language;
using shell_keys::LanguageNextTime;
using shell_keys::Level;
using shell_keys::NotificationsDisabled;
using shell_keys::PenetrationPercentage;
using shell_keys::PlayedOnce;
using shell_keys::Theme;
using shell_keys::TipOfTheDay;
using shell_keys::TotalRound;
using shell_keys::Volume;
using shell_keys::DeckCount;

// Money, level and round statistics.
inline constexpr char HighestCash[] = "HighestCash";
inline constexpr char Points[] = "Points";
inline constexpr char TotalTime[] = "TotalTime";
inline constexpr char TotalBet[] = "TotalBet";
inline constexpr char TotalWin[] = "TotalWin";
inline constexpr char TotalLoss[] = "TotalLoss";
inline constexpr char TotalPush[] = "TotalPush";
inline constexpr char TotalNatural[] = "TotalNatural";
inline constexpr char PlayerNaturals[] = "PlayerNaturals";
inline constexpr char BankerNaturals[] = "BankerNaturals";
inline constexpr char PlayerPairs[] = "PlayerPairs";
inline constexpr char BankerPairs[] = "BankerPairs";
inline constexpr char TieHands[] = "TieHands";
inline constexpr char PlayerHandWins[] = "PlayerHandWins";
inline constexpr char BankerHandWins[] = "BankerHandWins";
inline constexpr char LongestStreak[] = "LongestStreak";
inline constexpr char WinCount[] = "WinCount";
inline constexpr char TotalWatchCount[] = "TotalWatchCount";
inline constexpr char Hand[] = "Hand";        // followed by the history index, 0 the newest
inline constexpr char CashDif[] = "CashDif";  // followed by the same index
inline constexpr char CanOfferRate[] = "CanOfferRate";
// Table rules and settings.
inline constexpr char HelpDisabled[] = "HelpDisabled";
inline constexpr char UseHandGestures[] = "UseHandGestures";
inline constexpr char UseTouchGestures[] = "UseTouchGestures";
inline constexpr char LevelBonusDisabled[] = "LevelBonusDisabled";
inline constexpr char CardTotalDisabled[] = "CardTotalDisabled";
// One-time hints.
inline constexpr char SelectingShown[] = "SelectingShown";
inline constexpr char BettingShown[] = "BettingShown";
inline constexpr char RetrieveAllShown[] = "RetrieveAllShown";
inline constexpr char RebetShown[] = "RebetShown";
inline constexpr char AllInShown[] = "AllInShown";
inline constexpr char LeftCardsShown[] = "LeftCardsShown";
inline constexpr char SwingRetrieveShown[] = "SwingRetrieveShown";
inline constexpr char ValueCalculationShown[] = "ValueCalculationShown";   // the coach's value lesson was shown
}  // namespace keys

// Tags and messages of the table's own objects.
namespace table_names {
inline constexpr char RugTag[] = "Rug";
inline constexpr char ChairTag[] = "Chair";
inline constexpr char LevelBarTag[] = "LevelBar";            // the level ring
inline constexpr char NaturalSparkTag[] = "NaturalSpark";    // a natural's sparkle, ended at the table clear
inline constexpr char RotateOnceMessage[] = "RotateOnce";    // the level ring turns once more
}  // namespace table_names

namespace events {
inline constexpr char TableEvent[] = "Table Event";
inline constexpr char GuiEvent[] = "GUI Event";
inline constexpr char ThemeLabel[] = "Theme";
inline constexpr char CashCategory[] = "Cash";
inline constexpr char Win[] = "Win";
inline constexpr char Outcome[] = "Outcome";
inline constexpr char AllInLost[] = "All In (Lost)";
inline constexpr char AllInBet[] = "All In (Bet)";
inline constexpr char NewHand[] = "New Hand";
inline constexpr char HandLabel[] = "Hand";
inline constexpr char CurrentCashAmount[] = "Current Cash Amount";
inline constexpr char CashLabel[] = "Cash";
inline constexpr char MonetizationEvent[] = "Monetization Event";
inline constexpr char AdWatched[] = "Ad Watched / Game Time: ";   // + watch count + " / " + hh:mm:ss
inline constexpr char AdView[] = "Ad View : ";                   // + the ads network
inline constexpr char AdNetwork[] = "HeyZap";
}  // namespace events

namespace achievements {
inline constexpr char DoubleOrNothing[] = "double_or_nothing";
inline constexpr char Win[] = "win";
inline constexpr char Natural[] = "natural";
inline constexpr char NineWithThreeCards[] = "9_with_3_cards";
inline constexpr char WinWithOne[] = "win_with_one";
inline constexpr char WinStreak3[] = "3_round_win_streak";
inline constexpr char WinStreak5[] = "5_round_win_streak";
inline constexpr char Wins50[] = "50_wins";
inline constexpr char Wins100[] = "100_wins";
inline constexpr char Wins250[] = "250_wins";
inline constexpr char FiveTimesInAMinute[] = "x5_1_minute";
inline constexpr char SameSuitNatural[] = "same_suit_natural";
inline constexpr char LevelCap[] = "level_cap";
using shell_names::Dollars1000;             // also reported at every sign-in
using shell_names::Dollars10000;
using shell_names::Dollars100000;
inline constexpr char Root[] = "root";
inline constexpr char MasterOfCorvelle[] = "master_of_corvelle";
inline constexpr char Millionaire[] = "millionaire";
inline constexpr char AllIn[] = "all_in";
inline constexpr char LeaveAMark[] = "leave_a_mark";
inline constexpr char ThrowTheChips[] = "throw_the_chips";
inline constexpr char BoardChips[] = "chips";  // leaderboards
inline constexpr char BoardLevel[] = "level";
}  // namespace achievements
