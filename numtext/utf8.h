// UTF-8 as the number texts need it: a character encoded once where it is made, the characters
// of a text counted or cut, and the first character of a text decoded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace calc {

// One character with its UTF-8 bytes, so that texts are searched and built with the bytes
// directly. Made from its code point and read as one, like the char32_t it stands for.
class Utf8Char {
public:
    // Implicit: a separator is given by its character, and compared as its code point.
    constexpr Utf8Char(char32_t c) : code_(c) {  // NOLINT(google-explicit-constructor)
        const auto byte = [](char32_t b) { return static_cast<char>(b); };
        if (c < 0x80) {
            bytes_[0] = byte(c);
            size_ = 1;
        } else if (c < 0x800) {
            bytes_[0] = byte(0xC0 | (c >> 6));
            bytes_[1] = byte(0x80 | (c & 0x3F));
            size_ = 2;
        } else if (c < 0x10000) {
            bytes_[0] = byte(0xE0 | (c >> 12));
            bytes_[1] = byte(0x80 | ((c >> 6) & 0x3F));
            bytes_[2] = byte(0x80 | (c & 0x3F));
            size_ = 3;
        } else {
            bytes_[0] = byte(0xF0 | (c >> 18));
            bytes_[1] = byte(0x80 | ((c >> 12) & 0x3F));
            bytes_[2] = byte(0x80 | ((c >> 6) & 0x3F));
            bytes_[3] = byte(0x80 | (c & 0x3F));
            size_ = 4;
        }
    }

    constexpr operator char32_t() const { return code_; }  // NOLINT(google-explicit-constructor)
    constexpr std::string_view utf8() const { return {bytes_, size_}; }

private:
    char32_t code_;
    char bytes_[4] = {};
    std::uint8_t size_ = 0;
};

// Whether a byte starts a character rather than continuing one (10xxxxxx).
constexpr bool starts_character(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

// The number of characters of a UTF-8 text: its bytes that do not continue a character.
inline std::size_t count_characters(std::string_view text) {
    std::size_t n = 0;
    for (const char c : text) n += starts_character(c);
    return n;
}

// The first `n` characters of a UTF-8 text, or all of it when it has fewer.
//   ("1\u066b5", 2) -> "1\u066b"     ("15", 3) -> "15"
inline std::string_view first_characters(std::string_view text, std::size_t n) {
    std::size_t end = 0;
    for (std::size_t seen = 0; end < text.size(); ++end)
        if (starts_character(text[end]) && seen++ == n) break;
    return text.substr(0, end);
}

struct DecodedChar {
    char32_t code;
    std::size_t length;  // in bytes
};

// The first character of a UTF-8 text and its length, which its first byte gives: 1 below 0x80,
// 2 below 0xE0, 3 below 0xF0, else 4. Nothing when the text is empty or shorter than that.
//   "a1" -> U'a', 1     "\u066b5" -> U'\u066b', 2     "\xd9" -> nothing
std::optional<DecodedChar> first_character(std::string_view text);

}  // namespace calc
