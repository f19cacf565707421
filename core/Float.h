#pragma once

#include "dObject.h"

// A boxed 32-bit float. It overrides nothing: it prints, orders and compares as a plain object.
class Float : public dObject {
public:
    Float() = default;
    Float(float value) : m_value(value) {}

    float Value() const { return m_value; }
    void SetValue(float value) { m_value = value; }

private:
    float m_value{0.0f};
};
