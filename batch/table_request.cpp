// {"table": {"from": "0", "to": "360", "step": "0,5"}, "fields": {...}}
// -> {"table": [[" 0,00", "0,000", "0,000"], ...]}: the degree table, a row an angle with the
// piston's distance before TDC without and with the offset.
#include <string>
#include <string_view>

#include "tuner/degree_table.h"
#include "batch/request.h"
#include "numtext/texts.h"

namespace batch {

namespace {

struct Bereich {
    std::string von;
    std::string bis;
    std::string schritt;
};

Bereich table_range(const json& table) {
    if (!table.is_object())
        refuse(numtext::translate(
            "Anfrage", R"(The value of "table" must be an object with "from", "to" and "step".)"));
    Bereich b;
    bool von = false, bis = false, schritt = false;
    for (auto it = table.begin(); it != table.end(); ++it) {
        const std::string& key = it.key();
        if (key == "from") b.von = string_value(*it, "from"), von = true;
        else if (key == "to") b.bis = string_value(*it, "to"), bis = true;
        else if (key == "step") b.schritt = string_value(*it, "step"), schritt = true;
        else
            refuse(numtext::translate("Anfrage", R"(Unknown key %1 in "table": it takes "from", "to" and "step".)"),
                   {cite(key)});
    }
    if (!von || !bis || !schritt)
        refuse(numtext::translate("Anfrage", R"(A "table" request needs "from", "to" and "step".)"));
    return b;
}

// The bytes of a number's text in the answer line: in quotes, with its decimal separators as the
// line writes them (JSON or the one-line rule may escape one; no other character of a number).
class WrittenSize {
public:
    explicit WrittenSize(calc::Separators sep)
        : dezimal_(sep.dezimal.utf8()), escaped_(answer_line(answer_json(dezimal_)).size() - 2 - dezimal_.size()) {}

    std::size_t operator()(std::string_view text) const {
        std::size_t size = text.size() + 2;
        for (auto at = text.find(dezimal_); at != std::string_view::npos; at = text.find(dezimal_, at + 1))
            size += escaped_;
        return size;
    }

private:
    std::string dezimal_;
    std::size_t escaped_;  // the bytes an escape adds to the separator
};

}  // namespace

answer_json answer_table(const Request& request, calc::Separators sep) {
    const Bereich bereich = table_range(*request.of(Kind::table));
    const calc::Laengeneinheit einheit = request_unit(request);
    const calc::Feldzahlen felder = field_numbers(given_fields(request.of(Kind::fields)), sep, einheit);
    const auto zeilen =
        calc::gradtabelle(felder, number(bereich.von, sep), number(bereich.bis, sep), number(bereich.schritt, sep));
    const WrittenSize written(sep);
    // {"table":[ and ]}, and each row's [ , , ] with a comma before all but the first.
    std::size_t size = 12;
    answer_json rows = answer_json::array();
    for (const calc::GradZeile& zeile : zeilen) {
        const calc::GradZeileText text = calc::gradzeile_text(zeile, sep, einheit);
        size += (rows.empty() ? 4 : 5) + written(text.winkel) + written(text.s_0) + written(text.s_e);
        if (size > max_table_answer)
            refuse(numtext::translate(
                       "Anfrage", "The table's answer would be longer than %1 bytes: ask for fewer rows."),
                   {std::to_string(max_table_answer)});
        rows.push_back(answer_json::array({text.winkel, text.s_0, text.s_e}));
    }
    return {{"table", std::move(rows)}};
}

}  // namespace batch
