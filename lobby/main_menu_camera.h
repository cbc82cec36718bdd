// MainMenuCamera: the one controller of the lobby scene "MainMenu", on the lobby's camera object. It holds
// the whole lobby in flat fields and does all of its work from the engine's callbacks. One class, spread
// over files by concern:
//   main_menu_camera.cpp   the frame: creation, the per-frame update, the fixed step and the GUI pass in
//                          their fixed orders, popup chain, quit question, always-drawn layer, fades,
//                          Back key, banners
//   lobby_startup.cpp      the scene-start sequence
//   lobby_money.cpp        the one change of the balance, money text, cash report, day earnings and the graph series
//   flight.cpp             play, the to-the-table screen and the camera's swing and flight
//   main_screen.cpp        the main screen with the play chip and its lights
//   earned_bonus.cpp       the one bonus credit, the earned-bonus popup and the video bonus
//   daily_bonus.cpp        the daily bonus, special days and its popup
//   spin_chip.cpp          the spinning play chip and the spin bonus
//   gestures.cpp           touches, pages, carousels and the free-running animation values
//   bonuses_screen.cpp     the bonuses screen and the sibling-app install rewards
//   statistics_screen.cpp  statistics and the 7-day graphs
//   theme_hub.cpp          the theme chooser hub, the shared header and carousel
//   felt_carousel.cpp, deck_carousel.cpp, chip_carousel.cpp   the three carousels
//   awards_screen.cpp, statistics_reset.cpp
//   consent_popup.cpp, how_to_play.cpp, rating_popup.cpp, fairness_note.cpp, invitations.cpp,
//   about_screen.cpp
//
// [SECTION] Stages
// [SECTION] Frame: screen, fades, popups, banners, decorations
// [SECTION] Gestures and animation values shared by the screens
// [SECTION] Spin chip and bonus values shared by the screens
// [SECTION] Start-up, money, flight and main screen
// [SECTION] Bonuses: earned, daily, spin, bonuses screen
// [SECTION] Statistics, themes, awards and reset
// [SECTION] Consent, how to play, rating, fairness note, invitations, about
// [SECTION] Scene data: sounds, objects, styles
// [SECTION] Operations
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/core.h"
#include "engine/gui/gui.h"
#include "engine/render/render.h"
#include "engine/routine/routine.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"

class MainMenuCamera : public engine::Behaviour {
 public:
  using StylePtr = std::shared_ptr<engine::GUIStyle>;

  // ---------------------------------------------------------------------------------------------
  // [SECTION] Stages
  // ---------------------------------------------------------------------------------------------
  static constexpr int kStageMain = 0;
  static constexpr int kStageStatistics = 3;
  static constexpr int kStageHowToPlay = 4;
  static constexpr int kStageAbout = 7;
  static constexpr int kStageStatisticsReset = 8;
  static constexpr int kStageAwards = 9;
  static constexpr int kStageBonuses = 10;
  static constexpr int kStageFelts = 11;
  static constexpr int kStageToTheTable = 12;
  static constexpr int kStageThemeHub = 13;
  static constexpr int kStageDecks = 14;
  static constexpr int kStageChips = 15;

