/*
 * Builds the pattern layout once and uses it to turn a position into table indices. Each shape is
 * defined in one orientation, turned and mirrored by the eight symmetries, and kept once per
 * distinct set of squares. The layout is then inverted into a list per square, so that
 * PatternIndices need only visit the counters. Shapes, cell order and offsets together give the
 * fitted values their meaning, so changing any of them calls for a newly fitted table.
 */
#include "brain/patterns.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace discora::bits {

namespace {

struct Cell {
    int x;  // column - 1
    int y;  // row - 1
};

struct ShapeDefinition {
    const char* name;
    std::vector<Cell> cells;
};

std::vector<Cell> Line(int x0, int y0, int dx, int dy, int length) {
    std::vector<Cell> cells;
    for (int i = 0; i < length; ++i) cells.push_back({x0 + i * dx, y0 + i * dy});
    return cells;
}

// Row by row, so in a 3x3 block position 3 is the first cell of the second row.
std::vector<Cell> Block(int width, int height) {
    std::vector<Cell> cells;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) cells.push_back({x, y});
    return cells;
}

std::vector<ShapeDefinition> Definitions() {
    std::vector<Cell> edge = Line(0, 0, 1, 0, 8);
    // Appended after the eight edge squares, the X-squares become the two lowest digits, worth 3
    // and 1.
    edge.push_back({1, 1});
    edge.push_back({6, 1});
    return {
        {"edge and X-squares", edge},        {"corner 3x3", Block(3, 3)},
        {"corner 5x2", Block(5, 2)},         {"second line", Line(0, 1, 1, 0, 8)},
        {"third line", Line(0, 2, 1, 0, 8)}, {"fourth line", Line(0, 3, 1, 0, 8)},
        {"diagonal 8", Line(0, 0, 1, 1, 8)}, {"diagonal 7", Line(0, 1, 1, 1, 7)},
        {"diagonal 6", Line(0, 2, 1, 1, 6)}, {"diagonal 5", Line(0, 3, 1, 1, 5)},
        {"diagonal 4", Line(0, 4, 1, 1, 4)},
    };
}

// The board's eight symmetries.
Cell Transform(Cell c, int symmetry) {
    // The mirrors come before the swap: symmetry 5 takes (2, 0) to (5, 0) and then to (0, 5). The
    // three bits combine into all eight symmetries, 0 being the identity.
    int x = c.x;
    int y = c.y;
    if (symmetry & 1) x = 7 - x;
    if (symmetry & 2) y = 7 - y;
    if (symmetry & 4) std::swap(x, y);
    return {x, y};
}

int SquareOfCell(Cell c) {
    return SquareOf(c.x + 1, c.y + 1);
}

