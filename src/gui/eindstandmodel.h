#pragma once
// The final ranking as a table: place, team, pool; the teams whose place is decided so far.
#include "model/eindronde.h"

#include <QAbstractTableModel>

#include <vector>

namespace wp {

class eindstandmodel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kolommen = 3;

    explicit eindstandmodel(QObject* ouder = nullptr);

    int rowCount(const QModelIndex& ouder = {}) const override;
    int columnCount(const QModelIndex& ouder = {}) const override;
    QVariant data(const QModelIndex& index, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int sectie, Qt::Orientation richting, int rol = Qt::DisplayRole) const override;

    void zet(std::vector<eindstandregel> regels);
    const std::vector<eindstandregel>& regels() const { return regels_; }
    QString tekst(int rij, int kolom) const;

private:
    std::vector<eindstandregel> regels_;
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