  // ---------------------------------------------------------------------------------------------
  // [SECTION] Frame: screen, fades, popups, banners, decorations
  // ---------------------------------------------------------------------------------------------
  int stage = kStageMain;              // the current screen
  float alpha = 0;                     // screen fade, eased towards 1.2; gated buttons act above 0.8
  float headerAlpha = 0;               // fade of the screen headers
  bool askForQuit = false;             // the quit question is open
  float alphaQuit = 0;
  int screenHeight = 0, screenWidth = 0;   // H and W, taken once at scene start
  int language = 1;                    // UI language index
  std::string moneyUnit = "$";         // "$", "₺" in Turkish
  int gameStartCount = 0;              // stored "GameStartCount" at scene start
  int currentLevel = 1;                // player level (stored "Level" from scene start)
  int currentCash = 0;                 // the balance every label shows: stored "Cash" at the start and after each StoreCash
  int contributorFactor = 10;          // bonus factor
  engine::DateTime moment;             // local date and time at scene start
  bool scrollBarSet = false;           // false until the first GUI pass has run
  bool earnChipsOnScreen = false;      // the main screen was drawn in this pass: show the earn-chips button
  float alphaLogo = 0;                 // fade of the logo
  float glowAlpha = 0;                 // alpha of the chip lights and of the logo's glow text
  engine::Color glowColor{1, 0.7294118f, 0.32156864f, 1};   // the gold of glows and sunbursts
  bool christmas = false, showSnow = false;   // winter hat and snow
  std::array<float, 6> snowYOffset{0, -0.18f, -0.41f, -0.6f, -0.77f, -0.93f};   // per flake, in units of 1.1 H
  float snowPosY = 0;                  // snow fall in pixels
  float bonusOnScreenTime = 0.5f, dailyBonusOnScreenTime = 0.5f;   // clocks of the two chip rains
  std::array<bool, 5> chipSound{}, chipSoundBonus{};   // landing sound played, per chip of each rain
  bool bonusesCheckedOut = false;      // the bonuses screen was opened once
  float noConnectionTimer = 0, errorOnScreenTimer = 0;   // banner timers (due while above 0)
  bool noConnectionOnScreen = false, errorOnScreen = false;   // the banner chosen in the last fixed step
  std::string errorText;               // text of the message banner
  float alphaNotification = 0;         // fade of the banners
  bool doneOnce = false;               // the first signed-in fixed step was recorded

  // Popups, in the order the GUI pass tests them.
  bool gdprOnScreen = false;           // consent
  bool showWrenfieldScreen = false;    // invitation to the Wrenfield game
  float alphaWrenfieldScreen = 0;
  bool showTallowinScreen = false;     // invitation to the Tallowin game
  float alphaTallowinScreen = 0;
  bool bonusTextOnScreen = false;      // daily bonus
  float alphaBonus = 0;
  bool rateOnScreen = false;           // rating
  float alphaRate = 0;
  bool earnedBonus = false;            // earned bonus
  float alphaEarnedBonus = 0;
  bool disclaimer2OnScreen = false;    // fairness note

  // ---------------------------------------------------------------------------------------------
  // [SECTION] Gestures and animation values shared by the screens
  // ---------------------------------------------------------------------------------------------
  int intent = 0;                      // edge tap in progress: 1 right, -1 left, 0 none
  bool scrollDone = false;             // this touch already turned one page or carousel step
  int graphOffsetTarget = 0;           // statistics graph page, 0 or 1
  float graphOffset = 0;
  int howToStepTarget = 0;             // how-to page, 0 to 6
  float howToStep = 0;
  float themeLerpTarget = 0;           // focused carousel item (whole values)
  float themeLerp = 0;
  float alphaArrow = 0;                // the pulsing next arrow of stages 3, 11, 14, 15
  // The carousel items' highlight alphas, one per item in carousel order (alphaThemeAzure, alphaThemeClassic,
  // ...: each carousel's table names its items); their start values come from the tables at Awake.
  static constexpr int kFeltCount = 5, kDeckCount = 13, kChipSetCount = 6;
  std::array<float, kFeltCount> alphaTheme{};
  std::array<float, kDeckCount> alphaCard{};
  std::array<float, kChipSetCount> alphaChip{};
  engine::Vector2 scrollPosition{0, 0};   // scroll of the about screen (only y moves)
  float lastScrollSpeed = 0;           // last vertical drag step of the about screen, pixels per frame
  float moneyOffset = 0;               // 0..1 slide-in of the money line of stages 9 and 10
  float rot = 0;                       // free-running angle in degrees
  float sinWave = 0;                   // sin(rot / 4)
  engine::Vector2 lastMousePos{0, 0};  // first touch at the end of the last frame with a touch
  float x = 0;                         // swing phase of the portrait camera, 0 to 2
  float alphaNew = 0;                  // pulsing alpha of the "NEW!" marks

