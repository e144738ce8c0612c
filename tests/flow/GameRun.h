#pragma once
// The game run now lives with the other shared fixtures; this name stays for code written against
// the old place.
#include "support/GameRun.h"
