#pragma once
// A piece's category: it picks the animation that reveals a new look.
enum class E_Type {
    Wall = 0,
    Floor = 1,
    Window = 2,
    Sofa = 3,
    Rug = 4,
    Chair = 5,
    Couch = 6,
    Coffeetable = 7,
    Ottoman = 8,
    Plant = 9,
    Light = 10,
    Frames = 11,
    Tabledeco = 12,
};
