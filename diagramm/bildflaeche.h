// A widget that shows one of the pictures. The picture's ground (frame, scales, fixed labels) is
// painted into a pixmap and kept; each paint shows the pixmap and draws the figures on it, which
// is what changes at a keystroke. The last few grounds are kept, so that typing back and forth
// across a change of scale (a stroke of 44 and 45 mm) paints no ground again.
#pragma once

#include <QPixmap>
#include <QWidget>
#include <functional>
#include <vector>

#include "diagramm/bilder.h"

class QPainter;

class Bildflaeche : public QWidget {
    Q_OBJECT

public:
    using Maler = std::function<void(QPainter&, const QRectF&, diagramm::Teil)>;
    using Schluessel = std::function<QString()>;
    explicit Bildflaeche(QWidget* parent = nullptr);
    // The picture, and what its ground depends on besides the widget's size and background.
    void setMaler(Maler maler, Schluessel grund);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Grund {
        QString schluessel;
        QColor hintergrund;
        QPixmap bild;
    };
    const QPixmap& grund(const QString& schluessel, const QColor& hintergrund);

    Maler maler_;
    Schluessel grund_schluessel_;
    std::vector<Grund> gruende_;  // the latest first
};
