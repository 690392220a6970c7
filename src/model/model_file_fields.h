#pragma once

// Field-level encoding of the model file: the same block descriptions drive both directions,
// given a FieldWriter (fields of a const record) or a FieldReader (fields of a record to fill).

#include "model/ansi_text.h"
#include "model/byte_stream.h"
#include "model/model_file.h"

#include <array>
#include <cstdint>
#include <string>

namespace kelvo {

class FieldWriter {
  public:
    explicit FieldWriter(ByteWriter& out) : out_(out) {}

    template <detail::FixedWidthNumber T> void field(const T& value) { out_.number(value); }
    void field(const bool& value) { out_.number<std::uint8_t>(value ? 1 : 0); }
    template <typename T, std::size_t N> void field(const std::array<T, N>& values)
    {
        for (const T& value : values)
            field(value);
    }

    // A string[capacity]: length byte, then `capacity` bytes of which the first are the text.
    void text(const std::string& value, std::size_t capacity)
    {
        std::string ansi = utf8ToAnsi(value);
        if (ansi.size() > capacity)
            ansi.resize(capacity);
        out_.number(static_cast<std::uint8_t>(ansi.size()));
        for (const char c : ansi)
            out_.number(static_cast<std::uint8_t>(c));
        out_.zeros(capacity - ansi.size());
    }

    void pad(std::size_t count) { out_.zeros(count); }

  private:
    ByteWriter& out_;
};

class FieldReader {
  public:
    explicit FieldReader(ByteReader& in) : in_(in) {}

    template <detail::FixedWidthNumber T> void field(T& value) { value = in_.number<T>(); }
    void field(bool& value) { value = in_.number<std::uint8_t>() != 0; }
    template <typename T, std::size_t N> void field(std::array<T, N>& values)
    {
        for (T& value : values)
            field(value);
    }

    // A length byte beyond the field's capacity cannot come from a well-formed file.
    void text(std::string& value, std::size_t capacity)
    {
        const auto length = in_.number<std::uint8_t>();
        const auto characters = in_.take(capacity);
        if (length > capacity)
            throw ModelFileError(ModelFileFailure::invalidFormat);
        value = ansiToUtf8(characters.first(length));
    }

    void pad(std::size_t count) { in_.take(count); }

    ByteReader& bytes() { return in_; }

  private:
    ByteReader& in_;
};

} // namespace kelvo
