#pragma once
#include <cstdint>

namespace lv {

// The controller's states; content and the trace name them.
enum class PlayerState : int32_t { Idle = 0, Move = 1, Ledge = 2 };

} // namespace lv
