#pragma once
// Readable, stable names for the cases of parameterised tests, made from what a case holds
// (never from a printout of its bytes), so that every run lists the same test names.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

namespace lv::test {

// The words of a text (runs of letters and digits) joined by '_': "--dt 0" -> "dt_0".
inline std::string wordsName(std::string_view text) {
    std::string out;
    bool gap = false;
    for (unsigned char ch : text) {
        if (std::isalnum(ch)) {
            if (gap && !out.empty()) out += '_';
            out += char(ch);
            gap = false;
        } else {
            gap = true;
        }
    }
    return out.empty() ? "None" : out;
}

// Every character of a text kept apart, punctuation and control characters spelled out:
// "a,\"b\"\r\n" -> "a_Comma_Quote_b_Quote_Cr_Lf". Letters outside ASCII are written as U and
// their byte values.
inline std::string spelledName(std::string_view text) {
    std::string out;
    auto add = [&](const std::string& token) {
        if (!out.empty()) out += '_';
        out += token;
    };
    std::string word;
    for (unsigned char ch : text) {
        if (std::isalnum(ch)) {
            word += char(ch);
            continue;
        }
        if (!word.empty()) add(word), word.clear();
        switch (ch) {
        case ',':
            add("Comma");
            break;
        case '"':
            add("Quote");
            break;
        case '\r':
            add("Cr");
            break;
        case '\n':
            add("Lf");
            break;
        case '\t':
            add("Tab");
            break;
        case ' ':
            add("Space");
            break;
        case '\\':
            add("Backslash");
            break;
        case '+':
            add("Plus");
            break;
        case '-':
            add("Minus");
            break;
        case '.':
            add("Dot");
            break;
        default: {
            static const char* hex = "0123456789ABCDEF";
            add(std::string(ch >= 0x80 ? "U" : "X") + hex[ch >> 4] + hex[ch & 15]);
        }
        }
    }
    if (!word.empty()) add(word);
    return out.empty() ? "Empty" : out;
}

// The part of a message after its last ": " (the reason, without the file and place).
inline std::string_view reasonOf(std::string_view message) {
    const size_t at = message.rfind(": ");
    return at == std::string_view::npos ? message : message.substr(at + 2);
}

// Names each case with name(param), for INSTANTIATE_TEST_SUITE_P's last argument.
template <class F> auto caseNames(F name) {
    return [name](const auto& info) { return std::string(name(info.param)); };
}

} // namespace lv::test
