// The eight UI languages, the picker for a table of eight texts, and the first launch's choice of a
// language from the device's.
#pragma once
#include <array>

#include "engine/platform/platform.h"

namespace lang {

enum UiLanguage : int { Turkish = 0, English, Spanish, Portuguese, French, Russian, Chinese, Japanese };
inline constexpr int kLanguageCount = 8;

using Eight = std::array<const char*, kLanguageCount>;   // one text per language, index = UiLanguage

const char* Pick(const Eight& table, int language);       // the language's entry; outside 0..7 reads English
bool IsLanguage(int value);                               // 0..7
int TextLanguage(int language);                           // the language a text is read in: itself, English outside 0..7
bool WritesBold(int language);                            // every language but Chinese and Japanese sets words in bold
const char* Code(int language);                           // "tr", "en", "es", "pt", "fr", "ru", "zh", "ja"; outside 0..7 "en"
int FromDevice(const engine::DeviceLanguageInfo& device); // the first launch's language (plain Chinese only counts as Chinese)

}  // namespace lang
