/*
 * Loads the text table on first use and answers lookups from it, falling back to the key.
 * GetData() goes through find() and dic(), which calls load() once; textOf() then picks the text
 * in the wanted language or hands over to missing(), which logs and returns a kept copy of the
 * key. useText() fills the same rows and table from a given string and marks them loaded, so later
 * lookups do not read the content folder.
 */
#include "localization/LanguagesData.h"

#include "localization/CSVReader.h"
#include "platform/content/Content.h"

namespace lv {

namespace {
const std::string kFile = std::string("text/") + LanguagesData::kResource + ".csv";
}

LanguagesData& LanguagesData::Instance(Engine& engine) {
    if (auto* data = engine.service<LanguagesData>()) return *data;
    return *engine.addService(std::make_unique<LanguagesData>(engine));
}

// Replaces the table, so an entry obtained from find() before this call must not be used after it.
void LanguagesData::useText(std::string_view csv, const std::string& fileName) {
    Log& log = engine_.log();
    dataList_ = CSVReader::parse(csv);
    dic_ = LanguageTable::build(dataList_, fileName, [&log](const std::string& m) { log.error(m); });
    loaded_ = true;
}

void LanguagesData::load() {
    // Set before anything can fail, so a failed load is neither tried nor logged again on the next
    // lookup.
    loaded_ = true;
    const Content* content = engine_.service<Content>();
    if (!content) {
        engine_.log().error(kFile + ": no content folder to read the texts from; every text shows its key");
        return;
    }
    bool found = false;
    dataList_ = CSVReader::Read(*content, kResource, &found);
    Log& log = engine_.log();
    if (!found) {
        log.error(kFile + ": the file is missing; every text shows its key");
        return;
    }
    dic_ = LanguageTable::build(dataList_, kFile, [&log](const std::string& m) { log.error(m); });
}

const CsvDocument& LanguagesData::dataList() {
    if (!loaded_) load();
    return dataList_;
}

const LanguageTable& LanguagesData::dic() {
    if (!loaded_) load();
    return dic_;
}

const LanguageEntry* LanguagesData::find(std::string_view key) {
    return dic().find(key);
}

const std::string& LanguagesData::textOf(const LanguageEntry* entry, std::string_view key, Location loc) {
    if (entry)
        if (const std::string* text = entry->text(loc)) return *text;
    return missing(key, loc, entry != nullptr);
}

const std::string& LanguagesData::GetData(std::string_view key, Location loc) {
    return textOf(find(key), key, loc);
}

const std::string& LanguagesData::missing(std::string_view key, Location loc, bool keyKnown) {
    // A value outside the enum has no name, so its number stands in for it in the log.
    const std::string name(locationName(loc).empty() ? std::to_string(int(loc)) : locationName(loc));
    // A missing key is one mistake whatever the language; a missing text is one per language.
    if (reported_.insert(keyKnown ? name + ":" + std::string(key) : std::string(key)).second)
        engine_.log().warning(keyKnown ? kFile + ": '" + std::string(key) + "' has no " + name + " text"
                                       : kFile + ": no text has the key '" + std::string(key) + "'");
    // The result is a reference, so it must point to a string that outlives the caller's key.
    auto shown = shownKeys_.find(key);
    if (shown == shownKeys_.end()) shown = shownKeys_.emplace(key).first;
    return *shown;
}

} // namespace lv
