#include "board/ice.h"

void Ice::Start() { ShowState(); }

void Ice::ShowState() {
    for (size_t i = 0; i < iceStateList.size(); ++i)
        if (eng::GameObject* look = iceStateList[i].get()) look->SetActive(static_cast<int>(i) == nowState);
}
