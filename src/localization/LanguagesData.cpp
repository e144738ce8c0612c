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

void LanguagesData::useText(std::string_view csv, const std::string& fileName) {
    Log& log = engine_.log();
    table_ =
        LanguageTable::build(CSVReader::parse(csv), fileName, [&log](const std::string& m) { log.error(m); });
    loaded_ = true;
}

void LanguagesData::load() {
    loaded_ = true;
    const Content* content = engine_.service<Content>();
    if (!content) {
        engine_.log().error(kFile + ": no content folder to read the texts from; every text shows its key");
        return;
    }
    bool found = false;
    const CsvDocument doc = CSVReader::Read(*content, kResource, &found);
    Log& log = engine_.log();
    if (!found) {
        log.error(kFile + ": the file is missing; every text shows its key");
        return;
    }
    table_ = LanguageTable::build(doc, kFile, [&log](const std::string& m) { log.error(m); });
}

const LanguageTable& LanguagesData::table() {
    if (!loaded_) load();
    return table_;
}

const LanguageEntry* LanguagesData::find(std::string_view key) {
    return table().find(key);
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
    const std::string name(locationName(loc).empty() ? std::to_string(int(loc)) : locationName(loc));
    if (reported_.insert(name + ":" + std::string(key)).second)
        engine_.log().warning(keyKnown ? kFile + ": '" + std::string(key) + "' has no " + name + " text"
                                       : kFile + ": no text has the key '" + std::string(key) + "'");
    auto shown = shownKeys_.find(key);
    if (shown == shownKeys_.end()) shown = shownKeys_.emplace(key).first;
    return *shown;
}

} // namespace lv
