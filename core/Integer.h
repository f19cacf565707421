#pragma once

#include "dObject.h"
#include "dPtr.h"

// A boxed 32-bit integer. Its text is its decimal form, and since LessThan is not overridden,
// Integers order by that text ("10" before "9"), which is what map keys rely on.
class Integer : public dObject {
public:
    Integer() = default;
    Integer(int value) : m_value(value) {}

    String ToString() const override;
    dPtr<Integer> Clone() const;

    int Value() const { return m_value; }
    void SetValue(int value) { m_value = value; }

private:
    int m_value{0};
};
