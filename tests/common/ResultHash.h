#pragma once
// A fingerprint of a run's results (FNV-1a, 64 bits), for tests that pin a
// long routine's exact output while its insides are reorganised: any change
// of a value, an order or a count changes the fingerprint.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace TestSupport {

class CResultHash
{
public:
    void Add(const void *data, std::size_t bytes)
    {
        const auto *p = static_cast<const unsigned char *>(data);
        for (std::size_t i = 0; i < bytes; ++i)
            m_uValue = (m_uValue ^ p[i]) * 0x100000001b3ULL;
    }
    void Add(std::string_view text) { Add(text.data(), text.size()); }
    template <typename T> void AddValue(const T &value) { Add(&value, sizeof(value)); }
    std::uint64_t Value() const { return m_uValue; }

private:
    std::uint64_t m_uValue = 0xcbf29ce484222325ULL;
};

} // namespace TestSupport
