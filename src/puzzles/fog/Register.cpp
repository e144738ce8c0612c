/*
 * Registers the fog puzzle's two components, along with the text names for CubeState, the type of
 * FogCubeSound's cState field.
 */
#include "platform/content/Registry.h"
#include "puzzles/fog/FogCubeSound.h"
#include "puzzles/fog/FogSound.h"

namespace lv::puzzles {

void register_fog(ComponentRegistry& registry) {
    registry.addEnum<FogCubeSound::CubeState>(
        {{"on", FogCubeSound::CubeState::on}, {"off", FogCubeSound::CubeState::off}});
    registry.add<FogSound>();
    registry.add<FogCubeSound>();
}

} // namespace lv::puzzles
