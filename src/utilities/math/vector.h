#pragma once

#include "engine/containers.h"
#include "engine/geometry.h"

#include <glm/vec4.hpp>

namespace Utilities {

/// A vector of any length. Copies share their elements; every operation makes a new vector.
///
/// An operation on two vectors goes element by element over the shorter one.
class Vector {
public:
    using Elements = engine::List<float>;

    /// A vector of zeros.
    explicit Vector(int length) : value(std::make_shared<Elements>(length)) {}
    /// Shares `elements`, which must be given.
    explicit Vector(std::shared_ptr<Elements> elements) : value(std::move(elements)) {}

    template <int Size>
    Vector(const glm::vec<Size, float>& components) : Vector(Size) {
        for (int i = 0; i < Size; ++i)
            (*this)[i] = components[i];
    }

    /// The first elements. Throws `std::out_of_range` if there are too few.
    template <int Size>
    operator glm::vec<Size, float>() const {
        glm::vec<Size, float> components;
        for (int i = 0; i < Size; ++i)
            components[i] = (*this)[i];
        return components;
    }

    int Length() const { return value->count(); }
    /// Throws `std::out_of_range` outside the vector.
    float& operator[](int i) { return (*value)[i]; }
    float operator[](int i) const { return (*value)[i]; }

    static Vector Sum(const Vector& a, const Vector& b);
    static Vector Subtraction(const Vector& a, const Vector& b);
    static Vector Multiplication(const Vector& a, const Vector& b);
    static Vector Multiplication(const Vector& a, float b);
    /// A zero in `b` gives an infinite element, or one that is not a number.
    static Vector Division(const Vector& a, const Vector& b);
    /// Throws `std::domain_error` if `b` is zero.
    static Vector Division(const Vector& a, float b);

    friend Vector operator+(const Vector& a, const Vector& b) { return Sum(a, b); }
    friend Vector operator-(const Vector& a, const Vector& b) { return Subtraction(a, b); }
    friend Vector operator*(const Vector& a, const Vector& b) { return Multiplication(a, b); }
    friend Vector operator*(const Vector& a, float b) { return Multiplication(a, b); }
    friend Vector operator*(float a, const Vector& b) { return Multiplication(b, a); }
    friend Vector operator/(const Vector& a, const Vector& b) { return Division(a, b); }
    friend Vector operator/(const Vector& a, float b) { return Division(a, b); }

    std::shared_ptr<Elements> value;
};

} // namespace Utilities
