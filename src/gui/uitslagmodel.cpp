/*
 * Turns the evening's schedule, results and live progress into table cells. A cell goes from data
 * to tekst, which maps the shown row through getoond_ to a schedule row and reads the shared state
 * at that moment; an edit goes from setData to the window's invoer. Nothing here notices a change
 * in that state, so whoever changes it must call the matching method afterwards: toon for other
 * rows, werklivebij for the live columns, the gewijzigd methods for results and texts.
 */
#include "uitslagmodel.h"
#include "basis/tekst.h"

namespace wp {

// Keeps a reference to the state, not a copy, so the state must outlive the model.
uitslagmodel::uitslagmodel(const staat& s, QObject* ouder) : QAbstractTableModel(ouder), gedeeld(s) {}

int uitslagmodel::rowCount(const QModelIndex& ouder) const {
    return ouder.isValid() ? 0 : int(getoond_.size());
}

int uitslagmodel::columnCount(const QModelIndex& ouder) const {
    return ouder.isValid() ? 0 : kolommen + (live ? livekolommen : 0);
}

void uitslagmodel::werklivebij() {
    const bool nu = gedeeld.avond.begonnen();
    // Starting or ending the live evening changes the column count between 8 and 11, which views
    // only pick up through a reset. With the count unchanged, repainting columns 8 to 10 is enough
    // and keeps the selection.
    if (nu != live) {
        beginResetModel();
        live = nu;
        endResetModel();
        return;
    }
    if (live && !getoond_.empty())
        Q_EMIT dataChanged(index(0, kolommen), index(int(getoond_.size()) - 1, kolommen + livekolommen - 1));
}

QString uitslagmodel::livetekst(std::size_t i, int kolom) const {
    const toernooiavond& a = gedeeld.avond;
    const verloop* l = a.live();
    if (!l || i >= l->aantal())
        return {};
    // Match numbers count from 1 and schedule rows from 0, so row 4 is looked up as match 5. A
    // negative answer means the evening does not know the match.
    const int k = l->index(int(i) + 1);
    if (k < 0)
        return {};
    const wedstrijdtoestand& t = l->toestand(std::size_t(k));
    const std::vector<verwachting>& v = a.verwachtingen();
    // Stays null when there is no known forecast for this match; a waiting match then shows its
    // status but no field or time.
    const verwachting* w =
        std::size_t(k) < v.size() && v[std::size_t(k)].bekend ? &v[std::size_t(k)] : nullptr;
    switch (t.fase) {
    case wedstrijdfase::gespeeld:
        if (kolom == 0)
            return QStringLiteral("gespeeld");
        if (kolom == 1)
            return t.veld > 0 ? QString::number(t.veld) : QString();
        return t.einde == geenminuut ? QString() : minuuttekst(t.einde);
    case wedstrijdfase::geroepen:
        if (kolom == 0)
            return QStringLiteral("bezig");
        if (kolom == 1)
            return QString::number(t.veld);
        return QStringLiteral("sinds %1").arg(minuuttekst(t.sinds));
    case wedstrijdfase::wacht:
        if (kolom == 0)
            return QStringLiteral("wacht");
        if (!w)
            return {};
        return kolom == 1 ? QString::number(w->veld)
                          : QStringLiteral("verwacht %1").arg(minuuttekst(w->roep));
    }
    return {};
}

std::optional<std::size_t> uitslagmodel::volgendegeroepen(std::size_t na) const {
    const verloop* l = gedeeld.avond.live();
    if (!live || !l || getoond_.empty() || !gedeeld.avond.schema())
        return std::nullopt;
    const speelschema& s = *gedeeld.avond.schema();
    // Steps run from 1 to the row count, so `na` itself comes last: with 5 rows and na = 3 the
    // order is 4, 0, 1, 2, 3.
    for (std::size_t stap = 1; stap <= getoond_.size(); ++stap) {
        const std::size_t p = (na + stap) % getoond_.size();
        const std::size_t i = getoond_[p];
        const int k = l->index(int(i) + 1);
        if (k >= 0 && l->toestand(std::size_t(k)).fase == wedstrijdfase::geroepen && i < s.sleutels.size() &&
            !gedeeld.avond.uitslag().contains(s.sleutels[i]))
            return p;
    }
    return std::nullopt;
}

QString uitslagmodel::tekst(int rij, int kolom) const {
    if (!gedeeld.avond.schema() || rij < 0 || rij >= int(getoond_.size()) || kolom < 0 ||
        kolom >= columnCount())
        return {};
    const speelschema& s = *gedeeld.avond.schema();
    const std::size_t i = getoond_[std::size_t(rij)];
    // The shown rows may be older than the schedule, so each index is checked against the present
    // one.
    if (i >= s.rijen.size())
        return {};
    if (kolom < uitslagkolom)
        return kaal(s.rijen[i][std::size_t(kolom)]);
    if (kolom >= kolommen)
        return live ? livetekst(i, kolom - kolommen) : QString();
    if (i >= s.sleutels.size())
        return {};
    const auto u = gedeeld.avond.uitslag().find(s.sleutels[i]);
    return u == gedeeld.avond.uitslag().end() ? QString() : uitslagtekst(u->second);
}

QVariant uitslagmodel::data(const QModelIndex& index, int rol) const {
    if (!index.isValid())
        return {};
    // The editor gets the same text as the cell, so editing starts from the result already
    // entered.
    if (rol == Qt::DisplayRole || rol == Qt::EditRole)
        return tekst(index.row(), index.column());
    if (rol == Qt::ToolTipRole && (index.column() == 5 || index.column() == 6))
        return tekst(index.row(), index.column()).trimmed();
    if (rol == Qt::TextAlignmentRole && index.column() == uitslagkolom)
        return int(Qt::AlignCenter);
    return {};
}

QVariant uitslagmodel::headerData(int sectie, Qt::Orientation richting, int rol) const {
    if (rol != Qt::DisplayRole || richting != Qt::Horizontal || sectie < 0 || sectie >= columnCount())
        return {};
    if (sectie == uitslagkolom)
        return QStringLiteral("Uitslag");
    if (sectie >= kolommen && live) {
        static const QString koppen[livekolommen] = {QStringLiteral("Nu"), QStringLiteral("Veld nu"),
                                                     QStringLiteral("Tijd")};
        return sectie - kolommen < livekolommen ? koppen[sectie - kolommen] : QString();
    }
    // Only columns 0 to 6 get here: 7 is handled above, and 8 and up pass the range check only
    // while live.
    return schemakoppen()[std::size_t(sectie)];
}

Qt::ItemFlags uitslagmodel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Qt::ItemFlags basis = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return index.column() == uitslagkolom ? basis | Qt::ItemIsEditable : basis;
}

