// The smallest Qt Core program that prints its version: the yardstick of the command line's
// start-up benchmark (wedstrijdplanner-cli --version).
#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream(stdout) << "kernreferentie 1.0\n";
    return 0;
}
