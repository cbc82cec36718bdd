// The lobby's frame: what the engine calls and in which order, the popup chain, the quit question, the
// always-drawn layer, the fades, the Back key and the banners.
#include "lobby/main_menu_camera.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/core.h"
#include "engine/gui/gui.h"
#include "engine/input/input.h"
#include "engine/loop/loop.h"
#include "engine/scene/scene.h"
#include "engine/services/services.h"
#include "engine/store/store.h"
#include "engine/time/time.h"
#include "lobby/lobby_keys.h"
#include "lobby/theme_carousel.h"
#include "shell/data_script.h"
#include "shell/ease.h"
#include "shell/gui_helpers.h"
#include "shell/shell_keys.h"
#include "shell/language.h"
#include "shell/stored_settings.h"
#include "table/table_keys.h"

using engine::GUI::Box;
using engine::GUI::Button;
using engine::GUI::Label;

namespace {
// The entries stand in the order of the language index that lang::Pick reads, Turkish first and
// Japanese last, so a reordered row would show the wrong language.
const lang::Eight kQuitQuestion = {
    "<b>Çıkmak</b> istediğine emin misin?",          "Are you sure you want to <b>quit?</b>",
    "¿Estás seguro que quieres <b>abandonar?</b>", "Tem a certeza que deseja sair?",
    "Êtes-vous sûr de vouloir <b>quitter?</b>",     "Уверенны, что хотите выйти?",
    "确定要退出吗？",                                "終了してもよろしいですか？",
};
}  // namespace

const lang::Eight MainMenuCamera::kNoConnection = {
    "İnternet bağlantını kontrol et!",     "Check your Internet connection!",
    "¡Verifica tu conexión a Internet!",   "Verifique a ligação à Internet!",
    "Vérifiez votre connection Internet!", "Проверьте свое интернет подключение!",
    "检查您的互联网连接！",                 "インターネット接続を確かめてください。",
};

// Only the English entry differs from kNoConnection; a change to any other language belongs in
// both tables.
const lang::Eight MainMenuCamera::kNoConnectionLower = {
    "İnternet bağlantını kontrol et!",     "Check your internet connection!",
    "¡Verifica tu conexión a Internet!",   "Verifique a ligação à Internet!",
    "Vérifiez votre connection Internet!", "Проверьте свое интернет подключение!",
    "检查您的互联网连接！",                 "インターネット接続を確かめてください。",
};

// ---- engine callbacks ----

void MainMenuCamera::Awake() {
  // The six sounds in the order of the object's audio components.
  std::vector<engine::AudioSource*> sources = gameObject()->GetComponents<engine::AudioSource>();
  // The position in this list pairs a field with an audio component, so the two orders must change
  // together.
  engine::AudioSource** fields[] = {&buttonSound, &dingSound, &tickSound, &chachingSound, &chipFallSound, &chipFallSound2};
  // The loop ends at the shorter of the two lists. With four components chipFallSound and
  // chipFallSound2 stay null, which is why Click and PlayChipLanding test their pointer before
  // playing.
  for (size_t i = 0; i < std::size(fields) && i < sources.size(); ++i) *fields[i] = sources[i];

  // The skin must be loaded before the two loops below, which take their styles out of it by name.
  skin = engine::GUISkin::Load(engine::GUISkin::FindSkinFile("lobby"));
  struct Named {
    const char* name;
    StylePtr MainMenuCamera::*field;
  };
  // Each row ties a name in the skin to the field that receives the style. A new StylePtr field
  // needs a row here, or this loop leaves it null; the carousel thumbnails get theirs from the
  // carousel tables instead.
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
      {"snow", &MainMenuCamera::snow},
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
  // The fields share their styles with the skin rather than own copies, so setting a font size
  // through a field changes the style for every other user until it is put back.
  for (const Named& n : all) this->*n.field = skin.SharedStyle(n.name);
  // The carousel items' styles and start highlights, from each carousel's table.
  for (const ThemeCarousel* carousel : kThemeCarousels)
    for (size_t n = 0; n < carousel->items.size(); ++n) {
      // n indexes the controller's own arrays directly, so a carousel's table must hold as many
      // items as kFeltCount, kDeckCount or kChipSetCount says.
      carousel->Styles(*this)[n] = skin.SharedStyle(carousel->items[n].style);
      carousel->Fades(*this)[n] = carousel->items[n].startFade;
    }

  OnMessage(shell_names::OnVideoFinishedMessage, [this](const engine::MessageArg& arg) {
    // A message whose argument is not a bool is ignored, so it can neither pay nor refuse the
    // video bonus.
    if (const bool* rewarded = std::get_if<bool>(&arg)) OnVideoFinished(*rewarded);
  });
  OnMessage(shell_names::CheckGamesMessage, [this](const engine::MessageArg&) { CheckGames(); });
}