  // ---------------------------------------------------------------------------------------------
  // [SECTION] Spin chip and bonus values shared by the screens
  // ---------------------------------------------------------------------------------------------
  float chipRot = 0;                   // the play chip's turn in degrees
  float angDif = 0;                    // turn applied by the finger in this frame
  int spinBonus = 0;                   // bonus units counted in the current bonus spin; 0 when none
  float spinBonusFactor = 1;           // 1 at rest, 1.25 at every bonus tick
  bool spinBonusAvailable = false;     // a spin bonus is offered now
  std::string spinBonusCountdown;      // "hh:mm:ss" until the next spin bonus
  float alphaGlow = 0;                 // chip glow strength
  engine::Color colorTriangle{1, 1, 1, 1};   // tint of the play triangle
  engine::Color lightColor1{1, 0.7294118f, 0.32156864f, 1}, lightColor2{1, 0.7294118f, 0.32156864f, 1};
  float flashing = 0;                  // phase of the light cycle, 0 to 1
  int flashCount = 0;                  // light pulses counted; from 5 up the lights chase
  bool mainMenu = false;               // stage 0 was drawn: the chip may be dragged

  // ---------------------------------------------------------------------------------------------
  // [SECTION] Start-up, money, flight and main screen
  // ---------------------------------------------------------------------------------------------
  bool helpAnswered = false;           // no learning-mode question is needed
  int mainScreenOffset = 0;            // 0.04 H, rounded
  bool landscape = false;              // H < W
  int theme = 0;                       // stored "Theme" at scene start
  bool shopCheckedOut = false;         // the theme chooser was opened once
  std::string timeText;                // play time at the table, "hh:mm:ss"
  bool specialDay = false, friday = false;
  std::string specialMessage;
  int bonus = 0;                       // daily bonus due
  std::vector<std::string> tips;       // the tips of the day in the language
  std::string awardLabel, shopLabel;   // captions of the awards and themes buttons
  std::string downloadLabel, facebookLikeLabel = "Beğen!", twitterLabel = "Takip Et!", sponsorLabel = "İzle!";
  std::array<float, 7> line{};         // daily net change normalised; element i is i days before today
  std::array<int, 7> weekMoney{};      // balance at the end of each day; element 6 is today
  std::array<float, 7> lineMoney{};    // weekMoney normalised
  std::string clientID;                // the support id shown on the about screen
  std::string userReview = "Please type here...";
  engine::Transform* myTransform = nullptr;   // the camera object's transform
  engine::SpriteRenderer* glowsRenderer = nullptr;   // renderer of the glows object
  int userRating = 0;                  // stars chosen in the rating popup (0: none); the Back key reports it

  static const std::array<const char*, 8> kNoConnection;   // the no-connection banner in the eight languages
  static const std::array<const char*, 8> kNoConnectionLower;   // the same with "internet" in lower case (awards, bonuses)

  // Small helpers of the frame that every screen may use.
  static bool PassesFadeGate(float fade);           // fade > 0.8: a gated button acts only then
  static void SetGuiColor(engine::Color c, float a);   // the GUI colour := c with alpha a
  float H(float factor) const;                      // screen height x factor
  void ScaledPanel(float pivotX, float pivotY, float factor = 1);   // scale by scaleFactor x factor about the pivot
  // A text box whose buttons overlap its lower part: the text keeps to the part above textBottom.
  static void BoxAbove(const engine::Rect& box, float textBottom, const std::string& text, engine::GUIStyle& style);
  void SetLabelStyle(engine::TextAnchor anchor, int fontSize);     // earnChipLabel's alignment and size
  void RestoreLabelStyle();                         // earnChipLabel back to middle-left at H / 27
  // The popups of the chain in the order they are drawn; the first whose flag is set is the one on screen.
  enum class Popup { None, Consent, Wrenfield, Tallowin, DailyBonus, Rating, EarnedBonus, FairnessNote };
  Popup PopupOnTop() const;                         // the popup drawn in this pass, or None
  bool AnyPopupUp() const;                          // a flag of the popup chain is set
  void Back();                                      // what the Back key does: closes the popup on top, else leaves the screen

