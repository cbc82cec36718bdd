// The daily bonus: the first visit of a new day, special days and Fridays, its popup.
#include <algorithm>
#include <string>

#include "engine/gui/gui.h"
#include "engine/loop/loop.h"
#include "engine/store/store.h"
#include "lobby/lobby_keys.h"
#include "lobby/main_menu_camera.h"
#include "shell/asset_script.h"
#include "shell/data_script.h"
#include "shell/local_notification_script.h"
#include "shell/maker_links.h"
#include "shell/stored_settings.h"
#include "shell/shell_keys.h"
#include "shell/language.h"
#include "table/money.h"
#include "table/money_text.h"
#include "table/table_keys.h"

using engine::PlayerPrefs;

namespace {

constexpr int kLastTip = 16;
constexpr int kDismissedCash = 100;   // DISMISS tops a smaller balance up to this
// The tallest the daily message box grows, in H: about its middle it then keeps clear of the landed chips
// above it and of the buttons below it.
constexpr float kMessageRoom = 0.2f;

// A special day of some languages, with its greeting in each (null: an ordinary day in that language).
struct SpecialDate {
  int month, day;
  lang::Eight greeting;
};
const SpecialDate kSpecialDates[] = {
    {1, 1, {"Yılbaşınız Kutlu Olsun!", "Happy New Year!", "¡Feliz Año Nuevo!", "Feliz Ano Novo!", "Bonne Année!",
            "С Новым Годом!", "新年快乐！", "ハッピー・ニュー・イヤー！"}},
    {4, 23, {"23 Nisan Kutlu Olsun!", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}},
    {5, 1, {"1 Mayıs Kutlu Olsun!", "Happy Workers Day!", "¡Feliz Día Del Trabajador!", "Feliz Dia do Trabalhador!",
            "Bonne Fête du Travail!", "С Днем Работника!", "工人节快乐！", "ハッピー・ワーカー・デイ！"}},
    {5, 19, {"19 Mayıs Kutlu Olsun!", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}},
    {7, 4, {nullptr, "Happy July 4th!", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}},
    {8, 30, {"30 Ağustos Kutlu Olsun!", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}},
    {9, 1, {nullptr, "Happy Labor Day!", "¡Feliz Día Del Trabajo!", "Feliz Dia do Trabalho!", "Bonne Fête du Travail!",
            "С Днем Труда!", "劳动节快乐！", "ハッピー・レイバー・デイ！"}},
    {10, 29, {"29 Ekim Kutlu Olsun!", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}},
    {10, 31, {nullptr, "Happy Halloween!", "¡Feliz Halloween!", "Feliz Halloween!", nullptr, nullptr, nullptr, nullptr}},
    {12, 25, {nullptr, "Merry Christmas!", "Feliz Navidad!", "Feliz Natal!", "Joyeux Noël!", "С Рождеством!",
              "圣诞节快乐！", "メリークリスマス！"}},
};

// The popup's wording in one language. A text holds the amount A (and the level L in the daily text).
struct AmountText {
  const char* before;
  const char* after;
};
struct LevelText {
  enum Order { AmountThenLevel, LevelThenAmount, AmountOnly } order;
  const char* first;    // before the first number
  const char* second;   // between the numbers (after the amount when AmountOnly)
  const char* third;    // after the second number
};
struct DailyWords {
  const char* fridayGreeting;
  AmountText special, friday;
  LevelText daily;
  const char* collect;
  const char* dismiss;
  const char* installTip;   // the tip bar; its size gap follows
};
const std::array<DailyWords, 8> kWords = {{
    {"Bugün Cuma!",
     {"<color=lime>", "₺</color>'lik Özel Bonusun Hesabına Yüklendi!"},
     {"<color=lime>", " ₺</color>'lik Cuma Bonusun Hesabına Yüklendi!"},
     {LevelText::AmountThenLevel, "<color=lime>", " ₺</color>'lik ", ". Seviye Günlük Bonusun Hesabına Yüklendi!"},
     "TOPLA", "REDDET",
     "Diğer oyunlarımızı <b>indirerek</b>\n<color=lime><b>bonuslarını katla!</b></color>"},
    {"It's Friday!",
     {"Your <color=lime>$", "</color> Special Bonus Has Arrived!"},
     {"Your <color=lime>$", "</color> Friday Bonus Has Arrived!"},
     {LevelText::AmountThenLevel, "Your <color=lime>$", "</color> Level ", " Daily Bonus Has Arrived!"},
     "COLLECT", "DISMISS",
     "<b>Tap</b> here to <color=lime><b>multiply your bonuses</b></color>\nby downloading our other games."},
    {"¡Es viernes!",
     {"¡Tu Bono Especial de <color=lime>$", "</color> ha llegado!"},
     {"¡Tu Bono de Viernes de <color=lime>$", "</color> ha llegado!"},
     {LevelText::LevelThenAmount, "¡Tu Bono Diario de Nivel ", " de <color=lime>$", "</color> ha llegado!"},
     "RECLAMAR", "IGNORAR",
     "<b>Toca</b> aquí para <color=lime><b>multiplicar tus bonos</b></color>\ndescargando nuestros otros juegos."},
    {"É sexta-feira!",
     {"O seu Bónus Especial de <color=lime>$", "</color> chegou!"},
     {"O seu Bónus de Sexta-feira de <color=lime>$", "</color> chegou!"},
     {LevelText::LevelThenAmount, "O seu Bónus Diário de Nível ", " de <color=lime>$", "</color> chegou!"},
     "RECOLHER", "IGNORAR",
     "<b>Toque</b> aqui para <color=lime><b>multiplicar os seus bónus</b></color>\ntransferindo os nossos outros jogos."},
    {"C'est vendredi !",
     {"Votre Bonus Spécial de <color=lime>$", "</color> est arrivé !"},
     {"Votre Bonus du Vendredi de <color=lime>$", "</color> est arrivé !"},
     {LevelText::AmountOnly, "Votre Bonus Quotidien de <color=lime>$", "</color> est arrivé !", ""},
     "RÉCUPÉRER", "ANNULER",
     "<b>Touchez</b> ici pour <color=lime><b>multiplier vos bonus</b></color>\nen téléchargeant nos autres jeux."},
    {"Сегодня пятница!",
     {"Ваш особый бонус <color=lime>$", "</color> зачислен!"},
     {"Ваш пятничный бонус <color=lime>$", "</color> зачислен!"},
     {LevelText::AmountThenLevel, "Ваш ежедневный бонус <color=lime>$", "</color> за уровень ", " зачислен!"},
     "ПРИНЯТЬ", "ОТКЛОНИТЬ",
     "<b>Нажмите</b> здесь, чтобы <color=lime><b>умножить бонусы</b></color>,\nскачав другие наши игры."},
    {"今天是星期五！",
     {"您的特别奖金<color=lime>", "美元</color>已到账！"},
     {"您的星期五奖金<color=lime>", "美元</color>已到账！"},
     {LevelText::LevelThenAmount, "您的", "级每日奖金<color=lime>", "美元</color>已到账！"},
     "收集奖励", "忽略\u200F",
     "<b>点击</b>这里下载我们的其他游戏，\n<color=lime><b>让奖金翻倍</b></color>。"},
    {"金曜日です！",
     {"スペシャルボーナス<color=lime>", "ドル</color>が届きました！"},
     {"金曜日ボーナス<color=lime>", "ドル</color>が届きました！"},
     {LevelText::LevelThenAmount, "レベル", "のデイリーボーナス<color=lime>", "ドル</color>が届きました！"},
     "受け取る", "無視する",
     "ここを<b>タップ</b>して他のゲームをダウンロードし、\n<color=lime><b>ボーナスを増やそう</b></color>！"},
}};

const DailyWords& WordsFor(int language) { return kWords[lang::TextLanguage(language)]; }

// The special-day tables count every language outside English to Japanese as Turkish.
int SpecialDayLanguage(int language) { return language >= lang::English && language <= lang::Japanese ? language : lang::Turkish; }


}  // namespace

