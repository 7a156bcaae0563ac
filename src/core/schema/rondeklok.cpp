/*
 * Turns the texts of the option boxes into numbers and works out from them the start time of each
 * round, one round at a time. leestijden stops at the first box it cannot accept and returns a
 * message with that box's label; otherwise its tijdinstelling can start a rondeklok. Each volgende
 * call then moves the clock on and rewrites both cells, so the cells are empty until the first
 * call.
 */
#include "schema/rondeklok.h"

#include "basis/tekst.h"
#include "bestanden/vastrecord.h"
#include "bestanden/wedstrijdrecord.h"

#include <optional>

namespace wp {

namespace {

// A box read as a whole number; empty boxes are handled by the caller.
struct optiebox {
    const QString* tekst;
    const char* label;
};

QString geengetal(const char* label, const QString& tekst) {
    return QLatin1String(label) + QStringLiteral(": \"") + tekst + QStringLiteral("\" is geen geheel getal.");
}

QString minuuttekst(std::int64_t m) {
    return m >= 0 && m < 10 ? QLatin1Char('0') + QString::number(m) : QString::number(m);
}

} // namespace

leesuitkomst<tijdinstelling> leestijden(const opties& o) {
    using uit = leesuitkomst<tijdinstelling>;
    const optiebox verplicht[] = {{&o.duurwedstrijd, "Duur wedstrijd (minuten)"},
                                  {&o.duurpauze, "Tussen wedstrijden (minuten)"}};
    // The order here must match the fields of tijdinstelling after stap, because tijd is filled by
    // position and handed over by position at the end.
    const optiebox vrij[] = {{&o.beginuur, "Aanvang eerste wedstrijd (uur)"},
                             {&o.beginmin, "Aanvang eerste wedstrijd (minuut)"},
                             {&o.uurpauze, "Tijdstip pauze (uur)"},
                             {&o.minpauze, "Tijdstip pauze (minuut)"},
                             {&o.pauze, "Duur pauze (minuten)"}};
    std::int64_t duur[2] = {};
    std::int64_t tijd[5] = {};
    int i = 0;
    for (const optiebox& b : verplicht) {
        if (b.tekst->trimmed().isEmpty())
            return uit::mislukt(QLatin1String(b.label) +
                                QStringLiteral(" is leeg; vul een geheel getal in."));
        const std::optional<int> g = leesgetal(*b.tekst);
        if (!g)
            return uit::mislukt(geengetal(b.label, *b.tekst));
        duur[i++] = *g;
    }
    i = 0;
    for (const optiebox& b : vrij) {
        std::optional<int> g = 0;
        if (!b.tekst->isEmpty())
            g = leesgetal(*b.tekst);
        if (!g)
            return uit::mislukt(geengetal(b.label, *b.tekst));
        tijd[i++] = *g;
    }
    return tijdinstelling{duur[0] + duur[1], tijd[0], tijd[1], tijd[2], tijd[3], tijd[4]};
}

rondeklok::rondeklok(const tijdinstelling& t) : t(t), uur(t.beginuur), minuut(t.beginmin) {}

void rondeklok::vooruit(std::int64_t minuten) {
    std::int64_t totaal = minuut + minuten;
    std::int64_t uren = totaal / 60;
    totaal %= 60;
    // Division truncates toward zero, so minute 10 less 30 gives -20 with 0 hours; this makes it
    // 40 with -1 hour, and 9:10 becomes 8:40.
    if (totaal < 0) { // floor division for negative durations
        totaal += 60;
        --uren;
    }
    uur += uren;
    minuut = totaal;
}

void rondeklok::volgende() {
    if (ronde_ > 0) {
        vooruit(t.stap);
        // Tested after the step, so round 1 never shifts for the break. With a break of 15 minutes
        // at 12:00, a round due at 12:10 starts at 12:25, and pauzegehad keeps later rounds from
        // adding it again.
        if (!pauzegehad && t.pauze != 0 && uur * 60 + minuut >= t.uurpauze * 60 + t.minpauze) {
            vooruit(t.pauze);
            pauzegehad = true;
        }
    }
    ++ronde_;
    rondecel_ = QString::number(ronde_).leftJustified(wedstrijdrecord::breedtes[1]);
    tijdcel_ = pasbreedte(QString::number(uur), wedstrijdrecord::breedtes[2]) + QLatin1Char(':') +
               pasbreedte(minuuttekst(minuut), wedstrijdrecord::breedtes[3]);
}

} // namespace wp
