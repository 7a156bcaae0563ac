#pragma once
// "&Netwerk...": the venue's server started and stopped on an address and port of this machine,
// the links of the scoreboard, the organiser and every field with their QR codes, "Nieuwe codes",
// a sheet per field to print for the tables, and the history of what came in over the network.
// Nothing listens until "Starten" is pressed.
#include "vensterregels/staat.h"

#include <QWidget>

#include <functional>

class QComboBox;
class QGridLayout;
class QLabel;
class QPrinter;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QVBoxLayout;

namespace wp {

class zaalserver;
class zaalsite;

// Before the program ends while the venue is served: the phones and the screens in the room would
// lose their pages, so the user is asked ("Nee" keeps it running). True when it may end.
bool magnetwerkstoppen(QWidget* ouder, const zaalserver& server);

class frmnetwerk : public QWidget {
    Q_OBJECT
public:
    frmnetwerk(const staat& gedeeld, zaalsite& site, zaalserver& server, QWidget* ouder = nullptr);

    // The links (after a start, a stop or new codes) and the history (after a result).
    void vernieuw();
    // "http://192.168.1.10:8080" while serving, empty otherwise.
    QString basis() const;
    // The pages of the field sheets, printed on `printer`, with the tournament's name and date
    // that `regel` gives.
    void drukveldbladen(QPrinter& printer) const;
    void zettoernooiregel(std::function<QString()> regel) { toernooiregel_ = std::move(regel); }

    QComboBox* cmbadres = nullptr;
    QSpinBox* txtpoort = nullptr;
    QPushButton* comstarten = nullptr;
    QLabel* lblstatus = nullptr;
    QPushButton* comnieuwecodes = nullptr;
    QPushButton* comafdrukken = nullptr;
    QWidget* lstlinks = nullptr;
    QTableWidget* grdgeschiedenis = nullptr;

    // Starts listening on `adres`:`poort` as "Starten" does (a reopened file served before).
    void start(const QString& adres, int poort);

Q_SIGNALS:
    // Listening begins (`aan`, before the links are shown) or ends.
    void gestart(bool aan);
    // "Nieuwe codes": the old links no longer hold.
    void codesvernieuwd();

private:
    // The top row: address, port and the three buttons.
    void maakbediening(QVBoxLayout* hoofd);
    // The state line and the scrolled list of links.
    void maaklinks(QVBoxLayout* hoofd);
    // The results entered through the network, newest first.
    void maakgeschiedenis(QVBoxLayout* hoofd);
    // A QR code and its link per page while the server listens (`aan`); none while it does not.
    void toonlinks(bool aan);
    void toongeschiedenis();
    void startofstop();
    void nieuwecodes();
    void afdrukken();
    std::vector<int> velden() const;

    const staat& gedeeld;
    zaalsite& site;
    zaalserver& server;
    QGridLayout* links = nullptr;
    std::function<QString()> toernooiregel_;
};

} // namespace wp
