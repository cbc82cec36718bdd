// The lobby's frame: what the engine calls and in which order, the popup chain, the quit question, the
// always-drawn layer, the fades, the Back key and the banners.
#include "lobby/main_menu_camera.h"

#include "engine/gui/gui.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "shell/shell_keys.h"

using engine::GUI::Box;
using engine::GUI::Button;
using engine::GUI::Label;

// ---- engine callbacks ----

void MainMenuCamera::Awake() {
  // The six sounds in the order of the object's audio components.
  std::vector<engine::AudioSource*> sources = gameObject()->GetComponents<engine::AudioSource>();
  engine::AudioSource** fields[] = {&buttonSound, &dingSound, &tickSound, &chachingSound, &chipFallSound, &chipFallSound2};
  for (size_t i = 0; i < std::size(fields) && i < sources.size(); ++i) *fields[i] = sources[i];

  skin = engine::GUISkin::Load(engine::GUISkin::FindSkinFile("lobby"));
  struct Named {
    const char* name;
    StylePtr MainMenuCamera::*field;
  };
  static const Named all[] = {
      {"earnChipLabel", &MainMenuCamera::earnChipLabel}, {"earnChipHeader", &MainMenuCamera::earnChipHeader},
      {"styleRate", &MainMenuCamera::styleRate}, {"styleRateBox", &MainMenuCamera::styleRateBox},
      {"styleTextField", &MainMenuCamera::styleTextField}, {"styleYes", &MainMenuCamera::styleYes},
      {"styleNo", &MainMenuCamera::styleNo}, {"styleLogo", &MainMenuCamera::styleLogo},
      {"styleGlowText", &MainMenuCamera::styleGlowText},
      {"styleChristmasHat", &MainMenuCamera::styleChristmasHat},
      {"styleEarnChips", &MainMenuCamera::styleEarnChips}, {"styleRedChip", &MainMenuCamera::styleRedChip},
      {"styleBlueChip", &MainMenuCamera::styleBlueChip}, {"styleGreenChip", &MainMenuCamera::styleGreenChip},
      {"styleGPGS", &MainMenuCamera::styleGPGS}, {"styleInsuranceBox", &MainMenuCamera::styleInsuranceBox},
      {"styleStats", &MainMenuCamera::styleStats}, {"styleStats2", &MainMenuCamera::styleStats2},
      {"styleLearning", &MainMenuCamera::styleLearning}, {"stylePlay", &MainMenuCamera::stylePlay},
      {"stylePlayShadow", &MainMenuCamera::stylePlayShadow}, {"stylePlayGlow", &MainMenuCamera::stylePlayGlow},
      {"styleGlow", &MainMenuCamera::styleGlow}, {"styleWhiteGradient", &MainMenuCamera::styleWhiteGradient},
      {"styleTrianglePlay", &MainMenuCamera::styleTrianglePlay}, {"styleHand", &MainMenuCamera::styleHand},
      {"styleRedButton", &MainMenuCamera::styleRedButton},
      {"styleHowToButton", &MainMenuCamera::styleHowToButton}, {"styleAwards", &MainMenuCamera::styleAwards},
      {"styleShop", &MainMenuCamera::styleShop}, {"styleNotification", &MainMenuCamera::styleNotification},
      {"styleDrawing", &MainMenuCamera::styleDrawing}, {"styleStatsBox", &MainMenuCamera::styleStatsBox},
      {"styleWhite", &MainMenuCamera::styleWhite}, {"styleRestart", &MainMenuCamera::styleRestart},
      {"styleThemeButton", &MainMenuCamera::styleThemeButton}, {"styleRug", &MainMenuCamera::styleRug},
      {"styleDeck", &MainMenuCamera::styleDeck}, {"styleSponsor", &MainMenuCamera::styleSponsor},
      {"styleDone", &MainMenuCamera::styleDone}, {"styleHighscore", &MainMenuCamera::styleHighscore},
      {"styleAchievement", &MainMenuCamera::styleAchievement},
      {"styleCheckBox", &MainMenuCamera::styleCheckBox}, {"styleCheck", &MainMenuCamera::styleCheck},
      {"styleDataPrivacy", &MainMenuCamera::styleDataPrivacy},
      {"stylePrivacyButton", &MainMenuCamera::stylePrivacyButton}, {"styleStar", &MainMenuCamera::styleStar},
      {"styleBlack", &MainMenuCamera::styleBlack}, {"styleCodeButton", &MainMenuCamera::styleCodeButton},
      {"styleSupportButton", &MainMenuCamera::styleSupportButton},
      {"styleThemeClassic", &MainMenuCamera::styleThemeClassic},
      {"styleThemeAzure", &MainMenuCamera::styleThemeAzure},
      {"styleThemeCrimson", &MainMenuCamera::styleThemeCrimson},
      {"styleThemeRoseate", &MainMenuCamera::styleThemeRoseate},
      {"styleThemeOnyx", &MainMenuCamera::styleThemeOnyx},
      {"styleCardClassic", &MainMenuCamera::styleCardClassic},
      {"styleCardCasino", &MainMenuCamera::styleCardCasino},
      {"styleCardGrandeur", &MainMenuCamera::styleCardGrandeur},
      {"styleCardShadow", &MainMenuCamera::styleCardShadow},
      {"styleCardFeral", &MainMenuCamera::styleCardFeral},
      {"styleCardGilded", &MainMenuCamera::styleCardGilded}, {"styleCardOnyx", &MainMenuCamera::styleCardOnyx},
      {"styleCardMinimal", &MainMenuCamera::styleCardMinimal},
      {"styleCardVintage", &MainMenuCamera::styleCardVintage},
      {"styleCardCMYK", &MainMenuCamera::styleCardCMYK}, {"styleCardLUX", &MainMenuCamera::styleCardLUX},
      {"styleCardNOX", &MainMenuCamera::styleCardNOX}, {"styleCardWood", &MainMenuCamera::styleCardWood},
      {"styleChipClassic", &MainMenuCamera::styleChipClassic},
      {"styleChipLegacy", &MainMenuCamera::styleChipLegacy},
      {"styleChipStandard", &MainMenuCamera::styleChipStandard},
      {"styleChipWood", &MainMenuCamera::styleChipWood}, {"styleChipNight", &MainMenuCamera::styleChipNight},
      {"styleChipOnyx", &MainMenuCamera::styleChipOnyx}, {"snow", &MainMenuCamera::snow},
      {"wrenfieldIcon", &MainMenuCamera::wrenfieldIcon}, {"tallowinIcon", &MainMenuCamera::tallowinIcon},
      {"quenbyGamesLogo", &MainMenuCamera::quenbyGamesLogo}, {"sunburstStyle", &MainMenuCamera::sunburstStyle},
      {"howToStep1", &MainMenuCamera::howToStep1}, {"howToStep2", &MainMenuCamera::howToStep2},
      {"howToStep3", &MainMenuCamera::howToStep3}, {"howToStep4", &MainMenuCamera::howToStep4},
      {"howToStep5", &MainMenuCamera::howToStep5}, {"howToStep6", &MainMenuCamera::howToStep6},
      {"howToStep7", &MainMenuCamera::howToStep7}, {"whiteDot", &MainMenuCamera::whiteDot},
      {"backButton", &MainMenuCamera::backButton}, {"arrowRight", &MainMenuCamera::arrowRight},
      {"offerButton", &MainMenuCamera::offerButton}, {"downloadButton", &MainMenuCamera::downloadButton},
      {"facebookButton", &MainMenuCamera::facebookButton}, {"twitterButton", &MainMenuCamera::twitterButton},
      {"statsButton", &MainMenuCamera::statsButton},
  };
  for (const Named& n : all) this->*n.field = skin.SharedStyle(n.name);

  OnMessage(shell_names::OnVideoFinishedMessage, [this](const engine::MessageArg& arg) {
    if (const bool* rewarded = std::get_if<bool>(&arg)) OnVideoFinished(*rewarded);
  });
  OnMessage(shell_names::CheckGamesMessage, [this](const engine::MessageArg&) { CheckGames(); });
}

