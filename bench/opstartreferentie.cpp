// The smallest Qt Widgets program that shows a window: the yardstick of the start-up benchmark.
// Prints one line when its window is first exposed and quits, exactly as wedstrijdplanner
// --meetopstart does, so both are timed to the same moment. With --tekst the window holds one
// label, which makes Qt load its fonts before the first frame, as any window with text must.
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>

namespace {
class wachter : public QObject {
public:
    explicit wachter(QWidget& v) : venster(v) {}
    bool eventFilter(QObject* object, QEvent* e) override {
        if (e->type() == QEvent::Expose && !gemeld && object == venster.windowHandle() &&
            venster.windowHandle()->isExposed()) {
            gemeld = true;
            QTimer::singleShot(0, qApp, [] {
                std::printf("blootgesteld\n");
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    QWidget& venster;
    bool gemeld = false;
};
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget w;
    wachter wacht(w);
    app.installEventFilter(&wacht);
    w.resize(528, 361);
    if (argc > 1 && QByteArray(argv[1]) == "--tekst")
        new QLabel(QStringLiteral("TAVO"), &w);
    w.show();
    return QApplication::exec();
}
