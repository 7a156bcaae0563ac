/*
 * Paints one page per field link, with measures taken as fractions of the page rectangle, so the
 * layout follows the device's resolution. tekenveldbladen expects a painter already active on the
 * device and moves to a new page between sheets. veldbladenpdf brings its own writer and painter,
 * runs that same loop on the device schrijfheel hands it, and passes a failure back as false from
 * the lambda.
 */
#include "veldbladen.h"

#include "basis/heelbestand.h"
#include "drukwerk.h"
#include "qrcode.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

namespace wp {

namespace {

// Text of `hoogte` device pixels in the sheet's font.
QFont bladletter(double hoogte, bool vet = false) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(std::max(1, int(hoogte)));
    f.setBold(vet);
    return f;
}

void tekenblad(QPainter& p, const QRectF& blad, const veldbladlink& link, const QString& toernooi) {
    const double breed = blad.width(), hoog = blad.height();
    const double x = blad.x(), y = blad.y();
    p.setPen(Qt::black);
    p.setFont(bladletter(hoog * 0.09, true));
    p.drawText(QRectF(x, y, breed, hoog * 0.12), Qt::AlignCenter, QStringLiteral("Veld %1").arg(link.first));
    // Which evening the sheet belongs to: a sheet left from last week is seen for what it is.
    p.setFont(bladletter(hoog * 0.022));
    p.drawText(QRectF(x, y + hoog * 0.12, breed, hoog * 0.04), Qt::AlignHCenter | Qt::TextWordWrap, toernooi);
    tekenqr(p, QRectF(x + breed * 0.1, y + hoog * 0.17, breed * 0.8, breed * 0.8), link.second);
    p.setFont(bladletter(hoog * 0.025));
    // The code's side comes from the width and its top from the height: on a sheet of 2000 by 3000
    // at the origin it runs from 510 to 2110, so the text starts at 2170.
    const double onder = y + hoog * 0.17 + breed * 0.8 + hoog * 0.02;
    p.drawText(
        QRectF(x, onder, breed, hoog * 0.1), Qt::AlignHCenter | Qt::TextWordWrap,
        QStringLiteral("Scan de code met de camera van je telefoon en voer na elke wedstrijd op dit veld de "
                       "uitslag in."));
    p.setFont(bladletter(hoog * 0.014));
    p.drawText(QRectF(x, onder + hoog * 0.1, breed, hoog * 0.05), Qt::AlignHCenter | Qt::TextWrapAnywhere,
               link.second);
}

} // namespace

bool tekenveldbladen(QPainter& p, QPagedPaintDevice& apparaat, const QRectF& blad,
                     const std::vector<veldbladlink>& links, const QString& toernooi) {
    for (std::size_t i = 0; i < links.size(); ++i) {
        // The painter starts out on a first page, so three links need only two new ones.
        if (i > 0 && !apparaat.newPage())
            return false;
        tekenblad(p, blad, links[i], toernooi);
    }
    return true;
}

schrijfuitkomst veldbladenpdf(const QString& pad, const std::vector<veldbladlink>& links,
                              const QString& toernooi) {
    if (links.empty())
        return schrijfuitkomst::mislukt(
            QStringLiteral("Er zijn geen velden met wedstrijden om in %1 te zetten.").arg(pad));
    return schrijfheel(pad, [&](QIODevice& apparaat) {
        QPdfWriter schrijver(&apparaat);
        schrijver.setResolution(300);
        schrijver.setPageLayout(a4layout());
        schrijver.setTitle(QStringLiteral("Veldbladen"));
        schrijver.setCreator(QStringLiteral("wedstrijdplanner"));
        QPainter p;
        if (!p.begin(&schrijver))
            return false;
        // The painter's origin is already the corner inside the margins, so only the size is used;
        // keeping the offset would count the margins twice.
        const QRectF blad = schrijver.pageLayout().paintRectPixels(schrijver.resolution());
        const bool heel =
            tekenveldbladen(p, schrijver, QRectF(0, 0, blad.width(), blad.height()), links, toernooi);
        // end() comes first, so that the painter is closed even when a page failed.
        return p.end() && heel;
    });
}

} // namespace wp
