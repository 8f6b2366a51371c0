/*
 * Lets the program's own move finders play as sides of a match. OurLevel turns a name into one of
 * two players: the lower three levels hand a level number to FindBestMove, the upper two hand a
 * set of limits to EngineBestMove. Neither follows the game through NewGame or Played; each Choose
 * works from the position it is given.
 */
#include "our_levels.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <optional>
#include <string_view>
#include <utility>

#include "brain/engine.h"
#include "brain/search.h"

namespace discora::match {

namespace {

class ClassicLevel : public Player {
  public:
    ClassicLevel(std::string name, int level) : name_(std::move(name)), level_(level) {}
    std::string Name() const override { return name_; }
    std::optional<Square> Choose(const Position& p) override {
        const auto chosen = FindBestMove(p.board, p.side, level_);
        if (!chosen) return std::nullopt;
        return Square{chosen->col, chosen->row};
    }

  private:
    std::string name_;
    int level_;
};

class EngineLevel : public Player {
  public:
    EngineLevel(std::string name, EngineLimits limits) : name_(std::move(name)), limits_(limits) {}
    std::string Name() const override { return name_; }
    std::optional<Square> Choose(const Position& p) override {
        // Local and const, so it stays false for the whole search and nothing here can change it
        // midway.
        const std::atomic<bool> never{false};
        const auto chosen = EngineBestMove(p.board, p.side, limits_, never);
        if (!chosen) return std::nullopt;
        return Square{chosen->col, chosen->row};
    }

  private:
    std::string name_;
    EngineLimits limits_;
};

}  // namespace

std::unique_ptr<Player> OurLevel(const std::string& name, int timeMs, bool processorTime) {
    std::string key = name;
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (key == "beginner") return std::make_unique<ClassicLevel>("Beginner", 1);
    if (key == "intermediate") return std::make_unique<ClassicLevel>("Intermediate", 2);
    if (key == "expert") return std::make_unique<ClassicLevel>("Expert", 3);
    // "+selective" or "-selective" after an engine level turns its selective search on or off,
    // to measure what it is worth.
    std::optional<bool> selective;
    // "Master-Selective" is lowered to "master-selective" and leaves the key "master" with
    // selective false. A suffix with nothing before it is not cut and ends as an unknown name.
    for (const auto& [suffix, on] : {std::pair{"+selective", true}, {"-selective", false}}) {
        const std::string_view end(suffix);
        if (key.size() > end.size() && key.ends_with(end)) {
            key.resize(key.size() - end.size());
            selective = on;
        }
    }
    if (key == "advanced" || key == "master") {
        // The level's own limits come first and are then overridden; a time of 0 leaves theirs in
        // place.
        EngineLimits limits = key == "advanced" ? LimitsForAdvanced() : LimitsForMaster();
        if (timeMs > 0) limits.time_ms = timeMs;
        limits.processor_time = processorTime;
        std::string shown = key == "advanced" ? "Advanced" : "Master";
        // Without a suffix the level's own setting and plain name stay. With one, the name shows
        // it, so that two variants of a level can be told apart in the results.
        if (selective) {
            limits.selective = *selective;
            shown += *selective ? " (selective)" : " (full width)";
        }
        return std::make_unique<EngineLevel>(shown, limits);
    }
    if (selective) return nullptr;
    return nullptr;
}

}  // namespace discora::match
