// Runs a shell command and returns what it writes to standard output; the command must exit 0.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace testing_process {

inline std::string command_output(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return {};
    std::string output;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
    EXPECT_EQ(pclose(pipe), 0) << command;
    return output;
}

}  // namespace testing_process
