#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "services/AdsManager.h"
#include "support/GameTest.h"

class ServicesTest : public GameTest {
protected:
    using Video = StandIn::Answers::Video;
    using Purchase = StandIn::Answers::Purchase;

    static StandIn::Answers& answers() { return StandIn::answers(); }
    static AdsManager& ads() { return *AdsManager::Instance(); }
    static int Counter(ItemID id) { return User::Instance()[id]; }

    /// An action that adds a word to `heard`.
    std::function<void()> Say(std::string word) {
        return [this, word] { heard.push_back(word); };
    }
    std::function<void(bool)> SayOutcome(std::string word) {
        return [this, word](bool success) { heard.push_back(word + (success ? " paid" : " failed")); };
    }
    /// What has been said since the last call.
    std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    /// The lines of a journal since the last call, without their time.
    std::vector<std::string> TakeJournal(const char* name) {
        std::vector<std::string> lines;
        std::ifstream file(data.path() / name);
        for (std::string line; std::getline(file, line);) lines.push_back("{" + line.substr(line.find(',') + 1));
        std::filesystem::remove(data.path() / name);
        return lines;
    }

    /// A card, dialog or strip that is on the screen, or null.
    static Node* Shown(std::string_view name) { return Scenes::keptRoot().Find(name); }
    static bool BannerOf(std::string_view provider) { return Shown(provider)->Find("BannerStrip") != nullptr; }

    void SetInBackground(bool inBackground) {
        engine->SetFocus(!inBackground);
        engine->SetPaused(inBackground);
    }

    /// At the usual size and at a tablet's.
    void Shots(const std::string& name) {
        if (!std::getenv("SHOT_DIR")) return;
        for (const glm::ivec2 size : {glm::ivec2(768, 1024), glm::ivec2(540, 960)}) {
            Screen::SetWindowSize(size);
            Frames();
            Shot(fmt::format("{}-{}", name, size.x));
        }
    }

    std::vector<std::string> heard;
};