void MainMenuCamera::CheckSpecialDay() {
  specialDay = false;
  specialMessage.clear();
  const int index = SpecialDayLanguage(language);
  for (const SpecialDate& date : kSpecialDates)
    if (date.month == moment.month && date.day == moment.day && date.greeting[index]) {
      specialDay = true;
      specialMessage = date.greeting[index];
    }
  friday = !specialDay && moment.DayOfWeek() == 5;
}

void MainMenuCamera::DailyBonusAtStart() {
  // Only the day of the month is compared: the same day number of a later month pays nothing.
  if (settings::ReadWithin(shell_keys::BonusDate, 0, 31, 0) == moment.day) return;
  const int perLevel = specialDay ? 2500 : (friday ? 1000 : 500);
  bonus = money::Times(money::Times(currentLevel, perLevel), 10);

  if (!settings::ReadFlag(shell_keys::NotificationsDisabled))
    if (auto* reminders = GetComponent<LocalNotificationScript>()) reminders->ScheduleNotification();
  PlayerPrefs::SetInt(shell_keys::BonusDate, moment.day);

  // The first launch leaves -1, which moves on to the first tip; any other value outside reads as tip 0.
  const int stored = settings::ReadWhole(shell_keys::TipOfTheDay);
  const int tip = stored == -1 ? -1 : settings::Read(settings::kTipOfTheDay);
  PlayerPrefs::SetInt(shell_keys::TipOfTheDay, tip + 1 > kLastTip ? 0 : tip + 1);
}

