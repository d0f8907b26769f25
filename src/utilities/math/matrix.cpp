#include "utilities/math/matrix.h"

#include <stdexcept>

namespace Utilities {
namespace {

/// A matrix of the size of `a`, with `cell(row, column)` in as many columns as `b` has.
Matrix tabulate(const Matrix& a, const Matrix& b, auto cell) {
    Matrix result(a.Length());
    for (int i = 0; i < a.Length(); ++i)
        for (int j = 0; j < b.Length(); ++j)
            result(i, j) = cell(i, j);
    return result;
}

} // namespace

Matrix::Matrix(int size) : n(size), value(std::make_shared<Cells>(size, Row(size))) {}

void Matrix::setLength(int size) {
    if (size > 0) n = size;
}

void Matrix::SetValue(int row, const Row& values) {
    if (values.count() != n) throw std::invalid_argument("Matrix size does not match number of values");
    for (int column = 0; column < n; ++column)
        (*this)(row, column) = values[column];
}

bool Matrix::OneMatrix(const Matrix& a) const {
    int ones = 0;
    for (int i = 0; i < n; ++i)
        if (a(i, i) == 1) ++ones;
    return ones == a.n;
}

Matrix Matrix::Sum(const Matrix& a, const Matrix& b) {
    return tabulate(a, b, [&](int i, int j) { return a(i, j) + b(i, j); });
}

Matrix Matrix::Subtraction(const Matrix& a, const Matrix& b) {
    return tabulate(a, b, [&](int i, int j) { return a(i, j) - b(i, j); });
}

Matrix Matrix::Multiplication(const Matrix& a, float ch) {
    return tabulate(a, a, [&](int i, int j) { return a(i, j) * ch; });
}

Matrix Matrix::Multiplication(const Matrix& a, const Matrix& b) {
    return tabulate(a, b, [&](int i, int j) {
        float sum = 0;
        for (int k = 0; k < b.n; ++k)
            sum += a(i, k) * b(k, j);
        return sum;
    });
}

Vector Matrix::columnsTimes(const Vector& v) const {
    if (v.Length() != n) throw std::invalid_argument("Error multiplication Matrix");
    Vector result(n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            result[i] += (*this)(j, i) * v[j];
    return result;
}

} // namespace Utilities
