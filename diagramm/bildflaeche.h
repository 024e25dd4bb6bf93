// A widget that shows one of the pictures: it paints its background in the field colour and hands
// its rectangle to the picture's function.
#pragma once

#include <QWidget>
#include <functional>

class QPainter;

class Bildflaeche : public QWidget {
    Q_OBJECT

public:
    using Maler = std::function<void(QPainter&, const QRectF&)>;
    explicit Bildflaeche(QWidget* parent = nullptr);
    void setMaler(Maler maler);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Maler maler_;
};
