#pragma once
// The device and the persistent stores as engine services, so game components reach them with
// engine().service<Storage>() and engine().service<DeviceService>().
#include <filesystem>
#include <string>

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

class DeviceService : public EngineService {
public:
    DeviceService(Engine& engine, std::string systemLanguage)
        : engine_(engine), systemLanguage_(std::move(systemLanguage)) {}
    // The device's language by name ("Korean", "English", "Japanese", ...).
    const std::string& systemLanguage() const { return systemLanguage_; }
    // Opens an http(s) address in the browser; refused addresses and failures are logged.
    // Headless runs only log the request, so tests never start a browser.
    void openWebAddress(const std::string& url);
    void quit() { engine_.requestQuit(); }
    void setOpensBrowser(bool on) { opensBrowser_ = on; }

private:
    Engine& engine_;
    std::string systemLanguage_;
    bool opensBrowser_ = true;
};

} // namespace lv