bool uitslagmodel::setData(const QModelIndex& index, const QVariant& waarde, int rol) {
    if (!index.isValid() || rol != Qt::EditRole || index.column() != uitslagkolom || !invoer)
        return false;
    // The window's function decides; its false reaches the view as a refused edit.
    return invoer(index.row(), waarde.toString());
}

void uitslagmodel::toon(std::vector<std::size_t> nieuw) {
    beginResetModel();
    getoond_ = std::move(nieuw);
    // The open list holds positions in getoond_, which mean other matches once the rows are
    // replaced.
    openbekend = false;
    endResetModel();
}

void uitslagmodel::uitslaggewijzigd(int rij) {
    const QModelIndex i = index(rij, uitslagkolom);
    Q_EMIT dataChanged(i, i);
}

void uitslagmodel::uitslagengewijzigd() {
    openbekend = false;
    // Without rows the last index would be row -1, which is no valid cell.
    if (getoond_.empty())
        return;
    Q_EMIT dataChanged(index(0, uitslagkolom), index(int(getoond_.size()) - 1, uitslagkolom));
}

void uitslagmodel::uitslagengewijzigd(const std::vector<wedstrijdsleutel>& sleutels) {
    // A list already built is updated key by key, which spares a rebuild over every shown row. One
    // not yet built needs nothing: volgendeopen will build it from the results as they are then.
    if (openbekend)
        for (const wedstrijdsleutel& k : sleutels)
            open.werkbij(gedeeld.avond.uitslag(), k);
    if (getoond_.empty())
        return;
    Q_EMIT dataChanged(index(0, uitslagkolom), index(int(getoond_.size()) - 1, uitslagkolom));
}

void uitslagmodel::rijengewijzigd() {
    openbekend = false;
    if (getoond_.empty())
        return;
    // Covers columns 0 to 7; the live columns are repainted by werklivebij.
    Q_EMIT dataChanged(index(0, 0), index(int(getoond_.size()) - 1, kolommen - 1));
}

std::optional<std::size_t> uitslagmodel::volgendeopen(std::size_t na) {
    if (!gedeeld.avond.schema())
        return std::nullopt;
    if (!openbekend) {
        open.bouw(*gedeeld.avond.schema(), gedeeld.avond.uitslag(), getoond_);
        openbekend = true;
    }
    // A final-round match whose teams are not known yet cannot be entered: passed over, unless
    // every open match is such a one.
    const speelschema& s = *gedeeld.avond.schema();
    // Pool matches can always be entered; a final-round match only when it is found in the round
    // and both its teams are filled in.
    const auto invoerbaar = [&](std::size_t p) {
        const std::size_t i = getoond_[p];
        if (i >= s.sleutels.size() || !iseindsleutel(s.sleutels[i]))
            return true;
        const eindwedstrijd* m = eindwedstrijdvan(gedeeld.avond.ronde(), s.sleutels[i]);
        return m && m->team[0] && m->team[1];
    };
    const std::optional<std::size_t> eerste = open.volgende(na);
    std::optional<std::size_t> p = eerste;
    // Walks the open matches until one can be entered. Say 2, 5 and 7 are open and na = 2: if 5
    // and 7 still lack teams, the walk wraps to 2 and returns it; if 2 lacks them too, it is back
    // at 5 and returns that. The count bounds the walk should it never come back to its start.
    for (std::size_t keer = 0; p && !invoerbaar(*p) && keer < getoond_.size(); ++keer) {
        p = open.volgende(*p);
        if (p == eerste)
            return eerste;
    }
    return p && invoerbaar(*p) ? p : eerste;
}

} // namespace wp
