#pragma once

#include "utilities/math/vector.h"

#include <concepts>

namespace Utilities {

/// A `Vector` or one of the engine's vectors.
template <typename T>
concept MatrixOperand =
    std::same_as<T, Vector> || std::same_as<T, engine::Vec2> || std::same_as<T, engine::Vec3>;

/// A square matrix. Copies share their cells; every operation makes a new matrix. Reaching for a cell that
/// does not exist, as an operation on matrices of unlike sizes may, throws `std::out_of_range`.
class Matrix {
public:
    using Row = engine::List<float>;
    using Cells = engine::List<Row>;

    /// A matrix of zeros.
    explicit Matrix(int size);
    /// Shares `cells`, which must be given.
    explicit Matrix(std::shared_ptr<Cells> cells) : n(cells->count()), value(std::move(cells)) {}

    int Length() const { return n; }
    /// Changes the size that the operations go by, but not the cells. Ignores a size below 1.
    void setLength(int size);

    float& operator()(int row, int column) { return (*value)[row][column]; }
    float operator()(int row, int column) const { return (*value)[row][column]; }
    /// Fills a row. Throws `std::invalid_argument` unless there is one value for each column.
    void SetValue(int row, const Row& values);

    /// Whether `a`, read up to this matrix's size, has as many ones on its diagonal as it has rows.
    bool OneMatrix(const Matrix& a) const;

    static Matrix Sum(const Matrix& a, const Matrix& b);
    static Matrix Subtraction(const Matrix& a, const Matrix& b);
    static Matrix Multiplication(const Matrix& a, float ch);
    static Matrix Multiplication(const Matrix& a, const Matrix& b);
    /// Element i is *column* i of `a` times `v`. Throws `std::invalid_argument` if the sizes differ.
    template <MatrixOperand V>
    static V Multiplication(const Matrix& a, const V& v) {
        return a.columnsTimes(v);
    }
    /// Throws `std::domain_error` if the matrix is singular.
    static Matrix InvertMatrix(const Matrix& matrix);

    friend Matrix operator+(const Matrix& a, const Matrix& b) { return Sum(a, b); }
    friend Matrix operator-(const Matrix& a, const Matrix& b) { return Subtraction(a, b); }
    friend Matrix operator*(const Matrix& a, const Matrix& b) { return Multiplication(a, b); }
    friend Matrix operator*(const Matrix& a, float ch) { return Multiplication(a, ch); }
    friend Matrix operator*(float ch, const Matrix& a) { return Multiplication(a, ch); }
    /// The side on which the vector stands makes no difference.
    template <MatrixOperand V>
    friend V operator*(const Matrix& a, const V& v) {
        return Multiplication(a, v);
    }
    template <MatrixOperand V>
    friend V operator*(const V& v, const Matrix& a) {
        return Multiplication(a, v);
    }

private:
    Vector columnsTimes(const Vector& v) const;

    int n;
    std::shared_ptr<Cells> value;
};

namespace MatrixUtils {

/// Solves `matrix` · `result` = `vector`, taking the size of the system from `vector`. Returns false, with
/// `result` all zeros, if there is no single solution. Works in the cells of both arguments, which every
/// copy of them shares.
bool TryGetGaussResult(Matrix matrix, Vector vector, engine::List<float>& result);

} // namespace MatrixUtils
} // namespace Utilities
