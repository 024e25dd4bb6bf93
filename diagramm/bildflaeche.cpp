#include "bildflaeche.h"

#include <QPainter>

Bildflaeche::Bildflaeche(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void Bildflaeche::setMaler(Maler maler) {
    maler_ = std::move(maler);
    update();
}

void Bildflaeche::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Base));
    if (maler_) maler_(p, QRectF(rect()));
}
