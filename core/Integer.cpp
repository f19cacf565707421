/*
 * Gives boxed integers their decimal text, through the platform, and independent copies.
 */
#include "Integer.h"

#include "String.h"

String Integer::ToString() const {
    return String::FromInt(m_value);
}

dPtr<Integer> Integer::Clone() const {
    return MakePtr<Integer>(m_value);
}
