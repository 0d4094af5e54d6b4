#pragma once

#include <vector>

#include "Scene/Director.h"

// What a player can see, for whatever plays in a player's place.
namespace engine {

// The nodes that are not hidden, and whose centre is neither off the screen nor clipped away. Back
// to front.
std::vector<Node*> nodesInView(const Director& director);

// In canvas coordinates.
Point centreOf(const Node& node);

bool isOnButton(const Node& node);

}  // namespace engine