// Lets two placements be compared as sets of squares, whatever order they are read in.
std::vector<int> SortedSquares(const std::vector<int>& squares) {
    std::vector<int> sorted = squares;
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

int Power3(int n) {
    int p = 1;
    for (int i = 0; i < n; ++i) p *= 3;
    return p;
}

// What a counter on one square adds to the index of one placement: `power` for an own counter,
// twice that for the other side's.
struct Contribution {
    std::uint8_t instance;
    // The largest power is 3^9 = 19683, which fits 16 bits; the doubling for the other side is
    // done in int.
    std::uint16_t power;
};
constexpr int kMaxPlacementsPerSquare = 10;  // the X-squares lie in eight

struct Layout {
    std::array<PatternShape, kPatternShapes> shapes{};
    std::array<PatternInstance, kPatternInstances> instances{};
    std::array<std::array<Contribution, kMaxPlacementsPerSquare>, 64> contributions{};
    std::array<int, 64> contributionCount{};
    // For each shape, the reading order of a symmetry that lays it onto itself (empty when none
    // but the identity does): position k of that reading is position selfMap[k] of the shape.
    std::array<std::vector<int>, kPatternShapes> selfMap;
};

Layout MakeLayout() {
    Layout layout;
    const std::vector<ShapeDefinition> definitions = Definitions();
    int offset = 0;
    int instance = 0;
    for (int shape = 0; shape < kPatternShapes; ++shape) {
        const ShapeDefinition& d = definitions[shape];
        const int size = static_cast<int>(d.cells.size());
        layout.shapes[shape] = {d.name, size, Power3(size), offset};
        // The tables lie end to end: the edge takes 3^10 = 59049 values, so the 3x3 corner starts
        // at 59049 and the 5x2 corner at 59049 + 19683 = 78732. The final sum must equal
        // kStageValues.
        offset += Power3(size);

        std::vector<int> base;
        for (Cell c : d.cells) base.push_back(SquareOfCell(c));
        std::vector<std::vector<int>> placed;
        for (int symmetry = 0; symmetry < 8; ++symmetry) {
            std::vector<int> squares;
            for (Cell c : d.cells) squares.push_back(SquareOfCell(Transform(c, symmetry)));
            // Same squares in a different order: the shape is laid onto itself. Only the first
            // such reading is kept; for the main diagonal it is the reverse, 7 down to 0.
            if (SortedSquares(squares) == SortedSquares(base) && squares != base &&
                layout.selfMap[shape].empty()) {
                for (int sq : squares)
                    layout.selfMap[shape].push_back(
                        static_cast<int>(std::find(base.begin(), base.end(), sq) - base.begin()));
            }
            const bool seen = std::any_of(placed.begin(), placed.end(), [&](const auto& other) {
                return SortedSquares(other) == SortedSquares(squares);
            });
            // A symmetric shape has fewer than eight placements: two for the main diagonal, four
            // for the 3x3 corner, eight for the 5x2. Over all shapes they must come to
            // kPatternInstances, the size of the array filled here.
            if (seen) continue;
            placed.push_back(squares);
            PatternInstance& p = layout.instances[instance++];
            p.shape = shape;
            p.size = size;
            for (int k = 0; k < size; ++k) p.squares[k] = static_cast<std::int8_t>(squares[k]);
        }
    }
    for (int i = 0; i < kPatternInstances; ++i) {
        const PatternInstance& p = layout.instances[i];
        for (int k = 0; k < p.size; ++k) {
            const int sq = p.squares[k];
            // The first square gets the highest power, matching the digit order that
            // EquivalentIndices takes apart.
            layout.contributions[sq][layout.contributionCount[sq]++] = {
                static_cast<std::uint8_t>(i), static_cast<std::uint16_t>(Power3(p.size - 1 - k))};
        }
    }
    return layout;
}

const Layout& TheLayout() {
    static const Layout layout = MakeLayout();
    return layout;
}

}  // namespace

const std::array<PatternShape, kPatternShapes>& PatternShapes() {
    return TheLayout().shapes;
}

const std::array<PatternInstance, kPatternInstances>& PatternInstances() {
    return TheLayout().instances;
}

void PatternIndices(Bitboard own, Bitboard opp, std::array<int, kPatternInstances>& indices) {
    // Square by square over the counters only: each adds its digit to the few placements that
    // hold it, which costs less than reading every square of every placement.
    const Layout& layout = TheLayout();
    // Empty and highlighted squares are never visited, so their digit stays 0.
    indices.fill(0);
    for (; own; own &= own - 1) {
        const int sq = LowestSquare(own);
        const Contribution* c = layout.contributions[sq].data();
        for (int k = 0; k < layout.contributionCount[sq]; ++k) indices[c[k].instance] += c[k].power;
    }
    for (; opp; opp &= opp - 1) {
        const int sq = LowestSquare(opp);
        const Contribution* c = layout.contributions[sq].data();
        for (int k = 0; k < layout.contributionCount[sq]; ++k)
            indices[c[k].instance] += 2 * c[k].power;
    }
}

int EquivalentIndices(int shape, int index, std::array<int, 2>& out) {
    out[0] = index;
    const std::vector<int>& map = TheLayout().selfMap[shape];
    if (map.empty()) return 1;
    const int size = static_cast<int>(map.size());
    std::array<int, kMaxPatternSquares> digits{};
    // Takes the base 3 digits off from the last square to the first, since the last is the least
    // significant.
    for (int k = size - 1; k >= 0; --k) {
        digits[k] = index % 3;
        index /= 3;
    }
    int other = 0;
    // For the diagonal of 4, index 5 has digits 0012; read in reverse they are 2100, which is 63.
    // Contents that mirror themselves give the same index twice, and 2 is still returned.
    for (int k = 0; k < size; ++k) other = other * 3 + digits[map[k]];
    out[1] = other;
    return 2;
}

}  // namespace discora::bits