  // The frame's own steps.
  bool DrawFirstPopupDue();                         // the popup on top, if any
  void HideScrollBars();                            // scroll areas show no bar
  void DrawLogo();
  void DrawGlowText();
  void DrawChipRain(float t, std::array<bool, 5>& landed);
  void PlayChipLanding();
  void DrawChristmasHat();
  void DrawSnow();
  void DrawEarnChipsButton();
  void BackClick();                                 // the click of the Back key, silent under the quit question
  void DeclineRating();                             // the rating popup closed by the Back key
  void BackFromStage();                             // the Back key's rows for the screens

  // Steps of the start-up.
  void TakeScreenAndLanguage();                     // W, H, the main screen's offset, the language, landscape
  static bool Reachable();                          // the network is reachable
  void RaiseInvitation();                           // at most one invitation to the maker's other games
  void DecideStartUpPopups();                       // fairness note, consent, the two checked-out marks
  static std::string PlayTimeText(int64_t seconds); // "hh:mm:ss" with all the hours
  engine::TexturePtr LanguagePicture(const std::string& kind) const;   // "logo" / "glow" of the language
  void SizeRatingStyles();                          // fonts and paddings of the rating popup and text field
  void SetCaptions();                               // the captions of the language
  static void ApplyStoredVolume();                  // the stored sound switch
  void SetStandingFontSizes();                      // the sizes the screens restore their styles to
  static void WriteFirstRecords();                  // "Level", "HighestLevel", "TotalRound" when absent
  void FillTips();                                  // the tips of the day in the language
  int TipOfTheDay() const;                          // the stored tip index, 0 when out of range

  // Steps of the flight to the table.
  std::string LearningQuestion(float shrink) const;   // the question with its sizes written in, each x shrink
  void DrawTipOfTheDay();
  void DrawLearningQuestion();
  void AnswerLearningMode(bool learn);              // stores the answer and starts the shuffle and the flight
  void MoveTowardsTablePose();
  void FlyToTheTable();                             // logo out, camera to the table pose, then "Table"
  void Idle();                                      // logo in; the landscape rest or the portrait swing

  // Steps of the main screen.
  void DrawEdgeGlow();
  void DrawPlayChip(float wc, float off);
  void DrawChipLights(float wc, float off);
  void DrawChipGlow(float wc, float off);
  void DrawSpinHint(float wc, float off);
  void DrawCountdownButton(float wc);
  void DrawChipCentre(float wc, float off);
  void DrawSunburst(float off);
  void DrawNewMark(engine::Vector2 pivot, engine::Rect at);
  void DrawAwardsAndThemes(float wc, float off);
  void OpenHowToPlay();
  void OpenAwards();
  void OpenThemes();

  // ---------------------------------------------------------------------------------------------
  // [SECTION] Bonuses: earned, daily, spin, bonuses screen
  // ---------------------------------------------------------------------------------------------
  static constexpr int kVideoBonusBase = 500;       // the video bonus's base
  static constexpr int kInstallBonusBase = 10000;   // the install reward's base
  enum class Bonus { Spin, Video, Install };        // the bonus GiveBonus pays; only the install reward ignores the games count
  int earnedBonusAmount = 0;           // the amount of the last credit, shown in the earned-bonus popup
  bool showInstallTip = false;         // some of the maker's other apps are missing: show the other-games item
  float lastAngSpeed = 0;              // free-spin speed in degrees per frame; positive turns clockwise
  bool dragActive = false;             // a finger grabbed the chip and has not been lifted
  float playSoundRot = 0;              // chipRot at the last tick
  int spinCount = 0;                   // ticks since the chip last came to rest
  float alphaGlowValue = 0;            // glow strength wanted from the speed
  engine::Vector2 tapStart{0, 0};      // where the first touch began, pixels from the bottom-left
  float tapTurn = 0;                   // degrees the first touch has turned the chip, either way
  bool touchIsTap = false;             // the first touch has neither moved beyond a tap's few pixels nor turned the chip

