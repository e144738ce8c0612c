#pragma once

#include <string>
#include <string_view>

namespace lv::storage {

// One preference per line as key=value. Backslash, newline, carriage return, '=' and NUL are written
// as \\ \n \r \= \0 so that any byte string survives and the file stays editable by hand.
std::string formatPreferenceLine(std::string_view key, std::string_view value);

// Splits a line at its first unescaped '='; an unescaped '=' later in the value is taken literally so
// hand-written lines like "url=a?b=c" still read. False with `error` for a line without '=' or with a
// broken escape.
bool parsePreferenceLine(std::string_view line, std::string& key, std::string& value, std::string& error);

} // namespace lv::storage
