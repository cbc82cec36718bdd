// The rating prompt, offered once: five stars in English (a review for one to three, the store's review
// prompt for four or five), a plain question whose YES opens the store page in the other languages.
#include <array>
#include <string>

#include "engine/culture/culture.h"
#include "engine/gui/gui.h"
#include "engine/platform/platform.h"
#include "engine/store/store.h"
#include "lobby/lobby_keys.h"
#include "lobby/main_menu_camera.h"
#include "shell/asset_script.h"
#include "shell/data_script.h"
#include "shell/gui_helpers.h"
#include "shell/language.h"
#include "table/table_keys.h"

using engine::GUI::Box;
using engine::GUI::Button;
using engine::GUI::Label;
using engine::Rect;

namespace {

// The question of every language but English (English asks for stars instead).
const lang::Eight kRateQuestion = {
    "Oyunu sevdiysen <b>oy vererek</b> destek olabilir misin? : )",
    "",
    "Si te gusta el juego, ¿puedes ayudarme <b>votando?</b> : )",
    "Se gosta do jogo, pode me ajudar <b>votando?</b> : )",
    "Si vous aimez le jeu, pouvez-vous m'aider <b>en votant?</b> : )",
    "Если вам нравится игра, не хотите ли вы помочь мне оценив её? : )",
    "如果您喜欢这个游戏，您可以通过投票来帮助我们吗？ ：）",
    "このゲームを気に入ってくれたなら、投票して私を支援していただけますか？",
};
// Shown on the YES path of the two English steps that follow the stars. The other languages close
// without it, so it needs no translations.
constexpr char kThanksBanner[] = "Thanks so much for your input!";
// Left edges of the five stars, 13 apart for stars 11 wide, which leaves gaps of 2. The row runs
// from -31.5 to 20.5 + 11 = 31.5, so it is centred. A new star size or count needs new edges here.
constexpr std::array<float, 5> kStarX = {-31.5f, -18.5f, -5.5f, 7.5f, 20.5f};   // in H/240 from the centre
// Tops of the rows under the English steps' texts, in H: the stars to tap, the review field, the stars shown.
constexpr float kStarsTop = 4.45f / 8, kReviewFieldTop = 4.15f / 8, kShownStarsTop = 4.35f / 8;

// Font sizes are whole numbers: at H = 960, 0.03 H is 28.8 and becomes 29.
int R(float v) { return engine::Mathf::RoundToInt(v); }

// The answer travels in the label; the event's value is 1 whatever the player chose.
void SendRatingEvent(const std::string& action, const std::string& label) {
  DataScript::Analytics::SendEvent(lobby_keys::RatingEvent, action, label, 1);
}

}  // namespace

// Every button that ends the popup comes through here, so closing it unanswered uses up the offer
// just as rating does.
void MainMenuCamera::CloseRatingPopup() {
  Click();
  ForgoRating();
}

// Both stored flags are written before the popup is hidden. This touches neither userRating nor
// alphaRate.
void MainMenuCamera::ForgoRating() {
  engine::PlayerPrefs::SetInt(keys::CanOfferRate, 0);
  engine::PlayerPrefs::SetInt(lobby_keys::DontRate, 1);
  alpha = 0;
  rateOnScreen = false;
}

void MainMenuCamera::DrawRatingPopup() {
  const float W = static_cast<float>(screenWidth), H = static_cast<float>(screenHeight);
  const float scale = DataScript::scaleFactor;
  engine::GUIUtility::ScaleAroundPivot({scale, scale}, {W / 2, H / 2});
  SetGuiAlpha(alphaRate);
  // Set afresh on each draw, because DrawRateQuestion leaves another size behind in this shared
  // style.
  styleRate->fontSize = R(0.03f * H);

  // Outside English userRating is not consulted. In English it picks the step: 0 means no star
  // tapped yet, 1 to 3 leads to the review, anything higher to the store.
  if (TextLanguage() != lang::English) {
    DrawRateQuestion();
  } else if (userRating == 0) {
    DrawRateStars();
  } else if (userRating <= 3) {
    DrawRateReview();
  } else {
    DrawRateOnStore();
  }
  // Undoes the scaling about the screen's centre, so what is drawn afterwards is not scaled too. A
  // branch that returned early would skip it.
  ResetScale();
}