  // The box grown about its middle until its text, wrapped at the box's width, fits inside; never smaller.
  static engine::Rect BoxAroundText(const engine::GUIStyle& style, const std::string& text, engine::Rect box);
  engine::RectOffset MessagePadding() const;   // the bonus messages' inner margin, keeping their text off the frame
  int BonusAmount(Bonus bonus, int baseBonus) const;   // what GiveBonus credits for this bonus and base, held at the 32-bit limits
  void EndSpinBonus();                 // credits the counted spin bonus and restarts the wait
  // 1 when (fwd x targetDir) points along up, -1 when against it, 0 otherwise.
  static int AngleDir(engine::Vector3 fwd, engine::Vector3 targetDir, engine::Vector3 up);
  void OpenLink(const std::string& url, const char* setting, const char* category, const char* action);   // event, then the page (when its setting gives one) or the banner

  // ---------------------------------------------------------------------------------------------
  // [SECTION] Statistics, themes, awards and reset
  // ---------------------------------------------------------------------------------------------
  bool resetStats = false, resetLevel = false, resetCash = false;   // the statistics reset's ticked options
  struct ThemeCarousel;                // one carousel's items and rules (lobby/theme_carousel.h)
  void SetThumbnails(int i);           // carousel kind i (0 felts, 1 decks, 2 chip sets): position 0, its pictures
  void DrawCarousel(const ThemeCarousel& carousel);   // the pass shared by the three carousels
  void ChooseFelt(int theme);          // stores "Theme", re-skins the kept felt and its labels
  void FollowFeltWithFloor();          // the floor takes the kept felt's cloth, place and dimming
  void ResetStatistics();              // the statistics reset's YES
  void DrawStatisticsGrid();           // the lifetime statistics under the graphs
  void PressGameServiceButton(bool leaderboards);   // the awards' leaderboards or achievements, signing in first

  // ---------------------------------------------------------------------------------------------
  // [SECTION] Consent, how to play, rating, fairness note, invitations, about
  // ---------------------------------------------------------------------------------------------
  int TextLanguage() const;            // `language` for the text tables: outside 0..7 reads English
  // A zero-height label whose text block is centred on the rectangle's y, as a middle alignment reads.
  void CentredLabel(engine::Rect at, const std::string& text, engine::GUIStyle& style);
  void CloseRatingPopup();             // "CanOfferRate" 0, "DontRate" 1, the sound, the screen fades in
  void ForgoRating();                  // "CanOfferRate" 0, "DontRate" 1, the popup closed and the screen faded in, silently
  void DrawRateQuestion();             // every language but English: the question, YES to the store page
  void DrawRateStars();                // English, before a star is chosen
  void DrawRateReview();               // English, one to three stars: the review field
  void DrawRateOnStore();              // English, four or five stars: the store's review prompt
  void DrawRateBox(const std::string& text, float textBottom);   // the English steps' text box, its text above textBottom (in H)
  bool PressRateClose();               // the English steps' close button
  void ShowThanksBanner();             // the message banner thanking for the input
  void DrawInvitation(bool wrenfield); // one invitation popup
  std::string InvitationText(bool wrenfield) const;   // its box text in the language and for the games count
  std::string InvitationText(bool wrenfield, int fontSize) const;   // the same with its sizes made from fontSize
  void DrawInvitationBox(bool wrenfield, const engine::Rect& icon);   // the text box between the icon and the buttons
  void OpenInvitedStorePage(bool wrenfield);   // the event, and the store page (or the no-connection banner)
  void CloseInvitation(bool wrenfield);        // the popup closes and the screen fades in
  void DrawHowToPage(int page);        // one of the seven pages at its sliding place
  void DrawDrawingChart();             // page 6's chart, its labels and legend
  std::string CreditsText() const;     // the about screen's credits in the language
  static std::string StoredSupportId();   // the analytics service's stored client id; "" until it is two dot-joined numbers
  void DrawCredits();                  // the credits' layout area and scroll view