void MainMenuCamera::CollectDailyBonus() {
  // A nearly empty balance is replaced by the bonus, and then nothing is booked on the day.
  if (money::StoredCash() <= 100) StoreCash(bonus);
  else CreditCash(bonus);
}

void MainMenuCamera::DismissDailyBonus() { StoreCash(std::max(money::StoredCash(), kDismissedCash)); }

namespace {

std::string DailyText(const DailyWords& w, const std::string& amount, int level, bool specialDay, bool friday,
                      const std::string& specialMessage, int fontSize) {
  const std::string gap = "<size=" + std::to_string(fontSize / 3) + ">\n\n</size>";
  if (specialDay) return specialMessage + gap + w.special.before + amount + w.special.after;
  if (friday) return w.fridayGreeting + gap + w.friday.before + amount + w.friday.after;
  const LevelText& d = w.daily;
  const std::string L = std::to_string(level);
  switch (d.order) {
    case LevelText::AmountThenLevel: return d.first + amount + d.second + L + d.third;
    case LevelText::LevelThenAmount: return d.first + L + d.second + amount + d.third;
    case LevelText::AmountOnly: break;
  }
  return d.first + amount + d.second;
}

}  // namespace

void MainMenuCamera::DrawDailyMessage(engine::Rect box) {
  using namespace engine;
  const DailyWords& words = WordsFor(language);
  const float H = static_cast<float>(screenHeight);
  GUIStyle& style = *styleInsuranceBox;
  const int standingSize = style.fontSize;
  const RectOffset standingPadding = style.padding;
  style.padding = MessagePadding();   // the text keeps off the box's gold frame on every side
  // A long text grows the box about its middle up to the room between the landed chips and the buttons;
  // beyond that the text is drawn at the largest size that fits, its line gap shrinking with it.
  const float room = kMessageRoom * H;
  const std::string amount = money::FormatNumber(bonus, language);
  std::string text;
  Rect at = box;
  for (;; --style.fontSize) {
    text = DailyText(words, amount, currentLevel, specialDay, friday, specialMessage, style.fontSize);
    at = BoxAroundText(style, text, box);
    if (at.height <= room || style.fontSize <= 6) break;
  }
  GUI::Box(at, text, style);
  style.fontSize = standingSize;
  style.padding = standingPadding;
}

