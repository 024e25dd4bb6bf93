// The degree table's model for the window's view: the rows computed and written as the calculator
// writes them when the view asks for them, the texts of a row kept until the table changes.
#pragma once

#include <QAbstractTableModel>
#include <QCoreApplication>
#include <array>
#include <optional>
#include <vector>

#include "tuner/degree_table.h"
#include "diagramm/pictures/qtext.h"
#include "engine/description.h"

class DegreeTableModel final : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;
    // The same number of rows changes the rows in place, so that the view keeps its place in the
    // table while the user types; another number is a new table.
    void setzen(const calc::Gradtabelle& tabelle, calc::Separators sep) {
        const bool gleich_viele = tabelle.size() == tabelle_.size() && !tabelle_.empty();
        if (!gleich_viele) beginResetModel();
        tabelle_ = tabelle;
        sep_ = sep;
        texte_.assign(tabelle_.size(), {});
        if (!gleich_viele) endResetModel();
        else emit dataChanged(index(0, 0), index(static_cast<int>(tabelle_.size()) - 1, 2));
    }
    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : static_cast<int>(tabelle_.size());
    }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : 3; }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) return {};
        const auto zeile = static_cast<std::size_t>(index.row());
        std::optional<std::array<QString, 3>>& texte = texte_[zeile];
        if (!texte) {
            const calc::GradZeileText z = calc::gradzeile_text(tabelle_[zeile], sep_, einheit_);
            texte = {diagramm::qtext(diagramm::ohne_minus_null(z.winkel)), diagramm::qtext(diagramm::ohne_minus_null(z.s_0)),
                     diagramm::qtext(diagramm::ohne_minus_null(z.s_e))};
        }
        return (*texte)[static_cast<std::size_t>(index.column())];
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation == Qt::Horizontal && role == Qt::ToolTipRole && section == 0)
            return QCoreApplication::translate(
                "DegreeTableModel", "Kurbelwinkel nach OT in Drehrichtung. Das Hauptfenster zeigt dieselben Abstände "
                                    "vor OT als ZZP ohne Schränkung für diesen Zündwinkel und als ZZP mit Schränkung "
                                    "für den Zündwinkel 360° weniger diesem Winkel.");
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
        const bool zoll = einheit_ == calc::Laengeneinheit::zoll;
        return section == 0 ? QCoreApplication::translate("DegreeTableModel", "°KW")
               : section == 1
                   ? (zoll ? QCoreApplication::translate("DegreeTableModel", "ohne Schränkung\nin vor OT")
                           : QCoreApplication::translate("DegreeTableModel", "ohne Schränkung\nmm vor OT"))
                   : (zoll ? QCoreApplication::translate("DegreeTableModel", "mit Schränkung\nin vor OT")
                           : QCoreApplication::translate("DegreeTableModel", "mit Schränkung\nmm vor OT"));
    }
    // The distances in the unit shown, and their headers.
    void einheit_setzen(calc::Laengeneinheit einheit) {
        einheit_ = einheit;
        texte_.assign(tabelle_.size(), {});
        if (!tabelle_.empty()) emit dataChanged(index(0, 0), index(static_cast<int>(tabelle_.size()) - 1, 2));
        emit headerDataChanged(Qt::Horizontal, 0, 2);
    }
    // The headers in the language now in effect.
    void sprache_gewechselt() { emit headerDataChanged(Qt::Horizontal, 0, 2); }

private:
    calc::Gradtabelle tabelle_;
    calc::Separators sep_;
    calc::Laengeneinheit einheit_ = calc::Laengeneinheit::mm;
    mutable std::vector<std::optional<std::array<QString, 3>>> texte_;
};

