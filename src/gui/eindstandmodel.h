#pragma once
// The final ranking as a table: place, team, pool; the teams whose place is decided so far.
#include "model/eindronde.h"
#include "regelmodel.h"

namespace wp {

class eindstandmodel : public regelmodel<eindstandregel, 3> {
    Q_OBJECT
public:
    explicit eindstandmodel(QObject* ouder = nullptr);

    void zet(std::vector<eindstandregel> regels) { vervang(std::move(regels)); }

protected:
    QString celtekst(const eindstandregel& r, int kolom) const override;
    std::optional<Qt::Alignment> uitlijning(int kolom) const override;
    QString koptekst(int kolom) const override;
};

// The final ranking of the shared schedule as far as it is decided, and a line that says how far
// that is: "Nog niet beslist: 5 van 16 plaatsen bekend." or "Alle plaatsen zijn beslist.".
struct eindstandstaat {
    std::vector<eindstandregel> regels;
    QString toelichting;
    bool eindronde = false; // the schedule has a final round
};
struct staat;
eindstandstaat bepaaleindstand(const staat& gedeeld);

} // namespace wp
