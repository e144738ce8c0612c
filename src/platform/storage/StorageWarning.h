#pragma once

#include <functional>
#include <string>

namespace lv {

// Where the stores send problems they recover from (bad files, failed writes). The engine wires this to
// its log; the stores never print on their own so tools and tests can capture every report.
using StorageWarning = std::function<void(const std::string&)>;

} // namespace lv
