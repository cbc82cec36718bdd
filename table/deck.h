// Deck: the one controller of the "Table" scene. It holds the whole table in flat fields (shoe and
// hands, the five bets and their chips, money, the round's flags, outcome, statistics of the visit and
// the presentation values the GUI draws) and runs the round from its fixed step, its frame tick and two
// routines. One class, spread over files by concern:
//   deck_state.cpp        creation values, the table operations the GUI calls, sounds and small helpers
//   deck_shoe.cpp         the fixed-step round driver, shoe, dealing and drawing rules
//   deck_outcome.cpp      settlement, payouts, hand history and statistics
//   deck_end_of_round.cpp ResetAll and Flush, earnings and the cash report
//   deck_startup.cpp      start-up, texts, FormatNumber and the layout values
//   deck_frame_tick.cpp   the per-frame presentation tick
//   deck_levels.cpp       the level step, the level, restart and video bonuses
//   deck_gestures.cpp     the bet-all swipe, double tap, long press and the phone's throw and swing
//   deck_coach.cpp        the learning-mode coach (texts in coach_texts.*)
//
// [SECTION] Bets and money
// [SECTION] Round flow and shoe
// [SECTION] Outcome and statistics of the visit
// [SECTION] Layout, language, settings, sounds and templates
// [SECTION] Theme, levels and earnings
// [SECTION] Presentation values of the frame tick
// [SECTION] Gestures, learning mode and GUI state
// [SECTION] Operations
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/core.h"
#include "engine/gui/gui.h"
#include "engine/render/texture.h"
#include "engine/routine/routine.h"
#include "engine/scene/scene.h"

class Card;
class Chip;
class BetGlow;

class Deck : public engine::Behaviour {
 public:
  // The bet spots, in the order every per-spot field uses.
  enum BetCircle { Player = 0, Tie = 1, Banker = 2, PairPlayer = 3, PairBanker = 4 };
  static constexpr int kDenominations[12] = {1, 5, 10, 50, 100, 500, 1000, 10000, 50000, 100000, 500000, 1000000};
  static constexpr int kShoeCapacity = 416;     // eight decks
  static constexpr int kHandCapacity = 15;

  // ---------------------------------------------------------------------------------------------
  // [SECTION] Bets and money
  // ---------------------------------------------------------------------------------------------
  int cash = 100;                     // chips in hand (stakes leave it when placed)
  int bet = 0, betTie = 0, betBanker = 0, betPairPlayer = 0, betPairBanker = 0;   // stakes on spots 0..4
  int lastBet = 0, lastBetTie = 0, lastBetBanker = 0, lastBetPairPlayer = 0, lastBetPairBanker = 0;  // last committed round
  int betCap = 0;                     // limit of the sum of the five stakes (10,000,000 from the start)
  std::vector<engine::Ref<Chip>> chips, secondChips, thirdChips, fourthChips, fifthChips;   // chip pieces per spot, oldest first
  int chipOnTable = 0;                // chip pieces on the five spots
  int chipOrder = 1;                  // draw order of the next chip piece
  int zOrder = 0;                     // cards dealt this round (a card draws at chipOrder + zOrder)
  int selectedBetCircle = 0;          // the spot chips, repeats and take-backs act on
  bool betAll = false;                // a gesture asks to stake all that may be staked
  bool allInBool = false;             // the committed round staked every chip in hand
  int lastCash = 100;                 // cash at the end of the previous round
  int initialCash = 0;                // cash when the table started
  int contributorFactor = 1;          // bonus factor (10 from the start)
  std::string commissionString;       // "% 5 ~": the commission text, rebuilt each fixed step
  int roundCash = 0;                  // what an automatic placement still has to put down

