#pragma once
// A dialogue as authored inside a trigger: the sentences in the order shown and, index for index,
// their keys in the localized strings. Every record alive refreshes itself once per frame through
// UpdateCaller::OnUpdate, shown or not, so the next dialogue opened speaks the current language.
// A record whose two lists differ in length is never refreshed and shows its texts as authored.
//
// In content: "dialogue": {"UID": ["NPC1_1", "NPC1_2"], "sentences": ["Hello!", "Lovely day."]}
#include <string>
#include <vector>

#include "localization/Location.h"
#include "platform/content/FieldTraitsFwd.h"

namespace lv {

class LanguagesData;

class Dialogue {
public:
    std::vector<std::string> sentences;
    std::vector<std::string> UID;
    Location loc = Location::English; // the language of the last refresh

    Dialogue();
    Dialogue(const Dialogue& other);
    Dialogue& operator=(const Dialogue& other);
    ~Dialogue();

    // The table the texts come from (the owner's run); until then a refresh only notes the language.
    void useTable(LanguagesData* data) { data_ = data; }
    void refresh();

private:
    LanguagesData* data_ = nullptr;
};

template <> struct FieldTraits<Dialogue> {
    static std::string kind() { return "dialogue"; }
    static void read(const nlohmann::json& j, Dialogue& v, ReadContext& ctx);
    static nlohmann::json write(const Dialogue& v);
};

} // namespace lv
