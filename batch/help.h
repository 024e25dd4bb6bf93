// The part of varnholt-batch's help that names what a "fields" request can hold and run: how
// number texts read, the fields with their units and meanings, and the clicks with what
// each does. Made from the calculator's own lists, so that it names every field and handler
// there is; as plain text for --help and as the man page's markup for its FIELDS section.
#pragma once

#include <string>

namespace batch {

std::string fields_and_clicks_help();
std::string fields_and_clicks_man();

}  // namespace batch