void MainMenuCamera::DrawRateQuestion() {
  const float W = static_cast<float>(screenWidth), H = static_cast<float>(screenHeight);
  switch (language) {
    case lang::Spanish: styleRate->fontSize = R(0.029f * H); break;
    case lang::French: styleRate->fontSize = R(0.027f * H); break;
    case lang::Russian: styleRate->fontSize = R(0.025f * H); break;
    case lang::Japanese: styleRate->fontSize = R(0.026f * H); break;
    default: break;   // Turkish, Portuguese and Chinese keep 0.03 H
  }
  const char* question = kRateQuestion[TextLanguage()];
  // The text's lower limit, 4.6 H/8, is also the top of the YES and NO buttons; move them
  // together.
  BoxAbove(Rect(W / 2 - 0.25f * H, 3.5f * H / 8, static_cast<float>(120 * screenHeight / 240), 49.8f * H / 240),
           4.6f * H / 8, question, *styleRate);
  styleRate->fontSize = R(0.035f * H);
  if (Button(Rect(W / 2 - 1.3f * H / 8, 4.6f * H / 8, 0.8f * H / 8, 0.8f * H / 8), "", *styleYes)) {
    // Without an AssetScript no page opens, but the popup still closes for good.
    if (AssetScript::instance) engine::Platform::OpenURL(AssetScript::instance->corvelleLink.thisPlatform);
    CloseRatingPopup();
  } else if (Button(Rect(W / 2 + 0.5f * H / 8, 4.6f * H / 8, 0.8f * H / 8, 0.8f * H / 8), "", *styleNo)) {
    CloseRatingPopup();
  }
}

// textBottom is a share of H, not pixels. Callers pass the top of the row they draw under the
// text, so text and row share one constant.
void MainMenuCamera::DrawRateBox(const std::string& text, float textBottom) {
  const float W = static_cast<float>(screenWidth), H = static_cast<float>(screenHeight);
  BoxAbove(Rect(W / 2 - 0.25f * H, 3.25f * H / 8, static_cast<float>(120 * screenHeight / 240),
                static_cast<float>(57 * screenHeight / 240)),
           textBottom * H, text, *styleRate);
}

// Draws the button as well as testing it, so each step calls it once per draw. Reporting and
// closing are left to the caller, since each step sends its own event. The button straddles the
// box's upper right corner: it spans 1.7 to 2.1 H/8 from the centre, and the box ends at 2.
bool MainMenuCamera::PressRateClose() {
  const float W = static_cast<float>(screenWidth), H = static_cast<float>(screenHeight);
  return Button(Rect(W / 2 + 1.7f * H / 8, 3.2f * H / 8, 0.4f * H / 8, 0.4f * H / 8), "", *styleNo);
}

void MainMenuCamera::DrawRateStars() {
  const float W = static_cast<float>(screenWidth), H = static_cast<float>(screenHeight);
  const std::string small = engine::Culture::FloatToString(0.016f * H);
  DrawRateBox("How would you <b>rate</b> our game?<size=" + small +
              ">\n\nThis rating is completely <b>anonymous.</b></size>",
              kStarsTop);
  const float side = static_cast<float>(11 * screenHeight / 240);
  // Copied because a tap sets alphaRate to -1 halfway through the loop; the remaining stars and
  // the close button still draw with the old fade.
  const float fade = alphaRate;
  for (int k = 1; k <= 5; ++k) {
    SetGuiAlpha(userRating < k ? fade * 0.3f : fade);
    if (Button(Rect(W / 2 + kStarX[k - 1] * H / 240, kStarsTop * H, side, side), "", *styleStar)) {
      Click();
      // Takes effect at the next draw, as DrawRatingPopup has already chosen this step.
      userRating = k;
      SendRatingEvent(lobby_keys::RatingAction, std::to_string(k));
      alphaRate = -1;   // the popup vanishes and fades in again with its next step
    }
  }
  SetGuiAlpha(fade);
  if (PressRateClose()) {
    // No star carries 0, so this label marks a popup closed without a rating.
    SendRatingEvent(lobby_keys::RatingAction, "0");
    CloseRatingPopup();
  }
}

