/*
 * Writes the files that the game's open dialog is offered and lists the paths for saving. The good
 * games are turned into text by the game's own GameFileText, and most damaged ones are made by
 * editing the text of the first good game. Those edits rely on the layout of that text, so a
 * change to the format or to the first table entry has to be checked against them.
 */
#include "monkey/saved_games.h"

#include <filesystem>
#include <fstream>
#include <random>

#include "files/game_file.h"
#include "support/board_picture.h"

namespace discora::monkey {

namespace {

struct GoodGame {
    const char* name;
    const char* picture;
    std::int16_t curPlayer;
    std::int16_t gameMode;
    std::int16_t compPlayer;
    std::int16_t suggestCount;
    std::int16_t level;
};

// Side 0 is black, 1 white; mode 1 is against the computer.
const GoodGame kGoodGames[] = {
    {"opening.dsc", "........ ........ ........ ...BBB.. ...BW... ........ ........ ........", 1, 1,
     1, 3, 2},
    {"two_players.dsc", "........ ........ ..W..... ...WWB.. ...BWB.. .....B.. ........ ........",
     0, 0, 0, 0, 1},
    {"computer_to_move.dsc",
     "........ ........ ........ ...BBB.. ...BW... ........ ........ ........", 1, 1, 1, 9, 3},
    {"last_move.dsc", "BBBBBBBB BBBBBBBB BBBBBBBB BBBBBBBB BBBBBBBB BBBBBBBB BBBBBBBW BBBBBBW.", 0,
     1, 1, 0, 1},
    {"finished.dsc", "BBBBBBBB BBBBBBBB BBBBBBBB BBBBBBBB WWWWWWWW WWWWWWWW WWWWWWWW WWWWWWWW", 0,
     0, 0, 0, 1},
    {"empty.dsc", "........ ........ ........ ........ ........ ........ ........ ........", 0, 1,
     0, 0, 1},
    {"must_pass.dsc", "WWWWWWWW WWWWWWWW WWWWWWWW WWWWWWWW WWWWWWWW WWWWWWWW WWWWWWW. WWWWWW.B", 1,
     1, 0, 10, 9},
};

std::string GoodText(const GoodGame& g) {
    SavedGame game;
    game.Board = test::BoardFromPicture(g.picture);
    game.CurPlayer = g.curPlayer;
    game.GameMode = g.gameMode;
    game.CompPlayer = g.compPlayer;
    game.SuggestCount = g.suggestCount;
    game.Level = g.level;
    return GameFileText(game);
}

void Write(const std::string& path, const std::string& text) {
    // Binary mode keeps the line ends as they are in the text. The temporary stream closes at the
    // end of the statement, so the file is complete on return.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

}  // namespace

std::vector<std::string> WriteSavedGames(const std::string& folder, unsigned seed) {
    std::vector<std::string> paths;
    for (const GoodGame& g : kGoodGames) {
        paths.push_back(folder + "/" + g.name);
        Write(paths.back(), GoodText(g));
    }
    const std::string good = GoodText(kGoodGames[0]);
    auto damaged = [&](const char* name, const std::string& text) {
        paths.push_back(folder + "/" + name);
        Write(paths.back(), text);
    };
    damaged("cut_off.dsc", good.substr(0, good.size() / 2));
    std::string badCell = good;
    // Finds the first quoted E and steps over the quote to its letter. The first game must have
    // such a cell: without one, npos + 1 wraps to 0 and the file's first character is overwritten.
    badCell[badCell.find("\"E\"") + 1] = 'X';
    damaged("bad_cell.dsc", badCell);
    std::string highlighted = good;
    highlighted[highlighted.find("\"E\"") + 1] = 'H';
    damaged("highlighted.dsc", highlighted);
    // Cuts the last five characters of the first line, the room of three one-digit fields and two
    // commas, and puts 7,1,1 there.
    damaged("side_seven.dsc", good.substr(0, good.find("\r\n") - 5) + "7,1,1\r\n0,1\r\n");
    damaged("huge_level.dsc", good.substr(0, good.find("\r\n") + 2) + "0,99999\r\n");
    // Its own generator, so the noise repeats with the seed without drawing from the monkey's.
    std::mt19937 bytes(seed);
    std::string noise(300, '\0');
    for (char& c : noise) c = static_cast<char>(bytes() & 0xff);
    damaged("noise.dsc", noise);
    paths.push_back(folder + "/folder.dsc");
    std::filesystem::create_directories(paths.back());
    paths.push_back(folder + "/missing.dsc");
    return paths;
}

std::vector<std::string> SaveTargets(const std::string& folder) {
    // A save over opening.dsc changes what a later open of that path reads. folder.dsc is a
    // directory by then, so it cannot be written as a file.
    return {folder + "/opening.dsc", folder + "/saved.dsc", folder + "/folder.dsc",
            folder + "/no such folder/lost.dsc"};
}

}  // namespace discora::monkey
