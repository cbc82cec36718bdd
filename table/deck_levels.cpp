// Levels and bonuses of Deck: the once-a-frame level step with the level bonus, the restart bonus that
// answers a bankruptcy at once, and the bonus for a rewarded video watched at the table, with the texts
// of the level banner they write.
#include <algorithm>
#include <string>

#include "engine/culture/culture.h"
#include "engine/routine/routine.h"
#include "engine/scene/scene.h"
#include "engine/services/services.h"
#include "engine/store/store.h"
#include "shell/data_script.h"
#include "shell/language.h"
#include "shell/stored_settings.h"
#include "table/deck.h"
#include "table/deck_texts.h"
#include "table/level_ring.h"
#include "table/money.h"
#include "table/money_text.h"
#include "table/table_keys.h"

using engine::PlayerPrefs;

namespace {

// A banner text with the level N and, where it has one, an amount X: before + N + middle + X + after.
struct LevelText {
  const char* before;
  const char* middle;
  const char* after;
};
using EightLevelTexts = std::array<LevelText, 8>;

const EightLevelTexts kLevelDown = {{
    {"", ". Seviyeye Geriledin", ""},
    {"You Are Down To Level ", "", ""},
    {"Has Bajado a Nivel ", "", ""},
    {"Está Abaixo Do Nível ", "", ""},
    {"Vous Redescendez Au Niveau ", "", ""},
    {"Ваш Уровень Снижен До ", "-го", ""},
    {"您下降到第", "级", ""},
    {"レベル", "へダウンします", ""},
}};

const EightLevelTexts kLevelUp = {{
    {"", ". Seviyeye Atladın!", ""},
    {"You Are Now Level ", "!", ""},
    {"¡Ahora Eres Nivel ", "!", ""},
    {"Está Agora No Nível ", "!", ""},
    {"Vous Êtes Maintenant Niveau ", "!", ""},
    {"Сейчас У Вас Уровень ", "!", ""},
    {"您现在是第", "级", ""},
    {"現在、あなたはレベル", "です", ""},
}};

const EightLevelTexts kLevelBonus = {{
    {"", ". Seviye <b>Bonusu:</b> <color=#fdd017ff>", " ₺</color>"},
    {"Level ", " <b>Bonus:</b> <color=#fdd017ff>$", "</color>"},
    {"<b>Bono</b> de Nivel ", ": <color=#fdd017ff>$", "</color>"},
    {"<b>Bónus</b> do Nível ", ": <color=#fdd017ff>$", "</color>"},
    {"<b>Bonus</b> Niveau ", ": <color=#fdd017ff>$", "</color>"},
    {"Бонус ", "-го Уровня : <color=#fdd017ff>$", "</color>"},
    {"", "级奖励： <color=#fdd017ff>$", "</color>"},
    {"レベル", "達成ボーナス： <color=#fdd017ff>$", "</color>"},
}};

// The Chinese and Japanese restart texts carry no level number (their `before` marks it: nullptr).
const EightLevelTexts kRestartBonus = {{
    {"", ". Seviye Bonus: <color=#fdd017ff>", "₺</color>"},
    {"Level ", " Bonus: <color=#fdd017ff>$", "</color>"},
    {"Bono de Nivel ", ": <color=#fdd017ff>$", "</color>"},
    {"Bónus do Nível ", ": <color=#fdd017ff>$", "</color>"},
    {"Bonus Niveau ", ": <color=#fdd017ff>$", "</color>"},
    {"Бонус Уровня ", ": <color=#fdd017ff>$", "</color>"},
    {nullptr, "升级奖励： <color=#fdd017ff>$", "</color>"},
    {nullptr, "ボーナス： <color=#fdd017ff>$", "</color>"},
}};

const lang::Eight kVideoBonus = {
    "Video <b>Bonus:</b> <color=#fdd017ff>",
    "Video <b>Bonus:</b> <color=#fdd017ff>$",
    "<b>Bono</b> de Video: <color=#fdd017ff>$",
    "<b>Bónus</b> do Video: <color=#fdd017ff>$",
    "<b>Bonus</b> Vidéo: <color=#fdd017ff>$",
    "Видео Бонус: <color=#fdd017ff>$",
    "视频奖励： <color=#fdd017ff>$",
    "ビデオ視聴ボーナス： <color=#fdd017ff>$",
};

const LevelText& Of(const EightLevelTexts& table, int language) {
  return table[lang::TextLanguage(language)];
}

std::string Compose(const EightLevelTexts& table, int language, int level, const std::string& amount = "") {
  const LevelText& t = Of(table, language);
  std::string n = t.before ? std::string(t.before) + std::to_string(level) : std::string();
  return n + t.middle + amount + t.after;
}

std::string VideoText(int language, const std::string& amount) {
  // The Turkish text ends with the sign, without a space; the others carry "$" in their words.
  const std::string sign = money::SignAfterAmount(language) ? money::MoneyUnit(language) : "";
  return std::string(lang::Pick(kVideoBonus, language)) + amount + sign + "</color>";
}

}  // namespace

