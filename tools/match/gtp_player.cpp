/*
 * Runs an engine as a child process and talks to it over two pipes, one command and one answer at
 * a time. Apart from the closing "quit", everything goes through Ask, which blocks until the blank
 * line that ends an answer, so commands and answers stay in step. Choose and Played share
 * ownMovePending_: genmove already plays the move on the engine's board, so the next Played must
 * not send it again.
 */
#include "gtp_player.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <stdexcept>

#include "files/transcript.h"

namespace discora::match {

namespace {

const char* Colour(int side) {
    return side == 0 ? "black" : "white";
}

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The square named in Othello notation on this board, or nothing.
std::optional<Square> SquareFromName(const std::string& name) {
    // Compares with SquareName for all 64 squares, so the notation is not parsed a second time
    // here; the match is exact, which is why Choose lowers the answer first.
    for (int col = 1; col <= 8; ++col)
        for (int row = 1; row <= 8; ++row)
            if (SquareName(col, row) == name) return Square{col, row};
    return std::nullopt;
}

}  // namespace

GtpPlayer::GtpPlayer(const std::string& command) : name_(command) {
    int toChild[2];
    int fromChild[2];
    if (pipe(toChild) != 0 || pipe(fromChild) != 0) throw std::runtime_error("pipe failed");
    child_ = fork();
    if (child_ < 0) throw std::runtime_error("fork failed");
    if (child_ == 0) {
        // The pipe ends become the child's input and output. The originals are then closed: a
        // write end of its own input left open would keep the engine from ever seeing that input
        // end.
        dup2(toChild[0], STDIN_FILENO);
        dup2(fromChild[1], STDOUT_FILENO);
        close(toChild[0]);
        close(toChild[1]);
        close(fromChild[0]);
        close(fromChild[1]);
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        // Reached only if the shell cannot be started. _exit leaves alone the stdio buffers and
        // exit handlers copied from the parent.
        _exit(127);
    }
    close(toChild[0]);
    // While the parent held this write end, Ask would never read EOF after the engine died.
    close(fromChild[1]);
    to_ = fdopen(toChild[1], "w");
    from_ = fdopen(fromChild[0], "r");
    Ask("boardsize 8");
}

GtpPlayer::~GtpPlayer() {
    if (to_) {
        std::fputs("quit\n", to_);
        std::fclose(to_);
    }
    if (from_) std::fclose(from_);
    if (child_ > 0) {
        int status = 0;
        // 0 means the child is still running; it is then told to terminate, and the second wait
        // collects it so that no zombie stays behind.
        if (waitpid(child_, &status, WNOHANG) == 0) {
            kill(child_, SIGTERM);
            waitpid(child_, &status, 0);
        }
    }
}

std::string GtpPlayer::Ask(const std::string& command) {
    std::fputs((command + "\n").c_str(), to_);
    // Without the flush the command could stay in the buffer while both sides wait for each other.
    std::fflush(to_);
    std::string answer;
    std::string line;
    bool started = false;
    for (;;) {
        const int c = std::fgetc(from_);
        if (c == EOF)
            throw std::runtime_error("the engine stopped answering after '" + command + "'");
        if (c != '\n') {
            line += static_cast<char>(c);
            continue;
        }
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) {
            // Blank lines before the answer are skipped; the first one after it ends it. "= F5"
            // and a blank line give "F5".
            if (started) break;
            continue;
        }
        if (!started) {
            started = true;
            if (line[0] == '?') throw std::runtime_error("'" + command + "' refused: " + line);
            if (line[0] != '=') throw std::runtime_error("'" + command + "' answered: " + line);
            line.erase(0, 1);
        }
        if (!answer.empty()) answer += '\n';
        answer += line;
        line.clear();
    }
    const auto first = answer.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : answer.substr(first);
}

void GtpPlayer::NewGame() {
    Ask("clear_board");
    ownMovePending_ = false;
}

void GtpPlayer::Played(const Ply& ply) {
    if (ownMovePending_) {
        ownMovePending_ = false;
        return;
    }
    // Engines for Othello see a forced pass on their own board, and some refuse "play ... pass".
    if (ply.IsPass()) return;
    Ask(std::string("play ") + Colour(ply.side) + " " + SquareName(ply.col, ply.row));
}

std::optional<Square> GtpPlayer::Choose(const Position& position) {
    const std::string answer = Lower(Ask(std::string("genmove ") + Colour(position.side)));
    // Set for a pass as well; the next Played clears it, whatever ply that call carries.
    ownMovePending_ = true;
    if (answer == "pass") return std::nullopt;
    if (const auto square = SquareFromName(answer)) return square;
    throw std::runtime_error("the engine answered genmove with '" + answer + "'");
}

std::optional<std::pair<int, int>> GtpPlayer::Counts() {
    const std::string board = Ask("showboard");
    int black = 0, white = 0, rows = 0;
    std::size_t begin = 0;
    while (begin < board.size()) {
        std::size_t end = board.find('\n', begin);
        if (end == std::string::npos) end = board.size();
        const std::string line = board.substr(begin, end - begin);
        begin = end + 1;
        const auto first = line.find_first_not_of(' ');
        // Rows of squares start with their number; the column letters and the text do not.
        if (first == std::string::npos || !std::isdigit(static_cast<unsigned char>(line[first])))
            continue;
        ++rows;
        for (char c : line.substr(first + 1)) {
            black += c == 'X';
            white += c == 'O';
        }
    }
    // A picture without exactly eight numbered rows gives no count rather than a wrong one.
    if (rows != 8) return std::nullopt;
    return std::pair{black, white};
}

}  // namespace discora::match