  // ---------------------------------------------------------------------------------------------
  // [SECTION] Round flow and shoe
  // ---------------------------------------------------------------------------------------------
  bool betMade = false;               // a round is committed and dealing may proceed
  bool roundInPlay = false;           // from the commit until the outcome is settled
  bool outcomeDisplayed = false;      // the round is settled
  bool resetting = false;             // the round is over, waiting for the clear
  bool clear = false;                 // cards and chips are leaving the table
  float dealCooldown = 0;             // s before the next card may be dealt
  float showCooldown = 0;             // s before the outcome is presented
  std::vector<engine::Template> deck = std::vector<engine::Template>(kShoeCapacity);   // the shoe
  int k = 0;                          // next entry of the shoe to deal
  std::array<engine::Template, kHandCapacity> playerHand{}, dealerHand{};   // the round's cards, in order
  int j = 0, m = 0;                   // cards dealt to the Player and the Banker
  int playerHandTotal = 0, dealerHandTotal = 0;   // raw sums of the card values
  int realPlayerTotal = 0, realDealerTotal = 0;   // the punto banco totals (sums mod 10)
  bool playerStand = false;           // the Player takes no further card
  int deckCount = 6;                  // decks in the shoe
  int penetrationPercentage = 70;     // cut card position, percent of the shoe
  float shufflingSecs = 0;            // 2 at a reshuffle, counted down each frame
  int roundCount = 0;                 // rounds ended in this visit
  float roundTime = 0;                // s since the last table clear
  bool bankrupt = false;              // no chips in hand and none on the table
  bool noWaitReset = false;           // the next clear skips its half-second wait
  bool justReset = false;             // a restart bonus has just been credited
  float flushCountdown = 0;           // s before the table clears itself (2.2 when armed)
  bool flushDisabled = false;         // the end of round must not start the clear itself
  bool flushableByTouch = false;      // the clear trigger is armed
  bool sparkle21Shown = false;        // the nine sparkle fired this round
  float cardLeftTimer = 0, deckLeftTimer = 0;   // s the cards-left panel and its decks view still show

  // ---------------------------------------------------------------------------------------------
  // [SECTION] Outcome and statistics of the visit
  // ---------------------------------------------------------------------------------------------
  int prizeInt = 0;                   // chips credited by this round's settlement
  std::string prize = "0";            // prizeInt with group separators
  std::string label;                  // the outcome label, shown when nothing was paid
  bool outcomeLabelOnScreen = false;  // the outcome banner shows
  bool playerWin = false;             // the Player hand won (end-of-round achievements)
  bool playerWon = false, playerLost = false, playerPushed = false;   // Player win, Banker win, tie
  bool playerPair = false, bankerPair = false;   // that pair bet was paid
  int winCount = 0, loseCount = 0;    // bets won and lost in this visit
  int winStreak = 0;                  // rounds in a row that paid something
  int naturals = 0;                   // naturals of a staked hand in this visit
  int bets = 0;                       // sum of all stakes committed in this visit
  int rounds = 1;                     // rounds of this visit, at least 1