void MainMenuCamera::DrawRateReview() {
  const float W = static_cast<float>(screenWidth), H = static_cast<float>(screenHeight);
  const std::string size = engine::Culture::FloatToString(0.02f * H);
  DrawRateBox("<size=" + size + ">Thanks for your input!</size>\nHow can we <b>improve?</b>", kReviewFieldTop);
  // The style is shared, so its clipping is put back right after the field is drawn.
  const engine::TextClipping clipping = styleTextField->clipping;
  styleTextField->clipping = engine::TextClipping::Clip;
  // The field keeps no text itself: what it returns is stored and handed back at the next draw.
  userReview = engine::GUI::TextField(
      Rect(W / 2 - 1.5f * H / 8, kReviewFieldTop * H, static_cast<float>(3 * screenHeight / 8), 0.5f * H / 8), userReview,
      *styleTextField);
  styleTextField->clipping = clipping;
  if (PressRateClose()) {
    SendRatingEvent(lobby_keys::ReviewAction, lobby_keys::ReviewSkipped);
    CloseRatingPopup();
  } else if (Button(Rect(W / 2 - 0.4f * H / 8, 4.8f * H / 8, 0.8f * H / 8, 0.8f * H / 8), "", *styleYes)) {
    // A placeholder left as it was counts as no review and sends the same label as the close
    // button.
    const bool untouched = userReview == lobby_keys::ReviewPlaceholder;
    SendRatingEvent(lobby_keys::ReviewAction, untouched ? std::string(lobby_keys::ReviewSkipped) : userReview);
    ShowThanksBanner();
    CloseRatingPopup();
  }
}

void MainMenuCamera::DrawRateOnStore() {
  const float W = static_cast<float>(screenWidth), H = static_cast<float>(screenHeight);
  const std::string size = engine::Culture::FloatToString(0.02f * H);
  DrawRateBox("<size=" + size + ">Thanks so much!</size>\nCan you also <b>rate us on App Store?</b>", kShownStarsTop);
  const float side = static_cast<float>(11 * screenHeight / 240);
  const float fade = alphaRate;
  for (int k = 1; k <= 5; ++k) {
    // Stars up to the rating are drawn at full fade and the rest at 0.3 of it: a rating of 4 dims
    // only the fifth. They are boxes, not buttons, so the rating can no longer change.
    SetGuiAlpha(userRating < k ? fade * 0.3f : fade);
    Box(Rect(W / 2 + kStarX[k - 1] * H / 240, kShownStarsTop * H, side, side), "", *styleStar);
  }
  SetGuiAlpha(fade);
  const std::string rating = "Rating " + std::to_string(userRating);
  if (PressRateClose()) {
    SendRatingEvent(lobby_keys::DeclinedToRate, rating);
    CloseRatingPopup();
  } else if (Button(Rect(W / 2 - 0.4f * H / 8, 4.85f * H / 8, 0.8f * H / 8, 0.8f * H / 8), "", *styleYes)) {
    engine::Platform::RequestStoreReview();
    // Records that the player pressed YES, not that a review was left; the request's outcome is
    // not looked at.
    SendRatingEvent(lobby_keys::AgreedToRate, rating);
    ShowThanksBanner();
    CloseRatingPopup();
  }
}

// Borrows the error message's text and timer, replacing any text there. CloseRatingPopup touches
// neither, so the thanks outlast the popup.
void MainMenuCamera::ShowThanksBanner() {
  errorText = kThanksBanner;
  errorOnScreenTimer = 3;
}
