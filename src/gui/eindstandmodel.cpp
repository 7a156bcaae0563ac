#include "eindstandmodel.h"

#include "vensterregels/staat.h"

namespace wp {

eindstandmodel::eindstandmodel(QObject* ouder) : QAbstractTableModel(ouder) {}

int eindstandmodel::rowCount(const QModelIndex& ouder) const {
    return ouder.isValid() ? 0 : int(regels_.size());
}

int eindstandmodel::columnCount(const QModelIndex& ouder) const {
    return ouder.isValid() ? 0 : kolommen;
}

QString eindstandmodel::tekst(int rij, int kolom) const {
    if (rij < 0 || rij >= int(regels_.size()))
        return {};
    const eindstandregel& r = regels_[std::size_t(rij)];
    switch (kolom) {
    case 0:
        return QString::number(r.plaats);
    case 1:
        return r.naam;
    case 2:
        return poulenaam(r.team.poule);
    default:
        return {};
    }
}

QVariant eindstandmodel::data(const QModelIndex& index, int rol) const {
    if (!index.isValid())
        return {};
    if (rol == Qt::DisplayRole)
        return tekst(index.row(), index.column());
    if (rol == Qt::TextAlignmentRole && index.column() != 1)
        return int(Qt::AlignCenter);
    return {};
}

QVariant eindstandmodel::headerData(int sectie, Qt::Orientation richting, int rol) const {
    if (rol != Qt::DisplayRole || richting != Qt::Horizontal)
        return {};
    switch (sectie) {
    case 0:
        return QStringLiteral("Plaats");
    case 1:
        return QStringLiteral("Team");
    case 2:
        return QStringLiteral("Poule");
    default:
        return {};
    }
}

void eindstandmodel::zet(std::vector<eindstandregel> regels) {
    beginResetModel();
    regels_ = std::move(regels);
    endResetModel();
}

eindstandstaat bepaaleindstand(const staat& gedeeld) {
    eindstandstaat uit;
    if (!gedeeld.laatsteschema)
        return uit;
    const speelschema& s = *gedeeld.laatsteschema;
    const eindronde e = berekeneindronde(s, gedeeld.uitslag, gedeeld.punten);
    if (e.aantal == 0) {
        uit.toelichting =
            QStringLiteral("Er is geen eindronde. Kies Uitslagen, Eindronde... om er een te maken.");
        return uit;
    }
    uit.eindronde = true;
    uit.regels = eindstand(e, s, gedeeld.uitslag, gedeeld.punten);
    std::size_t teams = 0;
    for (const QStringList& t : s.teams)
        teams += std::size_t(t.size());
    uit.toelichting = eindstandbeslist(e, s, uit.regels)
                          ? QStringLiteral("Alle plaatsen zijn beslist.")
                          : QStringLiteral("Nog niet beslist: %1 van %2 plaatsen bekend.")
                                .arg(uit.regels.size())
                                .arg(teams);
    return uit;
}

} // namespace wp