void MainMenuCamera::DrawDailyBonusPopup() {
  using namespace engine;
  const float W = static_cast<float>(screenWidth), H = static_cast<float>(screenHeight);
  const float halfW = static_cast<float>(screenWidth / 2);
  const Vector2 middle{halfW, H / 2};
  const DailyWords& words = WordsFor(language);
  GUIStyle& box = *styleInsuranceBox;

  GUIUtility::ScaleAroundPivot({DataScript::scaleFactor, DataScript::scaleFactor}, middle);
  GUI::color = DataScript::SetAlpha(GUI::color, alphaBonus);
  DrawDailyMessage({halfW - 0.25f * H, 4.3f * H / 8, static_cast<float>(screenHeight * 120 / 240), 0.1f * H});
  ResetScale();

  if (showInstallTip) {
    GUI::color = DataScript::SetAlpha(GUI::color, alpha / 20);
    if (GUI::Button({-0.1f * W, 0.93f * H, 1.2f * W, 0.1f * H}, "", *styleWhite)) {
      Click();
      OpenLink(AssetScript::instance ? AssetScript::instance->otherGamesLink.thisPlatform : std::string(),
               link_settings::kOtherGames, events::MonetizationEvent, lobby_keys::DownloadOtherApp);
    }
    GUI::color = DataScript::SetAlpha(GUI::color, alpha);
    box.fontSize = screenHeight / 60;
    box.padding.top = Mathf::RoundToInt(0.01f * H);
    // The tip's lines stand centred on 0.97 H, inside the faint band, so that both stay on the screen; the
    // box has no height, so none of its picture shows.
    const std::string tip = std::string(words.installTip) + "<size=" + std::to_string(screenHeight / 150) + ">\n\n</size>";
    GUI::Box({0, 0.97f * H - box.CalcHeight(GUIContent(tip), W) / 2, W, 0}, tip, box);
    box.padding.top = 0;
    box.fontSize = screenHeight / 25;
  }

  GUIUtility::ScaleAroundPivot({DataScript::scaleFactor, DataScript::scaleFactor}, middle);
  GUI::color = DataScript::SetAlpha(glowColor, dailyBonusOnScreenTime - 1.1f);
  const Vector2 sunPivot{static_cast<float>(4 * screenWidth / 8), 0.15f * H + 1.7f * H / 8};
  GUIUtility::RotateAroundPivot(-rot, sunPivot);
  GUI::Box({halfW - 0.15f * H, 1.7f * H / 8, 0.3f * H, 0.3f * H}, "", *sunburstStyle);
  GUIUtility::RotateAroundPivot(rot, sunPivot);

  GUI::color = DataScript::SetAlpha(Color::white(), alphaBonus);
  if (GUI::Button({halfW - 0.18f * H, 0.71f * H, 0.12f * H, 0.12f * H}, "", *styleYes)) {
    CollectDailyBonus();
    if (chachingSound) chachingSound->Play();
    alpha = 0;
    bonusTextOnScreen = false;
  }
  if (GUI::Button({halfW + 0.06f * H, 0.71f * H, 0.12f * H, 0.12f * H}, "", *styleNo)) {
    Click();
    DismissDailyBonus();
    alpha = 0;
    bonusTextOnScreen = false;
  }

  GUIStyle& label = *earnChipLabel;
  label.fontSize = screenHeight / 35;
  label.alignment = TextAnchor::MiddleCenter;
  GUI::Label({halfW - 0.12f * H, 0.86f * H, 0, 0}, words.collect, label);
  GUI::Label({halfW + 0.12f * H, 0.86f * H, 0, 0}, words.dismiss, label);
  label.alignment = TextAnchor::MiddleLeft;
  label.fontSize = screenHeight / 27;

  GUI::color = DataScript::SetAlpha(GUI::color, 1);
  ResetScale();
  DrawTopBanners();   // the tip bar pressed offline keeps the popup open: the banner shows over it
}
