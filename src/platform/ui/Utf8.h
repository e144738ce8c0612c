#pragma once
// Just enough UTF-8 for laying out text: walking code points and telling wide script from narrow.
#include <cstddef>
#include <string_view>

namespace lv {

// The code point at byte offset `at`, moving `at` past it. A malformed byte reads as U+FFFD and
// is skipped alone, so broken text still lays out instead of stalling.
char32_t nextCodePoint(std::string_view text, size_t& at);

bool isHangulSyllable(char32_t c);
// Hangul, CJK ideographs, kana and full-width forms: a glyph about as wide as it is high.
bool isWideCodePoint(char32_t c);

} // namespace lv