void MainMenuCamera::Start() { StartUp(); }

// The order carries meaning near the end. UpdatePopupFades holds the screen fade at 0 under the
// quit question, HandleBackKey may zero it too, and UpdateScreenFade comes after both, so a screen
// closed or changed by the key starts its fade-in within the same frame.
void MainMenuCamera::Update() {
  UpdateSpinFactor();
  UpdateFreeRunningValues();
  UpdateBannerFade();
  UpdateChipRainClocks();
  FollowTap();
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

// The timers are lowered before ChooseBanner reads them, so a banner whose time runs out in this
// step is dropped in this step.
void MainMenuCamera::FixedUpdate() {
  RecordSignIn();
  WrapSnow();
  RunBannerTimers();
  ChooseBanner();
}

// One pass shows exactly one of three things in the middle: the popup on top, else the quit
// question, else the stage's screen. The always-drawn layer follows, so logo, chip rain and snow
// lie over whatever was drawn.
void MainMenuCamera::OnGUI() {
  // Whatever a screen or popup sets on the lobby's shared styles for its labels is put back at the end of
  // the pass, however the pass ends, so the next screen finds them as the skin and the start-up left them.
  const KeptStyles kept(skin);
  DrawDeveloperOverlay();
  // Cleared in each pass and raised again by the main screen, so DrawAlwaysLayer adds the
  // earn-chips button only when that screen was drawn in this very pass.
  earnChipsOnScreen = false;
  SetGuiAlpha(alpha);
  if (!scrollBarSet) {
    HideScrollBars();
    scrollBarSet = true;
    DrawAlwaysLayer();   // the first pass draws no popup and no screen
    return;
  }
  if (DrawFirstPopupDue()) {
    // one popup a pass; the stage waits behind it
  } else if (askForQuit) {
    DrawQuitQuestion();
    // The question leaves its scaled panel in the GUI matrix; without this reset the logo drawn
    // next would be scaled on top of it.
    ResetScale();
  } else if (DrawStageScreen()) {
    return;   // the main screen ended the pass (its automatic first press of play)
  }
  DrawAlwaysLayer();
}

// The order of these tests is the priority of the popups. Drawing, the Back key and the logo's
// press all ask here, so they agree on which popup is in front; a new popup has to be added here
// as well as to the two switches over Popup.
MainMenuCamera::Popup MainMenuCamera::PopupOnTop() const {
  if (gdprOnScreen) return Popup::Consent;
  if (showWrenfieldScreen) return Popup::Wrenfield;
  if (showTallowinScreen) return Popup::Tallowin;
  if (bonusTextOnScreen) return Popup::DailyBonus;
  if (rateOnScreen) return Popup::Rating;
  if (earnedBonus) return Popup::EarnedBonus;
  if (disclaimer2OnScreen) return Popup::FairnessNote;
  return Popup::None;
}

// The result tells OnGUI that the middle of the pass is taken, which keeps the quit question and
// the stage from being drawn or pressed behind a popup.
bool MainMenuCamera::DrawFirstPopupDue() {
  switch (PopupOnTop()) {
    case Popup::Consent: DrawConsentPopup(); break;
    case Popup::Wrenfield: DrawWrenfieldInvitation(); break;
    case Popup::Tallowin: DrawTallowinInvitation(); break;
    case Popup::DailyBonus: DrawDailyBonusPopup(); break;
    case Popup::Rating: DrawRatingPopup(); break;
    case Popup::EarnedBonus: DrawEarnedBonusPopup(); break;
    case Popup::FairnessNote: DrawFairnessNote(); break;
    case Popup::None: return false;
  }
  return true;
}

bool MainMenuCamera::AnyPopupUp() const { return PopupOnTop() != Popup::None; }

// Called once, in the first GUI pass, as scrollBarSet is then true. It edits the skin the GUI
// currently uses, or the default one when none is set.
void MainMenuCamera::HideScrollBars() {
  // Scroll areas of the lobby show no bar.
  engine::GUISkin& guiSkin = engine::GUI::skin ? *engine::GUI::skin : engine::GUISkin::Default();
  guiSkin.verticalScrollbar.normal.background = nullptr;
  guiSkin.verticalScrollbarThumb.normal.background = nullptr;
}

// Only the main screen can end the pass; every other stage reports false and lets the always-drawn
// layer follow.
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
  // The stage is read again here, so if the screen above has just changed it, the new value
  // decides about the shared header. The header comes after the screen and lies over it.
  if (stage == kStageFelts || stage == kStageThemeHub || stage == kStageDecks || stage == kStageChips) DrawThemeHeader();
  return false;
}

