#pragma once

// Asks whether to leave the game; "OK" ends the run.
void showQuitDialog();
