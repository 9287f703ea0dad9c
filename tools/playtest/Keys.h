#pragma once

#include <string>
#include <string_view>

#include "Script.h"

namespace playtest {

/// What a key such as `item.Gold` stands at now. An unknown key fails.
std::string ReadKey(std::string_view key);

/// `KEY OP VALUE`
class Condition {
public:
    /// Takes the rest of the line.
    explicit Condition(Words& words);

    bool Holds() const;
    /// What was wanted, against what is there.
    Failure Unmet() const;

private:
    std::string_view key_;
    std::string_view op_;
    std::string_view value_;
};

}  // namespace playtest