// ---- shared operations ----

void MainMenuCamera::ResetScale() { engine::GUI::matrix = engine::Matrix4x4::identity(); }

// The fade at 0 hides a banner immediately, while its flag may stand until the next fixed step;
// the timers below 0 then make ChooseBanner drop the flag and keep the fade from rising again.
void MainMenuCamera::ResetNotifications() {
  alphaNotification = 0;
  noConnectionTimer = errorOnScreenTimer = -0.05f;
}

// With the fade at 0 the new screen's gated buttons ignore presses until it has risen past 0.8, so
// the tap that opened the screen cannot also press something on it. Banners are left alone;
// callers that want them gone call ResetNotifications.
void MainMenuCamera::ChangeStage(int newStage) {
  stage = newStage;
  alpha = 0;
}

void MainMenuCamera::Click() {
  if (buttonSound) buttonSound->Play();
}

// A screen fading in ignores the presses on its gated buttons until its fade passes 0.8.
bool MainMenuCamera::PassesFadeGate(float fade) { return fade > 0.8f; }

void MainMenuCamera::SetGuiColor(engine::Color c, float a) { engine::GUI::color = DataScript::SetAlpha(c, a); }

// Sizes and most places are fractions of the height, so the layout keeps its proportions on any
// width. At a height of 720, H(0.5) is 360 pixels.
float MainMenuCamera::H(float factor) const { return static_cast<float>(screenHeight) * factor; }

// The scale is multiplied into the current GUI matrix and stays there, so each panel needs a
// ResetScale once its content is drawn, or the next panel is scaled twice.
void MainMenuCamera::ScaledPanel(float pivotX, float pivotY, float factor) {
  engine::GUIUtility::ScaleAroundPivot({DataScript::scaleFactor * factor, DataScript::scaleFactor * factor},
                                       {pivotX, pivotY});
}

// The lower padding grows until the text area ends at textBottom. For the quit question at H = 720
// the box ends at 288 + 135 = 423 and textBottom is 378, so the padding becomes 45 unless the
// style already has more. The old value is put back because the style is shared.
void MainMenuCamera::BoxAbove(const engine::Rect& box, float textBottom, const std::string& text,
                              engine::GUIStyle& style) {
  const int standingBottom = style.padding.bottom;
  style.padding.bottom = std::max(standingBottom, static_cast<int>(box.y + box.height - textBottom));
  engine::GUI::Box(box, text, style);
  style.padding.bottom = standingBottom;
}

void MainMenuCamera::SetLabelStyle(engine::TextAnchor anchor, int fontSize) {
  earnChipLabel->alignment = anchor;
  earnChipLabel->fontSize = fontSize;
}

// The size is an integer division: a height of 720 gives 26. DrawBanners ends with this call, so a
// screen that wants another label style has to set it after drawing its banners.
void MainMenuCamera::RestoreLabelStyle() { SetLabelStyle(engine::TextAnchor::MiddleLeft, screenHeight / 27); }

// ---- banners ----

