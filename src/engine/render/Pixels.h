#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace engine {

/// Makes new elements without a value, as `new T` would: for buffers that are written whole as soon as they are
/// made, so that a large picture is not cleared first.
template <class T>
struct UnsetAllocator : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = UnsetAllocator<U>;
    };

    UnsetAllocator() = default;
    template <class U>
    UnsetAllocator(const UnsetAllocator<U>& /*other*/) noexcept {}

    template <class U>
    void construct(U* place) noexcept(std::is_nothrow_default_constructible_v<U>) {
        ::new (static_cast<void*>(place)) U;
    }
    template <class U, class... Arguments>
    void construct(U* place, Arguments&&... arguments) {
        ::new (static_cast<void*>(place)) U(std::forward<Arguments>(arguments)...);
    }
};

/// Bytes whose new elements are not set.
using ByteBuffer = std::vector<std::uint8_t, UnsetAllocator<std::uint8_t>>;

/// A picture in memory: red, green, blue and alpha bytes, rows from the top.
struct Pixels {
    static constexpr int Channels = 4;

    /// Marks a constructor whose picture is left unset, for its maker to write every byte of.
    struct Unset {};

    Pixels() = default;
    /// Transparent.
    Pixels(int columns, int rows) : width(columns), height(rows), bytes(Size(columns, rows), 0) {}
    Pixels(Unset /*unset*/, int columns, int rows) : width(columns), height(rows), bytes(Size(columns, rows)) {}

    /// Reads a PNG or JPEG file. Throws `AssetError`. A PNG is decoded straight into the picture's bytes.
    static Pixels Load(const std::filesystem::path& file);
    /// The same at half the size, each pixel the mean of the four that it covers; with an odd number of rows or
    /// columns, the last counts twice. Needs no room for the whole picture besides the file's own.
    static Pixels LoadHalved(const std::filesystem::path& file);
    /// The next mip level: half the size rounded down, each pixel the mean of the four that it covers, so that an odd
    /// last row or column is left out. At least a pixel either way.
    Pixels Halved() const;
    /// Throws `std::runtime_error`.
    void SavePng(const std::filesystem::path& file) const;

    std::span<std::uint8_t> Row(int y) { return {&bytes[Offset(0, y)], Offset(width, 0)}; }
    std::span<const std::uint8_t> Row(int y) const { return {&bytes[Offset(0, y)], Offset(width, 0)}; }
    Color At(int x, int y) const;
    /// `area` is in pixels, y downward, and must lie inside the picture.
    Pixels Crop(const Rect& area) const;

    int width = 0;
    int height = 0;
    ByteBuffer bytes;

private:
    static std::size_t Size(int columns, int rows) { return std::size_t{Channels} * columns * rows; }
    std::size_t Offset(int x, int y) const { return (std::size_t{1} * y * width + x) * Channels; }
};

/// How much of each pixel a white picture covers, in one byte: the same as `Pixels` with all four bytes alike, at a
/// quarter of the memory. Rows from the top.
struct Coverage {
    Coverage() = default;
    /// Uncovered.
    Coverage(int columns, int rows) : width(columns), height(rows), bytes(std::size_t{1} * columns * rows, 0) {}
    Coverage(Pixels::Unset /*unset*/, int columns, int rows)
        : width(columns), height(rows), bytes(std::size_t{1} * columns * rows) {}

    /// As `Pixels::Halved`.
    Coverage Halved() const;
    Pixels ToPixels() const;

    std::span<std::uint8_t> Row(int y) { return {&bytes[std::size_t{1} * y * width], std::size_t(width)}; }
    std::span<const std::uint8_t> Row(int y) const { return {&bytes[std::size_t{1} * y * width], std::size_t(width)}; }

    int width = 0;
    int height = 0;
    ByteBuffer bytes;
};

}  // namespace engine
