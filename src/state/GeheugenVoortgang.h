/*
 * Keeps boards and difficulties in two maps under the puzzle's key, so they last as long as the
 * object does. Reads empty their result first and then look the key up; writes replace what the
 * key held. A running write number is stored beside each board and settles the order of the list
 * when two boards carry the same time.
 */
#pragma once
// A progress store in memory: for tests, and for a session whose store could
// not be opened. `storing` makes every call fail with that reason.

#include <algorithm>
#include <map>
#include <utility>

#include "state/VoortgangOpslag.h"

namespace tr {

class GeheugenVoortgang : public VoortgangOpslag {
public:
    VoortgangReden storing = VoortgangReden::Gelukt;
    // Counts the board writes that succeeded: a refused write or a kept difficulty leaves it
    // alone.
    int schrijfbeurten = 0;

    VoortgangReden Lees(const std::string& sleutel, std::optional<VoortgangStand>& uit) override
    {
        // Emptied before the check, so a failing call leaves no old board behind. An unknown key
        // is no failure: Gelukt, with `uit` empty.
        uit.reset();
        if (storing != VoortgangReden::Gelukt) return storing;
        if (auto it = standen_.find(sleutel); it != standen_.end()) uit = it->second.first;
        return VoortgangReden::Gelukt;
    }
    VoortgangReden Schrijf(const VoortgangStand& stand) override
    {
        if (storing != VoortgangReden::Gelukt) return storing;
        // Writing A, B and A again leaves A with 3 and B with 2, so at equal times A is listed
        // first.
        standen_[stand.sleutel] = {stand, ++schrijfbeurten};
        return VoortgangReden::Gelukt;
    }
    VoortgangReden Lijst(std::vector<VoortgangStand>& uit) override
    {
        uit.clear();
        if (storing != VoortgangReden::Gelukt) return storing;
        std::vector<std::pair<VoortgangStand, int>> alle;
        for (const auto& [sleutel, s] : standen_) alle.push_back(s);
        std::sort(alle.begin(), alle.end(), [](const auto& a, const auto& b) {
            return a.first.gewijzigd != b.first.gewijzigd ? a.first.gewijzigd > b.first.gewijzigd : a.second > b.second;
        });
        for (auto& [s, beurt] : alle) uit.push_back(std::move(s));
        return VoortgangReden::Gelukt;
    }

    VoortgangReden LeesMoeilijkheid(const std::string& sleutel, std::optional<int>& uit) override
    {
        uit.reset();
        if (storing != VoortgangReden::Gelukt) return storing;
        if (auto it = moeilijkheden_.find(sleutel); it != moeilijkheden_.end()) uit = it->second;
        return VoortgangReden::Gelukt;
    }
    VoortgangReden SchrijfMoeilijkheid(const std::string& sleutel, int moeilijkheid) override
    {
        if (storing != VoortgangReden::Gelukt) return storing;
        moeilijkheden_[sleutel] = moeilijkheid;
        return VoortgangReden::Gelukt;
    }

private:
    std::map<std::string, int> moeilijkheden_;
    // Each board with the number of the write that kept it.
    std::map<std::string, std::pair<VoortgangStand, int>> standen_;
};

}  // namespace tr
