#pragma once
// A text field of exactly N bytes. Assigning pads with blanks or cuts; the
// raw bytes are kept as read, so a record read past the end of its file
// holds zero bytes, which are not blanks.
#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

template <std::size_t N>
class FixedText {
public:
    FixedText() { bytes_.fill(0); }
    FixedText(std::string_view text) { assign(text); }  // NOLINT: implicit on purpose
    FixedText& operator=(std::string_view text) {
        assign(text);
        return *this;
    }
    void assign(std::string_view text) {
        bytes_.fill(' ');
        std::copy_n(text.begin(), std::min(N, text.size()), bytes_.begin());
    }
    std::string str() const { return std::string(bytes_.begin(), bytes_.end()); }
    std::string_view view() const { return {bytes_.data(), N}; }
    bool isBlank() const {
        return std::all_of(bytes_.begin(), bytes_.end(), [](char c) { return c == ' '; });
    }
    bool operator==(const FixedText& other) const = default;
    bool operator==(std::string_view text) const { return str() == FixedText(text).str(); }
    char& operator[](std::size_t i) { return bytes_[i]; }
    char operator[](std::size_t i) const { return bytes_[i]; }
    static constexpr std::size_t size() { return N; }
    const char* data() const { return bytes_.data(); }
    char* data() { return bytes_.data(); }

private:
    std::array<char, N> bytes_;
};

// Pads with blanks or cuts to `width`.
inline std::string padTo(std::string_view text, std::size_t width) {
    std::string out(text.substr(0, std::min(width, text.size())));
    out.resize(width, ' ');
    return out;
}
