/*
 * Opens web addresses, or just logs them when the browser is off.
 */
#include "platform/device/DeviceService.h"

#include "platform/device/Device.h"

namespace lv {

void DeviceService::openWebAddress(const std::string& url) {
    if (!opensBrowser_) {
        engine_.log().info("open web address: " + url);
        return;
    }
    std::string error;
    // Unqualified, the name would find this one-argument method instead.
    if (!lv::openWebAddress(url, &error)) engine_.log().warning("cannot open " + url + ": " + error);
}

} // namespace lv
