/*
 * Inverts a square matrix in place. For each step a pivot is chosen, its row is scaled and its
 * column is cleared from the other rows, so the cells gradually turn into those of the inverse.
 * The index lists carry the reordering until the end, when the result is written out in its proper
 * places.
 */
#include "utilities/math/matrix.h"

#include <cmath>
#include <numeric>
#include <stdexcept>
#include <vector>

namespace Utilities {
namespace {

constexpr double smallestPivot = 1e-10;

/// Gauss–Jordan elimination with full pivoting. Rows and columns are reordered only in two index lists.
class Inversion {
public:
    explicit Inversion(const Matrix& matrix) : size_(matrix.Length()), cells_(matrix * 1.0F), rows_(size_) {
        std::iota(rows_.begin(), rows_.end(), 0);
        columns_ = rows_;
    }

    Matrix run() {
        for (int step = 0; step < size_; ++step) {
            choosePivot(step);
            scalePivotRow(step);
            for (int row = 0; row < size_; ++row)
                if (row != step) eliminate(row, step);
        }
        return inOriginalOrder();
    }

private:
    float& cell(int row, int column) { return cells_(rows_[row], columns_[column]); }

    void choosePivot(int step) {
        int pivotRow = step;
        int pivotColumn = step;
        for (int row = step; row < size_; ++row)
            for (int column = step; column < size_; ++column)
                if (std::abs(cell(row, column)) > std::abs(cell(pivotRow, pivotColumn))) {
                    pivotRow = row;
                    pivotColumn = column;
                }
        // The largest cell left is tiny, so no pivot remains and the matrix counts as singular.
        // The limit is absolute, not relative to the size of the other cells.
        if (std::abs(cell(pivotRow, pivotColumn)) < smallestPivot) throw std::domain_error("!");
        std::swap(rows_[step], rows_[pivotRow]);
        std::swap(columns_[step], columns_[pivotColumn]);
    }

    void scalePivotRow(int step) {
        // The reciprocal comes first because the rest of the row is multiplied by it: a pivot row
        // of 4, 2 becomes 0.25, 0.5.
        cell(step, step) = 1 / cell(step, step);
        for (int column = 0; column < size_; ++column)
            if (column != step) cell(step, column) *= cell(step, step);
    }

    void eliminate(int row, int step) {
        for (int column = 0; column < size_; ++column)
            if (column != step) cell(row, column) -= cell(row, step) * cell(step, column);
        // Comes last, since the loop needs the old factor for each column. With the row 2, 3 under
        // that pivot row, 3 becomes 3 - 2 * 0.5 = 2, then 2 becomes -0.5.
        cell(row, step) *= -cell(step, step);
    }

    /// The order of the rows becomes that of the inverse's columns, and the other way round.
    Matrix inOriginalOrder() {
        Matrix inverse(size_);
        for (int row = 0; row < size_; ++row)
            for (int column = 0; column < size_; ++column)
                inverse(columns_[row], rows_[column]) = cell(row, column);
        return inverse;
    }

    // Declared first because `rows_` takes its length from it during construction.
    int size_;
    Matrix cells_;
    std::vector<int> rows_;
    std::vector<int> columns_;
};

} // namespace

Matrix Matrix::InvertMatrix(const Matrix& matrix) {
    return Inversion(matrix).run();
}

} // namespace Utilities
