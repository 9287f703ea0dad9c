#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <numeric>
#include <ranges>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/Random.h"

/// Picking, ordering and searching. Where nothing qualifies, the answer is the element type's default value: a null
/// pointer or `Ref`, 0, `None`.
namespace CollectionUtil {

template <std::ranges::range Range>
using Element = std::ranges::range_value_t<Range>;

/// In [min, max), or `min` when that is empty. May be called from any thread.
int RandomInt(int min, int max);
/// Restarts the generator behind `RandomInt`.
void Seed(std::uint64_t seed);

// Conversion

template <std::ranges::input_range Range>
std::vector<Element<Range>> ToList(Range&& range) {
    std::vector<Element<Range>> list;
    for (auto&& element : range) list.push_back(element);
    return list;
}

/// Of a range of pointers, those that point at a `T`; nested ranges are walked in their place.
template <class T, std::ranges::input_range Range>
std::vector<T*> Collect(Range&& range) {
    std::vector<T*> found;
    for (auto&& element : range) {
        if constexpr (std::ranges::range<decltype(element)>) {
            std::ranges::copy(Collect<T>(element), std::back_inserter(found));
        } else if (T* match = dynamic_cast<T*>(element)) {
            found.push_back(match);
        }
    }
    return found;
}

template <std::ranges::input_range Range>
std::string Join(Range&& strings, std::string_view separator) {
    std::string joined;
    for (std::string_view before; const auto& text : strings)
        joined.append(std::exchange(before, separator)).append(text);
    return joined;
}

// Chance

template <std::ranges::forward_range Range>
Element<Range> GetRandom(Range&& range) {
    const auto size = static_cast<int>(std::ranges::distance(range));
    return size == 0 ? Element<Range>{} : *std::ranges::next(std::ranges::begin(range), RandomInt(0, size));
}

namespace detail {

template <std::ranges::forward_range Range, class Draw>
std::vector<Element<Range>> Pick(Range&& range, int count, Draw draw) {
    const auto size = static_cast<int>(std::ranges::distance(range));
    if (count >= size) return ToList(range);
    std::vector<bool> drawn(size);
    while (count > 0) {
        const int position = draw(size);
        if (!drawn[position]) --count;
        drawn[position] = true;
    }
    std::vector<Element<Range>> picked;
    for (int position = 0; auto&& element : range) {
        if (drawn[position++]) picked.push_back(element);
    }
    return picked;
}

}  // namespace detail

/// `count` distinct elements in their own order; all of them when there are no more than that.
template <std::ranges::forward_range Range>
std::vector<Element<Range>> GetRandom(Range&& range, int count) {
    return detail::Pick(range, count, [](int size) { return RandomInt(0, size); });
}
/// The same, drawn from `random`.
template <std::ranges::forward_range Range>
std::vector<Element<Range>> GetRandom(Range&& range, int count, engine::Random& random) {
    return detail::Pick(range, count, [&random](int size) { return random.Range(0, size); });
}

/// One of the items, with a chance that follows its member `rate`; null when there are none.
template <class Rated>
const Rated* GetRandomRate(const std::vector<Rated>& items) {
    if (items.empty()) return nullptr;
    float total = 0;
    for (const Rated& item : items) total += item.rate;
    if (total > 0) {
        const float drawn = engine::Random::Game().Range(std::min(total, 0.01f), total);
        for (float sum = 0; const Rated& item : items) {
            sum += item.rate;
            if (drawn <= sum) return &item;
        }
    }
    return &items[engine::Random::Game().Range(0, static_cast<int>(items.size()))];
}

template <class T>
std::vector<T>& Shuffle(std::vector<T>& list) {
    const auto size = static_cast<int>(list.size());
    for (int i = 0; i < size - 1; ++i) std::swap(list[i], list[engine::Random::Game().Range(i, size)]);
    return list;
}

/// The elements, or a dictionary's pairs, in a random order in which none of two or more keeps its place.
template <std::ranges::input_range Range>
std::vector<Element<Range>> Unsort(Range&& range) {
    const std::vector<Element<Range>> list = ToList(range);
    std::vector<int> order(list.size());
    std::iota(order.begin(), order.end(), 0);
    for (auto i = static_cast<int>(order.size()) - 1; i > 0; --i) std::swap(order[i], order[RandomInt(0, i)]);
    return ToList(order | std::views::transform([&list](int index) { return list[index]; }));
}

// Search

/// The first element whose key beats `start` and is beaten by no other.
template <std::ranges::input_range Range, class Key, class Score, class Beats>
Element<Range> GetBest(Range&& range, Key key, Score start, Beats beats) {
    Element<Range> best{};
    for (auto&& element : range) {
        const Score score = std::invoke(key, element);
        if (!beats(score, start)) continue;
        start = score;
        best = element;
    }
    return best;
}

/// The first of those with the largest key, an int or a float.
template <std::ranges::input_range Range, class Key>
Element<Range> GetMax(Range&& range, Key key) {
    using Score = std::remove_cvref_t<std::invoke_result_t<Key, Element<Range>&>>;
    return GetBest(range, key, static_cast<Score>(std::numeric_limits<int>::min()), std::greater());
}

template <std::ranges::input_range Range, class Key>
Element<Range> GetMin(Range&& range, Key key) {
    using Score = std::remove_cvref_t<std::invoke_result_t<Key, Element<Range>&>>;
    return GetBest(range, key, std::numeric_limits<Score>::max(), std::less());
}

template <class T>
T Get(const std::vector<T>& list, int index) {
    return index >= 0 && index < std::ssize(list) ? list[index] : T{};
}

/// -1 when the value is absent. An empty list is a mistake of the caller's, and throws.
template <class T>
int IndexOf(const std::vector<T>& list, const T& value) {
    if (list.empty()) throw std::invalid_argument("Array is null or empty");
    const auto found = std::ranges::find(list, value);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

/// A copy with two positions exchanged. Throws for a position outside the list.
template <class T>
std::vector<T> Swap(std::vector<T> list, int from, int to) {
    std::swap(list.at(from), list.at(to));
    return list;
}

// Dictionaries

template <class Dictionary>
typename Dictionary::mapped_type Get(const Dictionary& dictionary, const typename Dictionary::key_type& key) {
    const auto found = dictionary.find(key);
    return found == dictionary.end() ? typename Dictionary::mapped_type{} : found->second;
}

/// Pairs of `source` replace those of `target` with the same key.
template <class Dictionary>
void AddPairs(Dictionary& target, const Dictionary& source) {
    for (const auto& [key, value] : source) target.insert_or_assign(key, value);
}

/// A copy without the pairs that satisfy the condition.
template <class Dictionary, class Condition>
Dictionary RemoveAll(Dictionary dictionary, Condition condition) {
    erase_if(dictionary, condition);
    return dictionary;
}

/// Throws when a key is repeated.
template <class Dictionary, std::ranges::input_range Range>
Dictionary ToDictionary(Range&& pairs) {
    Dictionary dictionary;
    for (auto&& pair : pairs) {
        if (!dictionary.insert(pair).second) throw std::invalid_argument("A key is repeated");
    }
    return dictionary;
}

// These are the standard library's under another name.

bool IsNullOrEmpty(std::ranges::range auto&& range) {
    return std::ranges::empty(range);
}

inline constexpr auto Contains = std::ranges::any_of;
inline constexpr auto Count = std::ranges::count_if;
inline constexpr auto ForEach = std::ranges::for_each;

template <class Dictionary>
auto& GetAndAdd(Dictionary& dictionary, const typename Dictionary::key_type& key) {
    return dictionary[key];
}

template <class Dictionary>
void Set(Dictionary& dictionary, const typename Dictionary::key_type& key, typename Dictionary::mapped_type value) {
    dictionary.insert_or_assign(key, std::move(value));
}

}  // namespace CollectionUtil
