#pragma once
#include <windows.h>

// Accelerator table 109, loaded at start-up.
extern HACCEL acceleratorTable;

// Runs until the quit message arrives and returns the code it carries.
int runMessageLoop();