void MainMenuCamera::DrawBanners(engine::Rect at, const lang::Eight& noConnectionText) {
  // The 0.05 threshold keeps a nearly invisible banner from being drawn. After ChooseBanner at
  // most one of the two flags is set, so the two labels below do not overlap.
  const bool noConnection = noConnectionOnScreen && alphaNotification > 0.05f;
  const bool message = errorOnScreen && alphaNotification > 0.05f;
  if (noConnection || message) {
    SetGuiAlpha(alphaNotification);
    styleNotification->fontSize = engine::Mathf::RoundToInt(H(0.022f));
    if (noConnection) Label(at, lang::Pick(noConnectionText, language), *styleNotification);
    if (message) Label(at, errorText, *styleNotification);
  }
  // Runs whether or not a banner was shown, so callers find the standing label style and the
  // screen's own fade after each call.
  RestoreLabelStyle();
  SetGuiAlpha(alpha);
}

void MainMenuCamera::DrawTopBanners() {
  DrawBanners(engine::Rect(0.05f * static_cast<float>(screenWidth), H(0.00625f), 0.9f * static_cast<float>(screenWidth),
                           H(0.05f)));
}

// The fall back to 0 is not seen, since ChooseBanner removes the banner as soon as its timer ends.
// It serves the next banner, which fades in from wherever the value has sunk to.
void MainMenuCamera::UpdateBannerFade() {
  const bool due = noConnectionTimer > 0 || errorOnScreenTimer > 0;
  Ease(alphaNotification, due ? 1.1f : 0, 4);
}

void MainMenuCamera::RunBannerTimers() {
  noConnectionTimer -= engine::Time::fixedDeltaTime;
  errorOnScreenTimer -= engine::Time::fixedDeltaTime;
}

void MainMenuCamera::ChooseBanner() {
  // The larger timer above 0 shows; on equal timers the message wins. With neither above 0 the banner
  // vanishes at once, without fading.
  noConnectionOnScreen = errorOnScreen = false;
  // Both timers fall at the same rate, so the larger one stays larger: with the message at 3 and
  // no-connection at 2, the message shows for its whole time and the other is not seen at all,
  // unless a timer is set anew.
  if (errorOnScreenTimer > 0 && errorOnScreenTimer >= noConnectionTimer) errorOnScreen = true;
  else if (noConnectionTimer > 0) noConnectionOnScreen = true;
}

// ---- developer overlay ----

void MainMenuCamera::DrawDeveloperOverlay() {
  // Nothing of the overlay appears, and neither of its buttons can be pressed, unless the shared
  // data object exists and has language testing switched on.
  if (!DataScript::instance || !DataScript::instance->languageTesting) return;
  Box(engine::Rect(screenWidth - H(0.12f), 0, H(0.11f), H(0.03f)), "Stage: " + std::to_string(stage));
  const int stored = settings::Read(settings::kLanguage);
  if (Button(engine::Rect(H(0.01f), 0, H(0.09f), H(0.03f)), "ST:" + std::to_string(stored))) {
    Click();
    // Changes the stored setting only; the texts on screen follow the language field, which the
    // second button changes.
    engine::PlayerPrefs::SetInt(shell_keys::Language, settings::Next(settings::kLanguage, stored));
  }
  if (Button(engine::Rect(H(0.11f), 0, H(0.09f), H(0.03f)), "VR:" + std::to_string(language))) {
    Click();
    // Changes the running language only and stores nothing. It steps through the indices and goes
    // from Japanese back to Turkish.
    language = language >= lang::Japanese ? lang::Turkish : language + 1;
  }
}

// ---- quit question ----

