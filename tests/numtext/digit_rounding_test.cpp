#include <gtest/gtest.h>

#include <string>

#include "numtext/digit_rounding.h"

namespace {

struct RoundCase {
    std::string digits;
    std::size_t n;
    std::string expected;
    bool carried_out;
};

TEST(RoundDigits, ToNearestWithTiesToEven) {
    const RoundCase cases[] = {
        {"123", 5, "123", false},
        {"12345", 3, "123", false},
        {"12350", 3, "124", false},
        {"12250", 3, "122", false},
        {"122501", 3, "123", false},
        {"1996", 3, "2", false},
        {"9996", 3, "1", true},
        {"100000000000000000000000000050", 28, "1000000000000000000000000000", false},
        {"100000000000000000000000000051", 28, "1000000000000000000000000001", false},
        {"100000000000000000000000000150", 28, "1000000000000000000000000002", false},
    };
    for (const RoundCase& c : cases) {
        std::string digits = c.digits;
        EXPECT_EQ(calc::round_digits(digits, c.n), c.carried_out) << c.digits << ", " << c.n;
        EXPECT_EQ(digits, c.expected) << c.digits << ", " << c.n;
    }
}

}  // namespace
