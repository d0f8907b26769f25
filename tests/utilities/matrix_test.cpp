/*
 * Checks vector and matrix arithmetic, the inverse and the linear solver against results worked
 * out by hand or known beforehand. One helper builds a matrix from four given numbers, the other
 * from a seeded generator. Copies of a Matrix share one set of cells, so an operation that writes
 * to its argument also changes the caller's object, even a const one.
 */
#include "utilities/math/matrix.h"
#include "utilities/math/segment.h"
#include "utilities_fixture.h"

#include <cmath>
#include <random>

namespace Utilities {
namespace {

using engine::Vec2;
using engine::Vec3;

Matrix twoByTwo(float a, float b, float c, float d) {
    Matrix matrix(2);
    matrix.SetValue(0, {a, b});
    matrix.SetValue(1, {c, d});
    return matrix;
}

/// A regular matrix whose large cells lie off the diagonal, so that it needs pivoting.
Matrix shuffledMatrix(int size, std::mt19937& random) {
    std::vector<int> largeColumns(size);
    std::iota(largeColumns.begin(), largeColumns.end(), 0);
    std::ranges::shuffle(largeColumns, random);
    Matrix matrix(size);
    // Each row has one cell of at least 9 against at most seven others no larger than 1 in size,
    // and no two rows share the large column, so the matrix cannot be singular. The cast precedes
    // the -1 because the generator's numbers are unsigned and 0 - 1 would wrap.
    for (int i = 0; i < size; ++i)
        for (int j = 0; j < size; ++j)
            matrix(i, j) = static_cast<float>(random() % 3) - 1 + (j == largeColumns[i] ? 10.0F : 0.0F);
    return matrix;
}

TEST(Vector, WorksOverTheShorterOperand) {
    const Vector three = Vec3(6, 8, 10);
    const Vector four = glm::vec4(2, 4, 5, 9);
    EXPECT_EQ((three + four).Length(), 3);
    // By component, (8, 12, 15) times four is (16, 48, 75), less 2 * (3, 2, 2) / 4 = (1.5, 1, 1).
    EXPECT_EQ(Vec3((three + four) * four - 2 * (three / four) / 4), Vec3(14.5, 47, 74));
    EXPECT_THROW(static_cast<void>(Vec3(Vector(2))), std::out_of_range);
    // A zero component gives infinity; only the plain divisor 0 below throws.
    EXPECT_TRUE(std::isinf((three / Vector(1))[0]));
    EXPECT_THAT([&] { three / 0; }, fails<std::domain_error>("Division by 0 is not allowed"));
}

TEST(Matrix, MultipliesAVectorByItsColumnsFromEitherSide) {
    const Matrix matrix = twoByTwo(1, 2, 3, 4);
    const Segment2 diagonal{{1, 1}, {2, 2}};
    // The vector acts as a row: 1*1 + 1*3 = 4 and 1*2 + 1*4 = 6.
    EXPECT_EQ(matrix * diagonal.p1, Vec2(4, 6));
    EXPECT_EQ(diagonal.p2 * (matrix + matrix * 2 - 0.5F * matrix), Vec2(20, 30));
    EXPECT_THAT([&] { matrix* Vec3(1); }, fails<std::invalid_argument>("Error multiplication Matrix"));
}

TEST(Matrix, SharesItsCellsAndChecksTheirBounds) {
    Matrix matrix = twoByTwo(1, 7, 7, 0);
    Matrix copy = matrix;
    EXPECT_FALSE(matrix.OneMatrix(matrix));
    copy(1, 1) = 1;
    // The 7s are still there, so OneMatrix judges by the diagonal alone.
    EXPECT_TRUE(matrix.OneMatrix(matrix));
    EXPECT_THROW(Matrix(3).OneMatrix(matrix), std::out_of_range);
    EXPECT_THAT([&] { matrix.SetValue(0, Matrix::Row(3)); },
                fails<std::invalid_argument>("Matrix size does not match number of values"));
    matrix.setLength(0);
    EXPECT_EQ(matrix.Length(), 2);
    // Length 0 was ignored, but 5 is taken without cells to match, so the product runs out of
    // bounds.
    matrix.setLength(5);
    EXPECT_THROW(matrix * matrix, std::out_of_range);
}

TEST(Matrix, TimesItsInverseIsTheIdentity) {
    std::mt19937 random(1);
    for (int size = 1; size <= 8; ++size) {
        const Matrix matrix = shuffledMatrix(size, random);
        const Matrix product = Matrix::InvertMatrix(matrix) * matrix;
        for (int i = 0; i < size; ++i)
            for (int j = 0; j < size; ++j)
                EXPECT_NEAR(product(i, j), i == j, 1e-5) << "size " << size;
    }
    EXPECT_THAT([] { Matrix::InvertMatrix(twoByTwo(1, 2, 2, 4)); }, fails<std::domain_error>("!"));
}

TEST(Matrix, SolvesForAKnownSolution) {
    std::mt19937 random(2);
    engine::List<float> result;
    for (int size = 0; size <= 8; ++size) {
        const Matrix matrix = shuffledMatrix(size, random);
        Vector sums(size);
        // Builds the right-hand side from the solution -2, -1, 0 and so on, which the solver must
        // then find.
        for (int i = 0; i < size; ++i)
            for (int j = 0; j < size; ++j)
                sums[i] += matrix(i, j) * static_cast<float>(j - 2);
        ASSERT_TRUE(MatrixUtils::TryGetGaussResult(matrix, sums, result));
        for (int j = 0; j < size; ++j)
            EXPECT_NEAR(result[j], j - 2, 1e-3) << "size " << size;
        EXPECT_TRUE(matrix.OneMatrix(matrix)) << "the caller's cells hold the elimination";
    }
    // The second unknown has only zero coefficients, so no single solution exists, and the result
    // is overwritten with zeros.
    EXPECT_FALSE(MatrixUtils::TryGetGaussResult(twoByTwo(1, 0, 2, 0), Vec2(1, 2), result));
    EXPECT_THAT(result, testing::ElementsAre(0, 0));
}

} // namespace
} // namespace Utilities
