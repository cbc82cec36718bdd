// The one credit of every bonus but the daily one, the earned-bonus popup and the video bonus.
#include <string>

#include "engine/audio/audio.h"
#include "engine/culture/culture.h"
#include "engine/gui/gui.h"
#include "engine/routine/routine.h"
#include "engine/services/services.h"
#include "engine/store/store.h"
#include "lobby/lobby_keys.h"
#include "lobby/main_menu_camera.h"
#include "shell/data_script.h"
#include "shell/shell_keys.h"
#include "shell/language.h"
#include "shell/stored_settings.h"
#include "table/money.h"
#include "table/money_text.h"
#include "table/table_keys.h"

using engine::PlayerPrefs;

namespace {

// The popup's text: head, the amount, middle, the balance, tail. English puts a small gap under its first
// line, sized from the box's font.
struct EarnedText {
  const char* head;
  const char* middle;
  const char* tail;
};
// Each head opens a colour tag that its middle closes, so the two have to be edited together. The
// balance's currency sign ends the middle, except in Turkish, where it follows the number and
// fills the tail.
const std::array<EarnedText, 8> kEarnedTexts = {{
    {"Tebrikler!\n<color=lime>", " ₺</color> kazandın!\nBakiye: ", " ₺"},
    {"You earned <color=lime>$", "!</color>\nBalance: $", ""},
    {"¡Felicidades!\nTe ganaste<color=lime> $", ".</color>\nTu Saldo: $", ""},
    {"Parabéns!\nGanhou<color=lime> $", "!</color>\nSaldo: $", ""},
    {"Félicitations !\nVous avez gagné<color=lime> $", " !</color>\nSolde : $", ""},
    {"Поздравляем!\nВы получили<color=lime> $", "!</color>\nБаланс: $", ""},
    {"恭喜！\n您赢得了<color=lime>", "美元！</color>\n余额：$", ""},
    {"おめでとう！\n<color=lime>", "ドル</color>を獲得しました！\n残高：$", ""},
}};

const EarnedText& EarnedTextFor(int language) {
  return kEarnedTexts[lang::TextLanguage(language)];
}


}  // namespace

// The level, the contributor factor and the base are multiplied together, and every bonus but
// Install is multiplied by the game count as well. At level 3 with factor 2, base 100 and 4 games,
// Install gives 600 and Video gives 2400.
int MainMenuCamera::BonusAmount(Bonus bonus, int baseBonus) const {
  const int levelTimesFactor = money::Times(currentLevel, contributorFactor);
  if (bonus == Bonus::Install) return money::Times(levelTimesFactor, baseBonus);
  return money::Times(money::Times(baseBonus, levelTimesFactor), DataScript::gameCount);
}

// The width stays fixed and the box never shrinks: it grows equally up and down when the wrapped
// text is taller. A box at y 550 with height 100 whose text needs 140 comes back at y 530 with
// height 140. The style must already have its final font size and padding, since both enter the
// measured height.
engine::Rect MainMenuCamera::BoxAroundText(const engine::GUIStyle& style, const std::string& text, engine::Rect box) {
  const float needed = style.CalcHeight(engine::GUIContent(text), box.width);
  if (needed <= box.height) return box;
  return {box.x, box.y - (needed - box.height) / 2, box.width, needed};
}

// The padding follows the screen height: 1000 pixels give 15 on the left and right and 8 at the
// top and bottom.
engine::RectOffset MainMenuCamera::MessagePadding() const {
  const float H = static_cast<float>(screenHeight);
  const int side = engine::Mathf::RoundToInt(0.015f * H), edge = engine::Mathf::RoundToInt(0.008f * H);
  return engine::RectOffset(side, side, edge, edge);
}

// The amount is worked out once and kept for the popup, so the sum shown is the sum credited. The
// credit is made here, before the player presses anything.
void MainMenuCamera::GiveBonus(Bonus bonus, int baseBonus) {
  const int amount = BonusAmount(bonus, baseBonus);
  earnedBonusAmount = amount;
  engine::StartCoroutine(this, WaitAndPlaySound());
  earnedBonus = true;
  DataScript::Analytics::SendEvent(events::MonetizationEvent, lobby_keys::EarnedBonusAmount, lobby_keys::BonusLabel,
                                   amount);
  CreditCash(amount);
}

