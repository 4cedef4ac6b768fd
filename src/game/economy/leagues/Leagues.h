#pragma once

namespace tarnline {

/// The kind of a league. Its place on the ladder is its `LeagueID`.
enum class Leagues {
    Bronze,
    Silver,
    Gold,
    Diamond,
    Master,
    Champions,
    Legend,
    Prime,
    Event_Dyno,
    Event_Motor,
    Elite,
    Divine
};

}  // namespace tarnline
