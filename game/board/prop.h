#pragma once
// What the booster description panel shows for one booster: its picture and its text.
#include <string>

struct Prop {
    std::string sprite;
    std::string content;
};
