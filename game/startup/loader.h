#pragma once
// What the home scene loads before anything else shows: the profile into Global::Config, and the
// one-time preference "init".
class Loader {
public:
    static constexpr const char* INIT_KEY = "init";

    // Reads the profile (a default one on the very first start) into Global::Config::userdata.
    static void LoadConfig();
    static void LoadPref();
    static void InitPref();
};
