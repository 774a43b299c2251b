#pragma once
// Asks for one more run of the main window's paint handler; every change of what is
// shown ends with it.
void requestRepaint();
