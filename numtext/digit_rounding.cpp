#include "digit_rounding.h"

namespace calc {

bool round_digits(std::string& digits, std::size_t n) {
    if (digits.size() <= n) return false;
    const char first = digits[n];
    const bool up = first > '5' || (first == '5' && (digits.find_first_not_of('0', n + 1) != std::string::npos ||
                                                     (digits[n - 1] - '0') % 2 == 1));
    digits.resize(n);
    if (!up) return false;
    std::size_t i = n;
    while (i > 0 && digits[i - 1] == '9') --i;
    if (i == 0) {
        digits.assign(1, '1');
        return true;
    }
    ++digits[i - 1];
    digits.resize(i);
    return false;
}

}  // namespace calc
