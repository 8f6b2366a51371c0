#include "files/view_options.h"

#include <sstream>
#include <utility>

#include "files/private_folder.h"

namespace discora {

namespace {

constexpr std::size_t kMaxViewOptionsBytes = 4096;

// The file's rows: key and member, read and written in this order.
constexpr std::pair<const char*, bool GameState::*> kRows[] = {
    {"ShowLastMove", &GameState::ShowLastMove},
    {"ShowLegalMoves", &GameState::ShowLegalMoves},
    {"MoveList", &GameState::MoveListShown},
};

}  // namespace

std::string ViewOptionsText(const GameState& g) {
    std::string out = "[View]\n";
    for (const auto& [key, member] : kRows)
        out += std::string(key) + "=" + (g.*member ? "1" : "0") + "\n";
    return out;
}

void ReadViewOptionsText(GameState& g, const std::string& text) {
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        for (const auto& [key, member] : kRows) {
            const std::string prefix = std::string(key) + "=";
            if (line == prefix + "1") g.*member = true;
            if (line == prefix + "0") g.*member = false;
        }
    }
}

void LoadViewOptions(GameState& g) {
    const PrivateFolder* folder = HeldPrivateFolder(g.TempDir);
    if (!folder) return;
    if (const auto text = folder->Read(kViewOptionsFileName, kMaxViewOptionsBytes))
        ReadViewOptionsText(g, *text);
}

bool SaveViewOptions(const GameState& g) {
    const PrivateFolder* folder = HeldPrivateFolder(g.TempDir);
    return folder && folder->Write(kViewOptionsFileName, ViewOptionsText(g));
}

}  // namespace discora
