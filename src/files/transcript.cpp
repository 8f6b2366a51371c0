/*
 * Turns a game's history into move text and plays such text back into positions. Writing walks the
 * plies up to the current one and drops the passes; reading checks each move against the rules,
 * works out the dropped passes and puts them in again. A start position may stand before the
 * moves, written and parsed by a matching pair of helpers. Both directions mirror the columns
 * through StandardColumn. Reading ends in the whole game or in one message, so a caller does not
 * see half a game.
 */
#include "files/transcript.h"

#include <cctype>

#include "core/player_text.h"
#include "core/rules.h"
#include "files/shown_text.h"

namespace discora {

namespace {

constexpr char kBlack = 'X';
constexpr char kWhite = 'O';
constexpr char kEmpty = '-';

bool IsSpace(char ch) {
    // The cast is needed because a plain char may be negative, and std::isspace is undefined for
    // negative values other than EOF.
    return std::isspace(static_cast<unsigned char>(ch)) != 0;
}

char Lower(char ch) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
}

bool HasMove(const BoardArray& board, int side) {
    for (int col = 1; col <= kBoardSize; ++col)
        for (int row = 1; row <= kBoardSize; ++row)
            if (IsLegalMove(board, side, col, row)) return true;
    return false;
}

char PositionChar(Cell c) {
    return c == Cell::Black ? kBlack : c == Cell::White ? kWhite : kEmpty;
}

// Accepts more spellings than PositionChar writes, in either case; what PositionChar writes reads
// back as the same cell.
std::optional<Cell> CellFromPositionChar(char ch) {
    switch (Lower(ch)) {
        case 'x':
        case 'b':
        case '*':
            return Cell::Black;
        case 'o':
        case 'w':
            return Cell::White;
        case '-':
        case '.':
        case 'e':
            return Cell::Empty;
        default:
            return std::nullopt;
    }
}

std::optional<int> SideFromChar(char ch) {
    const auto cell = CellFromPositionChar(ch);
    // An empty optional equals no cell, so an unknown character and an empty-square character both
    // fall through to nullopt.
    if (cell == Cell::Black) return 0;
    if (cell == Cell::White) return 1;
    return std::nullopt;
}

// Square i (0..63) of a position's text, a1 first, as Discora's (col, row).
std::pair<int, int> PositionSquare(int i) {
    // Example: i = 10 gives standard column 10 % 8 + 1 = 3 and row 10 / 8 + 1 = 2, which is c2;
    // the mirror makes it (6, 2).
    return {StandardColumn(i % 8 + 1), i / 8 + 1};
}

std::string WritePosition(const Position& p) {
    std::string out;
    for (int i = 0; i < 64; ++i) {
        const auto [col, row] = PositionSquare(i);
        out += PositionChar(p.board(col, row));
    }
    out += ' ';
    out += p.side == 0 ? kBlack : kWhite;
    return out;
}

// Reads a start position at the beginning of text: 64 square characters, blanks allowed
// between them and the side to move. Moves `text` past it; nothing when text starts otherwise.
std::optional<Position> ReadPosition(std::string_view& text) {
    std::size_t i = 0;
    while (i < text.size() && IsSpace(text[i])) ++i;
    // The 64 squares and the side need 65 characters at least. The check also keeps text[i] in
    // range through the whole loop below.
    if (text.size() - i < 65) return std::nullopt;
    Position p;
    for (int n = 0; n < 64; ++n, ++i) {
        const auto cell = CellFromPositionChar(text[i]);
        // Move text fails here at its first digit at the latest, even when it starts with "b" or
        // "e", so a long game is not taken for a position.
        if (!cell) return std::nullopt;
        const auto [col, row] = PositionSquare(n);
        p.board(col, row) = *cell;
    }
    while (i < text.size() && IsSpace(text[i])) ++i;
    if (i >= text.size()) return std::nullopt;
    const auto side = SideFromChar(text[i]);
    if (!side) return std::nullopt;
    p.side = *side;
    // `text` changes only on success; after a failure the caller still reads its moves from the
    // very start.
    text.remove_prefix(i + 1);
    return p;
}

}  // namespace

