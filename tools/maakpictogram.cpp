// maakpictogram <in.xpm> <out.png>: turns the window icon's XPM source into the PNG that desktop
// environments look up, so no binary picture is kept in the sources.
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "gebruik: maakpictogram <in.xpm> <uit.png>\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QImage beeld(QString::fromLocal8Bit(argv[1]));
    if (beeld.isNull()) {
        std::fprintf(stderr, "maakpictogram: %s is geen leesbaar XPM-beeld\n", argv[1]);
        return 1;
    }
    if (!beeld.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "maakpictogram: %s kan niet geschreven worden\n", argv[2]);
        return 1;
    }
    return 0;
}
