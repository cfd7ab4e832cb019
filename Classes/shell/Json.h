// The engine's JSON reader, under the short name that the game uses.
#pragma once

#include "engine/base/Json.h"

using engine::Json;