void MainMenuCamera::DrawQuitQuestion() {
  const float w = static_cast<float>(screenWidth);
  ScaledPanel(w / 2, H(0.5f));
  SetGuiAlpha(alphaQuit);
  // styleRate is shared with other screens, so its size is remembered, shrunk for two languages
  // and restored after the box. A standing size of 30 becomes 27 in Spanish, and 28 in Portuguese.
  const int standing = styleRate->fontSize;
  if (language == lang::Spanish) styleRate->fontSize = engine::Mathf::RoundToInt(standing * 0.91f);
  if (language == lang::Portuguese) styleRate->fontSize = engine::Mathf::RoundToInt(standing * 0.93f);
  // The box reaches from 0.4 H to about 0.5875 H while the buttons begin at 0.525 H, which is why
  // the text is held above that height. The integer products drop fractions of a pixel.
  BoxAbove(engine::Rect(w / 2 - H(0.25f), H(0.4f), static_cast<float>(120 * screenHeight / 240),
                        static_cast<float>(45 * screenHeight / 240)),
           H(0.525f), lang::Pick(kQuitQuestion, language), *styleRate);
  styleRate->fontSize = standing;
  if (Button(engine::Rect(w / 2 - H(0.15f), H(0.525f), H(0.1f), H(0.1f)), "", *styleYes)) {
    Click();
    // Stored values are committed before the application ends, so changes not yet written are not
    // left to the shutdown.
    engine::PlayerPrefs::Save();
    engine::Application::Quit();
  }
  if (Button(engine::Rect(w / 2 + H(0.05f), H(0.525f), H(0.1f), H(0.1f)), "", *styleNo)) {
    Click();
    // Both fades restart: the question will rise from nothing when it is asked again, and the
    // screen behind it fades back in now.
    alphaQuit = 0;
    alpha = 0;
    askForQuit = false;
  }
}

// ---- the always-drawn layer ----

void MainMenuCamera::DrawAlwaysLayer() {
  // DrawLogo leaves its scaled panel open for DrawGlowText, which draws in it and then resets the
  // matrix. The two must stay adjacent and in this order.
  DrawLogo();
  DrawGlowText();
  // 0.5 is the resting value of both rain clocks, so a rain is drawn only once its clock has moved
  // past it. Each rain has its own fade and its own record of landing sounds.
  if (bonusOnScreenTime > 0.5f) {
    SetGuiAlpha(alphaEarnedBonus);
    DrawChipRain(bonusOnScreenTime, chipSound);
  }
  if (dailyBonusOnScreenTime > 0.5f) {
    SetGuiAlpha(alphaBonus);
    DrawChipRain(dailyBonusOnScreenTime, chipSoundBonus);
  }
  // The rains leave their fade in the GUI colour; the hat sets no colour itself and relies on this
  // white to be opaque.
  engine::GUI::color = engine::Color::white();
  if (christmas) DrawChristmasHat();
  if (christmas && showSnow) DrawSnow();
  if (earnChipsOnScreen) DrawEarnChipsButton();
}

void MainMenuCamera::DrawLogo() {
  const float w = static_cast<float>(screenWidth);
  SetGuiAlpha(alphaLogo);
  // The pivot is the middle of the logo's lower edge: at H = 720 the logo starts at 45 and is 90
  // high, and the pivot lies at 135. Scaling therefore leaves that edge in place.
  ScaledPanel(w / 2, static_cast<float>(45 * screenHeight / 240));
  const engine::Rect logo(w / 2 - H(0.25f), static_cast<float>(screenHeight / 16),
                          static_cast<float>(120 * screenHeight / 240), static_cast<float>(30 * screenHeight / 240));
  // Button both draws the logo and reports the press, so it must stay first in the condition;
  // behind a failing test the logo would vanish. The other tests only decide whether a press
  // counts, because the logo is also drawn under popups and the quit question.
  if (Button(logo, "", *styleLogo) && PassesFadeGate(alphaLogo) && spinBonus == 0 && stage == kStageMain && !AnyPopupUp() &&
      !askForQuit) {
    ResetNotifications();
    Click();
    // Switched on for the about screen, whose credits use a layout area; BackFromStage switches it
    // off again when that screen is left.
    useGUILayout = true;
    ChangeStage(kStageAbout);
    clientID = StoredSupportId();
  }
}

void MainMenuCamera::DrawGlowText() {
  // Still in the logo's panel; the glow flashes with each spin-bonus tick.
  const float w = static_cast<float>(screenWidth);
  // At a tick the factor is 1.25, so the glow is alpha x 0.25 x 4 = alpha, its full strength. At
  // 1.1 it is 0.4 of alpha, and at rest glowAlpha takes over.
  const float glow = spinBonusFactor > 1 ? alpha * (spinBonusFactor - 1) * 4 : glowAlpha;
  SetGuiColor(glowColor, glow);
  Box(engine::Rect(w / 2 - H(0.2625f), static_cast<float>(screenHeight / 16) - H(0.00625f), H(0.525f),
                   1.1f * static_cast<float>(30 * screenHeight / 240)),
      "", *styleGlowText);
  ResetScale();
  engine::GUI::color = engine::Color::white();
}

