#pragma once
// One pool's standings as a table: a line per team in ranking order.
#include "model/stand.h"
#include "regelmodel.h"

namespace wp {

class standmodel : public regelmodel<standregel, 11> {
    Q_OBJECT
public:
    static constexpr int beslistkolom = 10; // "Beslist door"

    explicit standmodel(QObject* ouder = nullptr);

    // Same teams, new figures: only a repaint, the view keeps its scroll position.
    void zet(std::vector<standregel> regels) { werkbij(std::move(regels)); }

protected:
    QString celtekst(const standregel& r, int kolom) const override;
    std::optional<Qt::Alignment> uitlijning(int kolom) const override;
    QString koptekst(int kolom) const override;
};

} // namespace wp
