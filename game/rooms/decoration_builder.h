#pragma once
// Builds the decoration screens of the home: the decoration panel and its card template, the
// furniture panel and the lack-of-brushes panel.
#include "engine/core/transform.h"

class Main;

class DecorationBuilder {
public:
    static void Build(eng::Transform* canvas, Main& main);
    // Where card j of n stands in the card container.
    static eng::Vector2 CardPosition(int j, int n);

private:
    static void Dining(eng::Transform* canvas, Main& main);
    static void Furniture(eng::Transform* canvas, Main& main);
    static void LackBrush(eng::Transform* canvas, Main& main);
    static void DefineCard();
};
