// The money texts, the cash report and today's earnings: free functions the table and the lobby share.
#pragma once
#include <cstdint>
#include <string>

namespace money {

std::string FormatNumber(int64_t x, int language);   // "N0" up to 9,998, then F1 with K/M/B (Turkish B/M/Mr)
std::string MoneyUnit(int language);                 // "$", the lira sign "₺" in Turkish
bool SignAfterAmount(int language);                  // Turkish writes its sign after the amount, the others before it
std::string SignedAmount(const std::string& number, int language);   // "$1,500"; in Turkish "1,500 ₺"
int StoredCash();                                    // stored "Cash"; below 0 or of another type reads as 0 with one log line
void SendInfo();                                     // the cash report: analytics of the stored "Cash", "HighestCash" raised, the chips board when signed in
void SaveEarnings(int64_t val);                      // today's day key += val, held at the 32-bit limits

}  // namespace money
