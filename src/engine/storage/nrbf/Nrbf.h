#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Arena.h"
#include "engine/storage/nrbf/Codec.h"
#include "engine/storage/nrbf/Serializer.h"

/// Records to and from [MS-NRBF] streams. A record is declared once for both directions, in its own namespace:
///
///     constexpr std::string_view ClassName(Suit) { return "Suit"; }  // All that an `enum class` needs.
///     constexpr std::string_view ClassName(const Card&) { return "Card"; }
///     void Describe(auto& archive, Card& card) {
///         archive.Member("suit", card.suit);
///         archive.Member("rank", card.rank);
///     }
///
/// A member is a bool, int, std::int64_t, float, double, std::string, enumeration or record, or a std::vector,
/// std::map or std::pair of those. A record must not contain its own type, even through a list: that is what keeps
/// reading shallow whatever cycles a file has.
namespace engine::nrbf {

enum class ReadStatus { Ok, OtherClass, Unreadable };

template <class T>
struct ReadResult {
    ReadStatus status = ReadStatus::Ok;
    std::optional<T> record;  ///< Only when the status is `Ok`.
    std::string error;        ///< Only when it is not.
};

/// Writes records again and again in memory that it keeps: once it has written a record of some size, writing one of
/// that size or less takes nothing from the heap.
class Writer {
public:
    /// `root` is a record, list or dictionary; its own classes and enumerations are recorded under `library`. The bytes
    /// stay until the next write.
    template <class T>
    std::string_view Write(const T& root, std::string_view library) {
        {
            Encoder encoder(library, Encoder::Mode::Record, &memory_);
            encoder.Reserve(objects_);
            const auto reference = std::get<Reference>(Codec<T>::Encode(encoder, root));
            const Graph graph = std::move(encoder).Finish(reference);
            Serialize(graph, bytes_, &memory_);
            objects_ = std::max(objects_, graph.objects.size());
        }
        memory_.Reset();
        return bytes_;
    }

private:
    Arena memory_;             ///< The graph of each write, thrown away after it.
    std::size_t objects_ = 0;  ///< The most in a graph so far.
    std::string bytes_;
};

/// As `Writer::Write`, once.
template <class T>
std::string Write(const T& root, std::string_view library) {
    return std::string(Writer().Write(root, library));
}

/// Safe on any bytes. Classes and members are matched by name, whatever their library. Unknown members are skipped,
/// absent and null ones keep their defaults, a null in a list is a default element, and a member of the wrong type
/// makes the whole stream unreadable. Enumerations and numbers are not checked for sense.
template <class T>
ReadResult<T> Read(std::string_view bytes) {
    Encoder encoder("", Encoder::Mode::Specimen);
    const std::string className = PlainName(Codec<T>::TypeOf(encoder).className);
    T root{};
    const auto reference = std::get<Reference>(Codec<T>::Encode(encoder, root));
    const Graph specimen = std::move(encoder).Finish(reference);
    try {
        Decoder decoder(bytes, specimen.classes);
        if (PlainName(decoder.rootClassName()) != className) {
            return {.status = ReadStatus::OtherClass, .error = "does not hold a " + className};
        }
        Codec<T>::Decode(decoder, decoder.root(), root);
        return {.record = std::move(root)};
    } catch (const FormatError& error) {
        return {.status = ReadStatus::Unreadable, .error = error.what()};
    }
}

}  // namespace engine::nrbf
