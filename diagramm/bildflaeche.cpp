#include "bildflaeche.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {
constexpr std::size_t gruende_max = 4;
}

Bildflaeche::Bildflaeche(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Every pixel is painted here: what lies behind the widget need not be painted first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Bildflaeche::setMaler(Maler maler, Schluessel grund) {
    maler_ = std::move(maler);
    grund_schluessel_ = std::move(grund);
    gruende_.clear();
    update();
}

const QPixmap& Bildflaeche::grund(const QString& schluessel, const QColor& hintergrund) {
    const qreal dpr = devicePixelRatioF();
    // Rounded up, so that the pixmap covers the whole widget at any scale.
    const QSize pixel(static_cast<int>(std::ceil(width() * dpr)), static_cast<int>(std::ceil(height() * dpr)));
    // Grounds of another size or scale are of no more use.
    std::erase_if(gruende_, [&](const Grund& g) { return g.bild.size() != pixel || g.bild.devicePixelRatio() != dpr; });
    const auto gefunden = std::find_if(gruende_.begin(), gruende_.end(), [&](const Grund& g) {
        return g.schluessel == schluessel && g.hintergrund == hintergrund;
    });
    if (gefunden != gruende_.end()) {
        std::rotate(gruende_.begin(), gefunden, gefunden + 1);
        return gruende_.front().bild;
    }
    QPixmap bild(pixel);
    bild.setDevicePixelRatio(dpr);
    bild.fill(hintergrund);
    {
        QPainter g(&bild);
        maler_(g, QRectF(rect()), diagramm::Teil::grund);
    }
    if (gruende_.size() >= gruende_max) gruende_.pop_back();
    gruende_.insert(gruende_.begin(), Grund{schluessel, hintergrund, std::move(bild)});
    return gruende_.front().bild;
}

void Bildflaeche::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QColor hintergrund = palette().color(QPalette::Base);
    if (!maler_) {
        p.fillRect(rect(), hintergrund);
        return;
    }
    p.drawPixmap(0, 0, grund(grund_schluessel_ ? grund_schluessel_() : QString(), hintergrund));
    maler_(p, QRectF(rect()), diagramm::Teil::figuren);
}
