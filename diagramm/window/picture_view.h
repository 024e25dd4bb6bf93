// A widget that shows one of the pictures. The picture's ground (frame, scales, fixed labels) is
// painted into a pixmap and kept; each paint shows the pixmap and draws the figures on it, which
// is what changes at a keystroke. The last few grounds are kept, so that typing back and forth
// across a change of scale (a stroke of 44 and 45 mm) paints no ground again.
#pragma once

#include <QPixmap>
#include <QWidget>
#include <functional>
#include <vector>

#include "diagramm/pictures/ground.h"

class QPainter;

class PictureView : public QWidget {
    Q_OBJECT

public:
    using PaintFunction = std::function<void(QPainter&, const QRectF&, diagramm::Layer)>;
    using GroundKey = std::function<QString()>;
    explicit PictureView(QWidget* parent = nullptr);
    // The picture, and what its ground depends on besides the widget's size and background.
    void setPainter(PaintFunction paint, GroundKey ground_key);

protected:
    void paintEvent(QPaintEvent* event) override;
    // A new language: the kept grounds hold the old one's labels.
    void changeEvent(QEvent* event) override;

private:
    struct Ground {
        QString key;
        QColor background;
        QPixmap pixmap;
    };
    const QPixmap& ground(const QString& key, const QColor& background);

    PaintFunction paint_;
    GroundKey ground_key_;
    std::vector<Ground> grounds_;  // the latest first
};
