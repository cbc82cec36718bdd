// The names the app shell shares with the rest of the game, each written once: stored keys, scene names,
// tags, messages, sign-in intents, remote files, achievements and notification ids.
#pragma once

namespace shell_keys {
// Launch counter, first-run defaults and the UI language.
inline constexpr char GameStartCount[] = "GameStartCount";
inline constexpr char Theme[] = "Theme";
inline constexpr char CardTheme[] = "CardTheme";
inline constexpr char ChipTheme[] = "ChipTheme";
inline constexpr char JustStarted[] = "JustStarted";
inline constexpr char RulesReset[] = "RulesReset";
inline constexpr char DeckCount[] = "deckCount";
inline constexpr char PenetrationPercentage[] = "PenetrationPercentage";
inline constexpr char Commission[] = "Commission";
inline constexpr char ChangeLanguage[] = "ChangeLanguage";
inline constexpr char LanguageNextTime[] = "LanguageNextTime";
inline constexpr char Language[] = "Language";
inline constexpr char LanguageChosen[] = "LanguageChosen";
inline constexpr char TipOfTheDay[] = "TipOfTheDay";
inline constexpr char Volume[] = "Volume";                  // 2 sound on, 1 off, absent on (the settings' switch)
// Sign-in, reports and consent.
inline constexpr char OnceAuthenticated[] = "OnceAuthenticated";
inline constexpr char TwitterFollow[] = "TwitterFollow";
inline constexpr char FacebookLike[] = "FacebookLike";
inline constexpr char WatchedAd[] = "WatchedAd";
inline constexpr char Cash[] = "Cash";
inline constexpr char Level[] = "Level";
inline constexpr char GDPRConsent[] = "GDPRConsent";
inline constexpr char GDPRAnswered[] = "GDPRAnswered";
// Remote games list and reminders.
inline constexpr char AvailableGameCount[] = "AvailableGameCount";
inline constexpr char NotificationsDisabled[] = "NotificationsDisabled";
// Lobby start keys the table reads.
inline constexpr char HighestLevel[] = "HighestLevel";
inline constexpr char TotalRound[] = "TotalRound";
inline constexpr char BonusDate[] = "BonusDate";
inline constexpr char PlayedOnce[] = "PlayedOnce";
}  // namespace shell_keys

namespace shell_names {
// Scenes by name, with their build index.
inline constexpr char StartScene[] = "Start";
inline constexpr char MainMenuScene[] = "MainMenu";
inline constexpr char TableScene[] = "Table";
inline constexpr int StartSceneIndex = 0;
inline constexpr int MainMenuSceneIndex = 1;
inline constexpr int TableSceneIndex = 2;
// Tags and messages by method name.
inline constexpr char MainCameraTag[] = "MainCamera";
inline constexpr char DeckTag[] = "deck";
inline constexpr char FeltTag[] = "tallowin3";               // the kept felt under the table and the lobby
inline constexpr char ShuffleSoundTag[] = "ShuffleSound";    // the reshuffle's sound object
inline constexpr char CheckGamesMessage[] = "CheckGames";
inline constexpr char OnVideoFinishedMessage[] = "OnVideoFinished";
inline constexpr char VideoFinishedResult[] = "FINISHED";
// Why a sign-in was asked for.
inline constexpr char IntentLogin[] = "Login";
inline constexpr char IntentLeaderboard[] = "Leaderboard";
inline constexpr char IntentAchievement[] = "Achievement";
// Remote text files on the content server.
inline constexpr char GamesListPath[] = "/s/AllGames.txt";
inline constexpr char ValuesPath[] = "/s/ValuesCorvelle.txt";
inline constexpr char GamesListMarker[] = "com";
inline constexpr char NoNewGameMarker[] = "newGameIndicator=false";
// Achievements reported at each successful sign-in.
inline constexpr char Follow[] = "follow";
inline constexpr char Like[] = "like";
inline constexpr char Backer[] = "backer";
inline constexpr char Dollars1000[] = "1000_dollars";
inline constexpr char Dollars10000[] = "10000_dollars";
inline constexpr char Dollars100000[] = "100000_dollars";
// Local notifications.
inline constexpr char Day1[] = "day1";
inline constexpr char Day3[] = "day3";
inline constexpr char Day7[] = "day7";
inline constexpr char Spin[] = "spin";
inline constexpr char NotificationSound[] = "bing.wav";
inline constexpr char NotificationIcon[] = "ic_launcher";
// The maker's other apps, by package id.
inline constexpr char TallowinPackage[] = "com.halvorn.tallowin";
inline constexpr char WrenfieldPackage[] = "com.quenbygames.wrenfield";
inline constexpr char BrimblePackage[] = "com.brimble,calm.puzzle";
// Settings of the desktop program (corvelle.ini).
inline constexpr char AdsAppKeySetting[] = "ads_app_key";
inline constexpr char DebugOverlaySetting[] = "debug_overlay";
inline constexpr char LanguageTestingSetting[] = "language_testing";       // the lobby's developer overlay
inline constexpr char NotificationTestingSetting[] = "notification_testing";   // reminders again at lobby start, the spin one in 30 s
}  // namespace shell_names
