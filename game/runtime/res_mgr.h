#pragma once
// Loads the game's resources by path: templates come back as fresh clones.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/routine/routine.h"
#include "runtime/single_component.h"

class ResMgr : public SingleComponent<ResMgr> {
public:
    // A clone of the template at `name`, or null (logged) when there is none.
    eng::GameObject* Load(const std::string& name);
    // Starts a routine that clones the template on a later frame and hands it to `callback`.
    void LoadAsync(const std::string& name, std::function<void(eng::GameObject*)> callback);

private:
    eng::Routine LoadRoutine(std::string name, std::function<void(eng::GameObject*)> callback);
};
