#pragma once
// Start-up timing for the benchmark: prints one line on stdout when `venster` is first exposed
// on screen, then quits the application.
class QWidget;

namespace wp {
void meetopstart(QWidget& venster);
} // namespace wp