// B: level x contributorFactor x installFactor, at least 1 (a damaged stored level never makes a
// bankrupt player's restart worth nothing), formed in 64 bits.
static int64_t BonusBase(const Deck& d) {
  int64_t b = static_cast<int64_t>(d.level) * d.contributorFactor * (d.installFactor >= 1 ? d.installFactor : 1);
  return b >= 1 ? b : 1;
}

// ---- levels ----

void Deck::LevelStep() {
  // At most one level change a frame; points change only at the end of a round.
  if (points < 0 && level <= 1) {
    if (showCooldown < 0) points = 0;   // level 1 loses no level and shows no banner
  } else if (points < 0 && showCooldown < 0) {
    level -= 1;
    PlayerPrefs::SetInt(keys::Level, level);
    viewPoints = 0;
    points += static_cast<float>(100 * level);
    PlayerPrefs::SetInt(keys::Points, static_cast<int>(points));   // truncated toward zero
    levelOnScreenSecs = 4;
    levelOnScreenLabel = Compose(kLevelDown, language, level);
  } else if (points > static_cast<float>(100 * level) && showCooldown < 0 && level < levelCap) {
    // Strictly more than 100 x level: level 2 with 200 points stays.
    viewPoints = 0;
    points -= static_cast<float>(100 * level);
    level += 1;
    if (engine::GameObject* ring = engine::FindWithTag(table_names::LevelBarTag))
      if (LifeBar* bar = ring->GetComponent<LifeBar>()) {
        bar->viewPoints = 0;
        bar->RotateOnce();
      }
    PlayerPrefs::SetInt(keys::Level, level);
    PlayerPrefs::SetInt(keys::Points, static_cast<int>(points));
    levelOnScreenSecs = levelBonusDisabled ? 8.0f : 4.0f;
    PlaySound(soundDing);
    levelOnScreenLabel = Compose(kLevelUp, language, level);
  }

  // The level bonus, once for each new highest level, under whatever banner is up. The amount credited
  // is the amount the banner announces: B x 100. Level 1 never pays, also when the table starts before
  // the lobby has written "HighestLevel".
  int highest = settings::ReadLevel(keys::HighestLevel);
  if (levelOnScreenSecs > 0 && levelOnScreenSecs < 5.5f && !levelBonusDisabled && highest < level) {
    PlayerPrefs::SetInt(keys::HighestLevel, level);
    int64_t bonus = BonusBase(*this) * 100;
    cash = money::Add(cash, bonus);
    SaveEarnings();
    PlayerPrefs::SetInt(keys::Cash, cash);
    PlayerPrefs::Save();   // committed with the credit and the new level: a kill before the next deal keeps them
    levelOnScreenLabel = Compose(kLevelBonus, language, level, engine::Culture::FormatN0(money::Saturate(bonus)));
  }
}

// ---- the restart bonus ----

void Deck::BonusMenu() {
  Restart();
  fadeBlackTarget = 0;
  adNotAvailableTimer = 0;
}

void Deck::Restart() {
  int64_t bonus = BonusBase(*this) * 100;
  cash = lastCash = money::Saturate(bonus);
  SaveEarnings();
  PlayerPrefs::SetInt(keys::Cash, cash);
  SendInfo();

  buttonPressed = true;
  bankrupt = false;
  PlaySound(soundDing);
  fadeBlackTarget = 0;

  // The restart counts as a lost round; the clear that follows skips its half-second wait. The end of
  // round's first step runs inside this call and hides any banner, so the restart banner comes after it.
  noWaitReset = true;
  justReset = true;
  prizeScale = -0.01f;
  engine::StartCoroutine(this, ResetAll());
  levelOnScreenLabel = Compose(kRestartBonus, language, level, FormatNumber(cash));
  levelOnScreenSecs = 4;
  PlayerPrefs::Save();   // the restart bonus and the lost round it counts, in one commit
}

// ---- the video bonus ----

void Deck::OnVideoFinished(bool adWasShown) {
  counter = 19.5f;   // the next availability poll comes 0.5 s of game time later
  if (!adWasShown) return;

  int watched = settings::AddToCount(keys::TotalWatchCount);
  int total = settings::ReadCount(keys::TotalTime);   // seconds; hours within the day
  std::string played = engine::Culture::FormatD2((total / 3600) % 24) + ":" + engine::Culture::FormatD2((total / 60) % 60) +
                       ":" + engine::Culture::FormatD2(total % 60);
  DataScript::Analytics::SendEvent(events::MonetizationEvent, events::AdWatched + std::to_string(watched) + " / " + played,
                                   std::string(events::AdView) + events::AdNetwork, 1);

  PlaySound(soundDing);
  PlayChipCollectSound();

  int64_t bonus = BonusBase(*this) * 500;
  cash = money::Add(cash, bonus);
  SaveEarnings();
  PlayerPrefs::SetInt(keys::Cash, cash);
  PlayerPrefs::Save();   // the credit and the watch count, in one commit
  bankrupt = false;
  levelOnScreenSecs = 4;
  levelOnScreenLabel = VideoText(language, FormatNumber(money::Saturate(bonus)));
  fadeBlackTarget = 0;
}