  // ---------------------------------------------------------------------------------------------
  // [SECTION] Scene data: sounds, objects, styles
  // ---------------------------------------------------------------------------------------------
  engine::AudioSource* buttonSound = nullptr;      // the click of every button and of the Back key
  engine::AudioSource* dingSound = nullptr;        // bonus credits, one frame late
  engine::AudioSource* tickSound = nullptr;        // the spinning play chip
  engine::AudioSource* chachingSound = nullptr;    // collecting a bonus
  engine::AudioSource* chipFallSound = nullptr;    // a chip of the chip rain landing
  engine::AudioSource* chipFallSound2 = nullptr;
  engine::GameObject* glows = nullptr;             // the lights over the felt, tinted during the flight
  engine::SpriteRenderer* feltFloor = nullptr;     // the felt's cloth carried on past its edges
  engine::GameObject* circle = nullptr;            // the touch burst
  bool noCircles = false;                          // switches the touch burst off
  engine::Template shuffleSoundInstance;           // template of the shuffle-sound object
  engine::GUISkin skin;                            // the lobby's look (assets/skins/lobby.json)

  StylePtr earnChipLabel, earnChipHeader;
  StylePtr styleRate, styleRateBox, styleTextField, styleYes, styleNo, styleLogo, styleGlowText,
      styleChristmasHat, styleEarnChips, styleRedChip, styleBlueChip, styleGreenChip, styleGPGS,
      styleInsuranceBox, styleStats, styleStats2, styleLearning, stylePlay, stylePlayShadow, stylePlayGlow,
      styleGlow, styleWhiteGradient, styleTrianglePlay, styleHand, styleRedButton, styleHowToButton,
      styleAwards, styleShop, styleNotification, styleDrawing, styleStatsBox, styleWhite, styleRestart,
      styleThemeButton, styleRug, styleDeck, styleSponsor, styleDone, styleHighscore, styleAchievement,
      styleCheckBox, styleCheck, styleDataPrivacy, stylePrivacyButton, styleStar, styleBlack,
      styleCodeButton, styleSupportButton;
  // The carousel items' thumbnail styles, in carousel order like their alphas (styleThemeAzure, ...).
  std::array<StylePtr, kFeltCount> styleTheme;
  std::array<StylePtr, kDeckCount> styleCard;
  std::array<StylePtr, kChipSetCount> styleChip;
  StylePtr snow, wrenfieldIcon, tallowinIcon, quenbyGamesLogo, sunburstStyle;
  StylePtr howToStep1, howToStep2, howToStep3, howToStep4, howToStep5, howToStep6, howToStep7;
  StylePtr whiteDot, backButton, arrowRight, offerButton, downloadButton, facebookButton, twitterButton,
      statsButton;

  // ---------------------------------------------------------------------------------------------
  // [SECTION] Operations
  // ---------------------------------------------------------------------------------------------
  void Awake() override;               // the six sounds, the styles, the two messages
  void Start() override;               // StartUp
  void Update() override;              // the per-frame steps in their fixed order
  void FixedUpdate() override;         // sign-in record, snow wrap, banner timers
  void OnGUI() override;               // one GUI pass

  // Shared operations of every screen.
  void ResetScale();                   // the GUI transform back to identity
  void ResetNotifications();           // clears both banners at once
  void ChangeStage(int newStage);      // stage := newStage, alpha := 0
  void Click();                        // the button sound
  // The banner due, in styleNotification, at a screen's own place.
  void DrawBanners(engine::Rect at, const std::array<const char*, 8>& noConnectionText = kNoConnection);
  void DrawTopBanners();               // the banner due across the top of the screen (the main screen's place)

