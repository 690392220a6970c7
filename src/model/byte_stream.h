#pragma once

// Little-endian encoding of numbers into a byte buffer and back, for the binary model file.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace kelvo {

// Raised by ByteReader when the data ends before a value is complete.
class EndOfData : public std::runtime_error {
  public:
    EndOfData() : std::runtime_error("unexpected end of data") {}
};

namespace detail {

template <std::size_t Size> struct UnsignedOfSize;
template <> struct UnsignedOfSize<1> {
    using type = std::uint8_t;
};
template <> struct UnsignedOfSize<2> {
    using type = std::uint16_t;
};
template <> struct UnsignedOfSize<4> {
    using type = std::uint32_t;
};
template <> struct UnsignedOfSize<8> {
    using type = std::uint64_t;
};

template <typename T>
concept FixedWidthNumber = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

} // namespace detail

// Appends values to a growing buffer, least significant byte first.
class ByteWriter {
  public:
    template <detail::FixedWidthNumber T> void number(T value)
    {
        using Bits = typename detail::UnsignedOfSize<sizeof(T)>::type;
        const auto bits = std::bit_cast<Bits>(value);
        for (std::size_t i = 0; i < sizeof(T); ++i)
            bytes_.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
    }

    void zeros(std::size_t count) { bytes_.insert(bytes_.end(), count, 0); }
    void raw(std::span<const std::uint8_t> data)
    {
        bytes_.insert(bytes_.end(), data.begin(), data.end());
    }

    const std::vector<std::uint8_t>& bytes() const& { return bytes_; }
    std::vector<std::uint8_t> bytes() && { return std::move(bytes_); }

  private:
    std::vector<std::uint8_t> bytes_;
};

// Reads values from a fixed buffer, least significant byte first; throws EndOfData when the
// buffer holds fewer bytes than asked for.
class ByteReader {
  public:
    explicit ByteReader(std::span<const std::uint8_t> data) : data_(data) {}

    template <detail::FixedWidthNumber T> T number()
    {
        using Bits = typename detail::UnsignedOfSize<sizeof(T)>::type;
        const auto source = take(sizeof(T));
        Bits bits = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i)
            bits = static_cast<Bits>(bits | static_cast<Bits>(source[i]) << (8 * i));
        return std::bit_cast<T>(bits);
    }

    std::span<const std::uint8_t> take(std::size_t count)
    {
        if (count > remaining())
            throw EndOfData();
        const auto result = data_.subspan(position_, count);
        position_ += count;
        return result;
    }

    std::size_t remaining() const { return data_.size() - position_; }

  private:
    std::span<const std::uint8_t> data_;
    std::size_t position_ = 0;
};

} // namespace kelvo
