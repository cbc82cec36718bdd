// The one change of the lobby's balance, money text, the cash report, the day earnings and the 7-day graph
// series. The text, the report and the day key are the rules the table follows too; the lobby calls the
// same helpers.
#include <algorithm>
#include <string>

#include "engine/store/store.h"
#include "engine/time/time.h"
#include "lobby/main_menu_camera.h"
#include "shell/shell_keys.h"
#include "shell/stored_settings.h"
#include "table/money.h"
#include "table/money_text.h"

using engine::PlayerPrefs;

namespace {
constexpr int kKeptDays = 7;        // today and the six days before it
constexpr int kLastCleanedDay = 36; // the oldest day key that play removes

std::string DayKeyBefore(int days) { return engine::DayKey(engine::DateTime::Now().AddDays(-days)); }
}  // namespace

void MainMenuCamera::StoreCash(int cash) {
  // A balance that stays as it reads is not written: a stored value the reader corrects (below 0) is
  // left as it is.
  if (cash != money::StoredCash()) PlayerPrefs::SetInt(shell_keys::Cash, cash);
  currentCash = money::StoredCash();
  SendInfo();
  // About a millisecond: the write-ahead log makes the commit outlive a killed program without waiting
  // for the disk.
  PlayerPrefs::Save();
}

void MainMenuCamera::CreditCash(int amount) {
  SaveEarnings(amount);
  StoreCash(money::Add(money::StoredCash(), amount));
}

std::string MainMenuCamera::FormatNumber(int x) const { return money::FormatNumber(x, language); }

void MainMenuCamera::SendInfo() { money::SendInfo(); }

void MainMenuCamera::SaveEarnings(int val) { money::SaveEarnings(val); }

void MainMenuCamera::CleanStats() {
  for (int n = kKeptDays; n <= kLastCleanedDay; ++n) {
    const std::string key = DayKeyBefore(n);
    if (PlayerPrefs::HasKey(key)) PlayerPrefs::DeleteKey(key);
  }
}

void MainMenuCamera::GetGraphReady() {
  std::array<int, 7> day{};
  int64_t largestChange = 1;
  for (int d = 0; d < 7; ++d) {
    day[d] = settings::ReadWhole(DayKeyBefore(d));
    largestChange = std::max(largestChange, money::Magnitude(day[d]));
  }
  for (int d = 0; d < 7; ++d) line[d] = static_cast<float>(day[d]) / static_cast<float>(largestChange);
  // Each earlier balance is the later one less that later day's change.
  weekMoney[6] = money::StoredCash();
  for (int k = 5; k >= 0; --k) weekMoney[k] = money::Add(weekMoney[k + 1], -static_cast<int64_t>(day[5 - k]));
  int64_t largestBalance = 1;
  for (int v : weekMoney) largestBalance = std::max<int64_t>(largestBalance, v);
  for (int k = 0; k < 7; ++k) lineMoney[k] = static_cast<float>(weekMoney[k]) / static_cast<float>(largestBalance);
}
