/*
 * Key identifiers; letters run on from 'A', so B is 'A' + 1.
 */
#pragma once

namespace eng {

enum class KeyCode {
    None = 0,
    Escape,
    Space,
    Return,
    Backspace,
    A = 'A', B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
};

}  // namespace eng
