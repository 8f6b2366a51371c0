#pragma once

#include <sys/types.h>

#include <cstdio>
#include <memory>
#include <string>

#include "player.h"

namespace discora::match {

// An engine outside the program that speaks the Go Text Protocol for Othello (moves as "f5",
// "pass"), run as a child process through the shell.
class GtpPlayer : public Player {
  public:
    explicit GtpPlayer(const std::string& command);
    ~GtpPlayer() override;

    std::string Name() const override { return name_; }
    void NewGame() override;
    void Played(const Ply& ply) override;
    std::optional<Square> Choose(const Position& position) override;

    // Read from the engine's board picture: "X" black, "O" white.
    std::optional<std::pair<int, int>> Counts() override;

  private:
    // Sends one command and returns the answer without its "= "; throws on "? " or when the
    // engine has gone.
    std::string Ask(const std::string& command);

    std::string name_;
    pid_t child_ = -1;
    std::FILE* to_ = nullptr;
    std::FILE* from_ = nullptr;
    // The ply the engine chose itself and therefore already knows.
    bool ownMovePending_ = false;
};

}  // namespace discora::match
