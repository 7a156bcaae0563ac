/*
 * Encodes text with libqrencode and gives the code as a picture, as rows of booleans or as
 * rectangles on a painter. All three start from maakqr(); qrrijen() reads its modules back from
 * the picture of qrbeeld(), while tekenqr() draws from the library's data itself.
 */
#include "qrcode.h"

#include <QPainter>
#include <QRectF>

#include <memory>

#include <qrencode.h>

namespace wp {

namespace {

constexpr int stilte = 4; // modules of white around the code

// The library allocates the code, so its own function has to release it.
struct qrvrijgever {
    void operator()(QRcode* c) const { QRcode_free(c); }
};

std::unique_ptr<QRcode, qrvrijgever> maakqr(const QString& tekst) {
    const QByteArray b = tekst.toUtf8();
    // Version 0 lets the library pick the smallest code that holds the text. The result is null
    // when encoding fails, which each caller tests.
    return std::unique_ptr<QRcode, qrvrijgever>(QRcode_encodeString8bit(b.constData(), 0, QR_ECLEVEL_M));
}

} // namespace

QImage qrbeeld(const QString& tekst) {
    const auto qr = maakqr(tekst);
    if (!qr)
        return {};
    const int n = qr->width;
    // The smallest code has 21 modules a side, which makes an image of 29 by 29.
    QImage beeld(n + 2 * stilte, n + 2 * stilte, QImage::Format_Mono);
    beeld.setColor(0, qRgb(255, 255, 255));
    beeld.setColor(1, qRgb(0, 0, 0));
    beeld.fill(0);
    // The library stores the modules row by row, a byte each; only the lowest bit tells dark from
    // light.
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            if (qr->data[y * n + x] & 1)
                beeld.setPixel(x + stilte, y + stilte, 1);
    return beeld;
}

std::vector<std::vector<bool>> qrrijen(const QString& tekst) {
    // A null image has height 0, so a failed code gives no rows.
    const QImage beeld = qrbeeld(tekst);
    std::vector<std::vector<bool>> rijen(std::size_t(beeld.height()),
                                         std::vector<bool>(std::size_t(beeld.width())));
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x)
            rijen[std::size_t(y)][std::size_t(x)] = beeld.pixelIndex(x, y) == 1;
    return rijen;
}

void tekenqr(QPainter& p, const QRectF& vak, const QString& tekst) {
    const auto qr = maakqr(tekst);
    if (!qr)
        return;
    const int n = qr->width;
    const double zijde = std::min(vak.width(), vak.height());
    // A square of 58 units with a code of 21 modules gives 58 / 29 = 2 units a module, and the
    // first module starts 8 units in.
    const double module = zijde / (n + 2 * stilte);
    const QPointF begin(vak.center().x() - zijde / 2 + stilte * module,
                        vak.center().y() - zijde / 2 + stilte * module);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(vak.center().x() - zijde / 2, vak.center().y() - zijde / 2, zijde, zijde));
    p.setBrush(Qt::black);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            if (qr->data[y * n + x] & 1)
                // A hair larger than the module, so no seam shows between neighbours.
                p.drawRect(
                    QRectF(begin.x() + x * module, begin.y() + y * module, module + 0.02, module + 0.02));
    p.restore();
}

} // namespace wp
