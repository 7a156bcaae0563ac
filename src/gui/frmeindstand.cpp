#include "frmeindstand.h"

#include "eindstandmodel.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableView>

namespace wp {

void richteindstandin(QTableView* g, eindstandmodel* model) {
    leesrooster(g, model);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setWordWrap(false);
    g->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    g->setColumnWidth(0, twipsnaarpixels(900));
    g->setColumnWidth(1, twipsnaarpixels(3600));
    g->setColumnWidth(2, twipsnaarpixels(900));
}

frmeindstand::frmeindstand(const staat& s, QWidget* ouder) : QWidget(ouder, Qt::Window), gedeeld(s) {
    setObjectName(QStringLiteral("frmeindstand"));
    setWindowTitle(QStringLiteral("Eindstand"));
    grijzeachtergrond(this);
    bouw({
        {maak(lbltoelichting, this), QStringLiteral("lbltoelichting"), {}, {120, 120, 0, 570}},
        {maak(grdeindstand, this), QStringLiteral("grdeindstand"), {}, {120, 750, 0, 0}},
    });
    lbltoelichting->setWordWrap(true);
    model_ = new eindstandmodel(this);
    richteindstandin(grdeindstand, model_);
    resize(twipsmaat(6300, 7800));
    vernieuw();
    connect(&gedeeld.avond, &toernooiavond::gewijzigd, this, &frmeindstand::vernieuw);
}

void frmeindstand::vernieuw() {
    eindstandstaat e = bepaaleindstand(gedeeld);
    lbltoelichting->setText(gedeeld.avond.schema() ? e.toelichting
                                                   : QStringLiteral("Er is nog geen schema."));
    model_->zet(std::move(e.regels));
}

void frmeindstand::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    const double breed = pixelsnaartwips(width()) - 240;
    plaats(lbltoelichting, 120, 120, breed, 570);
    plaats(grdeindstand, 120, 750, breed, std::max(600.0, pixelsnaartwips(height()) - 870.0));
}

} // namespace wp
