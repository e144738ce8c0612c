/*
 * Converts between a key and value pair and one line of text, using backslash escapes. The two
 * character tables must stay inverse to each other, so a new escape has to be added to both.
 * Formatting cannot fail, while parsing stops at the first bad escape and may leave partial text
 * in its outputs.
 */
#include "platform/storage/PreferenceText.h"

namespace lv::storage {
namespace {

void appendEscaped(std::string& out, std::string_view text) {
    for (const char c : text) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '=':
            out += "\\=";
            break;
        case '\0':
            out += "\\0";
            break;
        default:
            out += c;
        }
    }
}

bool unescape(char code, char& c) {
    switch (code) {
    case '\\':
        c = '\\';
        return true;
    case 'n':
        c = '\n';
        return true;
    case 'r':
        c = '\r';
        return true;
    case '=':
        c = '=';
        return true;
    case '0':
        c = '\0';
        return true;
    default:
        return false;
    }
}

} // namespace

std::string formatPreferenceLine(std::string_view key, std::string_view value) {
    std::string line;
    line.reserve(key.size() + value.size() + 1);
    appendEscaped(line, key);
    line += '=';
    appendEscaped(line, value);
    return line;
}

bool parsePreferenceLine(std::string_view line, std::string& key, std::string& value, std::string& error) {
    key.clear();
    value.clear();
    // Decoded characters go to the key until the first plain '=' redirects them: a\=b=c=d gives
    // key a=b and value c=d.
    std::string* target = &key;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '=' && target == &key) {
            target = &value;
        } else if (c == '\\') {
            // This check must come first, because the code below reads the character after the
            // backslash.
            if (i + 1 == line.size()) {
                error = "line ends in a lone backslash";
                return false;
            }
            char decoded;
            if (!unescape(line[i + 1], decoded)) {
                // Columns count from 1 and point at the backslash: in ab\q=1 it has index 2 and is
                // reported as column 3.
                error = "unknown escape '\\" + std::string(1, line[i + 1]) + "' at column " +
                        std::to_string(i + 1);
                return false;
            }
            *target += decoded;
            // Skips the code character, so an escaped '=' does not end the key.
            ++i;
        } else {
            *target += c;
        }
    }
    // Only a missing '=' fails here; a line such as =x parses with an empty key.
    if (target == &key) {
        error = "no '=' between key and value";
        return false;
    }
    return true;
}

} // namespace lv::storage
