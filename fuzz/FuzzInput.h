#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// A fuzz input read front to back. Past its end every read answers 0 (and Rest the empty
// text), so any input, however short, is a whole one. Numbers are big-endian.
class FuzzInput {
public:
    FuzzInput(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}

    bool Empty() const { return m_pos >= m_size; }
    // Where the next byte is read, so a target can read the same arguments again.
    size_t Position() const { return m_pos; }
    void Seek(size_t position) { m_pos = position; }
    uint8_t Byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }
    int SignedByte() { return static_cast<int8_t>(Byte()); }
    uint32_t Uint32() {
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i)
            value = value << 8 | Byte();
        return value;
    }
    int Int32() { return static_cast<int32_t>(Uint32()); }
    // The bytes not read yet.
    std::string Rest() {
        const size_t at = m_pos < m_size ? m_pos : m_size;
        m_pos = m_size;
        return std::string(reinterpret_cast<const char*>(m_data) + at, m_size - at);
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos{0};
};