int StandardColumn(int col) {
    // Its own inverse (1 becomes 8, 8 becomes 1), so the same call converts in both directions.
    return kBoardSize + 1 - col;
}

std::string SquareName(int col, int row) {
    // Column 3, row 5: StandardColumn gives 6, 'a' + 5 is 'f', hence "f5". Both numbers must be
    // 1..8, which is why passes are skipped before this is called.
    return {static_cast<char>('a' + StandardColumn(col) - 1), static_cast<char>('0' + row)};
}

Position StandardOpening() {
    Position p;
    p.side = 0;
    for (const auto& [name, cell] : {std::pair{"d5", Cell::Black},
                                     {"e4", Cell::Black},
                                     {"d4", Cell::White},
                                     {"e5", Cell::White}})
        p.board(StandardColumn(name[0] - 'a' + 1), name[1] - '0') = cell;
    return p;
}

std::string WriteTranscript(const GameHistory& history) {
    std::string out;
    const Position& start = history.PositionAt(0);
    // A standard start can be left out because ReadTranscript puts the same opening in when it
    // finds no position.
    if (!SamePosition(start, StandardOpening())) out = WritePosition(start) + "\n";
    // Plies beyond Current() stay in the history but are not written.
    for (std::size_t i = 0; i < history.Current(); ++i) {
        const Ply& ply = history.Plies()[i];
        if (!ply.IsPass()) out += SquareName(ply.col, ply.row);
    }
    return out;
}

std::variant<PlayedTranscript, std::string> ReadTranscript(std::string_view text) {
    PlayedTranscript game;
    const auto start = ReadPosition(text);
    if (start) {
        game.start = *start;
        int counters = 0;
        for (int col = 1; col <= kBoardSize; ++col)
            for (int row = 1; row <= kBoardSize; ++row)
                counters += game.start.board(col, row) != Cell::Empty ? 1 : 0;
        if (counters == 0) return Tr("Files", "The start position has no counters.");
    } else {
        game.start = StandardOpening();
    }

    Position now = game.start;
    // Counts the moves as they stand in the text; passes put in below do not count, so messages
    // point at the move the player sees.
    std::size_t number = 0;
    std::size_t i = 0;
    while (true) {
        while (i < text.size() && (IsSpace(text[i]) || text[i] == ',' || text[i] == ';')) ++i;
        if (i >= text.size()) break;
        ++number;
        const char letter = Lower(text[i]);
        // A blank stands in for a missing digit, so a lone letter at the end fails the range test
        // instead of reading past the text.
        const char digit = i + 1 < text.size() ? text[i + 1] : ' ';
        if (letter < 'a' || letter > 'h' || digit < '1' || digit > '8') {
            const std::string quoted = ShowableText(LeadingWord(text.substr(i), 8));
            return FillIn(Tr("Files", "The move %1 (\"%2\") cannot be read."),
                          {std::to_string(number), quoted});
        }
        const int col = StandardColumn(letter - 'a' + 1);
        const int row = digit - '0';
        i += 2;
        // A pass is put in only when the side to move is blocked and the other is not. With both
        // sides blocked nothing is added, and the move is refused as illegal below.
        if (!HasMove(now.board, now.side) && HasMove(now.board, 1 - now.side)) {
            game.plies.push_back(Ply::Pass(now.side));
            now.side = 1 - now.side;
            // Each ply pushed has its position pushed too, so after[n] is the position following
            // plies[n]. A pass keeps the board and changes the side.
            game.after.push_back(now);
        }
        if (!IsLegalMove(now.board, now.side, col, row))
            return FillIn(now.side == 0 ? Tr("Files", "The move %1 (%2) is not legal for Black.")
                                        : Tr("Files", "The move %1 (%2) is not legal for White."),
                          {std::to_string(number), SquareName(col, row)});
        game.plies.push_back({now.side, col, row});
        // The loop itself turns the side only for a pass; after a move the next side comes with
        // the position returned here.
        now = PositionAfterMove(now, col, row);
        game.after.push_back(now);
    }
    // A start position without moves is accepted as a game; text with neither is refused.
    if (!start && number == 0) return Tr("Files", "The text holds no game.");
    return game;
}

}  // namespace discora
