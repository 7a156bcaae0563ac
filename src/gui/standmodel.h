#pragma once
// One pool's standings as a table: a line per team in ranking order.
#include "model/stand.h"

#include <QAbstractTableModel>

#include <vector>

namespace wp {

class standmodel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kolommen = 11;
    static constexpr int beslistkolom = 10; // "Beslist door"

    explicit standmodel(QObject* ouder = nullptr);

    int rowCount(const QModelIndex& ouder = {}) const override;
    int columnCount(const QModelIndex& ouder = {}) const override;
    QVariant data(const QModelIndex& index, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int sectie, Qt::Orientation richting, int rol = Qt::DisplayRole) const override;

    void zet(std::vector<standregel> regels);
    const std::vector<standregel>& regels() const { return regels_; }
    QString tekst(int rij, int kolom) const;

private:
    std::vector<standregel> regels_;
};

} // namespace wp
