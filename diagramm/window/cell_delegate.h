// The cells of the figure tables and the degree table: short texts of digits, separators and
// units, repainted at every keystroke. A plain cell's text is drawn as a run of glyphs (see
// glyph_line.h); a selected or focused cell, or a text with a character the font lacks, takes the
// style's way.
#pragma once

#include <QStyledItemDelegate>

class CellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
