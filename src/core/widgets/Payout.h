#pragma once

#include <functional>
#include <utility>

/// What a reward's flight does in parts as its icons land. However the flight ends, every part is done exactly once.
class Payout {
public:
    using Action = std::function<void()>;

    /// Either action may be empty.
    Payout(int parts, Action payPart, Action payRest)
        : unpaid_(parts), payPart_(std::move(payPart)), payRest_(std::move(payRest)) {}

    bool partsPaid() const { return unpaid_ <= 0; }

    /// Pays one part, if any is left.
    void PayPart() {
        if (partsPaid()) return;
        --unpaid_;
        if (payPart_) payPart_();
    }
    /// Pays all that is outstanding: the parts that are left, then the rest.
    void Settle() {
        while (!partsPaid()) PayPart();
        if (const Action payRest = std::exchange(payRest_, nullptr)) payRest();
    }

private:
    int unpaid_;
    Action payPart_;
    Action payRest_;
};
