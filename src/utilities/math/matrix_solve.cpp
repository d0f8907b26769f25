/*
 * Solves a system of linear equations for as many unknowns as the vector has elements. Each column
 * in turn gets a pivot and is cleared below it, which leaves a triangular system that is then
 * solved from the last unknown upward. The matrix and the vector change together, so that each row
 * stays a true equation.
 */
#include "utilities/math/matrix.h"

#include <cmath>

namespace Utilities::MatrixUtils {
namespace {

bool negligible(float cell) {
    return std::abs(cell) < 0.00001;
}

/// Gaussian elimination with partial pivoting.
struct LinearSystem {
    Matrix matrix;
    Vector vector;
    int size = vector.Length();

    /// Brings up the row with the largest cell in `column`; false if even that one is negligible.
    bool choosePivot(int column) {
        int pivot = column;
        for (int row = column + 1; row < size; ++row)
            if (std::abs(matrix(row, column)) > std::abs(matrix(pivot, column))) pivot = row;
        if (negligible(matrix(pivot, column))) return false;
        for (int j = 0; j < size; ++j)
            std::swap(matrix(column, j), matrix(pivot, j));
        std::swap(vector[column], vector[pivot]);
        return true;
    }

    /// Leaves 1 on the diagonal in `column` and 0 below it.
    void eliminate(int column) {
        for (int row = column; row < size; ++row) {
            // Dividing by such a cell would blow the row up. Back substitution reads only cells
            // above the diagonal.
            if (negligible(matrix(row, column))) continue;
            // The pivot row comes first in this loop, so it already starts with 1 when the rows
            // below, scaled to 1 as well, subtract it.
            divideRow(row, matrix(row, column));
            if (row != column) subtractRow(row, column);
        }
    }

    // `divisor` is a copy on purpose: the loop overwrites the cell it came from.
    void divideRow(int row, float divisor) {
        for (int j = 0; j < size; ++j)
            matrix(row, j) /= divisor;
        vector[row] /= divisor;
    }

    void subtractRow(int row, int subtracted) {
        for (int j = 0; j < size; ++j)
            matrix(row, j) -= matrix(subtracted, j);
        vector[row] -= vector[subtracted];
    }

    void substituteBack(engine::List<float>& result) {
        for (int k = size - 1; k >= 0; --k) {
            // The diagonal is 1, so what is left of the right side is the unknown itself. From x +
            // 2y = 5 and y = 2, the first row becomes 5 - 2 * 2 = 1.
            result[k] = vector[k];
            for (int row = 0; row < k; ++row)
                vector[row] -= matrix(row, k) * result[k];
        }
    }
};

} // namespace

bool TryGetGaussResult(Matrix matrix, Vector vector, engine::List<float>& result) {
    LinearSystem system{std::move(matrix), std::move(vector)};
    // Replaced before the outcome is known, so the previous list is gone even when the answer is
    // false.
    result = engine::List<float>(system.size);
    for (int column = 0; column < system.size; ++column) {
        if (!system.choosePivot(column)) return false;
        system.eliminate(column);
    }
    system.substituteBack(result);
    return true;
}

} // namespace Utilities::MatrixUtils
