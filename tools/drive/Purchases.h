#pragma once

#include <nlohmann/json.hpp>

#include "drive/Ledger.h"

namespace tarnline::drive {

/// The rules that every commit of a save must keep: what is bought is paid for in the same commit, and what is paid
/// for is had in it, for whatever a kill after that commit would leave.
class Audit {
public:
    /// Gives what each commit broke.
    std::vector<std::string> Check(const Ledger& ledger);

    int64_t Commits() const { return commits; }
    /// How often each kind of deal was seen.
    nlohmann::ordered_json Seen() const;

private:
    int64_t commits = 0;
    std::map<std::string, int64_t> seen;
};

}  // namespace tarnline::drive
