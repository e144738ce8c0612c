#pragma once

#include <functional>
#include <string>

namespace lv {

// The language the player's system is set to, as one of the names the game understands: Afrikaans,
// Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English, Estonian,
// Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian, Japanese,
// Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian, Slovak,
// Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified,
// ChineseTraditional, Hindi, or Unknown.

// Maps a locale name such as "ko_KR.UTF-8", "pt_BR", "zh_TW" or "sr_RS@latin" ("-" separators and
// script subtags like "zh-Hant" are accepted too). "C", "POSIX" and anything unlisted give Unknown.
std::string systemLanguageFromLocale(const std::string& localeName);

// Uses the first entry of LANGUAGE that names a known language, otherwise the first non-empty one of
// LC_ALL, LC_MESSAGES and LANG.
std::string systemLanguage();
// Same, reading variables through `getEnv` (returns null for unset).
std::string systemLanguage(const std::function<const char*(const char*)>& getEnv);

// Opens an http:// or https:// address in the player's browser via xdg-open (or the program named by
// LANTERNVALE_OPEN_COMMAND) without a shell and without waiting for it. Addresses with spaces,
// control characters or broken UTF-8 are refused. On false, `error` (if given) says why.
bool openWebAddress(const std::string& url, std::string* error);

} // namespace lv