// Five chips fall one screen height per unit of the clock and land at 1.2, 1.4, 1.6, 1.8 and 2.0.
// Their tops come to rest at 0.375 H, 0.345 H and so on up to 0.255 H, each 0.03 H above the last,
// so they form a stack.
void MainMenuCamera::DrawChipRain(float t, std::array<bool, 5>& landed) {
  const float w = static_cast<float>(screenWidth);
  const StylePtr chips[3] = {styleRedChip, styleBlueChip, styleGreenChip};
  for (int i = 0; i < 5; ++i) {
    const float landing = 1.2f + 0.2f * static_cast<float>(i);
    float at = t;
    if (t > landing) {
      at = landing;
      // The rain is drawn in many passes after a chip has landed; the flag lets its sound play in
      // just the first of them.
      if (!landed[i]) {
        landed[i] = true;
        PlayChipLanding();
      }
    }
    // Shifts the chips slightly so the stack looks uneven: for i from 0 to 4 the offset is 0.09,
    // 0.11, 0.10, 0.09 and 0.11 H, about the 0.1 H that would centre a chip 0.2 H wide.
    const float left = (static_cast<float>((5 * i) % 3 - 1) / 100 + 0.1f) * H(1);
    Box(engine::Rect(w / 2 - left, -5 * H(1) / 8 + (at - 0.2f - 0.23f * static_cast<float>(i)) * H(1), H(0.2f),
                     H(0.1f)),
        "", *chips[i % 3]);
  }
}

// The integer range leaves out its upper bound, so it yields 1 or 2; an upper bound of 2 would
// pick the same sound each time.
void MainMenuCamera::PlayChipLanding() {
  // One of the two landing sounds, with equal chance.
  engine::AudioSource* sound = engine::Random::Range(1, 3) == 1 ? chipFallSound2 : chipFallSound;
  if (sound) sound->Play();
}

void MainMenuCamera::DrawChristmasHat() {
  // The hat sits on the logo's corner, at full opacity, turned about its own point before the logo's scale.
  const float w = static_cast<float>(screenWidth);
  // Nearly the middle of the hat: its box is centred at 0.24 H from the screen's middle and
  // 0.07875 H down, the pivot at 0.08125 H. The hat thus tilts in place instead of swinging away.
  const engine::Vector2 pivot(w / 2 + H(0.24f), H(0.05f) + H(0.25f) / 8);
  engine::GUIUtility::RotateAroundPivot(45, pivot);
  ScaledPanel(w / 2, static_cast<float>(45 * screenHeight / 240));   // with the logo, so it stays on its corner
  Box(engine::Rect(w / 2 + H(0.19f), H(0.23f) / 8, H(0.1f), H(0.1f)), "", *styleChristmasHat);
  ResetScale();
}

void MainMenuCamera::DrawSnow() {
  // Place across as a fraction of the width, phase of the sway in radians, size as a fraction of
  // the height, and the sense of rotation.
  struct Flake {
    float across, phase, size;
    int direction;
  };
  static constexpr Flake kFlakes[6] = {{0.1f, 0, 0.05f, 1},    {0.25f, 0.5f, 0.07f, -1}, {0.4f, 2.5f, 0.04f, 1},
                                       {0.6f, 2.0f, 0.06f, 1}, {0.75f, 1.0f, 0.05f, 1},  {0.9f, 1.5f, 0.03f, 1}};
  engine::GUI::color = engine::Color::white();
  for (int k = 0; k < 6; ++k) {
    const Flake& f = kFlakes[k];
    const float s = H(f.size);
    // Each flake sways up to 0.06 H to either side, one full sway for about 471 pixels of fall (75
    // x 2 pi). The phases keep the flakes from swaying in step.
    const float fx = f.across * static_cast<float>(screenWidth) + std::sin(snowPosY / 75 + f.phase) * H(0.06f);
    const float fy = snowPosY + snowYOffset[k] * 1.1f * H(1);
    const engine::Vector2 pivot(fx, fy + s / 2);
    const float turn = static_cast<float>(f.direction) * 2 * rot;
    engine::GUIUtility::RotateAroundPivot(turn, pivot);
    Box(engine::Rect(fx, fy, s, s), "", *snow);
    // Turning back by the same angle about the same pivot leaves the matrix as it was, so the
    // turns do not pile up from flake to flake.
    engine::GUIUtility::RotateAroundPivot(-turn, pivot);
  }
  SetGuiAlpha(alpha);
}

