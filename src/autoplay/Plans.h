#pragma once
// The plan for each scene a player meets, one file each (the valley's puzzles have their own).
#include <string>
#include <vector>

#include "autoplay/Bot.h"

namespace lv::autoplay {

// How far the game has come, across scenes.
struct Progress {
    bool started = false;     // a new game was begun from the title
    bool endingSeen = false;  // the ending scene was reached
    bool backAtTitle = false; // ... and the title came back after it: the game is over
};

Task playBoot(Bot& bot);
Task playTitle(Bot& bot, Progress& progress);
// The opening and the interlude: listens to the narration, then goes on.
Task playStory(Bot& bot);
Task playEnding(Bot& bot, Progress& progress);
Task playRainbowValley(Bot& bot);
Task playMusicGarden(Bot& bot);
Task playFinalScene(Bot& bot);
Task playMeadow(Bot& bot);

// Walks up to the item where it lies and lifts it; Stuck when something else came up.
Task lift(Bot& bot, Handle<SceneObject> item, std::string what);
// Sets down what is carried, where the player stands.
Task setDown(Bot& bot, std::string where);
// A purple star carried into the mist before a nightmare's wall and set down there dispels it.
Task dispel(Bot& bot, const std::string& nightmare, glm::vec3 inTheMist);

// Rainbow valley's puzzles and its finale, in the order the path meets them.
Task crossMemoryBridge(Bot& bot);
Task solveSimonSays(Bot& bot);
Task crossRainbowBridge(Bot& bot);
Task lightTheTree(Bot& bot);

} // namespace lv::autoplay
