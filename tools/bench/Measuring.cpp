#include "Measuring.h"

#include "driver/GameDriver.h"
#include "platform/display/render/Painter.h"

#include <ctime>

namespace vuzido::bench {

double cpuMs() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double median(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    return (samples.at((samples.size() - 1) / 2) + samples.at(samples.size() / 2)) / 2;
}

const DrawList& runFrame(GameDriver& game) {
    game.step();
    Stage& stage = Stage::getInstance();
    return Painter::getInstance().paint(stage, static_cast<int>(stage.stageWidth()),
                                        static_cast<int>(stage.stageHeight()));
}

} // namespace vuzido::bench
