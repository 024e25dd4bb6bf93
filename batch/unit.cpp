/*
 * Settles the length unit of a request: millimetres when it names none, otherwise the unit found
 * by its name, and a name that is not known is refused.
 */
#include "numtext/texts.h"
#include "batch/request.h"

namespace batch {

calc::Laengeneinheit request_unit(const Request& request) {
    if (request.unit == nullptr) return calc::Laengeneinheit::mm;
    const std::optional<calc::Laengeneinheit> einheit = calc::einheit_nach_name(string_value(*request.unit, "unit"));
    if (!einheit)
        refuse(numtext::einsetzen(
            numtext::translate("Laengeneinheit", "The value of \"unit\" must be \"mm\" or \"in\", not %1."),
            {cite(request.unit->get_ref<const std::string&>())}));
    return *einheit;
}

}  // namespace batch
