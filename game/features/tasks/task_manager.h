#pragma once
// The week's twelve tasks: read from "/Task.json" (or the shipped list "Task/Tasks" before the
// first write), advanced after every won level from level 5 on, completed early by an ad, and
// replaced by the shipped list when a new week starts. One shared instance, built on first use.
#include <memory>

#include "profile/game_task.h"

class TaskManager {
public:
    static constexpr int TASK_COUNT = 12;
    static constexpr int FIRST_LEVEL = 5;  // levels below this advance no task
    static constexpr const char* FILE_NAME = "Task";
    static constexpr const char* TEMPLATE_PATH = "Task/Tasks";

    static TaskManager* Instance();
    // The shared instance if something has built it, else null; builds nothing.
    static const TaskManager* Peek() { return instance.get(); }
    // Drops the shared instance; the next use reads the files again (a new run).
    static void Reset();

    GameTaskList events;
    int process = 0;              // tasks with isComplete
    bool isRewardCanGet = false;  // never read

    void UpdateTaskComplete();
    void UpdateProcess();
    // A new week: the shipped list, written; the chests closed; the events page rebuilt.
    void InitTask();
    bool WriteData() const;
    // Some finished task has not been shown on the events page yet.
    bool CheckTaskCompleteNow() const;

    // The after-win update's step for one task, capped at its target.
    void AddProgress(int index, int amount);
    // The "GetTask" ad's reward: the task is done and the file says so at once.
    void CompleteByAd(int index);
    GameTask* Task(int index);

    // The shipped list, checked; the built-in list when the shipped one is missing or unusable.
    static GameTaskList LoadTemplate();
    // Empty when the list cannot be used (too short, or a target below one); otherwise the
    // first TASK_COUNT tasks with their counts brought into 0..needNum.
    static GameTaskList Checked(GameTaskList list, const char* what);

private:
    static GameTaskList LoadSaved();
    static GameTaskList BuiltIn();

    static inline std::unique_ptr<TaskManager> instance;
};
