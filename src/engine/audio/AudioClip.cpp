/*
 * Finds the length of a sound from its file headers, without decoding it, and from that whether it
 * is to be streamed. The constructor reads the file whole and hands the bytes to the parser for
 * its extension; a parser that gives nothing makes it throw. The bytes are dropped when the
 * constructor returns.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

#include <fmt/core.h>

#include "engine/base/AssetError.h"
#include "engine/storage/File.h"

namespace engine {
namespace {

constexpr float MinStreamedSeconds = 10;
constexpr std::size_t MaxFileBytes = 64 << 20;

/// Empty beyond the end, so that a cut-off file reads as zeros.
std::string_view From(std::string_view bytes, std::size_t offset) {
    return bytes.substr(std::min(offset, bytes.size()));
}

// The bytes 44 AC 00 00 give 0x44 + 0xAC00 = 44100. `size` may be 8 at most, the width of the
// result.
std::uint64_t LittleEndian(std::string_view bytes, std::size_t offset, std::size_t size) {
    std::uint64_t number = 0;
    int shift = 0;
    for (const unsigned char byte : From(bytes, offset).substr(0, size)) {
        number |= std::uint64_t{byte} << shift;
        shift += 8;
    }
    return number;
}

std::optional<double> WavSeconds(std::string_view bytes) {
    if (!bytes.starts_with("RIFF") || !From(bytes, 8).starts_with("WAVE")) return std::nullopt;
    double bytesPerSecond = 0;
    for (std::string_view chunk = From(bytes, 12); !chunk.empty();) {
        const std::size_t size = LittleEndian(chunk, 4, 4);
        const std::string_view body = From(chunk, 8).substr(0, size);
        if (chunk.starts_with("fmt ")) bytesPerSecond = LittleEndian(body, 8, 4);
        // Uses the bytes really present, not the size declared, so a cut-off file gets its true
        // length. 441000 bytes at 176400 a second last 2.5 seconds.
        if (chunk.starts_with("data") && bytesPerSecond > 0) return body.size() / bytesPerSecond;
        // Chunks are padded to an even size: a body of 5 bytes moves on by 14. Each step is at
        // least 8 bytes, so the loop ends even on zeros.
        chunk = From(chunk, 8 + size + size % 2);
    }
    return std::nullopt;
}

/// The first page gives the sample rate, and the last one the number of samples up to its end.
std::optional<double> OggSeconds(std::string_view bytes) {
    constexpr std::size_t HeaderSize = 27;
    double samplesPerSecond = 0;
    std::int64_t samples = 0;
    for (std::string_view page = bytes; page.starts_with("OggS");) {
        const std::size_t segmentCount = LittleEndian(page, HeaderSize - 1, 1);
        std::size_t bodySize = 0;
        for (const unsigned char size : From(page, HeaderSize).substr(0, segmentCount)) bodySize += size;
        const std::string_view body = From(page, HeaderSize + segmentCount);
        if (body.starts_with("\x01vorbis")) samplesPerSecond = LittleEndian(body, 12, 4);
        // A page on which no packet ends has -1 here, which the maximum ignores.
        samples = std::max(samples, static_cast<std::int64_t>(LittleEndian(page, 6, 8)));
        page = From(body, bodySize);
    }
    // No Vorbis header was found, as in an Ogg file with another codec.
    if (samplesPerSecond == 0) return std::nullopt;
    return samples / samplesPerSecond;
}

}  // namespace

AudioClip::AudioClip(std::filesystem::path file) : file_(std::move(file)) {
    const File::Contents contents = File::Read(file_, MaxFileBytes);
    if (contents.status != File::Status::Ok) throw AssetError(contents.error);

    // Any extension other than exactly `.ogg` is read as WAV, and a WAV is never streamed, however
    // long.
    const bool isOgg = file_.extension() == ".ogg";
    const std::optional<double> seconds = isOgg ? OggSeconds(contents.bytes) : WavSeconds(contents.bytes);
    if (!seconds)
        throw AssetError(fmt::format("{}: is not {} file", file_.string(), isOgg ? "an Ogg Vorbis" : "a WAV"));
    length_ = static_cast<float>(*seconds);
    isStreamed_ = isOgg && length_ >= MinStreamedSeconds;
}

}  // namespace engine
