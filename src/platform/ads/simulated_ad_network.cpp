/*
 * Rolls two random numbers per load, turns them into an answer by the settings, and has the
 * answering thread deliver it after the delay. The command line's terms are kept apart so they can
 * be laid over the settings file's values when those arrive.
 */
#include "simulated_ad_network.h"

namespace dt {

SimulatedAdNetwork::SimulatedAdNetwork(SimulatedAdOverrides commandLine)
    : commandLine_(std::move(commandLine)), settings_(commandLine_.appliedTo({})), random_(std::random_device{}()) {}

SimulatedAdNetwork::~SimulatedAdNetwork() = default;

void SimulatedAdNetwork::applySettingsFile(const SimulatedAdSettings& file) { settings_ = commandLine_.appliedTo(file); }

std::string SimulatedAdNetwork::describe() const { return "simulated network, " + describeSettings(settings_); }

void SimulatedAdNetwork::startLoad(const LoadOrder& order) {
    const double failureRoll = roll_(random_);
    const double fillRoll = roll_(random_);
    // Outcome and delay are settled here, so settings applied later leave waiting loads unchanged.
    SimulatedAnswer a = decideAnswer(settings_, failureRoll, fillRoll);
    thread_.schedule(a.delaySeconds, [this, order, filled = a.filled, message = a.message] {
        answer(order, {filled, message});
    });
}

}  // namespace dt