  // Money, cash report and day earnings.
  // The one change of the balance: stored "Cash" := cash, read back into `currentCash`, reported
  // (SendInfo) and committed at once with every key written before it, so a kill at any later moment
  // keeps what the screen shows.
  void StoreCash(int cash);
  void CreditCash(int amount);         // StoreCash of the balance plus amount, booked on today's earnings
  std::string FormatNumber(int x) const;
  void SendInfo();
  void SaveEarnings(int val);
  void CleanStats();
  void GetGraphReady();

  // Start-up and the flight.
  void StartUp();
  void PressPlay();
  void PlayShuffleSound();             // the object tagged "ShuffleSound", made from its template when absent

  // Bonuses.
  void GiveBonus(Bonus bonus, int baseBonus);   // the one credit of every bonus but the daily one, and its popup
  engine::Routine WaitAndPlaySound();  // the ding one frame later
  void OnVideoFinished(bool rewarded); // the video bonus
  void DailyBonusAtStart();            // the daily-bonus decision of the scene start
  void CollectDailyBonus();            // COLLECT: the bonus credited, or a nearly empty balance replaced by it
  void DismissDailyBonus();            // DISMISS: the bonus forfeited, a balance below 100 topped up to 100
  void CheckSpecialDay();              // today's special day, if any
  virtual engine::Routine CheckSpinBonus();   // the three-hour spin-bonus countdown, one tick a second
  void CheckGames();                   // games count and first-find install rewards

  // Themes.
  void SetTextures();                  // labels and bet circles for the stored felt and language

  // The GUI pass: popups, the quit question, the stage screens and the always-drawn layer.
  void DrawDeveloperOverlay();
  void DrawConsentPopup();
  void DrawWrenfieldInvitation();
  void DrawTallowinInvitation();
  void DrawDailyBonusPopup();
  void DrawDailyMessage(engine::Rect box);   // the daily popup's message in the box its text needs
  void DrawRatingPopup();
  void DrawEarnedBonusPopup();
  void DrawFairnessNote();
  void DrawQuitQuestion();
  bool DrawMainScreen();               // true: the pass ends here (the automatic first press of play)
  void DrawStatistics();
  void DrawHowToPlay();
  void DrawAbout();
  void DrawStatisticsReset();
  void DrawResetQuestion(const engine::Rect& at);   // the reset question in its box, fitted to it
  void DrawAwards();
  void DrawBonuses();
  void DrawFeltCarousel();
  void DrawToTheTable();
  void DrawThemeHub();
  void DrawDeckCarousel();
  void DrawChipCarousel();
  void DrawThemeHeader();
  void DrawAlwaysLayer();
  bool DrawStageScreen();              // the screen of the current stage; true: the pass ends

  // The per-frame update, in its order.
  void UpdateSpinFactor();
  void UpdateFreeRunningValues();
  void UpdateBannerFade();
  void UpdateChipRainClocks();
  void FollowTap();                    // whether the first touch is still a tap
  void GrabChip();
  void ClampHowToStep();
  void DragAboutScreen();
  void ReleaseChipOrCoast();
  void TurnChip();
  void EaseAmbientLight();
  void UpdateChipGlow();
  void UpdateMoneyOffset();
  void EaseGraphOffset();
  void UpdateLightCycle();
  void UpdateArrowPulse();
  void UpdateLightBrightness();
  void UpdateCameraAndFlight();
  void UpdateNewPulse();
  void UpdatePopupFades();
  void UpdateHeaderFade();
  void HandleBackKey();
  void UpdateScreenFade();
  void SwipeStatisticsPages();
  void TouchHowToPages();
  void TouchCarousel();
  void TouchBurst();

  // The fixed step, in its order.
  void RecordSignIn();
  void WrapSnow();
  void RunBannerTimers();
  void ChooseBanner();
};
