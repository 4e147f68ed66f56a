/*
 * Keeps one registered component across scenes to run the queued callbacks; the queue is static,
 * so callbacks added earlier wait for its first update.
 */
#include "ads/threaded_callback_manager.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

void ThreadedCallbackManager::Awake() {
    if (instance && instance.get() != this) {
        eng::Destroy(gameObject);
        return;
    }
    instance = this;
    eng::DontDestroyOnLoad(gameObject);
}

void ThreadedCallbackManager::Update() { queue.Drain(); }
