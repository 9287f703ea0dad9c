#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "engine/storage/nrbf/Graph.h"

namespace engine::nrbf {

/// Takes a parsed stream apart for the codecs; whatever is not of the type asked for throws a `FormatError`.
/// Shared objects and runs of nulls are copied out, so the work is metered: a small file cannot become a huge record.
class Decoder {
public:
    /// `knownClasses` is as for `Parse`.
    Decoder(std::string_view bytes, std::span<const Class> knownClasses);

    Reference root() const { return graph_.root; }
    /// Empty when the root is a string or an array.
    std::string_view rootClassName() const;

    static bool AsBool(const Value& value);
    /// From any integer type but `UInt64`, when it lies in [min, max].
    static std::int64_t AsInteger(const Value& value, std::int64_t min, std::int64_t max);
    static double AsReal(const Value& value);
    std::string_view AsString(const Value& value);
    /// `className` is without type arguments.
    const Instance& AsInstance(const Value& value, std::string_view className);

    /// Nothing when the member is absent or null.
    const Value* Find(const Instance& instance, std::string_view member) const;
    /// The first `count` elements of an array, or all of them; nothing in the place of each null.
    std::vector<const Value*> Elements(const Value& array, std::optional<int> count = std::nullopt);

private:
    template <class T>
    const T& As(const Value& value, std::string_view description) const;
    void Spend(std::size_t work);

    Graph graph_;
    std::size_t budget_;
};

}  // namespace engine::nrbf
