#pragma once
// The message seam: every message box of the program goes through toonmelding(). The program
// shows a modal box; tests and the command line install a sink that collects the texts.
#include "basis/naad.h"

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace wp {

using meldingsafvoer = std::function<void(QWidget* ouder, const QString& tekst)>;

// Shows a message with an OK button (or hands it to the installed sink).
void toonmelding(QWidget* ouder, const QString& tekst);

// The subject of the messages and questions asked while it lives: the command that asks them
// ("Opvragen", "Loten"), their boxes' title. The innermost one counts.
class meldingonderwerp {
public:
    explicit meldingonderwerp(const QString& onderwerp);
    ~meldingonderwerp();
    meldingonderwerp(const meldingonderwerp&) = delete;
    meldingonderwerp& operator=(const meldingonderwerp&) = delete;
};

// A command's caption as a subject: "Op&vragen..." -> "Opvragen".
QString onderwerpvan(const QString& bijschrift);

// The title of a box shown now over `ouder`: the subject in force; else the title of the window
// it stands over (a window of its own, "Stand", "Netwerk"); else the program's name.
QString meldingtitel(QWidget* ouder);

// Replaces the sink; an empty function restores the message box. Returns the previous sink.
meldingsafvoer zetmeldingsafvoer(meldingsafvoer afvoer);

// Collects the messages shown while it lives (for tests).
class meldingenverzamelaar {
public:
    meldingenverzamelaar();
    QStringList teksten;
    QStringList titels; // the box's title of each

private:
    naadwissel<meldingsafvoer> wissel;
};

// The question seam: a yes/no question through vraag(). The program shows a box with "Ja" and
// "Nee"; tests install an answerer.
using vraagafvoer = std::function<bool(QWidget* ouder, const QString& tekst)>;

// Asks `tekst`; true for "Ja".
bool vraag(QWidget* ouder, const QString& tekst);

// Replaces the answerer; an empty function restores the box. Returns the previous one.
vraagafvoer zetvraagafvoer(vraagafvoer afvoer);

// Answers every question of one kind asked while it lives with `antwoord` and keeps the texts
// (for tests); `zet` is the setter of that kind's seam.
template <typename A> class beantwoorder {
public:
    using afvoer = std::function<A(QWidget* ouder, const QString& tekst)>;
    beantwoorder(afvoer (*zet)(afvoer), A antwoord)
        : wissel(zet, [this, antwoord](QWidget* o, const QString& t) {
              teksten.append(t);
              titels.append(meldingtitel(o));
              return antwoord;
          }) {}
    QStringList teksten;
    QStringList titels;

private:
    naadwissel<afvoer> wissel;
};

// The yes/no questions.
class vragenbeantwoorder : public beantwoorder<bool> {
public:
    explicit vragenbeantwoorder(bool antwoord) : beantwoorder(zetvraagafvoer, antwoord) {}
};

// The three-way question seam: "Ja", "Nee" or "Annuleren" (before work would be lost).
enum class keuze { ja, nee, annuleren };
using keuzeafvoer = std::function<keuze(QWidget* ouder, const QString& tekst)>;

// Asks `tekst` with "Ja", "Nee" and "Annuleren"; Escape is "Annuleren".
keuze vraagmetannuleren(QWidget* ouder, const QString& tekst);

// Replaces the answerer; an empty function restores the box. Returns the previous one.
keuzeafvoer zetkeuzeafvoer(keuzeafvoer afvoer);

// The questions with "Annuleren".
class keuzebeantwoorder : public beantwoorder<keuze> {
public:
    explicit keuzebeantwoorder(keuze antwoord) : beantwoorder(zetkeuzeafvoer, antwoord) {}
};

} // namespace wp
