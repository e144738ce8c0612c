#pragma once
// The device as an engine service, so game components reach it with
// engine().service<DeviceService>(): the system's language, the browser, quitting.
#include <string>

#include "platform/core/Engine.h"

namespace lv {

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