  // ---------------------------------------------------------------------------------------------
  // [SECTION] Layout, language, settings, sounds and templates
  // ---------------------------------------------------------------------------------------------
  int screenHeight = 0, screenWidth = 0;   // H and W, read once at start-up
  bool tablet = false;                // H < W
  int swipeThresh = 0;                // swipe speed threshold, px/s (0.2 H)
  int moneySize = 0;                  // font size of the cash label
  engine::Vector3 chipScreenPositionPlayer, chipScreenPositionTie, chipScreenPositionBanker,
      chipScreenPositionPairPlayer, chipScreenPositionPairBanker;   // the bet spots on screen (y up)
  int language = 0;                   // UI language index 0..7
  std::string moneyUnit = "$";        // "₺" in Turkish
  std::string pitchLabel;             // the word on the deal button
  std::string bonusText;              // the video bonus invitation
  std::vector<std::string> tips = std::vector<std::string>(17);   // tips of the day in the UI language
  bool useHandGestures = true, useTouchGestures = true;
  bool notifications = true;          // daily reminders on
  bool levelBonusDisabled = false;
  bool cardTotalDisabled = false;     // hand totals hidden
  int gameStartCount = 0;
  bool dataSharing = false, targetedAds = false;
  engine::Color colorGreen{0.105882354f, 0.6039216f, 0.19607843f, 1};
  engine::Color colorRed{0.76862746f, 0.12156863f, 0.18039216f, 1};
  engine::Color colorBlue{0.03137255f, 0.4509804f, 0.6313726f, 1};
  engine::Color colorPurple{0.78039217f, 0.15686275f, 0.7058824f, 1};
  engine::Color colorBlack{0.19607843f, 0.19607843f, 0.19607843f, 1};
  engine::TexturePtr bubbleRight, bubbleLeft, bubbleNeutral;   // the learning-mode bubble's backgrounds
  // The table's GUI styles, shared by reference with the GUI pass: one skin ("table") read at creation.
  engine::GUISkin skin;
  using StylePtr = std::shared_ptr<engine::GUIStyle>;
  StylePtr style1, style5, style10, style50, style100, style500, style1000, style10000, style50000, style100000,
      style500000, style1000000;      // the twelve chip-rack buttons
  StylePtr styleBetGlow, styleButton, styleBlack, styleWhite, styleStatsBox, cartTotalStyle, styleInsuranceBox,
      styleColorYes, styleColorNo, styleWoodYes, styleWoodNo, styleRetrieveBet, styleStrategy, styleBet, styleTop,
      styleTopLabel, styleRestart, bannerGreen, bannerRed, bannerBlue, styleDrawer, drawerBackground,
      styleSettingsButton, styleSettingsImages, styleToggleTick1, styleInstruction, styleHistoryBubble,
      styleHistoryNatural, styleEarnChipsWood, styleEarnLabel, stylePrivacy, styleExit, styleSponsor, styleCheckBox,
      stylePrize, bettingStyle, whiteDot, plusStyle, sparkStyle, styleWhiteCircle, styleChipGold, styleRules,
      styleWhiteGradient, styleSwingRetrieve, hitStyle, styleCards, glowSmallStyle, styleBubble, styleCircleBevel,
      styleToggle, styleLanguage, styleHand, styleGestureText;
  // The twenty sounds, bound at start-up from the table object's audio sources in this order.
  engine::AudioSource *soundWin = nullptr, *soundChip1 = nullptr, *soundDeal1 = nullptr, *soundChaching1 = nullptr,
      *soundBankrupt = nullptr, *buttonSound = nullptr, *soundDing = nullptr, *soundKnock = nullptr,
      *soundFlip = nullptr, *soundScoop = nullptr, *soundChipWin = nullptr, *soundShortShuffle = nullptr,
      *soundTallowin = nullptr, *soundDeal2 = nullptr, *soundDeal3 = nullptr, *soundChip2 = nullptr,
      *soundChip3 = nullptr, *soundChaching2 = nullptr, *soundAllInWin = nullptr, *soundPop = nullptr;
  engine::Template chip1, chip5, chip10, chip50, chip100, chip500, chip1000, chip10000, chip50000, chip100000,
      chip500000, chip1000000;        // chip pieces of the twelve denominations
  engine::Template refresh, sparkNew, dust, trail;   // reshuffle mark and effects (may be empty)
  engine::Transform* camTransform = nullptr;          // the main camera

  // ---------------------------------------------------------------------------------------------
  // [SECTION] Theme, levels and earnings
  // ---------------------------------------------------------------------------------------------
  int theme = 0;                      // the felt theme as read at start-up
  bool themeBlack = false;
  engine::Color glowColor{0.9098039f, 1, 0.6627451f, 1};
  engine::Color glowPlayer{0, 0, 0, 0}, glowBanker{0, 0, 0, 0};
  int installFactor = 1;              // bonus multiplier for the maker's other apps
  std::string style1Name, style5Name, style10Name, style50Name, style100Name, style500Name, style1000Name,
      style10000Name, style50000Name, style100000Name, style500000Name, style1000000Name;   // chip-rack texts (Onyx set)
  int level = 1;
  int levelCap = 100;
  float points = 0;                   // points inside the current level
  std::string levelOnScreenLabel;
  float levelOnScreenSecs = -1;       // the level banner shows while above 0
  float counter = 0;                  // game seconds since the last availability poll
  bool internetAvailable = false;
  bool videoAvailable = false;
  bool bankruptSoundPlayed = false;
  std::array<int, 7> earnings{}, moneyArray{};     // the last seven rounds, 6 the newest
  std::array<float, 7> line{}, lineMoney{};        // the two series scaled for the graphs
  int lastSavedCash = 0;              // cash at the last update of today's day key

