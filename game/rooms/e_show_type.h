#pragma once
// Why the furniture panel is open: to place a piece just bought, or to change a placed one.
enum class E_ShowType { Decorate = 0, ReDecorate = 1 };
