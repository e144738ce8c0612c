/*
 * Asks fontconfig for a font file in up to two rounds, both through match(): the family together
 * with the language, then the language alone. Coverage is tested apart from the match itself,
 * because fontconfig offers its nearest font even when that one lacks what was asked.
 */
#include "platform/render/gl/FontFinder.h"

#include <fontconfig/fontconfig.h>

namespace lv {

namespace {

// The file of the best match for a pattern, and whether it covers the language.
std::optional<std::string> match(const std::string& family, const std::string& language,
                                 bool& coversLanguage) {
    FcPattern* pattern = FcPatternCreate();
    if (!family.empty())
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcLangSet* langs = FcLangSetCreate();
    FcLangSetAdd(langs, reinterpret_cast<const FcChar8*>(language.c_str()));
    FcPatternAddLangSet(pattern, FC_LANG, langs);
    // The pattern holds its own copy of the set, so this one can go.
    FcLangSetDestroy(langs);
    // FcFontMatch expects both substitutions first: the user's configuration rules, then the
    // defaults for whatever is still unset.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* found = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!found) return std::nullopt;
    std::optional<std::string> file;
    FcChar8* path = nullptr;
    // path points into found, so the text is copied into a string before found is destroyed.
    if (FcPatternGetString(found, FC_FILE, 0, &path) == FcResultMatch)
        file = reinterpret_cast<const char*>(path);
    FcLangSet* covered = nullptr;
    // Only a different language counts as a miss; the same language for another territory is
    // accepted.
    coversLanguage =
        FcPatternGetLangSet(found, FC_LANG, 0, &covered) == FcResultMatch &&
        FcLangSetHasLang(covered, reinterpret_cast<const FcChar8*>(language.c_str())) != FcLangDifferentLang;
    FcPatternDestroy(found);
    return file;
}

} // namespace

std::optional<std::string> findFontFile(const std::string& family, const std::string& language,
                                        std::string& error) {
    if (!FcInit()) {
        error = "fontconfig could not start";
        return std::nullopt;
    }
    bool covers = false;
    if (auto file = match(family, language, covers); file && covers) return file;
    // The family is missing or lacks the language: any font that has it.
    if (auto file = match("", language, covers); file && covers) return file;
    error = "no installed font covers language '" + language + "' (install fonts-nanum)";
    return std::nullopt;
}

} // namespace lv