// The shared fall position is not changed, only the offset of a flake that has passed the lower
// edge. At H = 720 a flake at 721 moves to -71, and as the largest is about 50 pixels high, it
// re-enters from fully above the screen.
void MainMenuCamera::WrapSnow() {
  for (float& offset : snowYOffset)
    if (snowPosY + offset * 1.1f * H(1) > H(1)) offset -= 1;   // the flake jumps 1.1 H up
}

void MainMenuCamera::DrawEarnChipsButton() {
  const float w = static_cast<float>(screenWidth);
  const engine::Rect button(w - H(0.1f), 7.15f * H(1) / 8, H(0.09375f), H(0.09375f));
  SetGuiColor(engine::Color::white(), alpha);
  // With the sine between -1 and 1 the button breathes between 0.85 and 1.05 of its size, about
  // its own centre.
  const float pulse = 0.95f + 0.1f * sinWave;
  engine::GUIUtility::ScaleAroundPivot({pulse, pulse}, button.center());
  // The button is drawn before the spin bonus is tested, so it stays visible while a bonus spin is
  // counted but its presses do nothing then.
  if (Button(button, "", *styleEarnChips) && spinBonus == 0) {
    Click();
    DataScript::Analytics::SendEvent(events::MonetizationEvent, lobby_keys::ViewBonusScreen,
                                     lobby_keys::BonusScreenLabel, 1);
    // The mark is stored for later starts and also set in the field, so the running lobby knows it
    // without reading the store again.
    engine::PlayerPrefs::SetInt(lobby_keys::BonusesCheckedOut, 1);
    bonusesCheckedOut = true;
    ChangeStage(kStageBonuses);
  }
  ResetScale();
  SetGuiColor(engine::Color::white(), alpha);
}

// ---- per-frame fades and the Back key ----

void MainMenuCamera::UpdatePopupFades() {
  // Only the first pending popup of these fades in; the consent popup and the fairness note have no fade.
  if (showWrenfieldScreen) Ease(alphaWrenfieldScreen, 1.2f, 2);
  else if (showTallowinScreen) Ease(alphaTallowinScreen, 1.2f, 2);
  else if (bonusTextOnScreen) Ease(alphaBonus, 1.2f, 2);
  else if (rateOnScreen) Ease(alphaRate, 1.2f, 2);
  else if (earnedBonus) Ease(alphaEarnedBonus, 1.2f, 3);
  else if (askForQuit) {
    Ease(alphaQuit, 1.2f, 3);
    // Repeated in every frame while the question is open, so the screen behind cannot fade in
    // beyond the one step UpdateScreenFade adds later in the frame.
    alpha = 0;
  }
}

// Held at 0 on the two stages named here, so a header fades in when the player comes from one of
// them. ChangeStage does not touch it, so moving between the other stages leaves the header
// standing.
void MainMenuCamera::UpdateHeaderFade() {
  if (stage == kStageMain || stage == kStageToTheTable) headerAlpha = 0;
  else Ease(headerAlpha, 1.2f, 3);
}

// The target lies above 1 so that the fade gets past both the buttons' 0.8 gate and full opacity.
void MainMenuCamera::UpdateScreenFade() { Ease(alpha, 1.2f, 3); }

// The Back key arrives as Escape. GetKeyDown is true only in the frame of the press, so holding
// the key closes one layer and not several.
void MainMenuCamera::HandleBackKey() {
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) Back();
}

// On the main screen a Back press under the open question runs the same row again and leaves the
// question open; this test keeps that repeat silent.
void MainMenuCamera::BackClick() {
  if (!askForQuit) Click();
}

