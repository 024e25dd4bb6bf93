#include "cell_delegate.h"

#include <QPainter>
#include <QStyle>
#include <cmath>

#include "diagramm/pictures/glyph_line.h"

void CellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // The tables hold texts only: no icons, check boxes or backgrounds of their own.
    const auto zeile = option.state & (QStyle::State_Selected | QStyle::State_HasFocus)
                           ? std::nullopt
                           : diagramm::glyph_line(option.font, index.data(Qt::DisplayRole).toString());
    if (!zeile) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // Placed as the style places a cell's text: inside its margins, aligned in a line as wide as
    // the cell, the line's whole-pixel height centred in the cell's.
    const QWidget* widget = option.widget;
    const QStyle* stil = widget ? widget->style() : nullptr;
    const int rand = (stil ? stil->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) : 0) + 1;
    const QRect feld = option.rect.adjusted(rand, 0, -rand, 0);
    const QVariant ausrichtung_wert = index.data(Qt::TextAlignmentRole);
    const Qt::Alignment ausrichtung =
        QStyle::visualAlignment(option.direction, ausrichtung_wert.isValid() ? Qt::Alignment(ausrichtung_wert.toInt())
                                                                             : option.displayAlignment);
    qreal x = feld.left();
    if (ausrichtung & Qt::AlignRight) x = feld.left() + feld.width() - zeile->width;
    else if (ausrichtung & Qt::AlignHCenter) x = feld.left() + (feld.width() - zeile->width) / 2;
    const QRawFont roh = zeile->run.rawFont();
    const int hoehe = static_cast<int>(std::lround(roh.ascent() + roh.descent()));
    const qreal y = feld.top() + (feld.height() - hoehe) / 2 + roh.ascent();

    const QPalette::ColorGroup gruppe = !(option.state & QStyle::State_Enabled)  ? QPalette::Disabled
                                        : !(option.state & QStyle::State_Active) ? QPalette::Inactive
                                                                                 : QPalette::Normal;
    const QVariant vorne = index.data(Qt::ForegroundRole);
    // The view sets its own pen for the grid after the cells.
    painter->setPen(vorne.canConvert<QBrush>() ? vorne.value<QBrush>().color()
                                               : option.palette.color(gruppe, QPalette::Text));
    painter->drawGlyphRun(QPointF(x, y), zeile->run);
}
