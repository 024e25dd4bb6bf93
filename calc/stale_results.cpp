#include "stale_results.h"

#include <bitset>
#include <cmath>
#include <string_view>

namespace calc {

namespace {

// Passes every call on to the fields and notes which fields were set.
class RecordingFields final : public FieldHolder {
public:
    explicit RecordingFields(FieldHolder& fields) : fields_(fields) {}
    std::string text(Field f) const override { return fields_.text(f); }
    void set_text(Field f, std::string_view text) override {
        set_.set(static_cast<std::size_t>(f));
        fields_.set_text(f, text);
    }
    bool was_set(Field f) const { return set_.test(static_cast<std::size_t>(f)); }

private:
    FieldHolder& fields_;
    std::bitset<field_count> set_;
};

const Output* output_entry(Field field) {
    const Calculation* c = calculation_writing(field);
    if (c == nullptr) return nullptr;
    for (const Output& o : c->outputs)
        if (o.field == field) return &o;
    return nullptr;
}

std::vector<std::optional<long double>> read_inputs(const Output& output, const FieldHolder& fields,
                                                    Separators sep) {
    std::vector<std::optional<long double>> values;
    values.reserve(output.inputs.size());
    for (const Field input : output.inputs) values.push_back(zahl_lesen(fields.text(input), sep));
    return values;
}

// The same reading: both not numbers, both NaN (its sign is nobody's choice), or the same value
// with the same sign (a negative zero writes as "-0,000").
bool same_reading(const std::optional<long double>& a, const std::optional<long double>& b) {
    if (!a || !b) return !a && !b;
    if (std::isnan(*a) || std::isnan(*b)) return std::isnan(*a) && std::isnan(*b);
    return *a == *b && std::signbit(*a) == std::signbit(*b);
}

}  // namespace

void StaleResults::run(Command command, FieldHolder& fields, Separators sep) {
    RecordingFields recording(fields);
    command(recording, sep);
    const Calculation* calculation = calculation_of(command);
    for (const Calculation& c : calculations()) {
        for (const Output& o : c.outputs) {
            auto& written = written_[static_cast<std::size_t>(o.field)];
            if (&c == calculation) {
                if (recording.was_set(o.field)) written = Written{fields.text(o.field), read_inputs(o, fields, sep)};
                else written.reset();
            } else if (recording.was_set(o.field)) {
                written.reset();
            }
        }
    }
}

bool StaleResults::stale(Field output, const FieldHolder& fields, Separators sep) const {
    const Output* o = output_entry(output);
    if (o == nullptr) return false;
    const std::string text = fields.text(output);
    if (text.empty()) return false;
    const auto& written = written_[static_cast<std::size_t>(output)];
    if (!written || written->text != text) return true;
    for (std::size_t i = 0; i < o->inputs.size(); ++i)
        if (!same_reading(zahl_lesen(fields.text(o->inputs[i]), sep), written->inputs[i])) return true;
    return false;
}

}  // namespace calc
