#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/storage/nrbf/Graph.h"

namespace engine::nrbf {

/// Builds the graph of a record for the codecs. Everything that it builds takes its memory from the resource that it
/// is given.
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

    Encoder(std::string_view library, Mode mode, std::pmr::memory_resource* memory = std::pmr::get_default_resource());

    bool isSpecimen() const { return mode_ == Mode::Specimen; }
    /// Room for so many objects, so that the graph's list of them need not grow.
    void Reserve(std::size_t objects) { graph_.objects.reserve(objects); }
    std::pmr::memory_resource* memory() const { return graph_.objects.get_allocator().resource(); }

    /// A class of the system library with its type arguments: "Name`2[[A, library],[B, library]]".
    Type Generic(std::string_view name, std::initializer_list<Type> arguments) const;
    /// A class or enumeration of the record's own library.
    Type Named(std::string_view name) const;
    Type ArrayOf(const Type& element) const;
    /// The same type, in this encoder's memory.
    Type Copy(const Type& type) const;
    /// The number of buckets that a reader is to give a dictionary: a prime with room for the entries, or 0 for none.
    static int HashSizeFor(int entries);

    Reference AddString(std::string_view text);
    Reference AddArray(const Type& element, List<Value> values);
    Reference AddInstance(const Type& type, List<Field> fields, bool isValueType = false);

    Graph Finish(Reference root) &&;

private:
    Reference Add(Object object);

    Graph graph_;
    Mode mode_;
};

}  // namespace engine::nrbf
