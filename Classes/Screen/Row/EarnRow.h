#pragma once

#include "Utils/Prelude.h"

// The row of the tournament tab that offers the daily reward or, without one, an advertisement.
namespace earnRow {

void build(Node& row);
// Writes the offer that holds now. The amount and its coin keep their places.
void fill(Node& row);

}  // namespace earnRow
