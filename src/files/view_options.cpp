#include "files/view_options.h"

#include <sstream>
#include <utility>

#include "core/zoom_steps.h"
#include "files/private_folder.h"

namespace discora {

namespace {

constexpr std::size_t kMaxViewOptionsBytes = 4096;

// The file's switches: key and member, read and written in this order, before the zoom.
constexpr std::pair<const char*, bool GameState::*> kRows[] = {
    {"ShowLastMove", &GameState::ShowLastMove},
    {"ShowLegalMoves", &GameState::ShowLegalMoves},
    {"MoveList", &GameState::MoveListShown},
};
constexpr const char* kZoomKey = "Zoom=";

}  // namespace

std::string ViewOptionsText(const GameState& g) {
    std::string out = "[View]\n";
    for (const auto& [key, member] : kRows)
        out += std::string(key) + "=" + (g.*member ? "1" : "0") + "\n";
    return out + kZoomKey + std::to_string(g.ZoomPercent) + "\n";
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
        if (line.rfind(kZoomKey, 0) == 0) {
            const std::string value = line.substr(std::string(kZoomKey).size());
            for (int step : kZoomSteps)
                if (value == std::to_string(step)) g.ZoomPercent = static_cast<std::int16_t>(step);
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
