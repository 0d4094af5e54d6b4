#pragma once

#include "Support/Phone.h"

// What must hold whatever has happened. Each fails the test when it does not.
namespace test::invariants {

// At any moment: a frame has only finite numbers and balanced clips.
void checkFrame(Phone& phone);
// Once replies and time have run out: no spinner is left, exactly one screen has a view, and input
// reaches the top dialog or else that screen, and nothing else.
void checkAtRest(Phone& phone);

}  // namespace test::invariants
