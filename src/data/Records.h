#pragma once

#include <algorithm>
#include <functional>
#include <set>
#include <vector>

#include "core/util/EnumUtil.h"

/// What the lists of records in this folder have in common.
namespace Records {

/// The first record whose `key` member equals `value`, or null.
template <class List, class Key, class Value>
auto* Find(List& records, Key key, const Value& value) {
    const auto found = std::ranges::find(records, value, key);
    return found == std::ranges::end(records) ? nullptr : &*found;
}

/// Leaves exactly one saved record for each row of a table, the first where there were several. Those that were
/// missing come last, each built from its key.
template <class Record, class ID, class Table, class RowKey>
void MatchToTable(std::vector<Record>& records, ID Record::*key, const Table& table, RowKey rowKey) {
    std::set<ID> seen;
    std::erase_if(records, [&](const Record& record) {
        return !Find(table, rowKey, record.*key) || !seen.insert(record.*key).second;
    });
    for (const auto& row : table) {
        const ID id = std::invoke(rowKey, row);
        if (seen.insert(id).second) records.emplace_back(id);
    }
}

/// Brings a level or tally from a save file into a range in which sums and small multiples cannot overflow.
constexpr int SaneCount(int saved, int least = 0) {
    return std::clamp(saved, least, 1'000'000);
}

/// Each element of a list in a data file through `read`; nothing when the list is left out.
template <class Reader>
auto ReadList(const engine::Json& owner, std::string_view key, Reader read) {
    std::vector<std::invoke_result_t<Reader, const engine::Json&>> list;
    if (const std::optional<engine::Json> field = owner.Find(key)) {
        for (const engine::Json& element : field->Elements()) list.push_back(std::invoke(read, element));
    }
    return list;
}

/// An enumeration member that a data file may leave out.
template <NamedEnum T>
T ReadName(const engine::Json& owner, std::string_view key) {
    const std::optional<engine::Json> field = owner.Find(key);
    return field ? EnumUtil::Read<T>(*field) : T::None;
}

}  // namespace Records
