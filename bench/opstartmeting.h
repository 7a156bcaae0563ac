#pragma once
// Start-up timing for the benchmark: prints one line on stdout when `venster` is first exposed
// on screen, then quits the application. Used by the program's benchmark build and by the
// reference program, so both are timed to the same moment.
class QWidget;

namespace wp {
void meetopstart(QWidget& venster);
} // namespace wp
