#include "opstartmeting.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>

namespace wp {

namespace {
class blootstellingswachter : public QObject {
public:
    explicit blootstellingswachter(QWidget& v) : QObject(&v), venster(v) {}

    bool eventFilter(QObject* object, QEvent* e) override {
        if (e->type() == QEvent::Expose && !gemeld) {
            auto* w = qobject_cast<QWindow*>(object);
            if (w && w == venster.windowHandle() && w->isExposed()) {
                gemeld = true;
                // Reported once the expose has been handled, that is once the window's first frame
                // is painted; the benchmark times from launching the process to this line.
                QTimer::singleShot(0, QCoreApplication::instance(), [] {
                    std::printf("blootgesteld\n");
                    std::fflush(stdout);
                    QCoreApplication::exit(0);
                });
            }
        }
        return false;
    }

private:
    QWidget& venster;
    bool gemeld = false;
};
} // namespace

void meetopstart(QWidget& venster) {
    QCoreApplication::instance()->installEventFilter(new blootstellingswachter(venster));
}

} // namespace wp