  // ---------------------------------------------------------------------------------------------
  // [SECTION] Presentation values of the frame tick
  // ---------------------------------------------------------------------------------------------
  float sinusWave = 0;
  float alphaBlack = 0, fadeBlackTarget = 0;
  float alphaCircle = 0, alphaCircleWin = 0, alphaTip = 1, alphaSwipeBar = 0, alphaHelp = 0, alphaTop = 0;
  float alphaChip = 0, alphaBetsOrBankrupt = 0, alphaPitch = 0, alphaStrategy = 0.3f, alphaStats = 0;
  float alphaLevelUp = 0.01f;
  engine::Color colorWhiteGradient{0, 0, 0, 0};    // the table-edge glow
  float betScale = 1, topScale = 1, prizeScale = 0.01f, chipScale = 0.01f;
  float playerTotalScale = 1, dealerTotalScale = 1;
  float floatTotalP = 0, floatTotalB = 0;          // strength of the natural glows (0..9)
  float rotGlowPlayer = 0, rotGlowBanker = 0;
  float cardLeftOffset = 1;           // cards-left slide: 0 shown, 1 hidden
  float cardsLeftView = 0;            // the count shown while reshuffling
  float plusRot = 0, plusColor = 1;
  float settingsLerp = 0, bonusLerp = 1, drawerButtonRot = 0, drawerDamp = 1, strategyDamp = 1;
  int viewCash = 0;                   // the balance as shown
  engine::Color cashColor{0, 0, 0, 0};   // resting colour of the shown balance
  float viewPoints = 0;               // the level points as shown
  bool menuKeyPressed = false;        // the Menu key went down this frame
  bool donePlayingSound = false;      // the outcome's glows and sounds were played this round
  bool playedScoop = false;           // the clear's scoop sound was played this round

  // ---------------------------------------------------------------------------------------------
  // [SECTION] Gestures, learning mode and GUI state
  // ---------------------------------------------------------------------------------------------
  engine::Vector2 swipeStart{-1000, -1000}, swipeEnd{-1000, -1000};
  bool swipeWasActive = false;
  float swipeDifferenceX = 0;
  float touchTime = 0;                // s since the current single touch began
  int trailCount = 0;
  float doubleTapTimer = 0;
  int tapCount = 0;
  bool doubleTap = false;
  float holdTime = 0;
  engine::Vector3 lastFrameAcceleration;
  float compensateSecs = 0;
  float rebetCooldown = 0;
  bool helpOn = true;                 // learning mode on
  float helpOnScreen = 0;             // s the bubble stays up (up while above 0)
  std::string helpString;
  engine::Rect helpRect;
  bool lastPlayedCollectSound1 = false;
  BetGlow* bigScript = nullptr;       // the main bet glow (spots 0..2)
  BetGlow* smallScript = nullptr;     // the pair glow (spots 3, 4)
  bool buttonPressed = false;         // a control took this frame's press
  bool chipOnView = false, chipPhase = false;
  int viewedChip = 1;                 // denominations of the lowest rack set the cash reaches
  int dealOffset = 0;
  bool pitchPhase = false, betsOrBankruptPhase = false;
  bool showSelecting = false, showBetting = false, showRetrieve = false, showRetrieveAll = false,
       showSwingRetrieve = false, showRebet = false, showAllIn = false, showCardsLeft = false;
  bool showAllInRound = false;        // the bet-all hint showed this round
  bool guiDisabled = false;           // the hand history is open
  bool settingsOn = false, rules = false, privacy = false, bonusOn = false, drawerOn = false, exitScreen = false;
  int upPressed = 0;
  float graphOffsetTarget = 0;
  float resetTimer = -1, tapOnceMoreToReset = -1, adNotAvailableTimer = 0, changeTextTimer = 0;
  std::string errorText;              // the video bonus panel's message while adNotAvailableTimer > 0
  float blackOffset = 0.5f;           // exit screen slide: 0.5 closed, eases to -1 once open (statistics below 0)
  float graphOffset = 0;              // exit screen page: 0 earnings, 1 cash; eases to graphOffsetTarget
  int intent = 0;                     // exit screen edge tap: 1 began at the right edge, -1 at the left
  bool scrollDone = false;            // the current touch already turned the exit screen's page

  // ---------------------------------------------------------------------------------------------
  // [SECTION] Operations
  // ---------------------------------------------------------------------------------------------
  // Engine callbacks.
  void Awake() override;              // registers the "OnVideoFinished" message
  void Start() override;              // the table's start-up
  void FixedUpdate() override;        // the round driver
  void Update() override;             // the presentation tick
  void OnGUI() override;              // the table GUI, through guiPass

