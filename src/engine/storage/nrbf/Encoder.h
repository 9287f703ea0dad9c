#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/storage/nrbf/Graph.h"

namespace engine::nrbf {

/// Builds the graph of a record for the codecs.
class Encoder {
public:
    /// The record's own classes and enumerations belong to this library of the graph.
    static constexpr LibraryIndex OwnLibrary = 1;

    struct Field {
        Member member;
        Value value;
    };

    /// A specimen has one element in every list and dictionary, so that its graph shows every class a file may hold.
    enum class Mode { Record, Specimen };

    Encoder(std::string_view library, Mode mode);

    bool isSpecimen() const { return mode_ == Mode::Specimen; }

    /// A class of the system library with its type arguments: "Name`2[[A, library],[B, library]]".
    Type Generic(std::string_view name, std::initializer_list<Type> arguments) const;
    static Type ArrayOf(Type element);
    /// The number of buckets that a reader is to give a dictionary: a prime with room for the entries, or 0 for none.
    static int HashSizeFor(int entries);

    Reference AddString(std::string text);
    Reference AddArray(Type element, std::vector<Value> values);
    Reference AddInstance(const Type& type, std::vector<Field> fields, bool isValueType = false);

    Graph Finish(Reference root) &&;

private:
    Reference Add(Object object);

    Graph graph_;
    Mode mode_;
};

}  // namespace engine::nrbf
