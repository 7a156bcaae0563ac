#pragma once
// The program's main: its options, the windows' font, the main window and the event loop.
// --help and --version print and end without a window, so they work without a display too.
#include <functional>

class QWidget;

namespace wp {

// `bijvenster` sees the main window once it is built, before it is shown (the start-up benchmark
// watches it so). Returns the exit status.
int hoofdprogramma(int argc, char** argv, const std::function<void(QWidget&)>& bijvenster = {});

} // namespace wp