  // The table GUI pass and the exit screen's motion, installed by the GUI module.
  static inline void (*guiPass)(Deck&) = nullptr;
  static inline void (*exitScreenTick)(Deck&, bool open) = nullptr;   // offsets each frame
  static inline void (*exitScreenSwipes)(Deck&) = nullptr;            // page swipes while a finger touches

  // What the chip rack, the bet circles, the deal button and the exit screen do to the table.
  bool PlaceChip(int value, engine::Vector3 screenPoint);   // a rack press: one chip of `value` on the selected spot
  void PlaceAllIn();                                         // carries out a pending betAll
  int PlaceAmount(int amount);                               // greedy chips on the selected spot, up to 44 on the table
  bool TakeBackChip();                                       // the selected spot's last chip back to cash
  void PressBetCircle(int spot);                             // selects a spot, or takes a chip back from the selected one
  static int HistoryHand(int index);                         // stored "Hand" + index; 0 when empty or not a record
  bool CommitRound();                                        // the deal: commits the placed bets
  void LeaveTable();                                         // the exit screen's Yes: stores and loads the lobby
  int SpotBet(int spot) const;                               // the stake on a spot
  int& SpotBetRef(int spot);
  std::vector<engine::Ref<Chip>>& SpotChips(int spot);
  int LastSpotBet(int spot) const;
  int64_t TotalBet() const;                                  // the five stakes together
  engine::Template ChipTemplate(int value) const;            // the template of a denomination

  // Shoe, dealing and drawing rules.
  void SetRules();                    // penetration from the store
  static int GetValue(const std::string& cardTag);   // 2..9, 10 for tens and faces, 11 for an ace or other
  void Deal(const std::string& dealWho);             // one card to "player" or "dealer"
  void Shuffle();                     // a uniform shuffle of the whole shoe
  int Cut() const;                    // the cut card's position
  void FillShoe(const std::vector<engine::Template>& design);   // deckCount copies of 52 templates
  void RoundDriver();                 // dealing, third cards and settlement, reshuffle check
  void NineSparkle();
  void RaiseBubble(const std::string& text, const engine::TexturePtr& background);

  // Settlement and the end of a round.
  void Outcome();
  static int HandValue(int total, int outcome, int pairs, bool natural);   // the five-digit history record
  int CommissionRate() const;         // stored "Commission", read as 500 when out of range
  virtual engine::Routine ResetAll(); // the end of a round
  virtual engine::Routine Flush();    // the table clear
  void CheckInternetAvailability();
  void SaveEarnings();                // today's day key += cash - lastSavedCash
  void GetGraphReady();
  void SendInfo();                    // the cash report (money::SendInfo)

  // Start-up and layout.
  std::string FormatNumber(int x) const;                   // money text in the table's language (money::FormatNumber)
  void SetMoneySize(int number);
  void ResetScale();                  // the GUI transform back to identity
  void SetBlur(bool status);          // dims the table behind a panel
  void LoadTexts();                   // the texts of `language`
  static int ViewedChipFor(int cash); // rack window from the chips in hand

  // Sounds.
  void PlayChipSound();
  void PlayDealSound();
  void PlayChipCollectSound();
  static void PlaySound(engine::AudioSource* source);
  static bool IsPlaying(const engine::AudioSource* source);

  // Theme, levels, gestures and the coach (deck_theming, deck_levels, deck_gestures, deck_coach).
  void SetTheme();                    // felt, card design and chip set; fills the shoe
  void LevelStep();                   // level changes and the level bonus, once a frame
  void BonusMenu();                   // the restart bonus after a bankruptcy
  void Restart();
  void OnVideoFinished(bool adWasShown);
  void processSwipe();
  void processDoubleTap();
  void MotionGestures();              // the fixed step's throw and swing
  void AnalyzeSituation();            // the learning-mode coach
  void KillNaturalSpark(engine::GameObject* spark);

 private:
  void StartUp();
  void DealFirstFour();
  void ThirdCardsAndSettlement();
  void CheckReshuffle();
  void FirstRoundsChoice(bool toPlayer);
  void NaturalBubble(bool banker);
  void EndOfRoundBookkeeping();       // step 0 of ResetAll
  void ReportAchievements();
  void BindStyles();
  void ApplyStyleSizes();
  void OutcomePresentation();
  void BackKey();
  void QuickTap();
  void EndOfFrame();                  // the frame tick's last step: presses reset, the clear's scoop, the rack window
  int ReadDeckCount();
};
