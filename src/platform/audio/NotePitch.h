#pragma once
// Note names to frequencies in equal temperament with A4 = 440 Hz: "C5", "F#3", "Bb4".
#include <optional>
#include <string_view>

namespace lv {

std::optional<float> noteFrequency(std::string_view name);

} // namespace lv
