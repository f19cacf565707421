#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

// An owned array of pixel words, left unset when it is made: its filler writes every word.
// A bitmap can take the array over without a copy (Release).
class PixelArray {
public:
    PixelArray() = default;
    explicit PixelArray(size_t count)
        : words(count ? new uint32_t[count] : nullptr), count(count) {}

    size_t size() const { return count; }
    bool empty() const { return count == 0; }
    uint32_t* data() { return words.get(); }
    const uint32_t* data() const { return words.get(); }
    uint32_t& operator[](size_t i) { return words[i]; }
    uint32_t operator[](size_t i) const { return words[i]; }

    // Hands the words to the caller, who frees them with delete[]; the array is left empty.
    uint32_t* Release() {
        count = 0;
        return words.release();
    }

private:
    std::unique_ptr<uint32_t[]> words;
    size_t count{0};
};