void MainMenuCamera::Start() { StartUp(); }

void MainMenuCamera::Update() {
  UpdateSpinFactor();
  UpdateFreeRunningValues();
  UpdateBannerFade();
  UpdateChipRainClocks();
  GrabChip();
  ClampHowToStep();
  DragAboutScreen();
  ReleaseChipOrCoast();
  TurnChip();
  EaseAmbientLight();
  UpdateChipGlow();
  UpdateMoneyOffset();
  EaseGraphOffset();
  UpdateLightCycle();
  UpdateArrowPulse();
  UpdateLightBrightness();
  UpdateCameraAndFlight();
  UpdateNewPulse();
  UpdatePopupFades();
  UpdateHeaderFade();
  HandleBackKey();
  UpdateScreenFade();
  SwipeStatisticsPages();
  TouchHowToPages();
  TouchCarousel();
  TouchBurst();
}

void MainMenuCamera::FixedUpdate() {
  RecordSignIn();
  WrapSnow();
  RunBannerTimers();
  ChooseBanner();
}

void MainMenuCamera::OnGUI() {
  DrawDeveloperOverlay();
  earnChipsOnScreen = false;
  // TODO(frame): the GUI colour's alpha := alpha; the first pass removes the scroll bar pictures.
  if (!scrollBarSet) {
    scrollBarSet = true;
    DrawAlwaysLayer();
    return;
  }
  if (gdprOnScreen) DrawConsentPopup();
  else if (showWrenfieldScreen) DrawWrenfieldInvitation();
  else if (showTallowinScreen) DrawTallowinInvitation();
  else if (bonusTextOnScreen) DrawDailyBonusPopup();
  else if (rateOnScreen) DrawRatingPopup();
  else if (earnedBonus) DrawEarnedBonusPopup();
  else if (disclaimer2OnScreen) DrawFairnessNote();
  else if (askForQuit) {
    DrawQuitQuestion();
    ResetScale();
  } else if (DrawStageScreen()) {
    return;   // the main screen ended the pass (its automatic first press of play)
  }
  DrawAlwaysLayer();
}

