/*
 * Numbers the keys without gaps from A at 0, so that a key can index a table of Count entries.
 */
#pragma once

#include <boost/describe/enum.hpp>

/// A key, by its place on a US keyboard.
enum class eKey : unsigned char
{
    // clang-format off
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    // Zero follows nine: Alpha1 is 26 and Alpha0 is 35, so subtracting Alpha0 doesn't yield the
    // digit.
    Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9, Alpha0,
    Return, Escape, Backspace, Tab, Space, RightArrow, LeftArrow, DownArrow, UpArrow, Delete, Home, End,
    // clang-format on
    Count
};
// A key added above must be added here too, or Boost.Describe won't list it.
BOOST_DESCRIBE_ENUM(eKey, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, Alpha1, Alpha2,
                    Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9, Alpha0, Return, Escape, Backspace, Tab,
                    Space, RightArrow, LeftArrow, DownArrow, UpArrow, Delete, Home, End)
