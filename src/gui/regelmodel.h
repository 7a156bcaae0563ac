#pragma once
// A read-only table over a vector of lines: a row per line, a fixed number of columns. A model
// built on it says only what its columns hold: the text of a cell, its alignment and the header
// texts.
#include <QAbstractTableModel>
#include <QString>

#include <optional>
#include <vector>

namespace wp {

template <class Regel, int Kolommen> class regelmodel : public QAbstractTableModel {
public:
    static constexpr int kolommen = Kolommen;

    explicit regelmodel(QObject* ouder = nullptr) : QAbstractTableModel(ouder) {}

    int rowCount(const QModelIndex& ouder = {}) const override {
        return ouder.isValid() ? 0 : int(regels_.size());
    }
    int columnCount(const QModelIndex& ouder = {}) const override { return ouder.isValid() ? 0 : kolommen; }

    QVariant data(const QModelIndex& index, int rol = Qt::DisplayRole) const override {
        if (!index.isValid())
            return {};
        if (rol == Qt::DisplayRole)
            return tekst(index.row(), index.column());
        if (rol == Qt::TextAlignmentRole)
            if (const std::optional<Qt::Alignment> u = uitlijning(index.column()))
                return int(*u);
        return {};
    }

    QVariant headerData(int sectie, Qt::Orientation richting, int rol = Qt::DisplayRole) const override {
        if (rol != Qt::DisplayRole || richting != Qt::Horizontal || sectie < 0 || sectie >= kolommen)
            return {};
        return koptekst(sectie);
    }

    const std::vector<Regel>& regels() const { return regels_; }
    // The text of a cell; the empty text outside the table.
    QString tekst(int rij, int kolom) const {
        const Regel* r = regel(rij);
        return r && kolom >= 0 && kolom < kolommen ? celtekst(*r, kolom) : QString();
    }

protected:
    // The text of column `kolom` (inside the table) of line `r`.
    virtual QString celtekst(const Regel& r, int kolom) const = 0;
    // How a column's cells are aligned; nullopt: as the view aligns them.
    virtual std::optional<Qt::Alignment> uitlijning(int kolom) const = 0;
    // The header text of column `kolom` (inside the table).
    virtual QString koptekst(int kolom) const = 0;

    // Every line replaced at once: the view starts again.
    void vervang(std::vector<Regel> regels) {
        beginResetModel();
        regels_ = std::move(regels);
        endResetModel();
    }
    // As vervang(), but with as many lines as before only the cells are repainted, so the view
    // keeps its scroll position.
    void werkbij(std::vector<Regel> regels) {
        if (regels.size() != regels_.size()) {
            vervang(std::move(regels));
            return;
        }
        regels_ = std::move(regels);
        if (!regels_.empty())
            Q_EMIT dataChanged(index(0, 0), index(int(regels_.size()) - 1, kolommen - 1));
    }

private:
    const Regel* regel(int rij) const {
        return rij >= 0 && rij < int(regels_.size()) ? &regels_[std::size_t(rij)] : nullptr;
    }

    std::vector<Regel> regels_;
};

} // namespace wp
