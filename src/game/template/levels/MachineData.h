#pragma once

#include <string>

#include <fmt/format.h>

namespace tarnline::runner {

/// A message for the idle mode, with nothing to say yet.
struct IdleData {};

/// One machine of the idle mode.
struct MachineData {
    int machineId = 0;
    std::string machineName;
    int machineOpen = 0;
    int machineActivate = 0;
    int machineInputItemCount = 0;
    int machineOutputItemCount = 0;

    void SetMachineID(int id) { machineId = id; }
    void SetMachineName(std::string name) { machineName = std::move(name); }
    void SetMachineOpen(int open) { machineOpen = open; }
    void SetMachineActivate(int activate) { machineActivate = activate; }
    void SetMachineInputItemCount(int count) { machineInputItemCount = count; }
    void SetMachineOutputItemCount(int count) { machineOutputItemCount = count; }
    /// Where a machine would refresh what it shows; none does yet.
    void UpdateData() {}

    std::string ToString() const {
        return fmt::format(
            " || [MachineData({})] ID:{} MachineOpen:{} MachineActivate:{} MachineInputItemCount:{}"
            " MachineOutputItemCount:{}",
            machineName, machineId, machineOpen, machineActivate, machineInputItemCount, machineOutputItemCount);
    }
};

}  // namespace tarnline::runner