// The sound waits for the next frame, and a missing sound is passed over.
engine::Routine MainMenuCamera::WaitAndPlaySound() {
  co_await engine::NextFrame{};
  if (dingSound) dingSound->Play();
}

// An ad that was not shown leaves no trace: no count, no event and no bonus.
void MainMenuCamera::OnVideoFinished(bool adWasShown) {
  if (!adWasShown) return;
  const int watched = settings::AddToCount(keys::TotalWatchCount);
  DataScript::Analytics::SendEvent(events::MonetizationEvent,
                                   events::AdWatched + std::to_string(watched) + " / " + timeText,
                                   std::string(events::AdView) + events::AdNetwork, 1);
  PlayerPrefs::SetInt(shell_keys::WatchedAd, 1);   // written before the credit, which commits both
  GiveBonus(Bonus::Video, kVideoBonusBase);
  engine::GameService& games = engine::Services::Games();
  // The report is repeated after every shown ad while the player is signed in, not just after the
  // first.
  if (games.IsSignedIn()) games.ReportProgress(shell_names::Backer, 100, DataScript::HandleAchievementProgressResponse);
}

void MainMenuCamera::DrawEarnedBonusPopup() {
  using namespace engine;
  const float H = static_cast<float>(screenHeight);
  const Vector2 middle{static_cast<float>(screenWidth / 2), H / 2};
  GUIUtility::ScaleAroundPivot({DataScript::scaleFactor, DataScript::scaleFactor}, middle);
  GUI::color = DataScript::SetAlpha(GUI::color, alphaEarnedBonus);

  GUIStyle& box = *styleInsuranceBox;
  // The daily popup draws with this same style, so its alignment and padding are kept here and put
  // back before the method ends.
  const TextAnchor alignment = box.alignment;
  const RectOffset padding = box.padding;
  box.alignment = TextAnchor::MiddleCenter;
  box.padding = MessagePadding();   // the text keeps off the box's gold frame on every side
  const EarnedText& words = EarnedTextFor(language);
  std::string text;
  // The gap scales with the font: size 35 gives a gap of size 10.
  if (language == lang::English)
    text = "Congrats!<size=" + Culture::FloatToString(box.fontSize / 3.5f) + ">\n\n</size>";
  text += words.head + money::FormatNumber(earnedBonusAmount, language) + words.middle + money::FormatNumber(currentCash, language) + words.tail;
  const float top = language == lang::English ? 0.55f * H : 0.5625f * H;
  GUI::Box(BoxAroundText(box, text, {middle.x - 0.25f * H, top, static_cast<float>(screenHeight * 120 / 240), 0.1f * H}),
           text, box);

  // The sunburst turns behind the falling chips and shows once the popup's clock passes 1.1.
  GUI::color = DataScript::SetAlpha(glowColor, bonusOnScreenTime - 1.1f);
  // The pivot is the picture's own centre, 0.225 H + 0.15 H = 0.375 H, so the sunburst spins in
  // place.
  const Vector2 sunPivot{static_cast<float>(screenWidth * 4 / 8), 0.375f * H};
  GUIUtility::RotateAroundPivot(-rot, sunPivot);
  GUI::Box({middle.x - 0.15f * H, 1.8f * H / 8, 0.3f * H, 0.3f * H}, "", *sunburstStyle);
  // Turning back by the same angle about the same pivot keeps the button below upright.
  GUIUtility::RotateAroundPivot(rot, sunPivot);

  GUI::color = DataScript::SetAlpha(Color::white(), alphaEarnedBonus);
  // The press only closes the popup, as GiveBonus has already paid the bonus.
  if (GUI::Button({middle.x - 0.07f * H, 0.72f * H, 0.14f * H, 0.14f * H}, "", *styleYes)) {
    if (chachingSound) chachingSound->Play();
    earnedBonus = false;
    alphaEarnedBonus = 0;
    alpha = 0;
  }

  box.alignment = alignment;
  box.padding = padding;
  GUI::color = DataScript::SetAlpha(GUI::color, 1);
  ResetScale();
}
