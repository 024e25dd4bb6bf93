// {"fields": {"ein_hub": "44"}, "clicks": ["button_S51Click", "button_HubraumClick"]}
// -> {"fields": {...every field's text...}}: field texts, then the buttons' handlers in order.
#include <string>
#include <vector>

#include "calc/commands.h"
#include "batch/request.h"
#include "numtext/texts.h"

namespace batch {

calc::MemoryFields given_fields(const json* given) {
    calc::MemoryFields fields;
    if (given == nullptr) return fields;
    if (!given->is_object())
        refuse(numtext::translate("Anfrage", R"(The value of "fields" must be an object of field texts.)"));
    for (const auto& [name, text] : given->items()) {
        const auto field = calc::field_by_name(name);
        if (!field) refuse(numtext::translate("Anfrage", "Unknown field %1."), {cite(name)});
        if (!text.is_string())
            refuse(numtext::translate("Anfrage", "The text of field %1 must be a string."), {cite(name)});
        fields.set_text(*field, text.get_ref<const std::string&>());
    }
    return fields;
}

answer_json answer_fields(const Request& request, calc::Separators sep) {
    calc::MemoryFields fields = given_fields(request.of(Kind::fields));
    if (const json* clicks = request.clicks) {
        if (!clicks->is_array())
            refuse(numtext::translate("Anfrage", R"(The value of "clicks" must be an array of handler names.)"));
        if (clicks->size() > max_clicks)
            refuse(numtext::translate("Anfrage", "A request holds at most %1 clicks; this one holds %2."),
                   {std::to_string(max_clicks), std::to_string(clicks->size())});
        std::vector<calc::Command> commands;
        for (const json& click : *clicks) {
            if (!click.is_string())
                refuse(numtext::translate("Anfrage", "Every click must be a handler name as a string."));
            const auto command = calc::command_by_name(click.get_ref<const std::string&>());
            if (!command)
                refuse(numtext::translate("Anfrage", "Unknown handler %1."),
                       {cite(click.get_ref<const std::string&>())});
            commands.push_back(*command);
        }
        for (const calc::Command command : commands) command(fields, sep);
    }
    answer_json out = answer_json::object();
    for (std::size_t i = 0; i < calc::field_count; ++i) {
        const auto f = static_cast<calc::Field>(i);
        out[std::string(calc::field_name(f))] = fields.text(f);
    }
    return {{"fields", std::move(out)}};
}

}  // namespace batch
