#include <cstdio>
#include <iostream>
#include <string>

#include "batch.h"

int main() {
    std::ios::sync_with_stdio(false);
    const calc::Separators defaults = batch::regional_separators();
    std::string line;
    while (std::getline(std::cin, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string answer = batch::antworten(line, defaults);
        answer += '\n';
        std::fwrite(answer.data(), 1, answer.size(), stdout);
        std::fflush(stdout);
    }
    return 0;
}
