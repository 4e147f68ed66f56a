#pragma once
// The connect router's picture of a board: square cells over the drawing area. Each cell knows
// which balls' keep-out discs and finished lines cover it, and how many planned strokes claim it
// (a stroke claims every cell closer to it than two lines may come).
#include <utility>
#include <vector>

#include "diagnostics/autoplay/connect_layout.h"

class RouteGrid {
public:
    // cell: side of a cell; ballMargin: kept from a foreign ball beyond its radius; lineGap: the
    // least distance between the centres of two lines.
    RouteGrid(const ConnectLayout& layout, float cell, float ballMargin, float lineGap);

    int size() const { return cols_ * rows_; }
    int cols() const { return cols_; }
    int rows() const { return rows_; }
    float cell() const { return cell_; }
    bool empty() const { return size() == 0; }

    int Index(int col, int row) const { return row * cols_ + col; }
    int Col(int index) const { return index % cols_; }
    int Row(int index) const { return index / cols_; }
    bool Inside(int col, int row) const { return col >= 0 && row >= 0 && col < cols_ && row < rows_; }
    eng::Vector2 Centre(int col, int row) const {
        return {origin_.x + static_cast<float>(col) * cell_, origin_.y + static_cast<float>(row) * cell_};
    }
    eng::Vector2 Centre(int index) const { return Centre(Col(index), Row(index)); }
    // The cell nearest to a point, clamped onto the grid.
    int Nearest(eng::Vector2 p) const;

    // No foreign ball and no finished line covers the cell, for a stroke joining `pair`.
    bool Open(int index, std::pair<int, int> pair) const;

    // Strokes claim the cells within lineGap of their points; claims are counted per cell.
    void Claim(int stroke, const std::vector<eng::Vector2>& points);
    void Unclaim(int stroke);
    // The stroke's last claim again, as Claim with the same points would make it, without
    // working the cells out anew: many paths come back unchanged from a round.
    void Reclaim(int stroke);
    int Claims(int index) const { return claims_[static_cast<size_t>(index)]; }

private:
    template <class F>
    void ForCellsNear(eng::Vector2 p, float radius, F&& f) const;
    template <class F>
    void ForCellsAlong(const std::vector<eng::Vector2>& points, float radius, F&& f) const;
    void CoverBalls(const ConnectLayout& layout, float ballMargin);

    eng::Vector2 origin_{};  // centre of cell (0, 0)
    float cell_ = 0, lineGap_ = 0;
    int cols_ = 0, rows_ = 0;
    // Up to two covering balls per cell are told apart; a third closes the cell for everyone.
    std::vector<int> coverA_, coverB_;
    std::vector<unsigned char> coverCount_, lineBlocked_;
    std::vector<int> claims_;
    struct Claimed {
        std::vector<int> cells;
        bool held = false;  // counted in claims_; kept after Unclaim for Reclaim
    };
    std::vector<Claimed> claimed_;  // per stroke
    std::vector<unsigned> mark_;    // so one stroke claims a cell once
    unsigned markToken_ = 0;
};
