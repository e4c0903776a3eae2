#pragma once
// The scripted screen with a real board picture, to read painted pixels from.

#include "board/QtDoek.h"
#include "support/NepScherm.h"

namespace tr::test {

class BeeldScherm : public NepScherm {
public:
    QtDoek beeld;
    void NieuwBord(int b, int h) override
    {
        NepScherm::NieuwBord(b, h);
        beeld.Nieuw(b, h);
    }
    Doek& BordDoek() override { return beeld; }
};

}  // namespace tr::test
