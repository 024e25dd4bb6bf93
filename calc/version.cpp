#include "version.h"

#include "numtext/texts.h"

#ifndef VARNHOLT_VERSION
#define VARNHOLT_VERSION "0"
#endif

namespace calc {

std::string_view programm_version() { return VARNHOLT_VERSION; }

std::string version_text(std::string_view programm) {
    return std::string(programm) + " " VARNHOLT_VERSION "\n" +
           std::string(numtext::translate("Version",
                                          "Copyright (C) 2026 the Varnholt developers\n"
                                          "License GPL-3.0-or-later: GNU GPL version 3 or later.\n"
                                          "This is free software: you are free to change and redistribute it.\n"
                                          "There is NO WARRANTY, to the extent permitted by law.\n"));
}

}  // namespace calc
