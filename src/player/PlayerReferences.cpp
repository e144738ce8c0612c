/*
 * Builds a local table that pairs the truth of each of the controller's handles with the words to
 * log, then walks it and logs one error per absent piece. The controller is only read and nothing
 * is returned, so the caller does not learn whether anything was missing.
 */
#include "player/PlayerReferences.h"

#include <string>

#include "platform/core/Engine.h"
#include "player/PlayerControl.h"

namespace lv {

void reportMissingReferences(const PlayerControl& p) {
    const struct {
        bool present;
        // Ends the message begun in the loop, after the object's path and "missing".
        const char* what;
    } pieces[] = {
        {bool(p.rb), "a Rigidbody on the player's root"},
        {bool(p.anim), "an Animator on the player's root or a child"},
        {bool(p.dureza), "an active object named \"Dureza\" (the model)"},
        {bool(p.joystick), "the field joystick (the \"Movement\" VirtualJoystick)"},
        {bool(p.cameraAnchor), "the field cameraAnchor"},
        {bool(p.landTrigger), "the field landTrigger"},
        {bool(p.frontRayPos), "the field frontRayPos"},
        {bool(p.frontRayPosHigh), "the field frontRayPosHigh"},
        {bool(p.cliffRayPos), "the field cliffRayPos"},
        {bool(p.cliffRayPosRight), "the field cliffRayPosRight"},
        {bool(p.cliffRayPosLeft), "the field cliffRayPosLeft"},
    };
    for (const auto& piece : pieces)
        if (!piece.present)
            p.engine().log().error(p.object().path() + ": PlayerControl: missing " + piece.what);
}

} // namespace lv
