// Money texts, the cash report and today's earnings.
#include "table/money_text.h"

#include "engine/culture/culture.h"
#include "engine/services/services.h"
#include "engine/store/store.h"
#include "engine/time/time.h"
#include "shell/data_script.h"
#include "shell/language.h"
#include "shell/stored_settings.h"
#include "table/money.h"
#include "table/table_keys.h"

using engine::PlayerPrefs;

namespace money {

std::string FormatNumber(int64_t x, int language) {
  int64_t m = Magnitude(x);
  bool turkish = language == lang::Turkish;
  if (m < 9999) return engine::Culture::FormatN0(x);   // up to 9,998; 9,999 is the first in thousands
  float v = static_cast<float>(x);
  if (m < 1000000) return engine::Culture::FormatF1(v / 1000.0f) + (turkish ? "B" : "K");
  if (m < 1000000000) return engine::Culture::FormatF1(v / 1000000.0f) + "M";
  return engine::Culture::FormatF1(v / 1000000000.0f) + (turkish ? "Mr" : "B");
}

std::string MoneyUnit(int language) { return language == lang::Turkish ? "₺" : "$"; }

bool SignAfterAmount(int language) { return language == lang::Turkish; }

std::string SignedAmount(const std::string& number, int language) {
  return SignAfterAmount(language) ? number + " " + MoneyUnit(language) : MoneyUnit(language) + number;
}

// A negative balance (a damaged or hand-edited store) reads as 0, so the bankrupt player's restart runs as
// it does for an empty balance; so does a "Cash" of another type. The stored value stays until the game
// writes it for its own reasons.
int StoredCash() { return settings::ReadCount(keys::Cash); }

void SendInfo() {
  const int32_t cash = StoredCash();
  DataScript::Analytics::SendEvent(events::CashCategory, events::CurrentCashAmount, events::CashLabel, cash);
  if (settings::ReadCount(keys::HighestCash) < cash) PlayerPrefs::SetInt(keys::HighestCash, cash);
  engine::GameService& games = engine::Services::Games();
  if (games.IsSignedIn())
    games.ReportScore(achievements::BoardChips, settings::ReadCount(keys::HighestCash), &DataScript::HandleScoreResponse);
}

void SaveEarnings(int64_t val) {
  const std::string key = engine::DayKey(engine::DateTime::Now());
  PlayerPrefs::SetInt(key, Add(settings::ReadWhole(key), val));
}

}  // namespace money
