#pragma once
// The run's localized strings, read from the text resource "LanguageData" the first time a text
// is asked for and kept until the run ends (it is never reloaded).
//
// It lives as an engine service, so every run (and every test engine) has its own table.
// Instance() adds the service when it is missing; LanguageManager and MyUiText call it in their
// onCreate, so the service exists before any text is looked up (a service added while the engine
// walks its services would upset that walk).
//
// GetData never fails: a key the table lacks, or an entry without a text in that language, shows
// the key itself. A missing key is logged once, a missing text once per language.
#include <set>
#include <string>
#include <string_view>

#include "localization/CSVReader.h"
#include "localization/LanguageTable.h"
#include "localization/Location.h"
#include "platform/core/Engine.h"

namespace lv {

class LanguagesData : public EngineService {
public:
    static constexpr const char* kResource = "LanguageData";

    explicit LanguagesData(Engine& engine) : engine_(engine) {}

    static LanguagesData& Instance(Engine& engine);

    const std::string& GetData(std::string_view key, Location loc);

    // For callers that look the same key up every frame: find once, then textOf.
    const LanguageEntry* find(std::string_view key);
    const std::string& textOf(const LanguageEntry* entry, std::string_view key, Location loc);

    // Reads the table from this text instead of the content folder (tests, tools).
    void useText(std::string_view csv, const std::string& fileName);
    // The rows as read, and the table built from them; the first call loads them.
    const CsvDocument& dataList();
    const LanguageTable& dic();

private:
    void load();
    const std::string& missing(std::string_view key, Location loc, bool keyKnown);

    Engine& engine_;
    bool loaded_ = false;
    CsvDocument dataList_;
    LanguageTable dic_;
    std::set<std::string, std::less<>> reported_;  // each missing key, and language:key of each missing text
    std::set<std::string, std::less<>> shownKeys_; // what GetData returns for them; never moves
};

} // namespace lv
