#pragma once
// Finds a font file through fontconfig: the family asked for, or else the best match that covers
// the language (so Korean text never falls back to a font without Hangul).
#include <optional>
#include <string>

namespace lv {

// On failure returns nothing and says why in error.
std::optional<std::string> findFontFile(const std::string& family, const std::string& language,
                                        std::string& error);

} // namespace lv
