// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A bevelled panel that holds other controls.

#include "toolkit/control.h"

namespace toolkit {

enum class TBevelCut { bvNone, bvLowered, bvRaised };

class TPanel : public TWinControl {
public:
    TPanel(TWinControl* parent, std::string name);

    // The outer and the inner bevel, each one pixel wide, the outer one on the panel's edge.
    void SetBevels(TBevelCut outer, TBevelCut inner);
    TBevelCut BevelOuter() const { return outer_; }
    TBevelCut BevelInner() const { return inner_; }
    void SetColor(TColor color);

private:
    class View;
    TBevelCut outer_ = TBevelCut::bvRaised;
    TBevelCut inner_ = TBevelCut::bvNone;
    TColor color_ = clBtnFace;
};

}  // namespace toolkit