bool MainMenuCamera::DrawStageScreen() {
  switch (stage) {
    case kStageMain: return DrawMainScreen();
    case kStageStatistics: DrawStatistics(); break;
    case kStageHowToPlay: DrawHowToPlay(); break;
    case kStageAbout: DrawAbout(); break;
    case kStageStatisticsReset: DrawStatisticsReset(); break;
    case kStageAwards: DrawAwards(); break;
    case kStageBonuses: DrawBonuses(); break;
    case kStageFelts: DrawFeltCarousel(); break;
    case kStageToTheTable: DrawToTheTable(); break;
    case kStageThemeHub: DrawThemeHub(); break;
    case kStageDecks: DrawDeckCarousel(); break;
    case kStageChips: DrawChipCarousel(); break;
    default: break;   // a stage without a screen draws nothing
  }
  if (stage == kStageFelts || stage == kStageThemeHub || stage == kStageDecks || stage == kStageChips) DrawThemeHeader();
  return false;
}

// ---- shared operations ----

void MainMenuCamera::ResetScale() { engine::GUI::matrix = engine::Matrix4x4::identity(); }

void MainMenuCamera::ResetNotifications() {
  alphaNotification = 0;
  noConnectionTimer = errorOnScreenTimer = -0.05f;
}

void MainMenuCamera::ChangeStage(int newStage) {
  stage = newStage;
  alpha = 0;
}

void MainMenuCamera::Click() {
  if (buttonSound) buttonSound->Play();
}

// ---- frame steps still to be written ----

void MainMenuCamera::DrawBanners(engine::Rect) {}
void MainMenuCamera::DrawDeveloperOverlay() {}
void MainMenuCamera::DrawQuitQuestion() {}
void MainMenuCamera::DrawAlwaysLayer() {}
void MainMenuCamera::UpdateBannerFade() {}
void MainMenuCamera::UpdatePopupFades() {}
void MainMenuCamera::UpdateHeaderFade() {}
void MainMenuCamera::HandleBackKey() {}
void MainMenuCamera::UpdateScreenFade() {}
void MainMenuCamera::RecordSignIn() {}
void MainMenuCamera::WrapSnow() {}
void MainMenuCamera::RunBannerTimers() {}
void MainMenuCamera::ChooseBanner() {}