void MainMenuCamera::Back() {
  // The key acts only on what the player sees: the popup on top closes, never one waiting behind it, and
  // the consent popup takes no Back at all. With no popup up the screens go back.
  switch (PopupOnTop()) {
    // The case still has to exist: it swallows the key, which would otherwise reach the stage
    // behind the consent popup.
    case Popup::Consent: break;
    case Popup::FairnessNote:
      BackClick();
      disclaimer2OnScreen = false;
      // Remembers that the note was closed, the same mark whichever stage lies behind it.
      engine::PlayerPrefs::SetInt(lobby_keys::DontShowDisclaimer2, 1);
      alpha = 0;
      break;
    case Popup::Wrenfield:
      BackClick();
      showWrenfieldScreen = false;
      alpha = alphaWrenfieldScreen = 0;
      break;
    case Popup::Tallowin:
      BackClick();
      showTallowinScreen = false;
      alpha = alphaTallowinScreen = 0;
      break;
    case Popup::DailyBonus:
      BackClick();
      bonusTextOnScreen = false;   // closed without crediting anything
      alpha = 0;
      break;
    case Popup::Rating:
      BackClick();
      DeclineRating();
      break;
    case Popup::EarnedBonus:
      BackClick();
      // Only hides the popup. GiveBonus made the credit when it raised the popup, so closing it
      // with the key loses nothing.
      earnedBonus = false;
      break;
    case Popup::None: BackFromStage(); break;
  }
}

// The refusal is reported only when a star was chosen, for example as "Rating 3"; with none chosen
// the popup closes without an event. ForgoRating makes no sound, since the Back key has already
// clicked.
void MainMenuCamera::DeclineRating() {
  if (userRating > 0)
    DataScript::Analytics::SendEvent(lobby_keys::RatingEvent, lobby_keys::DeclinedToRate,
                                     "Rating " + std::to_string(userRating), 1);
  ForgoRating();
}

void MainMenuCamera::BackFromStage() {
  switch (stage) {
    case kStageMain:
      BackClick();
      ResetNotifications();
      askForQuit = true;
      alpha = 0;
      break;
    case kStageStatistics:
      BackClick();
      // All page positions return to their first page, so the statistics and the other paged
      // screens do not open halfway through. Statistics leads back to the awards, not to the main
      // screen.
      howToStepTarget = 0;
      themeLerpTarget = 0;
      graphOffsetTarget = 0;
      ChangeStage(kStageAwards);
      break;
    case kStageHowToPlay:
    case kStageAbout:
      BackClick();
      useGUILayout = false;
      // The about screen will open at its top again, and the speed left from the last drag cannot
      // carry the text on.
      scrollPosition.y = 0;
      lastScrollSpeed = 0;
      ChangeStage(kStageMain);
      break;
    case kStageStatisticsReset:
      BackClick();
      ChangeStage(kStageStatistics);
      // The graph series are computed anew for the statistics screen that is about to be shown.
      GetGraphReady();
      break;
    case kStageAwards:
    case kStageBonuses:
      BackClick();
      ResetNotifications();
      ChangeStage(kStageMain);
      break;
    case kStageToTheTable:
    case kStageThemeHub:
    case kStageFelts:
    case kStageDecks:
    case kStageChips:
      BackClick();
      ResetNotifications();
      // The argument is worked out before ChangeStage overwrites the stage, so it tests the screen
      // being left: a carousel leads to the theme hub, the hub and the to-the-table screen to the
      // main screen.
      ChangeStage(stage == kStageToTheTable || stage == kStageThemeHub ? kStageMain : kStageThemeHub);
      // Position and target are both zeroed, so no slide from the old item remains for the next
      // carousel.
      themeLerp = themeLerpTarget = 0;
      break;
    default: break;
  }
}

// ---- the fixed step ----

void MainMenuCamera::RecordSignIn() {
  // Sign-in may complete at any moment, so it is polled in every fixed step until seen once;
  // doneOnce then ends both the polling and the writing.
  if (doneOnce || !engine::Services::Games().IsSignedIn()) return;
  engine::PlayerPrefs::SetInt(shell_keys::OnceAuthenticated, 1);
  doneOnce = true;
}
