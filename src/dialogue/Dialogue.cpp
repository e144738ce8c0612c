/*
 * Keeps a dialogue's texts in step with the current language and converts the record to and from
 * JSON. Each constructor subscribes the new object to the shared update event and the destructor
 * takes it off again. The event drives refresh, which pulls the texts from the table by key.
 */
#include "dialogue/Dialogue.h"

#include "localization/LanguageManager.h"
#include "localization/LanguagesData.h"
#include "localization/UpdateCaller.h"
#include "platform/content/FieldTraits.h"

namespace lv {

namespace {
constexpr const char* kRefresh = "refresh";
}

Dialogue::Dialogue() {
    UpdateCaller::OnUpdate.add(this, kRefresh, [this] { refresh(); });
}

// The callback captures this, so a copy needs its own subscription; the source's goes on
// refreshing the source.
Dialogue::Dialogue(const Dialogue& other)
    : sentences(other.sentences), UID(other.UID), loc(other.loc), data_(other.data_) {
    UpdateCaller::OnUpdate.add(this, kRefresh, [this] { refresh(); });
}

// The subscription stays untouched: this object registered itself at construction.
Dialogue& Dialogue::operator=(const Dialogue& other) {
    sentences = other.sentences;
    UID = other.UID;
    loc = other.loc;
    data_ = other.data_;
    return *this;
}

Dialogue::~Dialogue() {
    UpdateCaller::OnUpdate.remove(this, kRefresh);
}

void Dialogue::refresh() {
    loc = LanguageManager::nowLoc;
    // The language is noted before this check, so loc can change while the texts stay.
    if (sentences.size() != UID.size() || !data_) return;
    for (size_t i = 0; i < UID.size(); ++i)
        sentences[i] = data_->GetData(UID[i], loc);
}

void FieldTraits<Dialogue>::read(const nlohmann::json& j, Dialogue& v, ReadContext& ctx) {
    if (!j.is_object())
        return ctx.error("expected {\"UID\": [...], \"sentences\": [...]}, got " + detail::jsonTypeName(j));
    // A key absent from the JSON leaves its list as it was.
    for (const auto& [key, value] : j.items()) {
        if (key == "sentences")
            FieldTraits<std::vector<std::string>>::read(value, v.sentences, ctx);
        else if (key == "UID")
            FieldTraits<std::vector<std::string>>::read(value, v.UID, ctx);
        else
            ctx.error("unknown key '" + key + "' of a dialogue (it has UID and sentences)");
    }
}

nlohmann::json FieldTraits<Dialogue>::write(const Dialogue& v) {
    return {{"UID", FieldTraits<std::vector<std::string>>::write(v.UID)},
            {"sentences", FieldTraits<std::vector<std::string>>::write(v.sentences)}};
}

} // namespace lv
