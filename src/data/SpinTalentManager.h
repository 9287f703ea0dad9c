#pragma once

#include <optional>

#include "core/Singleton.h"

struct UserSpinTalent {
    int spinCount = 0;
    bool spinFree = false;
};

/// The saved state of the talent spin, which no screen offers yet. Call `Init` before anything else.
class SpinTalentManager : public Singleton<SpinTalentManager> {
public:
    static constexpr std::string_view Path = "SpinTalentManagerPath";
    static constexpr int maxSpinFree = 1;

    /// Reads the record, or starts a new one.
    void Init();

    int SpinCount() const { return userSpinTalent.value().spinCount; }
    void SetSpinCount(int count);
    bool SpinFree() const { return userSpinTalent.value().spinFree; }
    void SetSpinFree(bool value);

    std::optional<UserSpinTalent> userSpinTalent;

private:
    void Save() const;
};
