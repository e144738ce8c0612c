#pragma once
// The save slots and the preferences as an engine service, so game components reach them with
// engine().service<Storage>(). Problems with the files are warnings in the engine's log.
#include <filesystem>

#include "platform/core/Engine.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/SaveStore.h"

namespace lv {

class Storage : public EngineService {
public:
    Storage(const std::filesystem::path& folder, Log& log)
        : save_(folder, [&log](const std::string& m) { log.warning(m); }),
          preferences_(folder, [&log](const std::string& m) { log.warning(m); }) {}
    SaveStore& save() { return save_; }
    PreferenceStore& preferences() { return preferences_; }

private:
    SaveStore save_;
    PreferenceStore preferences_;
};

} // namespace lv
