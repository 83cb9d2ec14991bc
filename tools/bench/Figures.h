/// The measurements. Each gives the figures that one run of the game yields; what it leaves out is said beside its
/// code.
#pragma once

namespace vuzido::bench {

struct BusiestFrame {
    double cpuMs = 0;
    int drawCalls = 0;
};

struct Launches {
    double toHomeMs = 0;
    double quitMs = 0;
};

struct LevelHeap {
    double megabytes = 0;
    double growthPercent = 0;
};

/// How much longer than alone a request takes beside a load on the server.
struct ServerLoad {
    double versionBesideSlowClientsMs = 0;
    double saveBesideSlowClientsMs = 0;
    double saveBesideLoginsMs = 0;
    /// The most that any burst of logins had refused.
    int loginsRefusedInBurst = 0;
};

/// The server's resident memory, beyond what it held before each load.
struct ServerMemory {
    double bodiesGrowthMb = 0;
    double filesGrowthMb = 0;
    double filesLeftMb = 0;
};

BusiestFrame measureBusiestFrame();
double measureAimAllocations();
double measureSlowestPopupMs();
Launches measureLaunches();
LevelHeap measureLevelHeap();
double measureFirstLoadMegabytes();
double measureVersionBesideSlowClientsMs();
double measureSaveBesideSlowClientsMs();
double measureSaveBesideLoginsMs();
double measureLoginsRefusedInBurst();
ServerMemory measureServerMemory();
double measureCrowdedVersionMs();
double measureSlowSaveMs();

} // namespace vuzido::bench
