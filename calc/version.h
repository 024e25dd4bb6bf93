// The programs' version, and what each prints for --version.
#pragma once

#include <string>
#include <string_view>

namespace calc {

// "0.5": the project's version, as the build sets it.
std::string_view programm_version();

// The lines of --version for the program named: its name and version, the copyright and the
// licence.
std::string version_text(std::string_view programm);

}  // namespace calc
