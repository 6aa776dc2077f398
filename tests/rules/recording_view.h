// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "rules/game.h"
#include "rules/game_view.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace vorla::testing {

// A game view that writes down every call, in order, as one line each: "ShowPattern(Z--)",
// "ShowNotice(Gagn\xE9 !)", "CloseGame". Once a game is attached, the figure calls carry the
// MissCount the window would draw with: "DrawFigure(3)", "RepaintGame(0)". What a screen reader
// would say is kept apart: the latest description of each part, and the announcements in order.
class TRecordingView : public TGameView {
public:
    // Runs inside ShowNotice, while the notice would be on screen.
    std::function<void(const std::string&)> OnNotice;

    void Attach(const TGame& game) { game_ = &game; }

    const std::vector<std::string>& Calls() const { return calls_; }

    // The calls so far, forgotten afterwards: lets a test look at one step at a time.
    std::vector<std::string> TakeCalls() {
        std::vector<std::string> taken;
        taken.swap(calls_);
        return taken;
    }

    void ShowPattern(const std::string& text) override { Record("ShowPattern", text); }
    void ShowTried(const std::string& text) override { Record("ShowTried", text); }
    void ShowQuestion(const std::string& text) override { Record("ShowQuestion", text); }
    void ShowScore(const std::string& text) override { Record("ShowScore", text); }
    void ShowNotice(const std::string& text) override {
        Record("ShowNotice", text);
        if (OnNotice) {
            OnNotice(text);
        }
    }
    void RepaintGame() override { Record("RepaintGame", Figure()); }
    void DrawFigure() override { Record("DrawFigure", Figure()); }
    void DescribePart(TGamePart part, const std::string& spoken) override {
        descriptions_[part] = spoken;
    }
    void Announce(const std::string& text) override { announcements_.push_back(text); }
    void CloseGame() override { calls_.emplace_back("CloseGame"); }

    // The part's latest description; empty before any.
    std::string Description(TGamePart part) const {
        const auto found = descriptions_.find(part);
        return found != descriptions_.end() ? found->second : std::string();
    }

    // The announcements so far, forgotten afterwards.
    std::vector<std::string> TakeAnnouncements() {
        std::vector<std::string> taken;
        taken.swap(announcements_);
        return taken;
    }

private:
    std::string Figure() const { return game_ ? std::to_string(game_->MissCount()) : ""; }
    void Record(const char* op, const std::string& argument) {
        calls_.push_back(std::string(op) + "(" + argument + ")");
    }

    const TGame* game_ = nullptr;
    std::vector<std::string> calls_;
    std::map<TGamePart, std::string> descriptions_;
    std::vector<std::string> announcements_;
};

} // namespace vorla::testing
