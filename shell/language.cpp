// The eight UI languages.
#include "shell/language.h"

namespace lang {

bool IsLanguage(int value) { return value >= 0 && value < kLanguageCount; }

// Chinese and Japanese texts are never set in bold: their labels and headings drop the bold tags.
bool WritesBold(int language) { return language != Chinese && language != Japanese; }

int TextLanguage(int language) { return IsLanguage(language) ? language : English; }

const char* Pick(const Eight& table, int language) { return table[TextLanguage(language)]; }

const char* Code(int language) { return Pick({"tr", "en", "es", "pt", "fr", "ru", "zh", "ja"}, language); }

int FromDevice(const engine::DeviceLanguageInfo& device) { return engine::Platform::UiLanguageIndex(device); }

}  // namespace lang
