// The smallest Qt Widgets program that shows a window: the yardstick of the start-up benchmark.
// Prints one line when its window is first exposed and quits, as the program's benchmark build
// does. With --tekst the window holds one label, which makes Qt load its fonts before the first
// frame, as any window with text must.
#include "opstartmeting.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget w;
    wp::meetopstart(w);
    w.resize(528, 361);
    if (argc > 1 && QByteArray(argv[1]) == "--tekst")
        new QLabel(QStringLiteral("TAVO"), &w);
    w.show();
    return QApplication::exec();
}
