#include "picture_view.h"

#include <QEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {
constexpr std::size_t grounds_max = 4;
}

PictureView::PictureView(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Every pixel is painted here: what lies behind the widget need not be painted first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureView::setPainter(PaintFunction paint, GroundKey ground_key) {
    paint_ = std::move(paint);
    ground_key_ = std::move(ground_key);
    grounds_.clear();
    update();
}

const QPixmap& PictureView::ground(const QString& key, const QColor& background) {
    const qreal dpr = devicePixelRatioF();
    // Rounded up, so that the pixmap covers the whole widget at any scale.
    const QSize pixels(static_cast<int>(std::ceil(width() * dpr)), static_cast<int>(std::ceil(height() * dpr)));
    // Grounds of another size or scale are of no more use.
    std::erase_if(grounds_, [&](const Ground& g) { return g.pixmap.size() != pixels || g.pixmap.devicePixelRatio() != dpr; });
    const auto found = std::find_if(grounds_.begin(), grounds_.end(),
                                    [&](const Ground& g) { return g.key == key && g.background == background; });
    if (found != grounds_.end()) {
        std::rotate(grounds_.begin(), found, found + 1);
        return grounds_.front().pixmap;
    }
    QPixmap pixmap(pixels);
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(background);
    {
        QPainter g(&pixmap);
        paint_(g, QRectF(rect()), diagramm::Layer::ground);
    }
    if (grounds_.size() >= grounds_max) grounds_.pop_back();
    grounds_.insert(grounds_.begin(), Ground{key, background, std::move(pixmap)});
    return grounds_.front().pixmap;
}

void PictureView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QColor background = palette().color(QPalette::Base);
    if (!paint_) {
        p.fillRect(rect(), background);
        return;
    }
    p.drawPixmap(0, 0, ground(ground_key_ ? ground_key_() : QString(), background));
    paint_(p, QRectF(rect()), diagramm::Layer::figures);
}

void PictureView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        grounds_.clear();
        update();
    }
    QWidget::changeEvent(event);
}
