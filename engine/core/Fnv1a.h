// FNV-1a, 64 bits, fed piece by piece: the same bytes give the same number on every run and machine
// (an integer goes in as its eight bytes in memory, little-endian on every machine we build for).
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

namespace vg {

class Fnv1a {
public:
    void Bytes(const void* data, size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) {
            _value ^= p[i];
            _value *= 0x100000001b3ull;
        }
    }
    void Int(int64_t v) { Bytes(&v, sizeof v); }
    void Float(float v) {
        uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        Int(bits);
    }
    // The length, then the characters.
    void Text(const std::string& s) {
        Int(static_cast<int64_t>(s.size()));
        Bytes(s.data(), s.size());
    }
    uint64_t Value() const { return _value; }

private:
    uint64_t _value = 0xcbf29ce484222325ull;
};

}  // namespace vg
