/*
 * Implements the arithmetic of `Vector` by running one element-wise loop with different
 * operations; a scalar is first spread into a vector.
 */
#include "utilities/math/vector.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace Utilities {
namespace {

Vector combine(const Vector& a, const Vector& b, auto operation) {
    // Lengths 3 and 2 give a result of 2; the surplus element is ignored.
    Vector result(std::min(a.Length(), b.Length()));
    for (int i = 0; i < result.Length(); ++i)
        result[i] = operation(a[i], b[i]);
    return result;
}

Vector filled(int length, float element) {
    return Vector(std::make_shared<Vector::Elements>(length, element));
}

} // namespace

Vector Vector::Sum(const Vector& a, const Vector& b) {
    return combine(a, b, std::plus());
}

Vector Vector::Subtraction(const Vector& a, const Vector& b) {
    return combine(a, b, std::minus());
}

Vector Vector::Multiplication(const Vector& a, const Vector& b) {
    return combine(a, b, std::multiplies());
}

Vector Vector::Multiplication(const Vector& a, float b) {
    // The filled vector is as long as `a`, so the shorter-length rule cuts nothing off.
    return Multiplication(a, filled(a.Length(), b));
}

Vector Vector::Division(const Vector& a, const Vector& b) {
    return combine(a, b, std::divides());
}

Vector Vector::Division(const Vector& a, float b) {
    // Only a scalar divisor is checked; the element-wise overload divides by whatever it finds.
    if (b == 0) throw std::domain_error("Division by 0 is not allowed");
    return Division(a, filled(a.Length(), b));
}

} // namespace Utilities
