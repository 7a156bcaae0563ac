#pragma once
// The results grid's table: the shown schedule rows and, after them, the one empty row the grid
// always ends with. The header texts are the view's horizontal header. A plain row store, no
// item per cell, so a schedule of 70,000 matches fills at once.
#include "model/competitie.h"

#include <QAbstractTableModel>

#include <vector>

namespace wp {

class schemamodel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kolommen = 7;

    explicit schemamodel(QObject* ouder = nullptr);

    int rowCount(const QModelIndex& ouder = {}) const override;
    int columnCount(const QModelIndex& ouder = {}) const override;
    QVariant data(const QModelIndex& index, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int sectie, Qt::Orientation richting, int rol = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Leaves only the empty row.
    void leeg();
    // Appends one row before the empty row.
    void voegtoe(const schemarij& rij);
    // Replaces all rows at once.
    void vervang(std::vector<schemarij> nieuw);

    // Number of shown rows, the empty row not counted.
    int getoond() const { return int(getoonderijen_.size()); }
    const std::vector<schemarij>& getoonderijen() const { return getoonderijen_; }
    // Cell text; the empty row and anything outside give the empty text.
    QString tekst(int rij, int kolom) const;

    static QString koptekst(int kolom);

private:
    std::vector<schemarij> getoonderijen_;
};

} // namespace wp
