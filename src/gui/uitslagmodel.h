#pragma once
// The entry window's table: the shown matches of the last schedule and their results, read from
// the shared state at every paint. A row store of positions only, no item per cell, so a schedule
// of 70,000 matches fills at once. Only the result column can be edited; what is typed there goes
// to the function the window gives.
#include "vensterregels/openwedstrijden.h"
#include "vensterregels/staat.h"

#include <QAbstractTableModel>

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

namespace wp {

class uitslagmodel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kolommen = 8;
    static constexpr int uitslagkolom = 7;
    // Once the live evening has begun, three more: where each match stands, its field and time.
    static constexpr int livekolommen = 3;
    // Stores the text typed for shown row `rij`; false when refused (nothing stored).
    using invoerfunctie = std::function<bool(int rij, const QString& tekst)>;

    explicit uitslagmodel(const staat& gedeeld, QObject* ouder = nullptr);

    int rowCount(const QModelIndex& ouder = {}) const override;
    int columnCount(const QModelIndex& ouder = {}) const override;
    QVariant data(const QModelIndex& index, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int sectie, Qt::Orientation richting, int rol = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& waarde, int rol = Qt::EditRole) override;

    void zetinvoer(invoerfunctie f) { invoer = std::move(f); }
    // Shows these schedule rows (0-based), in this order.
    void toon(std::vector<std::size_t> rijen);
    const std::vector<std::size_t>& getoond() const { return getoond_; }
    // The result of shown row `rij` changed.
    void uitslaggewijzigd(int rij);
    // Some result changed, shown or not.
    void uitslagengewijzigd();
    // ... namely those of matches `sleutels`.
    void uitslagengewijzigd(const std::vector<wedstrijdsleutel>& sleutels);
    // The schedule's texts changed (final-round names) with the results: every cell is read again.
    void rijengewijzigd();
    // The position of the first shown match without a result after position `na`, wrapping round
    // to the top (`na` itself last); nothing when every shown match has one.
    std::optional<std::size_t> volgendeopen(std::size_t na);
    QString tekst(int rij, int kolom) const;
    // The live columns are shown (the evening has begun); the model is made anew when that changes.
    void werklivebij();
    // The first shown match called to a field and without a result, after position `na`
    // (wrapping round); nothing when none.
    std::optional<std::size_t> volgendegeroepen(std::size_t na) const;

private:
    const staat& gedeeld;
    std::vector<std::size_t> getoond_;
    invoerfunctie invoer;
    // The shown matches without a result, made at the first question after the rows or results
    // changed in a way not told by key.
    openwedstrijden open;
    bool openbekend = false;
    bool live = false;
    QString livetekst(std::size_t rij, int kolom) const;
};

} // namespace wp
