#pragma once

#include <functional>
#include <map>
#include <string_view>

#include "content/ClipUser.h"

/// Gives an object sound names of its own, each standing for a sound of the sound manager.
class ContentSound : public Component {
public:
    struct Sound {
        std::string name;
        std::string clip;

        bool operator==(const Sound& other) const { return name == other.name; }
    };

    void Play(std::string_view name) const;
    void PlayWhile(std::string_view name, std::function<bool()> condition) const;
    std::vector<std::string> GetClipNames() const { return ClipUser<ContentSound>::Gather(*this); }

    std::vector<Sound> clips;  ///< Read when the component is created; a repeated name throws.
    /// A name without an entry is passed over in silence; otherwise it is logged as an error.
    bool onlyDuringSession = true;

protected:
    void OnCreate() override;

private:
    const std::string* SoundOf(std::string_view name) const;

    std::map<std::string, std::string, std::less<>> sounds_;
};
